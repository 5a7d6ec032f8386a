#include "MeteringBenchmark.h"
#include "BenchTiming.h"

#include "BenchAllocations.h"
#include "MeterSubscriber.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/MeteringSources.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
constexpr int WARM_UP_TICKS = 50;
constexpr int MEASURED_TICKS = 500;
constexpr UWORD FIRST_METER_BLOCK = 0x1001;
constexpr UWORD LAST_METER_BLOCK = 0x1007;
constexpr UWORD ENABLE_METERING = 0x1000;
constexpr UWORD RTA_METER_DATA = 0x1012;
constexpr UWORD RTA_SONOGRAM_DATA = 0x1013;

struct sTickPhase
{
    double mMicroseconds = 0.0;
    std::uint64_t mAllocations = 0;
};

struct sResult
{
    sTickPhase mBuild;
    sTickPhase mDeliver;
    sTickPhase mTick;
    double mBytesPerTick = 0.0;
};

sResult MeasureSubscribers(int count)
{
    cNetObject* metering = gRegistryRouter->FindLocalObject("Metering Sources");
    cNetObject* rta = gRegistryRouter->FindLocalObject("RTA Control Manager");
    auto* sources = dynamic_cast<cMeteringSources*>(metering);
    sResult result;
    if (!sources || !rta)
    {
        std::printf("  the rack has no \"Metering Sources\" or \"RTA Control Manager\"\n");
        return result;
    }
    std::vector<std::unique_ptr<cMeterSubscriber>> subscribers;
    for (int i = 0; i < count; ++i)
    {
        const QByteArray name = QByteArray("Bench Meter View ") + QByteArray::number(i);
        subscribers.emplace_back(new cMeterSubscriber(name.constData()));
        for (UWORD method = FIRST_METER_BLOCK; method <= LAST_METER_BLOCK; ++method)
        {
            subscribers.back()->Subscribe(*metering, method);
        }
        subscribers.back()->Subscribe(*rta, RTA_METER_DATA);
        subscribers.back()->Subscribe(*rta, RTA_SONOGRAM_DATA);
    }
    subscribers.front()->SendByte(*metering, ENABLE_METERING, 1);
    gRegistryRouter->SyscallPoll();

    for (int tick = 0; tick < WARM_UP_TICKS; ++tick)
    {
        gRegistryRouter->RegistryTick();
        gRegistryRouter->SyscallPoll();
    }
    std::uint64_t bytesBefore = 0;
    for (const auto& subscriber : subscribers)
    {
        bytesBefore += subscriber->Bytes();
    }

    // Building and delivering apart: the blocks and records are built and
    // handed to the router, then the router delivers them.
    for (int tick = 0; tick < MEASURED_TICKS; ++tick)
    {
        StartAllocationCount();
        const tClock::time_point start = tClock::now();
        sources->GetMeters();
        const tClock::time_point built = tClock::now();
        result.mBuild.mAllocations += StopAllocationCount();
        StartAllocationCount();
        gRegistryRouter->SyscallPoll();
        result.mDeliver.mMicroseconds += Microseconds(tClock::now() - built);
        result.mDeliver.mAllocations += StopAllocationCount();
        result.mBuild.mMicroseconds += Microseconds(built - start);
    }
    result.mBuild.mMicroseconds /= MEASURED_TICKS;
    result.mDeliver.mMicroseconds /= MEASURED_TICKS;

    std::uint64_t bytesAfter = 0;
    for (const auto& subscriber : subscribers)
    {
        bytesAfter += subscriber->Bytes();
    }
    result.mBytesPerTick = double(bytesAfter - bytesBefore) / MEASURED_TICKS;

    // The whole engine tick: every ticked object of the rack, then delivery.
    for (int tick = 0; tick < MEASURED_TICKS; ++tick)
    {
        StartAllocationCount();
        const tClock::time_point start = tClock::now();
        gRegistryRouter->RegistryTick();
        gRegistryRouter->SyscallPoll();
        result.mTick.mMicroseconds += Microseconds(tClock::now() - start);
        result.mTick.mAllocations += StopAllocationCount();
    }
    result.mTick.mMicroseconds /= MEASURED_TICKS;

    subscribers.front()->SendByte(*metering, ENABLE_METERING, 0);
    gRegistryRouter->SyscallPoll();
    subscribers.clear();
    gRegistryRouter->SyscallPoll();
    return result;
}
} // namespace

bool RunMeteringBenchmark()
{
    constexpr long long IMAGE_SIZE = 0x200000;
    constexpr double TARGET_SHARE = 0.10;

    QTemporaryDir folder;
    if (!folder.isValid())
    {
        std::printf("\nMetering: no temporary folder for the rack's storage image\n");
        return false;
    }
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, true);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool complete = true;
    double worstTickShare = 0.0;
    {
        // The rack as its root builds it, without hardware: the same objects tick.
        cNonVolatileStorageManager storage(folder.filePath("sram.bin"), IMAGE_SIZE, false, true);
        cKRIdentification identification(nullptr, storage);
        gKRIdentification = &identification;
        cReridOdoSceneSafesOrRecallFilter updateFilter;
        cQSnakeStatusManager* slotManagers[3] = {};
        std::unique_ptr<cAudioCoreRX> core(
            new cAudioCoreRX(nullptr, nullptr, storage, updateFilter, nullptr, nullptr, slotManagers, false, nullptr));
        identification.SetACDM(core.get());
        gRegistryRouter->SyscallPoll();
        std::printf("\nRack action tick with metering and RTA published (%d ticks a run; per tick)\n", MEASURED_TICKS);
        std::printf("%4s %10s %8s %11s %8s %10s %8s %11s %7s\n", "subs", "build us", "allocs", "deliver us", "allocs",
                    "tick us", "allocs", "bytes", "% tick");
        for (int count : {1, 10})
        {
            const sResult result = MeasureSubscribers(count);
            complete = complete && result.mBytesPerTick > 0.0;
            const double share = result.mTick.mMicroseconds / TICK_PERIOD_US;
            worstTickShare = count == 10 ? share : worstTickShare;
            std::printf("%4d %10.1f %8.2f %11.1f %8.2f %10.1f %8.2f %11.0f %6.2f%%\n", count,
                        result.mBuild.mMicroseconds, double(result.mBuild.mAllocations) / MEASURED_TICKS,
                        result.mDeliver.mMicroseconds, double(result.mDeliver.mAllocations) / MEASURED_TICKS,
                        result.mTick.mMicroseconds, double(result.mTick.mAllocations) / MEASURED_TICKS,
                        result.mBytesPerTick, 100.0 * share);
        }
        identification.SetACDM(nullptr);
        core.reset();
        gKRIdentification = nullptr;
    }
    UninitialiseSyscall();
    std::printf("build: converting and packing the blocks and records and handing them to the router; deliver: the "
                "router handing them to the subscribers; tick: the registry tick of every ticked rack object plus "
                "delivery.\n");
    std::printf("Target (one tick's engine work under %.0f %% of the 20 ms tick with 10 subscribers): %s\n",
                100.0 * TARGET_SHARE, complete && worstTickShare < TARGET_SHARE ? "met" : "missed");
    return complete;
}
