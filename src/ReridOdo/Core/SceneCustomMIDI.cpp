#include "ReridOdo/Core/SceneCustomMIDI.h"

#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstring>

cSceneCustomMIDI::cSceneCustomMIDI(const char* name, const char* midiManagerName)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    CreateAssignments(midiManagerName);
}

cSceneCustomMIDI::~cSceneCustomMIDI()
{
    Unregister();
}

void cSceneCustomMIDI::CreateAssignments(const char* midiManagerName)
{
    QueueLinkCommand(GetName(), MIDI_STRING_PARAMETER, midiManagerName, MIDI_MANAGER_SEND_PARAMETER, false, false,
                     false);
}

void cSceneCustomMIDI::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case SET_MIDI_STRING:
        UnpackMessageData(message, 0);
        return;
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

bool cSceneCustomMIDI::UnpackMessageData(const cTVNetMessage& message, int offset)
{
    const int length = message.GetDataBufferUBYTE(offset);
    if (length > MAXIMUM_LENGTH)
    {
        TRACE_ERROR("Length %d greater max allowed MIDI string length", length);
        return false;
    }
    if (offset + 1 + length > message.GetLength())
    {
        TRACE_ERROR("MIDI string of %d bytes cut short: %d bytes in the message", length, message.GetLength());
        return false;
    }
    mLength = UBYTE(length);
    std::memset(mMIDIString, 0, sizeof(mMIDIString));
    std::memcpy(mMIDIString, message.GetData() + offset + 1, size_t(length));
    return true;
}

void cSceneCustomMIDI::SetStatus(const cTVNetMessage& message)
{
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != STATUS_VERSION)
    {
        TRACE_ERROR("Mismatched version numbers: %d", version);
        return;
    }
    if (UnpackMessageData(message, 1) && mLength != 0)
    {
        SendMIDIStringMessage();
    }
}

void cSceneCustomMIDI::GetStatus(const cTVNetMessage& message)
{
    mReplyMessage.SetLength(UWORD(2 + mLength));
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(mLength, 1);
    for (int i = 0; i < mLength; ++i)
    {
        mReplyMessage.SetDataBufferUBYTE(mMIDIString[i], 2 + i);
    }
    mReplyMessage.mConnectionId = message.mConnectionId;
    mReplyMessage.mDestination = message.mSource;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mReplyMessage);
}

void cSceneCustomMIDI::SendMIDIStringMessage()
{
    cTVNetMessage message{UWORD(mLength)};
    for (int i = 0; i < mLength; ++i)
    {
        message.SetDataBufferUBYTE(mMIDIString[i], i);
    }
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = MIDI_STRING_PARAMETER;
    InformOtherObjects(message);
}
