#include "TVNet/QT/ConnectBackOff.h"

#include <algorithm>

cConnectBackOff::eBeginResult cConnectBackOff::Begin(const std::string& hostName, qint64 nowMs)
{
    sHostRecord& record = mHosts[hostName];
    if (record.mRunning)
    {
        return eAlreadyRunning;
    }
    if (nowMs < record.mNextAttemptMs)
    {
        return eBackingOff;
    }
    record.mRunning = true;
    return eStarted;
}

void cConnectBackOff::End(const std::string& hostName, qint64 nowMs, bool connected)
{
    if (connected)
    {
        mHosts.erase(hostName);
        return;
    }
    sHostRecord& record = mHosts[hostName];
    record.mRunning = false;
    // Past the limit the count no longer matters; capping it keeps the shift small.
    record.mFailures = std::min(record.mFailures + 1, 16);
    record.mNextAttemptMs = nowMs + std::min(FIRST_DELAY_MS << (record.mFailures - 1), MAX_DELAY_MS);
}
