#include "ReridOdo/Core/SideChainPEQDriver.h"

#include "ReridOdo/Core/ParametricEQBand.h"
#include "ReridOdo/Core/SideChainPEQNetObject.h"

cSideChainPEQDriver::cSideChainPEQDriver(const char* name, UBYTE numberOfBands, cNonVolatileStorageManager& storage,
                                         double divisor, double samplePeriod, double sampleRate, ULONG coefficientScale,
                                         ULONG coefficientAddress, cFPGAAudioProc* processor, bool forceDefaults)
    : mProcessor(processor), mCoefficientAddress(coefficientAddress)
{
    // The filter writes its stored words while it is built, so the hardware must be known first.
    mObject = new cSideChainPEQNetObject(name, numberOfBands, this, storage, divisor, samplePeriod, sampleRate,
                                         coefficientScale, forceDefaults);
    mAudioObject = mObject;
}

cSideChainPEQDriver::~cSideChainPEQDriver()
{
    mObject = nullptr;
    DestroyAudioObject();
}

void cSideChainPEQDriver::UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    if (mProcessor)
    {
        const ULONG words[cParametricEQBand::COEFFICIENTS] = {c0, c1, c2, c3, c4};
        cParametricEQBand::WriteFPGABlock(mProcessor, mCoefficientAddress + 5 * ULONG(band), words);
    }
}

void cSideChainPEQDriver::Reset()
{
    mObject->Reset();
}

void cSideChainPEQDriver::SetRecallFilter(bool filter)
{
    mObject->SetRecallSafe(filter);
}
