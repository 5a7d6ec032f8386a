#include "ReridOdo/Core/ClockSourceSelector.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/ClockSourceSelectorDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD FIRST_SENTINEL = 0x5A39;
constexpr UWORD SECOND_SENTINEL = 0xBB0D;
constexpr UWORD M_CLOCK_SOURCE = PARAMETER_BASE;
constexpr UWORD STATUS_LENGTH = 2;
} // namespace

cClockSourceSelector::cClockSourceSelector(cNonVolatileStorageManager& storage, cClockSourceSelectorDriver* driver)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mDriver(driver),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mClockSource(static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, OBJECT_NAME))
    {
        *mClockSource = CLOCK_SOURCE_INTERNAL;
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    mDriver->SetClkConfigByte(eClockSource(*mClockSource));
}

cClockSourceSelector::~cClockSourceSelector()
{
    Unregister();
}

void cClockSourceSelector::ApplyClockSource(ULONG source)
{
    *mClockSource = source;
    mDriver->SetClkConfigByte(eClockSource(source));
}

void cClockSourceSelector::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_CLOCK_SOURCE:
        if (HasParameterData(message, 1, GetName()))
        {
            ApplyClockSource(message.GetDataBufferUBYTE(0));
            InformOtherObjects(message);
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cClockSourceSelector::GetStatus(const cTVNetMessage& message)
{
    PrepareSyncReply(mReplyMessage, message.mConnectionId, message.mSource, M_REPLY_OK, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(*mClockSource), 1);
    SyscallSendMessage(mReplyMessage);
}

void cClockSourceSelector::SetStatus(const cTVNetMessage& message)
{
    if (!HasParameterData(message, STATUS_LENGTH, GetName()))
    {
        return;
    }
    if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        TRACE_ERROR("cClockSourceSelector - Mismatch version numbers");
        return;
    }
    const UBYTE source = message.GetDataBufferUBYTE(1);
    if (source == *mClockSource)
    {
        return;
    }
    ApplyClockSource(source);
    PrepareInformMessage(mInformMessage, M_CLOCK_SOURCE, 1);
    mInformMessage.SetDataBufferUBYTE(source, 0);
    InformOtherObjects(mInformMessage);
}

void cClockSourceSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_CLOCK_SOURCE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(*mClockSource), 0);
    SyscallSendMessage(mReplyMessage);
}
