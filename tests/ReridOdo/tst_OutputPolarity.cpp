#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/OutputPolarity.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr int ENTRIES = 480;
constexpr int LOCAL_ENTRIES = 96;
constexpr UWORD LOCAL_OUTPUT_3 = 0x1003;
constexpr UWORD QSNAKE_1_OUTPUT_1 = 0x1021;
constexpr UWORD SLOT_1_OUTPUT_0 = 0x1060;
constexpr UWORD SLOT_3_OUTPUT_127 = 0x11DF;

// Records which patch points the object asks the mapper to reprogram.
class cRecordingPolarity : public cOutputPolarity
{
public:
    cRecordingPolarity(const char* name, cNonVolatileStorageManager& storage) : cOutputPolarity(name, storage, nullptr)
    {
    }

    QStringList mMapperCalls;

protected:
    void NewPolarity(int group, int output) override
    {
        mMapperCalls << QString("%1 %2").arg(group).arg(output);
        cOutputPolarity::NewPolarity(group, output);
    }
};
} // namespace

class tst_OutputPolarity : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parameterInvertsMarksAndReprogramsEveryTime();
    void polaritiesSurviveRestartAndWrongSentinelsClearThem();
    void versionOneStatusLeavesSlotOutputsAlone();
    void statusSendsOnlyChangedEntriesAsTheyCame();
    void unknownOrShortStatusIsTracedAndIgnored_data();
    void unknownOrShortStatusIsTracedAndIgnored();
    void emptyParameterOrTrackingRequestIsTracedAndDropped();
    void statusRoundTripIsAFixedPoint();
    void recallFiltersStopOnlyTheIfNotSafedSet();
    void updateUnderTrackingKeepsChangedOutputs();
    void updateUnderTrackingWithNothingChangedFails();
    void updateWithoutTrackingAnswersStatus();
    void resetRewritesEverySlotOutputButOnlyInvertedLocalOnes();
    void newSubscriberGetsTheEntry();
    void directSetterReprogramsWithoutMessages();

private:
    static constexpr long long IMAGE_SIZE = 8192;

    static QByteArray Status(UBYTE version, int entries, UBYTE value)
    {
        return QByteArray(1, char(version)) + QByteArray(entries, char(value));
    }

    void Send(UWORD method, const QByteArray& data);
    void CreatePolarity();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRecordingPolarity> mPolarity;
    std::unique_ptr<cMessageRecorder> mSender;
    std::unique_ptr<cMessageRecorder> mWatcher;
};

void tst_OutputPolarity::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture());
    mTraces.reset(new cTraceCapture());
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    CreatePolarity();
    mSender.reset(new cMessageRecorder("Sender"));
    mWatcher.reset(new cMessageRecorder("Watcher"));
    for (UWORD method : {LOCAL_OUTPUT_3, QSNAKE_1_OUTPUT_1, SLOT_1_OUTPUT_0, SLOT_3_OUTPUT_127})
    {
        mSender->Subscribe(*mPolarity, method, false);
        mWatcher->Subscribe(*mPolarity, method, false);
    }
    mRouter->DeliverPending();
}

void tst_OutputPolarity::cleanup()
{
    mWatcher.reset();
    mSender.reset();
    mPolarity.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_OutputPolarity::CreatePolarity()
{
    mPolarity.reset();
    mPolarity.reset(new cRecordingPolarity("Test Output Socket Polarity", *mStorage));
}

void tst_OutputPolarity::Send(UWORD method, const QByteArray& data)
{
    mSender->Send(*mPolarity, method, data);
    mRouter->DeliverPending();
}

void tst_OutputPolarity::parameterInvertsMarksAndReprogramsEveryTime()
{
    QCOMPARE(int(mPolarity->GetNumberOfParameters()), ENTRIES);
    Send(QSNAKE_1_OUTPUT_1, QByteArray(1, 1));
    QVERIFY(mPolarity->GetQSnake1Polarity(1));
    QVERIFY(mPolarity->GetDirty());
    Send(QSNAKE_1_OUTPUT_1, QByteArray(1, 1));
    QCOMPARE(mPolarity->mMapperCalls, QStringList({"1 1", "1 1"}));
    QCOMPARE(mWatcher->Received(QSNAKE_1_OUTPUT_1).size(), 2);
    QCOMPARE(mSender->Received(QSNAKE_1_OUTPUT_1).size(), 0);
}

void tst_OutputPolarity::polaritiesSurviveRestartAndWrongSentinelsClearThem()
{
    Send(SLOT_3_OUTPUT_127, QByteArray(1, 1));
    Send(LOCAL_OUTPUT_3, QByteArray(1, 1));
    mPolarity.reset();
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    CreatePolarity();
    QVERIFY(mPolarity->GetQSnakePortBPolarity(2, 127));
    QVERIFY(mPolarity->GetLocalOutputPolarity(3));
    // Loading never reprograms: the mapper reads the stored polarity itself.
    QVERIFY(mPolarity->mMapperCalls.isEmpty());

    mPolarity.reset();
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    void* start = mStorage->GetAllocationPosition();
    *static_cast<UWORD*>(mStorage->AllocateBBSRAM(sizeof(UWORD))) = 0;
    mStorage->SetAllocationPosition(start);
    CreatePolarity();
    QVERIFY(!mPolarity->GetQSnakePortBPolarity(2, 127));
    QVERIFY(!mPolarity->GetLocalOutputPolarity(3));
}

void tst_OutputPolarity::versionOneStatusLeavesSlotOutputsAlone()
{
    Send(SLOT_1_OUTPUT_0, QByteArray(1, 1));
    mPolarity->mMapperCalls.clear();
    Send(M_ALL_SET_CURRENT_STORE, Status(1, LOCAL_ENTRIES, 1));
    QCOMPARE(mPolarity->mMapperCalls.size(), LOCAL_ENTRIES);
    QVERIFY(mPolarity->GetLocalOutputPolarity(31));
    QVERIFY(mPolarity->GetQSnake2Polarity(31));
    QVERIFY(mPolarity->GetQSnakePortBPolarity(0, 0));
    QVERIFY(!mPolarity->GetQSnakePortBPolarity(0, 1));
}

void tst_OutputPolarity::statusSendsOnlyChangedEntriesAsTheyCame()
{
    Send(LOCAL_OUTPUT_3, QByteArray(1, 1));
    mWatcher->mReceived.clear();
    mSender->mReceived.clear();
    mPolarity->mMapperCalls.clear();
    QByteArray status = Status(2, ENTRIES, 0);
    status[1 + (SLOT_3_OUTPUT_127 - PARAMETER_BASE)] = 5;
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mPolarity->mMapperCalls, QStringList({"0 3", "5 127"}));
    QCOMPARE(mSender->Received(LOCAL_OUTPUT_3), QVector<QByteArray>({QByteArray(1, 0)}));
    QCOMPARE(mWatcher->Received(SLOT_3_OUTPUT_127), QVector<QByteArray>({QByteArray(1, 5)}));
    QCOMPARE(mTraces->CountErrors("Bad conversion to boolean"), 1);
}

void tst_OutputPolarity::unknownOrShortStatusIsTracedAndIgnored_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("trace");

    QTest::newRow("version 3") << Status(3, ENTRIES, 1) << "Version number mismatch";
    QTest::newRow("empty") << QByteArray() << "Version number mismatch";
    QTest::newRow("short version 2") << Status(2, ENTRIES - 1, 1) << "Short status";
    QTest::newRow("short version 1") << Status(1, LOCAL_ENTRIES - 1, 1) << "Short status";
}

void tst_OutputPolarity::unknownOrShortStatusIsTracedAndIgnored()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, trace);
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QVERIFY(mPolarity->mMapperCalls.isEmpty());
    QVERIFY(!mPolarity->GetLocalOutputPolarity(0));
    QVERIFY(!mPolarity->GetDirty());
}

void tst_OutputPolarity::emptyParameterOrTrackingRequestIsTracedAndDropped()
{
    Send(LOCAL_OUTPUT_3, QByteArray());
    Send(M_CURRENT_STORE_TRACKING_CHANGES, QByteArray());
    QCOMPARE(mTraces->CountErrors("Short polarity message"), 1);
    QCOMPARE(mTraces->CountErrors("Short tracking request"), 1);
    QVERIFY(mPolarity->mMapperCalls.isEmpty());
    QVERIFY(!mPolarity->GetDirty());
    QCOMPARE(mWatcher->mReceived.size(), 0);
}

void tst_OutputPolarity::statusRoundTripIsAFixedPoint()
{
    Send(LOCAL_OUTPUT_3, QByteArray(1, 1));
    Send(SLOT_1_OUTPUT_0, QByteArray(1, 1));
    Send(M_ALL_GET_CURRENT_STORE, QByteArray());
    const QVector<QByteArray> first = mSender->Received(M_REPLY_OK);
    QCOMPARE(first.size(), 1);
    QCOMPARE(first[0].size(), 1 + ENTRIES);
    QCOMPARE(int(first[0][0]), 2);
    QCOMPARE(int(first[0][1 + 3]), 1);
    mPolarity->mMapperCalls.clear();
    Send(M_ALL_SET_CURRENT_STORE, first[0]);
    QVERIFY(mPolarity->mMapperCalls.isEmpty());
    Send(M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mSender->Received(M_REPLY_OK).value(1), first[0]);
}

void tst_OutputPolarity::recallFiltersStopOnlyTheIfNotSafedSet()
{
    mPolarity->SetRecallFilter(true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(2, ENTRIES, 1));
    QVERIFY(mPolarity->mMapperCalls.isEmpty());
    QVERIFY(!mPolarity->GetQSnakePortBPolarity(1, 5));
    Send(M_ALL_SET_CURRENT_STORE, Status(2, ENTRIES, 1));
    QCOMPARE(mPolarity->mMapperCalls.size(), ENTRIES);
    QVERIFY(mPolarity->GetQSnakePortBPolarity(1, 5));
}

void tst_OutputPolarity::updateUnderTrackingKeepsChangedOutputs()
{
    Send(SLOT_1_OUTPUT_0, QByteArray(1, 1));
    Send(M_CURRENT_STORE_TRACKING_CHANGES, QByteArray(1, 1));
    QVERIFY(!mPolarity->GetDirty());
    Send(LOCAL_OUTPUT_3, QByteArray(1, 1));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(2, ENTRIES, 0));
    QByteArray expected = Status(2, ENTRIES, 0);
    expected[1 + 3] = 1;
    QCOMPARE(mSender->Received(M_REPLY_OK), QVector<QByteArray>({expected}));
    // The scene is answered; the object itself keeps its outputs.
    QVERIFY(mPolarity->GetQSnakePortBPolarity(0, 0));
}

void tst_OutputPolarity::updateUnderTrackingWithNothingChangedFails()
{
    Send(M_CURRENT_STORE_TRACKING_CHANGES, QByteArray(1, 1));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(2, ENTRIES, 0));
    QCOMPARE(mSender->Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(mSender->Received(M_REPLY_OK).size(), 0);
}

void tst_OutputPolarity::updateWithoutTrackingAnswersStatus()
{
    Send(LOCAL_OUTPUT_3, QByteArray(1, 1));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(2, ENTRIES, 0));
    QByteArray expected = Status(2, ENTRIES, 0);
    expected[1 + 3] = 1;
    QCOMPARE(mSender->Received(M_REPLY_OK), QVector<QByteArray>({expected}));
}

void tst_OutputPolarity::resetRewritesEverySlotOutputButOnlyInvertedLocalOnes()
{
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    QCOMPARE(mPolarity->mMapperCalls.size(), 384);
    QCOMPARE(mWatcher->Received(SLOT_1_OUTPUT_0), QVector<QByteArray>({QByteArray(1, 0)}));
    QCOMPARE(mWatcher->Received(LOCAL_OUTPUT_3).size(), 0);

    Send(LOCAL_OUTPUT_3, QByteArray(1, 1));
    mPolarity->mMapperCalls.clear();
    mWatcher->mReceived.clear();
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    QCOMPARE(mPolarity->mMapperCalls.size(), 385);
    QCOMPARE(mWatcher->Received(LOCAL_OUTPUT_3), QVector<QByteArray>({QByteArray(1, 0)}));
    QVERIFY(!mPolarity->GetLocalOutputPolarity(3));
}

void tst_OutputPolarity::newSubscriberGetsTheEntry()
{
    Send(SLOT_3_OUTPUT_127, QByteArray(1, 1));
    cMessageRecorder late("Late");
    late.Subscribe(*mPolarity, SLOT_3_OUTPUT_127);
    late.Subscribe(*mPolarity, LOCAL_OUTPUT_3);
    mRouter->DeliverPending();
    QCOMPARE(late.Received(SLOT_3_OUTPUT_127), QVector<QByteArray>({QByteArray(1, 1)}));
    QCOMPARE(late.Received(LOCAL_OUTPUT_3), QVector<QByteArray>({QByteArray(1, 0)}));
}

void tst_OutputPolarity::directSetterReprogramsWithoutMessages()
{
    mPolarity->NewQSnakePortBPolarity(1, 64, true);
    mPolarity->NewQSnakePortBPolarity(3, 0, true);
    mPolarity->NewLocalOutputPolarity(32, true);
    mRouter->DeliverPending();
    QCOMPARE(mPolarity->mMapperCalls, QStringList({"4 64"}));
    QVERIFY(mPolarity->GetQSnakePortBPolarity(1, 64));
    QVERIFY(mPolarity->GetDirty());
    QCOMPARE(mTraces->CountErrors("No I/O slot 3"), 1);
    QCOMPARE(mTraces->CountErrors("No output 32 in polarity group 0"), 1);
    QCOMPARE(mWatcher->mReceived.size(), 0);
}

CZ_TEST_GUILESS_MAIN(tst_OutputPolarity)
#include "tst_OutputPolarity.moc"
