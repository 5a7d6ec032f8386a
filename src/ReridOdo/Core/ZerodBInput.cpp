#include "ReridOdo/Core/ZerodBInput.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

const cZerodBInput::sFixedValue cZerodBInput::FIXED_VALUES[NUMBER_OF_PARAMETERS] = {
    {GAIN_PLUS_20_DB, 2}, {0, 1}, {1, 1}, {GAIN_0_DB, 2}, {GAIN_OFF, 2}};

cZerodBInput::cZerodBInput(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cZerodBInput::~cZerodBInput()
{
    Unregister();
}

void cZerodBInput::FillFixedValue(cTVNetMessage& message, int index, UWORD method)
{
    const sFixedValue& fixed = FIXED_VALUES[index];
    message.SetLength(fixed.mSize);
    if (fixed.mSize == 1)
    {
        message.SetDataBufferUBYTE(UBYTE(fixed.mValue), 0);
    }
    else
    {
        message.SetDataBufferUWORD(fixed.mValue, 0);
    }
    message.mMethod = method;
}

void cZerodBInput::EntrypointMessage(cTVNetMessage& message)
{
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(index))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const sFixedValue& fixed = FIXED_VALUES[index];
    if (message.GetLength() < fixed.mSize)
    {
        TRACE_ERROR("%s - short message on 0x%X, %d bytes", GetName(), message.mMethod, message.GetLength());
        return;
    }
    const UWORD value = fixed.mSize == 1 ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0);
    if (value == fixed.mValue)
    {
        return;
    }
    // The sender is set back too, so no source or connection of a subscriber.
    cTVNetMessage reset(message);
    FillFixedValue(reset, index, message.mMethod);
    reset.mSource = INVALID_HANDLE;
    reset.mConnectionId = INVALID_CONNECTION_ID;
    InformOtherObjects(reset);
}

void cZerodBInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD parameter)
{
    const int index = int(parameter) - PARAMETER_BASE;
    if (!IsParameterIndex(index))
    {
        return;
    }
    FillFixedValue(mReplyMessage, index, method);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    SyscallSendMessage(mReplyMessage);
}
