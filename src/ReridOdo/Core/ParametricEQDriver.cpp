#include "ReridOdo/Core/ParametricEQDriver.h"

#include "ReridOdo/Core/ParametricEQUnit.h"

cParametricEQDriver::cParametricEQDriver(const char* name, UBYTE numberOfBands, cNonVolatileStorageManager& storage,
                                         double divisor, double samplePeriod, double sampleRate, ULONG coefficientScale,
                                         ULONG coefficientAddress, cDSPM5637x* dsp, ULONG dspTransferBase,
                                         cFPGAAudioProc* fpgaProcessor, bool forceDefaults, bool flagBypass,
                                         const char* attributesName, sInputFlagAddressList* /*flagAddressList*/,
                                         UWORD /*channelIndex*/, bool recalculateOlderStatus, bool enabled)
    : mUnit(new cParametricEQUnit(name, numberOfBands, this, storage, divisor, samplePeriod, sampleRate,
                                  coefficientScale, forceDefaults, flagBypass, attributesName, recalculateOlderStatus,
                                  enabled)),
      mDSP(dsp), mDSPTransferBase(dspTransferBase), mFPGAProcessor(fpgaProcessor),
      mCoefficientAddress(coefficientAddress)
{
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
