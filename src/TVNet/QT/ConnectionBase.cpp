#include "TVNet/QT/ConnectionBase.h"

#include "TVNet/Core/Trace.h"

#include <cstring>

cConnectionBase::cConnectionBase() = default;

cConnectionBase::~cConnectionBase() = default;

void cConnectionBase::ResetReceiveState()
{
    mReceivingMessageType = eWaitingForStart;
    mReceiveIndex = 0;
}

void cConnectionBase::MessageReceived(unsigned char* data, unsigned int length)
{
    while (length > 0 && !mReceiveStopped)
    {
        unsigned int taken = 0;
        if (mReceivingMessageType == eWaitingForStart)
        {
            const unsigned char byte = data[0];
            taken = 1;
            if (byte == TVNET_START_BYTE)
            {
                mReceivingMessageType = eReceivingTVNetMessage;
                mReceiveIndex = 0;
            }
            else if (byte == UTIL_START_BYTE)
            {
                mReceivingMessageType = eReceivingUtilMessage;
                mReceiveIndex = 0;
            }
        }
        else if (mReceivingMessageType == eReceivingTVNetMessage)
        {
            taken = StoringTVNetMessage(data, length);
        }
        else
        {
            taken = StoringUtilMessage(data, length);
        }
        data += taken;
        length -= taken;
    }
}

unsigned int cConnectionBase::StoringTVNetMessage(unsigned char* data, unsigned int length)
{
    for (unsigned int taken = 0; taken < length; ++taken)
    {
        const unsigned char byte = data[taken];
        const unsigned int index = mReceiveIndex;
        switch (index)
        {
        case 0:
            mMessageBeingReceived.mConnectionId = UWORD(byte << 8);
            break;
        case 1:
            mMessageBeingReceived.mConnectionId |= byte;
            break;
        case 2:
            mMessageBeingReceived.mDestination = UWORD(byte << 8);
            break;
        case 3:
            mMessageBeingReceived.mDestination |= byte;
            break;
        case 4:
            mMessageBeingReceived.mSource = UWORD(byte << 8);
            break;
        case 5:
            mMessageBeingReceived.mSource |= byte;
            break;
        case 6:
            mMessageBeingReceived.mMethod = UWORD(byte << 8);
            break;
        case 7:
            mMessageBeingReceived.mMethod |= byte;
            break;
        case 8:
            mLengthBeingAssembled = UWORD(byte << 8);
            break;
        case 9:
            mLengthBeingAssembled |= byte;
            if (mLengthBeingAssembled > MAX_RECEIVED_TVNET_LENGTH)
            {
                // The index could not reach the end byte; the data is scanned
                // for the next start byte instead.
                TRACE_ERROR("ERROR - Oversized TVNetMessage Data Packet of %u bytes dropped, mConnectionId = %d",
                            unsigned(mLengthBeingAssembled), mConnectionId);
                mReceivingMessageType = eWaitingForStart;
                mReceiveIndex = 0;
                return taken + 1;
            }
            mMessageBeingReceived.SetLength(mLengthBeingAssembled);
            break;
        default:
            if (index < 10u + mLengthBeingAssembled)
            {
                mMessageBeingReceived.GetData()[index - 10] = byte;
                break;
            }
            mReceivingMessageType = eWaitingForStart;
            mReceiveIndex = 0;
            if (byte == TVNET_END_BYTE)
            {
                TVNetMessageReceived(mMessageBeingReceived);
                return taken + 1;
            }
            TRACE_ERROR("ERROR - Invalid TVNetMessage Data Packet! - No message delimiter mConnectionId = %d",
                        mConnectionId);
            // The offending byte may itself start the next frame.
            return taken;
        }
        ++mReceiveIndex;
    }
    return length;
}

unsigned int cConnectionBase::StoringUtilMessage(unsigned char* data, unsigned int length)
{
    for (unsigned int taken = 0; taken < length; ++taken)
    {
        const unsigned char byte = data[taken];
        const unsigned int index = mReceiveIndex;
        if (index == 0)
        {
            mUtilLengthBeingReceived = UWORD(byte << 8);
        }
        else if (index == 1)
        {
            mUtilLengthBeingReceived |= byte;
            if (mUtilLengthBeingReceived > MAX_RECEIVED_UTIL_LENGTH)
            {
                TRACE_ERROR("ERROR - Oversized Util Data Packet of %u bytes dropped, mConnectionId = %d",
                            unsigned(mUtilLengthBeingReceived), mConnectionId);
                mReceivingMessageType = eWaitingForStart;
                mReceiveIndex = 0;
                return taken + 1;
            }
            CreateSpaceForUtilMessData();
        }
        else if (index < 2u + mUtilLengthBeingReceived)
        {
            mUtilReceiveBuffer[index - 2] = byte;
        }
        else
        {
            mReceivingMessageType = eWaitingForStart;
            mReceiveIndex = 0;
            if (byte == UTIL_END_BYTE)
            {
                CheckDisconnectMessage(mUtilReceiveBuffer.get(), mUtilLengthBeingReceived);
                return taken + 1;
            }
            TRACE_ERROR("ERROR - Invalid Util Data Packet! - No message delimiter, mConnectionId = %d", mConnectionId);
            return taken;
        }
        ++mReceiveIndex;
    }
    return length;
}

unsigned char* cConnectionBase::CreateSpaceForUtilMessData()
{
    // Never empty, so that an empty utility message still has a buffer.
    if (!mUtilReceiveBuffer || mUtilReceiveBufferCapacity < mUtilLengthBeingReceived)
    {
        const UWORD capacity = mUtilLengthBeingReceived > 0 ? mUtilLengthBeingReceived : 1;
        mUtilReceiveBuffer.reset(new unsigned char[capacity]);
        mUtilReceiveBufferCapacity = capacity;
    }
    return mUtilReceiveBuffer.get();
}

unsigned short cConnectionBase::PackageMessage(const cTVNetMessage& message)
{
    if (message.GetLength() > MAX_PACKAGED_TVNET_LENGTH)
    {
        TRACE_ERROR("Message of %u bytes too long for a frame (method 0x%X)", unsigned(message.GetLength()),
                    message.mMethod);
        return 0;
    }
    const UWORD frameLength = UWORD(message.GetLength() + TVNET_FRAME_OVERHEAD);
    if (mPackagingBufferCapacity < frameLength)
    {
        mPackagingBuffer.reset(new unsigned char[frameLength]);
        mPackagingBufferCapacity = frameLength;
    }
    WriteTVNetFrame(message, mPackagingBuffer.get());
    return frameLength;
}

namespace
{
void WriteWord(unsigned char* at, UWORD value)
{
    at[0] = UBYTE(value >> 8);
    at[1] = UBYTE(value);
}
} // namespace

void cConnectionBase::WriteTVNetFrame(const cTVNetMessage& message, unsigned char* frame)
{
    const UWORD length = message.GetLength();
    frame[0] = TVNET_START_BYTE;
    WriteWord(frame + 1, message.mConnectionId);
    WriteWord(frame + 3, message.mDestination);
    WriteWord(frame + 5, message.mSource);
    WriteWord(frame + 7, message.mMethod);
    WriteWord(frame + 9, length);
    if (length > 0)
    {
        std::memcpy(frame + 11, message.GetData(), length);
    }
    frame[11 + length] = TVNET_END_BYTE;
}

void cConnectionBase::WriteUtilFrame(const unsigned char* data, unsigned short length, unsigned char* frame)
{
    frame[0] = UTIL_START_BYTE;
    WriteWord(frame + 1, length);
    if (length > 0)
    {
        std::memcpy(frame + 3, data, length);
    }
    frame[3 + length] = UTIL_END_BYTE;
}
