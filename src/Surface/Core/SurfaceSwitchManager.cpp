#include "Surface/Core/SurfaceSwitchManager.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

cSurfaceSwitchManager::cSurfaceSwitchManager(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cSurfaceSwitchManager::~cSurfaceSwitchManager()
{
    Unregister();
}

void cSurfaceSwitchManager::EntrypointMessage(cTVNetMessage& message)
{
    if (!IsKey(message.mMethod))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 1, GetName()))
    {
        mKeys[message.mMethod - P_COPY] = message.GetDataBufferUBYTE(0) != 0;
        InformOtherObjects(message);
    }
}

void cSurfaceSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!IsKey(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(mKeys[sourceMethod - P_COPY] ? 1 : 0, 0);
    SyscallSendMessage(mReplyMessage);
}
