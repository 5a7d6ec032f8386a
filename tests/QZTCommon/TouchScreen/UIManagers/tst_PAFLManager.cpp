#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/PAFLManager.h"
#include "QZTCommon/TouchScreen/UIManagers/PAFLObject.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

namespace
{
sMixerConfigurationSettings WithPAFL(int buses)
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfPAFL = UBYTE(buses);
    return mixer;
}
} // namespace

class tst_PAFLManager : public QObject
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
    void init()
    {
        mTraces->Clear();
        mPAFL = std::make_unique<cPAFLManager>(mPoints.get(), WithPAFL(4));
    }
    void cleanup() { mPAFL.reset(); }

    void everySideOwnsItsOutputAndTheFirstSixteenTheirInput()
    {
        const cPAFLObject* third = mPAFL->GetPAFLObject(3);
        QCOMPARE(third->GetName(), QStringLiteral("PAFL 2"));
        QCOMPARE(third->GetShortName(), QStringLiteral("2"));
        QVERIFY(!third->IsLeftHandSide());
        QCOMPARE(mPoints->GetReceivePoint(TARGET_PAFL_INPUT, 3)->GetParent(),
                 static_cast<const cAudioReceivePointParent*>(third));
        QCOMPARE(mPoints->GetSendPoint(SOURCE_PAFL_OUT, 3)->GetParentType(), POINT_PARENT_PAFL);
        QVERIFY(mPoints->GetSendPoint(SOURCE_PAFL_OUT, 3)->GetValidateParent());
        const cPAFLObject* last = mPAFL->GetPAFLObject(19);
        QVERIFY(last->GetReceivePoints().isEmpty());
        QCOMPARE(last->GetSendPoints().size(), 1);
        QCOMPARE(mPAFL->GetPAFLObject(20), nullptr);
        mPAFL.reset();
        QCOMPARE(mPoints->GetReceivePoint(TARGET_PAFL_INPUT, 3)->GetParent(), nullptr);
    }

    void theConfigurationSaysWhichBusesExist()
    {
        for (UBYTE i = 0; i < cPAFLManager::NUMBER_OF_OBJECTS; ++i)
        {
            QCOMPARE(mPAFL->GetPAFLObject(i)->IsValid(), i < 8);
        }
        QSignalSpy valid(mPAFL->GetPAFLObject(19), &cPAFLObject::IsValidChanged);
        QSignalSpy unchanged(mPAFL->GetPAFLObject(0), &cPAFLObject::IsValidChanged);
        mPAFL->NewMixerConfiguration(WithPAFL(10));
        QCOMPARE(valid.count(), 1);
        QCOMPARE(valid[0][0].toBool(), true);
        // Told even when it did not change.
        QCOMPARE(unchanged.count(), 1);
    }

    void patchingTheInputAndOutputIsTold()
    {
        cPAFLObject* bus = mPAFL->GetPAFLObject(2);
        QSignalSpy input(bus, &cPAFLObject::HasExtInputAssignedChanged);
        QSignalSpy output(bus, &cPAFLObject::IsAssignedToOutputChanged);
        QVERIFY(!bus->HasExtInputAssigned());
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_PAFL_INPUT, 2, SOURCE_RERIDODO_INPUT, 5);
        QCOMPARE(input.count(), 1);
        QCOMPARE(input[0][0].toBool(), true);
        QCOMPARE(bus->GetExtInputSendPoint(), mPoints->GetSendPoint(SOURCE_RERIDODO_INPUT, 5));
        QVERIFY(!bus->IsAssignedToOutput());
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_OUTPUT, 6, SOURCE_PAFL_OUT, 2);
        QCOMPARE(output.count(), 1);
        QVERIFY(bus->IsAssignedToOutput());
        mPoints->PerformTasks({mPoints->CreateTaskUnassignReceivePoint(TARGET_PAFL_INPUT, 2),
                               mPoints->CreateTaskUnassignSendPoint(SOURCE_PAFL_OUT, 2)});
        QVERIFY(!bus->HasExtInputAssigned());
        QVERIFY(!bus->IsAssignedToOutput());
        // A bus accepts every patch: nothing was patched back.
        QCOMPARE(mPoints->GetReceivePoint(TARGET_MIXRACK_OUTPUT, 6)->GetSendPoint(), mPoints->GetNullSendPoint());
    }

    void aSideWithoutInputHasNoSource()
    {
        QVERIFY(!mPAFL->GetPAFLObject(16)->HasExtInputAssigned());
        QCOMPARE(mPAFL->GetPAFLObject(16)->GetExtInputSendPoint(), mPoints->GetNullSendPoint());
        QCOMPARE(mTraces->CountErrors("no input source found"), 2);
    }

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cPAFLManager> mPAFL;
};

CZ_TEST_GUILESS_MAIN(tst_PAFLManager)
#include "tst_PAFLManager.moc"
