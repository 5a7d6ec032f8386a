#include "QZTEditor/EditorQmlResources.h"
#include "QtGUIComponents/TVNetDrivers/PEQDriver/PEQNetObject.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TestMain.h"
#include "TouchScreen/Core/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TraceCapture.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <memory>

class tst_InputPEQPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panelFollowsInputOnesParametricEQ();
};

void tst_InputPEQPanel::initTestCase()
{
    RegisterTouchScreenMetaTypes();
    cEditorQmlResources::Initialise();
    if (!gThemeColours)
    {
        gThemeColours = new cThemeColours;
    }
}

void tst_InputPEQPanel::panelFollowsInputOnesParametricEQ()
{
    cTraceCapture traces;
    cRouterFixture router;
    cRecordingBuilder builder;
    gSystemBuilder = &builder;
    {
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("_fontScalingFactor", 1.0);
        QQmlComponent component(&engine, QUrl("qrc:/qml/InputPEQPanel.qml"));
        std::unique_ptr<QObject> panel(component.create());
        QVERIFY2(panel, qPrintable(component.errorString()));
        cNetObject* object = gRegistryRouter->FindLocalObject("Editor Input 01 PEQ Graph");
        QVERIFY(object);
        QCOMPARE(object->GetNumberOfParameters(), UWORD(33));
        auto* graph = panel->findChild<cPEQQmlBackEnd*>("peqBackEnd");
        QVERIFY(graph);
        QCOMPARE(graph->driver(), static_cast<cPEQDriverInterface*>(dynamic_cast<cPEQNetObject*>(object)));

        const QString source = QStringLiteral("Parametric EQ, Input Channel 01 - Intermediate");
        const QString graphName = QStringLiteral("Editor Input 01 PEQ Graph");
        const QStringList links = builder.Links();
        QCOMPARE(links.size(), 1 + 4 * 6);
        QCOMPARE(links.first(), Describe(source, 0x1000, graphName, 0x1000, true, true, false));
        // Band 1: bypass, range, frequency, width, gain and type of the proxy's blocks.
        QCOMPARE(links.mid(7, 6), QStringList({Describe(source, 0x101B, graphName, 0x101E, true, true, false),
                                               Describe(source, 0x101F, graphName, 0x1016, true, false, false),
                                               Describe(source, 0x100B, graphName, 0x1006, true, true, false),
                                               Describe(source, 0x100F, graphName, 0x100A, true, true, false),
                                               Describe(source, 0x1007, graphName, 0x1002, true, true, false),
                                               Describe(source, 0x1013, graphName, 0x100E, true, false, false)}));
        builder.mCommands.clear();
    }
    // Closing the page deletes the graph's object, which unlinks it; removal
    // commands queued for an object that is gone would only fail.
    QVERIFY(builder.mCommands.isEmpty());
    QCOMPARE(gRegistryRouter->FindLocalObject("Editor Input 01 PEQ Graph"), nullptr);
    gSystemBuilder = nullptr;
    QCOMPARE(traces.Errors(), QStringList());
}

CZ_TEST_MAIN(tst_InputPEQPanel)
#include "tst_InputPEQPanel.moc"
