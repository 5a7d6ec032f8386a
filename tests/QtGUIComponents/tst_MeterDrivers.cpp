#include "QtGUIComponents/Widgets/HistogramDriverQObject.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/LEDWidgetBase.h"
#include "QtGUIComponents/Widgets/LEDWidgetDriver.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/PeakLEDWrapper.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TVNet/Core/MeterNet.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
// A meter message with the immediate flag clear, as the repeater sends it.
QByteArray Level(GAIN Value)
{
    return Word(UWORD(Value)) + Byte(0);
}

QByteArray LevelAndPeak(GAIN Value, GAIN Peak)
{
    return Word(UWORD(Value)) + Word(UWORD(Peak));
}

UWORD Handle(const char* Name)
{
    return gRegistryRouter->FindLocalObject(Name)->GetHandle();
}

QList<short> History(const circular_buffer<short>& Buffer)
{
    QList<short> values;
    for (unsigned i = 0; i < Buffer.size(); ++i)
    {
        values.append(Buffer.At(i));
    }
    return values;
}
} // namespace

class tst_MeterDrivers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void meterLinkedBeforeInitQueuesNothing();
    void meterLinkFollowsTheWidgetsFeed_data();
    void meterLinkFollowsTheWidgetsFeed();
    void meterRelinkRemovesTheOldLinkFirst();
    void meterShowsValuesWithBallisticsAndRestartsOnRemoval();
    void sameStepsDoNotRestartTheBallistics();
    void deletedMeterTakesItsObjectAlong();
    void monoPeakLedLightsAboveTheThreshold_data();
    void monoPeakLedLightsAboveTheThreshold();
    void stereoPeakLedDecidesOnTheRightValue();
    void monoOnlyPeakLedRefusesStereo();
    void peakLedLinksEachSide();
    void histogramKeepsTheLastValues();
    void histogramResetFillsWithSilenceQuietly();
    void histogramOfNoLengthKeepsNothing();
    void histogramBypassTogglesOnChangeOnly();
    void histogramLinksMeterAndBypass();
    void ledDriverWritesTheReceivedByte();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    std::unique_ptr<cControlProbe> mProbe;
};

void tst_MeterDrivers::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = std::make_unique<cRecordingBuilder>();
    gSystemBuilder = mBuilder.get();
    mProbe = std::make_unique<cControlProbe>("Metering Repeater");
}

void tst_MeterDrivers::cleanup()
{
    mProbe.reset();
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_MeterDrivers::meterLinkedBeforeInitQueuesNothing()
{
    cMeterWidget meter;
    cMeterWidgetDriverWrapper wrapper(&meter, "Input 1 Meter", 0x7FFF, -384, false, 0);
    wrapper.Link("Metering Repeater", 0x1089, 0);
    QVERIFY(mBuilder->mCommands.isEmpty());
    QCOMPARE(mTraces->CountErrors("Don't attempt to Link() before Setup()"), 1);
    QVERIFY(!meter.IsConnected());
}

void tst_MeterDrivers::meterLinkFollowsTheWidgetsFeed_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("parameter");
    QTest::newRow("ballistic style") << 1 << 0x1000;
    QTest::newRow("raw style 4") << 4 << 0x1001;
    QTest::newRow("raw style 10") << 10 << 0x1001;
    QTest::newRow("last style") << 13 << 0x1000;
    QTest::newRow("unknown style") << 14 << 0x1001;
    QTest::newRow("style 0") << 0 << 0x1001;
}

void tst_MeterDrivers::meterLinkFollowsTheWidgetsFeed()
{
    QFETCH(int, style);
    QFETCH(int, parameter);
    cMeterWidget meter;
    meter.Init(style);
    cMeterWidgetDriverWrapper wrapper(&meter, "Input 1 Meter", 0x7FFF, -384, false, 0);
    QCOMPARE(QString(wrapper.GetObjectName()), QStringLiteral("Input 1 Meter"));
    wrapper.Link("Metering Repeater", 0x1089, 0);
    QCOMPARE(mBuilder->Links(), QStringList{Describe("Metering Repeater", 0x1089, "Input 1 Meter", UWORD(parameter),
                                                     false, false, false)});
    QVERIFY(meter.IsConnected());
}

void tst_MeterDrivers::meterRelinkRemovesTheOldLinkFirst()
{
    cMeterWidget meter;
    meter.Init(1);
    cMeterWidgetDriverWrapper wrapper(&meter, "Input 1 Meter", 0x7FFF, -384, false, 0);
    wrapper.Link("Metering Repeater", 0x1089, 0);
    wrapper.Link("Metering Repeater", 0x1109, 0);
    wrapper.Link("Other Repeater", 0x1209, 255);
    wrapper.Unlink();
    QCOMPARE(mBuilder->Links(),
             (QStringList{Describe("Metering Repeater", 0x1089, "Input 1 Meter", 0x1000, false, false, false),
                          Describe("Metering Repeater", 0x1089, "Input 1 Meter", 0x1000, false, false, true),
                          Describe("Metering Repeater", 0x1109, "Input 1 Meter", 0x1000, false, false, false),
                          Describe("Other Repeater", 0x1209, "Input 1 Meter", 0x1000, false, false, true)}));
    QVERIFY(!meter.IsConnected());
}

void tst_MeterDrivers::meterShowsValuesWithBallisticsAndRestartsOnRemoval()
{
    cMeterWidget meter;
    meter.Init(1);
    cMeterWidgetDriverWrapper wrapper(&meter, "Input 1 Meter", 256, -256, false, 0);
    const UWORD handle = Handle("Input 1 Meter");
    mProbe->Send(handle, 0x1000, Level(-2560));
    mProbe->Send(handle, 0x1000, Level(0));
    mRouter->DeliverPending();
    QCOMPARE(meter.GetValue(), GAIN(-2560 + 256));
    wrapper.Link("Metering Repeater", 0x1089, 0);
    wrapper.Link("Metering Repeater", 0x1089, 255);
    mProbe->Send(handle, 0x1000, Level(-5120));
    mRouter->DeliverPending();
    QCOMPARE(meter.GetValue(), GAIN(-5120));
    mProbe->Send(handle, 0x1001, LevelAndPeak(-100, -50));
    mRouter->DeliverPending();
    QCOMPARE(meter.GetValue(), GAIN(-100));
    QCOMPARE(meter.GetPeak(), GAIN(-50));
}

void tst_MeterDrivers::sameStepsDoNotRestartTheBallistics()
{
    cMeterWidget meter;
    meter.Init(1);
    cMeterWidgetDriverWrapper wrapper(&meter, "Input 1 Meter", 256, -256, false, 0);
    const UWORD handle = Handle("Input 1 Meter");
    mProbe->Send(handle, 0x1000, Level(-2560));
    mRouter->DeliverPending();
    wrapper.SetAttackAndDecayStep(256, -256);
    mProbe->Send(handle, 0x1000, Level(0));
    mRouter->DeliverPending();
    QCOMPARE(meter.GetValue(), GAIN(-2560 + 256));
    wrapper.SetAttackStep(512);
    QCOMPARE(wrapper.GetAttackStep(), SWORD(512));
    QCOMPARE(wrapper.GetDecayStep(), SWORD(-256));
    mProbe->Send(handle, 0x1000, Level(-7680));
    mRouter->DeliverPending();
    QCOMPARE(meter.GetValue(), GAIN(-7680));
    QCOMPARE(static_cast<cMeterNet*>(gRegistryRouter->FindLocalObject("Input 1 Meter"))->GetAttackStep(), SWORD(512));
}

void tst_MeterDrivers::deletedMeterTakesItsObjectAlong()
{
    auto* meter = new cMeterWidget;
    meter->Init(1);
    new cMeterWidgetDriverWrapper(meter, "Input 1 Meter", 0x7FFF, -384, false, 0);
    QCOMPARE(meter->objectName(), QStringLiteral("Input 1 Meter"));
    QVERIFY(gRegistryRouter->FindLocalObject("Input 1 Meter") != nullptr);
    delete meter;
    QCOMPARE(gRegistryRouter->FindLocalObject("Input 1 Meter"), nullptr);
}

void tst_MeterDrivers::monoPeakLedLightsAboveTheThreshold_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("lit");
    QTest::newRow("at the threshold") << -768 << 0;
    QTest::newRow("one unit above") << -767 << 1;
    QTest::newRow("far below") << -32767 << 0;
    QTest::newRow("full scale") << 0x7FFF << 1;
}

void tst_MeterDrivers::monoPeakLedLightsAboveTheThreshold()
{
    QFETCH(int, value);
    QFETCH(int, lit);
    cLEDWidgetBase led;
    led.SetLED(1 - lit);
    cPeakLEDWrapper wrapper(&led, "Input 1 Peak", nullptr);
    QVERIFY(!wrapper.IsStereo());
    mProbe->Send(Handle("Input 1 Peak"), 0x1000, Level(GAIN(value)));
    mRouter->DeliverPending();
    QCOMPARE(int(led.GetLED()), lit);
}

void tst_MeterDrivers::stereoPeakLedDecidesOnTheRightValue()
{
    cLEDWidgetBase led;
    cPeakLEDWrapper wrapper(&led, "Input 1 Peak L", "Input 1 Peak R");
    QVERIFY(wrapper.IsStereo());
    QCOMPARE(led.objectName(), QStringLiteral("LEDWidgetBase:Input 1 Peak L"));
    mProbe->Send(Handle("Input 1 Peak L"), 0x1000, Level(0));
    mRouter->DeliverPending();
    QCOMPARE(int(led.GetLED()), 0);
    mProbe->Send(Handle("Input 1 Peak R"), 0x1000, Level(-10000));
    mRouter->DeliverPending();
    QCOMPARE(int(led.GetLED()), 1);
    // The left side falls 1.5 dB a value: one value later it is still above.
    mProbe->Send(Handle("Input 1 Peak L"), 0x1000, Level(-10000));
    mProbe->Send(Handle("Input 1 Peak R"), 0x1000, Level(-10000));
    mRouter->DeliverPending();
    QCOMPARE(int(led.GetLED()), 1);
    mProbe->Send(Handle("Input 1 Peak L"), 0x1000, Level(-10000));
    mProbe->Send(Handle("Input 1 Peak R"), 0x1000, Level(-10000));
    mRouter->DeliverPending();
    QCOMPARE(int(led.GetLED()), 0);
    wrapper.SetStereo(false);
    mProbe->Send(Handle("Input 1 Peak R"), 0x1000, Level(0));
    mRouter->DeliverPending();
    QCOMPARE(int(led.GetLED()), 0);
    mProbe->Send(Handle("Input 1 Peak L"), 0x1000, Level(0));
    mRouter->DeliverPending();
    QCOMPARE(int(led.GetLED()), 1);
}

void tst_MeterDrivers::monoOnlyPeakLedRefusesStereo()
{
    cLEDWidgetBase led;
    cPeakLEDWrapper wrapper(&led, "Input 1 Peak", nullptr);
    wrapper.SetStereo(true);
    QVERIFY(!wrapper.IsStereo());
    QCOMPARE(mTraces->CountErrors("Cant set stereo as no Right Hand Side for \"cPeakLEDWrapper:Input 1 Peak\""), 1);
    wrapper.LinkRightHandSide("Metering Repeater", 0x1089, 0, false);
    QCOMPARE(mTraces->CountErrors("No Right Hand Side for \"cPeakLEDWrapper:Input 1 Peak\""), 1);
    QVERIFY(mBuilder->mCommands.isEmpty());
    QCOMPARE(wrapper.GetRightObjectName(), QString());
}

void tst_MeterDrivers::peakLedLinksEachSide()
{
    cLEDWidgetBase led;
    cPeakLEDWrapper wrapper(&led, "Input 1 Peak L", "Input 1 Peak R");
    wrapper.LinkLeftHandSide("Metering Repeater", 0x1089, 0, true);
    wrapper.LinkLeftHandSide("Metering Repeater", 0x108A, 0, false);
    wrapper.LinkRightHandSide("Metering Repeater", 0x108B, 0, false);
    wrapper.UnlinkRightHandSide();
    wrapper.UnlinkRightHandSide();
    QCOMPARE(mBuilder->Links(),
             (QStringList{Describe("Metering Repeater", 0x1089, "Input 1 Peak L", 0x1001, false, false, false),
                          Describe("Metering Repeater", 0x1089, "Input 1 Peak L", 0x1001, false, false, true),
                          Describe("Metering Repeater", 0x108A, "Input 1 Peak L", 0x1000, false, false, false),
                          Describe("Metering Repeater", 0x108B, "Input 1 Peak R", 0x1000, false, false, false),
                          Describe("Metering Repeater", 0x108B, "Input 1 Peak R", 0x1000, false, false, true)}));
}

void tst_MeterDrivers::histogramKeepsTheLastValues()
{
    cHistogramDriverQObject histogram(nullptr, "Input 1 Comp GR Histogram Meter", 500);
    cHistogramWidget widget;
    widget.SetHistory(histogram.GetHistory());
    connect(&histogram, &cHistogramDriverQObject::CacheUpdated, &widget, &cHistogramWidget::CacheUpdated);
    QSignalSpy updates(&histogram, &cHistogramDriverQObject::CacheUpdated);
    const UWORD handle = Handle("Input 1 Comp GR Histogram Meter");
    for (int i = 1; i <= 501; ++i)
    {
        mProbe->Send(handle, 0x1001, LevelAndPeak(GAIN(-i), 0));
    }
    mRouter->DeliverPending();
    QTRY_COMPARE(updates.count(), 501);
    const QList<short> values = History(*histogram.GetHistory());
    QCOMPARE(values.size(), 500);
    QCOMPARE(values.first(), short(-2));
    QCOMPARE(values.last(), short(-501));
    QCOMPARE(widget.GetLastValue(), GAIN(-501));
}

void tst_MeterDrivers::histogramResetFillsWithSilenceQuietly()
{
    cHistogramDriverQObject histogram(nullptr, "Input 1 Comp GR Histogram Meter", 4);
    QSignalSpy updates(&histogram, &cHistogramDriverQObject::CacheUpdated);
    mProbe->Send(Handle("Input 1 Comp GR Histogram Meter"), 0x1000, Level(-300));
    mRouter->DeliverPending();
    QTRY_COMPARE(updates.count(), 1);
    histogram.Reset();
    QCOMPARE(History(*histogram.GetHistory()), (QList<short>{-32767, -32767, -32767, -32767}));
    QCOMPARE(updates.count(), 1);
}

void tst_MeterDrivers::histogramOfNoLengthKeepsNothing()
{
    cHistogramDriverQObject histogram(nullptr, "Input 1 Comp GR Histogram Meter", 0);
    QSignalSpy updates(&histogram, &cHistogramDriverQObject::CacheUpdated);
    histogram.Reset();
    mProbe->Send(Handle("Input 1 Comp GR Histogram Meter"), 0x1000, Level(-300));
    mRouter->DeliverPending();
    QTRY_COMPARE(updates.count(), 1);
    QCOMPARE(histogram.GetHistory()->size(), 0u);
}

void tst_MeterDrivers::histogramBypassTogglesOnChangeOnly()
{
    cHistogramDriverQObject histogram(nullptr, "Input 1 Comp GR Histogram Meter", 10);
    QSignalSpy enabled(&histogram, &cHistogramDriverQObject::EnabledChanged);
    const UWORD handle = Handle("Input 1 Comp GR Histogram Meter");
    for (UBYTE flag : {0, 1, 1, 0})
    {
        mProbe->Send(handle, 0x1006, Byte(flag));
    }
    mRouter->DeliverPending();
    QCOMPARE(enabled.count(), 2);
    QCOMPARE(enabled[0][0].toBool(), true);
    QCOMPARE(enabled[1][0].toBool(), false);
}

void tst_MeterDrivers::histogramLinksMeterAndBypass()
{
    cHistogramDriverQObject histogram(nullptr, "Input 1 Comp GR Histogram Meter", 10);
    histogram.LinkMeteringParameter("Metering Repeater", 0x1409, 0);
    histogram.LinkBypassParameter("Compressor, Input Channel 01 - Intermediate", 0x1007, 0);
    QCOMPARE(mBuilder->Links(), (QStringList{Describe("Metering Repeater", 0x1409, "Input 1 Comp GR Histogram Meter",
                                                      0x1000, false, false, false),
                                             Describe("Compressor, Input Channel 01 - Intermediate", 0x1007,
                                                      "Input 1 Comp GR Histogram Meter", 0x1006, true, false, false)}));
}

void tst_MeterDrivers::ledDriverWritesTheReceivedByte()
{
    cLEDWidgetBase led;
    std::unique_ptr<cLEDWidgetDriver> driver;
    {
        cSyscallLocker lock;
        driver = std::make_unique<cLEDWidgetDriver>(&led, "Talkback LED");
    }
    QCOMPARE(led.objectName(), QStringLiteral("Talkback LED"));
    driver->Link("Talkback", 0x1000, 0);
    QCOMPARE(mBuilder->Links(), QStringList{Describe("Talkback", 0x1000, "Talkback LED", 0x1000, true, false, false)});
    mProbe->Send(driver->GetAudioObject()->GetHandle(), 0x1000, Byte(1));
    mRouter->DeliverPending();
    QCOMPARE(int(led.GetLED()), 1);
    cSyscallLocker lock;
    driver.reset();
}

CZ_TEST_MAIN(tst_MeterDrivers)
#include "tst_MeterDrivers.moc"
