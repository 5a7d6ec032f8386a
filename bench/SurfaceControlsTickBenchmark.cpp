#include "SurfaceControlsTickBenchmark.h"
#include "BenchTiming.h"

#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/RotaryUSBDriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/MeterNet.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/TVNetMessage.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
constexpr int TICKS = 20000;
constexpr int STRIPS = 36;

// Microseconds per tick: the meter values (when given), the switch and rotary poll and
// the delivery of what both sent.
double TimeControlTicks(const std::vector<UWORD>& meters)
{
    cTVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mMethod = M_METER_VALUE_LOG;
    const tClock::time_point start = tClock::now();
    for (int tick = 0; tick < TICKS; ++tick)
    {
        // Levels sweep the bars so that most values redraw.
        const UWORD level = UWORD(0x5800 + (tick * 97) % 0x3400);
        for (UWORD meter : meters)
        {
            message.mDestination = meter;
            message.mSource = meter;
            message.SetDataBufferUWORD(level, 0);
            gRegistryRouter->PostLocalMessage(message);
        }
        gRegistryRouter->RegistryTick();
        gRegistryRouter->SyscallPoll();
    }
    return std::chrono::duration<double, std::micro>(tClock::now() - start).count() / TICKS;
}
} // namespace

bool RunSurfaceControlsTickBenchmark()
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, true);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool complete = true;
    {
        cSurfaceHardwareDiscovery hardware(nullptr);
        hardware.SetUnitType(UNIT_TYPE_KS3);
        cDiagnosticModeManager diagnostics("Diagnostic Mode Manager", hardware);
        cSwitchLEDUSBDriver switchLEDs(hardware, nullptr, false, &diagnostics);
        // The rotaries are read on the same tick: 36 channel rotaries of seven functions each.
        cRotaryUSBDriver rotaries(hardware, nullptr, &switchLEDs);
        for (int pass = 0;
             pass < 1000 && (gRegistryRouter->GetNumberOfMessagesInBuffer() > 0 || gSystemBuilder->IsBusy()); ++pass)
        {
            gRegistryRouter->SyscallPoll();
        }
        complete = !gSystemBuilder->IsBusy();
        std::vector<UWORD> meters;
        char name[64];
        for (int strip = 1; strip <= STRIPS; ++strip)
        {
            std::snprintf(name, sizeof(name), "Control Surface Channel Meter %02d", strip);
            if (cNetObject* meter = gRegistryRouter->FindLocalObject(name))
            {
                meters.push_back(meter->GetHandle());
            }
        }
        for (const char* main :
             {"Control Surface Main Meter Left", "Control Surface Main Meter Right", "Control Surface Main Meter Mono"})
        {
            if (cNetObject* meter = gRegistryRouter->FindLocalObject(main))
            {
                meters.push_back(meter->GetHandle());
            }
        }
        TimeControlTicks({});
        const double idle = TimeControlTicks({});
        TimeControlTicks(meters);
        const double metered = TimeControlTicks(meters);
        std::printf("Surface controls tick (KS-3, %d meters, %d ticks)\n", int(meters.size()), TICKS);
        std::printf("  without meters:      %8.2f us per tick (%.3f %% of the 20 ms tick)\n", idle,
                    100.0 * idle / TICK_PERIOD_US);
        std::printf("  with every meter:    %8.2f us per tick (%.3f %% of the 20 ms tick, target < 5 %%)\n", metered,
                    100.0 * metered / TICK_PERIOD_US);
        complete = complete && meters.size() == STRIPS + 3;
    }
    UninitialiseSyscall();
    return complete;
}
