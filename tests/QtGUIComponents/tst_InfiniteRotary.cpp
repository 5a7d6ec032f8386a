#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/DeltaChangeListener.h"
#include "QtGUIComponents/Widgets/InfiniteDeltaDriverQObject.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestExternalControllerManager.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QMouseEvent>
#include <memory>

namespace
{
sAffinePotImages Images(UWORD Step)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::gray);
    return sAffinePotImages(image, image, image, image, 135, 225, 2, 2, Step);
}

class cRecordingListener : public cDeltaChangeListener
{
public:
    void DeltaChanged(cInfiniteRotaryWidget*, short Delta) override { mDeltas.append(Delta); }
    QList<short> mDeltas;
};

void Mouse(QWidget& Widget, QEvent::Type Type, QPoint Point)
{
    QMouseEvent event(Type, Point, Widget.mapToGlobal(Point), Qt::LeftButton,
                      Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Widget, &event);
}
} // namespace

class tst_InfiniteRotary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void deltasWrapRoundTheCircle_data();
    void deltasWrapRoundTheCircle();
    void fullTurnStillReachesTheListeners();
    void listenersAreKeptOnce();
    void mouseMovesTurnByTheirDifference();
    void suspendingWhileFreeAsksNothing();
    void encoderStepsTurnTheKnob();
    void encoderIsHandedOverForDeltas();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
};

void tst_InfiniteRotary::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
}

void tst_InfiniteRotary::cleanup()
{
    mRouter.reset();
    mTraces.reset();
}

void tst_InfiniteRotary::deltasWrapRoundTheCircle_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("angle");
    QTest::newRow("step 2, -1 from 0") << 2 << 0 << -1 << 358;
    QTest::newRow("step 2, +200 from 0") << 2 << 0 << 200 << 40;
    QTest::newRow("step 30, +1 from 350") << 30 << 350 << 1 << 20;
    QTest::newRow("step 30, -1 from 10") << 30 << 10 << -1 << 340;
    QTest::newRow("step 2, most negative delta") << 2 << 0 << -32768 << 344;
}

void tst_InfiniteRotary::deltasWrapRoundTheCircle()
{
    QFETCH(int, step);
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, angle);
    sAffinePotImages stepOne = Images(1);
    sAffinePotImages images = Images(UWORD(step));
    cInfiniteRotaryWidget rotary(&stepOne, 0, true);
    rotary.ApplyDelta(short(start));
    QCOMPARE(rotary.GetAngle(), start);
    rotary.Init(&images, true);
    QSignalSpy moves(&rotary, &cInfiniteRotaryWidget::PositionChanged);
    rotary.ApplyDelta(short(delta));
    QCOMPARE(rotary.GetAngle(), angle);
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.last().at(0).toFloat(), float(angle));
}

void tst_InfiniteRotary::fullTurnStillReachesTheListeners()
{
    sAffinePotImages images = Images(2);
    cInfiniteRotaryWidget rotary(&images, 0, true);
    cRecordingListener first;
    cRecordingListener second;
    rotary.ListenToDeltaChanges(&first);
    rotary.ListenToDeltaChanges(&second);
    QSignalSpy moves(&rotary, &cInfiniteRotaryWidget::PositionChanged);
    rotary.ApplyDelta(180);
    QCOMPARE(rotary.GetAngle(), 0);
    QCOMPARE(moves.count(), 0);
    QCOMPARE(first.mDeltas, QList<short>{180});
    QCOMPARE(second.mDeltas, QList<short>{180});
}

void tst_InfiniteRotary::listenersAreKeptOnce()
{
    sAffinePotImages images = Images(2);
    cInfiniteRotaryWidget rotary(&images, 0, true);
    cRecordingListener listener;
    cRecordingListener stranger;
    rotary.ListenToDeltaChanges(&listener);
    rotary.ListenToDeltaChanges(&listener);
    rotary.ListenToDeltaChanges(nullptr);
    rotary.StopListeningToDeltaChanges(&stranger);
    rotary.ApplyDelta(1);
    QCOMPARE(listener.mDeltas, QList<short>{1});
    rotary.StopListeningToDeltaChanges(&listener);
    rotary.ApplyDelta(1);
    QCOMPARE(listener.mDeltas, QList<short>{1});
}

void tst_InfiniteRotary::mouseMovesTurnByTheirDifference()
{
    sAffinePotImages images = Images(2);
    cInfiniteRotaryWidget rotary(&images, 0, true);
    cRecordingListener listener;
    rotary.ListenToDeltaChanges(&listener);
    Mouse(rotary, QEvent::MouseButtonPress, QPoint(10, 10));
    Mouse(rotary, QEvent::MouseMove, QPoint(15, 7));
    QCOMPARE(rotary.GetDeltaValue(), SWORD(8));
    QCOMPARE(rotary.GetDeltaValue(), SWORD(0));
    QCOMPARE(rotary.GetAngle(), 16);
    // Right and down alike cancel out, and the listeners still hear it.
    Mouse(rotary, QEvent::MouseMove, QPoint(20, 12));
    QCOMPARE(listener.mDeltas, (QList<short>{8, 0}));
    Mouse(rotary, QEvent::MouseButtonRelease, QPoint(20, 12));
    Mouse(rotary, QEvent::MouseMove, QPoint(30, 12));
    QCOMPARE(listener.mDeltas.size(), 2);
}

void tst_InfiniteRotary::suspendingWhileFreeAsksNothing()
{
    cInfiniteRotaryWidget rotary(cUserControlInterface::CREATION_FLAG_EXTERNAL_CONTROL);
    QSignalSpy requests(&rotary, &cInfiniteRotaryWidget::DisconnectionRequested);
    rotary.SetExternalControlSuspended(true);
    QCOMPARE(requests.count(), 0);
    rotary.SetExternalControlSuspended(false);
    rotary.ConnectedToExternalControl();
    rotary.SetExternalControlSuspended(true);
    QCOMPARE(requests.count(), 1);
}

void tst_InfiniteRotary::encoderStepsTurnTheKnob()
{
    sAffinePotImages images = Images(2);
    cInfiniteRotaryWidget rotary(&images, 0, true);
    cRecordingListener listener;
    rotary.ListenToDeltaChanges(&listener);
    cControlData::cControlDataInternal record = {nullptr, 0, PROCESSING_SCREEN, nullptr};
    auto* driver = new cInfiniteDeltaDriverQObject(&rotary, "Test Delay Time", cControlData(&record));
    QCOMPARE(rotary.objectName(), QStringLiteral("Test Delay Time"));
    cControlProbe encoder("Encoder");
    const UWORD handle = driver->GetAudioObject()->GetHandle();
    encoder.Send(handle, 0x1000, Word(UWORD(SWORD(-1))));
    encoder.Send(handle, 0x1000, Byte(1));
    mRouter->DeliverPending();
    QCOMPARE(rotary.GetAngle(), 358);
    QCOMPARE(listener.mDeltas, QList<short>{-1});
    delete driver;
}

void tst_InfiniteRotary::encoderIsHandedOverForDeltas()
{
    cRecordingBuilder builder;
    gSystemBuilder = &builder;
    cTestExternalControllerManager manager;
    cControlData::cControlDataInternal record = {&manager, cControlData::CONTROL_FLAG_EXTERNAL_CONTROL,
                                                 PROCESSING_SCREEN, nullptr};
    {
        cInfiniteRotaryWidget rotary(cUserControlInterface::CREATION_FLAG_EXTERNAL_CONTROL);
        new cInfiniteDeltaDriverQObject(&rotary, "Test Delay Time", cControlData(&record));
        rotary.PublicToggleConnection();
        QVERIFY(rotary.IsControlConnected());
        QCOMPARE(builder.Links(),
                 QStringList{Describe("Test Delay Time", 0x1000, cTestExternalControllerManager::ENCODER_NAME, 0x1004,
                                      false, true, false)});
    }
    // The driver went with its knob: the manager is free and removed no link.
    QCOMPARE(manager.GetCurrentWidget(), nullptr);
    QCOMPARE(builder.mCommands.size(), 1);
    gSystemBuilder = nullptr;
}

CZ_TEST_MAIN(tst_InfiniteRotary)
#include "tst_InfiniteRotary.moc"
