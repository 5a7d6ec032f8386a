#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QRecursiveMutex>
#include <QStringList>

class cUSBDriverBase;
class QIODevice;

// One USB board and the drivers registered with it, served by priority.
// This program never opens a device node: every manager runs without a
// device, so its transfer cycle and its port-pin command do nothing and the
// version reads "No Device".
class cUSBManager
{
public:
    static constexpr int MAX_DRIVERS = 64;
    static constexpr int DEVICE_NAME_LENGTH = 255;
    static constexpr int VERSION_LENGTH = 15;
    static constexpr UBYTE FREE_PRIORITY = 255;
    static constexpr UBYTE SET_PORT_PIN_COMMAND = 0x0B;
    static constexpr int PORT_PIN_COMMAND_LENGTH = 5;
    static constexpr const char* NO_DEVICE_VERSION = "No Device";

    struct sDriverEntry
    {
        cUSBDriverBase* mDriver = nullptr;
        UBYTE mPriority = FREE_PRIORITY;
        UBYTE mKickPeriod = 0;
        UBYTE mKickCountdown = 0;
    };

    // The version text would be compared with the board's; it is not kept.
    cUSBManager(const char* devicePath, const char* versionText);
    virtual ~cUSBManager();

    cUSBManager(const cUSBManager&) = delete;
    cUSBManager& operator=(const cUSBManager&) = delete;

    // False, with a trace, when the table is full.
    bool AddDriver(cUSBDriverBase* driver, UBYTE priority, UBYTE kickPeriod);
    void RemoveDriver(cUSBDriverBase* driver);
    void USBStart();
    void SetHardwareOffline(bool offline);
    void KickerTick();
    // The pin is not used: the answer is whether a device is open.
    bool USBGetPortPin(UBYTE pin) const;
    void USBSetPortPin(UBYTE pin, bool value);

    bool GetFailure() const { return mHardwareFailure != 0; }
    bool GetHardwareOffline() const { return mHardwareOffline != 0; }
    bool HasDevice() const { return mDevice != nullptr; }
    const char* GetVersion() const { return mVersion; }
    const char* GetDeviceName() const { return mDeviceName; }
    int GetDriverCount() const { return mDriverCount; }
    // index 0 to MAX_DRIVERS - 1.
    const sDriverEntry& GetDriverEntry(int index) const { return mDrivers[index]; }

    // Tests hand a single manager a device to record what would go to its
    // board; nothing in the program does, so no manager it builds ever counts
    // as having one. The device is not owned.
    void SetDevice(QIODevice* device) { mDevice = device; }
    // As above, with the version text a board on that device would report.
    void SetDevice(QIODevice* device, const char* versionText);
    // Drivers write their frames to it and read the answers; null without a device.
    QIODevice* GetDevice() const { return mDevice; }
    // Held by a driver whose work must not interleave with a transfer cycle.
    QRecursiveMutex& GetLock() { return mLock; }

    // A manager built on a device named here reports a hardware failure, as a
    // board that does not start would; lets the start-up be run against one.
    static void SetFailingDevices(const QStringList& devicePaths);

private:
    char mDeviceName[DEVICE_NAME_LENGTH + 1] = {};
    QIODevice* mDevice = nullptr;
    UBYTE mHardwareFailure = 0;
    UBYTE mHardwareOffline = 0;
    sDriverEntry mDrivers[MAX_DRIVERS];
    UBYTE mDriverCount = 0;
    char mVersion[VERSION_LENGTH + 1] = {};
    QRecursiveMutex mLock;
};
