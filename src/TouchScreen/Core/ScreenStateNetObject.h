#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TVNet/Core/NetObject.h"
#include "TouchScreen/Core/ControlData.h"

// Keeps two screens on the same page and tab: parameter 0 carries the TFT
// state and the screen state.
// Not finished: only the object under its name; the link to the surface's
// screen state echo and the receiving side come with the screen-select switches.
class cScreenStateNetObject : public cNetObject
{
public:
    explicit cScreenStateNetObject(eTouchScreenType Type);
    ~cScreenStateNetObject() override;

    static const char* GetObjectName(eTouchScreenType Type);
};
