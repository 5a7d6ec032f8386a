#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTEditor/ApplicationLauncher.h"
#include "QZTEditor/OfflineSystemManager.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

// The offline set-up as the settings hold it, and what each change stores.
class tst_OfflineSystemManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void freshSettingsGiveRX64KS1NoCardsAndTheDialog();
    void storedCardListsSelectRows_data();
    void storedCardListsSelectRows();
    void newCardMarkerMakesEXLinkWinForIdent27();
    void storedModelsSelectRows_data();
    void storedModelsSelectRows();
    void offlineSetupStoresModelsAndCardsAndRestarts_data();
    void offlineSetupStoresModelsAndCardsAndRestarts();
    void missingCardObjectsStoreNoCard();
    void rebuiltRackIdentifiesAsTheChosenModel_data();
    void rebuiltRackIdentifiesAsTheChosenModel();
    void basicSetupStoresAndSignalsInOrder();
    void expanderSetupStoresAndReloads();
    void expanderSetupWithMissingCardsLeavesSlotsEmpty();
    void expanderSetupOfUnknownPortStoresOnly();
    void portsOutsideTheirRangesAreTracedAndHaveNoCard_data();
    void portsOutsideTheirRangesAreTracedAndHaveNoCard();
    void showInitialSetupIsReadEachTime();
    void pageChoicesFromQmlWithoutChoiceStoreNoCard();

private:
    static QList<int> OptionCardRows(const cOfflineSystemManager& manager);
    static QString MarkerPath() { return QDir(cFileLocations::DataDirectory()).filePath("AllowNewOptionCards"); }
};

QList<int> tst_OfflineSystemManager::OptionCardRows(const cOfflineSystemManager& manager)
{
    QList<int> rows;
    for (int port = 1; port <= cOfflineSystemManager::NUMBER_OF_IO_PORTS; ++port)
    {
        rows.append(manager.currentOptionCardIndex(port));
    }
    return rows;
}

void tst_OfflineSystemManager::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_OfflineSystemManager"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QVERIFY(QDir().mkpath(cFileLocations::DataDirectory()));
    cOfflineSystemManager::RegisterQmlType();
}

void tst_OfflineSystemManager::init()
{
    QSettings().clear();
    QFile::remove(MarkerPath());
    cApplicationLauncher::mRestartApplication = false;
}

void tst_OfflineSystemManager::cleanupTestCase()
{
    cApplicationLauncher::mRestartApplication = false;
    cDiscovery::DeleteInstance();
    cSurfaceDiscovery::DeleteInstance();
}

void tst_OfflineSystemManager::freshSettingsGiveRX64KS1NoCardsAndTheDialog()
{
    const cOfflineSystemManager manager;
    QCOMPARE(manager.currentMixRackType(), 3);
    QCOMPARE(manager.GetCurrentMixRackUnitType(), UNIT_TYPE_RX64);
    QCOMPARE(manager.currentSurfaceType(), 0);
    QCOMPARE(manager.GetCurrentSurfaceUnitType(), UNIT_TYPE_KS1);
    QVERIFY(manager.showInitialSetup());
    // The stored default "0" is no I/O port card.
    QCOMPARE(OptionCardRows(manager), QList<int>({-1, -1, -1, -1, -1}));
    QCOMPARE(manager.GetIOPortCardIdents(), QList<UBYTE>({0, 0, 0, 0, 0}));
    for (int port = 0; port < cOfflineSystemManager::NUMBER_OF_EX32_PORTS; ++port)
    {
        QVERIFY(!manager.currentEX32Connected(port));
        for (int slot = 0; slot < cOfflineSystemManager::NUMBER_OF_EX32_SLOTS; ++slot)
        {
            QCOMPARE(manager.currentEX32CardIndex(port, slot), 0);
        }
    }
}

void tst_OfflineSystemManager::storedCardListsSelectRows_data()
{
    QTest::addColumn<QStringList>("rack");
    QTest::addColumn<QStringList>("surface");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<UBYTE>>("idents");

    QTest::newRow("cards") << QStringList{"3", "4", "3f"} << QStringList{"b", "22"} << QList<int>{1, 2, 0, 5, 18}
                           << QList<UBYTE>{3, 4, 63, 11, 34};
    QTest::newRow("upper case") << QStringList{"1A", "3F", "3f"} << QStringList{"3f", "3f"}
                                << QList<int>{15, 0, 0, 0, 0} << QList<UBYTE>{26, 63, 63, 63, 63};
    QTest::newRow("ident 27 without marker") << QStringList{"1b", "3f", "3f"} << QStringList{"3f", "3f"}
                                             << QList<int>{16, 0, 0, 0, 0} << QList<UBYTE>{27, 63, 63, 63, 63};
    QTest::newRow("not hexadecimal reads as 0") << QStringList{"zz", "3", "3"} << QStringList{"3", "3"}
                                                << QList<int>{-1, 1, 1, 1, 1} << QList<UBYTE>{0, 3, 3, 3, 3};
    QTest::newRow("unknown card") << QStringList{"99", "3", "3"} << QStringList{"3", "3"} << QList<int>{-1, 1, 1, 1, 1}
                                  << QList<UBYTE>{0, 3, 3, 3, 3};
    // A short stored list must not read past its end: the ports it lacks get no card.
    QTest::newRow("short rack list") << QStringList{"3"} << QStringList{"4", "b"} << QList<int>{1, 2, 5, 0, 0}
                                     << QList<UBYTE>{3, 4, 11, 63, 63};
    QTest::newRow("empty lists") << QStringList{} << QStringList{} << QList<int>{0, 0, 0, 0, 0}
                                 << QList<UBYTE>{63, 63, 63, 63, 63};
}

void tst_OfflineSystemManager::storedCardListsSelectRows()
{
    QFETCH(QStringList, rack);
    QFETCH(QStringList, surface);
    QFETCH(QList<int>, rows);
    QFETCH(QList<UBYTE>, idents);
    {
        QSettings settings;
        settings.setValue(SETTINGS_MIX_RACK_OPTION_CARDS, rack);
        settings.setValue(SETTINGS_SURFACE_OPTION_CARDS, surface);
    }
    const cOfflineSystemManager manager;
    QCOMPARE(OptionCardRows(manager), rows);
    QCOMPARE(manager.GetIOPortCardIdents(), idents);
}

void tst_OfflineSystemManager::newCardMarkerMakesEXLinkWinForIdent27()
{
    QSettings().setValue(SETTINGS_MIX_RACK_OPTION_CARDS, QStringList{"1b", "3f", "3f"});
    QFile marker(MarkerPath());
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();

    cOfflineSystemManager manager;
    QCOMPARE(manager.GetIOPortCardTypes()->count(), 20);
    QCOMPARE(manager.GetIOPortCardTypes()->get(19)->property("name").toString(), QStringLiteral("EXLink"));
    QCOMPARE(manager.currentOptionCardIndex(1), 19);
    QCOMPARE(manager.GetIOPortCardIdents().first(), UBYTE(27));
}

void tst_OfflineSystemManager::storedModelsSelectRows_data()
{
    QTest::addColumn<int>("rackType");
    QTest::addColumn<int>("surfaceType");
    QTest::addColumn<int>("rackRow");
    QTest::addColumn<int>("surfaceRow");

    QTest::newRow("RX0 KS-1") << 7 << 9 << 0 << 0;
    QTest::newRow("RX32 KS-3") << 1 << 11 << 1 << 2;
    QTest::newRow("RXC64 KC-3") << 6 << 14 << 6 << 5;
    QTest::newRow("surface type as rack") << 9 << 3 << -1 << -1;
    QTest::newRow("unknown models") << 8 << 15 << -1 << -1;
}

void tst_OfflineSystemManager::storedModelsSelectRows()
{
    QFETCH(int, rackType);
    QFETCH(int, surfaceType);
    QFETCH(int, rackRow);
    QFETCH(int, surfaceRow);
    {
        QSettings settings;
        settings.setValue(SETTINGS_MIX_RACK_ID, rackType);
        settings.setValue(SETTINGS_CONSOLE_ID, surfaceType);
    }
    const cOfflineSystemManager manager;
    QCOMPARE(manager.currentMixRackType(), rackRow);
    QCOMPARE(manager.currentSurfaceType(), surfaceRow);
    QCOMPARE(int(manager.GetCurrentMixRackUnitType()), rackType);
}

void tst_OfflineSystemManager::offlineSetupStoresModelsAndCardsAndRestarts_data()
{
    QTest::addColumn<int>("rackType");
    QTest::addColumn<int>("surfaceType");
    QTest::addColumn<QList<UBYTE>>("idents");
    QTest::addColumn<QStringList>("rack");
    QTest::addColumn<QStringList>("surface");

    QTest::newRow("all ports") << 2 << 10 << QList<UBYTE>{3, 4, 17, 11, 34} << QStringList{"3", "4", "11"}
                               << QStringList{"b", "22"};
    // The combined racks have only port 1, the compact surfaces only port 4.
    QTest::newRow("combined rack") << 5 << 9 << QList<UBYTE>{3, 4, 17, 11, 34} << QStringList{"3", "3f", "3f"}
                                   << QStringList{"b", "22"};
    QTest::newRow("compact surface") << 3 << 13 << QList<UBYTE>{3, 4, 17, 11, 34} << QStringList{"3", "4", "11"}
                                     << QStringList{"b", "3f"};
    QTest::newRow("short list") << 3 << 9 << QList<UBYTE>{25} << QStringList{"19", "3f", "3f"}
                                << QStringList{"3f", "3f"};
}

void tst_OfflineSystemManager::offlineSetupStoresModelsAndCardsAndRestarts()
{
    QFETCH(int, rackType);
    QFETCH(int, surfaceType);
    QFETCH(QList<UBYTE>, idents);
    QFETCH(QStringList, rack);
    QFETCH(QStringList, surface);

    cOfflineSystemManager manager;
    QSignalSpy rackChanged(&manager, &cOfflineSystemManager::currentMixRackTypeChanged);
    manager.setOfflineSetup(eUnitType(rackType), eUnitType(surfaceType), idents);

    const QSettings settings;
    QCOMPARE(settings.value(SETTINGS_MIX_RACK_ID).toInt(), rackType);
    QCOMPARE(settings.value(SETTINGS_CONSOLE_ID).toInt(), surfaceType);
    QCOMPARE(settings.value(SETTINGS_MIX_RACK_OPTION_CARDS).toStringList(), rack);
    QCOMPARE(settings.value(SETTINGS_SURFACE_OPTION_CARDS).toStringList(), surface);
    QCOMPARE(int(manager.GetCurrentMixRackUnitType()), rackType);
    QCOMPARE(rackChanged.count(), 1);
    QVERIFY(cApplicationLauncher::mRestartApplication);

    // The next pass builds from what was stored.
    const cOfflineSystemManager next;
    QCOMPARE(int(next.GetCurrentSurfaceUnitType()), surfaceType);
    QCOMPARE(QStringList(rack + surface),
             [&next]
             {
                 QStringList texts;
                 for (UBYTE ident : next.GetIOPortCardIdents())
                 {
                     texts.append(QString::number(ident, 16));
                 }
                 return texts;
             }());
}

void tst_OfflineSystemManager::missingCardObjectsStoreNoCard()
{
    cOfflineSystemManager manager;
    auto* card = qobject_cast<cIOPortCardType*>(manager.GetIOPortCardTypes()->get(5));
    QVERIFY(card != nullptr);
    manager.setOfflineSetup(UNIT_TYPE_RX64, UNIT_TYPE_KS2, card, nullptr, card, nullptr, nullptr);

    const QSettings settings;
    QCOMPARE(settings.value(SETTINGS_MIX_RACK_OPTION_CARDS).toStringList(), QStringList({"b", "3f", "b"}));
    QCOMPARE(settings.value(SETTINGS_SURFACE_OPTION_CARDS).toStringList(), QStringList({"3f", "3f"}));
    QVERIFY(cApplicationLauncher::mRestartApplication);
}

void tst_OfflineSystemManager::rebuiltRackIdentifiesAsTheChosenModel_data()
{
    QTest::addColumn<int>("rackType");

    QTest::newRow("RX32") << int(UNIT_TYPE_RX32);
    QTest::newRow("RXC48") << int(UNIT_TYPE_RXC48);
    QTest::newRow("RX0") << int(UNIT_TYPE_RX0);
}

void tst_OfflineSystemManager::rebuiltRackIdentifiesAsTheChosenModel()
{
    QFETCH(int, rackType);
    cOfflineSystemManager manager;
    manager.setOfflineSetup(eUnitType(rackType), UNIT_TYPE_KS1, manager.GetIOPortCardIdents());
    QVERIFY(cApplicationLauncher::mRestartApplication);

    // What the restarted pass builds.
    const cRouterFixture router;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cNonVolatileStorageManager storage(folder.filePath("sram"), 0x200000, false, true);
    const cKRIdentification rack(nullptr, storage);
    QCOMPARE(int(rack.GetUnitType()), rackType);
}

void tst_OfflineSystemManager::basicSetupStoresAndSignalsInOrder()
{
    cOfflineSystemManager manager;
    QStringList order;
    connect(&manager, &cOfflineSystemManager::currentMixRackTypeChanged, this,
            [&order](int row) { order << QStringLiteral("rack %1").arg(row); });
    connect(&manager, &cOfflineSystemManager::currentSurfaceTypeChanged, this,
            [&order](int row) { order << QStringLiteral("surface %1").arg(row); });
    connect(&manager, &cOfflineSystemManager::setupSelected, this, [&order] { order << QStringLiteral("selected"); });

    manager.setBasicOfflineSetup(UNIT_TYPE_RX48, UNIT_TYPE_KC1, false);

    QCOMPARE(order, QStringList({"rack 2", "surface 3", "selected"}));
    const QSettings settings;
    QCOMPARE(settings.value(SETTINGS_MIX_RACK_ID).toInt(), int(UNIT_TYPE_RX48));
    QCOMPARE(settings.value(SETTINGS_CONSOLE_ID).toInt(), int(UNIT_TYPE_KC1));
    QCOMPARE(settings.value(SETTINGS_SHOW_INITIAL_SETUP).toBool(), false);
    QVERIFY(!settings.contains(SETTINGS_MIX_RACK_OPTION_CARDS));
    QVERIFY(!cApplicationLauncher::mRestartApplication);
}

void tst_OfflineSystemManager::expanderSetupStoresAndReloads()
{
    cOfflineSystemManager manager;
    auto card = [&manager](int row) { return qobject_cast<cEX32Card*>(manager.GetEX32CardTypes()->get(row)); };
    manager.setEX32Setup(1, true, card(1), card(2), card(3), card(4));

    const QSettings settings;
    QVERIFY(settings.value(QStringLiteral("EX32 1 Connected")).toBool());
    QCOMPARE(settings.value(QStringLiteral("EX32 1/Slot 0 CardId")).toUInt(), 3u);
    QCOMPARE(settings.value(QStringLiteral("EX32 1/Slot 3 CardId")).toUInt(), 2u);
    QVERIFY(manager.currentEX32Connected(1));
    QVERIFY(!manager.currentEX32Connected(0));
    QCOMPARE(manager.currentEX32CardIndex(1, 0), 1);
    QCOMPARE(manager.currentEX32CardIndex(1, 3), 4);
    QVERIFY(!cApplicationLauncher::mRestartApplication);
}

void tst_OfflineSystemManager::expanderSetupWithMissingCardsLeavesSlotsEmpty()
{
    cOfflineSystemManager manager;
    auto* digitalIn = qobject_cast<cEX32Card*>(manager.GetEX32CardTypes()->get(1));
    manager.setEX32Setup(2, true, nullptr, digitalIn, nullptr, nullptr);

    QCOMPARE(QSettings().value(QStringLiteral("EX32 2/Slot 0 CardId")).toUInt(), 0u);
    QCOMPARE(manager.currentEX32CardIndex(2, 0), 0);
    QCOMPARE(manager.currentEX32CardIndex(2, 1), 1);
}

void tst_OfflineSystemManager::expanderSetupOfUnknownPortStoresOnly()
{
    QSettings().setValue(QStringLiteral("EX32 0 Connected"), true);
    cOfflineSystemManager manager;
    QSettings().setValue(QStringLiteral("EX32 0 Connected"), false);
    manager.setEX32Setup(3, true, nullptr, nullptr, nullptr, nullptr);

    QVERIFY(QSettings().value(QStringLiteral("EX32 3 Connected")).toBool());
    // Ports 0 to 2 are read again all the same.
    QVERIFY(!manager.currentEX32Connected(0));
}

void tst_OfflineSystemManager::portsOutsideTheirRangesAreTracedAndHaveNoCard_data()
{
    QTest::addColumn<int>("ioPort");
    QTest::addColumn<int>("expanderPort");
    QTest::addColumn<int>("slot");

    QTest::newRow("below") << 0 << -1 << -1;
    QTest::newRow("above") << 6 << 3 << 4;
}

void tst_OfflineSystemManager::portsOutsideTheirRangesAreTracedAndHaveNoCard()
{
    QFETCH(int, ioPort);
    QFETCH(int, expanderPort);
    QFETCH(int, slot);
    QSettings().setValue(SETTINGS_MIX_RACK_OPTION_CARDS, QStringList{"3", "3", "3"});
    const cTraceCapture traces;
    const cOfflineSystemManager manager;

    QCOMPARE(manager.currentOptionCardIndex(ioPort), -1);
    QVERIFY(!manager.currentEX32Connected(expanderPort));
    QCOMPARE(manager.currentEX32CardIndex(expanderPort, 0), -1);
    QCOMPARE(manager.currentEX32CardIndex(0, slot), -1);
    QCOMPARE(traces.CountErrors(QStringLiteral("out of range")), 4);
}

void tst_OfflineSystemManager::showInitialSetupIsReadEachTime()
{
    cOfflineSystemManager manager;
    QSignalSpy changed(&manager, &cOfflineSystemManager::showInitialSetupChanged);
    QSettings().setValue(SETTINGS_SHOW_INITIAL_SETUP, false);
    QVERIFY(!manager.showInitialSetup());

    manager.setShowInitialSetup(true);
    QVERIFY(QSettings().value(SETTINGS_SHOW_INITIAL_SETUP).toBool());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toBool(), true);
}

// The offline set-up page hands over nothing for a combo without a choice
// (its row -1); that port or slot gets no card.
void tst_OfflineSystemManager::pageChoicesFromQmlWithoutChoiceStoreNoCard()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml 2.15\n"
        "import TVQml 1.0\n"
        "OfflineSystemManager {\n"
        "  function apply() {\n"
        "    setEX32Setup(2, true, ex32CardTypes.get(3), ex32CardTypes.get(-1), null, ex32CardTypes.get(1))\n"
        "    setOfflineSetup(2, 10, ioPortCardTypes.get(1), ioPortCardTypes.get(-1), null,\n"
        "                    ioPortCardTypes.get(5), ioPortCardTypes.get(18))\n"
        "  }\n"
        "}\n",
        QUrl());
    QScopedPointer<QObject> page(component.create());
    QVERIFY2(page != nullptr, qPrintable(component.errorString()));
    QVERIFY(QMetaObject::invokeMethod(page.data(), "apply"));

    const QSettings settings;
    QVERIFY(settings.value(QStringLiteral("EX32 2 Connected")).toBool());
    QCOMPARE(settings.value(QStringLiteral("EX32 2/Slot 0 CardId")).toUInt(), 1u);
    QCOMPARE(settings.value(QStringLiteral("EX32 2/Slot 1 CardId")).toUInt(), 0u);
    QCOMPARE(settings.value(QStringLiteral("EX32 2/Slot 2 CardId")).toUInt(), 0u);
    QCOMPARE(settings.value(QStringLiteral("EX32 2/Slot 3 CardId")).toUInt(), 3u);
    QCOMPARE(settings.value(SETTINGS_MIX_RACK_ID).toInt(), 2);
    QCOMPARE(settings.value(SETTINGS_CONSOLE_ID).toInt(), 10);
    QCOMPARE(settings.value(SETTINGS_MIX_RACK_OPTION_CARDS).toStringList(), QStringList({"3", "3f", "3f"}));
    QCOMPARE(settings.value(SETTINGS_SURFACE_OPTION_CARDS).toStringList(), QStringList({"b", "22"}));
    QVERIFY(cApplicationLauncher::mRestartApplication);
}

CZ_TEST_GUILESS_MAIN(tst_OfflineSystemManager)
#include "tst_OfflineSystemManager.moc"
