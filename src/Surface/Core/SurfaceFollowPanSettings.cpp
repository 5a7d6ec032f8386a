#include "Surface/Core/SurfaceFollowPanSettings.h"

namespace
{
constexpr UWORD SETTINGS_METHOD = 0x1000;
} // namespace

cSurfaceFollowPanSettings::cSurfaceFollowPanSettings() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cSurfaceFollowPanSettings::~cSurfaceFollowPanSettings()
{
    Unregister();
}

void cSurfaceFollowPanSettings::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == SETTINGS_METHOD)
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
