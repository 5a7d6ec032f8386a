#include "TVNet/Core/LEDBaseDriver.h"
#include "TVNet/Core/LEDObject.h"
#include "TVNet/Core/MeterDisplayDriverBase.h"
#include "TVNet/Core/MeterNet.h"
#include "TVNet/Core/SwitchBaseDriver.h"
#include "TVNet/Core/SwitchObject.h"

#include "ControlProbe.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
constexpr SWORD DB = 256;

class cFakeSwitchDriver : public cSwitchBaseDriver
{
public:
    using cSwitchBaseDriver::cSwitchBaseDriver;
    UBYTE ReadSwitch() override
    {
        ++mReads;
        return mState;
    }
    void WriteSwitch(UBYTE state) override
    {
        mWritten.append(state);
        mState = state;
    }
    void WriteSwitchDelta(SWORD delta) override { mDeltas.append(delta); }

    UBYTE mState = 0;
    int mReads = 0;
    QList<UBYTE> mWritten;
    QList<SWORD> mDeltas;
};

class cFakeLedDriver : public cLEDBaseDriver
{
public:
    using cLEDBaseDriver::cLEDBaseDriver;
    void WriteLed(UBYTE state) override { mWritten.append(state); }
    QList<UBYTE> mWritten;
};

class cFakeMeterDriver : public cMeterDisplayDriverBase
{
public:
    using cMeterDisplayDriverBase::cMeterDisplayDriverBase;
    void NewMeterValueLog(SWORD level, SWORD peak) override
    {
        mLevels.append(level);
        mPeaks.append(peak);
    }
    void SetDisplayStateToggle(bool toggle) override { mToggles.append(toggle); }
    QList<int> mLevels;
    QList<int> mPeaks;
    QList<bool> mToggles;
};

QByteArray Level(SWORD level, UBYTE immediate = 0)
{
    return Word(UWORD(level)) + Byte(immediate);
}
} // namespace

class tst_SwitchLedMeter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void switchReportsOnlyRealChanges();
    void switchStateFromNetworkIsWrittenAndPassedOn();
    void switchDeltaGoesToDriverOnly();
    void switchSyncUpReadsTheDriverFirst();
    void writeOnlySwitchIsNotPolled();
    void switchSetValueTellsNobody();
    void ledInformsOnChangeButAlwaysWrites();
    void ledSyncsOnlyItsState();
    void meterBallisticsAndPeakHold();
    void firstValuePeakIsHeldUntilAHigherLevel();
    void immediateValueJumps();
    void stepWordsConvertAsGains_data();
    void stepWordsConvertAsGains();
    void meterBooleanParameters();
    void meterLevelAndPeakWithoutBallistics();
    void meterParametersArePassedOn();
    void positiveDecayStepDoesNotWrap();
    void shortMeterMessagesAreDropped_data();
    void shortMeterMessagesAreDropped();

private:
    static UWORD HandleOf(const cAudioDriver& driver) { return driver.GetAudioObject()->GetHandle(); }
    void Tick();
    void Deliver() { mRouter->DeliverPending(); }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cControlProbe> mProbe;
};

void tst_SwitchLedMeter::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mProbe = std::make_unique<cControlProbe>("Probe");
}

void tst_SwitchLedMeter::cleanup()
{
    mProbe.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_SwitchLedMeter::Tick()
{
    gRegistryRouter->RegistryTick();
    mRouter->DeliverPending();
}

void tst_SwitchLedMeter::switchReportsOnlyRealChanges()
{
    cFakeSwitchDriver driver("Switch", true);
    QCOMPARE(driver.GetAudioObject()->GetNumberOfParameters(), UWORD(2));
    mProbe->Subscribe(HandleOf(driver), M_SWITCH_STATE, 0x1000, false);
    Deliver();

    driver.mState = 1;
    Tick(); // primes only
    QVERIFY(mProbe->Take().isEmpty());

    driver.mState = 0;
    driver.mState = 1; // changed and back between two ticks
    Tick();
    QVERIFY(mProbe->Take().isEmpty());

    driver.mState = 2;
    Tick();
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Byte(2));
}

void tst_SwitchLedMeter::switchStateFromNetworkIsWrittenAndPassedOn()
{
    cFakeSwitchDriver driver("Switch", true);
    cControlProbe listener("Listener");
    listener.Subscribe(HandleOf(driver), M_SWITCH_STATE, 0x1000, false);
    mProbe->Subscribe(HandleOf(driver), M_SWITCH_STATE, 0x1000, false);
    Deliver();

    mProbe->Send(HandleOf(driver), M_SWITCH_STATE, Byte(5));
    Deliver();
    QCOMPARE(driver.mWritten, QList<UBYTE>{5});
    QCOMPARE(static_cast<cSwitchObject*>(driver.GetAudioObject())->GetState(), UBYTE(5));
    QCOMPARE(listener.Take().size(), 1);
    QVERIFY(mProbe->Take().isEmpty());
}

void tst_SwitchLedMeter::switchDeltaGoesToDriverOnly()
{
    cFakeSwitchDriver driver("Switch", true);
    cControlProbe listener("Listener");
    listener.Subscribe(HandleOf(driver), M_SWITCH_DELTA, 0x1001, false);
    Deliver();

    mProbe->Send(HandleOf(driver), M_SWITCH_DELTA, Word(UWORD(-2)));
    Deliver();
    QCOMPARE(driver.mDeltas, QList<SWORD>{-2});
    QVERIFY(driver.mWritten.isEmpty());
    QVERIFY(listener.Take().isEmpty());
}

void tst_SwitchLedMeter::switchSyncUpReadsTheDriverFirst()
{
    cFakeSwitchDriver driver("Switch", false);
    driver.mState = 3;
    mProbe->Subscribe(HandleOf(driver), M_SWITCH_STATE, 0x1010, true);
    Deliver();

    auto received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mMethod, UWORD(0x1010));
    QCOMPARE(received[0].mData, Byte(3));

    // Primed once: a later sync-up sends the stored state without reading.
    const int reads = driver.mReads;
    cControlProbe second("Second");
    second.Subscribe(HandleOf(driver), M_SWITCH_STATE, 0x1000, true);
    Deliver();
    QCOMPARE(driver.mReads, reads);
    QCOMPARE(second.Take().size(), 1);
}

void tst_SwitchLedMeter::writeOnlySwitchIsNotPolled()
{
    cFakeSwitchDriver driver("Switch", false);
    Tick();
    Tick();
    QCOMPARE(driver.mReads, 0);
}

void tst_SwitchLedMeter::switchSetValueTellsNobody()
{
    cFakeSwitchDriver driver("Switch", true);
    mProbe->Subscribe(HandleOf(driver), M_SWITCH_STATE, 0x1000, false);
    Deliver();
    static_cast<cSwitchObject*>(driver.GetAudioObject())->SetValue(7);
    Deliver();
    QCOMPARE(driver.mWritten, QList<UBYTE>{7});
    QVERIFY(mProbe->Take().isEmpty());
}

void tst_SwitchLedMeter::ledInformsOnChangeButAlwaysWrites()
{
    cFakeLedDriver driver("Led");
    QCOMPARE(driver.GetAudioObject()->GetNumberOfParameters(), UWORD(1));
    cControlProbe listener("Listener");
    listener.Subscribe(HandleOf(driver), M_LED_STATE, 0x1000, false);
    Deliver();

    mProbe->Send(HandleOf(driver), M_LED_STATE, Byte(1));
    mProbe->Send(HandleOf(driver), M_LED_STATE, Byte(1));
    Deliver();
    QCOMPARE(driver.mWritten, (QList<UBYTE>{1, 1}));
    QCOMPARE(listener.Take().size(), 1);
}

void tst_SwitchLedMeter::ledSyncsOnlyItsState()
{
    cFakeLedDriver driver("Led");
    mProbe->Send(HandleOf(driver), M_LED_STATE, Byte(4));
    Deliver();

    mProbe->Subscribe(HandleOf(driver), M_LED_STATE, 0x1000, true);
    Deliver();
    auto received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Byte(4));

    static_cast<cLEDObject*>(driver.GetAudioObject())
        ->UpdateNewObject(LOCAL_CONNECTION_ID, mProbe->GetHandle(), 0x1000, 0x1001);
    Deliver();
    QCOMPARE(mTraces->CountErrors("Method undefined at this level"), 1);
    QVERIFY(mProbe->Take().isEmpty());
}

void tst_SwitchLedMeter::meterBallisticsAndPeakHold()
{
    cFakeMeterDriver driver("Meter", cMeterNet::INSTANT_ATTACK, -DB, true, 3);
    QCOMPARE(driver.GetAudioObject()->GetNumberOfParameters(), UWORD(7));
    for (SWORD level : {-30 * DB, -10 * DB, -20 * DB, -20 * DB, -20 * DB, -20 * DB})
    {
        mProbe->Send(HandleOf(driver), M_METER_VALUE_LOG, Level(level));
    }
    Deliver();
    QCOMPARE(driver.mLevels, (QList<int>{-30 * DB, -10 * DB, -11 * DB, -12 * DB, -13 * DB, -14 * DB}));
    QCOMPARE(driver.mPeaks, (QList<int>{-30 * DB, -10 * DB, -10 * DB, -10 * DB, -20 * DB, -20 * DB}));
}

void tst_SwitchLedMeter::firstValuePeakIsHeldUntilAHigherLevel()
{
    cFakeMeterDriver driver("Meter", cMeterNet::INSTANT_ATTACK, cMeterNet::INSTANT_DECAY, true, 2);
    for (SWORD level : {-5 * DB, -40 * DB, -40 * DB, -40 * DB, -40 * DB, -2 * DB})
    {
        mProbe->Send(HandleOf(driver), M_METER_VALUE_LOG, Level(level));
    }
    Deliver();
    QCOMPARE(driver.mLevels, (QList<int>{-5 * DB, -40 * DB, -40 * DB, -40 * DB, -40 * DB, -2 * DB}));
    QCOMPARE(driver.mPeaks, (QList<int>{-5 * DB, -5 * DB, -5 * DB, -5 * DB, -5 * DB, -2 * DB}));
}

void tst_SwitchLedMeter::immediateValueJumps()
{
    cFakeMeterDriver driver("Meter", DB, -DB, false, 0);
    mProbe->Send(HandleOf(driver), M_METER_VALUE_LOG, Level(-60 * DB));
    mProbe->Send(HandleOf(driver), M_METER_VALUE_LOG, Level(0));
    mProbe->Send(HandleOf(driver), M_METER_VALUE_LOG, Level(-30 * DB, 1));
    Deliver();
    QCOMPARE(driver.mLevels, (QList<int>{-60 * DB, -59 * DB, -30 * DB}));
    QCOMPARE(driver.mPeaks, driver.mLevels);
}

void tst_SwitchLedMeter::stepWordsConvertAsGains_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("step");

    QTest::newRow("attack 0xFFFF is instant") << 0x1002 << 0xFFFF << int(cMeterNet::INSTANT_ATTACK);
    QTest::newRow("attack 1 dB") << 0x1002 << 0x8100 << 256;
    QTest::newRow("decay 0 is instant") << 0x1003 << 0x0000 << int(cMeterNet::INSTANT_DECAY);
    QTest::newRow("decay -1 dB") << 0x1003 << 0x7F00 << -256;
}

void tst_SwitchLedMeter::stepWordsConvertAsGains()
{
    QFETCH(int, method);
    QFETCH(int, word);
    QFETCH(int, step);
    cFakeMeterDriver driver("Meter", 1, -1, false, 0);
    mProbe->Send(HandleOf(driver), UWORD(method), Word(UWORD(word)));
    Deliver();
    const auto* meter = static_cast<cMeterNet*>(driver.GetAudioObject());
    const bool attack = method == M_METER_ATTACK_STEP;
    QCOMPARE(int(attack ? meter->GetAttackStep() : meter->GetDecayStep()), step);
    QCOMPARE(int(attack ? driver.GetAttackStep() : driver.GetDecayStep()), step);
}

void tst_SwitchLedMeter::meterBooleanParameters()
{
    cFakeMeterDriver driver("Meter", 1, -1, false, 0);
    const auto* meter = static_cast<cMeterNet*>(driver.GetAudioObject());
    mProbe->Send(HandleOf(driver), M_METER_PEAK_HOLD, Byte(2));
    mProbe->Send(HandleOf(driver), M_METER_PEAK_HOLD_TIME, Byte(9));
    mProbe->Send(HandleOf(driver), M_METER_DISPLAY_STATE_TOGGLE, Byte(1));
    mProbe->Send(HandleOf(driver), M_METER_DISPLAY_STATE_TOGGLE, Byte(0));
    Deliver();
    QVERIFY(meter->GetPeakHold());
    QCOMPARE(mTraces->CountErrors("Bad conversion to boolean for UBYTE with value 0x2"), 1);
    QCOMPARE(meter->GetPeakHoldTime(), UBYTE(9));
    QCOMPARE(driver.mToggles, (QList<bool>{true, false}));
}

void tst_SwitchLedMeter::meterLevelAndPeakWithoutBallistics()
{
    cFakeMeterDriver driver("Meter", 1, -1, true, 10);
    mProbe->Send(HandleOf(driver), M_METER_VALUE_NO_BALLISTICS, Word(UWORD(-3 * DB)) + Word(UWORD(-1 * DB)));
    Deliver();
    QCOMPARE(driver.mLevels, QList<int>{-3 * DB});
    QCOMPARE(driver.mPeaks, QList<int>{-1 * DB});
}

void tst_SwitchLedMeter::meterParametersArePassedOn()
{
    cFakeMeterDriver driver("Meter", 1, -1, false, 0);
    cControlProbe listener("Listener");
    for (UWORD method = M_METER_VALUE_LOG; method <= M_METER_DISPLAY_STATE_TOGGLE; ++method)
    {
        listener.Subscribe(HandleOf(driver), method, method, false);
    }
    Deliver();
    for (UWORD method = M_METER_VALUE_LOG; method <= M_METER_DISPLAY_STATE_TOGGLE; ++method)
    {
        mProbe->Send(HandleOf(driver), method, Word(0x8000) + Word(0x8000));
    }
    Deliver();
    QCOMPARE(listener.Take().size(), 7);
}

void tst_SwitchLedMeter::positiveDecayStepDoesNotWrap()
{
    // A decay step from a peer may be positive; the level must stay a level.
    cFakeMeterDriver driver("Meter", cMeterNet::INSTANT_ATTACK, 0x7000, false, 0);
    mProbe->Send(HandleOf(driver), M_METER_VALUE_LOG, Level(0x6000));
    mProbe->Send(HandleOf(driver), M_METER_VALUE_LOG, Level(0x5000));
    Deliver();
    QCOMPARE(driver.mLevels, (QList<int>{0x6000, 0x7FFF}));
}

void tst_SwitchLedMeter::shortMeterMessagesAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("value without level") << 0x1000 << Byte(1);
    QTest::newRow("level without peak") << 0x1001 << Word(0) + Byte(1);
    QTest::newRow("empty attack step") << 0x1002 << QByteArray();
    QTest::newRow("empty peak hold") << 0x1005 << QByteArray();
}

void tst_SwitchLedMeter::shortMeterMessagesAreDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    cFakeMeterDriver driver("Meter", 5, -5, false, 0);
    mProbe->Send(HandleOf(driver), UWORD(method), data);
    Deliver();
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QVERIFY(driver.mLevels.isEmpty());
    QCOMPARE(driver.GetAttackStep(), SWORD(5));
}

CZ_TEST_GUILESS_MAIN(tst_SwitchLedMeter)
#include "tst_SwitchLedMeter.moc"
