#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// A digital input board on the USB bus. It runs a two-step set-up and has no
// transfers of its own.
class cDigitalInput : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 21;
    static constexpr UBYTE KICK_PERIOD = 0;

    explicit cDigitalInput(cUSBManager* usbManager);
    ~cDigitalInput() override;

    bool USBSetup() override;

    bool IsDone() const { return mDone; }
    UBYTE GetSetupStep() const { return mSetupStep; }

private:
    bool mDone = false;
    UBYTE mSetupStep = 0;
};
