#include "ReridOdo/Core/MixFPGAHSLinkStatusDriver.h"
#include "ReridOdo/Core/MixFPGASensorsDriver.h"
#include "ReridOdo/Core/PSUStatusMonitor.h"
#include "ReridOdo/Core/PSUStatusMonitorDriver.h"
#include "ReridOdo/Core/USBManager.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <memory>

namespace
{
constexpr UWORD M_PSU_1 = PARAMETER_BASE;
constexpr UWORD M_PSU_2 = PARAMETER_BASE + 1;

// The FPGA sensors driver as the rack root would build it.
std::unique_ptr<cMixFPGASensorsDriver> MakeSensors(cUSBManager* manager, bool extendedHeader)
{
    return std::make_unique<cMixFPGASensorsDriver>(manager, cMixFPGASensorsDriver::KINTEX_DEVICE_CODE, 2, 1, "Kintex",
                                                   cMixFPGASensorsDriver::PRINT_OFF, extendedHeader, 0);
}
} // namespace

class tst_HardwareStatusMonitors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void psuStatusStartsAtZeroForBothSupplies();
    void psuParameterStoresBooleanAndPassesOnUnchanged_data();
    void psuParameterStoresBooleanAndPassesOnUnchanged();
    void psuDriverReadsPinsOnlyWhenKicked();
    void psuDriverOwnsItsObject();

    void linkMaskKeepsRackLEDsAlwaysSet();
    void linkTransferStateFollowsMaskChanges();
    void linkFramesCarryTheMask();
    void linkShortWriteIsTraced();

    void sensorValuesConvert_data();
    void sensorValuesConvert();
    void sensorIndexWrapsAfterNineReads();
    void sensorFramesFollowTheHeader_data();
    void sensorFramesFollowTheHeader();
    void sensorsDriverRegistersOnlyWithPrintControl();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<QBuffer> mDevice;
    std::unique_ptr<cUSBManager> mManager;
};

void tst_HardwareStatusMonitors::init()
{
    mRouter.reset(new cRouterFixture());
    mTraces.reset(new cTraceCapture());
    mDevice.reset(new QBuffer());
    mDevice->open(QIODevice::ReadWrite);
    mManager.reset(new cUSBManager("/dev/tv_mix_rack", "Version"));
}

void tst_HardwareStatusMonitors::cleanup()
{
    mManager.reset();
    mDevice.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_HardwareStatusMonitors::psuStatusStartsAtZeroForBothSupplies()
{
    cPSUStatusMonitorDriver driver(mManager.get());
    cMessageRecorder subscriber("Test Subscriber");
    subscriber.Subscribe(*driver.GetStatusMonitor(), M_PSU_1, true);
    subscriber.Subscribe(*driver.GetStatusMonitor(), M_PSU_2, true);
    mRouter->DeliverPending();
    QCOMPARE(subscriber.Received(M_PSU_1), QVector<QByteArray>{Bytes({0})});
    QCOMPARE(subscriber.Received(M_PSU_2), QVector<QByteArray>{Bytes({0})});
}

void tst_HardwareStatusMonitors::psuParameterStoresBooleanAndPassesOnUnchanged_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("state");
    QTest::addColumn<int>("badBooleans");
    QTest::newRow("PSU 1 good") << int(M_PSU_1) << 1 << true << 0;
    QTest::newRow("PSU 2 bad") << int(M_PSU_2) << 0 << false << 0;
    QTest::newRow("PSU 1 odd byte") << int(M_PSU_1) << 5 << true << 1;
    QTest::newRow("PSU 2 odd byte") << int(M_PSU_2) << 0xFF << true << 1;
}

void tst_HardwareStatusMonitors::psuParameterStoresBooleanAndPassesOnUnchanged()
{
    QFETCH(int, method);
    QFETCH(int, value);
    QFETCH(bool, state);
    QFETCH(int, badBooleans);

    cPSUStatusMonitorDriver driver(mManager.get());
    cPSUStatusMonitor& monitor = *driver.GetStatusMonitor();
    cMessageRecorder sender("Test Sender");
    cMessageRecorder subscriber("Test Subscriber");
    subscriber.Subscribe(monitor, UWORD(method), false);
    sender.Send(monitor, UWORD(method), Bytes({value}));
    mRouter->DeliverPending();

    QCOMPARE(method == M_PSU_1 ? monitor.GetPSU1State() : monitor.GetPSU2State(), state);
    QVERIFY(!(method == M_PSU_1 ? monitor.GetPSU2State() : monitor.GetPSU1State()));
    QCOMPARE(subscriber.Received(UWORD(method)), QVector<QByteArray>{Bytes({value})});
    QCOMPARE(mTraces->CountErrors("Bad conversion to boolean"), badBooleans);

    cMessageRecorder late("Late Subscriber");
    late.Subscribe(monitor, UWORD(method), true);
    mRouter->DeliverPending();
    QCOMPARE(late.Received(UWORD(method)), QVector<QByteArray>{Bytes({state ? 1 : 0})});
}

void tst_HardwareStatusMonitors::psuDriverReadsPinsOnlyWhenKicked()
{
    mManager->SetDevice(mDevice.get());
    cPSUStatusMonitorDriver driver(mManager.get());
    QVERIFY(!driver.USBSetup());
    QCOMPARE(int(driver.GetPSU1()), 0);
    driver.SetKicked(true);
    QVERIFY(!driver.USBSetup());
    QVERIFY(!driver.IsKicked());
    QCOMPARE(int(driver.GetPSU1()), 1);
    QCOMPARE(int(driver.GetPSU2()), 1);
    // The readings are not handed to the status object.
    QVERIFY(!driver.GetStatusMonitor()->GetPSU1State());
}

void tst_HardwareStatusMonitors::psuDriverOwnsItsObject()
{
    {
        cPSUStatusMonitorDriver driver(mManager.get());
        QVERIFY(gRegistryRouter->FindLocalObject("RurOdaz PSU Status"));
        QCOMPARE(mManager->GetDriverCount(), 1);
        QCOMPARE(int(mManager->GetDriverEntry(0).mPriority), 21);
        QCOMPARE(int(mManager->GetDriverEntry(0).mKickPeriod), 25);
    }
    QVERIFY(!gRegistryRouter->FindLocalObject("RurOdaz PSU Status"));
    QCOMPARE(mManager->GetDriverCount(), 0);
}

void tst_HardwareStatusMonitors::linkMaskKeepsRackLEDsAlwaysSet()
{
    cMixFPGAHSLinkStatusDriver driver(mManager.get());
    QCOMPARE(int(driver.GetMask()), 0x07);
    QVERIFY(!driver.IsMaskChanged());
    driver.SetMaskByte(3);
    QCOMPARE(int(driver.GetMask()), 0x1F);
    QVERIFY(driver.IsMaskChanged());
    QVERIFY(!driver.USBSetup());
}

void tst_HardwareStatusMonitors::linkTransferStateFollowsMaskChanges()
{
    cMixFPGAHSLinkStatusDriver driver(mManager.get());
    QCOMPARE(int(driver.GetState()), 1);
    driver.USBReturn();
    QCOMPARE(int(driver.GetState()), 1);
    driver.SetMaskByte(1);
    driver.USBReturn();
    QCOMPARE(int(driver.GetState()), 0);
    QVERIFY(driver.IsMaskChanged());
    driver.USBReturn();
    QCOMPARE(int(driver.GetState()), 1);
    QVERIFY(!driver.IsMaskChanged());
}

void tst_HardwareStatusMonitors::linkFramesCarryTheMask()
{
    mManager->SetDevice(mDevice.get());
    cMixFPGAHSLinkStatusDriver driver(mManager.get());
    driver.SetMaskByte(3);
    QVERIFY(driver.SetLEDMask());
    QVERIFY(driver.ReadStatus());
    const QByteArray expected =
        Bytes({0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F, 0x01, 0x00, 0xE1, 0x00, 0x00, 0x00, 0x1F}) +
        Bytes({0x00, 0x18, 0x02, 0x00, 0x00, 0x00, 0x0E, 0x5F, 0x00, 0x00, 0xE0}) + QByteArray(13, '\0');
    QCOMPARE(mDevice->data(), expected);
}

void tst_HardwareStatusMonitors::linkShortWriteIsTraced()
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    mManager->SetDevice(&readOnly);
    cMixFPGAHSLinkStatusDriver driver(mManager.get());
    QVERIFY(driver.SetLEDMask());
    QCOMPARE(mTraces->CountErrors("Error Tx File"), 1);
}

void tst_HardwareStatusMonitors::sensorValuesConvert_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("value");
    QTest::newRow("full scale voltage") << 4096 << 0 << 3.0f;
    QTest::newRow("no voltage") << 0 << 0 << 0.0f;
    QTest::newRow("room temperature") << 2300 << 1 << 9.8437770f;
    QTest::newRow("unknown type") << 2300 << 2 << 0.0f;
}

void tst_HardwareStatusMonitors::sensorValuesConvert()
{
    QFETCH(int, raw);
    QFETCH(int, type);
    QFETCH(float, value);
    const float converted =
        cMixFPGASensorsDriver::ConvertRawSensorValue(ULONG(raw), cMixFPGASensorsDriver::eSensorType(type));
    QVERIFY2(qAbs(converted - value) < 0.001f, qPrintable(QString::number(converted)));
}

void tst_HardwareStatusMonitors::sensorIndexWrapsAfterNineReads()
{
    auto sensors = MakeSensors(mManager.get(), true);
    for (int read = 0; read < cMixFPGASensorsDriver::NUMBER_OF_SENSORS; ++read)
    {
        QCOMPARE(int(sensors->GetSensorIndex()), read);
        sensors->USBReturn();
        sensors->USBReturn();
    }
    QCOMPARE(int(sensors->GetSensorIndex()), 0);
    QCOMPARE(int(sensors->GetState()), 0);
}

void tst_HardwareStatusMonitors::sensorFramesFollowTheHeader_data()
{
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<int>("answerLength");

    QTest::newRow("extended header")
        << true
        << Bytes({0x00, 0x10, 0x02, 0x00, 0x00, 0x00, 0x06, 0x5F, 0x1D, 0x00, 0x00, 0x21, 0x02, 0x00, 0x00, 0x01}) +
               Bytes({0x00, 0x10, 0x02, 0x00, 0x00, 0x00, 0x06, 0x5F, 0x1D, 0x00, 0x00, 0x21, 0x02, 0x00, 0x02, 0x00}) +
               Bytes({0x00, 0x16, 0x02, 0x00, 0x00, 0x00, 0x0C, 0x5F, 0x1C, 0x00, 0x00, 0x24, 0x02, 0x00, 0x02}) +
               QByteArray(7, '\0')
        << 12;
    QTest::newRow("plain header")
        << false
        << Bytes({0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F, 0x1D, 0x00, 0x21, 0x02, 0x00, 0x00, 0x01}) +
               Bytes({0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F, 0x1D, 0x00, 0x21, 0x02, 0x00, 0x02, 0x00}) +
               Bytes({0x00, 0x15, 0x02, 0x00, 0x00, 0x00, 0x0B, 0x5F, 0x1C, 0x00, 0x24, 0x02, 0x00, 0x02}) +
               QByteArray(7, '\0')
        << 11;
}

void tst_HardwareStatusMonitors::sensorFramesFollowTheHeader()
{
    QFETCH(bool, extended);
    QFETCH(QByteArray, frames);
    QFETCH(int, answerLength);

    mManager->SetDevice(mDevice.get());
    auto sensors = MakeSensors(mManager.get(), extended);
    sensors->AssertPowerDown();
    QVERIFY(sensors->SetSensorAddress());
    QVERIFY(sensors->ReadSensorValue());
    QCOMPARE(mDevice->data(), frames);
    QCOMPARE(int(sensors->GetPendingAnswerLength()), answerLength);
    QCOMPARE(mTraces->CountErrors("Error Tx File"), 0);
}

void tst_HardwareStatusMonitors::sensorsDriverRegistersOnlyWithPrintControl()
{
    {
        auto sensors = MakeSensors(mManager.get(), true);
        QCOMPARE(mManager->GetDriverCount(), 0);
    }
    cMixFPGASensorsDriver printing(mManager.get(), 0x5F, 2, 1, "Kintex", cMixFPGASensorsDriver::ePrintControl(1), true,
                                   0);
    QCOMPARE(mManager->GetDriverCount(), 1);
    QCOMPARE(int(mManager->GetDriverEntry(0).mKickPeriod), 250);
}

CZ_TEST_GUILESS_MAIN(tst_HardwareStatusMonitors)
#include "tst_HardwareStatusMonitors.moc"
