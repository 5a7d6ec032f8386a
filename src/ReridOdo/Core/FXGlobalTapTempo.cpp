#include "ReridOdo/Core/FXGlobalTapTempo.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/FXTapUtility.h"
#include "ReridOdo/Core/FPGAMonitorProc.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

namespace
{
constexpr UWORD DEFAULT_GLOBAL_MS = 500;
// The counter counts this many steps per millisecond.
constexpr ULONG COUNTER_STEPS_PER_MS = 0x3000;
constexpr UBYTE COUNTER_BLOCK = 0;
} // namespace

cFXGlobalTapTempo::cFXGlobalTapTempo(cFPGAMonitorProc* monitorProc, const char* name,
                                     cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mMonitorProc(monitorProc),
      mStored(static_cast<sStored*>(storage.AllocateBBSRAM(sizeof(sStored))))
{
    if (!storage.AreSentinelsCorrect(&mStored->mSentinelBeginning, SENTINEL_BEGINNING, &mStored->mSentinelEnd,
                                     SENTINEL_END, name))
    {
        mStored->mGlobalMs = DEFAULT_GLOBAL_MS;
        mStored->mGlobalTapFlag = 0;
        mStored->mSentinelBeginning = SENTINEL_BEGINNING;
        mStored->mSentinelEnd = SENTINEL_END;
    }
    WriteCounter();
}

cFXGlobalTapTempo::~cFXGlobalTapTempo()
{
    Unregister();
}

void cFXGlobalTapTempo::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case GLOBAL_MS:
        SetGlobalMs(message);
        return;
    case GLOBAL_TAP_FLAG:
        SetGlobalTapFlag(message);
        return;
    default:
        break;
    }
    if (!mChangeTracking.HandleStoreMethod(
            message, mReplyMessage, mRecallFilter, [&] { SetStatus(message); }, [&] { GetStatus(message); }))
    {
        cNetObject::EntrypointMessage(message);
    }
}

void cFXGlobalTapTempo::GetStatus(const cTVNetMessage& request)
{
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUWORD(mStored->mGlobalMs, 0);
    mReplyMessage.SetDataBufferUBYTE(mStored->mGlobalTapFlag, 2);
    SyscallSendMessage(mReplyMessage);
}

// A recalled period is taken as it is, unclamped: it was a stored one.
void cFXGlobalTapTempo::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() < STATUS_LENGTH)
    {
        TRACE_ERROR("%s: status of %d bytes refused", GetName(), int(message.GetLength()));
        return;
    }
    mStored->mGlobalMs = message.GetDataBufferUWORD(0);
    mStored->mGlobalTapFlag = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(2)));
    InformAll(GLOBAL_MS);
    InformAll(GLOBAL_TAP_FLAG);
    WriteCounter();
    mChangeTracking.MarkChanged();
}

void cFXGlobalTapTempo::SetGlobalMs(const cTVNetMessage& message)
{
    if (!HasParameterData(message, 2, GetName()))
    {
        return;
    }
    const UWORD received = message.GetDataBufferUWORD(0);
    const UWORD period = std::min(std::max(received, cFXTapUtility::GetGlobalMsMin()), cFXTapUtility::GetGlobalMsMax());
    mChangeTracking.MarkChanged();
    if (period == mStored->mGlobalMs)
    {
        return;
    }
    mStored->mGlobalMs = period;
    WriteCounter();
    if (period == received)
    {
        InformOtherObjects(message);
    }
    else
    {
        // The sender shows what it asked for: it hears the clamped period too.
        InformAll(GLOBAL_MS);
    }
}

void cFXGlobalTapTempo::SetGlobalTapFlag(const cTVNetMessage& message)
{
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    mChangeTracking.MarkChanged();
    mStored->mGlobalTapFlag = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    InformOtherObjects(message);
}

void cFXGlobalTapTempo::InformAll(UWORD parameter)
{
    PrepareInformMessage(mInformMessage, parameter, 0);
    PutValue(mInformMessage, parameter);
    InformOtherObjects(mInformMessage);
}

void cFXGlobalTapTempo::PutValue(cTVNetMessage& message, UWORD parameter) const
{
    if (parameter == GLOBAL_MS)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(mStored->mGlobalMs, 0);
    }
    else
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(mStored->mGlobalTapFlag, 0);
    }
}

void cFXGlobalTapTempo::WriteCounter()
{
    const ULONG value = ULONG(mStored->mGlobalMs) * COUNTER_STEPS_PER_MS;
    mMonitorProc->GetDriver()->SetDSPCommand(
        mMonitorProc->GetProcessor(), cFPGAMonitorProc::GetGTTCounterOffsetParamAddress(COUNTER_BLOCK), &value, 1);
}

void cFXGlobalTapTempo::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != GLOBAL_MS && sourceMethod != GLOBAL_TAP_FLAG)
    {
        TRACE_ERROR("Method undefined at this level");
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 0);
    PutValue(mReplyMessage, sourceMethod);
    SyscallSendMessage(mReplyMessage);
}
