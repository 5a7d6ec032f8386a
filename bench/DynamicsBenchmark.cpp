#include "DynamicsBenchmark.h"
#include "BenchTiming.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/DynamicsManager.h"
#include "ReridOdo/Core/DynamicsUnit.h"
#include "ReridOdo/Core/FPGADynProc.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

#include <QMap>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace
{
constexpr int MESSAGES_PER_TICK = 100;

void TickAll(cDynamicsManager& manager)
{
    for (int unit = 0; unit < cDynamicsManager::NUMBER_OF_UNITS; ++unit)
    {
        manager.GetUnit(unit)->ActionTick();
    }
}

void Post(cNetObject& target, UWORD method, UWORD word)
{
    cTVNetMessage message(2);
    message.SetDataBufferUWORD(word, 0);
    message.mConnectionId = 0;
    message.mDestination = target.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    gRegistryRouter->PostLocalMessage(message);
}

// Writes of one round, by address, read off the processor's command ring.
QMap<int, int> CountWrites(const cUSBDriverFDSP& driver, int from)
{
    QMap<int, int> counts;
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = driver.GetCommandBuffer(FPGA_DYNAMICS_PROCESSOR);
    for (int i = from; i != buffer.GetWriteIndex(); i = (i + 1) % buffer.GetCapacity())
    {
        ++counts[buffer.GetEntry(UWORD(i)).mAddress];
    }
    return counts;
}
} // namespace

bool RunDynamicsBenchmark()
{
    constexpr long long IMAGE_SIZE = 0x10000;
    constexpr int ROUNDS = 200;
    constexpr double TARGET_SHARE = 0.10;

    QTemporaryDir dir;
    if (!dir.isValid())
    {
        std::printf("\nDynamics: no temporary folder for the storage image\n");
        return false;
    }
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool within = true;
    {
        cNonVolatileStorageManager storage(dir.filePath("sram.bin"), IMAGE_SIZE, false, true);
        cUSBDriverFDSP driver(nullptr);
        cFPGADynProc processor(&driver);
        cDynamicsManager manager(&processor, nullptr, storage);
        TickAll(manager);
        cDynamicsUnit& unit = *manager.GetUnit(0);

        // A control sweep: thresholds, a ratio and a dynamic EQ frequency, 100 messages.
        double sweepUs = 0.0;
        int maximumWritesPerAddress = 0;
        for (int round = 0; round < ROUNDS; ++round)
        {
            for (int i = 0; i < MESSAGES_PER_TICK; ++i)
            {
                const int point = i % 3 == 0 ? 1 : i % 3 == 1 ? 14 : 36;
                Post(unit, UWORD(cDynamicsUnit::FIRST_POINT_PARAMETER + point), UWORD(0x7E00 + 4 * ((round + i) % 64)));
            }
            const int from = driver.GetCommandBuffer(FPGA_DYNAMICS_PROCESSOR).GetWriteIndex();
            const tClock::time_point start = tClock::now();
            gRegistryRouter->SyscallPoll();
            TickAll(manager);
            sweepUs += Microseconds(tClock::now() - start);
            for (int count : CountWrites(driver, from))
            {
                maximumWritesPerAddress = std::max(maximumWritesPerAddress, count);
            }
        }

        // Every unit wholly dirty, as after a show recall of the whole pool.
        double dirtyUs = 0.0;
        for (int round = 0; round < ROUNDS; ++round)
        {
            for (int n = 0; n < cDynamicsManager::NUMBER_OF_UNITS; ++n)
            {
                // Defaults mark the type and every point dirty.
                manager.GetUnit(n)->LoadDefaultsByCurrentType();
            }
            const tClock::time_point start = tClock::now();
            TickAll(manager);
            dirtyUs += Microseconds(tClock::now() - start);
        }
        sweepUs /= ROUNDS;
        dirtyUs /= ROUNDS;
        std::printf("\nDynamics pool action tick (%d rounds; per tick)\n", ROUNDS);
        std::printf("  %d point messages to one unit, delivered and ticked: %8.1f us (%5.2f %% of the tick), "
                    "at most %d write(s) per address\n",
                    MESSAGES_PER_TICK, sweepUs, 100.0 * sweepUs / TICK_PERIOD_US, maximumWritesPerAddress);
        std::printf("  all 64 units wholly dirty:                          %8.1f us (%5.2f %% of the tick)\n", dirtyUs,
                    100.0 * dirtyUs / TICK_PERIOD_US);
        within = sweepUs < TARGET_SHARE * TICK_PERIOD_US && dirtyUs < TARGET_SHARE * TICK_PERIOD_US &&
                 maximumWritesPerAddress == 1;
        std::printf("Target (each tick under %.0f %% of the 20 ms tick, one write per group): %s\n",
                    100.0 * TARGET_SHARE, within ? "met" : "NOT met");
    }
    UninitialiseSyscall();
    return true;
}
