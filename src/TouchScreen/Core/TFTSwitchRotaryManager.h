#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TVNet/Core/NetObject.h"
#include "TouchScreen/Core/ControlData.h"

#include <QObject>

class cUserInterfaceDialog;

// The screen-select keys and LEDs of the surface, as one network object of
// the settings and unified screens: the page they choose reaches the dialog.
// Not finished: only the object under its name and the current state, which
// it announces to the dialog; the key and LED links, the channel deselection
// message and the key timers come with the screen-select switches.
class cTFTSwitchRotaryManager : public QObject, public cNetObject, public cControlData
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 26;

    explicit cTFTSwitchRotaryManager(cUserInterfaceDialog* Dialog);
    ~cTFTSwitchRotaryManager() override;

    void SetTFTState(eTFTSwitchStates State);
    // Until the bank switcher link exists the selection is dropped where it is kept.
    void DeselectChannel();
    eTFTSwitchStates GetTFTState() const { return mState; }

signals:
    void TFTSwitchStateChanged(eTFTSwitchStates State);

private:
    eTFTSwitchStates mState;
};
