#pragma once

class cTVNetMessage;

// Scene-update change tracking: while tracking is on, a scene update wants only
// what moved since tracking was switched on, so an object nobody touched
// answers it with an empty failure instead of its status.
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

private:
    bool mTracking = false;
    bool mChanged = false;
};
