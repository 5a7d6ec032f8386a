#include "Surface/Core/SurfaceHardwareDiscovery.h"

#include "QZTCommon/QZTDefines.h"

#include <QSettings>

cSurfaceHardwareDiscovery::cSurfaceHardwareDiscovery(cUSBManager*)
{
    bool valid = false;
    const int unitType = QSettings().value(SETTINGS_CONSOLE_ID, SETTINGS_CONSOLE_ID_DEFAULT).toInt(&valid);
    // Only the surface models are accepted; anything else is the default model.
    const bool surfaceModel = valid && unitType >= UNIT_TYPE_KS1 && unitType <= UNIT_TYPE_KC3;
    SetUnitType(eUnitType(surfaceModel ? unitType : SETTINGS_CONSOLE_ID_DEFAULT));
}
