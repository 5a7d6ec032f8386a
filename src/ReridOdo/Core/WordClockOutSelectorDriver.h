#pragma once

#include "ReridOdo/Core/USBDriverBase.h"
#include "QZTCommon/WordClockOut.h"

class cNonVolatileStorageManager;
class cWordClockOutSelector;

// Keeps the select byte of the rack's word clock output. No board command
// carries it, so a change is taken by the next transfer with nothing written.
class cWordClockOutSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 21;
    static constexpr UBYTE KICK_PERIOD = 20;

    cWordClockOutSelectorDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage);
    ~cWordClockOutSelectorDriver() override;

    void SetWordClkOutConfigByte(eWordClockOut rate);
    void SetWordClkOutSelection() {}

    bool USBSetup() override;

    UBYTE GetSelect() const { return mSelect; }
    bool IsChanged() const { return mChanged != 0; }
    cWordClockOutSelector* GetSelector() const { return mSelector; }

private:
    UBYTE mChanged = 0;
    UBYTE mSelect = 0;
    cWordClockOutSelector* mSelector = nullptr;
};
