#pragma once

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

#include <QByteArray>
#include <QList>
#include <QVector>

// Plays one object of the surface (a key, an LED, a rotary, a manager) under
// its name: records the parameter messages it is sent, answers a synchronised
// subscriber with the byte it holds for that parameter, and changes a
// parameter as the surface would, informing its subscribers.
class cSurfaceObjectProbe : public cNetObject
{
public:
    struct sReceived
    {
        UWORD mMethod;
        UWORD mSource;
        QByteArray mData;
    };

    explicit cSurfaceObjectProbe(const char* name, UWORD numberOfParameters = 8)
        : cNetObject(name, numberOfParameters), mValues(numberOfParameters, 0)
    {
    }
    ~cSurfaceObjectProbe() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mReceived.append({message.mMethod, message.mSource,
                          QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength())});
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override
    {
        cTVNetMessage reply(1);
        reply.mConnectionId = connectionId;
        reply.mDestination = handle;
        reply.mSource = GetHandle();
        reply.mMethod = method;
        reply.SetDataBufferUBYTE(mValues.value(sourceMethod - PARAMETER_BASE), 0);
        SyscallSendMessage(reply);
    }

    void SetValue(UWORD method, UBYTE value) { mValues[method - PARAMETER_BASE] = value; }

    // The surface changes the parameter: every subscriber hears of it.
    void Change(UWORD method, const QByteArray& data)
    {
        cTVNetMessage message(UWORD(data.size()));
        for (int i = 0; i < data.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(data[i]), i);
        }
        message.mConnectionId = INVALID_CONNECTION_ID;
        message.mDestination = INVALID_HANDLE;
        message.mSource = GetHandle();
        message.mMethod = method;
        InformOtherObjects(message);
    }

    QList<sReceived> Take()
    {
        QList<sReceived> received = mReceived;
        mReceived.clear();
        return received;
    }

private:
    QVector<UBYTE> mValues;
    QList<sReceived> mReceived;
};

// Sends a subscribe request on behalf of a subscriber, as the link builder would.
inline void SubscribeTo(UWORD target, UWORD parameter, UWORD subscriber, UWORD method, bool sync)
{
    cTVNetMessage request(10);
    request.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    request.SetDataBufferUWORD(subscriber, 2);
    request.SetDataBufferUWORD(method, 4);
    request.SetDataBufferUWORD(parameter, 6);
    request.SetDataBufferUBYTE(0, 8);
    request.SetDataBufferUBYTE(sync ? 1 : 0, 9);
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = target;
    request.mSource = subscriber;
    request.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    gRegistryRouter->PostLocalMessage(request);
}

// Sends parameter data to an object, as a peer would.
inline void SendTo(UWORD target, UWORD source, UWORD method, const QByteArray& data)
{
    cTVNetMessage message(UWORD(data.size()));
    for (int i = 0; i < data.size(); ++i)
    {
        message.SetDataBufferUBYTE(UBYTE(data[i]), i);
    }
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = target;
    message.mSource = source;
    message.mMethod = method;
    gRegistryRouter->PostLocalMessage(message);
}
