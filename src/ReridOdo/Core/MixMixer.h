#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/ChannelGang.h"
#include "ReridOdo/Core/FollowPanSettingsListener.h"
#include "ReridOdo/Core/GainXFade.h"
#include "ReridOdo/Core/MixType.h"
#include "ReridOdo/Core/Mixer.h"
#include "ReridOdo/Core/PanXFade.h"
#include "TVNet/Core/NetObject.h"

#include <cstddef>
#include <memory>
#include <vector>

class cChannelGangingBase;
class cDCALevelsAndMutes;
class cFollowPanSettings;
class cMCADeltaManager;
class cMixMixerDriver;
class cReridOdoMIDIManager;
class cNonVolatileStorageManager;

// "Mix Mixer": everything that starts at a mix bus (master, mute, routing to
// the mains and their image, sends to auxiliaries, FX sends and matrices,
// PAFL and DCA membership), kept as 64 stored bus records laid out by the
// mixer configuration, carried into scenes as one status.
class cMixMixer : public cNetObject, public cFollowPanSettingsListener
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
    static constexpr UWORD WEDGE_ON = 0xB042;
    static constexpr UWORD IEM_ON = 0xB082;
    static constexpr UWORD ALL_AUX_ON = 0xB0C2;
    static constexpr UWORD ALL_MATRIX_ON = 0xB102;
    static constexpr UWORD ALL_AUX_PRE = 0xB142;
    static constexpr UWORD ALL_MATRIX_PRE = 0xB182;
    static constexpr UBYTE MIX_MIXER_VERSION1 = 1;
    static constexpr UBYTE MIX_MIXER_VERSION2 = 2;
    static constexpr int STATUS_HEADER_LENGTH = 11;
    static constexpr int VERSION1_HEADER_LENGTH = 9;
    static constexpr int SEND_RECORD_LENGTH = 5;
    static constexpr int BUS_RECORD_LENGTH = 48;
    static constexpr int VERSION1_BUS_RECORD_LENGTH = 41;

    // Positions in a bus's scene-safe, recall-filter and change-tracking
    // flags.
    enum eFlag
    {
        FLAG_GAIN = 5,
        FLAG_MUTE = 6,
        FLAG_IMAGE = 7,
        FLAG_SEND_LEVEL = 8,
        FLAG_SEND_ON = 72,
        FLAG_SEND_PAN = 136,
        FLAG_MATRIX_LEVEL = 200,
        FLAG_MATRIX_ON = 264,
        FLAG_MATRIX_PAN = 328,
        FLAG_MAIN_ON = 392,
        FLAG_WEDGE_IEM = 393,
        FLAG_DCA = 394,
    };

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
              cDCALevelsAndMutes* dca, cMCADeltaManager* mca, cChannelGangingBase* ganging,
              const cReridOdoSceneSafesOrRecallFilter& sceneSafes,
              const cReridOdoSceneSafesOrRecallFilter& updateFilter, cFollowPanSettings* followPan);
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
    void SetUpMonoGroupImages();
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

    // Follow-pan: sends from a group to the stereo buses the follow-pan list
    // names take their pan from the group's own.
    void UpdateFollowPan(UBYTE bus, const sPanXFade& pan, UWORD frames);
    void SyncFollowPans(UWORD frames) override;
    bool CanSourceMixNumberHaveFollowPan(UBYTE bus) const;
    bool IsMixNumberFollowPanOn(UBYTE source, UBYTE destination) const;
    bool SuppressEditorLocalDependencies() const;
    void SetAuxPan(sMixAttributes* records, UBYTE source, UBYTE destination, UWORD word, UWORD frames);
    void SetMatrixPan(sMixAttributes* records, UBYTE source, UBYTE destination, UWORD word, UWORD frames);
    void InformObjectsOfNewAuxPanSetting(UBYTE source, UBYTE destination, const sPanXFade& pan, UWORD frames);
    void InformObjectsOfNewMatrixPanSetting(UBYTE source, UBYTE destination, const sPanXFade& pan, UWORD frames);

    // More gang synchronisation.
    void SyncImageControl1(UBYTE from, UBYTE to);
    void SyncImageControl2(UBYTE from, UBYTE to);
    void SyncAuxPans(UBYTE from, UBYTE to);
    void SyncMatrixPans(UBYTE from, UBYTE to);

    void SetWedgeOnSwitch(UBYTE bus, bool on);
    void SetIEMOnSwitch(UBYTE bus, bool on);
    void SetSIPSafe(UBYTE bus, bool safe);
    // Every input-side bus (aux families) or every bus before the matrices
    // (matrix families) into destination.
    void SetAllSendSwitch(UWORD family, UBYTE destination, bool on);

    // Every parameter of every bus, after a new configuration.
    void InformObjectsOfNewSettings();

    // DCA send deltas: every member of the DCA moves its sends to the
    // destination strip by delta.
    void SetMCASendDelta(UBYTE dca, sChannelStripKey destination, SWORD delta);
    void ApplyMCAAuxSendDelta(UBYTE source, UBYTE destination, SWORD delta);
    void ApplyMCAMatrixSendDelta(UBYTE source, UBYTE destination, SWORD delta);
    bool AreAnyMixesInDCAGroup(UBYTE dca) const;

    // MIDI; numbers out of range are traced and dropped.
    void MIDISetMixGain(UBYTE bus, UWORD word);
    void MIDISetMixMute(UBYTE bus, bool mute);
    void MIDISetMainOnSwitch(UBYTE bus, bool on);
    void MIDISetAuxGain(UBYTE source, UBYTE destination, UWORD word);
    void MIDISetMatrixGain(UBYTE source, UBYTE destination, UWORD word);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE bus, bool on);
    void MIDIRequestMixMute(UBYTE bus);
    void MIDIRequestMixGain(UBYTE bus);
    void MIDIRequestMainOn(UBYTE bus);
    void MIDIRequestAuxGain(UBYTE source, UBYTE destination);
    void MIDIRequestMatrixGain(UBYTE source, UBYTE destination);

    // Whole state for scenes.
    void GetStatus(const sMixAttributes* records, const cTVNetMessage& request);
    // The offset after the status, 0 when it could not be read; force
    // applies every item whatever the filters say.
    int SetStatus(sMixAttributes* records, const cTVNetMessage& message, bool force, int offset);
    void UpdateAbsoluteStatus(const cTVNetMessage& message);
    void UpdateRelativeStatus(const cTVNetMessage& message);
    void SetTrackingChanges(const cTVNetMessage& message);
    bool GetDirty() const;
    bool IsTrackingChanges() const { return mUpdateTracking.IsTracking(); }
    bool IsFadeActive() const { return mFadeActive; }
    static bool IsMixTypeStoredOrRecalled(eMixType kind);
    UBYTE GetNumberOfGetSetStatusMainsChannels(bool forRecall) const;
    // The local main slot of the n-th main entry of the status being read;
    // -1 when it is not stored here.
    SBYTE TranslateMainMixTypeNumber(UBYTE entry) const;
    const sMixSceneSafeRecallFilter& GetMixSceneSafeRecallFilter(UBYTE bus) const;

private:
    static constexpr const char* NAME = "Mix Mixer";
    static constexpr GAIN OFF = sGainXFade::OFF;

    // a + b in 1/256 dB: off when either is off, and off at or below off.
    static GAIN Add(GAIN a, GAIN b);
    static bool IsGroup(eMixType kind);
    static void QueueMainPAFLLink(UWORD sourceParameter, UWORD destinationParameter);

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
    void InformPan(UWORD method, const sPanXFade& pan, UWORD frames);
    void RecalculateAll();
    void Mark(UBYTE bus, int flag);
    // The send switch of a message: the bus, its right half and the gang.
    void HandleSendSwitch(const cTVNetMessage& message, UBYTE (sMixAttributes::*field)[NUMBER_OF_BUSES], UWORD family,
                          UBYTE source, UBYTE destination, bool on);
    void HandleSendLevel(const cTVNetMessage& message, bool matrix, UBYTE source, UBYTE destination, GAIN gain,
                         UWORD frames);
    bool RefuseFollowPan(UWORD method, bool matrix, UBYTE source, UBYTE destination);
    bool HandleBusSwitch(cTVNetMessage& message);
    void SendMIDISendLevel(UBYTE source, UBYTE destination, UWORD word);
    bool IsValidBus(UBYTE bus, const char* what) const;

    // The status counts of one configuration.
    struct sStatusCounts
    {
        int mMonoGroups = 0;
        int mStereoGroups = 0;
        int mMonoFXSends = 0;
        int mStereoFXSends = 0;
        int mMonoAuxes = 0;
        int mStereoAuxes = 0;
        int mMonoMatrices = 0;
        int mStereoMatrices = 0;
        int mMains = 0;
        bool mMainsGanged = false;
        int Groups() const { return mMonoGroups + mStereoGroups; }
        int AuxKinds() const { return mMonoFXSends + mStereoFXSends + mMonoAuxes + mStereoAuxes; }
        int Matrices() const { return mMonoMatrices + mStereoMatrices; }
        int NonMatrices() const { return Groups() + mMonoAuxes + mStereoAuxes + mMains; }
        int Length(int busRecord) const
        {
            return NonMatrices() * busRecord + Matrices() * busRecord +
                   SEND_RECORD_LENGTH * NonMatrices() * Matrices() + SEND_RECORD_LENGTH * Groups() * AuxKinds();
        }
    };
    sStatusCounts CurrentCounts() const;
    void WriteSendRecord(const sMixAttributes& a, bool matrix, UBYTE destination, cTVNetMessage& message,
                         int& position) const;
    void WriteBusRecord(const sMixAttributes& a, cTVNetMessage& message, int& position) const;
    // The local buses a status entry, aux-kind destination or matrix maps
    // to; 255 when this configuration has none.
    UBYTE LocalSource(int entry, bool& stereo, bool& alsoNext) const;
    UBYTE LocalAuxDestination(int index) const;
    UBYTE LocalMatrixDestination(int index) const;
    bool MayStore(UBYTE bus, int flag, bool force) const;
    void StoreSend(sMixAttributes* records, UBYTE source, bool stereo, bool matrix, UBYTE destination,
                   const cTVNetMessage& message, int position, bool force);
    void StoreBus(sMixAttributes* records, UBYTE bus, bool stereo, const cTVNetMessage& message, int position,
                  bool version1, bool force);
    void StoreSendPan(sMixAttributes* records, UBYTE source, bool matrix, UBYTE destination, UWORD word, UWORD frames);
    void StoreImageControl(sPanXFade sMixAttributes::*control, sMixAttributes* records, UBYTE bus, UWORD word,
                           UWORD frames);
    std::unique_ptr<sMixAttributes[]> CopyOfLive() const;
    std::unique_ptr<sMixAttributes[]> FreshRecords() const;
    void ReplyFail(const cTVNetMessage& request);
    void PerformRelativeSceneUpdate(const sMixAttributes* reference, const sMixAttributes* stored,
                                    sMixAttributes* result);

    cMixMixerDriver* mDriver;
    const sMixerConfigurationSettings& mConfig;
    cDCALevelsAndMutes* mDCA;
    cMCADeltaManager* mMCADeltaManager;
    cChannelGangingBase* mGanging;
    cReridOdoMIDIManager* mMIDIManager = nullptr;
    const cReridOdoSceneSafesOrRecallFilter& mSceneSafes;
    const cReridOdoSceneSafesOrRecallFilter& mUpdateFilter;
    cFollowPanSettings* mFollowPanSettings;
    std::vector<sMixSceneSafeRecallFilter> mChangeTracking;
    // Whether a scene update is tracking; mChangeTracking holds what changed.
    cChangeTracking mUpdateTracking;
    bool mUpdateInProgress = false;
    // Set while a status is stored into the live records: one recalculation
    // follows at the end instead of one per item.
    bool mStoringStatus = false;
    sStatusCounts mStatusConfiguration;
    cTVNetMessage mStatusMessage;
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
