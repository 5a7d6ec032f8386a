#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTouchEvent>

namespace
{
// Records the gestures the single-touch rule hands on.
class cGestureRecorder : public cUserControl
{
public:
    explicit cGestureRecorder(ULONG Flags = 0) : cUserControl(Flags) { resize(100, 40); }

    void BeginGesture(QPoint Point) override
    {
        mCalls << QStringLiteral("begin %1,%2").arg(Point.x()).arg(Point.y());
        StartDragging();
    }
    void UpdateGesture(QPoint Point) override
    {
        mCalls << QStringLiteral("update %1,%2").arg(Point.x()).arg(Point.y());
    }
    void EndGesture(QPoint Point) override
    {
        mCalls << QStringLiteral("end %1,%2").arg(Point.x()).arg(Point.y());
        StopDragging();
    }
    void SetCurrentPos(float Position) override { StorePosition(Position); }
    void UpdateToPos(float Position) override { StorePosition(Position); }

    QStringList mCalls;
};

// Counts the repaint requests that reach it: the request invokes "update" by name.
class cUpdateCounter : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    int mUpdates = 0;

public slots:
    void update() { ++mUpdates; }
};

// Counts renderings of its pixmap.
class cCountingTextDisplay : public cTextDisplay
{
public:
    using cTextDisplay::cTextDisplay;
    int mRenders = 0;

protected:
    QPixmap CreatePixmap() override
    {
        ++mRenders;
        return cTextDisplay::CreatePixmap();
    }
};

QTouchEvent::TouchPoint Point(int Id, Qt::TouchPointState State, QPointF Position)
{
    QTouchEvent::TouchPoint point(Id);
    point.setState(State);
    point.setPos(Position);
    point.setScreenPos(Position);
    return point;
}

bool SendTouch(QWidget* Widget, QEvent::Type Type, const QList<QTouchEvent::TouchPoint>& Points)
{
    static QTouchDevice* device = QTest::createTouchDevice();
    Qt::TouchPointStates states;
    for (const QTouchEvent::TouchPoint& point : Points)
    {
        states |= point.state();
    }
    QTouchEvent event(Type, device, Qt::NoModifier, states, Points);
    return QCoreApplication::sendEvent(Widget, &event);
}
} // namespace

class tst_TouchWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void namesDropOneLeadingPrefix_data();
    void namesDropOneLeadingPrefix();
    void dynamicNameJoinsBaseAndIndex();
    void valueWidgetNamesItsDisplays();
    void illegalNameCharactersAreRemoved();
    void automationPositionIsClamped_data();
    void automationPositionIsClamped();
    void redirectPropertiesStayFalse();

    void secondFingerInOneBeginNeverDrives();
    void secondFingerIsIgnoredUntilLifted();
    void cancelEndsTheGestureInProgress_data();
    void cancelEndsTheGestureInProgress();
    void disabledWidgetRefusesTouches();

    void connectionIsReportedOnce();
    void suspendingExternalControlAsksForDisconnection();
    void highlightWhileTouchedFollowsTheGesture();

    void valueWidgetDragIsRelative_data();
    void valueWidgetDragIsRelative();
    void controlKeyDragIsFine();
    void dragStopsAtTheEnds();
    void suspendedMouseControlTogglesConnection();
    void valueWidgetFollowsTheMouse();
    void flatBarFillsWithThePosition();

    void updateRequestsOnlyVisibleWidgets();
    void textDisplayRendersOncePerChange();
    void documentRectHonoursMarginAndIndent();
    void activeTextIsOrange();
    void sameFontRecordChangesNothing();
    void twinTextsShareABaseline();

private:
    cUISettings* mSettings = nullptr;
    sFontStyle mValueStyle;
    sFontStyle mUnitsStyle;
};

void tst_TouchWidgets::initTestCase()
{
    cFontManager::Init(1.0f);
    mSettings = new cUISettings;
    mValueStyle = cFontManager::Instance()->mWhiteStyle;
    mUnitsStyle = {&cFontManager::Instance()->GetScaledFont(cFontManager::ARIAL_8), &cFontManager::Instance()->mWhite};
}

void tst_TouchWidgets::cleanupTestCase()
{
    delete mSettings;
}

void tst_TouchWidgets::namesDropOneLeadingPrefix_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("name");
    QTest::newRow("member") << "mGain"
                            << "Gain";
    QTest::newRow("class") << "cGainForm"
                           << "GainForm";
    QTest::newRow("two prefixes keep the second") << "mcValue"
                                                  << "cValue";
    QTest::newRow("an ordinary word loses its letter") << "mute"
                                                       << "ute";
    QTest::newRow("capital stays") << "Mute"
                                   << "Mute";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_TouchWidgets::namesDropOneLeadingPrefix()
{
    QFETCH(QString, given);
    QFETCH(QString, name);
    cSquishableWidget widget;
    widget.setObjectName(given);
    QCOMPARE(widget.objectName(), name);
}

void tst_TouchWidgets::dynamicNameJoinsBaseAndIndex()
{
    cSquishableWidget widget;
    widget.SetDynamicName(QStringLiteral("Key"), 12);
    QCOMPARE(widget.objectName(), QStringLiteral("Key12"));
    QCOMPARE(widget.property("DynamicWidget").toBool(), true);
    QCOMPARE(widget.property("DynamicBaseName").toString(), QStringLiteral("Key"));
}

void tst_TouchWidgets::valueWidgetNamesItsDisplays()
{
    cValueWidget widget(mValueStyle, mUnitsStyle, 0, cValueWidgetBase::STYLE_IMAGES, nullptr);
    widget.setObjectName(QStringLiteral("mGainValue"));
    QCOMPARE(widget.objectName(), QStringLiteral("GainValue"));
    QVERIFY(widget.findChild<cTextDisplay*>(QStringLiteral("GainValueValueTextDisplay")) == widget.GetTextDisplay());
    QVERIFY(widget.findChild<cTextDisplay*>(QStringLiteral("GainValueUnitsTextDisplay")) ==
            widget.GetUnitsTextDisplay());
}

void tst_TouchWidgets::illegalNameCharactersAreRemoved()
{
    QString name = QStringLiteral("Bob's\nmix\\ 1");
    cSquishableWidget::ClearObjectNameIllegalChars(name);
    QCOMPARE(name, QStringLiteral("Bobsmix 1"));
}

void tst_TouchWidgets::automationPositionIsClamped_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("read");
    QTest::addColumn<QString>("error");
    QTest::newRow("above") << 300 << 255 << "Pos 300 is greater than 255";
    QTest::newRow("negative") << -4 << 0 << "Pos -4 is negative";
    QTest::newRow("inside") << 128 << 128 << "";
}

void tst_TouchWidgets::automationPositionIsClamped()
{
    QFETCH(int, written);
    QFETCH(int, read);
    QFETCH(QString, error);
    cTraceCapture traces;
    cGestureRecorder control;
    QVERIFY(control.setProperty("Position", written));
    QCOMPARE(control.property("Position").toInt(), read);
    QCOMPARE(traces.CountErrors(QStringLiteral("is ")), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
    {
        QCOMPARE(traces.CountErrors(error), 1);
    }
}

void tst_TouchWidgets::redirectPropertiesStayFalse()
{
    cGestureRecorder control;
    control.setProperty("MousePressRedirect", true);
    control.setProperty("MouseReleaseRedirect", true);
    QCOMPARE(control.property("MousePressRedirect").toBool(), false);
    QCOMPARE(control.property("MouseReleaseRedirect").toBool(), false);
}

void tst_TouchWidgets::secondFingerInOneBeginNeverDrives()
{
    cGestureRecorder control;
    SendTouch(&control, QEvent::TouchBegin,
              {Point(0, Qt::TouchPointPressed, {10.4, 10.6}), Point(1, Qt::TouchPointPressed, {50, 10})});
    SendTouch(&control, QEvent::TouchUpdate,
              {Point(0, Qt::TouchPointStationary, {10, 11}), Point(1, Qt::TouchPointMoved, {60, 20})});
    // The first finger lifts; the second goes on moving alone.
    SendTouch(&control, QEvent::TouchUpdate,
              {Point(0, Qt::TouchPointReleased, {12, 11}), Point(1, Qt::TouchPointMoved, {70, 20})});
    SendTouch(&control, QEvent::TouchUpdate, {Point(1, Qt::TouchPointMoved, {80, 20})});
    SendTouch(&control, QEvent::TouchEnd, {Point(1, Qt::TouchPointReleased, {90, 20})});
    QCOMPARE(control.mCalls, QStringList({"begin 10,11", "update 10,11", "update 12,11"}));

    // Once lifted, the next finger is followed again.
    SendTouch(&control, QEvent::TouchBegin, {Point(2, Qt::TouchPointPressed, {30, 30})});
    QCOMPARE(control.mCalls.last(), QStringLiteral("begin 30,30"));
}

void tst_TouchWidgets::secondFingerIsIgnoredUntilLifted()
{
    cGestureRecorder control;
    SendTouch(&control, QEvent::TouchBegin, {Point(0, Qt::TouchPointPressed, {5, 5})});
    SendTouch(&control, QEvent::TouchUpdate,
              {Point(0, Qt::TouchPointMoved, {6, 5}), Point(1, Qt::TouchPointPressed, {40, 5})});
    SendTouch(&control, QEvent::TouchUpdate,
              {Point(0, Qt::TouchPointReleased, {7, 5}), Point(1, Qt::TouchPointMoved, {41, 5})});
    SendTouch(&control, QEvent::TouchUpdate, {Point(1, Qt::TouchPointMoved, {42, 5})});
    SendTouch(&control, QEvent::TouchUpdate, {Point(1, Qt::TouchPointReleased, {43, 5})});
    QCOMPARE(control.mCalls, QStringList({"begin 5,5", "update 6,5", "update 7,5"}));
}

void tst_TouchWidgets::cancelEndsTheGestureInProgress_data()
{
    QTest::addColumn<bool>("withPoints");
    QTest::newRow("without points") << false;
    QTest::newRow("with points") << true;
}

// The system may take a touch away mid-drag; the drag, the touched state and
// the highlight must not stay on, and the next finger must be followed.
void tst_TouchWidgets::cancelEndsTheGestureInProgress()
{
    QFETCH(bool, withPoints);
    cGestureRecorder control;
    QSignalSpy dragging(&control, &cUserControl::DraggingChanged);
    SendTouch(&control, QEvent::TouchBegin, {Point(3, Qt::TouchPointPressed, {20, 20})});
    SendTouch(&control, QEvent::TouchUpdate, {Point(3, Qt::TouchPointMoved, {25, 20})});
    QVERIFY(control.IsDragging());

    const QList<QTouchEvent::TouchPoint> points =
        withPoints ? QList<QTouchEvent::TouchPoint>{Point(3, Qt::TouchPointMoved, {26, 20})}
                   : QList<QTouchEvent::TouchPoint>{};
    QVERIFY(SendTouch(&control, QEvent::TouchCancel, points));
    QCOMPARE(control.mCalls.last(), QStringLiteral("end 25,20"));
    QVERIFY(!control.IsDragging());
    QCOMPARE(dragging.count(), 2);

    SendTouch(&control, QEvent::TouchBegin, {Point(4, Qt::TouchPointPressed, {50, 10})});
    QCOMPARE(control.mCalls.last(), QStringLiteral("begin 50,10"));

    // A cancel with nothing followed calls nothing.
    cGestureRecorder idle;
    SendTouch(&idle, QEvent::TouchCancel, {});
    QVERIFY(idle.mCalls.isEmpty());
}

void tst_TouchWidgets::disabledWidgetRefusesTouches()
{
    cGestureRecorder control;
    control.setEnabled(false);
    QVERIFY(!SendTouch(&control, QEvent::TouchBegin, {Point(0, Qt::TouchPointPressed, {5, 5})}));
    QVERIFY(control.mCalls.isEmpty());
}

void tst_TouchWidgets::connectionIsReportedOnce()
{
    cGestureRecorder control(cUserControlInterface::CREATION_FLAG_EXTERNAL_CONTROL);
    QSignalSpy changed(&control, &cUserControl::ConnectionChanged);
    QSignalSpy shown(&control, &cUserControl::DisplayAsConnected);
    control.ConnectedToExternalControl();
    control.ConnectedToExternalControl();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shown.count(), 1);
    QVERIFY(control.IsControlConnected());
    QVERIFY(control.IsDisplayedAsConnected());
    control.DisconnectedFromExternalControl();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().first().toBool(), false);
    QVERIFY(!control.IsDisplayedAsConnected());
}

void tst_TouchWidgets::suspendingExternalControlAsksForDisconnection()
{
    cGestureRecorder control(cUserControlInterface::CREATION_FLAG_EXTERNAL_CONTROL);
    QSignalSpy disconnection(&control, &cUserControl::DisconnectionRequested);
    QSignalSpy toggle(&control, &cUserControl::ToggleConnection);
    control.ConnectedToExternalControl();
    control.SetExternalControlSuspended(true);
    QCOMPARE(disconnection.count(), 1);
    // The actual disconnection comes later, from the manager.
    QVERIFY(control.IsControlConnected());
    control.PublicToggleConnection();
    QCOMPARE(toggle.count(), 0);
}

void tst_TouchWidgets::highlightWhileTouchedFollowsTheGesture()
{
    cValueWidget widget(mValueStyle, QSize(80, 30), cUserControlInterface::CREATION_FLAG_HIGHLIGHT_WHILE_TOUCHED,
                        cValueWidgetBase::STYLE_IMAGES, nullptr);
    QVERIFY(widget.IsHighlightWhileTouched());
    widget.BeginGesture(QPoint(10, 10));
    QVERIFY(widget.IsDisplayedAsConnected());
    QVERIFY(!widget.IsControlConnected());
    widget.EndGesture(QPoint(10, 10));
    QVERIFY(!widget.IsDisplayedAsConnected());
}

void tst_TouchWidgets::valueWidgetDragIsRelative_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<float>("position");
    QTest::addColumn<int>("changes");
    QTest::newRow("135 right") << QPoint(145, 10) << 0.75f << 1;
    QTest::newRow("135 up") << QPoint(10, -125) << 0.75f << 1;
    QTest::newRow("27 left") << QPoint(-17, 10) << 0.15f << 1;
    QTest::newRow("diagonal cancels") << QPoint(20, 20) << 0.25f << 0;
}

void tst_TouchWidgets::valueWidgetDragIsRelative()
{
    QFETCH(QPoint, to);
    QFETCH(float, position);
    QFETCH(int, changes);
    cValueWidget widget(mValueStyle, QSize(80, 30), 0, cValueWidgetBase::STYLE_IMAGES, nullptr);
    widget.UpdateToPos(0.25f);
    QSignalSpy positions(&widget, &cUserControl::PositionChanged);
    widget.BeginGesture(QPoint(10, 10));
    widget.UpdateGesture(to);
    widget.EndGesture(to);
    QCOMPARE(positions.count(), changes);
    QVERIFY(qAbs(widget.GetPosition() - position) < 1e-6f);
}

void tst_TouchWidgets::controlKeyDragIsFine()
{
    cValueWidget widget(mValueStyle, QSize(80, 30), 0, cValueWidgetBase::STYLE_IMAGES, nullptr);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.UpdateToPos(0.25f);
    QTest::keyPress(widget.windowHandle(), Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    widget.BeginGesture(QPoint(10, 10));
    widget.UpdateGesture(QPoint(145, 10));
    widget.EndGesture(QPoint(145, 10));
    QTest::keyRelease(widget.windowHandle(), Qt::Key_Control);
    QVERIFY(qAbs(widget.GetPosition() - 0.3125f) < 1e-6f);
}

void tst_TouchWidgets::dragStopsAtTheEnds()
{
    cValueWidget widget(mValueStyle, QSize(80, 30), 0, cValueWidgetBase::STYLE_IMAGES, nullptr);
    widget.UpdateToPos(0.9f);
    QSignalSpy positions(&widget, &cUserControl::PositionChanged);
    widget.BeginGesture(QPoint(0, 0));
    widget.UpdateGesture(QPoint(100, 0));
    widget.UpdateGesture(QPoint(200, 0));
    QCOMPARE(positions.count(), 1);
    QCOMPARE(widget.GetPosition(), 1.0f);
    // Only gestures limit the position.
    widget.UpdateToPos(1.5f);
    QCOMPARE(widget.GetPosition(), 1.5f);
}

void tst_TouchWidgets::suspendedMouseControlTogglesConnection()
{
    cValueWidget widget(mValueStyle, QSize(80, 30), cUserControlInterface::CREATION_FLAG_EXTERNAL_CONTROL,
                        cValueWidgetBase::STYLE_IMAGES, nullptr);
    widget.SetMouseControlSuspended(true);
    widget.UpdateToPos(0.5f);
    QSignalSpy toggle(&widget, &cUserControl::ToggleConnection);
    QSignalSpy pressed(&widget, &cValueWidgetBase::Pressed);
    widget.BeginGesture(QPoint(10, 10));
    widget.UpdateGesture(QPoint(80, 10));
    widget.EndGesture(QPoint(80, 10));
    QCOMPARE(toggle.count(), 1);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(widget.GetPosition(), 0.5f);
}

void tst_TouchWidgets::valueWidgetFollowsTheMouse()
{
    cValueWidget widget(mValueStyle, QSize(80, 30), 0, cValueWidgetBase::STYLE_IMAGES, nullptr);
    widget.UpdateToPos(0.5f);
    widget.SetMouseMoveControlEnabled(false);
    QSignalSpy dragging(&widget, &cUserControl::DraggingChanged);
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(60, 10));
    QCOMPARE(dragging.count(), 2);
    QCOMPARE(widget.GetPosition(), 0.5f);

    widget.SetMouseMoveControlEnabled(true);
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::sendEvent(&widget, &move);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(60, 10));
    QVERIFY(widget.GetPosition() > 0.5f);
}

void tst_TouchWidgets::flatBarFillsWithThePosition()
{
    cValueWidget widget(mValueStyle, QSize(64, 20), 0, cValueWidgetBase::STYLE_FLAT_BAR, nullptr);
    widget.UpdateToPos(1.0f);
    const QImage full = widget.grab().toImage();
    QCOMPARE(full.pixelColor(61, 10), QColor(189, 189, 189));
    QCOMPARE(full.pixelColor(62, 10), QColor(0, 0, 0));
    widget.UpdateToPos(0.0f);
    const QImage empty = widget.grab().toImage();
    QCOMPARE(empty.pixelColor(10, 10), QColor(0, 0, 0));
}

void tst_TouchWidgets::updateRequestsOnlyVisibleWidgets()
{
    cUpdateCounter widget;
    widget.resize(20, 20);
    cDrawingUtility::Update(&widget);
    QCOMPARE(widget.mUpdates, 0);

    widget.show();
    cDrawingUtility::Update(&widget);
    QCOMPARE(widget.mUpdates, 1);

    cDrawingUtility::mAllowUpdates = false;
    cDrawingUtility::Update(&widget);
    cDrawingUtility::mAllowUpdates = true;
    QCOMPARE(widget.mUpdates, 1);

    widget.resize(0, 20);
    cDrawingUtility::Update(&widget);
    QCOMPARE(widget.mUpdates, 1);
    cDrawingUtility::Update(nullptr);
}

void tst_TouchWidgets::textDisplayRendersOncePerChange()
{
    cCountingTextDisplay display(QStringLiteral("One"), mValueStyle);
    display.resize(60, 20);
    display.grab();
    QCOMPARE(display.mRenders, 1);
    display.SetText(QStringLiteral("Two"));
    display.SetText(QStringLiteral("Three"));
    display.grab();
    QCOMPARE(display.mRenders, 2);
    display.grab();
    QCOMPARE(display.mRenders, 2);
    // A wrap mode alone waits for the next change.
    display.SetTextWrapMode(Qt::TextWrapAnywhere);
    display.grab();
    QCOMPARE(display.mRenders, 2);
}

void tst_TouchWidgets::documentRectHonoursMarginAndIndent()
{
    cTextDisplay display(QStringLiteral("x"), mValueStyle);
    display.resize(100, 30);
    display.SetMargin(2);
    display.SetIndent(5);
    display.SetAlignment(Qt::AlignLeft);
    QCOMPARE(display.DocumentRect().topLeft(), QPoint(7, 2));
    QCOMPARE(display.Alignment(), Qt::Alignment(Qt::AlignLeft));
}

void tst_TouchWidgets::activeTextIsOrange()
{
    const sFontStyle black = cFontManager::Instance()->mBlackStyle;
    cTextDisplay display(QStringLiteral("\u2588\u2588\u2588\u2588"), black);
    display.resize(80, 30);
    // Text edges are smoothed: compare the colour's hue and strength, not exact values.
    const auto centre = [&display] { return display.grab().toImage().pixelColor(40, 15); };
    QVERIFY(centre().red() < 16);
    display.SetActive(true);
    const QColor active = centre();
    QVERIFY2(active.red() > 230 && qAbs(active.green() - 165) < 16 && active.blue() < 16, qPrintable(active.name()));
    display.SetActive(false);
    QVERIFY(centre().red() < 16);
}

void tst_TouchWidgets::sameFontRecordChangesNothing()
{
    cTextDisplay display(QStringLiteral("x"), mValueStyle);
    QSignalSpy visuals(&display, &cTextDisplay::UpdateVisuals);
    const sFontStyle copy{mValueStyle.mFont, mValueStyle.mColour};
    display.SetFontStyle(copy);
    QCOMPARE(visuals.count(), 0);
    display.SetFontStyle(cFontManager::Instance()->mGreyStyle);
    QCOMPARE(visuals.count(), 1);
}

void tst_TouchWidgets::twinTextsShareABaseline()
{
    cTextDisplay value(QStringLiteral("-12.5"), mValueStyle);
    cTextDisplay units(QStringLiteral("dB"), mUnitsStyle);
    cUIUtility::LayoutTwinTextDisplays(QRect(0, 0, 200, 100), &value, &units, cUIUtility::ALIGN_RIGHT);
    QCOMPARE(value.y() + value.GetAscent(), units.y() + units.GetAscent());
    QCOMPARE(value.y(), (100 - value.sizeHint().height()) / 2);
    QCOMPARE(units.geometry().right() + 1, 200);
    QCOMPARE(units.x(), value.geometry().right() + 1);
}

CZ_TEST_MAIN(tst_TouchWidgets)
#include "tst_TouchWidgets.moc"
