#include "PatchPointsBenchmark.h"

#include "BenchAllocations.h"
#include "BenchTiming.h"
#include "ProcessUsage.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePointParent.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
constexpr int RUNS = 200;
constexpr int TASKS = 5000;
constexpr double BUSY_TICK_LIMIT = 0.01;
constexpr double FULL_TICK_LIMIT = 0.25;
constexpr double BASELINE_RATIO = 3.0;
using tManager = cAudioSendReceivePointManager;

// Stands in for the rack's channel mapper: counts what the manager sends.
class cTableSink : public cNetObject
{
public:
    cTableSink() : cNetObject("Bench Channel Mapper", 0x200) {}
    ~cTableSink() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            ++mMessages;
            mBytes += message.GetLength();
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void Subscribe(const cNetObject& publisher)
    {
        for (int parameter = 0; parameter < tManager::NUMBER_OF_PARAMETERS; ++parameter)
        {
            cTVNetMessage message(10);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = publisher.GetHandle();
            message.mSource = mHandle;
            message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
            const UWORD method = UWORD(PARAMETER_BASE + parameter);
            message.SetDataBufferUWORD(0, 0);
            message.SetDataBufferUWORD(mHandle, 2);
            message.SetDataBufferUWORD(method, 4);
            message.SetDataBufferUWORD(method, 6);
            message.SetDataBufferUBYTE(0, 8);
            message.SetDataBufferUBYTE(0, 9);
            gRegistryRouter->PostLocalMessage(message);
        }
    }
    void Reset()
    {
        mMessages = 0;
        mBytes = 0;
    }

    int mMessages = 0;
    long mBytes = 0;
};

// Holds the change bracket open from its own thread until released.
class cBlockingParent : public cAudioReceivePointParent
{
public:
    cBlockingParent() : cAudioReceivePointParent(POINT_PARENT_CHANNEL) {}
    void ReceivePointUpdated() override {}
    void ValidateReceivePointChanges() override
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mInside = true;
        mChanged.notify_all();
        mChanged.wait(lock, [this] { return mRelease; });
    }
    void WaitUntilInside()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [this] { return mInside; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mRelease = true;
        mChanged.notify_all();
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mInside = false;
    bool mRelease = false;
};

struct sTiming
{
    double mMedianUs;
    long mBytes;
    int mMessages;
};

// Patches one point of each type given, so that the next tick sends their tables.
void Dirty(tManager& manager, const std::vector<int>& types, int round)
{
    QList<sASRPMTask> tasks;
    for (const int type : types)
    {
        tasks << manager.CreateTaskSetTargetToHaveSource(eAudioTargetType(type), 0, SOURCE_RERIDODO_INPUT,
                                                         UWORD(round % 64));
    }
    manager.PerformTasks(tasks);
}

sTiming TimeTicks(tManager& manager, cTableSink& sink, const std::vector<int>& types)
{
    std::vector<double> times;
    sink.Reset();
    for (int run = 0; run < RUNS; ++run)
    {
        Dirty(manager, types, run);
        const auto start = tClock::now();
        manager.ActionTick();
        times.push_back(Microseconds(tClock::now() - start));
        gRegistryRouter->SyscallPoll();
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], sink.mBytes / RUNS, sink.mMessages / RUNS};
}

// The same tables written by a plain loop into one buffer.
double BaselineUs(const tManager& manager, const std::vector<int>& types)
{
    std::vector<unsigned char> buffer(768);
    std::vector<double> times;
    for (int run = 0; run < RUNS; ++run)
    {
        const auto start = tClock::now();
        for (const int type : types)
        {
            const int count = tManager::GetNumberOfReceivePoints(eAudioTargetType(type));
            buffer.resize(std::max<size_t>(buffer.size(), size_t(count) * 3));
            for (int i = 0; i < count; ++i)
            {
                const sAudioSource source =
                    manager.GetReceivePoint(eAudioTargetType(type), UWORD(i))->GetSendPoint()->GetKey();
                buffer[3 * i] = static_cast<unsigned char>(source.mSourceType);
                buffer[3 * i + 1] = static_cast<unsigned char>(source.mSourceNumber >> 8);
                buffer[3 * i + 2] = static_cast<unsigned char>(source.mSourceNumber);
            }
        }
        times.push_back(Microseconds(tClock::now() - start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
} // namespace

bool RunPatchPointsBenchmark()
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool pass = true;
    {
        const long before = cProcessUsage::ResidentKiB();
        StartAllocationCount();
        const auto buildStart = tClock::now();
        auto manager = std::make_unique<tManager>("Audio Send Receive Point Manager");
        const double buildMs = Microseconds(tClock::now() - buildStart) / 1000.0;
        const auto allocations = StopAllocationCount();
        std::printf("\nPatch points: building the point manager took %.1f ms, %llu allocations, %ld KiB resident\n",
                    buildMs, static_cast<unsigned long long>(allocations), cProcessUsage::ResidentKiB() - before);

        cTableSink sink;
        sink.Subscribe(*manager);
        gRegistryRouter->SyscallPoll();

        std::vector<int> everyType;
        for (int type = 0; type < tManager::NUMBER_OF_TARGET_TYPES; ++type)
        {
            if (tManager::ParameterOfTargetType(type) >= 0)
            {
                everyType.push_back(type);
            }
        }
        const sTiming idle = TimeTicks(*manager, sink, {});
        const sTiming one = TimeTicks(*manager, sink, {TARGET_GVNX_MAIN_OUTPUT});
        const sTiming every = TimeTicks(*manager, sink, everyType);
        const double baseline = BaselineUs(*manager, everyType);
        std::printf("  tick, nothing dirty:      %8.2f us  %6ld bytes  %2d messages\n", idle.mMedianUs, idle.mBytes,
                    idle.mMessages);
        std::printf("  tick, one type dirty:     %8.2f us  %6ld bytes  %2d messages\n", one.mMedianUs, one.mBytes,
                    one.mMessages);
        std::printf("  tick, every type dirty:   %8.2f us  %6ld bytes  %2d messages (%.1f %% of the tick)\n",
                    every.mMedianUs, every.mBytes, every.mMessages, 100.0 * every.mMedianUs / TICK_PERIOD_US);
        std::printf("  baseline, plain encoding: %8.2f us (ratio %.2f, target at most %.1f)\n", baseline,
                    every.mMedianUs / baseline, BASELINE_RATIO);
        pass =
            pass && every.mMedianUs < FULL_TICK_LIMIT * TICK_PERIOD_US && every.mMedianUs <= BASELINE_RATIO * baseline;

        // A tick while another thread is inside a change bracket.
        Dirty(*manager, everyType, 1);
        cBlockingParent parent;
        parent.ClaimChildTarget(TARGET_INPUT_SOURCE_A, 0, manager.get(), true);
        std::thread holder(
            [&manager]
            { manager->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 0, SOURCE_RERIDODO_INPUT, 3); });
        parent.WaitUntilInside();
        std::vector<double> busy;
        for (int run = 0; run < RUNS; ++run)
        {
            const auto start = tClock::now();
            manager->ActionTick();
            busy.push_back(Microseconds(tClock::now() - start));
        }
        parent.Release();
        holder.join();
        parent.ReleaseAllReceivePoints();
        std::sort(busy.begin(), busy.end());
        const double busyUs = busy[busy.size() / 2];
        std::printf("  tick, bracket held:       %8.2f us  (%.3f %% of the tick, target under 1 %%)\n", busyUs,
                    100.0 * busyUs / TICK_PERIOD_US);
        pass = pass && busyUs < BUSY_TICK_LIMIT * TICK_PERIOD_US;
        manager->ActionTick();
        gRegistryRouter->SyscallPoll();

        // 5,000 tasks over every type, then the tick that sends them.
        QList<sASRPMTask> tasks;
        for (int i = 0; i < TASKS; ++i)
        {
            const eAudioTargetType type = eAudioTargetType(1 + i % (tManager::NUMBER_OF_TARGET_TYPES - 1));
            tasks << manager->CreateTaskSetTargetToHaveSource(type, UWORD(i % tManager::GetNumberOfReceivePoints(type)),
                                                              SOURCE_GVNX_INPUT, UWORD(i % 512));
        }
        const auto tasksStart = tClock::now();
        manager->PerformTasks(tasks);
        const double tasksMs = Microseconds(tClock::now() - tasksStart) / 1000.0;
        sink.Reset();
        const auto tickStart = tClock::now();
        manager->ActionTick();
        const double tickUs = Microseconds(tClock::now() - tickStart);
        gRegistryRouter->SyscallPoll();
        std::printf("  %d tasks: %.2f ms; the next tick %.2f us sent %d messages, %ld bytes (at most %d "
                    "types)\n",
                    TASKS, tasksMs, tickUs, sink.mMessages, sink.mBytes, int(everyType.size()));
        pass = pass && sink.mMessages <= int(everyType.size());
    }
    UninitialiseSyscall();
    std::printf("  %s\n", pass ? "PASS" : "FAIL");
    return pass;
}
