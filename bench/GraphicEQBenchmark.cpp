#include "GraphicEQBenchmark.h"
#include "BenchTiming.h"

#include "BenchAllocations.h"
#include "MeterSubscriber.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/FPGAMixProc.h"
#include "ReridOdo/Core/GraphicEQBandErrorApproximationConsts.h"
#include "ReridOdo/Core/GraphicEQDriver.h"
#include "ReridOdo/Core/GraphicEQUnit.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
constexpr int UNITS = 64;
constexpr int WARM_UP_ROUNDS = 5;
constexpr int MEASURED_ROUNDS = 100;

struct sUnitsTick
{
    double mMicroseconds = 0.0;
    std::uint64_t mAllocations = 0;
};

// Every fader of every unit to a new gain, as surface and screen moves arrive
// between two ticks.
void MoveAllFaders(std::vector<std::unique_ptr<cGraphicEQDriver>>& drivers, int round, cTVNetMessage& message)
{
    message.SetLength(2);
    message.mConnectionId = 0;
    message.mSource = 0;
    for (auto& driver : drivers)
    {
        cGraphicEQUnit* unit = driver->GetGraphicEQUnit();
        message.mDestination = unit->GetHandle();
        for (int b = 0; b < cGraphicEQUnit::NUMBER_OF_BANDS; ++b)
        {
            // Alternating boosts and cuts that change every round.
            const SWORD gain = SWORD(((b + round) % 2 ? 1 : -1) * (256 + 64 * ((b + round) % 7)));
            message.mMethod = UWORD(0x1000 + cGraphicEQUnit::P_FADER + b);
            message.SetDataBufferUWORD(GainToUWORD(gain), 0);
            unit->EntrypointMessage(message);
        }
    }
}

sUnitsTick TickAllUnits(std::vector<std::unique_ptr<cGraphicEQDriver>>& drivers)
{
    sUnitsTick phase;
    StartAllocationCount();
    const tClock::time_point start = tClock::now();
    for (auto& driver : drivers)
    {
        driver->GetGraphicEQUnit()->ActionTick();
    }
    phase.mMicroseconds = std::chrono::duration<double, std::micro>(tClock::now() - start).count();
    phase.mAllocations = StopAllocationCount();
    return phase;
}
} // namespace

bool RunGraphicEQBenchmark()
{
    constexpr long long IMAGE_SIZE = 0x200000;
    constexpr double TARGET_SHARE = 0.25;

    QTemporaryDir folder;
    if (!folder.isValid())
    {
        std::printf("\nGraphic EQ: no temporary folder for the storage image\n");
        return false;
    }
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    gRegistryRouter->SetSyscallPollCanRun(true);
    CreateGraphicEQConstants();
    sUnitsTick moved;
    sUnitsTick idle;
    std::uint64_t messages = 0;
    {
        cNonVolatileStorageManager storage(folder.filePath("sram.bin"), IMAGE_SIZE, false, true);
        cUSBDriverFDSP fdsp(nullptr);
        cFPGAMixProc mix(&fdsp);
        std::vector<std::unique_ptr<cGraphicEQDriver>> drivers;
        cMeterSubscriber view("Bench Graphic EQ View");
        for (int n = 0; n < UNITS; ++n)
        {
            const QByteArray name = QByteArray("Graphic EQ, Bench Channel ") + QByteArray::number(n + 1);
            drivers.emplace_back(new cGraphicEQDriver(name.constData(), &mix, ULONG(n * 256 + 23), ULONG(n * 256 + 163),
                                                      ULONG(n * 256 + 164), storage, true));
            cGraphicEQUnit* unit = drivers.back()->GetGraphicEQUnit();
            view.Subscribe(*unit, UWORD(0x1000 + cGraphicEQUnit::P_BAND_COEFFICIENTS));
            for (int b = 0; b < cGraphicEQUnit::NUMBER_OF_BANDS; ++b)
            {
                view.Subscribe(*unit, UWORD(0x1000 + cGraphicEQUnit::P_FADER_AND_COEFFICIENTS + b));
            }
        }
        gRegistryRouter->SyscallPoll();
        cTVNetMessage fader;
        for (int round = 0; round < WARM_UP_ROUNDS + MEASURED_ROUNDS; ++round)
        {
            MoveAllFaders(drivers, round, fader);
            const std::uint64_t before = view.Messages();
            const sUnitsTick busy = TickAllUnits(drivers);
            gRegistryRouter->SyscallPoll();
            const sUnitsTick quiet = TickAllUnits(drivers);
            gRegistryRouter->SyscallPoll();
            if (round >= WARM_UP_ROUNDS)
            {
                moved.mMicroseconds += busy.mMicroseconds;
                moved.mAllocations += busy.mAllocations;
                idle.mMicroseconds += quiet.mMicroseconds;
                idle.mAllocations += quiet.mAllocations;
                messages += view.Messages() - before;
            }
        }
        drivers.clear();
        gRegistryRouter->SyscallPoll();
    }
    UninitialiseSyscall();
    const double movedUs = moved.mMicroseconds / MEASURED_ROUNDS;
    const double idleUs = idle.mMicroseconds / MEASURED_ROUNDS;
    std::printf("\nGraphic EQ action tick, %d units, all 28 faders of each moved (%d ticks a run)\n", UNITS,
                MEASURED_ROUNDS);
    std::printf("%-22s %12s %12s %10s %8s\n", "", "per unit us", "64 units us", "allocs", "% tick");
    std::printf("%-22s %12.2f %12.1f %10.1f %7.2f%%\n", "all faders moved", movedUs / UNITS, movedUs,
                double(moved.mAllocations) / MEASURED_ROUNDS, 100.0 * movedUs / TICK_PERIOD_US);
    std::printf("%-22s %12.3f %12.2f %10.1f %7.3f%%\n", "nothing pending", idleUs / UNITS, idleUs,
                double(idle.mAllocations) / MEASURED_ROUNDS, 100.0 * idleUs / TICK_PERIOD_US);
    std::printf("informs delivered per tick: %.0f\n", double(messages) / MEASURED_ROUNDS);
    const bool met = movedUs / TICK_PERIOD_US < TARGET_SHARE && moved.mAllocations == 0;
    std::printf("Target (the 64-unit worst case under %.0f %% of the 20 ms tick, no allocation in the tick): %s\n",
                100.0 * TARGET_SHARE, met ? "met" : "missed");
    return messages > 0;
}
