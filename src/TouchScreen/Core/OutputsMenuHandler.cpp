#include "TouchScreen/Core/OutputsMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"

cOutputsMenuHandler::cOutputsMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent)
{
    CreateOutputsForm(true);
}

void cOutputsMenuHandler::CreateOutputsForm(bool QueuedInit)
{
    mForm = new cIOForm(*this, nullptr);
    CreateHolder(mForm, QSize(1024, 768), "OutputsFormHolder", false);
    if (QueuedInit)
    {
        QMetaObject::invokeMethod(mForm, "InitFullScreen", Qt::QueuedConnection);
    }
    else
    {
        mForm->InitFullScreen();
    }
    connect(mForm, &cFormBase::UpdateBookmarkStateForFormChangeSignal, this,
            &cMenuHandlerBase::FormStateForBookmarkActiveChanged);
}

cIOForm* cOutputsMenuHandler::GetIOForm()
{
    if (mForm == nullptr)
    {
        CreateOutputsForm(false);
    }
    return mForm;
}

cFormHolder* cOutputsMenuHandler::GetCurrentForm()
{
    GetIOForm();
    return GetFormHolder();
}

QList<sBookmarkCandidate> cOutputsMenuHandler::GetBookmarkCandidates()
{
    return GetIOForm()->GetBookmarkCandidates();
}

void cOutputsMenuHandler::GoToBookmark(QString Path, sChannelStripKey)
{
    GetIOForm()->GoToBookmark(Path);
}

QString cOutputsMenuHandler::GetCurrentFormPath()
{
    return GetIOForm()->GetCurrentFormPath();
}

void cOutputsMenuHandler::SetScreenState(eScreenState State)
{
    GetIOForm()->SetScreenState(State);
}
