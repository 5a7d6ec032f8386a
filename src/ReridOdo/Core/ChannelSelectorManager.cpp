#include "ReridOdo/Core/ChannelSelectorManager.h"

#include "TVNet/Core/Syscall.h"

cChannelSelectorManager::cChannelSelectorManager(const cPreAmpOptionManager* preAmpOptionManager)
    : cNetObject("Channel Selector Manager", 1), mPreAmpOptionManager(preAmpOptionManager)
{
}

cChannelSelectorManager::~cChannelSelectorManager()
{
    Unregister();
}

void cChannelSelectorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != PARAMETER_BASE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(NO_SELECTOR_FREE, 0);
    SyscallSendMessage(mReplyMessage);
}
