#include "ReridOdo/Core/AutoMicMixer.h"

#include "TVNet/Core/Syscall.h"

cAutoMicMixer::cAutoMicMixer() : cNetObject("AutoMicMixer", NUMBER_OF_PARAMETERS) {}

cAutoMicMixer::~cAutoMicMixer()
{
    Unregister();
}

void cAutoMicMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod < INPUT_STATUS || sourceMethod >= INPUT_STATUS + NUMBER_OF_INPUTS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(0, 0);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}
