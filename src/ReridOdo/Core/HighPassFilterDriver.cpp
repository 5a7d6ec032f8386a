#include "ReridOdo/Core/HighPassFilterDriver.h"

#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/HighPassFilter.h"
#include "ReridOdo/Core/ParametricEQBand.h"

cHighPassFilterDriver::cHighPassFilterDriver(const char* name, cNonVolatileStorageManager& storage,
                                             cFPGAInputProc* processor, ULONG coefficientAddress,
                                             sInputFlagAddressList* flagAddressList, UBYTE channel)
    : mProcessor(processor), mCoefficientAddress(coefficientAddress), mFlagAddressList(flagAddressList),
      mChannel(channel)
{
    // The filter writes its stored words while it is built, so the hardware must be known first.
    mUnit = new cHighPassFilter(name, this, storage);
    mAudioObject = mUnit;
}

cHighPassFilterDriver::~cHighPassFilterDriver()
{
    mUnit = nullptr;
    DestroyAudioObject();
}

void cHighPassFilterDriver::SetBypassState(bool bypassed)
{
    if (mProcessor && mFlagAddressList)
    {
        mProcessor->SetFlagMemory(mChannel, mFlagAddressList->mFlagWord[0], bypassed);
    }
}

void cHighPassFilterDriver::UpdateCoefficients(int biquad, ULONG b0, ULONG b1, ULONG b2, ULONG a1, ULONG a2)
{
    if (mProcessor)
    {
        const ULONG words[cParametricEQBand::COEFFICIENTS] = {b0, b1, b2, a1, a2};
        cParametricEQBand::WriteFPGABlock(mProcessor, mCoefficientAddress + 5 * ULONG(biquad), words);
    }
}

void cHighPassFilterDriver::Reset()
{
    mUnit->LoadDefaults();
}

void cHighPassFilterDriver::SetRecallFilter(bool filter)
{
    mUnit->SetRecallSafe(filter);
}
