#include "Surface/Core/MIDIStripMatcher.h"

#include "Surface/Core/MIDIMatchManager.h"
#include "Surface/Core/VariableMIDIRunningStatusFixer.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

cMIDIStripMatcher::cMIDIStripMatcher(const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mMatchManager(std::make_unique<cMIDIMatchManager>(this))
{
}

cMIDIStripMatcher::~cMIDIStripMatcher()
{
    Unregister();
}

void cMIDIStripMatcher::ProcessByte(UBYTE byte)
{
    std::vector<UBYTE> expanded;
    mRunningStatusFixer.FixRunningStatus({byte}, expanded);
    for (UBYTE out : expanded)
    {
        mMatchManager->ProcessByte(out);
    }
}

bool cMIDIStripMatcher::SettingBytes(const cTVNetMessage& message, std::vector<UBYTE>& bytes)
{
    if (message.GetLength() < 1 || message.GetLength() < 1 + message.GetDataBufferUBYTE(0))
    {
        return false;
    }
    const UBYTE* data = message.GetData();
    bytes.assign(data + 1, data + 1 + data[0]);
    return true;
}

bool cMIDIStripMatcher::MIDISettingMessageReceived(int identifier, const cTVNetMessage& message)
{
    std::vector<UBYTE> bytes;
    if (!SettingBytes(message, bytes))
    {
        TRACE_ERROR("Corrupt CustomMIDI Message for identifier %d: %d bytes", identifier, int(message.GetLength()));
        return false;
    }
    mMatchManager->RemoveMIDIMatchIdentifierFromTree(identifier);
    std::vector<UBYTE> expanded;
    cVariableMIDIRunningStatusFixer().FixRunningStatus(bytes, expanded);
    const auto value = std::find(expanded.begin(), expanded.end(), cVariableMIDIRunningStatusFixer::VALUE_BYTE);
    mValuePositions[identifier] = value == expanded.end() ? -1 : int(value - expanded.begin());
    sMIDIMatchByteListIdentifier pattern;
    pattern.mIdentifier = identifier;
    pattern.mPattern = sMIDIMatchByteListIdentifier::FromBytes(expanded);
    mMatchManager->AddMIDIMatchNibbleListIdentifierToTree(pattern);
    return true;
}

void cMIDIStripMatcher::MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes)
{
    const auto found = mValuePositions.find(identifier);
    if (found == mValuePositions.end())
    {
        TRACE_ERROR("Unknown Identifier %d", identifier);
        return;
    }
    const int position = found->second;
    const UBYTE value = position >= 0 && position < int(bytes.size()) ? bytes[size_t(position)] : 0;
    cTVNetMessage message;
    PrepareInformMessage(message, UWORD(P_FIRST_VALUE + identifier), 1);
    message.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(message);
}

void cMIDIStripMatcher::EntrypointMessage(cTVNetMessage& message)
{
    const int setting = int(message.mMethod) - P_FIRST_SETTING;
    const int value = int(message.mMethod) - P_FIRST_VALUE;
    if (IsIdentifier(setting))
    {
        if (MIDISettingMessageReceived(setting, message))
        {
            InformOtherObjects(message);
        }
        return;
    }
    if (IsIdentifier(value))
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
