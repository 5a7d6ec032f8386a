#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// Asks the processing board once, while it is built, which hardware it is.
// Without a device the transfer cycle does nothing and the type stays 0.
class cMixRackHardwareDiscovery : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_PRIORITY = 32;

    explicit cMixRackHardwareDiscovery(cUSBManager* usbManager);

    bool USBSetup() override { return false; }
    void USBReturn() override { mCompleted = 1; }

    UBYTE GetHardwareType() const { return mHardwareType; }
    bool GetCompleted() const { return mCompleted != 0; }

private:
    UBYTE mHardwareType = 0;
    UBYTE mCompleted = 0;
};
