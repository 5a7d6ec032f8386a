#pragma once

#include <QtGlobal>
#include <string>
#include <unordered_map>

// Paces the connection attempts to each unit: one attempt at a time, and after
// a failure the next waits, twice as long after every further failure up to a
// limit. A success starts afresh. Not thread-safe; the caller locks.
class cConnectBackOff
{
public:
    static constexpr qint64 FIRST_DELAY_MS = 500;
    static constexpr qint64 MAX_DELAY_MS = 30000;

    enum eBeginResult
    {
        eStarted,
        eAlreadyRunning,
        eBackingOff
    };

    // On eStarted the attempt counts as running until End is called.
    eBeginResult Begin(const std::string& hostName, qint64 nowMs);
    void End(const std::string& hostName, qint64 nowMs, bool connected);

private:
    struct sHostRecord
    {
        bool mRunning = false;
        int mFailures = 0;
        qint64 mNextAttemptMs = 0;
    };

    std::unordered_map<std::string, sHostRecord> mHosts;
};
