#include "ReridOdo/Core/DirectOutputDriver.h"

#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/FPGAInputProc.h"

namespace
{
constexpr int UNITY_SNAP = 51;
} // namespace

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

void cDirectOutputDriver::SetTrim(GAIN gain)
{
    if (gain >= -UNITY_SNAP && gain <= UNITY_SNAP)
    {
        gain = 0;
    }
    if (mProcessor)
    {
        mProcessor->WriteCoefficientMemory(UWORD(mAddress), COEFF_LOOKUP.GetCoeffS3d24(gain, false));
    }
}

void cDirectOutputDriver::SetSource(eInputChannelSourcePoint point)
{
    if (mProcessor)
    {
        mProcessor->SetDirectOutSourcePoint(point);
    }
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
