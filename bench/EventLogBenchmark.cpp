#include "EventLogBenchmark.h"
#include "BenchTiming.h"

#include "Common/Qt/ThreadController.h"
#include "QZTCommon/FileEventLogger.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

namespace
{
constexpr int THREADS = 4;
constexpr int EVENTS_PER_SECOND = 10000;
constexpr int SECONDS = 10;
constexpr int EVENTS_PER_THREAD = EVENTS_PER_SECOND / THREADS * SECONDS;
constexpr double TARGET_COST_RATIO = 2.0;
constexpr double TARGET_BUSY_SHARE = 0.10;

// The plain post the logger's report is measured against.
class cIdleWorker : public QObject
{
    Q_OBJECT

public:
    std::atomic<int> mReceived{0};

signals:
    void Post(sTraceEvent event);

public slots:
    void Take(sTraceEvent) { ++mReceived; }
};

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Runs the report on four paced threads and returns the mean time of a call
// in microseconds.
double RunPacedReports(const std::function<void(int thread, int index)>& report)
{
    std::array<double, THREADS> spent{};
    std::vector<std::thread> threads;
    const auto period = std::chrono::microseconds(1000000 * THREADS / EVENTS_PER_SECOND);
    for (int thread = 0; thread < THREADS; ++thread)
    {
        threads.emplace_back(
            [thread, period, &report, &spent]
            {
                auto next = tClock::now();
                for (int index = 0; index < EVENTS_PER_THREAD; ++index)
                {
                    std::this_thread::sleep_until(next);
                    next += period;
                    const auto start = tClock::now();
                    report(thread, index);
                    spent[thread] += std::chrono::duration<double, std::micro>(tClock::now() - start).count();
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    double total = 0;
    for (double value : spent)
    {
        total += value;
    }
    return total / (THREADS * EVENTS_PER_THREAD);
}
} // namespace

bool RunEventLogBenchmark()
{
    std::printf("\nEvent log: %d threads, %d events/s in all, %d s\n", THREADS, EVENTS_PER_SECOND, SECONDS);
    sTraceEvent::RegisterMetaTypes();
    QTemporaryDir folder;

    // The plain post: the same record through a queued signal to an idle worker.
    QThread baselineThread;
    baselineThread.start();
    auto* worker = new cIdleWorker;
    QObject::connect(worker, &cIdleWorker::Post, worker, &cIdleWorker::Take, Qt::QueuedConnection);
    worker->moveToThread(&baselineThread);
    sTraceEvent record;
    record.SetText("benchmark event 0123456789");
    const double postUs = RunPacedReports([worker, &record](int, int) { emit worker->Post(record); });
    while (worker->mReceived < THREADS * EVENTS_PER_THREAD)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    QObject::connect(&baselineThread, &QThread::finished, worker, &QObject::deleteLater);
    baselineThread.quit();
    baselineThread.wait();

    cThreadController loggerThread(QThread::NormalPriority);
    auto* logger = new cFileEventLogger(QDir(folder.path() + "/EventLogs"), QStringLiteral("CadenzorEventLog.log"),
                                        QDir(folder.path() + "/Export"));
    std::array<int, THREADS> lastIndex;
    lastIndex.fill(-1);
    std::atomic<int> outOfOrder{0};
    std::atomic<int> arrived{0};
    // Direct: runs on the logger's thread as each event is added.
    QObject::connect(
        logger, &cBaseEventLogger::EventOccurred, logger,
        [&lastIndex, &outOfOrder, &arrived](const sTraceEvent& event)
        {
            int thread = 0;
            int index = 0;
            if (std::sscanf(event.mText, "thread %d event %d", &thread, &index) == 2 && thread >= 0 && thread < THREADS)
            {
                outOfOrder += index <= lastIndex[size_t(thread)] ? 1 : 0;
                lastIndex[size_t(thread)] = index;
            }
            ++arrived;
        },
        Qt::DirectConnection);
    loggerThread.SetThreadWorkerAndStartThread(logger);
    logger->WaitForInitComplete(10000);

    double cpuStart = 0;
    QMetaObject::invokeMethod(
        logger, [&cpuStart] { cpuStart = ThreadCpuSeconds(); }, Qt::BlockingQueuedConnection);
    const auto wallStart = tClock::now();

    // Counts the batches as the main file grows.
    std::atomic<bool> watching{true};
    std::atomic<int> flushes{0};
    const QString mainFile = logger->MainFilePath();
    std::thread watcher(
        [&watching, &flushes, &mainFile]
        {
            qint64 size = QFileInfo(mainFile).size();
            while (watching)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                const qint64 now = QFileInfo(mainFile).size();
                flushes += now != size ? 1 : 0;
                size = now;
            }
        });

    const double reportUs = RunPacedReports(
        [logger](int thread, int index)
        {
            char text[64];
            std::snprintf(text, sizeof(text), "thread %d event %d", thread, index);
            logger->EventLoggerReportEvent(text);
        });
    while (arrived < THREADS * EVENTS_PER_THREAD)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    double cpuEnd = 0;
    QMetaObject::invokeMethod(
        logger, [&cpuEnd] { cpuEnd = ThreadCpuSeconds(); }, Qt::BlockingQueuedConnection);
    const double wallSeconds = std::chrono::duration<double>(tClock::now() - wallStart).count();
    watching = false;
    watcher.join();

    const double busy = (cpuEnd - cpuStart) / wallSeconds;
    std::printf("  plain queued post:        %.2f us a call\n", postUs);
    std::printf("  event report:             %.2f us a call (%.2f x the post, target <= %.1f x) %s\n", reportUs,
                reportUs / postUs, TARGET_COST_RATIO, reportUs <= TARGET_COST_RATIO * postUs ? "OK" : "OVER");
    std::printf("  logger thread busy:       %.1f %% (target < %.0f %%) %s\n", busy * 100, TARGET_BUSY_SHARE * 100,
                busy < TARGET_BUSY_SHARE ? "OK" : "OVER");
    std::printf("  main file growths:        %.2f a second (one flush a second, plus full-list flushes)\n",
                flushes / wallSeconds);
    std::printf("  events out of order:      %d of %d\n", outOfOrder.load(), arrived.load());
    return outOfOrder == 0;
}

#include "EventLogBenchmark.moc"
