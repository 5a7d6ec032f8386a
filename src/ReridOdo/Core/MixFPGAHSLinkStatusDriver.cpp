#include "ReridOdo/Core/MixFPGAHSLinkStatusDriver.h"

namespace
{
constexpr UBYTE PRIORITY = 21;
constexpr UBYTE KICK_PERIOD = 250;
} // namespace

cMixFPGAHSLinkStatusDriver::cMixFPGAHSLinkStatusDriver(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    AddDriver(PRIORITY, KICK_PERIOD);
}
