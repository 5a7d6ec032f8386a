#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// A digital output board on the USB bus. Its set-up is a single step and it
// has no transfers of its own.
class cDigitalOutput : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 21;
    static constexpr UBYTE KICK_PERIOD = 0;

    explicit cDigitalOutput(cUSBManager* usbManager);
    ~cDigitalOutput() override;

    bool USBSetup() override;

    bool IsDone() const { return mDone; }

private:
    bool mDone = false;
};
