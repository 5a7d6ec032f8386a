#include "ReridOdo/Core/DspDiagnosticManager.h"

#include "ReridOdo/Core/DSPM5637x.h"
#include "ReridOdo/Core/DSPManager.h"
#include "ReridOdo/Core/USBDriverDSP.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/ConnectionBase.h"

namespace
{
constexpr int MAX_REPLY_WORDS =
    (cConnectionBase::MAX_PACKAGED_TVNET_LENGTH - cDspDiagnosticManager::REPLY_HEADER_LENGTH) / 4;
} // namespace

cDspDiagnosticManager::cDspDiagnosticManager(cDSPM5637x** dsps) : cNetObject("DSP Diagnostic Manager", 0), mDSPs(dsps)
{
}

cDspDiagnosticManager::~cDspDiagnosticManager()
{
    Unregister();
}

void cDspDiagnosticManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case GET_DSP_INFO:
        GetDSPInfo(message);
        break;
    case SET_DSP_VALUE:
        SetDSPValue(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDspDiagnosticManager::Refuse(const cTVNetMessage& message)
{
    SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
}

bool cDspDiagnosticManager::ParseRequest(const cTVNetMessage& message, UWORD minimumLength, sRequest& request)
{
    if (message.GetLength() < minimumLength)
    {
        TRACE_ERROR("Short DSP diagnostic request, %d bytes", message.GetLength());
        Refuse(message);
        return false;
    }
    const UBYTE number = message.GetDataBufferUBYTE(0);
    const UBYTE memory = message.GetDataBufferUBYTE(1);
    request.mStart = message.GetDataBufferUWORD(2);
    request.mCount = message.GetDataBufferUWORD(4);
    if (number >= cDSPManager::NUMBER_OF_DSPS)
    {
        TRACE_ERROR("DSP number out-of-range, DSP Number = %d", number);
        Refuse(message);
        return false;
    }
    request.mDSP = mDSPs[number];
    switch (memory)
    {
    case DSP_MEMORY_PROGRAM:
        request.mReadCommand = cDSPM5637x::P_MEM_READ;
        request.mWriteCommand = cDSPM5637x::P_MEM_WRITE;
        break;
    case DSP_MEMORY_X:
        request.mReadCommand = cDSPM5637x::X_MEM_READ;
        request.mWriteCommand = cDSPM5637x::X_MEM_WRITE;
        break;
    case DSP_MEMORY_Y:
        request.mReadCommand = cDSPM5637x::Y_MEM_READ;
        request.mWriteCommand = cDSPM5637x::Y_MEM_WRITE;
        break;
    default:
        TRACE_ERROR("Invalid DSP memory %d", memory);
        Refuse(message);
        return false;
    }
    // The words must stay inside the memory, must not overwrite commands the
    // engine has queued on the ring, and a read's words must fit one reply.
    const ULONG end = ULONG(request.mStart) + request.mCount;
    const cUSBDriverDSP* driver = request.mDSP->GetDriver();
    const int room = cUSBDriverDSP::RING_SIZE - 1 - driver->GetQueuedCount(request.mDSP->GetRing());
    if (end > cDSPM5637x::ADDRESS_LIMIT || request.mCount > room || request.mCount > MAX_REPLY_WORDS)
    {
        TRACE_ERROR("Invalid address range. Start 0x%X, count %d, ring room %d", request.mStart, request.mCount, room);
        Refuse(message);
        return false;
    }
    return true;
}

void cDspDiagnosticManager::GetDSPInfo(cTVNetMessage& message)
{
    sRequest request;
    if (!ParseRequest(message, READ_REQUEST_LENGTH, request))
    {
        return;
    }
    mReplyMessage.SetLength(UWORD(REPLY_HEADER_LENGTH + 4 * request.mCount));
    mReplyMessage.SetDataBufferUWORD(request.mStart, 0);
    mReplyMessage.SetDataBufferUWORD(request.mCount, 2);
    for (UWORD i = 0; i < request.mCount; ++i)
    {
        const ULONG value = request.mDSP->Read(request.mReadCommand | (request.mStart + i));
        mReplyMessage.SetDataBufferULONG(value, REPLY_HEADER_LENGTH + 4 * i);
    }
    mReplyMessage.mConnectionId = message.mConnectionId;
    mReplyMessage.mDestination = message.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mReplyMessage);
}

void cDspDiagnosticManager::SetDSPValue(cTVNetMessage& message)
{
    sRequest request;
    if (!ParseRequest(message, WRITE_REQUEST_LENGTH, request))
    {
        return;
    }
    const ULONG value = message.GetDataBufferULONG(6);
    for (UWORD i = 0; i < request.mCount; ++i)
    {
        request.mDSP->SetCommand(request.mWriteCommand | (request.mStart + i), value);
    }
    SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_OK);
}
