#include "QZTCommon/TouchScreen/Dynamics/DynamicsRack.h"
#include "QZTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"

#include "../UIManagers/MixerModelTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

namespace
{
// One patch: target type and number fed from source type and number.
struct sPatch
{
    int mTargetType;
    int mTargetNumber;
    int mSourceType;
    int mSourceNumber;
};

// A unit serving an insert: the send feeds its input, its output the return.
QList<sPatch> Insert(int unit, int sendType, int sendNumber, int returnType, int returnNumber)
{
    return {{TARGET_ZAREL_INPUT, unit, sendType, sendNumber}, {returnType, returnNumber, SOURCE_DYNAMICS_OUT, unit}};
}
} // namespace

Q_DECLARE_METATYPE(QList<sPatch>)

class tst_DynamicsUnitClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        mPoints = std::make_unique<cAudioSendReceivePointManager>("Audio Send Receive Point Manager");
        sInputConfigurationSettings input;
        input.mIPStereoConfigurationData.mStereo[2] = 1;
        mPoints->NewInputConfiguration(input);
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfStereoGroups = 2;
        mixer.mNumberOfMonoGroups = 2;
        mPoints->NewMixerConfiguration(mixer);
    }
    void cleanupTestCase()
    {
        mPoints.reset();
        mRouter.reset();
        mTraces.reset();
    }
    void init()
    {
        mTraces->Clear();
        cSyscallLocker lock;
        mRack = std::make_unique<cDynamicsRack>(mPoints.get());
    }
    void cleanup()
    {
        for (UBYTE unit = 0; unit < cDynamicsRack::NUMBER_OF_UNITS; ++unit)
        {
            mRack->GetDynamicsUnitClient(unit)->FullyUnassign();
        }
        cSyscallLocker lock;
        mRack.reset();
    }

    void unitsOwnTheirInputAndOutputInPairs()
    {
        cDynamicsUnitClient* unit = mRack->GetDynamicsUnitClient(6);
        QCOMPARE(unit->GetFirstAudioReceivePoint(), mPoints->GetReceivePoint(TARGET_ZAREL_INPUT, 6));
        QCOMPARE(unit->GetAudioSendPoint(), mPoints->GetSendPoint(SOURCE_DYNAMICS_OUT, 6));
        QCOMPARE(unit->GetFirstAudioReceivePoint()->GetParentType(), POINT_PARENT_DYNAMICS_UNIT);
        QVERIFY(unit->GetAudioSendPoint()->GetValidateParent());
        QCOMPARE(unit->GetPairedUnit(), mRack->GetDynamicsUnitClient(7));
        QCOMPARE(mRack->GetDynamicsUnitClient(7)->GetPairedUnit(), unit);
        QCOMPARE(QString(unit->GetName()), QStringLiteral("Dynamics Unit Client 07"));
        QCOMPARE(mRack->GetDynamicsUnitClient(64), nullptr);
    }

    // What breaks the pairing rules is unpatched as soon as it is patched.
    void patchesAreValidatedAgainstThePairs_data()
    {
        QTest::addColumn<QList<sPatch>>("patches");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<QList<int>>("unpatched");
        QTest::newRow("mono input") << Insert(8, SOURCE_INPUT_INSERT_SEND_A, 0, TARGET_INPUT_INSERT_RETURN_A, 0)
                                    << QList<int>{8} << QList<int>{};
        QTest::newRow("stereo input on a pair")
            << Insert(4, SOURCE_INPUT_INSERT_SEND_A, 4, TARGET_INPUT_INSERT_RETURN_A, 4) +
                   Insert(5, SOURCE_INPUT_INSERT_SEND_A, 5, TARGET_INPUT_INSERT_RETURN_A, 5)
            << QList<int>{4, 5} << QList<int>{};
        QTest::newRow("stereo input across pairs")
            << Insert(5, SOURCE_INPUT_INSERT_SEND_B, 4, TARGET_INPUT_INSERT_RETURN_B, 4) +
                   Insert(6, SOURCE_INPUT_INSERT_SEND_B, 5, TARGET_INPUT_INSERT_RETURN_B, 5)
            << QList<int>{} << QList<int>{5, 6};
        QTest::newRow("return elsewhere") << Insert(2, SOURCE_INPUT_INSERT_SEND_A, 0, TARGET_INPUT_INSERT_RETURN_A, 1)
                                          << QList<int>{} << QList<int>{2};
        QTest::newRow("not an insert send")
            << Insert(2, SOURCE_INPUT_DIRECT_OUT, 0, TARGET_INPUT_INSERT_RETURN_A, 0) << QList<int>{} << QList<int>{2};
        QTest::newRow("stereo group") << Insert(10, SOURCE_STEREO_GROUP_INSERT_SEND, 2,
                                                TARGET_STEREO_GROUP_INSERT_RETURN_LEFT, 1) +
                                             Insert(11, SOURCE_STEREO_GROUP_INSERT_SEND, 3,
                                                    TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT, 1)
                                      << QList<int>{10, 11} << QList<int>{};
        QTest::newRow("mono beside a stereo half")
            << Insert(13, SOURCE_STEREO_GROUP_INSERT_SEND, 3, TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT, 1) +
                   Insert(12, SOURCE_MONO_GROUP_INSERT_SEND, 0, TARGET_GROUP_INSERT_RETURN, 0)
            << QList<int>{12} << QList<int>{13};
    }
    void patchesAreValidatedAgainstThePairs()
    {
        QFETCH(QList<sPatch>, patches);
        QFETCH(QList<int>, kept);
        QFETCH(QList<int>, unpatched);
        QList<sASRPMTask> tasks;
        for (const sPatch& patch : patches)
        {
            tasks.append(mPoints->CreateTaskSetTargetToHaveSource(
                eAudioTargetType(patch.mTargetType), UWORD(patch.mTargetNumber), eAudioSourceType(patch.mSourceType),
                UWORD(patch.mSourceNumber)));
        }
        mPoints->PerformTasks(tasks);
        for (const int unit : kept)
        {
            const cDynamicsUnitClient* client = mRack->GetDynamicsUnitClient(UBYTE(unit));
            QVERIFY2(client->GetSendPointForFirstAudioReceivePoint() != mPoints->GetNullSendPoint(),
                     qPrintable(QString::number(unit)));
            QVERIFY(client->GetReceivePointForAudioSendPoint() != mPoints->GetNullReceivePoint());
        }
        for (const int unit : unpatched)
        {
            const cDynamicsUnitClient* client = mRack->GetDynamicsUnitClient(UBYTE(unit));
            QVERIFY2(client->GetSendPointForFirstAudioReceivePoint() == mPoints->GetNullSendPoint(),
                     qPrintable(QString::number(unit)));
            QVERIFY(client->GetReceivePointForAudioSendPoint() == mPoints->GetNullReceivePoint());
        }
    }

    void leavingAnInsertUnpatchesOnlyInsertReturns()
    {
        // Input 9's insert A, whose return also feeds a rack output.
        mPoints->PerformTasks(
            {mPoints->CreateTaskSetTargetToHaveSource(TARGET_ZAREL_INPUT, 20, SOURCE_INPUT_INSERT_SEND_A, 9),
             mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_A, 9, SOURCE_DYNAMICS_OUT, 20),
             mPoints->CreateTaskSetTargetToHaveSource(TARGET_MIXRACK_OUTPUT, 3, SOURCE_DYNAMICS_OUT, 20)});
        const QList<sASRPMTask> tasks = mRack->GetDynamicsUnitClient(20)->CreateUnassignInsertReturnTasks();
        QCOMPARE(tasks.size(), 1);
        QCOMPARE(tasks[0].mTaskKind, int(ASRPM_TASK_UNASSIGN_RECEIVE_POINT));
        QCOMPARE(tasks[0].mReceivePoint, mPoints->GetReceivePoint(TARGET_INPUT_INSERT_RETURN_A, 9));
        QCOMPARE(tasks[0].mSendPoint, nullptr);
        const QList<sASRPMTask> all = mRack->GetDynamicsUnitClient(20)->CreateFullyUnassignTasks();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[0].mReceivePoint, mPoints->GetReceivePoint(TARGET_ZAREL_INPUT, 20));
        QCOMPARE(all[1].mSendPoint, mPoints->GetSendPoint(SOURCE_DYNAMICS_OUT, 20));
        QCOMPARE(all[0].mTaskKind, int(ASRPM_TASK_UNASSIGN_RECEIVE_POINT));
        QCOMPARE(all[1].mTaskKind, int(ASRPM_TASK_UNASSIGN_SEND_POINT));
    }

    void aResetReachesTheEngineUnit()
    {
        cDynamicsUnitClient* unit = mRack->GetDynamicsUnitClient(3);
        cFakeChannelMapper engine("Dynamics Unit 04");
        engine.Subscribe(*unit, cDynamicsUnitClient::RESET_METHOD);
        mRouter->DeliverPending();
        unit->ResetUnit();
        mRouter->DeliverPending();
        const QVector<QByteArray> received = engine.Received(cDynamicsUnitClient::RESET_METHOD);
        QCOMPARE(received.size(), 1);
        QVERIFY(received[0].isEmpty());
    }

    void theEngineUnitReportsItsState()
    {
        cDynamicsUnitClient* unit = mRack->GetDynamicsUnitClient(3);
        cFakeChannelMapper engine("Dynamics Unit 04");
        QSignalSpy type(unit, &cDynamicsUnitClient::DynamicsTypeChanged);
        QSignalSpy insertIn(unit, &cDynamicsUnitClient::InsertIn);
        QSignalSpy warning(unit, &cDynamicsUnitClient::SetStatusWarning);
        engine.Send(*unit, PARAMETER_BASE + 1, QByteArray(1, '\1'));
        engine.Send(*unit, PARAMETER_BASE + 1, QByteArray(1, '\1'));
        engine.Send(*unit, PARAMETER_BASE + 3, QByteArray(1, '\0'));
        engine.Send(*unit, PARAMETER_BASE + 5, QByteArray());
        engine.Send(*unit, PARAMETER_BASE + 1, QByteArray());
        mRouter->DeliverPending();
        QCOMPARE(type.count(), 1);
        QCOMPARE(unit->GetDynamicsType(), 1);
        QCOMPARE(insertIn.count(), 1);
        QVERIFY(unit->IsInsertIn());
        QCOMPARE(warning.count(), 1);
        QCOMPARE(mTraces->CountErrors("Short dynamics unit message: method 0x1001"), 1);
    }

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cDynamicsRack> mRack;
};

CZ_TEST_GUILESS_MAIN(tst_DynamicsUnitClient)
#include "tst_DynamicsUnitClient.moc"
