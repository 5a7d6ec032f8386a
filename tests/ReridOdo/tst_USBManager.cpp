#include "ReridOdo/Core/USBDriverBase.h"
#include "ReridOdo/Core/USBManager.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <memory>
#include <vector>

namespace
{
// A driver that logs its calls into a shared list and has a fixed number of
// transactions to complete.
class cLoggingDriver : public cUSBDriverBase
{
public:
    cLoggingDriver(cUSBManager* manager, QString name, QStringList* log = nullptr, int transactions = 0)
        : cUSBDriverBase(manager), mName(std::move(name)), mLog(log), mTransactions(transactions)
    {
    }

    bool USBSetup() override
    {
        Log("setup");
        return mTransactions > 0;
    }
    void USBReturn() override
    {
        Log("return");
        --mTransactions;
    }

    QString mName;

private:
    void Log(const char* what)
    {
        if (mLog)
        {
            mLog->append(mName + ' ' + what);
        }
    }

    QStringList* mLog;
    int mTransactions;
};

QStringList Order(const cUSBManager& manager)
{
    QStringList order;
    for (int i = 0; i < manager.GetDriverCount(); ++i)
    {
        order.append(static_cast<cLoggingDriver*>(manager.GetDriverEntry(i).mDriver)->mName);
    }
    return order;
}
} // namespace

class tst_USBManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void managerWithoutPathIsNamedDummy();
    void managerWithoutDeviceReportsNoDevice();
    void failingDeviceSetsTheFailureFlag();
    void driversAreOrderedByPriority_data();
    void driversAreOrderedByPriority();
    void fullTableRefusesTheNextDriver_data();
    void fullTableRefusesTheNextDriver();
    void removingFirstDriverMovesOthersDownWithTheirCountdown();
    void removingUnknownDriverIsTraced();
    void withoutDeviceNoDriverIsAskedAndNothingIsWritten();
    void driverWithWorkIsServedAndWalkRestartsAtFirstEntry();
    void offlineDriverIsSkippedOnlyWhenManagerIsOffline();
    void kickerKicksEveryPeriodTicks();
    void portPinCommandGoesToTheDevice_data();
    void portPinCommandGoesToTheDevice();
    void failedPortPinWriteIsTraced();
    void deletedDriverLeavesTheTable();
    void driverWithoutManagerDoesNothing();
};

void tst_USBManager::cleanup()
{
    cUSBManager::SetFailingDevices({});
}

void tst_USBManager::managerWithoutPathIsNamedDummy()
{
    cUSBManager manager(nullptr, nullptr);
    QCOMPARE(QString(manager.GetDeviceName()), QString("Dummy"));
}

void tst_USBManager::managerWithoutDeviceReportsNoDevice()
{
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    QCOMPARE(QString(manager.GetDeviceName()), QString("/dev/tv_mix_rack"));
    QCOMPARE(QString(manager.GetVersion()), QString("No Device"));
    QVERIFY(!manager.GetFailure());
    QVERIFY(!manager.HasDevice());
    QCOMPARE(manager.GetDriverCount(), 0);
    QCOMPARE(int(manager.GetDriverEntry(cUSBManager::MAX_DRIVERS - 1).mPriority), 255);
}

void tst_USBManager::failingDeviceSetsTheFailureFlag()
{
    cUSBManager::SetFailingDevices({"/dev/tv_dig_audio"});
    cUSBManager failing("/dev/tv_dig_audio", "Version 3.2");
    cUSBManager other("/dev/tv_processing", "Version 3.1");
    QVERIFY(failing.GetFailure());
    QVERIFY(!other.GetFailure());
}

void tst_USBManager::driversAreOrderedByPriority_data()
{
    QTest::addColumn<QList<int>>("priorities");
    QTest::addColumn<QStringList>("order");
    // Equal priorities are served in registration order.
    QTest::newRow("mixed") << QList<int>{32, 16, 32, 21} << QStringList{"1", "3", "0", "2"};
    QTest::newRow("ascending") << QList<int>{16, 17, 21} << QStringList{"0", "1", "2"};
    QTest::newRow("descending") << QList<int>{37, 32, 16} << QStringList{"2", "1", "0"};
    QTest::newRow("equal") << QList<int>{21, 21, 21} << QStringList{"0", "1", "2"};
}

void tst_USBManager::driversAreOrderedByPriority()
{
    QFETCH(QList<int>, priorities);
    QFETCH(QStringList, order);
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    std::vector<std::unique_ptr<cLoggingDriver>> drivers;
    for (int i = 0; i < priorities.size(); ++i)
    {
        drivers.push_back(std::make_unique<cLoggingDriver>(&manager, QString::number(i)));
        drivers.back()->AddDriver(UBYTE(priorities[i]), 0);
    }
    QCOMPARE(Order(manager), order);
    QCOMPARE(manager.GetDriverCount(), priorities.size());
}

void tst_USBManager::fullTableRefusesTheNextDriver_data()
{
    QTest::addColumn<int>("priority");
    QTest::newRow("highest") << 0;
    QTest::newRow("middle") << 21;
    QTest::newRow("lowest") << 254;
}

void tst_USBManager::fullTableRefusesTheNextDriver()
{
    QFETCH(int, priority);
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    std::vector<std::unique_ptr<cLoggingDriver>> drivers;
    for (int i = 0; i < cUSBManager::MAX_DRIVERS; ++i)
    {
        drivers.push_back(std::make_unique<cLoggingDriver>(&manager, QString::number(i)));
        drivers.back()->AddDriver(21, 0);
    }
    const QStringList before = Order(manager);
    {
        cLoggingDriver extra(&manager, "extra");
        extra.AddDriver(UBYTE(priority), 0);
        QCOMPARE(manager.GetDriverCount(), cUSBManager::MAX_DRIVERS);
        QCOMPARE(Order(manager), before);
    }
    // The refused driver was never in the table, so its deletion removes nothing.
    QCOMPARE(traces.CountErrors("/dev/tv_mix_rack - No room for USB Driver!"), 1);
    QCOMPARE(traces.CountErrors("not in list"), 0);
    QCOMPARE(manager.GetDriverCount(), cUSBManager::MAX_DRIVERS);
}

void tst_USBManager::removingFirstDriverMovesOthersDownWithTheirCountdown()
{
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cLoggingDriver first(&manager, "first");
    cLoggingDriver second(&manager, "second");
    cLoggingDriver third(&manager, "third");
    first.AddDriver(16, 0);
    second.AddDriver(21, 4);
    third.AddDriver(32, 3);
    manager.KickerTick();
    first.RemoveDriver();
    QCOMPARE(Order(manager), (QStringList{"second", "third"}));
    QCOMPARE(int(manager.GetDriverEntry(0).mPriority), 21);
    QCOMPARE(int(manager.GetDriverEntry(0).mKickPeriod), 4);
    QCOMPARE(int(manager.GetDriverEntry(0).mKickCountdown), 3);
    QCOMPARE(int(manager.GetDriverEntry(1).mKickCountdown), 2);
    QVERIFY(!manager.GetDriverEntry(2).mDriver);
    QCOMPARE(manager.GetDriverCount(), 2);
}

void tst_USBManager::removingUnknownDriverIsTraced()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_processing", "Version 3.1");
    cLoggingDriver registered(&manager, "registered");
    cLoggingDriver stranger(&manager, "stranger");
    registered.AddDriver(21, 0);
    manager.RemoveDriver(&stranger);
    QCOMPARE(traces.CountErrors("/dev/tv_processing - USB Driver not in list!"), 1);
    QCOMPARE(Order(manager), QStringList{"registered"});
}

void tst_USBManager::withoutDeviceNoDriverIsAskedAndNothingIsWritten()
{
    QStringList log;
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cLoggingDriver driver(&manager, "driver", &log, 1);
    driver.AddDriver(16, 1);
    manager.USBStart();
    manager.KickerTick();
    manager.USBSetPortPin(73, true);
    QVERIFY(log.isEmpty());
    QVERIFY(!manager.USBGetPortPin(73));
    // The kicker still marks the driver; only the board transfer is skipped.
    QVERIFY(driver.IsKicked());
}

void tst_USBManager::driverWithWorkIsServedAndWalkRestartsAtFirstEntry()
{
    QStringList log;
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    manager.SetDevice(&device);
    cLoggingDriver busy(&manager, "busy", &log, 2);
    cLoggingDriver idle(&manager, "idle", &log, 0);
    idle.AddDriver(16, 0);
    busy.AddDriver(21, 0);
    manager.USBStart();
    QCOMPARE(log, (QStringList{"idle setup", "busy setup", "busy return", "idle setup", "busy setup", "busy return",
                               "idle setup", "busy setup"}));
    QVERIFY(manager.USBGetPortPin(0));
}

void tst_USBManager::offlineDriverIsSkippedOnlyWhenManagerIsOffline()
{
    QStringList log;
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    cUSBManager manager("/dev/tv_dig_audio", "Version 3.2");
    manager.SetDevice(&device);
    cLoggingDriver driver(&manager, "driver", &log, 0);
    driver.AddDriver(21, 0);

    driver.SetOffline(true);
    manager.USBStart();
    QCOMPARE(log, QStringList{"driver setup"});

    manager.SetHardwareOffline(true);
    QVERIFY(driver.GetOffline());
    log.clear();
    manager.USBStart();
    QVERIFY(log.isEmpty());

    manager.SetHardwareOffline(false);
    QVERIFY(!driver.GetOffline());
    manager.USBStart();
    QCOMPARE(log, QStringList{"driver setup"});
}

void tst_USBManager::kickerKicksEveryPeriodTicks()
{
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cLoggingDriver every4(&manager, "every4");
    cLoggingDriver never(&manager, "never");
    every4.AddDriver(21, 4);
    never.AddDriver(21, 0);
    QList<int> kickedAt;
    for (int tick = 1; tick <= 12; ++tick)
    {
        manager.KickerTick();
        if (every4.IsKicked())
        {
            kickedAt.append(tick);
            every4.SetKicked(false);
        }
        QVERIFY(!never.IsKicked());
    }
    QCOMPARE(kickedAt, (QList<int>{4, 8, 12}));
}

void tst_USBManager::portPinCommandGoesToTheDevice_data()
{
    QTest::addColumn<int>("pin");
    QTest::addColumn<bool>("value");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("73 on") << 73 << true << QByteArray::fromHex("00050b4901");
    QTest::newRow("73 off") << 73 << false << QByteArray::fromHex("00050b4900");
    QTest::newRow("0 on") << 0 << true << QByteArray::fromHex("00050b0001");
    QTest::newRow("255 off") << 255 << false << QByteArray::fromHex("00050bff00");
}

void tst_USBManager::portPinCommandGoesToTheDevice()
{
    QFETCH(int, pin);
    QFETCH(bool, value);
    QFETCH(QByteArray, command);
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    manager.SetDevice(&device);
    manager.USBSetPortPin(UBYTE(pin), value);
    QCOMPARE(device.data(), command);
}

void tst_USBManager::failedPortPinWriteIsTraced()
{
    cTraceCapture traces;
    QBuffer device;
    device.open(QIODevice::ReadOnly);
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    manager.SetDevice(&device);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QIODevice::write.*ReadOnly"));
    manager.USBSetPortPin(73, true);
    QCOMPARE(traces.CountErrors("/dev/tv_mix_rack - Error Tx File - "), 1);
}

void tst_USBManager::deletedDriverLeavesTheTable()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_dig_audio", "Version 3.2");
    cLoggingDriver kept(&manager, "kept");
    kept.AddDriver(21, 0);
    {
        cLoggingDriver gone(&manager, "gone");
        gone.AddDriver(16, 0);
        QCOMPARE(manager.GetDriverCount(), 2);
    }
    QCOMPARE(Order(manager), QStringList{"kept"});
    // One that unregistered itself is not removed twice.
    {
        cLoggingDriver tidy(&manager, "tidy");
        tidy.AddDriver(16, 0);
        tidy.RemoveDriver();
    }
    QCOMPARE(Order(manager), QStringList{"kept"});
    QCOMPARE(traces.Errors(), QStringList());
    // Offline walks only live drivers.
    manager.SetHardwareOffline(true);
    QVERIFY(kept.GetOffline());
}

void tst_USBManager::driverWithoutManagerDoesNothing()
{
    cLoggingDriver orphan(nullptr, "orphan");
    orphan.AddDriver(16, 1);
    orphan.USBStart();
    orphan.RemoveDriver();
    QVERIFY(!orphan.GetUSBManager());
    QVERIFY(!orphan.IsKicked());
}

CZ_TEST_GUILESS_MAIN(tst_USBManager)
#include "tst_USBManager.moc"
