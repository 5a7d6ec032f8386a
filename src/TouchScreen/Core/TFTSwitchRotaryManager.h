#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TVNet/Core/NetObject.h"
#include "TouchScreen/Core/ControlData.h"

#include <QObject>
#include <atomic>

class cUserInterfaceDialog;

// The screen-select keys and LEDs of the surface, as one network object of
// the settings and unified screens: a key chooses the page of the main area,
// the page's LED is lit, the processing key on the processing page deselects
// the channel, and the surface set-up key held for a second opens the TFT
// brightness page.
class cTFTSwitchRotaryManager : public QObject, public cNetObject, public cControlData
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 26;
    static constexpr UWORD P_STATE = 0x1000;
    static constexpr UWORD P_FIRST_KEY = 0x1001;
    static constexpr UWORD P_LAST_KEY = 0x100C;
    static constexpr UWORD P_FIRST_LED = 0x100D;
    static constexpr UWORD P_LAST_LED = 0x1018;
    static constexpr UWORD P_DESELECT_CHANNEL = 0x1019;
    // Action ticks of 20 ms the set-up key is held before the brightness page opens.
    static constexpr UWORD SETUP_HOLD_TICKS = 50;

    explicit cTFTSwitchRotaryManager(cUserInterfaceDialog* Dialog);
    ~cTFTSwitchRotaryManager() override;

    eTFTSwitchStates GetTFTState() const { return mState; }
    bool IsSetupHeld() const { return mSetupHold; }
    // The LED parameter of a state; the processing LED's for 0, 12 and anything unknown.
    UWORD GetLEDMethod(eTFTSwitchStates State) const;
    // To the current state's LED, under the dispatcher lock.
    void SendLEDMessage(UBYTE Value);

    // A key of a page pressed or released, from the surface or the user interface.
    Q_INVOKABLE void TFTSwitchChangedFromUI(eTFTSwitchStates State, bool Pressed);
    void TFTSwitchPressed(eTFTSwitchStates State, UBYTE Pressed);
    // Opens the surface set-up's brightness page; GUI thread.
    Q_INVOKABLE void SetupTimer();

    void EntrypointMessage(cTVNetMessage& Message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD ConnectionId, UWORD Handle, UWORD Method, UWORD SourceMethod) override;

public slots:
    void SetTFTState(eTFTSwitchStates State);
    // Selects no channel through the surface's bank switcher; GUI thread.
    void DeselectChannel();

    // For the dialog's home key: a state announced without the page rules of
    // SetTFTState.
    void AnnounceTFTState(eTFTSwitchStates State);

signals:
    void RequestTFTStateChange(eTFTSwitchStates State);
    void TFTSwitchStateChanged(eTFTSwitchStates State);
    void SetupTimerOnEventThread();

private:
    void CreateAssignments();
    // Sends the message's parameter to its subscribers under the dispatcher lock.
    void InformUnderLock(cTVNetMessage& Message);

    cUserInterfaceDialog* mDialog;
    // Written on the GUI thread, read on the dispatcher thread for new subscribers.
    std::atomic<eTFTSwitchStates> mState{TFT_NONE};
    // Written on the dispatcher thread and, for keys from the user interface,
    // on the GUI thread: a lost update only shortens or lengthens one hold.
    std::atomic<UWORD> mHoldCount{0};
    std::atomic<bool> mSetupHold{false};
};
