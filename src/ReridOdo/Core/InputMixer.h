#pragma once

#include "QZTCommon/InputConfigurationSettings.h"
#include "ReridOdo/Core/ChannelGang.h"
#include "ReridOdo/Core/Mixer.h"

#include <vector>

class cChannelGangingMaster;
class cInputMixerDriver;
class cInputToMatrixProxy;
class cMCADeltaManager;

// "Input Mixer": every mix setting of the rack's 128 input channels as
// parameters, with stereo inputs kept in step, the MIDI echo of the main
// controls and the answers to new subscribers. The sends to matrices live on
// its "Input to Matrix Proxy".
class cInputMixer : public cMixer
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0xE2C2;
    static constexpr UBYTE NUMBER_OF_INPUTS = 128;

    static constexpr UWORD RAW_GAIN = 0x1000;
    static constexpr UWORD MAIN_GAIN = 0x3000;
    static constexpr UWORD MAIN_ON = 0x3080;
    static constexpr UWORD MAIN_MONO_ON = 0x3100;
    static constexpr UWORD MUTE = 0x3180;
    static constexpr UWORD IMAGE_CONTROL_1 = 0x3200;
    static constexpr UWORD IMAGE_CONTROL_2 = 0x3280;
    static constexpr UWORD LCR_MODE = 0x3300;
    static constexpr UWORD DIVERGENCE = 0x3380;
    static constexpr UWORD LFE_SEND = 0x3400;
    static constexpr UWORD NON_LFE_LEVEL = 0x3480;
    static constexpr UWORD PAFL_STATE = 0x3500;
    static constexpr UWORD PAFL_STATE_MIRROR = 0x3A00;
    static constexpr UWORD GROUP_ON = 0x3F00;
    static constexpr UWORD AUX_ON = 0x5F00;
    static constexpr UWORD AUX_PRE = 0x7F00;
    static constexpr UWORD AUX_GAIN = 0x9F00;
    static constexpr UWORD AUX_PAN = 0xBF00;
    static constexpr UWORD IN_DCA_GROUP = 0xDF00;
    static constexpr UWORD MUTED_BY_DCA = 0xEF00;
    static constexpr UWORD WEDGE = 0xEF80;
    static constexpr UWORD IEM = 0xF000;
    static constexpr UWORD ALL_GROUP_ON = 0xF080;
    static constexpr UWORD ALL_AUX_ON = 0xF0C0;
    static constexpr UWORD ALL_AUX_PRE = 0xF100;
    static constexpr UWORD TOTAL_MAIN_GAIN = 0xF140;
    static constexpr UWORD AUTO_MIC_MIXER = 0xF1C0;
    static constexpr UWORD SIP_SAFE = 0xF240;
    static constexpr UWORD DCA_MEMBER_REQUEST = 0xF2C0;
    static constexpr UWORD DCA_MEMBER_REPLY = 0xF2C1;
    // DCA member requests beyond the surface's DCAs are not answered.
    static constexpr UBYTE HIGHEST_REQUESTED_DCA = 23;

    cInputMixer(cInputMixerDriver* driver, cNonVolatileStorageManager& storage,
                const sMixerConfigurationSettings& config, const sInputConfigurationSettings& inputConfig,
                cDCALevelsAndMutes* dca, cMCADeltaManager* mca, cChannelGangingMaster* ganging,
                const cReridOdoSceneSafesOrRecallFilter& safes, const cReridOdoSceneSafesOrRecallFilter& recallFilter,
                cFollowPanSettings* followPan);
    ~cInputMixer() override;

    void SyncFollowPans(UWORD frames) override;
    void ConfigureInputStereoStatus() override;
    void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames) override;
    void InformObjectsOfNewSettings() override;
    void InformObjectsOfNewTotalGain(UBYTE input) override;
    void InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on) override;
    void InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool on) override;
    void InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD frames) override;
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
    // The matrix families are informed through the proxy.
    UWORD GetMatrixOnMethodBase() const override { return 0; }
    UWORD GetMatrixPreMethodBase() const override { return 0; }
    UWORD GetMatrixGainMethodBase() const override { return 0; }
    UWORD GetMatrixPanMethodBase() const override { return 0; }

    // Queues the link of the DCA member replies; once every object exists.
    void CreateAssignments();
    void NewInputStereoConfiguration();
    void RefreshGainsForNewSourcePoint(UBYTE mix);
    void RefreshGainsForSpecificInput(UBYTE input, UBYTE mix);
    void SetLiveMatrixPan(UBYTE input, UBYTE mix, UWORD word, UWORD frames)
    {
        SetMatrixPan(mAttributes, input, mix, word, frames, false);
    }

    // Incoming MIDI send switches, through the leading half as the main
    // controls; DCA membership is addressed to the input itself.
    void MIDISetInputGroupOn(UBYTE input, UBYTE mix, bool on);
    void MIDISetInputAuxOn(UBYTE input, UBYTE mix, bool on);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool on);
    void MIDIRequestMatrixGain(UBYTE input, UBYTE mix);
    void MIDIRequestGroupOn(UBYTE input, UBYTE mix);
    void MIDIRequestAuxOn(UBYTE input, UBYTE mix);
    // The 7-bit fader value of a gain word; any gain that is not off sends at
    // least 1, so receivers never read it as off.
    static UBYTE MIDIGainValue(UWORD gainWord);
    // The echo of a send level, with its pending incoming value cancelled.
    void SendSendLevelMIDI(UBYTE input, UBYTE mix, UWORD gainWord) override;
    void SendMatrixSendLevelMIDI(UBYTE input, UBYTE mix, UWORD gainWord) override
    {
        SendSendLevelMIDI(input, mix, gainWord);
    }

    // Gang synchronisation: copies the setting of input from into input to at
    // once, recalculates to and informs to's parameter with from's value.
    void SyncMainGain(UBYTE from, UBYTE to);
    // An auxiliary level passed on to the input's gang.
    void UpdateAuxGainGangs(UBYTE input, UBYTE mix, UWORD word, UWORD frames);
    void SyncMainMute(UBYTE from, UBYTE to);
    void SyncImageControl1(UBYTE from, UBYTE to);
    void SyncImageControl2(UBYTE from, UBYTE to);
    void SyncMainDivergence(UBYTE from, UBYTE to);
    void SyncAuxPans(UBYTE from, UBYTE to);
    void SyncMatrixPans(UBYTE from, UBYTE to);
    void SyncMainRouting(UBYTE from, UBYTE to);
    void SyncMainOn(UBYTE from, UBYTE to);
    void SyncMainMonoOn(UBYTE from, UBYTE to);
    void SyncMainLFESend(UBYTE from, UBYTE to);
    void SyncMainNonLFELevel(UBYTE from, UBYTE to);
    void SyncGroupOnSwitches(UBYTE from, UBYTE to);
    void SyncAuxOnSwitches(UBYTE from, UBYTE to);
    void SyncAuxPreSwitches(UBYTE from, UBYTE to);
    void SyncAuxGains(UBYTE from, UBYTE to);
    void SyncDCAGroupSwitches(UBYTE from, UBYTE to);
    void SyncMatrixOnSwitches(UBYTE from, UBYTE to);
    void SyncMatrixPreSwitches(UBYTE from, UBYTE to);
    void SyncMatrixGains(UBYTE from, UBYTE to);

    cInputToMatrixProxy* GetProxy() const { return mProxy; }
    cInputMixerDriver* GetInputMixerDriver() const;

private:
    static constexpr const char* NAME = "Input Mixer";
    static constexpr const char* CHANNEL_MAPPER_NAME = "Channel Mapper";
    static constexpr int BUSES = cMixer::NUMBER_OF_BUSES;

    // Each handler returns whether the received message is informed.
    bool HandleParameter(cTVNetMessage& message) override;
    bool HandleMainParameter(cTVNetMessage& message, UWORD family, UBYTE input);
    bool HandleImageControl(const cTVNetMessage& message, UBYTE input, bool first);
    bool HandleSendSwitch(const cTVNetMessage& message, UWORD family, UBYTE input, UBYTE mix);
    bool HandleAuxGain(const cTVNetMessage& message, UBYTE input, UBYTE mix);
    // Main settings without their MIDI; false for a value out of range.
    bool ApplyMainParameter(UWORD family, UBYTE input, UWORD word, UBYTE byte, UWORD frames);
    void InformMainParameterOfMember(UWORD family, UBYTE member, UWORD word, UBYTE byte, UWORD frames);
    // The other members of the input's gang when the gang ties the attribute.
    std::vector<UBYTE> GangMembers(UBYTE input, UBYTE sChannelGang::sAttributes::*attribute) const;
    static UBYTE sChannelGang::sAttributes::*GangAttributeOf(UWORD family);
    bool HandleAuxPan(const cTVNetMessage& message, UBYTE input, UBYTE mix);
    bool HandleDCAMemberRequest(const cTVNetMessage& message);
    void SendMainGainMIDI(UBYTE input, UWORD gainWord) override;
    void SendMainOnMIDI(UBYTE input, bool on) override;
    void SendMuteMIDI(UBYTE input, bool mute) override;
    const char* GetMIDIInputName() const override { return "input"; }
    void SendDCAAssignMIDI(UBYTE input, UBYTE dca, bool on);
    void SendMixOnMIDI(UBYTE input, UBYTE mix, bool on);
    void InformAll(UBYTE input);
    bool FillParameter(UWORD method, UWORD& value, bool& isWord) const override;
    bool AreSyncInputs(UBYTE from, UBYTE to) const;
    // Copies one send switch family for all buses.
    void SyncSwitches(UBYTE (sInputAttributes::*field)[NUMBER_OF_BUSES], UBYTE from, UBYTE to);

    cChannelGangingMaster* mGanging;
    const sInputConfigurationSettings& mInputConfig;
    cInputToMatrixProxy* mProxy;
};
