#include "ReridOdo/Core/StoredUnit.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

cStoredUnit::cStoredUnit(const char* name, UWORD numberOfParameters, bool tick)
    : cNetObject(name, numberOfParameters, tick)
{
}

bool cStoredUnit::HandleStoreMethod(cTVNetMessage& message, bool tracking)
{
    if (!tracking &&
        (message.mMethod == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE || message.mMethod == M_CURRENT_STORE_TRACKING_CHANGES))
    {
        return false;
    }
    return mChangeTracking.HandleStoreMethod(
        message, mReplyMessage, mRecallSafe, [&] { SetStatus(message); }, [&] { ReplyStatus(message); });
}

void cStoredUnit::ReplyStatus(const cTVNetMessage& request)
{
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    FillStatus(mReplyMessage);
    SyscallSendMessage(mReplyMessage);
}

void cStoredUnit::InformByte(UWORD method, UBYTE value)
{
    cTVNetMessage message;
    PrepareInformMessage(message, method, 1);
    message.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(message);
}

void cStoredUnit::InformWord(UWORD method, UWORD value)
{
    cTVNetMessage message;
    PrepareInformMessage(message, method, 2);
    message.SetDataBufferUWORD(value, 0);
    InformOtherObjects(message);
}

void cStoredUnit::SendByte(UWORD connectionId, UWORD handle, UWORD method, UBYTE value)
{
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(mReplyMessage);
}

void cStoredUnit::SendWord(UWORD connectionId, UWORD handle, UWORD method, UWORD value)
{
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
    mReplyMessage.SetDataBufferUWORD(value, 0);
    SyscallSendMessage(mReplyMessage);
}

bool cStoredUnit::HasLength(const cTVNetMessage& message, int length) const
{
    return HasParameterData(message, length, GetName());
}
