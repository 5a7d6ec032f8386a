#include "ReridOdo/Core/SideChainSelectIntermediate.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

cSideChainSelectIntermediate::cSideChainSelectIntermediate(const char* name, const char* select,
                                                           const char* secondSelect)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, 0, select, secondSelect)
{
    CreateAssignments(select, secondSelect);
}

void cSideChainSelectIntermediate::CreateAssignments(const char* select, const char* secondSelect)
{
    if (!select)
    {
        return;
    }
    QueueLink(select, M_SOURCE, GetName(), M_SOURCE, false, true);
    if (secondSelect)
    {
        QueueLink(GetName(), M_SOURCE, secondSelect, M_SOURCE, false, false, false);
    }
}

void cSideChainSelectIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != M_SOURCE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 2, GetName()))
    {
        mSourceType = message.GetDataBufferUBYTE(0);
        mSourceNumber = message.GetDataBufferUBYTE(1);
        InformOtherObjects(message);
    }
}

void cSideChainSelectIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_SOURCE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(mSourceType), 0);
    mReplyMessage.SetDataBufferUBYTE(mSourceNumber, 1);
    SyscallSendMessage(mReplyMessage);
}
