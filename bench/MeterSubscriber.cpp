#include "MeterSubscriber.h"

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

namespace
{
constexpr UWORD SUBSCRIPTION_LENGTH = 10;
} // namespace

cMeterSubscriber::cMeterSubscriber(const char* name) : cNetObject(name, 1) {}

cMeterSubscriber::~cMeterSubscriber()
{
    Unregister();
}

void cMeterSubscriber::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod < NUMBER_OF_SYSTEM_METHODS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    ++mMessages;
    mBytes += message.GetLength();
}

void cMeterSubscriber::Subscribe(const cNetObject& publisher, UWORD parameterMethod)
{
    mMessage.SetLength(SUBSCRIPTION_LENGTH);
    mMessage.mConnectionId = 0;
    mMessage.mDestination = publisher.GetHandle();
    mMessage.mSource = mHandle;
    mMessage.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    mMessage.SetDataBufferUWORD(0, 0);
    mMessage.SetDataBufferUWORD(mHandle, 2);
    mMessage.SetDataBufferUWORD(parameterMethod, 4);
    mMessage.SetDataBufferUWORD(parameterMethod, 6);
    mMessage.SetDataBufferUBYTE(0, 8);
    mMessage.SetDataBufferUBYTE(0, 9);
    gRegistryRouter->PostLocalMessage(mMessage);
}

void cMeterSubscriber::SendByte(const cNetObject& publisher, UWORD method, UBYTE value)
{
    mMessage.SetLength(1);
    mMessage.mConnectionId = 0;
    mMessage.mDestination = publisher.GetHandle();
    mMessage.mSource = mHandle;
    mMessage.mMethod = method;
    mMessage.SetDataBufferUBYTE(value, 0);
    gRegistryRouter->PostLocalMessage(mMessage);
}
