#include "ReridOdo/Core/DigitalAttenuatorDriver.h"

#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/DSPM5637x.h"
#include "ReridOdo/Core/DigitalAttenuator.h"
#include "ReridOdo/Core/FPGAAudioProc.h"

#include <QtGlobal>

namespace
{
// The table index of a gain moved by an offset, held inside the gain words.
SWORD Offset(GAIN gain, int offset)
{
    return SWORD(qBound(-32767, int(gain) - offset, 32767));
}
} // namespace

cDigitalAttenuatorDriver::cDigitalAttenuatorDriver(const char* name, cDSPM5637x* dsp, ULONG dspAddress,
                                                   cNonVolatileStorageManager& storage, cFPGAAudioProc* fpga,
                                                   ULONG fpgaAddress, bool loadDefaults, bool s1d23)
    : mDSP(dsp), mDSPAddress(dspAddress), mFPGA(fpga), mFPGAAddress(UWORD(fpgaAddress)), mS1d23(s1d23)
{
    mDigitalAttenuator = new cDigitalAttenuator(name, this, storage, loadDefaults);
    mAudioObject = mDigitalAttenuator;
}

cDigitalAttenuatorDriver::~cDigitalAttenuatorDriver()
{
    DestroyAudioObject();
}

void cDigitalAttenuatorDriver::ChangeDatt(GAIN gain, bool invert)
{
    if (gain >= -UNITY_SNAP && gain <= UNITY_SNAP)
    {
        gain = 0;
    }
    ULONG coefficient = 0;
    if (gain >= LOWEST_GAIN)
    {
        if (mDSP)
        {
            coefficient = COEFF_LOOKUP.GetCoeffSd23(Offset(gain, SD23_OFFSET));
        }
        else
        {
            coefficient = mS1d23 ? COEFF_LOOKUP.GetCoeffS1d23(Offset(gain, SD23_OFFSET))
                                 : COEFF_LOOKUP.GetCoeffS3d24(Offset(gain, S3D24_OFFSET), false);
        }
    }
    Write(invert ? ULONG(0) - coefficient : coefficient);
}

void cDigitalAttenuatorDriver::Mute(GAIN level)
{
    mMuted = true;
    mMuteLevel = level;
    if (mDSP)
    {
        Write(COEFF_LOOKUP.GetCoeffSd23(Offset(level, SD23_OFFSET)));
    }
    else
    {
        Write(mS1d23 ? COEFF_LOOKUP.GetCoeffS1d23(Offset(level, SD23_OFFSET))
                     : COEFF_LOOKUP.GetCoeffS3d24(level, false) >> 2);
    }
}

void cDigitalAttenuatorDriver::UnMute()
{
    mMuted = false;
    mDigitalAttenuator->Refresh();
}

void cDigitalAttenuatorDriver::TemporarilySetToZerodB()
{
    Mute(0);
}

void cDigitalAttenuatorDriver::Reset()
{
    mDigitalAttenuator->Reset();
}

void cDigitalAttenuatorDriver::SetRecallFilter(bool filter)
{
    mDigitalAttenuator->SetRecallSafe(filter);
}

void cDigitalAttenuatorDriver::Write(ULONG coefficient)
{
    if (mDSP)
    {
        mDSP->WriteULONGYMem(mDSPAddress, coefficient);
    }
    else if (mFPGA)
    {
        mFPGA->WriteCoefficientMemory(mFPGAAddress, coefficient);
    }
}
