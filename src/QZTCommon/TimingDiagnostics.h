#pragma once

// Ad-hoc timing from a start time, printed with the caller's location.
class cTimingDiagnostics
{
public:
    // The start time becomes now minus the offset, in ms since the epoch.
    static long long ResetStartTime(long long offsetMs);
    static long long GetTimeFromStartTime();
    static void LogElapsedTime(const char* file, int line);

private:
    static long long sStartTime;
};
