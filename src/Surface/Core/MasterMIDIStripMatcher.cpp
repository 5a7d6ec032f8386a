#include "Surface/Core/MasterMIDIStripMatcher.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

cMasterMIDIStripMatcher::cMasterMIDIStripMatcher() : cMIDIStripMatcher(OBJECT_NAME) {}

cMasterMIDIStripMatcher::~cMasterMIDIStripMatcher()
{
    Unregister();
}

bool cMasterMIDIStripMatcher::MIDISettingMessageReceived(int identifier, const cTVNetMessage& message)
{
    std::vector<UBYTE> bytes;
    if (SettingBytes(message, bytes))
    {
        mSettings[identifier] = bytes;
    }
    return cMIDIStripMatcher::MIDISettingMessageReceived(identifier, message);
}

void cMasterMIDIStripMatcher::PackMIDISettingMessage(int identifier, cTVNetMessage& message) const
{
    const auto found = mSettings.find(identifier);
    const std::vector<UBYTE> none;
    const std::vector<UBYTE>& bytes = found == mSettings.end() ? none : found->second;
    message.SetLength(UWORD(bytes.size() + 1));
    message.SetDataBufferUBYTE(UBYTE(bytes.size()), 0);
    for (size_t byte = 0; byte < bytes.size(); ++byte)
    {
        message.SetDataBufferUBYTE(bytes[byte], int(byte + 1));
    }
}

void cMasterMIDIStripMatcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int identifier = int(sourceMethod) - P_FIRST_SETTING;
    if (!IsIdentifier(identifier))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PackMIDISettingMessage(identifier, mReplyMessage);
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, mReplyMessage.GetLength());
    SyscallSendMessage(mReplyMessage);
}
