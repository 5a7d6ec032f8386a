#include "TVNet/QT/TVNetFileSender.h"

#include "TVNet/Core/Syscall.h"

cTVNetFileSender::cTVNetFileSender(const char* name, const char* receiverName, UWORD transferMethod)
    : cTVNetFileSenderBase(transferMethod, INVALID_CONNECTION_ID, INVALID_HANDLE), cSeekObject(name, 0, true, 0)
{
    SeekObject(receiverName);
}

cTVNetFileSender::~cTVNetFileSender()
{
    Unregister();
}

void cTVNetFileSender::UnregisterAndDeleteLater()
{
    {
        cSyscallLocker lock;
        Unregister();
    }
    deleteLater();
}

void cTVNetFileSender::EntrypointMessage(cTVNetMessage& message)
{
    if (!HandleReply(message, mReplyMessage))
    {
        cSeekObject::EntrypointMessage(message);
    }
}

void cTVNetFileSender::ActionTick()
{
    ActionTickBase(mReplyMessage);
}

void cTVNetFileSender::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    ReceiverFound(connectionId, handle, mReplyMessage);
}
