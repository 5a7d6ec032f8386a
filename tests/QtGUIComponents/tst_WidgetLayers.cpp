#include "QZTCommon/FileLocations.h"
#include "QZTCommon/TVCCFormat.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "QtGUIComponents/Widgets/SquishObjectMapBuilder.h"
#include "QtGUIComponents/Widgets/TVCCTextHover.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TestMain.h"
#include "TouchScreen/Core/ThemeColours.h"
#include "TraceCapture.h"

#include <QTemporaryDir>

namespace
{
const cTVCCFormat GAIN_FORMAT{cTVCCFormat::GAIN_OFFSET_DB, cTVCCFormat::ONE_DECIMAL_PLACE};

// A popup that can be asked to close from its backdrop.
class cClosable : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    QList<QPoint> mCloseRequests;

public slots:
    void ExternalCloseRequest(QPoint Point) { mCloseRequests << Point; }
};

// The toolkit's own controls never take redirected presses; this one does.
class cRedirectTarget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MousePressRedirect READ Redirect)

public:
    using QWidget::QWidget;
    bool Redirect() const { return true; }
    QList<QPoint> mPresses;

protected:
    void mousePressEvent(QMouseEvent* event) override { mPresses << event->pos(); }
};

// Children in stacking order, bottom first.
QList<QWidget*> Stack(QWidget* Parent)
{
    QList<QWidget*> widgets;
    for (QObject* child : Parent->children())
    {
        if (child->isWidgetType() && static_cast<QWidget*>(child)->isVisible())
        {
            widgets << static_cast<QWidget*>(child);
        }
    }
    return widgets;
}
} // namespace

class tst_WidgetLayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void higherLayersStackAbove();
    void blockingWidgetSitsOnABackdrop();
    void removingABlockingWidgetDeletesItsBackdrop();
    void baseWidgetIsReplaced();
    void itemsCountThroughTheLayers();
    void layersOutsideTheStackAreRefused_data();
    void layersOutsideTheStackAreRefused();

    void nearMissesAreRedirected_data();
    void nearMissesAreRedirected();
    void hiddenContainersHideTheirCandidates();
    void tiesKeepTheFirstCandidate();

    void formWidgetsGetMapLines();
    void dynamicFamiliesWriteOneLine();
    void illegalAndDuplicateNamesWriteNothing();

    void hoverStaysInsideItsParent_data();
    void hoverStaysInsideItsParent();
    void hoverWithoutVisualsStaysInvisible();

private:
    static QString ReadAll(const QString& Path);

    cUISettings* mSettings = nullptr;
    QTemporaryDir mDataRoot;
};

QString tst_WidgetLayers::ReadAll(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

void tst_WidgetLayers::initTestCase()
{
    cFontManager::Init(1.0f);
    mSettings = new cUISettings;
    gThemeColours = new cThemeColours;
    QVERIFY(mDataRoot.isValid());
    cFileLocations::SetDataRoot(mDataRoot.path() + QLatin1Char('/'));
}

void tst_WidgetLayers::cleanupTestCase()
{
    delete mSettings;
    delete gThemeColours;
    gThemeColours = nullptr;
}

void tst_WidgetLayers::higherLayersStackAbove()
{
    QWidget host;
    host.resize(200, 100);
    cLayeredWidgetLayout layers(host.rect(), &host);
    QWidget* a = new QWidget;
    QWidget* b = new QWidget;
    QWidget* c = new QWidget;
    layers.AddToLayer({a, QRect(0, 0, 10, 10), 4, false});
    layers.AddToLayer({b, QRect(0, 0, 10, 10), 2, false});
    layers.AddToLayer({c, QRect(0, 0, 10, 10), 4, false});
    host.show();
    QCOMPARE(Stack(&host), QList<QWidget*>({b, a, c}));
}

void tst_WidgetLayers::blockingWidgetSitsOnABackdrop()
{
    QWidget host;
    host.resize(300, 200);
    cLayeredWidgetLayout layers(host.rect(), &host);
    QWidget* below = new QWidget;
    layers.AddToLayer({below, host.rect(), 1, false});
    cClosable* popup = new cClosable;
    popup->setObjectName(QStringLiteral("X"));
    layers.AddToLayer({popup, QRect(100, 50, 100, 100), 13, true});
    host.show();

    cColouredWidget* backdrop = host.findChild<cColouredWidget*>(QStringLiteral("BlockingLayerWidget for X"));
    QVERIFY(backdrop != nullptr);
    QCOMPARE(popup->parentWidget(), backdrop);
    QCOMPARE(backdrop->geometry(), host.rect());
    QCOMPARE(backdrop->GetAlpha(), 170);
    QCOMPARE(Stack(&host).last(), backdrop);

    QTest::mouseClick(backdrop, Qt::LeftButton, {}, QPoint(20, 30));
    QCOMPARE(popup->mCloseRequests, QList<QPoint>({QPoint(20, 30)}));
}

void tst_WidgetLayers::removingABlockingWidgetDeletesItsBackdrop()
{
    QWidget host;
    cLayeredWidgetLayout layers(QRect(0, 0, 100, 100), &host);
    QWidget* popup = new QWidget;
    popup->setObjectName(QStringLiteral("Plain"));
    layers.AddToLayer({popup, QRect(10, 10, 20, 20), 5, true});
    QVERIFY(host.findChild<cColouredWidget*>() != nullptr);
    layers.RemoveFromLayer(popup);
    QVERIFY(host.findChild<cColouredWidget*>() == nullptr);
    QCOMPARE(popup->parentWidget(), &host);
    QVERIFY(popup->isHidden());
    QCOMPARE(layers.count(), 0);
    layers.RemoveFromLayer(popup);
}

void tst_WidgetLayers::baseWidgetIsReplaced()
{
    QWidget host;
    cLayeredWidgetLayout layers(QRect(0, 0, 100, 100), &host);
    QPointer<QWidget> first = new QWidget;
    QWidget* second = new QWidget;
    layers.SetBaseWidget(first);
    layers.SetBaseWidget(second);
    QVERIFY(first != nullptr);
    QVERIFY(first->isHidden());
    QCOMPARE(layers.count(), 1);
    QCOMPARE(layers.itemAt(0)->widget(), second);
    QCOMPARE(second->geometry(), QRect(0, 0, 100, 100));
}

void tst_WidgetLayers::itemsCountThroughTheLayers()
{
    QWidget host;
    cLayeredWidgetLayout layers(QRect(0, 0, 100, 100), &host);
    QWidget* top = new QWidget;
    layers.AddToLayer({new QWidget, QRect(), 0, false});
    layers.AddToLayer({top, QRect(), 5, false});
    layers.AddToLayer({new QWidget, QRect(), 0, false});
    QCOMPARE(layers.count(), 3);
    QCOMPARE(layers.itemAt(2)->widget(), top);
    QCOMPARE(layers.itemAt(3), nullptr);
    QCOMPARE(layers.takeAt(7), nullptr);
}

void tst_WidgetLayers::layersOutsideTheStackAreRefused_data()
{
    QTest::addColumn<int>("layer");
    QTest::newRow("above the top") << 18;
    QTest::newRow("negative") << -1;
}

void tst_WidgetLayers::layersOutsideTheStackAreRefused()
{
    QFETCH(int, layer);
    cTraceCapture traces;
    QWidget host;
    cLayeredWidgetLayout layers(QRect(0, 0, 100, 100), &host);
    QWidget* widget = new QWidget(&host);
    layers.AddToLayer({widget, QRect(0, 0, 10, 10), layer, false});
    QCOMPARE(layers.count(), 0);
    QVERIFY(!layers.Contains(widget));
    QCOMPARE(traces.CountErrors(QStringLiteral("Layer %1 or its widget is invalid").arg(layer)), 1);
    layers.AddToLayer({nullptr, QRect(), 1, false});
    QCOMPARE(layers.count(), 0);
}

void tst_WidgetLayers::nearMissesAreRedirected_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("redirected");
    QTest::addColumn<QPoint>("landing");
    QTest::newRow("5 left") << QPoint(45, 60) << true << QPoint(0, 10);
    QTest::newRow("6 left") << QPoint(44, 60) << false << QPoint();
    QTest::newRow("5 right") << QPoint(84, 60) << true << QPoint(29, 10);
    QTest::newRow("above right") << QPoint(82, 47) << true << QPoint(29, 0);
}

void tst_WidgetLayers::nearMissesAreRedirected()
{
    QFETCH(QPoint, press);
    QFETCH(bool, redirected);
    QFETCH(QPoint, landing);
    QWidget root;
    root.resize(200, 200);
    cRedirectTarget* target = new cRedirectTarget(&root);
    target->setGeometry(50, 50, 30, 30);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    cMouseRedirectingManager manager(&root);
    QMouseEvent event(QEvent::MouseButtonPress, press, root.mapToGlobal(press), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    manager.RedirectMousePressEvent(&event);
    QCOMPARE(manager.GetLastRedirection().mWidget == target, redirected);
    if (redirected)
    {
        // The redirected press arrives after the current event.
        QTRY_COMPARE(target->mPresses, QList<QPoint>({landing}));
    }
}

void tst_WidgetLayers::hiddenContainersHideTheirCandidates()
{
    QWidget root;
    QWidget* disabled = new QWidget(&root);
    QWidget* hidden = new QWidget(&root);
    cRedirectTarget* reachable = new cRedirectTarget(disabled);
    new cRedirectTarget(hidden);
    disabled->setEnabled(false);
    root.show();
    hidden->hide();
    cMouseRedirectingManager manager(&root);
    // A disabled container's own candidates stay disabled and so drop out.
    QCOMPARE(manager.ParseHierarchy(true), QList<QWidget*>());
    disabled->setEnabled(true);
    QCOMPARE(manager.ParseHierarchy(true), QList<QWidget*>({reachable}));
    QCOMPARE(manager.ParseHierarchy(false), QList<QWidget*>());
}

void tst_WidgetLayers::tiesKeepTheFirstCandidate()
{
    QWidget root;
    root.resize(200, 100);
    cRedirectTarget* first = new cRedirectTarget(&root);
    cRedirectTarget* second = new cRedirectTarget(&root);
    first->setGeometry(10, 10, 20, 20);
    second->setGeometry(40, 10, 20, 20);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    cMouseRedirectingManager manager(&root);
    // Both lie three pixels away.
    const sWidgetLocation nearest = manager.ConsumeEvent(root.mapToGlobal(QPoint(33, 20)), true);
    QCOMPARE(nearest.mWidget, first);
    QCOMPARE(nearest.mDelta.mDelta, 3u);
}

void tst_WidgetLayers::formWidgetsGetMapLines()
{
    cTraceCapture traces;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Main"));
    cSquishableWidget* form = new cSquishableWidget(&window, true, true);
    form->setObjectName(QStringLiteral("Form"));
    cValueWidget* gain = new cValueWidget(0, form);
    gain->setObjectName(QStringLiteral("mGain"));
    cSquishObjectMapBuilder builder(QStringLiteral("Window"), &window);
    builder.CreateObjectMap();

    const QString map = ReadAll(cFileLocations::SquishObjectMapFilePath());
    QVERIFY2(map.contains(QStringLiteral(":Form_Gain\t{name='Gain' type='cValueWidget' container=':Form'}\n")),
             qPrintable(map));
    // The form has no squishable parent: its descriptor names its own window title.
    QVERIFY(map.contains(QStringLiteral(":Form\t{name='Form' type='cSquishableWidget' windowTitle=''}\n")));
    const QString list = ReadAll(cFileLocations::SquishObjectListFilePath());
    QVERIFY(list.contains(QStringLiteral(
        "const Form_Gain = \"{name='Gain' type='cValueWidget' container='{name='Form' type='cSquishableWidget' "
        "windowTitle=''}'}\"\n")));
    QCOMPARE(traces.CountErrors(QStringLiteral("Object map won't be fully populated")), 1);

    // Another window's files join the shared ones; a run again rewrites its own.
    QWidget other;
    cSquishableWidget* panel = new cSquishableWidget(&other);
    panel->setObjectName(QStringLiteral("Panel"));
    cSquishObjectMapBuilder(QStringLiteral("Other"), &other).CreateObjectMap();
    builder.CreateObjectMap();
    const QString merged = ReadAll(cFileLocations::SquishObjectMapFilePath());
    QCOMPARE(merged.count(QStringLiteral(":Form_Gain\t")), 1);
    QCOMPARE(merged.count(QStringLiteral(":Panel\t")), 1);
}

void tst_WidgetLayers::dynamicFamiliesWriteOneLine()
{
    QWidget window;
    cSquishableWidget* form = new cSquishableWidget(&window, true, true);
    form->setObjectName(QStringLiteral("Keys"));
    for (UBYTE index = 0; index < 10; ++index)
    {
        (new cSquishableWidget(form))->SetDynamicName(QStringLiteral("Key"), index);
    }
    cSquishObjectMapBuilder builder(QStringLiteral("Dynamic"), &window);
    builder.CreateObjectMap();
    const QString map = ReadAll(builder.GetMapFilePath());
    QCOMPARE(map.count(QLatin1Char('\n')), 2);
    QVERIFY(map.contains(QStringLiteral(":Keys_Key[n]\t{name='Key0' type='cSquishableWidget' container=':Keys'}\n")));
    const QString list = ReadAll(builder.GetListFilePath());
    QCOMPARE(list.count(QStringLiteral("function ")), 1);
    QVERIFY(list.contains(QStringLiteral("function Keys_Key(Index) { return \"{name='Key\" + Index.toString() + "
                                         "\"' type='cSquishableWidget' container=':Keys'}\"}\n")));
}

void tst_WidgetLayers::illegalAndDuplicateNamesWriteNothing()
{
    cTraceCapture traces;
    QWidget window;
    cSquishableWidget* form = new cSquishableWidget(&window, true, true);
    form->setObjectName(QStringLiteral("Sets"));
    (new cSquishableWidget(form))->setObjectName(QStringLiteral("Bob's"));
    (new cSquishableWidget(form))->setObjectName(QStringLiteral("Twin"));
    (new cSquishableWidget(form))->setObjectName(QStringLiteral("Twin"));
    (new cSquishableWidget(form))->setObjectName(QStringLiteral("Rock & Roll"));
    new cSquishableWidget(form);
    cSquishObjectMapBuilder builder(QStringLiteral("Illegal"), &window);
    builder.CreateObjectMap();
    const QString map = ReadAll(builder.GetMapFilePath());
    QVERIFY(!map.contains(QStringLiteral("Bob")));
    QCOMPARE(map.count(QStringLiteral(":Sets_Twin\t")), 1);
    QVERIFY(map.contains(QStringLiteral(":Sets_RockAndRoll\t{name='Rock & Roll'")));
    QCOMPARE(traces.CountErrors(QStringLiteral("Object name has illegal characters")), 2);
    QCOMPARE(traces.CountErrors(QStringLiteral("Sets_Twin is a duplicate")), 1);
    QCOMPARE(traces.CountErrors(QStringLiteral("Unnamed Squishable object type: cSquishableWidget in Sets")), 1);
}

void tst_WidgetLayers::hoverStaysInsideItsParent_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<bool>("above");
    QTest::addColumn<QString>("edge");
    QTest::newRow("left edge") << QPoint(0, 50) << false << "left";
    QTest::newRow("right edge") << QPoint(299, 50) << false << "right";
    QTest::newRow("above the top") << QPoint(150, 2) << true << "top";
}

void tst_WidgetLayers::hoverStaysInsideItsParent()
{
    QFETCH(QPoint, anchor);
    QFETCH(bool, above);
    QFETCH(QString, edge);
    QWidget graph;
    graph.resize(300, 200);
    const sFontStyle style = cFontManager::Instance()->mWhiteStyle;
    cTVCCTextHover hover(style, style, &GAIN_FORMAT, &graph);
    hover.SetCCValue(0x8000, anchor.x(), anchor.y(), above, true);
    // The size follows the new texts; the place is set with it.
    QTRY_VERIFY(!hover.GetValueTextDisplay()->GetText().isEmpty());
    QTRY_COMPARE(hover.width(),
                 hover.GetValueTextDisplay()->sizeHint().width() + hover.GetUnitsTextDisplay()->sizeHint().width());
    if (edge == QLatin1String("left"))
    {
        QCOMPARE(hover.x(), 0);
    }
    else if (edge == QLatin1String("right"))
    {
        QCOMPARE(hover.x(), 300 - hover.width() - 1);
    }
    else
    {
        QCOMPARE(hover.y(), 0);
    }
}

void tst_WidgetLayers::hoverWithoutVisualsStaysInvisible()
{
    QWidget graph;
    graph.resize(300, 200);
    const sFontStyle style = cFontManager::Instance()->mWhiteStyle;
    cTVCCTextHover hover(style, style, &GAIN_FORMAT, &graph);
    hover.SetCCValue(0x8000, 100, 100, false, true);
    QTRY_VERIFY(!hover.GetValueTextDisplay()->GetText().isEmpty());
    const QString first = hover.GetValueTextDisplay()->GetText();
    hover.SetCCValue(0x9000, 120, 100, false, true);
    QTRY_VERIFY(hover.GetValueTextDisplay()->GetText() != first);
    QTRY_COMPARE(hover.x(), 120 - hover.width() / 2);
    QCOMPARE(hover.GetOpacity(), 0.0);

    // With visuals on, the next value fades in.
    hover.EnableVisuals(true);
    hover.SetDurations(1, 60000, 1);
    hover.SetCCValue(0xA000, 120, 100, false, true);
    QTRY_COMPARE(hover.GetOpacity(), 1.0);
}

CZ_TEST_MAIN(tst_WidgetLayers)
#include "tst_WidgetLayers.moc"
