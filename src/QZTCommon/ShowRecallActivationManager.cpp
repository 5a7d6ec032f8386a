#include "QZTCommon/ShowRecallActivationManager.h"

#include "QZTCommon/SystemBusyStatusManager.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

cShowRecallActivationManager* gShowRecallActivationManager = nullptr;

cShowRecallActivationManager::cShowRecallActivationManager(cSystemBusyStatusManager* busyStatusManager)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true), mSystemBusyStatusManager(busyStatusManager)
{
}

cShowRecallActivationManager::~cShowRecallActivationManager()
{
    Unregister();
}

bool cShowRecallActivationManager::IsSystemFullyIdle() const
{
    return !mSystemBusyStatusManager || !mSystemBusyStatusManager->IsAnyBusy();
}

bool cShowRecallActivationManager::AllClientsGranted() const
{
    return std::none_of(std::begin(mPending), std::end(mPending), [](bool pending) { return pending; });
}

void cShowRecallActivationManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case REQUEST:
        ShowRecallActivationRequested(message);
        return;
    case GO_AHEAD:
        InformOtherObjects(message);
        return;
    case PENDING:
        ShowRecallActivationGranted(message);
        return;
    case COMPLETED:
        ShowRecallReportsCompleted(message);
        return;
    case NOT_ACTIVE:
        ShowRecallActivationCompleted(message);
        return;
    case CHECK_PENDING:
        CheckBusyStateAndNotifyShowRecallPendingAgain();
        return;
    case CHECK_COMPLETE:
        CheckBusyStateAndNotifyShowRecallCompleteAgain();
        return;
    case EDITOR_GRANT:
        EditorGrantReceived(message);
        return;
    case FORWARDED_REQUEST:
        InternalEditorActivationRequested(message);
        return;
    case FORWARDED_ANSWER:
        InternalEditorActivationResponse(message);
        return;
    case EDITOR_REQUEST:
        EditorRequestAnswered(message);
        return;
    case EDITOR_GO_AHEAD:
        if (mRequestAccepted)
        {
            mRequestAccepted = false;
            mRequestLinked = false;
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cShowRecallActivationManager::ShowRecallActivationRequested(const cTVNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Show recall request too short: %d bytes", message.GetLength());
        return;
    }
    if (!mEditorMode)
    {
        CheckShowRecallActivationRequest(message);
        return;
    }
    UBYTE data[6];
    const UWORD words[3] = {message.mConnectionId, message.mSource, message.GetDataBufferUWORD(0)};
    for (int i = 0; i < 3; ++i)
    {
        data[2 * i] = UBYTE(words[i] >> 8);
        data[2 * i + 1] = UBYTE(words[i] & 0xFF);
    }
    Inform(FORWARDED_REQUEST, data, sizeof(data));
}

void cShowRecallActivationManager::CheckShowRecallActivationRequest(const cTVNetMessage& message)
{
    if (!IsConnectionId(message.mConnectionId))
    {
        TRACE_ERROR("Show recall request from connection %d refused", message.mConnectionId);
        return;
    }
    const bool accepted = !mShowRecallActive;
    SendByte(message.mConnectionId, message.mSource, message.GetDataBufferUWORD(0), accepted ? 1 : 0);
    if (accepted)
    {
        ShowRecallRequestAccepted(message.mConnectionId);
    }
}

void cShowRecallActivationManager::ShowRecallRequestAccepted(UWORD connectionId)
{
    mOwner = connectionId;
    mShowRecallPending = true;
    mShowRecallActive = true;
    std::copy(std::begin(mSubscribed), std::end(mSubscribed), std::begin(mPending));
    mCheckPending = true;
    CheckBusyStateAndNotifyShowRecallPending();
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallPending()
{
    if (IsSystemFullyIdle())
    {
        mCheckPending = false;
        mPendingPosted = true;
        Post(CHECK_PENDING);
    }
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallPendingAgain()
{
    if (!mPendingPosted)
    {
        return;
    }
    mPendingPosted = false;
    if (!IsSystemFullyIdle())
    {
        mCheckPending = true;
        return;
    }
    if (!mShowRecallPending)
    {
        return;
    }
    if (AllClientsGranted())
    {
        UpdateShowRecallPendingAndNotify();
        return;
    }
    InformByte(PENDING, 1);
}

void cShowRecallActivationManager::UpdateShowRecallPendingAndNotify()
{
    if (!mShowRecallPending || !AllClientsGranted())
    {
        return;
    }
    mShowRecallPending = false;
    Inform(mEditorMode ? EDITOR_GRANT : GO_AHEAD, nullptr, 0);
}

void cShowRecallActivationManager::ShowRecallActivationGranted(const cTVNetMessage& message)
{
    if (!IsConnectionId(message.mConnectionId))
    {
        TRACE_ERROR("Show recall grant from connection %d ignored", message.mConnectionId);
        return;
    }
    mPending[message.mConnectionId] = false;
    UpdateShowRecallPendingAndNotify();
}

void cShowRecallActivationManager::ShowRecallReportsCompleted(cTVNetMessage& message)
{
    if (mEditorMode)
    {
        InformOtherObjects(message);
        return;
    }
    if (mShowRecallActive)
    {
        mCheckComplete = true;
        CheckBusyStateAndNotifyShowRecallComplete();
    }
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallComplete()
{
    if (IsSystemFullyIdle())
    {
        mCheckComplete = false;
        mCompletePosted = true;
        Post(CHECK_COMPLETE);
    }
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallCompleteAgain()
{
    if (!mCompletePosted)
    {
        return;
    }
    mCompletePosted = false;
    if (!IsSystemFullyIdle())
    {
        mCheckComplete = true;
        return;
    }
    if (mShowRecallActive)
    {
        mShowRecallActive = false;
        mOwner = INVALID_CONNECTION_ID;
        InformByte(NOT_ACTIVE, 1);
    }
}

void cShowRecallActivationManager::ShowRecallActivationCompleted(cTVNetMessage& message)
{
    if (!mEditorMode)
    {
        return;
    }
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("Show recall end too short");
        return;
    }
    const bool notActive = message.GetDataBufferUBYTE(0) != 0;
    mShowRecallActive = !notActive;
    if (notActive)
    {
        mOwner = INVALID_CONNECTION_ID;
    }
    InformOtherObjects(message);
}

void cShowRecallActivationManager::EditorGrantReceived(const cTVNetMessage& message)
{
    if (!mEditorMode)
    {
        return;
    }
    if (message.GetDataBufferUBYTE(0) != 0)
    {
        ShowRecallRequestAccepted(LOCAL_CONNECTION_ID);
    }
    // The live system's first notification says the links stand.
    if (mRequestToSend)
    {
        mRequestToSend = false;
        mRetryRequest = false;
        InformEditorRequest();
    }
}

void cShowRecallActivationManager::InternalEditorActivationRequested(const cTVNetMessage& message)
{
    if (mEditorMode)
    {
        TRACE_ERROR("Recieved IEAReq when in Editor Mode!");
        return;
    }
    if (message.GetLength() < 6 || !IsConnectionId(message.mConnectionId))
    {
        TRACE_ERROR("Forwarded show recall request refused: %d bytes from connection %d", message.GetLength(),
                    message.mConnectionId);
        return;
    }
    const bool accepted = !mShowRecallActive;
    mReplyMessage.SetLength(7);
    for (int i = 0; i < 6; ++i)
    {
        mReplyMessage.SetDataBufferUBYTE(message.GetDataBufferUBYTE(i), i);
    }
    mReplyMessage.SetDataBufferUBYTE(accepted ? 1 : 0, 6);
    mReplyMessage.mConnectionId = message.mConnectionId;
    mReplyMessage.mDestination = message.mSource;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = FORWARDED_ANSWER;
    SyscallSendMessage(mReplyMessage);
    if (accepted)
    {
        ShowRecallRequestAccepted(message.mConnectionId);
    }
}

void cShowRecallActivationManager::InternalEditorActivationResponse(const cTVNetMessage& message)
{
    if (!mEditorMode)
    {
        TRACE_ERROR("Recieved IEAResp when not in Editor Mode!");
        return;
    }
    if (message.GetLength() < 7)
    {
        TRACE_ERROR("Forwarded show recall answer too short: %d bytes", message.GetLength());
        return;
    }
    SendByte(message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2), message.GetDataBufferUWORD(4),
             message.GetDataBufferUBYTE(6));
}

void cShowRecallActivationManager::EditorRequestAnswered(const cTVNetMessage& message)
{
    if (!mRequestLinked || message.GetLength() < 1)
    {
        return;
    }
    if (message.GetDataBufferUBYTE(0) != 0)
    {
        mRequestAccepted = true;
    }
    else
    {
        mRetryRequest = true;
    }
}

void cShowRecallActivationManager::ActionTick()
{
    if (mCheckPending && IsSystemFullyIdle())
    {
        mCheckPending = false;
        mPendingPosted = true;
        Post(CHECK_PENDING);
    }
    if (mRetryRequest)
    {
        RequestPendingShowRecall();
    }
    if (mCheckComplete && IsSystemFullyIdle())
    {
        mCheckComplete = false;
        mCompletePosted = true;
        Post(CHECK_COMPLETE);
    }
}

void cShowRecallActivationManager::RequestPendingShowRecall()
{
    mRetryRequest = false;
    InformEditorRequest();
}

void cShowRecallActivationManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case PENDING:
        if (IsConnectionId(connectionId))
        {
            mSubscribed[connectionId] = true;
            mPending[connectionId] = mShowRecallPending;
        }
        SendByte(connectionId, handle, method, mShowRecallPending ? 1 : 0);
        return;
    case NOT_ACTIVE:
        SendByte(connectionId, handle, method, mShowRecallActive ? 0 : 1);
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
}

void cShowRecallActivationManager::ConnectionTerminated(UWORD connectionId, bool flag)
{
    cNetObject::ConnectionTerminated(connectionId, flag);
    UnsetConnectionId(connectionId);
}

void cShowRecallActivationManager::UnsetConnectionId(UWORD connectionId)
{
    if (!IsConnectionId(connectionId))
    {
        return;
    }
    if (mSubscribed[connectionId])
    {
        mSubscribed[connectionId] = false;
        if (mPending[connectionId])
        {
            mPending[connectionId] = false;
            UpdateShowRecallPendingAndNotify();
        }
    }
    if (connectionId != mOwner)
    {
        return;
    }
    mOwner = INVALID_CONNECTION_ID;
    ClearPending();
    mCheckPending = false;
    mPendingPosted = false;
    mCheckComplete = false;
    mCompletePosted = false;
    if (mShowRecallActive)
    {
        mShowRecallActive = false;
        InformByte(NOT_ACTIVE, 1);
    }
}

void cShowRecallActivationManager::ClearPending()
{
    mShowRecallPending = false;
    std::fill(std::begin(mPending), std::end(mPending), false);
}

void cShowRecallActivationManager::SetEditorMode(bool on, const char* prefix, bool request)
{
    if (mEditorMode && on)
    {
        TRACE_ERROR("Editor mode already set!");
        return;
    }
    mEditorMode = on;
    mRequestLinked = false;
    mRequestToSend = false;
    mRetryRequest = false;
    mRequestAccepted = false;
    mOwner = INVALID_CONNECTION_ID;
    if (mShowRecallPending)
    {
        ClearPending();
    }
    mShowRecallActive = false;
    if (on)
    {
        CreateAssignments(prefix, request);
    }
}

void cShowRecallActivationManager::CreateAssignments(const char* prefix, bool request)
{
    char remote[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(remote, sizeof(remote), "%s%s", prefix ? prefix : "", OBJECT_NAME);
    const char* local = GetName();
    if (request)
    {
        QueueLinkCommand(remote, GO_AHEAD, local, EDITOR_GO_AHEAD, false, false, false);
        QueueLinkCommand(local, EDITOR_REQUEST, remote, REQUEST, false, false, false);
        mRequestLinked = true;
        mRequestToSend = true;
    }
    QueueLinkCommand(local, FORWARDED_REQUEST, remote, FORWARDED_REQUEST, false, false, false);
    QueueLinkCommand(local, COMPLETED, remote, COMPLETED, false, false, false);
    QueueLinkCommand(remote, GO_AHEAD, local, GO_AHEAD, false, false, false);
    QueueLinkCommand(remote, NOT_ACTIVE, local, NOT_ACTIVE, false, true, false);
    QueueLinkCommand(remote, PENDING, local, EDITOR_GRANT, false, true, true);
}

void cShowRecallActivationManager::Post(UWORD method)
{
    cTVNetMessage message(0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mHandle;
    message.mSource = mHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cShowRecallActivationManager::Inform(UWORD parameter, const UBYTE* data, int length)
{
    cTVNetMessage message{UWORD(length)};
    for (int i = 0; i < length; ++i)
    {
        message.SetDataBufferUBYTE(data[i], i);
    }
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = parameter;
    InformOtherObjects(message);
}

void cShowRecallActivationManager::InformEditorRequest()
{
    const UBYTE data[2] = {UBYTE(EDITOR_REQUEST >> 8), UBYTE(EDITOR_REQUEST & 0xFF)};
    Inform(EDITOR_REQUEST, data, sizeof(data));
}

void cShowRecallActivationManager::SendByte(UWORD connectionId, UWORD handle, UWORD method, UBYTE value)
{
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(value, 0);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}
