#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/Delay.h"
#include "ReridOdo/Core/DelayIntermediate.h"
#include "ReridOdo/Core/FPGADelayUnit.h"
#include "ReridOdo/Core/InputChannel.h"
#include "ReridOdo/Core/InputDelayDriver.h"
#include "ReridOdo/Core/MixDelayDriver.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/SystemMethods.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
// A mix delay whose mute and unmute calls are counted, as the path's ramp
// belongs to the mix channel.
class cCountingDelayDriver : public cMixDelayDriver
{
public:
    using cMixDelayDriver::cMixDelayDriver;
    void MuteDelay(SWORD level) override
    {
        ++mMutes;
        mLevel = level;
        cMixDelayDriver::MuteDelay(level);
    }
    void UnMuteDelay() override
    {
        ++mUnmutes;
        cMixDelayDriver::UnMuteDelay();
    }
    int mMutes = 0;
    int mUnmutes = 0;
    SWORD mLevel = 0;
};
} // namespace

class tst_Delay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputDelayWritesItsLineOnTheSecondTick();
    void muteWhileChangingWritesOnTheFourthTick();
    void inputDelayMutingWhileChangingWritesOnTheFourthTick();
    void mixDelayWritesLine128AbovePosition();
    void bypassWritesZeroAndBackTheAmount();
    void sameAmountWritesNothingButIsPassedOn();
    void amountAboveTheBankIsClampedAndToldToEverySubscriber_data();
    void amountAboveTheBankIsClampedAndToldToEverySubscriber();
    void statusInformsEvenWhenNothingChanged();
    void statusOfVersionTwoChangesNothing();
    void statusReadsBackUnchangedWhenRecalledAgain();
    void recallSafeDelayIgnoresSetUnlessSafed();
    void trackingAnswersFailUntilSomethingChanges();
    void shortMessagesAreTracedAndDropped_data();
    void shortMessagesAreTracedAndDropped();
    void storedAmountSurvivesRestartAndIsWritten();
    void proxyHoldsWhatItLastReceived();
    void withoutADelayUnitNothingIsWritten();

private:
    static constexpr long long IMAGE_SIZE = 4096;

    static QByteArray Status(int version, UWORD amount, bool bypass)
    {
        return Byte(version).append(Word(amount)).append(Byte(bypass ? 1 : 0));
    }

    void OpenImage();
    cDelay& Delay() { return *mChannel->GetDelayDriver()->GetDelay(); }
    void Send(cNetObject& target, UWORD method, const QByteArray& data) { mSender->Send(target, method, data); }
    void Deliver() { mRouter->DeliverPending(); }
    void Tick(cDelay& delay)
    {
        Deliver();
        delay.ActionTick();
    }
    // The delay unit's writes since the last call, as "line=amount".
    QStringList Written();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGADelayUnit> mDelayUnit;
    std::unique_ptr<cInputChannel> mChannel;
    std::unique_ptr<cMessageRecorder> mSender;
    std::unique_ptr<cMessageRecorder> mOther;
    int mRead = 0;
};

void tst_Delay::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mFDSP = std::make_unique<cUSBDriverFDSP>(nullptr);
    mDelayUnit = std::make_unique<cFPGADelayUnit>(mFDSP.get());
    mSender = std::make_unique<cMessageRecorder>("Sender");
    mOther = std::make_unique<cMessageRecorder>("Other");
    OpenImage();
}

void tst_Delay::cleanup()
{
    mChannel.reset();
    mStorage.reset();
    mOther.reset();
    mSender.reset();
    mDelayUnit.reset();
    mFDSP.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_Delay::OpenImage()
{
    mChannel.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    // Input channel 04 has delay line 3.
    mChannel = std::make_unique<cInputChannel>(3, *mStorage, nullptr, mDelayUnit.get(), nullptr);
    Written();
}

QStringList tst_Delay::Written()
{
    QStringList writes;
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mFDSP->GetCommandBuffer(FPGA_DELAY_UNIT);
    for (int i = mRead; i != buffer.GetWriteIndex(); i = (i + 1) % buffer.GetCapacity())
    {
        writes.append(
            QString("%1=%2").arg(buffer.GetEntry(UWORD(i)).mAddress).arg(buffer.GetEntry(UWORD(i)).mWords[0]));
    }
    mRead = buffer.GetWriteIndex();
    return writes;
}

void tst_Delay::inputDelayWritesItsLineOnTheSecondTick()
{
    QCOMPARE(QString(Delay().GetName()), QString("Delay, Input Channel 04"));
    // The stored amount goes out on the second tick after start.
    Tick(Delay());
    Tick(Delay());
    QCOMPARE(Written(), QStringList{"3=0"});
    Send(Delay(), cDelay::AMOUNT_PARAMETER, Word(480));
    Tick(Delay());
    QVERIFY(Written().isEmpty());
    Tick(Delay());
    QCOMPARE(Written(), QStringList{"3=480"});
    Tick(Delay());
    QVERIFY(Written().isEmpty());
}

void tst_Delay::muteWhileChangingWritesOnTheFourthTick()
{
    cCountingDelayDriver driver("Mix Delay, Group Channel 01 ", mDelayUnit.get(), 3, *mStorage, true);
    cDelay& delay = *driver.GetDelay();
    Send(delay, cDelay::MUTE_WHILE_CHANGING_PARAMETER, Byte(1));
    Send(delay, cDelay::AMOUNT_PARAMETER, Word(480));
    Tick(delay);
    QCOMPARE(driver.mMutes, 1);
    QCOMPARE(driver.mLevel, SWORD(0xC000));
    Tick(delay);
    Tick(delay);
    QVERIFY(Written().isEmpty());
    Tick(delay);
    QCOMPARE(Written(), QStringList{"131=480"});
    QCOMPARE(driver.mUnmutes, 1);
    QCOMPARE(driver.mMutes, 1);
}

void tst_Delay::inputDelayMutingWhileChangingWritesOnTheFourthTick()
{
    Tick(Delay());
    Tick(Delay());
    Written();
    Send(Delay(), cDelay::MUTE_WHILE_CHANGING_PARAMETER, Byte(1));
    Send(Delay(), cDelay::AMOUNT_PARAMETER, Word(480));
    for (int tick = 1; tick <= 3; ++tick)
    {
        Tick(Delay());
        QVERIFY2(Written().isEmpty(), qPrintable(QString::number(tick)));
    }
    Tick(Delay());
    QCOMPARE(Written(), QStringList{"3=480"});
}

void tst_Delay::mixDelayWritesLine128AbovePosition()
{
    cMixDelayDriver driver("Mix Delay, Aux Channel 04 ", mDelayUnit.get(), 3, *mStorage, true);
    QCOMPARE(int(driver.GetLine()), 131);
    Send(*driver.GetDelay(), cDelay::AMOUNT_PARAMETER, Word(40000));
    Tick(*driver.GetDelay());
    Tick(*driver.GetDelay());
    // A mix line's bank takes more than an input's.
    QCOMPARE(Written(), QStringList{"131=40000"});
}

void tst_Delay::bypassWritesZeroAndBackTheAmount()
{
    Send(Delay(), cDelay::AMOUNT_PARAMETER, Word(480));
    Tick(Delay());
    Tick(Delay());
    Written();
    Send(Delay(), cDelay::BYPASS_PARAMETER, Byte(1));
    Tick(Delay());
    Tick(Delay());
    QCOMPARE(Written(), QStringList{"3=0"});
    Send(Delay(), cDelay::BYPASS_PARAMETER, Byte(0));
    Tick(Delay());
    Tick(Delay());
    QCOMPARE(Written(), QStringList{"3=480"});
}

void tst_Delay::sameAmountWritesNothingButIsPassedOn()
{
    Tick(Delay());
    Tick(Delay());
    Written();
    mOther->Subscribe(Delay(), cDelay::AMOUNT_PARAMETER, false);
    Deliver();
    Send(Delay(), cDelay::AMOUNT_PARAMETER, Word(0));
    Tick(Delay());
    Tick(Delay());
    QVERIFY(Written().isEmpty());
    QCOMPARE(mOther->Received(cDelay::AMOUNT_PARAMETER), QVector<QByteArray>{Word(0)});
}

void tst_Delay::amountAboveTheBankIsClampedAndToldToEverySubscriber_data()
{
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("kept");
    QTest::newRow("32768") << 32768 << 32767;
    QTest::newRow("65535") << 65535 << 32767;
    QTest::newRow("at the maximum") << 32767 << 32767;
}

void tst_Delay::amountAboveTheBankIsClampedAndToldToEverySubscriber()
{
    QFETCH(int, amount);
    QFETCH(int, kept);
    mSender->Subscribe(Delay(), cDelay::AMOUNT_PARAMETER, false);
    mOther->Subscribe(Delay(), cDelay::AMOUNT_PARAMETER, false);
    Deliver();
    Send(Delay(), cDelay::AMOUNT_PARAMETER, Word(UWORD(amount)));
    Tick(Delay());
    Tick(Delay());
    QCOMPARE(int(Delay().GetDelay()), kept);
    QCOMPARE(Written(), QStringList{QString("3=%1").arg(kept)});
    QCOMPARE(mOther->Received(cDelay::AMOUNT_PARAMETER), QVector<QByteArray>{Word(UWORD(kept))});
    // The sender hears back only when its amount was not taken.
    QCOMPARE(mSender->Received(cDelay::AMOUNT_PARAMETER).size(), amount == kept ? 0 : 1);
    QCOMPARE(mTraces->CountErrors("Delay value too high"), 0);
}

void tst_Delay::statusInformsEvenWhenNothingChanged()
{
    Send(Delay(), cDelay::AMOUNT_PARAMETER, Word(960));
    Deliver();
    mOther->Subscribe(Delay(), cDelay::AMOUNT_PARAMETER, false);
    mOther->Subscribe(Delay(), cDelay::BYPASS_PARAMETER, false);
    Deliver();
    Send(Delay(), M_ALL_SET_CURRENT_STORE, Status(1, 960, false));
    Deliver();
    QCOMPARE(mOther->Received(cDelay::AMOUNT_PARAMETER), QVector<QByteArray>{Word(960)});
    QCOMPARE(mOther->Received(cDelay::BYPASS_PARAMETER), QVector<QByteArray>{Byte(0)});
}

void tst_Delay::statusOfVersionTwoChangesNothing()
{
    Send(Delay(), M_ALL_SET_CURRENT_STORE, Status(2, 960, true));
    Deliver();
    QCOMPARE(int(Delay().GetDelay()), 0);
    QVERIFY(!Delay().GetBypass());
    QCOMPARE(mTraces->CountErrors("Invalid version number"), 1);
}

void tst_Delay::statusReadsBackUnchangedWhenRecalledAgain()
{
    Send(Delay(), M_ALL_SET_CURRENT_STORE, Status(0, 1234, true));
    Send(Delay(), M_ALL_GET_CURRENT_STORE, QByteArray());
    Deliver();
    const QByteArray status = mSender->Received(M_REPLY_OK).last();
    QCOMPARE(status, Status(1, 1234, true));
    Send(Delay(), M_ALL_SET_CURRENT_STORE, status);
    Send(Delay(), M_ALL_GET_CURRENT_STORE, QByteArray());
    Deliver();
    QCOMPARE(mSender->Received(M_REPLY_OK).last(), status);
}

void tst_Delay::recallSafeDelayIgnoresSetUnlessSafed()
{
    mChannel->GetDelayDriver()->SetRecallFilter(true);
    Send(Delay(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(1, 96, false));
    Send(Delay(), M_ALL_SET_CURRENT_STORE, Status(1, 48, false));
    Deliver();
    QCOMPARE(int(Delay().GetDelay()), 48);
}

void tst_Delay::trackingAnswersFailUntilSomethingChanges()
{
    Send(Delay(), M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(Delay(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    Deliver();
    QCOMPARE(mSender->Received(M_REPLY_FAIL).size(), 1);
    Send(Delay(), cDelay::BYPASS_PARAMETER, Byte(1));
    Send(Delay(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    Deliver();
    QCOMPARE(mSender->Received(M_REPLY_OK), QVector<QByteArray>{Status(1, 0, true)});
}

void tst_Delay::shortMessagesAreTracedAndDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("amount of one byte") << int(cDelay::AMOUNT_PARAMETER) << Byte(5);
    QTest::newRow("empty bypass") << int(cDelay::BYPASS_PARAMETER) << QByteArray();
    QTest::newRow("status of three bytes") << int(M_ALL_SET_CURRENT_STORE) << Byte(1).append(Word(900));
}

void tst_Delay::shortMessagesAreTracedAndDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    Send(Delay(), UWORD(method), data);
    Deliver();
    QCOMPARE(int(Delay().GetDelay()), 0);
    QVERIFY(!Delay().GetBypass());
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
}

void tst_Delay::storedAmountSurvivesRestartAndIsWritten()
{
    Send(Delay(), cDelay::AMOUNT_PARAMETER, Word(2400));
    Deliver();
    OpenImage();
    QCOMPARE(int(Delay().GetDelay()), 2400);
    Tick(Delay());
    Tick(Delay());
    QCOMPARE(Written(), QStringList{"3=2400"});
}

void tst_Delay::proxyHoldsWhatItLastReceived()
{
    cDelayIntermediate proxy("Delay, Input Channel 04 - Intermediate", nullptr, nullptr);
    mOther->Subscribe(proxy, cDelayIntermediate::AMOUNT_PARAMETER, false);
    Deliver();
    Send(proxy, cDelayIntermediate::AMOUNT_PARAMETER, Word(960));
    Send(proxy, cDelayIntermediate::BYPASS_PARAMETER, Byte(1));
    Deliver();
    QCOMPARE(mOther->Received(cDelayIntermediate::AMOUNT_PARAMETER), QVector<QByteArray>{Word(960)});
    // A new subscriber is told the held values at once.
    cMessageRecorder late("Late");
    late.Subscribe(proxy, cDelayIntermediate::AMOUNT_PARAMETER);
    late.Subscribe(proxy, cDelayIntermediate::BYPASS_PARAMETER);
    Deliver();
    QCOMPARE(late.Received(cDelayIntermediate::AMOUNT_PARAMETER), QVector<QByteArray>{Word(960)});
    QCOMPARE(late.Received(cDelayIntermediate::BYPASS_PARAMETER), QVector<QByteArray>{Byte(1)});
    // A short amount is dropped.
    Send(proxy, cDelayIntermediate::AMOUNT_PARAMETER, Byte(1));
    Deliver();
    QCOMPARE(proxy.GetDelay(), UWORD(960));
}

void tst_Delay::withoutADelayUnitNothingIsWritten()
{
    cInputDelayDriver driver("Delay, Input Channel 05", nullptr, 4, *mStorage);
    Send(*driver.GetDelay(), cDelay::AMOUNT_PARAMETER, Word(480));
    Tick(*driver.GetDelay());
    Tick(*driver.GetDelay());
    QCOMPARE(driver.GetDelay()->GetDelay(), UWORD(480));
    QVERIFY(Written().isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_Delay)
#include "tst_Delay.moc"
