#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TVNet/Core/NetObject.h"
#include "TouchScreen/Core/ControlData.h"

#include <QObject>
#include <atomic>

class cUserInterfaceDialog;

// The screen-select keys and LEDs of the surface, as one network object of
// the settings and unified screens: the page they choose reaches the dialog.
// Not finished: the object under its name, its key messages and the set-up
// key's hold, and the current state, which it announces to the dialog; the
// key and LED links, the LEDs, the page rules of SetTFTState and the channel
// deselection message come with the screen-select switches.
class cTFTSwitchRotaryManager : public QObject, public cNetObject, public cControlData
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 26;
    static constexpr UWORD P_FIRST_KEY = 0x1001;
    static constexpr UWORD P_LAST_KEY = 0x100C;
    // Action ticks of 20 ms the set-up key is held before the brightness page opens.
    static constexpr UWORD SETUP_HOLD_TICKS = 50;

    explicit cTFTSwitchRotaryManager(cUserInterfaceDialog* Dialog);
    ~cTFTSwitchRotaryManager() override;

    void SetTFTState(eTFTSwitchStates State);
    // Until the bank switcher link exists the selection is dropped where it is kept.
    void DeselectChannel();
    eTFTSwitchStates GetTFTState() const { return mState; }
    bool IsSetupHeld() const { return mSetupHold; }

    // A key of a page pressed or released, from the surface or the user interface.
    Q_INVOKABLE void TFTSwitchChangedFromUI(eTFTSwitchStates State, bool Pressed);
    void TFTSwitchPressed(eTFTSwitchStates State, UBYTE Pressed);
    // Opens the surface set-up's brightness page; GUI thread.
    Q_INVOKABLE void SetupTimer();

    void EntrypointMessage(cTVNetMessage& Message) override;
    void ActionTick() override;

    // For the dialog's home key: the LED of the current state, and a state
    // announced without the page rules of SetTFTState.
    UWORD GetLEDMethod(eTFTSwitchStates State) const;
    void SendLEDMessage(UBYTE Value);
    void AnnounceTFTState(eTFTSwitchStates State);

signals:
    void RequestTFTStateChange(eTFTSwitchStates State);
    void TFTSwitchStateChanged(eTFTSwitchStates State);
    void SetupTimerOnEventThread();

private:
    cUserInterfaceDialog* mDialog;
    eTFTSwitchStates mState;
    // Written on the dispatcher thread and, for keys from the user interface,
    // on the GUI thread: a lost update only shortens or lengthens one hold.
    std::atomic<UWORD> mHoldCount{0};
    std::atomic<bool> mSetupHold{false};
};
