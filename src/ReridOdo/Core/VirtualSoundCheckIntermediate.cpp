#include "ReridOdo/Core/VirtualSoundCheckIntermediate.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

cVirtualSoundCheckIntermediate::cVirtualSoundCheckIntermediate(const char* name, UBYTE input, bool stereo)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, 0, nullptr, nullptr), mInput(input), mStereo(stereo)
{
    CreateAssignments();
}

void cVirtualSoundCheckIntermediate::CreateAssignments()
{
    QueueLink(CHANNEL_MAPPER_NAME, UWORD(MAPPER_VIRTUAL_INPUT_ACTIVE + mInput), GetName(), ACTIVE, false, false);
    if (mStereo)
    {
        QueueLink(CHANNEL_MAPPER_NAME, UWORD(MAPPER_VIRTUAL_INPUT_ACTIVE + 1 + mInput), GetName(), RIGHT_ACTIVE, false,
                  false);
    }
}

void cVirtualSoundCheckIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != ACTIVE && message.mMethod != RIGHT_ACTIVE)
    {
        cUnitIntermediate::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("%s - empty message on 0x%X", GetName(), message.mMethod);
        return;
    }
    if (message.GetDataBufferUBYTE(0) == (mActive ? 1 : 0))
    {
        return;
    }
    if (message.mMethod == ACTIVE)
    {
        mActive = UBYTEToBool(message.GetDataBufferUBYTE(0));
        SendActive(ACTIVE);
    }
    SendActive(RIGHT_ACTIVE);
}

void cVirtualSoundCheckIntermediate::SendActive(UWORD method)
{
    cTVNetMessage message(1);
    message.SetDataBufferUBYTE(mActive ? 1 : 0, 0);
    message.mMethod = method;
    message.mSource = INVALID_HANDLE;
    message.mConnectionId = INVALID_CONNECTION_ID;
    InformOtherObjects(message);
}

void cVirtualSoundCheckIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD parameter)
{
    if (parameter != ACTIVE)
    {
        return;
    }
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(mActive ? 1 : 0, 0);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}
