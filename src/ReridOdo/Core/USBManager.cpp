#include "ReridOdo/Core/USBManager.h"

#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QFileDevice>
#include <QMutex>

namespace
{
QMutex gFailingDevicesLock;
QStringList gFailingDevices;

bool IsFailingDevice(const char* devicePath)
{
    QMutexLocker lock(&gFailingDevicesLock);
    return gFailingDevices.contains(QString::fromLatin1(devicePath));
}
} // namespace

cUSBManager::cUSBManager(const char* devicePath, const char* /*versionText*/)
{
    strlcpy(mDeviceName, devicePath ? devicePath : "Dummy", sizeof(mDeviceName));
    strlcpy(mVersion, "Unknown", sizeof(mVersion));
    if (IsFailingDevice(mDeviceName))
    {
        TRACE_NOTIFICATION("USB device %s failed to open", mDeviceName);
        mHardwareFailure = 1;
    }
    strlcpy(mVersion, NO_DEVICE_VERSION, sizeof(mVersion));
}

cUSBManager::~cUSBManager() = default;

bool cUSBManager::AddDriver(cUSBDriverBase* driver, UBYTE priority, UBYTE kickPeriod)
{
    if (mDriverCount >= MAX_DRIVERS)
    {
        TRACE_ERROR("%s - No room for USB Driver!", mDeviceName);
        return false;
    }
    // Equal priorities are passed over, so they are served in registration order.
    int index = 0;
    while (index < mDriverCount && mDrivers[index].mPriority <= priority)
    {
        ++index;
    }
    for (int later = mDriverCount; later > index; --later)
    {
        mDrivers[later] = mDrivers[later - 1];
    }
    mDrivers[index] = {driver, priority, kickPeriod, kickPeriod};
    ++mDriverCount;
    return true;
}

void cUSBManager::RemoveDriver(cUSBDriverBase* driver)
{
    int index = 0;
    while (index < mDriverCount && mDrivers[index].mDriver != driver)
    {
        ++index;
    }
    if (index == mDriverCount)
    {
        TRACE_ERROR("%s - USB Driver not in list!", mDeviceName);
        return;
    }
    for (; index < mDriverCount - 1; ++index)
    {
        mDrivers[index] = mDrivers[index + 1];
    }
    mDrivers[index] = sDriverEntry();
    --mDriverCount;
}

void cUSBManager::USBStart()
{
    if (!mDevice)
    {
        return;
    }
    QMutexLocker lock(&mLock);
    // A driver that has work always goes first: after each transaction the
    // walk starts again from the highest priority.
    int index = 0;
    while (index < mDriverCount)
    {
        cUSBDriverBase* driver = mDrivers[index].mDriver;
        if (mHardwareOffline && driver->GetOffline())
        {
            ++index;
        }
        else if (driver->USBSetup())
        {
            driver->USBReturn();
            index = 0;
        }
        else
        {
            ++index;
        }
    }
}

void cUSBManager::SetHardwareOffline(bool offline)
{
    QMutexLocker lock(&mLock);
    mHardwareOffline = offline ? 1 : 0;
    for (int index = 0; index < mDriverCount; ++index)
    {
        mDrivers[index].mDriver->SetOffline(offline);
    }
}

void cUSBManager::KickerTick()
{
    for (sDriverEntry& entry : mDrivers)
    {
        if (entry.mDriver && entry.mKickPeriod != 0 && --entry.mKickCountdown == 0)
        {
            entry.mDriver->SetKicked(true);
            entry.mKickCountdown = entry.mKickPeriod;
        }
    }
    USBStart();
}

bool cUSBManager::USBGetPortPin(UBYTE /*pin*/) const
{
    return mDevice != nullptr;
}

void cUSBManager::USBSetPortPin(UBYTE pin, bool value)
{
    QMutexLocker lock(&mLock);
    const char command[PORT_PIN_COMMAND_LENGTH] = {0, PORT_PIN_COMMAND_LENGTH, SET_PORT_PIN_COMMAND, char(pin),
                                                   char(value ? 1 : 0)};
    if (!mDevice)
    {
        return;
    }
    if (mDevice->write(command, PORT_PIN_COMMAND_LENGTH) != PORT_PIN_COMMAND_LENGTH)
    {
        TRACE_ERROR("%s - Error Tx File - %s", mDeviceName, qPrintable(mDevice->errorString()));
        return;
    }
    auto* file = qobject_cast<QFileDevice*>(mDevice);
    if (file && !file->flush())
    {
        TRACE_ERROR("Flush failed, %s, %s", mDeviceName, qPrintable(file->errorString()));
    }
}

void cUSBManager::SetDevice(QIODevice* device, const char* versionText)
{
    mDevice = device;
    strlcpy(mVersion, versionText ? versionText : "", sizeof(mVersion));
}

void cUSBManager::SetFailingDevices(const QStringList& devicePaths)
{
    QMutexLocker lock(&gFailingDevicesLock);
    gFailingDevices = devicePaths;
}
