#pragma once

#include "ReridOdo/Core/USBDriverBase.h"
#include "QZTCommon/WordClockOut.h"

class cSurfaceWordClockOutSync;

// Keeps the select byte of the surface's word clock output, following the
// rack's "Word Clock Out". No board command carries it, so a change is taken
// by the next transfer with nothing written.
class cSurfaceWordClockOutSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 21;
    static constexpr UBYTE KICK_PERIOD = 20;

    explicit cSurfaceWordClockOutSelectorDriver(cUSBManager* usbManager);
    ~cSurfaceWordClockOutSelectorDriver() override;

    void SetWordClkOutConfigByte(eWordClockOut rate);
    void SetWordClkOutSelection() {}

    bool USBSetup() override;

    UBYTE GetSelect() const { return mSelect; }
    bool IsChanged() const { return mChanged != 0; }
    cSurfaceWordClockOutSync* GetSync() const { return mSync; }

private:
    UBYTE mChanged = 0;
    UBYTE mSelect = 0;
    cSurfaceWordClockOutSync* mSync = nullptr;
};
