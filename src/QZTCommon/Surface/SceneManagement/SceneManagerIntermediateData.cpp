#include "QZTCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"

#include "QZTCommon/LastSceneInfo.h"
#include "QZTCommon/MessageTime.h"
#include "QZTCommon/Scene.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace
{
constexpr UWORD NOBODY = 0xFFFF;
constexpr int SEEK_RETRY_TICKS = 50;

enum eManagerParameter : UWORD
{
    MANAGER_RECALL_ROLE_0 = 0x1000,
    MANAGER_POWER_UP_SCENE = 0x1005,
    MANAGER_RECALL_COMPLETE = 0x100B,
    MANAGER_HEADER_CHANGED = 0x100C,
    MANAGER_LAST_RECALLED_ROLE_0 = 0x100D,
    MANAGER_LAST_EMBEDDED_RECALL = 0x1012,
    MANAGER_ACTION_QUEUE_COUNT = 0x1013,
    MANAGER_UPDATE_SCOPE = 0x1014,
    MANAGER_PREVIEW_MODE = 0x1017,
    MANAGER_COPY_FILTER_STARTED = 0x1019,
    MANAGER_COPY_FILTER_PROGRESS = 0x101A,
    MANAGER_COPY_FILTER_COMPLETE = 0x101B,
    MANAGER_REMOVE_UNDO_INDICATOR = 0x1027
};

const char* const STATE_NAMES[] = {"STATE_IDLE",
                                   "STATE_GETTING_SCENE",
                                   "STATE_GETTING_SCENE_HEADER",
                                   "STATE_GETTING_SCENE_RECALL_FILTER",
                                   "STATE_STORING_SCENE",
                                   "STATE_SETTING_SCENE_AND_DATA",
                                   "STATE_UPDATING_SCENES",
                                   "STATE_GETTING_SURFACE_UNDO_BACKUP_INFO",
                                   "STATE_UNDOING_SCENE_STORE",
                                   "STATE_AWAITING_REPLY"};

cTVNetMessage Payload(std::initializer_list<UBYTE> bytes)
{
    cTVNetMessage message(UWORD(bytes.size()));
    int index = 0;
    for (UBYTE byte : bytes)
    {
        message.SetDataBufferUBYTE(byte, index++);
    }
    return message;
}

cTVNetMessage WordAndByte(UWORD word, UBYTE byte)
{
    return Payload({UBYTE(word >> 8), UBYTE(word), byte});
}

cTVNetMessage Word(UWORD word)
{
    return Payload({UBYTE(word >> 8), UBYTE(word)});
}
} // namespace

cSceneManagerIntermediateData::cSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent,
                                                             eSceneDataTarget target, const char* name,
                                                             const char* prefix, const char* managerName)
    : cSeekObject(name, NUMBER_OF_PARAMETERS, true, 0), mParent(parent), mTarget(target), mPrefix(prefix),
      mManagerName(managerName)
{
    std::fill(std::begin(mHeaderWanted), std::end(mHeaderWanted), UBYTE(1));
    FindSceneManager();
}

cSceneManagerIntermediateData::~cSceneManagerIntermediateData()
{
    Unregister();
}

const char* cSceneManagerIntermediateData::StateToString(int state)
{
    if (state < 0 || state >= int(sizeof(STATE_NAMES) / sizeof(STATE_NAMES[0])))
    {
        TRACE_ERROR("Unknown enum value");
        return "Unknown";
    }
    return STATE_NAMES[state];
}

bool cSceneManagerIntermediateData::CheckState(eState expected)
{
    const eState actual = mState;
    if (actual == expected)
    {
        return true;
    }
    TRACE_ERROR("Expected state %s, actual state %s, - %s", StateToString(expected), StateToString(actual),
                mManagerName.c_str());
    return false;
}

bool cSceneManagerIntermediateData::CanSend(UWORD scene)
{
    return CheckState(STATE_IDLE) && scene < NUMBER_OF_SCENES && mFound;
}

// ---- Finding the manager and following it

void cSceneManagerIntermediateData::FindSceneManager()
{
    if (mState == STATE_IDLE && !IsSeeking())
    {
        SeekObject((mPrefix + mManagerName).c_str());
    }
}

// The links are made once the manager is there, so that the builder does
// not keep retrying links to a manager that is absent.
void cSceneManagerIntermediateData::CreateAssignments()
{
    if (mAssignmentsMade || !gSystemBuilder)
    {
        return;
    }
    mAssignmentsMade = true;
    Link(MANAGER_HEADER_CHANGED, HEADER_CHANGED, false, false);
    Link(MANAGER_RECALL_COMPLETE, RECALL_COMPLETE, false, false);
    Link(MANAGER_ACTION_QUEUE_COUNT, ADDING_OBJECTS, false, false);
    Link(MANAGER_PREVIEW_MODE, PREVIEW_MODE, true, true);
    Link(MANAGER_UPDATE_SCOPE, UPDATE_SCOPE, true, false);
    Link(MANAGER_LAST_EMBEDDED_RECALL, LAST_EMBEDDED_RECALL, false, false);
    Link(MANAGER_COPY_FILTER_STARTED, COPY_FILTER_STARTED, false, false);
    Link(MANAGER_COPY_FILTER_PROGRESS, COPY_FILTER_PROGRESS, false, false);
    Link(MANAGER_COPY_FILTER_COMPLETE, COPY_FILTER_COMPLETE, false, false);
    Link(MANAGER_REMOVE_UNDO_INDICATOR, REMOVE_UNDO_INDICATOR, false, false);
    if (mTarget == RERIDODO_SCENE_DATA)
    {
        Link(MANAGER_POWER_UP_SCENE, POWER_UP_SCENE, true, true);
    }
    QMutexLocker lock(&mRoleLock);
    if (mRoleID != NO_ROLE)
    {
        Link(UWORD(MANAGER_LAST_RECALLED_ROLE_0 + mRoleID), UWORD(LAST_RECALLED_ROLE_0 + mRoleID), true, true);
    }
}

void cSceneManagerIntermediateData::Link(UWORD sourceParameter, UWORD ownParameter, bool sync, bool bidirect,
                                         bool remove)
{
    if (!gSystemBuilder)
    {
        return;
    }
    sParameterLinkingCommand command;
    qstrncpy(command.mSourcePath, (mPrefix + mManagerName).c_str(), sizeof(command.mSourcePath));
    qstrncpy(command.mDestinationPath, GetName(), sizeof(command.mDestinationPath));
    command.mSourceParam = sourceParameter;
    command.mDestParam = ownParameter;
    command.mSync = sync;
    command.mRemove = remove;
    gSystemBuilder->AddLinkCommandToList(command, bidirect);
}

void cSceneManagerIntermediateData::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (!CheckState(STATE_IDLE))
    {
        return;
    }
    if (connectionId == NOBODY || handle == NOBODY)
    {
        // Not there yet; the tick seeks again.
        return;
    }
    mManagerConnection.exchange(connectionId);
    mManagerHandle.exchange(handle);
    mFound = true;
    CreateAssignments();
    HeaderScan();
}

// A request outstanding on a lost connection gets no reply: it is reported
// failed, and the manager is sought again.
void cSceneManagerIntermediateData::ConnectionTerminated(UWORD connectionId, bool flag)
{
    cSeekObject::ConnectionTerminated(connectionId, flag);
    if (!mFound || connectionId != mManagerConnection)
    {
        return;
    }
    mFound = false;
    mManagerConnection.exchange(NOBODY);
    mManagerHandle.exchange(NOBODY);
    ReportOutstandingRequestFailed();
    std::fill(std::begin(mHeaderWanted), std::end(mHeaderWanted), UBYTE(1));
    FindSceneManager();
}

void cSceneManagerIntermediateData::ReportOutstandingRequestFailed()
{
    const eState state = mState;
    mState = STATE_IDLE;
    switch (state)
    {
    case STATE_GETTING_SCENE:
        mParent->GetSceneFailed(mTarget);
        break;
    case STATE_GETTING_SCENE_HEADER:
        if (mHeaderScene < NUMBER_OF_SCENES)
        {
            mHeaderWanted[mHeaderScene] = 1;
        }
        break;
    case STATE_GETTING_SCENE_RECALL_FILTER:
        TRACE_ERROR("Failed to get scene recall filter");
        break;
    case STATE_STORING_SCENE:
        TRACE_HISTORY("Failed to store scene: %d", int(mStoredScene));
        break;
    case STATE_SETTING_SCENE_AND_DATA:
        TRACE_ERROR("Failed to set scene data");
        mParent->SetSceneFailed(mTarget);
        break;
    case STATE_UPDATING_SCENES:
        TRACE_ERROR("Failed to Update Scenes");
        mParent->ScenesUpdated(mTarget);
        break;
    default:
        break;
    }
}

// ---- Messages

void cSceneManagerIntermediateData::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        if (mState == STATE_IDLE)
        {
            cSeekObject::EntrypointMessage(message);
            return;
        }
        Reply(message, message.mMethod == M_REPLY_OK);
        return;
    case HEADER_CHANGED:
        SceneHeaderChanged(message);
        return;
    case RECALL_COMPLETE:
        if (message.GetLength() >= 2)
        {
            mParent->SceneRecalled(mTarget, message.GetDataBufferUWORD(0));
        }
        return;
    case ACTIVE_SCENE_CROSS_FADE_TIME:
        QueueCurrentSceneCrossfadeTime(message);
        return;
    case LAST_EMBEDDED_RECALL:
        UpdateLastEmbeddedSceneRecalled(message);
        return;
    case ADDING_OBJECTS:
        if (message.GetLength() >= 4)
        {
            mParent->AddingObjectBusyStatusChanged(mTarget, message.GetDataBufferULONG(0));
        }
        return;
    case PREVIEW_MODE:
        if (message.GetLength() >= 1)
        {
            mParent->PreviewModeStatusChanged(mTarget, message.GetDataBufferUBYTE(0) != 0);
        }
        return;
    case UPDATE_SCOPE:
        if (message.GetLength() >= 1)
        {
            mParent->SceneUpdateStatusChanged(mTarget, cSceneManager::eSceneUpdateScope(message.GetDataBufferUBYTE(0)));
        }
        return;
    case COPY_FILTER_STARTED:
        CopyFilterStarted();
        return;
    case COPY_FILTER_PROGRESS:
        if (message.GetLength() >= 1)
        {
            CopyFilterProgressUpdated(message.GetDataBufferUBYTE(0));
        }
        return;
    case COPY_FILTER_COMPLETE:
        CopyFilterComplete();
        return;
    case REMOVE_UNDO_INDICATOR:
        RemoveUndoIndicator();
        return;
    default:
        if (message.mMethod >= LAST_RECALLED_ROLE_0 && message.mMethod < LAST_EMBEDDED_RECALL)
        {
            UpdateLastSceneRecalled(message);
            return;
        }
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cSceneManagerIntermediateData::Reply(cTVNetMessage& message, bool ok)
{
    const eState state = mState;
    switch (state)
    {
    case STATE_GETTING_SCENE:
        if (ok)
        {
            SceneGotInfo(message);
            return;
        }
        mState = STATE_IDLE;
        mParent->GetSceneFailed(mTarget);
        break;
    case STATE_GETTING_SCENE_HEADER:
        if (ok)
        {
            GotSceneHeader(message);
        }
        else
        {
            SceneHeaderDoesNotExist();
        }
        return;
    case STATE_GETTING_SCENE_RECALL_FILTER:
        if (ok)
        {
            GotSceneRecallFilter(message);
            return;
        }
        TRACE_ERROR("Failed to get scene recall filter");
        mState = STATE_IDLE;
        break;
    case STATE_STORING_SCENE:
        mState = STATE_IDLE;
        if (ok)
        {
            mParent->SceneStored(mTarget, mStoredScene);
        }
        else
        {
            TRACE_HISTORY("Failed to store scene: %d", int(mStoredScene));
        }
        break;
    case STATE_SETTING_SCENE_AND_DATA:
        mState = STATE_IDLE;
        if (ok)
        {
            mParent->SceneSet(mTarget);
        }
        else
        {
            TRACE_ERROR("Failed to set scene data");
            mParent->SetSceneFailed(mTarget);
        }
        break;
    case STATE_UPDATING_SCENES:
        mState = STATE_IDLE;
        if (!ok)
        {
            TRACE_ERROR("Failed to Update Scenes");
        }
        mParent->ScenesUpdated(mTarget);
        break;
    case STATE_GETTING_SURFACE_UNDO_BACKUP_INFO:
        mState = STATE_IDLE;
        if (ok)
        {
            mParent->GotSurfaceUndoBackupInfo(message);
        }
        break;
    case STATE_UNDOING_SCENE_STORE:
        mState = STATE_IDLE;
        if (ok)
        {
            mParent->UndoSceneStoreDone(message);
        }
        break;
    default:
        mState = STATE_IDLE;
        break;
    }
    HeaderScan();
}

// Header, the filter's parts, the data length, then the data in chunks.
void cSceneManagerIntermediateData::SceneGotInfo(cTVNetMessage& message)
{
    if (!CheckState(STATE_GETTING_SCENE))
    {
        return;
    }
    cScene& scene = DownloadTarget();
    const int filterParts = scene.GetNumberOfRecallFilterParts();
    const int part = mReplyPartCounter;
    if (part == 0)
    {
        mReceivedDataLength = 0;
        mAnnouncedDataLength = 0;
        scene.Reset();
        mReplyPartCounter = 1;
        if (!scene.GetHeader().UnpackTVNetMessage(message))
        {
            FinishDownload(false);
        }
        return;
    }
    if (part <= filterParts)
    {
        ++mReplyPartCounter;
        if (!scene.UnpackRecallFilterPartMessage(part - 1, message))
        {
            FinishDownload(false);
        }
        return;
    }
    if (part == filterParts + 1)
    {
        mReplyPartCounter = UBYTE(filterParts + 2);
        const ULONG length = message.GetLength() >= 4 ? message.GetDataBufferULONG(0) : cSceneData::BUFFER_SIZE + 1;
        if (length > cSceneData::BUFFER_SIZE)
        {
            TRACE_ERROR("Scene download of %u bytes refused: a scene holds at most %u", unsigned(length),
                        unsigned(cSceneData::BUFFER_SIZE));
            FinishDownload(false);
            return;
        }
        mAnnouncedDataLength = length;
        if (length == 0)
        {
            FinishDownload(true);
        }
        return;
    }
    const ULONG chunk = message.GetLength();
    if (chunk > mAnnouncedDataLength - mReceivedDataLength)
    {
        TRACE_ERROR("Scene download chunk of %u bytes passes the announced %u bytes", unsigned(chunk),
                    unsigned(mAnnouncedDataLength));
        FinishDownload(false);
        return;
    }
    std::memcpy(scene.GetData().GetBuffer() + mReceivedDataLength, message.GetData(), chunk);
    mReceivedDataLength += chunk;
    if (mReceivedDataLength == mAnnouncedDataLength)
    {
        FinishDownload(true);
    }
}

void cSceneManagerIntermediateData::FinishDownload(bool complete)
{
    cScene& scene = DownloadTarget();
    if (complete)
    {
        scene.GetData().SetLength(mAnnouncedDataLength);
    }
    else
    {
        scene.GetData().Reset();
    }
    mState = STATE_IDLE;
    mReplyPartCounter = 0;
    if (complete)
    {
        mParent->SceneReceived(mTarget);
    }
    else
    {
        mParent->GetSceneFailed(mTarget);
    }
    HeaderScan();
}

// ---- Headers

void cSceneManagerIntermediateData::HeaderScan()
{
    if (mState != STATE_IDLE || !mFound)
    {
        return;
    }
    const UBYTE* wanted = std::find(std::begin(mHeaderWanted), std::end(mHeaderWanted), UBYTE(1));
    if (wanted != std::end(mHeaderWanted))
    {
        GetSceneHeader(UWORD(wanted - mHeaderWanted));
        return;
    }
    mParent->GotAllHeaders(mTarget);
}

void cSceneManagerIntermediateData::GetSceneHeaders()
{
    if (mState == STATE_IDLE)
    {
        HeaderScan();
    }
}

void cSceneManagerIntermediateData::GetSceneHeader(UWORD scene)
{
    if (!CheckState(STATE_IDLE))
    {
        return;
    }
    mState = STATE_GETTING_SCENE_HEADER;
    mHeaderScene = scene;
    mHeaderWanted[scene] = 0;
    Send(REQUEST_SCENE_HEADER, Word(scene));
}

void cSceneManagerIntermediateData::GotSceneHeader(const cTVNetMessage& message)
{
    const UWORD scene = mHeaderScene;
    {
        QMutexLocker lock(&mHeaderLocks[scene]);
        if (!mHeaders[scene].UnpackTVNetMessage(message))
        {
            mHeaders[scene].Reset();
        }
        mState = STATE_IDLE;
    }
    mParent->SceneHeaderChanged(mTarget, scene);
    UpdateCrossfadeTime(scene);
    HeaderScan();
}

void cSceneManagerIntermediateData::SceneHeaderDoesNotExist()
{
    const UWORD scene = mHeaderScene;
    {
        QMutexLocker lock(&mHeaderLocks[scene]);
        mHeaders[scene].Reset();
        mHeaderWanted[scene] = 0;
        mState = STATE_IDLE;
    }
    HeaderScan();
}

void cSceneManagerIntermediateData::SceneHeaderChanged(const cTVNetMessage& message)
{
    const UWORD scene = message.GetLength() >= 2 ? message.GetDataBufferUWORD(0) : NOBODY;
    if (scene >= NUMBER_OF_SCENES)
    {
        TRACE_ERROR("Received invalid scene number %d", int(scene));
        return;
    }
    if (mState == STATE_SETTING_SCENE_AND_DATA)
    {
        mParent->SceneHeaderChanged(mTarget, scene);
        return;
    }
    mHeaderWanted[scene] = 1;
    HeaderScan();
}

void cSceneManagerIntermediateData::CacheHeader(UWORD scene, const cSceneHeader& header)
{
    QMutexLocker lock(&mHeaderLocks[scene]);
    mHeaders[scene] = header;
    mHeaderWanted[scene] = 0;
}

// ---- Requests

void cSceneManagerIntermediateData::Send(UWORD method, const cTVNetMessage& payload)
{
    cTVNetMessage message = payload;
    SendToManager(message, method);
}

void cSceneManagerIntermediateData::SendToManager(cTVNetMessage& message, UWORD method)
{
    message.mConnectionId = mManagerConnection;
    message.mDestination = mManagerHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cSceneManagerIntermediateData::PostGetScene(UWORD scene)
{
    if (!CheckState(STATE_IDLE))
    {
        return;
    }
    mReplyPartCounter = 0;
    mState = STATE_GETTING_SCENE;
    Send(REQUEST_SCENE, Word(scene));
}

void cSceneManagerIntermediateData::SceneStoreAll(UWORD scene, UBYTE role)
{
    if (!CheckState(STATE_IDLE) || !mFound)
    {
        return;
    }
    if (scene != cSceneManager::CURRENT_SETTINGS_SCENE)
    {
        SetLastSceneRecalled(scene, 0, false, false);
    }
    mStoredScene = scene;
    mState = STATE_STORING_SCENE;
    Send(STORE_SCENE, WordAndByte(scene, role));
}

void cSceneManagerIntermediateData::SceneUndoStore(UWORD scene, UBYTE value)
{
    if (!CheckState(STATE_IDLE) || !mFound)
    {
        return;
    }
    mStoredScene = scene;
    mState = STATE_UNDOING_SCENE_STORE;
    Send(UNDO_SCENE_STORE, WordAndByte(scene, value));
}

void cSceneManagerIntermediateData::GetSurfaceUndoBackupInfo(UBYTE value)
{
    if (!CheckState(STATE_IDLE))
    {
        return;
    }
    mState = STATE_GETTING_SURFACE_UNDO_BACKUP_INFO;
    Send(UNDO_BACKUP_INFORMATION, Payload({value}));
}

void cSceneManagerIntermediateData::DeleteScene(UWORD scene, bool flag)
{
    if (!CanSend(scene))
    {
        return;
    }
    if (scene == mLastRecalledScene)
    {
        ResetLastSceneRecalled();
    }
    mState = STATE_AWAITING_REPLY;
    Send(DELETE_SCENE, WordAndByte(scene, flag ? 1 : 0));
}

void cSceneManagerIntermediateData::UndoRecall()
{
    if (CheckState(STATE_IDLE) && mFound)
    {
        Send(UNDO_SCENE_RECALL, Payload({GetRoleID()}));
    }
}

void cSceneManagerIntermediateData::Copy(UWORD scene)
{
    if (CanSend(scene))
    {
        Send(COPY_SCENE, WordAndByte(scene, GetSceneLocked(scene) ? 0 : 1));
    }
}

void cSceneManagerIntermediateData::Paste(UWORD scene)
{
    if (CanSend(scene))
    {
        Send(PASTE_SCENE, WordAndByte(scene, GetSceneLocked(scene) ? 0 : 1));
    }
}

void cSceneManagerIntermediateData::Recall(UWORD scene)
{
    if (mFound)
    {
        Send(UWORD(MANAGER_RECALL_ROLE_0 + GetRoleID()), Word(scene));
    }
}

void cSceneManagerIntermediateData::ResetUndoSceneNumber()
{
    Send(RESET_UNDO_SCENE_NUMBER, Payload({GetRoleID()}));
}

void cSceneManagerIntermediateData::ResetUndoStoreSceneNumber()
{
    Send(RESET_UNDO_STORE_SCENE_NUMBER, Payload({GetRoleID()}));
}

void cSceneManagerIntermediateData::SetSceneUpdateRelativeMode(UBYTE mode)
{
    Send(RELATIVE_UPDATE_MODE, Payload({mode}));
}

void cSceneManagerIntermediateData::SetSceneUpdateAbsoluteMode(UBYTE mode)
{
    Send(ABSOLUTE_UPDATE_MODE, Payload({mode}));
}

void cSceneManagerIntermediateData::SetSceneUpdateManualScope(UBYTE scope)
{
    Send(MANUAL_UPDATE_SCOPE, Payload({scope, GetRoleID()}));
}

void cSceneManagerIntermediateData::SetSceneUpdateAutoScope(UBYTE scope)
{
    Send(AUTO_UPDATE_SCOPE, Payload({scope, GetRoleID()}));
}

void cSceneManagerIntermediateData::CopySceneRecallFilters(UWORD source, const QList<UWORD>& targets)
{
    cTVNetMessage message(UWORD(4 + 2 * targets.size()));
    message.SetDataBufferUWORD(source, 0);
    message.SetDataBufferUWORD(UWORD(targets.size()), 2);
    for (int i = 0; i < targets.size(); ++i)
    {
        message.SetDataBufferUWORD(targets[i], 4 + 2 * i);
    }
    SendToManager(message, COPY_RECALL_FILTERS);
}

void cSceneManagerIntermediateData::QueueRequest(eRequestKind kind)
{
    mRequests.append(kind);
}

void cSceneManagerIntermediateData::PostGetRecallFilter(UWORD scene)
{
    QMutexLocker lock(&mEditLock);
    mRecallFilterRequests.append(scene);
    QueueRequest(REQUEST_GET_RECALL_FILTER);
}

void cSceneManagerIntermediateData::SetSceneName(UWORD scene, const QString& name)
{
    QMutexLocker lock(&mEditLock);
    mNameRequests.append({scene, name});
    QueueRequest(REQUEST_SET_NAME);
}

void cSceneManagerIntermediateData::SetSceneDescription(UWORD scene, const QString& description)
{
    QMutexLocker lock(&mEditLock);
    mDescriptionRequests.append({scene, description});
    QueueRequest(REQUEST_SET_DESCRIPTION);
}

void cSceneManagerIntermediateData::ToggleLock(UWORD scene)
{
    QMutexLocker lock(&mEditLock);
    mLockRequests.append(scene);
    QueueRequest(REQUEST_TOGGLE_LOCK);
}

bool cSceneManagerIntermediateData::TakeRequestOfKind(eRequestKind kind)
{
    if (mRequests.isEmpty() || mRequests.front() != kind)
    {
        return false;
    }
    mRequests.removeFirst();
    return true;
}

void cSceneManagerIntermediateData::SendSceneText(UWORD method, UWORD scene, const QString& text)
{
    if (!CanSend(scene))
    {
        return;
    }
    const QByteArray bytes = text.toLocal8Bit();
    cTVNetMessage message(UWORD(2 + bytes.size() + 1));
    message.SetDataBufferUWORD(scene, 0);
    std::memcpy(message.GetData() + 2, bytes.constData(), size_t(bytes.size()) + 1);
    mState = STATE_AWAITING_REPLY;
    SendToManager(message, method);
}

void cSceneManagerIntermediateData::ActionTick()
{
    TakeQueuedRequest();
    if (!mFound && !IsSeeking() && mState == STATE_IDLE)
    {
        if (++mSeekRetryTicks >= SEEK_RETRY_TICKS)
        {
            mSeekRetryTicks = 0;
            FindSceneManager();
        }
    }
    if (mState != STATE_IDLE)
    {
        return;
    }
    QMutexLocker lock(&mEditLock);
    if (TakeRequestOfKind(REQUEST_GET_RECALL_FILTER) && !mRecallFilterRequests.isEmpty())
    {
        const UWORD scene = mRecallFilterRequests.takeFirst();
        if (CanSend(scene))
        {
            mRecallFilterScene = scene;
            mReplyPartCounter = 0;
            mState = STATE_GETTING_SCENE_RECALL_FILTER;
            Send(GET_RECALL_FILTERS, Word(scene));
        }
    }
    else if (TakeRequestOfKind(REQUEST_SET_NAME) && !mNameRequests.isEmpty())
    {
        const QPair<UWORD, QString> request = mNameRequests.takeFirst();
        SendSceneText(SET_SCENE_NAME, request.first, request.second);
    }
    else if (TakeRequestOfKind(REQUEST_SET_DESCRIPTION) && !mDescriptionRequests.isEmpty())
    {
        const QPair<UWORD, QString> request = mDescriptionRequests.takeFirst();
        SendSceneText(SET_SCENE_DESCRIPTION, request.first, request.second);
    }
    else if (TakeRequestOfKind(REQUEST_TOGGLE_LOCK) && !mLockRequests.isEmpty())
    {
        const UWORD scene = mLockRequests.takeFirst();
        if (CanSend(scene))
        {
            Send(SET_SCENE_LOCKED, WordAndByte(scene, GetSceneLocked(scene) ? 0 : 1));
        }
    }
}

// ---- Uploads

void cSceneManagerIntermediateData::SendSceneHeader(const cSceneHeader& header)
{
    if (!CheckState(STATE_SETTING_SCENE_AND_DATA))
    {
        return;
    }
    cTVNetMessage message;
    header.CreateTVNetMessage(message);
    SendToManager(message, SCENE_UPLOAD_PART);
}

bool cSceneManagerIntermediateData::StartSceneUpload(UWORD number, const cSceneHeader& header)
{
    if (!CheckState(STATE_IDLE) || !IsFound())
    {
        return false;
    }
    if (number < NUMBER_OF_SCENES)
    {
        CacheHeader(number, header);
    }
    else if (number != cSceneManager::CURRENT_SETTINGS_SCENE)
    {
        return false;
    }
    SetState(STATE_SETTING_SCENE_AND_DATA);
    cTVNetMessage start(2);
    start.SetDataBufferUWORD(number, 0);
    SendToManager(start, cSceneManager::START_SCENE_UPLOAD);
    SendSceneHeader(header);
    return true;
}

void cSceneManagerIntermediateData::SendSceneData(const cSceneData& data)
{
    if (!CheckState(STATE_SETTING_SCENE_AND_DATA))
    {
        return;
    }
    cTVNetMessage message(4);
    message.SetDataBufferULONG(data.GetLength(), 0);
    SendToManager(message, SCENE_UPLOAD_PART);
    ULONG position = 0;
    while (position < data.GetLength())
    {
        data.CreateTVNetMessage(message, position);
        SendToManager(message, SCENE_UPLOAD_PART);
    }
}

// ---- Queries

std::string cSceneManagerIntermediateData::GetSceneName(UWORD scene)
{
    if (scene >= NUMBER_OF_SCENES)
    {
        return std::string();
    }
    QMutexLocker lock(&mHeaderLocks[scene]);
    return mHeaders[scene].GetName().toStdString();
}

std::string cSceneManagerIntermediateData::GetSceneDescription(UWORD scene)
{
    if (scene >= NUMBER_OF_SCENES)
    {
        return std::string();
    }
    QMutexLocker lock(&mHeaderLocks[scene]);
    return mHeaders[scene].GetDescription().toStdString();
}

bool cSceneManagerIntermediateData::GetSceneExistsWithData(UWORD scene)
{
    if (scene >= NUMBER_OF_SCENES)
    {
        return false;
    }
    QMutexLocker lock(&mHeaderLocks[scene]);
    return mHeaders[scene].mHasData;
}

bool cSceneManagerIntermediateData::GetSceneLocked(UWORD scene)
{
    if (scene >= NUMBER_OF_SCENES)
    {
        return false;
    }
    QMutexLocker lock(&mHeaderLocks[scene]);
    return mHeaders[scene].mLocked;
}

bool cSceneManagerIntermediateData::GetSceneHasFilters(UWORD scene)
{
    if (scene >= NUMBER_OF_SCENES)
    {
        return false;
    }
    QMutexLocker lock(&mHeaderLocks[scene]);
    return mHeaders[scene].mHasFilters;
}

bool cSceneManagerIntermediateData::GetSceneHasEmbeddedRecalls(UWORD scene)
{
    if (scene >= NUMBER_OF_SCENES)
    {
        return false;
    }
    QMutexLocker lock(&mHeaderLocks[scene]);
    return mHeaders[scene].mHasEmbeddedRecalls;
}

UWORD cSceneManagerIntermediateData::GetCrossFadeTime(UWORD scene)
{
    if (scene >= NUMBER_OF_SCENES)
    {
        return 0;
    }
    QMutexLocker lock(&mHeaderLocks[scene]);
    return mHeaders[scene].mCrossFadeTime;
}

// ---- Roles and the last recalled scene

UBYTE cSceneManagerIntermediateData::GetRoleID()
{
    QMutexLocker lock(&mRoleLock);
    return mRoleID;
}

void cSceneManagerIntermediateData::SetRoleID(UWORD role)
{
    QMutexLocker lock(&mRoleLock);
    const UBYTE newRole = UBYTE(role);
    if (newRole == mRoleID)
    {
        return;
    }
    if (mAssignmentsMade && mRoleID != NO_ROLE)
    {
        Link(UWORD(MANAGER_LAST_RECALLED_ROLE_0 + mRoleID), UWORD(LAST_RECALLED_ROLE_0 + mRoleID), true, true, true);
    }
    if (mAssignmentsMade && newRole != NO_ROLE)
    {
        Link(UWORD(MANAGER_LAST_RECALLED_ROLE_0 + newRole), UWORD(LAST_RECALLED_ROLE_0 + newRole), true, true);
    }
    mRoleID = newRole;
}

void cSceneManagerIntermediateData::SetLastSceneRecalled(UWORD scene, long long time, bool flag, bool embedded)
{
    mLastRecalledScene = scene;
    mLastRecalledTime = time;
    mLastRecalledFlag = flag;
    mLastRecalledEmbedded = embedded;
    mParent->LastRecalledSceneNumberChanged(mTarget, scene, time, flag, embedded);
}

void cSceneManagerIntermediateData::ResetLastSceneRecalled()
{
    SetLastSceneRecalled(NOBODY, 0, false, false);
    const UBYTE role = GetRoleID();
    if (role >= cSceneManager::NUMBER_OF_ROLES)
    {
        return;
    }
    cTVNetMessage record(cLastSceneInfo::MESSAGE_SIZE);
    cLastSceneInfo().AddToMessage(record, 0);
    InformOwnParameter(UWORD(LAST_RECALLED_ROLE_0 + role), record, false);
}

void cSceneManagerIntermediateData::InformOwnParameter(UWORD parameter, const cTVNetMessage& payload,
                                                       bool dispatcherLock)
{
    cTVNetMessage message = payload;
    message.mConnectionId = NOBODY;
    message.mDestination = NOBODY;
    message.mSource = NOBODY;
    message.mMethod = parameter;
    if (dispatcherLock)
    {
        cSyscallLocker lock;
        InformOtherObjects(message);
        return;
    }
    InformOtherObjects(message);
}

void cSceneManagerIntermediateData::UpdateLastSceneRecalled(const cTVNetMessage& message)
{
    const UBYTE role = UBYTE(message.mMethod - LAST_RECALLED_ROLE_0);
    if (role != GetRoleID() || message.GetLength() < cLastSceneInfo::MESSAGE_SIZE)
    {
        return;
    }
    const cLastSceneInfo info(message, 0);
    if (info.mSceneNumber == mLastRecalledScene && info.mTime == mLastRecalledTime && info.mFlag == mLastRecalledFlag &&
        !mLastRecalledEmbedded)
    {
        return;
    }
    SetLastSceneRecalled(info.mSceneNumber, info.mTime, info.mFlag, false);
}

void cSceneManagerIntermediateData::UpdateLastEmbeddedSceneRecalled(const cTVNetMessage& message)
{
    if (message.GetLength() < 11)
    {
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    const UBYTE role = message.GetDataBufferUBYTE(2);
    const long long time = cMessageTime::GetTimeFromMessage(message, 3);
    if (role != 0 && role != GetRoleID())
    {
        return;
    }
    if (scene == mLastRecalledScene && time == mLastRecalledTime)
    {
        return;
    }
    SetLastSceneRecalled(scene, time, false, true);
    mParent->LastRecalledEmbeddedSceneNumberChanged(mTarget, scene);
}

void cSceneManagerIntermediateData::SetPreviewMode(bool on, bool flag)
{
    InformOwnParameter(PREVIEW_MODE, on ? Payload({1}) : Payload({0, UBYTE(flag ? 1 : 0)}), true);
}

void cSceneManagerIntermediateData::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != ACTIVE_SCENE_CROSS_FADE_TIME)
    {
        cSeekObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    const UWORD scene = mParent->GetActiveSceneNumber();
    if (scene >= NUMBER_OF_SCENES)
    {
        return;
    }
    cTVNetMessage answer = Word(GetCrossFadeTime(scene));
    answer.mConnectionId = connectionId;
    answer.mDestination = handle;
    answer.mSource = GetHandle();
    answer.mMethod = method;
    SyscallSendMessage(answer);
}
