#include "ReridOdo/Core/DelayDriver.h"

#include "ReridOdo/Core/Delay.h"
#include "ReridOdo/Core/FPGADelayUnit.h"

cDelayDriver::cDelayDriver(const char* name, UBYTE line, cNonVolatileStorageManager& storage, bool loadDefaults)
    : mLine(line), mDelay(nullptr)
{
    // The delay asks for the line's maximum while it loads, so the line is set first.
    mDelay = new cDelay(name, this, storage, loadDefaults);
    mAudioObject = mDelay;
}

cDelayDriver::~cDelayDriver()
{
    DestroyAudioObject();
}

void cDelayDriver::Reset()
{
    mDelay->LoadDefaults();
}

void cDelayDriver::SetRecallFilter(bool filter)
{
    mDelay->SetRecallSafe(filter);
}

ULONG cDelayDriver::GetMaximumAmount() const
{
    return cFPGADelayUnit::GetMaximumDelayAmount(mLine);
}
