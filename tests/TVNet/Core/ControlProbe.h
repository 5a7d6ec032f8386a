#pragma once

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemMethods.h"

#include "MessageBytes.h"

#include <QByteArray>
#include <QList>

// A network object that records every parameter message it receives and can
// subscribe to, or write, another object's parameters.
class cControlProbe : public cNetObject
{
public:
    struct sReceived
    {
        UWORD mMethod;
        UWORD mSource;
        QByteArray mData;
    };

    explicit cControlProbe(const char* name, UWORD numberOfParameters = 8) : cNetObject(name, numberOfParameters) {}
    ~cControlProbe() override { Unregister(); }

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

    // Subscribes to the target's parameter; its updates arrive with the given method.
    void Subscribe(UWORD target, UWORD parameter, UWORD method, bool sync, UWORD request = M_OBJECT_ADD_TO_INFORM_LIST)
    {
        cTVNetMessage message(10);
        message.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
        message.SetDataBufferUWORD(GetHandle(), 2);
        message.SetDataBufferUWORD(method, 4);
        message.SetDataBufferUWORD(parameter, 6);
        message.SetDataBufferUBYTE(0, 8);
        message.SetDataBufferUBYTE(sync ? 1 : 0, 9);
        Send(target, request, message);
    }
    void Unsubscribe(UWORD target, UWORD parameter, UWORD method)
    {
        Subscribe(target, parameter, method, false, M_OBJECT_REMOVE_FROM_INFORM_LIST);
    }

    // Sends raw parameter data to the target, as a peer would.
    void Send(UWORD target, UWORD method, const QByteArray& data)
    {
        cTVNetMessage message(UWORD(data.size()));
        for (int i = 0; i < data.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(data[i]), i);
        }
        Send(target, method, message);
    }

    QList<sReceived> Take()
    {
        QList<sReceived> received = mReceived;
        mReceived.clear();
        return received;
    }

private:
    void Send(UWORD target, UWORD method, cTVNetMessage& message)
    {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target;
        message.mSource = GetHandle();
        message.mMethod = method;
        gRegistryRouter->PostLocalMessage(message);
    }

    QList<sReceived> mReceived;
};
