#include "QZTCommon/QZTDefines.h"
#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/LayerSwitchDriver.h"
#include "Surface/Core/RadioSwitchManager.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SurfaceMeterDisplayDriver.h"
#include "Surface/Core/SwitchDriver.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/SystemBuilder.h"

#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <QSettings>
#include <memory>

class tst_SwitchLEDUSBDriver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void consoleIdChoosesTheSurfaceModel_data();
    void consoleIdChoosesTheSurfaceModel();
    void compactModelHasItsControls();
    void newDriverShowsEverythingOff();
    void selectKeyLatchesOnTheActionTick();
    void phantomPowerTogglesOnlyWhenHeld();
    void meterBarsAreDrawnIntoTheImage();
    void meterLevelsMapOntoTheBars_data();
    void meterLevelsMapOntoTheBars();
    void stripsOutsideTheSurfaceAreRefused();
    void viewKeysBehaveAsRadioButtons();
    void radioManagerRefusesAKeyItLacks();
    void registersWithTheUSBManagerForOneSetup();
    void discoveryReadsTheBoardOnlyWithADevice();
    void stripRotaryLEDsAreRegisteredWithTheirRotaries_data();
    void stripRotaryLEDsAreRegisteredWithTheirRotaries();
    void newSubscriberOfALayerKeyLearnsItIsOn();
    void layerKeyWrittenOffReportsOnce();

private:
    static constexpr UWORD SWITCH_VALUE = 0x1000;

    static cNetObject* Find(const char* name) { return gRegistryRouter->FindLocalObject(name); }

    void Build(int consoleId);
    void Settle();
    void Tick();

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardware;
    std::unique_ptr<cDiagnosticModeManager> mDiagnostics;
    std::unique_ptr<cSwitchLEDUSBDriver> mDriver;
    std::unique_ptr<cTestControl> mWatcher;
};

void tst_SwitchLEDUSBDriver::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mWatcher = std::make_unique<cTestControl>("Test Watcher", 1);
}

void tst_SwitchLEDUSBDriver::cleanup()
{
    mDriver.reset();
    mDiagnostics.reset();
    mHardware.reset();
    mWatcher.reset();
    mTraces.reset();
    mRouter.reset();
    QSettings().remove(SETTINGS_CONSOLE_ID);
}

void tst_SwitchLEDUSBDriver::Build(int consoleId)
{
    if (consoleId < 0)
    {
        QSettings().remove(SETTINGS_CONSOLE_ID);
    }
    else
    {
        QSettings().setValue(SETTINGS_CONSOLE_ID, consoleId);
    }
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    mDiagnostics = std::make_unique<cDiagnosticModeManager>("Diagnostic Mode Manager", *mHardware);
    mDriver = std::make_unique<cSwitchLEDUSBDriver>(*mHardware, nullptr, mHardware->IsKCSurface(), mDiagnostics.get());
    Settle();
}

// Delivers until the builder has made every queued link.
void tst_SwitchLEDUSBDriver::Settle()
{
    for (int pass = 0; pass < 100; ++pass)
    {
        mRouter->DeliverPending();
        if (mRouter->Buffered() == 0 && !gSystemBuilder->IsBusy())
        {
            return;
        }
    }
    QFAIL("the builder did not settle");
}

void tst_SwitchLEDUSBDriver::Tick()
{
    gRegistryRouter->RegistryTick();
    mRouter->DeliverPending();
}

void tst_SwitchLEDUSBDriver::consoleIdChoosesTheSurfaceModel_data()
{
    QTest::addColumn<int>("consoleId");
    QTest::addColumn<int>("unitType");
    QTest::addColumn<int>("strips");
    QTest::addColumn<int>("softKeys");
    QTest::addColumn<char>("board");
    QTest::newRow("no setting") << -1 << int(UNIT_TYPE_KS1) << 20 << 26 << '6';
    QTest::newRow("99") << 99 << int(UNIT_TYPE_KS1) << 20 << 26 << '6';
    QTest::newRow("KS-3") << 11 << int(UNIT_TYPE_KS3) << 36 << 26 << '3';
    QTest::newRow("KC-2") << 13 << int(UNIT_TYPE_KC2) << 20 << 19 << 'U';
}

void tst_SwitchLEDUSBDriver::consoleIdChoosesTheSurfaceModel()
{
    QFETCH(int, consoleId);
    QFETCH(int, unitType);
    QFETCH(int, strips);
    QFETCH(int, softKeys);
    QFETCH(char, board);
    Build(consoleId);

    QCOMPARE(char(mHardware->GetBoardIdentifier()), board);
    QCOMPARE(int(mHardware->GetUnitType()), unitType);
    QCOMPARE(int(mDriver->GetNumberOfStrips()), strips);
    QCOMPARE(mDriver->GetNumberOfSoftKeys(), softKeys);
    QVERIFY(Find(qPrintable(QString::asprintf("Control Surface Channel %02d Select Switch", strips))));
    QVERIFY(!Find(qPrintable(QString::asprintf("Control Surface Channel %02d Select Switch", strips + 1))));
    QVERIFY(Find(qPrintable(QString::asprintf("Control Surface User %02d LED", softKeys))));
    QVERIFY(!Find(qPrintable(QString::asprintf("Control Surface User %02d Switch", softKeys + 1))));
    // The bank manager links to it: the editor's start-up needs it on every model.
    QVERIFY(Find("Control Surface GEQ Fader Flip Switch"));
    QVERIFY(Find("Control Surface Main Meter Mono"));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_SwitchLEDUSBDriver::compactModelHasItsControls()
{
    Build(13);
    QCOMPARE(mHardware->GetBankList(), std::vector<eBank>({BANK_LEFT, BANK_RIGHT}));
    QCOMPARE(mHardware->GetNumberOfAnalogueInputs(), 6);
    QVERIFY(Find("Control Surface Fader Bank 01 Radio Switch Manager"));
    QVERIFY(Find("Control Surface Fader Bank 03 Radio Switch Manager"));
    QVERIFY(!Find("Control Surface Fader Bank 02 Radio Switch Manager"));
    QVERIFY(!Find("Control Surface Fader Bank 02 Layer 01 Switch"));
    QVERIFY(Find("Control Surface Fader Bank 03 Layer 06 Switch"));

    // A control the model lacks exists on a key that is never pressed.
    QVERIFY(Find("Control Surface 48V Switch"));
    cSwitchDriver* phantom = mDriver->FindSwitch("Control Surface 48V Switch");
    QVERIFY(phantom);
    mDriver->GetSwitchImage()[44] = UBYTE(~0x80);
    for (int read = 0; read < 30; ++read)
    {
        phantom->ReadSwitch();
    }
    QVERIFY(phantom->GetValue());
    QCOMPARE(int(mDriver->GetLEDImage()[128]), 0xFF);
}

void tst_SwitchLEDUSBDriver::newDriverShowsEverythingOff()
{
    Build(9);
    const UBYTE* leds = mDriver->GetLEDImage();
    for (int strip = 0; strip < 20; ++strip)
    {
        const cSwitchLEDUSBDriver::sStripRecord* record = mDriver->GetStripRecord(UBYTE(strip));
        QVERIFY(record);
        // Bit 6 of a large model's gain-reduction byte is no LED and is written 0.
        QCOMPARE(leds[record->mGRByte] & 0x7F, 0x3F);
        QVERIFY(!mDriver->GetChannelPeakLED(UBYTE(strip)));
    }
    for (int byte = 0; byte < cSwitchLEDUSBDriver::SWITCH_IMAGE_SIZE; ++byte)
    {
        QCOMPARE(int(mDriver->GetSwitchImage()[byte]), 0xFF);
    }
    QVERIFY(!mDriver->GetSwitchValue(52, 0x01));
}

void tst_SwitchLEDUSBDriver::selectKeyLatchesOnTheActionTick()
{
    Build(13);
    cNetObject* select = Find("Control Surface Channel 01 Select Switch");
    QVERIFY(select);
    mWatcher->Subscribe(*select, SWITCH_VALUE, false);
    mRouter->DeliverPending();
    Tick(); // the first tick only stores the values
    UBYTE* switches = mDriver->GetSwitchImage();
    const UBYTE* leds = mDriver->GetLEDImage();

    switches[19] = UBYTE(switches[19] & ~0x04);
    Tick();
    QCOMPARE(mWatcher->Received(SWITCH_VALUE), QVector<QByteArray>({Bytes({1})}));
    QCOMPARE(leds[41] & 0x02, 0);

    switches[19] = UBYTE(switches[19] | 0x04);
    Tick();
    switches[19] = UBYTE(switches[19] & ~0x04);
    Tick();
    QCOMPARE(mWatcher->Received(SWITCH_VALUE), QVector<QByteArray>({Bytes({1}), Bytes({0})}));
    QCOMPARE(leds[41] & 0x02, 0x02);
}

void tst_SwitchLEDUSBDriver::phantomPowerTogglesOnlyWhenHeld()
{
    Build(9);
    cSwitchDriver* phantom = mDriver->FindSwitch("Control Surface 48V Switch");
    QVERIFY(phantom);
    UBYTE* switches = mDriver->GetSwitchImage();
    switches[11] = UBYTE(~0x01);
    phantom->ReadSwitch(); // the press
    for (int read = 1; read < 25; ++read)
    {
        phantom->ReadSwitch();
        QVERIFY2(!phantom->GetValue(), qPrintable(QString::number(read)));
    }
    phantom->ReadSwitch();
    QVERIFY(phantom->GetValue());
    QCOMPARE(mDriver->GetLEDImage()[22] & 0x01, 0);

    // Released early, a press changes nothing.
    switches[11] = 0xFF;
    phantom->ReadSwitch();
    switches[11] = UBYTE(~0x01);
    for (int read = 0; read < 10; ++read)
    {
        phantom->ReadSwitch();
    }
    switches[11] = 0xFF;
    phantom->ReadSwitch();
    QVERIFY(phantom->GetValue());
}

void tst_SwitchLEDUSBDriver::meterBarsAreDrawnIntoTheImage()
{
    Build(9);
    mDriver->SetMeterLEDs(0, 15, 0);
    const UBYTE* leds = mDriver->GetLEDImage();
    QCOMPARE(int(leds[190]), 0x80);
    QCOMPARE(int(leds[191]), 0x00);
    QCOMPARE(int(leds[192]), 0x7E);

    // A level beyond the bar is a full bar, and peak 0 adds nothing.
    mDriver->SetMeterLEDs(0, 30, 0);
    QCOMPARE(int(leds[190]), 0x80);
    QCOMPARE(int(leds[191]), 0x00);
    QCOMPARE(int(leds[192]), 0x00);

    mDriver->SetMeterLEDs(0, 0, 21);
    QCOMPARE(int(leds[192]), 0xFC);

    mDriver->SetMeterLEDs(23, 1, 0);
    QCOMPARE(mTraces->CountErrors("Unknown MeterID 23"), 1);
}

void tst_SwitchLEDUSBDriver::meterLevelsMapOntoTheBars_data()
{
    QTest::addColumn<bool>("lumo");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("leds");
    QTest::newRow("just above 0") << false << 1 << 15;
    QTest::newRow("just above 0, short bar") << true << 1 << 6;
    QTest::newRow("bottom") << false << -10240 << 0;
    QTest::newRow("above the bottom") << false << -10239 << 1;
    QTest::newRow("top") << false << 32767 << 21;
}

void tst_SwitchLEDUSBDriver::meterLevelsMapOntoTheBars()
{
    QFETCH(bool, lumo);
    QFETCH(int, value);
    QFETCH(int, leds);
    Build(9);
    cSurfaceMeterDisplayDriver meter("Test Meter", mDriver.get(), 0, lumo);
    QCOMPARE(int(meter.GetNumberOfLEDsforGain(SWORD(value))), leds);
}

void tst_SwitchLEDUSBDriver::stripsOutsideTheSurfaceAreRefused()
{
    Build(9);
    QByteArray before(reinterpret_cast<const char*>(mDriver->GetLEDImage()), cSwitchLEDUSBDriver::LED_IMAGE_SIZE);
    mDriver->SetLCDisplayColour(20, LCD_BACKLIGHT_RED);
    mDriver->SetChannelPeakLED(20, true);
    mDriver->SetGRMeterLEDs(20, 3);
    QCOMPARE(mTraces->CountErrors("Unknown Strip ID 20"), 2);
    QCOMPARE(mTraces->CountErrors("Unknown GR MeterID 20"), 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(mDriver->GetLEDImage()), cSwitchLEDUSBDriver::LED_IMAGE_SIZE),
             before);

    mDriver->SetLCDisplayColour(19, LCD_BACKLIGHT_RED);
    QCOMPARE(mDriver->GetLCDisplayColour(19), LCD_BACKLIGHT_RED);
}

void tst_SwitchLEDUSBDriver::viewKeysBehaveAsRadioButtons()
{
    Build(9);
    cNetObject* manager = Find("Control Surface View Switch Manager");
    QVERIFY(manager);
    mWatcher->Subscribe(*manager, cRadioSwitchManager::P_CURRENT, false);
    mWatcher->Subscribe(*manager, cRadioSwitchManager::P_PRESSED, false);
    mRouter->DeliverPending();
    cSwitchDriver* view1 = mDriver->FindSwitch("Control Surface View 01 Switch");
    cSwitchDriver* view3 = mDriver->FindSwitch("Control Surface View 03 Switch");
    QVERIFY(view1 && view3);
    QVERIFY(view1->GetValue()); // synchronised by the link

    mWatcher->Send(*manager, 0x1006, Bytes({1}));
    Settle();
    QVERIFY(!view1->GetValue());
    QVERIFY(view3->GetValue());
    QCOMPARE(mWatcher->Last(cRadioSwitchManager::P_CURRENT), Bytes({2}));
    QCOMPARE(mWatcher->Last(cRadioSwitchManager::P_PRESSED), Bytes({2}));

    // The latching key has switched itself off; the group returns to the key before.
    mWatcher->Send(*manager, 0x1006, Bytes({0}));
    Settle();
    QVERIFY(view1->GetValue());
    QCOMPARE(mWatcher->Last(cRadioSwitchManager::P_CURRENT), Bytes({0}));
}

void tst_SwitchLEDUSBDriver::radioManagerRefusesAKeyItLacks()
{
    Build(9);
    cNetObject* manager = Find("Control Surface View Switch Manager");
    QVERIFY(manager);
    mWatcher->Send(*manager, cRadioSwitchManager::P_CURRENT, Bytes({5}));
    Settle();
    QCOMPARE(mTraces->CountErrors("Radio Switch Control Surface View Switch Manager, Out-of-range, 5"), 1);
    QCOMPARE(int(static_cast<cRadioSwitchManager*>(manager)->GetCurrent()), 0);
}

void tst_SwitchLEDUSBDriver::registersWithTheUSBManagerForOneSetup()
{
    QSettings().remove(SETTINGS_CONSOLE_ID);
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    cUSBManager manager("/dev/test", "x");
    {
        cSwitchLEDUSBDriver driver(*mHardware, &manager, false, nullptr, cSwitchLEDUSBDriver::IMAGES_ONLY);
        QCOMPARE(manager.GetDriverCount(), 1);
        QCOMPARE(manager.GetDriverEntry(0).mDriver, static_cast<cUSBDriverBase*>(&driver));
        QCOMPARE(int(manager.GetDriverEntry(0).mPriority), 32);
        QCOMPARE(int(manager.GetDriverEntry(0).mKickPeriod), 1);
        // Without a device the manager's start pass did not run.
        QVERIFY(driver.USBSetup());
        QVERIFY(!driver.USBSetup());
    }
    QCOMPARE(manager.GetDriverCount(), 0);

    QBuffer device;
    device.open(QIODevice::WriteOnly);
    manager.SetDevice(&device);
    cSwitchLEDUSBDriver driver(*mHardware, &manager, false, nullptr, cSwitchLEDUSBDriver::IMAGES_ONLY);
    QVERIFY(!driver.USBSetup());
    QCOMPARE(device.size(), 0);
}

void tst_SwitchLEDUSBDriver::discoveryReadsTheBoardOnlyWithADevice()
{
    QSettings().setValue(SETTINGS_CONSOLE_ID, 13);
    cUSBManager manager("/dev/test", "x");
    {
        cSurfaceHardwareDiscovery discovery(&manager);
        QVERIFY(!discovery.HasReadConfiguration());
        QCOMPARE(int(discovery.GetUnitType()), int(UNIT_TYPE_KC2));
    }
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    manager.SetDevice(&device);
    cSurfaceHardwareDiscovery discovery(&manager);
    QVERIFY(discovery.HasReadConfiguration());
    QCOMPARE(char(discovery.GetBoardIdentifier()), 'U');
    // One pass: it leaves the manager again.
    QCOMPARE(manager.GetDriverCount(), 0);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_SwitchLEDUSBDriver::stripRotaryLEDsAreRegisteredWithTheirRotaries_data()
{
    QTest::addColumn<int>("consoleId");
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("rotaryId");
    QTest::newRow("KS-1 first") << 9 << 0 << 42;
    QTest::newRow("KS-1 last") << 9 << 19 << 61;
    QTest::newRow("KS-2 right bank") << 10 << 20 << 54;
    QTest::newRow("KC-2 second") << 13 << 1 << 17;
}

void tst_SwitchLEDUSBDriver::stripRotaryLEDsAreRegisteredWithTheirRotaries()
{
    QFETCH(int, consoleId);
    QFETCH(int, strip);
    QFETCH(int, rotaryId);
    Build(consoleId);
    const cSwitchLEDUSBDriver::sStripRecord* record = mDriver->GetStripRecord(UBYTE(strip));
    QVERIFY(record);
    int found = 0;
    for (const cDiagnosticModeManager::sRGBLED& led : mDiagnostics->GetRGBLEDs())
    {
        found += led.mLED == record->mRGBByte && led.mHighNibble == (record->mRGBNibble != 0) ? 1 : 0;
    }
    QCOMPARE(found, 1);
    const auto rotaries = mDiagnostics->GetRotaryRGBLEDs();
    QVERIFY(rotaries.count(rotaryId) == 1);
    QCOMPARE(int(rotaries.at(rotaryId).mLED), int(record->mRGBByte));
    QCOMPARE(rotaries.at(rotaryId).mHighNibble, record->mRGBNibble != 0);
}

void tst_SwitchLEDUSBDriver::newSubscriberOfALayerKeyLearnsItIsOn()
{
    Build(9);
    cLayerSwitchDriver layer("Test Layer Switch", mDriver.get(), 50, 0x01, cSwitchDriver::NO_LED, 0);
    cNetObject* key = Find("Test Layer Switch");
    QVERIFY(key);
    UBYTE* switches = mDriver->GetSwitchImage();
    Tick();
    switches[50] = UBYTE(~0x01);
    Tick();
    switches[50] = 0xFF;
    Tick();

    mWatcher->Subscribe(*key, SWITCH_VALUE, true);
    mRouter->DeliverPending();
    QCOMPARE(mWatcher->Received(SWITCH_VALUE), QVector<QByteArray>({Bytes({1})}));
}

void tst_SwitchLEDUSBDriver::layerKeyWrittenOffReportsOnce()
{
    Build(9);
    cLayerSwitchDriver layer("Test Layer Switch", mDriver.get(), 50, 0x01, cSwitchDriver::NO_LED, 0);
    cNetObject* key = Find("Test Layer Switch");
    QVERIFY(key);
    cTestControl bank("Test Bank", 1);
    mWatcher->Subscribe(*key, SWITCH_VALUE, false);
    mRouter->DeliverPending();
    UBYTE* switches = mDriver->GetSwitchImage();
    Tick();
    switches[50] = UBYTE(~0x01);
    Tick();
    switches[50] = 0xFF;
    Tick();

    // Another layer of the bank was chosen: the bank switches this key off.
    bank.Send(*key, SWITCH_VALUE, Bytes({0}));
    mRouter->DeliverPending();
    Tick();
    switches[50] = UBYTE(~0x01);
    Tick();
    QCOMPARE(mWatcher->Received(SWITCH_VALUE), QVector<QByteArray>({Bytes({1}), Bytes({0}), Bytes({1})}));
}

CZ_TEST_MAIN(tst_SwitchLEDUSBDriver)
#include "tst_SwitchLEDUSBDriver.moc"
