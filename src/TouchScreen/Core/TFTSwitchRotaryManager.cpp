#include "TouchScreen/Core/TFTSwitchRotaryManager.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

cTFTSwitchRotaryManager::cTFTSwitchRotaryManager(cUserInterfaceDialog* Dialog)
    : QObject(nullptr), cNetObject("TFT Switch Rotary Manager Name", NUMBER_OF_PARAMETERS, true), cControlData(*Dialog),
      mDialog(Dialog), mState(Dialog->GetCurrentTFTState())
{
    // Keys and the hold arrive on the dispatcher thread; the page changes on
    // the GUI thread, through its event queue.
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    connect(this, &cTFTSwitchRotaryManager::RequestTFTStateChange, this, &cTFTSwitchRotaryManager::SetTFTState,
            Qt::QueuedConnection);
    connect(this, &cTFTSwitchRotaryManager::TFTSwitchStateChanged, Dialog, &cUserInterfaceDialog::TFTSwitchStateChanged,
            Qt::QueuedConnection);
    connect(this, &cTFTSwitchRotaryManager::SetupTimerOnEventThread, this, &cTFTSwitchRotaryManager::SetupTimer,
            Qt::QueuedConnection);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::TFTSwitchChanged, this, &cTFTSwitchRotaryManager::TFTSwitchChangedFromUI);
    }
}

cTFTSwitchRotaryManager::~cTFTSwitchRotaryManager()
{
    Unregister();
}

void cTFTSwitchRotaryManager::SetTFTState(eTFTSwitchStates State)
{
    mState = State;
    emit TFTSwitchStateChanged(State);
}

void cTFTSwitchRotaryManager::DeselectChannel()
{
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        holder->SetSelectedChannel(nullptr);
    }
}

void cTFTSwitchRotaryManager::TFTSwitchChangedFromUI(eTFTSwitchStates State, bool Pressed)
{
    TFTSwitchPressed(State, Pressed ? 1 : 0);
}

void cTFTSwitchRotaryManager::TFTSwitchPressed(eTFTSwitchStates State, UBYTE Pressed)
{
    if (Pressed != 0)
    {
        mSetupHold = State == TFT_SURFACE;
        emit RequestTFTStateChange(State);
    }
    else if (State == TFT_SURFACE && mSetupHold)
    {
        mSetupHold = false;
        mHoldCount = 0;
    }
}

void cTFTSwitchRotaryManager::EntrypointMessage(cTVNetMessage& Message)
{
    if (Message.mMethod < P_FIRST_KEY || Message.mMethod > P_LAST_KEY)
    {
        cNetObject::EntrypointMessage(Message);
        return;
    }
    if (HasParameterData(Message, 1, GetName()))
    {
        TFTSwitchPressed(eTFTSwitchStates(Message.mMethod - P_FIRST_KEY), Message.GetDataBufferUBYTE(0));
    }
}

void cTFTSwitchRotaryManager::ActionTick()
{
    if (!mSetupHold || ++mHoldCount < SETUP_HOLD_TICKS)
    {
        return;
    }
    mSetupHold = false;
    mHoldCount = 0;
    if (mState != TFT_SURFACE)
    {
        emit RequestTFTStateChange(TFT_SURFACE);
    }
    emit SetupTimerOnEventThread();
}

void cTFTSwitchRotaryManager::SetupTimer()
{
    mDialog->SetScreenState(eScreenState(1));
}

UWORD cTFTSwitchRotaryManager::GetLEDMethod(eTFTSwitchStates State) const
{
    constexpr UWORD PROCESSING_LED_METHOD = 0x100D;
    return State >= TFT_METERS && State <= TFT_RTA2 ? UWORD(PROCESSING_LED_METHOD + State) : PROCESSING_LED_METHOD;
}

void cTFTSwitchRotaryManager::SendLEDMessage(UBYTE Value)
{
    cTVNetMessage message(1);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = GetLEDMethod(mState);
    message.SetDataBufferUBYTE(Value, 0);
    cSyscallLocker lock;
    InformOtherObjects(message);
}

void cTFTSwitchRotaryManager::AnnounceTFTState(eTFTSwitchStates State)
{
    mState = State;
    emit TFTSwitchStateChanged(State);
}
