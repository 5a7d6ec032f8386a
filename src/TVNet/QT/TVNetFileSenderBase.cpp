#include "TVNet/QT/TVNetFileSenderBase.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/TVNetFileTransfer.h"

#include <QMutexLocker>

cTVNetFileSenderBase::cTVNetFileSenderBase(UWORD transferMethod, UWORD destinationConnectionId, UWORD destinationHandle)
    : mReady(destinationHandle != INVALID_HANDLE), mTransferMethod(transferMethod),
      mDestinationConnectionId(destinationConnectionId), mDestinationHandle(destinationHandle),
      mSeekCountdown(mReady ? 0 : SEEK_TIMEOUT_TICKS)
{
}

cTVNetFileSenderBase::~cTVNetFileSenderBase() = default;

void cTVNetFileSenderBase::SetFileTransferParameter(UWORD method)
{
    QMutexLocker lock(&mLock);
    mTransferMethod = method;
}

void cTVNetFileSenderBase::SendFiles(QStringList paths)
{
    QMutexLocker lock(&mLock);
    mQueue.append(paths);
    mSendRequested = true;
    emit filesRemainingChanged();
}

void cTVNetFileSenderBase::CancelSend()
{
    QMutexLocker lock(&mLock);
    mQueue.clear();
    emit filesRemainingChanged();
    mCancelled = true;
    mTransfer.reset();
    emit fileProgressChanged();
    SendCancel();
}

QStringList cTVNetFileSenderBase::FilePathsRemaining() const
{
    QMutexLocker lock(&mLock);
    return mQueue;
}

float cTVNetFileSenderBase::fileProgress() const
{
    QMutexLocker lock(&mLock);
    return mTransfer ? mTransfer->Progress() : 0.0f;
}

UBYTE cTVNetFileSenderBase::filesRemaining() const
{
    QMutexLocker lock(&mLock);
    return UBYTE(qMin(mQueue.size(), 0xFF));
}

bool cTVNetFileSenderBase::ErrorEncountered() const
{
    QMutexLocker lock(&mLock);
    return mError;
}

bool cTVNetFileSenderBase::uploadingFiles() const
{
    QMutexLocker lock(&mLock);
    return !mCancelled && !mError && (mTransfer || !mQueue.isEmpty());
}

void cTVNetFileSenderBase::SendMessage(cTVNetMessage& message)
{
    message.mConnectionId = mDestinationConnectionId;
    message.mDestination = mDestinationHandle;
    SyscallSendMessage(message);
}

bool cTVNetFileSenderBase::SendNextMessage(cTVNetMessage& message)
{
    QMutexLocker lock(&mLock);
    if (mCancelled || !mReady)
    {
        return false;
    }
    while (!mTransfer)
    {
        if (mQueue.isEmpty())
        {
            return false;
        }
        // A file that cannot be read is reported and skipped, so it neither
        // blocks the queue nor leaves the sender looking busy for ever.
        mTransfer.reset(cTVNetFileTransfer::Construct(mQueue.takeFirst()));
        emit filesRemainingChanged();
        if (!mTransfer)
        {
            ReportError();
        }
    }

    message.mMethod = mTransferMethod;
    if (!mTransfer->PackMessage(message))
    {
        // The message would carry stale bytes: end the file on both sides.
        mTransfer.reset();
        SendCancel();
        ReportError();
        emit fileProgressChanged();
        return false;
    }
    mReplyCountdown = REPLY_TIMEOUT_TICKS;
    SendMessage(message);
    emit fileProgressChanged();
    return true;
}

void cTVNetFileSenderBase::ActionTickBase(cTVNetMessage& message)
{
    QMutexLocker lock(&mLock);
    if (mSeekCountdown > 0 && --mSeekCountdown == 0)
    {
        TRACE_ERROR("File receiver not found");
        ReportError();
    }
    if (WaitingForReply() && --mReplyCountdown == 0)
    {
        mReady = false;
        // The error is set before the progress is told, so whoever reacts to
        // the progress sees a failure and not a finished upload.
        const bool hadTransfer = mTransfer != nullptr;
        mTransfer.reset();
        if (hadTransfer)
        {
            SendCancel();
        }
        ReportError();
        if (hadTransfer)
        {
            emit fileProgressChanged();
        }
    }
    if (mSendRequested)
    {
        mSendRequested = false;
        // While a reply is awaited the chain of replies reaches the new files;
        // sending now would put two messages in flight.
        if (!WaitingForReply())
        {
            SendNextMessage(message);
        }
    }
}

bool cTVNetFileSenderBase::HandleReply(const cTVNetMessage& reply, cTVNetMessage& message)
{
    if (reply.mMethod != M_REPLY_OK && reply.mMethod != M_REPLY_FAIL)
    {
        return false;
    }
    QMutexLocker lock(&mLock);
    if (!mReady || reply.mConnectionId != mDestinationConnectionId || reply.mSource != mDestinationHandle)
    {
        return false;
    }
    if (!WaitingForReply())
    {
        // The answer to a cancel, or one that came after its time-out.
        return true;
    }
    mReplyCountdown = 0;
    if (reply.mMethod == M_REPLY_FAIL)
    {
        TRACE_ERROR("Failure during file transfer");
        // The receiver has given up the file; continuing it would only fail.
        mTransfer.reset();
        ReportError();
        emit fileProgressChanged();
        return true;
    }
    if (mTransfer && mTransfer->IsComplete())
    {
        mTransfer.reset();
        emit Finished();
        emit fileProgressChanged();
    }
    SendNextMessage(message);
    return true;
}

void cTVNetFileSenderBase::ReceiverFound(UWORD connectionId, UWORD handle, cTVNetMessage& message)
{
    QMutexLocker lock(&mLock);
    if (mSeekCountdown == 0)
    {
        // The search was given up; its late answer changes nothing.
        return;
    }
    mSeekCountdown = 0;
    if (handle == INVALID_HANDLE)
    {
        TRACE_ERROR("File receiver not found");
        ReportError();
        return;
    }
    mDestinationConnectionId = connectionId;
    mDestinationHandle = handle;
    mReady = true;
    if (!mQueue.isEmpty() && !mCancelled && !WaitingForReply())
    {
        SendNextMessage(message);
    }
}

void cTVNetFileSenderBase::SendCancel()
{
    mReplyCountdown = 0;
    if (mDestinationHandle == INVALID_HANDLE)
    {
        return;
    }
    // Its own message: CancelSend runs on the GUI thread, where the network
    // object's reply message may be in use by the dispatcher.
    cTVNetMessage cancel;
    cancel.SetLength(0);
    cancel.mMethod = mTransferMethod;
    cancel.mSource = SenderHandle();
    SendMessage(cancel);
}

void cTVNetFileSenderBase::ReportError()
{
    mError = true;
    emit errorEncountered();
}
