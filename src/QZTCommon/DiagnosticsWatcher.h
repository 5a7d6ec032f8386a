#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QTime>
#include <atomic>

class cEventCatcher;
class cEventThrower;

// Watches whether the event loop of the thread that creates it stays
// responsive: pings it every other check and traces slow pings, and pings
// still unanswered at a check together with a short report of the process.
class cDiagnosticsWatcher : public QThread
{
    Q_OBJECT

public:
    static constexpr int LOGING_PERIOD = 5;
    static constexpr int PING_WARNING_THRESHOLD = 250;
    static constexpr long ONE_SEC_IN_MS = 1000;
    static constexpr long ONE_MIN_IN_MS = 60000;
    static constexpr long ONE_HOUR_IN_MS = 3600000;
    static constexpr long ONE_DAY_IN_MS = 86400000;
    static constexpr long ONE_WEEK_IN_MS = 604800000;

    // periodMs: time between two checks.
    explicit cDiagnosticsWatcher(bool logToFile, int periodMs = LOGING_PERIOD * 1000);
    // Blocks until the watcher's loop has ended.
    ~cDiagnosticsWatcher() override;

    void StartLoggingMessageUsage();
    void StopLoggingMessageUsage() {}
    void LogEventThreadPing();
    // The watched loop has handled the ping.
    void CatchPing();
    QString GetEventThreadHealth();
    void LogEvent(const QString& text);
    QString GetMessPoolLogFileName() const { return mMessPoolLogFileName; }

    static QString ConvertLongTimeToString(long milliseconds);
    static QString CreateTimeString(const QTime& time);
    static QString CreateCurrentTimeString();
    static void ResetBuffer(char* buffer) { buffer[0] = '\0'; }

protected:
    void run() override;

private:
    void ReportProcess();

    const bool mLogToFile;
    const int mPeriodMs;
    std::atomic<bool> mRunning{true};
    std::atomic<bool> mFinished{false};
    cEventThrower* mThrower = nullptr;
    cEventCatcher* mCatcher;
    std::atomic<bool> mPingOutstanding{false};
    std::atomic<bool> mCaught{false};
    // Guards the times, shared by the watcher's thread and the watched loop.
    QMutex mTimeMutex;
    // The time of day is only shown; durations come from the monotonic clock,
    // so a ping across midnight or a clock change is still timed right.
    QTime mSendTime;
    QTime mCatchTime;
    QElapsedTimer mSendClock;
    qint64 mPingDurationMs = 0;
    int mPingMissedCount = 0;
    QString mMessPoolLogFileName;
};
