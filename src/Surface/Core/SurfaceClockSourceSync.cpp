#include "Surface/Core/SurfaceClockSourceSync.h"

#include "ReridOdo/Core/ClockSource.h"
#include "Surface/Core/SurfaceClockSourceSelectorDriver.h"

cSurfaceClockSourceSync::cSurfaceClockSourceSync(cSurfaceClockSourceSelectorDriver* driver)
    : cSurfaceRackSettingSync(OBJECT_NAME, RACK_OBJECT_NAME), mDriver(driver)
{
}

cSurfaceClockSourceSync::~cSurfaceClockSourceSync()
{
    Unregister();
}

void cSurfaceClockSourceSync::ApplySetting(UBYTE source)
{
    mDriver->SetClkConfigByte(eClockSource(source));
}
