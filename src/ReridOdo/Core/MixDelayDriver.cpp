#include "ReridOdo/Core/MixDelayDriver.h"

#include "ReridOdo/Core/FPGADelayUnit.h"

cMixDelayDriver::cMixDelayDriver(const char* name, cFPGADelayUnit* delayUnit, UBYTE position,
                                 cNonVolatileStorageManager& storage, bool loadDefaults)
    : cDelayDriver(name, UBYTE(FIRST_MIX_LINE + position), storage, loadDefaults), mDelayUnit(delayUnit)
{
}

void cMixDelayDriver::MuteDelay(SWORD /*level*/) {}

void cMixDelayDriver::UnMuteDelay() {}

void cMixDelayDriver::SetDelay(UWORD amount)
{
    if (mDelayUnit)
    {
        mDelayUnit->WriteDelayAmount(mLine, amount);
    }
}
