#pragma once

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"

#include <QByteArray>
#include <QList>
#include <cstring>

// A partner object under its real name: records every message it gets and
// publishes or replies what the test tells it.
class cRecordingNetObject : public cNetObject
{
public:
    struct sReceived
    {
        UWORD mMethod;
        QByteArray mData;
        UWORD mConnectionId;
        UWORD mSource;
    };

    static constexpr UWORD OBJECT_COMMAND_BASE = 0x100;

    cRecordingNetObject(const char* name, int parameters) : cNetObject(name, parameters) {}
    ~cRecordingNetObject() override { Unregister(); }

    // Object commands (0x100 on) and parameters are recorded; the network's
    // own methods, links among them, keep their handling.
    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod < OBJECT_COMMAND_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mReceived.append({message.mMethod,
                          QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength()),
                          message.mConnectionId, message.mSource});
    }

    // New subscribers learn nothing: the values come when published.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    void Publish(UWORD method, const QByteArray& data)
    {
        cTVNetMessage message = Message(data);
        message.mSource = GetHandle();
        message.mMethod = method;
        InformOtherObjects(message);
    }

    // Answers the sender of the last message received.
    void ReplyToLast(UWORD method, const QByteArray& data)
    {
        cTVNetMessage message = Message(data);
        message.mConnectionId = mReceived.last().mConnectionId;
        message.mDestination = mReceived.last().mSource;
        message.mSource = GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
    }

    QList<sReceived> mReceived;

private:
    static cTVNetMessage Message(const QByteArray& data)
    {
        cTVNetMessage message(UWORD(data.size()));
        if (!data.isEmpty())
        {
            std::memcpy(message.GetData(), data.constData(), size_t(data.size()));
        }
        return message;
    }
};
