#include "Surface/Core/SurfaceHardwareDiscovery.h"

#include "QZTCommon/QZTDefines.h"

#include <QSettings>

cSurfaceHardwareDiscovery::cSurfaceHardwareDiscovery(cUSBManager*)
{
    bool valid = false;
    const int unitType = QSettings().value(SETTINGS_CONSOLE_ID, SETTINGS_CONSOLE_ID_DEFAULT).toInt(&valid);
    // Any other model is the surface's to report; only unreadable text falls back.
    SetUnitType(eUnitType(valid ? unitType : SETTINGS_CONSOLE_ID_DEFAULT));
}
