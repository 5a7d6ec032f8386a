#include "ReridOdo/Core/StoreMethodHandler.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/TVNetMessage.h"

// The units add the defaults and a part's own record of changes to what
// every object that keeps its status answers.
bool cStoreMethodHandler::HandleStoreMethod(cTVNetMessage& message, cTVNetMessage& reply)
{
    switch (message.mMethod)
    {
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
        return mChangeTracking.HandleStoreMethod(
            message, reply, mRecallSafe, [&] { SetStatus(message); }, [&] { GetStatus(message); });
    }
}

void cStoreMethodHandler::SendStatus(const cTVNetMessage& request, cTVNetMessage& status)
{
    status.mConnectionId = request.mConnectionId;
    status.mDestination = request.mSource;
    status.mMethod = M_REPLY_OK;
    SyscallSendMessage(status);
}
