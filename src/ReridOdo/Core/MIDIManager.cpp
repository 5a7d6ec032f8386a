#include "ReridOdo/Core/MIDIManager.h"

#include "TVNet/Core/Trace.h"

void cMIDIManager::SetMIDIChannel(UBYTE channel)
{
    if (channel > HIGHEST_CHANNEL)
    {
        TRACE_ERROR("MIDI channel out of range: %d", channel);
        return;
    }
    mMIDIChannel = channel;
}

bool cMIDIManager::IsInput(UBYTE input)
{
    if (input < NUMBER_OF_INPUTS)
    {
        return true;
    }
    TRACE_ERROR("MIDI input out of range: %d", input);
    return false;
}

bool cMIDIManager::IsSend(UBYTE input, UBYTE mix)
{
    if (mix < NUMBER_OF_MIXES)
    {
        return IsInput(input);
    }
    TRACE_ERROR("MIDI mix out of range: %d", mix);
    return false;
}

void cMIDIManager::SetPendingMainGain(UBYTE input, bool pending)
{
    if (IsInput(input))
    {
        mPendingMainGain[input] = pending;
    }
}

bool cMIDIManager::IsMainGainPending(UBYTE input) const
{
    return IsInput(input) && mPendingMainGain[input];
}

void cMIDIManager::SetPendingMainOn(UBYTE input, bool pending)
{
    if (IsInput(input))
    {
        mPendingMainOn[input] = pending;
    }
}

bool cMIDIManager::IsMainOnPending(UBYTE input) const
{
    return IsInput(input) && mPendingMainOn[input];
}

void cMIDIManager::SetPendingSendOn(UBYTE input, UBYTE mix, bool pending)
{
    if (IsSend(input, mix))
    {
        mPendingSendOn[input][mix] = pending;
    }
}

bool cMIDIManager::IsSendOnPending(UBYTE input, UBYTE mix) const
{
    return IsSend(input, mix) && mPendingSendOn[input][mix];
}

void cMIDIManager::SetPendingSendLevel(UBYTE input, UBYTE mix, bool pending)
{
    if (IsSend(input, mix))
    {
        mPendingSendLevel[input][mix] = pending;
    }
}

bool cMIDIManager::IsSendLevelPending(UBYTE input, UBYTE mix) const
{
    return IsSend(input, mix) && mPendingSendLevel[input][mix];
}

void cMIDIManager::TxMIDIData(const unsigned char* data, UWORD length)
{
    Keep(mTransmitted, data, length);
}

void cMIDIManager::SendOffNodeMessage(const unsigned char* data, UWORD length)
{
    Keep(mSentOffNode, data, length);
}

void cMIDIManager::Keep(QByteArray& kept, const unsigned char* data, UWORD length)
{
    kept.append(reinterpret_cast<const char*>(data), length);
    if (kept.size() > MAX_KEPT_BYTES)
    {
        kept.remove(0, kept.size() - MAX_KEPT_BYTES);
    }
}

void cMIDIManager::ClearTransmitted()
{
    mTransmitted.clear();
    mSentOffNode.clear();
}
