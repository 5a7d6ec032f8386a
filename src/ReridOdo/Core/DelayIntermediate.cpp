#include "ReridOdo/Core/DelayIntermediate.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

cDelayIntermediate::cDelayIntermediate(const char* name, const char* leftUnit, const char* rightUnit)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, NUMBER_OF_LINKED_PARAMETERS, leftUnit, rightUnit)
{
}

void cDelayIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case AMOUNT_PARAMETER:
        if (HasParameterData(message, 2, GetName()))
        {
            mAmount = message.GetDataBufferUWORD(0);
            InformOtherObjects(message);
        }
        break;
    case BYPASS_PARAMETER:
        if (HasParameterData(message, 1, GetName()))
        {
            mBypass = UBYTEToBool(message.GetDataBufferUBYTE(0));
            InformOtherObjects(message);
        }
        break;
    default:
        // The proxy's third parameter is not held: it goes to the plain object.
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDelayIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case AMOUNT_PARAMETER:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
        mReplyMessage.SetDataBufferUWORD(mAmount, 0);
        break;
    case BYPASS_PARAMETER:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(mBypass), 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}
