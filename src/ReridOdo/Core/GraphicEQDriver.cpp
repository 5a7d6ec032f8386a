#include "ReridOdo/Core/GraphicEQDriver.h"

#include "ReridOdo/Core/FPGAMixProc.h"
#include "ReridOdo/Core/GraphicEQUnit.h"
#include "ReridOdo/Core/ParametricEQBand.h"
#include "ReridOdo/Core/USBDriverFDSP.h"

cGraphicEQDriver::cGraphicEQDriver(const char* name, cFPGAMixProc* processor, ULONG coefficientBase,
                                   ULONG bypassLevelAddress, ULONG eqLevelAddress, cNonVolatileStorageManager& storage,
                                   bool loadDefaults)
    : mProcessor(processor), mCoefficientBase(coefficientBase), mBypassLevelAddress(bypassLevelAddress),
      mEQLevelAddress(eqLevelAddress)
{
    // The unit writes its stored state while it is built, so the hardware must be known first.
    mUnit = new cGraphicEQUnit(name, this, storage, loadDefaults);
    mAudioObject = mUnit;
}

cGraphicEQDriver::~cGraphicEQDriver()
{
    mUnit = nullptr;
    DestroyAudioObject();
}

void cGraphicEQDriver::Reset()
{
    mUnit->LoadDefaults(true);
}

void cGraphicEQDriver::SetRecallFilter(bool filter)
{
    mUnit->SetRecallSafe(filter);
}

void cGraphicEQDriver::UpdateCoeff(UBYTE slot, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4)
{
    if (mProcessor)
    {
        const ULONG words[cParametricEQBand::COEFFICIENTS] = {w0, w1, w2, w3, w4};
        cParametricEQBand::WriteFPGABlock(mProcessor, mCoefficientBase + 5 * ULONG(slot), words);
    }
}

void cGraphicEQDriver::WriteLevel(ULONG address, ULONG value)
{
    if (mProcessor)
    {
        mProcessor->GetDriver()->SetDSPCommand(mProcessor->GetProcessor(), UWORD(address), &value, 1);
    }
}

void cGraphicEQDriver::SetBypass(bool bypassed)
{
    WriteLevel(mBypassLevelAddress, bypassed ? UNITY : 0);
    WriteLevel(mEQLevelAddress, bypassed ? 0 : UNITY);
}

void cGraphicEQDriver::SetTempBypass(bool bypassed)
{
    WriteLevel(mEQLevelAddress, bypassed ? 0 : UNITY);
}
