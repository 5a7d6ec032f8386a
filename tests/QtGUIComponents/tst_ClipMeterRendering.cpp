#include "QtGUIComponents/Widgets/UISettings.h"
#include "TestMain.h"
#include "TouchScreen/Core/QMLEngineManager.h"
#include "TouchScreen/Core/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TraceCapture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <memory>

// The clip meter's cover is a geometry node, which only the OpenGL scene graph
// draws: this test renders it on a real (virtual) display with software OpenGL
// and reads the pixels back.
class tst_ClipMeterRendering : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theCoverDarkensOnlyAboveTheLevel_data();
    void theCoverDarkensOnlyAboveTheLevel();
};

void tst_ClipMeterRendering::initTestCase()
{
    RegisterTouchScreenMetaTypes();
    gThemeColours = new cThemeColours;
    new cUISettings(this);
}

void tst_ClipMeterRendering::theCoverDarkensOnlyAboveTheLevel_data()
{
    QTest::addColumn<bool>("invert");
    QTest::addColumn<int>("radius");
    QTest::newRow("from the top") << false << 0;
    QTest::newRow("from the top, rounded") << false << 6;
    QTest::newRow("from the bottom, rounded") << true << 6;
}

void tst_ClipMeterRendering::theCoverDarkensOnlyAboveTheLevel()
{
    QFETCH(bool, invert);
    QFETCH(int, radius);
    cTraceCapture traces;
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    QQmlComponent component(engine);
    // A quarter lit: 150 of the 200 rows are covered.
    component.setData(
        QStringLiteral("import QtQuick 2.12\nimport TVQml 1.0\n"
                       "Rectangle { width: 100; height: 240; color: \"blue\"\n"
                       "  ClipMeter { objectName: \"meter\"; x: 30; y: 20; width: 40; height: 200; color: \"#00ff00\"\n"
                       "    radius: %1; driver: QtObject { property real value: 0.25 }\n"
                       "    clipRectangle.invertY: %2 } }")
            .arg(radius)
            .arg(invert ? "true" : "false")
            .toUtf8(),
        QUrl("file:///ClipMeterRendering.qml"));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QQuickWindow window;
    auto* item = qobject_cast<QQuickItem*>(root.get());
    item->setParentItem(window.contentItem());
    window.resize(100, 240);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    const QImage image = window.grabWindow();
    QVERIFY(!image.isNull());
    const QColor lit = image.pixelColor(50, invert ? 40 : 200);
    const QColor covered = image.pixelColor(50, invert ? 200 : 40);
    const QColor background = image.pixelColor(10, 120);
    QCOMPARE(background, QColor(Qt::blue));
    QCOMPARE(lit, QColor(0, 255, 0));
    // Black at 70 % over the green.
    QVERIFY2(qAbs(covered.green() - 77) <= 3 && covered.red() == 0 && covered.blue() == 0, qPrintable(covered.name()));
    // The edge of the cover lies at the level, within the soft fringe.
    const int edge = invert ? 20 + 50 : 20 + 150;
    const int beyond = invert ? edge - 3 : edge + 3;
    const int within = invert ? edge + 3 : edge - 3;
    QCOMPARE(image.pixelColor(50, beyond), QColor(0, 255, 0));
    QVERIFY(qAbs(image.pixelColor(50, within).green() - 77) <= 3);

    // A new level rebuilds the cover on the next frame: three quarters lit.
    QObject* meter = root->findChild<QObject*>("meter");
    QVERIFY(meter);
    meter->property("driver").value<QObject*>()->setProperty("value", 0.75);
    const QImage raised = window.grabWindow();
    QCOMPARE(raised.pixelColor(50, invert ? 160 : 80), QColor(0, 255, 0));
    QVERIFY(qAbs(raised.pixelColor(50, invert ? 200 : 40).green() - 77) <= 3);
    QVERIFY(traces.Errors().isEmpty());
}

namespace
{
// Runs on the display xvfb-run gives, drawing through Mesa's software OpenGL.
int RunOnVirtualDisplay(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
    {
        std::fprintf(stderr, "tst_ClipMeterRendering needs an X display (run it under xvfb-run)\n");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    qunsetenv("QT_QUICK_BACKEND");
    return RunWidgetTest<tst_ClipMeterRendering>(argc, argv);
}
} // namespace

CZ_TEST_MAIN_FUNCTION(tst_ClipMeterRendering, RunOnVirtualDisplay)
#include "tst_ClipMeterRendering.moc"
