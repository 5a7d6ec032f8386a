#pragma once

#include "QZTCommon/MixerConfigurationSettings.h"
#include "ReridOdo/Core/FPGAMixer.h"

#include <memory>

class cChannelGangingBase;
class cDCALevelsAndMutes;
class cFollowPanSettings;
class cFPGAMixProc;
class cMCADeltaManager;
class cReridOdoSceneSafesOrRecallFilter;
class cMixMixer;
class cNonVolatileStorageManager;

// The passive side of "Mix Mixer": the FPGA mixer's mix-to-mix coefficients,
// the mix processor's output gains and the send source index of each bus.
class cMixMixerDriver
{
public:
    static constexpr int NUMBER_OF_BUSES = 64;

    cMixMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca, cMCADeltaManager* mca,
                    cChannelGangingBase* ganging, const cReridOdoSceneSafesOrRecallFilter& sceneSafes,
                    const cReridOdoSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* fpgaMixer,
                    cFPGAMixProc* mixProcessor, cFollowPanSettings* followPan,
                    const sMixerConfigurationSettings& config);
    ~cMixMixerDriver();

    void NewMixerConfiguration(const sMixerConfigurationSettings* oldSettings);
    // Groups take their sends from index 3, every other bus from 2.
    void SetMixSourcePoint(const sMixerConfigurationSettings& config);
    void SetMixSourcePoint(UBYTE bus, bool flag);
    eMixMixSendSourceIndex GetSendSourceIndex(UBYTE bus) const { return mSendSourceIndex[bus]; }
    // One route word: the coefficient with the source's send source index.
    void SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain);
    // One bus's output gain word.
    void SetMixGain(UBYTE bus, GAIN gain);

    cMixMixer* GetMixMixer() const { return mMixer.get(); }
    // Route and output gain words written so far.
    unsigned long long GetWordsWritten() const { return mWordsWritten; }

private:
    cFPGAMixer* mFPGAMixer;
    cFPGAMixProc* mMixProcessor;
    eMixMixSendSourceIndex mSendSourceIndex[NUMBER_OF_BUSES];
    unsigned long long mWordsWritten = 0;
    std::unique_ptr<cMixMixer> mMixer;
};
