#include "ReridOdo/Core/FXMixerDriver.h"

#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/FPGAMixer.h"
#include "ReridOdo/Core/FXMixer.h"

cFXMixerDriver::cFXMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca, cMCADeltaManager* mca,
                               const cReridOdoSceneSafesOrRecallFilter& safes,
                               const cReridOdoSceneSafesOrRecallFilter& recallFilter, cFPGAMixer* fpgaMixer,
                               cFollowPanSettings* followPan, const sMixerConfigurationSettings& config)
    : mFPGAMixer(fpgaMixer)
{
    // Every unit returns short until the channel mapper finds otherwise.
    mShortReturn.set();
    mAudioObject = new cFXMixer(this, storage, config, dca, mca, safes, recallFilter, followPan);
}

cFXMixerDriver::~cFXMixerDriver()
{
    DestroyAudioObject();
}

cFXMixer* cFXMixerDriver::GetFXMixer() const
{
    return static_cast<cFXMixer*>(mAudioObject);
}

void cFXMixerDriver::WriteCoefficient(UBYTE input, UBYTE mix, ULONG coefficient)
{
    if (mFPGAMixer && mix < mFPGAMixer->GetNumberOfMixes())
    {
        mFPGAMixer->SetFXMixCoefficient(input, mix, coefficient);
    }
}

void cFXMixerDriver::SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain)
{
    if (input >= cFXMixer::NUMBER_OF_RETURNS)
    {
        return;
    }
    const bool silent = gain < LOWEST_GAIN || !mShortReturn[input / 2];
    WriteCoefficient(input, mix, silent ? 0 : COEFF_LOOKUP.GetCoeffS4d27(gain) & ~ULONG(0xF));
}

void cFXMixerDriver::TurnOnShortReturn(int fx, bool on)
{
    if (fx < 0 || fx >= NUMBER_OF_FX_UNITS || mShortReturn[size_t(fx)] == on)
    {
        return;
    }
    mShortReturn[size_t(fx)] = on;
    if (on)
    {
        GetFXMixer()->RefreshMixer();
        return;
    }
    // The mixer keeps its coefficients for when the return is short again.
    for (UBYTE input = UBYTE(2 * fx); input < 2 * fx + 2; ++input)
    {
        for (UBYTE mix = 0; mix < cMixer::NUMBER_OF_BUSES; ++mix)
        {
            WriteCoefficient(input, mix, 0);
        }
    }
}
