#pragma once

#include "ReridOdo/Core/MixFPGAHSLinkStatusDriver.h"

// The LEDs of the surface's high-speed audio links, kept like the rack's on
// the surface's digital-audio board.
class cSurfaceHSLinkStatusDriver : public cMixFPGAHSLinkStatusDriver
{
public:
    static constexpr UBYTE INITIAL_MASK = 4;

    explicit cSurfaceHSLinkStatusDriver(cUSBManager* usbManager);

    void SetOffline(bool) override {}
    void SetMaskByte(UBYTE maskByte) override;
    bool SetLEDMask() override;
    bool ReadStatus() override;
};
