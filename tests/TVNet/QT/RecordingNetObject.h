#pragma once

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/SystemMethods.h"

#include <QList>
#include <QPair>

// A network object that keeps every message it is given and every connection
// it is told has ended.
class cRecordingNetObject : public cNetObject
{
public:
    explicit cRecordingNetObject(const char* name) : cNetObject(name, 4) {}
    ~cRecordingNetObject() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        mMessages.append(message);
        // Replies are for the test to read; the base knows the other system methods.
        if (message.mMethod < PARAMETER_BASE && message.mMethod != M_REPLY_OK && message.mMethod != M_REPLY_FAIL)
        {
            cNetObject::EntrypointMessage(message);
        }
    }
    void ConnectionTerminated(UWORD connectionId, bool lostComms) override
    {
        mTerminated.append(qMakePair(connectionId, lostComms));
        cNetObject::ConnectionTerminated(connectionId, lostComms);
    }

    int CountMethod(UWORD method) const
    {
        int count = 0;
        for (const cTVNetMessage& message : mMessages)
        {
            count += message.mMethod == method ? 1 : 0;
        }
        return count;
    }
    const cTVNetMessage* LastOfMethod(UWORD method) const
    {
        for (int i = mMessages.size() - 1; i >= 0; --i)
        {
            if (mMessages[i].mMethod == method)
            {
                return &mMessages[i];
            }
        }
        return nullptr;
    }

    QList<cTVNetMessage> mMessages;
    QList<QPair<UWORD, bool>> mTerminated;
};
