#include "TVNet/Core/ContinuousController.h"
#include "TVNet/Core/ContinuousControllerWithDelta.h"
#include "TVNet/Core/ContinuousControllerWithDeltaAndInformWatch.h"

#include "ControlFakeDrivers.h"
#include "ControlProbe.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <cmath>
#include <memory>

namespace
{
// A driver that leaves its object behind, as a careless subclass would.
class cForgetfulDriver : public cAudioDriver
{
public:
    explicit cForgetfulDriver(const char* name) { mAudioObject = new cControlProbe(name); }
};
} // namespace

class tst_ContinuousController : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void levelTypeMinimumTravelsAsZero();
    void fractionToValue_data();
    void fractionToValue();
    void valueToFraction_data();
    void valueToFraction();
    void objectsHaveTheirParameterCounts();
    void postedValueIsClampedAndReachesDriverAndSubscribers_data();
    void postedValueIsClampedAndReachesDriverAndSubscribers();
    void postedRangeAndValueArriveRangeFirst();
    void rangeMessageValueComesFromMessageOrStore_data();
    void rangeMessageValueComesFromMessageOrStore();
    void invertedRangeIsRefusedButPassedOn();
    void touchedMessageIsRefused();
    void faderNullIsStoredAndPassedOn();
    void valueMessageIsNotEchoedToItsSender();
    void shortMessagesAreDropped_data();
    void shortMessagesAreDropped();
    void firstTickOnlyPrimes();
    void valueAndTouchedChangesGoOutValueFirst();
    void syncUpSendsTheSubscribedParameter_data();
    void syncUpSendsTheSubscribedParameter();
    void deltasAreSentEachTick();
    void slowModeSendsSumsEverySecondTick_data();
    void slowModeSendsSumsEverySecondTick();
    void slowModeNeedsAnObject();
    void deltaFromNetworkReachesDriver();
    void watchedFollowsTheSubscriberCount();
    void driverThatKeepsItsObjectIsTracedAndCleanedUp();
    void linkOperationsSubscribeTheRightSide_data();
    void linkOperationsSubscribeTheRightSide();
    void linkWithoutObjectIsRefused();

private:
    static UWORD HandleOf(const cAudioDriver& driver) { return driver.GetAudioObject()->GetHandle(); }
    void Tick();

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cControlProbe> mProbe;
};

void tst_ContinuousController::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mProbe = std::make_unique<cControlProbe>("Probe");
}

void tst_ContinuousController::cleanup()
{
    mProbe.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_ContinuousController::Tick()
{
    gRegistryRouter->RegistryTick();
    mRouter->DeliverPending();
}

void tst_ContinuousController::levelTypeMinimumTravelsAsZero()
{
    cPlainDriver driver(nullptr, 0x0100, 0x0200, true, false);
    QCOMPARE(driver.GetUWORDForFloat(0.0f), UWORD(0));
    QCOMPARE(driver.DecodeLevelTypeValue(0), UWORD(0x0100));
    QCOMPARE(driver.EncodeLevelTypeValue(0x0100), UWORD(0));
    QCOMPARE(driver.EncodeLevelTypeValue(0x0101), UWORD(0x0101));
    QCOMPARE(driver.GetFloatForUWORD(0), 0.0f);

    cPlainDriver plain(nullptr, 0x0100, 0x0200, false, false);
    QCOMPARE(plain.GetUWORDForFloat(0.0f), UWORD(0x0100));
    QCOMPARE(plain.DecodeLevelTypeValue(0), UWORD(0));
    QCOMPARE(plain.EncodeLevelTypeValue(0x0100), UWORD(0x0100));
}

void tst_ContinuousController::fractionToValue_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("levelType");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("expected");

    QTest::newRow("middle") << 0 << 1000 << false << 0.5f << 500;
    QTest::newRow("half rounds away from zero") << 0 << 3 << false << 0.5f << 2;
    QTest::newRow("above one is the maximum") << 0 << 1000 << false << 1.5f << 1000;
    QTest::newRow("below zero is the minimum") << 10 << 1000 << false << -0.5f << 10;
    QTest::newRow("level type below zero is off") << 10 << 1000 << true << -0.5f << 0;
    QTest::newRow("empty range") << 5 << 5 << false << 0.7f << 5;
    QTest::newRow("empty level range at zero") << 5 << 5 << true << 0.0f << 0;
    QTest::newRow("inverted range is empty") << 50 << 10 << false << 0.5f << 50;
    QTest::newRow("not a number is zero") << 10 << 1000 << false << std::nanf("") << 10;
    QTest::newRow("full word range") << 0 << 0xFFFF << false << 1.0f << 0xFFFF;
}

void tst_ContinuousController::fractionToValue()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, levelType);
    QFETCH(float, fraction);
    QFETCH(int, expected);
    cPlainDriver driver(nullptr, UWORD(minimum), UWORD(maximum), levelType, false);
    QCOMPARE(int(driver.GetUWORDForFloat(fraction)), expected);
}

void tst_ContinuousController::valueToFraction_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<float>("expected");

    QTest::newRow("quarter") << 100 << 500 << 200 << 0.25f;
    QTest::newRow("below the range") << 100 << 500 << 0 << 0.0f;
    QTest::newRow("above the range") << 100 << 500 << 0xFFFF << 1.0f;
    QTest::newRow("empty range") << 7 << 7 << 7 << 0.0f;
    QTest::newRow("inverted range") << 500 << 100 << 300 << 0.0f;
}

void tst_ContinuousController::valueToFraction()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(float, expected);
    cPlainDriver driver(nullptr, UWORD(minimum), UWORD(maximum), false, false);
    QCOMPARE(driver.GetFloatForUWORD(UWORD(value)), expected);
}

void tst_ContinuousController::objectsHaveTheirParameterCounts()
{
    cPlainDriver plain("Plain", 0, 10, false, true);
    cPlainDriver unnamed(nullptr, 0, 10, false, true);
    cPlainDriver uncreated("Uncreated", 0, 10, false, false);
    cDeltaDriver delta("Delta", 0, 10, false, true);
    cWatchDriver watch("Watch", 0, 10, false);

    QCOMPARE(plain.GetAudioObject()->GetNumberOfParameters(), UWORD(4));
    QVERIFY(!unnamed.GetAudioObject());
    QVERIFY(!uncreated.GetAudioObject());
    QVERIFY(dynamic_cast<cContinuousControllerWithDelta*>(delta.GetAudioObject()));
    QCOMPARE(delta.GetAudioObject()->GetNumberOfParameters(), UWORD(5));
    QVERIFY(dynamic_cast<cContinuousControllerWithDeltaAndInformWatch*>(watch.GetAudioObject()));
    QCOMPARE(watch.GetAudioObject()->GetNumberOfParameters(), UWORD(6));

    // All three are ticked: the first tick primes them from their drivers.
    plain.mValue = 3;
    delta.mValue = 4;
    watch.mValue = 5;
    Tick();
    QCOMPARE(static_cast<cContinuousController*>(plain.GetAudioObject())->GetValue(), UWORD(3));
    QCOMPARE(static_cast<cContinuousController*>(delta.GetAudioObject())->GetValue(), UWORD(4));
    QCOMPARE(static_cast<cContinuousController*>(watch.GetAudioObject())->GetValue(), UWORD(5));
}

void tst_ContinuousController::postedValueIsClampedAndReachesDriverAndSubscribers_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("posted");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("traces");

    QTest::newRow("inside") << 0 << 1000 << 500 << 500 << 0;
    QTest::newRow("above the maximum") << 0 << 1000 << 0xFFFF << 1000 << 1;
    QTest::newRow("below the minimum") << 100 << 1000 << 5 << 100 << 1;
    // Clamped to the maximum, which is below the minimum, then to the minimum.
    QTest::newRow("inverted range") << 10 << 5 << 0xFFFF << 10 << 2;
}

void tst_ContinuousController::postedValueIsClampedAndReachesDriverAndSubscribers()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, posted);
    QFETCH(int, expected);
    QFETCH(int, traces);

    cPlainDriver driver("Fader", UWORD(minimum), UWORD(maximum), false, true);
    mProbe->Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_VALUE, 0x1000, false);
    mRouter->DeliverPending();

    driver.PostContinuousControllerValue(UWORD(posted));
    QCOMPARE(mTraces->CountErrors("PostCCValue provided out of range value."), traces);
    QVERIFY(driver.mWritten.isEmpty()); // only on the dispatcher's delivery
    mRouter->DeliverPending();

    QCOMPARE(driver.mWritten, QList<UWORD>{UWORD(expected)});
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Word(UWORD(expected)));
    QCOMPARE(received[0].mSource, HandleOf(driver));
}

void tst_ContinuousController::postedRangeAndValueArriveRangeFirst()
{
    cPlainDriver driver("Fader", 0, 10, true, true);
    mProbe->Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_RANGE, 0x1002, false);
    mProbe->Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_VALUE, 0x1000, false);
    mRouter->DeliverPending();

    driver.PostContinuousControllerRangeAndValue(100, 200, 300);
    QCOMPARE(mTraces->CountErrors("PostContinuousControllerRangeAndValue provided out of range values."), 1);
    mRouter->DeliverPending();

    QCOMPARE(driver.GetMinimum(), UWORD(100));
    QCOMPARE(driver.GetMaximum(), UWORD(200));
    QCOMPARE(driver.GetRange(), UWORD(100));
    QVERIFY(driver.IsLevelType());
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 2);
    QCOMPARE(received[0].mMethod, UWORD(0x1002));
    QCOMPARE(received[0].mData, Word(100) + Word(200) + Byte(0xFF) + Word(200));
    QCOMPARE(received[1].mMethod, UWORD(0x1000));
    QCOMPARE(received[1].mData, Word(200));
}

void tst_ContinuousController::rangeMessageValueComesFromMessageOrStore_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("levelByte");
    QTest::addColumn<bool>("withValue");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("levelType");

    // The stored value is 800 before each message.
    QTest::newRow("5 bytes keep the stored value") << 1000 << 0x00 << false << 800 << false;
    QTest::newRow("5 bytes limit the stored value") << 500 << 0x01 << false << 500 << true;
    QTest::newRow("7 bytes bring their own value") << 1000 << 0xFF << true << 20 << true;
}

void tst_ContinuousController::rangeMessageValueComesFromMessageOrStore()
{
    QFETCH(int, maximum);
    QFETCH(int, levelByte);
    QFETCH(bool, withValue);
    QFETCH(int, expected);
    QFETCH(bool, levelType);
    cPlainDriver driver("Fader", 0, 1000, false, true);
    driver.mValue = 800;
    Tick();

    QByteArray data = Word(0) + Word(UWORD(maximum)) + Byte(UBYTE(levelByte));
    if (withValue)
    {
        data += Word(20);
    }
    mProbe->Send(HandleOf(driver), M_CONTINUOUS_CONTROLLER_RANGE, data);
    mRouter->DeliverPending();

    QCOMPARE(int(driver.GetMaximum()), maximum);
    QCOMPARE(driver.IsLevelType(), levelType);
    QCOMPARE(driver.mWritten, QList<UWORD>{UWORD(expected)});
    QCOMPARE(static_cast<cContinuousController*>(driver.GetAudioObject())->GetValue(), UWORD(expected));
}

void tst_ContinuousController::invertedRangeIsRefusedButPassedOn()
{
    cPlainDriver driver("Fader", 0, 1000, false, true);
    cControlProbe listener("Listener");
    listener.Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_RANGE, 0x1002, false);
    mRouter->DeliverPending();

    mProbe->Send(HandleOf(driver), M_CONTINUOUS_CONTROLLER_RANGE, Word(500) + Word(100) + Byte(0));
    mRouter->DeliverPending();

    QCOMPARE(mTraces->CountErrors("ControllerRangeUpper = 100, is lower than ControllerRangeLower = 500"), 1);
    QCOMPARE(driver.GetMinimum(), UWORD(0));
    QCOMPARE(driver.GetMaximum(), UWORD(1000));
    QVERIFY(driver.mWritten.isEmpty());
    QCOMPARE(listener.Take().size(), 1);
}

void tst_ContinuousController::touchedMessageIsRefused()
{
    cPlainDriver driver("Fader", 0, 1000, false, true);
    cControlProbe listener("Listener");
    listener.Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_TOUCHED, 0x1001, false);
    mRouter->DeliverPending();

    mProbe->Send(HandleOf(driver), M_CONTINUOUS_CONTROLLER_TOUCHED, Byte(1));
    mRouter->DeliverPending();

    QCOMPARE(mTraces->CountErrors("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only"), 1);
    QVERIFY(listener.Take().isEmpty());
}

void tst_ContinuousController::faderNullIsStoredAndPassedOn()
{
    cPlainDriver driver("Fader", 0, 1000, false, true);
    cControlProbe listener("Listener");
    listener.Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_FADER_NULL, 0x1003, false);
    mRouter->DeliverPending();

    mProbe->Send(HandleOf(driver), M_CONTINUOUS_CONTROLLER_FADER_NULL, Byte(0x40));
    mRouter->DeliverPending();
    QVERIFY(driver.GetFaderNULL());
    mProbe->Send(HandleOf(driver), M_CONTINUOUS_CONTROLLER_FADER_NULL, Byte(0));
    mRouter->DeliverPending();
    QVERIFY(!driver.GetFaderNULL());
    QCOMPARE(listener.Take().size(), 2);
}

void tst_ContinuousController::valueMessageIsNotEchoedToItsSender()
{
    cPlainDriver driver("Fader", 0, 1000, false, true);
    cControlProbe listener("Listener");
    mProbe->Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_VALUE, 0x1000, false);
    listener.Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_VALUE, 0x1000, false);
    mRouter->DeliverPending();

    mProbe->Send(HandleOf(driver), M_CONTINUOUS_CONTROLLER_VALUE, Word(321));
    mRouter->DeliverPending();

    QCOMPARE(driver.mWritten, QList<UWORD>{321});
    QVERIFY(mProbe->Take().isEmpty());
    const auto received = listener.Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Word(321));
}

void tst_ContinuousController::shortMessagesAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("empty value") << 0x1000 << QByteArray();
    QTest::newRow("one byte value") << 0x1000 << Byte(3);
    QTest::newRow("range without level type") << 0x1002 << Word(0) + Word(10);
    QTest::newRow("empty fader null") << 0x1003 << QByteArray();
    QTest::newRow("one byte delta") << 0x1004 << Byte(3);
}

void tst_ContinuousController::shortMessagesAreDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    cDeltaDriver driver("Encoder", 100, 1000, false, true);
    cControlProbe listener("Listener");
    listener.Subscribe(HandleOf(driver), UWORD(method), UWORD(method), false);
    mRouter->DeliverPending();

    mProbe->Send(HandleOf(driver), UWORD(method), data);
    mRouter->DeliverPending();

    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QVERIFY(driver.mWritten.isEmpty());
    QVERIFY(driver.mWrittenDeltas.isEmpty());
    QCOMPARE(driver.GetMinimum(), UWORD(100));
    QCOMPARE(driver.GetMaximum(), UWORD(1000));
    QVERIFY(listener.Take().isEmpty());
}

void tst_ContinuousController::firstTickOnlyPrimes()
{
    cPlainDriver driver("Fader", 0, 1000, false, true);
    mProbe->Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_VALUE, 0x1000, false);
    mProbe->Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_TOUCHED, 0x1001, false);
    mRouter->DeliverPending();

    driver.mValue = 77;
    driver.mTouched = 1;
    Tick();
    QVERIFY(mProbe->Take().isEmpty());
    auto* controller = static_cast<cContinuousController*>(driver.GetAudioObject());
    QCOMPARE(controller->GetValue(), UWORD(77));
    QCOMPARE(controller->GetTouched(), UBYTE(1));

    Tick(); // nothing changed
    QVERIFY(mProbe->Take().isEmpty());
}

void tst_ContinuousController::valueAndTouchedChangesGoOutValueFirst()
{
    cPlainDriver driver("Fader", 0, 1000, false, true);
    mProbe->Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_TOUCHED, 0x1001, false);
    mProbe->Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_VALUE, 0x1000, false);
    mRouter->DeliverPending();
    Tick();

    driver.mValue = 600;
    driver.mTouched = 1;
    Tick();
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 2);
    QCOMPARE(received[0].mMethod, UWORD(0x1000));
    QCOMPARE(received[0].mData, Word(600));
    QCOMPARE(received[1].mMethod, UWORD(0x1001));
    QCOMPARE(received[1].mData, Byte(1));
}

void tst_ContinuousController::syncUpSendsTheSubscribedParameter_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("answered");

    QTest::newRow("value") << 0x1000 << Word(42) << true;
    QTest::newRow("touched") << 0x1001 << Byte(1) << true;
    QTest::newRow("range without value") << 0x1002 << Word(10) + Word(900) + Byte(0xFF) << true;
    QTest::newRow("fader null is not synchronised") << 0x1003 << QByteArray() << false;
}

void tst_ContinuousController::syncUpSendsTheSubscribedParameter()
{
    QFETCH(int, parameter);
    QFETCH(QByteArray, expected);
    QFETCH(bool, answered);
    cPlainDriver driver("Fader", 10, 900, true, true);
    driver.mValue = 42;
    driver.mTouched = 1;
    Tick();

    mProbe->Subscribe(HandleOf(driver), UWORD(parameter), 0x1007, true);
    mRouter->DeliverPending();

    const auto received = mProbe->Take();
    QCOMPARE(received.size(), answered ? 1 : 0);
    QCOMPARE(mTraces->CountErrors("UpdateNewObject needs overloading to enable sync-up"), answered ? 0 : 1);
    if (answered)
    {
        QCOMPARE(received[0].mMethod, UWORD(0x1007));
        QCOMPARE(received[0].mData, expected);
    }
}

void tst_ContinuousController::deltasAreSentEachTick()
{
    cDeltaDriver driver("Encoder", 0, 1000, false, true);
    mProbe->Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_DELTA, 0x1004, false);
    mRouter->DeliverPending();

    for (SWORD delta : {SWORD(2), SWORD(0), SWORD(-5)})
    {
        driver.mNextDelta = delta;
        Tick();
    }
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 2);
    QCOMPARE(received[0].mData, Word(2));
    QCOMPARE(received[1].mData, Word(UWORD(-5)));
}

void tst_ContinuousController::slowModeSendsSumsEverySecondTick_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QList<int>>("sent");

    QTest::newRow("opposite movements cancel") << QList<int>{3, -3} << QList<int>{};
    QTest::newRow("a quiet tick sends the held movement") << QList<int>{3, 0} << QList<int>{3};
    QTest::newRow("pairs are summed") << QList<int>{1, 2, 4, 8} << QList<int>{3, 12};
    QTest::newRow("quiet ticks hold nothing") << QList<int>{0, 0, 5, 0} << QList<int>{5};
    QTest::newRow("sums wrap at 16 bits") << QList<int>{-32768, -32768} << QList<int>{};
}

void tst_ContinuousController::slowModeSendsSumsEverySecondTick()
{
    QFETCH(QList<int>, deltas);
    QFETCH(QList<int>, sent);
    cDeltaDriver driver("Encoder", 0, 1000, false, true);
    driver.UseSlowDeltaGeneration();
    mProbe->Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_DELTA, 0x1004, false);
    mRouter->DeliverPending();

    for (int delta : deltas)
    {
        driver.mNextDelta = SWORD(delta);
        Tick();
    }
    QList<int> received;
    for (const auto& message : mProbe->Take())
    {
        received.append(SWORD(UWORD((uchar(message.mData[0]) << 8) | uchar(message.mData[1]))));
    }
    QCOMPARE(received, sent);
}

void tst_ContinuousController::slowModeNeedsAnObject()
{
    cDeltaDriver driver("Encoder", 0, 1000, false, false);
    driver.UseSlowDeltaGeneration();
    QCOMPARE(mTraces->CountErrors("Audio object not created!"), 1);
}

void tst_ContinuousController::deltaFromNetworkReachesDriver()
{
    cDeltaDriver driver("Encoder", 0, 1000, false, true);
    cControlProbe listener("Listener");
    listener.Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_DELTA, 0x1004, false);
    mRouter->DeliverPending();

    mProbe->Send(HandleOf(driver), M_CONTINUOUS_CONTROLLER_DELTA, Word(UWORD(-7)));
    mRouter->DeliverPending();
    QCOMPARE(driver.mWrittenDeltas, QList<SWORD>{-7});
    QCOMPARE(listener.Take().size(), 1);
}

void tst_ContinuousController::watchedFollowsTheSubscriberCount()
{
    cWatchDriver driver("Watched", 0, 1000, false);
    cControlProbe listener("Listener");
    mProbe->Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_WATCHED, 0x1005, false);
    mRouter->DeliverPending();
    Tick();
    QVERIFY(mProbe->Take().isEmpty());

    listener.Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_VALUE, 0x1000, false);
    listener.Subscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_DELTA, 0x1004, false);
    mRouter->DeliverPending();
    Tick();
    Tick();
    auto received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Byte(1));

    listener.Unsubscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_VALUE, 0x1000);
    mRouter->DeliverPending();
    Tick();
    received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Byte(1));
    listener.Unsubscribe(HandleOf(driver), M_CONTINUOUS_CONTROLLER_DELTA, 0x1004);
    mRouter->DeliverPending();
    Tick();
    received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Byte(0));
}

void tst_ContinuousController::driverThatKeepsItsObjectIsTracedAndCleanedUp()
{
    auto driver = std::make_unique<cForgetfulDriver>("Forgotten");
    {
        cSyscallLocker lock;
        QVERIFY(gRegistryRouter->FindLocalObject("Forgotten"));
    }
    driver.reset();
    QCOMPARE(mTraces->CountErrors("ERROR - The audio object should have been destroyed by now"), 1);
    cSyscallLocker lock;
    QVERIFY(!gRegistryRouter->FindLocalObject("Forgotten"));
}

void tst_ContinuousController::linkOperationsSubscribeTheRightSide_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<int>("sourceItems");     // subscribers of the other object's parameter 0x1006
    QTest::addColumn<int>("controllerItems"); // subscribers of the controller's own parameter
    QTest::addColumn<int>("controllerParameter");
    // A synchronising link asks the source for its value: "Other" cannot
    // answer and traces, the controller answers its value and range but not
    // its movements, so a trace there would show a delta link that synchronises.
    QTest::addColumn<int>("syncTraces");

    QTest::newRow("Link") << "Link" << false << 1 << 0 << 0x1000 << 1;
    QTest::newRow("Link both ways") << "LinkBoth" << false << 1 << 1 << 0x1000 << 1;
    QTest::newRow("ReverseLink") << "ReverseLink" << false << 0 << 1 << 0x1000 << 0;
    QTest::newRow("LinkRange") << "LinkRange" << false << 1 << 0 << 0x1002 << 1;
    QTest::newRow("ReverseLinkRange") << "ReverseLinkRange" << false << 0 << 1 << 0x1002 << 0;
    QTest::newRow("ReverseLinkDelta") << "ReverseLinkDelta" << false << 0 << 1 << 0x1004 << 0;
    QTest::newRow("Link removed again") << "Link" << true << 0 << 0 << 0x1000 << 1;
}

void tst_ContinuousController::linkOperationsSubscribeTheRightSide()
{
    QFETCH(QString, operation);
    QFETCH(bool, remove);
    QFETCH(int, sourceItems);
    QFETCH(int, controllerItems);
    QFETCH(int, controllerParameter);
    QFETCH(int, syncTraces);
    cDeltaDriver driver("Encoder", 0, 1000, false, true);
    cControlProbe other("Other");

    const auto run = [&](UBYTE removeFlag)
    {
        if (operation == "Link" || operation == "LinkBoth")
        {
            driver.Link("Other", 0x1006, removeFlag, operation == "LinkBoth");
        }
        else if (operation == "ReverseLink")
        {
            driver.ReverseLink("Other", 0x1006, removeFlag, false);
        }
        else if (operation == "LinkRange")
        {
            driver.LinkRange("Other", 0x1006, removeFlag);
        }
        else if (operation == "ReverseLinkRange")
        {
            driver.ReverseLinkRange("Other", 0x1006, removeFlag);
        }
        else
        {
            driver.ReverseLinkDelta("Other", 0x1006, removeFlag, false);
        }
        for (int i = 0; i < 20 && gRegistryRouter->GetNumberOfMessagesInBuffer() > 0; ++i)
        {
            mRouter->DeliverPending();
        }
    };
    run(false);
    if (remove)
    {
        run(true);
    }
    QCOMPARE(int(other.GetNumberOfInformListItems(0x1006)), sourceItems);
    QCOMPARE(int(driver.GetAudioObject()->GetNumberOfInformListItems(UWORD(controllerParameter))), controllerItems);
    QCOMPARE(mTraces->CountErrors("UpdateNewObject needs overloading to enable sync-up"), syncTraces);
}

void tst_ContinuousController::linkWithoutObjectIsRefused()
{
    cPlainDriver driver("Fader", 0, 10, false, false);
    driver.Link("Other", 0x1000, false, false);
    QCOMPARE(mTraces->CountErrors("Audio object not created!"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_ContinuousController)
#include "tst_ContinuousController.moc"
