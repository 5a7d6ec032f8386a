#include "QMLIncubationBenchmark.h"

#include "BenchTiming.h"
#include "TouchScreen/Core/QMLEngineManager.h"
#include "TouchScreen/Core/QMLIncubationController.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace
{
constexpr int ROWS = 1500;
// Bounds the wait for one asynchronous build.
constexpr int BUILD_LIMIT_MS = 60000;

// The shape of the program's large scenes: rows made by a repeater, each row
// a delegate that the engine builds on its own. (A single component's own
// object tree is created in one go, however large, so only delegates and
// loaders let incubation stop between rows.)
QByteArray LargeComponent()
{
    return "import QtQuick 2.12\n"
           "Item {\n"
           "  Repeater {\n"
           "    model: " +
           QByteArray::number(ROWS) +
           "\n"
           "    Rectangle { y: 4 * index; width: 200; height: 4; color: \"#303030\"; Text { text: index; "
           "font.pixelSize: 3 } }\n"
           "  }\n"
           "}\n";
}

// The GUI thread's own processor time: unlike the wall clock it leaves out the
// time other processes of a busy machine take the core.
double ThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

struct sBuildRun
{
    double mLongestGapUs = 0;
    double mTotalUs = 0;
    int mPasses = 0;
    // Every gap between two event-loop passes of the asynchronous builds.
    std::vector<double> mGapsUs;
    double mLongestThreadGapUs = 0;
};

// Runs the event loop with a zero timer beside the engine's until the object
// is built; the longest time between two firings is the longest pass.
sBuildRun BuildAsynchronously(QQmlComponent& component)
{
    sBuildRun run;
    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    QTimer probe;
    probe.setInterval(0);
    tClock::time_point last = tClock::now();
    double lastThread = ThreadMicroseconds();
    const tClock::time_point start = last;
    QObject::connect(&probe, &QTimer::timeout,
                     [&]
                     {
                         const tClock::time_point now = tClock::now();
                         run.mGapsUs.push_back(Microseconds(now - last));
                         run.mLongestGapUs = std::max(run.mLongestGapUs, run.mGapsUs.back());
                         last = now;
                         const double thread = ThreadMicroseconds();
                         run.mLongestThreadGapUs = std::max(run.mLongestThreadGapUs, thread - lastThread);
                         lastThread = thread;
                         ++run.mPasses;
                     });
    probe.start();
    component.create(incubator);
    QElapsedTimer limit;
    limit.start();
    while (!incubator.isReady() && !incubator.isError() && limit.elapsed() < BUILD_LIMIT_MS)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    run.mTotalUs = Microseconds(tClock::now() - start);
    probe.stop();
    delete incubator.object();
    return run;
}

sBuildRun BuildSynchronously(QQmlComponent& component)
{
    sBuildRun run;
    const tClock::time_point start = tClock::now();
    std::unique_ptr<QObject> root(component.create());
    run.mTotalUs = Microseconds(tClock::now() - start);
    run.mLongestGapUs = run.mTotalUs;
    run.mPasses = 1;
    return run;
}
} // namespace

bool RunQMLIncubationBenchmark(int argc, char* argv[])
{
    constexpr int ROUNDS = 20;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RegisterTouchScreenMetaTypes();
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    cQMLIncubationController* controller = cQMLEngineManager::Instance()->GetIncubationController();

    QQmlComponent component(engine);
    component.setData(LargeComponent(), QUrl(QStringLiteral("qrc:/IncubationBenchmark.qml")));
    if (!component.isReady())
    {
        std::printf("\nQML incubation: the component did not compile: %s\n", qPrintable(component.errorString()));
        return false;
    }
    // Once, so both ways start from a compiled component.
    BuildSynchronously(component);

    sBuildRun asynchronous;
    sBuildRun synchronous;
    for (int round = 0; round < ROUNDS; ++round)
    {
        const sBuildRun built = BuildAsynchronously(component);
        asynchronous.mLongestGapUs = std::max(asynchronous.mLongestGapUs, built.mLongestGapUs);
        asynchronous.mLongestThreadGapUs = std::max(asynchronous.mLongestThreadGapUs, built.mLongestThreadGapUs);
        asynchronous.mTotalUs += built.mTotalUs / ROUNDS;
        asynchronous.mPasses += built.mPasses;
        asynchronous.mGapsUs.insert(asynchronous.mGapsUs.end(), built.mGapsUs.begin(), built.mGapsUs.end());
        const sBuildRun blocking = BuildSynchronously(component);
        synchronous.mLongestGapUs = std::max(synchronous.mLongestGapUs, blocking.mLongestGapUs);
        synchronous.mTotalUs += blocking.mTotalUs / ROUNDS;
    }
    QCoreApplication::processEvents();
    const bool idleTimer = controller->GetTimerId() != 0;

    std::printf("\nQML incubation, %d repeated rows (%d items), %d rounds, shared engine\n", ROWS, 2 * ROWS + 2,
                ROUNDS);
    std::printf("  asynchronous: longest event-loop gap %9.1f us = %.1f %% of the %.0f ms tick "
                "(target under 25 %%)\n",
                asynchronous.mLongestGapUs, 100.0 * asynchronous.mLongestGapUs / TICK_PERIOD_US,
                TICK_PERIOD_US / 1000.0);
    std::printf("                longest in the GUI thread's own processor time %9.1f us = %.1f %%\n",
                asynchronous.mLongestThreadGapUs, 100.0 * asynchronous.mLongestThreadGapUs / TICK_PERIOD_US);
    std::vector<double>& gaps = asynchronous.mGapsUs;
    std::sort(gaps.begin(), gaps.end());
    const auto over = std::count_if(gaps.begin(), gaps.end(), [](double gap) { return gap >= TICK_PERIOD_US / 4; });
    std::printf("                median gap %.1f us, 99th percentile %.1f us, %ld of %zu gaps at 5 ms or more\n",
                gaps[gaps.size() / 2], gaps[gaps.size() * 99 / 100], long(over), gaps.size());
    std::printf("                build %9.1f us over about %d event-loop passes\n", asynchronous.mTotalUs,
                asynchronous.mPasses / ROUNDS);
    std::printf("  synchronous:  longest event-loop gap %9.1f us (the whole build)\n", synchronous.mLongestGapUs);
    std::printf("  idle engine runs a timer: %s\n", idleTimer ? "yes" : "no");
    std::printf("  %s\n", asynchronous.mLongestGapUs < TICK_PERIOD_US / 4 && !idleTimer ? "PASS" : "MISS");
    cQMLEngineManager::DeleteInstance();
    return true;
}
