#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

class cPSUStatusMonitor;

// Reads the rack's two power supplies on every kick. The readings stay here:
// nothing passes them on to "RurOdaz PSU Status".
class cPSUStatusMonitorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 21;
    static constexpr UBYTE KICK_PERIOD = 25;
    static constexpr UBYTE PSU_1_PIN = 72;
    static constexpr UBYTE PSU_2_PIN = 76;

    explicit cPSUStatusMonitorDriver(cUSBManager* usbManager);
    ~cPSUStatusMonitorDriver() override;

    bool USBSetup() override;

    UBYTE GetPSU1() const { return mPSU1; }
    UBYTE GetPSU2() const { return mPSU2; }
    cPSUStatusMonitor* GetStatusMonitor() const { return mStatusMonitor; }

private:
    cPSUStatusMonitor* mStatusMonitor = nullptr;
    UBYTE mPSU1 = 0;
    UBYTE mPSU2 = 0;
};
