#pragma once

#include "QZTCommon/AudioChannelType.h"
#include "QZTCommon/ChannelMapperBase.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/RouterStructures.h"

#include <QByteArray>
#include <QRecursiveMutex>

#include <algorithm>
#include <array>

class cAudioCoreRX;
class cChannelSelectorManager;
class cNonVolatileStorageManager;
class cOutputPolarity;
class cQSnakeStatusManager;
class cTVNetMessage;
struct sQSnakeDeviceStatus;

// The rack's patch bay "Channel Mapper": the source of every patchable
// destination, kept in the storage image, and the router model built from it
// (sequence RAM, channel map and coefficient RAM), with the input sources A-D,
// the virtual sound check, the insert and FX paths, the stereo rules, the
// talkback groups, the switching of the mix external inputs and the scene
// status.
class cChannelMapper : public cChannelMapperBase
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 390;
    // Parameter 0x100A + n publishes whether input n takes part in the
    // virtual sound check.
    static constexpr UWORD VIRTUAL_SOUND_CHECK_STATE_METHOD = 0x100A;
    // Whether talkback is active; the monitor mixer dims PAFL with it.
    static constexpr UWORD TALKBACK_ACTIVE_METHOD = 0x10F4;
    static constexpr int NUMBER_OF_RTA_INPUTS = 16;
    static constexpr int NUMBER_OF_COEFFICIENTS = 1026;
    static constexpr int NUMBER_OF_DYNAMICS_INPUTS = 64;
    static constexpr int NUMBER_OF_RACK_INPUTS = 32;
    static constexpr int NUMBER_OF_EXTERNAL_TALK_TO_PAFL = 16;
    static constexpr int NUMBER_OF_IMX6_INPUTS = 4;
    static constexpr int NUMBER_OF_TALKBACK_GROUPS = 12;
    static constexpr int NUMBER_OF_IO_MODULE_SLOTS = 3;
    static constexpr int CHANNEL_MAP_SIZE = 3730;
    static constexpr int NUMBER_OF_SEQUENCE_REGIONS = 20;

    // The router's address space: a port and an address within it.
    enum eChannelMapperPorts : UBYTE
    {
        PORT_MIXER = 0,
        PORT_INPUT_PROCESSOR = 1,
        PORT_MIX_PROCESSOR = 2,
        PORT_DELAY_UNIT = 3,
        PORT_SERIAL_IO = 4,
        PORT_RERIDODO = 5,
        PORT_IO_MODULE_1 = 6,
        PORT_IO_MODULE_2 = 7,
        PORT_IO_MODULE_3 = 8,
        PORT_GVNX = 9,
        PORT_MONITOR_PROCESSOR = 10,
        PORT_DYNAMICS_PROCESSOR = 12,
        PORT_FX = 13,
        PORT_QSNAKE = 14,
        PORT_MONITOR_AUDIO_SOURCES = 15,
        PORT_MUTE = 16,
    };

    // A run of router source addresses.
    struct sInputSource
    {
        UBYTE mPortNumber;
        UWORD mStartAddress;
        UWORD mNumberOfElements;
    };

    // One run of destination slots of the sequence RAM.
    struct sSequenceRegion
    {
        UBYTE mPort;
        UWORD mStart;
        UWORD mCount;
        UBYTE mStride;
    };

    // The parameters this object handles itself.
    enum eParameter : UWORD
    {
        INPUT_CHANNEL_A_PATCH = 0,
        ACTIVE_INPUT_CHANNEL_SOURCES = 4,
        VIRTUAL_SOUND_CHECK_PATCH = 5,
        VIRTUAL_SOUND_CHECK_RANGE_START = 6,
        VIRTUAL_SOUND_CHECK_RANGE_END = 7,
        VIRTUAL_SOUND_CHECK_RANGE_START_LIMITS = 8,
        VIRTUAL_SOUND_CHECK_RANGE_END_LIMITS = 9,
        VIRTUAL_INPUT_ACTIVE = 10,
        VIRTUAL_SOUND_CHECK_MODE = 138,
        VIRTUAL_SOUND_CHECK_PORT = 139,
        LOCAL_OUTPUT_PATCH = 140,
        INPUT_INSERT_RETURN_1_PATCH = 141,
        INPUT_INSERT_RETURN_2_PATCH = 142,
        IO_MODULE_1_OUTPUT_PATCH = 143,
        IO_MODULE_2_OUTPUT_PATCH = 144,
        IO_MODULE_3_OUTPUT_PATCH = 145,
        GVNX_OUTPUT_PATCH = 146,
        QSNAKE_1_OUTPUT_PATCH = 147,
        QSNAKE_2_OUTPUT_PATCH = 148,
        PMX_OUTPUT_PATCH = 149,
        MONO_GROUP_EXTERNAL_INPUT_PATCH = 150,
        STEREO_GROUP_EXTERNAL_INPUT_PATCH = 151,
        MONO_AUX_EXTERNAL_INPUT_PATCH = 152,
        STEREO_AUX_EXTERNAL_INPUT_PATCH = 153,
        MAIN_EXTERNAL_INPUT_PATCH = 154,
        MONO_MATRIX_EXTERNAL_INPUT_PATCH = 155,
        STEREO_MATRIX_EXTERNAL_INPUT_PATCH = 156,
        MONO_GROUP_INSERT_RETURN_PATCH = 157,
        STEREO_MATRIX_INSERT_RETURN_PATCH = 163,
        RACK_PATCH = 164,
        TALKBACK_PATCH = 165,
        TALKBACK_MIX_ROUTED = 166,
        TALKBACK_GROUP_MIX_ASSIGNS = 230,
        TALK = 242,
        TALK_2 = 243,
        TALKBACK_ACTIVE = 244,
        TALKBACK_ASSIGN_RESET = 245,
        SIGNAL_GENERATOR_ASSIGN = 246,
        FX_RETURN_IS_SHORT = 310,
        FX_SEND_IS_SHORT = 326,
        EXTERNAL_TALK_TO_PAFL_PATCH = 342,
        SURFACE_HEADPHONE_PAFL = 343,
        DYNAMICS_UNIT_PATCH = 344,
        IMX6_PATCH = 345,
        TALKBACK_ADDITIVE = 346,
        TALKBACK_GROUP_ACTIVE = 347,
        TALKBACK_GROUPS_ACTIVE = 359,
        TALKBACK_GROUP_NAME = 360,
        TALKBACK_GROUP_COLOUR = 372,
        TALKBACK_ACTIVATION = 384,
        TALKBACK_RESET_GROUP_1 = 385,
        SET_ALL_ACTIVE_INPUT_SOURCE = 386,
        SET_CHANNEL_ACTIVE_INPUT_SOURCE = 387,
        SET_CHANNEL_RANGE_ACTIVE_INPUT_SOURCE = 388,
        SET_CHANNEL_ARRAY_ACTIVE_INPUT_SOURCE = 389,
    };

    static constexpr int NUMBER_OF_FX_UNITS = 16;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int TALKBACK_GROUP_NAME_SIZE = 19;
    static constexpr int NUMBER_OF_MIX_TABLE_ENTRIES = 294;
    static constexpr UWORD STATUS_VERSION = 5;
    static constexpr int STATUS_LENGTH = 10332;
    // A mix external input is attenuated by this much while it is re-patched.
    static constexpr SWORD EXTERNAL_INPUT_SWITCH_ATTENUATION = -16384;

    // A source travels as its type byte and its big-endian number.
    static constexpr int PATCH_ENTRY_LENGTH = 3;
    // The dynamics units' audio inputs, as the dynamics pool links them.
    static constexpr UWORD DYNAMICS_UNIT_PATCH_METHOD = 0x1000 + DYNAMICS_UNIT_PATCH;

    // One key input of a dynamics unit in the channel map.
    struct sDynamicsKeyInput
    {
        UBYTE mPort = 0;
        UWORD mElement = 0;

        bool operator!=(const sDynamicsKeyInput& other) const
        {
            return mPort != other.mPort || mElement != other.mElement;
        }
    };

    cChannelMapper(cNonVolatileStorageManager& storage, cAudioCoreRX* audioCore, cQSnakeStatusManager* qsnakeStatus,
                   cQSnakeStatusManager** qsnakeStatusList, const cReridOdoSceneSafesOrRecallFilter& updateFilter);
    ~cChannelMapper() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    // Steps the muted changeovers of the mix external inputs.
    void ActionTick() override;

    // Tells every input and mix channel whether its insert is in use; the
    // audio core calls it once the channels exist.
    void SetInsertAssignments();
    // Which FX units run on short send and return paths, and which are
    // inserted; the flags are told to the FX mixers and FX managers.
    void CheckForLongReturnsSendsAndInsertedFX();
    bool IsFXReturnShort(int unit) const { return unit >= 0 && unit < NUMBER_OF_FX_UNITS && mFXReturnIsShort[unit]; }
    bool IsFXSendShort(int unit) const { return unit >= 0 && unit < NUMBER_OF_FX_UNITS && mFXSendIsShort[unit]; }

    // Active input sources; an input from 128 is ignored.
    bool SetChannelActiveInputSource(UBYTE input, eActiveInputSource source);
    void SetAllActiveInputSource(eActiveInputSource source);
    const sAudioSource* GetInputChannelSources(int slot) const;
    eActiveInputSource GetActiveInputSource(UBYTE input) const
    {
        return input < NUMBER_OF_INPUTS ? mActiveInputSource[input] : ACTIVE_INPUT_SOURCE_OFF;
    }

    // Virtual sound check.
    bool SetVirtualSoundCheckMode(eVirtualSoundCheckMode mode);
    bool SetVirtualInputActiveState(UBYTE input, bool active);
    eVirtualSoundCheckMode GetVirtualSoundCheckMode() const { return *mVirtualSoundCheckMode; }
    UBYTE GetVirtualSoundCheckPort() const { return *mVirtualSoundCheckPort; }
    UBYTE GetVirtualSoundCheckRangeStart() const { return *mVirtualSoundCheckRangeStart; }
    UBYTE GetVirtualSoundCheckRangeEnd() const { return *mVirtualSoundCheckRangeEnd; }

    // Talkback.
    bool GetTalk() const { return mTalk; }
    bool GetTalkbackAssignedAnyActiveGroup(UBYTE mix) const;
    bool GetTalkbackActive() const;
    int NumberOfTalkbackGroupsActive() const;
    bool IsTalkbackGroupActive(UBYTE group) const
    {
        return group < NUMBER_OF_TALKBACK_GROUPS && mTalkbackGroupActive[group] != 0;
    }
    bool IsTalkbackAssigned(UBYTE group, UBYTE mix) const
    {
        return group < NUMBER_OF_TALKBACK_GROUPS && mix < NUMBER_OF_MIXES &&
               mTalkbackGroupAssignments[NUMBER_OF_MIXES * group + mix] != 0;
    }
    QByteArray GetTalkbackGroupName(UBYTE group) const;
    UBYTE GetTalkbackGroupColour(UBYTE group) const
    {
        return group < NUMBER_OF_TALKBACK_GROUPS ? mTalkbackGroupColour[group] : 0;
    }
    bool IsSignalGeneratorAssigned(UBYTE mix) const
    {
        return mix < NUMBER_OF_MIXES && mSignalGeneratorAssignments[mix] != 0;
    }

    // Take the rack identification's current configurations.
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();

    // The channel selector manager registers itself; null until then, and
    // its relinks are skipped while it is null.
    void SetChannelSelectorManager(cChannelSelectorManager* manager) { mChannelSelectorManager = manager; }

    // Patches left into RTA inputs first to first + 3 and right into the same
    // inputs + 8; first is 0 for the first analyser and 4 for the second.
    void ConfigureRTAInputs(UBYTE first, sAudioSource& left, sAudioSource& right);
    const sAudioSource& GetRTAInputSource(UBYTE index) const;

    // Router model.
    UWORD GetChannelMapIndex(eChannelMapperPorts port) const;
    UWORD GetSequenceWord(UWORD index) const;
    RouterStructures::sChannelMap GetChannelMapEntry(UWORD index) const;
    void SetChannelMap(UWORD index, const RouterStructures::sChannelMap& entry);
    // The right side of a stereo destination passes offset 1.
    void ConfigurePatchBay(const sAudioSource& source, UWORD index, UBYTE offset, bool invert);
    void ConfigurePatchBay(const sAudioSource* sources, UWORD count, UWORD firstIndex, const bool* invert);
    bool IsChannelMapChanged() const;
    void AcknowledgeChannelMap();

    // Preamp trims in the router's coefficient RAM; a gain of 0x8001 mutes.
    void SetReridOdoInputGain(UBYTE input, GAIN trim);
    // index is the channel plus 128 times the slot; portB selects the second block.
    void SetQSnakeInputGain(UWORD index, GAIN trim, bool portB);
    // The coefficient at a router address; 0 beyond the coefficient RAM.
    ULONG GetCoefficient(UWORD address) const;
    bool IsCoefficientRAMChanged() const;
    // What the USB driver does once the changes are transferred.
    void AcknowledgeCoefficientRAM();
    // Cards without digitally assisted preamps run at unity trim.
    void QSnakeDeviceStatusChanged(int location, const sQSnakeDeviceStatus& status);

    // Preamp links: a rack or remote-link preamp feeding an output of a
    // gigabit-link card shares its settings with the far end; a preamp can be
    // zeroed once by linking it to "Zero dB Mic-Pre" and letting go again.
    void DoGainSharingLinking(UBYTE slot, UBYTE output, const sAudioSource& source, bool remove);
    static void LinkMicPreToZerodB(const sAudioSource& source, UBYTE remove);

    // Reprogram one output's patch point with its stored polarity.
    void NewLocalOutputPolarity(UBYTE output);
    void NewQSnake1Polarity(UBYTE output);
    void NewQSnake2Polarity(UBYTE output);
    void NewQSnakePortBPolarity(UBYTE slot, UBYTE output);

    // Side chains: of an input's gate or compressor, or a mix's compressor,
    // and of a dynamics processor; the second entry takes the next channel
    // for a stereo side chain.
    void SetSideChainSelect(bool compressor, eAudioChannelType ownerType, UBYTE ownerNumber, bool stereo,
                            eAudioChannelType sourceType, UBYTE sourceNumber);
    void SetDynamicsSideChainSelect(unsigned char unit, bool stereo, eAudioChannelType type, unsigned char number);
    // The no-source record for a unit out of range.
    const sAudioSource& GetDynamicsUnitInputSource(UBYTE unit) const;
    // unit below NUMBER_OF_DYNAMICS_INPUTS.
    sDynamicsKeyInput GetDynamicsKeyInput(UBYTE unit, bool second) const;
    // Whether a key input waits for the routing hardware; the acknowledgement
    // is the USB driver's, which takes every pending router change.
    bool AreDynamicsKeyInputsChanged() const;
    void AcknowledgeDynamicsKeyInputs() { AcknowledgeChannelMap(); }

    cOutputPolarity* GetOutputPolarity() const { return mOutputPolarity; }

    // Clears the change flags of the stored entries; the change tracking
    // switch stays as it is.
    void ResetSceneUpdateDirty();
    bool GetDirty() const;
    bool IsTrackingChanges() const { return mChangeTracking.IsTracking(); }

    // The recall filters protect sections of a recalled status.
    void SetRecallFilter(const sChannelMapperSceneSafeRecallFilter& filter) { mRecallFilter = filter; }
    const sChannelMapperSceneSafeRecallFilter& GetRecallFilter() const { return mRecallFilter; }
    // An input from 128 is ignored.
    void SetInputRecallFilter(UBYTE input, bool filter)
    {
        if (input < NUMBER_OF_INPUTS)
        {
            mInputRecallFilters[input] = filter;
        }
    }
    bool GetInputRecallFilter(UBYTE input) const { return input < NUMBER_OF_INPUTS && mInputRecallFilters[input]; }
    const sAudioSource* GetLocalOutputSources() const { return mLocalOutputSource; }
    const sAudioSource* GetPMXOutputSources() const { return mPMXOutputSource; }
    const sAudioSource* GetGVNXOutputSources() const { return mGVNXOutputSource; }
    const sAudioSource* GetIMX6InputSources() const { return mIMX6InputSource; }

private:
    static constexpr UWORD FIRST_SENTINEL = 12897;
    static constexpr UWORD SECOND_SENTINEL = 14228;
    static constexpr SLONG UNITY = 1 << 27;

    // The change flags of one stored table's entries, which the readers set.
    template <int N> struct sChangeFlags
    {
        bool mFlags[N] = {};
        void Clear() { std::fill(mFlags, mFlags + N, false); }
    };

    void AllocateStoredTables(cNonVolatileStorageManager& storage);
    sAudioSource* AllocateSources(cNonVolatileStorageManager& storage, int count);
    void ConfigureDefaultMap();
    void SetTrim(int address, GAIN trim);
    void SetCoefficientPair(int address, SLONG coefficient);
    void BuildSequenceRAM();
    void PatchEverything();
    bool ResolveSource(sAudioSource& source, UBYTE offset, sInputSource& point, UWORD& coefficientBase) const;
    sInputSource DetermineInputSourceFromMixAudioSource(sAudioSource& source) const;
    sInputSource DetermineInputSourceFromFXSendSource(sAudioSource& source, int offset) const;
    // A fixed route: unity, not muted, not inverted.
    void SetFixedRoute(UWORD index, UBYTE port, UWORD address);
    // Output polarity flags by output group: local, remote link 1 and 2,
    // then the three I/O module slots.
    enum ePolarityGroup
    {
        NO_POLARITY = -1,
        POLARITY_LOCAL = 0,
        POLARITY_QSNAKE_1 = 1,
        POLARITY_QSNAKE_2 = 2,
        POLARITY_IO_MODULE_1 = 3,
    };
    bool IsOutputInverted(int group, int output) const;

    // Re-patch operations: each writes one table into the router.
    void ConfigureInputPatchBay();
    void ConfigureInputInsertReturn1PatchBay();
    void ConfigureInputInsertReturn2PatchBay();
    void ConfigureReridOdoOutputPatchBay();
    void ConfigureIOModuleOutputPatchBay(UBYTE slot);
    void ConfigureIOModuleOutput(UBYTE slot, UBYTE output);
    void ConfigureGVNXOutputPatchBay();
    void ConfigureGVNXOutput(int output);
    void ConfigureQSnake1OutputPatchBay();
    void ConfigureQSnake2OutputPatchBay();
    void ConfigurePMXOutputPatchBay();
    void ConfigureiMX6PatchBay();
    void ConfigureDynamicsInputs();
    void ConfigureRackInputPatchBay();
    void ConfigureMixExternalInputPatchBay();
    void ConfigureMixInsertReturnPatchBay();
    void ConfigureMixTablePatchBay(UWORD firstIndex, bool pafl, const sAudioSource* const* tables);
    void ConfigureExternalTalkToPAFLPatchBay();
    void ConfigureMixerInputs();
    void ConfigureMixChannelInputs();
    void ConfigureDelays();
    void ConfigureFixedRouting();
    void ConfigureMonitorProcessorInputs();
    void ConfigureReridOdoHeadphoneOutput();
    void ConfigureMutedRTAInputs();
    void WriteSideChain(UWORD firstIndex, UWORD secondIndex, const sInputSource& point, UBYTE number, bool stereo);

    // A new mixer configuration: talkback keys follow the mixes, stereo
    // mains must take stereo sources.
    void TalkbackAssignRemap(const sMixerConfigurationSettings& settings);
    void ConfigureTalkbackDefaults();

    // Input sources A-D and the active source.
    sAudioSource* InputSourceTable(int slot) const;
    void LinkInputPreamp(UBYTE input, bool remove);
    void PatchInputChannel(UBYTE input);
    void RepatchRecordOutputs();
    bool InputChannelSourcePatch(const cTVNetMessage& message, UWORD& position, int slot);
    bool ActiveInputChannelSources(const cTVNetMessage& message, bool& overruled);
    bool ApplyActiveSources(const UBYTE* requested, bool& overruled);
    bool SetPairActiveInputSource(UBYTE input, eActiveInputSource source, bool& called);
    void FinishActiveSourceChange(bool anyPatched, bool called);
    void FullInputChannelPatch(const cTVNetMessage& message, UWORD& position, UBYTE version, const bool* applyActive,
                               bool applyPatch, bool* changed);
    void HandleActiveSourceParameter(UWORD parameter, cTVNetMessage& message);

    // Virtual sound check.
    bool VirtualSoundCheckPatch(const cTVNetMessage& message, UWORD& position);
    bool VirtualInputChannelPatch(const cTVNetMessage& message, UWORD& position);
    bool VirtualSoundCheckOutputPatch(const cTVNetMessage& message, UWORD& position);
    void SetVirtualSoundCheckRangeStart(UBYTE start);
    void SetVirtualSoundCheckRangeEnd(UBYTE end);
    void SetVirtualSoundCheckPort(UBYTE port);
    void RepatchAfterVirtualSoundCheckChange();
    void InformObjectsOfVirtualSoundCheckPatch();
    bool HandleVirtualSoundCheckParameter(UWORD parameter, cTVNetMessage& message);

    // Insert returns and the FX paths.
    bool InputInsertReturnPatch(const cTVNetMessage& message, UWORD& position, int which);
    bool MixInsertReturnPatch(const cTVNetMessage& message, UWORD& position, eChannelStripType type, int count);
    void AssignInputInsert(int which, UBYTE input);
    void AssignMixInsert(int bus, const sAudioSource& source);
    void MarkFXOutputsLong(const sAudioSource* table, int count, bool* shortReturn) const;

    // Stereo rules.
    struct sInputValidation
    {
        bool mActive = false;
        bool mSlots[4] = {};
        bool mVirtual = false;
        bool mInsertReturns[2] = {};
        bool mRackInputs = false;
        bool mDynamicsInputs = false;
    };
    struct sMainsValidation
    {
        bool mExternalInputs = false;
        bool mInsertReturns = false;
        bool mRackInputs = false;
        bool mDynamicsInputs = false;
    };
    static bool AreStereoAlignmentRulesBroken(const sAudioSource* table, UWORD left);
    void ValidateInputsForStereoRules(UBYTE left, sInputValidation& result);
    void TakeActionAfterInputStereoValidation(const sInputValidation& result);
    void ValidateMainsForStereoRules(UBYTE main, UBYTE bus, sMainsValidation& result);
    void TakeActionAfterMainsStereoValidation(const sMainsValidation& result);
    // A table the stereo rules clear, with its change flags and size.
    struct sPairTable
    {
        sAudioSource* mTable;
        bool* mChanged;
        int mCount;
    };
    void ClearPair(const sPairTable& table, UWORD left);
    bool ValidateInsertReturnPair(const sPairTable& table, eAudioSourceType sendType, UWORD left, bool& rackInputs,
                                  bool& dynamicsInputs);
    bool RemoveInsertAndRevertToNonDualFX(const sPairTable& table, eAudioSourceType sendType, UWORD left);
    bool RemoveInsertAndRevertToNonDynamics(const sAudioSource* table, eAudioSourceType sendType, UWORD left);

    // Talkback and the mix external inputs.
    bool HandleTalkbackParameter(UWORD parameter, cTVNetMessage& message);
    bool IsTalkbackRoutedWith(UBYTE mix, int group, bool active) const;
    void TalkbackTalkChanged();
    bool TalkbackUpdateActiveGroup(UBYTE group, bool active);
    void TalkbackNormalizeSelectedGroupsForNonAdditive();
    bool SetTalkbackAssignState(UBYTE group, UBYTE mix, bool assign, bool announceMix);
    bool SetTalkbackAssigned(UBYTE group, UBYTE mix, bool assign);
    void NotifyOthersOfTalkbackActivation(bool assignmentsOnly);
    void InformTalkbackNumberOfGroupsActive();
    void SendTalkbackActive();
    void InformTalkbackMixAssignsByGroup(UBYTE group);
    void InformTalkbackGroupName(UBYTE group);
    void InformAllTalkbackState();
    void SetTalkbackGroupName(UBYTE group, const char* name, int length);
    bool HoldsExternalInput(UBYTE mix) const;
    void ScheduleExternalInput(UBYTE mix);
    void ChangeExternalInputSource(UBYTE mix);

    // Announcements, the values for new subscribers and the scene status.
    // Fills the message with the parameter's value; false for a parameter
    // without one.
    bool FillParameterValue(cTVNetMessage& message, UWORD parameter) const;
    void Announce(UWORD parameter);
    void InformObjectsOfChannelPatch(UWORD parameter) { Announce(parameter); }
    void InformActiveSources() { Announce(ACTIVE_INPUT_CHANNEL_SOURCES); }
    static void FillInMessageData(cTVNetMessage& message, const sAudioSource* table, int count, int& position);
    std::array<const sAudioSource*, 7> MixTables(bool insertReturns) const;
    void WriteStatus(cTVNetMessage& message) const;
    void GetStatus(const cTVNetMessage& request);
    void SetStatus(const cTVNetMessage& message, bool forced, int offset);
    void SetStatusExtractFilters(const cTVNetMessage& message);
    void ApplyStatusTalkback(const cTVNetMessage& message, UWORD& position, UBYTE version);
    void SetTrackingChanges(const cTVNetMessage& message);
    void UpdateCurrentStore(const cTVNetMessage& stored);
    bool IsUpdateFlagSet(int flag) const;
    // Messages.
    bool HandleParameter(UWORD parameter, cTVNetMessage& message);
    bool IsLongEnough(const cTVNetMessage& message, int length) const;
    static sAudioSource ReadSource(const cTVNetMessage& message, UWORD& position);
    bool CanUpdateEvenIfInsertSend(eAudioSourceType oldType, eAudioSourceType newType) const;
    bool RouterOutputPatch(const cTVNetMessage& message, UWORD& position, sAudioSource* table, bool* changed, int count,
                           UWORD firstIndex, int polarityGroup);
    void ConfigureOutputs(const sAudioSource* table, int count, UWORD firstIndex, int polarityGroup);
    bool IOPortOutputPatch(const cTVNetMessage& message, UWORD& position, UBYTE slot);
    bool GVNXOutputPatch(const cTVNetMessage& message, UWORD& position);
    bool MixExternalInputPatch(const cTVNetMessage& message, UWORD& position, eChannelStripType type, int count);
    bool RackPatch(const cTVNetMessage& message, UWORD& position);
    bool TalkbackPatch(const cTVNetMessage& message, UWORD& position);
    bool ExternalTalkToPAFLPatch(const cTVNetMessage& message, UWORD& position, UBYTE version);
    void SetSurfaceHeadphonePAFLNumber(const cTVNetMessage& message);
    sAudioSource* IOModuleOutputTable(UBYTE slot) const;
    // The external-input table, its change flags and how many such mixes the
    // configuration has, by strip type.
    struct sMixTable
    {
        sAudioSource* mTable;
        bool* mChanged;
        int mConfigured;
        bool mStereo;
    };
    sMixTable GetExternalInputTable(eChannelStripType type);
    sMixTable GetInsertReturnTable(eChannelStripType type);
    // The right side of a stereo mix takes the next source, but a mono mix
    // output feeds both sides.
    static UBYTE RightSideOffset(const sAudioSource& source);

    cAudioCoreRX* mAudioCore;
    cQSnakeStatusManager* mQSnakeStatus;
    cQSnakeStatusManager** mQSnakeStatusList;
    const cReridOdoSceneSafesOrRecallFilter& mUpdateFilter;
    cOutputPolarity* mOutputPolarity = nullptr;
    cChannelSelectorManager* mChannelSelectorManager = nullptr;

    UWORD* mFirstSentinel = nullptr;
    UWORD* mSecondSentinel = nullptr;
    sAudioSource* mTalkbackInputSource = nullptr;
    sAudioSource* mRackInputSource = nullptr;
    sAudioSource* mExternalTalkToPAFLSource = nullptr;
    UBYTE* mTalkbackGroupAssignments = nullptr;
    UBYTE* mTalkbackGroupActive = nullptr;
    UBYTE* mSignalGeneratorAssignments = nullptr;
    sAudioSource* mDynamicsUnitInputSource = nullptr;
    sAudioSource* mIMX6InputSource = nullptr;
    UBYTE* mTalkbackAdditiveMode = nullptr;

    sAudioSource mRTAInputSource[NUMBER_OF_RTA_INPUTS];
    char* mTalkbackGroupName[NUMBER_OF_TALKBACK_GROUPS] = {};
    UBYTE* mTalkbackGroupColour = nullptr;

    bool mTalk = false;
    cChangeTracking mChangeTracking;
    bool mFXReturnIsShort[NUMBER_OF_FX_UNITS] = {};
    bool mFXSendIsShort[NUMBER_OF_FX_UNITS] = {};
    bool mFXInserted[NUMBER_OF_FX_UNITS] = {};

    // The muted changeover of each mix external input.
    enum eExternalInputState : ULONG
    {
        EXTERNAL_INPUT_IDLE = 0,
        EXTERNAL_INPUT_SWITCHING = 1,
        EXTERNAL_INPUT_SWITCHED = 2,
    };
    eExternalInputState mExternalInputState[NUMBER_OF_MIXES] = {};
    UBYTE mExternalInputCountdown[NUMBER_OF_MIXES] = {};
    bool mExternalInputPending = false;

    // Status recall state the insert-send guard reads.
    bool mApplyingStatus = false;
    bool mForcedStatus = false;

    sChangeFlags<NUMBER_OF_INPUTS> mActiveInputSourceChanged;
    sChangeFlags<NUMBER_OF_INPUTS> mInputSourceChanged[4];
    sChangeFlags<NUMBER_OF_INPUTS> mVirtualInputSourceChanged;
    sChangeFlags<NUMBER_OF_VIRTUAL_OUTPUTS> mVirtualOutputSourceChanged;
    sChangeFlags<NUMBER_OF_INPUTS> mVirtualInputActiveChanged;
    sChangeFlags<1> mVirtualSoundCheckRangeChanged;
    sChangeFlags<1> mVirtualSoundCheckPortChanged;
    sChangeFlags<NUMBER_OF_INPUTS> mInsertReturnChanged[2];
    sChangeFlags<NUMBER_OF_MONO_GROUPS> mMonoGroupInsertReturnChanged;
    sChangeFlags<NUMBER_OF_STEREO_GROUPS> mStereoGroupInsertReturnChanged;
    sChangeFlags<NUMBER_OF_MONO_AUXES> mMonoAuxInsertReturnChanged;
    sChangeFlags<NUMBER_OF_STEREO_AUXES> mStereoAuxInsertReturnChanged;
    sChangeFlags<NUMBER_OF_MAINS> mMainInsertReturnChanged;
    sChangeFlags<NUMBER_OF_MONO_MATRICES> mMonoMatrixInsertReturnChanged;
    sChangeFlags<NUMBER_OF_STEREO_MATRICES> mStereoMatrixInsertReturnChanged;
    sChangeFlags<NUMBER_OF_TALKBACK_GROUPS> mTalkbackGroupChanged;
    sChangeFlags<1> mTalkbackActiveChanged;
    sChangeFlags<1> mTalkbackAdditiveChanged;
    sChangeFlags<NUMBER_OF_LOCAL_OUTPUTS> mLocalOutputChanged;
    sChangeFlags<NUMBER_OF_IO_MODULE_OUTPUTS> mIOModuleOutputChanged[NUMBER_OF_IO_MODULE_SLOTS];
    sChangeFlags<NUMBER_OF_GVNX_OUTPUTS> mGVNXOutputChanged;
    sChangeFlags<NUMBER_OF_QSNAKE_OUTPUTS> mQSnake1OutputChanged;
    sChangeFlags<NUMBER_OF_QSNAKE_OUTPUTS> mQSnake2OutputChanged;
    sChangeFlags<NUMBER_OF_PMX_OUTPUTS> mPMXOutputChanged;
    sChangeFlags<NUMBER_OF_MONO_GROUPS> mMonoGroupExternalInputChanged;
    sChangeFlags<NUMBER_OF_STEREO_GROUPS> mStereoGroupExternalInputChanged;
    sChangeFlags<NUMBER_OF_MONO_AUXES> mMonoAuxExternalInputChanged;
    sChangeFlags<NUMBER_OF_STEREO_AUXES> mStereoAuxExternalInputChanged;
    sChangeFlags<NUMBER_OF_MAINS> mMainExternalInputChanged;
    sChangeFlags<NUMBER_OF_MONO_MATRICES> mMonoMatrixExternalInputChanged;
    sChangeFlags<NUMBER_OF_STEREO_MATRICES> mStereoMatrixExternalInputChanged;
    sChangeFlags<NUMBER_OF_RACK_INPUTS> mRackInputChanged;
    sChangeFlags<1> mTalkbackInputChanged;
    sChangeFlags<NUMBER_OF_EXTERNAL_TALK_TO_PAFL> mExternalTalkToPAFLChanged;
    sChangeFlags<NUMBER_OF_DYNAMICS_INPUTS> mDynamicsUnitInputChanged;
    sChangeFlags<NUMBER_OF_IMX6_INPUTS> mIMX6InputChanged;

    // The router; the sequence RAM is written once, at construction.
    UWORD mSequenceRAM[CHANNEL_MAP_SIZE] = {};
    mutable QRecursiveMutex mChannelMapMutex;
    RouterStructures::sChannelMap mChannelMap[CHANNEL_MAP_SIZE];
    bool mChannelMapChanged = false;
    mutable QRecursiveMutex mCoeffRAMMutex;
    RouterStructures::sCoeffRAM mCoeffRAM[NUMBER_OF_COEFFICIENTS];
    bool mCoeffRAMChanged = false;

    sChannelMapperSceneSafeRecallFilter mRecallFilter;
    bool mInputRecallFilters[NUMBER_OF_INPUTS] = {};
    // Method 20 protects everything but the sections it names.
    sChannelMapperSceneSafeRecallFilter mSavedRecallFilter;
    bool mSavedInputRecallFilters[NUMBER_OF_INPUTS] = {};
};
