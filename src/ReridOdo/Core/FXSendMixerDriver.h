#pragma once

#include "QZTCommon/FXProgramDefine.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

#include <bitset>

class cDCALevelsAndMutes;
class cDSPManager;
class cFXSendMixer;
class cNonVolatileStorageManager;
class cReridOdoSceneSafesOrRecallFilter;

// Creates the "FX Send Mixer" and writes each send's total gain and PAFL feeds
// into the Y memory of the FX DSP that runs the send's effect unit. While a
// unit's send is not short, its send word stays at unity and its PAFL feeds
// are silent.
class cFXSendMixerDriver : public cAudioDriver
{
public:
    static constexpr ULONG SEND_GAIN_BASE = 0x600;
    static constexpr ULONG PAFL_0_BASE = 0x606;
    static constexpr ULONG PAFL_1_BASE = 0x616;
    // Totals below this give a zero send word.
    static constexpr GAIN LOWEST_SEND_GAIN = -23521;
    static constexpr GAIN LOWEST_PAFL_GAIN = -26603;
    static constexpr int SEND_OFFSET = 9246;
    static constexpr int PAFL_OFFSET = 6164;

    cFXSendMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca,
                       const cReridOdoSceneSafesOrRecallFilter& sceneSafes,
                       const cReridOdoSceneSafesOrRecallFilter& storeFilter, cDSPManager* dspManager,
                       const sMixerConfigurationSettings& config);
    ~cFXSendMixerDriver() override;

    void SetFXSendGain(UBYTE send, GAIN gain);
    void SetFXSendPAFL(UBYTE send, UBYTE bus, GAIN level);
    // An FX number from 16 is ignored.
    void TurnOnShortSend(int fx, bool on);
    bool IsShortSendOn(int fx) const { return fx >= 0 && fx < NUMBER_OF_FX_UNITS && mShortSend[size_t(fx)]; }
    void NewMixerConfiguration();
    void SetSuppressEditorLocalDependencies(bool suppress);
    bool GetSuppressEditorLocalDependencies() const;

    cFXSendMixer* GetFXSendMixer() const { return mMixer; }

private:
    void WritePair(UBYTE send, ULONG base, ULONG coefficient);

    cDSPManager* mDSPManager;
    std::bitset<NUMBER_OF_FX_UNITS> mShortSend;
    cFXSendMixer* mMixer = nullptr;
};
