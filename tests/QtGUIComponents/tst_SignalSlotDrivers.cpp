#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtBooleanSwitchDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtIntegerSwitchDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/StringNetObject.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TestMain.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TraceCapture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <memory>

namespace
{
UWORD HandleOf(const char* name)
{
    const cNetObject* object = gRegistryRouter->FindLocalObject(name);
    return object ? object->GetHandle() : UWORD(0xFFFF);
}

QByteArray Text(const QString& text)
{
    return text.toUtf8() + '\0';
}

constexpr GAIN DB = 256;
} // namespace

class tst_SignalSlotDrivers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void qmlSwitchPublishesAtTheNextTickAndHearsTheNetwork();
    void integerSwitchKeepsTheLowByteAndReportsTheInteger();
    void aSecondNameReplacesTheFirstObject();
    void readsAreToldEveryDividerTimes();
    void listBoxMapsIndexesToValues();
    void listBoxDeltaMovesTheFinePosition_data();
    void listBoxDeltaMovesTheFinePosition();
    void controllerClampsAndEncodesItsValue();
    void controllerDeltaStepsASmallRange();
    void controllerLinksOnlyOnceNamed();
    void meterPeakIsTheLargerOfPeakAndValue();
    void meterLinksToItsBallisticOrDirectInput();
    void stringObjectTellsEachTextOnce();
    void stringTravelsAsUtf8BothWays();
    void stringAnswersNewSubscribersOfItsOneParameter();

private:
    void Tick();

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    std::unique_ptr<cControlProbe> mProbe;
};

void tst_SignalSlotDrivers::initTestCase()
{
    RegisterTouchScreenMetaTypes();
}

void tst_SignalSlotDrivers::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = std::make_unique<cRecordingBuilder>();
    gSystemBuilder = mBuilder.get();
    mProbe = std::make_unique<cControlProbe>("Probe");
}

void tst_SignalSlotDrivers::cleanup()
{
    mProbe.reset();
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_SignalSlotDrivers::Tick()
{
    gRegistryRouter->RegistryTick();
    mRouter->DeliverPending();
}

void tst_SignalSlotDrivers::qmlSwitchPublishesAtTheNextTickAndHearsTheNetwork()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import TVDrivers 1.0\n"
                      "QtSignalSlotSwitchDriver { netObjectName: \"QML Test Switch\"; value: true }",
                      QUrl());
    std::unique_ptr<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    auto* driver = qobject_cast<cQtSignalSlotSwitchDriver*>(item.get());
    QVERIFY(driver);
    const UWORD handle = HandleOf("QML Test Switch");
    QVERIFY(handle != 0xFFFF);
    // A synchronised subscriber hears the value at once; later ones at the tick.
    mProbe->Subscribe(handle, 0x1000, 0x1000, true);
    mRouter->DeliverPending();
    QCOMPARE(mProbe->Take().last().mData, Byte(1));

    item->setProperty("value", false);
    Tick();
    QCOMPARE(mProbe->Take().last().mData, Byte(0));

    QSignalSpy heard(driver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged));
    mProbe->Send(handle, 0x1000, Byte(1));
    mRouter->DeliverPending();
    QCOMPARE(heard.size(), 1);
    QCOMPARE(item->property("value").toBool(), true);
    QCOMPARE(item->property("integerValue").toInt(), 1);
    mProbe->Take();
    // The object already holds what it was told: nothing goes back out.
    Tick();
    for (const auto& received : mProbe->Take())
    {
        QVERIFY(received.mMethod != 0x1000);
    }
}

void tst_SignalSlotDrivers::integerSwitchKeepsTheLowByteAndReportsTheInteger()
{
    cQtIntegerSwitchDriver driver;
    driver.setNetObjectName("Integer Switch", true);
    QSignalSpy changed(&driver, &cQtIntegerSwitchDriver::ValueChanged);
    driver.SetValue(300);
    QCOMPARE(driver.ReadSwitch(), UBYTE(44));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 300);
    driver.WriteSwitch(44);
    QCOMPARE(changed.size(), 1);
    driver.WriteSwitch(7);
    QCOMPARE(driver.GetIntegerValue(), 7);
    QCOMPARE(changed.size(), 2);
}

void tst_SignalSlotDrivers::aSecondNameReplacesTheFirstObject()
{
    cQtBooleanSwitchDriver driver;
    QSignalSpy renamed(&driver, &cQtBooleanSwitchDriver::netObjectNameChanged);
    driver.setNetObjectName("First Name", true);
    QVERIFY(HandleOf("First Name") != 0xFFFF);
    driver.setNetObjectName("Second Name", true);
    QCOMPARE(mTraces->CountErrors("Driver already has a net object"), 1);
    QCOMPARE(HandleOf("First Name"), UWORD(0xFFFF));
    QVERIFY(HandleOf("Second Name") != 0xFFFF);
    QCOMPARE(driver.GetNetObjectName(), QStringLiteral("Second Name"));
    QCOMPARE(renamed.size(), 2);
    // An empty name changes nothing.
    driver.setNetObjectName(QString(), true);
    QVERIFY(HandleOf("Second Name") != 0xFFFF);
}

void tst_SignalSlotDrivers::readsAreToldEveryDividerTimes()
{
    cQtSignalSlotSwitchDriver driver(nullptr, 3, true);
    QSignalSpy reads(&driver, &cQtSignalSlotSwitchDriver::SwitchRead);
    for (int i = 0; i < 7; ++i)
    {
        driver.ReadSwitch();
    }
    QCOMPARE(reads.size(), 2);
}

void tst_SignalSlotDrivers::listBoxMapsIndexesToValues()
{
    cQtSignalSlotListBoxDriver driver(nullptr, "List Switch", {5, 7, 9});
    QCOMPARE(driver.GetValue(), 5);
    QSignalSpy index(&driver, &cQtSignalSlotListBoxDriver::CurrentIndexChanged);
    driver.SetCurrentIndex(1);
    QCOMPARE(driver.GetValue(), 7);
    QCOMPARE(driver.GetFinePosition(), UWORD(256));
    QCOMPARE(index.size(), 1);
    driver.SetCurrentIndex(1);
    QCOMPARE(index.size(), 1);

    driver.SetValue(8);
    QCOMPARE(driver.GetValue(), 7);
    driver.WriteSwitch(8);
    QCOMPARE(driver.GetCurrentIndex(), -1);
    QCOMPARE(driver.GetFinePosition(), cQtSignalSlotListBoxDriver::NOT_IN_LIST);
    driver.SetValue(9);
    QCOMPARE(driver.GetCurrentIndex(), 2);

    driver.AddValue(11);
    driver.SetCurrentIndex(3);
    QCOMPARE(driver.GetValue(), 11);
    QCOMPARE(QString(driver.GetObjectName()), QStringLiteral("List Switch"));
}

void tst_SignalSlotDrivers::listBoxDeltaMovesTheFinePosition_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<int>("deltas");
    QTest::addColumn<int>("fine");
    QTest::addColumn<int>("index");
    // Three entries: six units a delta, so 256 + 6 stays on entry 1.
    QTest::newRow("small step") << 3 << 1 << 1 << 262 << 1;
    QTest::newRow("halfway goes up") << 3 << 1 << 22 << 512 << 2;
    QTest::newRow("stops at the top") << 3 << 2 << 5 << 512 << 2;
    QTest::newRow("stops at the bottom") << 3 << 0 << -5 << 0 << 0;
    // From 87 entries on, one delta is one entry.
    QTest::newRow("long list") << 100 << 0 << 3 << 768 << 3;
    QTest::newRow("one entry") << 1 << 0 << 4 << 0 << 0;
}

void tst_SignalSlotDrivers::listBoxDeltaMovesTheFinePosition()
{
    QFETCH(int, entries);
    QFETCH(int, startIndex);
    QFETCH(int, deltas);
    QFETCH(int, fine);
    QFETCH(int, index);
    std::vector<UBYTE> values;
    for (int i = 0; i < entries; ++i)
    {
        values.push_back(UBYTE(10 + i));
    }
    cQtSignalSlotListBoxDriver driver(nullptr, "List Switch", values);
    driver.SetCurrentIndex(startIndex);
    const UWORD handle = HandleOf("List Switch");
    for (int i = 0; i < std::abs(deltas); ++i)
    {
        mProbe->Send(handle, 0x1001, Word(UWORD(deltas < 0 ? -1 : 1)));
    }
    mRouter->DeliverPending();
    QCOMPARE(int(driver.GetFinePosition()), fine);
    QCOMPARE(driver.GetCurrentIndex(), index);
}

void tst_SignalSlotDrivers::controllerClampsAndEncodesItsValue()
{
    cQtSignalSlotContinuousControllerDriver driver(nullptr, 0, 100, false);
    driver.SetValue(0.5f);
    QCOMPARE(driver.GetNetworkValue(), 50);
    QSignalSpy changed(&driver, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged);
    driver.SetNetworkValue(150);
    QCOMPARE(driver.GetNetworkValue(), 100);
    QCOMPARE(driver.ReadControllerValue(), UWORD(100));
    driver.SetNetworkValue(100);
    QCOMPARE(changed.size(), 1);
    // A value from the network is always told, changed or not.
    driver.WriteControllerValue(100);
    QCOMPARE(changed.size(), 2);

    cQtSignalSlotContinuousControllerDriver level(nullptr, 10, 100, true);
    QCOMPARE(level.ReadControllerValue(), UWORD(0));
    QSignalSpy range(&level, &cQtSignalSlotContinuousControllerDriver::rangeChanged);
    level.setRange(0, 200, false);
    QCOMPARE(range.size(), 1);
    QCOMPARE(level.property("max").toInt(), 200);
}

void tst_SignalSlotDrivers::controllerDeltaStepsASmallRange()
{
    // A range of 10 takes ten units (at most) a step: 136 / 10 is 13.
    cQtSignalSlotContinuousControllerDriver driver(nullptr, 0, 10, false);
    for (int i = 0; i < 9; ++i)
    {
        driver.WriteControllerDelta(1);
    }
    QCOMPARE(driver.GetNetworkValue(), 0);
    driver.WriteControllerDelta(1);
    QCOMPARE(driver.GetNetworkValue(), 1);

    cQtSignalSlotContinuousControllerDriver large(nullptr, 0, 1000, false);
    large.WriteControllerDelta(2);
    QCOMPARE(large.GetNetworkValue(), 2);

    cQtSignalSlotContinuousControllerDriver none(nullptr, 5, 5, false);
    none.WriteControllerDelta(20);
    QCOMPARE(none.GetNetworkValue(), 5);
}

void tst_SignalSlotDrivers::controllerLinksOnlyOnceNamed()
{
    cQtSignalSlotContinuousControllerDriver driver;
    driver.Link("Some Fader", 0x1000, 0, true);
    QVERIFY(mBuilder->Links().isEmpty());
    driver.setNetObjectName("QML Fader");
    driver.Link("Some Fader", 0x1000, 0, true);
    QCOMPARE(mBuilder->Links().size(), 1);
    QVERIFY(mBuilder->Links().first().contains("QML Fader"));
}

void tst_SignalSlotDrivers::meterPeakIsTheLargerOfPeakAndValue()
{
    cQtSignalSlotMeterDriver meter;
    meter.NewMeterValueLog(0, GAIN(-10 * DB));
    QSignalSpy both(&meter, &cQtSignalSlotMeterDriver::MeterValuesChanged);
    meter.NewMeterValueLog(GAIN(-20 * DB), GAIN(-30 * DB));
    QCOMPARE(meter.GetGainValue(), GAIN(-20 * DB));
    QCOMPARE(meter.GetGainPeak(), GAIN(-20 * DB));
    QCOMPARE(both.size(), 1);
    QCOMPARE(both.at(0).at(1).value<GAIN>(), GAIN(-20 * DB));
    // -60 dB to 0 dB: -30 dB is half way, and below the bottom reads 0.
    meter.NewMeterValueLog(GAIN(-30 * DB), GAIN(-30 * DB));
    QCOMPARE(meter.GetFloatValue(), 0.5f);
    meter.NewMeterValueLog(GAIN(-90 * DB), GAIN(-90 * DB));
    QCOMPARE(meter.GetFloatValue(), 0.0f);
    meter.NewMeterValueLog(GAIN(-90 * DB), GAIN(-90 * DB));
    QCOMPARE(both.size(), 3);
}

void tst_SignalSlotDrivers::meterLinksToItsBallisticOrDirectInput()
{
    cQtSignalSlotMeterDriver meter;
    meter.setNetObjectName("QML Meter");
    meter.Link("Source Meter", 0x1005, 0);
    meter.setNoBallistics(true);
    meter.Link("Source Meter", 0x1005, 1);
    QCOMPARE(mBuilder->Links(), QStringList({Describe("Source Meter", 0x1005, "QML Meter", 0x1000, false, false, false),
                                             Describe("Source Meter", 0x1005, "QML Meter", 0x1001, false, false, true)}));
}

void tst_SignalSlotDrivers::stringObjectTellsEachTextOnce()
{
    cStringNetObject object("Text Object");
    QSignalSpy changed(&object, &cStringNetObject::StringChanged);
    mProbe->Send(object.GetHandle(), 0x1000, Text("Kick"));
    mProbe->Send(object.GetHandle(), 0x1000, Text("Kick"));
    mRouter->DeliverPending();
    QCOMPARE(changed.size(), 1);
    // Text past the zero byte is not part of it.
    mProbe->Send(object.GetHandle(), 0x1000, QByteArray("Snare\0junk", 10));
    mRouter->DeliverPending();
    QCOMPARE(object.GetText(), QStringLiteral("Snare"));
}

void tst_SignalSlotDrivers::stringTravelsAsUtf8BothWays()
{
    cQtSignalSlotStringDriver driver;
    driver.setNetObjectName("QML Text");
    const UWORD handle = HandleOf("QML Text");
    mProbe->Subscribe(handle, 0x1000, 0x1000, false);
    mRouter->DeliverPending();
    const QString text = QStringLiteral("Bühne Ω");
    driver.SetValue(text);
    mRouter->DeliverPending();
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().mData, Text(text));

    // What comes back is the same text: the round trip changes nothing.
    QSignalSpy changed(&driver, &cQtSignalSlotStringDriver::ValueChanged);
    mProbe->Send(handle, 0x1000, Text(text));
    mRouter->DeliverPending();
    QCoreApplication::processEvents();
    QCOMPARE(changed.size(), 0);
    mProbe->Send(handle, 0x1000, Text(QStringLiteral("Größe")));
    mRouter->DeliverPending();
    QTRY_COMPARE(driver.GetValue(), QStringLiteral("Größe"));
    QCOMPARE(changed.size(), 1);
}

void tst_SignalSlotDrivers::stringAnswersNewSubscribersOfItsOneParameter()
{
    cStringNetObject object("Text Object");
    object.SendStringMessage(QStringLiteral("Vocal"));
    mProbe->Subscribe(object.GetHandle(), 0x1000, 0x1000, true);
    mRouter->DeliverPending();
    QCOMPARE(mProbe->Take().last().mData, Text("Vocal"));
    // The object has no other parameter to answer for.
    object.UpdateNewObject(0, mProbe->GetHandle(), 0x1001, 0x1001);
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Method undefined at this level"), 1);
    QVERIFY(mProbe->Take().isEmpty());
}

CZ_TEST_MAIN(tst_SignalSlotDrivers)
#include "tst_SignalSlotDrivers.moc"
