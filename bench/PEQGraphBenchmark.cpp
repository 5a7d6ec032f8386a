#include "PEQGraphBenchmark.h"

#include "AES-Standards/Convert.h"
#include "BenchTiming.h"
#include "QtGUIComponents/qml/HPFQmlBand.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBand.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
constexpr int WIDTH = 1920;
constexpr int HEIGHT = 400;

struct sBandSetting
{
    int mType;
    double mHertz;
    int mGainDB;
    int mWidthIndex;
};

// A channel's full EQ: a high-pass filter, shelves, bells and a low-pass.
const sBandSetting BANDS[] = {{cPEQQmlBand::LFSHELF, 80, 4, 0},    {cPEQQmlBand::BELL, 250, -6, 8},
                              {cPEQQmlBand::BELL, 1000, 9, 16},    {cPEQQmlBand::BELL, 3000, -3, 20},
                              {cPEQQmlBand::HFSHELF, 10000, 5, 0}, {cPEQQmlBand::LPASS, 16000, 0, 0},
                              {cPEQQmlBand::BELL, 6000, 12, 24}};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

bool RunPEQGraphBenchmark(int argc, char* argv[])
{
    constexpr int ROUNDS = 200;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    cPEQQmlBackEnd graph;
    graph.setCombinedColor(Qt::yellow);
    graph.setCombinedFillColor(QColor(255, 255, 0, 128));
    graph.setSize(QSizeF(WIDTH, HEIGHT));
    graph.setAllowSizeChanges(true);
    std::vector<std::unique_ptr<cPEQQmlBandBase>> bands;
    auto highPass = std::make_unique<cHPFQmlBand>();
    highPass->SetType(2);
    highPass->SetFrequency(FreqToUWORD(60));
    bands.push_back(std::move(highPass));
    for (const sBandSetting& setting : BANDS)
    {
        auto band = std::make_unique<cPEQQmlBand>();
        band->SetType(UBYTE(setting.mType));
        band->SetFrequency(FreqToUWORD(setting.mHertz));
        band->SetGain(UWORD(setting.mGainDB * 256));
        band->SetWidth(UWORD(setting.mWidthIndex << 8));
        bands.push_back(std::move(band));
    }
    QQmlListProperty<cPEQQmlBandBase> list = graph.bandList();
    int recalculations = 0;
    for (const auto& band : bands)
    {
        list.append(&list, band.get());
        QObject::connect(band.get(), &cPEQQmlBandBase::graphDragPointChanged, [&] { ++recalculations; });
    }
    graph.InternalActionTick();

    std::vector<double> dirtyTicks;
    std::vector<double> strips;
    std::vector<double> quietTicks;
    int vertices = 0;
    int quietRecalculations = 0;
    for (int round = 0; round < ROUNDS; ++round)
    {
        for (const auto& band : bands)
        {
            band->MarkDirty();
        }
        const tClock::time_point start = tClock::now();
        graph.InternalActionTick();
        const tClock::time_point ticked = tClock::now();
        vertices = graph.BuildStrip().size();
        const tClock::time_point built = tClock::now();
        const int before = recalculations;
        graph.InternalActionTick();
        const tClock::time_point quiet = tClock::now();
        quietRecalculations += recalculations - before;
        dirtyTicks.push_back(Microseconds(ticked - start));
        strips.push_back(Microseconds(built - ticked));
        quietTicks.push_back(Microseconds(quiet - built));
    }

    const double dirty = Median(dirtyTicks);
    const double strip = Median(strips);
    const double quietTick = Median(quietTicks);
    std::printf("\nPEQ graph, %d x %d pixels, %zu bands, median of %d rounds\n", WIDTH, HEIGHT, bands.size(), ROUNDS);
    std::printf("  tick, every band changed:   %9.1f us\n", dirty);
    std::printf("  strip build:                %9.1f us, %d vertices\n", strip, vertices);
    std::printf("  together:                   %9.1f us = %.2f %% of the %.0f ms tick (target under 10 %%)\n",
                dirty + strip, 100.0 * (dirty + strip) / TICK_PERIOD_US, TICK_PERIOD_US / 1000.0);
    std::printf("  tick, nothing changed:      %9.1f us, %d band recalculations in %d quiet ticks\n", quietTick,
                quietRecalculations, ROUNDS);
    std::printf("  %s\n", (dirty + strip) < TICK_PERIOD_US / 10 && quietRecalculations == 0 ? "PASS" : "MISS");
    return true;
}
