#include "BankTickBenchmark.h"
#include "BenchTiming.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QuietApplications.h"
#include "Surface/Core/BankSwitcher.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/DisplayADriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SurfaceRTAControlNetObject.h"
#include "Surface/Core/SurfaceSwitchManager.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "Surface/RackStandIns.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int IDLE_TICKS = 20000;
constexpr int DISPLAY_BOARDS = 9;

long long gArrived = 0;

// A surface control or rack object that counts what reaches it.
class cCountingControl : public cNetObject
{
public:
    cCountingControl(const char* name, UWORD parameters) : cNetObject(name, parameters) {}
    ~cCountingControl() override { Unregister(); }
    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= NUMBER_OF_SYSTEM_METHODS)
        {
            ++gArrived;
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

std::vector<std::unique_ptr<cCountingControl>> CreateControls(const cSurfaceHardwareDiscoveryBase& hardware)
{
    std::vector<std::unique_ptr<cCountingControl>> controls;
    char name[128];
    auto add = [&](UWORD parameters) { controls.push_back(std::make_unique<cCountingControl>(name, parameters)); };
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        const int strips = hardware.GetNumberOfStripsForBank(eBank(bank));
        std::snprintf(name, sizeof(name), "Control Surface Fader Bank %02d Radio Switch Manager", bank + 1);
        add(4);
        for (int layer = 1; layer <= 6; ++layer)
        {
            std::snprintf(name, sizeof(name), "Control Surface Fader Bank %02d Layer %02d Peak LED", bank + 1, layer);
            add(1);
        }
        for (int strip = 1; strip <= strips; ++strip)
        {
            const int surfaceStrip = hardware.GetStripOffsetForBank(eBank(bank)) + strip;
            for (const char* format :
                 {"Control Surface Motor Fader %02d", "Control Surface Channel %02d Mute Switch",
                  "Control Surface Channel %02d DCA Mute LED", "Control Surface Channel Meter %02d",
                  "Control Surface Channel %02d Gate Active", "Control Surface Channel %02d PAFL Switch",
                  "Control Surface Channel %02d Select Switch", "Control Surface Channel %02d Mix Switch",
                  "Control Surface Channel %02d Mix Switch LED", "Control Surface Channel %02d Rotary LED"})
            {
                std::snprintf(name, sizeof(name), format, surfaceStrip);
                add(3);
            }
            for (int child = 1; child <= 7; ++child)
            {
                std::snprintf(name, sizeof(name), "Control Surface Channel Rotary %02d - Child %02d", surfaceStrip,
                              child);
                add(3);
            }
        }
    }
    for (const char* control : {"Control Surface Left Assign Switch", "Control Surface Left Pre Post Switch",
                                "Control Surface Middle Assign Switch", "Control Surface Middle Pre Post Switch",
                                "Control Surface Talk Assign-Level Switch"})
    {
        std::snprintf(name, sizeof(name), "%s", control);
        add(1);
    }
    std::snprintf(name, sizeof(name), "Channel Mapper");
    add(0x160);
    std::snprintf(name, sizeof(name), "Metering Repeater");
    add(0xCCB);
    std::snprintf(name, sizeof(name), "Control Surface Channel Selector Lite");
    add(0x92);
    return controls;
}

// Microseconds per tick of the loop, each tick followed by the delivery of
// what it sent.
double TimeBankTicks(const std::vector<cBankSwitcher*>& banks)
{
    const tClock::time_point start = tClock::now();
    for (int tick = 0; tick < IDLE_TICKS; ++tick)
    {
        for (cBankSwitcher* bank : banks)
        {
            bank->ActionTick();
        }
        gRegistryRouter->SyscallPoll();
    }
    return std::chrono::duration<double, std::micro>(tClock::now() - start).count() / IDLE_TICKS;
}
} // namespace

bool RunBankTickBenchmark()
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, true);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool complete = true;
    {
        QTemporaryDir directory;
        cNonVolatileStorageManager storage(directory.filePath("sram.bin"), 1 << 20, false, false);
        cQuietMixRackApplication application;
        cReridOdoDiscoveryObject rack("Bench Rack Discovery", "", &application, false, 0);
        cSurfaceHardwareDiscovery hardware(nullptr);
        hardware.SetUnitType(UNIT_TYPE_KS3);
        std::vector<std::unique_ptr<cCountingControl>> controls = CreateControls(hardware);
        // The strips link to the rack's objects.
        cRackStandIns rackObjects;
        cSurfaceSwitchManager switchManager("Surface Switch Manager");
        cSurfaceRTAControlNetObject rtaControl("Surface RTA Control", storage);
        cDiagnosticModeManager diagnostics("Diagnostic Mode Manager", hardware);
        cSwitchLEDUSBDriver switchLEDs(hardware, nullptr, false, &diagnostics, cSwitchLEDUSBDriver::IMAGES_ONLY);
        std::vector<std::unique_ptr<cDisplayADriver>> boards;
        cDisplayADriver* displays[DISPLAY_BOARDS] = {};
        for (int board = 0; board < DISPLAY_BOARDS; ++board)
        {
            boards.push_back(std::make_unique<cDisplayADriver>(nullptr, UBYTE(board)));
            displays[board] = boards.back().get();
        }
        cBankSwitcherManager manager(&rack, &switchLEDs, displays, nullptr, nullptr, nullptr, storage, hardware);
        manager.InitialEnquiryComplete(nullptr);
        for (int pass = 0;
             pass < 1000 && (gRegistryRouter->GetNumberOfMessagesInBuffer() > 0 || gSystemBuilder->IsBusy()); ++pass)
        {
            gRegistryRouter->SyscallPoll();
        }
        complete = !gSystemBuilder->IsBusy();

        const std::vector<cBankSwitcher*> banks = {manager.GetBank(BANK_LEFT), manager.GetBank(BANK_MIDDLE),
                                                   manager.GetBank(BANK_RIGHT)};
        TimeBankTicks({});
        const double empty = TimeBankTicks({});
        TimeBankTicks(banks);
        gArrived = 0;
        const double idle = TimeBankTicks(banks);
        const double messages = double(gArrived) / IDLE_TICKS;
        const double cost = idle - empty;
        std::printf("\nFader banks, idle tick of a 36-strip surface (%d ticks)\n", IDLE_TICKS);
        std::printf("  empty tick %8.2f us, banks' tick %8.2f us: %6.2f us a tick, %.3f%% of the 20 ms tick, "
                    "%.1f messages a tick%s%s\n",
                    empty, idle, cost, 100.0 * cost / TICK_PERIOD_US, messages,
                    cost < 0.02 * TICK_PERIOD_US ? "" : "  [above 2% of the tick]",
                    complete ? "" : "  [links not all made]");
    }
    UninitialiseSyscall();
    return complete;
}
