#include "TouchScreen/Core/MixrackSetupMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"

cMixrackSetupMenuHandler::cMixrackSetupMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent)
{
    CreateSetupForm();
}

void cMixrackSetupMenuHandler::CreateSetupForm()
{
    mForm = new cMixrackSetupForm(*this, nullptr);
    CreateHolder(mForm, QSize(790, 600), "MixrackSetupFormHolder", true);
}

cMixrackSetupForm* cMixrackSetupMenuHandler::GetMixrackSetupForm()
{
    if (mForm == nullptr)
    {
        CreateSetupForm();
    }
    return mForm;
}

cFormHolder* cMixrackSetupMenuHandler::GetCurrentForm()
{
    GetMixrackSetupForm();
    return GetFormHolder();
}

QList<sBookmarkCandidate> cMixrackSetupMenuHandler::GetBookmarkCandidates()
{
    return GetMixrackSetupForm()->GetBookmarkCandidates();
}

void cMixrackSetupMenuHandler::GoToBookmark(QString Path, sChannelStripKey)
{
    GetMixrackSetupForm()->GoToBookmark(Path);
}

QString cMixrackSetupMenuHandler::GetCurrentFormPath()
{
    return GetMixrackSetupForm()->GetCurrentFormPath();
}

void cMixrackSetupMenuHandler::SetScreenState(eScreenState State)
{
    GetMixrackSetupForm()->SetScreenState(State);
}
