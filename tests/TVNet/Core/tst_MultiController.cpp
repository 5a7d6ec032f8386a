#include "TVNet/Core/ContinuousController.h"
#include "TVNet/Core/MultiCCDriverChild.h"
#include "TVNet/Core/MultiContinuousControllerDriverBase.h"

#include "ControlProbe.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
// An encoder whose movement the test sets; each read takes it.
class cFakeMultiController : public cMultiContinuousControllerDriverBase
{
public:
    cFakeMultiController(const char* name, UBYTE children, const char* assigning)
        : cMultiContinuousControllerDriverBase(name, children, assigning)
    {
        for (UBYTE i = 0; i < children; ++i)
        {
            const QByteArray childName = QByteArray(name) + " " + QByteArray::number(i);
            AdoptChild(new cMultiCCDriverChild(this, i, childName.constData()));
        }
    }
    SBYTE GetRotaryDelta() override
    {
        ++mReads;
        const SBYTE delta = mNextDelta;
        mNextDelta = 0;
        return delta;
    }
    using cMultiContinuousControllerDriverBase::AdoptChild;

    SBYTE mNextDelta = 0;
    int mReads = 0;
};
} // namespace

class tst_MultiController : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void scaleFactorFollowsTheRange_data();
    void scaleFactorFollowsTheRange();
    void encoderMovesTheAssignedChildWithinItsRange();
    void reassigningMovesTheEncoderToAnotherChild();
    void disabledChildStillConsumesTheMovement();
    void unmatchedAssignmentLeavesTheEncoderUnread();
    void levelTypeChildReadsZeroAtItsMinimum();
    void childValueWritesAreLimited();
    void badIndexesAreRefused();
    void childrenTickAndReportThroughTheirControllers();
    void assigningObjectDrivesTheAssignment();

private:
    void Tick();

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cControlProbe> mAssigner;
};

void tst_MultiController::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mAssigner = std::make_unique<cControlProbe>("Assigner");
}

void tst_MultiController::cleanup()
{
    mAssigner.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_MultiController::Tick()
{
    gRegistryRouter->RegistryTick();
    mRouter->DeliverPending();
}

void tst_MultiController::scaleFactorFollowsTheRange_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("factor");

    QTest::newRow("0..10") << 10 << 1;
    QTest::newRow("0..127") << 127 << 1;
    QTest::newRow("0..128") << 128 << 2;
    QTest::newRow("0..1000") << 1000 << 12;
    QTest::newRow("0..21802") << 21802 << 255;
    QTest::newRow("0..21803") << 21803 << 256;
    QTest::newRow("full range") << 0xFFFF << 256;
    QTest::newRow("empty range") << 0 << 1;
}

void tst_MultiController::scaleFactorFollowsTheRange()
{
    QFETCH(int, maximum);
    QFETCH(int, factor);
    cFakeMultiController multi("Multi", 1, "Assigner");
    QCOMPARE(multi.GetChild(0)->GetRotaryScaleFactor(), UWORD(256)); // from the full range at construction
    multi.SetRange(0, 0, UWORD(maximum), false);
    QCOMPARE(int(multi.GetChild(0)->GetRotaryScaleFactor()), factor);
}

void tst_MultiController::encoderMovesTheAssignedChildWithinItsRange()
{
    cFakeMultiController multi("Multi", 2, "Assigner");
    multi.SetRange(0, 0, 1000, false);
    multi.SetEnabled(0, true);

    multi.mNextDelta = 3;
    QCOMPARE(multi.ReadControllerValue(0), UWORD(36));
    multi.mNextDelta = -5;
    QCOMPARE(multi.ReadControllerValue(0), UWORD(0));
    multi.GetChild(0)->WriteControllerValue(990);
    multi.mNextDelta = 1;
    QCOMPARE(multi.ReadControllerValue(0), UWORD(1000));
    multi.mNextDelta = 127;
    QCOMPARE(multi.ReadControllerValue(0), UWORD(1000));
}

void tst_MultiController::reassigningMovesTheEncoderToAnotherChild()
{
    cFakeMultiController multi("Multi", 3, "Assigner");
    for (UBYTE i = 0; i < 3; ++i)
    {
        multi.SetRange(i, 0, 10, false);
        multi.SetEnabled(i, true);
    }
    multi.mNextDelta = 2;
    Tick();
    QCOMPARE(multi.GetChild(0)->GetValue(), UWORD(2));

    mAssigner->Send(multi.GetHandle(), M_MULTI_CC_ASSIGNED_CHILD, Byte(2));
    mRouter->DeliverPending();
    QCOMPARE(multi.GetAssignedChild(), UBYTE(2));
    multi.mNextDelta = 4;
    Tick();
    QCOMPARE(multi.GetChild(0)->GetValue(), UWORD(2));
    QCOMPARE(multi.GetChild(1)->GetValue(), UWORD(0));
    QCOMPARE(multi.GetChild(2)->GetValue(), UWORD(4));
}

void tst_MultiController::disabledChildStillConsumesTheMovement()
{
    cFakeMultiController multi("Multi", 1, "Assigner");
    multi.SetRange(0, 0, 10, false);
    multi.mNextDelta = 4;
    QCOMPARE(multi.ReadControllerValue(0), UWORD(0));
    QCOMPARE(multi.mNextDelta, SBYTE(0));
    multi.SetEnabled(0, true);
    QCOMPARE(multi.ReadControllerValue(0), UWORD(0));
}

void tst_MultiController::unmatchedAssignmentLeavesTheEncoderUnread()
{
    cFakeMultiController multi("Multi", 2, "Assigner");
    mAssigner->Send(multi.GetHandle(), M_MULTI_CC_ASSIGNED_CHILD, Byte(200));
    mRouter->DeliverPending();
    QCOMPARE(multi.GetAssignedChild(), UBYTE(200));
    const int reads = multi.mReads;
    Tick();
    Tick();
    QCOMPARE(multi.mReads, reads);
}

void tst_MultiController::levelTypeChildReadsZeroAtItsMinimum()
{
    cFakeMultiController multi("Multi", 1, "Assigner");
    multi.SetRange(0, 50, 100, true);
    multi.GetChild(0)->WriteControllerValue(0);
    QCOMPARE(multi.GetChild(0)->GetValue(), UWORD(50));
    QCOMPARE(multi.ReadControllerValue(0), UWORD(0));
    multi.GetChild(0)->WriteControllerValue(51);
    QCOMPARE(multi.ReadControllerValue(0), UWORD(51));
}

void tst_MultiController::childValueWritesAreLimited()
{
    cFakeMultiController multi("Multi", 1, "Assigner");
    multi.SetRange(0, 100, 200, false);
    multi.GetChild(0)->WriteControllerValue(5000);
    QCOMPARE(multi.GetChild(0)->GetValue(), UWORD(200));
    multi.GetChild(0)->SetNumberOfLEDBarLEDs(15);
    QCOMPARE(multi.GetChild(0)->GetNumberOfLEDBarLEDs(), UWORD(15));
}

void tst_MultiController::badIndexesAreRefused()
{
    cFakeMultiController multi("Multi", 2, "Assigner");
    multi.SetRange(5, 0, 10, false); // ignored
    multi.SetEnabled(2, true);
    QCOMPARE(mTraces->CountErrors("SetEnabled: child index 2 out of range"), 1);
    QVERIFY(!multi.IsEnabled(2));
    QCOMPARE(multi.ReadControllerValue(7), UWORD(0));
    QCOMPARE(mTraces->CountErrors("ReadControllerValue: no child 7"), 1);
    multi.AdoptChild(new cMultiCCDriverChild(&multi, 9, nullptr));
    QCOMPARE(mTraces->CountErrors("AdoptChild: child index 9 out of range"), 1);
}

void tst_MultiController::childrenTickAndReportThroughTheirControllers()
{
    cFakeMultiController multi("Multi", 2, "Assigner");
    multi.SetRange(0, 0, 1000, false);
    multi.SetEnabled(0, true);
    cControlProbe listener("Listener");
    listener.Subscribe(multi.GetChild(0)->GetAudioObject()->GetHandle(), M_CONTINUOUS_CONTROLLER_VALUE, 0x1000, false);
    mRouter->DeliverPending();
    Tick();

    multi.mNextDelta = 1;
    Tick();
    const auto received = listener.Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Word(12));
}

void tst_MultiController::assigningObjectDrivesTheAssignment()
{
    cFakeMultiController multi("Multi", 2, "Assigner");
    for (int i = 0; i < 20 && mAssigner->GetNumberOfInformListItems(M_MULTI_CC_ASSIGNED_CHILD) == 0; ++i)
    {
        Tick();
    }
    QCOMPARE(mAssigner->GetNumberOfInformListItems(M_MULTI_CC_ASSIGNED_CHILD), UWORD(1));

    cTVNetMessage change(1);
    change.mConnectionId = INVALID_CONNECTION_ID;
    change.mMethod = M_MULTI_CC_ASSIGNED_CHILD;
    change.SetDataBufferUBYTE(1, 0);
    mAssigner->InformOtherObjects(change);
    mRouter->DeliverPending();
    QCOMPARE(multi.GetAssignedChild(), UBYTE(1));
}

CZ_TEST_GUILESS_MAIN(tst_MultiController)
#include "tst_MultiController.moc"
