#include "QZTCommon/QZTDefines.h"
#include "TestMain.h"

#include <QSettings>
#include <QTemporaryDir>

// The settings file is shared with other versions of the program, so every
// key keeps its exact spelling and a missing key reads as its default.
class tst_SettingsKeys : public QObject
{
    Q_OBJECT

private slots:
    void keysAreSpelledAsStored_data();
    void keysAreSpelledAsStored();
    void missingKeysReadAsTheirDefaults();
};

void tst_SettingsKeys::keysAreSpelledAsStored_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("rack") << SETTINGS_MIX_RACK_ID << "Setup/MixRackID";
    QTest::newRow("surface") << SETTINGS_CONSOLE_ID << "Setup/ConsoleID";
    QTest::newRow("rack cards") << SETTINGS_MIX_RACK_OPTION_CARDS << "Setup/MixRackOptionCards";
    QTest::newRow("surface cards") << SETTINGS_SURFACE_OPTION_CARDS << "Setup/SurfaceOptionCards";
    QTest::newRow("expander") << SETTINGS_EXPANDER_CONNECTED.arg(2) << "EX32 2 Connected";
    QTest::newRow("expander slot") << SETTINGS_EXPANDER_SLOT_CARD_ID.arg(2).arg(3) << "EX32 2/Slot 3 CardId";
    QTest::newRow("initial set-up") << SETTINGS_SHOW_INITIAL_SETUP << "Setup/ShowInitialSetup";
    QTest::newRow("USB drive") << SETTINGS_USB_DRIVE << "Setup/USBDrive";
    QTest::newRow("main window") << SETTINGS_MAIN_WINDOW_GEOMETRY << "MainWindowGeometry";
    QTest::newRow("windowed") << SETTINGS_WINDOWED_TOUCHSCREEN << "Windowed Touchscreen";
    QTest::newRow("windowed geometry") << SETTINGS_WINDOWED_TOUCHSCREEN_GEOMETRY << "Windowed Touchscreen Geometry";
    QTest::newRow("windowed size") << SETTINGS_WINDOWED_TOUCHSCREEN_SIZE << "Windowed Touchscreen Size";
    QTest::newRow("bank index") << SETTINGS_SELECTED_BANK_INDEX << "SelectedBankIndex";
    QTest::newRow("bank visible") << SETTINGS_SELECTED_BANK_VISIBLE << "SelectedBankVisible";
    QTest::newRow("last unit") << SETTINGS_LAST_CONNECTED_UNIT << "Last Connected Unit";
    QTest::newRow("rack controllers") << SETTINGS_INHIBIT_RACK_CONTROLLERS << "Inhibit RurOdaz Controllers";
    QTest::newRow("surface controllers") << SETTINGS_INHIBIT_SURFACE_CONTROLLERS << "Inhibit Surface Controllers";
}

void tst_SettingsKeys::keysAreSpelledAsStored()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QCOMPARE(key, text);
}

void tst_SettingsKeys::missingKeysReadAsTheirDefaults()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QSettings settings(folder.filePath("empty.ini"), QSettings::IniFormat);
    QCOMPARE(settings.value(SETTINGS_MIX_RACK_ID, SETTINGS_MIX_RACK_ID_DEFAULT).toInt(), 3);
    QCOMPARE(settings.value(SETTINGS_CONSOLE_ID, SETTINGS_CONSOLE_ID_DEFAULT).toInt(), 9);
    QCOMPARE(settings.value(SETTINGS_SHOW_INITIAL_SETUP, SETTINGS_SHOW_INITIAL_SETUP_DEFAULT).toBool(), true);
    QCOMPARE(settings.value(SETTINGS_EXPANDER_CONNECTED.arg(0), SETTINGS_EXPANDER_CONNECTED_DEFAULT).toBool(), false);
    QCOMPARE(settings.value(SETTINGS_SELECTED_BANK_INDEX, SETTINGS_SELECTED_BANK_INDEX_DEFAULT).toInt(), -1);
    QCOMPARE(settings.value(SETTINGS_WINDOWED_TOUCHSCREEN, SETTINGS_WINDOWED_TOUCHSCREEN_DEFAULT).toBool(), false);
    QCOMPARE(settings.value(SETTINGS_INHIBIT_RACK_CONTROLLERS, SETTINGS_INHIBIT_CONTROLLERS_DEFAULT).toBool(), true);
    QCOMPARE(settings.value(SETTINGS_LAST_CONNECTED_UNIT, SETTINGS_LAST_CONNECTED_UNIT_DEFAULT).toString(),
             QStringLiteral("Custom"));
}

CZ_TEST_GUILESS_MAIN(tst_SettingsKeys)
#include "tst_SettingsKeys.moc"
