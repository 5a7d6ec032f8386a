#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

class cSurfacePSUStatusMonitorNetObject;

// The surface's power supplies. Nothing reads the board's status byte, so it
// stays 0 and "Surface PSU Status" holds what its parameters were last set to.
class cSurfacePSUStatusMonitor : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 16;
    static constexpr UBYTE KICK_PERIOD = 100;

    explicit cSurfacePSUStatusMonitor(cUSBManager* usbManager);
    ~cSurfacePSUStatusMonitor() override;

    void SetOffline(bool) override {}
    bool USBSetup() override;

    bool GetPSU1PowerGood() const { return (mStatus & PSU_1_POWER_GOOD) != 0; }
    bool GetPSU2PowerGood() const { return (mStatus & PSU_2_POWER_GOOD) != 0; }
    cSurfacePSUStatusMonitorNetObject* GetStatusObject() const { return mStatusObject; }

private:
    static constexpr UBYTE PSU_1_POWER_GOOD = 0x02;
    static constexpr UBYTE PSU_2_POWER_GOOD = 0x04;

    UBYTE mStatus = 0;
    cSurfacePSUStatusMonitorNetObject* mStatusObject = nullptr;
};
