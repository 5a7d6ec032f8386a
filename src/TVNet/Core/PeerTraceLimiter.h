#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QtGlobal>
#include <functional>
#include <unordered_map>

// Lets the faults of one peer be traced at most once per interval for each
// connection, so a misbehaving peer cannot flood the log, and counts what it
// kept quiet so the next trace can say so.
class cPeerTraceLimiter
{
public:
    static constexpr qint64 INTERVAL_MS = 1000;
    // Milliseconds on a clock that never goes back.
    using tClock = std::function<qint64()>;

    cPeerTraceLimiter();

    void SetClock(tClock clock);
    // True when a trace for the connection may be written now; suppressed is
    // then the number of traces kept quiet since the last one written.
    bool MayTrace(UWORD connectionId, ULONG& suppressed);

private:
    struct sConnectionRecord
    {
        qint64 mLastTraceMs = 0;
        ULONG mSuppressed = 0;
    };

    std::unordered_map<UWORD, sConnectionRecord> mRecords;
    tClock mClock;
};
