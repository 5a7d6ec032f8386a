#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/DynamicFontSizeAdjuster.h"
#include "TestExternalControllerManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/FontUtility.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScaleUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SelectableTextEdit.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/UserControlVisibilityManager.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QGraphicsEffect>
#include <QPainterPath>
#include <QTouchEvent>

namespace
{
// A fixed-size stand-in component that does not expand.
class cFixedComponent : public QWidget
{
public:
    QSize sizeHint() const override { return QSize(30, 40); }
};

// A label of a fixed minimum size.
class cFixedLabel : public QWidget
{
public:
    QSize minimumSizeHint() const override { return QSize(20, 12); }
    QSize sizeHint() const override { return QSize(20, 12); }
};

// A visibility manager that knows the external controller manager.
class cReleasingVisibility : public cUserControlVisibilityManagerInterface
{
public:
    cReleasingVisibility(cExternalControllerManagerBase* Manager, cUserControl* Control)
        : cUserControlVisibilityManagerInterface(Manager, nullptr), mControl(Control)
    {
    }
    void SetState(UBYTE State) override { SetControlVisibilty(mControl, State != 0); }

private:
    cUserControl* mControl;
};
} // namespace

class tst_WidgetUtilities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cFontManager::Init(1.0f); }

    void heightsFromGains();
    void textHeightEstimates_data();
    void textHeightEstimates();
    void fontSizeAdjusterNotifiesChanges();
    void scalingFactorsStartAtOne();
    void numbersArePadded_data();
    void numbersArePadded();
    void pastelsSaturate();
    void locationOfAPointNearARectangle_data();
    void locationOfAPointNearARectangle();
    void keyboardCaptions();
    void colourTransformWrapsTheHue();
    void applyAlphaKeepsTransparentPixels();
    void colouredWidgetReportsNearReleases_data();
    void colouredWidgetReportsNearReleases();
    void colouredWidgetIsOpaqueOnlyWhenSquareAndSolid();
    void labelSitsBelowTheComponent();
    void labelledComponentIsNamedAfterItsLabel();
    void hiddenControlIsReleased();
    void switchImagesRefuseStatesOutsideTheSet();
    void secondFingerLeavesTheSelectionAlone();
    void quarterCirclesStartAtThePathsPosition();
    void eyebrowEndsAMarginInside();
    void customPanelStylesNameTheirColours();
    void panelTitlesNameThePanel();
    void iconWidgetTakesTheIconsSizeOnResize();

private:
    static void SendTouch(QWidget* Widget, QEvent::Type Type, const QList<QTouchEvent::TouchPoint>& Points);
    static QTouchEvent::TouchPoint Point(int Id, Qt::TouchPointState State, QPointF Position);
};

void tst_WidgetUtilities::SendTouch(QWidget* Widget, QEvent::Type Type, const QList<QTouchEvent::TouchPoint>& Points)
{
    static QTouchDevice* device = QTest::createTouchDevice();
    Qt::TouchPointStates states;
    for (const QTouchEvent::TouchPoint& point : Points)
    {
        states |= point.state();
    }
    QTouchEvent event(Type, device, Qt::NoModifier, states, Points);
    QCoreApplication::sendEvent(Widget, &event);
}

QTouchEvent::TouchPoint tst_WidgetUtilities::Point(int Id, Qt::TouchPointState State, QPointF Position)
{
    QTouchEvent::TouchPoint point(Id);
    point.setState(State);
    point.setPos(Position);
    return point;
}

void tst_WidgetUtilities::heightsFromGains()
{
    QCOMPARE(cScaleUtility::GetHeightFromGain(-10, -20, 0, 100), 50);
    QCOMPARE(cScaleUtility::GetHeightFromGain(-15, -20, 0, 2), 1);
    QCOMPARE(cScaleUtility::GetHeightFromGain(-5, 2.5f, 0), -13);
    QCOMPARE(cScaleUtility::ScaleHeight(10, 3, 2), 6);
    QCOMPARE(cScaleUtility::ScaleLevelFloat(50, 2.0f, 0, 40, 81.7f), 81.0f);
    QCOMPARE(cScaleUtility::ScaleLevelFloat(-1, 2.0f, 0, 40, 81.7f), 0.0f);
    QCOMPARE(cScaleUtility::ScaleLevelFloat(10, 2.0f, 0, 40, 81.7f), 20.0f);
    // A range of nothing must not divide by zero.
    QCOMPARE(cScaleUtility::GetHeightFromGain(5, 3, 3, 100), 0);
}

void tst_WidgetUtilities::textHeightEstimates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("displacement");
    QTest::newRow("x-height") << "a" << 8 << 4;
    QTest::newRow("capital") << "A" << 12 << 0;
    QTest::newRow("descender") << "j" << 16 << 0;
    QTest::newRow("mixed") << "ag" << 12 << 4;
    QTest::newRow("no ascenders") << "ace" << 8 << 4;
    QTest::newRow("capital first") << "Ace" << 12 << 0;
    QTest::newRow("empty") << "" << 0 << 12;
}

void tst_WidgetUtilities::textHeightEstimates()
{
    QFETCH(QString, text);
    QFETCH(int, height);
    QFETCH(int, displacement);
    QCOMPARE(int(cFontUtility::ArialQStringHeight(text, 12)), height);
    QCOMPARE(int(cFontUtility::ArialQStringVerticalDisplacement(text, 12)), displacement);
}

void tst_WidgetUtilities::fontSizeAdjusterNotifiesChanges()
{
    cDynamicFontSizeAdjuster::Init();
    cDynamicFontSizeAdjuster* adjuster = cDynamicFontSizeAdjuster::Instance();
    QSignalSpy changes(adjuster, &cDynamicFontSizeAdjuster::FontSizeAdjusterChanged);
    adjuster->SetFontSizeAdjuster(0);
    QCOMPARE(changes.count(), 0);
    adjuster->IncreaseFontSizeAdjuster();
    adjuster->DecreaseFontSizeAdjuster();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.first().first().toInt(), 1);
    QCOMPARE(changes.last().first().toInt(), 0);
    cDynamicFontSizeAdjuster::Cleanup();
}

void tst_WidgetUtilities::scalingFactorsStartAtOne()
{
    QCOMPARE(cScreenScaling::GetScalingFactor(), 1.0);
    QCOMPARE(cScreenScaling::GetQMLFontScalingFactor(), 1.0);
    QCOMPARE(cScreenScaling::GetPixelDenisty(), 1.0);
    cScreenScaling::SetScalingFactor(1.5);
    QCOMPARE(cScreenScaling::GetQMLFontScalingFactor(), 1.5 * qApp->devicePixelRatio());
    cScreenScaling::SetScalingFactor(1.0);
}

void tst_WidgetUtilities::numbersArePadded_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("truncate");
    QTest::addColumn<QString>("padded");
    QTest::newRow("negative with decimals") << "-5.25" << false << "-005.25";
    QTest::newRow("longer") << "12345" << false << "12345";
    QTest::newRow("longer, cut") << "12345" << true << "123";
}

void tst_WidgetUtilities::numbersArePadded()
{
    QFETCH(QString, number);
    QFETCH(bool, truncate);
    QFETCH(QString, padded);
    QCOMPARE(cUIUtility::PadNumberString(number, 3, truncate), padded);
}

void tst_WidgetUtilities::pastelsSaturate()
{
    QColor colour(250, 10, 0);
    QCOMPARE(cUIUtility::GetPastel(colour, 10), QColor(255, 20, 10));
}

void tst_WidgetUtilities::locationOfAPointNearARectangle_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<uint>("delta");
    QTest::addColumn<QPoint>("landing");
    QTest::newRow("above left") << QPoint(5, 5) << 7u << QPoint(0, 0);
    QTest::newRow("below") << QPoint(15, 40) << 10u << QPoint(5, 19);
    QTest::newRow("inside") << QPoint(12, 13) << 0u << QPoint(2, 3);
    QTest::newRow("first pixel right") << QPoint(30, 15) << 0u << QPoint(19, 5);
    QTest::newRow("one pixel left") << QPoint(9, 15) << 1u << QPoint(0, 5);
}

void tst_WidgetUtilities::locationOfAPointNearARectangle()
{
    QFETCH(QPoint, point);
    QFETCH(uint, delta);
    QFETCH(QPoint, landing);
    const sLocationDelta location = cUIUtility::GetFullLocationDelta(point, QRect(10, 10, 20, 20));
    QCOMPARE(location.mDelta, delta);
    QCOMPARE(location.GetPoint(), landing);
    QCOMPARE(cUIUtility::GetFullLocationDelta(point, QRect(10, 10, 0, 20)).mX, INT_MAX);
}

void tst_WidgetUtilities::keyboardCaptions()
{
    cTraceCapture traces;
    QCOMPARE(cUIUtility::GetKeyboardButtonLabel(Qt::Key_CapsLock), QStringLiteral("Caps"));
    QCOMPARE(cUIUtility::GetKeyboardButtonLabel('q'), QStringLiteral("q"));
    QCOMPARE(cUIUtility::GetKeyboardButtonLabel(200), QString());
    QCOMPARE(traces.CountErrors(QStringLiteral("200 is an unknown key Id")), 1);
}

void tst_WidgetUtilities::colourTransformWrapsTheHue()
{
    const QColor colour = cDrawingUtility::TransformColour(QColor::fromHsv(350, 250, 100), 20, 10, 0, 0);
    QCOMPARE(colour.hsvHue(), 10);
    QCOMPARE(colour.hsvSaturation(), 255);
}

void tst_WidgetUtilities::applyAlphaKeepsTransparentPixels()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(255, 0, 0, 255));
    image.setPixelColor(1, 0, QColor(0, 0, 0, 0));
    cDrawingUtility::ApplyAlpha(image, 128);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 128);
    QCOMPARE(image.pixelColor(1, 0).alpha(), 0);
}

void tst_WidgetUtilities::colouredWidgetReportsNearReleases_data()
{
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("released");
    QTest::newRow("15 outside") << QPoint(-15, 10) << 1;
    QTest::newRow("25 outside") << QPoint(-25, 10) << 0;
}

void tst_WidgetUtilities::colouredWidgetReportsNearReleases()
{
    QFETCH(QPoint, release);
    QFETCH(int, released);
    cColouredWidget widget(nullptr, Qt::red);
    widget.resize(40, 20);
    widget.SetMouseReportingEnabled(true);
    QSignalSpy presses(&widget, &cColouredWidget::Pressed);
    QSignalSpy releases(&widget, &cColouredWidget::Released);
    widget.BeginGesture(QPoint(5, 5));
    widget.EndGesture(release);
    QCOMPARE(presses.count(), 1);
    QCOMPARE(releases.count(), released);
}

void tst_WidgetUtilities::colouredWidgetIsOpaqueOnlyWhenSquareAndSolid()
{
    cColouredWidget widget(nullptr, Qt::red);
    QVERIFY(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    widget.SetCornerRadius(1, 0);
    QVERIFY(!widget.testAttribute(Qt::WA_OpaquePaintEvent));
    widget.SetCornerRadius(0, 0);
    QVERIFY(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    widget.SetAlpha(100);
    QVERIFY(!widget.testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(widget.property("Squishable").toBool(), false);

    // Rounded top-left and bottom-right only: the other two corners stay square.
    widget.SetAlpha(255);
    widget.SetCornerRadius(10, 0);
    widget.SetRoundedCornerFlags(cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_BOTTOM_RIGHT);
    widget.resize(40, 40);
    const QImage image = widget.grab().toImage();
    QCOMPARE(image.pixelColor(39, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(0, 39), QColor(Qt::red));
    QVERIFY(image.pixelColor(0, 0) != QColor(Qt::red));
}

void tst_WidgetUtilities::labelSitsBelowTheComponent()
{
    QWidget host;
    cFixedComponent* component = new cFixedComponent;
    cFixedLabel* label = new cFixedLabel;
    component->setParent(&host);
    label->setParent(&host);
    cLabeledComponentLayout* layout = new cLabeledComponentLayout(2, LABEL_BELOW, &host);
    layout->SetLabel(label);
    layout->SetComponent(component);
    layout->setGeometry(QRect(0, 0, 100, 80));
    QCOMPARE(component->geometry(), QRect(35, 0, 30, 40));
    QCOMPARE(label->geometry(), QRect(40, 68, 20, 12));
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->minimumSize(), QSize(30, 54));
}

void tst_WidgetUtilities::labelledComponentIsNamedAfterItsLabel()
{
    cLabeledComponent labelled;
    QWidget* component = new QWidget;
    QWidget* label =
        labelled.Init(QStringLiteral("Input\nGain"), cFontManager::Instance()->mWhiteStyle, component, 2, LABEL_ABOVE);
    QCOMPARE(labelled.objectName(), QStringLiteral("InputGain"));
    QCOMPARE(component->objectName(), QStringLiteral("InputGain"));
    QCOMPARE(label->objectName(), QStringLiteral("InputGainLabel"));
    QCOMPARE(static_cast<cTextDisplay*>(label)->GetText(), QStringLiteral("Input\nGain"));

    // The connected glow of a control inside lights the whole labelled component.
    cUISettings settings;
    cLabeledComponent glowing;
    cValueWidget* control = new cValueWidget(cFontManager::Instance()->mWhiteStyle, QSize(40, 20), 0,
                                             cValueWidgetBase::STYLE_IMAGES, nullptr);
    glowing.Init(QStringLiteral("Gain"), cFontManager::Instance()->mWhiteStyle, control, 2, LABEL_ABOVE);
    control->DisplayAsConnectedToExternalControl();
    QVERIFY(glowing.graphicsEffect() != nullptr);
    QVERIFY(glowing.graphicsEffect()->isEnabled());
}

void tst_WidgetUtilities::hiddenControlIsReleased()
{
    cTestExternalControllerManager manager;
    cValueWidget control(cFontManager::Instance()->mWhiteStyle, QSize(40, 20),
                         cUserControlInterface::CREATION_FLAG_EXTERNAL_CONTROL, cValueWidgetBase::STYLE_IMAGES,
                         nullptr);
    cUserControlVisibilityManager visibility;
    visibility.SetState(1);
    visibility.SetUserControl(&control);
    visibility.SetState(1);
    QTRY_VERIFY(control.isVisible());
    visibility.SetState(0);
    QTRY_VERIFY(control.isHidden());

    cReleasingVisibility releasing(&manager, &control);
    manager.ConnectWidget(&control, "Input 1 Gain", 0x1000, 0x1001,
                          cExternalControllerManagerInterface::CONTROL_ABSOLUTE);
    QCOMPARE(manager.GetCurrentWidget(), &control);
    releasing.SetState(0);
    QTRY_COMPARE(manager.GetCurrentWidget(), nullptr);
}

void tst_WidgetUtilities::switchImagesRefuseStatesOutsideTheSet()
{
    cTraceCapture traces;
    cSwitchImages images(2);
    images.SetPixmap(5, cSwitchImages::DISPLAY_STATE_UP, QImage(2, 2, QImage::Format_ARGB32));
    QVERIFY(images.GetUpPixmap(5).isNull());
    QVERIFY(images.GetDisabledPixmap(2).isNull());
    QCOMPARE(traces.CountErrors(QStringLiteral("outside 2 states")), 3);
}

void tst_WidgetUtilities::secondFingerLeavesTheSelectionAlone()
{
    cSelectableTextEdit edit;
    edit.setPlainText(QStringLiteral("one two three four five six seven"));
    edit.resize(400, 100);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTextCursor textStart(edit.document());
    const QPoint start = edit.viewport()->mapTo(&edit, edit.cursorRect(textStart).center());
    // The end of "seven" is where find leaves its cursor.
    const QPoint end =
        edit.viewport()->mapTo(&edit, edit.cursorRect(edit.document()->find(QStringLiteral("seven"))).center());
    SendTouch(&edit, QEvent::TouchBegin, {Point(0, Qt::TouchPointPressed, start)});
    SendTouch(&edit, QEvent::TouchUpdate,
              {Point(0, Qt::TouchPointStationary, start), Point(1, Qt::TouchPointPressed, end)});
    SendTouch(&edit, QEvent::TouchUpdate,
              {Point(0, Qt::TouchPointStationary, start), Point(1, Qt::TouchPointMoved, end)});
    QVERIFY(edit.textCursor().selectedText().isEmpty());
    SendTouch(&edit, QEvent::TouchUpdate,
              {Point(0, Qt::TouchPointMoved, end), Point(1, Qt::TouchPointStationary, end)});
    SendTouch(&edit, QEvent::TouchEnd, {Point(0, Qt::TouchPointReleased, end), Point(1, Qt::TouchPointReleased, end)});
    QVERIFY2(edit.textCursor().selectedText().startsWith(QStringLiteral("one two")),
             qPrintable(edit.textCursor().selectedText()));
}

void tst_WidgetUtilities::quarterCirclesStartAtThePathsPosition()
{
    cTraceCapture traces;
    QPainterPath path;
    path.moveTo(10, 30);
    cDrawingUtility::DrawClockwiseQuarterEllipse(path, cDrawingUtility::TOP_LEFT, 10);
    QCOMPARE(path.currentPosition(), QPointF(20, 20));
    QCOMPARE(path.elementAt(1).x, 10.0);
    cDrawingUtility::DrawAntiClockwiseQuarterEllipse(path, cDrawingUtility::eEllipseSector(4), 10);
    QCOMPARE(traces.CountErrors(QStringLiteral("Unhandled enum value")), 1);
    QCOMPARE(path.currentPosition(), QPointF(20, 20));
}

void tst_WidgetUtilities::eyebrowEndsAMarginInside()
{
    QPainterPath path;
    cDrawingUtility::DrawEyeBrowOutline(path, QSize(100, 40), 1.0, 0.0);
    const QPointF start = path.elementAt(0);
    const QPointF end = path.currentPosition();
    // Drawn clockwise from the left end to the right end; the curve is a
    // Bezier approximation of the circle.
    QVERIFY(qAbs(start.x() - 8.0) < 0.05);
    QVERIFY(qAbs(end.x() - 92.0) < 0.05);
    QVERIFY(qAbs(start.y() - end.y()) < 0.05);
}

void tst_WidgetUtilities::customPanelStylesNameTheirColours()
{
    QCOMPARE(cStyledPanel::ConstructCustomPanelStyle(QStringLiteral("DEFAULT"), QColor(Qt::red), QColor(), QString()),
             QStringLiteral("DEFAULT|-BGCOLOUR:#ffff0000-|"));
    QCOMPARE(cStyledPanel::ConstructCustomPanelStyle(QStringLiteral("DEFAULT"), QColor(), QColor(), QString()),
             QStringLiteral("DEFAULT"));
    cStyledPanel panel;
    panel.resize(20, 20);
    panel.SetBackground(QColor(Qt::red));
    QCOMPARE(panel.GetStyle(), QStringLiteral("DEFAULT|-BGCOLOUR:#ffff0000-|"));
    QCOMPARE(panel.grab().toImage().pixelColor(10, 10), QColor(Qt::red));
}

void tst_WidgetUtilities::panelTitlesNameThePanel()
{
    cStyledPanel panel;
    panel.setObjectName(QStringLiteral("Kept"));
    panel.SetStyle(QStringLiteral("PANEL_SIDE"), false);
    QVERIFY(!panel.IsTitleShown());
    panel.SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignCenter);
    QVERIFY(panel.IsTitleShown());
    QCOMPARE(panel.objectName(), QStringLiteral("Kept"));
    QCOMPARE(panel.property("Squishable").toBool(), false);
    panel.SetTitle(QStringLiteral("mixer's\nSetup"), 40, Qt::Horizontal, Qt::AlignCenter);
    QCOMPARE(panel.objectName(), QStringLiteral("ixersSetup"));
    QCOMPARE(panel.property("SquishNominalParent").toBool(), true);
}

void tst_WidgetUtilities::iconWidgetTakesTheIconsSizeOnResize()
{
    cImageWidget image;
    image.resize(16, 16);
    image.show();
    image.SetIcon(QStringLiteral("HOME"), cImageWidget::TOP_LEFT);
    QCOMPARE(image.GetScaleMode(), cImageWidget::TOP_LEFT);
    image.resize(24, 24);
    QCOMPARE(image.GetScaleMode(), cImageWidget::NATURAL_SIZE);
    QCOMPARE(image.GetImage().size(), QSize(24, 24));
    QCOMPARE(image.minimumSize(), QSize(24, 24));
}

CZ_TEST_MAIN(tst_WidgetUtilities)
#include "tst_WidgetUtilities.moc"
