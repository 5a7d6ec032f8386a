#include "ReridOdo/Core/USBDriverDSP.h"

#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Trace.h"

#include <QIODevice>

namespace
{
constexpr UBYTE BOARD_TRANSFER_COMMAND = 0x02;
constexpr UBYTE PAYLOAD_LENGTH = 16;
constexpr UBYTE FLAGS_REPLY = 0x40;
constexpr UBYTE FLAGS_NO_REPLY = 0x41;
constexpr int COMMANDS_OFFSET = 10;
constexpr int COMMAND_SIZE = 8;
} // namespace

void cUSBDriverDSP::PutLittleEndian(UBYTE* bytes, ULONG value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[i] = UBYTE(value >> (8 * i));
    }
}

ULONG cUSBDriverDSP::GetLittleEndian(const UBYTE* bytes)
{
    return ULONG(bytes[0]) | ULONG(bytes[1]) << 8 | ULONG(bytes[2]) << 16 | ULONG(bytes[3]) << 24;
}

cUSBDriverDSP::cUSBDriverDSP(cUSBManager* manager, UBYTE id) : cUSBDriverBase(manager), mId(id)
{
    AddDriver(PRIORITY, KICK_PERIOD);
}

void cUSBDriverDSP::SetDSPCommand(ULONG command, ULONG value, UBYTE ring)
{
    if (!IsRing(ring))
    {
        TRACE_ERROR("DSP ring %d out of range, command 0x%X dropped", ring, command);
        return;
    }
    if (!mEnabled)
    {
        return;
    }
    QMutexLocker lock(&mMutex);
    sRing& target = mRings[ring];
    target.mCommands[target.mWriteIndex] = {command, value};
    target.mWriteIndex = Next(target.mWriteIndex);
}

ULONG cUSBDriverDSP::GetDSPData(UBYTE ring) const
{
    return IsRing(ring) ? mRings[ring].mData : 0;
}

void cUSBDriverDSP::SetOffline(bool offline)
{
    mEnabled = !offline;
    if (!offline)
    {
        cUSBDriverBase::SetOffline(false);
    }
}

bool cUSBDriverDSP::CheckDSPCommandBuffers()
{
    QMutexLocker lock(&mMutex);
    mReplyExpected = false;
    UBYTE frame[FRAME_LENGTH] = {0, FRAME_LENGTH, BOARD_TRANSFER_COMMAND, 0, 0, 0, PAYLOAD_LENGTH, mId, 0, 0};
    bool anyQueued = false;
    for (UBYTE ring = 0; ring < NUMBER_OF_RINGS; ++ring)
    {
        sRing& source = mRings[ring];
        if (source.IsEmpty())
        {
            source.mInFlight = false;
            continue;
        }
        anyQueued = true;
        source.mInFlight = true;
        SetDSPCommand(ring, frame);
        mReplyExpected = mReplyExpected || source.mReplyPending;
    }
    if (!anyQueued)
    {
        if (!mEnabled)
        {
            cUSBDriverBase::SetOffline(true);
        }
        return false;
    }
    frame[8] = mReplyExpected ? FLAGS_REPLY : FLAGS_NO_REPLY;
    WriteFrame(reinterpret_cast<const char*>(frame), FRAME_LENGTH, true);
    return true;
}

void cUSBDriverDSP::SetDSPCommand(UBYTE ring, UBYTE* frame)
{
    if (!IsRing(ring) || !mEnabled)
    {
        return;
    }
    QMutexLocker lock(&mMutex);
    sRing& source = mRings[ring];
    const sDSPCommand& command = source.mCommands[source.mReadIndex];
    UBYTE* slot = frame + COMMANDS_OFFSET + COMMAND_SIZE * ring;
    PutLittleEndian(slot, command.mCommand);
    PutLittleEndian(slot + 4, command.mValue);
    if (command.mCommand & READ_BIT)
    {
        source.mReplyPending = true;
    }
}

void cUSBDriverDSP::ExtractDSP(UBYTE ring, const UBYTE* data)
{
    if (!IsRing(ring))
    {
        return;
    }
    QMutexLocker lock(&mMutex);
    RetireRing(mRings[ring], GetLittleEndian(data + 4 * ring));
}

void cUSBDriverDSP::ExtractDSPCommandBuffer()
{
    QMutexLocker lock(&mMutex);
    UBYTE reply[REPLY_LENGTH] = {};
    QIODevice* device = mUSBManager ? mUSBManager->GetDevice() : nullptr;
    if (mReplyExpected && device && device->read(reinterpret_cast<char*>(reply), REPLY_LENGTH) != REPLY_LENGTH)
    {
        TRACE_ERROR("Error Rx File - %s", qPrintable(device->errorString()));
    }
    for (UBYTE ring = 0; ring < NUMBER_OF_RINGS; ++ring)
    {
        if (mRings[ring].mInFlight)
        {
            RetireRing(mRings[ring], GetLittleEndian(reply + 4 * ring));
        }
    }
}

void cUSBDriverDSP::RetireRing(sRing& ring, ULONG reply)
{
    if (ring.IsEmpty())
    {
        return;
    }
    if (ring.mReplyPending)
    {
        ring.mData = reply;
        ring.mReplyPending = false;
    }
    ring.mReadIndex = Next(ring.mReadIndex);
}

UWORD cUSBDriverDSP::GetWriteIndex(UBYTE ring) const
{
    return IsRing(ring) ? mRings[ring].mWriteIndex : 0;
}

UWORD cUSBDriverDSP::GetReadIndex(UBYTE ring) const
{
    return IsRing(ring) ? mRings[ring].mReadIndex : 0;
}

UWORD cUSBDriverDSP::GetQueuedCount(UBYTE ring) const
{
    if (!IsRing(ring))
    {
        return 0;
    }
    QMutexLocker lock(&mMutex);
    return UWORD((mRings[ring].mWriteIndex + RING_SIZE - mRings[ring].mReadIndex) % RING_SIZE);
}

cUSBDriverDSP::sDSPCommand cUSBDriverDSP::GetCommand(UBYTE ring, UWORD index) const
{
    if (!IsRing(ring) || index >= RING_SIZE)
    {
        return {};
    }
    QMutexLocker lock(&mMutex);
    return mRings[ring].mCommands[index];
}
