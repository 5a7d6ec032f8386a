#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

class cMeteringSources;

// Reads the processing hardware's meters and publishes them through its
// "Metering Sources" object.
//
// Not finished: registers with the USB manager and owns its network object;
// the transfers, conversion and the RTA feed come with the meter acquisition.
class cMeteringDriver : public cUSBDriverBase
{
public:
    cMeteringDriver(const char* name, cUSBManager* usbManager);
    ~cMeteringDriver() override;

    cMeteringSources* GetMeteringSources() const { return mMeteringSources; }

private:
    cMeteringSources* mMeteringSources;
};
