#include "ReridOdo/Core/MeteringDriver.h"

#include "ReridOdo/Core/MeteringSources.h"

namespace
{
constexpr UBYTE PRIORITY = 17;
constexpr UBYTE KICK_PERIOD = 1;
} // namespace

cMeteringDriver::cMeteringDriver(const char* name, cUSBManager* usbManager)
    : cUSBDriverBase(usbManager), mMeteringSources(new cMeteringSources(name))
{
    AddDriver(PRIORITY, KICK_PERIOD);
}

cMeteringDriver::~cMeteringDriver()
{
    delete mMeteringSources;
}
