#include "QZTCommon/TVCCFormat.h"
#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidgetWithMask.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QPainter>
#include <QTouchDevice>

#include <cmath>
#include <memory>

namespace
{
void SendMouse(QWidget* Widget, QEvent::Type Type, QPoint Point, Qt::MouseButtons Buttons,
               Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QMouseEvent event(Type, Point, Widget->mapToGlobal(Point),
                      Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Buttons, Modifiers);
    QApplication::sendEvent(Widget, &event);
}

QImage Filled(int Side, QColor Colour)
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Colour);
    return image;
}

// A pointer image whose top half is opaque, so a turn shows where it points.
QImage HalfPointer(int Side)
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < Side / 2; ++y)
    {
        for (int x = 0; x < Side; ++x)
        {
            image.setPixelColor(x, y, Qt::white);
        }
    }
    return image;
}
} // namespace

class tst_RotaryWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete mSettings; }
    void positionQuantisesTheAngle_data();
    void positionQuantisesTheAngle();
    void setCurrentPosSignalsOnlyChanges();
    void dragTurnsByTheRange_data();
    void dragTurnsByTheRange();
    void controlModifierFinesTheDrag();
    void liftedFingerEndsTheTurn_data();
    void liftedFingerEndsTheTurn();
    void dragOfNoTravelMovesNothing();
    void pressAsksForTheEncoderAndHighlightsWhileTouched();
    void imageSetSetsTheTravelAndSize();
    void zeroPointMarksItsAngle_data();
    void zeroPointMarksItsAngle();
    void indicatorStyleKeepsTheTravelAtTheCall();
    void standardSizesAreSquare_data();
    void standardSizesAreSquare();
    void disabledImageRotaryShowsNoPointer();
    void maskErasesTheLayersWhereOpaque();
    void valueRotaryShowsTheInterpretersTexts();
    void valueRotaryReportsNetworkMoves();

private:
    QTouchDevice* mDevice = nullptr;
    cUISettings* mSettings = nullptr;

    static sAffinePotImages MakeImages(UWORD Steps = 135)
    {
        return sAffinePotImages(Filled(40, Qt::darkGray), Filled(40, QColor(255, 165, 0)),
                                Filled(40, QColor(0, 0, 0, 128)), HalfPointer(40), Steps, 225, 5, 5, 2);
    }
};

void tst_RotaryWidget::initTestCase()
{
    cFontManager::Init(1.0f);
    mDevice = QTest::createTouchDevice();
    mSettings = new cUISettings;
}

void tst_RotaryWidget::positionQuantisesTheAngle_data()
{
    QTest::addColumn<float>("position");
    QTest::addColumn<float>("stored");
    QTest::addColumn<int>("angle");
    QTest::newRow("start") << 0.0f << 0.0f << 45;
    QTest::newRow("middle is 179") << 0.5f << 0.5f << 179;
    QTest::newRow("end") << 1.0f << 1.0f << 315;
    QTest::newRow("below") << -0.5f << 0.0f << 45;
    QTest::newRow("above") << 7.0f << 1.0f << 315;
}

void tst_RotaryWidget::positionQuantisesTheAngle()
{
    QFETCH(float, position);
    QFETCH(float, stored);
    QFETCH(int, angle);
    cRotaryWidget rotary;
    QSignalSpy moves(&rotary, &cUserControl::PositionChanged);
    rotary.UpdateToPos(position);
    QCOMPARE(rotary.GetPosition(), stored);
    QCOMPARE(rotary.GetAngle(), angle);
    QVERIFY(!rotary.IsRotatedKnobValid());
    QCOMPARE(moves.count(), 0);
}

void tst_RotaryWidget::setCurrentPosSignalsOnlyChanges()
{
    cRotaryWidget rotary;
    QSignalSpy moves(&rotary, &cUserControl::PositionChanged);
    rotary.SetCurrentPos(0.25f);
    rotary.SetCurrentPos(0.25f);
    rotary.SetCurrentPos(2.0f);
    QCOMPARE(moves.count(), 2);
    QCOMPARE(moves[1][0].toFloat(), 1.0f);
}

void tst_RotaryWidget::dragTurnsByTheRange_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<float>("position");
    QTest::newRow("right 270 covers the travel") << QPoint(280, 10) << 1.0f;
    QTest::newRow("up 135 is half") << QPoint(10, -125) << 0.5f;
    QTest::newRow("diagonal right and down stays") << QPoint(110, 110) << 0.0f;
    QTest::newRow("left clamps at 0") << QPoint(-90, 10) << 0.0f;
}

void tst_RotaryWidget::dragTurnsByTheRange()
{
    QFETCH(QPoint, to);
    QFETCH(float, position);
    cRotaryWidget rotary;
    rotary.resize(60, 60);
    SendMouse(&rotary, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    QVERIFY(rotary.IsDragging());
    SendMouse(&rotary, QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(&rotary, QEvent::MouseButtonRelease, to, Qt::NoButton);
    QVERIFY(!rotary.IsDragging());
    QCOMPARE(rotary.GetPosition(), position);
}

void tst_RotaryWidget::controlModifierFinesTheDrag()
{
    cRotaryWidget rotary;
    rotary.resize(60, 60);
    QTest::keyPress(&rotary, Qt::Key_Control, Qt::ControlModifier);
    SendMouse(&rotary, QEvent::MouseButtonPress, QPoint(0, 10), Qt::LeftButton, Qt::ControlModifier);
    SendMouse(&rotary, QEvent::MouseMove, QPoint(270, 10), Qt::LeftButton, Qt::ControlModifier);
    SendMouse(&rotary, QEvent::MouseButtonRelease, QPoint(270, 10), Qt::NoButton, Qt::ControlModifier);
    QTest::keyRelease(&rotary, Qt::Key_Control);
    if (!(QGuiApplication::keyboardModifiers() & Qt::ControlModifier) && rotary.GetPosition() == 1.0f)
    {
        QSKIP("The platform does not report the held Control key");
    }
    QCOMPARE(rotary.GetPosition(), 0.125f);
}

void tst_RotaryWidget::liftedFingerEndsTheTurn_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("lifted") << false;
    QTest::newRow("cancelled") << true;
}

void tst_RotaryWidget::liftedFingerEndsTheTurn()
{
    QFETCH(bool, cancel);
    cRotaryWidget rotary(cUserControl::CREATION_FLAG_HIGHLIGHT_WHILE_TOUCHED);
    rotary.resize(60, 60);
    rotary.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rotary));
    QTest::touchEvent(&rotary, mDevice).press(0, QPoint(10, 30), &rotary);
    QVERIFY(rotary.IsDragging());
    QVERIFY(rotary.IsDisplayedAsConnected());
    QTest::touchEvent(&rotary, mDevice).move(0, QPoint(37, 30), &rotary);
    QCOMPARE(rotary.GetPosition(), 0.1f);
    if (cancel)
    {
        QTouchEvent cancelled(QEvent::TouchCancel, mDevice);
        QApplication::sendEvent(&rotary, &cancelled);
    }
    else
    {
        QTest::touchEvent(&rotary, mDevice).release(0, QPoint(37, 30), &rotary);
    }
    QVERIFY(!rotary.IsDragging());
    QVERIFY(!rotary.IsDisplayedAsConnected());
    QCOMPARE(rotary.GetPosition(), 0.1f);
}

void tst_RotaryWidget::dragOfNoTravelMovesNothing()
{
    sAffinePotImages images = MakeImages(0);
    cRotaryWidget rotary;
    rotary.SetAffinePotImages(&images, true);
    rotary.BeginGesture(QPoint(0, 0));
    rotary.UpdateGesture(QPoint(100, 0));
    rotary.EndGesture(QPoint(100, 0));
    QCOMPARE(rotary.GetPosition(), 0.0f);
}

void tst_RotaryWidget::pressAsksForTheEncoderAndHighlightsWhileTouched()
{
    cRotaryWidget encoderRotary(cUserControl::CREATION_FLAG_EXTERNAL_CONTROL);
    QSignalSpy toggles(&encoderRotary, &cUserControl::ToggleConnection);
    QSignalSpy pressed(&encoderRotary, &cRotaryWidget::Pressed);
    QTest::mouseClick(&encoderRotary, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(toggles.count(), 1);
    QCOMPARE(pressed.count(), 1);

    cRotaryWidget touchedRotary(cUserControl::CREATION_FLAG_HIGHLIGHT_WHILE_TOUCHED);
    QSignalSpy highlight(&touchedRotary, &cUserControl::DisplayAsConnected);
    touchedRotary.BeginGesture(QPoint(5, 5));
    touchedRotary.EndGesture(QPoint(5, 5));
    QCOMPARE(highlight.count(), 2);
    QCOMPARE(highlight[0][0].toBool(), true);
    QCOMPARE(highlight[1][0].toBool(), false);
}

void tst_RotaryWidget::imageSetSetsTheTravelAndSize()
{
    sAffinePotImages images = MakeImages();
    cRotaryWidget rotary;
    rotary.UpdateToPos(0.5f);
    rotary.SetAffinePotImages(&images, true);
    QCOMPARE(rotary.GetStartAngle(), 0);
    QCOMPARE(rotary.GetEndAngle(), 270);
    QCOMPARE(rotary.GetAngle(), 134);
    QCOMPARE(rotary.size(), QSize(50, 50));
    QCOMPARE(rotary.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

void tst_RotaryWidget::zeroPointMarksItsAngle_data()
{
    QTest::addColumn<bool>("images");
    QTest::addColumn<float>("position");
    QTest::addColumn<int>("angle");
    QTest::newRow("colour at the start is down-left") << false << 0.0f << 135;
    QTest::newRow("colour in the middle") << false << 0.5f << 269;
    QTest::newRow("image at the start") << true << 0.0f << 135;
    QTest::newRow("image clamped") << true << 3.0f << 405;
}

void tst_RotaryWidget::zeroPointMarksItsAngle()
{
    QFETCH(bool, images);
    QFETCH(float, position);
    QFETCH(int, angle);
    sAffinePotImages set = MakeImages();
    cRotaryWidget rotary;
    rotary.resize(100, 100);
    if (images)
    {
        rotary.SetAffinePotImages(&set, false);
    }
    rotary.SetZeroPoint(position);
    QCOMPARE(rotary.GetZeroPointAngle(), angle);
    const double theta = angle / 360.0 * 2 * M_PI;
    QCOMPARE(rotary.GetZeroPointOuter().x(), std::cos(theta) * 50 + 50);
    QCOMPARE(rotary.GetZeroPointOuter().y(), std::sin(theta) * 50 + 50);
}

void tst_RotaryWidget::indicatorStyleKeepsTheTravelAtTheCall()
{
    sAffinePotImages images = MakeImages(100);
    cRotaryWidget rotary;
    rotary.SetIndicatorStyle(cRotaryWidget::ROTARY_STYLE_ARC_FROM_TOP);
    rotary.SetAffinePotImages(&images, false);
    QVERIFY(rotary.IsArcShown());
    QCOMPARE(rotary.GetArcStart(), 90);
    QCOMPARE(rotary.GetArcReference(), 135);
    rotary.SetIndicatorStyle(cRotaryWidget::ROTARY_STYLE_ARC_FROM_START);
    QCOMPARE(rotary.GetArcStart(), 225);
    QCOMPARE(rotary.GetArcReference(), 0);
    rotary.SetIndicatorStyle(cRotaryWidget::ROTARY_STYLE_NO_ARC);
    QVERIFY(!rotary.IsArcShown());
}

void tst_RotaryWidget::standardSizesAreSquare_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("side");
    QTest::newRow("0") << 0 << 80;
    QTest::newRow("1") << 1 << 56;
    QTest::newRow("2") << 2 << 40;
    QTest::newRow("3") << 3 << 35;
    QTest::newRow("4") << 4 << 20;
    QTest::newRow("5 is unknown") << 5 << 33;
    QTest::newRow("-1 is unknown") << -1 << 33;
}

void tst_RotaryWidget::standardSizesAreSquare()
{
    QFETCH(int, size);
    QFETCH(int, side);
    cTraceCapture traces;
    cRotaryWidget rotary;
    rotary.resize(33, 33);
    rotary.SetStandardSize(cRotaryWidget::eStandardRotarySizes(size));
    QCOMPARE(rotary.size(), QSize(side, side));
    QCOMPARE(traces.CountErrors(QStringLiteral("SetStandardSize unhandled Size: %1").arg(size)), side == 33 ? 1 : 0);
}

void tst_RotaryWidget::disabledImageRotaryShowsNoPointer()
{
    sAffinePotImages images(Filled(40, Qt::black), Filled(40, Qt::black), Filled(40, QColor(0, 0, 0, 0)),
                            HalfPointer(40), 135, 225, 5, 5, 2);
    cRotaryWidget rotary;
    rotary.SetAffinePotImages(&images, true);
    rotary.UpdateToPos(0.5f);
    // At the middle the pointer's white half points straight up.
    const QImage enabled = rotary.grab().toImage();
    QCOMPARE(enabled.pixelColor(25, 12), QColor(Qt::white));
    rotary.setEnabled(false);
    const QImage disabled = rotary.grab().toImage();
    QCOMPARE(disabled.pixelColor(25, 12), QColor(Qt::black));
}

void tst_RotaryWidget::maskErasesTheLayersWhereOpaque()
{
    sAffinePotImages images(Filled(40, Qt::red), Filled(40, Qt::red), Filled(40, QColor(0, 0, 0, 0)),
                            QImage(40, 40, QImage::Format_ARGB32_Premultiplied), 135, 0, 5, 5, 2);
    images.mPointer.fill(Qt::transparent);
    cRotaryWidgetWithMask rotary;
    rotary.SetAffinePotImages(&images, true);
    rotary.UpdateToPos(0.0f);
    QPixmap mask(40, 40);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.fillRect(0, 0, 40, 20, Qt::black);
    }
    rotary.SetMaskingLayerPixmap(mask);
    QImage shown = rotary.grab().toImage();
    QCOMPARE(shown.pixelColor(25, 35), QColor(Qt::red));
    QVERIFY(shown.pixelColor(25, 10) != QColor(Qt::red));
    // Turned half way round, the mask now covers the lower half.
    rotary.UpdateToPos(180.0f / 270.0f);
    shown = rotary.grab().toImage();
    QCOMPARE(shown.pixelColor(25, 10), QColor(Qt::red));
    QVERIFY(shown.pixelColor(25, 38) != QColor(Qt::red));
}

void tst_RotaryWidget::valueRotaryShowsTheInterpretersTexts()
{
    cTVCCFormat format(cTVCCFormat::PERCENTAGE, cTVCCFormat::NO_DECIMAL_PLACES);
    cTVCCValueInterpreterQObject interpreter(42, &format);
    cRotaryValueWidget rotary(sFontStyle(), 0);
    rotary.resize(80, 80);
    rotary.ConnectToValueInterpreter(&interpreter);
    QCOMPARE(rotary.GetTextDisplay()->GetText(), QStringLiteral("42"));
    QCOMPARE(rotary.GetUnitsDisplay()->GetText(), QStringLiteral("%"));
    rotary.ConnectTextDisplayToExternalControlState();
    rotary.ConnectTextDisplayToExternalControlState();
    rotary.SetDisplayAsConnectedToExternalControl(true);
    QVERIFY(rotary.GetTextDisplay()->IsActive());
    QVERIFY(rotary.GetUnitsDisplay()->IsActive());
}

void tst_RotaryWidget::valueRotaryReportsNetworkMoves()
{
    cRotaryValueWidget rotary;
    QSignalSpy updates(&rotary, &cRotaryValueWidget::PositionUpdated);
    QSignalSpy moves(&rotary, &cUserControl::PositionChanged);
    rotary.UpdateToPosSlot(0.3f);
    rotary.UpdateToPosSlot(0.3f);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(moves.count(), 0);
    QCOMPARE(rotary.GetTextDisplay(), nullptr);
    rotary.ExternalControlSlaved(true);
    QVERIFY(rotary.IsControlConnected());
    rotary.ExternalControlSlaved(false);
    QVERIFY(!rotary.IsControlConnected());
}

CZ_TEST_MAIN(tst_RotaryWidget)
#include "tst_RotaryWidget.moc"
