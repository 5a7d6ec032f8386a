#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/ReridOdo/InputSceneSafeRecallFilterBase.h"
#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/FollowPanSettingsListener.h"
#include "ReridOdo/Core/GainXFade.h"
#include "ReridOdo/Core/MixType.h"
#include "ReridOdo/Core/PanXFade.h"
#include "TVNet/Core/NetObject.h"

#include <initializer_list>
#include <memory>
#include <vector>

class cDCALevelsAndMutes;
class cFollowPanSettings;
class cMixerDriver;
class cNonVolatileStorageManager;
class cReridOdoMIDIManager;
class cReridOdoSceneSafesOrRecallFilter;

// The base of the mixers whose sources are channels (inputs or effect returns,
// both called inputs here). It keeps every mix setting of every input in the
// storage image, turns them into one coefficient per input and bus, writes the
// changed ones through its driver, ramps fades on the action tick, informs the
// subscribers and stores and recalls its whole state for scenes. The derived
// mixer owns the parameter numbers (the method-base getters) and decodes the
// families that are its own; the families both mixers have are decoded here.
class cMixer : public cNetObject, public cFollowPanSettingsListener
{
public:
    static constexpr int NUMBER_OF_BUSES = 64;
    static constexpr int NUMBER_OF_DCAS = 32;
    static constexpr int NUMBER_OF_PAFL_BUSES = 10;
    static constexpr GAIN OFF = sGainXFade::OFF;
    static constexpr UWORD FIRST_SENTINEL = 0xBFBC;
    static constexpr UWORD SECOND_SENTINEL = 0xC0B0;
    static constexpr UBYTE STATUS_VERSION = 2;
    static constexpr UBYTE SIP_STATUS_VERSION = 1;
    static constexpr UWORD MAIN_BLOCK_LENGTH = 47;
    static constexpr UBYTE SOLO_IN_PLACE_ACTIVE = 2;
    static constexpr UWORD GET_SIP_STATUS = 256;
    static constexpr UWORD SET_SIP_STATUS = 257;

    enum eLCRMode : ULONG
    {
        LCR_MODE_LR = 0,
        LCR_MODE_LCR = 1,
        LCR_MODE_LCR_PLUS = 2,
    };

    // One input's settings, stored in the image: the layout is fixed.
    struct sInputAttributes
    {
        UBYTE mStereo;
        UBYTE mStereoLeft;
        UBYTE mGroupOn[NUMBER_OF_BUSES];
        UBYTE mAuxOn[NUMBER_OF_BUSES];
        UBYTE mAuxPre[NUMBER_OF_BUSES];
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
        UBYTE mSpare1;
        sGainXFade mMainGain;
        GAIN mMainLeftGain;
        GAIN mMainRightGain;
        GAIN mMainCentreGain;
        GAIN mSurroundLeftGain;
        GAIN mSurroundRightGain;
        sPanXFade mImageControl1;
        sPanXFade mImageControl2;
        UWORD mSpare2;
        eLCRMode mLCRMode;
        UWORD mDivergence;
        GAIN mLFESend;
        GAIN mNonLFELevel;
        UBYTE mPAFLState[NUMBER_OF_PAFL_BUSES];
        UBYTE mWedgeOn;
        UBYTE mIEMOn;
        GAIN mPAFLGainLeft;
        GAIN mPAFLGainRight;
        GAIN mStereoGroupGainLeft;
        GAIN mStereoGroupGainRight;
        UBYTE mInDCAGroup[NUMBER_OF_DCAS];
        UBYTE mSIPSafe;
        UBYTE mSpare3;
        GAIN mTotalMainGain;
        UWORD mPadding;

        sInputAttributes() { Reset(); }
        void Reset();
        // Reset, then the main routing the main mix mode asks for.
        void Reset(eMainMixMode mode);
        // Reset, then the neutral main and pan gains of a half of a stereo
        // input, keeping the given SIP safe.
        void ResetStereoHalf(eMainMixMode mode, UBYTE sipSafe);
        bool IsPair() const { return mStereo && mStereoLeft; }
        bool IsRightHalf() const { return mStereo && !mStereoLeft; }
    };

    // What a channel's main image is computed from and the gains it gives.
    // The gains start as the channel's own, so a law that meets a position
    // beyond 74 leaves them as they were.
    struct sImage
    {
        bool mStereo;
        UWORD mPosition;
        UWORD mFrontRear;
        ULONG mLCRMode;
        UWORD mDivergence;
        GAIN mNonLFELevel;
        GAIN mLeft;
        GAIN mRight;
        GAIN mCentre;
        GAIN mSurroundLeft;
        GAIN mSurroundRight;
        GAIN mPAFLLeft;
        GAIN mPAFLRight;
    };
    template <class tAttributes> static sImage ImageOf(const tAttributes& a)
    {
        return sImage{a.mStereo != 0,
                      a.mImageControl1.mCurrent,
                      a.mImageControl2.mCurrent,
                      ULONG(a.mLCRMode),
                      a.mDivergence,
                      a.mNonLFELevel,
                      a.mMainLeftGain,
                      a.mMainRightGain,
                      a.mMainCentreGain,
                      a.mSurroundLeftGain,
                      a.mSurroundRightGain,
                      a.mPAFLGainLeft,
                      a.mPAFLGainRight};
    }
    template <class tAttributes> static void SetImage(tAttributes& a, const sImage& image)
    {
        a.mMainLeftGain = image.mLeft;
        a.mMainRightGain = image.mRight;
        a.mMainCentreGain = image.mCentre;
        a.mSurroundLeftGain = image.mSurroundLeft;
        a.mSurroundRightGain = image.mSurroundRight;
        a.mPAFLGainLeft = image.mPAFLLeft;
        a.mPAFLGainRight = image.mPAFLRight;
    }
    // The left-right law: balance for a stereo channel, pan otherwise.
    static void CalculateLRImage(sImage& image);
    // The L C R main mode: a mono channel pans across left, centre and right
    // with twice the resolution; a stereo one as in L R, without centre.
    static void CalculateLCRImage(sImage& image);
    static void Calculate5P1Image(sImage& image);
    static void CalculateLCRPlusImage(sImage& image);

    cMixer(const char* name, UWORD numberOfParameters, cNonVolatileStorageManager& storage, UBYTE numberOfInputs,
           cMixerDriver* driver, const sMixerConfigurationSettings& config, cDCALevelsAndMutes* dca,
           const cReridOdoSceneSafesOrRecallFilter& sceneSafes, const cReridOdoSceneSafesOrRecallFilter& updateFilter,
           cFollowPanSettings* followPan);
    ~cMixer() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void ActionTick() override;

    virtual void ConfigureInputStereoStatus() = 0;
    void MuteChanged(UBYTE input);
    void MutedByDCAChanged(UBYTE input, bool muted);
    virtual void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames);
    void InformObjectsOfNewRawGain(UBYTE input, UBYTE bus);
    virtual UWORD GetRawGainMethodBase() const = 0;
    virtual UWORD GetPAFLStateMethodBase() const = 0;
    virtual UWORD GetPAFLStateMirrorMethodBase() const = 0;
    virtual UWORD GetGroupOnMethodBase() const = 0;
    virtual UWORD GetAuxOnMethodBase() const = 0;
    virtual UWORD GetAuxPreMethodBase() const = 0;
    virtual UWORD GetAuxGainMethodBase() const = 0;
    virtual UWORD GetAuxPanMethodBase() const = 0;
    virtual UWORD GetMainOnMethodBase() const = 0;
    virtual UWORD GetMainMonoOnMethodBase() const = 0;
    virtual UWORD GetMuteMethodBase() const = 0;
    virtual UWORD GetMainGainMethodBase() const = 0;
    virtual UWORD GetImageControl1MethodBase() const = 0;
    virtual UWORD GetImageControl2MethodBase() const = 0;
    virtual UWORD GetLCRModeMethodBase() const = 0;
    virtual UWORD GetDivergenceMethodBase() const = 0;
    virtual UWORD GetLFESendMethodBase() const = 0;
    virtual UWORD GetNonLFELevelMethodBase() const = 0;
    virtual UWORD GetWedgeMethodBase() const = 0;
    virtual UWORD GetIEMMethodBase() const = 0;
    virtual UWORD GetInDCAGroupMethodBase() const = 0;
    virtual UWORD GetMutedByDCAMethodBase() const = 0;
    virtual UWORD GetAllGroupOnMethodBase() const = 0;
    virtual UWORD GetAllAuxOnMethodBase() const = 0;
    virtual UWORD GetAllAuxPreMethodBase() const = 0;
    virtual UWORD GetSIPSafeMethodBase() const = 0;
    virtual UWORD GetMatrixOnMethodBase() const = 0;
    virtual UWORD GetMatrixPreMethodBase() const = 0;
    virtual UWORD GetMatrixGainMethodBase() const = 0;
    virtual UWORD GetMatrixPanMethodBase() const = 0;
    virtual void InformObjectsOfNewSettings() = 0;
    virtual void InformObjectsOfNewTotalGain(UBYTE input);
    virtual void InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on);
    virtual void InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool on);
    virtual void InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD frames);
    virtual const sInputSceneSafeRecallFilterBase&
    GetSceneSafesRecallFilters(const cReridOdoSceneSafesOrRecallFilter& filter, UBYTE input) const = 0;

    // Setters: a setting of the leading half of a stereo input is written to
    // both halves; a send switch to the left bus of a stereo bus to both buses.
    void SetMainGain(UBYTE input, GAIN gain, UWORD frames);
    void SetMainMute(UBYTE input, bool mute);
    void SetMainOnSwitch(UBYTE input, bool on);
    void SetMainMonoOnSwitch(UBYTE input, bool on);
    void SetMainLFESend(UBYTE input, GAIN gain);
    void SetMainNonLFELevel(UBYTE input, GAIN gain);
    void SetWedgeOnSwitch(UBYTE input, bool on);
    void SetIEMOnSwitch(UBYTE input, bool on);
    void SetGroupSwitch(UBYTE input, UBYTE bus, bool on);
    void SetAuxOnSwitch(UBYTE input, UBYTE bus, bool on);
    void SetAuxPreSwitch(UBYTE input, UBYTE bus, bool pre);
    void SetAuxGain(UBYTE input, UBYTE bus, GAIN gain, UWORD frames);
    void SetMatrixOnSwitch(UBYTE input, UBYTE bus, bool on);
    void SetMatrixPreSwitch(UBYTE input, UBYTE bus, bool pre);
    void SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UWORD frames);
    void SetLCRMode(sInputAttributes* attributes, UBYTE input, eLCRMode mode);
    void SetMainDivergence(sInputAttributes* attributes, UBYTE input, UWORD word);
    void SetImageControl1(sInputAttributes* attributes, UBYTE input, UWORD word, UWORD frames);
    void SetImageControl2(sInputAttributes* attributes, UBYTE input, UWORD word, UWORD frames);
    void SetAuxPan(sInputAttributes* attributes, UBYTE input, UBYTE bus, UWORD word, UWORD frames, bool defer);
    void SetMatrixPan(sInputAttributes* attributes, UBYTE input, UBYTE bus, UWORD word, UWORD frames, bool defer);
    void SetSIPSafe(UBYTE input, bool safe);
    void SetDCAGroupAssign(UBYTE dca, UBYTE input, bool on);

    // PAFL selection and solo in place; the DCA object coordinates them
    // between the mixers and calls the rest.
    void SetPAFLState(UBYTE input, UBYTE p, bool on);
    void ControlPAFLState(UBYTE input, UBYTE p, bool on);
    void ControlSIPState(UBYTE input, UBYTE p, bool on);
    void CancelPAFLs(UBYTE p, bool force, bool recalculateAll);
    void SetAFLMode(bool afl, UBYTE p);
    void SetAFLTrim(GAIN trim, UBYTE p);
    void MutePAFLBuss(bool mute, UBYTE p);
    bool GetGlobalPAFLActive(UBYTE p) const;
    bool GetGlobalSIPActive() const;
    bool IsPAFLActive(UBYTE input, UBYTE p) const;
    bool AreAnyInputsInDCAGroup(UBYTE dca) const;
    void SoloInPlaceStateChanged();
    void SetDCAGroupGain(UBYTE dca, GAIN gain);
    void SetDCAGroupMute(UBYTE dca, bool mute);
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE p, bool on);

    // Coefficients forced by the raw-gain parameters.
    void SetRawGain(UBYTE input, UBYTE bus, GAIN gain);
    void SetRawGainAndInform(UBYTE input, UBYTE bus, GAIN gain);
    void SetRawGainAlwaysAndInform(UBYTE input, UBYTE bus, GAIN gain);
    GAIN GetRawGain(UBYTE input, UBYTE bus) const { return mRawGains[bus][input]; }

    // The calculation.
    GAIN CalculateTotalMainGain(UBYTE input);
    GAIN CalculateGain(UBYTE input, UBYTE bus, GAIN total) const;
    // silenced: the input is silenced by a muted DCA or by solo in place.
    GAIN CalculateGain(UBYTE input, UBYTE bus, GAIN total, bool silenced) const;
    void SetThisInputsGains(UBYTE input);
    void CalculateAndSetGains(UBYTE input, UBYTE bus, bool pair, bool stereoBus);
    void SetAuxPanGains(sInputAttributes* attributes, UBYTE input, UBYTE bus, bool pair, bool recalculate);
    void SetMatrixPanGains(sInputAttributes* attributes, UBYTE input, UBYTE bus, bool pair, bool recalculate);
    void SetImageControlGains(sInputAttributes* attributes, UBYTE input, bool pair);
    void Calculate5P1Surround(sInputAttributes* attributes, UBYTE input);
    void CalculateLCRPlus(sInputAttributes* attributes, UBYTE input);
    void UpdateFollowPan(UBYTE input, const sPanXFade& pan, UWORD frames);
    using cFollowPanSettingsListener::SyncFollowPans;
    void SyncFollowPans(UWORD frames, UWORD count);

    // Whole state for scenes.
    void GetStatus(sInputAttributes* attributes, const cTVNetMessage& request);
    // The offset after the status, 0 when it could not be read.
    int SetStatus(sInputAttributes* attributes, const cTVNetMessage& message, bool copyMode, bool ignoreFilters,
                  int offset);
    void GetSIPStatus(const cTVNetMessage& request);
    void SetSIPStatus(const cTVNetMessage& message, UWORD firstMethod);
    void UpdateAbsoluteStatus(const cTVNetMessage& message);
    void UpdateRelativeStatus(const cTVNetMessage& message);
    void SetTrackingChanges(const cTVNetMessage& message);
    static GAIN AddRelativeGain(GAIN reference, GAIN live, GAIN stored, bool sendLimits);

    // A DCA's relative move of its members' sends to one auxiliary or matrix.
    void SetMCASendDelta(UBYTE dca, sChannelStripKey key, GAIN delta);

    void SetMIDIManager(cReridOdoMIDIManager* manager) { mMIDIManager = manager; }
    cReridOdoMIDIManager* GetMIDIManager() const { return mMIDIManager; }
    // Incoming MIDI: a trailing stereo half is addressed through its leading
    // half; numbers out of range are traced.
    void MIDISetMainGain(UBYTE input, UWORD gainWord);
    void MIDISetAuxGain(UBYTE input, UBYTE mix, UWORD gainWord);
    void MIDISetMainMute(UBYTE input, bool mute);
    void MIDISetMainOnSwitch(UBYTE input, bool on);
    void MIDIRequestMainMute(UBYTE input);
    void MIDIRequestMainGain(UBYTE input);
    void MIDIRequestMainOn(UBYTE input);
    void MIDIRequestAuxGain(UBYTE input, UBYTE mix);

    // Writes the stored coefficients that are not off; once, at start-up.
    void ConfigureGainsOnStartUp();
    // Every setting back to its default for the rack's new configuration.
    void NewMixerConfiguration();
    void RefreshMixer();
    void SetUpMixAttributes();

    bool GetInputMute(UBYTE input) const { return mAttributes[input].mMute != 0; }
    bool IsChannelMuted(UBYTE input) const;
    bool IsChannelMutedByDCAOrSIP(UBYTE input) const;
    UBYTE GetMixType(UWORD bus) const { return bus < NUMBER_OF_BUSES ? UBYTE(mMixTypes[bus]) : UBYTE(MIX_TYPE_UNUSED); }
    UBYTE GetStartOfPAFLBusNumber() const { return mFirstPAFLBus; }
    UBYTE GetFirstMainBus() const { return mFirstMainBus; }
    UBYTE GetNumberOfInputs() const { return mNumberOfInputs; }
    bool SuppressEditorLocalDependencies() const;
    bool IsMixNumberFollowPanOn(UBYTE bus) const;
    bool GetDirty() const;
    bool IsTrackingChanges() const { return mUpdateTracking.IsTracking(); }
    bool IsPAFLBusMuted(UBYTE p) const { return p < NUMBER_OF_PAFL_BUSES && mPAFLBusMuted[p]; }
    bool IsFadeActive() const { return mFadeActive; }
    const sInputSceneSafeRecallFilterBase& GetInputSceneSafeRecallFilterBase(bool forUpdate, UBYTE input) const;
    const sInputAttributes& GetInputAttributes(UBYTE input) const { return mAttributes[input]; }
    const sMixerConfigurationSettings& GetConfiguration() const { return mConfig; }
    cMixerDriver* GetDriver() const { return mDriver; }

protected:
    static constexpr UBYTE MIDI_CONTROL_CHANGE = 0xB0;
    static constexpr UBYTE MIDI_NOTE_ON = 0x90;
    static constexpr UBYTE NRPN_MSB = 0x63;
    static constexpr UBYTE NRPN_LSB = 0x62;
    static constexpr UBYTE DATA_ENTRY = 0x06;
    static constexpr UBYTE NRPN_FADER = 0x17;
    static constexpr UBYTE NRPN_MAIN_ON = 0x18;
    static constexpr UBYTE NRPN_DCA_ASSIGN = 0x40;

    // The MIDI echo of an input's controls; each mixer has its own numbers.
    virtual void SendMainGainMIDI(UBYTE input, UWORD gainWord) = 0;
    virtual void SendMainOnMIDI(UBYTE input, bool on) = 0;
    virtual void SendMuteMIDI(UBYTE input, bool mute) = 0;
    virtual void SendSendLevelMIDI(UBYTE input, UBYTE mix, UWORD gainWord) = 0;
    // Only the inputs echo their matrix send levels.
    virtual void SendMatrixSendLevelMIDI(UBYTE, UBYTE, UWORD) {}
    // What the MIDI traces call an input.
    virtual const char* GetMIDIInputName() const = 0;
    void SendMIDI(std::initializer_list<unsigned char> bytes);
    // A control change of one NRPN parameter.
    void SendNRPN(UBYTE status, UBYTE number, UBYTE parameter, UBYTE value);
    // The leading half of a trailing stereo input.
    UBYTE LeadingInput(UBYTE input) const;
    bool IsMIDIInput(UBYTE input) const;
    bool IsMIDISend(UBYTE input, UBYTE mix) const;

    // A family of one parameter per input (or per input and bus): whether
    // method is in it and its index there.
    static bool InFamily(UWORD method, UWORD first, int count, int& index);
    bool HasLength(const cTVNetMessage& message, int length) const;
    static UWORD ReadFade(const cTVNetMessage& message);
    // A pan position with its optional fade, as a pan word.
    bool ReadPosition(const cTVNetMessage& message, UWORD& word, UWORD& frames) const;
    // A parameter message; the derived mixer decodes its own families and
    // passes the rest on. Returns whether the received message is informed.
    virtual bool HandleParameter(cTVNetMessage& message);
    // The value of a parameter for a new subscriber, as for HandleParameter.
    virtual bool FillParameter(UWORD method, UWORD& value, bool& isWord) const;
    // An image control of one input, with its gains and follow pan.
    void ApplyImageControl(UBYTE input, bool first, UWORD word, UWORD frames);
    // The inform of each family: method base + index, data as the family says.
    void InformBool(UWORD method, bool value);
    void InformByte(UWORD method, UBYTE value);
    void InformWord(UWORD method, UWORD word);
    void InformGain(UWORD method, GAIN gain, UWORD frames);
    void InformPan(UWORD method, const sPanXFade& pan, UWORD frames);
    void InformObjectsOfNewAuxPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames);
    // Marks a change-tracking flag of the input.
    void Mark(UBYTE input, int position);
    void MarkPan(UBYTE input, int position);
    bool IsPair(UBYTE input) const { return mAttributes[input].IsPair() && input + 1 < mNumberOfInputs; }
    bool IsStereoLeftBus(UBYTE bus, eMixType leftKind) const
    {
        return bus + 1 < NUMBER_OF_BUSES && mMixTypes[bus] == leftKind;
    }
    bool IsValidPAFLPair(UBYTE p) const;
    void TellMutedByDCAChanged(UBYTE input);
    // The input's coefficients into the two buses of PAFL pair p.
    void RecalculatePAFLPair(UBYTE input, UBYTE p);
    void SetPAFLPairOff(UBYTE input, UBYTE p, bool always);
    void StorePAFLState(UBYTE input, UBYTE p, bool on);
    void InformPAFLState(UBYTE input, UBYTE p);
    bool IsSilencedByDCA(UBYTE input) const;
    bool IsSilencedBySIP(UBYTE input) const;
    void UpdateCoefficient(UBYTE input, UBYTE bus, GAIN coefficient);
    // The stored switch of one send family of one input.
    void SetSendSwitch(UBYTE (sInputAttributes::*field)[NUMBER_OF_BUSES], UBYTE input, UBYTE bus, bool value,
                       eMixType leftKind);

    sInputAttributes* mAttributes;
    UBYTE mNumberOfInputs;
    const sMixerConfigurationSettings& mConfig;
    cMixerDriver* mDriver;
    cDCALevelsAndMutes* mDCA;
    cFollowPanSettings* mFollowPan;
    cReridOdoMIDIManager* mMIDIManager = nullptr;
    eMixType mMixTypes[NUMBER_OF_BUSES];
    UBYTE mFirstMainBus = 0;
    UBYTE mFirstPAFLBus = 0;
    bool mPAFLBusMuted[NUMBER_OF_PAFL_BUSES] = {};
    // Whether a scene update is tracking; mChangeTracking holds what changed.
    cChangeTracking mUpdateTracking;
    GAIN mDCAGain[NUMBER_OF_DCAS];
    bool mDCAMute[NUMBER_OF_DCAS] = {};
    bool mDCAPAFLState[NUMBER_OF_DCAS][NUMBER_OF_PAFL_BUSES] = {};
    bool mAFLMode[NUMBER_OF_PAFL_BUSES] = {};
    GAIN mAFLTrim[NUMBER_OF_PAFL_BUSES] = {};
    bool mFadeActive = false;
    UBYTE mTickDivider = 4;
    bool mAbsoluteUpdateInProgress = false;
    std::vector<GAIN> mRawGains[NUMBER_OF_BUSES];

private:
    struct sSectionBuses;

    bool HandlePAFLState(cTVNetMessage& message, UWORD index, bool mirror);
    // own: the switch family that the set-all family sets.
    bool HandleSetAll(const cTVNetMessage& message, UWORD own, UBYTE mix);

    // Fills the mains section; returns the next free bus.
    UBYTE SetupMainsAttribs(UBYTE first);
    UBYTE SetupRun(UBYTE first, int count, eMixType kind);
    UBYTE SetupStereoRun(UBYTE first, int count, eMixType left, eMixType right);
    void RampInput(UBYTE input, bool& moved);
    void RampSendLevel(sGainXFade (sInputAttributes::*gains)[NUMBER_OF_BUSES], UBYTE input, UBYTE bus, bool stereoBus,
                       bool& moved);
    void SetPanGains(sPanXFade (sInputAttributes::*pans)[NUMBER_OF_BUSES],
                     GAIN (sInputAttributes::*lefts)[NUMBER_OF_BUSES],
                     GAIN (sInputAttributes::*rights)[NUMBER_OF_BUSES], eMixType leftKind, sInputAttributes* attributes,
                     UBYTE input, UBYTE bus, bool pair, bool recalculate);
    void SetLawGains(sInputAttributes& attributes, UBYTE position, bool balance, GAIN& left, GAIN& right) const;
    void CopyImageGains(sInputAttributes* attributes, UBYTE input);
    std::unique_ptr<sInputAttributes[]> CopyOfLive() const;
    static std::unique_ptr<sInputAttributes[]> FreshRecords(int count);
    int ApplyInputBlock(sInputAttributes* attributes, UBYTE input, const cTVNetMessage& message, int offset,
                        const sMixerConfigurationSettings& stored, bool version1, bool copyMode, bool ignoreFilters);
    void WriteInputBlock(const sInputAttributes& attributes, cTVNetMessage& message, int& offset) const;
    void PerformRelativeSceneUpdate(const sInputAttributes* reference, const sInputAttributes* stored,
                                    sInputAttributes* result);
    void ReplyFail(const cTVNetMessage& request);
    UWORD GetStatusLength() const;

    UWORD* mFirstSentinel;
    UWORD* mSecondSentinel;
    std::vector<sInputSceneSafeRecallFilterBase> mChangeTracking;
    const cReridOdoSceneSafesOrRecallFilter& mSceneSafes;
    const cReridOdoSceneSafesOrRecallFilter& mUpdateFilter;
    cTVNetMessage mStatusMessage;
};

static_assert(sizeof(cMixer::sInputAttributes) == 2472, "an input's stored record is 2472 bytes");
