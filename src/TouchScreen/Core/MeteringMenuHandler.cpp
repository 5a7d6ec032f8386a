#include "TouchScreen/Core/MeteringMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"

cMeteringMenuHandler::cMeteringMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent) {}

void cMeteringMenuHandler::CreateMeteringForm()
{
    mForm = new cParentMeteringForm(*this, nullptr);
    CreateHolder(mForm, QSize(790, 600), "MeteringFormHolder", true);
}

cParentMeteringForm* cMeteringMenuHandler::GetParentMeteringForm()
{
    if (mForm == nullptr)
    {
        CreateMeteringForm();
    }
    return mForm;
}

cFormHolder* cMeteringMenuHandler::GetCurrentForm()
{
    GetParentMeteringForm();
    return GetFormHolder();
}

QList<sBookmarkCandidate> cMeteringMenuHandler::GetBookmarkCandidates()
{
    return GetParentMeteringForm()->GetBookmarkCandidates();
}

void cMeteringMenuHandler::GoToBookmark(QString Path, sChannelStripKey)
{
    GetParentMeteringForm()->GoToBookmark(Path);
}

QString cMeteringMenuHandler::GetCurrentFormPath()
{
    return GetParentMeteringForm()->GetCurrentFormPath();
}
