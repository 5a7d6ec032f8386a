#include "GateRampBenchmark.h"
#include "BenchTiming.h"

#include "BenchAllocations.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/Gate.h"
#include "ReridOdo/Core/InputChannel.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>

namespace
{
constexpr int INPUTS = 128;
// 30 dB apart, so a ramp never lands within one tick.
constexpr SWORD LOW_THRESHOLD = -12800;
constexpr SWORD HIGH_THRESHOLD = -5120;

// Sends every gate a new threshold as a message from outside, as views do.
void SendThresholds(cAudioCoreRX& core, SWORD threshold)
{
    cTVNetMessage message(2);
    message.SetDataBufferUWORD(GainToUWORD(threshold), 0);
    message.mConnectionId = 0;
    message.mSource = 0xFFFF;
    message.mMethod = cGate::THRESHOLD;
    for (int input = 0; input < INPUTS; ++input)
    {
        message.mDestination = core.GetInputChannel(input)->GetGate()->GetHandle();
        gRegistryRouter->PostLocalMessage(message);
    }
    gRegistryRouter->SyscallPoll();
}

int RampingGates(cAudioCoreRX& core)
{
    int ramping = 0;
    for (int input = 0; input < INPUTS; ++input)
    {
        ramping += core.GetInputChannel(input)->GetGate()->ShouldRampThresholds() ? 1 : 0;
    }
    return ramping;
}
} // namespace

bool RunGateRampBenchmark()
{
    constexpr long long IMAGE_SIZE = 0x200000;
    constexpr int MEASURED_TICKS = 500;
    constexpr double TARGET_SHARE = 0.10;

    QTemporaryDir folder;
    if (!folder.isValid())
    {
        std::printf("\nGate ramp: no temporary folder for the rack's storage image\n");
        return false;
    }
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, true);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool complete = true;
    double microseconds = 0.0;
    std::uint64_t allocations = 0;
    {
        cNonVolatileStorageManager storage(folder.filePath("sram.bin"), IMAGE_SIZE, false, true);
        cKRIdentification identification(nullptr, storage);
        gKRIdentification = &identification;
        cReridOdoSceneSafesOrRecallFilter updateFilter;
        cQSnakeStatusManager* slotManagers[3] = {};
        std::unique_ptr<cAudioCoreRX> core(
            new cAudioCoreRX(nullptr, nullptr, storage, updateFilter, nullptr, nullptr, slotManagers, false, nullptr));
        identification.SetACDM(core.get());
        gRegistryRouter->SyscallPoll();
        for (int tick = 0; tick < MEASURED_TICKS; ++tick)
        {
            // A new target every tick keeps all 128 ramps going.
            SendThresholds(*core, tick % 2 ? LOW_THRESHOLD : HIGH_THRESHOLD);
            complete = complete && RampingGates(*core) == INPUTS;
            StartAllocationCount();
            const tClock::time_point start = tClock::now();
            gRegistryRouter->RegistryTick();
            gRegistryRouter->SyscallPoll();
            microseconds += std::chrono::duration<double, std::micro>(tClock::now() - start).count();
            allocations += StopAllocationCount();
        }
        identification.SetACDM(nullptr);
        core.reset();
        gKRIdentification = nullptr;
    }
    UninitialiseSyscall();
    const double perTick = microseconds / MEASURED_TICKS;
    const double share = perTick / TICK_PERIOD_US;
    std::printf("\nRack action tick with all %d gate thresholds ramping (%d ticks)\n", INPUTS, MEASURED_TICKS);
    std::printf("%10s %8s %7s\n", "tick us", "allocs", "% tick");
    std::printf("%10.1f %8.2f %6.2f%%\n", perTick, double(allocations) / MEASURED_TICKS, 100.0 * share);
    std::printf("tick: the registry tick of every ticked rack object, three threshold words per gate, plus "
                "delivery.\n");
    std::printf("Target (one tick's engine work under %.0f %% of the 20 ms tick): %s\n", 100.0 * TARGET_SHARE,
                complete && share < TARGET_SHARE ? "met" : "missed");
    return complete;
}
