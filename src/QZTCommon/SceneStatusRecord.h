#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QByteArray>

class cNetObject;
class cTVNetMessage;

// The whole-object status that scenes capture and recall, for a module whose
// own status handling is still to come, so that no scene manager waits on it:
// the record starts as the module's defaults, a get (11) answers it, a set (10,
// or 14 unless recall-safe) whose version byte (the first) is one the module
// reads is kept, and an absolute update (15) is
// answered with the record, or with M_REPLY_FAIL when changes are tracked (18)
// and none came.
class cSceneStatusRecord
{
public:
    // A fixed-length record takes the first bytes of a set as long as the
    // defaults and refuses a shorter one; a variable-length record (a list
    // whose length the module reads from it) keeps the whole set.
    enum eLength
    {
        FIXED_LENGTH,
        VARIABLE_LENGTH
    };

    cSceneStatusRecord(const QByteArray& defaults, UBYTE lowestVersion, UBYTE highestVersion,
                       eLength length = FIXED_LENGTH);

    // True when the message was one of the scene methods above and has been
    // handled for the owner.
    bool HandleMessage(cNetObject& owner, const cTVNetMessage& message);

    const QByteArray& GetRecord() const { return mRecord; }
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }

private:
    void SetRecord(const cNetObject& owner, const cTVNetMessage& message);
    void Reply(cNetObject& owner, const cTVNetMessage& request, UWORD method, const QByteArray& data);

    QByteArray mRecord;
    UBYTE mLowestVersion;
    UBYTE mHighestVersion;
    eLength mLength;
    bool mRecallSafe = false;
    bool mTrackingChanges = false;
    bool mChanged = false;
};
