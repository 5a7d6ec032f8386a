#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <memory>

class cUSBManager;
class cNonVolatileStorageManager;
class cLEDBrightnessNetObject;

// The brightness of the surface's LEDs and displays: ten PWM lines with a
// duty cycle of 0 to 1024, set from "LED Brightness".
//
// Not finished: the PWM command records and their transfer through the USB
// manager; the editor has no board, so the duties are kept only.
class cLEDBrightnessUSBDriver
{
public:
    static constexpr int NUMBER_OF_LINES = 10;
    static constexpr UWORD MAXIMUM_DUTY = 1024;

    cLEDBrightnessUSBDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage);
    ~cLEDBrightnessUSBDriver();

    void SetGenBrightness(UBYTE line, UWORD duty);
    UWORD GetDuty(UBYTE line) const { return line < NUMBER_OF_LINES ? mDuties[line] : 0; }
    ULONG GetDirtyLines() const { return mDirtyLines; }
    void LEDPWMEnable(bool enable);
    bool GetPWMEnable() const { return mPWMEnable; }
    void ResetBrightnessFromNetObject();

    void SetRecallFilter(bool filter);
    bool GetRecallFilter() const { return mRecallFilter; }
    bool USBSetup();

private:
    UWORD mDuties[NUMBER_OF_LINES] = {};
    ULONG mDirtyLines = 0;
    bool mPWMEnable = false;
    bool mPWMEnablePending = false;
    bool mRecallFilter = false;
    std::unique_ptr<cLEDBrightnessNetObject> mNetObject;
};
