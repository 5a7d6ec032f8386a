#include "ReridOdo/Core/WordClockBNCController.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD FIRST_SENTINEL = 0x15FC;
constexpr UWORD SECOND_SENTINEL = 0xCB12;
constexpr UBYTE DEFAULT_DIRECTION = 1;
constexpr UWORD M_DIRECTION = PARAMETER_BASE;
constexpr UWORD STATUS_LENGTH = 2;
} // namespace

cWordClockBNCController::cWordClockBNCController(cUSBManager& usbManager, const char* name, UBYTE pin,
                                                 cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mUSBManager(usbManager), mPin(pin),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mDirection(static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name))
    {
        *mDirection = DEFAULT_DIRECTION;
    }
    *mFirstSentinel = FIRST_SENTINEL;
    *mSecondSentinel = SECOND_SENTINEL;
    SetWordClockBNCDirection();
}

cWordClockBNCController::~cWordClockBNCController()
{
    Unregister();
}

void cWordClockBNCController::SetWordClockBNCDirection()
{
    mUSBManager.USBSetPortPin(mPin, *mDirection == 0);
}

void cWordClockBNCController::ApplyDirection(UBYTE value)
{
    *mDirection = UBYTEToBool(value) ? 1 : 0;
    SetWordClockBNCDirection();
}

void cWordClockBNCController::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_DIRECTION:
        if (HasParameterData(message, 1, GetName()))
        {
            ApplyDirection(message.GetDataBufferUBYTE(0));
            InformOtherObjects(message);
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cWordClockBNCController::GetStatus(const cTVNetMessage& message)
{
    PrepareSyncReply(mReplyMessage, message.mConnectionId, message.mSource, M_REPLY_OK, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(*mDirection, 1);
    SyscallSendMessage(mReplyMessage);
}

void cWordClockBNCController::SetStatus(const cTVNetMessage& message)
{
    if (!HasParameterData(message, STATUS_LENGTH, GetName()))
    {
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != STATUS_VERSION)
    {
        TRACE_ERROR("cWordClockBNCController - Mismatch version numbers: %d", version);
        return;
    }
    ApplyDirection(message.GetDataBufferUBYTE(1));
    PrepareInformMessage(mInformMessage, M_DIRECTION, 1);
    mInformMessage.SetDataBufferUBYTE(*mDirection, 0);
    InformOtherObjects(mInformMessage);
}

void cWordClockBNCController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_DIRECTION)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(*mDirection, 0);
    SyscallSendMessage(mReplyMessage);
}
