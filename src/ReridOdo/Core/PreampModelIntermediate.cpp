#include "ReridOdo/Core/PreampModelIntermediate.h"

#include "ReridOdo/Core/PreampModel.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

cPreampModelIntermediate::cPreampModelIntermediate(const char* name, const char* unit, const char* partnerUnit)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, 0, unit, partnerUnit)
{
    CreateAssignments(unit, partnerUnit);
}

void cPreampModelIntermediate::CreateAssignments(const char* unit, const char* partnerUnit)
{
    if (!unit)
    {
        return;
    }
    for (UWORD p = 0; p < NUMBER_OF_PARAMETERS; ++p)
    {
        const UWORD method = UWORD(PARAMETER_BASE + p);
        QueueLink(unit, method, GetName(), method, false, true);
    }
    if (partnerUnit)
    {
        for (UWORD p = 0; p < NUMBER_OF_PARAMETERS; ++p)
        {
            const UWORD method = UWORD(PARAMETER_BASE + p);
            QueueLink(GetName(), method, partnerUnit, method, false, false, false);
        }
    }
}

void cPreampModelIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    const int parameter = int(message.mMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(parameter))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool word = cPreampModel::IsWordParameter(parameter);
    if (!HasParameterData(message, word ? 2 : 1, GetName()))
    {
        return;
    }
    mValues[parameter] = word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    InformOtherObjects(message);
}

void cPreampModelIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int parameter = int(sourceMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(parameter))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    if (cPreampModel::IsWordParameter(parameter))
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
        mReplyMessage.SetDataBufferUWORD(mValues[parameter], 0);
    }
    else
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(UBYTE(mValues[parameter]), 0);
    }
    SyscallSendMessage(mReplyMessage);
}
