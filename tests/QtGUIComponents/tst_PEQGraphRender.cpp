#include "AES-Standards/Convert.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBandBase.h"
#include "TestMain.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TraceCapture.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

namespace
{
const char* const DOCUMENT = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import TVQml 1.0
import "qrc:/qml/TVQml"

Window {
    width: 400
    height: 200
    visible: true
    color: "black"

    PEQ {
        objectName: "graph"
        anchors.fill: parent
        border.width: 0
        drawScale: false
        showDragHandles: false
        thickLineWidth: 3
        combinedColor: "#ffff00"
        bandList: [
            PEQQmlBand { bandLineColor: "#00ff00"; bandFillColor: "#8000ff00"; bandLineWidth: 3 }
        ]
    }
}
)";

bool IsBlack(QRgb pixel)
{
    return qRed(pixel) < 30 && qGreen(pixel) < 30 && qBlue(pixel) < 30;
}
} // namespace

class tst_PEQGraphRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bellIsDrawnAsCurveFillAndCombinedLine();

private:
    QTemporaryDir mFolder;
};

void tst_PEQGraphRender::initTestCase()
{
    RegisterTouchScreenMetaTypes();
    QVERIFY(mFolder.isValid());
}

void tst_PEQGraphRender::bellIsDrawnAsCurveFillAndCombinedLine()
{
    cTraceCapture traces;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("_fontScalingFactor", 1.0);
    QQmlComponent component(&engine);
    component.setData(DOCUMENT, QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
    {
        QSKIP("No OpenGL scene graph");
    }
    auto* graph = root->findChild<cPEQQmlBackEnd*>("peqBackEnd");
    QVERIFY(graph);
    QTRY_COMPARE(graph->GetPixelWidth(), 400);
    // +12 dB at 1 kHz: the peak is drawn at y = 8 dB x 5 px + 0.5, the zero row at 100.5.
    cPEQQmlBandBase* bell = graph->GetBands().front();
    bell->SetFrequency(FreqToUWORD(1000.0));
    bell->SetGain(UWORD(3072));
    bell->SetWidth(12 << 8);
    const int peakX = qRound(bell->graphDragPoint().x());
    QVERIFY(peakX > 150 && peakX < 300);

    QImage image;
    const auto drawn = [&]
    {
        image = window->grabWindow();
        const QRgb fill = image.pixel(peakX, 70);
        return qGreen(fill) > 90 && qRed(fill) < 60;
    };
    QTRY_VERIFY_WITH_TIMEOUT(drawn(), 10000);
    // Fill under the peak down to the zero row, nothing above the peak or below the row.
    QVERIFY(IsBlack(image.pixel(peakX, 25)));
    QVERIFY(IsBlack(image.pixel(peakX, 150)));
    // The band's line at its peak, and the combined line in yellow on the zero row far away.
    const QRgb line = image.pixel(peakX, 41);
    QVERIFY2(qGreen(line) > 150, qPrintable(QString::number(line, 16)));
    const QRgb combined = image.pixel(10, 100);
    QVERIFY2(qRed(combined) > 150 && qGreen(combined) > 150 && qBlue(combined) < 80,
             qPrintable(QString::number(combined, 16)));
    QVERIFY(IsBlack(image.pixel(10, 60)));
    QCOMPARE(traces.Errors(), QStringList());
}

namespace
{
// The graph draws geometry nodes, which only an OpenGL scene graph renders:
// this runs on a real X display (Xvfb) with Mesa's software OpenGL.
int RunOnXWithSoftwareOpenGL(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
    {
        std::fprintf(stderr, "No X display: the rendering test needs one (xvfb-run)\n");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    qunsetenv("QT_QUICK_BACKEND");
    return RunWidgetTest<tst_PEQGraphRender>(argc, argv);
}

} // namespace

CZ_TEST_MAIN_FUNCTION(tst_PEQGraphRender, &RunOnXWithSoftwareOpenGL)
#include "tst_PEQGraphRender.moc"
