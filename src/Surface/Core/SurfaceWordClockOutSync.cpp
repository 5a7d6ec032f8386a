#include "Surface/Core/SurfaceWordClockOutSync.h"

#include "Surface/Core/SurfaceWordClockOutSelectorDriver.h"

cSurfaceWordClockOutSync::cSurfaceWordClockOutSync(cSurfaceWordClockOutSelectorDriver* driver)
    : cSurfaceRackSettingSync(OBJECT_NAME, RACK_OBJECT_NAME), mDriver(driver)
{
}

cSurfaceWordClockOutSync::~cSurfaceWordClockOutSync()
{
    Unregister();
}

void cSurfaceWordClockOutSync::ApplySetting(UBYTE rate)
{
    mDriver->SetWordClkOutConfigByte(eWordClockOut(rate));
}
