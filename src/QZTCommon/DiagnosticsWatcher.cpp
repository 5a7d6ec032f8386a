#include "QZTCommon/DiagnosticsWatcher.h"

#include "QZTCommon/EventCatcher.h"
#include "QZTCommon/EventThrower.h"
#include "TVNet/Core/Trace.h"

#include <QDate>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace
{
const QString PROCESS_STATUS_FILE = QStringLiteral("/proc/self/status");
constexpr int STOP_POLL_MS = 100;
} // namespace

cDiagnosticsWatcher::cDiagnosticsWatcher(bool logToFile, int periodMs)
    : mLogToFile(logToFile), mPeriodMs(periodMs), mCatcher(new cEventCatcher(this)), mSendTime(QTime::currentTime()),
      mCatchTime(mSendTime)
{
    setObjectName(QStringLiteral("MessPoolUsageWatcherThread"));
    mSendClock.start();
    StartLoggingMessageUsage();
    start(QThread::LowestPriority);
}

cDiagnosticsWatcher::~cDiagnosticsWatcher()
{
    mRunning = false;
    while (!mFinished)
    {
        QThread::msleep(STOP_POLL_MS);
    }
    wait();
    delete mThrower;
    delete mCatcher;
}

void cDiagnosticsWatcher::StartLoggingMessageUsage()
{
    if (mLogToFile)
    {
        mMessPoolLogFileName = QStringLiteral("MessPoolLog:%1.txt")
                                   .arg(QStringLiteral("%1:%2").arg(QDate::currentDate().toString(Qt::TextDate),
                                                                    CreateCurrentTimeString()));
    }
}

void cDiagnosticsWatcher::run()
{
    mThrower = new cEventThrower;
    connect(mThrower, &cEventThrower::EventPing, mCatcher, &cEventCatcher::CatchPing, Qt::QueuedConnection);
    while (mRunning)
    {
        LogEventThreadPing();
        // In short steps, so that the watcher stops promptly.
        for (int slept = 0; slept < mPeriodMs && mRunning; slept += STOP_POLL_MS)
        {
            QThread::msleep(qMin(STOP_POLL_MS, mPeriodMs - slept));
        }
    }
    mFinished = true;
}

void cDiagnosticsWatcher::CatchPing()
{
    QMutexLocker lock(&mTimeMutex);
    mCatchTime = QTime::currentTime();
    mPingDurationMs = mSendClock.elapsed();
    mCaught = true;
}

void cDiagnosticsWatcher::LogEventThreadPing()
{
    if (mCaught)
    {
        mCaught = false;
        mPingOutstanding = false;
        QMutexLocker lock(&mTimeMutex);
        if (mPingDurationMs >= PING_WARNING_THRESHOLD)
        {
            TRACE_DIAGNOSTIC("EventThread ping took: %s  ping called at %s",
                             qPrintable(ConvertLongTimeToString(long(mPingDurationMs))),
                             qPrintable(CreateTimeString(mSendTime)));
        }
        return;
    }
    if (mPingOutstanding)
    {
        ++mPingMissedCount;
        qint64 waited;
        {
            QMutexLocker lock(&mTimeMutex);
            waited = mSendClock.elapsed();
        }
        TRACE_DIAGNOSTIC("EventThreadPing mPingMissedCount: %d -- %s", mPingMissedCount,
                         qPrintable(ConvertLongTimeToString(long(waited))));
        if (mPingMissedCount == 1 || mPingMissedCount % 5 == 0)
        {
            ReportProcess();
        }
        return;
    }
    {
        QMutexLocker lock(&mTimeMutex);
        mSendTime = QTime::currentTime();
        mSendClock.restart();
    }
    mPingOutstanding = true;
    mPingMissedCount = 0;
    mThrower->FireEventPing();
}

QString cDiagnosticsWatcher::GetEventThreadHealth()
{
    QMutexLocker lock(&mTimeMutex);
    if (mPingOutstanding && !mCaught)
    {
        return QStringLiteral("Active EventThread ping has taken: %1  ping called at %2")
            .arg(ConvertLongTimeToString(long(mSendClock.elapsed())), CreateTimeString(mSendTime));
    }
    return QStringLiteral("Last EventThread ping took: %1  ping called at %2")
        .arg(ConvertLongTimeToString(long(mPingDurationMs)), CreateTimeString(mSendTime));
}

void cDiagnosticsWatcher::ReportProcess()
{
    QFile status(PROCESS_STATUS_FILE);
    if (!status.exists())
    {
        return;
    }
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(PROCESS_STATUS_FILE));
        return;
    }
    if (!status.isReadable())
    {
        TRACE_ERROR("Could not read file %s", qPrintable(PROCESS_STATUS_FILE));
        return;
    }
    QString report = QStringLiteral("Report: ");
    QTextStream stream(&status);
    for (QString line = stream.readLine(); !line.isNull(); line = stream.readLine())
    {
        if (line.contains(QLatin1String("Name:")) || line.contains(QLatin1String("State:")) ||
            line.contains(QLatin1String("VmSize:")) || line.contains(QLatin1String("VmHWM:")))
        {
            report += line + QStringLiteral(" -- ");
        }
        else if (line.contains(QLatin1String("Threads:")))
        {
            report += line;
        }
    }
    TRACE_DIAGNOSTIC("%s", qPrintable(report));
}

void cDiagnosticsWatcher::LogEvent(const QString& text)
{
    if (mLogToFile)
    {
        return;
    }
    const QString line = QStringLiteral("%1  --  %2").arg(CreateCurrentTimeString(), text);
    std::printf("*&* LogEvent:  %s\n", qPrintable(line));
    std::fflush(stdout);
}

QString cDiagnosticsWatcher::ConvertLongTimeToString(long milliseconds)
{
    struct sUnit
    {
        long mSize;
        const char* mPattern;
    };
    static constexpr sUnit UNITS[] = {{ONE_WEEK_IN_MS, "%1weeks "},
                                      {ONE_DAY_IN_MS, "%1days "},
                                      {ONE_HOUR_IN_MS, "%1hours "},
                                      {ONE_MIN_IN_MS, "%1min "},
                                      {ONE_SEC_IN_MS, "%1sec "}};
    QString text;
    for (const sUnit& unit : UNITS)
    {
        if (milliseconds >= unit.mSize)
        {
            text += QString::fromLatin1(unit.mPattern).arg(milliseconds / unit.mSize);
            milliseconds %= unit.mSize;
        }
    }
    return text + QStringLiteral("%1ms").arg(milliseconds);
}

QString cDiagnosticsWatcher::CreateTimeString(const QTime& time)
{
    return QStringLiteral("%1:%2:%3-%4")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.msec(), 3, 10, QLatin1Char('0'));
}

QString cDiagnosticsWatcher::CreateCurrentTimeString()
{
    return CreateTimeString(QTime::currentTime());
}
