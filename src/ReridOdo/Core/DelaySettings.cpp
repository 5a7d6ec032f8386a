#include "ReridOdo/Core/DelaySettings.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

cDelaySettings::cDelaySettings(cNonVolatileStorageManager& storage)
    : cNetObject(NAME, NUMBER_OF_PARAMETERS), mFirstSentinel(AllocateStorageBlock<UWORD>(storage)),
      mInputUnits(AllocateStorageBlock<eDelayUnits>(storage)), mInputMute(AllocateStorageBlock<UBYTE>(storage)),
      mMixUnits(AllocateStorageBlock<eDelayUnits>(storage)), mMixMute(AllocateStorageBlock<UBYTE>(storage)),
      mPFLUnits(AllocateStorageBlock<eDelayUnits>(storage)), mPFLMute(AllocateStorageBlock<UBYTE>(storage)),
      mTemperature(AllocateStorageBlock<UWORD>(storage)), mSecondSentinel(AllocateStorageBlock<UWORD>(storage))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, NAME))
    {
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
        LoadDefaults();
    }
}

cDelaySettings::~cDelaySettings()
{
    Unregister();
}

void cDelaySettings::LoadDefaults()
{
    SetInputUnits(DELAY_UNITS_MILLISECONDS);
    SetInputMuteOnDelayChange(false);
    SetMixUnits(DELAY_UNITS_MILLISECONDS);
    SetMixMuteOnDelayChange(false);
    SetPFLUnits(DELAY_UNITS_MILLISECONDS);
    SetPFLMuteOnDelayChange(false);
    SetTemperature(DEFAULT_TEMPERATURE);
}

void cDelaySettings::SetInputUnits(eDelayUnits units)
{
    *mInputUnits = units;
    InformParameter(INPUT_UNITS_PARAMETER);
}

void cDelaySettings::SetInputMuteOnDelayChange(bool mute)
{
    *mInputMute = BoolToUBYTE(mute);
    InformParameter(INPUT_MUTE_PARAMETER);
}

void cDelaySettings::SetMixUnits(eDelayUnits units)
{
    *mMixUnits = units;
    InformParameter(MIX_UNITS_PARAMETER);
}

void cDelaySettings::SetMixMuteOnDelayChange(bool mute)
{
    *mMixMute = BoolToUBYTE(mute);
    InformParameter(MIX_MUTE_PARAMETER);
}

void cDelaySettings::SetPFLUnits(eDelayUnits units)
{
    *mPFLUnits = units;
    InformParameter(PFL_UNITS_PARAMETER);
}

void cDelaySettings::SetPFLMuteOnDelayChange(bool mute)
{
    *mPFLMute = BoolToUBYTE(mute);
    InformParameter(PFL_MUTE_PARAMETER);
}

void cDelaySettings::SetTemperature(UWORD temperature)
{
    *mTemperature = temperature;
    InformParameter(TEMPERATURE_PARAMETER);
}

bool cDelaySettings::StoreParameter(UWORD method, const cTVNetMessage& message, int offset)
{
    switch (method)
    {
    case INPUT_UNITS_PARAMETER:
        *mInputUnits = eDelayUnits(message.GetDataBufferUBYTE(offset));
        return true;
    case INPUT_MUTE_PARAMETER:
        *mInputMute = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(offset)));
        return true;
    case MIX_UNITS_PARAMETER:
        *mMixUnits = eDelayUnits(message.GetDataBufferUBYTE(offset));
        return true;
    case MIX_MUTE_PARAMETER:
        *mMixMute = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(offset)));
        return true;
    case PFL_UNITS_PARAMETER:
        *mPFLUnits = eDelayUnits(message.GetDataBufferUBYTE(offset));
        return true;
    case PFL_MUTE_PARAMETER:
        *mPFLMute = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(offset)));
        return true;
    case TEMPERATURE_PARAMETER:
        *mTemperature = message.GetDataBufferUWORD(offset);
        return true;
    default:
        return false;
    }
}

bool cDelaySettings::FillParameter(UWORD method, cTVNetMessage& message) const
{
    if (method == TEMPERATURE_PARAMETER)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(*mTemperature, 0);
        return true;
    }
    const int index = method - PARAMETER_BASE;
    if (index < 0 || index >= NUMBER_OF_BYTE_PARAMETERS)
    {
        return false;
    }
    message.SetLength(1);
    message.SetDataBufferUBYTE(GetByteParameter(index), 0);
    return true;
}

UBYTE cDelaySettings::GetByteParameter(int index) const
{
    const UBYTE values[NUMBER_OF_BYTE_PARAMETERS] = {UBYTE(*mInputUnits), *mInputMute,       UBYTE(*mMixUnits),
                                                     *mMixMute,           UBYTE(*mPFLUnits), *mPFLMute};
    return values[index];
}

void cDelaySettings::InformParameter(UWORD method)
{
    PrepareInformMessage(mInformMessage, method, 0);
    FillParameter(method, mInformMessage);
    mInformMessage.mSource = mHandle;
    InformOtherObjects(mInformMessage);
}

void cDelaySettings::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyWithStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        return;
    default:
        break;
    }
    if (message.mMethod >= INPUT_UNITS_PARAMETER && message.mMethod <= TEMPERATURE_PARAMETER)
    {
        const int length = message.mMethod == TEMPERATURE_PARAMETER ? 2 : 1;
        if (HasParameterData(message, length, GetName()))
        {
            StoreParameter(message.mMethod, message, 0);
            InformOtherObjects(message);
        }
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cDelaySettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!FillParameter(sourceMethod, mReplyMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

void cDelaySettings::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        TRACE_ERROR("Mismatched version numbers");
        return;
    }
    if (!HasParameterData(message, STATUS_LENGTH, GetName()))
    {
        return;
    }
    for (UWORD method = INPUT_UNITS_PARAMETER; method <= TEMPERATURE_PARAMETER; ++method)
    {
        StoreParameter(method, message, 1 + method - PARAMETER_BASE);
        InformParameter(method);
    }
}

void cDelaySettings::ReplyWithStatus(const cTVNetMessage& request)
{
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (int index = 0; index < NUMBER_OF_BYTE_PARAMETERS; ++index)
    {
        mReplyMessage.SetDataBufferUBYTE(GetByteParameter(index), 1 + index);
    }
    mReplyMessage.SetDataBufferUWORD(*mTemperature, 7);
    SyscallSendMessage(mReplyMessage);
}
