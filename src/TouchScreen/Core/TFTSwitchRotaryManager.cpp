#include "TouchScreen/Core/TFTSwitchRotaryManager.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TouchScreen/Core/SurfaceLinks.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <iterator>

namespace
{
struct sScreenSelectKey
{
    const char* mSwitch;
    const char* mLED;
};

// The keys and LEDs of states 0 to 9; states 10 and 11 have none on the surface.
constexpr sScreenSelectKey SCREEN_SELECT_KEYS[] = {
    {"Control Surface Processing Switch", "Control Surface Processing LED"},
    {"Control Surface Meters Switch", "Control Surface Meters LED"},
    {"Control Surface FX Switch", "Control Surface FX LED"},
    {"Control Surface IO Switch", "Control Surface IO LED"},
    {"Control Surface Scenes Switch", "Control Surface Scenes LED"},
    {"Control Surface Ganging Switch", "Control Surface Ganging LED"},
    {"Control Surface Setup RurOdaz Switch", "Control Surface Setup RurOdaz LED"},
    {"Control Surface Setup Surface Switch", "Control Surface Setup Surface LED"},
    {"Control Surface Setup Utility Switch", "Control Surface Setup Utility LED"},
    {"Control Surface Routing Switch", "Control Surface Routing LED"}};

constexpr UWORD SURFACE_CONTROL_METHOD = 0x1000;
constexpr UWORD BANK_SWITCHER_SELECTED_CHANNEL = 0x1005;
constexpr int DESELECTION_BYTES = 3;
} // namespace

cTFTSwitchRotaryManager::cTFTSwitchRotaryManager(cUserInterfaceDialog* Dialog)
    : QObject(nullptr), cNetObject("TFT Switch Rotary Manager Name", NUMBER_OF_PARAMETERS, true), cControlData(*Dialog),
      mDialog(Dialog)
{
    // Keys and the hold arrive on the dispatcher thread; the page changes on
    // the GUI thread, through its event queue.
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    connect(this, &cTFTSwitchRotaryManager::RequestTFTStateChange, this, &cTFTSwitchRotaryManager::SetTFTState,
            Qt::QueuedConnection);
    connect(this, &cTFTSwitchRotaryManager::TFTSwitchStateChanged, Dialog, &cUserInterfaceDialog::TFTSwitchStateChanged,
            Qt::QueuedConnection);
    CreateAssignments();
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::TFTSwitchChanged, this, &cTFTSwitchRotaryManager::TFTSwitchChangedFromUI);
    }
    connect(this, &cTFTSwitchRotaryManager::SetupTimerOnEventThread, this, &cTFTSwitchRotaryManager::SetupTimer,
            Qt::QueuedConnection);
}

cTFTSwitchRotaryManager::~cTFTSwitchRotaryManager()
{
    SendLEDMessage(0);
    Unregister();
}

void cTFTSwitchRotaryManager::CreateAssignments()
{
    if (!CanLinkToSurface())
    {
        return;
    }
    const UBYTE firstKey = GetTouchScreenType() == UNIFIED_SCREEN ? TFT_PROCESSING : TFT_METERS;
    for (UBYTE state = TFT_PROCESSING; state < std::size(SCREEN_SELECT_KEYS); ++state)
    {
        if (state >= firstKey)
        {
            QueueSurfaceLink(SCREEN_SELECT_KEYS[state].mSwitch, SURFACE_CONTROL_METHOD, GetName(), P_FIRST_KEY + state,
                             true, false, false);
        }
        QueueSurfaceLink(SCREEN_SELECT_KEYS[state].mLED, SURFACE_CONTROL_METHOD, GetName(), P_FIRST_LED + state, false,
                         true, false);
    }
    QueueSurfaceLink("Bank Switcher Manager", BANK_SWITCHER_SELECTED_CHANNEL, GetName(), P_DESELECT_CHANNEL, false,
                     false, false);
}

UWORD cTFTSwitchRotaryManager::GetLEDMethod(eTFTSwitchStates State) const
{
    return State >= TFT_METERS && State < TFT_NONE ? UWORD(P_FIRST_LED + State) : P_FIRST_LED;
}

void cTFTSwitchRotaryManager::InformUnderLock(cTVNetMessage& Message)
{
    if (gRegistryRouter == nullptr)
    {
        return;
    }
    Message.mSource = GetHandle();
    cSyscallLocker lock;
    InformOtherObjects(Message);
}

void cTFTSwitchRotaryManager::SendLEDMessage(UBYTE Value)
{
    cTVNetMessage message(1);
    PrepareInformMessage(message, GetLEDMethod(mState), 1);
    message.SetDataBufferUBYTE(Value, 0);
    InformUnderLock(message);
}

void cTFTSwitchRotaryManager::DeselectChannel()
{
    cTVNetMessage message(DESELECTION_BYTES);
    PrepareInformMessage(message, P_DESELECT_CHANNEL, DESELECTION_BYTES);
    for (int i = 0; i < DESELECTION_BYTES; ++i)
    {
        message.SetDataBufferUBYTE(0, i);
    }
    InformUnderLock(message);
    // The bank switcher publishes selections, not their end: the touch
    // screen's selection is cleared here.
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        holder->SetCurrentlySelectedChannel(nullptr);
    }
}

void cTFTSwitchRotaryManager::SetTFTState(eTFTSwitchStates State)
{
    const eTouchScreenType type = GetTouchScreenType();
    if (State == TFT_PROCESSING && type == SETTINGS_SCREEN)
    {
        return;
    }
    if (mState != TFT_NONE)
    {
        SendLEDMessage(0);
    }
    if (State == mState)
    {
        if (State == TFT_PROCESSING)
        {
            DeselectChannel();
        }
        else if (type == SETTINGS_SCREEN)
        {
            State = TFT_NONE;
        }
        else if (type == UNIFIED_SCREEN)
        {
            State = TFT_PROCESSING;
        }
    }
    mState = State;
    emit TFTSwitchStateChanged(State);
    if (State != TFT_NONE)
    {
        SendLEDMessage(1);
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

void cTFTSwitchRotaryManager::UpdateNewObject(UWORD ConnectionId, UWORD Handle, UWORD Method, UWORD SourceMethod)
{
    UBYTE value;
    if (SourceMethod == P_STATE)
    {
        value = UBYTE(mState.load());
    }
    else if (SourceMethod >= P_FIRST_LED && SourceMethod <= P_LAST_LED)
    {
        value = mState == SourceMethod - P_FIRST_LED ? 1 : 0;
    }
    else
    {
        cNetObject::UpdateNewObject(ConnectionId, Handle, Method, SourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, ConnectionId, Handle, Method, 1);
    mReplyMessage.mSource = GetHandle();
    mReplyMessage.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(mReplyMessage);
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

void cTFTSwitchRotaryManager::AnnounceTFTState(eTFTSwitchStates State)
{
    mState = State;
    emit TFTSwitchStateChanged(State);
}
