#include "Common/Misc/NonLinearLookup.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/UserControlCCDeltaDriverQObject.h"
#include "QtGUIComponents/Widgets/UserControlCCDriverQObject.h"
#include "QtGUIComponents/Widgets/UserControlDelayedCCDeltaDriverQObject.h"
#include "QtGUIComponents/Widgets/UserControlNonLinearCCDriverQObject.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ContinuousController.h"
#include "TVNet/Core/ControlProbe.h"
#include "TVNet/Core/Syscall.h"
#include "TestExternalControllerManager.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
// A control whose gestures the test makes by hand.
class cTestControl : public cUserControl
{
    Q_OBJECT

public:
    cTestControl() : cUserControl(CREATION_FLAG_EXTERNAL_CONTROL) {}

    void SetCurrentPos(float Position) override
    {
        StorePosition(Position);
        emit PositionChanged(Position);
    }
    void UpdateToPos(float Position) override { StorePosition(Position); }
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
    void Touch(bool Touched)
    {
        if (Touched)
        {
            StartDragging();
        }
        else
        {
            StopDragging();
        }
    }
};

enum eDriverKind
{
    CC,
    CC_DELTA,
    DELAYED_CC_DELTA
};

std::unique_ptr<cTVCCValueInterpreterQObject> MakeDriver(int Kind, cUserControl* Control, const char* Name,
                                                         UWORD Minimum, UWORD Maximum, bool LevelType,
                                                         const cTVCCFormat* Format,
                                                         cExternalControllerManagerBase* Manager = nullptr)
{
    cSyscallLocker lock;
    switch (Kind)
    {
    case CC_DELTA:
        return std::make_unique<cUserControlCCDeltaDriverQObject>(Format, Control, Name, Minimum, Maximum, LevelType,
                                                                  Manager);
    case DELAYED_CC_DELTA:
        return std::make_unique<cUserControlDelayedCCDeltaDriverQObject>(Format, Control, Name, Minimum, Maximum,
                                                                         LevelType, Manager);
    default:
        return std::make_unique<cUserControlCCDriverQObject>(Format, Control, Name, Minimum, Maximum, LevelType,
                                                             Manager);
    }
}

const UWORD NON_LINEAR_TABLE[] = {0, 100, 400, 1000, 3000};
const cNonLinearLookup NON_LINEAR_LOOKUP(NON_LINEAR_TABLE, 4);

cContinuousControllerDriver* AsDriver(cTVCCValueInterpreterQObject* Interpreter)
{
    return dynamic_cast<cContinuousControllerDriver*>(Interpreter);
}

cUserControlCCDeltaDriver* AsDeltaDriver(cTVCCValueInterpreterQObject* Interpreter)
{
    return dynamic_cast<cUserControlCCDeltaDriver*>(Interpreter);
}
} // namespace

class tst_UserControlDrivers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dragGoesOutAtTheNextTick();
    void networkValueMovesTheControlWithoutEcho();
    void touchedFlagFollowsTheGesture_data();
    void touchedFlagFollowsTheGesture();
    void valuesAndPositionsMeet_data();
    void valuesAndPositionsMeet();
    void writtenWordsAreShownAsText_data();
    void writtenWordsAreShownAsText();
    void controlTakesTheObjectName_data();
    void controlTakesTheObjectName();
    void smallRangeDeltasAccumulate();
    void largeRangeDeltasAccelerate_data();
    void largeRangeDeltasAccelerate();
    void deltaAtTheTopStaysThere();
    void zeroSpanIgnoresDeltas();
    void delayedControllerWaitsForQuiet();
    void delayedControllerSendsTouchAtOnce();
    void encoderHandOverUsesTheDriversParameters_data();
    void encoderHandOverUsesTheDriversParameters();
    void nonLinearDragSnapsToTheNearerIndexAtTheTick();
    void nonLinearDragEndingOnTheIndexChangesNothing();
    void nonLinearReceivedValueMovesToItsIndex_data();
    void nonLinearReceivedValueMovesToItsIndex();
    void nonLinearReceivedIndexIsLimited();
    void nonLinearTouchedIsReadOnly();
    void nonLinearRangesAnswerNewSubscribers_data();
    void nonLinearRangesAnswerNewSubscribers();

private:
    void Tick();
    void AddKinds();

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cControlProbe> mProbe;
    cTVCCFormat mNumberFormat{cTVCCFormat::NO_UNITS, cTVCCFormat::NO_DECIMAL_PLACES};
};

void tst_UserControlDrivers::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mProbe = std::make_unique<cControlProbe>("Fake Gain");
}

void tst_UserControlDrivers::cleanup()
{
    mProbe.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_UserControlDrivers::Tick()
{
    gRegistryRouter->RegistryTick();
    mRouter->DeliverPending();
}

void tst_UserControlDrivers::AddKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("absolute") << int(CC);
    QTest::newRow("delta") << int(CC_DELTA);
    QTest::newRow("delayed delta") << int(DELAYED_CC_DELTA);
}

void tst_UserControlDrivers::dragGoesOutAtTheNextTick()
{
    cTestControl control;
    auto driver = MakeDriver(CC, &control, "Test Gain", 0, 0xFFFF, false, &mNumberFormat);
    const UWORD handle = AsDriver(driver.get())->GetAudioObject()->GetHandle();
    mProbe->Subscribe(handle, 0x1000, 0x1000, false);
    mRouter->DeliverPending();
    Tick();
    QVERIFY(mProbe->Take().isEmpty());

    control.SetCurrentPos(0.5f);
    QVERIFY(mProbe->Take().isEmpty());
    Tick();
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mMethod, UWORD(0x1000));
    QCOMPARE(received[0].mData, Word(0x8000));
    QTRY_COMPARE(driver->GetValue(), UWORD(0x8000));
}

void tst_UserControlDrivers::networkValueMovesTheControlWithoutEcho()
{
    cTestControl control;
    auto driver = MakeDriver(CC, &control, "Test Gain", 0, 0xFFFF, false, &mNumberFormat);
    const UWORD handle = AsDriver(driver.get())->GetAudioObject()->GetHandle();
    mProbe->Subscribe(handle, 0x1000, 0x1000, false);
    mRouter->DeliverPending();
    Tick();
    QSignalSpy moves(&control, &cUserControl::PositionChanged);

    mProbe->Send(handle, 0x1000, Word(0x4000));
    mRouter->DeliverPending();
    QCOMPARE(control.GetPosition(), 16384.0f / 65535.0f);
    QCOMPARE(moves.count(), 0);
    Tick();
    QVERIFY(mProbe->Take().isEmpty());
    QTRY_COMPARE(driver->GetValue(), UWORD(0x4000));
}

void tst_UserControlDrivers::touchedFlagFollowsTheGesture_data()
{
    AddKinds();
}

void tst_UserControlDrivers::touchedFlagFollowsTheGesture()
{
    QFETCH(int, kind);
    cTestControl control;
    auto driver = MakeDriver(kind, &control, "Test Gain", 0, 1000, false, &mNumberFormat);
    const UWORD handle = AsDriver(driver.get())->GetAudioObject()->GetHandle();
    mProbe->Subscribe(handle, 0x1001, 0x1001, false);
    mRouter->DeliverPending();
    Tick();
    control.Touch(true);
    Tick();
    control.Touch(false);
    Tick();
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 2);
    QCOMPARE(received[0].mData, Byte(1));
    QCOMPARE(received[1].mData, Byte(0));
}

void tst_UserControlDrivers::valuesAndPositionsMeet_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("levelType");
    QTest::addColumn<int>("written");
    QTest::addColumn<float>("position");
    QTest::addColumn<int>("read");
    for (int kind : {CC, CC_DELTA})
    {
        const QByteArray name = kind == CC ? "absolute " : "delta ";
        QTest::newRow(name + "middle") << kind << 100 << 1100 << false << 600 << 0.5f << 600;
        QTest::newRow(name + "above the top") << kind << 100 << 1100 << false << 60000 << 1.0f << 1100;
        QTest::newRow(name + "below the bottom") << kind << 100 << 1100 << false << 5 << 0.0f << 100;
        QTest::newRow(name + "level-type off") << kind << 100 << 1100 << true << 0 << 0.0f << 0;
        QTest::newRow(name + "level-type minimum") << kind << 100 << 1100 << true << 100 << 0.0f << 0;
        QTest::newRow(name + "no span") << kind << 300 << 300 << false << 500 << 0.0f << 300;
    }
}

void tst_UserControlDrivers::valuesAndPositionsMeet()
{
    QFETCH(int, kind);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, levelType);
    QFETCH(int, written);
    QFETCH(float, position);
    QFETCH(int, read);
    cTestControl control;
    auto driver = MakeDriver(kind, &control, nullptr, UWORD(minimum), UWORD(maximum), levelType, &mNumberFormat);
    AsDriver(driver.get())->WriteControllerValue(UWORD(written));
    QCOMPARE(control.GetPosition(), position);
    QCOMPARE(AsDriver(driver.get())->ReadControllerValue(), UWORD(read));
}

void tst_UserControlDrivers::writtenWordsAreShownAsText_data()
{
    AddKinds();
}

void tst_UserControlDrivers::writtenWordsAreShownAsText()
{
    QFETCH(int, kind);
    cTestControl control;
    auto driver = MakeDriver(kind, &control, nullptr, 100, 1000, false, &mNumberFormat);
    QSignalSpy texts(driver.get(), &cValueInterpreterQObject::ValueTextChanged);
    AsDriver(driver.get())->WriteControllerValue(500);
    QTRY_COMPARE(texts.count(), 1);
    QCOMPARE(texts.last().at(0).toString(), QStringLiteral("500"));
    control.SetCurrentPos(1.0f);
    QCOMPARE(AsDriver(driver.get())->ReadControllerValue(), UWORD(1000));
    QTRY_COMPARE(texts.count(), 2);
    QCOMPARE(texts.last().at(0).toString(), QStringLiteral("1000"));
}

void tst_UserControlDrivers::controlTakesTheObjectName_data()
{
    AddKinds();
}

void tst_UserControlDrivers::controlTakesTheObjectName()
{
    QFETCH(int, kind);
    cTestControl control;
    auto driver = MakeDriver(kind, &control, "Input 3 Gain", 0, 1000, false, &mNumberFormat);
    QCOMPARE(control.objectName(), QStringLiteral("Input 3 Gain"));
    QCOMPARE(QByteArray(AsDriver(driver.get())->GetAudioObject()->GetName()), QByteArray("Input 3 Gain"));
    QCOMPARE(driver->parent(), &control);
}

void tst_UserControlDrivers::smallRangeDeltasAccumulate()
{
    cTestControl control;
    auto driver = MakeDriver(CC_DELTA, &control, nullptr, 10, 15, false, &mNumberFormat);
    cUserControlCCDeltaDriver* delta = AsDeltaDriver(driver.get());
    delta->WriteControllerValue(12);
    for (int i = 0; i < 3; ++i)
    {
        delta->WriteControllerDelta(3);
        QCOMPARE(delta->ReadControllerValue(), UWORD(12));
    }
    delta->WriteControllerDelta(3);
    QCOMPARE(delta->ReadControllerValue(), UWORD(13));
    QCOMPARE(delta->GetAccumulator(), SWORD(2));
    delta->WriteControllerDelta(-5);
    QCOMPARE(delta->GetAccumulator(), SWORD(-3));
    QCOMPARE(delta->ReadControllerValue(), UWORD(13));
    delta->WriteControllerDelta(-8);
    QCOMPARE(delta->ReadControllerValue(), UWORD(12));
    QCOMPARE(delta->GetAccumulator(), SWORD(-1));
}

void tst_UserControlDrivers::largeRangeDeltasAccelerate_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("value");
    QTest::newRow("+1") << 1 << 501;
    QTest::newRow("+2") << 2 << 502;
    QTest::newRow("+5") << 5 << 505;
    QTest::newRow("-5") << -5 << 495;
    QTest::newRow("+12 moves 6 %") << 12 << 560;
    QTest::newRow("+30 moves 22.6 %") << 30 << 726;
    QTest::newRow("-30 moves 22.6 %") << -30 << 274;
    QTest::newRow("+100 stops at the top") << 100 << 1000;
}

void tst_UserControlDrivers::largeRangeDeltasAccelerate()
{
    QFETCH(int, delta);
    QFETCH(int, value);
    for (int kind : {CC_DELTA, DELAYED_CC_DELTA})
    {
        cTestControl control;
        auto driver = MakeDriver(kind, &control, nullptr, 0, 1000, false, &mNumberFormat);
        cUserControlCCDeltaDriver* deltaDriver = AsDeltaDriver(driver.get());
        deltaDriver->WriteControllerValue(500);
        deltaDriver->WriteControllerDelta(SWORD(delta));
        QCOMPARE(deltaDriver->ReadControllerValue(), UWORD(value));
    }
}

void tst_UserControlDrivers::deltaAtTheTopStaysThere()
{
    cTestControl control;
    auto driver = MakeDriver(CC_DELTA, &control, nullptr, 0, 1000, false, &mNumberFormat);
    cUserControlCCDeltaDriver* delta = AsDeltaDriver(driver.get());
    delta->WriteControllerValue(1000);
    delta->WriteControllerDelta(1);
    QCOMPARE(delta->ReadControllerValue(), UWORD(1000));
    QCOMPARE(control.GetPosition(), 1.0f);
    delta->WriteControllerValue(0);
    delta->WriteControllerDelta(-1);
    QCOMPARE(delta->ReadControllerValue(), UWORD(0));
}

void tst_UserControlDrivers::zeroSpanIgnoresDeltas()
{
    cTestControl control;
    auto driver = MakeDriver(CC_DELTA, &control, nullptr, 40, 40, false, &mNumberFormat);
    cUserControlCCDeltaDriver* delta = AsDeltaDriver(driver.get());
    delta->WriteControllerDelta(5);
    QCOMPARE(delta->ReadControllerValue(), UWORD(40));
    QCOMPARE(delta->GetAccumulator(), SWORD(0));
    QCOMPARE(control.GetPosition(), 0.0f);
}

void tst_UserControlDrivers::delayedControllerWaitsForQuiet()
{
    cTestControl control;
    auto driver = MakeDriver(DELAYED_CC_DELTA, &control, "Test Delay", 0, 1000, false, &mNumberFormat);
    const UWORD handle = AsDriver(driver.get())->GetAudioObject()->GetHandle();
    mProbe->Subscribe(handle, 0x1000, 0x1000, false);
    mRouter->DeliverPending();
    Tick();
    // A value that changes on every tick is never published.
    for (int i = 1; i <= 60; ++i)
    {
        control.SetCurrentPos(i / 100.0f);
        Tick();
    }
    QVERIFY(mProbe->Take().isEmpty());
    for (int i = 1; i < 50; ++i)
    {
        Tick();
    }
    QVERIFY(mProbe->Take().isEmpty());
    Tick();
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Word(600));
    for (int i = 0; i < 60; ++i)
    {
        Tick();
    }
    QVERIFY(mProbe->Take().isEmpty());
}

void tst_UserControlDrivers::delayedControllerSendsTouchAtOnce()
{
    cTestControl control;
    auto driver = MakeDriver(DELAYED_CC_DELTA, &control, "Test Delay", 0, 1000, false, &mNumberFormat);
    const UWORD handle = AsDriver(driver.get())->GetAudioObject()->GetHandle();
    mProbe->Subscribe(handle, 0x1001, 0x1001, false);
    mRouter->DeliverPending();
    Tick();
    control.Touch(true);
    Tick();
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Byte(1));
}

void tst_UserControlDrivers::encoderHandOverUsesTheDriversParameters_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("links");
    const QString encoder = cTestExternalControllerManager::ENCODER_NAME;
    QTest::newRow("absolute") << int(CC)
                              << QStringList{Describe("Test Gain", 0x1002, encoder, 0x1002, true, false, false),
                                             Describe("Test Gain", 0x1000, encoder, 0x1000, true, true, false)};
    QTest::newRow("delta") << int(CC_DELTA)
                           << QStringList{Describe("Test Gain", 0x1004, encoder, 0x1004, false, true, false)};
    QTest::newRow("delayed delta") << int(DELAYED_CC_DELTA)
                                   << QStringList{Describe("Test Gain", 0x1004, encoder, 0x1004, false, true, false)};
}

void tst_UserControlDrivers::encoderHandOverUsesTheDriversParameters()
{
    QFETCH(int, kind);
    QFETCH(QStringList, links);
    cRecordingBuilder builder;
    gSystemBuilder = &builder;
    cTestExternalControllerManager manager;
    cTestControl control;
    auto driver = MakeDriver(kind, &control, "Test Gain", 0, 1000, false, &mNumberFormat, &manager);
    QVERIFY(control.IsMouseControlSuspended());
    emit control.ToggleConnection();
    QCOMPARE(builder.Links(), links);
    QVERIFY(control.IsControlConnected());
    gSystemBuilder = nullptr;
}

namespace
{
std::unique_ptr<cUserControlNonLinearCCDriverQObject> MakeNonLinear(cUserControl* Control, const cTVCCFormat* Format)
{
    cSyscallLocker lock;
    return std::make_unique<cUserControlNonLinearCCDriverQObject>(Format, Control, "Test Law", &NON_LINEAR_LOOKUP,
                                                                  nullptr);
}
} // namespace

void tst_UserControlDrivers::nonLinearDragSnapsToTheNearerIndexAtTheTick()
{
    cTestControl control;
    auto driver = MakeNonLinear(&control, &mNumberFormat);
    const UWORD handle = driver->GetAudioObject()->GetHandle();
    mProbe->Subscribe(handle, 0x1000, 0x1000, false);
    mProbe->Subscribe(handle, 0x1004, 0x1004, false);
    mRouter->DeliverPending();
    Tick();
    control.SetCurrentPos(0.6f);
    QCOMPARE(control.GetPosition(), 0.6f);
    Tick();
    QCOMPARE(control.GetPosition(), 0.5f);
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 2);
    QCOMPARE(received[0].mMethod, UWORD(0x1000));
    QCOMPARE(received[0].mData, Word(400));
    QCOMPARE(received[1].mMethod, UWORD(0x1004));
    QCOMPARE(received[1].mData, Word(2));
    QTRY_COMPARE(driver->cTVCCValueInterpreterQObject::GetValue(), UWORD(400));
}

void tst_UserControlDrivers::nonLinearDragEndingOnTheIndexChangesNothing()
{
    cTestControl control;
    auto driver = MakeNonLinear(&control, &mNumberFormat);
    driver->SyncLinearValue(1);
    Tick();
    control.SetCurrentPos(0.25f);
    Tick();
    QCOMPARE(driver->GetLinearValue(), UWORD(1));
    const UWORD handle = driver->GetAudioObject()->GetHandle();
    mProbe->Subscribe(handle, 0x1000, 0x1000, false);
    mProbe->Subscribe(handle, 0x1004, 0x1004, false);
    mRouter->DeliverPending();
    // Still nearest the same index: the control is left where the drag put it.
    control.SetCurrentPos(0.3f);
    Tick();
    QCOMPARE(control.GetPosition(), 0.3f);
    QCOMPARE(driver->GetLinearValue(), UWORD(1));
    control.SetCurrentPos(1.0f);
    Tick();
    // Only the later move is published.
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 2);
    QCOMPARE(received[0].mData, Word(3000));
    QCOMPARE(received[1].mData, Word(4));
}

void tst_UserControlDrivers::nonLinearReceivedValueMovesToItsIndex_data()
{
    QTest::addColumn<int>("received");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("on an entry") << 400 << 400 << 2;
    QTest::newRow("between entries") << 50 << 50 << 1;
    QTest::newRow("above the table") << 5000 << 3000 << 4;
}

void tst_UserControlDrivers::nonLinearReceivedValueMovesToItsIndex()
{
    QFETCH(int, received);
    QFETCH(int, value);
    QFETCH(int, index);
    cTestControl control;
    auto driver = MakeNonLinear(&control, &mNumberFormat);
    const UWORD handle = driver->GetAudioObject()->GetHandle();
    mProbe->Send(handle, 0x1000, Word(UWORD(received)));
    mRouter->DeliverPending();
    QCOMPARE(driver->cNonLinearContCntrDriver::GetValue(), UWORD(value));
    QCOMPARE(driver->GetLinearValue(), UWORD(index));
    QCOMPARE(control.GetPosition(), index / 4.0f);
}

void tst_UserControlDrivers::nonLinearReceivedIndexIsLimited()
{
    cTestControl control;
    auto driver = MakeNonLinear(&control, &mNumberFormat);
    mProbe->Send(driver->GetAudioObject()->GetHandle(), 0x1004, Word(9));
    mRouter->DeliverPending();
    QCOMPARE(driver->GetLinearValue(), UWORD(4));
    QCOMPARE(driver->cNonLinearContCntrDriver::GetValue(), UWORD(3000));
    QCOMPARE(control.GetPosition(), 1.0f);
    // A short index message is dropped.
    mProbe->Send(driver->GetAudioObject()->GetHandle(), 0x1004, Byte(0));
    mRouter->DeliverPending();
    QCOMPARE(driver->GetLinearValue(), UWORD(4));
}

void tst_UserControlDrivers::nonLinearTouchedIsReadOnly()
{
    cTestControl control;
    auto driver = MakeNonLinear(&control, &mNumberFormat);
    cControlProbe other("Other Gain");
    const UWORD handle = driver->GetAudioObject()->GetHandle();
    other.Subscribe(handle, 0x1001, 0x1001, false);
    mRouter->DeliverPending();
    mProbe->Send(handle, 0x1001, Byte(1));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only"), 1);
    QVERIFY(other.Take().isEmpty());
}

void tst_UserControlDrivers::nonLinearRangesAnswerNewSubscribers_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("value range") << 0x1002 << Word(0) + Word(3000) + Byte(0);
    QTest::newRow("index range") << 0x1005 << Word(0) + Word(4) + Byte(0);
    QTest::newRow("touched") << 0x1001 << Byte(0);
}

void tst_UserControlDrivers::nonLinearRangesAnswerNewSubscribers()
{
    QFETCH(int, parameter);
    QFETCH(QByteArray, answer);
    cTestControl control;
    auto driver = MakeNonLinear(&control, &mNumberFormat);
    mProbe->Subscribe(driver->GetAudioObject()->GetHandle(), UWORD(parameter), UWORD(parameter), true);
    mRouter->DeliverPending();
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, answer);
}

CZ_TEST_MAIN(tst_UserControlDrivers)
#include "tst_UserControlDrivers.moc"
