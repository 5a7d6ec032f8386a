#include "QZTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"

#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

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
    command.mSourceParam = P_SWITCH_STATE;
    command.mDestParam = P_SWITCH_STATE;
    gSystemBuilder->AddLinkCommandToList(command, true);
}

void cUISetupSwitchManager::ExitAnySetupState()
{
    if (mHeldMode != SETUP_MODE_NONE)
    {
        emit ExitSetupState();
    }
}

bool cUISetupSwitchManager::RequestSetupAccess(eSetupMode Mode)
{
    eSetupMode expected = SETUP_MODE_NONE;
    if (Mode == SETUP_MODE_NONE || !mHeldMode.compare_exchange_strong(expected, Mode))
    {
        return false;
    }
    SendToSetupSwitch(false);
    emit SetupSwitchState(false);
    return true;
}

void cUISetupSwitchManager::CancelSetupAccess(eSetupMode Mode)
{
    if (Mode != mHeldMode)
    {
        TRACE_ERROR("CancelSetupAccess called for SetupMode: %d, but current mode is %d", int(Mode),
                    int(mHeldMode.load()));
        return;
    }
    mHeldMode = SETUP_MODE_NONE;
}

void cUISetupSwitchManager::SwitchState(bool Active)
{
    if (mHeldMode != SETUP_MODE_NONE)
    {
        SendToSetupSwitch(false);
        return;
    }
    emit SetupSwitchState(Active);
}

void cUISetupSwitchManager::SendToSetupSwitch(bool Active)
{
    if (gRegistryRouter == nullptr)
    {
        return;
    }
    cTVNetMessage message(1);
    PrepareInformMessage(message, P_SWITCH_STATE, 1);
    message.mSource = GetHandle();
    message.SetDataBufferUBYTE(Active ? 1 : 0, 0);
    cSyscallLocker lock;
    InformOtherObjects(message);
}

void cUISetupSwitchManager::EntrypointMessage(cTVNetMessage& Message)
{
    if (Message.mMethod != P_SWITCH_STATE)
    {
        cNetObject::EntrypointMessage(Message);
        return;
    }
    if (HasParameterData(Message, 1, GetName()))
    {
        SwitchState(Message.GetDataBufferUBYTE(0) != 0);
    }
}
