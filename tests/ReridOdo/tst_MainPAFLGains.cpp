#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/MainPAFLGains.h"
#include "TVNet/Core/SystemMethods.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <memory>

// "Main PAFL Gains": the stored feed of each PAFL bus and its gains, its
// status across versions and its informs.
class tst_MainPAFLGains : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshStorageTargetsMainWithEveryGainOff();
    void gainWordsAreStoredAsSent();
    void statusRoundTripsAndInformsBusByBus();
    void versionOneResetsTargetsAndNewerIsRefused();
    void shortMessagesAreDropped();
    void settingsSurviveARestart();

private:
    static constexpr UWORD P = 0x1000;

    void Build();
    void Send(UWORD method, const QByteArray& data)
    {
        mRecorder->Send(*mGains, method, data);
        mRouter->DeliverPending();
    }
    QByteArray Status()
    {
        mRecorder->mReceived.clear();
        Send(M_ALL_GET_CURRENT_STORE, QByteArray());
        const QVector<QByteArray> replies = mRecorder->Received(M_REPLY_OK);
        return replies.isEmpty() ? QByteArray() : replies.last();
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cMainPAFLGains> mGains;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_MainPAFLGains::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    Build();
}

void tst_MainPAFLGains::Build()
{
    mRecorder.reset();
    mGains.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("image.bin"), 0x10000, false, true);
    mGains = std::make_unique<cMainPAFLGains>(*mStorage);
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
}

void tst_MainPAFLGains::cleanup()
{
    mRecorder.reset();
    mGains.reset();
    mStorage.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_MainPAFLGains::freshStorageTargetsMainWithEveryGainOff()
{
    for (UBYTE b = 0; b < cMainPAFLGains::NUMBER_OF_PAFL_BUSES; ++b)
    {
        QCOMPARE(mGains->GetTargetPAFLMixChannel(b), sChannelStripKey(MAIN_CHANNEL, 0));
        for (UBYTE j = 0; j < cMainPAFLGains::NUMBER_OF_GAINS; ++j)
        {
            QCOMPARE(int(mGains->GetMainPAFLLeftGain(b, j)), 0);
            QCOMPARE(int(mGains->GetMainPAFLRightGain(b, j)), 0);
        }
    }
}

void tst_MainPAFLGains::gainWordsAreStoredAsSent()
{
    cMessageRecorder other("Other");
    other.Subscribe(*mGains, P + 10 + 10 * 2 + 3);
    mRouter->DeliverPending();
    QCOMPARE(other.Received(P + 33), QVector<QByteArray>{Word(0)});
    Send(P + 10 + 10 * 2 + 3, Word(0x8000));
    Send(P + 70 + 10 * 5 + 9, Word(0x1234));
    Send(P + 4, Bytes({STEREO_AUX_CHANNEL, 6}));
    QCOMPARE(int(mGains->GetMainPAFLLeftGain(3, 2)), 0x8000);
    QCOMPARE(int(mGains->GetMainPAFLRightGain(9, 5)), 0x1234);
    QCOMPARE(mGains->GetTargetPAFLMixChannel(4), sChannelStripKey(STEREO_AUX_CHANNEL, 6));
    QCOMPARE(other.Received(P + 33), (QVector<QByteArray>{Word(0), Word(0x8000)}));
}

void tst_MainPAFLGains::statusRoundTripsAndInformsBusByBus()
{
    Send(P + 1, Bytes({MONO_MATRIX_CHANNEL, 2}));
    Send(P + 10 + 10 * 0 + 1, Word(0x7000));
    Send(P + 70 + 10 * 5 + 1, Word(0x8100));
    const QByteArray first = Status();
    QCOMPARE(first.size(), cMainPAFLGains::STATUS_LENGTH);
    QCOMPARE(int(first[0]), 2);
    QCOMPARE(int(first[3]), int(MONO_MATRIX_CHANNEL));
    QCOMPARE(int(first[4]), 2);
    QCOMPARE(first.mid(21 + 24 * 1, 2), Word(0x7000));
    QCOMPARE(first.mid(23 + 24 * 1 + 4 * 5, 2), Word(0x8100));

    mRecorder->Subscribe(*mGains, P + 1, false);
    mRecorder->Subscribe(*mGains, P + 11, false);
    mRecorder->Subscribe(*mGains, P + 71, false);
    Send(P + 1, Bytes({MAIN_CHANNEL, 0}));
    Send(P + 11, Word(0));
    mRecorder->mReceived.clear();
    Send(M_ALL_SET_CURRENT_STORE, first);
    QCOMPARE(mRecorder->Received(P + 1), QVector<QByteArray>{Bytes({MONO_MATRIX_CHANNEL, 2})});
    QCOMPARE(mRecorder->Received(P + 11), QVector<QByteArray>{Word(0x7000)});
    // Targets first, then bus by bus, left before right.
    QCOMPARE(int(mRecorder->mReceived[0].mMethod), P + 1);
    QCOMPARE(int(mRecorder->mReceived[1].mMethod), P + 11);
    QCOMPARE(int(mRecorder->mReceived[2].mMethod), P + 71);
    QCOMPARE(Status(), first);
}

void tst_MainPAFLGains::versionOneResetsTargetsAndNewerIsRefused()
{
    Send(P + 0, Bytes({STEREO_AUX_CHANNEL, 1}));
    QByteArray old(cMainPAFLGains::OLD_STATUS_LENGTH, '\0');
    old[0] = 1;
    old[1] = char(0x80);                      // bus 0, left 0
    old[1 + 24 * 9 + 4 * 5 + 2] = char(0x42); // bus 9, right 5
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, old);
    QCOMPARE(mGains->GetTargetPAFLMixChannel(0), sChannelStripKey(MAIN_CHANNEL, 0));
    QCOMPARE(int(mGains->GetMainPAFLLeftGain(0, 0)), 0x8000);
    QCOMPARE(int(mGains->GetMainPAFLRightGain(9, 5)), 0x4200);

    const QByteArray before = Status();
    QByteArray newer = before;
    newer[0] = 3;
    newer[21] = 0x11;
    mTraces->Clear();
    Send(M_ALL_SET_CURRENT_STORE, newer);
    QCOMPARE(mTraces->CountErrors("Version number mismatch: 3"), 1);
    QCOMPARE(Status(), before);
}

void tst_MainPAFLGains::shortMessagesAreDropped()
{
    Send(P + 12, Bytes({0x55}));
    Send(P + 3, Bytes({STEREO_AUX_CHANNEL}));
    QCOMPARE(int(mGains->GetMainPAFLLeftGain(2, 0)), 0);
    QCOMPARE(mGains->GetTargetPAFLMixChannel(3), sChannelStripKey(MAIN_CHANNEL, 0));
    QByteArray shortStatus(100, '\0');
    shortStatus[0] = 2;
    shortStatus[21] = 0x33;
    Send(M_ALL_SET_CURRENT_STORE, shortStatus);
    QCOMPARE(int(mGains->GetMainPAFLLeftGain(0, 0)), 0);
    QCOMPARE(mTraces->Errors().size(), 3);
}

void tst_MainPAFLGains::settingsSurviveARestart()
{
    Send(P + 9, Bytes({MONO_AUX_CHANNEL, 11}));
    Send(P + 70 + 10 * 3 + 6, Word(0x9000));
    const QByteArray before = Status();
    Build();
    QCOMPARE(Status(), before);
    QCOMPARE(mGains->GetTargetPAFLMixChannel(9), sChannelStripKey(MONO_AUX_CHANNEL, 11));
}

CZ_TEST_GUILESS_MAIN(tst_MainPAFLGains)
#include "tst_MainPAFLGains.moc"
