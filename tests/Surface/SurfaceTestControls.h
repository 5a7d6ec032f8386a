#pragma once

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemMethods.h"

#include "MessageBytes.h"

#include <QByteArray>
#include <QVector>

// A surface control or rack object played by the test: it records every
// message that reaches it (replies included) and publishes values on its own
// parameters as the real control does when touched.
class cTestControl : public cNetObject
{
public:
    cTestControl(const char* name, UWORD parameters) : cNetObject(name, parameters) {}
    ~cTestControl() override { Unregister(); }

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
    // A control at rest has no value to offer a new subscriber.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    void Press(UWORD method, const QByteArray& data)
    {
        PrepareInformMessage(mInformMessage, method, UWORD(data.size()));
        for (int i = 0; i < data.size(); ++i)
        {
            mInformMessage.SetDataBufferUBYTE(UBYTE(data[i]), i);
        }
        InformOtherObjects(mInformMessage);
    }

    void Send(const cNetObject& target, UWORD method, const QByteArray& data)
    {
        cTVNetMessage message(UWORD(data.size()));
        for (int i = 0; i < data.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(data[i]), i);
        }
        message.mConnectionId = 0;
        message.mDestination = target.GetHandle();
        message.mSource = mHandle;
        message.mMethod = method;
        gRegistryRouter->PostLocalMessage(message);
    }

    // Subscribes to the target's parameter; with synchronise the target answers at once.
    void Subscribe(const cNetObject& target, UWORD parameter, bool synchronise)
    {
        cTVNetMessage message(10);
        message.mConnectionId = 0;
        message.mDestination = target.GetHandle();
        message.mSource = mHandle;
        message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
        message.SetDataBufferUWORD(0, 0);
        message.SetDataBufferUWORD(mHandle, 2);
        message.SetDataBufferUWORD(parameter, 4);
        message.SetDataBufferUWORD(parameter, 6);
        message.SetDataBufferUBYTE(0, 8);
        message.SetDataBufferUBYTE(synchronise ? 1 : 0, 9);
        gRegistryRouter->PostLocalMessage(message);
    }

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
    // The data of the last message of that method; null when none came.
    QByteArray Last(UWORD method) const
    {
        const QVector<QByteArray> received = Received(method);
        return received.isEmpty() ? QByteArray() : received.last();
    }

    QVector<cTVNetMessage> mReceived;
};
