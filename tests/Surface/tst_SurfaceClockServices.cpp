#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/Discovery.h"
#include "ReridOdo/Core/ClockSourceSelector.h"
#include "ReridOdo/Core/ClockSourceSelectorDriver.h"
#include "ReridOdo/Core/USBManager.h"
#include "ReridOdo/Core/WordClockOutSelector.h"
#include "ReridOdo/Core/WordClockOutSelectorDriver.h"
#include "Surface/Core/SurfaceAESSampleRateSelector.h"
#include "Surface/Core/SurfaceAESSampleRateSelectorDriver.h"
#include "Surface/Core/SurfaceClockSourceSelectorDriver.h"
#include "Surface/Core/SurfaceClockSourceSync.h"
#include "Surface/Core/SurfaceHSLinkStatusDriver.h"
#include "Surface/Core/SurfaceMicPreDriver.h"
#include "Surface/Core/SurfacePLLStatusDriver.h"
#include "Surface/Core/SurfacePSUStatusMonitor.h"
#include "Surface/Core/SurfacePSUStatusMonitorNetObject.h"
#include "Surface/Core/SurfaceWordClockOutSelectorDriver.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <memory>

class tst_SurfaceClockServices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void syncSelectFollowsSourceOnTheMainSurface_data();
    void syncSelectFollowsSourceOnTheMainSurface();
    void surfaceFollowsTheRackClockSource();
    void newLinkIdentityRecomputesTheSelect();
    void surfacePLLIsAskedOnEveryKick();
    void surfacePLLSwitchReportsLocked();

    void aesRateSetsSelectAndOutputConverter_data();
    void aesRateSetsSelectAndOutputConverter();
    void aesStatusVersionsOneAndTwoApplyAlike_data();
    void aesStatusVersionsOneAndTwoApplyAlike();
    void aesStatusOfVersionThreeIsRefused();
    void aesRateSurvivesRestartAndDefaultsToNinetySix();

    void surfaceWordClockFollowsTheRack();

    void surfacePSUStatusBehavesAsTheRacks();
    void surfaceLinkMaskKeepsItsOwnBit();

private:
    static constexpr long long IMAGE_SIZE = 65536;
    static constexpr UWORD M_VALUE = PARAMETER_BASE;
    static constexpr int MAX_BUILDER_TICKS = 1000;

    static QByteArray PinCommand(UBYTE pin, bool value)
    {
        const char command[cUSBManager::PORT_PIN_COMMAND_LENGTH] = {
            0, cUSBManager::PORT_PIN_COMMAND_LENGTH, cUSBManager::SET_PORT_PIN_COMMAND, char(pin), char(value ? 1 : 0)};
        return QByteArray(command, cUSBManager::PORT_PIN_COMMAND_LENGTH);
    }

    void BuildLinks();
    void Send(cNetObject& target, UWORD method, const QByteArray& data);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<QBuffer> mDevice;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cMessageRecorder> mSender;
};

void tst_SurfaceClockServices::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture(true));
    mTraces.reset(new cTraceCapture());
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("image"), IMAGE_SIZE, false, false));
    mDevice.reset(new QBuffer());
    mDevice->open(QIODevice::ReadWrite);
    mManager.reset(new cUSBManager("/dev/tv_dig_audio", "Version 3.2"));
    mSender.reset(new cMessageRecorder("Test Sender"));
}

void tst_SurfaceClockServices::cleanup()
{
    mSender.reset();
    mManager.reset();
    mDevice.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    cDiscovery::DeleteInstance();
    mDir.reset();
}

// Works the system builder through its queue, delivering as it goes.
void tst_SurfaceClockServices::BuildLinks()
{
    for (int tick = 0; tick < MAX_BUILDER_TICKS && gSystemBuilder->GetQueued() > 0; ++tick)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    QCOMPARE(int(gSystemBuilder->GetQueued()), 0);
}

void tst_SurfaceClockServices::Send(cNetObject& target, UWORD method, const QByteArray& data)
{
    mSender->Send(target, method, data);
    mRouter->DeliverPending();
}

void tst_SurfaceClockServices::syncSelectFollowsSourceOnTheMainSurface_data()
{
    QTest::addColumn<int>("connection");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("unhandled");

    QTest::newRow("main, internal") << 1 << 0 << 0 << 0;
    QTest::newRow("main, rack BNC") << 1 << 8 << 0 << 0;
    QTest::newRow("main, surface port 4") << 1 << 9 << 1 << 0;
    QTest::newRow("main, surface port 5") << 1 << 10 << 2 << 0;
    QTest::newRow("main, surface BNC") << 1 << 11 << 5 << 0;
    QTest::newRow("main, EX 5") << 1 << 12 << 3 << 0;
    QTest::newRow("main, EX 6") << 1 << 13 << 4 << 0;
    QTest::newRow("main, invalid") << 1 << 14 << 0 << 1;
    QTest::newRow("port 2, surface BNC") << 2 << 11 << 0 << 0;
    QTest::newRow("not connected, EX 6") << 0 << 13 << 0 << 0;
}

void tst_SurfaceClockServices::syncSelectFollowsSourceOnTheMainSurface()
{
    QFETCH(int, connection);
    QFETCH(int, source);
    QFETCH(int, select);
    QFETCH(int, unhandled);

    cSurfaceClockSourceSelectorDriver driver(mManager.get(), eGigaVNXConnection(connection));
    driver.SetClkConfigByte(eClockSource(source));
    QCOMPARE(int(driver.GetSyncSelect()), select);
    QVERIFY(driver.IsSourceChanged());
    QCOMPARE(mTraces->CountErrors("Unhandled eSurfaceSyncSource"), unhandled);
}

// The link is synchronised: the surface hears the rack's current source when
// the link is made and every change after it.
void tst_SurfaceClockServices::surfaceFollowsTheRackClockSource()
{
    cClockSourceSelectorDriver rack(mManager.get(), *mStorage);
    Send(*rack.GetSelector(), M_VALUE, Bytes({10}));

    cSurfaceClockSourceSelectorDriver surface(mManager.get(), GIGAVNX_PORT_1);
    QVERIFY(gRegistryRouter->FindLocalObject("Surface Clock Source Sync"));
    BuildLinks();
    QCOMPARE(int(surface.GetClockSource()), 10);
    QCOMPARE(int(surface.GetSyncSelect()), 2);

    Send(*rack.GetSelector(), M_ALL_SET_CURRENT_STORE, Bytes({1, 11}));
    QCOMPARE(int(surface.GetSyncSelect()), 5);
    // The sync object only follows: it stores nothing of its own to publish.
    QVERIFY(surface.USBSetup());
    QVERIFY(!surface.IsSourceChanged());
}

void tst_SurfaceClockServices::newLinkIdentityRecomputesTheSelect()
{
    cSurfaceClockSourceSelectorDriver driver(mManager.get(), GIGAVNX_NOT_CONNECTED);
    driver.SetClkConfigByte(CLOCK_SOURCE_SURFACE_IO_PORT_5);
    QCOMPARE(int(driver.GetSyncSelect()), 0);
    driver.NewGigaVNXId(GIGAVNX_PORT_1);
    QCOMPARE(int(driver.GetSyncSelect()), 2);
    QCOMPARE(driver.GetGigaVNXConnection(), GIGAVNX_PORT_1);
}

void tst_SurfaceClockServices::surfacePLLIsAskedOnEveryKick()
{
    mManager->SetDevice(mDevice.get());
    cSurfaceClockSourceSelectorDriver driver(mManager.get(), GIGAVNX_PORT_1);
    QVERIFY(!driver.USBSetup());
    driver.SetFSyncSel();
    QVERIFY(driver.USBSetup());
    QVERIFY(mDevice->data().isEmpty());

    driver.SetKicked(true);
    QVERIFY(driver.USBSetup());
    QCOMPARE(mDevice->data(), Bytes({0x00, 0x03, 0x0E}));
    // The buffer's answer sits right after the request.
    mDevice->buffer().append(char(3));
    driver.USBReturn();
    QVERIFY(driver.GetPLLLocked());
    QCOMPARE(mDevice->data().right(cUSBManager::PORT_PIN_COMMAND_LENGTH), PinCommand(24, true));
}

void tst_SurfaceClockServices::surfacePLLSwitchReportsLocked()
{
    cSurfaceClockSourceSelectorDriver driver(mManager.get(), GIGAVNX_PORT_1);
    cNetObject* pllSwitch = gRegistryRouter->FindLocalObject("Surface PLL Locked");
    QVERIFY(pllSwitch);
    cMessageRecorder subscriber("Test Subscriber");
    subscriber.Subscribe(*pllSwitch, M_VALUE, true);
    mRouter->DeliverPending();
    QCOMPARE(subscriber.Received(M_VALUE), QVector<QByteArray>{Bytes({1})});
}

void tst_SurfaceClockServices::aesRateSetsSelectAndOutputConverter_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("select");
    QTest::addColumn<bool>("bypassed");
    QTest::addColumn<int>("unhandled");
    QTest::newRow("44.1kHz") << 0 << 2 << false << 0;
    QTest::newRow("48kHz") << 1 << 1 << false << 0;
    QTest::newRow("96kHz") << 2 << 0 << true << 0;
    QTest::newRow("invalid") << 5 << 0 << false << 1;
}

void tst_SurfaceClockServices::aesRateSetsSelectAndOutputConverter()
{
    QFETCH(int, rate);
    QFETCH(int, select);
    QFETCH(bool, bypassed);
    QFETCH(int, unhandled);

    cSurfaceAESSampleRateSelectorDriver driver(mManager.get(), *mStorage);
    cSurfaceMicPreDriver preamps(mManager.get(), *mStorage, nullptr);
    BuildLinks();
    // The stored 96 kHz reached "Surface SRC Bypass" when the link was made.
    QVERIFY(preamps.GetSRCBypass() & cSurfaceMicPreDriver::AES_OUT_SRC_BYPASSED);

    Send(*driver.GetSelector(), M_VALUE, Bytes({rate}));
    QCOMPARE(driver.GetSelector()->GetRate(), ULONG(rate));
    QCOMPARE(int(driver.GetSelect()), select);
    QCOMPARE((preamps.GetSRCBypass() & cSurfaceMicPreDriver::AES_OUT_SRC_BYPASSED) != 0, bypassed);
    QCOMPARE(mTraces->CountErrors("Unhandled eAESSampleRate"), unhandled);
}

void tst_SurfaceClockServices::aesStatusVersionsOneAndTwoApplyAlike_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 1") << 1;
    QTest::newRow("version 2") << 2;
}

void tst_SurfaceClockServices::aesStatusVersionsOneAndTwoApplyAlike()
{
    QFETCH(int, version);

    cSurfaceAESSampleRateSelectorDriver driver(mManager.get(), *mStorage);
    QVERIFY(driver.USBSetup());
    cMessageRecorder subscriber("Test Subscriber");
    subscriber.Subscribe(*driver.GetSelector(), M_VALUE, false);
    Send(*driver.GetSelector(), M_ALL_SET_CURRENT_STORE, Bytes({version, 1}));
    QCOMPARE(driver.GetSelector()->GetRate(), ULONG(AES_SAMPLE_RATE_48K));
    QCOMPARE(int(driver.GetSelect()), 1);
    QVERIFY(driver.IsChanged());
    QCOMPARE(subscriber.Received(M_VALUE), QVector<QByteArray>{Bytes({1})});

    Send(*driver.GetSelector(), M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mSender->Received(M_REPLY_OK), QVector<QByteArray>{Bytes({2, 1})});
}

void tst_SurfaceClockServices::aesStatusOfVersionThreeIsRefused()
{
    cSurfaceAESSampleRateSelectorDriver driver(mManager.get(), *mStorage);
    Send(*driver.GetSelector(), M_ALL_SET_CURRENT_STORE, Bytes({3, 0}));
    QCOMPARE(mTraces->CountErrors("cSurfaceAESSampleRateSelector - Mismatch version numbers"), 1);
    QCOMPARE(driver.GetSelector()->GetRate(), ULONG(AES_SAMPLE_RATE_96K));
}

void tst_SurfaceClockServices::aesRateSurvivesRestartAndDefaultsToNinetySix()
{
    {
        cSurfaceAESSampleRateSelectorDriver driver(mManager.get(), *mStorage);
        QCOMPARE(driver.GetSelector()->GetRate(), ULONG(AES_SAMPLE_RATE_96K));
        QCOMPARE(int(driver.GetSelect()), 0);
        Send(*driver.GetSelector(), M_VALUE, Bytes({0}));
    }
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("image"), IMAGE_SIZE, false, false));
    cSurfaceAESSampleRateSelectorDriver driver(mManager.get(), *mStorage);
    QCOMPARE(driver.GetSelector()->GetRate(), ULONG(AES_SAMPLE_RATE_44K1));
    QCOMPARE(int(driver.GetSelect()), 2);
    QVERIFY(driver.IsChanged());
}

void tst_SurfaceClockServices::surfaceWordClockFollowsTheRack()
{
    cWordClockOutSelectorDriver rack(mManager.get(), *mStorage);
    Send(*rack.GetSelector(), M_VALUE, Bytes({1}));
    cSurfaceWordClockOutSelectorDriver surface(mManager.get());
    QVERIFY(gRegistryRouter->FindLocalObject("Surface Word Clock Out Sync"));
    BuildLinks();
    QCOMPARE(int(surface.GetSelect()), 2);
    QVERIFY(surface.USBSetup());
    QVERIFY(!surface.USBSetup());

    Send(*rack.GetSelector(), M_VALUE, Bytes({0}));
    QCOMPARE(int(surface.GetSelect()), 0);
    QVERIFY(surface.IsChanged());
    // Rack and surface each trace the rate they have no select for.
    QCOMPARE(mTraces->CountErrors("Unhandled eWordClockOut 0"), 2);
}

void tst_SurfaceClockServices::surfacePSUStatusBehavesAsTheRacks()
{
    cSurfacePSUStatusMonitor driver(mManager.get());
    cSurfacePSUStatusMonitorNetObject& status = *driver.GetStatusObject();
    QCOMPARE(QString(status.GetName()), QString("Surface PSU Status"));
    QVERIFY(!driver.GetPSU1PowerGood());
    QVERIFY(!status.GetPSU1State());
    QVERIFY(!status.GetPSU2State());
    QCOMPARE(int(mManager->GetDriverEntry(0).mPriority), 16);
    QCOMPARE(int(mManager->GetDriverEntry(0).mKickPeriod), 100);

    Send(status, M_VALUE + 1, Bytes({5}));
    QVERIFY(status.GetPSU2State());
    QCOMPARE(mTraces->CountErrors("Bad conversion to boolean"), 1);

    driver.SetKicked(true);
    QVERIFY(!driver.USBSetup());
    QVERIFY(!driver.IsKicked());
}

void tst_SurfaceClockServices::surfaceLinkMaskKeepsItsOwnBit()
{
    mManager->SetDevice(mDevice.get());
    cSurfaceHSLinkStatusDriver driver(mManager.get());
    QCOMPARE(int(driver.GetMask()), 0x04);
    driver.SetMaskByte(3);
    QCOMPARE(int(driver.GetMask()), 0x07);
    QVERIFY(driver.SetLEDMask());
    QVERIFY(driver.ReadStatus());
    QCOMPARE(mDevice->data(),
             Bytes({0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x02, 0x22, 0x1D, 0x00, 0x11, 0x07}) +
                 Bytes({0x00, 0x0D, 0x02, 0x00, 0x00, 0x00, 0x03, 0x22, 0x1C, 0x00, 0x11, 0x00, 0x07}));
    // The surface board keeps its driver online in scene preview.
    mManager->SetHardwareOffline(true);
    QVERIFY(!driver.GetOffline());
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceClockServices)
#include "tst_SurfaceClockServices.moc"
