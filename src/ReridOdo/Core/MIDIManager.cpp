#include "ReridOdo/Core/MIDIManager.h"

#include "Common/Qt/EventLogger.h"
#include "ReridOdo/Core/AbstractMIDISendReceiver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr UBYTE SYSEX_START = 0xF0;
constexpr UBYTE SYSEX_END = 0xF7;
constexpr UBYTE FIRST_REALTIME = 0xF8;

bool IsStatus(UBYTE byte)
{
    return byte & 0x80;
}
} // namespace

cMIDIManager::cMIDIManager(const char* name, cAbstractMIDISendReceiver* port, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true), mPort(port)
{
    mOffNode.reserve(OFF_NODE_ROOM);
}

cMIDIManager::~cMIDIManager()
{
    // The MIDI-over-TCP managers are plain managers: nothing below unregisters them.
    Unregister();
}

void cMIDIManager::SetMIDIChannel(UBYTE channel)
{
    if (channel > HIGHEST_CHANNEL)
    {
        TRACE_ERROR("MIDI channel out of range: %d", channel);
        return;
    }
    mMIDIChannel = channel;
}

void cMIDIManager::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == PARAMETER_MIDI_DATA)
    {
        OffNodeMessage(message);
    }
    else if (message.mMethod == PARAMETER_MIDI_DATA_DIRECT)
    {
        cMIDIManager::OffNodeMessage(message);
    }
    else
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    InformOtherObjects(message);
}

void cMIDIManager::ActionTick()
{
    if (IsDisabled() || !mPort)
    {
        return;
    }
    const UWORD count = std::min<UWORD>(mPort->GetData(mReceiveBuffer), BUFFER_SIZE);
    for (UWORD i = 0; i < count; ++i)
    {
        ProcessMessage(mReceiveBuffer[i]);
    }
    FlushOffNodeMessage();
}

void cMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != PARAMETER_MIDI_CHANNEL)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(mMIDIChannel, 0);
    SyscallSendMessage(mReplyMessage);
}

UBYTE cMIDIManager::GetExpectedSysCommonLength(UBYTE status)
{
    switch (status)
    {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    case 0xF6:
        return 1;
    default:
        return 0;
    }
}

int cMIDIManager::ChannelMessageLength(UBYTE status)
{
    const UBYTE kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 2 : 3;
}

void cMIDIManager::ProcessMessage(UBYTE byte)
{
    if (!IsStatus(byte))
    {
        OnDataByte(byte);
        return;
    }
    if (byte >= FIRST_REALTIME)
    {
        // Real-time bytes may sit inside another message and leave it untouched.
        if (!SystemRealtime(byte))
        {
            SendRealtimeByte(byte);
        }
        return;
    }
    if (byte == SYSEX_END)
    {
        OnEndOfExclusive();
        return;
    }
    mMessageBuffer[0] = byte;
    mMessageLength = 1;
    mInSysEx = byte == SYSEX_START;
    mInSysCommon = false;
    if (byte > SYSEX_START)
    {
        mExpectedSysCommonLength = GetExpectedSysCommonLength(byte);
        mInSysCommon = mExpectedSysCommonLength > 1;
        if (!mInSysCommon)
        {
            EchoOffNodeMessage();
        }
    }
}

void cMIDIManager::OnEndOfExclusive()
{
    // An abandoned SysEx filled the buffer: its end has no message to close.
    if (mMessageLength >= BUFFER_SIZE)
    {
        mInSysEx = false;
        return;
    }
    mMessageBuffer[mMessageLength++] = SYSEX_END;
    std::memcpy(mSysExBuffer, mMessageBuffer, mMessageLength);
    mSysExLength = mMessageLength;
    if (!ProcessSysex())
    {
        EchoOffNodeMessage();
    }
    mInSysEx = false;
}

void cMIDIManager::OnDataByte(UBYTE byte)
{
    if (mMessageBuffer[0] == 0 || mMessageLength >= BUFFER_SIZE)
    {
        return;
    }
    mMessageBuffer[mMessageLength++] = byte;
    if (mInSysEx)
    {
        if (mMessageLength >= BUFFER_SIZE)
        {
            TRACE_ERROR("MIDI system exclusive message too long, abandoned");
            mInSysEx = false;
        }
        return;
    }
    if (mInSysCommon)
    {
        if (mMessageLength == mExpectedSysCommonLength)
        {
            if (!ProcessSysCommon())
            {
                EchoOffNodeMessage();
            }
            mInSysCommon = false;
            mMessageLength = 1;
        }
        return;
    }
    if (mMessageBuffer[0] >= SYSEX_START || mMessageLength < ChannelMessageLength(mMessageBuffer[0]))
    {
        return;
    }
    if (!DispatchChannelMessage(mMessageBuffer, false))
    {
        EchoOffNodeMessage();
    }
    mMessageLength = 1;
}

bool cMIDIManager::DispatchChannelMessage(const UBYTE* bytes, bool offNode)
{
    const UBYTE status = bytes[0];
    const UBYTE channel = GetMIDIChannel(status);
    if ((status & 0xF0) == 0xC0)
    {
        return MIDIChannelIsBaseChannel(status) && ProcessProgramChange(bytes[1]);
    }
    if (!MIDIChannelIsValid(status))
    {
        return false;
    }
    switch (status & 0xF0)
    {
    case 0x80:
        return ProcessNoteOff(channel, bytes[1], bytes[2]);
    case 0x90:
        return ProcessNoteOn(channel, bytes[1], bytes[2]);
    case 0xA0:
        return ProcessPolyphonicKeyPressure(channel, bytes[1], bytes[2]);
    case 0xB0:
        return ProcessControlChange(channel, bytes[1], bytes[2], offNode);
    case 0xD0:
        return ProcessChannelPressure(channel, bytes[1]);
    case 0xE0:
        return ProcessPitchChange(channel, bytes[1], bytes[2]);
    default:
        return false;
    }
}

void cMIDIManager::OffNodeMessage(cTVNetMessage& message)
{
    const UWORD length = message.GetLength();
    if (IsDisabled() || length == 0)
    {
        return;
    }
    const UBYTE* data = message.GetData();
    UBYTE runningStatus = 0;
    UWORD position = 0;
    while (position < length)
    {
        const UWORD start = position;
        if (IsStatus(data[position]))
        {
            runningStatus = data[position++];
        }
        else if (runningStatus == 0)
        {
            return;
        }
        const auto transmit = [&](UWORD end) { TxMIDIData(data + start, UWORD(end - start)); };

        if (runningStatus < SYSEX_START)
        {
            const int dataBytes = ChannelMessageLength(runningStatus) - 1;
            if (position + dataBytes > length)
            {
                return;
            }
            UBYTE bytes[3] = {runningStatus, data[position], UBYTE(dataBytes > 1 ? data[position + 1] : 0)};
            position = UWORD(position + dataBytes);
            if (!DispatchChannelMessage(bytes, true))
            {
                transmit(position);
            }
            continue;
        }
        switch (runningStatus)
        {
        case SYSEX_START:
        {
            // A SysEx longer than the buffer is passed through as it stands
            // but offered to no handler.
            UWORD collected = 1;
            mSysExBuffer[0] = SYSEX_START;
            while (position < length && !IsStatus(data[position]))
            {
                if (collected < BUFFER_SIZE)
                {
                    mSysExBuffer[collected] = data[position];
                }
                ++collected;
                ++position;
            }
            if (position >= length)
            {
                transmit(position);
                return;
            }
            if (data[position] != SYSEX_END)
            {
                break;
            }
            ++position;
            bool consumed = false;
            if (collected < BUFFER_SIZE)
            {
                mSysExBuffer[collected++] = SYSEX_END;
                mSysExLength = collected;
                consumed = ProcessSysex();
            }
            else
            {
                TRACE_ERROR("MIDI system exclusive message too long: %d bytes", int(collected) + 1);
            }
            if (!consumed)
            {
                transmit(position);
            }
            break;
        }
        case 0xF1:
        case 0xF3:
            if (position + 1 > length)
            {
                return;
            }
            ++position;
            if (!(runningStatus == 0xF1 ? ProcessMTCQFrame(data[position - 1]) : ProcessSongSelect(data[position - 1])))
            {
                transmit(position);
            }
            break;
        case 0xF2:
            if (position + 2 > length)
            {
                return;
            }
            position = UWORD(position + 2);
            if (!ProcessSongPositionPointer(data[position - 2], data[position - 1]))
            {
                transmit(position);
            }
            break;
        case 0xF4:
        case 0xF5:
        case 0xF9:
        case 0xFD:
        {
            char text[64];
            std::snprintf(text, sizeof(text), "Invalid MIDI status byte: 0x%X", runningStatus);
            if (cEventLogger* logger = cEventLogger::Instance())
            {
                logger->EventLoggerReportExplicitErrorEvent(text);
            }
            return;
        }
        default:
        {
            // One byte each: the status byte, or under running status the data
            // byte in its place.
            if (start == position)
            {
                ++position;
            }
            bool consumed = true;
            if (runningStatus == 0xF6)
            {
                consumed = TuneRequest();
            }
            else if (runningStatus >= FIRST_REALTIME)
            {
                consumed = SystemRealtime(runningStatus);
            }
            if (!consumed)
            {
                TxMIDIData(&runningStatus, 1);
            }
            break;
        }
        }
    }
}

void cMIDIManager::EchoOffNodeMessage()
{
    if (mMessageLength == 0)
    {
        return;
    }
    if (mOffNode.size() + mMessageLength >= OFF_NODE_THRESHOLD)
    {
        FlushOffNodeMessage();
    }
    mOffNode.append(reinterpret_cast<const char*>(mMessageBuffer), mMessageLength);
}

void cMIDIManager::FlushOffNodeMessage()
{
    if (mOffNode.isEmpty())
    {
        return;
    }
    SendOffNodeMessage(reinterpret_cast<const unsigned char*>(mOffNode.constData()), UWORD(mOffNode.size()));
    mOffNode.clear();
}

void cMIDIManager::SendRealtimeByte(UBYTE status)
{
    SendOffNodeMessage(&status, 1);
}

void cMIDIManager::TxMIDIData(const unsigned char* data, UWORD length)
{
    Keep(mTransmitted, data, length);
    if (mPort)
    {
        mPort->SendData(const_cast<UBYTE*>(data), length);
    }
}

void cMIDIManager::SendOffNodeMessage(const unsigned char* data, UWORD length)
{
    Keep(mSentOffNode, data, length);
    PrepareInformMessage(mSendMessage, PARAMETER_MIDI_DATA, length);
    if (length > 0)
    {
        std::memcpy(mSendMessage.GetData(), data, length);
    }
    InformOtherObjects(mSendMessage);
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

bool cMIDIManager::ProcessSysCommon()
{
    switch (mMessageBuffer[0])
    {
    case 0xF1:
        return ProcessMTCQFrame(mMessageBuffer[1]);
    case 0xF2:
        return ProcessSongPositionPointer(mMessageBuffer[1], mMessageBuffer[2]);
    case 0xF3:
        return ProcessSongSelect(mMessageBuffer[1]);
    case 0xF6:
        return TuneRequest();
    default:
        return false;
    }
}

bool cMIDIManager::ProcessNoteOff(UBYTE, UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessNoteOn(UBYTE, UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessPolyphonicKeyPressure(UBYTE, UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessControlChange(UBYTE, UBYTE, UBYTE, bool)
{
    return false;
}

bool cMIDIManager::ProcessProgramChange(UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessChannelPressure(UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessPitchChange(UBYTE, UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessMTCQFrame(UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessSongPositionPointer(UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessSongSelect(UBYTE)
{
    return false;
}

bool cMIDIManager::TuneRequest()
{
    return false;
}

bool cMIDIManager::SystemRealtime(UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessSysex()
{
    return false;
}
