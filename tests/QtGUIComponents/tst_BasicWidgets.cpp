#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TestMain.h"

class tst_BasicWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Panels start with the toolkit's grey title style.
    void initTestCase() { cFontManager::Init(1.0f); }
    void designScreenIsNotScaled();
    void naturalSizeImageSetsTheMinimumSize_data();
    void naturalSizeImageSetsTheMinimumSize();
    void opaqueImageWidgetWithoutAnImageIsBlack_data();
    void opaqueImageWidgetWithoutAnImageIsBlack();
    void textDisplayNeverReadsRichText();
    void panelDrawsOnlyItsStyle_data();
    void panelDrawsOnlyItsStyle();
};

void tst_BasicWidgets::designScreenIsNotScaled()
{
    QCOMPARE(cScreenScaling::GetScalingFactor(), 1.0);
}

void tst_BasicWidgets::naturalSizeImageSetsTheMinimumSize_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("minimumSize");
    QTest::newRow("natural size") << int(cImageWidget::NATURAL_SIZE) << QSize(40, 20);
    QTest::newRow("stretched") << int(cImageWidget::STRETCH) << QSize(0, 0);
}

void tst_BasicWidgets::naturalSizeImageSetsTheMinimumSize()
{
    QFETCH(int, mode);
    QFETCH(QSize, minimumSize);
    cImageWidget image;
    image.SetImage(QImage(40, 20, QImage::Format_ARGB32), cImageWidget::NATURAL_SIZE);
    image.SetImage(QImage(40, 20, QImage::Format_ARGB32), cImageWidget::eScaleMode(mode));
    QCOMPARE(image.minimumSize(), minimumSize);
}

void tst_BasicWidgets::opaqueImageWidgetWithoutAnImageIsBlack_data()
{
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("opaque") << true << QColor(Qt::black);
    QTest::newRow("see-through") << false << QColor(Qt::red);
}

// A missing picture must not leave an opaque widget showing what lay below.
void tst_BasicWidgets::opaqueImageWidgetWithoutAnImageIsBlack()
{
    QFETCH(bool, opaque);
    QFETCH(QColor, shown);
    cImageWidget image;
    image.resize(20, 20);
    image.setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    image.SetImage(QImage(), cImageWidget::STRETCH);
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    image.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(QColor(picture.pixel(10, 10)), shown);
}

// Names users type must show as typed, tags and all.
void tst_BasicWidgets::textDisplayNeverReadsRichText()
{
    const QColor yellow(Qt::yellow);
    const sFontStyle style{nullptr, &yellow};
    cTextDisplay display(QStringLiteral("<b>Vox</b>"), style);
    QCOMPARE(display.GetText(), QStringLiteral("<b>Vox</b>"));
    // Plain text is wider than the same text read as markup.
    QCOMPARE(display.contentSize().width(),
             QFontMetrics(style.GetFont()).horizontalAdvance(QStringLiteral("<b>Vox</b>")));
    display.SetText(QStringLiteral("Kick"));
    QCOMPARE(display.GetText(), QStringLiteral("Kick"));
}

void tst_BasicWidgets::panelDrawsOnlyItsStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("grey blue") << QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER") << true;
    QTest::newRow("transparent") << QStringLiteral("TRANSPARENT") << false;
}

void tst_BasicWidgets::panelDrawsOnlyItsStyle()
{
    QFETCH(QString, style);
    QFETCH(bool, opaque);
    cStyledPanel panel;
    panel.resize(20, 20);
    panel.SetStyle(style, true);
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    panel.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(qAlpha(picture.pixel(10, 10)) == 255, opaque);
}

CZ_TEST_MAIN(tst_BasicWidgets)
#include "tst_BasicWidgets.moc"
