#pragma once

#include "QZTCommon/MixerConfigurationSettings.h"
#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/GainXFade.h"
#include "TVNet/Core/NetObject.h"

class cFXSendMixer;
class cMixer;
class cMixMixer;
class cMonitorMixer;
class cNonVolatileStorageManager;
class cReridOdoMIDIManager;
class cReridOdoSceneSafesOrRecallFilter;

// "DCA Levels and Mutes": the rack's 32 DCA groups (gain with ramp, mute,
// force to 0 dB, PAFL selection) and the bus-wide PAFL and solo-in-place
// settings. It computes no coefficient: it hands every change to the mixers
// that own channels, which fold the DCAs into their gains, and it coordinates
// PAFL and solo in place between them.
class cDCALevelsAndMutes : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 788;
    static constexpr int NUMBER_OF_DCAS = 32;
    static constexpr int NUMBER_OF_PAFL_BUSES = 10;
    static constexpr UWORD GAIN_INDEX = 0;
    static constexpr UWORD MUTE_INDEX = 32;
    static constexpr UWORD PAFL_INDEX = 64;
    static constexpr UWORD PAFL_MIRROR_INDEX = 384;
    static constexpr UWORD ADD_MODE_INDEX = 704;
    static constexpr UWORD PAFL_ACTIVE_INDEX = 714;
    static constexpr UWORD CLEAR_PAFL_INDEX = 724;
    static constexpr UWORD INPUT_AFL_MODE_INDEX = 734;
    static constexpr UWORD OUTPUT_AFL_MODE_INDEX = 744;
    static constexpr UWORD FORCE_TO_ZERO_INDEX = 754;
    static constexpr UWORD SIP_STATE_INDEX = 786;
    static constexpr UWORD SIP_BUS_INDEX = 787;
    static constexpr UWORD FIRST_SENTINEL = 0x1964;
    static constexpr UWORD SECOND_SENTINEL = 0x6411;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr int STATUS_LENGTH = 129;
    static constexpr int FIRST_FORCED_DCA = 25;

    enum eSoloInPlaceState : ULONG
    {
        SIP_OFF = 0,
        SIP_ARMED = 1,
        SIP_ACTIVE = 2,
    };

    struct sDCAAttributes
    {
        sGainXFade mGain;
        UBYTE mMute;
        UBYTE mPAFL[NUMBER_OF_PAFL_BUSES];
        UBYTE mForceToZero;

        sDCAAttributes() { Reset(); }
        void Reset();
    };

    // The DCA's change-tracking marks for scene updates.
    struct sTracking
    {
        UBYTE mGain;
        UBYTE mMute;
        UBYTE mNameColour;
    };

    cDCALevelsAndMutes(cNonVolatileStorageManager& storage, const cReridOdoSceneSafesOrRecallFilter& sceneSafes,
                       const cReridOdoSceneSafesOrRecallFilter& storeFilter, const sMixerConfigurationSettings& config);
    ~cDCALevelsAndMutes() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // Links filled by the objects themselves when they are built.
    void SetInputMixer(cMixer* mixer) { mInputMixer = mixer; }
    cMixer* GetInputMixer() const { return mInputMixer; }
    void SetFXReturnMixer(cMixer* mixer) { mFXReturnMixer = mixer; }
    cMixer* GetFXReturnMixer() const { return mFXReturnMixer; }
    void SetFXSendMixer(cFXSendMixer* mixer) { mFXSendMixer = mixer; }
    cFXSendMixer* GetFXSendMixer() const { return mFXSendMixer; }
    void SetMonitorMixer(cMonitorMixer* mixer) { mMonitorMixer = mixer; }
    void SetMixMixer(cMixMixer* mixer) { mMixMixer = mixer; }
    cMixMixer* GetMixMixer() const { return mMixMixer; }
    void SetMIDIManager(cReridOdoMIDIManager* manager) { mMIDIManager = manager; }
    cReridOdoMIDIManager* GetMIDIManager() const { return mMIDIManager; }

    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }
    bool GetSuppressEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }

    void TellMixersOfSettings();

    // The engine MIDI manager's operations; numbers out of range are traced.
    void MIDISetDCAGroupGain(UBYTE dca, UWORD word);
    void MIDISetDCAGroupMute(UBYTE dca, bool on);
    void MIDIRequestDCAGroupGain(UBYTE dca);
    void MIDIRequestDCAGroupMute(UBYTE dca);

    // PAFL and solo-in-place coordination, called by the mixers.
    void CancelPAFLs(bool inputSide, UBYTE bus);
    void CancelPAFLOverride(UBYTE bus);
    void ClearPAFLs(UBYTE bus);
    void ClearDCAPAFLs(UBYTE bus);
    void SetPAFLActiveLEDS(UBYTE bus);
    void SetPAFLActiveLEDS();
    void ControlMonitorChannels(bool wedge, bool iem);
    bool IsPFLTrimActive(UBYTE bus) const;
    // caller: the mixer that changed it, which is not told back.
    void SetSoloInPlaceState(eSoloInPlaceState state, const void* caller);
    bool GetGlobalSIPActive() const;
    bool GetGlobalPAFLActive(UBYTE bus) const;
    void InformOtherObjectsOfSoloInPlaceState();

    UBYTE GetSoloInPlaceState() const { return UBYTE(mSoloInPlaceState); }
    UBYTE GetSoloInPlacePAFLBus() const { return *mSoloInPlaceBus; }
    bool GetDirty() const;
    bool IsTrackingChanges() const { return mChangeTracking.IsTracking(); }
    const sDCAAttributes& GetDCA(UBYTE dca) const { return mAttributes[dca]; }
    bool GetPAFLAddMode(UBYTE bus) const { return mAddMode[bus] != 0; }
    bool GetInputAFLMode(UBYTE bus) const { return mInputAFLMode[bus] != 0; }
    bool GetOutputAFLMode(UBYTE bus) const { return mOutputAFLMode[bus] != 0; }
    bool GetPAFLOverride(UBYTE bus) const { return mOverride[bus]; }
    bool IsRampActive() const { return mRampActive; }

    // live + b - a, with off counted as -99 dB and the result kept between
    // off (below -100 dB) and +10 dB.
    static GAIN AddRelativeGain(GAIN a, GAIN b, GAIN live);

private:
    static constexpr const char* NAME = "DCA Levels and Mutes";
    static constexpr UWORD ZERO_DB_WORD = 0x8000;

    void LoadDefaults();
    UBYTE PAFLBusCount() const;
    bool IsSIPBus(UBYTE bus) const { return mSoloInPlaceState != SIP_OFF && bus == *mSoloInPlaceBus; }
    void InformByte(UWORD index, UBYTE value);
    void InformWord(UWORD index, UWORD word);
    void TellMixersGain(UBYTE dca, GAIN gain);
    void TellMixersMute(UBYTE dca, bool mute);
    void TellMixersPAFL(UBYTE dca, UBYTE bus, bool on);
    void SetDCAGroupGain(cTVNetMessage& message, UBYTE dca);
    void SetDCAGroupMute(const cTVNetMessage& message, UBYTE dca);
    void SetDCAGroupForceToZerodB(const cTVNetMessage& message, UBYTE dca);
    void HandlePAFL(cTVNetMessage& message, UWORD index, bool mirror);
    bool SetDCAGroupPAFLState(bool on, UBYTE dca, UBYTE bus);
    void InputAFLMode(const cTVNetMessage& message, UBYTE bus);
    void OutputAFLMode(const cTVNetMessage& message, UBYTE bus);
    void SetSoloInPlaceState(cTVNetMessage& message);
    void SetSoloInPlacePAFLNumber(cTVNetMessage& message);
    void SoloInPlaceChangedInChannelMixers();
    // An input-side selection parks the bus's output-side ones.
    void ParkOutputSelections(UBYTE bus);
    bool IsPAFLIndicatorOn(UBYTE bus) const;
    bool FillParameter(UWORD index, cTVNetMessage& message) const;

    void GetStatus(const sDCAAttributes* attributes, const cTVNetMessage& request);
    // The offset past the block, 0 when it could not be read.
    int SetStatus(sDCAAttributes* attributes, const cTVNetMessage& message, bool update, bool ignoreSafes, int offset);
    bool IsGainSafe(bool update, bool ignoreSafes, UBYTE dca) const;
    bool IsMuteSafe(bool update, bool ignoreSafes, UBYTE dca) const;
    void SetTrackingChanges(const cTVNetMessage& message);
    void UpdateAbsoluteStatus(const cTVNetMessage& message);
    void UpdateRelativeStatus(const cTVNetMessage& message);

    const cReridOdoSceneSafesOrRecallFilter& mSceneSafes;
    const cReridOdoSceneSafesOrRecallFilter& mStoreFilter;
    const sMixerConfigurationSettings& mConfig;

    UWORD* mFirstSentinel;
    sDCAAttributes* mAttributes;
    UBYTE* mAddMode;
    UBYTE* mInputAFLMode;
    UBYTE* mOutputAFLMode;
    UBYTE* mSoloInPlaceBus;
    UWORD* mSecondSentinel;

    cMixer* mInputMixer = nullptr;
    cMixer* mFXReturnMixer = nullptr;
    cFXSendMixer* mFXSendMixer = nullptr;
    cMonitorMixer* mMonitorMixer = nullptr;
    cMixMixer* mMixMixer = nullptr;
    cReridOdoMIDIManager* mMIDIManager = nullptr;

    bool mOverride[NUMBER_OF_PAFL_BUSES] = {};
    bool mInputSideActive[NUMBER_OF_PAFL_BUSES] = {};
    bool mOutputSideActive[NUMBER_OF_PAFL_BUSES] = {};
    bool mRampActive = false;
    UBYTE mTickDivider = 4;
    sTracking mTracking[NUMBER_OF_DCAS] = {};
    cChangeTracking mChangeTracking;
    bool mSuppressEditorLocalDependencies = false;
    eSoloInPlaceState mSoloInPlaceState = SIP_OFF;
    cTVNetMessage mStatusMessage;
};

static_assert(sizeof(cDCALevelsAndMutes::sDCAAttributes) == 18, "a DCA's stored record is 18 bytes");
