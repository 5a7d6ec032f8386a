#pragma once

#include "ReridOdo/Core/ChangeTracking.h"

class cTVNetMessage;

// The scene store methods as the processing units built on cAudioObject
// answer them: a recall, skipped while the unit is recall-safe, a status
// request, the defaults, and the change tracking of scene updates.
class cStoreMethodHandler
{
public:
    virtual ~cStoreMethodHandler() = default;

protected:
    // True when message was one of them; reply is the owner's reply message,
    // through which an untouched unit's empty failure goes back.
    bool HandleStoreMethod(cTVNetMessage& message, cTVNetMessage& reply);
    // Sends a filled status back to the one who asked for it.
    static void SendStatus(const cTVNetMessage& request, cTVNetMessage& status);

    virtual void SetStatus(const cTVNetMessage& status) = 0;
    virtual void GetStatus(const cTVNetMessage& request) = 0;
    virtual void CopyDefaultToCurrentStore() = 0;
    // A part that records its own changes (a side-chain filter): they count
    // towards a scene update, and its record starts afresh with the tracking.
    virtual bool GetPartChanged() const { return false; }
    virtual void ClearPartChanged() {}

    bool mRecallSafe = false;
    cChangeTracking mChangeTracking;
};
