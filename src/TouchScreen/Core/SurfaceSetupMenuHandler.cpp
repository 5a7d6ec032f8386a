#include "TouchScreen/Core/SurfaceSetupMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"

cSurfaceSetupMenuHandler::cSurfaceSetupMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent)
{
    CreateSetupForm();
}

void cSurfaceSetupMenuHandler::CreateSetupForm()
{
    mForm = new cSurfaceSetupForm(*this, nullptr);
    CreateHolder(mForm, QSize(790, 600), "SurfaceSetupFormHolder", true);
}

cSurfaceSetupForm* cSurfaceSetupMenuHandler::GetSurfaceSetupForm()
{
    if (mForm == nullptr)
    {
        CreateSetupForm();
    }
    return mForm;
}

cFormHolder* cSurfaceSetupMenuHandler::GetCurrentForm()
{
    GetSurfaceSetupForm();
    return GetFormHolder();
}

QList<sBookmarkCandidate> cSurfaceSetupMenuHandler::GetBookmarkCandidates()
{
    return GetSurfaceSetupForm()->GetBookmarkCandidates();
}

void cSurfaceSetupMenuHandler::GoToBookmark(QString Path, sChannelStripKey)
{
    GetSurfaceSetupForm()->GoToBookmark(Path);
}

bool cSurfaceSetupMenuHandler::CanGoToBookmark(QString Path, sChannelStripKey)
{
    return GetSurfaceSetupForm()->CanGoToBookmark(Path);
}

QString cSurfaceSetupMenuHandler::GetCurrentFormPath()
{
    return GetSurfaceSetupForm()->GetCurrentFormPath();
}

void cSurfaceSetupMenuHandler::SetScreenState(eScreenState State)
{
    GetSurfaceSetupForm()->SetScreenState(State);
}

void cSurfaceSetupMenuHandler::ConnectTFTBrightnessControl()
{
    GetSurfaceSetupForm()->ConnectTFTBrightnessControl();
}
