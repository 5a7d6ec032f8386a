#include "QZTCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/TouchScreen/TouchScreenNetObjectHelpers.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"

cLibraryFormIntermediate::cLibraryFormIntermediate(QObject* parent)
    : QObject(parent), cNetObject(OBJECT_NAME, 3, false, false)
{
    CreateAssignments();
}

cLibraryFormIntermediate::~cLibraryFormIntermediate()
{
    Unregister();
}

void cLibraryFormIntermediate::CreateAssignments()
{
    QueueLinkCommand(SurfaceObjectName(SWITCH_NAME).constData(), SWITCH_PARAMETER, GetName(), SWITCH_PARAMETER, false,
                     false, true);
}

void cLibraryFormIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case SWITCH_PARAMETER:
        if (HasParameterData(message, 1, GetName()))
        {
            SwitchPressed(message);
        }
        return;
    case SET_SWITCH_PARAMETER:
        if (HasParameterData(message, 1, GetName()))
        {
            cTVNetMessage toSwitch(1);
            toSwitch.mConnectionId = message.mConnectionId;
            toSwitch.mDestination = message.mDestination;
            toSwitch.mSource = message.mSource;
            toSwitch.mMethod = SWITCH_PARAMETER;
            toSwitch.SetDataBufferUBYTE(message.GetDataBufferUBYTE(0), 0);
            InformOtherObjects(toSwitch);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cLibraryFormIntermediate::SwitchPressed(cTVNetMessage& message)
{
    if (mDisabled)
    {
        cTVNetMessage off(1);
        off.mConnectionId = INVALID_CONNECTION_ID;
        off.mDestination = INVALID_HANDLE;
        off.mSource = mHandle;
        off.mMethod = SWITCH_PARAMETER;
        off.SetDataBufferUBYTE(BoolToUBYTE(false), 0);
        InformOtherObjects(off);
        emit LibrarySwitchStatusChanged(false);
        return;
    }
    const bool state = UBYTEToBool(message.GetDataBufferUBYTE(0));
    emit LibrarySwitchToCloseHelp(state);
    emit LibrarySwitchStatusChanged(state);
    InformOtherObjects(message);
}

void cLibraryFormIntermediate::SetLibrarySwitchOff(bool Off)
{
    SendMessageToSelf(*this, SET_SWITCH_PARAMETER, {BoolToUBYTE(!Off)});
}

void cLibraryFormIntermediate::SetLibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown)
{
    if (TouchScreenType != PROCESSING_SCREEN && TouchScreenType != UNIFIED_SCREEN)
    {
        return;
    }
    mDisabled = Disabled;
    SetLibrarySwitchOff(Disabled || !Shown);
}
