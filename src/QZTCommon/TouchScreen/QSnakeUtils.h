#pragma once

#include "QZTCommon/QSnakeStatusManager.h"

#include <QString>

// The texts the touch screen shows for expander-link codes: link locations,
// the devices on a location, expander unit types and their I/O cards.
namespace QSnakeUtils
{
QString GetQSnakeLocationString(eQSnakeLocation location);
QString GetQSnakeDeviceString(eQSnakeLocation location, eQSnakeDevice device);
// The location and the device text joined by one blank.
QString GetQSnakePortDescription(eQSnakeLocation location, eQSnakeDevice device);
QString GetEXUnitTypeString(cQSnakeStatusManager::eAudioRackProductType type);
// The card code an expander reports for one of its card slots.
QString GetQSnakeCardDescription(UBYTE cardCode);
// The I/O port (0 to 4) whose card carries the link; 0 after a trace for a
// location that is not on an I/O port.
UBYTE GetIOPortNumberForQSnakeLocation(eQSnakeLocation location);
} // namespace QSnakeUtils
