#include "ReridOdo/Core/ChangeTracking.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/TVNetMessage.h"

void cChangeTracking::SetTracking(const cTVNetMessage& message)
{
    mTracking = message.GetLength() > 0 && message.GetDataBufferUBYTE(0) != 0;
    mChanged = false;
}

bool cChangeTracking::WantsStatus(const cTVNetMessage& request, cTVNetMessage& reply, bool changedElsewhere) const
{
    if (!mTracking || mChanged || changedElsewhere)
    {
        return true;
    }
    PrepareSyncReply(reply, request.mConnectionId, request.mSource, M_REPLY_FAIL, 0);
    SyscallSendMessage(reply);
    return false;
}
