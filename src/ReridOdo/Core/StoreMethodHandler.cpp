#include "ReridOdo/Core/StoreMethodHandler.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/TVNetMessage.h"

bool cStoreMethodHandler::HandleStoreMethod(cTVNetMessage& message, cTVNetMessage& reply)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallSafe)
        {
            SetStatus(message);
        }
        return true;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return true;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        CopyDefaultToCurrentStore();
        return true;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mChangeTracking.WantsStatus(message, reply, GetPartChanged()))
        {
            GetStatus(message);
        }
        return true;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        mChangeTracking.SetTracking(message);
        ClearPartChanged();
        return true;
    default:
        return false;
    }
}

void cStoreMethodHandler::SendStatus(const cTVNetMessage& request, cTVNetMessage& status)
{
    status.mConnectionId = request.mConnectionId;
    status.mDestination = request.mSource;
    status.mMethod = M_REPLY_OK;
    SyscallSendMessage(status);
}
