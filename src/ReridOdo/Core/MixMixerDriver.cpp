#include "ReridOdo/Core/MixMixerDriver.h"

#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/FPGAMixProc.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/USBDriverFDSP.h"

#include <algorithm>

cMixMixerDriver::cMixMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca, cMCADeltaManager* mca,
                                 cChannelGangingBase* ganging, const cReridOdoSceneSafesOrRecallFilter& sceneSafes,
                                 const cReridOdoSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* fpgaMixer,
                                 cFPGAMixProc* mixProcessor, cFollowPanSettings* followPan,
                                 const sMixerConfigurationSettings& config)
    : mFPGAMixer(fpgaMixer), mMixProcessor(mixProcessor)
{
    std::fill(mSendSourceIndex, mSendSourceIndex + NUMBER_OF_BUSES, MIX_MIX_SEND_SOURCE_2);
    mMixer = std::make_unique<cMixMixer>(storage, this, config, dca, mca, ganging, sceneSafes, updateFilter, followPan);
}

cMixMixerDriver::~cMixMixerDriver() = default;

void cMixMixerDriver::NewMixerConfiguration(const sMixerConfigurationSettings* oldSettings)
{
    mMixer->NewMixerConfiguration(oldSettings);
}

void cMixMixerDriver::SetMixSourcePoint(const sMixerConfigurationSettings& config)
{
    const int groups = config.mNumberOfMonoGroups + 2 * config.mNumberOfStereoGroups;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        mSendSourceIndex[bus] = bus < groups ? MIX_MIX_SEND_SOURCE_3 : MIX_MIX_SEND_SOURCE_2;
    }
}

void cMixMixerDriver::SetMixSourcePoint(UBYTE bus, bool flag)
{
    if (bus < NUMBER_OF_BUSES)
    {
        mSendSourceIndex[bus] = flag ? MIX_MIX_SEND_SOURCE_3 : MIX_MIX_SEND_SOURCE_2;
    }
}

void cMixMixerDriver::SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain)
{
    if (!mFPGAMixer || source >= NUMBER_OF_BUSES)
    {
        return;
    }
    ++mWordsWritten;
    const ULONG coefficient = gain < cMixMixer::LOWEST_GAIN ? 0 : (COEFF_LOOKUP.GetCoeffS4d27(gain) & ~ULONG(0xF));
    mFPGAMixer->SetMixMixCoefficient(source, destination, coefficient / 16, mSendSourceIndex[source]);
}

void cMixMixerDriver::SetMixGain(UBYTE bus, GAIN gain)
{
    if (!mMixProcessor || !mMixProcessor->GetDriver())
    {
        return;
    }
    ++mWordsWritten;
    const ULONG word =
        gain < cMixMixer::LOWEST_GAIN ? 0 : ((COEFF_LOOKUP.GetCoeffS3d24(gain, false) >> 2) & ~ULONG(0xF));
    mMixProcessor->GetDriver()->SetDSPCommand(
        FPGA_MIX_PROCESSOR, UWORD(cFPGAMixProc::GetBusBaseAddress(bus) + cMixMixer::OUTPUT_GAIN_WORD), &word, 1);
}
