#include "TVNet/QT/TVNetFileReceiver.h"

#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/TVNetFileTransfer.h"

cTVNetFileReceiver::cTVNetFileReceiver(const char* name, QString targetFolder)
    : cNetObject(name, 0, true), mTargetFolder(targetFolder)
{
}

cTVNetFileReceiver::~cTVNetFileReceiver()
{
    Unregister();
}

void cTVNetFileReceiver::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != FILE_TRANSFER_METHOD)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!mTransfer)
    {
        mTransfer.reset(cTVNetFileTransfer::Construct());
        mSenderConnectionId = message.mConnectionId;
        mSenderHandle = message.mSource;
    }
    else if (message.mConnectionId != mSenderConnectionId || message.mSource != mSenderHandle)
    {
        TRACE_ERROR("File transfer message from a second sender refused");
        SendReply(message, false);
        return;
    }
    mIdleTicks = 0;
    SendReply(message, mTransfer->UnpackMessage(message, mTargetFolder, QString(), nullptr));
    if (mTransfer->IsComplete())
    {
        mTransfer.reset();
    }
}

void cTVNetFileReceiver::ConnectionTerminated(UWORD connectionId, bool flag)
{
    // A sender that has gone cannot finish its file, and would keep out every other.
    if (mTransfer && connectionId == mSenderConnectionId)
    {
        mTransfer.reset();
    }
    cNetObject::ConnectionTerminated(connectionId, flag);
}

void cTVNetFileReceiver::ActionTick()
{
    // A sender that vanished mid-file (deleted, or silent on a live
    // connection) would otherwise keep out every other sender for ever.
    if (mTransfer && ++mIdleTicks >= mInactivityTimeoutTicks)
    {
        TRACE_ERROR("File transfer from a silent sender ended");
        mTransfer.reset();
    }
}

void cTVNetFileReceiver::SendReply(cTVNetMessage& message, bool ok)
{
    SendEmptyReply(message.mConnectionId, message.mSource, ok ? M_REPLY_OK : M_REPLY_FAIL);
}
