#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/ClockSourceSelector.h"
#include "ReridOdo/Core/ClockSourceSelectorDriver.h"
#include "ReridOdo/Core/PLLStatusDriver.h"
#include "ReridOdo/Core/USBManager.h"
#include "ReridOdo/Core/WordClockBNCController.h"
#include "ReridOdo/Core/WordClockOutSelector.h"
#include "ReridOdo/Core/WordClockOutSelectorDriver.h"
#include "TVNet/Core/SystemMethods.h"

#include "FakeBoardDevice.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QIODevice>
#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr UWORD M_VALUE = PARAMETER_BASE;

QByteArray SelectPins(bool pin88, bool pin89, bool pin90)
{
    return PinCommand(88, pin88) + PinCommand(89, pin89) + PinCommand(90, pin90);
}
} // namespace

class tst_ClockHardwareServices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clockSourceSetsSelectPinsAndSyncSource_data();
    void clockSourceSetsSelectPinsAndSyncSource();
    void freshImageStoresInternalAndPLLReadsLocked();
    void storedClockSourceSurvivesRestart();
    void clockStatusWithStoredSourceTouchesNothing();
    void clockStatusWithNewSourceSetsPinsAndInformsOnce();
    void clockParameterWithStoredSourceSetsPinsAgainAndPassesOn();
    void clockStatusOfWrongVersionIsRefused();
    void shortClockMessagesAreDropped();
    void clockStatusReplyCarriesVersionAndSource();
    void sourceChangeTakesATransferWithNothingWritten();
    void internalClockShowsLockedWithoutAskingThePLL();
    void externalClockAsksThePLLOnEveryKick_data();
    void externalClockAsksThePLLOnEveryKick();
    void shortPLLRequestIsTracedAndStillAnswered();
    void choosingInternalForcesLocked();
    void pllSwitchReportsLocked();

    void wordClockSelectFollowsRate_data();
    void wordClockSelectFollowsRate();
    void wordClockStatusTakesOffAsNinetySix();
    void wordClockParameterKeepsOffUntilRestart();
    void wordClockStatusOfWrongVersionIsRefused();
    void wordClockChangeTakesATransferWithNothingWritten();

    void bncStatusWithSameFlagStillDrivesAndInforms();
    void bncParameterWithBadBooleanStoresOne();
    void bncStatusOfWrongVersionIsRefused();
    void bncStatusReplyAndNewSubscriberGetTheFlag();

private:
    static constexpr UBYTE BNC_PIN = 69;
    static constexpr long long IMAGE_SIZE = 4096;

    void Restart();
    void Send(cNetObject& target, UWORD method, const QByteArray& data);
    void StartClock();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cFakeBoardDevice> mDevice;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cMessageRecorder> mSender;
    std::unique_ptr<cMessageRecorder> mSubscriber;
    std::unique_ptr<cClockSourceSelectorDriver> mClock;
};

void tst_ClockHardwareServices::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture());
    mTraces.reset(new cTraceCapture());
    mDevice.reset(new cFakeBoardDevice());
    mManager.reset(new cUSBManager("/dev/tv_mix_rack", "Version"));
    mManager->SetDevice(mDevice.get());
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("image"), IMAGE_SIZE, false, false));
    mSender.reset(new cMessageRecorder("Test Sender"));
    mSubscriber.reset(new cMessageRecorder("Test Subscriber"));
}

void tst_ClockHardwareServices::cleanup()
{
    mClock.reset();
    mSubscriber.reset();
    mSender.reset();
    mStorage.reset();
    mManager.reset();
    mDevice.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

// Maps the same image again, as the next program run would.
void tst_ClockHardwareServices::Restart()
{
    mClock.reset();
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("image"), IMAGE_SIZE, false, false));
    mDevice->mWritten.clear();
}

void tst_ClockHardwareServices::Send(cNetObject& target, UWORD method, const QByteArray& data)
{
    mSender->Send(target, method, data);
    mRouter->DeliverPending();
}

// A clock driver with a subscriber on "Audio Clock Source" and the board's record cleared.
void tst_ClockHardwareServices::StartClock()
{
    mClock.reset(new cClockSourceSelectorDriver(mManager.get(), *mStorage));
    mSubscriber->Subscribe(*mClock->GetSelector(), M_VALUE, false);
    mSender->Subscribe(*mClock->GetSelector(), M_VALUE, false);
    mRouter->DeliverPending();
    mDevice->mWritten.clear();
}

void tst_ClockHardwareServices::clockSourceSetsSelectPinsAndSyncSource_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QByteArray>("pins");
    QTest::addColumn<int>("syncSource");
    QTest::addColumn<bool>("internal");
    QTest::addColumn<int>("invalidTraces");

    QTest::newRow("internal") << 0 << SelectPins(false, false, false) << 0 << true << 0;
    QTest::newRow("I/O port 1") << 1 << SelectPins(false, false, false) << 1 << false << 0;
    QTest::newRow("I/O port 2") << 2 << SelectPins(true, false, false) << 2 << false << 0;
    QTest::newRow("I/O port 3") << 3 << SelectPins(false, true, false) << 3 << false << 0;
    QTest::newRow("EX 1") << 4 << SelectPins(false, false, true) << 5 << false << 0;
    QTest::newRow("EX 4") << 7 << SelectPins(false, false, true) << 8 << false << 0;
    QTest::newRow("rack BNC") << 8 << SelectPins(true, false, true) << 9 << false << 0;
    QTest::newRow("surface port 4") << 9 << SelectPins(true, true, false) << 4 << false << 0;
    QTest::newRow("surface BNC") << 11 << SelectPins(true, true, false) << 4 << false << 0;
    QTest::newRow("EX 6") << 13 << SelectPins(true, true, false) << 4 << false << 0;
    // Both the driver and the lookup trace an invalid source.
    QTest::newRow("first invalid") << 14 << SelectPins(false, false, false) << 0 << true << 2;
    QTest::newRow("far out") << 200 << SelectPins(false, false, false) << 0 << true << 2;
}

void tst_ClockHardwareServices::clockSourceSetsSelectPinsAndSyncSource()
{
    QFETCH(int, source);
    QFETCH(QByteArray, pins);
    QFETCH(int, syncSource);
    QFETCH(bool, internal);
    QFETCH(int, invalidTraces);

    StartClock();
    mClock->SetClkConfigByte(eClockSource(source));
    QCOMPARE(mDevice->mWritten, pins);
    QCOMPARE(mClock->IsInternal(), internal);
    QCOMPARE(int(cClockSourceSelectorDriver::GetReridOdoClockSourceFromeClockSource(eClockSource(source))), syncSource);
    QCOMPARE(mTraces->CountErrors("Invalid eClockSource"), invalidTraces);
}

void tst_ClockHardwareServices::freshImageStoresInternalAndPLLReadsLocked()
{
    mClock.reset(new cClockSourceSelectorDriver(mManager.get(), *mStorage));
    QCOMPARE(mClock->GetSelector()->GetClockSource(), ULONG(CLOCK_SOURCE_INTERNAL));
    QCOMPARE(mDevice->mWritten, SelectPins(false, false, false));
    QVERIFY(mClock->IsInternal());
    QVERIFY(mClock->GetPLLLocked());
    QVERIFY(gRegistryRouter->FindLocalObject("Audio Clock Source"));
    QVERIFY(gRegistryRouter->FindLocalObject("PLL Locked Source"));
}

void tst_ClockHardwareServices::storedClockSourceSurvivesRestart()
{
    StartClock();
    Send(*mClock->GetSelector(), M_VALUE, Bytes({8}));
    Restart();
    mClock.reset(new cClockSourceSelectorDriver(mManager.get(), *mStorage));
    QCOMPARE(mClock->GetSelector()->GetClockSource(), ULONG(CLOCK_SOURCE_RACK_BNC));
    QCOMPARE(mDevice->mWritten, SelectPins(true, false, true));
    QVERIFY(!mClock->IsInternal());
    // An external clock is not known to be locked until the PLL answers.
    QVERIFY(!mClock->GetPLLLocked());
}

void tst_ClockHardwareServices::clockStatusWithStoredSourceTouchesNothing()
{
    StartClock();
    Send(*mClock->GetSelector(), M_ALL_SET_CURRENT_STORE, Bytes({1, 0}));
    QVERIFY(mDevice->mWritten.isEmpty());
    QVERIFY(mSubscriber->Received(M_VALUE).isEmpty());
}

void tst_ClockHardwareServices::clockStatusWithNewSourceSetsPinsAndInformsOnce()
{
    StartClock();
    Send(*mClock->GetSelector(), M_ALL_SET_CURRENT_STORE, Bytes({1, 3}));
    QCOMPARE(mClock->GetSelector()->GetClockSource(), ULONG(3));
    QCOMPARE(mDevice->mWritten, SelectPins(false, true, false));
    QCOMPARE(mSubscriber->Received(M_VALUE), QVector<QByteArray>{Bytes({3})});
    // A status is not a subscriber's change, so the sender hears it too.
    QCOMPARE(mSender->Received(M_VALUE), QVector<QByteArray>{Bytes({3})});
}

void tst_ClockHardwareServices::clockParameterWithStoredSourceSetsPinsAgainAndPassesOn()
{
    StartClock();
    Send(*mClock->GetSelector(), M_VALUE, Bytes({0}));
    QCOMPARE(mDevice->mWritten, SelectPins(false, false, false));
    QCOMPARE(mSubscriber->Received(M_VALUE), QVector<QByteArray>{Bytes({0})});
    QVERIFY(mSender->Received(M_VALUE).isEmpty());
}

void tst_ClockHardwareServices::clockStatusOfWrongVersionIsRefused()
{
    StartClock();
    Send(*mClock->GetSelector(), M_ALL_SET_CURRENT_STORE, Bytes({2, 5}));
    QCOMPARE(mTraces->CountErrors("cClockSourceSelector - Mismatch version numbers"), 1);
    QCOMPARE(mClock->GetSelector()->GetClockSource(), ULONG(CLOCK_SOURCE_INTERNAL));
    QVERIFY(mDevice->mWritten.isEmpty());
    QVERIFY(mSubscriber->Received(M_VALUE).isEmpty());
}

// A status without its source byte would otherwise read as a choice of Internal.
void tst_ClockHardwareServices::shortClockMessagesAreDropped()
{
    StartClock();
    Send(*mClock->GetSelector(), M_VALUE, Bytes({5}));
    mSubscriber->mReceived.clear();
    mDevice->mWritten.clear();
    Send(*mClock->GetSelector(), M_ALL_SET_CURRENT_STORE, Bytes({1}));
    Send(*mClock->GetSelector(), M_VALUE, QByteArray());
    QCOMPARE(mClock->GetSelector()->GetClockSource(), ULONG(5));
    QVERIFY(mDevice->mWritten.isEmpty());
    QVERIFY(mSubscriber->Received(M_VALUE).isEmpty());
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 2);
}

void tst_ClockHardwareServices::clockStatusReplyCarriesVersionAndSource()
{
    StartClock();
    Send(*mClock->GetSelector(), M_VALUE, Bytes({12}));
    Send(*mClock->GetSelector(), M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mSender->Received(M_REPLY_OK), QVector<QByteArray>{Bytes({1, 12})});

    cMessageRecorder late("Late Subscriber");
    late.Subscribe(*mClock->GetSelector(), M_VALUE, true);
    mRouter->DeliverPending();
    QCOMPARE(late.Received(M_VALUE), QVector<QByteArray>{Bytes({12})});
}

void tst_ClockHardwareServices::sourceChangeTakesATransferWithNothingWritten()
{
    StartClock();
    Send(*mClock->GetSelector(), M_VALUE, Bytes({2}));
    mDevice->mWritten.clear();
    QVERIFY(mClock->USBSetup());
    QVERIFY(mDevice->mWritten.isEmpty());
    // Not kicked: nothing more to do.
    QVERIFY(!mClock->USBSetup());
}

void tst_ClockHardwareServices::internalClockShowsLockedWithoutAskingThePLL()
{
    StartClock();
    QVERIFY(mClock->USBSetup());
    mClock->SetKicked(true);
    QVERIFY(!mClock->USBSetup());
    QVERIFY(!mClock->IsKicked());
    QCOMPARE(mDevice->mWritten, PinCommand(32, true));
}

void tst_ClockHardwareServices::externalClockAsksThePLLOnEveryKick_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("locked");
    QTest::newRow("locked") << 3 << true;
    QTest::newRow("unlocked") << 1 << false;
}

void tst_ClockHardwareServices::externalClockAsksThePLLOnEveryKick()
{
    QFETCH(int, status);
    QFETCH(bool, locked);

    StartClock();
    Send(*mClock->GetSelector(), M_VALUE, Bytes({1}));
    QVERIFY(mClock->USBSetup());
    mDevice->mWritten.clear();
    mDevice->mAnswers = Bytes({status});

    // The kicker asks every 25 ticks; the transfer cycle serves the request.
    for (int tick = 0; tick < cClockSourceSelectorDriver::KICK_PERIOD; ++tick)
    {
        mManager->KickerTick();
    }
    QCOMPARE(mDevice->mWritten, Bytes({0x00, 0x03, 0x0E}) + PinCommand(32, locked));
    QCOMPARE(mClock->GetPLLLocked(), locked);
    QVERIFY(mDevice->mAnswers.isEmpty());
}

void tst_ClockHardwareServices::shortPLLRequestIsTracedAndStillAnswered()
{
    StartClock();
    Send(*mClock->GetSelector(), M_VALUE, Bytes({9}));
    QVERIFY(mClock->USBSetup());
    mDevice->mShortWrites = true;
    mDevice->mAnswers = Bytes({3});
    mClock->SetKicked(true);
    QVERIFY(mClock->USBSetup());
    mClock->USBReturn();
    // The driver's own trace; the lock pin's short write is the manager's.
    QCOMPARE(mTraces->CountErrors("ERROR: Error Tx File"), 1);
    QVERIFY(mClock->GetPLLLocked());
}

void tst_ClockHardwareServices::choosingInternalForcesLocked()
{
    StartClock();
    Send(*mClock->GetSelector(), M_VALUE, Bytes({4}));
    mDevice->mAnswers = Bytes({1});
    mClock->SetKicked(true);
    QVERIFY(mClock->USBSetup());
    QVERIFY(mClock->USBSetup());
    mClock->USBReturn();
    QVERIFY(!mClock->GetPLLLocked());

    Send(*mClock->GetSelector(), M_ALL_SET_CURRENT_STORE, Bytes({1, 0}));
    QVERIFY(mClock->IsInternal());
    QVERIFY(mClock->GetPLLLocked());
}

void tst_ClockHardwareServices::pllSwitchReportsLocked()
{
    StartClock();
    cNetObject* pllSwitch = mClock->GetPLLStatusDriver()->GetAudioObject();
    QVERIFY(pllSwitch);
    mSubscriber->Subscribe(*pllSwitch, M_VALUE, true);
    mRouter->DeliverPending();
    QCOMPARE(mSubscriber->Received(M_VALUE), QVector<QByteArray>{Bytes({1})});
}

void tst_ClockHardwareServices::wordClockSelectFollowsRate_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("unhandled");
    QTest::newRow("off") << 0 << 0 << 1;
    QTest::newRow("44.1kHz") << 1 << 2 << 0;
    QTest::newRow("48kHz") << 2 << 1 << 0;
    QTest::newRow("96kHz") << 3 << 0 << 0;
    QTest::newRow("beyond") << 4 << 0 << 1;
}

void tst_ClockHardwareServices::wordClockSelectFollowsRate()
{
    QFETCH(int, rate);
    QFETCH(int, select);
    QFETCH(int, unhandled);

    cWordClockOutSelectorDriver driver(mManager.get(), *mStorage);
    Send(*driver.GetSelector(), M_VALUE, Bytes({rate}));
    QCOMPARE(driver.GetSelector()->GetRate(), ULONG(rate));
    QCOMPARE(int(driver.GetSelect()), select);
    QCOMPARE(mTraces->CountErrors(QString("Unhandled eWordClockOut %1").arg(rate)), unhandled);
}

void tst_ClockHardwareServices::wordClockStatusTakesOffAsNinetySix()
{
    cWordClockOutSelectorDriver driver(mManager.get(), *mStorage);
    QCOMPARE(driver.GetSelector()->GetRate(), ULONG(WORD_CLOCK_OUT_96K));
    mSubscriber->Subscribe(*driver.GetSelector(), M_VALUE, false);
    Send(*driver.GetSelector(), M_VALUE, Bytes({1}));
    Send(*driver.GetSelector(), M_ALL_SET_CURRENT_STORE, Bytes({1, 0}));
    QCOMPARE(driver.GetSelector()->GetRate(), ULONG(WORD_CLOCK_OUT_96K));
    QCOMPARE(int(driver.GetSelect()), 0);
    QCOMPARE(mSubscriber->Received(M_VALUE), (QVector<QByteArray>{Bytes({1}), Bytes({3})}));
    QCOMPARE(mTraces->CountErrors("Unhandled eWordClockOut"), 0);

    // The same rate again informs nobody.
    Send(*driver.GetSelector(), M_ALL_SET_CURRENT_STORE, Bytes({1, 3}));
    QCOMPARE(mSubscriber->Received(M_VALUE).size(), 2);
}

void tst_ClockHardwareServices::wordClockParameterKeepsOffUntilRestart()
{
    {
        cWordClockOutSelectorDriver driver(mManager.get(), *mStorage);
        Send(*driver.GetSelector(), M_VALUE, Bytes({0}));
        QCOMPARE(driver.GetSelector()->GetRate(), ULONG(WORD_CLOCK_OUT_OFF));
    }
    Restart();
    cWordClockOutSelectorDriver driver(mManager.get(), *mStorage);
    QCOMPARE(driver.GetSelector()->GetRate(), ULONG(WORD_CLOCK_OUT_96K));
    QVERIFY(driver.IsChanged());
}

void tst_ClockHardwareServices::wordClockStatusOfWrongVersionIsRefused()
{
    cWordClockOutSelectorDriver driver(mManager.get(), *mStorage);
    Send(*driver.GetSelector(), M_ALL_SET_CURRENT_STORE, Bytes({2, 1}));
    QCOMPARE(mTraces->CountErrors("cWordClockOutSelector - Mismatch version numbers"), 1);
    QCOMPARE(driver.GetSelector()->GetRate(), ULONG(WORD_CLOCK_OUT_96K));

    Send(*driver.GetSelector(), M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mSender->Received(M_REPLY_OK), QVector<QByteArray>{Bytes({1, 3})});
}

void tst_ClockHardwareServices::wordClockChangeTakesATransferWithNothingWritten()
{
    cWordClockOutSelectorDriver driver(mManager.get(), *mStorage);
    mDevice->mWritten.clear();
    mManager->USBStart();
    QVERIFY(!driver.IsChanged());
    QVERIFY(!driver.USBSetup());
    QVERIFY(mDevice->mWritten.isEmpty());
}

void tst_ClockHardwareServices::bncStatusWithSameFlagStillDrivesAndInforms()
{
    cWordClockBNCController controller(*mManager, "ReridOdo Word Clock BNC controller", BNC_PIN, *mStorage);
    mSubscriber->Subscribe(controller, M_VALUE, false);
    mRouter->DeliverPending();
    mDevice->mWritten.clear();
    Send(controller, M_ALL_SET_CURRENT_STORE, Bytes({1, 1}));
    QCOMPARE(mDevice->mWritten, PinCommand(BNC_PIN, false));
    QCOMPARE(mSubscriber->Received(M_VALUE), QVector<QByteArray>{Bytes({1})});
}

void tst_ClockHardwareServices::bncParameterWithBadBooleanStoresOne()
{
    cWordClockBNCController controller(*mManager, "ReridOdo Word Clock BNC controller", BNC_PIN, *mStorage);
    mSubscriber->Subscribe(controller, M_VALUE, false);
    Send(controller, M_VALUE, Bytes({0}));
    QVERIFY(!controller.GetDirection());
    mDevice->mWritten.clear();
    Send(controller, M_VALUE, Bytes({7}));
    QVERIFY(controller.GetDirection());
    QCOMPARE(mDevice->mWritten, PinCommand(BNC_PIN, false));
    QCOMPARE(mTraces->CountErrors("Bad conversion to boolean"), 1);
    // Passed on as received.
    QCOMPARE(mSubscriber->Received(M_VALUE), (QVector<QByteArray>{Bytes({0}), Bytes({7})}));
}

void tst_ClockHardwareServices::bncStatusOfWrongVersionIsRefused()
{
    cWordClockBNCController controller(*mManager, "ReridOdo Word Clock BNC controller", BNC_PIN, *mStorage);
    mDevice->mWritten.clear();
    Send(controller, M_ALL_SET_CURRENT_STORE, Bytes({3, 0}));
    QCOMPARE(mTraces->CountErrors("cWordClockBNCController - Mismatch version numbers: 3"), 1);
    QVERIFY(controller.GetDirection());
    QVERIFY(mDevice->mWritten.isEmpty());
}

void tst_ClockHardwareServices::bncStatusReplyAndNewSubscriberGetTheFlag()
{
    cWordClockBNCController controller(*mManager, "ReridOdo Word Clock BNC controller", BNC_PIN, *mStorage);
    Send(controller, M_ALL_SET_CURRENT_STORE, Bytes({1, 0}));
    Send(controller, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mSender->Received(M_REPLY_OK), QVector<QByteArray>{Bytes({1, 0})});
    mSubscriber->Subscribe(controller, M_VALUE, true);
    mRouter->DeliverPending();
    QCOMPARE(mSubscriber->Received(M_VALUE), QVector<QByteArray>{Bytes({0})});
}

CZ_TEST_GUILESS_MAIN(tst_ClockHardwareServices)
#include "tst_ClockHardwareServices.moc"
