#include "ReridOdo/Core/FXSendMixerDriver.h"

#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/DSPM5637x.h"
#include "ReridOdo/Core/DSPManager.h"
#include "ReridOdo/Core/FXSendMixer.h"
#include "TVNet/Core/Trace.h"

namespace
{
// The send word of a total of 0 dB: what the DSP gets while the send is long.
ULONG UnitySendWord()
{
    return COEFF_LOOKUP.GetCoeffSd23(SWORD(-cFXSendMixerDriver::SEND_OFFSET));
}
} // namespace

cFXSendMixerDriver::cFXSendMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca,
                                       const cReridOdoSceneSafesOrRecallFilter& sceneSafes,
                                       const cReridOdoSceneSafesOrRecallFilter& storeFilter, cDSPManager* dspManager,
                                       const sMixerConfigurationSettings& config)
    : mDSPManager(dspManager)
{
    mShortSend.set();
    mMixer = new cFXSendMixer(this, storage, config, dca, sceneSafes, storeFilter);
    mAudioObject = mMixer;
}

cFXSendMixerDriver::~cFXSendMixerDriver()
{
    DestroyAudioObject();
}

void cFXSendMixerDriver::WritePair(UBYTE send, ULONG base, ULONG coefficient)
{
    cDSPM5637x* dsp = mDSPManager ? mDSPManager->GetFxDSP(UBYTE(send / 2)) : nullptr;
    if (!dsp)
    {
        return;
    }
    const ULONG address = base + 2 * (send % 2);
    dsp->WriteULONGYMem(address, coefficient);
    dsp->WriteULONGYMem(address + 1, coefficient);
}

void cFXSendMixerDriver::SetFXSendGain(UBYTE send, GAIN gain)
{
    if (send >= NUMBER_OF_FX_UNITS)
    {
        return;
    }
    ULONG coefficient = UnitySendWord();
    if (mShortSend[send])
    {
        coefficient = gain < LOWEST_SEND_GAIN ? 0 : COEFF_LOOKUP.GetCoeffSd23(SWORD(gain - SEND_OFFSET));
    }
    WritePair(send, SEND_GAIN_BASE, coefficient);
}

void cFXSendMixerDriver::SetFXSendPAFL(UBYTE send, UBYTE bus, GAIN level)
{
    if (bus > 1)
    {
        TRACE_ERROR("Invalid PAFLNumber(%d) for FX sends", int(bus));
        return;
    }
    if (send >= NUMBER_OF_FX_UNITS)
    {
        return;
    }
    const ULONG coefficient =
        level >= LOWEST_PAFL_GAIN && mShortSend[send] ? COEFF_LOOKUP.GetCoeffSd23(SWORD(level - PAFL_OFFSET)) : 0;
    WritePair(send, bus == 0 ? PAFL_0_BASE : PAFL_1_BASE, coefficient);
}

void cFXSendMixerDriver::TurnOnShortSend(int fx, bool on)
{
    if (fx < 0 || fx >= NUMBER_OF_FX_UNITS || mShortSend[size_t(fx)] == on)
    {
        return;
    }
    mShortSend[size_t(fx)] = on;
    const UBYTE send = UBYTE(fx);
    if (on)
    {
        mMixer->SetSendLevel(send);
    }
    else
    {
        WritePair(send, SEND_GAIN_BASE, UnitySendWord());
    }
    mMixer->SetPAFLLevel(send, 0);
    mMixer->SetPAFLLevel(send, 1);
}

void cFXSendMixerDriver::NewMixerConfiguration()
{
    mMixer->NewMixerConfiguration();
}

void cFXSendMixerDriver::SetSuppressEditorLocalDependencies(bool suppress)
{
    mMixer->SetSuppressEditorLocalDependencies(suppress);
}

bool cFXSendMixerDriver::GetSuppressEditorLocalDependencies() const
{
    return mMixer->GetSuppressEditorLocalDependencies();
}
