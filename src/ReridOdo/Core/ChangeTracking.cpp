#include "ReridOdo/Core/ChangeTracking.h"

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
    reply.mConnectionId = request.mConnectionId;
    reply.mDestination = request.mSource;
    reply.mMethod = M_REPLY_FAIL;
    reply.SetLength(0);
    SyscallSendMessage(reply);
    return false;
}
