#include "ReridOdo/Core/PreampModelDriver.h"

#include "ReridOdo/Core/CoeffLookup.h"

#include <cmath>

cPreampModelDriver::cPreampModelDriver(const char* name, cFPGAInputProc* processor,
                                       const sPreAmpModelAddressList* addresses, cNonVolatileStorageManager& storage)
    : mProcessor(processor), mAddresses(addresses)
{
    mPreampModel = new cPreampModel(name, this, storage);
    mAudioObject = mPreampModel;
}

cPreampModelDriver::~cPreampModelDriver()
{
    DestroyAudioObject();
}

ULONG cPreampModelDriver::RealWord(double x)
{
    return ULONG(SLONG(std::trunc(x * WORD_SCALE))) & cFPGAAudioProc::COEFFICIENT_MASK;
}

ULONG cPreampModelDriver::GainWord(SWORD gain)
{
    return COEFF_LOOKUP.GetCoeffS3d24(gain, false) & cFPGAAudioProc::COEFFICIENT_MASK;
}

void cPreampModelDriver::Write(int slot, ULONG word)
{
    if (mProcessor && mAddresses)
    {
        mProcessor->WriteCoefficientMemory(mAddresses->mAddress[slot], word);
    }
}

void cPreampModelDriver::ChangeHarmonicGainCoeff(SWORD gain)
{
    Write(HARMONIC_GAIN_SLOT, GainWord(gain));
}

void cPreampModelDriver::ChangeStg1PolyCoeff(const double coefficients[4])
{
    for (int i = 0; i < 4; ++i)
    {
        Write(STAGE1_POLY_SLOT + i, RealWord(coefficients[i]));
    }
}

void cPreampModelDriver::ChangeHiGainStg1Coeff(SWORD gain)
{
    Write(STAGE1_HIGH_GAIN_SLOT, GainWord(gain));
}

void cPreampModelDriver::ChangeStg1Clip(double positive, double negative)
{
    Write(POSITIVE_CLIP_SLOT, RealWord(positive));
    Write(NEGATIVE_CLIP_SLOT, RealWord(negative));
}

void cPreampModelDriver::ChangeStg2PolyCoeff(const double coefficients[4])
{
    for (int i = 0; i < 4; ++i)
    {
        Write(STAGE2_POLY_SLOT + i, RealWord(coefficients[i]));
    }
}

void cPreampModelDriver::ChangeHiGainStg2Coeff(SWORD gain)
{
    Write(STAGE2_HIGH_GAIN_SLOT, GainWord(gain));
}

void cPreampModelDriver::ChangeHFTrimCoeff(SWORD gain)
{
    Write(HF_TRIM_SLOT, GainWord(gain));
}

void cPreampModelDriver::ChangeInTrimCoeff(SWORD gain)
{
    Write(IN_TRIM_SLOT, GainWord(gain));
}

void cPreampModelDriver::ChangeOutTrimCoeff(SWORD gain)
{
    Write(OUT_TRIM_SLOT, GainWord(gain));
}
