#include "Surface/Core/CopyPasteResetManager.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/Users/UserIdentification.h"
#include "Surface/Core/CopyPasteResetHelpers.h"
#include "Surface/Core/MixAssignmentsCopyPasteResetManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace
{
using cManager = cCopyPasteResetManager;
using tDataTypeList = cManager::tDataTypeList;

constexpr UWORD PEQ_BAND_GAIN_METHOD = 0x1006;
constexpr UWORD AMM_PRIORITY_METHOD = 0x1086;
constexpr UWORD NEQ12_BAND_GAIN_METHOD_OFFSET = 0x102C;
constexpr UWORD ZERO_DB = 0x8000;

enum eAction : ULONG
{
    NO_ACTION = 0,
    FIND_FAILED_ACTION = 1,
    SEND_GET_STATUS_ACTION = 2,
    GET_STATUS_FAILED_ACTION = 3,
    STORE_STATUS_ACTION = 4,
    SEND_SET_STATUS_ACTION = 5,
    SET_STATUS_FAILED_ACTION = 6,
    SEND_RESET_ACTION = 7,
    RESET_FAILED_ACTION = 8,
    CLEAR_COPY_STATE_ACTION = 9,
    UPDATE_COPY_STATE_ACTION = 10
};

cCopyPasteResetHelpers& Helpers()
{
    return *cCopyPasteResetHelpers::Instance();
}

bool IsInputSide(eChannelStripType type)
{
    return type == INPUT_CHANNEL || type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL;
}

bool IsOutputSide(eChannelStripType type)
{
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL || type == MAIN_CHANNEL ||
           type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
}

bool IsInputOrOutputSide(eChannelStripType type)
{
    return IsInputSide(type) || IsOutputSide(type);
}

bool IsMix(eChannelStripType type)
{
    return type != INPUT_CHANNEL && IsInputOrOutputSide(type);
}

bool IsFXSend(eChannelStripType type)
{
    return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL;
}

bool IsMonitorOrDCA(eChannelStripType type)
{
    return type == DCA_CHANNEL || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL;
}

bool IsBandGainTarget(eCopyPasteResetTarget target)
{
    return (target >= CHANNEL_PEQ_LF_GAIN_TARGET && target <= CHANNEL_PEQ_HF_GAIN_TARGET) ||
           (target >= FX_UNIT_PEQ_LF_GAIN_TARGET && target <= FX_UNIT_PEQ_HF_GAIN_TARGET) ||
           (target >= NEQ12_BAND_1_GAIN_TARGET && target <= NEQ12_BAND_12_GAIN_TARGET);
}

bool IsKnownTarget(eCopyPasteResetTarget target)
{
    return target > NO_TARGET && target < LOCAL_NUMBER_OF_COPY_PASTE_RESET_TARGETS;
}

bool Contains(const tDataTypeList& list, cManager::eCopyPasteResetDataType dataType)
{
    return std::find(list.begin(), list.end(), dataType) != list.end();
}

cManager::eCopyPasteResetDataType DataType(int value)
{
    return cManager::eCopyPasteResetDataType(value);
}
} // namespace

// Rows: states 0 to 6; columns: OK_EVENT, FAIL_EVENT.
const cCopyPasteResetManager::sTransition cCopyPasteResetManager::mFSM[NUMBER_OF_STATES][2] = {
    {{IDLE_STATE, NO_ACTION}, {IDLE_STATE, NO_ACTION}},
    {{WAIT_STATUS_REPLY_STATE, SEND_GET_STATUS_ACTION}, {IDLE_STATE, FIND_FAILED_ACTION}},
    {{IDLE_STATE, STORE_STATUS_ACTION}, {IDLE_STATE, GET_STATUS_FAILED_ACTION}},
    {{IDLE_STATE, SEND_SET_STATUS_ACTION}, {IDLE_STATE, SET_STATUS_FAILED_ACTION}},
    {{IDLE_STATE, SEND_RESET_ACTION}, {IDLE_STATE, RESET_FAILED_ACTION}},
    {{IDLE_STATE, CLEAR_COPY_STATE_ACTION}, {IDLE_STATE, FIND_FAILED_ACTION}},
    {{IDLE_STATE, UPDATE_COPY_STATE_ACTION}, {IDLE_STATE, FIND_FAILED_ACTION}},
};

// Objects are sought afresh each time: a rack's objects keep their names but
// change their handles when it restarts or reconfigures.
cCopyPasteResetManager::cCopyPasteResetManager() : cSeekObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true, 0) {}

cCopyPasteResetManager::~cCopyPasteResetManager()
{
    Unregister();
}

void cCopyPasteResetManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // Only the awaited object's answer is its status: a late reply from
        // an object given up on, or the router's answer to a find, is not.
        if (mState == WAIT_STATUS_REPLY_STATE && IsReplyFromFoundObject(message))
        {
            ProcessEvent(message.mMethod == M_REPLY_OK ? OK_EVENT : FAIL_EVENT, &message);
            return;
        }
        break;
    case COPY_METHOD:
        CopyMessage(message);
        return;
    case PASTE_METHOD:
        PasteMessage(message);
        return;
    case RESET_METHOD:
        ResetMessage(message);
        return;
    default:
        break;
    }
    cSeekObject::EntrypointMessage(message);
}

bool cCopyPasteResetManager::IsReplyFromFoundObject(const cTVNetMessage& message) const
{
    return message.mConnectionId == mFoundConnectionId && message.mSource == mFoundHandle;
}

void cCopyPasteResetManager::ActionTick()
{
    if (mState != WAIT_STATUS_REPLY_STATE)
    {
        return;
    }
    if (++mReplyWaitTicks >= REPLY_TIMEOUT_TICKS)
    {
        TRACE_ERROR("No status reply from %s", mCommands.empty() ? "" : mCommands.front().mObjectName);
        ProcessEvent(FAIL_EVENT, nullptr);
    }
}

void cCopyPasteResetManager::ConnectionTerminated(UWORD connectionId, bool flag)
{
    cSeekObject::ConnectionTerminated(connectionId, flag);
    if (mState == WAIT_STATUS_REPLY_STATE && connectionId == mFoundConnectionId)
    {
        TRACE_ERROR("Connection of %s ended before its status came",
                    mCommands.empty() ? "" : mCommands.front().mObjectName);
        ProcessEvent(FAIL_EVENT, nullptr);
    }
}

void cCopyPasteResetManager::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (mState != FIND_GET_STATUS_OBJECT_STATE && mState != FIND_SET_STATUS_OBJECT_STATE &&
        mState != FIND_RESET_OBJECT_STATE)
    {
        return;
    }
    mFoundConnectionId = connectionId;
    mFoundHandle = handle;
    ProcessEvent(connectionId == INVALID_CONNECTION_ID ? FAIL_EVENT : OK_EVENT, nullptr);
}

bool cCopyPasteResetManager::GetCPRMessageDetails(const cTVNetMessage& message, eCopyPasteResetTarget& target,
                                                  sChannelStripKey& channel) const
{
    if (!HasParameterData(message, REQUEST_LENGTH, GetName()))
    {
        return false;
    }
    target = eCopyPasteResetTarget(message.GetDataBufferUBYTE(0));
    channel = sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(1)), message.GetDataBufferUBYTE(2));
    return true;
}

bool cCopyPasteResetManager::CheckChannelExists(sChannelStripKey channel)
{
    if (Helpers().ChannelExists(channel))
    {
        return true;
    }
    TRACE_ERROR("Requested channel does not exist. Type: %d Number: %d", int(channel.mChannelStripType),
                channel.mChannelStripTypeNumber);
    return false;
}

void cCopyPasteResetManager::CopyMessage(const cTVNetMessage& message)
{
    eCopyPasteResetTarget target = NO_TARGET;
    sChannelStripKey channel;
    if (!GetCPRMessageDetails(message, target, channel))
    {
        return;
    }
    // A single band gain can only be reset.
    if (!IsKnownTarget(target) || IsBandGainTarget(target) || !IsCPRChannelCommandAllowed(target, channel, COPY_TASK))
    {
        SendStatusMessage(COPY_REFUSED_STATUS, target);
        return;
    }
    if (!CheckChannelExists(channel))
    {
        return;
    }
    channel = AdjustChannel(channel);
    AddCommandToList(CLEAR_COPY_STATE_COMMAND, target, channel);
    AddCommandsForTarget(target, channel, GET_STATUS_COMMAND, false, GetDataTypesForTarget(target, channel));
    AddCommandToList(UPDATE_COPY_STATE_COMMAND, target, channel);
    AddCommandToList(COPY_COMPLETE_COMMAND, target, channel);
    mCopyTarget = target;
    mCopyChannel = channel;
    mCopiedDataTypes = GetExpandedCopiedDataTypeList(target, channel);
    StartProcessingCommands();
}

void cCopyPasteResetManager::PasteMessage(const cTVNetMessage& message)
{
    eCopyPasteResetTarget target = NO_TARGET;
    sChannelStripKey channel;
    if (!GetCPRMessageDetails(message, target, channel))
    {
        return;
    }
    if (!IsKnownTarget(target) || IsBandGainTarget(target) || !IsCPRChannelCommandAllowed(target, channel, PASTE_TASK))
    {
        SendStatusMessage(PASTE_REFUSED_STATUS, target);
        return;
    }
    if (!CheckChannelExists(channel))
    {
        return;
    }
    channel = AdjustChannel(channel);
    if (!CanPasteTo(target, channel, mCopyTarget, mCopyChannel, mCopiedDataTypes))
    {
        SendStatusMessage(PASTE_REFUSED_STATUS, target);
        return;
    }
    tDataTypeList list = GetPasteableDataTypes(target, channel, mCopyTarget, mCopyChannel, mCopiedDataTypes);
    RemoveUnpermittedDataTypesFromList(list, channel);
    AddCommandsForTarget(target, channel, SET_STATUS_COMMAND, true, list);
    AddCommandToList(PASTE_COMPLETE_COMMAND, target, channel);
    StartProcessingCommands();
}

void cCopyPasteResetManager::ResetMessage(const cTVNetMessage& message)
{
    eCopyPasteResetTarget target = NO_TARGET;
    sChannelStripKey channel;
    if (!GetCPRMessageDetails(message, target, channel))
    {
        return;
    }
    if (!IsKnownTarget(target) || !IsCPRChannelCommandAllowed(target, channel, RESET_TASK))
    {
        SendStatusMessage(RESET_REFUSED_STATUS, target);
        return;
    }
    // The scene store's undo and the meters' ballistics belong to no channel.
    const bool needsChannel = target != UNDO_STORE_SCENE_TARGET && target != METERING_BALLISTICS_TARGET;
    if (needsChannel && !CheckChannelExists(channel))
    {
        return;
    }
    channel = AdjustChannel(channel);
    tDataTypeList list = GetDataTypesForTarget(target, channel);
    RemoveUnpermittedDataTypesFromList(list, channel);
    AddCommandsForTarget(target, channel, RESET_STATUS_COMMAND, true, list);
    AddCommandToList(RESET_COMPLETE_COMMAND, target, channel);
    StartProcessingCommands();
}

bool cCopyPasteResetManager::IsUndoStoreAvailable() const
{
    return mUndoStoreAvailable && mUndoStoreAvailable();
}

bool cCopyPasteResetManager::IsCPRChannelCommandAllowed(eCopyPasteResetTarget target, sChannelStripKey channel,
                                                        eCopyPasteResetTask task) const
{
    const eChannelStripType type = channel.mChannelStripType;
    switch (target)
    {
    case UNDO_STORE_SCENE_TARGET:
        return task == RESET_TASK && IsUndoStoreAvailable();
    case MIX_ASSIGNMENTS_TARGET:
        if (task == COPY_TASK || task == PASTE_TASK)
        {
            return cMixAssignmentsCopyPasteResetManager::CanCopyPasteChannelType(type);
        }
        return task == RESET_TASK && cMixAssignmentsCopyPasteResetManager::CanResetChannelType(type);
    case CHANNEL_TARGET:
        if (IsMonitorOrDCA(type))
        {
            return false;
        }
        return !IsFXSend(type);
    default:
        return !IsFXSend(type);
    }
}

sChannelStripKey cCopyPasteResetManager::AdjustChannel(sChannelStripKey channel)
{
    const eChannelStripType type = channel.mChannelStripType;
    if ((type == INPUT_CHANNEL || type == MAIN_CHANNEL) && (channel.mChannelStripTypeNumber & 1) != 0 &&
        Helpers().ChannelIsStereo(channel))
    {
        --channel.mChannelStripTypeNumber;
    }
    return channel;
}

tDataTypeList cCopyPasteResetManager::GetDataTypesForTarget(eCopyPasteResetTarget target, sChannelStripKey channel)
{
    const eChannelStripType type = channel.mChannelStripType;
    const bool input = type == INPUT_CHANNEL;
    const bool inputOrMix = IsInputOrOutputSide(type);
    const bool mix = IsMix(type);
    const bool fxReturn = type == FX_RETURN_CHANNEL;
    if (target >= NEQ12_BAND_1_GAIN_TARGET && target <= NEQ12_BAND_12_GAIN_TARGET)
    {
        return mix ? tDataTypeList{DataType(NEQ12_BAND_1_GAIN_DATA_TYPE + (target - NEQ12_BAND_1_GAIN_TARGET))}
                   : tDataTypeList{};
    }
    if (target >= CHANNEL_PEQ_LF_GAIN_TARGET && target <= CHANNEL_PEQ_HF_GAIN_TARGET)
    {
        return inputOrMix ? tDataTypeList{DataType(PEQ_LF_GAIN_DATA_TYPE + (target - CHANNEL_PEQ_LF_GAIN_TARGET))}
                          : tDataTypeList{};
    }
    if (target >= FX_UNIT_PEQ_LF_GAIN_TARGET && target <= FX_UNIT_PEQ_HF_GAIN_TARGET)
    {
        return fxReturn ? tDataTypeList{DataType(FX_UNIT_PEQ_LF_GAIN_DATA_TYPE + (target - FX_UNIT_PEQ_LF_GAIN_TARGET))}
                        : tDataTypeList{};
    }
    const auto when = [](bool condition, tDataTypeList list) { return condition ? list : tDataTypeList{}; };
    switch (target)
    {
    case CHANNEL_TARGET:
        if (input)
        {
            return {DIGITAL_ATTENUATOR_DATA_TYPE,
                    STEREO_IMAGE_DATA_TYPE,
                    PREAMP_MODEL_DATA_TYPE,
                    HPF_DATA_TYPE,
                    LPF_DATA_TYPE,
                    GATE_DATA_TYPE,
                    GATE_SC_DATA_TYPE,
                    PEQ_DATA_TYPE,
                    COMPRESSOR_DATA_TYPE,
                    DELAY_DATA_TYPE};
        }
        if (mix)
        {
            return {DIGITAL_ATTENUATOR_DATA_TYPE, PEQ_DATA_TYPE, GEQ_DATA_TYPE, COMPRESSOR_DATA_TYPE, DELAY_DATA_TYPE};
        }
        if (fxReturn)
        {
            return {FX_UNIT_PEQ_DATA_TYPE};
        }
        return when(type == MIDI_CHANNEL, {MIDI_STRIP_DATA_TYPE});
    case MIX_ASSIGNMENTS_TARGET:
        if (input)
        {
            return {MIX_ASSIGNMENTS_DATA_TYPE, DIRECT_OUT_DATA_TYPE};
        }
        return {MIX_ASSIGNMENTS_DATA_TYPE};
    case INPUT_DIRECT_OUT_TARGET:
        return when(input, {DIRECT_OUT_DATA_TYPE});
    case PREAMP_AND_DIGITAL_ATTENUATOR_TARGET:
        if (inputOrMix)
        {
            return {PREAMP_DATA_TYPE, DIGITAL_ATTENUATOR_DATA_TYPE};
        }
        return when(IsFXSend(type), {DIGITAL_ATTENUATOR_DATA_TYPE});
    case PREAMP_TARGET:
        return when(inputOrMix, {PREAMP_DATA_TYPE});
    case DIGITAL_ATTENUATOR_TARGET:
        return when(inputOrMix || IsFXSend(type), {DIGITAL_ATTENUATOR_DATA_TYPE});
    case STEREO_IMAGE_TARGET:
        return when(input, {STEREO_IMAGE_DATA_TYPE});
    case PREAMP_MODEL_TARGET:
        return when(input, {PREAMP_MODEL_DATA_TYPE});
    case HPF_LPF_TARGET:
        return when(input, {HPF_DATA_TYPE, LPF_DATA_TYPE});
    case HPF_TARGET:
        return when(input, {HPF_DATA_TYPE});
    case LPF_TARGET:
        return when(input, {LPF_DATA_TYPE});
    case GATE_TARGET:
        return when(input, {GATE_DATA_TYPE, GATE_SC_DATA_TYPE});
    case GATE_SC_TARGET:
        return when(input, {GATE_SC_DATA_TYPE});
    case CHANNEL_PEQ_TARGET:
        return when(inputOrMix, {PEQ_DATA_TYPE});
    case GEQ_TARGET:
        return when(mix, {GEQ_DATA_TYPE});
    case COMPRESSOR_TARGET:
        return when(inputOrMix, {COMPRESSOR_DATA_TYPE});
    case FX_UNIT_PEQ_TARGET:
        return when(fxReturn, {FX_UNIT_PEQ_DATA_TYPE});
    case METERING_BALLISTICS_TARGET:
        return {METERING_BALLISTICS_DATA_TYPE};
    case DYNAMICS_INSERT_A_TARGET:
        return when(inputOrMix && Helpers().ChannelHasDynamicsInsertATarget(channel), {DYNAMICS_INSERT_A_DATA_TYPE});
    case DYNAMICS_INSERT_B_TARGET:
        return when(inputOrMix && Helpers().ChannelHasDynamicsInsertBTarget(channel), {DYNAMICS_INSERT_B_DATA_TYPE});
    case AMM_PRIORITY_TARGET:
        return when(input, {AMM_PRIORITY_DATA_TYPE});
    case UNDO_STORE_SCENE_TARGET:
        return {UNDO_STORE_SCENE_DATA_TYPE};
    default:
        return {};
    }
}

tDataTypeList cCopyPasteResetManager::GetExpandedCopiedDataTypeList(eCopyPasteResetTarget target,
                                                                    sChannelStripKey channel)
{
    tDataTypeList list = GetDataTypesForTarget(target, channel);
    if (Contains(list, DYNAMICS_INSERT_A_DATA_TYPE))
    {
        list.push_back(DYNAMICS_INSERT_B_DATA_TYPE);
    }
    else if (Contains(list, DYNAMICS_INSERT_B_DATA_TYPE))
    {
        list.push_back(DYNAMICS_INSERT_A_DATA_TYPE);
    }
    return list;
}

tDataTypeList cCopyPasteResetManager::GetPasteableDataTypes(eCopyPasteResetTarget pasteTarget,
                                                            sChannelStripKey pasteChannel,
                                                            eCopyPasteResetTarget copyTarget,
                                                            sChannelStripKey copyChannel, const tDataTypeList& copied)
{
    tDataTypeList result;
    if (copyTarget == NO_TARGET)
    {
        return result;
    }
    const tDataTypeList candidateList = GetDataTypesForTarget(pasteTarget, pasteChannel);
    const std::set<eCopyPasteResetDataType> candidates(candidateList.begin(), candidateList.end());
    const std::set<eCopyPasteResetDataType> copiedSet(copied.begin(), copied.end());
    if (pasteTarget == CHANNEL_TARGET && copyTarget == CHANNEL_TARGET &&
        cCopyPasteResetHelpers::IsMixChannel(copyChannel) != cCopyPasteResetHelpers::IsMixChannel(pasteChannel))
    {
        return result;
    }
    if (pasteTarget == MIX_ASSIGNMENTS_TARGET && copyTarget == MIX_ASSIGNMENTS_TARGET &&
        !cMixAssignmentsCopyPasteResetManager::AreCompatibleChannelTypes(copyChannel.mChannelStripType,
                                                                         pasteChannel.mChannelStripType))
    {
        return result;
    }
    if (pasteTarget == CHANNEL_TARGET &&
        (copyTarget == PREAMP_AND_DIGITAL_ATTENUATOR_TARGET || copyTarget == PREAMP_TARGET) &&
        IsInputOrOutputSide(pasteChannel.mChannelStripType) && Helpers().ChannelHasPreamp(pasteChannel))
    {
        result.push_back(PREAMP_DATA_TYPE);
    }
    std::set_intersection(copiedSet.begin(), copiedSet.end(), candidates.begin(), candidates.end(),
                          std::back_inserter(result));
    return result;
}

bool cCopyPasteResetManager::CanPasteTo(eCopyPasteResetTarget pasteTarget, sChannelStripKey pasteChannel,
                                        eCopyPasteResetTarget copyTarget, sChannelStripKey copyChannel,
                                        const tDataTypeList& copied)
{
    return !GetPasteableDataTypes(pasteTarget, pasteChannel, copyTarget, copyChannel, copied).empty();
}

bool cCopyPasteResetManager::HasPermission(int permission) const
{
    return !mUserIdentification || mUserIdentification->GetCurrentUserPermission(eUserPermissions(permission));
}

void cCopyPasteResetManager::RemoveUnpermittedDataTypesFromList(tDataTypeList& list, sChannelStripKey channel) const
{
    const eChannelStripType type = channel.mChannelStripType;
    const bool inputSide = IsInputSide(type);
    const bool outputSide = IsOutputSide(type);
    // The permission a data type needs on this channel; none (the count) when it needs none.
    const auto needed = [&](eCopyPasteResetDataType dataType) -> int
    {
        const auto bySide = [&](int input, int output) {
            return inputSide ? input : outputSide ? output : NUMBER_OF_USER_PERMISSIONS;
        };
        switch (dataType)
        {
        case PREAMP_DATA_TYPE:
            return bySide(USER_PERMISSION_PREAMP, USER_PERMISSION_EXT_IN);
        case HPF_DATA_TYPE:
        case LPF_DATA_TYPE:
            return USER_PERMISSION_EQ;
        case GATE_DATA_TYPE:
        case GATE_SC_DATA_TYPE:
            return USER_PERMISSION_DYNAMICS;
        case PEQ_DATA_TYPE:
            return bySide(USER_PERMISSION_EQ, USER_PERMISSION_PEQ);
        case FX_UNIT_PEQ_DATA_TYPE:
            return type == FX_RETURN_CHANNEL ? USER_PERMISSION_FX_PARAMETERS : NUMBER_OF_USER_PERMISSIONS;
        case GEQ_DATA_TYPE:
            return USER_PERMISSION_FLIP_FADER_GEQ;
        case COMPRESSOR_DATA_TYPE:
            return bySide(USER_PERMISSION_DYNAMICS, USER_PERMISSION_COMPRESSOR);
        case MIDI_STRIP_DATA_TYPE:
            return type == MIDI_CHANNEL ? USER_PERMISSION_MIDI_STRIP : NUMBER_OF_USER_PERMISSIONS;
        case DELAY_DATA_TYPE:
            return bySide(USER_PERMISSION_DELAY, USER_PERMISSION_MIX_DELAY);
        case AMM_PRIORITY_DATA_TYPE:
            // The strips' own keys ask for it too.
            return USER_PERMISSION_CONTROLS;
        default:
            return NUMBER_OF_USER_PERMISSIONS;
        }
    };
    // Mix assignments are routing, and on inputs, FX returns and DCAs they
    // carry the DCA memberships as well, which the strips' own keys guard.
    const bool assignmentsAllowed = (type == DCA_CHANNEL || HasPermission(USER_PERMISSION_CHANNEL_ROUTING)) &&
                                    ((type != INPUT_CHANNEL && type != FX_RETURN_CHANNEL && type != DCA_CHANNEL) ||
                                     HasPermission(USER_PERMISSION_ASSIGNMENTS));
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](eCopyPasteResetDataType dataType)
                              {
                                  if (dataType == MIX_ASSIGNMENTS_DATA_TYPE)
                                  {
                                      return !assignmentsAllowed;
                                  }
                                  const int permission = needed(dataType);
                                  return permission != NUMBER_OF_USER_PERMISSIONS && !HasPermission(permission);
                              }),
               list.end());
}

void cCopyPasteResetManager::SendStatusMessage(eCopyPasteResetStatus status, eCopyPasteResetTarget target)
{
    PrepareInformMessage(mInformMessage, STATUS_METHOD, 2);
    mInformMessage.SetDataBufferUBYTE(UBYTE(status), 0);
    mInformMessage.SetDataBufferUBYTE(UBYTE(target), 1);
    InformOtherObjects(mInformMessage);
}

void cCopyPasteResetManager::SendStatusCompleteMessage(eCopyPasteResetTask task, eCopyPasteResetTarget target,
                                                       sChannelStripKey channel)
{
    PrepareInformMessage(mInformMessage, TASK_COMPLETE_METHOD, 4);
    mInformMessage.SetDataBufferUBYTE(UBYTE(task), 0);
    mInformMessage.SetDataBufferUBYTE(UBYTE(target), 1);
    mInformMessage.SetDataBufferUBYTE(UBYTE(channel.mChannelStripType), 2);
    mInformMessage.SetDataBufferUBYTE(channel.mChannelStripTypeNumber, 3);
    InformOtherObjects(mInformMessage);
}

void cCopyPasteResetManager::AddCommandsForTarget(eCopyPasteResetTarget target, sChannelStripKey channel,
                                                  eCommandType type, bool stereo, const tDataTypeList& dataTypes)
{
    cCopyPasteResetHelpers& helpers = Helpers();
    const bool rightWanted = stereo && helpers.ChannelIsStereo(channel);
    for (eCopyPasteResetDataType dataType : dataTypes)
    {
        sCopyPasteResetCommand command;
        command.mCommandType = type;
        command.mTarget = target;
        command.mDataType = dataType;
        command.mChannel = channel;
        if (!helpers.GetDataNetObjectName(dataType, channel, false, command.mObjectName))
        {
            TRACE_ERROR("Could not get object name for target");
            continue;
        }
        mCommands.push_back(command);
        if (rightWanted && (dataType == PREAMP_DATA_TYPE || dataType == DIGITAL_ATTENUATOR_DATA_TYPE))
        {
            sCopyPasteResetCommand right = command;
            if (helpers.GetDataNetObjectName(dataType, channel, true, right.mObjectName) &&
                std::strcmp(right.mObjectName, command.mObjectName) != 0)
            {
                mCommands.push_back(right);
            }
        }
    }
}

void cCopyPasteResetManager::AddCommandToList(eCommandType type, eCopyPasteResetTarget target, sChannelStripKey channel)
{
    sCopyPasteResetCommand command;
    command.mCommandType = type;
    command.mTarget = target;
    command.mChannel = channel;
    mCommands.push_back(command);
}

void cCopyPasteResetManager::StartProcessingCommands()
{
    if (mState == IDLE_STATE)
    {
        ProcessCommand();
    }
}

void cCopyPasteResetManager::ProcessCommand()
{
    while (!mCommands.empty())
    {
        const sCopyPasteResetCommand& command = mCommands.front();
        switch (command.mCommandType)
        {
        case GET_STATUS_COMMAND:
            mState = FIND_GET_STATUS_OBJECT_STATE;
            SeekObject(command.mObjectName);
            return;
        case SET_STATUS_COMMAND:
            mState = FIND_SET_STATUS_OBJECT_STATE;
            SeekObject(command.mObjectName);
            return;
        case RESET_STATUS_COMMAND:
            mState = FIND_RESET_OBJECT_STATE;
            SeekObject(command.mObjectName);
            return;
        case CLEAR_COPY_STATE_COMMAND:
            mState = CLEAR_COPY_STATE_STATE;
            ProcessEvent(OK_EVENT, nullptr);
            return;
        case UPDATE_COPY_STATE_COMMAND:
            mState = UPDATE_COPY_STATE_STATE;
            ProcessEvent(OK_EVENT, nullptr);
            return;
        case COPY_COMPLETE_COMMAND:
        case PASTE_COMPLETE_COMMAND:
        case RESET_COMPLETE_COMMAND:
            SendStatusCompleteMessage(eCopyPasteResetTask(command.mCommandType - COPY_COMPLETE_COMMAND + COPY_TASK),
                                      command.mTarget, command.mChannel);
            mCommands.pop_front();
            break;
        default:
            TRACE_ERROR("Unknown command type: %d", int(command.mCommandType));
            mCommands.pop_front();
            break;
        }
    }
    mState = IDLE_STATE;
}

void cCopyPasteResetManager::ProcessNextCommand()
{
    if (!mCommands.empty())
    {
        mCommands.pop_front();
    }
    ProcessCommand();
}

void cCopyPasteResetManager::ProcessEvent(eEvent event, const cTVNetMessage* message)
{
    if (mCommands.empty())
    {
        mState = IDLE_STATE;
        return;
    }
    const sTransition transition = mFSM[mState][event];
    mState = transition.mNextState;
    const sCopyPasteResetCommand& head = mCommands.front();
    switch (transition.mAction)
    {
    case NO_ACTION:
        break;
    case FIND_FAILED_ACTION:
        TRACE_ERROR("Failed to find object: %s", head.mObjectName);
        break;
    case SEND_GET_STATUS_ACTION:
        mReplyWaitTicks = 0;
        SendGetStatus(head);
        return;
    case GET_STATUS_FAILED_ACTION:
        TRACE_ERROR("Failed to find object for get status: %s", head.mObjectName);
        break;
    case STORE_STATUS_ACTION:
        StoreStatus(message);
        break;
    case SEND_SET_STATUS_ACTION:
        SendSetStatus(head);
        break;
    case SET_STATUS_FAILED_ACTION:
        TRACE_ERROR("Failed to find object for set status: %s", head.mObjectName);
        break;
    case SEND_RESET_ACTION:
        SendResetStatus(head);
        break;
    case RESET_FAILED_ACTION:
        TRACE_ERROR("Failed to find object for reset status: %s", head.mObjectName);
        break;
    case CLEAR_COPY_STATE_ACTION:
        ClearCopyState();
        break;
    case UPDATE_COPY_STATE_ACTION:
        UpdateCopyState();
        break;
    default:
        TRACE_ERROR("Unknown action: %d", int(transition.mAction));
        return;
    }
    ProcessNextCommand();
}

void cCopyPasteResetManager::SendToFoundObject(UWORD method, const QByteArray& data)
{
    cTVNetMessage request(UWORD(data.size()));
    for (int i = 0; i < data.size(); ++i)
    {
        request.SetDataBufferUBYTE(UBYTE(data[i]), i);
    }
    request.mConnectionId = mFoundConnectionId;
    request.mDestination = mFoundHandle;
    request.mSource = GetHandle();
    request.mMethod = method;
    SyscallSendMessage(request);
}

void cCopyPasteResetManager::SendGetStatus(const sCopyPasteResetCommand& command)
{
    QByteArray data;
    if (command.mDataType == MIX_ASSIGNMENTS_DATA_TYPE)
    {
        data.append(char(command.mChannel.mChannelStripType));
        data.append(char(command.mChannel.mChannelStripTypeNumber));
    }
    SendToFoundObject(M_ALL_GET_CURRENT_STORE, data);
}

void cCopyPasteResetManager::StoreStatus(const cTVNetMessage* reply)
{
    const eCopyPasteResetDataType dataType = mCommands.front().mDataType;
    if (dataType >= NUMBER_OF_DATA_TYPES)
    {
        return;
    }
    sStoredStatus status;
    if (reply && reply->GetLength() > 0)
    {
        status.mVersion = reply->GetDataBufferUBYTE(0);
        status.mBody = QByteArray(reinterpret_cast<const char*>(reply->GetData()) + 1, reply->GetLength() - 1);
    }
    mStoredStatuses[dataType] = status;
}

void cCopyPasteResetManager::SendSetStatus(const sCopyPasteResetCommand& command)
{
    const eCopyPasteResetDataType dataType = command.mDataType;
    if (dataType >= NUMBER_OF_DATA_TYPES)
    {
        return;
    }
    const std::optional<sStoredStatus>* slot = &mStoredStatuses[dataType];
    // A copied dynamics insert may be pasted onto the channel's other insert.
    if (!*slot && dataType == DYNAMICS_INSERT_B_DATA_TYPE && mCopyTarget == DYNAMICS_INSERT_A_TARGET &&
        mStoredStatuses[DYNAMICS_INSERT_A_DATA_TYPE] && !mStoredStatuses[DYNAMICS_INSERT_A_DATA_TYPE]->mBody.isEmpty())
    {
        slot = &mStoredStatuses[DYNAMICS_INSERT_A_DATA_TYPE];
    }
    else if (!*slot && dataType == DYNAMICS_INSERT_A_DATA_TYPE && mCopyTarget == DYNAMICS_INSERT_B_TARGET &&
             mStoredStatuses[DYNAMICS_INSERT_B_DATA_TYPE] &&
             !mStoredStatuses[DYNAMICS_INSERT_B_DATA_TYPE]->mBody.isEmpty())
    {
        slot = &mStoredStatuses[DYNAMICS_INSERT_B_DATA_TYPE];
    }
    if (!*slot)
    {
        TRACE_ERROR("Trying to set status with no data for %d", int(dataType));
        return;
    }
    QByteArray data;
    data.append(char((*slot)->mVersion));
    if (dataType == MIX_ASSIGNMENTS_DATA_TYPE)
    {
        data.append(char(command.mChannel.mChannelStripType));
        data.append(char(command.mChannel.mChannelStripTypeNumber));
    }
    data.append((*slot)->mBody);
    SendToFoundObject(dataType == PREAMP_DATA_TYPE ? PREAMP_SET_STATUS_METHOD : M_ALL_SET_CURRENT_STORE, data);
}

void cCopyPasteResetManager::SendResetStatus(const sCopyPasteResetCommand& command)
{
    const eCopyPasteResetDataType dataType = command.mDataType;
    QByteArray zeroDB;
    zeroDB.append(char(ZERO_DB >> 8));
    zeroDB.append(char(ZERO_DB & 0xFF));
    if (dataType >= PEQ_LF_GAIN_DATA_TYPE && dataType <= PEQ_HF_GAIN_DATA_TYPE)
    {
        SendToFoundObject(UWORD(PEQ_BAND_GAIN_METHOD + (dataType - PEQ_LF_GAIN_DATA_TYPE)), zeroDB);
        return;
    }
    if (dataType >= FX_UNIT_PEQ_LF_GAIN_DATA_TYPE && dataType <= FX_UNIT_PEQ_HF_GAIN_DATA_TYPE)
    {
        SendToFoundObject(UWORD(PEQ_BAND_GAIN_METHOD + (dataType - FX_UNIT_PEQ_LF_GAIN_DATA_TYPE)), zeroDB);
        return;
    }
    if (dataType >= NEQ12_BAND_1_GAIN_DATA_TYPE && dataType <= NEQ12_BAND_12_GAIN_DATA_TYPE)
    {
        SendToFoundObject(UWORD(NEQ12_BAND_GAIN_METHOD_OFFSET + dataType), zeroDB);
        return;
    }
    if (dataType == AMM_PRIORITY_DATA_TYPE)
    {
        const UWORD gain = GainToUWORD(0);
        QByteArray data;
        data.append(char(gain >> 8));
        data.append(char(gain & 0xFF));
        SendToFoundObject(UWORD(AMM_PRIORITY_METHOD + command.mChannel.mChannelStripTypeNumber), data);
        return;
    }
    QByteArray data;
    if (dataType == MIX_ASSIGNMENTS_DATA_TYPE)
    {
        data.append(char(command.mChannel.mChannelStripType));
        data.append(char(command.mChannel.mChannelStripTypeNumber));
    }
    SendToFoundObject(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, data);
}

void cCopyPasteResetManager::ClearCopyState()
{
    mFinishedCopyTarget = NO_TARGET;
    mFinishedCopyChannel = sChannelStripKey();
    for (std::optional<sStoredStatus>& slot : mStoredStatuses)
    {
        slot.reset();
    }
}

void cCopyPasteResetManager::UpdateCopyState()
{
    mFinishedCopyTarget = mCommands.front().mTarget;
    mFinishedCopyChannel = mCommands.front().mChannel;
}

void cCopyPasteResetManager::ResetStateMachine()
{
    // A find still on its way would otherwise answer the next task's first search.
    AbandonSeek();
    mCommands.clear();
    mCopyTarget = NO_TARGET;
    mCopyChannel = sChannelStripKey();
    mCopiedDataTypes.clear();
    ClearCopyState();
    mState = IDLE_STATE;
    mReplyWaitTicks = 0;
}
