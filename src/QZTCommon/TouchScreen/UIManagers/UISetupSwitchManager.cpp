#include "QZTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"

#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
constexpr UWORD SWITCH_STATE_METHOD = 0x1000;
}

cUISetupSwitchManager::cUISetupSwitchManager(const char* Name) : QObject(nullptr), cNetObject(Name, 1) {}

cUISetupSwitchManager::~cUISetupSwitchManager()
{
    Unregister();
}

void cUISetupSwitchManager::InitialEnquiryComplete()
{
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (surface == nullptr || gSystemBuilder == nullptr)
    {
        return;
    }
    sParameterLinkingCommand command;
    snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%sSurface Switch Manager", surface->GetUnitPrefix());
    snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", GetName());
    command.mSourceParam = SWITCH_STATE_METHOD;
    command.mDestParam = SWITCH_STATE_METHOD;
    gSystemBuilder->AddLinkCommandToList(command, true);
}

void cUISetupSwitchManager::ExitAnySetupState()
{
    if (mHeldMode != SETUP_MODE_NONE)
    {
        mHeldMode = SETUP_MODE_NONE;
        emit ExitSetupState();
    }
}

bool cUISetupSwitchManager::RequestSetupAccess(eSetupMode Mode)
{
    if (mHeldMode != SETUP_MODE_NONE)
    {
        return false;
    }
    mHeldMode = Mode;
    emit SetupSwitchState(false);
    return true;
}

void cUISetupSwitchManager::CancelSetupAccess(eSetupMode Mode)
{
    if (Mode != mHeldMode)
    {
        TRACE_ERROR("CancelSetupAccess called for SetupMode: %d, but current mode is %d", int(Mode), int(mHeldMode));
        return;
    }
    mHeldMode = SETUP_MODE_NONE;
}
