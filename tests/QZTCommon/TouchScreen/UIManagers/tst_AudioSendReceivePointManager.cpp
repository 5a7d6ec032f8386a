#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"

#include "MixerModelTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <atomic>
#include <memory>
#include <thread>

namespace
{
constexpr UWORD SOURCE_A_METHOD = 0x1000;
constexpr UWORD ACTIVE_METHOD = 0x1004;
constexpr UWORD VIRTUAL_METHOD = 0x1005;
constexpr UWORD RACK_OUTPUT_METHOD = 0x1006;
constexpr UWORD SOURCE_A_MAPPER_METHOD = 0x1000;
constexpr UWORD RACK_OUTPUT_MAPPER_METHOD = 0x108C;

using tEntries = QVector<QPair<int, QPair<int, int>>>;

QPair<int, QPair<int, int>> Entry(int index, int type, int number)
{
    return qMakePair(index, qMakePair(type, number));
}
} // namespace

class tst_AudioSendReceivePointManager : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        mManager = std::make_unique<cAudioSendReceivePointManager>("Audio Send Receive Point Manager");
        mMapper = std::make_unique<cFakeChannelMapper>();
        for (int parameter = 0; parameter < cAudioSendReceivePointManager::NUMBER_OF_PARAMETERS; ++parameter)
        {
            mMapper->Subscribe(*mManager, UWORD(PARAMETER_BASE + parameter));
        }
        mRouter->DeliverPending();
    }
    void cleanup()
    {
        mMapper.reset();
        mManager.reset();
        mRouter.reset();
        mTraces.reset();
    }

    void everyPointExistsOnceAndStartsUnpatched()
    {
        int sends = 0;
        int receives = 0;
        for (int type = 0; type < cAudioSendReceivePointManager::NUMBER_OF_SOURCE_TYPES; ++type)
        {
            sends += cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType(type));
        }
        for (int type = 0; type < cAudioSendReceivePointManager::NUMBER_OF_TARGET_TYPES; ++type)
        {
            receives += cAudioSendReceivePointManager::GetNumberOfReceivePoints(eAudioTargetType(type));
        }
        QCOMPARE(sends, 2753);
        QCOMPARE(receives, 2854);
        QCOMPARE(mManager->GetReceivePoint(TARGET_PMX_OUTPUT, 39)->GetSendPoint(), mManager->GetNullSendPoint());
        const QList<cAudioReceivePoint*> unpatched = mManager->GetSendPoint(SOURCE_SIG_GEN, 0)->GetReceivePoints();
        QCOMPARE(unpatched, QList<cAudioReceivePoint*>{mManager->GetNullReceivePoint()});
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    void badKeysGiveTheNullPointsAfterATrace_data()
    {
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<int>("sourceNumber");
        QTest::addColumn<QString>("trace");
        QTest::newRow("number beyond the type") << 12 << 64 << "SourceType out of range: Type 12, Num: 64";
        QTest::newRow("type beyond the table") << 45 << 0 << "SourceType out of range: 45";
        QTest::newRow("type without points") << 11 << 0 << "SourceType out of range: Type 11, Num: 0";
    }
    void badKeysGiveTheNullPointsAfterATrace()
    {
        QFETCH(int, sourceType);
        QFETCH(int, sourceNumber);
        QFETCH(QString, trace);
        cAudioSendPoint* point = mManager->GetSendPoint(eAudioSourceType(sourceType), UWORD(sourceNumber));
        QCOMPARE(point, mManager->GetNullSendPoint());
        QCOMPARE(point->GetKey(), sAudioSource(SOURCE_MUTED_CHANNEL, 0));
        QCOMPARE(mTraces->CountErrors(trace), 1);
        QCOMPARE(mManager->GetReceivePoint(eAudioTargetType(41), 0), mManager->GetNullReceivePoint());
        QCOMPARE(mTraces->CountErrors("TargetType out of range: 41"), 1);
        QCOMPARE(mManager->GetReceivePoint(TARGET_MAIN_EXT_IN, 6), mManager->GetNullReceivePoint());
        QCOMPARE(mTraces->CountErrors("TargetNumber out of range: Type 29, Num: 6"), 1);
    }

    // Dynamics units first, then inputs, then outputs.
    void aReceiveListSortsByTargetRank()
    {
        QList<sASRPMTask> tasks;
        tasks << mManager->CreateTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 5, SOURCE_RERIDODO_INPUT, 3)
              << mManager->CreateTaskSetTargetToHaveSource(TARGET_ZAREL_INPUT, 0, SOURCE_RERIDODO_INPUT, 3)
              << mManager->CreateTaskSetTargetToHaveSource(TARGET_MIXRACK_OUTPUT, 2, SOURCE_RERIDODO_INPUT, 3);
        mManager->PerformTasks(tasks);
        QStringList order;
        for (const cAudioReceivePoint* point : mManager->GetSendPoint(SOURCE_RERIDODO_INPUT, 3)->GetReceivePoints())
        {
            order << QStringLiteral("%1/%2").arg(point->GetKey().mTargetType).arg(point->GetKey().mTargetNumber);
        }
        QCOMPARE(order, (QStringList{"37/0", "8/5", "1/2"}));
    }

    void theLastReceiverLeavingBringsBackTheNullReceivePoint()
    {
        mManager->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_OUTPUT, 0, SOURCE_RERIDODO_INPUT, 1);
        cAudioSendPoint* source = mManager->GetSendPoint(SOURCE_RERIDODO_INPUT, 1);
        QCOMPARE(source->GetFirstReceivePoint(), mManager->GetReceivePoint(TARGET_MIXRACK_OUTPUT, 0));
        mManager->PerformTaskUnassignSendPoint(SOURCE_RERIDODO_INPUT, 1);
        QCOMPARE(source->GetFirstReceivePoint(), mManager->GetNullReceivePoint());
        QCOMPARE(mManager->GetReceivePoint(TARGET_MIXRACK_OUTPUT, 0)->GetSendPoint(), mManager->GetNullSendPoint());
    }

    void unassigningTheNullPointsIsRefused()
    {
        mManager->PerformTask(mManager->CreateTaskUnassignReceivePoint(INVALID_TARGET, 0));
        mManager->PerformTask(mManager->CreateTaskUnassignSendPoint(SOURCE_MUTED_CHANNEL, 0));
        QCOMPARE(mTraces->CountErrors("Attempt to unassign INVALID_TARGET"), 1);
        QCOMPARE(mTraces->CountErrors("Attempt to unassign SOURCE_MUTED_CHANNEL"), 1);
        mManager->ActionTick();
        mRouter->DeliverPending();
        QVERIFY(mMapper->mReceived.isEmpty());
    }

    // The rack's own table is applied but not sent back; a later local change
    // is, so the tick did run.
    void aRackTableIsAppliedWithoutEcho()
    {
        cRecordingPointParent channel(POINT_PARENT_CHANNEL);
        cAudioReceivePoint* sourceA = channel.ClaimChildTarget(TARGET_INPUT_SOURCE_A, 4, mManager.get(), true);
        QSignalSpy changed(sourceA, &cAudioReceivePoint::SendPointHasChanged);
        mMapper->Send(*mManager, SOURCE_A_MAPPER_METHOD, PatchTable(INPUTS, tEntries{Entry(4, 0, 4)}));
        mRouter->DeliverPending();
        QCOMPARE(sourceA->GetSendPoint()->GetKey(), sAudioSource(SOURCE_RERIDODO_INPUT, 4));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(channel.mReceiveUpdates, 1);
        QCOMPARE(channel.mReceiveValidations, 1);

        mManager->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_OUTPUT, 0, SOURCE_RERIDODO_INPUT, 7);
        mManager->ActionTick();
        mRouter->DeliverPending();
        QCOMPARE(mMapper->Received(RACK_OUTPUT_METHOD).size(), 1);
        QCOMPARE(mMapper->Received(SOURCE_A_METHOD).size(), 0);
    }

    void anIdenticalRackTableChangesNothing()
    {
        cRecordingPointParent channel(POINT_PARENT_CHANNEL);
        channel.ClaimChildTarget(TARGET_INPUT_SOURCE_A, 4, mManager.get(), true);
        mMapper->Send(*mManager, SOURCE_A_MAPPER_METHOD, PatchTable(INPUTS));
        mRouter->DeliverPending();
        QCOMPARE(channel.mReceiveUpdates, 0);
        QCOMPARE(channel.mReceiveValidations, 0);
    }

    void aTaskLeavesAsOneTableOnTheNextTick()
    {
        mManager->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_OUTPUT, 0, SOURCE_RERIDODO_INPUT, 9);
        mRouter->DeliverPending();
        QVERIFY(mMapper->mReceived.isEmpty());
        mManager->ActionTick();
        mRouter->DeliverPending();
        const QVector<QByteArray> sent = mMapper->Received(RACK_OUTPUT_METHOD);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].size(), 96);
        QCOMPARE(sent[0], PatchTable(32, tEntries{Entry(0, 0, 9)}));
        QCOMPARE(mMapper->mReceived.size(), 1);
        // Nothing is dirty any more.
        mManager->ActionTick();
        mRouter->DeliverPending();
        QCOMPARE(mMapper->mReceived.size(), 1);
    }

    // However many tasks, each changed type leaves once; types without a
    // parameter (FX return inputs, right-hand sides) never leave.
    void manyTasksLeaveAsOneMessagePerType()
    {
        QList<sASRPMTask> tasks;
        for (int i = 0; i < 5000; ++i)
        {
            const eAudioTargetType type = i % 3 == 0   ? TARGET_GVNX_MAIN_OUTPUT
                                          : i % 3 == 1 ? TARGET_FX_RETURN_INPUT
                                                       : TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT;
            tasks << mManager->CreateTaskSetTargetToHaveSource(
                type, UWORD(i % mManager->GetNumberOfReceivePoints(type)), SOURCE_RERIDODO_INPUT, UWORD(i % 64));
        }
        mManager->PerformTasks(tasks);
        mManager->ActionTick();
        mRouter->DeliverPending();
        QCOMPARE(mMapper->mReceived.size(), 1);
        QCOMPARE(mMapper->Received(0x100C).size(), 1);
        QCOMPARE(mMapper->Received(0x100C)[0].size(), 512 * 3);
    }

    void aTickWithTheBracketHeldElsewhereSendsLater()
    {
        mManager->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_OUTPUT, 1, SOURCE_RERIDODO_INPUT, 2);
        cRecordingPointParent channel(POINT_PARENT_CHANNEL);
        channel.ClaimChildTarget(TARGET_INPUT_SOURCE_A, 0, mManager.get(), true);
        // The validation runs inside the bracket: a tick from another thread now
        // finds the points mutex busy and must neither wait nor drop the table.
        channel.mValidate = [this]
        {
            std::thread tick([this] { mManager->ActionTick(); });
            tick.join();
        };
        mManager->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 0, SOURCE_RERIDODO_INPUT, 5);
        mRouter->DeliverPending();
        QVERIFY(mMapper->mReceived.isEmpty());
        mManager->ActionTick();
        mRouter->DeliverPending();
        QCOMPARE(mMapper->Received(RACK_OUTPUT_METHOD).size(), 1);
        QCOMPARE(mMapper->Received(SOURCE_A_METHOD).size(), 1);
    }

    // What an owner changes in answer to the rack's table goes back to the rack.
    void aValidationAnsweringARackTableIsSent()
    {
        cRecordingPointParent channel(POINT_PARENT_CHANNEL);
        channel.ClaimChildTarget(TARGET_INPUT_SOURCE_A, 4, mManager.get(), true);
        channel.mValidate = [this]
        {
            const sAudioSource left = mManager->GetReceivePoint(TARGET_INPUT_SOURCE_A, 4)->GetSendPoint()->GetKey();
            mManager->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 5, left.mSourceType,
                                                       UWORD(left.mSourceNumber + 1));
        };
        mMapper->Send(*mManager, SOURCE_A_MAPPER_METHOD, PatchTable(INPUTS, tEntries{Entry(4, 0, 4)}));
        mRouter->DeliverPending();
        mManager->ActionTick();
        mRouter->DeliverPending();
        QCOMPARE(mMapper->Received(SOURCE_A_METHOD),
                 QVector<QByteArray>{PatchTable(INPUTS, tEntries{Entry(4, 0, 4), Entry(5, 0, 5)})});
    }

    void anOutOfRangeSourceInATablePatchesToTheNullSendPoint()
    {
        mManager->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 3, SOURCE_RERIDODO_INPUT, 1);
        mMapper->Send(*mManager, SOURCE_A_MAPPER_METHOD, PatchTable(INPUTS, tEntries{Entry(3, 50, 0)}));
        mRouter->DeliverPending();
        QCOMPARE(mManager->GetReceivePoint(TARGET_INPUT_SOURCE_A, 3)->GetSendPoint(), mManager->GetNullSendPoint());
        QCOMPARE(mTraces->CountErrors("SourceType out of range: 50"), 1);
    }

    void shortMessagesAreRefusedWithATrace_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("length");
        QTest::newRow("patch table") << int(SOURCE_A_MAPPER_METHOD) << INPUTS * 3 - 1;
        QTest::newRow("empty patch table") << int(SOURCE_A_MAPPER_METHOD) << 0;
        QTest::newRow("virtual patch") << int(VIRTUAL_METHOD) << 767;
        QTest::newRow("active sources") << int(ACTIVE_METHOD) << 127;
    }
    void shortMessagesAreRefusedWithATrace()
    {
        QFETCH(int, method);
        QFETCH(int, length);
        mManager->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 0, SOURCE_RERIDODO_INPUT, 1);
        mManager->PerformTaskSetTargetToHaveSource(TARGET_INPUT_VIRTUAL_SOURCE, 0, SOURCE_VIRTUAL_SOUND_CHECK, 0);
        QSignalSpy assignment(mManager->GetReceivePoint(TARGET_INPUT_SOURCE_B, 0),
                              &cAudioReceivePoint::SendPointHasChanged);
        mTraces->Clear();
        mMapper->Send(*mManager, UWORD(method), QByteArray(length, '\0'));
        mRouter->DeliverPending();
        QCOMPARE(mTraces->CountErrors("Short"), 1);
        QCOMPARE(mManager->GetReceivePoint(TARGET_INPUT_SOURCE_A, 0)->GetSendPoint()->GetKey(),
                 sAudioSource(SOURCE_RERIDODO_INPUT, 1));
        QCOMPARE(mManager->GetReceivePoint(TARGET_INPUT_VIRTUAL_SOURCE, 0)->GetSendPoint()->GetKey(),
                 sAudioSource(SOURCE_VIRTUAL_SOUND_CHECK, 0));
        QVERIFY(mManager->GetReceivePoint(TARGET_INPUT_SOURCE_A, 0)->IsAssignmentActive());
        QVERIFY(mManager->GetReceivePoint(TARGET_INPUT_SOURCE_B, 0)->IsAssignmentActive());
        QCOMPARE(assignment.count(), 0);
    }

    void activeSourcesMoveTheAssignmentFlags()
    {
        QByteArray active(INPUTS, '\0');
        active[5] = 2;
        active[6] = 5;
        QSignalSpy sourceB(mManager->GetReceivePoint(TARGET_INPUT_SOURCE_B, 5),
                           &cAudioReceivePoint::SendPointHasChanged);
        QSignalSpy sourceC(mManager->GetReceivePoint(TARGET_INPUT_SOURCE_C, 5),
                           &cAudioReceivePoint::SendPointHasChanged);
        mMapper->Send(*mManager, ACTIVE_METHOD, active);
        mRouter->DeliverPending();
        QVERIFY(!mManager->GetReceivePoint(TARGET_INPUT_SOURCE_A, 5)->IsAssignmentActive());
        QVERIFY(mManager->GetReceivePoint(TARGET_INPUT_SOURCE_B, 5)->IsAssignmentActive());
        QVERIFY(!mManager->GetReceivePoint(TARGET_INPUT_SOURCE_C, 5)->IsAssignmentActive());
        // Byte 0 is source A; a byte above 4 leaves the flags alone.
        QVERIFY(mManager->GetReceivePoint(TARGET_INPUT_SOURCE_A, 0)->IsAssignmentActive());
        QVERIFY(!mManager->GetReceivePoint(TARGET_INPUT_SOURCE_B, 0)->IsAssignmentActive());
        QVERIFY(mManager->GetReceivePoint(TARGET_INPUT_SOURCE_B, 6)->IsAssignmentActive());
        // B was active from the start, so it has not changed since; C has.
        QCOMPARE(sourceB.count(), 1);
        mMapper->Send(*mManager, ACTIVE_METHOD, active);
        mRouter->DeliverPending();
        QCOMPARE(sourceB.count(), 1);
        QCOMPARE(sourceC.count(), 1);
        QVERIFY(mMapper->Received(ACTIVE_METHOD).isEmpty());
    }

    void theVirtualPatchSendsTheHighestInputPerRecordingOutput()
    {
        mManager->PerformTasks(
            {mManager->CreateTaskSetTargetToHaveSource(TARGET_INPUT_VIRTUAL_SOURCE, 3, SOURCE_VIRTUAL_SOUND_CHECK, 7),
             mManager->CreateTaskSetTargetToHaveSource(TARGET_INPUT_VIRTUAL_SOURCE, 9, SOURCE_VIRTUAL_SOUND_CHECK, 7)});
        mManager->ActionTick();
        mRouter->DeliverPending();
        const QVector<QByteArray> sent = mMapper->Received(VIRTUAL_METHOD);
        QCOMPARE(sent.size(), 1);
        QByteArray expected = PatchTable(INPUTS, tEntries{Entry(3, 38, 7), Entry(9, 38, 7)});
        expected += PatchTable(INPUTS, tEntries{Entry(7, 40, 9)});
        QCOMPARE(sent[0], expected);
    }

    // Owners and the user interface hear of a rack table on the manager's own
    // thread, in the order the tables came, whatever thread applied them.
    void aTableAppliedOnAnotherThreadReachesTheOwnersOnTheirThread()
    {
        cRecordingPointParent channel(POINT_PARENT_CHANNEL);
        cAudioReceivePoint* sourceA = channel.ClaimChildTarget(TARGET_INPUT_SOURCE_A, 2, mManager.get(), false);
        QVector<int> seen;
        connect(sourceA, &cAudioReceivePoint::SendPointHasChanged, this,
                [&seen](cAudioReceivePoint* point) { seen.append(point->GetSendPoint()->GetKey().mSourceNumber); });
        std::thread dispatcher(
            [this]
            {
                for (int number = 1; number <= 3; ++number)
                {
                    cTVNetMessage table = mMapper->Message(*mManager, SOURCE_A_MAPPER_METHOD,
                                                           PatchTable(INPUTS, tEntries{Entry(2, 0, number)}));
                    mManager->EntrypointMessage(table);
                }
            });
        dispatcher.join();
        QCOMPARE(channel.mReceiveUpdates, 0);
        QTRY_COMPARE(channel.mReceiveUpdates, 3);
        QCOMPARE(channel.mCallbackThreads, QVector<QThread*>(3, QThread::currentThread()));
        // Each event names the point; the signal reads its patch when delivered.
        QCOMPARE(seen, (QVector<int>{3, 3, 3}));
    }

    // The user interface may read a point's patch while the dispatcher applies
    // the next table: it always sees one whole patch, and the thread
    // sanitizer's build sees the hand-over as a safe one.
    void aPatchReadWhileTheDispatcherAppliesTablesIsWhole()
    {
        constexpr int TABLES = 200;
        constexpr int SOURCES = 8;
        cRecordingPointParent channel(POINT_PARENT_CHANNEL);
        cAudioReceivePoint* sourceA = channel.ClaimChildTarget(TARGET_INPUT_SOURCE_A, 2, mManager.get(), false);
        const cAudioSendPoint* const unpatched = sourceA->GetSendPoint();
        std::atomic<bool> applied{false};
        std::thread dispatcher(
            [&]
            {
                for (int table = 1; table <= TABLES; ++table)
                {
                    cTVNetMessage message = mMapper->Message(
                        *mManager, SOURCE_A_MAPPER_METHOD, PatchTable(INPUTS, tEntries{Entry(2, 0, table % SOURCES + 1)}));
                    mManager->EntrypointMessage(message);
                }
                applied = true;
            });
        bool whole = true;
        for (int read = 0; read < 10000000 && !applied; ++read)
        {
            const cAudioSendPoint* point = sourceA->GetSendPoint();
            const int number = point != nullptr ? point->GetKey().mSourceNumber : -1;
            whole = whole && (point == unpatched || (number >= 1 && number <= SOURCES));
        }
        dispatcher.join();
        QVERIFY(whole);
        QCOMPARE(int(sourceA->GetSendPoint()->GetKey().mSourceNumber), TABLES % SOURCES + 1);
    }

    void aSecondClaimMovesThePointAfterATrace()
    {
        cRecordingPointParent first(POINT_PARENT_CHANNEL);
        cRecordingPointParent second(POINT_PARENT_FX_UNIT);
        cAudioReceivePoint* point = first.ClaimChildTarget(TARGET_FX_UNIT_INPUT, 0, mManager.get(), false);
        second.ClaimChildTarget(TARGET_FX_UNIT_INPUT, 0, mManager.get(), false);
        QCOMPARE(mTraces->CountErrors("Parent already set"), 1);
        QCOMPARE(point->GetParentType(), POINT_PARENT_FX_UNIT);
        QCOMPARE(first.cAudioReceivePointParent::GetReceivePoints().size(), 1);
        // Releasing by the first owner leaves the point with the second.
        first.ReleaseAllReceivePoints();
        QCOMPARE(point->GetParentType(), POINT_PARENT_FX_UNIT);
        QVERIFY(!point->IsUpdated(nullptr));
    }

    void dynamicsUnitsDoNotValidateWhileARackTableIsApplied()
    {
        cRecordingPointParent unit(POINT_PARENT_DYNAMICS_UNIT);
        unit.ClaimChildTarget(TARGET_ZAREL_INPUT, 0, mManager.get(), true);
        QCOMPARE(mMapper->mReceived.size(), 0);
        mMapper->Send(*mManager, 0x1021, PatchTable(64, tEntries{Entry(0, 0, 1)}));
        mRouter->DeliverPending();
        QCOMPARE(unit.mReceiveValidations, 0);
        QCOMPARE(unit.mReceiveUpdates, 1);
        mManager->PerformTaskSetTargetToHaveSource(TARGET_ZAREL_INPUT, 0, SOURCE_RERIDODO_INPUT, 2);
        QCOMPARE(unit.mReceiveValidations, 1);
    }

private:
    static constexpr int INPUTS = 128;

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioSendReceivePointManager> mManager;
    std::unique_ptr<cFakeChannelMapper> mMapper;
};

CZ_TEST_GUILESS_MAIN(tst_AudioSendReceivePointManager)
#include "tst_AudioSendReceivePointManager.moc"
