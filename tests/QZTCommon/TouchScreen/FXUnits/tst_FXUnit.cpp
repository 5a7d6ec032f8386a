#include "QZTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QZTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

class tst_FXUnit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        mPoints = std::make_unique<cAudioSendReceivePointManager>("Audio Send Receive Point Manager");
    }
    void cleanupTestCase()
    {
        mPoints.reset();
        mRouter.reset();
        mTraces.reset();
    }
    void init() { mRack = std::make_unique<cFXRack>(); }
    void cleanup() { mRack.reset(); }

    void aUnitOwnsItsTwoInputsAndOutputsOnceThePointsExist()
    {
        cFXUnit* unit = mRack->GetFXUnit(5);
        QVERIFY(unit->GetReceivePoints().isEmpty());
        mRack->ClaimAudioParentage(mPoints.get());
        for (UBYTE side = 0; side < 2; ++side)
        {
            cAudioReceivePoint* input = mPoints->GetReceivePoint(TARGET_FX_UNIT_INPUT, UWORD(10 + side));
            cAudioSendPoint* output = mPoints->GetSendPoint(SOURCE_FX_OUT, UWORD(10 + side));
            QCOMPARE(unit->GetAudioReceivePoint(side), input);
            QCOMPARE(unit->GetAudioSendPoint(side), output);
            QCOMPARE(input->GetParentType(), POINT_PARENT_FX_UNIT);
            QCOMPARE(output->GetParentType(), POINT_PARENT_FX_UNIT);
            QVERIFY(input->GetValidateParent());
            QVERIFY(output->GetValidateParent());
        }
        QCOMPARE(unit->GetAudioReceivePoint(2), mPoints->GetNullReceivePoint());
        mRack->ReleaseAudioParentage();
        QCOMPARE(mPoints->GetReceivePoint(TARGET_FX_UNIT_INPUT, 10)->GetParent(), nullptr);
        QCOMPARE(mPoints->GetSendPoint(SOURCE_FX_OUT, 11)->GetParent(), nullptr);
    }

    void patchesOfItsPointsAreTold()
    {
        mRack->ClaimAudioParentage(mPoints.get());
        cFXUnit* unit = mRack->GetFXUnit(0);
        QSignalSpy inputs(unit, qOverload<cFXUnit*>(&cFXUnit::ReceivePointUpdated));
        QSignalSpy outputs(unit, qOverload<cFXUnit*>(&cFXUnit::SendPointUpdated));
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 1, SOURCE_INPUT_DIRECT_OUT, 3);
        QCOMPARE(inputs.count(), 1);
        QCOMPARE(outputs.count(), 0);
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_FX_RETURN_INPUT, 0, SOURCE_FX_OUT, 0);
        QCOMPARE(outputs.count(), 1);
        mPoints->PerformTasks({mPoints->CreateTaskUnassignReceivePoint(TARGET_FX_UNIT_INPUT, 1),
                               mPoints->CreateTaskUnassignSendPoint(SOURCE_FX_OUT, 0)});
    }

    // Taking a unit out of its insert unpatches what its outputs feed, and
    // nothing when they feed nothing.
    void leavingAnInsertUnpatchesWhatTheOutputsFeed()
    {
        mRack->ClaimAudioParentage(mPoints.get());
        cFXUnit* unit = mRack->GetFXUnit(3);
        QVERIFY(unit->CreateUnassignInsertReturnTasks().isEmpty());
        mPoints->PerformTasks(
            {mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_A, 4, SOURCE_FX_OUT, 6),
             mPoints->CreateTaskSetTargetToHaveSource(TARGET_MIXRACK_OUTPUT, 1, SOURCE_FX_OUT, 7)});
        const QList<sASRPMTask> tasks = unit->CreateUnassignInsertReturnTasks();
        QCOMPARE(tasks.size(), 2);
        mPoints->PerformTasks(tasks);
        QCOMPARE(mPoints->GetReceivePoint(TARGET_INPUT_INSERT_RETURN_A, 4)->GetSendPoint(),
                 mPoints->GetNullSendPoint());
        QCOMPARE(mPoints->GetReceivePoint(TARGET_MIXRACK_OUTPUT, 1)->GetSendPoint(), mPoints->GetNullSendPoint());
    }

    void shortStatesAreToldOncePerChange()
    {
        cFXUnit* unit = mRack->GetFXUnit(15);
        QSignalSpy send(unit, &cFXUnit::FXSendIsShort);
        QSignalSpy ret(unit, &cFXUnit::FXReturnIsShort);
        unit->SetFXSendShort(true);
        unit->SetFXSendShort(true);
        unit->SetFXReturnShort(true);
        unit->SetFXReturnShort(false);
        QCOMPARE(send.count(), 1);
        QCOMPARE(ret.count(), 2);
        QVERIFY(unit->IsFXSendShort());
        QVERIFY(!unit->IsFXReturnShort());
        QCOMPARE(mRack->GetFXUnit(16), nullptr);
    }

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cFXRack> mRack;
};

CZ_TEST_GUILESS_MAIN(tst_FXUnit)
#include "tst_FXUnit.moc"
