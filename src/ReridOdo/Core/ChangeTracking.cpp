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

bool cChangeTracking::HandleStoreMethod(const cTVNetMessage& message, cTVNetMessage& reply, bool recallSafe,
                                        const std::function<void()>& setStatus,
                                        const std::function<void()>& replyStatus)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        setStatus();
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!recallSafe)
        {
            setStatus();
        }
        return true;
    case M_ALL_GET_CURRENT_STORE:
        replyStatus();
        return true;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (WantsStatus(message, reply))
        {
            replyStatus();
        }
        return true;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTracking(message);
        return true;
    default:
        return false;
    }
}
