#include "ReridOdo/Core/InputMixerDriver.h"

#include "QZTCommon/InputConfigurationSettings.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

namespace
{
// Without a rack identification the mixer runs on an empty configuration.
const sMixerConfigurationSettings& MixerConfigurationOrEmpty()
{
    static const sMixerConfigurationSettings NONE;
    return gKRIdentification ? gKRIdentification->GetMixerConfiguration() : NONE;
}
} // namespace

cInputMixerDriver::cInputMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca,
                                     cMCADeltaManager* mca, cChannelGangingMaster* ganging,
                                     const cReridOdoSceneSafesOrRecallFilter& safes,
                                     const cReridOdoSceneSafesOrRecallFilter& recallFilter, cFPGAMixer* fpgaMixer,
                                     cFollowPanSettings* followPan)
    : mFPGAMixer(fpgaMixer)
{
    std::fill(mSendSource, mSendSource + NUMBER_OF_MIXES, INPUT_MIX_SEND_SOURCE_3);
    std::fill(mAMMSendSource, mAMMSendSource + NUMBER_OF_MIXES, INPUT_MIX_SEND_SOURCE_3);
    cInputMixer* mixer = new cInputMixer(this, storage, MixerConfigurationOrEmpty(), CurrentInputConfiguration(), dca,
                                         mca, ganging, safes, recallFilter, followPan);
    mAudioObject = mixer;
    mixer->ConfigureGainsOnStartUp();
}

cInputMixerDriver::~cInputMixerDriver()
{
    DestroyAudioObject();
}

cInputMixer* cInputMixerDriver::GetInputMixer() const
{
    return static_cast<cInputMixer*>(mAudioObject);
}

ULONG cInputMixerDriver::GetCoefficientWord(GAIN gain, eInputMixSendSourceIndex index)
{
    const ULONG coefficient = gain < LOWEST_GAIN ? 0 : (COEFF_LOOKUP.GetCoeffS4d27(gain) & ~ULONG(0xF));
    return coefficient + index;
}

void cInputMixerDriver::SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain)
{
    if (input >= NUMBER_OF_INPUTS || mix >= NUMBER_OF_MIXES)
    {
        TRACE_ERROR("Input mix coefficient out of range: input %d, mix %d", input, mix);
        return;
    }
    const cInputMixer* mixer = GetInputMixer();
    const UBYTE kind = mixer ? mixer->GetMixType(mix) : UBYTE(MIX_TYPE_UNUSED);
    const bool paflBus = kind == MIX_TYPE_PAFL_LEFT || kind == MIX_TYPE_PAFL_RIGHT;
    const eInputMixSendSourceIndex index = (mAMMInputStatus[input] && paflBus) ? mAMMSendSource[mix] : mSendSource[mix];
    if (!mFPGAMixer || mix >= mFPGAMixer->GetNumberOfMixes())
    {
        return;
    }
    mFPGAMixer->SetInputMixWord(input, mix, GetCoefficientWord(gain, index));
    ++mWordsWritten;
}

void cInputMixerDriver::SetSendSourcePoint(UBYTE mix, eInputMixSendSourceIndex index)
{
    if (mix >= NUMBER_OF_MIXES || index > INPUT_MIX_SEND_SOURCE_3)
    {
        TRACE_ERROR("Send source out of range: mix %d, index %d", mix, int(index));
        return;
    }
    mSendSource[mix] = index;
    GetInputMixer()->RefreshGainsForNewSourcePoint(mix);
}

void cInputMixerDriver::SetAMMSendSourcePoint(UBYTE mix, eInputMixSendSourceIndex index)
{
    if (mix >= NUMBER_OF_MIXES || index > INPUT_MIX_SEND_SOURCE_3)
    {
        TRACE_ERROR("Automatic mic mixer send source out of range: mix %d, index %d", mix, int(index));
        return;
    }
    mAMMSendSource[mix] = index;
    GetInputMixer()->RefreshGainsForNewSourcePoint(mix);
}

void cInputMixerDriver::SetAMMInputStatus(UBYTE input, bool on)
{
    if (input >= NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("Automatic mic mixer input out of range: %d", input);
        return;
    }
    mAMMInputStatus[input] = on;
    RewritePAFLCoefficients(input);
}

void cInputMixerDriver::RewritePAFLCoefficients(UBYTE input)
{
    cInputMixer* mixer = GetInputMixer();
    const int first = mixer->GetStartOfPAFLBusNumber();
    const int count = 2 * mixer->GetConfiguration().mNumberOfPAFL;
    for (int mix = first; mix < first + count && mix < NUMBER_OF_MIXES; ++mix)
    {
        mixer->RefreshGainsForSpecificInput(input, UBYTE(mix));
    }
}

void cInputMixerDriver::NewInputStereoConfiguration()
{
    GetInputMixer()->NewInputStereoConfiguration();
}
