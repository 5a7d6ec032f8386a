#include "ReridOdo/Core/ReridOdoQSnakeDeviceManager.h"

namespace
{
// The rack's own port is link location 0 and belongs to no I/O port card.
constexpr UBYTE RACK_PORT = 0;
} // namespace

cReridOdoQSnakeDeviceManager::cReridOdoQSnakeDeviceManager(cQSnakeDriverBase* driver)
    : cQSnakeDeviceManager(driver, false, RACK_PORT, nullptr, false)
{
}
