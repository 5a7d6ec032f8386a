#include "ReridOdo/Core/HighPassFilterIntermediate.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/HighPassFilter.h"
#include "ReridOdo/Core/ParametricEQBand.h"
#include "TVNet/Core/Syscall.h"

cHighPassFilterIntermediate::cHighPassFilterIntermediate(const char* name, const char* leftUnit, const char* rightUnit)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, 0, leftUnit, rightUnit)
{
    CreateAssignments(leftUnit, rightUnit);
}

void cHighPassFilterIntermediate::CreateAssignments(const char* filter, const char* secondFilter)
{
    if (!filter)
    {
        return;
    }
    const char* self = GetName();
    if (secondFilter)
    {
        QueueLink(self, M_BYPASS, secondFilter, cHighPassFilter::M_BYPASS, false, false, false);
        QueueLink(self, M_FULL_SETTINGS, secondFilter, cHighPassFilter::M_FULL_SETTINGS, false, false, false);
    }
    QueueLink(self, M_TYPE, filter, cHighPassFilter::M_TYPE, false, false, false);
    QueueLink(self, M_FREQUENCY, filter, cHighPassFilter::M_FREQUENCY, false, false, false);
    QueueLink(filter, cHighPassFilter::M_BYPASS, self, M_BYPASS, false, true, false);
    QueueLink(filter, cHighPassFilter::M_FULL_SETTINGS, self, M_FULL_SETTINGS, false, false, true);
}

void cHighPassFilterIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_BYPASS:
    case M_TYPE:
        if (cParametricEQBand::CheckLength(message, 1, GetName()))
        {
            const UBYTE value = message.GetDataBufferUBYTE(0);
            const UBYTE stored = message.mMethod == M_BYPASS ? BoolToUBYTE(mBypassed) : mType;
            const UBYTE received = message.mMethod == M_BYPASS ? BoolToUBYTE(UBYTEToBool(value)) : value;
            if (received != stored)
            {
                if (message.mMethod == M_BYPASS)
                {
                    mBypassed = received != 0;
                }
                else
                {
                    mType = received;
                }
                InformOtherObjects(message);
            }
        }
        return;
    case M_FREQUENCY:
        if (cParametricEQBand::CheckLength(message, 2, GetName()) && message.GetDataBufferUWORD(0) != mFrequency)
        {
            mFrequency = message.GetDataBufferUWORD(0);
            InformOtherObjects(message);
        }
        return;
    case M_FULL_SETTINGS:
        if (cParametricEQBand::CheckLength(message, cHighPassFilter::FULL_SETTINGS_SIZE, GetName()))
        {
            InformOtherObjects(message);
            SetHPF(message);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cHighPassFilterIntermediate::InformSplit(const cTVNetMessage& from, UWORD method, UWORD value, int size)
{
    mReplyMessage.mConnectionId = from.mConnectionId;
    mReplyMessage.mSource = from.mSource;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(UWORD(size));
    if (size == 2)
    {
        mReplyMessage.SetDataBufferUWORD(value, 0);
    }
    else
    {
        mReplyMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    }
    InformOtherObjects(mReplyMessage);
}

void cHighPassFilterIntermediate::SetHPF(const cTVNetMessage& message)
{
    const UWORD frequency = message.GetDataBufferUWORD(40);
    const UBYTE type = message.GetDataBufferUBYTE(42);
    const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(43));
    if (frequency != mFrequency)
    {
        mFrequency = frequency;
        InformSplit(message, M_FREQUENCY, frequency, 2);
    }
    if (type != mType)
    {
        mType = type;
        InformSplit(message, M_TYPE, type, 1);
    }
    if (bypassed != mBypassed)
    {
        mBypassed = bypassed;
        InformSplit(message, M_BYPASS, BoolToUBYTE(bypassed), 1);
    }
}

void cHighPassFilterIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    switch (sourceMethod)
    {
    case M_TYPE:
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(mType, 0);
        break;
    case M_FREQUENCY:
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(mFrequency, 0);
        break;
    case M_BYPASS:
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(mBypassed), 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}
