#include "TVNet/Core/ActionTickDriver.h"

#include "TVNet/Core/ActionTickObject.h"
#include "TVNet/Core/ActionTickParent.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

cActionTickDriver::cActionTickDriver(cActionTickParent* parent)
    : cNetObject("Action Tick Driver", 0, true, false), mParent(parent)
{
    moveToThread(this);
    setObjectName(QStringLiteral("ActionTickThread"));
    mTickMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mTickMessage.mDestination = REGISTRY_HANDLE;
    mTickMessage.mSource = 0xFFFF;
    mTickMessage.mMethod = M_REG_TICK;
    mTickMessage.SetLength(0);
    mTicksInFlight = 1;
    SyscallSendMessage(mTickMessage);
}

cActionTickDriver::~cActionTickDriver()
{
    mStopping = true;
    quit();
    wait();
    Unregister();
}

void cActionTickDriver::StartTimer()
{
    start(QThread::InheritPriority);
}

void cActionTickDriver::run()
{
    cActionTickObject tickObject(this);
    setPriority(QThread::HighPriority);
    exec();
}

void cActionTickDriver::TickMe()
{
    if (mStopping)
    {
        return;
    }
    if (mParent)
    {
        mParent->TickEvent();
    }
    if (!SyscallGetStartTicks())
    {
        return;
    }
    if (SyscallGetNumberOfMessagesInBuffer() >= MAX_BUFFERED_FOR_TICK || mTicksInFlight.load() >= MAX_TICKS_IN_FLIGHT)
    {
        return;
    }
    ++mTicksInFlight;
    SyscallSendMessage(mTickMessage);
}

void cActionTickDriver::ActionTick()
{
    --mTicksInFlight;
}
