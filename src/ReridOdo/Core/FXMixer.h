#pragma once

#include "ReridOdo/Core/Mixer.h"

class cFXMixerDriver;
class cMCADeltaManager;

// "FX Return Mixer": the returns of the 16 FX units, unit u on the stereo pair
// 2u and 2u + 1, mixed into the buses as the input mixer mixes inputs, with
// their matrix sends on the mixer itself and MIDI on the manager's channel + 4.
class cFXMixer : public cMixer
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0x5900;
    static constexpr UBYTE NUMBER_OF_RETURNS = 32;

    static constexpr UWORD RAW_GAIN = 0x1000;
    static constexpr UWORD MAIN_GAIN = 0x1800;
    static constexpr UWORD MAIN_ON = 0x1820;
    static constexpr UWORD MAIN_MONO_ON = 0x1840;
    static constexpr UWORD MUTE = 0x1860;
    static constexpr UWORD IMAGE_CONTROL_1 = 0x1880;
    static constexpr UWORD IMAGE_CONTROL_2 = 0x18A0;
    static constexpr UWORD LCR_MODE = 0x18C0;
    static constexpr UWORD DIVERGENCE = 0x18E0;
    static constexpr UWORD LFE_SEND = 0x1900;
    static constexpr UWORD NON_LFE_LEVEL = 0x1920;
    static constexpr UWORD PAFL_STATE = 0x1940;
    static constexpr UWORD PAFL_STATE_MIRROR = 0x1A80;
    static constexpr UWORD GROUP_ON = 0x1BC0;
    static constexpr UWORD AUX_ON = 0x23C0;
    static constexpr UWORD AUX_PRE = 0x2BC0;
    static constexpr UWORD AUX_GAIN = 0x33C0;
    static constexpr UWORD AUX_PAN = 0x3BC0;
    static constexpr UWORD IN_DCA_GROUP = 0x43C0;
    static constexpr UWORD MUTED_BY_DCA = 0x47C0;
    static constexpr UWORD WEDGE = 0x47E0;
    static constexpr UWORD IEM = 0x4800;
    static constexpr UWORD ALL_GROUP_ON = 0x4820;
    static constexpr UWORD ALL_AUX_ON = 0x4860;
    static constexpr UWORD ALL_AUX_PRE = 0x48A0;
    static constexpr UWORD MATRIX_ON = 0x48E0;
    static constexpr UWORD MATRIX_PRE = 0x50E0;
    static constexpr UWORD MATRIX_GAIN = 0x58E0;
    static constexpr UWORD MATRIX_PAN = 0x60E0;
    static constexpr UWORD SIP_SAFE = 0x68E0;
    // The MIDI number of unit u is u + 32, on the manager's channel + 4.
    static constexpr UBYTE MIDI_FIRST_NUMBER = 32;
    static constexpr UBYTE MIDI_CHANNEL_OFFSET = 4;

    cFXMixer(cFXMixerDriver* driver, cNonVolatileStorageManager& storage, const sMixerConfigurationSettings& config,
             cDCALevelsAndMutes* dca, cMCADeltaManager* mca, const cReridOdoSceneSafesOrRecallFilter& safes,
             const cReridOdoSceneSafesOrRecallFilter& recallFilter, cFollowPanSettings* followPan);
    ~cFXMixer() override;

    void SyncFollowPans(UWORD frames) override;
    void ConfigureInputStereoStatus() override;
    void InformObjectsOfNewSettings() override;
    const sInputSceneSafeRecallFilterBase& GetSceneSafesRecallFilters(const cReridOdoSceneSafesOrRecallFilter& filter,
                                                                      UBYTE input) const override;

    UWORD GetRawGainMethodBase() const override { return RAW_GAIN; }
    UWORD GetPAFLStateMethodBase() const override { return PAFL_STATE; }
    UWORD GetPAFLStateMirrorMethodBase() const override { return PAFL_STATE_MIRROR; }
    UWORD GetGroupOnMethodBase() const override { return GROUP_ON; }
    UWORD GetAuxOnMethodBase() const override { return AUX_ON; }
    UWORD GetAuxPreMethodBase() const override { return AUX_PRE; }
    UWORD GetAuxGainMethodBase() const override { return AUX_GAIN; }
    UWORD GetAuxPanMethodBase() const override { return AUX_PAN; }
    UWORD GetMainOnMethodBase() const override { return MAIN_ON; }
    UWORD GetMainMonoOnMethodBase() const override { return MAIN_MONO_ON; }
    UWORD GetMuteMethodBase() const override { return MUTE; }
    UWORD GetMainGainMethodBase() const override { return MAIN_GAIN; }
    UWORD GetImageControl1MethodBase() const override { return IMAGE_CONTROL_1; }
    UWORD GetImageControl2MethodBase() const override { return IMAGE_CONTROL_2; }
    UWORD GetLCRModeMethodBase() const override { return LCR_MODE; }
    UWORD GetDivergenceMethodBase() const override { return DIVERGENCE; }
    UWORD GetLFESendMethodBase() const override { return LFE_SEND; }
    UWORD GetNonLFELevelMethodBase() const override { return NON_LFE_LEVEL; }
    UWORD GetWedgeMethodBase() const override { return WEDGE; }
    UWORD GetIEMMethodBase() const override { return IEM; }
    UWORD GetInDCAGroupMethodBase() const override { return IN_DCA_GROUP; }
    UWORD GetMutedByDCAMethodBase() const override { return MUTED_BY_DCA; }
    UWORD GetAllGroupOnMethodBase() const override { return ALL_GROUP_ON; }
    UWORD GetAllAuxOnMethodBase() const override { return ALL_AUX_ON; }
    UWORD GetAllAuxPreMethodBase() const override { return ALL_AUX_PRE; }
    UWORD GetSIPSafeMethodBase() const override { return SIP_SAFE; }
    UWORD GetMatrixOnMethodBase() const override { return MATRIX_ON; }
    UWORD GetMatrixPreMethodBase() const override { return MATRIX_PRE; }
    UWORD GetMatrixGainMethodBase() const override { return MATRIX_GAIN; }
    UWORD GetMatrixPanMethodBase() const override { return MATRIX_PAN; }

    // Incoming MIDI DCA membership, addressed to the return itself.
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool on);

private:
    static constexpr const char* NAME = "FX Return Mixer";
    static constexpr int BUSES = cMixer::NUMBER_OF_BUSES;

    // Each handler returns whether the received message is informed.
    bool HandleParameter(cTVNetMessage& message) override;
    bool HandleMainParameter(const cTVNetMessage& message, UWORD family, UBYTE input);
    bool HandleImageControl(const cTVNetMessage& message, UBYTE input, bool first);
    bool HandleSendSwitch(const cTVNetMessage& message, UWORD family, UBYTE input, UBYTE mix);
    bool HandlePan(const cTVNetMessage& message, bool matrix, UBYTE input, UBYTE mix);
    bool FillParameter(UWORD method, UWORD& value, bool& isWord) const override;
    UBYTE MIDIStatus(UBYTE kind) const;
    void SendMainGainMIDI(UBYTE input, UWORD gainWord) override;
    void SendMainOnMIDI(UBYTE input, bool on) override;
    void SendMuteMIDI(UBYTE input, bool mute) override;
    void SendDCAAssignMIDI(UBYTE input, UBYTE dca, bool on);
    void SendSendLevelMIDI(UBYTE input, UBYTE mix, UWORD gainWord) override;
    const char* GetMIDIInputName() const override { return "FX return"; }

    cMCADeltaManager* mMCA;
};
