#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "TestMain.h"

#include <QTouchDevice>

namespace
{
constexpr int KNOB = 40;
constexpr int HEIGHT = 200;
constexpr int TRAVEL = HEIGHT - KNOB;

// A shown fader of the given size (its travel follows its shown height).
std::unique_ptr<cFaderWidget> MakeFader(ULONG Flags = 0, int Height = HEIGHT, float Position = 0.0f)
{
    auto fader = std::make_unique<cFaderWidget>(Flags);
    fader->SetFaderKnobHeight(KNOB);
    fader->resize(40, Height);
    fader->show();
    if (!QTest::qWaitForWindowExposed(fader.get()))
    {
        return nullptr;
    }
    fader->UpdateToPos(Position);
    return fader;
}

QPoint KnobCentre(const cFaderWidget& Fader)
{
    return Fader.GetFaderBounds().center();
}
} // namespace

class tst_FaderWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newFaderIsAtTheTopOfItsKnobHeight();
    void positionBeyondTheTopKeepsTheKnobAtTheTop();
    void dragOverTheWholeTravelCoversTheRange();
    void gesturesClampToTheRange();
    void pressBesideTheKnobTogglesButDoesNotDrag();
    void faderWithoutTravelDoesNotMove_data();
    void faderWithoutTravelDoesNotMove();
    void liftedFingerReleasesTheKnob_data();
    void liftedFingerReleasesTheKnob();
    void secondFingerIsIgnored();
    void disabledFaderIgnoresTouch();

private:
    QTouchDevice* mDevice = nullptr;
    cUISettings* mSettings = nullptr;
};

void tst_FaderWidget::initTestCase()
{
    mDevice = QTest::createTouchDevice();
    mSettings = new cUISettings;
}

void tst_FaderWidget::cleanupTestCase()
{
    delete mSettings;
}

void tst_FaderWidget::newFaderIsAtTheTopOfItsKnobHeight()
{
    cFaderWidget fader;
    QCOMPARE(fader.GetTravel(), fader.GetFaderKnobHeight());
    QCOMPARE(fader.GetPosition(), 1.0f);
    QCOMPARE(fader.GetKnobOffset(), fader.GetTravel());
}

void tst_FaderWidget::positionBeyondTheTopKeepsTheKnobAtTheTop()
{
    auto fader = MakeFader();
    QVERIFY(fader);
    fader->UpdateToPos(1.5f);
    QCOMPARE(fader->GetPosition(), 1.5f);
    QCOMPARE(fader->GetKnobOffset(), TRAVEL);
    QCOMPARE(fader->GetFaderBounds(), QRect(0, 0, 40, KNOB));
    fader->UpdateToPos(-0.5f);
    QCOMPARE(fader->GetKnobOffset(), 0);
}

void tst_FaderWidget::dragOverTheWholeTravelCoversTheRange()
{
    auto fader = MakeFader();
    QVERIFY(fader);
    QSignalSpy moves(fader.get(), &cUserControl::PositionChanged);
    QPoint point = KnobCentre(*fader);
    fader->BeginGesture(point);
    QVERIFY(fader->IsDragging());
    for (int i = 0; i < 16; ++i)
    {
        point.ry() -= TRAVEL / 16;
        fader->UpdateGesture(point);
    }
    QCOMPARE(fader->GetPosition(), 1.0f);
    QCOMPARE(fader->GetKnobOffset(), TRAVEL);
    QCOMPARE(moves.count(), 16);
    QCOMPARE(moves.last().at(0).toFloat(), 1.0f);
}

void tst_FaderWidget::gesturesClampToTheRange()
{
    auto fader = MakeFader();
    QVERIFY(fader);
    QPoint point = KnobCentre(*fader);
    fader->BeginGesture(point);
    fader->UpdateGesture(point + QPoint(0, 500));
    QCOMPARE(fader->GetPosition(), 0.0f);
    fader->UpdateGesture(point - QPoint(0, 1000));
    QCOMPARE(fader->GetPosition(), 1.0f);
}

void tst_FaderWidget::pressBesideTheKnobTogglesButDoesNotDrag()
{
    auto fader = MakeFader(cUserControlInterface::CREATION_FLAG_EXTERNAL_CONTROL);
    QVERIFY(fader);
    QSignalSpy toggles(fader.get(), &cUserControl::ToggleConnection);
    QTest::mousePress(fader.get(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(toggles.count(), 1);
    QVERIFY(!fader->IsDragging());
    QVERIFY(fader->IsKnobPressed());
    QTest::mouseRelease(fader.get(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!fader->IsKnobPressed());
    QCOMPARE(fader->GetPosition(), 0.0f);
}

void tst_FaderWidget::faderWithoutTravelDoesNotMove_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("as tall as its knob") << KNOB;
    QTest::newRow("shorter than its knob") << KNOB - 10;
}

void tst_FaderWidget::faderWithoutTravelDoesNotMove()
{
    QFETCH(int, height);
    auto fader = MakeFader(0, height, 0.5f);
    QVERIFY(fader);
    QVERIFY(fader->GetTravel() <= 0);
    QCOMPARE(fader->GetKnobOffset(), 0);
    QSignalSpy moves(fader.get(), &cUserControl::PositionChanged);
    fader->BeginGesture(QPoint(20, 5));
    fader->UpdateGesture(QPoint(20, 1));
    fader->UpdateGesture(QPoint(20, 30));
    QCOMPARE(fader->GetPosition(), 0.5f);
    QCOMPARE(moves.count(), 0);
}

void tst_FaderWidget::liftedFingerReleasesTheKnob_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("lifted") << false;
    QTest::newRow("cancelled") << true;
}

void tst_FaderWidget::liftedFingerReleasesTheKnob()
{
    QFETCH(bool, cancel);
    auto fader = MakeFader(cUserControlInterface::CREATION_FLAG_HIGHLIGHT_WHILE_TOUCHED);
    QVERIFY(fader);
    const QPoint knob = KnobCentre(*fader);
    QTest::touchEvent(fader.get(), mDevice).press(0, knob, fader.get());
    QVERIFY(fader->IsDragging());
    QVERIFY(fader->IsDisplayedAsConnected());
    QTest::touchEvent(fader.get(), mDevice).move(0, knob - QPoint(0, TRAVEL / 2), fader.get());
    QCOMPARE(fader->GetPosition(), 0.5f);
    if (cancel)
    {
        QTouchEvent cancelled(QEvent::TouchCancel, mDevice);
        QApplication::sendEvent(fader.get(), &cancelled);
    }
    else
    {
        QTest::touchEvent(fader.get(), mDevice).release(0, knob - QPoint(0, TRAVEL / 2), fader.get());
    }
    QVERIFY(!fader->IsDragging());
    QVERIFY(!fader->IsKnobPressed());
    QVERIFY(!fader->IsDisplayedAsConnected());
    QVERIFY(!fader->IsTouchTracking());
    QCOMPARE(fader->GetPosition(), 0.5f);
}

void tst_FaderWidget::secondFingerIsIgnored()
{
    auto fader = MakeFader();
    QVERIFY(fader);
    const QPoint knob = KnobCentre(*fader);
    QTest::touchEvent(fader.get(), mDevice).press(0, knob, fader.get());
    QTest::touchEvent(fader.get(), mDevice).move(0, knob, fader.get()).press(1, QPoint(20, 20), fader.get());
    QTest::touchEvent(fader.get(), mDevice).move(0, knob, fader.get()).move(1, QPoint(20, 0), fader.get());
    QCOMPARE(fader->GetPosition(), 0.0f);
    QTest::touchEvent(fader.get(), mDevice)
        .move(0, knob - QPoint(0, TRAVEL / 4), fader.get())
        .move(1, QPoint(20, 0), fader.get());
    QCOMPARE(fader->GetPosition(), 0.25f);
}

void tst_FaderWidget::disabledFaderIgnoresTouch()
{
    auto fader = MakeFader();
    QVERIFY(fader);
    fader->setEnabled(false);
    QTest::touchEvent(fader.get(), mDevice).press(0, KnobCentre(*fader), fader.get());
    QVERIFY(!fader->IsKnobPressed());
    QVERIFY(!fader->IsTouchTracking());
}

CZ_TEST_MAIN(tst_FaderWidget)
#include "tst_FaderWidget.moc"
