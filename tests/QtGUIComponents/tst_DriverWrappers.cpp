#include "Common/Misc/NonLinearLookup.h"
#include "QZTCommon/TVCCFormat.h"
#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchControlObject.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/UserControlDriverWrapper.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
// A peer parameter that answers a synchronising link with its value, as an
// engine object does.
class cFakeParameter : public cControlProbe
{
public:
    cFakeParameter(const char* Name, QByteArray Value) : cControlProbe(Name), mValue(std::move(Value)) {}

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD) override
    {
        cTVNetMessage reply(UWORD(mValue.size()));
        for (int i = 0; i < mValue.size(); ++i)
        {
            reply.SetDataBufferUBYTE(UBYTE(mValue[i]), i);
        }
        reply.mConnectionId = connectionId;
        reply.mDestination = handle;
        reply.mSource = GetHandle();
        reply.mMethod = method;
        SyscallSendMessage(reply);
    }

private:
    QByteArray mValue;
};

const UWORD DATA_VALUES[] = {10, 20, 30, 40, 50};
const QString DATA_TEXTS[] = {"A", "B", "C", "D", "E"};
const sRepresentedData FIVE{DATA_VALUES, DATA_TEXTS, 5};
const sRepresentedData FOUR{DATA_VALUES, DATA_TEXTS, 4};
const sRepresentedData THREE{DATA_VALUES + 2, DATA_TEXTS + 2, 3};

// A rotary with a text display of its own, as a value rotary has.
class cTextRotary : public cRotaryWidget
{
public:
    cTextRotary() : mDisplay(new cTextDisplay(this)) {}
    cTextDisplay* GetTextDisplay() override { return mDisplay; }

private:
    cTextDisplay* mDisplay;
};
} // namespace

class tst_DriverWrappers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cFontManager::Init(1.0f); }
    void init();
    void cleanup();
    void absoluteWrapperDragGoesOutAndNetworkValueComesInWithoutEcho();
    void wrapperCreatesTheDriverOfItsType_data();
    void wrapperCreatesTheDriverOfItsType();
    void nonLinearWrapperRefusesRangeCalls();
    void deletingTheControlDeletesItsNetworkObject();
    void switchWrapperClickGoesOutAndBadValueIsRefused();
    void switchWrapperPressAndHoldAdvancesAfterTheHold();
    void switchDriverSignalsPressesAndChanges();
    void switchDriverWithoutControlKeepsTheValue();
    void representerRangesAndIndexes_data();
    void representerRangesAndIndexes();
    void representerUnknownKeySelectsTheFirstEntry();
    void representerMinMaxBelowMinimumGivesOneEntry();
    void representerSameIndexNeedsTheSameSize();
    void representerShowsTheTextOfItsValue();
    void meterPairLinksLeftOnlyAndUnlinksOnStereoChange();
    void meterPairKeepsLinksWhenAsked();
    void meterPairRefusesLinksBeforeSetUp();

private:
    static void SendMouse(QWidget* Widget, QEvent::Type Type, QPoint Point, Qt::MouseButtons Buttons);
    static void Drag(QWidget* Widget, QPoint From, QPoint To);

    void Tick();

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    cSystemBuilder* mRouterBuilder = nullptr;
    cTVCCFormat mFormat{cTVCCFormat::NO_UNITS, cTVCCFormat::NO_DECIMAL_PLACES};
};

void tst_DriverWrappers::SendMouse(QWidget* Widget, QEvent::Type Type, QPoint Point, Qt::MouseButtons Buttons)
{
    QMouseEvent event(Type, Point, Widget->mapToGlobal(Point),
                      Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Buttons, Qt::NoModifier);
    QApplication::sendEvent(Widget, &event);
}

void tst_DriverWrappers::Drag(QWidget* Widget, QPoint From, QPoint To)
{
    SendMouse(Widget, QEvent::MouseButtonPress, From, Qt::LeftButton);
    SendMouse(Widget, QEvent::MouseMove, To, Qt::LeftButton);
    SendMouse(Widget, QEvent::MouseButtonRelease, To, Qt::NoButton);
}

void tst_DriverWrappers::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mRouterBuilder = gSystemBuilder;
}

void tst_DriverWrappers::cleanup()
{
    mRouter.reset();
    mTraces.reset();
}

void tst_DriverWrappers::Tick()
{
    gRegistryRouter->RegistryTick();
    mRouter->DeliverPending();
}

void tst_DriverWrappers::absoluteWrapperDragGoesOutAndNetworkValueComesInWithoutEcho()
{
    cFakeParameter fakeGain("Fake Gain", Word(0));
    cRotaryWidget rotary;
    rotary.resize(100, 100);
    auto* wrapper = new cUserControlDriverWrapper(&mFormat, &rotary, "Test Gain", 0, 0xFFFF, false, nullptr,
                                                  cUserControl::ABSOLUTE);
    wrapper->Link("Fake Gain", 0x1000, 0, true);
    mRouter->DeliverPending();
    Tick();
    fakeGain.Take();

    Drag(&rotary, QPoint(10, 50), QPoint(145, 50));
    QCOMPARE(rotary.GetPosition(), 0.5f);
    QVERIFY(fakeGain.Take().isEmpty());
    Tick();
    auto received = fakeGain.Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mMethod, UWORD(0x1000));
    QCOMPARE(received[0].mData, Word(0x8000));

    QSignalSpy moves(&rotary, &cUserControl::PositionChanged);
    fakeGain.Send(wrapper->GetAudioObject()->GetHandle(), 0x1000, Word(0x4000));
    mRouter->DeliverPending();
    QCOMPARE(rotary.GetPosition(), 16384.0f / 65535.0f);
    QCOMPARE(moves.count(), 0);
    Tick();
    Tick();
    QVERIFY(fakeGain.Take().isEmpty());
    QTRY_COMPARE(wrapper->GetValueInterpreter()->GetValue(), UWORD(0x4000));
}

void tst_DriverWrappers::wrapperCreatesTheDriverOfItsType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("parameters");
    QTest::newRow("delta") << int(cUserControl::DELTA) << 5;
    QTest::newRow("absolute") << int(cUserControl::ABSOLUTE) << 4;
    QTest::newRow("delayed delta") << int(cUserControl::DELAYED_DELTA) << 5;
    QTest::newRow("unknown") << 7 << 0;
}

void tst_DriverWrappers::wrapperCreatesTheDriverOfItsType()
{
    QFETCH(int, type);
    QFETCH(int, parameters);
    cRotaryWidget rotary;
    cRecordingBuilder builder;
    gSystemBuilder = &builder;
    auto* wrapper = new cUserControlDriverWrapper(&mFormat, &rotary, "Test Gain", 100, 1100, false, nullptr,
                                                  cUserControl::eContinuousControllerType(type));
    QCOMPARE(int(rotary.GetContinuousControllerType()), type);
    wrapper->LinkRange("Fake Gain", 0x1002, 0);
    wrapper->Link("Fake Gain", 0x1000, 0, true);
    wrapper->PostContinuousControllerValue(600);
    mRouter->DeliverPending();
    // The fixture deletes its own builder at the end.
    gSystemBuilder = mRouterBuilder;
    if (parameters == 0)
    {
        QCOMPARE(wrapper->GetAudioObject(), nullptr);
        QVERIFY(builder.mCommands.isEmpty());
        QCOMPARE(wrapper->GetControllerRangeLower(), UWORD(0));
        QCOMPARE(rotary.GetPosition(), 0.0f);
        return;
    }
    QCOMPARE(int(wrapper->GetAudioObject()->GetNumberOfParameters()), parameters);
    QCOMPARE(builder.Links(), (QStringList{Describe("Fake Gain", 0x1002, "Test Gain", 0x1002, true, false, false),
                                           Describe("Fake Gain", 0x1000, "Test Gain", 0x1000, true, true, false)}));
    QCOMPARE(wrapper->GetControllerRangeLower(), UWORD(100));
    QCOMPARE(wrapper->GetControllerRangeUpper(), UWORD(1100));
    QCOMPARE(rotary.GetPosition(), 0.5f);
}

void tst_DriverWrappers::nonLinearWrapperRefusesRangeCalls()
{
    static const UWORD TABLE[] = {0, 100, 400, 1000};
    static const cNonLinearLookup LOOKUP(TABLE, 3);
    cRotaryWidget rotary;
    cRecordingBuilder builder;
    gSystemBuilder = &builder;
    cUserControlDriverWrapper wrapper(&mFormat, &rotary, "Test Ratio", &LOOKUP, nullptr);
    wrapper.LinkRange("Fake Ratio", 0x1002, 0);
    wrapper.ReverseLinkRange("Fake Ratio", 0x1002, 0);
    wrapper.PostContinuousControllerValue(5);
    wrapper.PostContinuousControllerRangeAndValue(0, 5, 5);
    wrapper.Link("Fake Ratio", 0x1000, 0, true);
    gSystemBuilder = mRouterBuilder;
    QCOMPARE(mTraces->CountErrors("LinkRange called for NON_LINEAR"), 2);
    QCOMPARE(mTraces->CountErrors("PostContinuousControllerValue called for NON_LINEAR"), 1);
    QCOMPARE(mTraces->CountErrors("PostContinuousControllerRangeAndValue called for NON_LINEAR"), 1);
    QCOMPARE(builder.mCommands.size(), 1);
    QCOMPARE(wrapper.GetControllerRangeLower(), UWORD(0));
    QCOMPARE(wrapper.GetControllerRangeUpper(), UWORD(1000));
}

void tst_DriverWrappers::deletingTheControlDeletesItsNetworkObject()
{
    auto* rotary = new cRotaryWidget;
    auto* wrapper =
        new cUserControlDriverWrapper(&mFormat, rotary, "Test Gain", 0, 0xFFFF, false, nullptr, cUserControl::ABSOLUTE);
    QVERIFY(gRegistryRouter->FindLocalObject("Test Gain") != nullptr);
    QSignalSpy destroyed(wrapper, &QObject::destroyed);
    delete rotary;
    QCOMPARE(destroyed.count(), 1);
    QCOMPARE(gRegistryRouter->FindLocalObject("Test Gain"), nullptr);

    auto* toggle = new cSwitchWidget;
    new cSwitchControlDriverWrapper(toggle, "Test Mute");
    QVERIFY(gRegistryRouter->FindLocalObject("Test Mute") != nullptr);
    delete toggle;
    QCOMPARE(gRegistryRouter->FindLocalObject("Test Mute"), nullptr);
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_DriverWrappers::switchWrapperClickGoesOutAndBadValueIsRefused()
{
    cFakeParameter fakeMute("Fake Mute", Byte(0));
    cSwitchWidget mute;
    mute.resize(60, 40);
    auto* wrapper = new cSwitchControlDriverWrapper(&mute, "Mute");
    QCOMPARE(mute.objectName(), QStringLiteral("Mute"));
    wrapper->Link("Fake Mute", 0x1000, 0, 1);
    mRouter->DeliverPending();
    Tick();
    Tick();
    fakeMute.Take();
    // The synchronising link's value has come in as a press already.
    QSignalSpy presses(wrapper, &cSwitchControlDriverWrapper::Pressed);

    QTest::mouseClick(&mute, Qt::LeftButton, {}, QPoint(30, 20));
    QCOMPARE(mute.GetCurrentState(), UBYTE(1));
    Tick();
    auto received = fakeMute.Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mMethod, UWORD(0x1000));
    QCOMPARE(received[0].mData, Byte(1));

    fakeMute.Send(wrapper->GetAudioObject()->GetHandle(), 0x1000, Byte(2));
    mRouter->DeliverPending();
    QCOMPARE(mute.GetCurrentState(), UBYTE(1));
    QCOMPARE(mTraces->CountErrors("SwitchValue out of range (2), mNumberOfStates: 2,  mCurrentState: 1"), 1);
    QCOMPARE(mTraces->CountErrors("For: Mute"), 1);
    QTRY_COMPARE(presses.count(), 1);
    QCOMPARE(presses[0][0].value<UBYTE>(), UBYTE(2));
}

void tst_DriverWrappers::switchWrapperPressAndHoldAdvancesAfterTheHold()
{
    cFakeParameter fakeMute("Fake Mute", Byte(0));
    cSwitchWidget mute;
    mute.resize(60, 40);
    mute.SetPressAndHoldMode(true);
    auto* wrapper = new cSwitchControlDriverWrapper(&mute, "Mute");
    wrapper->Link("Fake Mute", 0x1000, 0, 1);
    mRouter->DeliverPending();
    Tick();
    Tick();
    fakeMute.Take();

    QElapsedTimer held;
    held.start();
    QTest::mousePress(&mute, Qt::LeftButton, {}, QPoint(30, 20));
    QCOMPARE(mute.GetCurrentState(), UBYTE(0));
    QTRY_COMPARE_WITH_TIMEOUT(mute.GetCurrentState(), UBYTE(1), 5000);
    // A coarse timer may fire up to 5 % early; load only makes it later.
    QVERIFY2(held.elapsed() >= 950, qPrintable(QString::number(held.elapsed())));
    QTest::mouseRelease(&mute, Qt::LeftButton, {}, QPoint(30, 20));
    Tick();
    auto received = fakeMute.Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Byte(1));
}

void tst_DriverWrappers::switchDriverSignalsPressesAndChanges()
{
    cSwitchWidget toggle;
    std::unique_ptr<cSwitchWidgetDriver> driver;
    {
        cSyscallLocker lock;
        driver = std::make_unique<cSwitchWidgetDriver>(&toggle, "Test Toggle");
    }
    QSignalSpy presses(driver.get(), &cSwitchWidgetDriver::Pressed);
    QSignalSpy changes(driver.get(), &cSwitchWidgetDriver::StateChanged);
    driver->WriteSwitch(1);
    driver->WriteSwitch(1);
    QCOMPARE(presses.count(), 2);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(driver->ReadSwitch(), UBYTE(1));
    driver->SetSwitchValue(0);
    QCOMPARE(toggle.GetCurrentState(), UBYTE(0));
    QCOMPARE(presses.count(), 2);
    cSyscallLocker lock;
    driver.reset();
}

void tst_DriverWrappers::switchDriverWithoutControlKeepsTheValue()
{
    std::unique_ptr<cSwitchWidgetDriver> driver;
    {
        cSyscallLocker lock;
        driver = std::make_unique<cSwitchWidgetDriver>(nullptr, "Test Flag");
    }
    QSignalSpy changes(driver.get(), &cSwitchWidgetDriver::StateChanged);
    driver->WriteSwitch(7);
    QCOMPARE(driver->ReadSwitch(), UBYTE(7));
    QCOMPARE(changes.count(), 1);
    cSyscallLocker lock;
    driver.reset();
}

void tst_DriverWrappers::representerRangesAndIndexes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("delta") << int(cUserControl::DELTA) << false << 5 << 0 << 4 << 3 << 3;
    QTest::newRow("delayed delta") << int(cUserControl::DELAYED_DELTA) << false << 5 << 0 << 4 << 9 << 4;
    QTest::newRow("absolute") << int(cUserControl::ABSOLUTE) << false << 4 << 0 << 896 << 700 << 2;
    QTest::newRow("absolute at the top") << int(cUserControl::ABSOLUTE) << false << 4 << 0 << 896 << 896 << 3;
    QTest::newRow("compact") << int(cUserControl::ABSOLUTE) << true << 4 << 0x8000 << 0x8030 << 0x8020 << 2;
    QTest::newRow("compact below") << int(cUserControl::ABSOLUTE) << true << 4 << 0x8000 << 0x8030 << 0x100 << 0;
}

void tst_DriverWrappers::representerRangesAndIndexes()
{
    QFETCH(int, type);
    QFETCH(bool, compact);
    QFETCH(int, count);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, index);
    cTextRotary rotary;
    const sRepresentedData& data = count == 5 ? FIVE : FOUR;
    auto* representer = new cUserControlDataRepresenter(
        &rotary, "Test Mode", &data, nullptr, cUserControl::eContinuousControllerType(type), compact, nullptr);
    QCOMPARE(int(representer->GetMin()), minimum);
    QCOMPARE(int(representer->GetMax()), maximum);
    QVERIFY(representer->DoesRangeMatch(UWORD(minimum), UWORD(maximum)));
    QCOMPARE(representer->GetTextForDataIndex(UWORD(value)), DATA_TEXTS[index]);
}

void tst_DriverWrappers::representerUnknownKeySelectsTheFirstEntry()
{
    cTextRotary rotary;
    auto* representer =
        new cUserControlDataRepresenter(&rotary, "Test Mode", &FIVE, nullptr, cUserControl::DELTA, false, nullptr);
    QCOMPARE(representer->GetValue(40), UWORD(3));
    QCOMPARE(representer->GetValue(99), UWORD(0));
    QVERIFY(representer->IsDataRepresentedWithinBounds(40));
    QVERIFY(!representer->IsDataRepresentedWithinBounds(99));
    QSignalSpy selected(representer, &cUserControlDataRepresenter::SelectedDataChanged);
    representer->SetSelectedData(40);
    mRouter->DeliverPending();
    QTRY_COMPARE(representer->GetSelectedData(), UWORD(40));
    representer->SetSelectedData(99);
    mRouter->DeliverPending();
    QTRY_COMPARE(representer->GetSelectedData(), UWORD(10));
    QCOMPARE(selected.last()[0].value<UWORD>(), UWORD(10));
}

void tst_DriverWrappers::representerMinMaxBelowMinimumGivesOneEntry()
{
    cTextRotary rotary;
    auto* representer =
        new cUserControlDataRepresenter(&rotary, "Test Mode", &FIVE, nullptr, cUserControl::DELTA, false, nullptr);
    representer->SetMinMaxDataAndValue(40, 20, 50);
    QCOMPARE(representer->GetLowerBound(), UWORD(3));
    QCOMPARE(representer->GetUpperBound(), UWORD(3));
    mRouter->DeliverPending();
    QTRY_COMPARE(representer->GetSelectedData(), UWORD(40));
    QVERIFY(!representer->IsDataRepresentedWithinBounds(50));
}

void tst_DriverWrappers::representerSameIndexNeedsTheSameSize()
{
    cTextRotary rotary;
    auto* representer =
        new cUserControlDataRepresenter(&rotary, "Test Mode", &FIVE, nullptr, cUserControl::DELTA, false, nullptr);
    representer->SetSelectedData(30);
    mRouter->DeliverPending();
    QTRY_COMPARE(representer->GetIndex(), 2);
    representer->SetDataSetSameIndex(&THREE);
    QCOMPARE(mTraces->CountErrors("SetDataSetSameIndex but data size is differnt: 5 !=  3"), 1);
    QCOMPARE(representer->GetText(), QStringLiteral("C"));
    QCOMPARE(representer->GetMax(), UWORD(4));
    representer->SetDataSet(&THREE, 50);
    QCOMPARE(representer->GetMax(), UWORD(2));
    mRouter->DeliverPending();
    QTRY_COMPARE(representer->GetSelectedData(), UWORD(50));
}

void tst_DriverWrappers::representerShowsTheTextOfItsValue()
{
    cTextRotary rotary;
    auto* representer =
        new cUserControlDataRepresenter(&rotary, "Test Mode", &FOUR, nullptr, cUserControl::ABSOLUTE, false, nullptr);
    cTextDisplay* display = rotary.GetTextDisplay();
    QCOMPARE(display->GetText(), QStringLiteral("A"));
    representer->SetSelectedDataNoEmit(30);
    QCOMPARE(display->GetText(), QStringLiteral("C"));
    mRouter->DeliverPending();
    QTRY_COMPARE(representer->GetValueInterpreter()->GetValue(), UWORD(512));
    QCOMPARE(rotary.GetPosition(), 512.0f / 896.0f);
}

void tst_DriverWrappers::meterPairLinksLeftOnlyAndUnlinksOnStereoChange()
{
    cRecordingBuilder builder;
    gSystemBuilder = &builder;
    cStereoReadyMeterContainer pair(nullptr, false);
    pair.GetLeftMeter()->Init(1);
    pair.GetRightMeter()->Init(4);
    auto* wrapper = new cStereoReadyMeterDriverWrapper(&pair, "Input 1 ");
    QCOMPARE(pair.GetLeftMeter()->objectName(), QStringLiteral("Input 1 L-M Ch"));
    wrapper->Link("Metering Repeater", 0x1089, 0, 0, false);
    QCOMPARE(builder.Links(),
             QStringList{Describe("Metering Repeater", 0x1089, "Input 1 L-M Ch", 0x1000, false, false, false)});
    QVERIFY(pair.GetLeftMeter()->IsConnected());
    wrapper->SetStereo(true);
    QVERIFY(pair.IsStereo());
    QCOMPARE(builder.Links(1),
             QStringList{Describe("Metering Repeater", 0x1089, "Input 1 L-M Ch", 0x1000, false, false, true)});
    QVERIFY(!pair.GetLeftMeter()->IsConnected());
    wrapper->Link("Metering Repeater", 0x1089, 0x108A, 0, false);
    // The right meter's style is fed raw values.
    QCOMPARE(builder.Links(2),
             (QStringList{Describe("Metering Repeater", 0x1089, "Input 1 L-M Ch", 0x1000, false, false, false),
                          Describe("Metering Repeater", 0x108A, "Input 1 R Ch", 0x1001, false, false, false)}));
    gSystemBuilder = mRouterBuilder;
}

void tst_DriverWrappers::meterPairKeepsLinksWhenAsked()
{
    cRecordingBuilder builder;
    gSystemBuilder = &builder;
    cStereoReadyMeterContainer pair;
    pair.GetLeftMeter()->Init(1);
    auto* wrapper = new cStereoReadyMeterDriverWrapper(&pair, "Mix 1 ");
    wrapper->Link("Metering Repeater", 0x1489, 0, 0, true);
    wrapper->SetStereo(false);
    QCOMPARE(builder.mCommands.size(), 1);
    QVERIFY(!pair.GetRightMeter()->isVisibleTo(&pair));
    QCOMPARE(pair.GetLeftMeter()->GetStereoChannel(), UBYTE(2));
    gSystemBuilder = mRouterBuilder;
}

void tst_DriverWrappers::meterPairRefusesLinksBeforeSetUp()
{
    cRecordingBuilder builder;
    gSystemBuilder = &builder;
    cStereoReadyMeterContainer pair;
    auto* wrapper = new cStereoReadyMeterDriverWrapper(&pair, "Mix 2 ");
    wrapper->Link("Metering Repeater", 0x1489, 0x148A, 0, false);
    QVERIFY(builder.mCommands.isEmpty());
    QCOMPARE(mTraces->CountErrors("Don't attempt to Link() before Setup()"), 2);
    gSystemBuilder = mRouterBuilder;
}

CZ_TEST_MAIN(tst_DriverWrappers)
#include "tst_DriverWrappers.moc"
