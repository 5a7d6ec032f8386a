#pragma once

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemMethods.h"

#include <QByteArray>
#include <QVector>

// A network object that records every message it receives except the system
// ones, and can subscribe itself to another object's parameter.
class cMessageRecorder : public cNetObject
{
public:
    explicit cMessageRecorder(const char* name) : cNetObject(name, 1) {}
    ~cMessageRecorder() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= NUMBER_OF_SYSTEM_METHODS || message.mMethod == M_REPLY_OK ||
            message.mMethod == M_REPLY_FAIL)
        {
            mReceived.append(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    // With synchronise set the publisher answers at once with its value.
    void Subscribe(const cNetObject& publisher, UWORD parameterMethod, bool synchronise = true)
    {
        cTVNetMessage message(10);
        message.mConnectionId = 0;
        message.mDestination = publisher.GetHandle();
        message.mSource = mHandle;
        message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
        message.SetDataBufferUWORD(0, 0);
        message.SetDataBufferUWORD(mHandle, 2);
        message.SetDataBufferUWORD(parameterMethod, 4);
        message.SetDataBufferUWORD(parameterMethod, 6);
        message.SetDataBufferUBYTE(0, 8);
        message.SetDataBufferUBYTE(synchronise ? 1 : 0, 9);
        gRegistryRouter->PostLocalMessage(message);
    }

    // Sends a message from this object to the publisher.
    void Send(const cNetObject& publisher, UWORD method, const QByteArray& data = QByteArray())
    {
        cTVNetMessage message(UWORD(data.size()));
        for (int i = 0; i < data.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(data[i]), UWORD(i));
        }
        message.mConnectionId = 0;
        message.mDestination = publisher.GetHandle();
        message.mSource = mHandle;
        message.mMethod = method;
        gRegistryRouter->PostLocalMessage(message);
    }

    // The received messages of one method, as their data bytes.
    QVector<QByteArray> Received(UWORD method) const
    {
        QVector<QByteArray> result;
        for (const cTVNetMessage& message : mReceived)
        {
            if (message.mMethod == method)
            {
                result.append(QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength()));
            }
        }
        return result;
    }

    QVector<cTVNetMessage> mReceived;
};
