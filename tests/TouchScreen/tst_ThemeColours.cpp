#include "TouchScreen/Core/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <cmath>
#include <limits>
#include <memory>

class tst_ThemeColours : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void coloursHoldTheirValues_data();
    void coloursHoldTheirValues();
    void onlyTheBlockingLayerIsTransparent();
    void recordsHoldTheirValues();
    void recordTypesAreRegisteredByName();
    void scaleFactorSignalsOnlyARealChange();
    void missingInstanceIsTracedAndGivesNothing();
    void qmlReadsTheThemeSingleton();

private:
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_ThemeColours::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    gThemeColours = new cThemeColours;
}

void tst_ThemeColours::cleanup()
{
    delete gThemeColours;
    gThemeColours = nullptr;
    mTraces.reset();
}

void tst_ThemeColours::coloursHoldTheirValues_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("mainThemeColour") << "mainThemeColour" << QColor(225, 225, 225);
    QTest::newRow("peqZeroLineColour") << "peqZeroLineColour" << QColor(255, 255, 255);
    QTest::newRow("tftActiveColour") << "tftActiveColour" << QColor(247, 173, 52);
    QTest::newRow("blockingLayerColour") << "blockingLayerColour" << QColor(0, 0, 0, 128);
    QTest::newRow("virtualSoundCheckColour") << "virtualSoundCheckColour" << QColor(255, 90, 0);
    QTest::newRow("panIndicatorColour") << "panIndicatorColour" << QColor(255, 0, 0);
    QTest::newRow("routingPostColour") << "routingPostColour" << QColor(180, 17, 204);
    QTest::newRow("routingPreColour") << "routingPreColour" << QColor(30, 240, 30);
    QTest::newRow("copyColour") << "copyColour" << QColor(0, 255, 0);
    QTest::newRow("pasteColour") << "pasteColour" << QColor(0, 0, 255);
    QTest::newRow("resetColour") << "resetColour" << QColor(255, 0, 0);
    QTest::newRow("listenColour") << "listenColour" << QColor(255, 255, 0);
    QTest::newRow("formBackgroundColour") << "formBackgroundColour" << QColor(130, 130, 130);
}

void tst_ThemeColours::coloursHoldTheirValues()
{
    QFETCH(QString, property);
    QFETCH(QColor, colour);
    QCOMPARE(gThemeColours->property(property.toLatin1().constData()).value<QColor>(), colour);
}

void tst_ThemeColours::onlyTheBlockingLayerIsTransparent()
{
    const QMetaObject* meta = gThemeColours->metaObject();
    int colours = 0;
    for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index)
    {
        const QMetaProperty property = meta->property(index);
        if (property.userType() != QMetaType::QColor)
        {
            continue;
        }
        ++colours;
        const int expectedAlpha = QByteArray(property.name()) == "blockingLayerColour" ? 128 : 255;
        QCOMPARE(property.read(gThemeColours).value<QColor>().alpha(), expectedAlpha);
    }
    QCOMPARE(colours, 13);
    const cListItemColours list = gThemeColours->GetListItem();
    QCOMPARE(list.GetOverwriteColour().alpha(), 255);
}

void tst_ThemeColours::recordsHoldTheirValues()
{
    const cGRGraphColours active = gThemeColours->GetGRGraphActive();
    QCOMPARE(active.GetMainLineColour(), QColor(255, 255, 255));
    QCOMPARE(active.GetMainLineWidth(), 2.0);
    QCOMPARE(active.GetFillColourBottom(), QColor(0, 0, 0));
    QCOMPARE(gThemeColours->GetGRGraphBypassed().GetFillColourBottom(), QColor(225, 225, 225));
    const cPEQGraphColours peq = gThemeColours->GetPEQGraphActive();
    QCOMPARE(peq.GetSideChainLPFBandColour(), QColor(255, 0, 0));
    QCOMPARE(peq.GetLmBandColour(), QColor(0, 255, 255));
    QCOMPARE(peq.GetHmBandColour(), QColor(0, 0, 255));
    QCOMPARE(gThemeColours->GetPEQGraphBypassed().GetHfBandColour(), QColor(127, 127, 127));
    QCOMPARE(gThemeColours->GetGraphLine().GetScaleMinor(), QColor(31, 31, 31));
    QCOMPARE(gThemeColours->GetRotaryColours().GetArcColour(), QColor(255, 0, 0));
    QCOMPARE(gThemeColours->GetLEDColours().GetMagenta(), QColor(255, 0, 255));
    const cListItemColours list = gThemeColours->GetListItem();
    QCOMPARE(list.GetSelectedColour(), QColor(0, 174, 239));
    QCOMPARE(list.GetHoldColour(), QColor(10, 90, 120));
    QCOMPARE(list.GetOverwriteColour(), QColor(196, 0, 0));
    QCOMPARE(list.GetRecallProgressColour(), QColor(0, 255, 0));
    QCOMPARE(gThemeColours->GetBankViewColours().GetSelectedStripBackground(), QColor(0, 255, 0));
    QCOMPARE(gThemeColours->GetAMMColours().GetAmm4(), QColor(127, 127, 127));
    QCOMPARE(gThemeColours->GetMajorSpacing(), 25.0);
    QCOMPARE(gThemeColours->GetMinorSpacing(), 8.0);
    QCOMPARE(gThemeColours->GetPanelGap(), 12.0);
    QCOMPARE(gThemeColours->GetMaxRoutingBarWidth(), 16.0);
    QVERIFY(gThemeColours->GetProductName().isEmpty());
}

void tst_ThemeColours::recordTypesAreRegisteredByName()
{
    for (const char* name : {"cLEDColours", "cRotaryColours", "cGRGraphColours", "cPEQGraphColours",
                             "cGraphLineColours", "cListItemColours", "cBankViewColours", "cAMMColours"})
    {
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    }
}

void tst_ThemeColours::scaleFactorSignalsOnlyARealChange()
{
    QSignalSpy spy(gThemeColours, &cThemeColours::scaleFactorChanged);
    QVERIFY(gThemeColours->setProperty("scaleFactor", 1.0));
    QCOMPARE(spy.count(), 0);
    gThemeColours->SetScaleFactor(1.5);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(gThemeColours->GetScaleFactor(), 1.5);
    gThemeColours->SetScaleFactor(1.5);
    QCOMPARE(spy.count(), 1);
    // A NaN never equals anything, itself included.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    gThemeColours->SetScaleFactor(nan);
    gThemeColours->SetScaleFactor(nan);
    QCOMPARE(spy.count(), 3);
    QVERIFY(std::isnan(gThemeColours->GetScaleFactor()));
}

void tst_ThemeColours::missingInstanceIsTracedAndGivesNothing()
{
    QCOMPARE(cThemeColours::Instance(), gThemeColours);
    QCOMPARE(mTraces->Errors().size(), 0);
    cThemeColours* kept = gThemeColours;
    gThemeColours = nullptr;
    QCOMPARE(cThemeColours::Instance(), nullptr);
    QCOMPARE(cThemeColours::SingletonProvider(nullptr, nullptr), nullptr);
    QCOMPARE(mTraces->CountErrors("gThemeColours is NULL"), 2);
    gThemeColours = kept;
}

void tst_ThemeColours::qmlReadsTheThemeSingleton()
{
    RegisterTouchScreenMetaTypes();
    QPointer<cThemeColours> theme(gThemeColours);
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.12\n"
                          "import ThemeColours 1.0\n"
                          "QtObject {\n"
                          "  property color active: Theme.tftActiveColour\n"
                          "  property color blocking: Theme.blockingLayerColour\n"
                          "  property color overwrite: Theme.listItem.overwriteColour\n"
                          "  property real lineWidth: Theme.grGraphActive.mainLineWidth\n"
                          "  property color ledCyan: Theme.ledColours.cyan\n"
                          "  property real scale: Theme.scaleFactor\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("active").value<QColor>(), QColor(247, 173, 52));
        QCOMPARE(object->property("blocking").value<QColor>(), QColor(0, 0, 0, 128));
        QCOMPARE(object->property("overwrite").value<QColor>(), QColor(196, 0, 0));
        QCOMPARE(object->property("lineWidth").toDouble(), 2.0);
        QCOMPARE(object->property("ledCyan").value<QColor>(), QColor(0, 255, 255));
        gThemeColours->SetScaleFactor(2.0);
        QCOMPARE(object->property("scale").toDouble(), 2.0);
    }
    // The engine is gone; the program entry still owns the instance.
    QVERIFY(!theme.isNull());
}

CZ_TEST_MAIN(tst_ThemeColours)
#include "tst_ThemeColours.moc"
