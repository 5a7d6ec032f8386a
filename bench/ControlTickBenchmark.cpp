#include "ControlTickBenchmark.h"
#include "BenchTiming.h"

#include "BenchAllocations.h"
#include "MeterSubscriber.h"

#include "QZTCommon/TVCCFormat.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/UserControlCCDriverQObject.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
constexpr int CONTROLS = 500;
constexpr int MOVING = 50;

struct sTickCost
{
    double mMicroseconds = 0.0;
    double mAllocations = 0.0;
};

// Ticks the registry and delivers what the tick sent; the GUI thread's share
// (value texts, repaints) runs between ticks, outside the measurement.
template <class tBetween> sTickCost MeasureTicks(tBetween Between)
{
    constexpr int WARM_UP_TICKS = 20;
    constexpr int MEASURED_TICKS = 200;

    using tClock = std::chrono::steady_clock;
    for (int tick = 0; tick < WARM_UP_TICKS; ++tick)
    {
        Between(tick);
        gRegistryRouter->RegistryTick();
        gRegistryRouter->SyscallPoll();
        QCoreApplication::processEvents();
    }
    double microseconds = 0.0;
    std::uint64_t allocations = 0;
    for (int tick = 0; tick < MEASURED_TICKS; ++tick)
    {
        Between(WARM_UP_TICKS + tick);
        StartAllocationCount();
        const tClock::time_point start = tClock::now();
        gRegistryRouter->RegistryTick();
        gRegistryRouter->SyscallPoll();
        microseconds += std::chrono::duration<double, std::micro>(tClock::now() - start).count();
        allocations += StopAllocationCount();
        QCoreApplication::processEvents();
    }
    return {microseconds / MEASURED_TICKS, double(allocations) / MEASURED_TICKS};
}

void PrintCost(const char* Name, const sTickCost& Cost)
{
    std::printf("  %-30s %9.1f us per tick (%5.2f %% of the tick)  %7.2f allocations per tick\n", Name,
                Cost.mMicroseconds, 100.0 * Cost.mMicroseconds / TICK_PERIOD_US, Cost.mAllocations);
}
} // namespace

bool RunControlTickBenchmark(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    cFontManager::Init(1.0f);
    cUISettings settings;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    gRegistryRouter->SetSyscallPollCanRun(true);

    const sTickCost empty = MeasureTicks([](int) {});

    const cTVCCFormat format(cTVCCFormat::NO_UNITS, cTVCCFormat::NO_DECIMAL_PLACES);
    const sFontStyle style = cFontManager::Instance()->mWhiteStyle;
    auto form = std::make_unique<QWidget>();
    std::vector<cUserControl*> controls;
    std::vector<std::unique_ptr<cUserControlCCDriverQObject>> drivers;
    auto subscriber = std::make_unique<cMeterSubscriber>("Bench Control View");
    {
        cSyscallLocker lock;
        for (int index = 0; index < CONTROLS; ++index)
        {
            cUserControl* control = index % 2 == 0
                                        ? static_cast<cUserControl*>(new cValueWidget(
                                              style, QSize(60, 30), 0, cValueWidgetBase::STYLE_IMAGES, form.get()))
                                        : new cRotaryWidget(0, form.get());
            const QByteArray name = "Bench Control " + QByteArray::number(index);
            drivers.emplace_back(
                new cUserControlCCDriverQObject(&format, control, name.constData(), 0, 0xFFFF, false, nullptr));
            subscriber->Subscribe(*drivers.back()->GetAudioObject(), 0x1000);
            controls.push_back(control);
        }
    }
    gRegistryRouter->SyscallPoll();

    const sTickCost still = MeasureTicks([](int) {});
    const sTickCost moving = MeasureTicks(
        [&](int Tick)
        {
            for (int index = 0; index < MOVING; ++index)
            {
                controls[index]->SetCurrentPos(float((Tick + index) % 100) / 100.0f);
            }
        });
    const std::uint64_t received = subscriber->Messages();

    std::printf("\nControl ticks: %d user-control drivers on offscreen value boxes and rotaries\n", CONTROLS);
    PrintCost("empty tick", empty);
    PrintCost("500 controls, none moving", still);
    PrintCost("500 controls, 50 moving", moving);
    const double added = moving.mMicroseconds - empty.mMicroseconds;
    std::printf("  500 controls with 50 moving cost %.2f %% of the 20 ms tick (target under 5 %%): %s\n",
                100.0 * added / TICK_PERIOD_US, added < 0.05 * TICK_PERIOD_US ? "yes" : "no");
    std::printf("  still controls allocate nothing per tick: %s; values received by the view: %llu\n",
                still.mAllocations < 0.5 ? "yes" : "no", static_cast<unsigned long long>(received));

    {
        cSyscallLocker lock;
        drivers.clear();
        subscriber.reset();
    }
    form.reset();
    UninitialiseSyscall();
    return true;
}
