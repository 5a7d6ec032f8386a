#include "ReridOdo/Core/InputDelayDriver.h"

#include "ReridOdo/Core/FPGADelayUnit.h"

cInputDelayDriver::cInputDelayDriver(const char* name, cFPGADelayUnit* delayUnit, UBYTE input,
                                     cNonVolatileStorageManager& storage)
    : cDelayDriver(name, input, storage, false), mDelayUnit(delayUnit)
{
}

void cInputDelayDriver::MuteDelay(SWORD /*level*/) {}

void cInputDelayDriver::UnMuteDelay() {}

void cInputDelayDriver::SetDelay(UWORD amount)
{
    if (mDelayUnit)
    {
        mDelayUnit->WriteDelayAmount(mLine, amount);
    }
}
