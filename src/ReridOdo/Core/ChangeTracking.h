#pragma once

#include <functional>

class cTVNetMessage;

// Scene-update change tracking: while tracking is on, a scene update wants only
// what moved since tracking was switched on, so an object nobody touched
// answers it with an empty failure instead of its status. The objects that
// keep it answer the scene-store methods alike, so that switch is here too.
class cChangeTracking
{
public:
    explicit cChangeTracking(bool changed = false) : mChanged(changed) {}

    // The tracking-changes method: on for a non-zero first byte (off when it is
    // missing); either way the record of changes starts afresh.
    void SetTracking(const cTVNetMessage& message);
    void MarkChanged() { mChanged = true; }
    void Reset(bool changed = false)
    {
        mTracking = false;
        mChanged = changed;
    }

    bool IsTracking() const { return mTracking; }
    bool HasChanged() const { return mChanged; }

    // The absolute-update method: true when the caller sends its status;
    // otherwise the empty failure has gone back through reply, the owner's
    // reply message. changedElsewhere counts a change a part of the owner
    // keeps itself.
    bool WantsStatus(const cTVNetMessage& request, cTVNetMessage& reply, bool changedElsewhere = false) const;

    // The scene-store methods of an object that keeps its own status: set,
    // set unless recallSafe, get, and the absolute update and tracking
    // switch above. reply is the owner's reply message; replyStatus sends
    // the status back to the message's sender. False for any other method,
    // which the caller then handles.
    bool HandleStoreMethod(const cTVNetMessage& message, cTVNetMessage& reply, bool recallSafe,
                           const std::function<void()>& setStatus, const std::function<void()>& replyStatus);

private:
    bool mTracking = false;
    bool mChanged = false;
};
