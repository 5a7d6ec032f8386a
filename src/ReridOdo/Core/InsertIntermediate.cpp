#include "ReridOdo/Core/InsertIntermediate.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

cInsertIntermediate::cInsertIntermediate(const char* name, const char* insert, const char* secondInsert)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, 0, insert, secondInsert)
{
    CreateAssignments(insert, secondInsert);
}

void cInsertIntermediate::CreateAssignments(const char* insert, const char* secondInsert)
{
    if (!insert)
    {
        return;
    }
    const char* self = GetName();
    for (UWORD method = M_ASSIGNED; method <= M_LEVEL_MODE; ++method)
    {
        QueueLink(insert, method, self, method, false, true);
    }
    if (secondInsert)
    {
        QueueLink(self, M_BYPASS, secondInsert, M_BYPASS, false, false);
        QueueLink(self, M_LEVEL_MODE, secondInsert, M_LEVEL_MODE, false, false);
    }
}

void cInsertIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ASSIGNED:
    case M_BYPASS:
    case M_LEVEL_MODE:
        if (!HasParameterData(message, 1, GetName()))
        {
            return;
        }
        if (message.mMethod == M_ASSIGNED)
        {
            mAssigned = UBYTEToBool(message.GetDataBufferUBYTE(0));
        }
        else if (message.mMethod == M_BYPASS)
        {
            mBypass = UBYTEToBool(message.GetDataBufferUBYTE(0));
        }
        else
        {
            mLevelMode = message.GetDataBufferUBYTE(0);
        }
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cInsertIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    UBYTE value = 0;
    switch (sourceMethod)
    {
    case M_LEVEL_MODE:
        value = UBYTE(mLevelMode);
        break;
    case M_BYPASS:
        value = BoolToUBYTE(mBypass);
        break;
    case M_ASSIGNED:
        value = BoolToUBYTE(mAssigned);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(mReplyMessage);
}
