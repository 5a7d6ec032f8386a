#include "ReridOdo/Core/WordClockOutSelector.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/WordClockOutSelectorDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD FIRST_SENTINEL = 0x3669;
constexpr UWORD SECOND_SENTINEL = 0xDC3F;
constexpr UWORD M_RATE = PARAMETER_BASE;
constexpr UWORD STATUS_LENGTH = 2;
} // namespace

cWordClockOutSelector::cWordClockOutSelector(cNonVolatileStorageManager& storage, cWordClockOutSelectorDriver* driver)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mDriver(driver),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mRate(static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, OBJECT_NAME))
    {
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
        *mRate = WORD_CLOCK_OUT_96K;
    }
    // Off is not kept over a restart: the output comes back at 96 kHz.
    if (*mRate == WORD_CLOCK_OUT_OFF)
    {
        *mRate = WORD_CLOCK_OUT_96K;
    }
    mDriver->SetWordClkOutConfigByte(eWordClockOut(*mRate));
}

cWordClockOutSelector::~cWordClockOutSelector()
{
    Unregister();
}

void cWordClockOutSelector::ApplyRate(ULONG rate)
{
    *mRate = rate;
    mDriver->SetWordClkOutConfigByte(eWordClockOut(rate));
}

void cWordClockOutSelector::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_RATE:
        if (HasParameterData(message, 1, GetName()))
        {
            ApplyRate(message.GetDataBufferUBYTE(0));
            InformOtherObjects(message);
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cWordClockOutSelector::GetStatus(const cTVNetMessage& message)
{
    PrepareSyncReply(mReplyMessage, message.mConnectionId, message.mSource, M_REPLY_OK, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(*mRate), 1);
    SyscallSendMessage(mReplyMessage);
}

void cWordClockOutSelector::SetStatus(const cTVNetMessage& message)
{
    if (!HasParameterData(message, STATUS_LENGTH, GetName()))
    {
        return;
    }
    if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        TRACE_ERROR("cWordClockOutSelector - Mismatch version numbers");
        return;
    }
    UBYTE rate = message.GetDataBufferUBYTE(1);
    if (rate == WORD_CLOCK_OUT_OFF)
    {
        rate = WORD_CLOCK_OUT_96K;
    }
    if (rate == *mRate)
    {
        return;
    }
    ApplyRate(rate);
    PrepareInformMessage(mInformMessage, M_RATE, 1);
    mInformMessage.SetDataBufferUBYTE(rate, 0);
    InformOtherObjects(mInformMessage);
}

void cWordClockOutSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_RATE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(*mRate), 0);
    SyscallSendMessage(mReplyMessage);
}
