#pragma once

#include "TVNet/Core/SwitchBaseDriver.h"

class cSwitchLEDUSBDriver;

// One surface key: reads its bit of the switch image and keeps the key's
// value (latching, momentary, held to toggle, or press only sets), lighting
// its LED in the LED image.
class cSwitchDriver : public cSwitchBaseDriver
{
public:
    static constexpr UWORD NO_LED = 0xFFFF;

    cSwitchDriver(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, UBYTE switchByte, UBYTE switchMask,
                  UWORD ledPosition, UBYTE ledMask, bool latching, bool pressOnlySets, bool ledInverted,
                  UBYTE holdCount);

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE value) override;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return mEnabled; }
    void SetLatching(bool latching, bool releaseNow);
    void ShowLED(bool on);
    void UpdateLED();
    bool GetValue() const { return mValue; }

protected:
    bool IsPressed() const;

    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    UWORD mLEDPosition;
    UBYTE mLEDMask;
    bool mLatching;
    bool mLEDInverted;
    bool mPressOnlySets;
    bool mEnabled = true;
    UBYTE mHoldCount;
    UBYTE mHoldCountdown = 0;
    bool mValue = false;
    bool mPreviouslyPressed = false;
};
