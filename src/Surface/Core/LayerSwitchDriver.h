#pragma once

#include "Surface/Core/SwitchDriver.h"

#include <memory>

class cLayerSwitchNetObject;

// A fader-bank layer key: it only ever switches itself on, and reports every
// press, so that a press on the selected layer is seen again.
class cLayerSwitchDriver : public cSwitchDriver
{
public:
    cLayerSwitchDriver(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, UBYTE switchByte, UBYTE switchMask,
                       UWORD ledPosition, UBYTE ledMask);
    ~cLayerSwitchDriver() override;

    UBYTE ReadSwitch() override;
    virtual bool WasPressed() const { return mPressedEvent; }
    void ClearPressedEvent() { mPressedEvent = false; }

private:
    bool mPressedEvent = false;
    std::unique_ptr<cLayerSwitchNetObject> mNetObject;
};
