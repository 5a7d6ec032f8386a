#include "ReridOdo/Core/ParametricEQDriver.h"

#include "ReridOdo/Core/DSPM5637x.h"
#include "ReridOdo/Core/FPGAAudioProc.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/ParametricEQUnit.h"
#include "TVNet/Core/Trace.h"

cParametricEQDriver::cParametricEQDriver(const char* name, UBYTE numberOfBands, cNonVolatileStorageManager& storage,
                                         double divisor, double samplePeriod, double sampleRate, ULONG coefficientScale,
                                         ULONG coefficientAddress, cDSPM5637x* dsp, ULONG dspTransferBase,
                                         cFPGAAudioProc* fpgaProcessor, bool forceDefaults, bool flagBypass,
                                         const char* attributesName, sInputFlagAddressList* flagAddressList,
                                         UWORD channelIndex, bool recalculateOlderStatus, bool enabled)
    : mUnit(nullptr), mDSP(dsp), mDSPTransferBase(dspTransferBase), mFPGAProcessor(fpgaProcessor),
      mCoefficientAddress(coefficientAddress), mFlagAddressList(flagAddressList), mChannelIndex(channelIndex)
{
    // The unit writes its stored words while it is built, so the hardware must be known first.
    mUnit =
        new cParametricEQUnit(name, numberOfBands, this, storage, divisor, samplePeriod, sampleRate, coefficientScale,
                              forceDefaults, flagBypass, attributesName, recalculateOlderStatus, enabled);
    mAudioObject = mUnit;
}

cParametricEQDriver::~cParametricEQDriver()
{
    mUnit = nullptr;
    DestroyAudioObject();
}

void cParametricEQDriver::SetRecallFilter(bool filter)
{
    mUnit->SetRecallSafe(filter);
}

void cParametricEQDriver::Reset()
{
    mUnit->LoadDefaults();
}

void cParametricEQDriver::UpdateCoefficients(int band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    const ULONG words[cParametricEQBand::COEFFICIENTS] = {c0, c1, c2, c3, c4};
    if (mFPGAProcessor)
    {
        cParametricEQBand::WriteFPGABlock(mFPGAProcessor, mCoefficientAddress + 5 * ULONG(band), words);
        return;
    }
    if (!mDSP)
    {
        TRACE_ERROR("No audio processing device specified");
        return;
    }
    // The transfer area names where the words belong last, once they are all in place.
    for (int i = 0; i < cParametricEQBand::COEFFICIENTS; ++i)
    {
        mDSP->WriteULONGXMem(mDSPTransferBase + 1 + ULONG(i), words[cParametricEQBand::COEFFICIENTS - 1 - i]);
    }
    mDSP->WriteULONGXMem(mDSPTransferBase, mCoefficientAddress + 5 * ULONG(band));
}

void cParametricEQDriver::SetLPFBypassState(bool bypassed)
{
    if (mFPGAProcessor && mFlagAddressList)
    {
        mFPGAProcessor->SetFlagMemory(UBYTE(mChannelIndex), mFlagAddressList->mFlagWord[1], bypassed);
    }
}
