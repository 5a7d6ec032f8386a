#include "ReridOdo/Core/USBDriverFDSP.h"

namespace
{
constexpr UBYTE PRIORITY = 16;
constexpr UBYTE KICK_PERIOD = 0;
} // namespace

cUSBDriverFDSP::cUSBDriverFDSP(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    AddDriver(PRIORITY, KICK_PERIOD);
}
