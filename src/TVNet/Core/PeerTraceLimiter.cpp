#include "TVNet/Core/PeerTraceLimiter.h"

#include <QDeadlineTimer>

cPeerTraceLimiter::cPeerTraceLimiter()
{
    SetClock(nullptr);
}

void cPeerTraceLimiter::SetClock(tClock clock)
{
    mClock = clock ? std::move(clock) : [] { return QDeadlineTimer::current().deadline(); };
}

bool cPeerTraceLimiter::MayTrace(UWORD connectionId, ULONG& suppressed)
{
    const qint64 now = mClock();
    const auto found = mRecords.find(connectionId);
    if (found == mRecords.end())
    {
        mRecords.emplace(connectionId, sConnectionRecord{now, 0});
        suppressed = 0;
        return true;
    }
    sConnectionRecord& record = found->second;
    if (now - record.mLastTraceMs < INTERVAL_MS)
    {
        ++record.mSuppressed;
        return false;
    }
    suppressed = record.mSuppressed;
    record = sConnectionRecord{now, 0};
    return true;
}
