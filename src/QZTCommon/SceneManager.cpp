#include "QZTCommon/SceneManager.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/MessageTime.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
constexpr UWORD LOCAL_CONNECTION = 0;
constexpr UBYTE QUEUE_COUNT_TICKS = 10;
constexpr char EMBEDDED_SCENE_RECALL[] = "Embedded Scene Recall";
constexpr char SCENE_CUSTOM_MIDI[] = "Scene Custom MIDI";

enum eAction
{
    ACTION_NONE = 0,
    ACTION_ERROR = 1,
    ACTION_SEND_ACTION_TO_OBJECT = 2,
    ACTION_ADD_OBJECT_TO_SCENE = 3,
    ACTION_REMOVE_OBJECT_FROM_SCENE = 5,
    ACTION_RECALL_ENDED = 6,
    ACTION_PRE_RECALL = 7,
    ACTION_RECALL_SCENE = 8,
    ACTION_SET_OBJECT_STATUS = 9,
    ACTION_OBJECT_NOT_FOUND_IN_QUEUE = 10,
    ACTION_OBJECT_NOT_FOUND_IN_RECALL = 11,
    ACTION_CHECK_SCENE_ACTION_QUEUE = 12,
    ACTION_SYNC_SCENES = 13,
    ACTION_SCENE_ACTION_REFUSED = 14,
    ACTION_SCENE_ACTION_ACKNOWLEDGED = 15,
    ACTION_SURFACE_PENDING_RECALL = 16
};

struct sCell
{
    cSceneManager::eState mNext;
    eAction mAction;
};

using S = cSceneManager;
constexpr sCell TRANSITIONS[S::NUMBER_OF_STATES][S::NUMBER_OF_EVENTS] = {
    // STATE_IDLE
    {{S::STATE_IDLE, ACTION_ERROR},
     {S::STATE_IDLE, ACTION_ERROR},
     {S::STATE_IDLE, ACTION_ADD_OBJECT_TO_SCENE},
     {S::STATE_IDLE, ACTION_REMOVE_OBJECT_FROM_SCENE},
     {S::STATE_PRE_RECALL, ACTION_PRE_RECALL},
     {S::STATE_IDLE, ACTION_CHECK_SCENE_ACTION_QUEUE},
     {S::STATE_SYNCING, ACTION_SYNC_SCENES},
     {S::STATE_WAITING_TO_RECALL, ACTION_NONE},
     {S::STATE_IDLE, ACTION_NONE}},
    // STATE_SEEKING_OBJECT
    {{S::STATE_IDLE, ACTION_OBJECT_NOT_FOUND_IN_QUEUE},
     {S::STATE_AWAITING_OBJECT_REPLY, ACTION_SEND_ACTION_TO_OBJECT},
     {S::STATE_SEEKING_OBJECT, ACTION_ADD_OBJECT_TO_SCENE},
     {S::STATE_SEEKING_OBJECT, ACTION_ERROR},
     {S::STATE_SEEKING_OBJECT, ACTION_ERROR},
     {S::STATE_SEEKING_OBJECT, ACTION_NONE},
     {S::STATE_SEEKING_OBJECT, ACTION_ERROR},
     {S::STATE_SEEKING_OBJECT, ACTION_ERROR},
     {S::STATE_SEEKING_OBJECT, ACTION_ERROR}},
    // STATE_AWAITING_OBJECT_REPLY
    {{S::STATE_IDLE, ACTION_SCENE_ACTION_REFUSED},
     {S::STATE_IDLE, ACTION_SCENE_ACTION_ACKNOWLEDGED},
     {S::STATE_AWAITING_OBJECT_REPLY, ACTION_ADD_OBJECT_TO_SCENE},
     {S::STATE_AWAITING_OBJECT_REPLY, ACTION_ERROR},
     {S::STATE_AWAITING_OBJECT_REPLY, ACTION_ERROR},
     {S::STATE_AWAITING_OBJECT_REPLY, ACTION_NONE},
     {S::STATE_SEEKING_OBJECT, ACTION_ERROR},
     {S::STATE_AWAITING_OBJECT_REPLY, ACTION_ERROR},
     {S::STATE_AWAITING_OBJECT_REPLY, ACTION_ERROR}},
    // STATE_PRE_RECALL
    {{S::STATE_PRE_RECALL, ACTION_ERROR},
     {S::STATE_PRE_RECALL, ACTION_SET_OBJECT_STATUS},
     {S::STATE_PRE_RECALL, ACTION_ERROR},
     {S::STATE_PRE_RECALL, ACTION_ERROR},
     {S::STATE_PRE_RECALL, ACTION_ERROR},
     {S::STATE_RECALLING, ACTION_RECALL_SCENE},
     {S::STATE_SEEKING_OBJECT, ACTION_ERROR},
     {S::STATE_PRE_RECALL, ACTION_ERROR},
     {S::STATE_PRE_RECALL, ACTION_ERROR}},
    // STATE_RECALLING
    {{S::STATE_RECALLING, ACTION_OBJECT_NOT_FOUND_IN_RECALL},
     {S::STATE_RECALLING, ACTION_SET_OBJECT_STATUS},
     {S::STATE_RECALLING, ACTION_ERROR},
     {S::STATE_RECALLING, ACTION_ERROR},
     {S::STATE_RECALLING, ACTION_ERROR},
     {S::STATE_IDLE, ACTION_RECALL_ENDED},
     {S::STATE_SEEKING_OBJECT, ACTION_ERROR},
     {S::STATE_RECALLING, ACTION_NONE},
     {S::STATE_RECALLING, ACTION_ERROR}},
    // STATE_SYNCING
    {{S::STATE_IDLE, ACTION_ERROR},
     {S::STATE_SYNCING, ACTION_SYNC_SCENES},
     {S::STATE_SYNCING, ACTION_ADD_OBJECT_TO_SCENE},
     {S::STATE_SYNCING, ACTION_REMOVE_OBJECT_FROM_SCENE},
     {S::STATE_SYNCING, ACTION_ERROR},
     {S::STATE_IDLE, ACTION_CHECK_SCENE_ACTION_QUEUE},
     {S::STATE_SYNCING, ACTION_SYNC_SCENES},
     {S::STATE_SYNCING, ACTION_NONE},
     {S::STATE_SYNCING, ACTION_ERROR}},
    // STATE_PASSIVE
    {{S::STATE_IDLE, ACTION_ERROR},
     {S::STATE_PASSIVE, ACTION_NONE},
     {S::STATE_IDLE, ACTION_ADD_OBJECT_TO_SCENE},
     {S::STATE_IDLE, ACTION_REMOVE_OBJECT_FROM_SCENE},
     {S::STATE_PRE_RECALL, ACTION_PRE_RECALL},
     {S::STATE_IDLE, ACTION_CHECK_SCENE_ACTION_QUEUE},
     {S::STATE_SYNCING, ACTION_SYNC_SCENES},
     {S::STATE_WAITING_TO_RECALL, ACTION_NONE},
     {S::STATE_IDLE, ACTION_NONE}},
    // STATE_WAITING_TO_RECALL
    {{S::STATE_WAITING_TO_RECALL, ACTION_ERROR},
     {S::STATE_WAITING_TO_RECALL, ACTION_ERROR},
     {S::STATE_WAITING_TO_RECALL, ACTION_ERROR},
     {S::STATE_WAITING_TO_RECALL, ACTION_ERROR},
     {S::STATE_WAITING_TO_RECALL, ACTION_ERROR},
     {S::STATE_WAITING_TO_RECALL, ACTION_ERROR},
     {S::STATE_WAITING_TO_RECALL, ACTION_ERROR},
     {S::STATE_WAITING_TO_RECALL, ACTION_ERROR},
     {S::STATE_IDLE, ACTION_SURFACE_PENDING_RECALL}}};

// The event log keeps this many characters of a line.
constexpr int SCENE_LOG_LINE_LENGTH = 29;

QByteArray SceneLogLine(const char* unit, const char* event, UWORD scene)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%s Scene %s: %d", unit, event, int(scene) + 1);
    return QByteArray(text).left(SCENE_LOG_LINE_LENGTH);
}

bool IsStoredScene(UWORD scene)
{
    return cSceneManager::IsUserScene(scene) || scene == cSceneManager::LOOPBACK_SCENE ||
           scene == cSceneManager::COPY_BUFFER_SCENE;
}

// A NUL-terminated name of at most 63 bytes inside the message from the index;
// null when there is none.
const char* NameInMessage(const cTVNetMessage& message, int index)
{
    const int available = int(message.GetLength()) - index;
    if (index < 0 || available <= 0)
    {
        return nullptr;
    }
    const char* name = reinterpret_cast<const char*>(message.GetData()) + index;
    const void* nul = std::memchr(name, 0, size_t(std::min(available, cSceneData::MAX_NAME_LENGTH + 1)));
    return nul ? name : nullptr;
}
} // namespace

cSceneManager::cSceneManager(const char* name, cSceneStorageManagerBase* storage, UWORD cacheSize)
    : cSeekObject(name, NUMBER_OF_PARAMETERS, true, cacheSize), cSystemBusyTrigger(name), mStorage(storage)
{
    gCrossFadeTimeInFrames = 0;
    std::fill(std::begin(mRemoteDeviceScopes), std::end(mRemoteDeviceScopes), SCENE_UPDATE_SCOPE_NONE);
    // Room for the largest status message once, so that no recall grows it.
    mOutgoing.SetLength(0xFFFF);
    mOutgoing.SetLength(0);
}

cSceneManager::~cSceneManager()
{
    Unregister();
}

void cSceneManager::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_REPLY_OK && mLoopbackTestRunning)
    {
        message.mMethod = SCENE_UPLOAD_PART;
        EntrypointMessage(message);
        return;
    }
    if (method == M_REPLY_OK || method == M_REPLY_FAIL)
    {
        if (IsSeeking())
        {
            cSeekObject::EntrypointMessage(message);
            return;
        }
        if (IsLateReply(message))
        {
            return;
        }
        if (method == M_REPLY_OK && mPushAwaitingAcknowledgement && IsFromRemoteSceneManager(message))
        {
            PopSyncQueue();
            mPushAwaitingAcknowledgement = false;
        }
        ProcessEvent(method == M_REPLY_OK ? EVENT_OK : EVENT_FAIL, &message);
        return;
    }
    if (method == SCENE_HEADER_CHANGED)
    {
        SceneHeaderChanged(message);
        return;
    }
    if (method == REMOTE_UPDATE_SCOPE)
    {
        RemoteUpdateScopeChanged(message);
        return;
    }
    if (method >= RECALL_ROLE_0 && method < RECALL_ROLE_0 + NUMBER_OF_ROLES)
    {
        SceneRecall(message, UBYTE(method - RECALL_ROLE_0), true);
        return;
    }
    if (method >= EMBEDDED_RECALL_ROLE_0 && method < EMBEDDED_RECALL_ROLE_0 + NUMBER_OF_ROLES)
    {
        EmbeddedSceneRecall(message, UBYTE(method - EMBEDDED_RECALL_ROLE_0));
        return;
    }
    if (method == RECALL_COMPLETE || (method >= PASSED_ON_FIRST && method <= PASSED_ON_LAST))
    {
        InformOtherObjects(message);
        return;
    }
    switch (method)
    {
    case ADD_OBJECT_TO_SCENE:
        ProcessEvent(EVENT_ADD_OBJECT_TO_SCENE, &message);
        break;
    case REMOVE_OBJECTS_FROM_SCENES:
        ProcessEvent(EVENT_REMOVE_OBJECT_FROM_SCENE, &message);
        break;
    case STORE_SCENE:
        StoreScene(message);
        break;
    case DELETE_SCENE:
        DeleteScene(message);
        break;
    case REQUEST_SCENE_HEADER:
        SendSceneHeader(message);
        break;
    case REQUEST_SCENE:
        SceneDownload(message);
        break;
    case REQUEST_OBJECT_STATUS:
        DownloadObjectFromScene(message);
        break;
    case START_SCENE_UPLOAD:
        if (message.GetLength() < 2)
        {
            TRACE_ERROR("Scene upload start without a scene number");
            break;
        }
        SceneUploadStart(message.GetDataBufferUWORD(0));
        break;
    case SCENE_UPLOAD_PART:
        SceneUpload(message);
        break;
    case UPLOAD_DOWNLOAD_LOOPBACK_TEST:
        SceneUploadDownloadLoopbackTest();
        break;
    case SET_SCENE_NAME:
    case SET_SCENE_DESCRIPTION:
    case SET_SCENE_LOCKED:
    case SET_SCENE_CROSS_FADE_TIME:
        EditSceneHeader(message);
        break;
    case SET_RELATIVE_UPDATE_MODE:
        SetSceneUpdateMode(message, SCENE_UPDATE_MODE_RELATIVE);
        break;
    case SET_ABSOLUTE_UPDATE_MODE:
        SetSceneUpdateMode(message, SCENE_UPDATE_MODE_ABSOLUTE);
        break;
    case SET_MANUAL_UPDATE_SCOPE:
        SetManualSceneUpdateScope(message);
        break;
    case SET_AUTO_UPDATE_SCOPE:
        SetAutoSceneUpdateScope(message);
        break;
    case APPLY_SCENE_UPDATE:
        ApplySceneUpdate(message);
        break;
    case CANCEL_SCENE_UPDATE:
        CancelSceneUpdate(&message);
        break;
    default:
        cSeekObject::EntrypointMessage(message);
        break;
    }
}

// The first entry is announced at once, later changes at most every 200 ms.
void cSceneManager::ActionTick()
{
    if (mState == STATE_AWAITING_OBJECT_REPLY && ++mReplyWaitTicks >= OBJECT_REPLY_WAIT_TICKS)
    {
        ObjectDidNotAnswer();
    }
    const ULONG count = ULONG(mSceneActionQueue.size() - mQueueHead);
    bool publish = false;
    if (mLastInformedQueueCount == 0)
    {
        publish = count != 0;
    }
    else if (++mTickCounter >= QUEUE_COUNT_TICKS)
    {
        mTickCounter = 0;
        publish = count != mLastInformedQueueCount;
    }
    if (!publish)
    {
        return;
    }
    mLastInformedQueueCount = count;
    cTVNetMessage report(4);
    report.SetDataBufferULONG(count, 0);
    report.mConnectionId = NOBODY;
    report.mSource = NOBODY;
    report.mMethod = ACTION_QUEUE_COUNT;
    InformOtherObjects(report);
}

void cSceneManager::SetLastSceneNumberRecalled(UBYTE role, UWORD scene, bool flag)
{
    mLastRecalled[role] = cLastSceneInfo(scene, QDateTime::currentMSecsSinceEpoch(), flag);
    cTVNetMessage report(cLastSceneInfo::MESSAGE_SIZE);
    mLastRecalled[role].AddToMessage(report, 0);
    report.mConnectionId = NOBODY;
    report.mSource = NOBODY;
    report.mMethod = UWORD(LAST_RECALLED_ROLE_0 + role);
    InformOtherObjects(report);
}

// A new subscriber gets the parameter's present value.
void cSceneManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    cTVNetMessage answer;
    if (sourceMethod >= RECALL_ROLE_0 && sourceMethod < RECALL_ROLE_0 + NUMBER_OF_ROLES)
    {
        answer.SetLength(2);
        answer.SetDataBufferUWORD(GetLastSceneRecalledInfo(UBYTE(sourceMethod - RECALL_ROLE_0)).mSceneNumber, 0);
    }
    else if (sourceMethod >= LAST_RECALLED_ROLE_0 && sourceMethod < LAST_RECALLED_ROLE_0 + NUMBER_OF_ROLES)
    {
        answer.SetLength(cLastSceneInfo::MESSAGE_SIZE);
        GetLastSceneRecalledInfo(UBYTE(sourceMethod - LAST_RECALLED_ROLE_0)).AddToMessage(answer, 0);
    }
    else if (sourceMethod == LAST_EMBEDDED_RECALL)
    {
        answer.SetLength(11);
        answer.SetDataBufferUWORD(mLastEmbeddedRecall.mSceneNumber, 0);
        answer.SetDataBufferUBYTE(mLastEmbeddedRecallRole, 2);
        cMessageTime::AddTimeToMessage(answer, mLastEmbeddedRecall.mTime, 3);
    }
    else if (sourceMethod == UPDATE_SCOPE || sourceMethod == REMOTE_UPDATE_SCOPE)
    {
        answer.SetLength(1);
        answer.SetDataBufferUBYTE(mUpdateScope, 0);
    }
    else if (sourceMethod == DEVICE_UPDATE_SCOPE)
    {
        answer.SetLength(1);
        answer.SetDataBufferUBYTE(GetFirstDeviceUpdateScope(), 0);
    }
    else if (sourceMethod == PREVIEW_MODE)
    {
        answer.SetLength(1);
        answer.SetDataBufferUBYTE(mPreviewActive ? 1 : 0, 0);
    }
    else if (sourceMethod >= COPY_FILTER_STARTED && sourceMethod <= COPY_FILTER_COMPLETE)
    {
        return;
    }
    else
    {
        cSeekObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    answer.mConnectionId = connectionId;
    answer.mDestination = handle;
    answer.mSource = GetHandle();
    answer.mMethod = method;
    SyscallSendMessage(answer);
}

void cSceneManager::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    if (mSeekingRemote)
    {
        mSeekingRemote = false;
        StoreRemoteSceneManagerHandle(connectionId, handle);
        ReleaseHeldSeek();
        return;
    }
    if (mSeekingOwn)
    {
        mSeekingOwn = false;
        OwnObjectFound(name, connectionId, handle);
        ReleaseHeldSeek();
        return;
    }
    mSeekingObject = false;
    if (handle != NOBODY && connectionId != NOBODY && name && name[0])
    {
        mFoundHandle = handle;
        mFoundConnection = connectionId;
        ProcessEvent(EVENT_OK, nullptr);
        return;
    }
    ProcessEvent(EVENT_FAIL, nullptr);
}

void cSceneManager::ProcessEvent(eEvent event, cTVNetMessage* message)
{
    if (event < 0 || event >= NUMBER_OF_EVENTS)
    {
        TRACE_ERROR("Unknown Scene Manager Event");
        return;
    }
    const eState oldState = mState;
    const sCell& cell = TRANSITIONS[mState][event];
    ++mEventDepth;
    SetState(cell.mNext);
    RunAction(cell.mAction, event, oldState, message);
    // The busy report follows the state the event leaves, not each step of a
    // capture, which passes through idle between its objects.
    if (--mEventDepth == 0)
    {
        UpdateBusy();
    }
}

void cSceneManager::RunAction(int action, eEvent event, eState oldState, cTVNetMessage* message)
{
    switch (action)
    {
    case ACTION_NONE:
        break;
    case ACTION_ERROR:
        ErrorAction(event, oldState, message);
        break;
    case ACTION_SEND_ACTION_TO_OBJECT:
        SendActionToObject();
        break;
    case ACTION_ADD_OBJECT_TO_SCENE:
        AddObjectToScene(*message);
        break;
    case ACTION_REMOVE_OBJECT_FROM_SCENE:
        RemoveObjectsFromScenes(*message);
        break;
    case ACTION_RECALL_ENDED:
        CheckRecallAndSyncQ();
        break;
    case ACTION_PRE_RECALL:
        mPreRecallPending = DoPreRecallWork();
        if (!mPreRecallPending)
        {
            ProcessEvent(EVENT_NEXT, nullptr);
        }
        break;
    case ACTION_RECALL_SCENE:
        RecallScene();
        break;
    case ACTION_SET_OBJECT_STATUS:
        SetObjectStatus();
        break;
    case ACTION_OBJECT_NOT_FOUND_IN_QUEUE:
        ObjectNotFoundInQueue();
        break;
    case ACTION_OBJECT_NOT_FOUND_IN_RECALL:
        SkipRecallRecord();
        RecallScene();
        break;
    case ACTION_CHECK_SCENE_ACTION_QUEUE:
        CheckSceneActionQueue();
        break;
    case ACTION_SYNC_SCENES:
        SyncScenes(message);
        break;
    case ACTION_SCENE_ACTION_REFUSED:
        SceneActionRefused();
        break;
    case ACTION_SCENE_ACTION_ACKNOWLEDGED:
        SceneActionAcknowledged(*message);
        break;
    case ACTION_SURFACE_PENDING_RECALL:
        SurfacePendingSceneRecall();
        break;
    default:
        TRACE_ERROR("Unknown Scene Manager Action");
        break;
    }
}

// Only the sender of a refused request is answered: a refused reply or an
// internal event has nobody waiting for it.
void cSceneManager::ErrorAction(eEvent event, eState oldState, const cTVNetMessage* message)
{
    TRACE_ERROR("cSceneManager Error - Cannot do this operation, mState: %d, Event:  %d, OldmState: %d", int(mState),
                int(event), int(oldState));
    if (oldState == STATE_SYNCING)
    {
        // The front entry is tried again from its first step.
        mPushAwaitingAcknowledgement = false;
        mPullRunning = false;
        mUploadRunning = false;
    }
    if (message && message->mMethod != M_REPLY_OK && message->mMethod != M_REPLY_FAIL)
    {
        SendReply(M_REPLY_FAIL, message->mConnectionId, message->mSource);
    }
}

void cSceneManager::SetState(eState state)
{
    if (mState != state)
    {
        mState = state;
        if (mEventDepth == 0)
        {
            UpdateBusy();
        }
    }
}

void cSceneManager::UpdateBusy()
{
    mScenesToSync = UWORD(mSyncQueue.size());
    SetTriggerIsBusy(IsBusy());
}

void cSceneManager::SendReply(UWORD method, UWORD connectionId, UWORD handle)
{
    if (connectionId != NOBODY && handle != NOBODY)
    {
        SendEmptyReply(connectionId, handle, method);
    }
}

void cSceneManager::InformOthersSceneNumber(UWORD method, UWORD scene)
{
    cTVNetMessage report(2);
    report.SetDataBufferUWORD(scene, 0);
    report.mConnectionId = NOBODY;
    report.mSource = NOBODY;
    report.mMethod = method;
    InformOtherObjects(report);
}

void cSceneManager::SendSceneRecallComplete()
{
    InformOthersSceneNumber(RECALL_COMPLETE, mCurrentSceneNumber);
}

void cSceneManager::LogRecallScene(UWORD scene)
{
    TRACE_HISTORY("Scene Recall: %d", int(scene) + 1);
}

void cSceneManager::LogSceneDelete(UWORD scene)
{
    TRACE_HISTORY("Scene Deleted: %d", int(scene) + 1);
}

void cSceneManager::LogUnitSceneRecall(const char* unit, UWORD scene)
{
    if (scene == UNDO_SCENE)
    {
        TRACE_HISTORY("Undo Scene Recall");
        return;
    }
    const QByteArray text = SceneLogLine(unit, "Recall", scene);
    if (scene < PREVIEW_SCENE && scene != LOOPBACK_SCENE)
    {
        TRACE_HISTORY("%s", text.constData());
    }
    else
    {
        TRACE_DIAGNOSTIC("%s", text.constData());
    }
}

void cSceneManager::LogUnitSceneDelete(const char* unit, UWORD scene)
{
    TRACE_HISTORY("%s", SceneLogLine(unit, "Deleted", scene).constData());
}

void cSceneManager::LoadMemoryScene(UWORD)
{
    GetmScene().Reset();
}

void cSceneManager::UpdatemScene(UWORD scene, UBYTE)
{
    if (scene == mCurrentSceneNumber)
    {
        return;
    }
    WriteBackCurrentScene();
    mCurrentSceneNumber = scene;
    mCurrentSceneModified = false;
    mCurrentSceneUnreadable = false;
    if (IsStoredScene(scene))
    {
        mCurrentSceneUnreadable = mStorage->LoadScene(scene, GetmScene()) == cSceneStorageManagerBase::SCENE_UNREADABLE;
    }
    else
    {
        LoadMemoryScene(scene);
    }
}

void cSceneManager::ForgetCurrentScene()
{
    mCurrentSceneNumber = NO_SCENE;
    mCurrentSceneModified = false;
    mCurrentSceneUnreadable = false;
}

void cSceneManager::SetPreRecallStart(ULONG position, const char* name)
{
    mRecallPosition = position;
    Seek(name);
}

void cSceneManager::ResumeRecallAfterPreRecall()
{
    if (mState != STATE_PRE_RECALL)
    {
        return;
    }
    mRecallPosition = 0;
    mPreRecallPending = false;
    ProcessEvent(EVENT_NEXT, nullptr);
}

void cSceneManager::SavemScene()
{
    if (mCurrentSceneUnreadable)
    {
        TRACE_ERROR("Scene %d was not saved: its file could not be read", int(mCurrentSceneNumber) + 1);
        return;
    }
    mStorage->SaveScene(mCurrentSceneNumber, GetmScene());
}

void cSceneManager::WriteBackCurrentScene()
{
    if (!mCurrentSceneModified)
    {
        return;
    }
    switch (mCurrentSceneNumber)
    {
    case UPDATE_SCENE:
        CopymSceneToUpdateScene();
        break;
    case UNDO_SCENE:
        CopymSceneToUndoScene();
        break;
    case PREVIEW_SCENE:
        CopymSceneToPreviewScene();
        break;
    case CURRENT_SETTINGS_SCENE:
        SendCurrentSettings();
        mCurrentSceneModified = false;
        break;
    default:
        SavemScene();
        mCurrentSceneModified = false;
        break;
    }
}

void cSceneManager::Seek(const char* name)
{
    mSeekingObject = true;
    if (mSeekingRemote || mSeekingOwn)
    {
        qstrncpy(mHeldSeek, name, sizeof(mHeldSeek));
        return;
    }
    if (SeekObject(name))
    {
        TRACE_ERROR("Scene manager seek of %s while another is pending", name);
    }
}

void cSceneManager::ReleaseHeldSeek()
{
    if (mHeldSeek[0])
    {
        const QByteArray held(mHeldSeek);
        mHeldSeek[0] = 0;
        Seek(held.constData());
    }
}

bool cSceneManager::StartOwnSeek(const char* name)
{
    if (IsSeeking() || mSeekingRemote || mSeekingOwn)
    {
        return false;
    }
    mSeekingOwn = true;
    SeekObject(name);
    return true;
}

bool cSceneManager::HasSceneNumber(const cTVNetMessage& request, const char* what)
{
    if (request.GetLength() >= 2)
    {
        return true;
    }
    TRACE_ERROR("%s without a scene number", what);
    SendReply(M_REPLY_FAIL, request.mConnectionId, request.mSource);
    return false;
}

bool cSceneManager::TakeUserSceneRequest(const cTVNetMessage& message, UWORD& scene)
{
    if (!HasSceneNumber(message, "Scene request"))
    {
        return false;
    }
    scene = message.GetDataBufferUWORD(0);
    if (scene == CURRENT_SETTINGS_SCENE)
    {
        if (!IsStatePassive())
        {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return false;
        }
        AddAllObjectsToScene(CURRENT_SETTINGS_SCENE, 0, message.mSource, message.mConnectionId);
        return false;
    }
    return IsUserScene(scene);
}

bool cSceneManager::UnpackCopyRecallFilters(const cTVNetMessage& message, UWORD& source, std::vector<UWORD>& targets)
{
    const int length = message.GetLength();
    const int count = length >= 4 ? message.GetDataBufferUWORD(2) : -1;
    if (count < 0 || length < 4 + 2 * count)
    {
        TRACE_ERROR("Recall filter copy of %d bytes without its scene list", length);
        return false;
    }
    source = message.GetDataBufferUWORD(0);
    targets.clear();
    for (int i = 0; i < count; ++i)
    {
        targets.push_back(message.GetDataBufferUWORD(4 + 2 * i));
    }
    return true;
}

void cSceneManager::InformCopyFilter(UWORD parameter, const UBYTE* progress)
{
    cTVNetMessage report(progress ? 1 : 0);
    if (progress)
    {
        report.SetDataBufferUBYTE(*progress, 0);
    }
    report.mConnectionId = NOBODY;
    report.mSource = NOBODY;
    report.mMethod = parameter;
    InformOtherObjects(report);
}

void cSceneManager::InformPreviewState()
{
    cTVNetMessage state(1);
    state.SetDataBufferUBYTE(mPreviewActive ? 1 : 0, 0);
    state.mConnectionId = NOBODY;
    state.mSource = NOBODY;
    state.mMethod = PREVIEW_MODE;
    InformOtherObjects(state);
}

void cSceneManager::AddObjectToScene(const sSceneObjectInfo& entry)
{
    if (mListedNames)
    {
        mListedNames->push_back(entry.mObjectName);
        return;
    }
    mSceneActionQueue.push_back(entry);
    if (IsStatePassive())
    {
        ProcessEvent(EVENT_NEXT, nullptr);
    }
}

std::vector<std::string> cSceneManager::SceneObjectNames()
{
    std::vector<std::string> names;
    mListedNames = &names;
    sSceneObjectInfo entry;
    AddAllObjectsToSceneQueue(entry);
    mListedNames = nullptr;
    return names;
}

void cSceneManager::AddObjectToScene(const cTVNetMessage& message)
{
    const char* name = NameInMessage(message, 2);
    if (message.GetLength() < 3 || !name)
    {
        TRACE_ERROR("Add object to scene without a scene and an object name of at most %d bytes",
                    cSceneData::MAX_NAME_LENGTH);
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    sSceneObjectInfo entry;
    entry.mRequesterHandle = message.mSource;
    entry.mRequesterConnection = message.mConnectionId;
    entry.mSceneNumber = message.GetDataBufferUWORD(0);
    std::strcpy(entry.mObjectName, name);
    if (GetSceneHeader(entry.mSceneNumber).mLocked)
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    AddObjectToScene(entry);
}

void cSceneManager::RemoveObjectsFromScenes(const cTVNetMessage& message)
{
    int index = 0;
    bool wellFormed = message.GetLength() >= 3;
    while (wellFormed && index < int(message.GetLength()))
    {
        const UWORD scene = message.GetDataBufferUWORD(index);
        const char* name = NameInMessage(message, index + 2);
        if (index + 2 >= int(message.GetLength()) || !name)
        {
            wellFormed = false;
            break;
        }
        UpdatemScene(scene, 0);
        RemoveObjectFromScene(name);
        index += 2 + int(std::strlen(name)) + 1;
    }
    if (!wellFormed)
    {
        TRACE_ERROR("Remove objects from scenes: item at %d without a scene and a name of at most %d bytes", index,
                    cSceneData::MAX_NAME_LENGTH);
    }
    SendReply(wellFormed ? M_REPLY_OK : M_REPLY_FAIL, message.mConnectionId, message.mSource);
}

void cSceneManager::RemoveObjectFromScene(const char* name)
{
    cSceneData& data = GetmScene().GetData();
    ULONG position = 0;
    cSceneData::sRecord record;
    bool removed = false;
    while (data.GetRecord(position, record))
    {
        if (std::strcmp(record.mName, name) != 0)
        {
            position = record.mNext;
            continue;
        }
        const ULONG size = record.mNext - position;
        std::memmove(data.GetBuffer() + position, data.GetBuffer() + record.mNext, data.GetLength() - record.mNext);
        data.SetLength(data.GetLength() - size);
        removed = true;
    }
    if (!removed)
    {
        return;
    }
    mCurrentSceneModified = true;
    if (data.GetLength() == 0)
    {
        const UWORD scene = mCurrentSceneNumber;
        LogSceneDelete(scene);
        GetmScene().Reset();
        mCurrentSceneModified = false;
        mStorage->DeleteScene(scene);
        AnnounceSceneHeaderChanged(scene);
    }
}

void cSceneManager::CheckSceneActionQueue()
{
    if (mQueueHead < mSceneActionQueue.size())
    {
        UpdatemScene(QueueFront().mSceneNumber, 0);
        SetState(STATE_SEEKING_OBJECT);
        Seek(QueueFront().mObjectName);
        return;
    }
    if (mCaptureRunning || mUpdateRunning)
    {
        if (mUpdateRunning)
        {
            FinishSceneUpdate(true);
        }
        mCaptureRunning = false;
        mUpdateRunning = false;
        const UWORD scene = mCurrentSceneNumber;
        if (scene != PREVIEW_SCENE && scene != UPDATE_SCENE && scene != UNDO_SCENE && scene != CURRENT_SETTINGS_SCENE)
        {
            SendReply(M_REPLY_OK, mRequesterConnection, mRequesterHandle);
            AnnounceSceneHeaderChanged(scene);
        }
    }
    WriteBackCurrentScene();
    SetState(STATE_IDLE);
    CheckRecallQ();
    if (IsStatePassive() && !mSyncQueue.empty())
    {
        ProcessEvent(EVENT_SYNC_SCENES, nullptr);
    }
}

void cSceneManager::AnnounceSceneHeaderChanged(UWORD scene)
{
    if (!IsUserScene(scene))
    {
        return;
    }
    InformOthersSceneNumber(SCENE_HEADER_CHANGED, scene);
    // A scene that arrives from the remote is not sent back.
    if (mRemoteLinked && !mPullRunning)
    {
        AddSceneToSyncQueue(scene, SYNC_TO_REMOTE);
    }
}

void cSceneManager::SendActionToObject()
{
    const sSceneObjectInfo entry = QueueFront();
    mOutgoing.SetLength(0);
    mOutgoing.mConnectionId = LOCAL_CONNECTION;
    mOutgoing.mDestination = mFoundHandle;
    mOutgoing.mSource = GetHandle();
    switch (entry.mAction)
    {
    case ADD_OBJECT_TO_SCENE_ACTION:
        mOutgoing.mMethod = M_ALL_GET_CURRENT_STORE;
        SyscallSendMessage(mOutgoing);
        mReplyWaitTicks = 0;
        return;
    case MANUAL_SCENE_UPDATE_ACTION:
    case AUTO_SCOPE_UPDATE_ACTION:
        if (SendUpdateToObject(entry))
        {
            mReplyWaitTicks = 0;
            return;
        }
        break;
    case AUTO_SCOPE_UPDATE_START_ACTION:
    case AUTO_SCOPE_UPDATE_STOP_ACTION:
        // The objects track their own changes; they do not answer.
        mOutgoing.SetLength(1);
        mOutgoing.SetDataBufferUBYTE(entry.mAction == AUTO_SCOPE_UPDATE_START_ACTION ? 1 : 0, 0);
        mOutgoing.mMethod = M_CURRENT_STORE_TRACKING_CHANGES;
        SyscallSendMessage(mOutgoing);
        break;
    default:
        TRACE_ERROR("Unhandled SceneObjectAction %d", int(entry.mAction));
        break;
    }
    // Nothing waits for a reply: the queue goes on.
    SetState(STATE_IDLE);
    FinishEntry();
}

void cSceneManager::FinishEntry()
{
    // The queue's storage is kept for the next capture.
    if (++mQueueHead == mSceneActionQueue.size())
    {
        mSceneActionQueue.clear();
        mQueueHead = 0;
    }
    CheckSceneActionQueue();
}

void cSceneManager::SceneActionAcknowledged(const cTVNetMessage& message)
{
    switch (QueueFront().mAction)
    {
    case ADD_OBJECT_TO_SCENE_ACTION:
    case MANUAL_SCENE_UPDATE_ACTION:
    case AUTO_SCOPE_UPDATE_ACTION:
        AddStatusToScene(message);
        break;
    case AUTO_SCOPE_UPDATE_START_ACTION:
    case AUTO_SCOPE_UPDATE_STOP_ACTION:
        TRACE_ERROR("Auto Start / Stop reply received");
        break;
    default:
        TRACE_ERROR("Unhandled Scene Object Action %d", int(QueueFront().mAction));
        break;
    }
    FinishEntry();
}

void cSceneManager::SceneActionRefused()
{
    const sSceneObjectInfo& entry = QueueFront();
    switch (entry.mAction)
    {
    case ADD_OBJECT_TO_SCENE_ACTION:
        TRACE_ERROR("M_REPLY_FAIL in ADD_OBJECT_TO_SCENE_ACTION for %s", entry.mObjectName);
        break;
    case MANUAL_SCENE_UPDATE_ACTION:
        TRACE_ERROR("Manual Scene Update M_REPLY_FAIL for %s", entry.mObjectName);
        break;
    case AUTO_SCOPE_UPDATE_ACTION:
        break;
    case AUTO_SCOPE_UPDATE_START_ACTION:
    case AUTO_SCOPE_UPDATE_STOP_ACTION:
        TRACE_ERROR("Auto Start / Stop reply received");
        break;
    default:
        TRACE_ERROR("Unhandled Scene Object Action %d", int(entry.mAction));
        break;
    }
    FinishEntry();
}

void cSceneManager::ObjectNotFoundInQueue()
{
    const sSceneObjectInfo& entry = QueueFront();
    if (mCaptureRunning)
    {
        TRACE_ERROR("Object could not be found - %s", entry.mObjectName);
    }
    else
    {
        SendReply(M_REPLY_FAIL, entry.mRequesterConnection, entry.mRequesterHandle);
    }
    FinishEntry();
}

// As for an object that cannot be found, with the object named.
void cSceneManager::ObjectDidNotAnswer()
{
    const sSceneObjectInfo& entry = QueueFront();
    TRACE_ERROR("Object did not answer - %s", entry.mObjectName);
    mSilentHandle = mFoundHandle;
    mSilentConnection = mFoundConnection;
    if (!mCaptureRunning)
    {
        SendReply(M_REPLY_FAIL, entry.mRequesterConnection, entry.mRequesterHandle);
    }
    ++mEventDepth;
    SetState(STATE_IDLE);
    FinishEntry();
    if (--mEventDepth == 0)
    {
        UpdateBusy();
    }
}

bool cSceneManager::IsLateReply(const cTVNetMessage& message)
{
    if (mSilentHandle == NOBODY || message.mSource != mSilentHandle || message.mConnectionId != mSilentConnection)
    {
        return false;
    }
    mSilentHandle = NOBODY;
    mSilentConnection = NOBODY;
    TRACE_HISTORY("Late reply from %d dropped - %s", int(message.mSource), GetName());
    return true;
}

void cSceneManager::AddStatusToScene(const cTVNetMessage& reply)
{
    const sSceneObjectInfo& entry = QueueFront();
    // A request served meanwhile may have made another scene current.
    UpdatemScene(entry.mSceneNumber, 0);
    const char* name = entry.mObjectName;
    cScene& scene = GetmScene();
    bool notify = false;
    if (mCaptureRunning || std::strcmp(name, EMBEDDED_SCENE_RECALL) == 0 || !ReplaceObjectStatusInScene(name, reply))
    {
        const ULONG size = GetmScene().GetData().GetLength() + cSceneData::RecordSize(name, reply.GetLength());
        if (size > cSceneData::MAX_LENGTH || !scene.GetData().AppendRecord(name, reply.GetData(), reply.GetLength()))
        {
            TRACE_ERROR("Scene exceeds maximum size, mSceneSceneNumber = %d, Size: %d", int(mCurrentSceneNumber),
                        int(size));
        }
        else
        {
            mCurrentSceneModified = true;
            scene.GetHeader().mHasData = true;
            if (scene.GetHeader().GetName().isEmpty())
            {
                scene.GetHeader().SetName(QByteArray("Scene ") + QByteArray::number(int(mCurrentSceneNumber) + 1));
            }
            if (std::strcmp(name, EMBEDDED_SCENE_RECALL) == 0)
            {
                scene.GetHeader().mHasEmbeddedRecalls = true;
            }
            notify = !((mCaptureRunning || mUpdateRunning) && entry.mRequesterHandle == mRequesterHandle &&
                       entry.mRequesterConnection == mRequesterConnection);
        }
    }
    if (!mCaptureRunning && !mUpdateRunning && std::strcmp(name, SCENE_CUSTOM_MIDI) == 0)
    {
        notify = true;
    }
    if (notify && mUpdateScope == SCENE_UPDATE_SCOPE_NONE)
    {
        AnnounceSceneHeaderChanged(mCurrentSceneNumber);
        SendReply(M_REPLY_OK, entry.mRequesterConnection, entry.mRequesterHandle);
    }
}

bool cSceneManager::FindRecord(const char* name, ULONG& position, cSceneData::sRecord& record) const
{
    const cSceneData& data = const_cast<cSceneManager*>(this)->GetmScene().GetData();
    for (position = 0; data.GetRecord(position, record); position = record.mNext)
    {
        if (std::strcmp(record.mName, name) == 0)
        {
            return true;
        }
    }
    return false;
}

bool cSceneManager::ReplaceObjectStatusInScene(const char* name, const cTVNetMessage& reply)
{
    ULONG position = 0;
    cSceneData::sRecord record;
    if (!FindRecord(name, position, record))
    {
        return false;
    }
    cSceneData& data = GetmScene().GetData();
    const ULONG oldSize = record.mNext - position;
    const ULONG newSize = cSceneData::RecordSize(name, reply.GetLength());
    const ULONG length = data.GetLength() - oldSize + newSize;
    mCurrentSceneModified = true;
    if (length > cSceneData::MAX_LENGTH)
    {
        TRACE_ERROR("Scene exceeds maximum size, mSceneSceneNumber = %d, Size: %d", int(mCurrentSceneNumber),
                    int(length));
        return true;
    }
    UBYTE* buffer = data.GetBuffer();
    std::memmove(buffer + position + newSize, buffer + record.mNext, data.GetLength() - record.mNext);
    const ULONG following = newSize - 2;
    buffer[position] = UBYTE(following >> 8);
    buffer[position + 1] = UBYTE(following);
    std::memcpy(buffer + position + newSize - reply.GetLength(), reply.GetData(), reply.GetLength());
    data.SetLength(length);
    return true;
}

void cSceneManager::StoreScene(const cTVNetMessage& message)
{
    if (!IsStatePassive() || message.GetLength() < 3 || message.GetDataBufferUBYTE(2) >= NUMBER_OF_ROLES)
    {
        if (IsStatePassive())
        {
            TRACE_ERROR("Store scene without a scene and a role");
        }
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    AddAllObjectsToScene(message.GetDataBufferUWORD(0), message.GetDataBufferUBYTE(2), message.mSource,
                         message.mConnectionId);
}

void cSceneManager::AddAllObjectsToScene(UWORD scene, UBYTE role, UWORD handle, UWORD connectionId)
{
    UpdatemScene(scene, role);
    if (GetmScene().GetHeader().mLocked)
    {
        SendReply(M_REPLY_FAIL, connectionId, handle);
        return;
    }
    mRequesterHandle = handle;
    mRequesterConnection = connectionId;
    mCaptureRunning = true;
    if (IsUserScene(scene))
    {
        CreateUndoStoreScene(role, scene);
    }
    RemoveAllButPreserved(GetmScene().GetData());
    mCurrentSceneModified = true;
    sSceneObjectInfo entry;
    entry.mRequesterHandle = handle;
    entry.mRequesterConnection = connectionId;
    entry.mSceneNumber = scene;
    AddAllObjectsToSceneQueue(entry);
    if (IsStatePassive())
    {
        ProcessEvent(EVENT_NEXT, nullptr);
    }
    if (IsUserScene(scene))
    {
        SendRemoveSurfaceUndoBackup(handle, connectionId, role);
    }
}

void cSceneManager::RemoveAllButPreserved(cSceneData& data)
{
    ULONG kept = 0;
    ULONG position = 0;
    cSceneData::sRecord record;
    while (data.GetRecord(position, record))
    {
        const ULONG next = record.mNext;
        if (std::strcmp(record.mName, EMBEDDED_SCENE_RECALL) == 0 || std::strcmp(record.mName, SCENE_CUSTOM_MIDI) == 0)
        {
            std::memmove(data.GetBuffer() + kept, data.GetBuffer() + position, next - position);
            kept += next - position;
        }
        position = next;
    }
    data.SetLength(kept);
}

void cSceneManager::SceneRecall(const cTVNetMessage& message, UBYTE role, bool passOn)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Recall request without a scene number");
        return;
    }
    mRecallCompletionPending = true;
    const UWORD scene = message.GetDataBufferUWORD(0);
    const bool flag = message.GetLength() >= 3 && message.GetDataBufferUBYTE(2) != 0;
    if (scene == CURRENT_SETTINGS_SCENE)
    {
        SceneRecall(scene, role);
        return;
    }
    if (IsStatePassive())
    {
        SetUndoScene(role);
        AddAllObjectsToScene(UNDO_SCENE, 0, NOBODY, NOBODY);
    }
    SetLastSceneNumberRecalled(role, scene, flag);
    SceneRecall(scene, role);
    if (passOn && message.mConnectionId != NOBODY)
    {
        InformOtherObjects(message);
        EditorSceneRecallInformOthers(scene, role);
    }
}

// Recalled on behalf of another unit's scene: no undo capture is made.
void cSceneManager::EmbeddedSceneRecall(const cTVNetMessage& message, UBYTE role)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Embedded recall request without a scene number");
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    mLastEmbeddedRecall = cLastSceneInfo(scene, QDateTime::currentMSecsSinceEpoch(), false);
    mLastEmbeddedRecallRole = role;
    cTVNetMessage report(11);
    report.SetDataBufferUWORD(scene, 0);
    report.SetDataBufferUBYTE(role, 2);
    cMessageTime::AddTimeToMessage(report, mLastEmbeddedRecall.mTime, 3);
    report.mConnectionId = NOBODY;
    report.mSource = NOBODY;
    report.mMethod = LAST_EMBEDDED_RECALL;
    InformOtherObjects(report);
    SceneRecall(scene, role);
    InformOtherObjects(message);
}

void cSceneManager::SceneRecall(UWORD scene, UBYTE role)
{
    if (!RoleCanRecallScene(role))
    {
        return;
    }
    if (!IsStatePassive())
    {
        mRecallQueue.push_back({scene, role});
        return;
    }
    if (SurfaceWaitForRTASafe(scene, role))
    {
        ProcessEvent(EVENT_WAIT_BEFORE_RECALL, nullptr);
        return;
    }
    if (IsUserScene(scene))
    {
        InformOthersSceneNumber(RECALL_STARTED, scene);
    }
    if (scene != CURRENT_SETTINGS_SCENE)
    {
        LogRecallScene(scene);
    }
    UpdatemScene(scene, 0);
    if (GetmScene().GetData().GetLength() == 0)
    {
        // Announced here, so not again when the next queue ends.
        mRecallCompletionPending = false;
        SendSceneRecallComplete();
        return;
    }
    SetRecallFilters(role);
    mRecallPosition = 0;
    gCrossFadeTimeInFrames = UWORD(ULONG(GetmScene().GetHeader().mCrossFadeTime) * 50 / 256);
    ProcessEvent(EVENT_RECALL_SCENE, nullptr);
}

void cSceneManager::RecallScene()
{
    cSceneData::sRecord record;
    if (!GetmScene().GetData().GetRecord(mRecallPosition, record))
    {
        // The end, or a damaged record (traced by the walk): the rest cannot be found.
        mRecallPosition = GetmScene().GetData().GetLength();
        ProcessEvent(EVENT_NEXT, nullptr);
        return;
    }
    Seek(record.mName);
}

void cSceneManager::SkipRecallRecord()
{
    cSceneData::sRecord record;
    mRecallPosition =
        GetmScene().GetData().GetRecord(mRecallPosition, record) ? record.mNext : GetmScene().GetData().GetLength();
}

void cSceneManager::SetObjectStatus()
{
    cSceneData::sRecord record;
    if (GetmScene().GetData().GetRecord(mRecallPosition, record))
    {
        mOutgoing.SetLength(UWORD(record.mStatusLength));
        std::memcpy(mOutgoing.GetData(), record.mStatus, record.mStatusLength);
        mOutgoing.mConnectionId = LOCAL_CONNECTION;
        mOutgoing.mDestination = mFoundHandle;
        mOutgoing.mSource = GetHandle();
        mOutgoing.mMethod = (mCurrentSceneNumber == PREVIEW_SCENE || mCurrentSceneNumber == CURRENT_SETTINGS_SCENE)
                                ? M_ALL_SET_CURRENT_STORE
                                : M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED;
        SyscallSendMessage(mOutgoing);
    }
    if (mState == STATE_PRE_RECALL)
    {
        ContinuePreRecallWork();
        return;
    }
    SkipRecallRecord();
    RecallScene();
}

void cSceneManager::CheckRecallQ()
{
    if (!mRecallQueue.empty())
    {
        const sRecallRequest request = mRecallQueue.front();
        mRecallQueue.pop_front();
        SceneRecall(request.mScene, request.mRole);
    }
    else if (mRecallCompletionPending)
    {
        mRecallCompletionPending = false;
        SendSceneRecallComplete();
    }
}

void cSceneManager::CheckRecallAndSyncQ()
{
    CheckRecallQ();
    if (IsStatePassive() && !mSyncQueue.empty())
    {
        ProcessEvent(EVENT_SYNC_SCENES, nullptr);
    }
}

cSceneHeader cSceneManager::GetSceneHeader(UWORD scene)
{
    if (scene == mCurrentSceneNumber)
    {
        return GetmScene().GetHeader();
    }
    cSceneHeader header;
    mStorage->LoadSceneHeader(scene, header);
    return header;
}

bool cSceneManager::StoreSceneHeader(UWORD scene, const cSceneHeader& header)
{
    UpdatemScene(scene, 0);
    if (mCurrentSceneUnreadable)
    {
        TRACE_ERROR("Header of scene %d not changed: its file could not be read", int(scene) + 1);
        return false;
    }
    GetmScene().GetHeader() = header;
    mCurrentSceneModified = true;
    WriteBackCurrentScene();
    AnnounceSceneHeaderChanged(scene);
    return true;
}

void cSceneManager::DeleteScene(const cTVNetMessage& message)
{
    if (!HasSceneNumber(message, "Delete scene"))
    {
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (GetSceneHeader(scene).mLocked)
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
    LogSceneDelete(scene);
    if (scene == mCurrentSceneNumber)
    {
        GetmScene().Reset();
        mCurrentSceneModified = false;
    }
    mStorage->DeleteScene(scene);
    AnnounceSceneHeaderChanged(scene);
    CheckSyncQ();
}

void cSceneManager::SendSceneHeader(const cTVNetMessage& message)
{
    if (!HasSceneNumber(message, "Scene header request"))
    {
        return;
    }
    if (message.mConnectionId == NOBODY || message.mSource == NOBODY)
    {
        return;
    }
    GetSceneHeader(message.GetDataBufferUWORD(0)).CreateTVNetMessage(mOutgoing);
    mOutgoing.mConnectionId = message.mConnectionId;
    mOutgoing.mDestination = message.mSource;
    mOutgoing.mSource = GetHandle();
    mOutgoing.mMethod = M_REPLY_OK;
    SyscallSendMessage(mOutgoing);
}

void cSceneManager::DownloadObjectFromScene(const cTVNetMessage& message)
{
    const int nameLength = message.GetLength() >= 3 ? message.GetDataBufferUBYTE(2) : 0;
    if (message.GetLength() < 3 || nameLength > cSceneData::MAX_NAME_LENGTH ||
        int(message.GetLength()) < 3 + nameLength)
    {
        TRACE_ERROR("Object status request without a scene and an object name of at most %d bytes",
                    cSceneData::MAX_NAME_LENGTH);
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    char name[cSceneData::MAX_NAME_LENGTH + 1] = {};
    std::memcpy(name, message.GetData() + 3, size_t(nameLength));
    UpdatemScene(message.GetDataBufferUWORD(0), 0);
    ULONG position = 0;
    cSceneData::sRecord record;
    if (!FindRecord(name, position, record))
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (message.mConnectionId == NOBODY || message.mSource == NOBODY)
    {
        return;
    }
    mOutgoing.SetLength(UWORD(record.mStatusLength));
    std::memcpy(mOutgoing.GetData(), record.mStatus, record.mStatusLength);
    mOutgoing.mConnectionId = message.mConnectionId;
    mOutgoing.mDestination = message.mSource;
    mOutgoing.mSource = GetHandle();
    mOutgoing.mMethod = M_REPLY_OK;
    SyscallSendMessage(mOutgoing);
}

// Names and descriptions are cut to their fields, as the scene files hold them.
void cSceneManager::EditSceneHeader(const cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const int minimum = method == SET_SCENE_LOCKED ? 3 : method == SET_SCENE_CROSS_FADE_TIME ? 4 : 2;
    if (message.GetLength() < minimum)
    {
        TRACE_ERROR("Scene header edit %d too short: %d", int(method), int(message.GetLength()));
        if (method == SET_SCENE_NAME || method == SET_SCENE_DESCRIPTION)
        {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        }
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    cSceneHeader header = GetSceneHeader(scene);
    const QByteArray text = QByteArray(reinterpret_cast<const char*>(message.GetData()) + 2, message.GetLength() - 2);
    const QByteArray textToNul = text.left(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0'));
    switch (method)
    {
    case SET_SCENE_NAME:
    case SET_SCENE_DESCRIPTION:
        if (header.mLocked)
        {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        if (method == SET_SCENE_NAME)
        {
            header.SetName(textToNul);
        }
        else
        {
            header.SetDescription(textToNul);
        }
        SendReply(StoreSceneHeader(scene, header) ? M_REPLY_OK : M_REPLY_FAIL, message.mConnectionId, message.mSource);
        CheckSyncQ();
        return;
    case SET_SCENE_LOCKED:
        header.mLocked = message.GetDataBufferUBYTE(2) != 0;
        break;
    default:
        header.mCrossFadeTime = message.GetDataBufferUWORD(2);
        break;
    }
    StoreSceneHeader(scene, header);
    CheckSyncQ();
}

void cSceneManager::Send(UWORD connectionId, UWORD handle, UWORD method)
{
    mOutgoing.mConnectionId = connectionId;
    mOutgoing.mDestination = handle;
    mOutgoing.mSource = GetHandle();
    mOutgoing.mMethod = method;
    SyscallSendMessage(mOutgoing);
}

void cSceneManager::SceneDownload(const cTVNetMessage& message)
{
    if (!HasSceneNumber(message, "Scene request"))
    {
        return;
    }
    if (message.mConnectionId == NOBODY || message.mSource == NOBODY)
    {
        return;
    }
    UpdatemScene(message.GetDataBufferUWORD(0), 0);
    SendWholeScene(message.mConnectionId, message.mSource, M_REPLY_OK, GetmScene());
}

void cSceneManager::SendWholeScene(UWORD connectionId, UWORD handle, UWORD method, const cScene& scene)
{
    scene.GetHeader().CreateTVNetMessage(mOutgoing);
    Send(connectionId, handle, method);
    for (int part = 0; part < scene.GetNumberOfRecallFilterParts(); ++part)
    {
        scene.CreateRecallFilterPartMessage(part, mOutgoing);
        Send(connectionId, handle, method);
    }
    const cSceneData& data = scene.GetData();
    mOutgoing.SetLength(4);
    mOutgoing.SetDataBufferULONG(data.GetLength(), 0);
    Send(connectionId, handle, method);
    ULONG position = 0;
    while (position < data.GetLength())
    {
        data.CreateTVNetMessage(mOutgoing, position);
        Send(connectionId, handle, method);
    }
}

void cSceneManager::SceneUploadStart(UWORD scene)
{
    mUploadTarget = scene;
    mUploadCounter = 0;
    mUploadPosition = 0;
    mUploadLength = 0;
    mUploadRunning = true;
    GetUploadScene().Reset();
    if (scene == CURRENT_SETTINGS_SCENE)
    {
        UpdatemScene(CURRENT_SETTINGS_SCENE, 0);
    }
}

cScene& cSceneManager::GetUploadTarget()
{
    return mUploadTarget == CURRENT_SETTINGS_SCENE ? GetmScene() : GetUploadScene();
}

// The parts are told apart by their count: header, filter parts, length, data.
void cSceneManager::SceneUpload(const cTVNetMessage& message)
{
    if (!mUploadRunning)
    {
        TRACE_ERROR("Scene upload part without an upload");
        return;
    }
    cScene& target = GetUploadTarget();
    const int filterParts = target.GetNumberOfRecallFilterParts();
    const int part = mUploadCounter;
    if (part < filterParts + 2)
    {
        ++mUploadCounter;
    }
    if (part == 0)
    {
        if (!target.GetHeader().UnpackTVNetMessage(message))
        {
            EndUpload(message, M_REPLY_FAIL);
            return;
        }
        if (mUploadTarget != CURRENT_SETTINGS_SCENE && mUploadTarget == mCurrentSceneNumber)
        {
            GetmScene().GetHeader() = target.GetHeader();
        }
        mUploadPosition = 0;
        return;
    }
    if (part <= filterParts)
    {
        if (mUploadTarget != CURRENT_SETTINGS_SCENE && !target.UnpackRecallFilterPartMessage(part - 1, message))
        {
            EndUpload(message, M_REPLY_FAIL);
        }
        return;
    }
    if (part == filterParts + 1)
    {
        const ULONG length = message.GetLength() >= 4 ? message.GetDataBufferULONG(0) : cSceneData::BUFFER_SIZE + 1;
        if (length > cSceneData::BUFFER_SIZE)
        {
            TRACE_ERROR("Scene upload of %u bytes refused: a scene holds at most %u", unsigned(length),
                        unsigned(cSceneData::BUFFER_SIZE));
            target.GetData().Reset();
            EndUpload(message, M_REPLY_FAIL);
            return;
        }
        mUploadLength = length;
        target.GetData().SetLength(length);
    }
    else
    {
        if (message.GetLength() > mUploadLength - mUploadPosition ||
            !target.GetData().UnpackTVNetMessage(message, mUploadPosition))
        {
            TRACE_ERROR("Scene upload chunk of %d bytes at %u passes the announced %u bytes", int(message.GetLength()),
                        unsigned(mUploadPosition), unsigned(mUploadLength));
            target.GetData().Reset();
            EndUpload(message, M_REPLY_FAIL);
            return;
        }
    }
    if (mUploadPosition < mUploadLength)
    {
        return;
    }
    if (mUploadTarget != CURRENT_SETTINGS_SCENE)
    {
        // A missing file reads as this empty scene; no file is made for it.
        if (target.GetData().GetLength() == 0 && target.GetHeader() == cSceneHeader())
        {
            mStorage->DeleteScene(mUploadTarget);
        }
        else
        {
            mStorage->SaveScene(mUploadTarget, target);
        }
        if (mUploadTarget == mCurrentSceneNumber)
        {
            // Read again when next needed, so the held copy does not overwrite it.
            mCurrentSceneNumber = NO_SCENE;
            mCurrentSceneModified = false;
        }
        AnnounceSceneHeaderChanged(mUploadTarget);
    }
    EndUpload(message, M_REPLY_OK);
}

void cSceneManager::EndUpload(const cTVNetMessage& message, UWORD reply)
{
    // The loopback test's parts come from this object itself, and a pull is
    // this manager's own.
    if (!mPullRunning && !(message.mConnectionId == LOCAL_CONNECTION && message.mSource == GetHandle()))
    {
        SendReply(reply, message.mConnectionId, message.mSource);
    }
    const bool pulled = mPullRunning && reply == M_REPLY_OK;
    mUploadRunning = false;
    mLoopbackTestRunning = false;
    mPullRunning = false;
    mUploadCounter = 0;
    if (pulled)
    {
        PopSyncQueue();
        ProcessEvent(EVENT_SYNC_SCENES, nullptr);
    }
    else if (mRemoteLinked && mState == STATE_IDLE && !mSyncQueue.empty())
    {
        ProcessEvent(EVENT_SYNC_SCENES, nullptr);
    }
}

void cSceneManager::SceneUploadDownloadLoopbackTest()
{
    // While the test runs every reply counts as a part of the copy, so the
    // replies of a capture or a recall's seeks must not be under way.
    if (!IsStatePassive() || mUploadRunning)
    {
        TRACE_ERROR("Scene upload/download loopback test refused while busy");
        return;
    }
    mLoopbackTestRunning = true;
    mOutgoing.SetLength(2);
    mOutgoing.SetDataBufferUWORD(LOOPBACK_SCENE, 0);
    Send(LOCAL_CONNECTION, GetHandle(), START_SCENE_UPLOAD);
    mOutgoing.SetLength(2);
    mOutgoing.SetDataBufferUWORD(0, 0);
    Send(LOCAL_CONNECTION, GetHandle(), REQUEST_SCENE);
}

void cSceneManager::SetRemoteSceneManager(const char* name, bool push)
{
    if (name && IsStatePassive())
    {
        if (std::strlen(name) >= sizeof(mRemoteName))
        {
            TRACE_ERROR("Remote scene manager name too long: %s", name);
            return;
        }
        qstrncpy(mRemoteName, name, sizeof(mRemoteName));
        for (UWORD scene = 0; scene < NUMBER_OF_USER_SCENES; ++scene)
        {
            AddSceneToSyncQueue(scene, push ? SYNC_TO_REMOTE : SYNC_FROM_REMOTE);
        }
        mSeekingRemote = true;
        if (SeekObject(mRemoteName))
        {
            // An object seek is under way: the remote waits for its answer.
            TRACE_ERROR("Remote scene manager sought while a seek is pending");
            mSeekingRemote = false;
        }
        return;
    }
    if (!name && (IsStatePassive() || mState == STATE_SYNCING))
    {
        SetState(STATE_PASSIVE);
        mRemoteName[0] = 0;
        mRemoteHandle = NOBODY;
        mRemoteConnection = NOBODY;
        mSyncQueue.clear();
        mPushAwaitingAcknowledgement = false;
        mPullRunning = false;
        mSeekingRemote = false;
        mRemoteLinked = false;
        UpdateBusy();
        return;
    }
    TRACE_ERROR("%s - Not Idle %d", GetName(), int(mState));
}

void cSceneManager::StoreRemoteSceneManagerHandle(UWORD connectionId, UWORD handle)
{
    if (connectionId == NOBODY || handle == NOBODY)
    {
        TRACE_ERROR("Seek Remote Scene Manager Failed");
        return;
    }
    mRemoteLinked = true;
    mRemoteConnection = connectionId;
    mRemoteHandle = handle;
    sParameterLinkingCommand command;
    command.mSourceParam = SCENE_HEADER_CHANGED;
    command.mDestParam = SCENE_HEADER_CHANGED;
    qstrncpy(command.mSourcePath, mRemoteName, sizeof(command.mSourcePath));
    qstrncpy(command.mDestinationPath, GetName(), sizeof(command.mDestinationPath));
    if (gSystemBuilder)
    {
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
    // Busy with other work, the queue's end starts the exchange.
    if (IsStatePassive())
    {
        ProcessEvent(EVENT_SYNC_SCENES, nullptr);
    }
}

void cSceneManager::AddSceneToSyncQueue(UWORD scene, eSyncDirection direction)
{
    mSyncQueue.push_back({scene, direction});
    UpdateBusy();
}

void cSceneManager::PopSyncQueue()
{
    if (!mSyncQueue.empty())
    {
        mSyncQueue.pop_front();
    }
    UpdateBusy();
}

bool cSceneManager::IsFromRemoteSceneManager(const cTVNetMessage& message) const
{
    return message.mConnectionId == mRemoteConnection && message.mSource == mRemoteHandle;
}

void cSceneManager::CheckSyncQ()
{
    if (!IsStatePassive())
    {
        TRACE_ERROR("Checking Sync Q from non idle state");
        return;
    }
    if (!mSyncQueue.empty())
    {
        ProcessEvent(EVENT_SYNC_SCENES, nullptr);
    }
}

void cSceneManager::SyncScenes(const cTVNetMessage* message)
{
    if (mSyncQueue.empty() || !mRemoteLinked)
    {
        ProcessEvent(EVENT_NEXT, nullptr);
        return;
    }
    const sSyncEntry entry = mSyncQueue.front();
    if (entry.mDirection == SYNC_TO_REMOTE)
    {
        if (mPushAwaitingAcknowledgement)
        {
            return;
        }
        mOutgoing.SetLength(2);
        mOutgoing.SetDataBufferUWORD(entry.mScene, 0);
        Send(mRemoteConnection, mRemoteHandle, START_SCENE_UPLOAD);
        UpdatemScene(entry.mScene, 0);
        SendWholeScene(mRemoteConnection, mRemoteHandle, SCENE_UPLOAD_PART, GetmScene());
        mPushAwaitingAcknowledgement = true;
        return;
    }
    if (!mPullRunning)
    {
        RequestSceneFromRemoteSceneManager(entry.mScene);
        return;
    }
    if (message && IsFromRemoteSceneManager(*message))
    {
        SceneUpload(*message);
    }
}

void cSceneManager::RequestSceneFromRemoteSceneManager(UWORD scene)
{
    SceneUploadStart(scene);
    mPullRunning = true;
    mOutgoing.SetLength(2);
    mOutgoing.SetDataBufferUWORD(scene, 0);
    Send(mRemoteConnection, mRemoteHandle, REQUEST_SCENE);
}

void cSceneManager::SceneHeaderChanged(const cTVNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (message.GetLength() < 2 || !IsUserScene(scene))
    {
        TRACE_ERROR("Remote scene header change without a user scene: %d", int(scene));
        return;
    }
    if (mState == STATE_SYNCING)
    {
        if (mSyncQueue.empty() || mSyncQueue.front().mScene != scene)
        {
            AddSceneToSyncQueue(scene, SYNC_FROM_REMOTE);
        }
        return;
    }
    AddSceneToSyncQueue(scene, SYNC_FROM_REMOTE);
    CheckSyncQ();
}

// Connection c's unit is device c - 1; connection 0 is this unit itself.
void cSceneManager::RemoteUpdateScopeChanged(const cTVNetMessage& message)
{
    const UWORD connectionId = message.mConnectionId;
    const UBYTE scope = message.GetDataBufferUBYTE(0);
    if (connectionId < 1 || connectionId > NUMBER_OF_REMOTE_DEVICES || message.GetLength() < 1 ||
        scope > SCENE_UPDATE_SCOPE_NONE)
    {
        TRACE_ERROR("Update scope %d from connection %d dropped", int(scope), int(connectionId));
        return;
    }
    mRemoteDeviceScopes[connectionId - 1] = eSceneUpdateScope(scope);
    InformOtherObjects(message);
    cTVNetMessage device = message;
    device.mMethod = DEVICE_UPDATE_SCOPE;
    InformOtherObjects(device);
}

void cSceneManager::InformDeviceUpdateScope(UWORD method, UBYTE scope)
{
    cTVNetMessage report(1);
    report.SetDataBufferUBYTE(scope, 0);
    report.mConnectionId = NOBODY;
    report.mSource = NOBODY;
    report.mMethod = method;
    InformOtherObjects(report);
}

cSceneManager::eSceneUpdateScope cSceneManager::GetFirstDeviceUpdateScope() const
{
    for (eSceneUpdateScope scope : mRemoteDeviceScopes)
    {
        if (scope != SCENE_UPDATE_SCOPE_NONE)
        {
            return scope;
        }
    }
    return SCENE_UPDATE_SCOPE_NONE;
}

bool cSceneManager::GetSceneUpdateIsAnyBusy() const
{
    return mUpdateScope == SCENE_UPDATE_SCOPE_AUTO ||
           std::find(std::begin(mRemoteDeviceScopes), std::end(mRemoteDeviceScopes), SCENE_UPDATE_SCOPE_AUTO) !=
               std::end(mRemoteDeviceScopes);
}

void cSceneManager::ConnectionTerminated(UWORD connectionId, bool flag)
{
    if ((mUpdateScope != SCENE_UPDATE_SCOPE_NONE || mUpdateMode != SCENE_UPDATE_MODE_NONE) &&
        connectionId == mUpdaterConnection)
    {
        CancelSceneUpdate(nullptr);
    }
    cSeekObject::ConnectionTerminated(connectionId, flag);
    if (connectionId >= 1 && connectionId <= NUMBER_OF_REMOTE_DEVICES &&
        mRemoteDeviceScopes[connectionId - 1] != SCENE_UPDATE_SCOPE_NONE)
    {
        mRemoteDeviceScopes[connectionId - 1] = SCENE_UPDATE_SCOPE_NONE;
        InformDeviceUpdateScope(REMOTE_UPDATE_SCOPE, SCENE_UPDATE_SCOPE_NONE);
        InformDeviceUpdateScope(DEVICE_UPDATE_SCOPE, SCENE_UPDATE_SCOPE_NONE);
    }
}

void cSceneManager::SetRemoteUpdateDevicesStates(UBYTE index, eSceneUpdateScope scope)
{
    if (index >= NUMBER_OF_REMOTE_DEVICES || scope > SCENE_UPDATE_SCOPE_NONE)
    {
        TRACE_ERROR("Update scope %d of device %d dropped", int(scope), int(index));
        return;
    }
    mRemoteDeviceScopes[index] = scope;
}

void cSceneManager::InformOtherObjectsOfSceneUpdateStatusChanged()
{
    InformDeviceUpdateScope(UPDATE_SCOPE, mUpdateScope);
    InformDeviceUpdateScope(REMOTE_UPDATE_SCOPE, mUpdateScope);
}

void cSceneManager::SetSceneUpdateMode(const cTVNetMessage& message, eSceneUpdateMode mode)
{
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("Scene update mode without its switch");
        return;
    }
    mUpdateMode = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? mode : SCENE_UPDATE_MODE_NONE;
}

void cSceneManager::SetManualSceneUpdateScope(const cTVNetMessage& message)
{
    if (!IsStatePassive())
    {
        TRACE_HISTORY("SetManualSceneUpdateScope in Non Idle State");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Manual scene update scope without its switch and a role");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (message.GetDataBufferUBYTE(1) >= NUMBER_OF_ROLES)
    {
        TRACE_ERROR("Invalid Role %d", int(message.GetDataBufferUBYTE(1)));
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    mUpdateScope = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? SCENE_UPDATE_SCOPE_MANUAL : SCENE_UPDATE_SCOPE_NONE;
    StartSceneUpdateScope(message);
    InformOtherObjectsOfSceneUpdateStatusChanged();
}

void cSceneManager::SetAutoSceneUpdateScope(const cTVNetMessage& message)
{
    if (!IsStatePassive())
    {
        TRACE_ERROR("SetAutoSceneUpdateScope in Non Idle State");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Auto scene update scope without its switch and a role");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (message.GetDataBufferUBYTE(1) >= NUMBER_OF_ROLES)
    {
        TRACE_ERROR("Invalid Role %d", int(message.GetDataBufferUBYTE(1)));
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    sSceneObjectInfo entry;
    entry.mRequesterHandle = message.mSource;
    entry.mRequesterConnection = message.mConnectionId;
    SetAutoSceneUpdateScope(UBYTEToBool(message.GetDataBufferUBYTE(0)), entry);
    StartSceneUpdateScope(message);
}

void cSceneManager::StartSceneUpdateScope(const cTVNetMessage& message)
{
    mUpdaterConnection = message.mConnectionId;
    mUpdateMessageCounter = 0;
    mUpdateBaseIndexBuilt = false;
    mCachedSceneNumber = NO_SCENE;
    StoreUpdateSceneBase(message.GetDataBufferUBYTE(1));
}

void cSceneManager::SetAutoSceneUpdateScope(bool on, sSceneObjectInfo& entry)
{
    mUpdateScope = on ? SCENE_UPDATE_SCOPE_AUTO : SCENE_UPDATE_SCOPE_NONE;
    entry.mAction = on ? AUTO_SCOPE_UPDATE_START_ACTION : AUTO_SCOPE_UPDATE_STOP_ACTION;
    AddAllObjectsToSceneQueue(entry);
    InformOtherObjectsOfSceneUpdateStatusChanged();
    if (IsStatePassive())
    {
        ProcessEvent(EVENT_NEXT, nullptr);
    }
}

void cSceneManager::StoreUpdateSceneBase(UBYTE role)
{
    GetUpdateScene().Reset();
    if (mUpdateScope == SCENE_UPDATE_SCOPE_MANUAL)
    {
        const UWORD last = GetLastSceneRecalledInfo(role).mSceneNumber;
        if (IsStoredScene(last))
        {
            mStorage->LoadScene(last, GetUpdateScene());
        }
    }
    else if (mUpdateScope == SCENE_UPDATE_SCOPE_AUTO)
    {
        AddAllObjectsToScene(UPDATE_SCENE, 0, NOBODY, NOBODY);
    }
}

void cSceneManager::ApplySceneUpdate(cTVNetMessage& message)
{
    if (!IsStatePassive())
    {
        TRACE_ERROR("ApplySceneUpdate when not Idle");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    int position = 0;
    if (mUpdateMessageCounter == 0)
    {
        const int count = message.GetLength() >= 2 ? message.GetDataBufferUWORD(0) : -1;
        if (count < 0 || int(message.GetLength()) < 2 + 2 * count)
        {
            TRACE_ERROR("ApplySceneUpdate list of %d scenes in %d bytes", count, int(message.GetLength()));
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        mScenesToUpdate.clear();
        for (int i = 0; i < count; ++i)
        {
            const UWORD scene = message.GetDataBufferUWORD(2 + 2 * i);
            if (!IsUserScene(scene))
            {
                TRACE_ERROR("ApplySceneUpdate of scene %d dropped", int(scene));
                continue;
            }
            const cSceneHeader header = GetSceneHeader(scene);
            if (!header.mLocked && header.mHasData)
            {
                mScenesToUpdate.push_back(scene);
            }
        }
        mUpdateRunning = true;
        mRequesterHandle = message.mSource;
        mRequesterConnection = message.mConnectionId;
        position = 2 + 2 * count;
    }
    switch (mUpdateScope)
    {
    case SCENE_UPDATE_SCOPE_MANUAL:
        ApplyManualScopeSceneUpdate(message, position);
        break;
    case SCENE_UPDATE_SCOPE_AUTO:
        ApplyAutoScopeSceneUpdate(message);
        break;
    default:
        // Nothing will ever end this update: the requester hears at once.
        TRACE_ERROR("ApplySceneUpdate with no Scope");
        mScenesToUpdate.clear();
        mUpdateRunning = false;
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        break;
    }
}

void cSceneManager::ApplyManualScopeSceneUpdate(cTVNetMessage&, int&)
{
    mScenesToUpdate.clear();
    EndSceneUpdate();
}

void cSceneManager::ApplyAutoScopeSceneUpdate(const cTVNetMessage& message)
{
    sSceneObjectInfo entry;
    entry.mRequesterHandle = message.mSource;
    entry.mRequesterConnection = message.mConnectionId;
    entry.mAction = AUTO_SCOPE_UPDATE_ACTION;
    const bool anyScene = !mScenesToUpdate.empty();
    UWORD scene = NO_SCENE;
    while (TakeSceneToUpdate(scene))
    {
        entry.mSceneNumber = scene;
        AddAllObjectsToSceneQueue(entry);
    }
    if (!anyScene)
    {
        EndSceneUpdate();
    }
    // The tracking stops behind the updates.
    SetAutoSceneUpdateScope(false, entry);
}

bool cSceneManager::TakeSceneToUpdate(UWORD& scene)
{
    if (mScenesToUpdate.empty())
    {
        return false;
    }
    scene = mScenesToUpdate.front();
    mScenesToUpdate.pop_front();
    mUpdatedScenes.push_back(scene);
    return true;
}

void cSceneManager::UpdateObjectInScene(sSceneObjectInfo& entry, bool relativeUpdate, bool updateWithStoredStatus)
{
    entry.mRelativeUpdate = relativeUpdate;
    entry.mUpdateWithStoredStatus = updateWithStoredStatus;
    AddObjectToScene(entry);
}

void cSceneManager::EndSceneUpdate()
{
    mUpdateRunning = false;
    FinishSceneUpdate(false);
    SendReply(M_REPLY_OK, mRequesterConnection, mRequesterHandle);
}

void cSceneManager::FailSceneUpdate()
{
    DropUnappliedSceneUpdate();
    FinishSceneUpdate(false);
}

void cSceneManager::DropUnappliedSceneUpdate()
{
    mScenesToUpdate.clear();
    mUpdatedScenes.clear();
    mUpdateRunning = false;
    mUpdateMessageCounter = 0;
    SendReply(M_REPLY_FAIL, mRequesterConnection, mRequesterHandle);
}

void cSceneManager::FinishSceneUpdate(bool announceUpdatedScenes)
{
    mUpdateScope = SCENE_UPDATE_SCOPE_NONE;
    mUpdateMode = SCENE_UPDATE_MODE_NONE;
    InformOtherObjectsOfSceneUpdateStatusChanged();
    if (announceUpdatedScenes)
    {
        // Each updated scene once; the queue's end announces the current one.
        std::sort(mUpdatedScenes.begin(), mUpdatedScenes.end());
        mUpdatedScenes.erase(std::unique(mUpdatedScenes.begin(), mUpdatedScenes.end()), mUpdatedScenes.end());
        for (UWORD scene : mUpdatedScenes)
        {
            if (scene != mCurrentSceneNumber)
            {
                AnnounceSceneHeaderChanged(scene);
            }
        }
    }
    mUpdatedScenes.clear();
}

void cSceneManager::CancelSceneUpdate(const cTVNetMessage* message)
{
    // An update whose messages are still arriving has queued nothing yet.
    if (mUpdateRunning && IsStatePassive() && IsSceneActionQueueEmpty())
    {
        DropUnappliedSceneUpdate();
    }
    if (mUpdateScope == SCENE_UPDATE_SCOPE_AUTO)
    {
        if (IsStatePassive())
        {
            sSceneObjectInfo entry;
            if (message)
            {
                entry.mRequesterHandle = message->mSource;
                entry.mRequesterConnection = message->mConnectionId;
            }
            SetAutoSceneUpdateScope(false, entry);
        }
        else if (message)
        {
            SendReply(M_REPLY_FAIL, message->mConnectionId, message->mSource);
        }
    }
    mUpdateScope = SCENE_UPDATE_SCOPE_NONE;
    mUpdateMode = SCENE_UPDATE_MODE_NONE;
    mUpdaterConnection = NOBODY;
    InformOtherObjectsOfSceneUpdateStatusChanged();
}

bool cSceneManager::SendUpdateToObject(const sSceneObjectInfo& entry)
{
    UWORD position = 0;
    if (mUpdateMode == SCENE_UPDATE_MODE_RELATIVE && entry.mRelativeUpdate)
    {
        mOutgoing.mMethod = M_ALL_RELATIVE_UPDATE_CURRENT_STORE;
        if (!mUpdateBaseIndexBuilt)
        {
            BuildSceneDataHash(mUpdateBaseIndex, GetUpdateScene().GetData());
            mUpdateBaseIndexBuilt = true;
        }
        if (!PackObjectStatusIntoMessage(GetUpdateScene().GetData(), mUpdateBaseIndex, entry.mObjectName, position))
        {
            return false;
        }
        if (!PackObjectStatusIntoMessage(entry.mSceneNumber, entry.mObjectName, position))
        {
            return false;
        }
        SyscallSendMessage(mOutgoing);
        return true;
    }
    if (mUpdateMode == SCENE_UPDATE_MODE_NONE)
    {
        TRACE_ERROR("Incorrect eSceneUpdateMode in Auto Scope Update Stop");
        return false;
    }
    mOutgoing.mMethod = M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE;
    if (entry.mUpdateWithStoredStatus && !PackObjectStatusIntoMessage(entry.mSceneNumber, entry.mObjectName, position))
    {
        return false;
    }
    SyscallSendMessage(mOutgoing);
    return true;
}

// A name seen twice keeps its first record, as a walk would find it.
void cSceneManager::BuildSceneDataHash(tNameIndex& index, const cSceneData& data)
{
    index.clear();
    ULONG position = 0;
    cSceneData::sRecord record;
    while (data.GetRecord(position, record))
    {
        index.emplace(record.mName, position);
        position = record.mNext;
    }
}

bool cSceneManager::PackObjectStatusIntoMessage(const cSceneData& data, const tNameIndex& index, const char* name,
                                                UWORD& position)
{
    const auto found = index.find(name);
    cSceneData::sRecord record;
    if (found == index.end() || !data.GetRecord(found->second, record) || std::strcmp(record.mName, name) != 0)
    {
        return false;
    }
    if (position + record.mStatusLength > 0xFFFF)
    {
        TRACE_ERROR("Update of %s does not fit a message", name);
        return false;
    }
    const UWORD start = position;
    mOutgoing.SetLength(UWORD(start + record.mStatusLength));
    std::memcpy(mOutgoing.GetData() + start, record.mStatus, record.mStatusLength);
    position = UWORD(start + record.mStatusLength);
    return true;
}

bool cSceneManager::PackObjectStatusIntoMessage(UWORD scene, const char* name, UWORD& position)
{
    UpdatemScene(scene, 0);
    if (mCachedSceneNumber != scene)
    {
        mCachedSceneData.Copy(GetmScene().GetData());
        BuildSceneDataHash(mCacheIndex, mCachedSceneData);
        mCachedSceneNumber = scene;
    }
    return PackObjectStatusIntoMessage(mCachedSceneData, mCacheIndex, name, position);
}
