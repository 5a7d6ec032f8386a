#include "TVNet/Core/Syscall.h"

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"

#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QThread>
#include <cstring>

cSystemBuilder* gSystemBuilder = nullptr;

namespace
{
QRecursiveMutex gStartTicksMutex;
bool gStartTicks = false;
} // namespace

void InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour,
                       bool createBuilder)
{
    gRegistryRouter = new cRegistryRouter();
    if (createBuilder)
    {
        gSystemBuilder = new cSystemBuilder("TVNet System Builder", 0, 40, behaviour, nullptr);
    }
    cNetworkConnection::Instance();
}

void UninitialiseSyscall()
{
    delete gSystemBuilder;
    gSystemBuilder = nullptr;
    delete gRegistryRouter;
    gRegistryRouter = nullptr;
}

void SetSystemBuilder(cSystemBuilder* builder)
{
    if (gSystemBuilder)
    {
        TRACE_ERROR("SystemBuilder allready set!");
        return;
    }
    gSystemBuilder = builder;
}

void SyscallSendMessage(const cTVNetMessage& message)
{
    if (message.mConnectionId != LOCAL_CONNECTION_ID)
    {
        SendNetworkMessage(message);
        return;
    }
    if (gRegistryRouter)
    {
        gRegistryRouter->PostLocalMessage(message);
    }
}

void SyscallSendDatagramMessage(const cTVNetMessage& message)
{
    if (message.mConnectionId != LOCAL_CONNECTION_ID)
    {
        SendNetworkDatagramMessage(message);
        return;
    }
    if (gRegistryRouter)
    {
        gRegistryRouter->PostLocalMessage(message);
    }
}

void SyscallMessagesPollLock()
{
    gRegistryRouter->MessagesPollLock();
}

void SyscallMessagesPollUnLock()
{
    gRegistryRouter->MessagesPollUnLock();
}

extern "C" ULONG SyscallGetNumberOfMessagesInBuffer()
{
    return gRegistryRouter ? gRegistryRouter->GetNumberOfMessagesInBuffer() : 0;
}

void SyscallSetStartTicks(bool start)
{
    QMutexLocker lock(&gStartTicksMutex);
    gStartTicks = start;
}

bool SyscallGetStartTicks()
{
    QMutexLocker lock(&gStartTicksMutex);
    return gStartTicks;
}

void Wait(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void Wait_u(int microseconds)
{
    QThread::usleep(static_cast<unsigned long>(microseconds));
}

size_t strlcpy(char* destination, const char* source, unsigned int size)
{
    const size_t length = std::strlen(source);
    if (size > 0)
    {
        const size_t copied = length < size - 1 ? length : size - 1;
        std::memcpy(destination, source, copied);
        destination[copied] = '\0';
    }
    return length;
}

size_t strlcat(char* destination, const char* source, unsigned int size)
{
    const size_t existing = strnlen(destination, size);
    if (existing == size)
    {
        return size + std::strlen(source);
    }
    return existing + strlcpy(destination + existing, source, unsigned(size - existing));
}
