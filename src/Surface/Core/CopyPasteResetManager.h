#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "Surface/Core/CopyPasteResetTypes.h"
#include "TVNet/Core/SeekObject.h"

#include <QByteArray>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class cUserIdentification;

// "Copy Paste Reset Manager": runs the surface's copy, paste and reset
// requests one network object at a time. A copy reads the status of each
// object of the source channel and keeps it; a paste writes the kept statuses
// into another channel's objects; a reset puts objects back to their defaults.
// Finished tasks are reported on 0x1003, refusals on 0x1004.
class cCopyPasteResetManager : public cSeekObject
{
public:
    static constexpr const char* OBJECT_NAME = "Copy Paste Reset Manager";
    static constexpr int NUMBER_OF_PARAMETERS = 11;
    static constexpr UWORD COPY_METHOD = 0x1000;
    static constexpr UWORD PASTE_METHOD = 0x1001;
    static constexpr UWORD RESET_METHOD = 0x1002;
    static constexpr UWORD TASK_COMPLETE_METHOD = 0x1003;
    static constexpr UWORD STATUS_METHOD = 0x1004;
    static constexpr UWORD PREAMP_SET_STATUS_METHOD = 0x100;
    static constexpr int REQUEST_LENGTH = 3;
    // A status reply that has not come within about five seconds of action
    // ticks is given up, so one lost reply cannot stall every later request.
    static constexpr int REPLY_TIMEOUT_TICKS = 250;
    static constexpr int OBJECT_NAME_SIZE = 128;

    // One network object's worth of processing.
    enum eCopyPasteResetDataType : ULONG
    {
        NO_DATA_TYPE = 0,
        PREAMP_DATA_TYPE = 1,
        DIGITAL_ATTENUATOR_DATA_TYPE = 2,
        STEREO_IMAGE_DATA_TYPE = 3,
        PREAMP_MODEL_DATA_TYPE = 4,
        HPF_DATA_TYPE = 5,
        LPF_DATA_TYPE = 6,
        GATE_DATA_TYPE = 7,
        GATE_SC_DATA_TYPE = 8,
        GATE_SC_SOURCE_DATA_TYPE = 9,
        PEQ_DATA_TYPE = 10,
        PEQ_LF_GAIN_DATA_TYPE = 11,
        PEQ_LM_GAIN_DATA_TYPE = 12,
        PEQ_HM_GAIN_DATA_TYPE = 13,
        PEQ_HF_GAIN_DATA_TYPE = 14,
        GEQ_DATA_TYPE = 15,
        COMPRESSOR_DATA_TYPE = 16,
        COMPRESSOR_SC_SOURCE_DATA_TYPE = 17,
        DELAY_DATA_TYPE = 18,
        DIRECT_OUT_DATA_TYPE = 19,
        MIX_ASSIGNMENTS_DATA_TYPE = 20,
        MIDI_STRIP_DATA_TYPE = 21,
        FX_UNIT_PEQ_DATA_TYPE = 22,
        FX_UNIT_PEQ_LF_GAIN_DATA_TYPE = 23,
        FX_UNIT_PEQ_LM_GAIN_DATA_TYPE = 24,
        FX_UNIT_PEQ_HM_GAIN_DATA_TYPE = 25,
        FX_UNIT_PEQ_HF_GAIN_DATA_TYPE = 26,
        METERING_BALLISTICS_DATA_TYPE = 27,
        DYNAMICS_INSERT_A_DATA_TYPE = 28,
        DYNAMICS_INSERT_B_DATA_TYPE = 29,
        AMM_PRIORITY_DATA_TYPE = 30,
        UNDO_STORE_SCENE_DATA_TYPE = 31,
        NEQ12_BAND_1_GAIN_DATA_TYPE = 32,
        NEQ12_BAND_12_GAIN_DATA_TYPE = 43,
        NUMBER_OF_DATA_TYPES = 44
    };

    enum eCommandType : ULONG
    {
        GET_STATUS_COMMAND = 0,
        SET_STATUS_COMMAND = 1,
        RESET_STATUS_COMMAND = 2,
        CLEAR_COPY_STATE_COMMAND = 3,
        UPDATE_COPY_STATE_COMMAND = 4,
        COPY_COMPLETE_COMMAND = 5,
        PASTE_COMPLETE_COMMAND = 6,
        RESET_COMPLETE_COMMAND = 7
    };

    enum eEvent
    {
        OK_EVENT = 0,
        FAIL_EVENT = 1
    };

    enum eState : ULONG
    {
        IDLE_STATE = 0,
        FIND_GET_STATUS_OBJECT_STATE = 1,
        WAIT_STATUS_REPLY_STATE = 2,
        FIND_SET_STATUS_OBJECT_STATE = 3,
        FIND_RESET_OBJECT_STATE = 4,
        CLEAR_COPY_STATE_STATE = 5,
        UPDATE_COPY_STATE_STATE = 6,
        NUMBER_OF_STATES = 7
    };

    using tDataTypeList = std::vector<eCopyPasteResetDataType>;

    struct sCopyPasteResetCommand
    {
        eCommandType mCommandType = GET_STATUS_COMMAND;
        eCopyPasteResetTarget mTarget = NO_TARGET;
        eCopyPasteResetDataType mDataType = NO_DATA_TYPE;
        sChannelStripKey mChannel;
        char mObjectName[OBJECT_NAME_SIZE] = {};
    };

    cCopyPasteResetManager();
    ~cCopyPasteResetManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    // A configuration change ends any task in progress and forgets the copy.
    void NewInputConfiguration() { ResetStateMachine(); }
    void NewMixerConfiguration() { ResetStateMachine(); }
    void ResetStateMachine();

    // Paste and reset leave out what the current user may not change; without
    // a user identification nothing is left out.
    void SetUserIdentification(const cUserIdentification* identification) { mUserIdentification = identification; }
    // Whether an undo backup of the last scene store exists; none is until set.
    void SetUndoStoreAvailableQuery(std::function<bool()> query) { mUndoStoreAvailable = std::move(query); }

    eState GetState() const { return mState; }
    int GetNumberOfQueuedCommands() const { return int(mCommands.size()); }

    static tDataTypeList GetDataTypesForTarget(eCopyPasteResetTarget target, sChannelStripKey channel);
    static tDataTypeList GetExpandedCopiedDataTypeList(eCopyPasteResetTarget target, sChannelStripKey channel);
    static tDataTypeList GetPasteableDataTypes(eCopyPasteResetTarget pasteTarget, sChannelStripKey pasteChannel,
                                               eCopyPasteResetTarget copyTarget, sChannelStripKey copyChannel,
                                               const tDataTypeList& copied);
    static bool CanPasteTo(eCopyPasteResetTarget pasteTarget, sChannelStripKey pasteChannel,
                           eCopyPasteResetTarget copyTarget, sChannelStripKey copyChannel, const tDataTypeList& copied);
    void RemoveUnpermittedDataTypesFromList(tDataTypeList& list, sChannelStripKey channel) const;
    static sChannelStripKey AdjustChannel(sChannelStripKey channel);
    bool IsCPRChannelCommandAllowed(eCopyPasteResetTarget target, sChannelStripKey channel,
                                    eCopyPasteResetTask task) const;

private:
    struct sStoredStatus
    {
        UBYTE mVersion = 0;
        QByteArray mBody;
    };

    struct sTransition
    {
        eState mNextState;
        ULONG mAction;
    };
    static const sTransition mFSM[NUMBER_OF_STATES][2];

    void CopyMessage(const cTVNetMessage& message);
    void PasteMessage(const cTVNetMessage& message);
    void ResetMessage(const cTVNetMessage& message);
    // False, with a trace, for a request shorter than its three bytes.
    bool GetCPRMessageDetails(const cTVNetMessage& message, eCopyPasteResetTarget& target,
                              sChannelStripKey& channel) const;
    bool IsUndoStoreAvailable() const;
    bool HasPermission(int permission) const;
    // Traces and answers false for a channel the configuration lacks.
    static bool CheckChannelExists(sChannelStripKey channel);

    void SendStatusMessage(eCopyPasteResetStatus status, eCopyPasteResetTarget target);
    void SendStatusCompleteMessage(eCopyPasteResetTask task, eCopyPasteResetTarget target, sChannelStripKey channel);

    void AddCommandsForTarget(eCopyPasteResetTarget target, sChannelStripKey channel, eCommandType type, bool stereo,
                              const tDataTypeList& dataTypes);
    void AddCommandToList(eCommandType type, eCopyPasteResetTarget target, sChannelStripKey channel);
    void StartProcessingCommands();
    void ProcessCommand();
    void ProcessNextCommand();
    void ProcessEvent(eEvent event, const cTVNetMessage* message);
    bool IsReplyFromFoundObject(const cTVNetMessage& message) const;

    void SendGetStatus(const sCopyPasteResetCommand& command);
    void StoreStatus(const cTVNetMessage* reply);
    void SendSetStatus(const sCopyPasteResetCommand& command);
    void SendResetStatus(const sCopyPasteResetCommand& command);
    void SendToFoundObject(UWORD method, const QByteArray& data);
    void ClearCopyState();
    void UpdateCopyState();

    eState mState = IDLE_STATE;
    // The queue needs no links of its own: commands are only appended and
    // taken from the front.
    std::deque<sCopyPasteResetCommand> mCommands;
    UWORD mFoundConnectionId = INVALID_CONNECTION_ID;
    UWORD mFoundHandle = INVALID_HANDLE;
    int mReplyWaitTicks = 0;

    eCopyPasteResetTarget mCopyTarget = NO_TARGET;
    sChannelStripKey mCopyChannel;
    tDataTypeList mCopiedDataTypes;
    eCopyPasteResetTarget mFinishedCopyTarget = NO_TARGET;
    sChannelStripKey mFinishedCopyChannel;
    std::array<std::optional<sStoredStatus>, NUMBER_OF_DATA_TYPES> mStoredStatuses;

    const cUserIdentification* mUserIdentification = nullptr;
    std::function<bool()> mUndoStoreAvailable;
};
