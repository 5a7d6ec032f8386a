#pragma once

#include "TVNet/Core/SeekObject.h"
#include "TVNet/QT/TVNetFileSenderBase.h"

// A file sender that finds its receiver by name (or "unit/name") first.
class cTVNetFileSender : public cTVNetFileSenderBase, public cSeekObject
{
    Q_OBJECT

public:
    cTVNetFileSender(const char* name, const char* receiverName, UWORD transferMethod);
    ~cTVNetFileSender() override;

    void UnregisterAndDeleteLater() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

protected:
    UWORD SenderHandle() const override { return GetHandle(); }
};
