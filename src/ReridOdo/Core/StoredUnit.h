#pragma once

#include "ReridOdo/Core/ChangeTracking.h"
#include "TVNet/Core/NetObject.h"

// The scene-store side that the small processing units share: their status
// is read and written with the system methods, a recall-safe unit ignores a
// guarded write, and change tracking tells a scene update whether anything
// moved since the last recall.
class cStoredUnit : public cNetObject
{
public:
    cStoredUnit(const char* name, UWORD numberOfParameters, bool tick = false);

    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }
    bool GetChanged() const { return mChangeTracking.HasChanged(); }
    bool GetTrackingChanges() const { return mChangeTracking.IsTracking(); }

protected:
    // Methods 10, 11 and 14, and with tracking also 15 and 18; false for any
    // other method, which the caller then handles.
    bool HandleStoreMethod(cTVNetMessage& message, bool tracking = true);
    virtual void SetStatus(cTVNetMessage& message) = 0;
    virtual void FillStatus(cTVNetMessage& message) const = 0;

    void ReplyStatus(const cTVNetMessage& request);
    // Every subscriber of the parameter hears the value.
    void InformByte(UWORD method, UBYTE value);
    void InformWord(UWORD method, UWORD value);
    // The sync-up answer to one new subscriber.
    void SendByte(UWORD connectionId, UWORD handle, UWORD method, UBYTE value);
    void SendWord(UWORD connectionId, UWORD handle, UWORD method, UWORD value);
    // Traces a message too short for what it must carry.
    bool HasLength(const cTVNetMessage& message, int length) const;

    bool mRecallSafe = false;
    cChangeTracking mChangeTracking;
};
