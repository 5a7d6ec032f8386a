#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

#include <memory>

class cNonVolatileStorageManager;
class cSurfaceAESSampleRateSelector;

// USB-level driver of the surface's AES sample rate, with its network object.
//
// Not finished: it registers with the board and makes its object; the rate
// itself comes with the hardware I/O.
class cSurfaceAESSampleRateSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE DRIVER_ID = 21;
    static constexpr UBYTE DRIVER_SUB_ID = 0;

    cSurfaceAESSampleRateSelectorDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage);
    ~cSurfaceAESSampleRateSelectorDriver() override;

    UBYTE GetValue() const { return mValue; }

private:
    UBYTE mValue = 0;
    std::unique_ptr<cSurfaceAESSampleRateSelector> mSelector;
};
