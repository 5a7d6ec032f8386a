#include "QZTQtGUIComponents/HighlightWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TestMain.h"

#include <memory>

class tst_HighlightWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void isNamedAfterItsTextAndParent();
    void borderAndCornersFollowTheScale();
    void updatedColourGivesAnOpaqueBorderAndAStrongHighlight();
    void highlightColourWaitsForTheHighlight();
    void pressBrightensOnlyWhenTheReleaseActs_data();
    void pressBrightensOnlyWhenTheReleaseActs();
    void rightButtonReportsNothing();
};

void tst_HighlightWidget::cleanup()
{
    cScreenScaling::SetScalingFactor(1.0);
}

void tst_HighlightWidget::isNamedAfterItsTextAndParent()
{
    QWidget parent;
    parent.setObjectName(QStringLiteral("Strip"));
    const cHighlightWidget onParent(&parent, QStringLiteral("Copy"), QString(), QColor(1, 2, 3), true, false);
    // The toolkit drops the class prefix of object names.
    QCOMPARE(onParent.objectName(), QStringLiteral("HighlightWidget T:\"Copy\" P:\"Strip\""));
    const cHighlightWidget alone(nullptr, QString(), QString(), QColor(1, 2, 3), true, false);
    QCOMPARE(alone.objectName(), QStringLiteral("HighlightWidget T:\"\" P:\"NULL\""));
}

void tst_HighlightWidget::borderAndCornersFollowTheScale()
{
    cScreenScaling::SetScalingFactor(1.25);
    const cHighlightWidget widget(nullptr, QString(), QString(), QColor(10, 20, 30, 100), true, false);
    QCOMPARE(widget.GetBorderLineWidth(), 2);
    QCOMPARE(widget.GetBorderColour(), QColor(10, 20, 30, 255));
    QCOMPARE(widget.GetBorderHighlightColour(), QColor(10, 20, 30, 255));
    QVERIFY(widget.IsBorderVisible());
    QCOMPARE(widget.GetAlpha(), 100);
}

void tst_HighlightWidget::updatedColourGivesAnOpaqueBorderAndAStrongHighlight()
{
    cHighlightWidget widget(nullptr, QString(), QString(), QColor(0, 0, 0), true, false);
    widget.UpdateColour(QColor(10, 20, 30, 100));
    QCOMPARE(widget.GetHighlightColour(), QColor(10, 20, 30, 240));
    QCOMPARE(widget.GetBorderColour(), QColor(10, 20, 30, 255));
    QCOMPARE(widget.GetColour(), QColor(10, 20, 30, 100));
    widget.Highlight(true);
    QCOMPARE(widget.GetColour(), QColor(10, 20, 30, 240));
    widget.Highlight(false);
    QCOMPARE(widget.GetColour(), QColor(10, 20, 30, 100));
}

void tst_HighlightWidget::highlightColourWaitsForTheHighlight()
{
    cHighlightWidget widget(nullptr, QString(), QString(), QColor(50, 50, 50, 80), false, false);
    widget.SetHighlightColour(QColor(200, 0, 0));
    QCOMPARE(widget.GetColour(), QColor(50, 50, 50, 80));
    widget.Highlight(true);
    QCOMPARE(widget.GetColour(), QColor(200, 0, 0));
    widget.SetHighlightColour(QColor(0, 200, 0));
    QCOMPARE(widget.GetColour(), QColor(0, 200, 0));
}

void tst_HighlightWidget::pressBrightensOnlyWhenTheReleaseActs_data()
{
    QTest::addColumn<bool>("onRelease");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("pressedAlpha");
    QTest::newRow("release acts, faint") << true << 100 << 165;
    QTest::newRow("release acts, at the limit") << true << 190 << 255;
    QTest::newRow("release acts, strong") << true << 200 << 255;
    QTest::newRow("press acts") << false << 100 << 100;
}

void tst_HighlightWidget::pressBrightensOnlyWhenTheReleaseActs()
{
    QFETCH(bool, onRelease);
    QFETCH(int, alpha);
    QFETCH(int, pressedAlpha);
    cHighlightWidget widget(nullptr, QString(), QString(), QColor(10, 20, 30, alpha), true, onRelease);
    widget.resize(50, 50);
    QSignalSpy pressed(&widget, &cHighlightWidget::Pressed);
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(widget.GetAlpha(), pressedAlpha);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.first().first().toPoint(), QPoint(10, 10));
}

void tst_HighlightWidget::rightButtonReportsNothing()
{
    cHighlightWidget widget(nullptr, QString(), QString(), QColor(10, 20, 30, 100), true, true);
    widget.resize(50, 50);
    QSignalSpy pressed(&widget, &cHighlightWidget::Pressed);
    QSignalSpy released(&widget, &cHighlightWidget::Released);
    QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(pressed.size(), 0);
    QCOMPARE(released.size(), 0);
    QCOMPARE(widget.GetAlpha(), 100);
}

CZ_TEST_MAIN(tst_HighlightWidget)
#include "tst_HighlightWidget.moc"
