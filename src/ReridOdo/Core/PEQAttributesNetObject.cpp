#include "ReridOdo/Core/PEQAttributesNetObject.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/ParametricEQBand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

cPEQAttributesNetObject::cPEQAttributesNetObject(const char* name, cNonVolatileStorageManager& storage,
                                                 bool defaultValue)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mDefault(defaultValue),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mAllowFullFreqRange(static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name))
    {
        LoadDefaults();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
}

cPEQAttributesNetObject::~cPEQAttributesNetObject()
{
    Unregister();
}

void cPEQAttributesNetObject::LoadDefaults()
{
    *mAllowFullFreqRange = mDefault ? 1 : 0;
    InformObjectsOfNewSettings();
}

void cPEQAttributesNetObject::InformObjectsOfNewSettings()
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = M_ALLOW_FULL_FREQ_RANGE;
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(*mAllowFullFreqRange, 0);
    InformOtherObjects(mReplyMessage);
}

void cPEQAttributesNetObject::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        return;
    case M_ALLOW_FULL_FREQ_RANGE:
        if (cParametricEQBand::CheckLength(message, 1, GetName()))
        {
            SetAllowFullFreqRange(message);
            InformOtherObjects(message);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cPEQAttributesNetObject::SetAllowFullFreqRange(cTVNetMessage& message)
{
    *mAllowFullFreqRange = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
}

void cPEQAttributesNetObject::GetStatus(cTVNetMessage& message)
{
    mReplyMessage.mConnectionId = message.mConnectionId;
    mReplyMessage.mDestination = message.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    mReplyMessage.SetLength(2);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(*mAllowFullFreqRange, 1);
    SyscallSendMessage(mReplyMessage);
}

void cPEQAttributesNetObject::SetStatus(cTVNetMessage& message)
{
    if (!cParametricEQBand::CheckLength(message, 1, GetName()))
    {
        return;
    }
    if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        TRACE_ERROR("PEQ - Mismatch version numbers");
        return;
    }
    if (!cParametricEQBand::CheckLength(message, 2, GetName()))
    {
        return;
    }
    const UBYTE allow = UBYTEToBool(message.GetDataBufferUBYTE(1)) ? 1 : 0;
    if (allow != *mAllowFullFreqRange)
    {
        *mAllowFullFreqRange = allow;
        InformObjectsOfNewSettings();
    }
}

void cPEQAttributesNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_ALLOW_FULL_FREQ_RANGE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(*mAllowFullFreqRange, 0);
    SyscallSendMessage(mReplyMessage);
}
