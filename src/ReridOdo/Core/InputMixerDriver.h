#pragma once

#include "ReridOdo/Core/FPGAMixer.h"
#include "ReridOdo/Core/MixerDriver.h"

class cChannelGangingMaster;
class cDCALevelsAndMutes;
class cFollowPanSettings;
class cInputMixer;
class cMCADeltaManager;
class cNonVolatileStorageManager;
class cReridOdoSceneSafesOrRecallFilter;

// Creates the "Input Mixer" and writes each of its input-to-mix coefficients
// as one FPGA mixer word, carrying in its low four bits the send source index
// of its mix: the tap point of the input channel that the send takes.
class cInputMixerDriver : public cMixerDriver
{
public:
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int NUMBER_OF_INPUTS = 128;
    // Gains below this give a zero coefficient.
    static constexpr GAIN LOWEST_GAIN = -26603;

    cInputMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca, cMCADeltaManager* mca,
                      cChannelGangingMaster* ganging, const cReridOdoSceneSafesOrRecallFilter& safes,
                      const cReridOdoSceneSafesOrRecallFilter& recallFilter, cFPGAMixer* fpgaMixer,
                      cFollowPanSettings* followPan);
    ~cInputMixerDriver() override;

    void SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain) override;
    // Both rewrite the stored coefficients of all inputs into the mix.
    void SetSendSourcePoint(UBYTE mix, eInputMixSendSourceIndex index);
    void SetAMMSendSourcePoint(UBYTE mix, eInputMixSendSourceIndex index);
    // An input under the automatic mic mixer takes the other index into the
    // PAFL buses.
    void SetAMMInputStatus(UBYTE input, bool on);
    void NewInputStereoConfiguration();

    eInputMixSendSourceIndex GetSendSourcePoint(UBYTE mix) const { return mSendSource[mix]; }
    eInputMixSendSourceIndex GetAMMSendSourcePoint(UBYTE mix) const { return mAMMSendSource[mix]; }
    bool GetAMMInputStatus(UBYTE input) const { return mAMMInputStatus[input]; }
    cInputMixer* GetInputMixer() const;
    // The word written for a gain and index.
    static ULONG GetCoefficientWord(GAIN gain, eInputMixSendSourceIndex index);
    // Words written since construction, for measurement.
    unsigned long long GetWordsWritten() const { return mWordsWritten; }

private:
    void RewritePAFLCoefficients(UBYTE input);

    cFPGAMixer* mFPGAMixer;
    eInputMixSendSourceIndex mSendSource[NUMBER_OF_MIXES];
    eInputMixSendSourceIndex mAMMSendSource[NUMBER_OF_MIXES];
    bool mAMMInputStatus[NUMBER_OF_INPUTS] = {};
    unsigned long long mWordsWritten = 0;
};
