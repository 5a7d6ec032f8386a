#pragma once

#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePointParent.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPointParent.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemMethods.h"

#include <QByteArray>
#include <QThread>
#include <QVector>
#include <functional>

// Stands in for the rack's "Channel Mapper": subscribes to the point
// manager's parameters as the two-way link would, sends it tables and keeps
// what it is sent.
class cFakeChannelMapper : public cNetObject
{
public:
    explicit cFakeChannelMapper(const char* name = "Channel Mapper") : cNetObject(name, 0x200) {}
    ~cFakeChannelMapper() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            mReceived.append(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    void Subscribe(const cNetObject& publisher, UWORD parameterMethod)
    {
        cTVNetMessage message(10);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = publisher.GetHandle();
        message.mSource = mHandle;
        message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
        message.SetDataBufferUWORD(0, 0);
        message.SetDataBufferUWORD(mHandle, 2);
        message.SetDataBufferUWORD(parameterMethod, 4);
        message.SetDataBufferUWORD(parameterMethod, 6);
        message.SetDataBufferUBYTE(0, 8);
        message.SetDataBufferUBYTE(0, 9);
        gRegistryRouter->PostLocalMessage(message);
    }

    cTVNetMessage Message(const cNetObject& destination, UWORD method, const QByteArray& data) const
    {
        cTVNetMessage message(UWORD(data.size()));
        for (int i = 0; i < data.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(data[i]), i);
        }
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = destination.GetHandle();
        message.mSource = mHandle;
        message.mMethod = method;
        return message;
    }

    void Send(const cNetObject& destination, UWORD method, const QByteArray& data)
    {
        gRegistryRouter->PostLocalMessage(Message(destination, method, data));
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

    QVector<cTVNetMessage> mReceived;
};

// A table of 3-byte entries, every entry muted except those given.
inline QByteArray PatchTable(int entries, const QVector<QPair<int, QPair<int, int>>>& patched = {})
{
    QByteArray data;
    for (int i = 0; i < entries; ++i)
    {
        int type = 20;
        int number = 0;
        for (const auto& entry : patched)
        {
            if (entry.first == i)
            {
                type = entry.second.first;
                number = entry.second.second;
            }
        }
        data.append(char(type));
        data.append(char(number >> 8));
        data.append(char(number & 0xFF));
    }
    return data;
}

// A point owner that records its callbacks and, when asked, validates with a
// function of the test's.
class cRecordingPointParent : public cAudioReceivePointParent, public cAudioSendPointParent
{
public:
    explicit cRecordingPointParent(eAudioPointParent kind) : cAudioReceivePointParent(kind), cAudioSendPointParent(kind)
    {
    }

    void ReceivePointUpdated() override
    {
        ++mReceiveUpdates;
        mCallbackThreads.append(QThread::currentThread());
    }
    void SendPointUpdated() override
    {
        ++mSendUpdates;
        mCallbackThreads.append(QThread::currentThread());
    }
    void ValidateReceivePointChanges() override
    {
        ++mReceiveValidations;
        if (mValidate)
        {
            mValidate();
        }
    }
    void ValidateSendPointChanges() override { ++mSendValidations; }

    int mReceiveUpdates = 0;
    int mSendUpdates = 0;
    int mReceiveValidations = 0;
    int mSendValidations = 0;
    QVector<QThread*> mCallbackThreads;
    std::function<void()> mValidate;
};
