#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "ReridOdo/Core/ChannelGang.h"
#include "ReridOdo/Core/GainXFade.h"
#include "ReridOdo/Core/MixType.h"
#include "ReridOdo/Core/Mixer.h"
#include "ReridOdo/Core/PanXFade.h"
#include "TVNet/Core/NetObject.h"

#include <cstddef>
#include <vector>

class cChannelGangingBase;
class cDCALevelsAndMutes;
class cMixMixerDriver;
class cReridOdoMIDIManager;
class cNonVolatileStorageManager;

// "Mix Mixer": everything that starts at a mix bus (master, mute, routing to
// the mains and their image, sends to auxiliaries, FX sends and matrices,
// PAFL and DCA membership), kept as 64 stored bus records laid out by the
// mixer configuration.
//
// Not finished: the records, the bus layout, the send source indexes, the
// solo-in-place-safe status, the PAFL targets fed by "Main PAFL Gains", the
// DCA copies, the route and output gains of masters, mutes, main switches and
// sends, send pans, output balance, fades, the PAFL selections, routes and
// solo in place, the gang fader, mute and routing, and the main images (L R,
// L C R, L C R + and 5.1 with divergence, LFE and non-LFE levels, their fades
// and gang steps) are here; follow-pan (with its refusal of entries whose
// strip does not exist), the informs of image fades, the wedge, IEM and
// all-buses switches, status and scene updates, gang pans and send switches,
// DCA send deltas, the answers to new subscribers of those, and the MIDI set
// and request operations are still to come.
class cMixMixer : public cNetObject
{
public:
    static constexpr int NUMBER_OF_BUSES = 64;
    static constexpr int NUMBER_OF_PAFL_BUSES = 10;
    static constexpr int NUMBER_OF_MAIN_CHANNELS = 6;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 41538;
    static constexpr UWORD FIRST_SENTINEL = 0x7FEF;
    static constexpr UWORD SECOND_SENTINEL = 0xBFBE;
    static constexpr UWORD GET_SIP_STATUS = 0x100;
    static constexpr UWORD SET_SIP_STATUS = 0x101;
    static constexpr UBYTE SIP_STATUS_VERSION = 1;
    static constexpr UWORD TARGET_PAFL_MIX = 0xAF80;
    static constexpr UWORD MAIN_PAFL_LEFT_GAIN = 0xAF8A;
    static constexpr UWORD MAIN_PAFL_RIGHT_GAIN = 0xAFC6;
    static constexpr UWORD SIP_SAFE = 0xB202;
    static constexpr UWORD RAW_GAIN = 0x1000;
    static constexpr UWORD MASTER_GAIN = 0x2000;
    static constexpr UWORD MUTE = 0x2040;
    static constexpr UWORD MAIN_ON = 0x2080;
    static constexpr UWORD MAIN_MONO_ON = 0x20C0;
    static constexpr UWORD IMAGE_CONTROL_1 = 0x2100;
    static constexpr UWORD IMAGE_CONTROL_2 = 0x2140;
    static constexpr UWORD LCR_MODE = 0x2180;
    static constexpr UWORD DIVERGENCE = 0x21C0;
    static constexpr UWORD LFE_SEND = 0x2200;
    static constexpr UWORD NON_LFE_LEVEL = 0x2240;
    static constexpr UWORD AUX_ON = 0x2280;
    static constexpr UWORD AUX_PRE = 0x3280;
    static constexpr UWORD AUX_GAIN = 0x4280;
    static constexpr UWORD MATRIX_ON = 0x6280;
    static constexpr UWORD MATRIX_PRE = 0x7280;
    static constexpr UWORD MATRIX_GAIN = 0x8280;
    static constexpr UWORD MUTED_BY_DCA = 0xB002;
    static constexpr UWORD IN_DCA_GROUP = 0xA780;
    static constexpr UWORD AUX_PAN = 0x5280;
    static constexpr UWORD MATRIX_PAN = 0x9280;
    static constexpr UWORD OUTPUT_BALANCE = 0xB1C2;
    static constexpr UWORD PAFL_STATE = 0xA280;
    static constexpr UWORD PAFL_STATE_MIRROR = 0xA500;
    static constexpr UWORD OUTPUT_GAIN_WORD = 199;
    static constexpr GAIN LOWEST_GAIN = -26603;
    static constexpr GAIN STEREO_TO_MONO = -1536;
    static constexpr int NUMBER_OF_DCAS = 32;
    static constexpr GAIN CENTRE_GAIN = -1024;

    struct sMixAttributes
    {
        eMixType mMixType;
        UBYTE mMixTypeNumber;
        UBYTE mStereo;
        UBYTE mStereoLeft;
        UBYTE mAuxOn[NUMBER_OF_BUSES];
        UBYTE mAuxPre[NUMBER_OF_BUSES];
        UBYTE mPadding1;
        sGainXFade mAuxGain[NUMBER_OF_BUSES];
        GAIN mAuxPanGainLeft[NUMBER_OF_BUSES];
        GAIN mAuxPanGainRight[NUMBER_OF_BUSES];
        sPanXFade mAuxPan[NUMBER_OF_BUSES];
        UBYTE mMatrixOn[NUMBER_OF_BUSES];
        UBYTE mMatrixPre[NUMBER_OF_BUSES];
        sGainXFade mMatrixGain[NUMBER_OF_BUSES];
        GAIN mMatrixPanGainLeft[NUMBER_OF_BUSES];
        GAIN mMatrixPanGainRight[NUMBER_OF_BUSES];
        sPanXFade mMatrixPan[NUMBER_OF_BUSES];
        UBYTE mMainOn;
        UBYTE mMainMonoOn;
        UBYTE mMute;
        UBYTE mPadding2;
        sGainXFade mMainGain;
        GAIN mMainLeftGain;
        GAIN mMainRightGain;
        GAIN mMainCentreGain;
        GAIN mSurroundLeftGain;
        GAIN mSurroundRightGain;
        sPanXFade mImageControl1;
        sPanXFade mImageControl2;
        ULONG mLCRMode;
        UWORD mDivergence;
        GAIN mLFESend;
        GAIN mNonLFELevel;
        UBYTE mPAFLState[NUMBER_OF_PAFL_BUSES];
        UBYTE mWedgeOn;
        UBYTE mIEMOn;
        GAIN mPAFLGainLeft;
        GAIN mPAFLGainRight;
        UBYTE mInDCAGroup[32];
        GAIN mOutputBalanceGainLeft;
        GAIN mOutputBalanceGainRight;
        UBYTE mOutputBalance;
        UBYTE mSIPSafe;

        // Every default; the kind, its number and the send fade steps stay.
        void Reset();
        void Reset(eMainMixMode mode);
    };

    cMixMixer(cNonVolatileStorageManager& storage, cMixMixerDriver* driver, const sMixerConfigurationSettings& config,
              cDCALevelsAndMutes* dca, cChannelGangingBase* ganging);
    ~cMixMixer() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // Solo-in-place safes survive on the buses before the first one whose
    // kind or number changed.
    void NewMixerConfiguration(const sMixerConfigurationSettings* previous);
    void SetUpMixAttributes();
    // Stereo buses send and route at 0 dB and without a centre.
    void SetUpPanBalanceLevels();
    void SetupMixPAFLChannelInfo(UBYTE pafl);
    void CreateAssignments();

    // The calculation.
    GAIN CalculateTotalMainGain(UBYTE bus) const;
    // The route from source into destination at the source's effective gain.
    GAIN CalculateGain(UBYTE source, UBYTE destination, GAIN effective) const;
    void SetThisMixsGains(UBYTE bus);
    void SetMixGain(UBYTE bus);
    void SetRawGain(UBYTE source, UBYTE destination, GAIN gain);
    void SetRawGainAlways(UBYTE source, UBYTE destination, GAIN gain);
    bool IsChannelMutedByDCAOrSIP(UBYTE bus) const;

    // Setters; a left bus of a stereo pair carries its right bus along.
    void SetMixGain(UBYTE bus, GAIN gain, UWORD frames);
    void SetMixMute(UBYTE bus, bool mute);
    void SetAuxGain(UBYTE source, UBYTE destination, GAIN gain, UWORD frames);
    void SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain, UWORD frames);
    void SetDCAGroupGain(UBYTE dca, GAIN gain);
    void SetDCAGroupMute(UBYTE dca, bool mute);
    void SetDCAGroupAssign(UBYTE dca, UBYTE bus, bool on);
    // The pan-law gains of one send from the pan's current position: the
    // right gain belongs to the destination's right bus.
    void SetAuxPanGains(sMixAttributes* records, UBYTE bus, UBYTE destination, bool stereoSource);
    void SetMatrixPanGains(sMixAttributes* records, UBYTE bus, UBYTE destination, bool stereoSource);
    void SetOutputBalance(sMixAttributes* records, UBYTE bus, UWORD position);

    // The main image of a bus (and of its right partner when stereo) for the
    // main mix mode.
    void SetImageControlGains(sMixAttributes* records, UBYTE bus, bool stereo);
    void Calculate5P1Surround(sMixAttributes* records, UBYTE bus);
    void CalculateLCRPlus(sMixAttributes* records, UBYTE bus);
    void SetImageControl1(sMixAttributes* records, UBYTE bus, UWORD word, UWORD frames);
    void SetImageControl2(sMixAttributes* records, UBYTE bus, UWORD word, UWORD frames);
    void SetLCRMode(sMixAttributes* records, UBYTE bus, ULONG mode);
    void SetMainDivergence(sMixAttributes* records, UBYTE bus, UWORD word);
    void SetMainLFESend(UBYTE bus, GAIN gain);
    void SetMainNonLFELevel(UBYTE bus, GAIN gain);
    void SyncMainDivergence(UBYTE from, UBYTE to);
    void SyncMainLFESend(UBYTE from, UBYTE to);
    void SyncMainNonLFELevel(UBYTE from, UBYTE to);

    // PAFL and solo in place, coordinated by the DCA object.
    void ControlPAFLState(UBYTE bus, UBYTE pafl, bool on, bool stereo);
    void ControlSIPState(UBYTE bus, UBYTE pafl, bool on, bool stereo);
    void CancelPAFLs(UBYTE pafl, bool force, bool recalculateAll);
    void StashAndClearMixPAFLS(UBYTE pafl);
    void RestoreMixPAFLS(UBYTE pafl);
    void SetOutputAFLMode(bool afl, UBYTE pafl);
    void SetInputAFLMode(bool afl, UBYTE pafl);
    void SetDefaultMainPAFL(UBYTE pafl, bool on);
    void MutePAFLBuss(bool mute, UBYTE pafl);
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE pafl, bool on);
    void SoloInPlaceStateChanged();
    // Output-side selections (GetGlobalPAFLActive) and input-side ones
    // (GetGroupPAFLActive), a DCA's counting through its members.
    bool GetGlobalPAFLActive(UBYTE pafl) const;
    bool GetGroupPAFLActive(UBYTE pafl) const;
    bool GetGlobalSIPActive() const;
    bool IsPAFLActive(UBYTE bus, UBYTE pafl) const;
    bool AreAnyGroupsInDCAGroup(UBYTE dca) const;
    bool GetDefaultMainPAFL(UBYTE pafl) const { return mDefaultMainPAFL[pafl]; }

    // A DCA fader's delta moves the sends of the DCA's member buses to one
    // auxiliary or matrix; a mix the configuration lacks is left alone.
    void SetMCASendDelta(UBYTE dca, sChannelStripKey mix, GAIN delta);
    // The monitor manager's listen holds the bus silent.
    bool IsPAFLBusMuted(UBYTE pafl) const { return pafl < NUMBER_OF_PAFL_BUSES && mPAFLBusMuted[pafl]; }

    void SetMIDIManager(cReridOdoMIDIManager* manager) { mMIDIManager = manager; }
    cReridOdoMIDIManager* GetMIDIManager() const { return mMIDIManager; }

    // Gang synchronisation: bus to takes bus from's setting and is informed.
    void SyncMainGain(UBYTE from, UBYTE to);
    void SyncMainMute(UBYTE from, UBYTE to);
    void SyncMainRouting(UBYTE from, UBYTE to);
    void SyncMatrix(UBYTE from, UBYTE to);

    GAIN GetRawGain(UBYTE source, UBYTE destination) const { return mRawGains[source][destination]; }
    const sMixAttributes& GetMixAttributes(UBYTE bus) const { return mAttributes[bus]; }
    eMixType GetMixType(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mAttributes[bus].mMixType : MIX_TYPE_UNUSED; }
    UBYTE GetFirstMonoFXSendBus() const { return mFirstMonoFXSendBus; }
    UBYTE GetFirstMonoAuxBus() const { return mFirstMonoAuxBus; }
    UBYTE GetFirstStereoFXSendBus() const { return mFirstStereoFXSendBus; }
    UBYTE GetFirstStereoAuxBus() const { return mFirstStereoAuxBus; }
    UBYTE GetFirstPAFLBus() const { return mFirstPAFLBus; }
    UBYTE GetFirstMonoMatrixBus() const { return mFirstMonoMatrixBus; }
    UBYTE GetFirstMainBus() const { return mFirstMainBus; }
    const sChannelStripKey& GetTargetPAFLMix(UBYTE pafl) const { return mTargetPAFLMix[pafl]; }
    UBYTE GetTargetPAFLBus(UBYTE pafl) const { return mTargetPAFLBus[pafl]; }
    UBYTE GetTargetPAFLChannels(UBYTE pafl) const { return mTargetPAFLChannels[pafl]; }
    GAIN GetMainPAFLLeftGain(UBYTE channel, UBYTE pafl) const { return mMainPAFLGainLeft[channel][pafl]; }
    GAIN GetMainPAFLRightGain(UBYTE channel, UBYTE pafl) const { return mMainPAFLGainRight[channel][pafl]; }

private:
    UBYTE SetupRun(UBYTE first, int count, eMixType kind, bool numbered);
    UBYTE SetupStereoRun(UBYTE first, int count, eMixType left, eMixType right, bool numbered);
    UBYTE SetupMainsAttribs(UBYTE first);
    void SetBus(UBYTE bus, eMixType kind, UBYTE number, bool stereo, bool left);
    void GetSIPStatus(const cTVNetMessage& request);
    void SetSIPStatus(const cTVNetMessage& message);
    void InformByte(UWORD method, UBYTE value);
    void InformWord(UWORD method, UWORD value);
    bool IsPairLeft(UBYTE bus) const
    {
        return bus + 1 < NUMBER_OF_BUSES && mAttributes[bus].mStereo && mAttributes[bus].mStereoLeft;
    }
    bool IsStereoLeftKind(UBYTE bus, eMixType leftKind) const { return GetMixType(bus) == leftKind; }
    // A switch of one send family of one source, to both halves of a stereo
    // destination and from both halves of a stereo source.
    void SetSendSwitch(UBYTE (sMixAttributes::*field)[NUMBER_OF_BUSES], UBYTE source, UBYTE destination, bool on);
    bool HandleParameter(cTVNetMessage& message);
    void RampBus(UBYTE bus, bool& moved);
    void SetPanGains(sPanXFade (sMixAttributes::*pans)[NUMBER_OF_BUSES], GAIN (sMixAttributes::*lefts)[NUMBER_OF_BUSES],
                     GAIN (sMixAttributes::*rights)[NUMBER_OF_BUSES], sMixAttributes* records, UBYTE bus,
                     UBYTE destination, bool stereoSource);
    bool HandlePan(const cTVNetMessage& message, bool matrix, UBYTE bus, UBYTE destination);
    bool HandleImage(const cTVNetMessage& message);
    void SetImageControl(sPanXFade sMixAttributes::*control, sMixAttributes* records, UBYTE bus, UWORD word,
                         UWORD frames);
    // The image sums of one bus, copied to its right partner.
    void SetImageOfBus(sMixAttributes* records, UBYTE bus, void (*law)(cMixer::sImage&));
    static bool IsPairLeftIn(const sMixAttributes* records, UBYTE bus)
    {
        return bus + 1 < NUMBER_OF_BUSES && records[bus].mStereo && records[bus].mStereoLeft;
    }
    bool IsValidPAFL(UBYTE pafl) const { return pafl < NUMBER_OF_PAFL_BUSES && pafl < mConfig.mNumberOfPAFL; }
    bool IsInputSide(UBYTE bus) const { return bus < mFirstMonoAuxBus; }
    GAIN CalculatePAFLGain(UBYTE source, UBYTE pafl, bool left, GAIN effective) const;
    void SetPAFLRoutes(UBYTE bus, UBYTE pafl);
    void SetPAFLRoutesOfEveryBus(UBYTE pafl);
    bool IsSelectedActive(UBYTE pafl, bool inputSide) const;
    void HandlePAFLState(cTVNetMessage& message, UWORD index, bool mirror);
    // The parameter's current value as its message carries it; false for
    // one this object does not answer.
    bool FillParameter(UWORD method, cTVNetMessage& message) const;
    // The other buses of bus's gang when the gang ties the attribute.
    std::vector<UBYTE> GangMembers(UBYTE bus, UBYTE sChannelGang::sAttributes::*attribute) const;
    void InformGain(UWORD method, GAIN gain, UWORD frames);
    void RecalculateAll();

    cMixMixerDriver* mDriver;
    const sMixerConfigurationSettings& mConfig;
    cDCALevelsAndMutes* mDCA;
    cChannelGangingBase* mGanging;
    cReridOdoMIDIManager* mMIDIManager = nullptr;
    UWORD* mFirstSentinel;
    sMixAttributes* mAttributes;
    UWORD* mSecondSentinel;
    UBYTE mFirstMonoFXSendBus = 0;
    UBYTE mFirstMonoAuxBus = 0;
    UBYTE mFirstStereoFXSendBus = 0;
    UBYTE mFirstStereoAuxBus = 0;
    UBYTE mFirstPAFLBus = 0;
    UBYTE mFirstMonoMatrixBus = 0;
    UBYTE mFirstMainBus = 0;
    sChannelStripKey mTargetPAFLMix[NUMBER_OF_PAFL_BUSES];
    UBYTE mTargetPAFLBus[NUMBER_OF_PAFL_BUSES] = {};
    UBYTE mTargetPAFLChannels[NUMBER_OF_PAFL_BUSES] = {};
    GAIN mMainPAFLGainLeft[NUMBER_OF_MAIN_CHANNELS][NUMBER_OF_PAFL_BUSES];
    GAIN mRawGains[NUMBER_OF_BUSES][NUMBER_OF_BUSES];
    GAIN mDCAGain[NUMBER_OF_DCAS];
    bool mDCAMute[NUMBER_OF_DCAS] = {};
    bool mDCAPAFLState[NUMBER_OF_DCAS][NUMBER_OF_PAFL_BUSES] = {};
    bool mOutputAFLMode[NUMBER_OF_PAFL_BUSES];
    bool mInputAFLMode[NUMBER_OF_PAFL_BUSES] = {};
    bool mPAFLBusMuted[NUMBER_OF_PAFL_BUSES] = {};
    bool mDefaultMainPAFL[NUMBER_OF_PAFL_BUSES] = {};
    bool mStashedPAFLState[NUMBER_OF_BUSES][NUMBER_OF_PAFL_BUSES] = {};
    bool mFadeActive = false;
    UBYTE mTickDivider = 4;
    GAIN mMainPAFLGainRight[NUMBER_OF_MAIN_CHANNELS][NUMBER_OF_PAFL_BUSES];
};

static_assert(sizeof(cMixMixer::sMixAttributes) == 2408, "a bus's stored record is 2408 bytes");
static_assert(offsetof(cMixMixer::sMixAttributes, mAuxGain) == 136, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mAuxPanGainLeft) == 520, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mAuxPan) == 776, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mMatrixOn) == 1160, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mMatrixGain) == 1288, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mMatrixPan) == 1928, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mMainOn) == 2312, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mMainGain) == 2316, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mImageControl1) == 2332, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mLCRMode) == 2344, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mPAFLState) == 2354, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mInDCAGroup) == 2370, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mOutputBalance) == 2406, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mSIPSafe) == 2407, "stored layout");
