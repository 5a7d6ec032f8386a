#include "ReridOdo/Core/EthernetSwitchSetup.h"
#include "ReridOdo/Core/MixRackHardwareDiscovery.h"
#include "ReridOdo/Core/ReridOdoMacAddressManager.h"
#include "ReridOdo/Core/USBManager.h"
#include "ReridOdo/Core/iMX6GPIO.h"

#include "FakeBoardDevice.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QIODevice>
#include <memory>

namespace
{

QByteArray SMIFrame(UWORD data, UWORD command)
{
    const char frame[8] = {
        0x00, 0x08, 0x11, 0x10, char(data >> 8), char(data & 0xFF), char(command >> 8), char(command & 0xFF)};
    return QByteArray(frame, 8);
}

constexpr UBYTE SMI_ADDRESS = 16;

// A switch on a board, its start-up frames cleared so that a test sees only its own.
struct sSwitchOnBoard
{
    explicit sSwitchOnBoard(ULONG unitType)
    {
        mManager.SetDevice(&mBoard);
        mSetup.reset(new cEthernetSwitchSetup(&mManager, SMI_ADDRESS));
        mSetup->SetRackUnitType(unitType);
        mBoard.mWritten.clear();
    }
    ~sSwitchOnBoard()
    {
        mSetup.reset();
        mManager.SetDevice(nullptr);
    }

    cFakeBoardDevice mBoard;
    cUSBManager mManager{"/dev/null-rack", "1.0"};
    std::unique_ptr<cEthernetSwitchSetup> mSetup;
};
} // namespace

class tst_RackSmallHardwareServices : public QObject
{
    Q_OBJECT

private slots:
    void withoutDeviceIdentityAndAddressesReadZero();
    void discoveryIsRegisteredOnlyWhileItIsBuilt();
    void macAddressBytesPrintMostSignificantFirst();
    void shortMacRequestIsTraced();
    void switchPortNumber_data();
    void switchPortNumber();
    void switchConstructorConfiguresDevice22();
    void switchWithoutDeviceSendsNothing();
    void changedPortIsWrittenOnce_data();
    void changedPortIsWrittenOnce();
    void changedSlotWithoutSwitchPortIsClearedSilently();
    void slotOutsideTheThreeIsTracedAndDropped();
    void jumpersAreClear();
};

void tst_RackSmallHardwareServices::withoutDeviceIdentityAndAddressesReadZero()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/null-rack", "1.0");
    cMixRackHardwareDiscovery discovery(&manager);
    cReridOdoMacAddressManager addresses(&manager);
    QCOMPARE(int(discovery.GetHardwareType()), 0);
    QVERIFY(!discovery.GetCompleted());
    QCOMPARE(addresses.GetGigaVNXMacAddress(), 0ULL);
    QCOMPARE(addresses.GetQSnakeMacAddress(), 0ULL);
    QVERIFY(traces.Events().isEmpty());
    QVERIFY(traces.Errors().isEmpty());
}

void tst_RackSmallHardwareServices::discoveryIsRegisteredOnlyWhileItIsBuilt()
{
    cFakeBoardDevice board;
    cUSBManager manager("/dev/null-rack", "1.0");
    manager.SetDevice(&board);
    cMixRackHardwareDiscovery discovery(&manager);
    // Its one transfer cycle has nothing to send.
    QCOMPARE(manager.GetDriverCount(), 0);
    QVERIFY(!discovery.GetCompleted());
    QVERIFY(board.mWritten.isEmpty());
    manager.SetDevice(nullptr);
}

void tst_RackSmallHardwareServices::macAddressBytesPrintMostSignificantFirst()
{
    cTraceCapture traces;
    cFakeBoardDevice board(QByteArray("\x00\x11\x22\x33\x44\xFF", 6));
    cUSBManager manager("/dev/null-rack", "1.0");
    manager.SetDevice(&board);
    cReridOdoMacAddressManager addresses(&manager);
    manager.SetDevice(nullptr);
    QCOMPARE(board.mWritten, QByteArray("\x00\x03\x14", 3));
    QCOMPARE(addresses.GetGigaVNXMacAddress(), 0xFF4433221100ULL);
    QCOMPARE(addresses.GetQSnakeMacAddress(), 0xFF4433221101ULL);
    QCOMPARE(traces.Events(),
             (QStringList{"GigaVNX MAC Address: FF:44:33:22:11:00", "EX MAC Address Base: FF:44:33:22:11:01"}));
}

void tst_RackSmallHardwareServices::shortMacRequestIsTraced()
{
    cTraceCapture traces;
    cFakeBoardDevice board(QByteArray(6, char(0)));
    board.mRefuseWrites = true;
    cUSBManager manager("/dev/null-rack", "1.0");
    manager.SetDevice(&board);
    cReridOdoMacAddressManager addresses(&manager);
    manager.SetDevice(nullptr);
    QCOMPARE(traces.CountErrors("Error Tx File "), 1);
}

void tst_RackSmallHardwareServices::switchPortNumber_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("port");
    QTest::newRow("type 1 slot 0") << 1 << 0 << 2;
    QTest::newRow("type 7 slot 2") << 7 << 2 << 4;
    QTest::newRow("type 4 slot 0") << 4 << 0 << 4;
    QTest::newRow("type 4 slot 1") << 4 << 1 << 255;
    QTest::newRow("type 10 slot 1") << 10 << 1 << 4;
    QTest::newRow("type 11 slot 2") << 11 << 2 << 255;
    QTest::newRow("type 12 slot 0") << 12 << 0 << 3;
    QTest::newRow("type 14 slot 1") << 14 << 1 << 255;
    QTest::newRow("type 8 slot 0") << 8 << 0 << 255;
    QTest::newRow("unset type slot 0") << 0 << 0 << 255;
    QTest::newRow("type 1 slot 3") << 1 << 3 << 255;
}

void tst_RackSmallHardwareServices::switchPortNumber()
{
    QFETCH(int, unitType);
    QFETCH(int, slot);
    QFETCH(int, port);
    cEthernetSwitchSetup setup(nullptr, SMI_ADDRESS);
    setup.SetRackUnitType(ULONG(unitType));
    QCOMPARE(int(setup.GetSwitchPortNumber(UBYTE(slot))), port);
}

void tst_RackSmallHardwareServices::switchConstructorConfiguresDevice22()
{
    cFakeBoardDevice board(QByteArray(2, char(0)));
    cUSBManager manager("/dev/null-rack", "1.0");
    manager.SetDevice(&board);
    {
        cEthernetSwitchSetup setup(&manager, SMI_ADDRESS);
        QCOMPARE(board.mWritten, SMIFrame(0xC033, 0x96C1) + SMIFrame(0, 0x9AC1));
        QVERIFY(board.mAnswers.isEmpty());
        QCOMPARE(manager.GetDriverCount(), 1);
        QCOMPARE(int(manager.GetDriverEntry(0).mPriority), int(cEthernetSwitchSetup::USB_PRIORITY));
    }
    QCOMPARE(manager.GetDriverCount(), 0);
    manager.SetDevice(nullptr);
}

void tst_RackSmallHardwareServices::switchWithoutDeviceSendsNothing()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/null-rack", "1.0");
    cEthernetSwitchSetup setup(&manager, SMI_ADDRESS);
    setup.SetRackUnitType(1);
    setup.SetPortEnabledState(0, true);
    QVERIFY(!setup.USBSetup());
    QVERIFY(traces.Errors().isEmpty());
}

void tst_RackSmallHardwareServices::changedPortIsWrittenOnce_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QByteArray>("frames");
    QTest::newRow("type 10 slot 1 enabled") << 10 << 1 << true << SMIFrame(3, 0x9681) + SMIFrame(0, 0x9A81);
    QTest::newRow("type 1 slot 0 disabled") << 1 << 0 << false << SMIFrame(0x10, 0x9641) + SMIFrame(0, 0x9A41);
    QTest::newRow("type 12 slot 0 enabled") << 12 << 0 << true << SMIFrame(3, 0x9661) + SMIFrame(0, 0x9A61);
}

void tst_RackSmallHardwareServices::changedPortIsWrittenOnce()
{
    QFETCH(int, unitType);
    QFETCH(int, slot);
    QFETCH(bool, enabled);
    QFETCH(QByteArray, frames);
    sSwitchOnBoard rack{ULONG(unitType)};
    rack.mSetup->SetPortEnabledState(UBYTE(slot), enabled);
    QVERIFY(!rack.mSetup->USBSetup());
    QCOMPARE(rack.mBoard.mWritten, frames);
    rack.mBoard.mWritten.clear();
    rack.mSetup->USBSetup();
    QVERIFY(rack.mBoard.mWritten.isEmpty());
}

void tst_RackSmallHardwareServices::changedSlotWithoutSwitchPortIsClearedSilently()
{
    sSwitchOnBoard rack(4);
    rack.mSetup->SetPortEnabledState(1, true);
    rack.mSetup->USBSetup();
    QVERIFY(rack.mBoard.mWritten.isEmpty());
    // The change was used up: a later port update on slot 0 writes only slot 0.
    rack.mSetup->SetPortEnabledState(0, true);
    rack.mSetup->USBSetup();
    QCOMPARE(rack.mBoard.mWritten, SMIFrame(3, 0x9681) + SMIFrame(0, 0x9A81));
}

void tst_RackSmallHardwareServices::slotOutsideTheThreeIsTracedAndDropped()
{
    cTraceCapture traces;
    sSwitchOnBoard rack(1);
    rack.mSetup->SetPortEnabledState(3, true);
    rack.mSetup->USBSetup();
    QCOMPARE(traces.CountErrors("I/O slot 3 has no switch port"), 1);
    QVERIFY(rack.mBoard.mWritten.isEmpty());
}

void tst_RackSmallHardwareServices::jumpersAreClear()
{
    ciMX6GPIO gpio;
    for (int jumper = -1; jumper <= ciMX6GPIO::NUMBER_OF_JUMPERS; ++jumper)
    {
        QVERIFY(!gpio.GetJumper(jumper));
    }
}

CZ_TEST_GUILESS_MAIN(tst_RackSmallHardwareServices)
#include "tst_RackSmallHardwareServices.moc"
