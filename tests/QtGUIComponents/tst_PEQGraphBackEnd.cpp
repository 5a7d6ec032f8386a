#include "AES-Standards/Convert.h"
#include "QtGUIComponents/TVNetDrivers/PEQDriver/PEQNetObject.h"
#include "QtGUIComponents/TVNetDrivers/PEQDriver/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/qml/HPFQmlBand.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBand.h"
#include "QtGUIComponents/qml/PEQScaleText.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TestMain.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TraceCapture.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <memory>

namespace
{
QStringList Labels(cPEQQmlBackEnd& graph)
{
    QQmlListProperty<cPEQScaleText> list = graph.scaleTextList();
    QStringList labels;
    for (int i = 0; i < list.count(&list); ++i)
    {
        labels << list.at(&list, i)->scaleText();
    }
    return labels;
}

// The x of every line of a scale path.
QList<double> LineXs(const QString& path)
{
    QList<double> xs;
    for (const QString& line : path.split('M', Qt::SkipEmptyParts))
    {
        xs << line.trimmed().section(',', 0, 0).toDouble();
    }
    return xs;
}

double XOf(const cPEQQmlBackEnd& graph, double hertz)
{
    return int(float((FreqToUWORD(hertz) - graph.GetFminCode()) * graph.GetPixelWidth()) /
               float(graph.GetFmaxCode() - graph.GetFminCode())) +
           0.5;
}
} // namespace

class tst_PEQGraphBackEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void zeroRowLiesAtAPixelCentre();
    void scaleHasDecadeLinesAndFiveGainRows();
    void linesLeftOfTheMarginStillCountTowardsTheDecades();
    void tickTellsTheScaleOnceAndRecalculatesOnlyChangedBands();
    void sizeChangesFollowOnlyWholePixels();
    void driverLoadsEveryBandAndIsFollowed();
    void settingTheSameDriverDoesNothing();
    void bypassFromTheDriverRepaintsOnlyOnAChange();
    void dragsGoBackToTheEQ();
    void pinchMovesOnlySelectedParametricBands();
    void bandIndexesOutsideTheListAreRefused();
    void qmlGraphCreatesItsDriverOnceNamed();

private:
    static void Append(cPEQQmlBackEnd& graph, cPEQQmlBandBase& band);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    std::unique_ptr<cControlProbe> mProbe;
};

void tst_PEQGraphBackEnd::Append(cPEQQmlBackEnd& graph, cPEQQmlBandBase& band)
{
    QQmlListProperty<cPEQQmlBandBase> list = graph.bandList();
    list.append(&list, &band);
}

void tst_PEQGraphBackEnd::initTestCase()
{
    RegisterTouchScreenMetaTypes();
}

void tst_PEQGraphBackEnd::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = std::make_unique<cRecordingBuilder>();
    gSystemBuilder = mBuilder.get();
    mProbe = std::make_unique<cControlProbe>("Probe", 64);
}

void tst_PEQGraphBackEnd::cleanup()
{
    mProbe.reset();
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_PEQGraphBackEnd::zeroRowLiesAtAPixelCentre()
{
    cPEQQmlBackEnd graph;
    QCOMPARE(graph.GetPixelHeight(), 325);
    QCOMPARE(graph.gainRangeMin(), -20);
    QCOMPARE(graph.gainRangeMax(), 20);
    graph.InitBasedOnSize();
    QCOMPARE(graph.GetPixelsPerDB(), 8.125);
    QCOMPARE(graph.zeroYPos(), 163.5);
    QCOMPARE(graph.svgPathDataScaleZero(), QStringLiteral("M 0,163.5 L 649,163.5 "));
}

void tst_PEQGraphBackEnd::scaleHasDecadeLinesAndFiveGainRows()
{
    cPEQQmlBackEnd graph;
    graph.InitBasedOnSize();
    QCOMPARE(Labels(graph),
             QStringList({"50", "100", "200", "500", "1k", "2k", "5k", "10k", "12", "6", "0", "6", "12"}));
    QCOMPARE(LineXs(graph.svgPathDataScaleMajor()),
             QList<double>({XOf(graph, 100), XOf(graph, 1000), XOf(graph, 10000)}));
    // 20..90, 200..900 and 2000..9000 Hz, then the gain rows at 12, 6, -6 and -12 dB.
    QCOMPARE(LineXs(graph.svgPathDataScaleMinor()).size(), 24 + 4);
    QVERIFY(graph.svgPathDataScaleMinor().endsWith(
        QStringLiteral("M 0,%1 L 649,%1 ").arg(double(float(32 * 8.125 + 0.5)) + 0.5)));
    QVERIFY(graph.svgPathDataScaleMajor().startsWith(QStringLiteral("M %1,0 L %1,325 ").arg(XOf(graph, 100))));
}

void tst_PEQGraphBackEnd::linesLeftOfTheMarginStillCountTowardsTheDecades()
{
    cPEQQmlBackEnd graph;
    graph.setYScaleMargin(float(XOf(graph, 40)) + 1.0f);
    QCOMPARE(LineXs(graph.svgPathDataScaleMajor()),
             QList<double>({XOf(graph, 100), XOf(graph, 1000), XOf(graph, 10000)}));
    QCOMPARE(LineXs(graph.svgPathDataScaleMinor()).size(), 24 - 3 + 4);
    // Labels are made even where they overlap.
    QCOMPARE(Labels(graph).size(), 13);
}

void tst_PEQGraphBackEnd::tickTellsTheScaleOnceAndRecalculatesOnlyChangedBands()
{
    cPEQQmlBackEnd graph;
    cPEQQmlBand bell;
    Append(graph, bell);
    graph.InitBasedOnSize();
    QStringList told;
    connect(&graph, &cPEQQmlBackEnd::svgPathDataScaleMajorChanged, this, [&] { told << "major"; });
    connect(&graph, &cPEQQmlBackEnd::svgPathDataScaleMinorChanged, this, [&] { told << "minor"; });
    connect(&graph, &cPEQQmlBackEnd::svgPathDataScaleZeroChanged, this, [&] { told << "zero"; });
    connect(&graph, &cPEQQmlBackEnd::scaleTextListChanged, this, [&] { told << "labels"; });
    connect(&graph, &cPEQQmlBackEnd::zeroYPosChanged, this, [&] { told << "zero row"; });
    QSignalSpy recalculated(&bell, &cPEQQmlBandBase::graphDragPointChanged);
    graph.InternalActionTick();
    QCOMPARE(told, QStringList({"major", "minor", "zero", "labels", "zero row"}));
    QCOMPARE(recalculated.size(), 1);
    graph.InternalActionTick();
    QCOMPARE(told.size(), 5);
    QCOMPARE(recalculated.size(), 1);
    bell.SetGain(UWORD(512));
    graph.InternalActionTick();
    QCOMPARE(recalculated.size(), 2);
    // A value equal to the stored one changes nothing.
    bell.SetGain(UWORD(512));
    graph.InternalActionTick();
    QCOMPARE(recalculated.size(), 2);
}

void tst_PEQGraphBackEnd::sizeChangesFollowOnlyWholePixels()
{
    cPEQQmlBackEnd graph;
    cPEQQmlBand bell;
    Append(graph, bell);
    graph.setSize(QSizeF(649, 325));
    graph.setAllowSizeChanges(true);
    graph.InternalActionTick();
    QSignalSpy recalculated(&bell, &cPEQQmlBandBase::graphDragPointChanged);
    graph.setSize(QSizeF(649.4, 325.2));
    graph.InternalActionTick();
    QCOMPARE(recalculated.size(), 0);
    graph.setSize(QSizeF(0, 325));
    QCOMPARE(graph.GetPixelWidth(), 649);
    graph.setSize(QSizeF(800, 400));
    QCOMPARE(graph.GetPixelWidth(), 800);
    QCOMPARE(graph.GetPixelHeight(), 400);
    QCOMPARE(graph.GetPixelsPerDB(), 10.0);
    graph.InternalActionTick();
    QCOMPARE(recalculated.size(), 1);
    QCOMPARE(bell.GetResponse().size(), size_t(801));
    QCOMPARE(graph.GetCombinedCurve().last().x(), 800.0);
}

void tst_PEQGraphBackEnd::driverLoadsEveryBandAndIsFollowed()
{
    cPEQNetObject driver(nullptr, "Graph PEQ", 2);
    driver.SetBandFreq(1, 30000);
    driver.SetBandGain(1, -512);
    driver.SetBandWidth(1, 0x0800);
    driver.SetBandType(1, cPEQQmlBand::LFSHELF);
    driver.SetBandFreqRange(1, 20000, 40000);
    driver.SetBandBypassed(0, true);
    cPEQQmlBackEnd graph;
    cPEQQmlBand low;
    cPEQQmlBand high;
    Append(graph, low);
    Append(graph, high);
    QSignalSpy changed(&graph, &cPEQQmlBackEnd::driverChanged);
    graph.setDriver(&driver);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(high.GetFrequency(), UWORD(30000));
    QCOMPARE(high.GetGain(), GAIN(-512));
    QCOMPARE(high.GetWidth(), UWORD(0x0800));
    QCOMPARE(high.type(), int(cPEQQmlBand::LFSHELF));
    QCOMPARE(high.GetFrequencyRangeMin(), UWORD(20000));
    QCOMPARE(high.GetFrequencyRangeMax(), UWORD(40000));
    QVERIFY(low.bypassed());
    QVERIFY(!high.bypassed());

    mProbe->Send(driver.GetHandle(), 0x1004, Word(31000));
    mProbe->Send(driver.GetHandle(), 0x1002, Word(GainToUWORD(768)));
    mRouter->DeliverPending();
    QCOMPARE(high.GetFrequency(), UWORD(31000));
    QCOMPARE(high.GetGain(), GAIN(768));

    graph.setDriver(nullptr);
    QCOMPARE(changed.size(), 2);
    mProbe->Send(driver.GetHandle(), 0x1004, Word(32000));
    mRouter->DeliverPending();
    QCOMPARE(high.GetFrequency(), UWORD(31000));
}

void tst_PEQGraphBackEnd::settingTheSameDriverDoesNothing()
{
    cPEQNetObject driver(nullptr, "Graph PEQ", 1);
    cPEQQmlBackEnd graph;
    cPEQQmlBand band;
    Append(graph, band);
    graph.setDriver(&driver);
    QSignalSpy changed(&graph, &cPEQQmlBackEnd::driverChanged);
    QSignalSpy bandChanged(&band, &cPEQQmlBandBase::bypassedChanged);
    graph.setDriver(&driver);
    QCOMPARE(changed.size(), 0);
    // Still one connection: a message is handled once.
    mProbe->Send(driver.GetHandle(), 0x1008, Byte(1));
    mRouter->DeliverPending();
    QCOMPARE(bandChanged.size(), 1);
}

void tst_PEQGraphBackEnd::bypassFromTheDriverRepaintsOnlyOnAChange()
{
    cPEQQmlBackEnd graph;
    cPEQQmlBand band;
    Append(graph, band);
    graph.InternalActionTick();
    QSignalSpy bypassed(&band, &cPEQQmlBandBase::bypassedChanged);
    graph.SetBypass(0, true);
    QCOMPARE(bypassed.size(), 1);
    QVERIFY(band.NeedsRecalculation());
    graph.InternalActionTick();
    graph.SetBypass(0, true);
    QCOMPARE(bypassed.size(), 1);
    QVERIFY(!band.NeedsRecalculation());
}

void tst_PEQGraphBackEnd::dragsGoBackToTheEQ()
{
    cPEQNetObject driver(nullptr, "Graph PEQ", 2);
    // The graph takes the drag limits from the EQ.
    driver.SetBandFreqRange(1, 10699, 56622);
    for (UWORD method : {0x1002, 0x1004, 0x1006})
    {
        mProbe->Subscribe(driver.GetHandle(), method, method, false);
    }
    mRouter->DeliverPending();
    cPEQQmlBackEnd graph;
    cPEQQmlBand low;
    cPEQQmlBand high;
    Append(graph, low);
    Append(graph, high);
    graph.setDriver(&driver);
    graph.setQMLPEQObjectAndStart(&graph);
    high.setDragPos(649, 0);
    high.setPinchDelta(-10);
    mRouter->DeliverPending();
    QStringList sent;
    for (const cControlProbe::sReceived& message : mProbe->Take())
    {
        sent << QStringLiteral("%1 %2").arg(message.mMethod, 0, 16).arg(QString::fromLatin1(message.mData.toHex()));
    }
    // Frequency 56621 = 0xdd2d, gain +15 dB, then the pinched width.
    QCOMPARE(sent, QStringList({"1004 dd2d", "1002 8f00", "1006 04e6"}));
}

void tst_PEQGraphBackEnd::pinchMovesOnlySelectedParametricBands()
{
    cPEQQmlBackEnd graph;
    cPEQQmlBand selected;
    cPEQQmlBand unselected;
    cHPFQmlBand filter;
    for (cPEQQmlBandBase* band : std::initializer_list<cPEQQmlBandBase*>{&selected, &unselected, &filter})
    {
        band->SetWidth(3136);
        Append(graph, *band);
    }
    selected.setBandSelected(true);
    filter.setBandSelected(true);
    graph.setPinchDelta(25.0);
    QCOMPARE(selected.GetWidth(), UWORD(0));
    QCOMPARE(unselected.GetWidth(), UWORD(3136));
    QCOMPARE(filter.GetWidth(), UWORD(3136));
}

void tst_PEQGraphBackEnd::bandIndexesOutsideTheListAreRefused()
{
    cPEQQmlBackEnd graph;
    cPEQQmlBand band;
    Append(graph, band);
    graph.SetBandGain(1, 100);
    graph.SetBandFreq(7, 100);
    graph.SetBandType(1, 2);
    graph.SetBandWidth(1, 100);
    graph.SetBandFreqRange(1, 1, 2);
    graph.SetBypass(1000, true);
    QCOMPARE(mTraces->CountErrors("Band index out of range 1"), 2);
    QCOMPARE(mTraces->CountErrors("Band index out of range 7"), 1);
    QCOMPARE(mTraces->CountErrors("Band index out of range"), 6);
    QCOMPARE(graph.GetBandFreq(-1), UWORD(0));
    QCOMPARE(band.GetGain(), GAIN(0));
    QCOMPARE(band.type(), 0);
}

void tst_PEQGraphBackEnd::qmlGraphCreatesItsDriverOnceNamed()
{
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("_fontScalingFactor", 1.0);
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport TVQml 1.0\nimport \"qrc:/qml/TVQml\"\n"
                      "TVNetPEQ { width: 400; height: 200\n"
                      "  bandList: [PEQQmlBand { type: PEQQmlBand.LFSHELF }, PEQQmlBand {}, PEQQmlBand {},\n"
                      "             PEQQmlBand { type: PEQQmlBand.HFSHELF }]\n"
                      "  Component.onCompleted: netObjectName = \"MultiChannel Ip PEQ 1\" }",
                      QUrl());
    std::unique_ptr<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    auto* wrapper = item->findChild<cPEQQmlDriverWrapper*>("driverWrapper");
    auto* graph = item->findChild<cPEQQmlBackEnd*>("peqBackEnd");
    QVERIFY(wrapper && graph);
    QCOMPARE(wrapper->numberOfBands(), 4);
    QVERIFY(wrapper->driver());
    QCOMPARE(wrapper->driver()->GetNumberOfParameters(), UWORD(33));
    QCOMPARE(graph->driver(), static_cast<cPEQDriverInterface*>(wrapper->driver()));
    // Inside the rectangle's border.
    QCOMPARE(graph->GetPixelWidth(), 398);
    QCOMPARE(graph->GetBands().size(), size_t(4));
    // The EQ's own type replaces the one the document gave.
    QCOMPARE(graph->GetBands().front()->type(), 0);
    // A frequency from the network reaches the band and moves its handle at the next tick.
    cPEQQmlBandBase* band = graph->GetBands()[1];
    QSignalSpy moved(band, &cPEQQmlBandBase::graphDragPointChanged);
    mProbe->Send(wrapper->driver()->GetHandle(), 0x1006, Word(30000));
    mRouter->DeliverPending();
    QCOMPARE(band->GetFrequency(), UWORD(30000));
    QVERIFY(moved.wait(2000));
    QCOMPARE(mTraces->Errors(), QStringList());
}

CZ_TEST_MAIN(tst_PEQGraphBackEnd)
#include "tst_PEQGraphBackEnd.moc"
