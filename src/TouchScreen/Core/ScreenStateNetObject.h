#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TVNet/Core/NetObject.h"
#include "TouchScreen/Core/ControlData.h"

// Keeps two screens on the same page and tab through the surface's screen
// state echo: parameter 0 carries the TFT state and the screen state.
class cScreenStateNetObject : public cNetObject
{
public:
    static constexpr UWORD P_SCREEN_STATE = 0x1000;

    explicit cScreenStateNetObject(eTouchScreenType Type);
    ~cScreenStateNetObject() override;

    static const char* GetObjectName(eTouchScreenType Type);

    // Tells the other screen; GUI thread.
    void SetScreenState(eTFTSwitchStates TFTState, eScreenState ScreenState);

    void EntrypointMessage(cTVNetMessage& Message) override;

private:
    eTouchScreenType mType;
    cTVNetMessage mSendMessage{2};
};
