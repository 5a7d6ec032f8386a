#include "QZTCommon/QZTDefines.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/SystemBuilder.h"

#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSettings>
#include <array>
#include <memory>

class tst_DiagnosticModeManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newSubscriberFindsTheTestModesOffAndNoSwitchesToTest();
    void modeRequestsArePassedOnAndChangeNothing();
    void switchListMessageIsRefused();
    void registrationsOutsideTheImagesAreDropped();
    void firstLEDOfARotaryIsKept();
    void driversMarkTheirLEDsInTheTestImages_data();
    void driversMarkTheirLEDsInTheTestImages();

private:
    using cManager = cDiagnosticModeManager;
    using tImage = std::array<UBYTE, cManager::LED_IMAGE_SIZE>;

    static tImage Dark()
    {
        tImage image;
        image.fill(0xFF);
        return image;
    }

    static bool Lit(const tImage& image, int led, UBYTE mask) { return (image[led] & mask) == 0; }

    void Build(int consoleId);
    void Settle();

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardware;
    std::unique_ptr<cManager> mManager;
    std::unique_ptr<cSwitchLEDUSBDriver> mDriver;
    std::unique_ptr<cTestControl> mWatcher;
};

void tst_DiagnosticModeManager::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mWatcher = std::make_unique<cTestControl>("Test Watcher", 1);
    QSettings().remove(SETTINGS_CONSOLE_ID);
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    mManager = std::make_unique<cManager>("Diagnostic Mode Manager", *mHardware);
}

void tst_DiagnosticModeManager::cleanup()
{
    mDriver.reset();
    mManager.reset();
    mHardware.reset();
    mWatcher.reset();
    mTraces.reset();
    mRouter.reset();
    QSettings().remove(SETTINGS_CONSOLE_ID);
}

void tst_DiagnosticModeManager::Build(int consoleId)
{
    mManager.reset();
    QSettings().setValue(SETTINGS_CONSOLE_ID, consoleId);
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    mManager = std::make_unique<cManager>("Diagnostic Mode Manager", *mHardware);
    mDriver = std::make_unique<cSwitchLEDUSBDriver>(*mHardware, nullptr, mHardware->IsKCSurface(), mManager.get());
    Settle();
}

void tst_DiagnosticModeManager::Settle()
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

void tst_DiagnosticModeManager::newSubscriberFindsTheTestModesOffAndNoSwitchesToTest()
{
    mWatcher->Subscribe(*mManager, cManager::P_TEST_MODE_1, true);
    mWatcher->Subscribe(*mManager, cManager::P_TEST_MODE_2, true);
    mWatcher->Subscribe(*mManager, cManager::P_SWITCHES_WITHOUT_LED, true);
    mRouter->DeliverPending();
    QCOMPARE(mWatcher->Received(cManager::P_TEST_MODE_1), QVector<QByteArray>({Bytes({0})}));
    QCOMPARE(mWatcher->Received(cManager::P_TEST_MODE_2), QVector<QByteArray>({Bytes({0})}));
    QCOMPARE(mWatcher->Received(cManager::P_SWITCHES_WITHOUT_LED), QVector<QByteArray>({Bytes({0, 0})}));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_DiagnosticModeManager::modeRequestsArePassedOnAndChangeNothing()
{
    cTestControl requester("Test Requester", 1);
    mWatcher->Subscribe(*mManager, cManager::P_TEST_MODE_2, false);
    requester.Subscribe(*mManager, cManager::P_TEST_MODE_2, false);
    mRouter->DeliverPending();
    requester.Send(*mManager, cManager::P_TEST_MODE_2, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mWatcher->Received(cManager::P_TEST_MODE_2), QVector<QByteArray>({Bytes({1})}));
    QVERIFY(requester.Received(cManager::P_TEST_MODE_2).isEmpty());
    QCOMPARE(mManager->GetMode(), cManager::DIAGNOSTIC_MODE_OFF);
}

void tst_DiagnosticModeManager::switchListMessageIsRefused()
{
    mWatcher->Send(*mManager, cManager::P_SWITCHES_WITHOUT_LED, Bytes({0, 1, 'A', 0}));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Should not receive this message"), 1);
    mManager->UpdateNewObject(0, mWatcher->GetHandle(), 0x1003, 0x1003);
    QCOMPARE(mTraces->CountErrors("Method undefined at this level"), 1);
}

void tst_DiagnosticModeManager::registrationsOutsideTheImagesAreDropped()
{
    mManager->RegisterLED(253, 0x01, 4);
    mManager->RegisterRGBLED(253, true, 5);
    mManager->RegisterSwitchLED(52, 0x01, 10, 0x01);
    mManager->RegisterSwitchLED(51, 0x01, 253, 0x01);
    mManager->RegisterSwitchRGBLED(52, 0x01, 10, false);
    QCOMPARE(mManager->GetTestImage(cManager::FIRST_TEST_IMAGE), Dark());
    QCOMPARE(mManager->GetTestImage(cManager::SECOND_TEST_IMAGE), Dark());
    QVERIFY(mManager->GetRotaryLEDs().empty());
    QVERIFY(mManager->GetRotaryRGBLEDs().empty());
    QVERIFY(mManager->GetSwitchLEDs().empty());
    QVERIFY(mManager->GetSwitchRGBLEDs().empty());
    QVERIFY(mManager->GetRGBLEDs().empty());
    QCOMPARE(mTraces->Errors(), QStringList());

    mManager->RegisterLED(252, 0x80);
    tImage expected = Dark();
    expected[252] = 0x7F;
    QCOMPARE(mManager->GetTestImage(cManager::FIRST_TEST_IMAGE), expected);
    // Only LEDs of a rotary go into the second image.
    QCOMPARE(mManager->GetTestImage(cManager::SECOND_TEST_IMAGE), Dark());
}

void tst_DiagnosticModeManager::firstLEDOfARotaryIsKept()
{
    mManager->RegisterLED(20, 0x04, 3);
    mManager->RegisterLED(21, 0x08, 3);
    const auto rotaries = mManager->GetRotaryLEDs();
    QCOMPARE(int(rotaries.size()), 1);
    QCOMPARE(int(rotaries.at(3).mLED), 20);
    QCOMPARE(int(rotaries.at(3).mValue), 0x04);
    // Both are marked in both images all the same.
    const tImage second = mManager->GetTestImage(cManager::SECOND_TEST_IMAGE);
    QVERIFY(Lit(second, 20, 0x04));
    QVERIFY(Lit(second, 21, 0x08));
    mManager->RegisterRGBLED(30, true, 3);
    mManager->RegisterRGBLED(31, false, 3);
    QCOMPARE(int(mManager->GetRotaryRGBLEDs().at(3).mLED), 30);
    QCOMPARE(int(mManager->GetRGBLEDs().size()), 2);
    // White, active low, in the high nibble: its three colour bits cleared.
    QCOMPARE(int(mManager->GetTestImage(cManager::FIRST_TEST_IMAGE)[30]), 0x8F);
}

void tst_DiagnosticModeManager::driversMarkTheirLEDsInTheTestImages_data()
{
    QTest::addColumn<int>("consoleId");
    QTest::newRow("KS-2") << int(UNIT_TYPE_KS2);
    QTest::newRow("KC-1, short strip meters") << int(UNIT_TYPE_KC1);
}

void tst_DiagnosticModeManager::driversMarkTheirLEDsInTheTestImages()
{
    QFETCH(int, consoleId);
    Build(consoleId);
    QCOMPARE(int(mManager->GetTotalNumberOfStrips()), int(mHardware->GetTotalNumberOfStrips()));
    const tImage first = mManager->GetTestImage(cManager::FIRST_TEST_IMAGE);
    const tImage second = mManager->GetTestImage(cManager::SECOND_TEST_IMAGE);

    // Every key LED is lit in both images.
    const auto switchLEDs = mManager->GetSwitchLEDs();
    QVERIFY(switchLEDs.size() > 20);
    for (const cManager::sSwitchLED& led : switchLEDs)
    {
        QVERIFY(Lit(first, led.mLED, led.mValue));
        QVERIFY(Lit(second, led.mLED, led.mValue));
    }
    // A strip's meter bar and peak LED, as the driver's own writers light them.
    const UBYTE last = UBYTE(mDriver->GetNumberOfStrips() - 1);
    UBYTE meter[cSwitchLEDUSBDriver::LED_IMAGE_SIZE];
    std::fill(std::begin(meter), std::end(meter), 0xFF);
    mDriver->SetMeterLEDs(last, 21, 0, meter);
    mDriver->SetChannelPeakLED(last, true, meter);
    const SLONG bar = mDriver->GetMeterIndex(last);
    QVERIFY(bar >= 0);
    QCOMPARE(first[bar] & meter[bar], int(first[bar]));
    QCOMPARE(first[bar + 1] & meter[bar + 1], int(first[bar + 1]));
    const cSwitchLEDUSBDriver::sStripRecord* strip = mDriver->GetStripRecord(last);
    QVERIFY(Lit(first, strip->mPeakByte, strip->mPeakMask));
    QVERIFY(!Lit(second, strip->mPeakByte, strip->mPeakMask));
    QVERIFY(!mManager->GetSwitchesWithoutLED().empty());
    QCOMPARE(int(mManager->GetGRMeters().size()), int(mDriver->GetNumberOfStrips()));
    QCOMPARE(mTraces->Errors(), QStringList());
}

CZ_TEST_GUILESS_MAIN(tst_DiagnosticModeManager)
#include "tst_DiagnosticModeManager.moc"
