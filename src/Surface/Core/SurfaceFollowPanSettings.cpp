#include "Surface/Core/SurfaceFollowPanSettings.h"

namespace
{
constexpr UWORD SETTINGS_METHOD = 0x1000;
} // namespace

cSurfaceFollowPanSettings::cSurfaceFollowPanSettings() : cFollowPanSettingsBase(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cSurfaceFollowPanSettings::~cSurfaceFollowPanSettings()
{
    Unregister();
}

void cSurfaceFollowPanSettings::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == SETTINGS_METHOD)
    {
        // A faulty list is traced and the previous one kept.
        UnpackTVNetMessage(mSettings, message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
