#include "TestObjects.h"

#include "TVNet/Core/Syscall.h"

void cRecordingObject::Send(UWORD connectionId, UWORD handle, UWORD method, UWORD value)
{
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(2);
    mReplyMessage.SetDataBufferUWORD(value, 0);
    SyscallSendMessage(mReplyMessage);
}
