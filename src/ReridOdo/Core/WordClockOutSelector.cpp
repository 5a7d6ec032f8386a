#include "ReridOdo/Core/WordClockOutSelector.h"

#include "ReridOdo/Core/WordClockOutSelectorDriver.h"
#include "TVNet/Core/Trace.h"

cWordClockOutSelector::cWordClockOutSelector(cNonVolatileStorageManager& storage, cWordClockOutSelectorDriver* driver)
    : cStoredSettingObject(OBJECT_NAME, STATUS_VERSION, storage, FIRST_SENTINEL, SECOND_SENTINEL, WORD_CLOCK_OUT_96K),
      mDriver(driver)
{
    // Off is not kept over a restart: the output comes back at 96 kHz.
    if (*mSetting == WORD_CLOCK_OUT_OFF)
    {
        *mSetting = WORD_CLOCK_OUT_96K;
    }
    mDriver->SetWordClkOutConfigByte(eWordClockOut(*mSetting));
}

cWordClockOutSelector::~cWordClockOutSelector()
{
    Unregister();
}

void cWordClockOutSelector::ApplySetting(UBYTE rate)
{
    *mSetting = rate;
    mDriver->SetWordClkOutConfigByte(eWordClockOut(rate));
}

bool cWordClockOutSelector::IsStatusVersionAccepted(UBYTE version) const
{
    if (version != STATUS_VERSION)
    {
        TRACE_ERROR("cWordClockOutSelector - Mismatch version numbers");
        return false;
    }
    return true;
}

void cWordClockOutSelector::RecallSetting(UBYTE rate)
{
    // A show that stored the output off brings it back at 96 kHz, as a restart does.
    cStoredSettingObject::RecallSetting(rate == WORD_CLOCK_OUT_OFF ? UBYTE(WORD_CLOCK_OUT_96K) : rate);
}
