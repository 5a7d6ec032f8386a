#include "TVNet/QT/TVNetFileSenderWithoutSeek.h"

#include "TVNet/Core/Syscall.h"

cTVNetFileSenderWithoutSeek::cTVNetFileSenderWithoutSeek(const char* name, UWORD destinationConnectionId,
                                                         UWORD destinationHandle, UWORD transferMethod)
    : cTVNetFileSenderBase(transferMethod, destinationConnectionId, destinationHandle), cNetObject(name, 0, true)
{
}

cTVNetFileSenderWithoutSeek::~cTVNetFileSenderWithoutSeek()
{
    Unregister();
}

void cTVNetFileSenderWithoutSeek::UnregisterAndDeleteLater()
{
    {
        cSyscallLocker lock;
        Unregister();
    }
    deleteLater();
}

void cTVNetFileSenderWithoutSeek::EntrypointMessage(cTVNetMessage& message)
{
    if (!HandleReply(message, mReplyMessage))
    {
        cNetObject::EntrypointMessage(message);
    }
}

void cTVNetFileSenderWithoutSeek::ActionTick()
{
    ActionTickBase(mReplyMessage);
}
