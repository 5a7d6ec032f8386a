#include "BenchEcho.h"

#include "TVNet/Core/Syscall.h"

cBenchEcho::cBenchEcho() : cNetObject("Bench Echo", 2) {}

cBenchEcho::~cBenchEcho()
{
    Unregister();
}

void cBenchEcho::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case PING:
        ReplyToSender(message);
        break;
    case ONE_WAY:
        ++mCount;
        if (message.GetDataBufferUWORD(0) != 0)
        {
            message.SetLength(4);
            message.SetDataBufferULONG(mCount, 0);
            mCount = 0;
            ReplyToSender(message);
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cBenchEcho::ReplyToSender(cTVNetMessage& message)
{
    message.mDestination = message.mSource;
    message.mSource = mHandle;
    SyscallSendMessage(message);
}
