#include "Surface/Core/SurfaceRTAControlNetObject.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

cSurfaceRTAControlNetObject::cSurfaceRTAControlNetObject(const char* name, cNonVolatileStorageManager&)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
}

cSurfaceRTAControlNetObject::~cSurfaceRTAControlNetObject()
{
    Unregister();
}

void cSurfaceRTAControlNetObject::EntrypointMessage(cTVNetMessage& message)
{
    if (!IsFollowFlag(message.mMethod))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 1, GetName()))
    {
        mFollowFlags[message.mMethod - P_FIRST_FOLLOW_FLAG] = message.GetDataBufferUBYTE(0) != 0;
        InformOtherObjects(message);
    }
}

void cSurfaceRTAControlNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!IsFollowFlag(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(mFollowFlags[sourceMethod - P_FIRST_FOLLOW_FLAG] ? 1 : 0, 0);
    SyscallSendMessage(mReplyMessage);
}
