#pragma once

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"

#include <QByteArray>
#include <QList>
#include <QPair>

// Stands in for an engine object under the engine's name: publishes one-byte
// parameters, answers synchronisation with the values it holds and records
// every parameter message it receives as (method, first byte).
class cFakeCardStatusObject : public cNetObject
{
public:
    cFakeCardStatusObject(const char* name, UWORD parameters) : cNetObject(name, parameters), mValues(parameters, 0) {}
    ~cFakeCardStatusObject() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        const int index = int(message.mMethod) - PARAMETER_BASE;
        if (IsParameterIndex(index))
        {
            const int value = message.GetLength() > 0 ? int(message.GetDataBufferUBYTE(0)) : -1;
            mReceived.append({message.mMethod, value});
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override
    {
        const int index = int(sourceMethod) - PARAMETER_BASE;
        if (!IsParameterIndex(index))
        {
            cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
            return;
        }
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.mSource = mHandle;
        mReplyMessage.SetDataBufferUBYTE(UBYTE(mValues[index]), 0);
        SyscallSendMessage(mReplyMessage);
    }

    // Sends the bytes of a parameter to its subscribers.
    void Publish(UWORD method, const QByteArray& bytes)
    {
        cTVNetMessage message(UWORD(bytes.size()));
        for (int i = 0; i < bytes.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(bytes[i]), UWORD(i));
        }
        message.mConnectionId = INVALID_CONNECTION_ID;
        message.mDestination = INVALID_HANDLE;
        message.mSource = mHandle;
        message.mMethod = method;
        InformOtherObjects(message);
    }
    void Publish(UWORD method, UBYTE value) { Publish(method, QByteArray(1, char(value))); }

    QList<QPair<UWORD, int>> mReceived;
    QByteArray mValues;
};
