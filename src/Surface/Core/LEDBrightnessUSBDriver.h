#pragma once

#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QRecursiveMutex>
#include <memory>

class cUSBManager;
class cNonVolatileStorageManager;
class cLEDBrightnessNetObject;

// The brightness of the surface's LEDs and displays: ten PWM lines with a
// duty cycle of 0 to 1024, set from "LED Brightness". A transfer cycle of
// the USB manager sends the changed lines and the PWM switch as command
// records; the editor's managers have no device, so the duties are kept only.
class cLEDBrightnessUSBDriver : public cUSBDriverBase
{
public:
    static constexpr int NUMBER_OF_LINES = 10;
    static constexpr UWORD MAXIMUM_DUTY = 1024;
    static constexpr UBYTE USB_PRIORITY = 32;
    static constexpr UBYTE PWM_ENABLE_COMMAND = 0x13;
    static constexpr UBYTE DUTY_CYCLE_COMMAND = 0x0D;
    static constexpr int PWM_ENABLE_RECORD_LENGTH = 4;
    static constexpr int DUTY_CYCLE_RECORD_LENGTH = 6;

    cLEDBrightnessUSBDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage);
    ~cLEDBrightnessUSBDriver() override;

    void SetGenBrightness(UBYTE line, UWORD duty);
    UWORD GetDuty(UBYTE line) const;
    ULONG GetDirtyLines() const;
    void LEDPWMEnable(bool enable);
    bool GetPWMEnable() const { return mPWMEnable; }
    void ResetBrightnessFromNetObject();

    void SetRecallFilter(bool filter);
    bool GetRecallFilter() const { return mRecallFilter; }
    // Sends what changed; it never asks for an answer.
    bool USBSetup() override;
    void USBReturn() override {}

    void USBWritePWMEnable();
    void USBWriteDutyCycle(UBYTE line);

private:
    // Guards the duties and what is pending against a transfer cycle.
    mutable QRecursiveMutex mLock;
    UWORD mDuties[NUMBER_OF_LINES] = {};
    ULONG mDirtyLines = 0;
    bool mPWMEnable = false;
    bool mPWMEnablePending = false;
    bool mRecallFilter = false;
    std::unique_ptr<cLEDBrightnessNetObject> mNetObject;
};
