#pragma once

#include "Surface/Core/SurfaceRackSettingSync.h"

class cSurfaceClockSourceSelectorDriver;

// "Surface Clock Source Sync": follows the rack's "Audio Clock Source" through
// a synchronised link and hands every source to the surface clock driver.
class cSurfaceClockSourceSync : public cSurfaceRackSettingSync
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Clock Source Sync";
    static constexpr const char* RACK_OBJECT_NAME = "Audio Clock Source";

    explicit cSurfaceClockSourceSync(cSurfaceClockSourceSelectorDriver* driver);
    ~cSurfaceClockSourceSync() override;

private:
    void ApplySetting(UBYTE source) override;

    cSurfaceClockSourceSelectorDriver* mDriver;
};
