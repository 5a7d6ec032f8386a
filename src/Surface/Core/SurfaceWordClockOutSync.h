#pragma once

#include "Surface/Core/SurfaceRackSettingSync.h"

class cSurfaceWordClockOutSelectorDriver;

// "Surface Word Clock Out Sync": follows the rack's "Word Clock Out" through a
// synchronised link and sets the surface driver's select from each rate.
class cSurfaceWordClockOutSync : public cSurfaceRackSettingSync
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Word Clock Out Sync";
    static constexpr const char* RACK_OBJECT_NAME = "Word Clock Out";

    explicit cSurfaceWordClockOutSync(cSurfaceWordClockOutSelectorDriver* driver);
    ~cSurfaceWordClockOutSync() override;

private:
    void ApplySetting(UBYTE rate) override;

    cSurfaceWordClockOutSelectorDriver* mDriver;
};
