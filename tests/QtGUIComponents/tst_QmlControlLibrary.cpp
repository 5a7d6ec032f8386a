#include "QtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QtGUIComponents/Widgets/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TestExternalControllerManager.h"
#include "TestMain.h"
#include "TouchScreen/Core/QMLEngineManager.h"
#include "TouchScreen/Core/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TraceCapture.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <memory>

namespace
{
QQuickItem* FindItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
    {
        return item;
    }
    for (QQuickItem* child : item->childItems())
    {
        if (QQuickItem* found = FindItem(child, name))
        {
            return found;
        }
    }
    return nullptr;
}

// A document of the library shown in a window of its own, on the shared engine.
class cShownDocument
{
public:
    explicit cShownDocument(const QByteArray& text)
    {
        QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
        QQmlComponent component(engine);
        component.setData("import QtQuick 2.12\nimport TVQml 1.0\n" + text, QUrl("file:///ControlLibraryTest.qml"));
        mErrors = component.errorString();
        mRoot = qobject_cast<QQuickItem*>(component.create());
        if (mRoot == nullptr)
        {
            mErrors += component.errorString();
            return;
        }
        mRoot->setParentItem(mWindow.contentItem());
        mRoot->setParent(&mWindow);
        mWindow.resize(400, 400);
        mWindow.show();
    }

    bool Exposed() { return mRoot != nullptr && QTest::qWaitForWindowExposed(&mWindow); }
    QQuickItem* Root() const { return mRoot; }
    QQuickWindow* Window() { return &mWindow; }
    QString Errors() const { return mErrors; }
    // Searches the visual tree too: repeated items have no object parent.
    QQuickItem* Find(const QString& name) const { return FindItem(mRoot, name); }

private:
    QQuickWindow mWindow;
    QQuickItem* mRoot = nullptr;
    QString mErrors;
};

// A driver that records what the controls ask of it.
class cRecordingDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double value MEMBER mValue NOTIFY changed)
    Q_PROPERTY(double peak MEMBER mPeak NOTIFY changed)
    Q_PROPERTY(double zeroValue MEMBER mZeroValue CONSTANT)
    Q_PROPERTY(int network_value MEMBER mNetworkValue NOTIFY changed)
    Q_PROPERTY(bool displayAsConnected MEMBER mDisplayAsConnected NOTIFY changed)
    Q_PROPERTY(int bottomOfMeter MEMBER mBottom CONSTANT)
    Q_PROPERTY(int topOfMeter MEMBER mTop CONSTANT)

public:
    Q_INVOKABLE void SetValue(double value)
    {
        mValue = value;
        emit changed();
    }
    Q_INVOKABLE void setValue(double value) { SetValue(value); }
    Q_INVOKABLE void requestToggleExternalControl() { ++mToggles; }
    Q_INVOKABLE void requestDisconnectExternalControl() {}

    double mValue = 0.5;
    double mPeak = 0.5;
    double mZeroValue = 0.5;
    int mNetworkValue = 0;
    bool mDisplayAsConnected = false;
    int mBottom = -30 * 256;
    int mTop = 18 * 256;
    int mToggles = 0;

signals:
    void changed();
};

QStringList LibraryComponents()
{
    QStringList names;
    QFile qmldir(":/qml/TVQml/qmldir");
    if (!qmldir.open(QIODevice::ReadOnly))
    {
        return names;
    }
    for (const QString& line : QString::fromUtf8(qmldir.readAll()).split('\n'))
    {
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.size() == 3 && words.at(2).endsWith(".qml") && words.first() != "internal")
        {
            names << words.first();
        }
    }
    return names;
}
} // namespace

class tst_QmlControlLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyComponentOfTheModuleLoads_data();
    void everyComponentOfTheModuleLoads();
    void theFolderPathImportsTheSameLibrary();
    void gainWordsConvertBothWays();
    void factoryButtonImageFollowsItsState();
    void latchingFactoryButtonTogglesOnEachClick();
    void factoryButtonReleasedOutsideDoesNotClick();
    void factoryButtonWithHoldClicksAfterTheTimeOut();
    void skinsLoadFromTheGraphicsFactory();
    void rotaryIgnoresDragsWithoutMouseControl();
    void rotaryTurnsByTheDragLessTheSmallMoves();
    void faderMovesLessAsTheFingerDriftsSideways();
    void factoryMeterHidesNoMaskAtEqualValueAndPeak();
    void networkFactoryMeterSpansItsDriversRange();
    void valueWidgetShowsTheNetworkValueUninterpreted();
    void tabBarPressMakesTheTabCurrent();
    void listSelectionWithoutPopupParentNeverOpens();
    void listSelectionPopupSetsTheBackEndsIndex();
    void clipMeterWithoutDriverShowsHalf();
    void controlWithoutPermissionShowsThePermissionPopup();
    void networkButtonRegistersItsObject();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    std::unique_ptr<cRecordingDriver> mDriver;
};

void tst_QmlControlLibrary::initTestCase()
{
    cQQuickWidgetWithOwnContext::UseSoftwareSceneGraphWithoutOpenGL();
    RegisterTouchScreenMetaTypes();
    // The program entry makes the theme the documents read.
    gThemeColours = new cThemeColours;
    new cUISettings(this);
    cQMLEngineManager::Instance();
}

void tst_QmlControlLibrary::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = std::make_unique<cRecordingBuilder>();
    gSystemBuilder = mBuilder.get();
    mDriver = std::make_unique<cRecordingDriver>();
    cQMLEngineManager::Instance()->GetEngine()->rootContext()->setContextProperty("_driver", mDriver.get());
}

void tst_QmlControlLibrary::cleanup()
{
    cQMLEngineManager::Instance()->GetEngine()->rootContext()->setContextProperty("_driver", nullptr);
    mDriver.reset();
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_QmlControlLibrary::everyComponentOfTheModuleLoads_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = LibraryComponents();
    QVERIFY(names.size() >= 30);
    for (const QString& name : names)
    {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void tst_QmlControlLibrary::everyComponentOfTheModuleLoads()
{
    QFETCH(QString, name);
    cShownDocument document(name.toUtf8() + " {}");
    QVERIFY2(document.Root() != nullptr, qPrintable(document.Errors()));
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_QmlControlLibrary::theFolderPathImportsTheSameLibrary()
{
    QQmlComponent component(cQMLEngineManager::Instance()->GetEngine());
    component.setData("import QtQuick 2.12\nimport \"qrc:/qml/TVQml\"\nFactoryButton { text: \"x\" }",
                      QUrl("file:///FolderImport.qml"));
    std::unique_ptr<QObject> button(component.create());
    QVERIFY2(button != nullptr, qPrintable(component.errorString()));
    QCOMPARE(button->property("style").toString(), QStringLiteral("LATCHING_GREY_GREEN"));
}

void tst_QmlControlLibrary::gainWordsConvertBothWays()
{
    cShownDocument document(R"(
        Item {
            property var results: [UtilMethods.uwordToGain(0), UtilMethods.uwordToGain(0x8000),
                                   UtilMethods.uwordToGain(0x8100), UtilMethods.gainToUWORD(-0x7FFF),
                                   UtilMethods.gainToUWORD(0), UtilMethods.gainToUWORD(-256)]
        })");
    QVERIFY2(document.Root(), qPrintable(document.Errors()));
    const QVariantList results = document.Root()->property("results").toList();
    const QVariantList expected = {-0x7FFF, 0, 256, 0, 0x8000, 0x7F00};
    QCOMPARE(results.size(), expected.size());
    for (int i = 0; i < results.size(); ++i)
    {
        QCOMPARE(results.at(i).toInt(), expected.at(i).toInt());
    }
}

void tst_QmlControlLibrary::factoryButtonImageFollowsItsState()
{
    cShownDocument document("FactoryButton { style: \"MUTE\"; latching: true }");
    QVERIFY2(document.Root(), qPrintable(document.Errors()));
    QObject* button = document.Root();
    QCOMPARE(button->property("on").toBool(), false);
    QCOMPARE(button->property("imageId").toString(), QStringLiteral("BUTTON_MUTE*OFF**UP*"));
    button->setProperty("pressed", true);
    QCOMPARE(button->property("imageId").toString(), QStringLiteral("BUTTON_MUTE*OFF**DOWN*"));
    button->setProperty("on", true);
    QCOMPARE(button->property("imageId").toString(), QStringLiteral("BUTTON_MUTE*ON**DOWN*"));
    button->setProperty("pressed", false);
    QCOMPARE(button->property("imageId").toString(), QStringLiteral("BUTTON_MUTE*ON**UP*"));
    button->setProperty("enabled", false);
    QCOMPARE(button->property("imageId").toString(), QStringLiteral("BUTTON_MUTE*DISABLED*"));
    QCOMPARE(button->property("source").toUrl().toString(),
             QStringLiteral("image://graphicsfactory/BUTTON_MUTE*DISABLED*"));
}

void tst_QmlControlLibrary::latchingFactoryButtonTogglesOnEachClick()
{
    cShownDocument document("FactoryButton { latching: true }");
    QVERIFY2(document.Exposed(), qPrintable(document.Errors()));
    QSignalSpy clicked(document.Root(), SIGNAL(clicked()));
    QTest::mouseClick(document.Window(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(document.Root()->property("on").toBool(), true);
    QTest::mouseClick(document.Window(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(document.Root()->property("on").toBool(), false);
}

void tst_QmlControlLibrary::factoryButtonReleasedOutsideDoesNotClick()
{
    cShownDocument document("FactoryButton { latching: true }");
    QVERIFY2(document.Exposed(), qPrintable(document.Errors()));
    QSignalSpy clicked(document.Root(), SIGNAL(clicked()));
    QTest::mousePress(document.Window(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(document.Root()->property("pressed").toBool(), true);
    QTest::mouseMove(document.Window(), QPoint(200, 200));
    QCOMPARE(document.Root()->property("pressed").toBool(), false);
    QTest::mouseRelease(document.Window(), Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(document.Root()->property("on").toBool(), false);
    // The next click inside still works.
    QTest::mouseClick(document.Window(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 1);
}

void tst_QmlControlLibrary::factoryButtonWithHoldClicksAfterTheTimeOut()
{
    cShownDocument document("FactoryButton { latching: true; hold: true; holdTimeOut: 50 }");
    QVERIFY2(document.Exposed(), qPrintable(document.Errors()));
    QSignalSpy clicked(document.Root(), SIGNAL(clicked()));
    QTest::mousePress(document.Window(), Qt::LeftButton, {}, QPoint(20, 10));
    QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 10000);
    QCOMPARE(document.Root()->property("on").toBool(), true);
    QTest::mouseRelease(document.Window(), Qt::LeftButton, {}, QPoint(20, 10));
    // A later click, held again, is the next positive event; the release gave none.
    QTest::mousePress(document.Window(), Qt::LeftButton, {}, QPoint(20, 10));
    QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 2, 10000);
    QTest::mouseRelease(document.Window(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(document.Root()->property("on").toBool(), false);
}

void tst_QmlControlLibrary::skinsLoadFromTheGraphicsFactory()
{
    cShownDocument document(R"(
        Item {
            property alias status: skin.status
            property alias painted: skin.paintedWidth
            Image { id: skin; width: 55; height: 30; sourceSize: Qt.size(55, 30)
                    source: "image://graphicsfactory/BUTTON_LATCHING_GREY_GREEN*ON**UP*" }
        })");
    QVERIFY2(document.Exposed(), qPrintable(document.Errors()));
    QTRY_COMPARE_WITH_TIMEOUT(document.Root()->property("status").toInt(), int(1), 10000); // Image.Ready
    QCOMPARE(document.Root()->property("painted").toReal(), 55.0);
}

void tst_QmlControlLibrary::rotaryIgnoresDragsWithoutMouseControl()
{
    cShownDocument document("Rotary { tftConnectable: true; driver: _driver }");
    QVERIFY2(document.Exposed(), qPrintable(document.Errors()));
    QObject* driver = mDriver.get();
    QTest::mousePress(document.Window(), Qt::LeftButton, {}, QPoint(25, 25));
    QTest::mouseMove(document.Window(), QPoint(80, 25));
    QTest::mouseRelease(document.Window(), Qt::LeftButton, {}, QPoint(80, 25));
    QCOMPARE(driver->property("value").toReal(), 0.5);
    // Without a move a click hands the encoder over.
    QTest::mouseClick(document.Window(), Qt::LeftButton, {}, QPoint(25, 25));
    QCOMPARE(mDriver->mToggles, 1);
}

void tst_QmlControlLibrary::rotaryTurnsByTheDragLessTheSmallMoves()
{
    cShownDocument document("Rotary { enableMouseControl: true; driver: _driver }");
    QVERIFY2(document.Exposed(), qPrintable(document.Errors()));
    QObject* driver = mDriver.get();
    QCOMPARE(document.Find("dial")->property("rotation").toReal(), 0.0);
    QTest::mousePress(document.Window(), Qt::LeftButton, {}, QPoint(25, 25));
    QTest::mouseMove(document.Window(), QPoint(26, 26));
    QCOMPARE(driver->property("value").toReal(), 0.5);
    QTest::mouseMove(document.Window(), QPoint(35, 30));
    QTest::mouseRelease(document.Window(), Qt::LeftButton, {}, QPoint(35, 30));
    QVERIFY(qAbs(driver->property("value").toReal() - 140.0 / 270.0) < 1e-6);
    QVERIFY(qAbs(document.Find("dial")->property("rotation").toReal() - 5.0) < 1e-4);
    QCOMPARE(mDriver->mToggles, 0);
}

void tst_QmlControlLibrary::faderMovesLessAsTheFingerDriftsSideways()
{
    // 40 wide, 200 high, knob 40: 160 pixels of travel, the knob at 80 for 0.5.
    cShownDocument document("Fader { driver: _driver }");
    QVERIFY2(document.Exposed(), qPrintable(document.Errors()));
    QObject* driver = mDriver.get();
    QTest::mousePress(document.Window(), Qt::LeftButton, {}, QPoint(20, 150));
    QTest::mouseMove(document.Window(), QPoint(20, 140));
    QVERIFY(qAbs(driver->property("value").toReal() - (1.0 - 70.0 / 160.0)) < 1e-6);
    // 40 pixels up while a full width sideways: 40 / e pixels.
    QTest::mouseMove(document.Window(), QPoint(60, 100));
    QTest::mouseRelease(document.Window(), Qt::LeftButton, {}, QPoint(60, 100));
    const double knob = 70.0 - 40.0 / M_E;
    QVERIFY(qAbs(driver->property("value").toReal() - (1.0 - knob / 160.0)) < 1e-6);
}

void tst_QmlControlLibrary::factoryMeterHidesNoMaskAtEqualValueAndPeak()
{
    cShownDocument document("FactoryMeter { height: 100; driver: _driver }");
    QVERIFY2(document.Exposed(), qPrintable(document.Errors()));
    QObject* meter = document.Root();
    QCOMPARE(meter->property("imageId").toString(),
             QStringLiteral("METER_STYLE_DEFAULT Min:**-3072** Max:**9216**_ACTIVE"));
    QObject* driver = mDriver.get();
    QCOMPARE(document.Find("mask")->property("visible").toBool(), false);
    QCOMPARE(document.Find("peakCover")->property("height").toReal(), 50.0);
    driver->setProperty("value", 0.2);
    driver->setProperty("peak", 0.6);
    QCOMPARE(document.Find("peakCover")->property("height").toReal(), 40.0);
    QCOMPARE(document.Find("mask")->property("visible").toBool(), true);
    QVERIFY(qAbs(document.Find("mask")->property("height").toReal() - 39.0) < 1e-9);
    QVERIFY(qAbs(document.Find("mask")->property("y").toReal() - 41.0) < 1e-9);
}

void tst_QmlControlLibrary::networkFactoryMeterSpansItsDriversRange()
{
    // -30 dB to +18 dB, shifted by 18 dB into the image id; a fast rise, a slow fall.
    cShownDocument document(R"(TVNetFactoryMeter { netObjectName: "QML Library Test Meter" })");
    QVERIFY2(document.Root(), qPrintable(document.Errors()));
    QCOMPARE(document.Root()->property("imageId").toString(),
             QStringLiteral("METER_STYLE_DEFAULT Min:**-3072** Max:**9216**_ACTIVE"));
    QObject* driver = document.Root()->property("driver").value<QObject*>();
    QCOMPARE(driver->property("attackStep").toInt(), 0x7FFF);
    QCOMPARE(driver->property("decayStep").toInt(), -384);
    QVERIFY(gRegistryRouter->FindLocalObject("QML Library Test Meter") != nullptr);
}

void tst_QmlControlLibrary::valueWidgetShowsTheNetworkValueUninterpreted()
{
    mDriver->mNetworkValue = 1234;
    cShownDocument document("ValueWidget { driver: _driver }");
    QVERIFY2(document.Root(), qPrintable(document.Errors()));
    QCOMPARE(document.Find("valueText")->property("text").toString(), QStringLiteral("1234"));
}

void tst_QmlControlLibrary::tabBarPressMakesTheTabCurrent()
{
    cShownDocument document(R"(TabBar { tabNameList: ["One", "Two"]; tabDataList: [4, 9] })");
    QVERIFY2(document.Exposed(), qPrintable(document.Errors()));
    QSignalSpy pressed(document.Root(), SIGNAL(tabPressed(int)));
    QQuickItem* second = document.Find("tab1");
    QVERIFY(second);
    QCOMPARE(second->property("active").toBool(), false);
    const QPointF centre = second->mapToScene(QPointF(second->width() / 2, second->height() / 2));
    QTest::mouseClick(document.Window(), Qt::LeftButton, {}, centre.toPoint());
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toInt(), 9);
    QCOMPARE(document.Root()->property("currentTabId").toInt(), 9);
    QCOMPARE(second->property("active").toBool(), true);
    QCOMPARE(second->property("source").toUrl().toString(), QStringLiteral("image://graphicsfactory/TAB_ACTIVE_"));
}

void tst_QmlControlLibrary::listSelectionWithoutPopupParentNeverOpens()
{
    cShownDocument document("ListSelectionWidget { width: 100 }");
    QVERIFY2(document.Exposed(), qPrintable(document.Errors()));
    QTest::mouseClick(document.Window(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(document.Root()->property("popup").value<QObject*>(), nullptr);
}

void tst_QmlControlLibrary::listSelectionPopupSetsTheBackEndsIndex()
{
    cTestExternalControllerManager manager;
    cControlData::cControlDataInternal record{&manager, cControlData::CONTROL_FLAG_EXTERNAL_CONTROL, PROCESSING_SCREEN,
                                              nullptr};
    cQMLListBoxBackend backEnd("QML Test List", {"Five", "Seven", "Nine"}, {5, 7, 9}, cControlData(&record), nullptr);
    cQMLEngineManager::Instance()->GetEngine()->rootContext()->setContextProperty("_testList", &backEnd);
    cShownDocument document(R"(
        Item {
            width: 400; height: 400
            property alias widget: widget
            ListSelectionWidget { id: widget; width: 100; driver: _testList; popupParent: parent }
        })");
    QVERIFY2(document.Exposed(), qPrintable(document.Errors()));
    QObject* widget = document.Root()->property("widget").value<QObject*>();
    QTRY_VERIFY_WITH_TIMEOUT(widget->property("popup").value<QObject*>() != nullptr, 10000);
    QObject* popup = widget->property("popup").value<QObject*>();
    QCOMPARE(popup->property("visible").toBool(), false);
    QTest::mouseClick(document.Window(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(popup->property("visible").toBool(), true);
    auto* list = FindItem(qobject_cast<QQuickItem*>(popup), "Popup ListBox for QML Test List");
    QVERIFY(list);
    QTRY_VERIFY_WITH_TIMEOUT(list->property("count").toInt() == 3, 10000);
    // The second entry of the list, in the popup's middle.
    QMetaObject::invokeMethod(list, "selected", Q_ARG(int, 1));
    QCOMPARE(backEnd.GetCurrentIndex(), 1);
    QCOMPARE(backEnd.GetValue(), 7);
    QCOMPARE(popup->property("visible").toBool(), false);
    QCOMPARE(document.Find("currentDescription")->property("text").toString(), QStringLiteral("Seven"));
    // Taking the mouse away closes an open popup.
    QTest::mouseClick(document.Window(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(popup->property("visible").toBool(), true);
    widget->setProperty("mouseEnabled", false);
    QCOMPARE(popup->property("visible").toBool(), false);
    cQMLEngineManager::Instance()->GetEngine()->rootContext()->setContextProperty("_testList", nullptr);
}

void tst_QmlControlLibrary::clipMeterWithoutDriverShowsHalf()
{
    cShownDocument document("ClipMeter { width: 10; height: 80; radius: 3; color: \"green\" }");
    QVERIFY2(document.Root(), qPrintable(document.Errors()));
    QObject* clip = document.Find("clipRectangle");
    QVERIFY(clip);
    QCOMPARE(clip->property("clipHeight").toReal(), 40.0);
    QCOMPARE(clip->property("radius").toReal(), 3.0);
    QCOMPARE(clip->property("color").value<QColor>().alpha(), 179);
}

void tst_QmlControlLibrary::controlWithoutPermissionShowsThePermissionPopup()
{
    cShownDocument document(R"(
        Item {
            width: 400; height: 400
            property alias button: button
            property alias orphan: orphan
            FactoryButton { id: button; havePermission: false; popupParent: parent }
            FactoryButton { id: orphan; y: 100; havePermission: false }
        })");
    QVERIFY2(document.Exposed(), qPrintable(document.Errors()));
    QObject* button = document.Root()->property("button").value<QObject*>();
    QSignalSpy clicked(button, SIGNAL(clicked()));
    QTest::mouseClick(document.Window(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 0);
    QObject* popup = nullptr;
    for (QObject* child : document.Root()->children())
    {
        if (child->property("lastShowArguments").isValid())
        {
            popup = child;
        }
    }
    QVERIFY(popup);
    const QVariantList arguments = popup->property("lastShowArguments").toList();
    QCOMPARE(arguments.size(), 9);
    QCOMPARE(arguments.at(0).toString(), QStringLiteral("User Permissions"));
    QCOMPARE(popup->property("message").toString(),
             QStringLiteral("Current user does not have permission to modify these settings"));
    QCOMPARE(arguments.at(2).toString(), QStringLiteral("WARNING"));
    QCOMPARE(arguments.at(3).toBool(), true);
    QCOMPARE(arguments.at(6).toString(), QStringLiteral("OK"));
    QCOMPARE(arguments.at(7).toString(), QString());
    QCOMPARE(arguments.at(8).toBool(), false);
    QCOMPARE(popup->property("visible").toBool(), true);
    // The permission coming back hides it.
    button->setProperty("havePermission", true);
    QCOMPARE(popup->property("visible").toBool(), false);
    QCOMPARE(popup->property("hideCount").toInt(), 1);

    QTest::ignoreMessage(QtDebugMsg, "popupParent is undefined!");
    QTest::mouseClick(document.Window(), Qt::LeftButton, {}, QPoint(20, 110));
}

void tst_QmlControlLibrary::networkButtonRegistersItsObject()
{
    cShownDocument document(R"(TVNetButton { netObjectName: "QML Library Test Button" })");
    QVERIFY2(document.Root(), qPrintable(document.Errors()));
    QVERIFY(gRegistryRouter->FindLocalObject("QML Library Test Button") != nullptr);
}

CZ_TEST_MAIN(tst_QmlControlLibrary)
#include "tst_QmlControlLibrary.moc"
