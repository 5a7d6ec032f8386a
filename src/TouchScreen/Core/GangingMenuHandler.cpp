#include "TouchScreen/Core/GangingMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"

cGangingMenuHandler::cGangingMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent) {}

void cGangingMenuHandler::CreateGangingForm()
{
    mForm = new cGangingForm(*this, nullptr);
    CreateHolder(mForm, QSize(790, 600), "GangingFormHolder", true);
}

cGangingForm* cGangingMenuHandler::GetGangingForm()
{
    if (mForm == nullptr)
    {
        CreateGangingForm();
    }
    return mForm;
}

cFormHolder* cGangingMenuHandler::GetCurrentForm()
{
    GetGangingForm();
    return GetFormHolder();
}

QList<sBookmarkCandidate> cGangingMenuHandler::GetBookmarkCandidates()
{
    return GetGangingForm()->GetBookmarkCandidates();
}

void cGangingMenuHandler::GoToBookmark(QString Path, sChannelStripKey)
{
    GetGangingForm()->GoToBookmark(Path);
}

QString cGangingMenuHandler::GetCurrentFormPath()
{
    return GetGangingForm()->GetCurrentFormPath();
}
