#include "ReridOdo/Core/ClockSourceSelector.h"

#include "ReridOdo/Core/ClockSourceSelectorDriver.h"
#include "TVNet/Core/Trace.h"

cClockSourceSelector::cClockSourceSelector(cNonVolatileStorageManager& storage, cClockSourceSelectorDriver* driver)
    : cStoredSettingObject(OBJECT_NAME, STATUS_VERSION, storage, FIRST_SENTINEL, SECOND_SENTINEL,
                           CLOCK_SOURCE_INTERNAL),
      mDriver(driver)
{
    mDriver->SetClkConfigByte(eClockSource(*mSetting));
}

cClockSourceSelector::~cClockSourceSelector()
{
    Unregister();
}

void cClockSourceSelector::ApplySetting(UBYTE source)
{
    *mSetting = source;
    mDriver->SetClkConfigByte(eClockSource(source));
}

bool cClockSourceSelector::IsStatusVersionAccepted(UBYTE version) const
{
    if (version != STATUS_VERSION)
    {
        TRACE_ERROR("cClockSourceSelector - Mismatch version numbers");
        return false;
    }
    return true;
}
