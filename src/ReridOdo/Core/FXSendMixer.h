#pragma once

#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/GainXFade.h"
#include "TVNet/Core/NetObject.h"

class cDCALevelsAndMutes;
class cFXSendMixerDriver;
class cNonVolatileStorageManager;
class cReridOdoMIDIManager;

// "FX Send Mixer": the master section of the 16 effect sends (level with
// fade, mute, DCA membership, wedge, in-ear and PAFL selection), kept in the
// storage image. It folds the DCAs into one total gain per send and has its
// driver write that gain and the send's feeds to PAFL buses 0 and 1.
class cFXSendMixer : public cNetObject
{
public:
    static constexpr int NUMBER_OF_SENDS = 16;
    static constexpr int NUMBER_OF_DCAS = 32;
    static constexpr int NUMBER_OF_PAFL_BUSES = 10;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 912;
    static constexpr UWORD GAIN_INDEX = 0;
    static constexpr UWORD MUTE_INDEX = 16;
    static constexpr UWORD PAFL_INDEX = 32;
    static constexpr UWORD PAFL_MIRROR_INDEX = 192;
    static constexpr UWORD DCA_INDEX = 352;
    static constexpr UWORD MUTED_BY_DCA_INDEX = 864;
    static constexpr UWORD WEDGE_INDEX = 880;
    static constexpr UWORD IEM_INDEX = 896;
    static constexpr UWORD FIRST_SENTINEL = 26404;
    static constexpr UWORD SECOND_SENTINEL = 29747;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr int SEND_STATUS_LENGTH = 37;
    static constexpr int STATUS_LENGTH = 1 + NUMBER_OF_SENDS * SEND_STATUS_LENGTH;
    static constexpr GAIN OFF = sGainXFade::OFF;

    struct sFXSendAttributes
    {
        sGainXFade mGain;
        UBYTE mMute;
        UBYTE mPAFL[NUMBER_OF_PAFL_BUSES];
        UBYTE mInDCAGroup[NUMBER_OF_DCAS];
        UBYTE mWedge;
        UBYTE mIEM;
        UBYTE mPadding;

        sFXSendAttributes() : mGain{OFF, OFF, 0} { Reset(); }
        void Reset();
    };

    cFXSendMixer(cFXSendMixerDriver* driver, cNonVolatileStorageManager& storage,
                 const sMixerConfigurationSettings& config, cDCALevelsAndMutes* dca,
                 const cReridOdoSceneSafesOrRecallFilter& sceneSafes,
                 const cReridOdoSceneSafesOrRecallFilter& storeFilter);
    ~cFXSendMixer() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetMIDIManager(cReridOdoMIDIManager* manager) { mMIDIManager = manager; }
    cReridOdoMIDIManager* GetMIDIManager() const { return mMIDIManager; }
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }
    bool GetSuppressEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }

    // Setters; numbers out of range are traced and ignored.
    void SetFXSendGain(UBYTE send, GAIN gain, UWORD frames);
    void SetFXSendMute(UBYTE send, bool on, bool tellMIDI);
    void SetDCAGroupAssign(UBYTE dca, UBYTE send, bool on);

    // From the DCA object.
    void SetDCAGroupGain(UBYTE dca, GAIN gain);
    void SetDCAGroupMute(UBYTE dca, bool mute);
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on);
    void SetAFLMode(bool afl, UBYTE bus);
    void CancelPAFLs(UBYTE bus, bool force);
    void StashAndClearMixPAFLS(UBYTE bus);
    void RestoreMixPAFLS(UBYTE bus);
    bool GetGlobalPAFLActive(UBYTE bus) const;
    void SoloInPlaceStateChanged();
    // From the monitor manager.
    void MutePAFLBuss(bool mute, UBYTE bus);
    bool IsPAFLBusMuted(UBYTE bus) const { return bus < NUMBER_OF_PAFL_BUSES && mPAFLBusMuted[bus]; }

    // From the engine MIDI manager.
    void MIDISetMainGain(UBYTE send, UWORD word);
    void MIDISetMainMute(UBYTE send, bool on);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE send, bool on);
    void MIDIRequestMainGain(UBYTE send);
    void MIDIRequestMainMute(UBYTE send);

    bool IsChannelMutedByDCA(UBYTE send) const;
    bool AreAnyFXSendsInDCAGroup(UBYTE dca) const;
    bool IsPAFLActive(UBYTE send, UBYTE bus) const;
    GAIN CalculateTotalMainGain(UBYTE send) const;
    bool GetDirty() const;
    // Writes the send's total gain, and its feed to PAFL bus 0 or 1.
    void SetSendLevel(UBYTE send);
    void SetPAFLLevel(UBYTE send, UBYTE bus);
    // Every send back to its reset values, nobody informed.
    void NewMixerConfiguration();

    const sFXSendAttributes& GetSend(UBYTE send) const { return mAttributes[send]; }
    bool IsRampActive() const { return mRampActive; }

private:
    static constexpr const char* NAME = "FX Send Mixer";

    bool IsSend(UBYTE send) const;
    void RefreshPAFLLevels(UBYTE send);
    void MutedByDCAChanged(UBYTE send);
    void InformByte(UWORD index, UBYTE value);
    void InformWord(UWORD index, UWORD word);
    void InformPAFL(UBYTE send, UBYTE bus);
    void HandleGain(const cTVNetMessage& message, UBYTE send);
    // False when the selection is refused (answered 0).
    bool SetFXSendPAFL(const cTVNetMessage& message, UWORD index);
    void HandlePAFL(cTVNetMessage& message, UWORD index, bool mirror);
    bool FillParameter(UWORD index, cTVNetMessage& message) const;
    const sFXSendSceneSafeRecallFilter& GetFXSendSceneSafeRecallFilter(bool update, UBYTE send) const;

    void GetStatus(const sFXSendAttributes* attributes, const cTVNetMessage& request);
    // The offset past the block, 0 when it could not be read.
    int SetStatus(sFXSendAttributes* attributes, const cTVNetMessage& message, bool update, bool ignoreSafes,
                  int offset);
    void SetTrackingChanges(const cTVNetMessage& message);
    void UpdateAbsoluteStatus(const cTVNetMessage& message);
    void UpdateRelativeStatus(const cTVNetMessage& message);

    cFXSendMixerDriver* mDriver;
    const sMixerConfigurationSettings& mConfig;
    cDCALevelsAndMutes* mDCA;
    const cReridOdoSceneSafesOrRecallFilter& mSceneSafes;
    const cReridOdoSceneSafesOrRecallFilter& mStoreFilter;
    cReridOdoMIDIManager* mMIDIManager = nullptr;

    UWORD* mFirstSentinel;
    sFXSendAttributes* mAttributes;
    UWORD* mSecondSentinel;

    GAIN mDCAGain[NUMBER_OF_DCAS];
    bool mDCAMute[NUMBER_OF_DCAS] = {};
    bool mDCAPAFLState[NUMBER_OF_DCAS][NUMBER_OF_PAFL_BUSES] = {};
    bool mAFLMode[NUMBER_OF_PAFL_BUSES];
    bool mStash[NUMBER_OF_SENDS][NUMBER_OF_PAFL_BUSES] = {};
    bool mPAFLBusMuted[NUMBER_OF_PAFL_BUSES] = {};
    bool mRampActive = false;
    UBYTE mTickDivider = 4;
    sFXSendSceneSafeRecallFilter mTracking[NUMBER_OF_SENDS];
    cChangeTracking mChangeTracking;
    bool mSuppressEditorLocalDependencies = false;
    cTVNetMessage mStatusMessage;
};

static_assert(sizeof(cFXSendMixer::sFXSendAttributes) == 52, "a send's stored record is 52 bytes");
