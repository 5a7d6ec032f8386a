#pragma once

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/SystemMethods.h"

#include <QVector>

// A network object that records the parameter and reply messages it receives
// and keeps one value per parameter, answering synchronise requests with it.
class cRecordingObject : public cNetObject
{
public:
    cRecordingObject(const char* name, UWORD parameters, bool tick = false, bool tock = false)
        : cNetObject(name, parameters, tick, tock), mValues(parameters, 0)
    {
    }
    ~cRecordingObject() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        const int index = int(message.mMethod) - PARAMETER_BASE;
        if (IsParameterIndex(index))
        {
            mReceived.append(message);
            mValues[index] = message.GetDataBufferUWORD(0);
            InformOtherObjects(message);
            return;
        }
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
        {
            mReceived.append(message);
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
        Send(connectionId, handle, method, mValues[index]);
    }

    void ActionTick() override { ++mTicks; }
    void ActionTock() override { ++mTocks; }

    // A change that starts here: every subscriber hears it.
    void ChangeLocally(UWORD parameterMethod, UWORD value)
    {
        mValues[parameterMethod - PARAMETER_BASE] = value;
        mReplyMessage.mConnectionId = 0;
        mReplyMessage.mDestination = mHandle;
        mReplyMessage.mMethod = parameterMethod;
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(value, 0);
        InformOtherObjects(mReplyMessage);
    }

    void Send(UWORD connectionId, UWORD handle, UWORD method, UWORD value);

    UWORD Value(UWORD parameterMethod) const { return mValues[parameterMethod - PARAMETER_BASE]; }

    QVector<cTVNetMessage> mReceived;
    QVector<UWORD> mValues;
    int mTicks = 0;
    int mTocks = 0;
};
