#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTEditor/Application.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TestMain.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

namespace
{
// Set in the child process this test starts under a display of a chosen size;
// it holds the slider position to build the windowed touch screen with.
const char* const CHILD_SLIDER_VARIABLE = "CZ_WINDOWED_TOUCHSCREEN_SLIDER";

// Also draws Qt Quick in software: neither display here has OpenGL.
void UseOwnSettings()
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Windowed Touch Screen Test"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

QString Describe(const QWidget* widget)
{
    return QStringLiteral("%1 %2 %3 %4").arg(widget->x()).arg(widget->y()).arg(widget->width()).arg(widget->height());
}

// Builds the windowed touch screen at the slider position and prints its geometry.
int RunWindowedChild(int argc, char** argv)
{
    QApplication application(argc, argv);
    UseOwnSettings();
    QSettings settings;
    settings.clear();
    settings.setValue(SETTINGS_WINDOWED_TOUCHSCREEN, true);
    settings.setValue(SETTINGS_WINDOWED_TOUCHSCREEN_SIZE, qEnvironmentVariable(CHILD_SLIDER_VARIABLE).toFloat());

    cRouterFixture router(true);
    cApplication::SetScreenScalingFactor();
    QTextStream out(stdout);
    {
        cApplication touchScreen(cFileLocations::APP_TYPE_CADENZOR);
        touchScreen.CreateTouchScreen();
        const QWidget* container = touchScreen.GetWindowedContainer();
        out << "factor " << QString::number(cScreenScaling::GetScalingFactor()) << "\n";
        out << "dialog " << Describe(touchScreen.GetPrimaryUserInterfaceDialog()) << "\n";
        out << "left " << Describe(touchScreen.GetLeftPanel()) << "\n";
        out << "right " << Describe(touchScreen.GetRightPanel()) << "\n";
        out << "container " << container->width() << " " << container->height() << " " << container->minimumWidth()
            << " " << container->minimumHeight() << " " << container->maximumWidth() << " "
            << container->maximumHeight() << "\n";
        touchScreen.StopApplication();
    }
    cTouchScreenFontManager::Cleanup();
    out.flush();
    return 0;
}
} // namespace

// The touch screen's scaling and its windowed mode. The geometry checks run the
// test binary again under a virtual display of the screen height they need.
class tst_WindowedTouchScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowedTouchScreenFollowsTheScreenHeight_data();
    void windowedTouchScreenFollowsTheScreenHeight();
    void sliderMappingStaysBetweenHalfAndTheLargestFactor_data();
    void sliderMappingStaysBetweenHalfAndTheLargestFactor();
    void switchingToEmbeddedDeletesTheContainerAndPanelsAndBackMakesNewOnes();
    void unchangedSettingsRebuildNothing();
    void newSizeReachesEveryQmlView();
    void widgetsRepaintOnlyInWindowedMode();
    void scalingFactorsReadBackWhatWasWritten_data();
    void scalingFactorsReadBackWhatWasWritten();

private:
    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_WindowedTouchScreen::initTestCase()
{
    UseOwnSettings();
}

void tst_WindowedTouchScreen::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mRoot->isValid());
    cFileLocations::SetDataRoot(mRoot->path());
    QSettings().clear();
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    cApplication::SetScreenScalingFactor();
}

void tst_WindowedTouchScreen::cleanup()
{
    mTraces.reset();
    mRouter.reset();
    cTouchScreenFontManager::Cleanup();
    cFileLocations::SetDataRoot(QString());
    mRoot.reset();
}

void tst_WindowedTouchScreen::windowedTouchScreenFollowsTheScreenHeight_data()
{
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("1688, largest") << 1688 << QStringLiteral("1")
                                   << QStringList{QStringLiteral("factor 2"), QStringLiteral("dialog 200 0 2048 1536"),
                                                  QStringLiteral("left 0 0 200 1536"),
                                                  QStringLiteral("right 2248 0 200 1536"),
                                                  QStringLiteral("container 2448 1536 2448 1536 2448 1537")};
    QTest::newRow("1688, smallest") << 1688 << QStringLiteral("0")
                                    << QStringList{QStringLiteral("factor 0.5"), QStringLiteral("dialog 50 0 512 384"),
                                                   QStringLiteral("left 0 0 50 384"),
                                                   QStringLiteral("right 562 0 50 384"),
                                                   QStringLiteral("container 612 384 612 384 612 385")};
    // 1.25 is 62.5 fiftieths, applied as 62.
    QTest::newRow("1688, middle") << 1688 << QStringLiteral("0.5")
                                  << QStringList{QStringLiteral("factor 1.24"), QStringLiteral("dialog 123 0 1269 952"),
                                                 QStringLiteral("left 0 0 123 952"),
                                                 QStringLiteral("right 1392 0 123 952"),
                                                 QStringLiteral("container 1515 952 1515 952 1515 953")};
    QTest::newRow("844, largest") << 844 << QStringLiteral("1")
                                  << QStringList{QStringLiteral("factor 1"), QStringLiteral("dialog 100 0 1024 768"),
                                                 QStringLiteral("left 0 0 100 768"),
                                                 QStringLiteral("right 1124 0 100 768"),
                                                 QStringLiteral("container 1224 768 1224 768 1224 769")};
}

void tst_WindowedTouchScreen::windowedTouchScreenFollowsTheScreenHeight()
{
    QFETCH(int, screenHeight);
    QFETCH(QString, slider);
    QFETCH(QStringList, expected);
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty())
    {
        QSKIP("xvfb-run is not installed");
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QString::fromLatin1(CHILD_SLIDER_VARIABLE), slider);
    child.setProcessEnvironment(environment);
    child.start(xvfbRun,
                {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 2560x%1x24").arg(screenHeight),
                 QCoreApplication::applicationFilePath(), QStringLiteral("tst_WindowedTouchScreen")});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, expected);
}

void tst_WindowedTouchScreen::sliderMappingStaysBetweenHalfAndTheLargestFactor_data()
{
    QTest::addColumn<float>("fraction");
    QTest::newRow("below the slider") << -1.0f;
    QTest::newRow("smallest") << 0.0f;
    QTest::newRow("middle") << 0.5f;
    QTest::newRow("largest") << 1.0f;
    QTest::newRow("above the slider") << 2.0f;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN();
}

void tst_WindowedTouchScreen::sliderMappingStaysBetweenHalfAndTheLargestFactor()
{
    QFETCH(float, fraction);
    const float largest = float(QGuiApplication::primaryScreen()->geometry().height()) / 844.0f;
    const float factor = cApplication::MapTouchScreenSizeFractionToScreenScaling(fraction);
    QVERIFY2(factor >= std::min(0.5f, largest) && factor <= std::max(0.5f, largest),
             qPrintable(QString::number(factor)));
    const float back = cApplication::MapScreenScalingToTouchScreenSizeFraction(factor);
    QVERIFY(back >= 0.0f && back <= 1.0f);
    const float defaultFraction = cApplication::GetDefaultTouchScreenSizeFraction();
    QVERIFY(defaultFraction >= 0.0f && defaultFraction <= 1.0f);
}

void tst_WindowedTouchScreen::switchingToEmbeddedDeletesTheContainerAndPanelsAndBackMakesNewOnes()
{
    QSettings().setValue(SETTINGS_WINDOWED_TOUCHSCREEN, true);
    cApplication touchScreen(cFileLocations::APP_TYPE_CADENZOR);
    touchScreen.CreateTouchScreen();
    QPointer<QWidget> container = touchScreen.GetWindowedContainer();
    QPointer<QWidget> left = touchScreen.GetLeftPanel();
    QPointer<QWidget> right = touchScreen.GetRightPanel();
    QVERIFY(container && left && right);
    QCOMPARE(touchScreen.GetPrimaryUserInterfaceDialog()->parentWidget(), container.data());

    QSignalSpy windowedChanged(&touchScreen, &cApplication::windowedTouchScreenChanged);
    touchScreen.setTouchscreenSettings(false, touchScreen.GetWindowedTouchScreenSize());
    QCOMPARE(windowedChanged.size(), 1);
    QVERIFY(!container && !left && !right);
    QVERIFY(!touchScreen.GetWindowedContainer());
    QCOMPARE(QSettings().value(SETTINGS_WINDOWED_TOUCHSCREEN).toBool(), false);
    // The container's place is kept for the next time.
    QVERIFY(!QSettings().value(SETTINGS_WINDOWED_TOUCHSCREEN_GEOMETRY).toByteArray().isEmpty());

    touchScreen.setTouchscreenSettings(true, touchScreen.GetWindowedTouchScreenSize());
    QVERIFY(touchScreen.GetWindowedContainer() && touchScreen.GetLeftPanel() && touchScreen.GetRightPanel());
    QVERIFY(touchScreen.GetWindowedContainer()->isVisible());
    // The panel documents are loaded again, and load.
    QVERIFY(touchScreen.GetLeftPanel()->rootObject());
    QVERIFY(touchScreen.GetRightPanel()->rootObject());
    QCOMPARE(touchScreen.GetLeftPanel()->rootObject()->objectName(), QStringLiteral("windowedTouchScreenLeftPanel"));
    QCOMPARE(touchScreen.GetRightPanel()->rootObject()->objectName(), QStringLiteral("windowedTouchScreenRightPanel"));
    QCOMPARE(mTraces->Errors(), QStringList());
    touchScreen.StopApplication();
}

void tst_WindowedTouchScreen::unchangedSettingsRebuildNothing()
{
    cApplication touchScreen(cFileLocations::APP_TYPE_CADENZOR);
    touchScreen.CreateTouchScreen();
    const QPointer<cUserInterfaceDialog> dialog = touchScreen.GetPrimaryUserInterfaceDialog();
    QSignalSpy dialogChanged(&touchScreen, &cApplication::UserInterfaceDialogChanged);
    touchScreen.setTouchscreenSettings(touchScreen.GetWindowedTouchScreen(), touchScreen.GetWindowedTouchScreenSize());
    QCOMPARE(dialogChanged.size(), 0);
    QCOMPARE(touchScreen.GetPrimaryUserInterfaceDialog(), dialog.data());

    // Resetting rebuilds even when nothing differs.
    touchScreen.setTouchscreenSettings(touchScreen.GetWindowedTouchScreen(), touchScreen.GetWindowedTouchScreenSize(),
                                       true);
    QVERIFY(!dialog);
    QVERIFY(touchScreen.GetPrimaryUserInterfaceDialog());
    touchScreen.StopApplication();
}

void tst_WindowedTouchScreen::newSizeReachesEveryQmlView()
{
    cApplication touchScreen(cFileLocations::APP_TYPE_CADENZOR);
    touchScreen.setTouchscreenSettings(true, 1.0f);
    QVERIFY(touchScreen.GetLeftPanel());
    // A view the application does not hold follows too.
    cQQuickWidgetWithOwnContext view(nullptr);
    const auto factorOf = [](cQQuickWidgetWithOwnContext* widget)
    { return widget->engine()->rootContext()->contextProperty(QStringLiteral("_screenScalingFactor")).toDouble(); };
    QCOMPARE(factorOf(&view), cScreenScaling::GetScalingFactor());
    QVERIFY(factorOf(&view) != 0.5);

    touchScreen.setTouchscreenSettings(true, 0.0f);
    QCOMPARE(cScreenScaling::GetScalingFactor(), 0.5);
    QCOMPARE(factorOf(&view), 0.5);
    QCOMPARE(factorOf(touchScreen.GetLeftPanel()), 0.5);
    QCOMPARE(factorOf(touchScreen.GetRightPanel()), 0.5);
    touchScreen.StopApplication();
}

void tst_WindowedTouchScreen::widgetsRepaintOnlyInWindowedMode()
{
    QSettings().setValue(SETTINGS_WINDOWED_TOUCHSCREEN, true);
    cDrawingUtility::mAllowUpdates = false;
    cBasicMeterWidget::mAllowUpdates = false;
    cApplication touchScreen(cFileLocations::APP_TYPE_CADENZOR);
    QVERIFY(cDrawingUtility::mAllowUpdates);
    QVERIFY(cBasicMeterWidget::mAllowUpdates);

    touchScreen.CreateTouchScreen();
    touchScreen.setTouchscreenSettings(false, touchScreen.GetWindowedTouchScreenSize());
    QVERIFY(!cDrawingUtility::mAllowUpdates);
    QVERIFY(!cBasicMeterWidget::mAllowUpdates);
    touchScreen.setTouchscreenSettings(true, touchScreen.GetWindowedTouchScreenSize());
    QVERIFY(cDrawingUtility::mAllowUpdates);
    QVERIFY(cBasicMeterWidget::mAllowUpdates);
    touchScreen.StopApplication();
}

void tst_WindowedTouchScreen::scalingFactorsReadBackWhatWasWritten_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("changes");
    QTest::newRow("same as at start") << 1.0f << 0;
    QTest::newRow("new value") << 0.75f << 1;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 1;
}

void tst_WindowedTouchScreen::scalingFactorsReadBackWhatWasWritten()
{
    QFETCH(float, value);
    QFETCH(int, changes);
    cApplication touchScreen(cFileLocations::APP_TYPE_CADENZOR);
    QSignalSpy widthChanged(&touchScreen, &cApplication::widthScalingFactorChanged);
    QSignalSpy heightChanged(&touchScreen, &cApplication::heightScalingFactorChanged);
    QVERIFY(touchScreen.setProperty("widthScalingFactor", value));
    QVERIFY(touchScreen.setProperty("heightScalingFactor", value));
    QCOMPARE(widthChanged.size(), changes);
    QCOMPARE(heightChanged.size(), changes);
    const float height = touchScreen.property("heightScalingFactor").toFloat();
    QVERIFY(height == value || (std::isnan(value) && std::isnan(height)));
}

namespace
{
int RunTest(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(CHILD_SLIDER_VARIABLE))
    {
        return RunWindowedChild(argc, argv);
    }
    QApplication application(argc, argv);
    tst_WindowedTouchScreen test;
    return QTest::qExec(&test, argc, argv);
}
} // namespace

CZ_TEST_MAIN_FUNCTION(tst_WindowedTouchScreen, RunTest)

#include "tst_WindowedTouchScreen.moc"
