#include "Surface/Core/SurfaceAESSampleRateSelector.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Surface/Core/SurfaceAESSampleRateSelectorDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD FIRST_SENTINEL = 0xB775;
constexpr UWORD SECOND_SENTINEL = 0x4C45;
constexpr UWORD M_RATE = PARAMETER_BASE;
constexpr UWORD STATUS_LENGTH = 2;
} // namespace

cSurfaceAESSampleRateSelector::cSurfaceAESSampleRateSelector(cNonVolatileStorageManager& storage,
                                                             cSurfaceAESSampleRateSelectorDriver* driver)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mDriver(driver),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mRate(static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, OBJECT_NAME))
    {
        *mRate = AES_SAMPLE_RATE_96K;
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    mDriver->SetAESSampleRateConfigByte(eAESSampleRate(*mRate));
}

cSurfaceAESSampleRateSelector::~cSurfaceAESSampleRateSelector()
{
    Unregister();
}

void cSurfaceAESSampleRateSelector::ApplyRate(ULONG rate)
{
    *mRate = rate;
    mDriver->SetAESSampleRateConfigByte(eAESSampleRate(rate));
}

void cSurfaceAESSampleRateSelector::EntrypointMessage(cTVNetMessage& message)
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

void cSurfaceAESSampleRateSelector::GetStatus(const cTVNetMessage& message)
{
    PrepareSyncReply(mReplyMessage, message.mConnectionId, message.mSource, M_REPLY_OK, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(*mRate), 1);
    SyscallSendMessage(mReplyMessage);
}

void cSurfaceAESSampleRateSelector::SetStatus(const cTVNetMessage& message)
{
    if (!HasParameterData(message, STATUS_LENGTH, GetName()))
    {
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version < OLDEST_STATUS_VERSION || version > STATUS_VERSION)
    {
        TRACE_ERROR("cSurfaceAESSampleRateSelector - Mismatch version numbers");
        return;
    }
    const UBYTE rate = message.GetDataBufferUBYTE(1);
    if (rate == *mRate)
    {
        return;
    }
    ApplyRate(rate);
    PrepareInformMessage(mInformMessage, M_RATE, 1);
    mInformMessage.SetDataBufferUBYTE(rate, 0);
    InformOtherObjects(mInformMessage);
}

void cSurfaceAESSampleRateSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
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
