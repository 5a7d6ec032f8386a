#include "TestMain.h"

#include "QtGUIComponents/Widgets/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/QMLEngineManager.h"
#include "TouchScreen/Core/QMLIncubationController.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>

#include <memory>

namespace
{
QVariant RootProperty(const char* name)
{
    return cQMLEngineManager::Instance()->GetEngine()->rootContext()->contextProperty(QString::fromLatin1(name));
}

// A component that builds many items, so that incubation takes several slices.
const QByteArray MANY_ITEMS = "import QtQuick 2.12\n"
                              "Item { Repeater { model: 400; Rectangle { width: index; height: 2 } } }\n";
} // namespace

class tst_QMLEngineManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void twoInstanceCallsBuildOneEngine();
    void theEngineCarriesItsProvidersAndThemeColours();
    void reloadingScalingChangesOnlyTheTwoScalingProperties();
    void aNewEngineReadsTheCurrentFactor();
    void deletingTheManagerTakesItsEngineAlong();
    void incubationTimerRunsOnlyWhileObjectsIncubate();
    void asynchronousObjectsAreBuiltByTheEngine();
    void uncreatableTypesGiveTheirReason_data();
    void uncreatableTypesGiveTheirReason();
    void uncreatableTypesServeAsPropertyTypes();
    void signalArgumentTypesAreKnownByName_data();
    void signalArgumentTypesAreKnownByName();
};

void tst_QMLEngineManager::initTestCase()
{
    cQQuickWidgetWithOwnContext::UseSoftwareSceneGraphWithoutOpenGL();
    RegisterTouchScreenMetaTypes();
    // A second registration must not register anything twice.
    RegisterTouchScreenMetaTypes();
}

void tst_QMLEngineManager::cleanup()
{
    cScreenScaling::SetScalingFactor(1.0);
    cQMLEngineManager::DeleteInstance();
}

void tst_QMLEngineManager::twoInstanceCallsBuildOneEngine()
{
    cQMLEngineManager* first = cQMLEngineManager::Instance();
    QQmlEngine* engine = first->GetEngine();
    QVERIFY(engine != nullptr);
    QCOMPARE(cQMLEngineManager::Instance(), first);
    QCOMPARE(cQMLEngineManager::Instance()->GetEngine(), engine);
    QCOMPARE(cQQuickWidgetWithOwnContext::GetQmlEngine(), engine);
    QCOMPARE(engine->incubationController(), static_cast<QQmlIncubationController*>(first->GetIncubationController()));
    QVERIFY(!engine->outputWarningsToStandardError());
}

void tst_QMLEngineManager::theEngineCarriesItsProvidersAndThemeColours()
{
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    for (const char* id : {"graphicsfactory", "fximages", "processingimages"})
    {
        QVERIFY2(engine->imageProvider(QString::fromLatin1(id)) != nullptr, id);
    }
    QCOMPARE(RootProperty("_editor"), QVariant(true));
    QCOMPARE(RootProperty("_blockingLayerColour").value<QColor>(), QColor(25, 25, 25, 170));
    QCOMPARE(RootProperty("_tftActiveColour").value<QColor>(), QColor(247, 173, 52, 255));
    QCOMPARE(RootProperty("_virtualSoundCheckColour").value<QColor>(), QColor(255, 90, 0, 255));
}

void tst_QMLEngineManager::reloadingScalingChangesOnlyTheTwoScalingProperties()
{
    cScreenScaling::SetScalingFactor(1.0);
    cQMLEngineManager::Instance();
    QCOMPARE(RootProperty("_screenScalingFactor").toDouble(), 1.0);
    const char* others[] = {"_editor", "_blockingLayerColour", "_tftActiveColour", "_virtualSoundCheckColour"};
    QVariantList before;
    for (const char* name : others)
    {
        before << RootProperty(name);
    }

    cScreenScaling::SetScalingFactor(1.5);
    // The documents read the old factor until the reload.
    QCOMPARE(RootProperty("_screenScalingFactor").toDouble(), 1.0);
    cQQuickWidgetWithOwnContext::ReloadScreenScaling();

    QCOMPARE(RootProperty("_screenScalingFactor").toDouble(), 1.5);
    QCOMPARE(RootProperty("_fontScalingFactor").toDouble(), cScreenScaling::GetQMLFontScalingFactor());
    QVERIFY(qFuzzyCompare(RootProperty("_fontScalingFactor").toDouble(), 1.5 * qApp->devicePixelRatio()));
    for (int index = 0; index < before.size(); ++index)
    {
        QCOMPARE(RootProperty(others[index]), before[index]);
    }
}

void tst_QMLEngineManager::aNewEngineReadsTheCurrentFactor()
{
    cQMLEngineManager::Instance();
    cQMLEngineManager::DeleteInstance();
    cScreenScaling::SetScalingFactor(1.5);
    QCOMPARE(RootProperty("_screenScalingFactor").toDouble(), 1.5);
}

void tst_QMLEngineManager::deletingTheManagerTakesItsEngineAlong()
{
    QPointer<QQmlEngine> engine = cQMLEngineManager::Instance()->GetEngine();
    QPointer<cQMLIncubationController> controller = cQMLEngineManager::Instance()->GetIncubationController();
    cQMLEngineManager::DeleteInstance();
    QVERIFY(engine.isNull());
    QVERIFY(controller.isNull());
    // Nothing to delete the second time.
    cQMLEngineManager::DeleteInstance();
    QVERIFY(cQMLEngineManager::Instance()->GetEngine() != nullptr);
}

void tst_QMLEngineManager::incubationTimerRunsOnlyWhileObjectsIncubate()
{
    cQMLIncubationController controller;
    QCOMPARE(controller.GetTimerId(), 0);
    controller.incubatingObjectCountChanged(3);
    const int timer = controller.GetTimerId();
    QVERIFY(timer != 0);
    // More objects keep the one timer.
    controller.incubatingObjectCountChanged(5);
    QCOMPARE(controller.GetTimerId(), timer);
    controller.incubatingObjectCountChanged(0);
    QCOMPARE(controller.GetTimerId(), 0);
    // Stopped once: a second zero has no timer to kill.
    controller.incubatingObjectCountChanged(0);
    QCOMPARE(controller.GetTimerId(), 0);
    controller.incubatingObjectCountChanged(-1);
    QCOMPARE(controller.GetTimerId(), 0);
}

void tst_QMLEngineManager::asynchronousObjectsAreBuiltByTheEngine()
{
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    cQMLIncubationController* controller = cQMLEngineManager::Instance()->GetIncubationController();
    QQmlComponent component(engine);
    component.setData(MANY_ITEMS, QUrl(QStringLiteral("qrc:/ManyItems.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));

    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    component.create(incubator);
    QVERIFY(!incubator.isReady());
    QVERIFY(controller->GetTimerId() != 0);
    QCOMPARE(controller->incubatingObjectCount(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(incubator.isReady(), 20000);
    std::unique_ptr<QObject> root(incubator.object());
    QCOMPARE(root->findChildren<QObject*>().size() > 0, true);
    QTRY_COMPARE(controller->GetTimerId(), 0);
}

void tst_QMLEngineManager::uncreatableTypesGiveTheirReason_data()
{
    QTest::addColumn<QString>("import");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("reason");
    QTest::newRow("channel") << "TVDrivers"
                             << "Channel"
                             << "Cannot instantiate channels";
    QTest::newRow("PEQ driver interface") << "TVDrivers"
                                          << "PEQDriverInterface"
                                          << "Cannot instantiate this abstract interface";
    QTest::newRow("PEQ net object") << "TVDrivers"
                                    << "PEQNetObject"
                                    << "Cannot instantiate this driver - use the wrapper";
    QTest::newRow("PEQ scale text") << "TVQml"
                                    << "PEQScaleText"
                                    << "This type should not be used directly in qml";
    QTest::newRow("PEQ band base") << "TVQml"
                                   << "PEQQmlBandBase"
                                   << "Cannot instantiate base class";
}

void tst_QMLEngineManager::uncreatableTypesGiveTheirReason()
{
    QFETCH(QString, import);
    QFETCH(QString, type);
    QFETCH(QString, reason);
    QQmlComponent component(cQMLEngineManager::Instance()->GetEngine());
    component.setData(QStringLiteral("import QtQuick 2.12\nimport %1 1.0\nItem { %2 {} }\n").arg(import, type).toUtf8(),
                      QUrl(QStringLiteral("qrc:/Uncreatable.qml")));
    QVERIFY(component.isError());
    QVERIFY2(component.errorString().contains(reason), qPrintable(component.errorString()));
}

void tst_QMLEngineManager::uncreatableTypesServeAsPropertyTypes()
{
    QQmlComponent component(cQMLEngineManager::Instance()->GetEngine());
    component.setData("import QtQuick 2.12\nimport TVDrivers 1.0\n"
                      "Item { property Channel channel: null; property PEQNetObject driver: null }\n",
                      QUrl(QStringLiteral("qrc:/ChannelProperty.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root != nullptr, qPrintable(component.errorString()));
}

void tst_QMLEngineManager::signalArgumentTypesAreKnownByName_data()
{
    QTest::addColumn<QByteArray>("name");
    // Names whose spelling is easy to get wrong: nested, pointer and template types.
    for (const char* name : {"cExternalControllerManagerBase::eControlType", "QList<QList<sChannelStripKey> >",
                             "cFXUnit*", "QQmlObjectListModel<cChannel>*", "std::vector<UBYTE>", "eQuickNameType",
                             "eSouthViewType", "eAudioRackProductType", "sAudioTarget", "cTVNetMessage"})
    {
        QTest::newRow(name) << QByteArray(name);
    }
}

void tst_QMLEngineManager::signalArgumentTypesAreKnownByName()
{
    QFETCH(QByteArray, name);
    QVERIFY(QMetaType::type(QMetaObject::normalizedType(name.constData())) != QMetaType::UnknownType);
}

CZ_TEST_MAIN(tst_QMLEngineManager)
#include "tst_QMLEngineManager.moc"
