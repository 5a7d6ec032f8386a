#include "ReridOdo/Core/USBManager.h"

#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

namespace
{
QMutex gFailingDevicesLock;
QStringList gFailingDevices;

bool IsFailingDevice(const QString& deviceName)
{
    QMutexLocker lock(&gFailingDevicesLock);
    return gFailingDevices.contains(deviceName);
}
} // namespace

cUSBManager::cUSBManager(const char* deviceName, const char* /*expectedVersion*/)
    : mDeviceName(QString::fromLatin1(deviceName)), mFailure(IsFailingDevice(mDeviceName))
{
    if (mFailure)
    {
        TRACE_NOTIFICATION("USB device %s failed to open", deviceName);
    }
}

cUSBManager::~cUSBManager()
{
    QMutexLocker lock(&mLock);
    if (!mDrivers.empty())
    {
        TRACE_ERROR("USB manager %s deleted with %d drivers", qPrintable(mDeviceName), int(mDrivers.size()));
    }
}

void cUSBManager::KickerTick() {}

void cUSBManager::USBSetPortPin(UBYTE pin, bool level)
{
    if (pin >= NUMBER_OF_PORT_PINS)
    {
        TRACE_ERROR("USB port pin %d out of range", pin);
        return;
    }
    QMutexLocker lock(&mLock);
    const ULONG mask = ULONG(1) << pin;
    mPortPins = level ? (mPortPins | mask) : (mPortPins & ~mask);
}

bool cUSBManager::GetPortPin(UBYTE pin) const
{
    QMutexLocker lock(&mLock);
    return pin < NUMBER_OF_PORT_PINS && (mPortPins & (ULONG(1) << pin)) != 0;
}

void cUSBManager::SetHardwareOffline(bool offline)
{
    QMutexLocker lock(&mLock);
    for (cUSBDriverBase* driver : mDrivers)
    {
        driver->SetOffline(offline);
    }
}

void cUSBManager::AddDriver(cUSBDriverBase* driver)
{
    QMutexLocker lock(&mLock);
    if (std::find(mDrivers.begin(), mDrivers.end(), driver) == mDrivers.end())
    {
        mDrivers.push_back(driver);
    }
}

void cUSBManager::RemoveDriver(cUSBDriverBase* driver)
{
    QMutexLocker lock(&mLock);
    mDrivers.erase(std::remove(mDrivers.begin(), mDrivers.end(), driver), mDrivers.end());
}

int cUSBManager::GetNumberOfDrivers() const
{
    QMutexLocker lock(&mLock);
    return int(mDrivers.size());
}

void cUSBManager::SetFailingDevices(const QStringList& deviceNames)
{
    QMutexLocker lock(&gFailingDevicesLock);
    gFailingDevices = deviceNames;
}
