#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <vector>

class cUSBDriverBase;

// One USB board and the drivers registered with it.
//
// Not finished: no device is ever opened, so the failure flag stays clear, the
// version reads "No Device" and nothing is written to a board; the device
// access and the kicker service of the drivers come with the hardware I/O.
class cUSBManager
{
public:
    static constexpr const char* NO_DEVICE_VERSION = "No Device";
    static constexpr int NUMBER_OF_PORT_PINS = 32;

    cUSBManager(const char* deviceName, const char* expectedVersion);
    ~cUSBManager();

    cUSBManager(const cUSBManager&) = delete;
    cUSBManager& operator=(const cUSBManager&) = delete;

    bool GetFailure() const { return mFailure; }
    const char* GetVersion() const { return NO_DEVICE_VERSION; }
    const QString& GetDeviceName() const { return mDeviceName; }

    void KickerTick();
    // Writes nothing while no device is open; the level asked for is kept.
    void USBSetPortPin(UBYTE pin, bool level);
    bool GetPortPin(UBYTE pin) const;
    void SetHardwareOffline(bool offline);

    void AddDriver(cUSBDriverBase* driver);
    void RemoveDriver(cUSBDriverBase* driver);
    int GetNumberOfDrivers() const;

    // A device named here fails to open, as a board that does not answer
    // would; lets the start-up be run against a missing board.
    static void SetFailingDevices(const QStringList& deviceNames);

private:
    QString mDeviceName;
    bool mFailure;
    ULONG mPortPins = 0;
    mutable QMutex mLock;
    std::vector<cUSBDriverBase*> mDrivers;
};
