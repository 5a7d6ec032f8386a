#include "Surface/Core/SurfaceAESSampleRateSelector.h"

#include "Surface/Core/SurfaceAESSampleRateSelectorDriver.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD FIRST_SENTINEL = 0xB775;
constexpr UWORD SECOND_SENTINEL = 0x4C45;
} // namespace

cSurfaceAESSampleRateSelector::cSurfaceAESSampleRateSelector(cNonVolatileStorageManager& storage,
                                                             cSurfaceAESSampleRateSelectorDriver* driver)
    : cStoredSettingObject(OBJECT_NAME, STATUS_VERSION, storage, FIRST_SENTINEL, SECOND_SENTINEL, AES_SAMPLE_RATE_96K),
      mDriver(driver)
{
    mDriver->SetAESSampleRateConfigByte(eAESSampleRate(*mSetting));
}

cSurfaceAESSampleRateSelector::~cSurfaceAESSampleRateSelector()
{
    Unregister();
}

void cSurfaceAESSampleRateSelector::ApplySetting(UBYTE rate)
{
    *mSetting = rate;
    mDriver->SetAESSampleRateConfigByte(eAESSampleRate(rate));
}

bool cSurfaceAESSampleRateSelector::IsStatusVersionAccepted(UBYTE version) const
{
    if (version < OLDEST_STATUS_VERSION || version > STATUS_VERSION)
    {
        TRACE_ERROR("cSurfaceAESSampleRateSelector - Mismatch version numbers");
        return false;
    }
    return true;
}
