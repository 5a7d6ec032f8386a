#include "Surface/Core/MIDIMatchBranchNodeEndpoint.h"

#include "Surface/Core/MIDIMatchTriggerListener.h"

cMIDIMatchBranchNodeEndpoint::cMIDIMatchBranchNodeEndpoint(cMIDIMatchTriggerListener* listener, int identifier,
                                                           const std::vector<sMIDIMatchNibble>& pattern)
    : mListener(listener), mIdentifier(identifier), mPattern(pattern)
{
}

void cMIDIMatchBranchNodeEndpoint::TriggerAction(const std::vector<UBYTE>& nibbles) const
{
    std::vector<UBYTE> bytes;
    for (size_t i = 0; i + 1 < nibbles.size(); i += 2)
    {
        bytes.push_back(UBYTE((nibbles[i] << 4) | (nibbles[i + 1] & 0x0F)));
    }
    if (mListener)
    {
        mListener->MIDIMatchTriggered(mIdentifier, bytes);
    }
}

std::string cMIDIMatchBranchNodeEndpoint::GetStringToMatch() const
{
    static const char DIGITS[] = "0123456789ABCDEF";
    std::string text;
    for (const sMIDIMatchNibble& nibble : mPattern)
    {
        text += nibble.mWildcard ? '*' : DIGITS[nibble.mValue & 0x0F];
    }
    return text;
}
