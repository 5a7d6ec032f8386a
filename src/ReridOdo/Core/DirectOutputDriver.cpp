#include "ReridOdo/Core/DirectOutputDriver.h"

#include "ReridOdo/Core/DirectOutput.h"

cDirectOutputDriver::cDirectOutputDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& storage,
                                         cFPGAInputProc* processor, ULONG address)
    : mProcessor(processor), mAddress(address)
{
    mDirectOutput = new cDirectOutput(name, this, channel, storage);
    mAudioObject = mDirectOutput;
}

cDirectOutputDriver::~cDirectOutputDriver()
{
    DestroyAudioObject();
}

void cDirectOutputDriver::Reset()
{
    mDirectOutput->Reset();
}

void cDirectOutputDriver::SetRecallFilter(bool filter)
{
    mDirectOutput->SetRecallSafe(filter);
}

void cDirectOutputDriver::NewInputStereoConfiguration()
{
    mDirectOutput->NewInputStereoConfiguration();
}
