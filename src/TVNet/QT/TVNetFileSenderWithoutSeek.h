#pragma once

#include "TVNet/Core/NetObject.h"
#include "TVNet/QT/TVNetFileSenderBase.h"

// A file sender that is given its receiver's address.
class cTVNetFileSenderWithoutSeek : public cTVNetFileSenderBase, public cNetObject
{
    Q_OBJECT

public:
    cTVNetFileSenderWithoutSeek(const char* name, UWORD destinationConnectionId, UWORD destinationHandle,
                                UWORD transferMethod);
    ~cTVNetFileSenderWithoutSeek() override;

    void UnregisterAndDeleteLater() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;

protected:
    UWORD SenderHandle() const override { return GetHandle(); }
};
