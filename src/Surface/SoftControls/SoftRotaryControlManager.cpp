#include "Surface/SoftControls/SoftRotaryControlManager.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

cSoftRotaryControlManager::cSoftRotaryControlManager(cNonVolatileStorageManager&,
                                                     const cSurfaceSceneSafesOrRecallFilter& sceneSafesFilter)
    : cNetObject("Soft Rotaries Control Manager", NUMBER_OF_PARAMETERS), mSceneSafesFilter(sceneSafesFilter)
{
}

cSoftRotaryControlManager::~cSoftRotaryControlManager()
{
    Unregister();
}

void cSoftRotaryControlManager::EntrypointMessage(cTVNetMessage& message)
{
    if (!IsPageMethod(message.mMethod))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 1, GetName()))
    {
        mPages[message.mMethod - P_PROCESSING_PAGE] = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
    }
}

void cSoftRotaryControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!IsPageMethod(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.mSource = mHandle;
    mReplyMessage.SetDataBufferUBYTE(mPages[sourceMethod - P_PROCESSING_PAGE], 0);
    SyscallSendMessage(mReplyMessage);
}
