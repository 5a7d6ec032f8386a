#include "ReridOdo/Core/SendSourceSelect.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/SendSourceSelectDriver.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstring>

cSendSourceSelect::cSendSourceSelect(const char* name, cSendSourceSelectDriver* driver,
                                     cNonVolatileStorageManager& storage, bool noWrite)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mDriver(driver), mNoWrite(noWrite),
      mStorage(static_cast<UBYTE*>(storage.AllocateBBSRAM(STORAGE_SIZE)))
{
    UWORD* first = reinterpret_cast<UWORD*>(mStorage);
    UWORD* second = reinterpret_cast<UWORD*>(mStorage + SECOND_SENTINEL_OFFSET);
    if (storage.AreSentinelsCorrect(first, FIRST_SENTINEL, second, SECOND_SENTINEL, name))
    {
        if (!mNoWrite)
        {
            mDriver->SetSource(eInputChannelSourcePoint(GetSource()), false);
            mDriver->SetSource(eInputChannelSourcePoint(GetAMMPAFLInputSource()), true);
        }
    }
    else
    {
        Reset();
        *first = FIRST_SENTINEL;
        *second = SECOND_SENTINEL;
    }
    mChangeTracking.Reset();
}

cSendSourceSelect::~cSendSourceSelect()
{
    Unregister();
}

ULONG cSendSourceSelect::ReadStored(int offset) const
{
    ULONG value;
    memcpy(&value, mStorage + offset, sizeof(value));
    return value;
}

void cSendSourceSelect::WriteStored(int offset, ULONG value)
{
    memcpy(mStorage + offset, &value, sizeof(value));
}

void cSendSourceSelect::Reset()
{
    Apply(false, DEFAULT_SOURCE);
    Apply(true, DEFAULT_AMM_PAFL_SOURCE);
}

void cSendSourceSelect::SetSource(eInputChannelSourcePoint point)
{
    Apply(false, ULONG(point));
}

void cSendSourceSelect::SetAMMPAFLInputSource(eInputChannelSourcePoint point)
{
    Apply(true, ULONG(point));
}

void cSendSourceSelect::Apply(bool ammPAFL, ULONG value)
{
    WriteStored(ammPAFL ? AMM_PAFL_SOURCE_OFFSET : SOURCE_OFFSET, value);
    mChangeTracking.MarkChanged();
    if (!mNoWrite)
    {
        mDriver->SetSource(eInputChannelSourcePoint(value), ammPAFL);
    }
}

void cSendSourceSelect::InformValue(UWORD method, ULONG value)
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    InformOtherObjects(mReplyMessage);
}

void cSendSourceSelect::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case SEND_SOURCE:
    case AMM_PAFL_INPUT_SOURCE:
        HandleParameter(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        InformObjectsOfNewSourceSelectSettings();
        InformObjectsOfNewAMMPaflSourceSettings();
        return;
    default:
        break;
    }
    if (!mChangeTracking.HandleStoreMethod(
            message, mReplyMessage, mRecallFilter, [&] { SetStatus(message); }, [&] { SendStatus(message); }))
    {
        cNetObject::EntrypointMessage(message);
    }
}

void cSendSourceSelect::HandleParameter(cTVNetMessage& message)
{
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("%s - Short message: method 0x%X", GetName(), message.mMethod);
        return;
    }
    Apply(message.mMethod == AMM_PAFL_INPUT_SOURCE, message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}

void cSendSourceSelect::SendStatus(const cTVNetMessage& request)
{
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    mReplyMessage.SetLength(STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(GetSource()), 1);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(GetAMMPAFLInputSource()), 2);
    SyscallSendMessage(mReplyMessage);
}

void cSendSourceSelect::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("%s - Short status", GetName());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 1 && version != STATUS_VERSION)
    {
        TRACE_ERROR("Mismatched version numbers: %d", int(version));
        return;
    }
    const UWORD needed = version == 1 ? 2 : STATUS_LENGTH;
    if (message.GetLength() < needed)
    {
        TRACE_ERROR("%s - Short status: %d bytes, %d needed", GetName(), int(message.GetLength()), int(needed));
        return;
    }
    const UBYTE source = message.GetDataBufferUBYTE(1);
    if (source != GetSource())
    {
        Apply(false, source);
        InformObjectsOfNewSourceSelectSettings();
    }
    if (version == STATUS_VERSION)
    {
        const UBYTE paflSource = message.GetDataBufferUBYTE(2);
        if (paflSource != GetAMMPAFLInputSource())
        {
            Apply(true, paflSource);
            InformObjectsOfNewAMMPaflSourceSettings();
        }
    }
    mChangeTracking.MarkChanged();
}

void cSendSourceSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != SEND_SOURCE && sourceMethod != AMM_PAFL_INPUT_SOURCE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(sourceMethod == SEND_SOURCE ? GetSource() : GetAMMPAFLInputSource()), 0);
    SyscallSendMessage(mReplyMessage);
}
