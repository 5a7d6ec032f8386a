#include "TouchScreen/Core/ProcessingMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"

cProcessingMenuHandler::cProcessingMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent)
{
    CreateProcessingForm();
}

void cProcessingMenuHandler::CreateProcessingForm()
{
    mForm = new cProcessingForm(*this, nullptr);
    CreateHolder(mForm, QSize(790, 600), "ProcessingFormHolder", true);
}

cProcessingForm* cProcessingMenuHandler::GetProcessingForm()
{
    if (mForm == nullptr)
    {
        CreateProcessingForm();
    }
    return mForm;
}

cFormHolder* cProcessingMenuHandler::GetCurrentForm()
{
    if (GetFormHolder() != nullptr)
    {
        mForm->ShowActiveTab();
    }
    else
    {
        CreateProcessingForm();
    }
    return GetFormHolder();
}

QList<sBookmarkCandidate> cProcessingMenuHandler::GetBookmarkCandidates()
{
    return GetProcessingForm()->GetBookmarkCandidates();
}

void cProcessingMenuHandler::GoToBookmark(QString Path, sChannelStripKey Key)
{
    GetProcessingForm()->GoToBookmark(Path, Key);
}

QString cProcessingMenuHandler::GetCurrentFormPath()
{
    return GetProcessingForm()->GetCurrentFormPath();
}

void cProcessingMenuHandler::SetScreenState(eScreenState State)
{
    GetProcessingForm()->SetScreenState(State);
}
