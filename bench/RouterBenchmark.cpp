// Measures how fast the registry router hands messages from producer threads to
// a network object on the dispatcher thread, against a plain mutex, condition
// variable and queue hand-off of the same messages, and how often either
// allocates per message.

#include "BankTickBenchmark.h"
#include "SurfaceControlsTickBenchmark.h"
#include "BenchAllocations.h"
#include "BenchSink.h"
#include "BenchTiming.h"
#include "ChannelSelectorBenchmark.h"
#include "ConnectionLoadBenchmark.h"
#include "DCABenchmark.h"
#include "DynamicsBenchmark.h"
#include "EventLogBenchmark.h"
#include "GateRampBenchmark.h"
#include "GraphicEQBenchmark.h"
#include "MIDIBenchmark.h"
#include "MeteringBenchmark.h"
#include "MeteringRepeaterBenchmark.h"
#include "MixerBenchmark.h"
#include "SceneBenchmark.h"
#include "SceneHasFiltersBenchmark.h"
#include "SurfaceStripsBenchmark.h"
#include "PatchPointsBenchmark.h"
#include "TransportBenchmark.h"
#include "WidgetBenchmark.h"
#include "PEQGraphBenchmark.h"
#include "QMLIncubationBenchmark.h"
#include "ControlTickBenchmark.h"

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/TVNetMessage.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <queue>
#include <thread>
#include <vector>

namespace
{
std::atomic<bool> gCountAllocations{false};
std::atomic<std::uint64_t> gAllocations{0};

void* CountedAllocate(std::size_t size)
{
    if (gCountAllocations.load(std::memory_order_relaxed))
    {
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory)
    {
        std::fputs("out of memory\n", stderr);
        std::abort();
    }
    return memory;
}

void* CountedAllocateAligned(std::size_t size, std::align_val_t alignment)
{
    if (gCountAllocations.load(std::memory_order_relaxed))
    {
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    const std::size_t align = std::max(std::size_t(alignment), sizeof(void*));
    void* memory = nullptr;
    if (posix_memalign(&memory, align, size == 0 ? align : size) != 0)
    {
        std::fputs("out of memory\n", stderr);
        std::abort();
    }
    return memory;
}
} // namespace

void* operator new(std::size_t size)
{
    return CountedAllocate(size);
}
void* operator new[](std::size_t size)
{
    return CountedAllocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return CountedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return CountedAllocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return CountedAllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return CountedAllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

namespace
{
constexpr std::uint64_t MESSAGES_PER_RUN = 400000;
constexpr int REPEATS = 5;
// Producers stay at most this many messages ahead of delivery, so both
// transports are measured in a steady state rather than filling memory. It is
// below the router's initial ring of 1024 and its 10,000 large messages.
constexpr std::uint64_t WINDOW = 1000;
constexpr auto RUN_TIME_LIMIT = std::chrono::seconds(60);
constexpr UWORD MESSAGE_SIZES[] = {0, 2, 10, 11, 256, 1280};
constexpr int PRODUCER_COUNTS[] = {1, 4};

struct sRunResult
{
    bool mComplete = false;
    double mMessagesPerSecond = 0.0;
    double mAllocationsPerMessage = 0.0;
};

// Waits for the condition until the deadline; producers spin, the main thread
// sleeps so it does not take a core from the threads it measures.
template <typename tCondition> bool WaitUntilDeadline(tCondition condition, tClock::time_point deadline, bool sleep)
{
    for (unsigned round = 0;; ++round)
    {
        if (condition())
        {
            return true;
        }
        if (round % 256 == 0 && tClock::now() > deadline)
        {
            return false;
        }
        if (sleep)
        {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        else
        {
            std::this_thread::yield();
        }
    }
}

cTVNetMessage MakeMessage(UWORD size, UWORD destination)
{
    cTVNetMessage message(size);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = destination;
    message.mSource = destination;
    message.mMethod = PARAMETER_BASE;
    for (int i = 0; i < size; ++i)
    {
        message.SetDataBufferUBYTE(UBYTE(i), i);
    }
    return message;
}

// One run: the producers post their share through post, and the run ends when
// the sink has taken every message. Only the time from the start signal to the
// last arrival is counted, and only allocations made in it.
template <typename tPost>
sRunResult MeasureRun(int producers, UWORD size, cBenchSink& sink, tClock::time_point deadline, tPost post)
{
    const std::uint64_t perProducer = MESSAGES_PER_RUN / producers;
    const std::uint64_t total = perProducer * producers;
    sink.Expect(total, size);

    std::atomic<std::uint64_t> posted{0};
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::atomic<bool> failed{false};
    std::vector<std::thread> threads;
    threads.reserve(producers);
    for (int p = 0; p < producers; ++p)
    {
        threads.emplace_back(
            [&]
            {
                const cTVNetMessage message = MakeMessage(size, sink.GetHandle());
                ready.fetch_add(1);
                if (!WaitUntilDeadline([&] { return go.load(); }, deadline, false))
                {
                    failed = true;
                    return;
                }
                for (std::uint64_t i = 0; i < perProducer; ++i)
                {
                    if (!WaitUntilDeadline(
                            [&] { return posted.load(std::memory_order_relaxed) - sink.Delivered() < WINDOW; },
                            deadline, false))
                    {
                        failed = true;
                        return;
                    }
                    posted.fetch_add(1, std::memory_order_relaxed);
                    post(message);
                }
            });
    }

    sRunResult result;
    if (WaitUntilDeadline([&] { return ready.load() == producers; }, deadline, true))
    {
        gAllocations = 0;
        gCountAllocations = true;
        const tClock::time_point start = tClock::now();
        go = true;
        result.mComplete =
            WaitUntilDeadline([&] { return failed.load() || sink.Complete(); }, deadline, true) && !failed;
        gCountAllocations = false;
        if (result.mComplete)
        {
            const double seconds = std::chrono::duration<double>(sink.LastArrival() - start).count();
            result.mMessagesPerSecond = double(total) / seconds;
            result.mAllocationsPerMessage = double(gAllocations.load()) / double(total);
        }
    }
    else
    {
        failed = true;
    }
    go = true;
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    if (sink.Wrong() > 0)
    {
        std::printf("  %llu messages arrived damaged\n", static_cast<unsigned long long>(sink.Wrong()));
        result.mComplete = false;
    }
    return result;
}

sRunResult MeasureRouter(int producers, UWORD size, cBenchSink& sink)
{
    return MeasureRun(producers, size, sink, tClock::now() + RUN_TIME_LIMIT,
                      [](const cTVNetMessage& message) { SyscallSendMessage(message); });
}

sRunResult MeasureBaseline(int producers, UWORD size, cBenchSink& sink)
{
    std::mutex mutex;
    std::condition_variable condition;
    std::queue<cTVNetMessage> queue;
    const tClock::time_point deadline = tClock::now() + RUN_TIME_LIMIT;
    const std::uint64_t expected = (MESSAGES_PER_RUN / producers) * producers;

    std::thread consumer(
        [&]
        {
            for (std::uint64_t taken = 0; taken < expected; ++taken)
            {
                std::unique_lock<std::mutex> lock(mutex);
                if (!condition.wait_until(lock, deadline, [&] { return !queue.empty(); }))
                {
                    return;
                }
                sink.Take(queue.front());
                queue.pop();
            }
        });
    const sRunResult result = MeasureRun(producers, size, sink, deadline,
                                         [&](const cTVNetMessage& message)
                                         {
                                             {
                                                 std::lock_guard<std::mutex> lock(mutex);
                                                 queue.push(message);
                                             }
                                             condition.notify_one();
                                         });
    consumer.join();
    return result;
}

struct sSummary
{
    bool mComplete = true;
    double mBest = 0.0;
    double mMedian = 0.0;
    double mMostAllocations = 0.0;
};

// The best rate is the run least disturbed by other load on the machine.
sSummary SummariseRuns(std::vector<sRunResult> runs)
{
    sSummary summary;
    for (const sRunResult& run : runs)
    {
        summary.mComplete = summary.mComplete && run.mComplete;
        summary.mMostAllocations = std::max(summary.mMostAllocations, run.mAllocationsPerMessage);
    }
    std::sort(runs.begin(), runs.end(),
              [](const sRunResult& a, const sRunResult& b) { return a.mMessagesPerSecond < b.mMessagesPerSecond; });
    summary.mBest = runs.back().mMessagesPerSecond;
    summary.mMedian = runs[runs.size() / 2].mMessagesPerSecond;
    return summary;
}

void PrintLoad()
{
    if (std::FILE* file = std::fopen("/proc/loadavg", "r"))
    {
        char load[128] = {};
        if (std::fgets(load, sizeof(load), file))
        {
            std::printf("load average: %s", load);
        }
        std::fclose(file);
    }
}

bool RunRouterBenchmark()
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    cBenchSink* sink = new cBenchSink();
    cSyscallThread* dispatcher = new cSyscallThread();
    dispatcher->StartSyscall();

    std::printf("Router hand-off against a mutex, condition variable and queue hand-off\n");
    std::printf("%llu messages a run, at most %llu in flight, %d interleaved runs each, %u hardware threads\n",
                static_cast<unsigned long long>(MESSAGES_PER_RUN), static_cast<unsigned long long>(WINDOW), REPEATS,
                std::thread::hardware_concurrency());
    PrintLoad();
    std::printf("\n%5s %4s %13s %13s %6s %13s %13s %6s %9s %9s\n", "bytes", "prod", "router best", "queue best",
                "ratio", "router median", "queue median", "ratio", "router", "queue");
    std::printf("%5s %4s %13s %13s %6s %13s %13s %6s %9s %9s\n", "", "", "msg/s", "msg/s", "", "msg/s", "msg/s", "",
                "new/msg", "new/msg");

    bool complete = true;
    bool targetMet = true;
    for (const UWORD size : MESSAGE_SIZES)
    {
        for (const int producers : PRODUCER_COUNTS)
        {
            std::vector<sRunResult> routerRuns;
            std::vector<sRunResult> baselineRuns;
            for (int i = 0; i < REPEATS; ++i)
            {
                routerRuns.push_back(MeasureRouter(producers, size, *sink));
                baselineRuns.push_back(MeasureBaseline(producers, size, *sink));
            }
            const sSummary router = SummariseRuns(routerRuns);
            const sSummary baseline = SummariseRuns(baselineRuns);
            if (!router.mComplete || !baseline.mComplete)
            {
                std::printf("%5u %4d  a run did not finish in %lld s\n", unsigned(size), producers,
                            static_cast<long long>(RUN_TIME_LIMIT.count()));
                complete = false;
                continue;
            }
            const double ratio = router.mBest / baseline.mBest;
            const double medianRatio = router.mMedian / baseline.mMedian;
            targetMet = targetMet && ratio >= 0.5 && router.mMostAllocations == 0.0;
            std::printf("%5u %4d %13.0f %13.0f %6.2f %13.0f %13.0f %6.2f %9.4f %9.4f\n", unsigned(size), producers,
                        router.mBest, baseline.mBest, ratio, router.mMedian, baseline.mMedian, medianRatio,
                        router.mMostAllocations, baseline.mMostAllocations);
        }
    }
    std::printf("\nTarget (best router rate at least half the best baseline rate, no allocation per message): %s\n",
                complete && targetMet ? "met" : "not met");
    PrintLoad();

    dispatcher->QuitSyscallAndWait();
    delete dispatcher;
    delete sink;
    UninitialiseSyscall();
    return complete;
}
} // namespace

void StartAllocationCount()
{
    gAllocations = 0;
    gCountAllocations = true;
}

std::uint64_t StopAllocationCount()
{
    gCountAllocations = false;
    return gAllocations.load();
}

namespace
{
struct sInProcessBenchmark
{
    const char* mOption;
    bool (*mRun)();
    // False for a long one, run only when asked for.
    bool mWithAll = true;
};

// Each runs alone when its option is given, and all of them with no argument.
const sInProcessBenchmark IN_PROCESS_BENCHMARKS[] = {
    {"--metering", RunMeteringBenchmark},
    {"--mixer", RunMixerBenchmark},
    {"--dynamics", RunDynamicsBenchmark},
    {"--gate-ramp", RunGateRampBenchmark},
    {"--graphic-eq", RunGraphicEQBenchmark},
    {"--scenes", RunSceneBenchmark},
    {"--dca", RunDCABenchmark},
    {"--channel-selector", RunChannelSelectorBenchmark},
    {"--event-log", RunEventLogBenchmark, false},
    {"--bank-tick", RunBankTickBenchmark, false},
    {"--surface-controls-tick", RunSurfaceControlsTickBenchmark, false},
    {"--scene-has-filters", RunSceneHasFiltersBenchmark, false},
    {"--surface-strips", RunSurfaceStripsBenchmark, false},
    {"--metering-repeater", RunMeteringRepeaterBenchmark, false},
    {"--patch-points", RunPatchPointsBenchmark, false},
};
} // namespace

// No argument runs every benchmark but the widgets', the controls', the MIDI and the event log's; --router,
// --transport, --connection-load, --widgets, --controls, --midi, --peq-graph,
// --qml-incubation or one of the options above runs one.
int main(int argc, char* argv[])
{
    const char* mode = argc == 2 ? argv[1] : "";
    // The widget painting and control benchmarks need a QApplication of their
    // own, so they run alone and only when asked for.
    if (std::strcmp(mode, "--widgets") == 0)
    {
        return RunWidgetBenchmark(argc, argv) ? 0 : 1;
    }
    if (std::strcmp(mode, "--controls") == 0)
    {
        return RunControlTickBenchmark(argc, argv) ? 0 : 1;
    }
    if (std::strcmp(mode, "--peq-graph") == 0)
    {
        return RunPEQGraphBenchmark(argc, argv) ? 0 : 1;
    }
    if (std::strcmp(mode, "--qml-incubation") == 0)
    {
        return RunQMLIncubationBenchmark(argc, argv) ? 0 : 1;
    }
    // MIDI over TCP binds its fixed port: alone, in a private network namespace.
    if (std::strcmp(mode, "--midi") == 0)
    {
        if (!EnterPrivateNetworkNamespace())
        {
            std::printf("\nSKIP: the MIDI benchmark binds the MIDI-over-TCP port and runs only in a private network "
                        "namespace\n");
            return 0;
        }
        QCoreApplication application(argc, argv);
        return RunMIDIBenchmark() ? 0 : 1;
    }
    const bool all = mode[0] == '\0';
    const bool peer = std::strcmp(mode, TRANSPORT_PEER_ARGUMENT) == 0;
    const bool load = std::strcmp(mode, CONNECTION_LOAD_ARGUMENT) == 0;
    bool inProcess = false;
    for (const sInProcessBenchmark& benchmark : IN_PROCESS_BENCHMARKS)
    {
        inProcess = inProcess || std::strcmp(mode, benchmark.mOption) == 0;
    }
    const bool router = std::strcmp(mode, "--transport") != 0 && !peer && !load && !inProcess;
    const bool transport = std::strcmp(mode, "--router") != 0 && !peer && !load && !inProcess;
    const bool privateNetwork = (transport || load) && EnterPrivateNetworkNamespace();
    QCoreApplication application(argc, argv);
    if (peer)
    {
        return RunTransportPeer();
    }
    bool complete = !router || RunRouterBenchmark();
    for (const sInProcessBenchmark& benchmark : IN_PROCESS_BENCHMARKS)
    {
        if ((all && benchmark.mWithAll) || std::strcmp(mode, benchmark.mOption) == 0)
        {
            complete = benchmark.mRun() && complete;
        }
    }
    if (transport && !privateNetwork)
    {
        std::printf("\nSKIP: the transport benchmark binds fixed ports and runs only in a private network "
                    "namespace: run it as root or through tools/netns-run.sh\n");
    }
    else if (transport)
    {
        PrintLoad();
        complete = RunTransportBenchmark() && complete;
    }
    if (load && !privateNetwork)
    {
        std::printf("\nSKIP: the connection load benchmark binds fixed ports and runs only in a private network "
                    "namespace\n");
    }
    else if (load || (transport && all))
    {
        complete = RunConnectionLoadBenchmark() && complete;
    }
    return complete ? 0 : 1;
}
