#include "QZTCommon/SceneStatusRecord.h"

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstring>

cSceneStatusRecord::cSceneStatusRecord(const QByteArray& defaults, UBYTE lowestVersion, UBYTE highestVersion,
                                       eLength length)
    : mRecord(defaults), mLowestVersion(lowestVersion), mHighestVersion(highestVersion), mLength(length)
{
}

bool cSceneStatusRecord::HandleMessage(cNetObject& owner, const cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_GET_CURRENT_STORE:
        Reply(owner, message, M_REPLY_OK, mRecord);
        return true;
    case M_ALL_SET_CURRENT_STORE:
        SetRecord(owner, message);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallSafe)
        {
            SetRecord(owner, message);
        }
        return true;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTrackingChanges && !mChanged)
        {
            Reply(owner, message, M_REPLY_FAIL, QByteArray());
        }
        else
        {
            Reply(owner, message, M_REPLY_OK, mRecord);
        }
        return true;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        mTrackingChanges = message.GetLength() > 0 && message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return true;
    default:
        return false;
    }
}

// A short record would leave the rest of the status undefined: it is refused whole.
void cSceneStatusRecord::SetRecord(const cNetObject& owner, const cTVNetMessage& message)
{
    const int expected = mLength == FIXED_LENGTH ? mRecord.size() : 1;
    if (message.GetLength() < expected)
    {
        TRACE_ERROR("%s: status of %d bytes refused, %d expected", owner.GetName(), int(message.GetLength()),
                    expected);
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version < mLowestVersion || version > mHighestVersion)
    {
        TRACE_ERROR("%s: status version %d refused", owner.GetName(), int(version));
        return;
    }
    const QByteArray record(reinterpret_cast<const char*>(message.GetData()),
                            mLength == FIXED_LENGTH ? mRecord.size() : int(message.GetLength()));
    if (record != mRecord)
    {
        mRecord = record;
        mChanged = true;
    }
}

void cSceneStatusRecord::Reply(cNetObject& owner, const cTVNetMessage& request, UWORD method, const QByteArray& data)
{
    if (request.mConnectionId == 0xFFFF || request.mSource == 0xFFFF)
    {
        return;
    }
    cTVNetMessage reply(UWORD(data.size()));
    std::memcpy(reply.GetData(), data.constData(), size_t(data.size()));
    reply.mConnectionId = request.mConnectionId;
    reply.mDestination = request.mSource;
    reply.mSource = owner.GetHandle();
    reply.mMethod = method;
    SyscallSendMessage(reply);
}
