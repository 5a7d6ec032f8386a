#include "TouchScreen/Core/UtilitySetupMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"

cUtilitySetupMenuHandler::cUtilitySetupMenuHandler(cMenuHandlerParent* Parent, cEventLogForm* EventLogForm)
    : cMenuHandlerBase(Parent), mEventLogForm(EventLogForm)
{
    CreateSetupForm();
}

void cUtilitySetupMenuHandler::CreateSetupForm()
{
    mForm = new cUtilitySetupForm(*this, mEventLogForm, nullptr);
    CreateHolder(mForm, QSize(790, 600), "UtilitySetupFormHolder", true);
}

cUtilitySetupForm* cUtilitySetupMenuHandler::GetUtilitySetupForm()
{
    if (mForm == nullptr)
    {
        CreateSetupForm();
    }
    return mForm;
}

cFormHolder* cUtilitySetupMenuHandler::GetCurrentForm()
{
    GetUtilitySetupForm();
    return GetFormHolder();
}

QList<sBookmarkCandidate> cUtilitySetupMenuHandler::GetBookmarkCandidates()
{
    return GetUtilitySetupForm()->GetBookmarkCandidates();
}

void cUtilitySetupMenuHandler::GoToBookmark(QString Path, sChannelStripKey)
{
    GetUtilitySetupForm()->GoToBookmark(Path);
}

QString cUtilitySetupMenuHandler::GetCurrentFormPath()
{
    return GetUtilitySetupForm()->GetCurrentFormPath();
}

void cUtilitySetupMenuHandler::SetScreenState(eScreenState State)
{
    GetUtilitySetupForm()->SetScreenState(State);
}
