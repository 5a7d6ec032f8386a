#include "ReridOdo/Core/USBDriverBase.h"
#include "ReridOdo/Core/USBManager.h"
#include "TraceCapture.h"

#include <QtTest>
#include <memory>

class tst_USBManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void editorOpensNoDevice();
    void namedDeviceFailsToOpen();
    void portPinsKeepTheLevelAskedFor_data();
    void portPinsKeepTheLevelAskedFor();
    void pinOutsideThePortIsDropped();
    void offlineReachesRegisteredDriversOnly();
    void deletedDriverLeavesItsManager();
};

void tst_USBManager::cleanup()
{
    cUSBManager::SetFailingDevices({});
}

void tst_USBManager::editorOpensNoDevice()
{
    cUSBManager manager("/dev/tv_processing", "Version 3.1");
    QVERIFY(!manager.GetFailure());
    QCOMPARE(QString(manager.GetVersion()), QString("No Device"));
}

void tst_USBManager::namedDeviceFailsToOpen()
{
    cUSBManager::SetFailingDevices({"/dev/tv_dig_audio"});
    cUSBManager failing("/dev/tv_dig_audio", "Version 3.2");
    cUSBManager other("/dev/tv_processing", "Version 3.1");
    QVERIFY(failing.GetFailure());
    QVERIFY(!other.GetFailure());
}

void tst_USBManager::portPinsKeepTheLevelAskedFor_data()
{
    QTest::addColumn<int>("pin");
    QTest::newRow("first") << 0;
    QTest::newRow("digital audio enable") << 21;
    QTest::newRow("last") << cUSBManager::NUMBER_OF_PORT_PINS - 1;
}

void tst_USBManager::portPinsKeepTheLevelAskedFor()
{
    QFETCH(int, pin);
    cUSBManager manager("/dev/tv_dig_audio", "Version 3.2");
    QVERIFY(!manager.GetPortPin(UBYTE(pin)));
    manager.USBSetPortPin(UBYTE(pin), true);
    QVERIFY(manager.GetPortPin(UBYTE(pin)));
    manager.USBSetPortPin(UBYTE(pin), false);
    QVERIFY(!manager.GetPortPin(UBYTE(pin)));
}

void tst_USBManager::pinOutsideThePortIsDropped()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_dig_audio", "Version 3.2");
    manager.USBSetPortPin(UBYTE(cUSBManager::NUMBER_OF_PORT_PINS), true);
    manager.USBSetPortPin(255, true);
    QCOMPARE(traces.CountErrors("out of range"), 2);
    QVERIFY(!manager.GetPortPin(UBYTE(cUSBManager::NUMBER_OF_PORT_PINS)));
    for (int pin = 0; pin < cUSBManager::NUMBER_OF_PORT_PINS; ++pin)
    {
        QVERIFY(!manager.GetPortPin(UBYTE(pin)));
    }
}

void tst_USBManager::offlineReachesRegisteredDriversOnly()
{
    cUSBManager manager("/dev/tv_dig_audio", "Version 3.2");
    cUSBDriverBase registered(&manager);
    registered.AddDriver(21, 0);
    cUSBDriverBase unregistered(&manager);

    manager.SetHardwareOffline(true);
    QVERIFY(registered.GetOffline());
    QVERIFY(!unregistered.GetOffline());
    QCOMPARE(manager.GetNumberOfDrivers(), 1);
}

void tst_USBManager::deletedDriverLeavesItsManager()
{
    cTraceCapture traces;
    {
        cUSBManager manager("/dev/tv_dig_audio", "Version 3.2");
        auto driver = std::make_unique<cUSBDriverBase>(&manager);
        driver->AddDriver(21, 0);
        // Registering twice keeps one entry.
        driver->AddDriver(21, 0);
        QCOMPARE(manager.GetNumberOfDrivers(), 1);
        driver.reset();
        QCOMPARE(manager.GetNumberOfDrivers(), 0);
        manager.SetHardwareOffline(true);
    }
    QCOMPARE(traces.Errors(), QStringList());
}

QTEST_GUILESS_MAIN(tst_USBManager)
#include "tst_USBManager.moc"
