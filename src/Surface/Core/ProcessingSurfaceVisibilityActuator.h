#pragma once

class cSwitchLEDUSBDriver;
class cRotaryUSBDriver;

// Shows or hides the surface's processing controls through their LEDs and rotaries.
// Not finished: it keeps its drivers; lighting and blanking the controls come
// with the surface hardware controls.
class cProcessingSurfaceVisibilityActuator
{
public:
    cProcessingSurfaceVisibilityActuator(cSwitchLEDUSBDriver* switchLEDDriver, cRotaryUSBDriver* rotaryDriver)
        : mSwitchLEDDriver(switchLEDDriver), mRotaryDriver(rotaryDriver)
    {
    }

    cSwitchLEDUSBDriver* GetSwitchLEDDriver() const { return mSwitchLEDDriver; }
    cRotaryUSBDriver* GetRotaryDriver() const { return mRotaryDriver; }

private:
    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    cRotaryUSBDriver* mRotaryDriver;
};
