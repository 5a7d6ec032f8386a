#pragma once

#include "ReridOdo/Core/USBDriverBase.h"
#include "Surface/Core/SurfaceAESSampleRateSelector.h"

class cNonVolatileStorageManager;

// Keeps the select byte of the surface's AES output rate. No board command
// carries it, so a change is taken by the next transfer with nothing written.
class cSurfaceAESSampleRateSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 21;
    // Never kicked: only a rate change asks for a transfer.
    static constexpr UBYTE KICK_PERIOD = 0;

    cSurfaceAESSampleRateSelectorDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage);
    ~cSurfaceAESSampleRateSelectorDriver() override;

    void SetAESSampleRateConfigByte(eAESSampleRate rate);
    void SetAESSampleRateSelection() {}

    bool USBSetup() override;

    UBYTE GetSelect() const { return mSelect; }
    bool IsChanged() const { return mChanged != 0; }
    cSurfaceAESSampleRateSelector* GetSelector() const { return mSelector; }

private:
    UBYTE mChanged = 0;
    UBYTE mSelect = 0;
    cSurfaceAESSampleRateSelector* mSelector = nullptr;
};
