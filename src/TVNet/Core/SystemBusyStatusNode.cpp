#include "TVNet/Core/SystemBusyStatusNode.h"

#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemBusyTrigger.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>
#include <algorithm>
#include <cstdio>

cSystemBusyStatusNode* gSystemBusyStatusNode = nullptr;

namespace
{
constexpr UWORD BUSY_STATE_LENGTH = 2;
}

cSystemBusyStatusNode::cSystemBusyStatusNode(eSystemBusyDevice device) : cNetObject(OBJECT_NAME, 2), mDevice(device) {}

cSystemBusyStatusNode::~cSystemBusyStatusNode()
{
    Unregister();
    // Triggers that outlive the node must not reach it.
    if (gSystemBusyStatusNode == this)
    {
        gSystemBusyStatusNode = nullptr;
    }
}

void cSystemBusyStatusNode::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == FLUSH_BUSY_STATE)
    {
        FlushBusyStateMessage();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSystemBusyStatusNode::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != BUSY_STATE_PARAMETER)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    UBYTE published = 0;
    {
        QMutexLocker lock(&mCountLock);
        published = mPublishedCount;
    }
    mReplyMessage.SetLength(BUSY_STATE_LENGTH);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetDataBufferUBYTE(published, 0);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(mDevice), 1);
    SyscallSendMessage(mReplyMessage);
}

void cSystemBusyStatusNode::RegisterSystemBusyTrigger(cSystemBusyTrigger* trigger)
{
    {
        QMutexLocker lock(&mListLock);
        mTriggers.push_back(trigger);
    }
    UpdateBusyCount();
}

void cSystemBusyStatusNode::UnregisterSystemBusyTrigger(cSystemBusyTrigger* trigger)
{
    {
        QMutexLocker lock(&mListLock);
        const auto found = std::find(mTriggers.begin(), mTriggers.end(), trigger);
        if (found != mTriggers.end())
        {
            mTriggers.erase(found);
        }
    }
    UpdateBusyCount();
}

void cSystemBusyStatusNode::UpdateBusyCount()
{
    UBYTE count = 0;
    {
        QMutexLocker lock(&mListLock);
        for (const cSystemBusyTrigger* trigger : mTriggers)
        {
            count = UBYTE(count + (trigger->IsThisBusy() ? 1 : 0));
        }
    }
    {
        QMutexLocker lock(&mCountLock);
        if (count == mBusyCount)
        {
            return;
        }
        mBusyCount = count;
    }
    // Publication happens on the dispatcher thread.
    cTVNetMessage message(0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mHandle;
    message.mSource = mHandle;
    message.mMethod = FLUSH_BUSY_STATE;
    SyscallSendMessage(message);
}

bool cSystemBusyStatusNode::IsAnyBusy()
{
    QMutexLocker lock(&mCountLock);
    return mBusyCount != 0;
}

void cSystemBusyStatusNode::CreateAssignments(const char* prefix, UBYTE remove)
{
    if (!gSystemBuilder)
    {
        TRACE_ERROR("No system builder to link \"%s\"", GetName());
        return;
    }
    sParameterLinkingCommand command;
    strlcpy(command.mSourcePath, GetName(), sizeof(command.mSourcePath));
    command.mSourceParam = BUSY_STATE_PARAMETER;
    std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s%s", prefix ? prefix : "",
                  MANAGER_NAME);
    command.mDestParam = BUSY_STATE_PARAMETER;
    command.mSync = true;
    command.mRemove = remove != 0;
    gSystemBuilder->AddLinkCommandToList(command, true);
}

void cSystemBusyStatusNode::FlushBusyStateMessage()
{
    {
        QMutexLocker lock(&mCountLock);
        if (mBusyCount == mPublishedCount)
        {
            return;
        }
        mPublishedCount = mBusyCount;
    }
    mReplyMessage.SetLength(BUSY_STATE_LENGTH);
    mReplyMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mReplyMessage.mDestination = INVALID_HANDLE;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = BUSY_STATE_PARAMETER;
    mReplyMessage.SetDataBufferUBYTE(mPublishedCount, 0);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(mDevice), 1);
    InformOtherObjects(mReplyMessage);
}
