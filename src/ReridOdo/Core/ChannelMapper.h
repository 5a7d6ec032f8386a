#pragma once

#include "QZTCommon/AudioChannelType.h"
#include "QZTCommon/ChannelMapperBase.h"
#include "ReridOdo/Core/ReridOdoSceneSafesOrRecallFilter.h"

#include <QRecursiveMutex>

class cAudioCoreRX;
class cNonVolatileStorageManager;
class cOutputPolarity;
class cQSnakeStatusManager;
struct sQSnakeDeviceStatus;

// The rack's patch bay "Channel Mapper": the source of every patchable
// destination, kept in the storage image, and the router's trim coefficients.
// Not finished: the tables, their stored blocks and the default patch exist;
// the patch messages, the router's channel map, the status recall, talkback
// and the insert assignments come with patching.
class cChannelMapper : public cChannelMapperBase
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 390;
    // Parameter 0x100A + n publishes whether input n plays back from its
    // virtual sound-check input.
    static constexpr UWORD VIRTUAL_SOUND_CHECK_STATE_METHOD = 0x100A;
    static constexpr int NUMBER_OF_RTA_INPUTS = 16;
    static constexpr int NUMBER_OF_COEFFICIENTS = 1026;
    static constexpr int NUMBER_OF_DYNAMICS_INPUTS = 64;
    static constexpr int NUMBER_OF_RACK_INPUTS = 32;
    static constexpr int NUMBER_OF_EXTERNAL_TALK_TO_PAFL = 16;
    static constexpr int NUMBER_OF_IMX6_INPUTS = 4;
    static constexpr int NUMBER_OF_TALKBACK_GROUPS = 12;

    cChannelMapper(cNonVolatileStorageManager& storage, cAudioCoreRX* audioCore, cQSnakeStatusManager* qsnakeStatus,
                   cQSnakeStatusManager** qsnakeStatusList, const cReridOdoSceneSafesOrRecallFilter& updateFilter);
    ~cChannelMapper() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // Take the rack identification's current configurations.
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();

    // Patches left into RTA inputs first to first + 3 and right into the same
    // inputs + 8; first is 0 for the first analyser and 4 for the second.
    void ConfigureRTAInputs(UBYTE first, sAudioSource& left, sAudioSource& right);
    const sAudioSource& GetRTAInputSource(UBYTE index) const;

    // Preamp trims in the router's coefficient RAM; a gain of 0x8001 mutes.
    void SetReridOdoInputGain(UBYTE input, GAIN trim);
    // index is the channel plus 128 times the slot; portB selects the second block.
    void SetQSnakeInputGain(UWORD index, GAIN trim, bool portB);
    // The coefficient at a router address; 0 beyond the coefficient RAM.
    ULONG GetCoefficient(UWORD address) const;
    bool IsCoefficientRAMChanged() const;
    // What the USB driver does once the changes are transferred.
    void AcknowledgeCoefficientRAM();

    // Reprogram one output's patch point with its stored polarity.
    void NewLocalOutputPolarity(UBYTE output);
    void NewQSnake1Polarity(UBYTE output);
    void NewQSnake2Polarity(UBYTE output);
    void NewQSnakePortBPolarity(UBYTE slot, UBYTE output);

    cOutputPolarity* GetOutputPolarity() const { return mOutputPolarity; }

    // Until the status recall and expander patching come, the recall filters
    // are only kept and the last expander location noted.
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
    void QSnakeDeviceStatusChanged(int location, const sQSnakeDeviceStatus& /*status*/)
    {
        mLastQSnakeChangedLocation = location;
    }
    int GetLastQSnakeChangedLocation() const { return mLastQSnakeChangedLocation; }
    const sAudioSource* GetLocalOutputSources() const { return mLocalOutputSource; }
    const sAudioSource* GetPMXOutputSources() const { return mPMXOutputSource; }

private:
    struct sCoefficient
    {
        ULONG mValue = 0;
        bool mChanged = false;
    };

    void AllocateStoredTables(cNonVolatileStorageManager& storage);
    sAudioSource* AllocateSources(cNonVolatileStorageManager& storage, int count);
    void ConfigureDefaultMap();
    void SetTrim(int address, GAIN trim);

    cAudioCoreRX* mAudioCore;
    cQSnakeStatusManager* mQSnakeStatus;
    cQSnakeStatusManager** mQSnakeStatusList;
    const cReridOdoSceneSafesOrRecallFilter& mUpdateFilter;
    cOutputPolarity* mOutputPolarity = nullptr;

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

    mutable QRecursiveMutex mCoeffRAMMutex;
    sCoefficient mCoeffRAM[NUMBER_OF_COEFFICIENTS];
    bool mCoeffRAMChanged = false;
    sChannelMapperSceneSafeRecallFilter mRecallFilter;
    bool mInputRecallFilters[NUMBER_OF_INPUTS] = {};
    int mLastQSnakeChangedLocation = -1;

    // The dynamics units' audio inputs (parameter 0x1158) and their key inputs.
public:
    static constexpr UWORD DYNAMICS_UNIT_PATCH_METHOD = 0x1158;
    static constexpr int PATCH_ENTRY_LENGTH = 3;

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

    void EntrypointMessage(cTVNetMessage& message) override;
    // The no-source record for a unit out of range.
    const sAudioSource& GetDynamicsUnitInputSource(UBYTE unit) const;
    // Keys unit's two inputs from an input channel (0-127) or a mix (0-63), the
    // second from the next channel when stereo.
    void SetDynamicsSideChainSelect(unsigned char unit, bool stereo, eAudioChannelType type, unsigned char number);
    // unit below NUMBER_OF_DYNAMICS_INPUTS.
    sDynamicsKeyInput GetDynamicsKeyInput(UBYTE unit, bool second) const;
    bool AreDynamicsKeyInputsChanged() const;
    void AcknowledgeDynamicsKeyInputs();

private:
    // Stores the 64 sources a patch message carries; false when it is short.
    bool DynamicsUnitPatch(const cTVNetMessage& message);
    void SetDynamicsKeyInput(UBYTE unit, bool second, const sDynamicsKeyInput& input);

    sDynamicsKeyInput mDynamicsKeyInputs[2][NUMBER_OF_DYNAMICS_INPUTS];
    bool mDynamicsKeyInputsChanged = false;
    mutable QRecursiveMutex mDynamicsKeyMutex;
};
