#include "TouchScreen/Core/ScenesMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"

cScenesMenuHandler::cScenesMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent) {}

void cScenesMenuHandler::CreateScenesForm()
{
    mForm = new cScenesTabForm(*this, nullptr);
    CreateHolder(mForm, QSize(790, 600), "ScenesFormHolder", true);
}

cScenesTabForm* cScenesMenuHandler::GetScenesTabForm()
{
    if (mForm == nullptr)
    {
        CreateScenesForm();
    }
    return mForm;
}

cFormHolder* cScenesMenuHandler::GetCurrentForm()
{
    GetScenesTabForm();
    return GetFormHolder();
}

QList<sBookmarkCandidate> cScenesMenuHandler::GetBookmarkCandidates()
{
    return GetScenesTabForm()->GetBookmarkCandidates();
}

void cScenesMenuHandler::GoToBookmark(QString Path, sChannelStripKey)
{
    GetScenesTabForm()->GoToBookmark(Path);
}

bool cScenesMenuHandler::CanGoToBookmark(QString Path, sChannelStripKey)
{
    return GetScenesTabForm()->CanGoToBookmark(Path);
}

QString cScenesMenuHandler::GetCurrentFormPath()
{
    return GetScenesTabForm()->GetCurrentFormPath();
}

void cScenesMenuHandler::SetScreenState(eScreenState State)
{
    GetScenesTabForm()->SetScreenState(State);
}
