#pragma once

#include "ReridOdo/Core/ClockSource.h"
#include "ReridOdo/Core/USBDriverBase.h"

class cClockSourceSelector;
class cNonVolatileStorageManager;
class cPLLStatusDriver;

// Drives the rack's clock select pins from "Audio Clock Source" and polls the
// PLL on every kick, showing its lock on a port pin.
class cClockSourceSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 21;
    static constexpr UBYTE KICK_PERIOD = 25;
    static constexpr UBYTE PLL_LOCKED_PIN = 32;
    static constexpr UBYTE FIRST_SELECT_PIN = 88;
    static constexpr int NUMBER_OF_SELECT_PINS = 3;

    cClockSourceSelectorDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage);
    ~cClockSourceSelectorDriver() override;

    void SetClkConfigByte(eClockSource source);
    static eReridOdoSyncSource GetReridOdoClockSourceFromeClockSource(eClockSource source);

    void GetPLLLockedMessage();
    bool GetPLLLocked() const { return mPLLStatus == PLL_STATUS_LOCKED; }

    bool USBSetup() override;
    void USBReturn() override;

    bool IsInternal() const { return mInternal != 0; }
    cClockSourceSelector* GetSelector() const { return mSelector; }
    cPLLStatusDriver* GetPLLStatusDriver() const { return mPLLStatusDriver; }

private:
    cClockSourceSelector* mSelector = nullptr;
    cPLLStatusDriver* mPLLStatusDriver = nullptr;
    ULONG mPLLStatus = 0;
    UBYTE mInternal = 1;
    UBYTE mSourceChanged = 0;
    UBYTE mPLLRequestPending = 0;
};
