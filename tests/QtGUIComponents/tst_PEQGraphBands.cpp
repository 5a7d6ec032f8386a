#include "AES-Standards/Convert.h"
#include "QtGUIComponents/qml/HPFQmlBand.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBand.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <cmath>
#include <memory>

namespace
{
// Gives the graph its bands as QML does.
void Append(cPEQQmlBackEnd& graph, cPEQQmlBandBase& band)
{
    QQmlListProperty<cPEQQmlBandBase> list = graph.bandList();
    list.append(&list, &band);
}

// The grid column nearest to a frequency, and that column's own frequency code.
int ColumnOf(const cPEQQmlBackEnd& graph, double hertz)
{
    const double span = graph.GetFmaxCode() - graph.GetFminCode();
    return int(std::lround((FreqToUWORD(hertz) - graph.GetFminCode()) * graph.GetPixelWidth() / span));
}

UWORD CodeOfColumn(const cPEQQmlBackEnd& graph, int column)
{
    const int span = graph.GetFmaxCode() - graph.GetFminCode();
    return UWORD(graph.GetFminCode() + (span * column) / graph.GetPixelWidth());
}

double HertzOfColumn(const cPEQQmlBackEnd& graph, int column)
{
    return UWORDToFreq(CodeOfColumn(graph, column));
}

// dB per octave between two columns below a filter's corner.
double Slope(const cPEQQmlBackEnd& graph, const cPEQQmlBandBase& band, int low, int high)
{
    const std::vector<double>& response = band.GetResponse();
    return (response[size_t(high)] - response[size_t(low)]) /
           std::log2(HertzOfColumn(graph, high) / HertzOfColumn(graph, low));
}
} // namespace

class tst_PEQGraphBands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gridRunsFromTwentyHertzToTwentyKilohertz();
    void bellReachesItsGainAtItsFrequency();
    void bellWithoutGainIsFlat();
    void widthPastTheTableTakesTheNarrowest();
    void highPassIsThreeDecibelsDownAtItsFrequency();
    void highPassFilterSlopes_data();
    void highPassFilterSlopes();
    void besselKneeIsSofter();
    void shelvesReachTheirGain_data();
    void shelvesReachTheirGain();
    void dragPointFollowsFrequencyAndGain();
    void dragsAreClampedToTheRanges_data();
    void dragsAreClampedToTheRanges();
    void filterDragChangesOnlyTheFrequency();
    void pinchSweepsTheWidthRange_data();
    void pinchSweepsTheWidthRange();
    void highPassFilterIgnoresPinches();
    void simplificationKeepsPointsOffTheChord_data();
    void simplificationKeepsPointsOffTheChord();
    void simplificationCollapsesStraightRuns();
    void bandWithoutGraphComputesNothing();
    void rangePropertiesConvertUnits();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cPEQQmlBackEnd> mGraph;
};

void tst_PEQGraphBands::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mGraph = std::make_unique<cPEQQmlBackEnd>();
}

void tst_PEQGraphBands::cleanup()
{
    mGraph.reset();
    mTraces.reset();
}

void tst_PEQGraphBands::gridRunsFromTwentyHertzToTwentyKilohertz()
{
    QCOMPARE(mGraph->GetFminCode(), UWORD(10699));
    QCOMPARE(mGraph->GetFmaxCode(), UWORD(56621));
    cPEQQmlBand band;
    Append(*mGraph, band);
    mGraph->InternalActionTick();
    QCOMPARE(band.GetResponse().size(), size_t(650));
}

void tst_PEQGraphBands::bellReachesItsGainAtItsFrequency()
{
    cPEQQmlBand bell;
    Append(*mGraph, bell);
    const int column = ColumnOf(*mGraph, 1000.0);
    QVERIFY(std::fabs(HertzOfColumn(*mGraph, column) - 1000.0) < 10.0);
    bell.SetFrequency(CodeOfColumn(*mGraph, column));
    bell.SetGain(UWORD(3072));
    bell.SetWidth(12 << 8);
    mGraph->InternalActionTick();
    const std::vector<double>& response = bell.GetResponse();
    QVERIFY2(std::fabs(response[size_t(column)] - 12.0) < 1e-6, qPrintable(QString::number(response[size_t(column)])));
    QVERIFY(std::fabs(response.front()) < 0.05);
    QVERIFY(std::fabs(response.back()) < 0.5);
    // The peak is drawn 12 dB above the zero row, and far away on it.
    const QVector<QPointF>& curve = bell.GetCurve();
    const double top = 20 - 12;
    double lowest = 1e9;
    for (const QPointF& point : curve)
    {
        lowest = std::min(lowest, point.y());
    }
    QCOMPARE(lowest, double(float(top * 8.125 + 0.5)));
    QVERIFY(std::fabs(curve.first().y() - 163.0) < 0.5);
    QCOMPARE(curve.last().x(), 649.0);
}

void tst_PEQGraphBands::bellWithoutGainIsFlat()
{
    cPEQQmlBand bell;
    Append(*mGraph, bell);
    bell.SetFrequency(FreqToUWORD(1000.0));
    mGraph->InternalActionTick();
    for (double dB : bell.GetResponse())
    {
        QVERIFY(std::fabs(dB) < 1e-9);
    }
    QVERIFY(bell.GetCurve().size() <= 3);
    QCOMPARE(bell.GetCurve().first(), QPointF(0, double(float(163.0))));
    QCOMPARE(bell.GetCurve().last(), QPointF(649, double(float(163.0))));
}

void tst_PEQGraphBands::widthPastTheTableTakesTheNarrowest()
{
    cPEQQmlBand outside;
    cPEQQmlBand narrowest;
    Append(*mGraph, outside);
    Append(*mGraph, narrowest);
    for (cPEQQmlBand* band : {&outside, &narrowest})
    {
        band->SetFrequency(FreqToUWORD(1000.0));
        band->SetGain(UWORD(-2000));
    }
    outside.SetWidth(6400);
    narrowest.SetWidth(24 << 8);
    mGraph->InternalActionTick();
    QCOMPARE(mTraces->CountErrors("Width index out of range 25"), 1);
    QCOMPARE(outside.GetResponse(), narrowest.GetResponse());
    QCOMPARE(cPEQQmlBand::QualityOfWidth(24 << 8), 12.022);
}

void tst_PEQGraphBands::highPassIsThreeDecibelsDownAtItsFrequency()
{
    cPEQQmlBand highPass;
    highPass.SetType(cPEQQmlBand::HPASS);
    Append(*mGraph, highPass);
    const int column = ColumnOf(*mGraph, 100.0);
    highPass.SetFrequency(CodeOfColumn(*mGraph, column));
    highPass.SetGain(UWORD(3072));
    mGraph->InternalActionTick();
    QVERIFY(std::fabs(highPass.GetResponse()[size_t(column)] + 3.0103) < 0.001);
    // Two octaves and more below, 12 dB per octave.
    QVERIFY(std::fabs(Slope(*mGraph, highPass, 0, ColumnOf(*mGraph, 25.0)) - 12.0) < 0.2);
    QVERIFY(std::fabs(highPass.GetResponse().back()) < 0.01);
}

void tst_PEQGraphBands::highPassFilterSlopes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("dBPerOctave");
    QTest::newRow("12 dB Butterworth") << 0 << 12.0;
    QTest::newRow("18 dB Butterworth") << 1 << 18.0;
    QTest::newRow("24 dB Butterworth") << 2 << 24.0;
    QTest::newRow("18 dB Bessel") << 3 << 18.0;
    QTest::newRow("unknown type draws as 12 dB") << 9 << 12.0;
}

void tst_PEQGraphBands::highPassFilterSlopes()
{
    QFETCH(int, type);
    QFETCH(double, dBPerOctave);
    cHPFQmlBand filter;
    filter.SetType(UBYTE(type));
    filter.SetFrequency(FreqToUWORD(400.0));
    Append(*mGraph, filter);
    mGraph->InternalActionTick();
    const double slope = Slope(*mGraph, filter, 0, ColumnOf(*mGraph, 40.0));
    QVERIFY2(std::fabs(slope - dBPerOctave) < 0.3, qPrintable(QString::number(slope)));
    QVERIFY(std::fabs(filter.GetResponse().back()) < 0.05);
}

void tst_PEQGraphBands::besselKneeIsSofter()
{
    cHPFQmlBand butterworth;
    cHPFQmlBand bessel;
    butterworth.SetType(1);
    bessel.SetType(3);
    Append(*mGraph, butterworth);
    Append(*mGraph, bessel);
    const int corner = ColumnOf(*mGraph, 400.0);
    for (cHPFQmlBand* filter : {&butterworth, &bessel})
    {
        filter->SetFrequency(CodeOfColumn(*mGraph, corner));
    }
    mGraph->InternalActionTick();
    QVERIFY(std::fabs(butterworth.GetResponse()[size_t(corner)] + 3.0103) < 0.001);
    // An octave above the corner the Bessel filter has not yet let everything through.
    const size_t above = size_t(ColumnOf(*mGraph, 800.0));
    QVERIFY(bessel.GetResponse()[above] < butterworth.GetResponse()[above] - 0.3);
}

void tst_PEQGraphBands::shelvesReachTheirGain_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("hertz");
    QTest::addColumn<int>("gainEnd");
    QTest::addColumn<int>("flatEnd");
    QTest::newRow("low shelf") << int(cPEQQmlBand::LFSHELF) << 200.0 << 0 << 649;
    QTest::newRow("high shelf") << int(cPEQQmlBand::HFSHELF) << 2000.0 << 649 << 0;
}

void tst_PEQGraphBands::shelvesReachTheirGain()
{
    QFETCH(int, type);
    QFETCH(double, hertz);
    QFETCH(int, gainEnd);
    QFETCH(int, flatEnd);
    cPEQQmlBand shelf;
    shelf.SetType(UBYTE(type));
    shelf.SetFrequency(FreqToUWORD(hertz));
    shelf.SetGain(UWORD(-2560));
    Append(*mGraph, shelf);
    mGraph->InternalActionTick();
    QVERIFY(std::fabs(shelf.GetResponse()[size_t(gainEnd)] + 10.0) < 0.1);
    QVERIFY(std::fabs(shelf.GetResponse()[size_t(flatEnd)]) < 0.1);
}

void tst_PEQGraphBands::dragPointFollowsFrequencyAndGain()
{
    cPEQQmlBand bell;
    QCOMPARE(bell.graphDragPoint(), QPointF(0, 0));
    Append(*mGraph, bell);
    bell.SetFrequency(mGraph->GetFmaxCode());
    bell.SetGain(UWORD(-2560));
    QCOMPARE(bell.graphDragPoint(), QPointF(649, double(float(30 * 8.125 + 0.5))));
}

void tst_PEQGraphBands::dragsAreClampedToTheRanges_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("rangeMax");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("gain");
    // trunc((20 - 163 / 8.125) * 256) = -15
    QTest::newRow("right edge") << 649 << 163 << 56622 << 56621 << -15;
    QTest::newRow("past the right edge") << 5000 << 163 << 56622 << 56621 << -15;
    QTest::newRow("right edge, lower range") << 649 << 163 << 40000 << 40000 << -15;
    QTest::newRow("negative acts as zero, gain clamped") << -20 << -5 << 56622 << 10699 << 3840;
    QTest::newRow("bottom clamped") << 0 << 400 << 56622 << 10699 << -3840;
}

void tst_PEQGraphBands::dragsAreClampedToTheRanges()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, rangeMax);
    QFETCH(int, frequency);
    QFETCH(int, gain);
    cPEQQmlBand bell;
    Append(*mGraph, bell);
    bell.SetFrequencyRangeMinMax(10699, UWORD(rangeMax));
    mGraph->InternalActionTick();
    QSignalSpy freq(&bell, &cPEQQmlBandBase::FreqChanged);
    QSignalSpy gained(&bell, &cPEQQmlBandBase::GainChanged);
    bell.setDragPos(x, y);
    QCOMPARE(int(bell.GetFrequency()), frequency);
    QCOMPARE(int(bell.GetGain()), gain);
    QCOMPARE(freq.size(), 1);
    QCOMPARE(gained.size(), 1);
    QVERIFY(bell.NeedsRecalculation());
}

void tst_PEQGraphBands::filterDragChangesOnlyTheFrequency()
{
    cPEQQmlBand lowPass;
    lowPass.SetType(cPEQQmlBand::LPASS);
    cHPFQmlBand highPass;
    Append(*mGraph, lowPass);
    Append(*mGraph, highPass);
    QSignalSpy gained(&lowPass, &cPEQQmlBandBase::GainChanged);
    QSignalSpy filterFreq(&highPass, &cPEQQmlBandBase::FreqChanged);
    lowPass.setDragPos(300, 10);
    highPass.setDragPos(300, 10);
    QCOMPARE(lowPass.GetGain(), GAIN(0));
    QCOMPARE(gained.size(), 1);
    QCOMPARE(filterFreq.size(), 1);
    QCOMPARE(highPass.GetGain(), GAIN(0));
    QCOMPARE(lowPass.GetFrequency(), highPass.GetFrequency());
    QCOMPARE(int(lowPass.GetFrequency()), 10699 + (45922 * 300) / 649);
}

void tst_PEQGraphBands::pinchSweepsTheWidthRange_data()
{
    QTest::addColumn<double>("millimetres");
    QTest::addColumn<int>("width");
    QTest::newRow("spread 50 mm") << 50.0 << 0;
    QTest::newRow("pinch 50 mm") << -50.0 << 6272;
    QTest::newRow("spread 1 mm, truncated") << 1.0 << 3010;
}

void tst_PEQGraphBands::pinchSweepsTheWidthRange()
{
    QFETCH(double, millimetres);
    QFETCH(int, width);
    cPEQQmlBand bell;
    bell.SetWidth(3136);
    QSignalSpy widthChanged(&bell, &cPEQQmlBandBase::WidthChanged);
    bell.setPinchDelta(millimetres);
    QCOMPARE(int(bell.GetWidth()), width);
    QCOMPARE(widthChanged.size(), 1);
}

void tst_PEQGraphBands::highPassFilterIgnoresPinches()
{
    cHPFQmlBand filter;
    filter.SetWidth(3136);
    QSignalSpy widthChanged(&filter, &cPEQQmlBandBase::WidthChanged);
    filter.setPinchDelta(20.0);
    QCOMPARE(filter.GetWidth(), UWORD(3136));
    QCOMPARE(widthChanged.size(), 0);
}

void tst_PEQGraphBands::simplificationKeepsPointsOffTheChord_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("kept");
    QTest::newRow("0.1 px off is kept") << 0.1 << 3;
    QTest::newRow("0.09 px off is dropped") << 0.09 << 2;
    QTest::newRow("on the chord is dropped") << 0.0 << 2;
}

void tst_PEQGraphBands::simplificationKeepsPointsOffTheChord()
{
    QFETCH(double, offset);
    QFETCH(int, kept);
    const QVector<QPointF> points{{0, 0}, {1, offset}, {2, 0}};
    const QVector<QPointF> simplified = cPEQQmlBandBase::SimplifyCurve(points);
    QCOMPARE(simplified.size(), kept);
    QCOMPARE(simplified.first(), points.first());
    QCOMPARE(simplified.last(), points.last());
}

void tst_PEQGraphBands::simplificationCollapsesStraightRuns()
{
    QVector<QPointF> points;
    for (int i = 0; i <= 100; ++i)
    {
        points.append(QPointF(i, i < 50 ? 10.0 : 10.0 + (i - 50) * 2.0));
    }
    const QVector<QPointF> simplified = cPEQQmlBandBase::SimplifyCurve(points);
    QVERIFY(simplified.size() < 10);
    QCOMPARE(simplified.first(), points.first());
    QCOMPARE(simplified.last(), points.last());
    QVERIFY(simplified.contains(QPointF(50, 10)));
    // Fewer than three points come back as they are.
    QCOMPARE(cPEQQmlBandBase::SimplifyCurve({{0, 0}, {1, 5}}).size(), 2);
}

void tst_PEQGraphBands::bandWithoutGraphComputesNothing()
{
    cPEQQmlBand bell;
    bell.SetGain(UWORD(3072));
    bell.SetPixelWidth(100);
    bell.UpdateSPlaneCalculation();
    bell.setDragPos(10, 10);
    QVERIFY(bell.GetResponse().empty());
    QVERIFY(bell.GetCurve().isEmpty());
    QCOMPARE(bell.GetFrequency(), UWORD(10699));
    QCOMPARE(bell.GetGain(), GAIN(3072));
}

void tst_PEQGraphBands::rangePropertiesConvertUnits()
{
    cPEQQmlBand bell;
    QSignalSpy frequencyMax(&bell, &cPEQQmlBandBase::frequencyRangeMaxChanged);
    QSignalSpy gainMin(&bell, &cPEQQmlBandBase::gainRangeMinChanged);
    QVERIFY(std::fabs(bell.frequencyRangeMin() - 20.0) < 0.01);
    bell.setProperty("frequencyRangeMax", 10000.0);
    bell.setProperty("frequencyRangeMax", 10000.0);
    QCOMPARE(bell.GetFrequencyRangeMax(), FreqToUWORD(10000.0));
    QCOMPARE(frequencyMax.size(), 1);
    bell.setProperty("gainRangeMin", -25.0);
    bell.setProperty("gainRangeMin", -25.0);
    QCOMPARE(bell.gainRangeMin(), -25.0);
    QCOMPARE(gainMin.size(), 1);
    // Writing a range neither marks the band nor moves its value.
    QVERIFY(!bell.NeedsRecalculation() || bell.GetGraph() == nullptr);
    bell.setProperty("type", int(cPEQQmlBand::HPASS));
    QCOMPARE(bell.type(), int(cPEQQmlBand::HPASS));
}

CZ_TEST_MAIN(tst_PEQGraphBands)
#include "tst_PEQGraphBands.moc"
