#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/FPGAMonitorProc.h"
#include "ReridOdo/Core/FXGlobalTapTempo.h"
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
constexpr UWORD GLOBAL_MS = cFXGlobalTapTempo::GLOBAL_MS;
constexpr UWORD GLOBAL_TAP_FLAG = cFXGlobalTapTempo::GLOBAL_TAP_FLAG;
// The counter of monitor block 0.
constexpr UWORD COUNTER_ADDRESS = 82;
} // namespace

// The rack's global tap tempo: its period, its flag and its scene status.
class tst_FXGlobalTapTempo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartIs500MsWithTheFlagOff();
    void recalledPeriodIsKeptUnclampedAndCounted();
    void shortStatusIsRefused();
    void recallSafeTempoIgnoresTheConditionalSet();
    void periodOutsideItsRangeIsClampedAndTheSenderHearsIt_data();
    void periodOutsideItsRangeIsClampedAndTheSenderHearsIt();
    void theStoredPeriodAgainIsNoNews();
    void trackedUpdateAnswersOnlyAfterAChange();
    void newSubscriberHearsPeriodAndFlag();
    void periodAndFlagSurviveRestart();

private:
    static constexpr long long IMAGE_SIZE = 4096;

    static QByteArray Status(UWORD milliseconds, UBYTE flag) { return Word(milliseconds).append(char(flag)); }

    void OpenImage();
    void CreateTempo();
    void Send(UWORD method, const QByteArray& data = QByteArray());
    QByteArray Get();
    // The last counter value written, or 0 when nothing was.
    ULONG LastCounter() const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGAMonitorProc> mMonitorProc;
    std::unique_ptr<cFXGlobalTapTempo> mTempo;
    std::unique_ptr<cMessageRecorder> mSender;
    std::unique_ptr<cMessageRecorder> mListener;
};

void tst_FXGlobalTapTempo::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mFDSP = std::make_unique<cUSBDriverFDSP>(nullptr);
    mMonitorProc = std::make_unique<cFPGAMonitorProc>(mFDSP.get());
    mSender = std::make_unique<cMessageRecorder>("Sender");
    mListener = std::make_unique<cMessageRecorder>("Listener");
    OpenImage();
    CreateTempo();
}

void tst_FXGlobalTapTempo::cleanup()
{
    mTempo.reset();
    mListener.reset();
    mSender.reset();
    mMonitorProc.reset();
    mFDSP.reset();
    mStorage.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_FXGlobalTapTempo::OpenImage()
{
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
}

void tst_FXGlobalTapTempo::CreateTempo()
{
    mTempo.reset();
    mTempo = std::make_unique<cFXGlobalTapTempo>(mMonitorProc.get(), "FX Global Tap Tempo", *mStorage);
}

void tst_FXGlobalTapTempo::Send(UWORD method, const QByteArray& data)
{
    mSender->Send(*mTempo, method, data);
    mRouter->DeliverPending();
}

QByteArray tst_FXGlobalTapTempo::Get()
{
    mSender->mReceived.clear();
    Send(M_ALL_GET_CURRENT_STORE);
    const QVector<QByteArray> replies = mSender->Received(M_REPLY_OK);
    return replies.size() == 1 ? replies[0] : QByteArray("no single reply");
}

ULONG tst_FXGlobalTapTempo::LastCounter() const
{
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mFDSP->GetCommandBuffer(FPGA_MONITOR_PROCESSOR);
    if (buffer.GetWriteIndex() == 0)
    {
        return 0;
    }
    const cUSBDriverFDSP::sFDSPCommand& command = buffer.GetLastCommand();
    return command.mAddress == COUNTER_ADDRESS && command.mCount == 1 ? command.mWords[0] : 0;
}

void tst_FXGlobalTapTempo::firstStartIs500MsWithTheFlagOff()
{
    QCOMPARE(Get(), Status(500, 0));
    // The counter counts 0x3000 steps per millisecond.
    QCOMPARE(LastCounter(), ULONG(6144000));
}

void tst_FXGlobalTapTempo::recalledPeriodIsKeptUnclampedAndCounted()
{
    mListener->Subscribe(*mTempo, GLOBAL_MS, false);
    mListener->Subscribe(*mTempo, GLOBAL_TAP_FLAG, false);
    mRouter->DeliverPending();
    Send(M_ALL_SET_CURRENT_STORE, Status(2, 1));
    QCOMPARE(Get(), Status(2, 1));
    QCOMPARE(LastCounter(), ULONG(2 * 0x3000));
    QCOMPARE(mListener->Received(GLOBAL_MS), QVector<QByteArray>{Word(2)});
    QCOMPARE(mListener->Received(GLOBAL_TAP_FLAG), QVector<QByteArray>{QByteArray(1, 1)});
}

void tst_FXGlobalTapTempo::shortStatusIsRefused()
{
    Send(M_ALL_SET_CURRENT_STORE, Word(1000));
    QCOMPARE(Get(), Status(500, 0));
    QCOMPARE(mTraces->CountErrors("FX Global Tap Tempo: status of 2 bytes refused"), 1);
}

void tst_FXGlobalTapTempo::recallSafeTempoIgnoresTheConditionalSet()
{
    mTempo->SetRecallFilter(true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(1000, 1));
    QCOMPARE(Get(), Status(500, 0));
    Send(M_ALL_SET_CURRENT_STORE, Status(1000, 1));
    QCOMPARE(Get(), Status(1000, 1));
}

void tst_FXGlobalTapTempo::periodOutsideItsRangeIsClampedAndTheSenderHearsIt_data()
{
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("kept");
    QTest::newRow("above") << 3000 << 2700;
    QTest::newRow("below") << 1 << 5;
    QTest::newRow("longest") << 2700 << 2700;
}

void tst_FXGlobalTapTempo::periodOutsideItsRangeIsClampedAndTheSenderHearsIt()
{
    QFETCH(int, sent);
    QFETCH(int, kept);
    mSender->Subscribe(*mTempo, GLOBAL_MS, false);
    mListener->Subscribe(*mTempo, GLOBAL_MS, false);
    mRouter->DeliverPending();
    Send(GLOBAL_MS, Word(UWORD(sent)));
    QCOMPARE(mListener->Received(GLOBAL_MS), QVector<QByteArray>{Word(UWORD(kept))});
    // A value taken as it came is not echoed to its sender.
    QCOMPARE(mSender->Received(GLOBAL_MS),
             sent == kept ? QVector<QByteArray>() : QVector<QByteArray>{Word(UWORD(kept))});
    QCOMPARE(LastCounter(), ULONG(kept * 0x3000));
    QCOMPARE(Get(), Status(UWORD(kept), 0));
}

void tst_FXGlobalTapTempo::theStoredPeriodAgainIsNoNews()
{
    mListener->Subscribe(*mTempo, GLOBAL_MS, false);
    mRouter->DeliverPending();
    const UWORD before = mFDSP->GetCommandBuffer(FPGA_MONITOR_PROCESSOR).GetWriteIndex();
    Send(GLOBAL_MS, Word(500));
    Send(GLOBAL_MS, Word(1200));
    QCOMPARE(mListener->Received(GLOBAL_MS), QVector<QByteArray>{Word(1200)});
    QCOMPARE(int(mFDSP->GetCommandBuffer(FPGA_MONITOR_PROCESSOR).GetWriteIndex()), before + 1);
}

void tst_FXGlobalTapTempo::trackedUpdateAnswersOnlyAfterAChange()
{
    Send(M_CURRENT_STORE_TRACKING_CHANGES, QByteArray(1, 1));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    QCOMPARE(mSender->Received(M_REPLY_FAIL).size(), 1);
    QVERIFY(mSender->Received(M_REPLY_OK).isEmpty());
    Send(GLOBAL_TAP_FLAG, QByteArray(1, 1));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    QCOMPARE(mSender->Received(M_REPLY_OK), QVector<QByteArray>{Status(500, 1)});
}

void tst_FXGlobalTapTempo::newSubscriberHearsPeriodAndFlag()
{
    Send(M_ALL_SET_CURRENT_STORE, Status(750, 1));
    mListener->Subscribe(*mTempo, GLOBAL_MS);
    mListener->Subscribe(*mTempo, GLOBAL_TAP_FLAG);
    mRouter->DeliverPending();
    QCOMPARE(mListener->Received(GLOBAL_MS), QVector<QByteArray>{Word(750)});
    QCOMPARE(mListener->Received(GLOBAL_TAP_FLAG), QVector<QByteArray>{QByteArray(1, 1)});
}

void tst_FXGlobalTapTempo::periodAndFlagSurviveRestart()
{
    Send(GLOBAL_MS, Word(1234));
    Send(GLOBAL_TAP_FLAG, QByteArray(1, 1));
    mTempo.reset();
    OpenImage();
    CreateTempo();
    QCOMPARE(Get(), Status(1234, 1));
    QCOMPARE(LastCounter(), ULONG(1234 * 0x3000));
}

CZ_TEST_GUILESS_MAIN(tst_FXGlobalTapTempo)
#include "tst_FXGlobalTapTempo.moc"
