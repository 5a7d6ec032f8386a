#include "QZTCommon/TimingDiagnostics.h"

#include <QDateTime>
#include <cstdio>

long long cTimingDiagnostics::sStartTime = QDateTime::currentMSecsSinceEpoch();

long long cTimingDiagnostics::ResetStartTime(long long offsetMs)
{
    std::printf("ResetStartTime\n");
    sStartTime = QDateTime::currentMSecsSinceEpoch() - offsetMs;
    return sStartTime;
}

long long cTimingDiagnostics::GetTimeFromStartTime()
{
    return QDateTime::currentMSecsSinceEpoch() - sStartTime;
}

void cTimingDiagnostics::LogElapsedTime(const char* file, int line)
{
    std::printf("Elapsed = %lldms\t(%s:%d)\n", GetTimeFromStartTime(), file, line);
    std::fflush(stdout);
}
