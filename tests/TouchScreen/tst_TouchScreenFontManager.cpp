#include "TestMain.h"

#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ChannelStripWidgetStyle.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TabWidgetStyle.h"
#include "TouchScreen/Core/ApplicationUtility.h"
#include "TouchScreen/Core/ChannelStripWidgetStyles.h"
#include "TouchScreen/Core/TabWidgetStyles.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TraceCapture.h"

#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>

namespace
{
// Set in the child process of the death test.
const char* const DEATH_CHILD = "CZ_FONTS_BEFORE_INIT_CHILD";

int BodyPointSize()
{
    return cTouchScreenFontManager::Instance()->GetFontStyle(TS_FONT_BODY).mFont->mFont.pointSize();
}
} // namespace

class tst_TouchScreenFontManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void instanceBeforeInitStopsTheProgram();
    void secondInitKeepsTheFirstStyles();
    void cleanupAndInitRebuildEveryManagerAtTheNewScale();
    void everyPlaceHasAFontAndAColour();
    void placesOutsideTheTableGiveTheBodyStyle_data();
    void placesOutsideTheTableGiveTheBodyStyle();
    void cleanupDiscardsTheTabAndStripStyles();
    void resetWithoutStylesChangesNothing();
    void stylesOutsideTheirEnumerationAreRefused();
    void fontsThatAreNotShippedAreNotReported();
    void aRefusedFontFileIsReported();
    void aFreeFontFileIsAdded();
};

void tst_TouchScreenFontManager::cleanup()
{
    cTouchScreenFontManager::Cleanup();
}

void tst_TouchScreenFontManager::instanceBeforeInitStopsTheProgram()
{
    if (qEnvironmentVariableIsSet(DEATH_CHILD))
    {
        cTouchScreenFontManager::Instance();
        return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(DEATH_CHILD), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("tst_TouchScreenFontManager"), QStringLiteral("instanceBeforeInitStopsTheProgram")});
    QVERIFY(child.waitForFinished(60000));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    const QString output = QString::fromLocal8Bit(child.readAllStandardError() + child.readAllStandardOutput());
    QVERIFY2(
        output.contains(QStringLiteral("TouchScreenFontManager.cpp Cannot use fonts before Init in main e.g. globals")),
        qPrintable(output));
}

void tst_TouchScreenFontManager::secondInitKeepsTheFirstStyles()
{
    cTouchScreenFontManager::Init(1.0f);
    const sFontStyle body = cTouchScreenFontManager::Instance()->GetFontStyle(TS_FONT_BODY);
    const int pointSize = BodyPointSize();

    cTouchScreenFontManager::Init(1.5f);

    QCOMPARE(cTouchScreenFontManager::GetRunTimePointSizeAdjust(), 1.0f);
    QCOMPARE(cTouchScreenFontManager::Instance()->GetFontStyle(TS_FONT_BODY).mFont, body.mFont);
    QCOMPARE(BodyPointSize(), pointSize);
    QCOMPARE(cProjectFontManager::Instance()->GetFontScale(), 1.0f);
}

void tst_TouchScreenFontManager::cleanupAndInitRebuildEveryManagerAtTheNewScale()
{
    cTouchScreenFontManager::Init(1.0f);
    // 10 points, scaled: trunc(10 x scale + 2).
    QCOMPARE(BodyPointSize(), 12);
    QCOMPARE(cFontManager::Instance()->GetScaledFont(cFontManager::ARIAL_12).mFont.pointSize(), 14);

    cTouchScreenFontManager::Cleanup();
    cTouchScreenFontManager::Init(1.5f);

    QCOMPARE(cTouchScreenFontManager::GetRunTimePointSizeAdjust(), 1.5f);
    QCOMPARE(BodyPointSize(), 17);
    QCOMPARE(cProjectFontManager::Instance()->GetFontScale(), 1.5f);
    QCOMPARE(cFontManager::Instance()->GetScaledFont(cFontManager::ARIAL_12).mFont.pointSize(), 20);
}

void tst_TouchScreenFontManager::everyPlaceHasAFontAndAColour()
{
    cTouchScreenFontManager::Init(1.0f);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    for (int style = 0; style < NUMBER_OF_TOUCH_SCREEN_FONT_STYLES; ++style)
    {
        QVERIFY(fonts->GetFontStyle(style).mFont != nullptr);
        QVERIFY(fonts->GetFontStyle(style).mColour != nullptr);
    }
    // Two places are the toolkit's own fonts in the shared text colour.
    QCOMPARE(fonts->GetFontStyle(TS_FONT_BASE_NORMAL).mFont,
             &cFontManager::Instance()->GetScaledFont(cFontManager::ARIAL_12));
    QCOMPARE(fonts->GetFontStyle(TS_FONT_BASE_BOLD).mFont,
             &cFontManager::Instance()->GetScaledFont(cFontManager::ARIAL_12_BOLD));
    QCOMPARE(fonts->GetFontStyle(TS_FONT_BASE_NORMAL).mColour, fonts->GetFontStyle(TS_FONT_BASE_BOLD).mColour);
    // The others are the project's styles.
    QCOMPARE(fonts->GetFontStyle(TS_FONT_BODY).mFont,
             cProjectFontManager::Instance()->GetTextFontStyle(cProjectFontManager::WHITE_10_BOLD).mFont);
}

void tst_TouchScreenFontManager::placesOutsideTheTableGiveTheBodyStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("negative") << -1;
    QTest::newRow("one past the end") << int(NUMBER_OF_TOUCH_SCREEN_FONT_STYLES);
    QTest::newRow("far out") << 100000;
}

void tst_TouchScreenFontManager::placesOutsideTheTableGiveTheBodyStyle()
{
    QFETCH(int, style);
    cTraceCapture traces;
    cTouchScreenFontManager::Init(1.0f);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    QCOMPARE(fonts->GetFontStyle(style).mFont, fonts->GetFontStyle(TS_FONT_BODY).mFont);
    QCOMPARE(traces.CountErrors(QStringLiteral("No touch screen font style %1").arg(style)), 1);
}

void tst_TouchScreenFontManager::cleanupDiscardsTheTabAndStripStyles()
{
    cTouchScreenFontManager::Init(1.0f);
    const sTabWidgetStyle* main = cTabWidgetStyles::GetStyle(cTabWidgetStyles::MAIN_TAB);
    QCOMPARE(cTabWidgetStyles::GetStyle(cTabWidgetStyles::MAIN_TAB), main);
    cTabWidgetStyles::GetStyle(cTabWidgetStyles::AMM_TAB);
    cChannelStripWidgetStyles::GetStyle(cChannelStripWidgetStyles::DEFAULT_STRIP);
    QCOMPARE(main->mTabHeight, 50);
    QVERIFY(cTabWidgetStyles::IsBuilt(cTabWidgetStyles::MAIN_TAB));
    QVERIFY(!cTabWidgetStyles::IsBuilt(cTabWidgetStyles::SUB_TAB));

    cTouchScreenFontManager::Cleanup();

    for (int style = 0; style < cTabWidgetStyles::NUMBER_OF_TAB_WIDGET_STYLES; ++style)
    {
        QVERIFY(!cTabWidgetStyles::IsBuilt(cTabWidgetStyles::eTabWidgetStyle(style)));
    }
    for (int style = 0; style < cChannelStripWidgetStyles::NUMBER_OF_CHANNEL_STRIP_WIDGET_STYLES; ++style)
    {
        QVERIFY(!cChannelStripWidgetStyles::IsBuilt(cChannelStripWidgetStyles::eChannelStripWidgetStyle(style)));
    }

    // The next use builds the style again, from the new fonts and scale.
    cTouchScreenFontManager::Init(1.5f);
    const sTabWidgetStyle* rebuilt = cTabWidgetStyles::GetStyle(cTabWidgetStyles::MAIN_TAB);
    QCOMPARE(rebuilt->mSelectedFont.mFont,
             cTouchScreenFontManager::Instance()->GetFontStyle(TS_FONT_LIST_SELECTED).mFont);
    const sChannelStripWidgetStyle* strip =
        cChannelStripWidgetStyles::GetStyle(cChannelStripWidgetStyles::DEFAULT_STRIP);
    QCOMPARE(strip->mNameFont.mFont, cTouchScreenFontManager::Instance()->GetFontStyle(TS_FONT_LIST_ACTIVE).mFont);
}

void tst_TouchScreenFontManager::resetWithoutStylesChangesNothing()
{
    cTabWidgetStyles::Reset();
    cChannelStripWidgetStyles::Reset();
    QVERIFY(!cTabWidgetStyles::IsBuilt(cTabWidgetStyles::FREE_TAB));
    QVERIFY(!cChannelStripWidgetStyles::IsBuilt(cChannelStripWidgetStyles::AMM_STRIP));
}

void tst_TouchScreenFontManager::stylesOutsideTheirEnumerationAreRefused()
{
    cTraceCapture traces;
    cTouchScreenFontManager::Init(1.0f);
    QCOMPARE(cTabWidgetStyles::GetStyle(cTabWidgetStyles::NUMBER_OF_TAB_WIDGET_STYLES), nullptr);
    QCOMPARE(cChannelStripWidgetStyles::GetStyle(cChannelStripWidgetStyles::eChannelStripWidgetStyle(-1)), nullptr);
    QCOMPARE(traces.CountErrors(QStringLiteral("No tab widget style 14")), 1);
    QCOMPARE(traces.CountErrors(QStringLiteral("No channel strip widget style -1")), 1);
}

void tst_TouchScreenFontManager::fontsThatAreNotShippedAreNotReported()
{
    cTraceCapture traces;
    QCOMPARE(cApplicationUtility::GetFontResourcePaths().size(), 28);
    cApplicationUtility::RegisterFonts();
    QCOMPARE(traces.CountErrors(QStringLiteral("Font could not be loaded")), 0);
    cApplicationUtility::UnRegisterFonts();
}

void tst_TouchScreenFontManager::aRefusedFontFileIsReported()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("broken.ttf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a font at all");
    file.close();

    cTraceCapture traces;
    QVERIFY(!cApplicationUtility::LoadFont(path));
    QVERIFY(!cApplicationUtility::LoadFont(folder.filePath(QStringLiteral("missing.ttf"))));
    QCOMPARE(traces.CountErrors(QStringLiteral("Font could not be loaded. Path: \"%1\"").arg(path)), 1);
    QCOMPARE(traces.CountErrors(QStringLiteral("Font could not be loaded. Path: ")), 2);
}

void tst_TouchScreenFontManager::aFreeFontFileIsAdded()
{
    QProcess match;
    match.start(QStringLiteral("fc-match"),
                {QStringLiteral("-f"), QStringLiteral("%{file}"), QStringLiteral("DejaVu Sans")});
    if (!match.waitForFinished(30000) || match.exitCode() != 0)
    {
        QSKIP("fontconfig's fc-match is not available");
    }
    const QString path = QString::fromLocal8Bit(match.readAllStandardOutput());
    if (!QFile::exists(path))
    {
        QSKIP("no free font file to load");
    }
    cTraceCapture traces;
    QVERIFY(cApplicationUtility::LoadFont(path));
    QCOMPARE(traces.CountErrors(QStringLiteral("Font could not be loaded")), 0);
    cApplicationUtility::UnRegisterFonts();
}

CZ_TEST_MAIN(tst_TouchScreenFontManager)
#include "tst_TouchScreenFontManager.moc"
