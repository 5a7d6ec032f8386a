#include "TouchScreen/Core/RoutingMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"

cRoutingMenuHandler::cRoutingMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent)
{
    CreateRoutingForm();
}

void cRoutingMenuHandler::CreateRoutingForm()
{
    mForm = new cRoutingForm(*this, nullptr);
    CreateHolder(mForm, QSize(790, 600), "RoutingFormHolder", true);
}

cRoutingForm* cRoutingMenuHandler::GetRoutingForm()
{
    if (mForm == nullptr)
    {
        CreateRoutingForm();
    }
    return mForm;
}

cFormHolder* cRoutingMenuHandler::GetCurrentForm()
{
    GetRoutingForm();
    return GetFormHolder();
}

QList<sBookmarkCandidate> cRoutingMenuHandler::GetBookmarkCandidates()
{
    return GetRoutingForm()->GetBookmarkCandidates();
}

void cRoutingMenuHandler::GoToBookmark(QString Path, sChannelStripKey Key)
{
    GetRoutingForm()->GoToBookmark(Path, Key);
}

QString cRoutingMenuHandler::GetCurrentFormPath()
{
    return GetRoutingForm()->GetCurrentFormPath();
}

void cRoutingMenuHandler::ShowDCAOptions()
{
    GetRoutingForm()->ShowDCAOptions();
}
