#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"

#include "TVNet/Core/NetObject.h"

#include <algorithm>
#include <cmath>

cQtSignalSlotListBoxDriver::cQtSignalSlotListBoxDriver(QObject* parent, const char* name,
                                                       const std::vector<UBYTE>& values, UBYTE readDivider)
    : cQtSwitchDriverBase(parent, nullptr, readDivider, true)
{
    for (size_t i = 0; i < values.size(); ++i)
    {
        mValues[int(i)] = values[i];
    }
    SetCurrentIndex(0);
    if (name)
    {
        // A list always polls its value: the back end, not QML, writes it.
        setNetObjectName(QString::fromLocal8Bit(name), true);
    }
}

int cQtSignalSlotListBoxDriver::IndexOf(UBYTE value) const
{
    QMutexLocker lock(&mMapLock);
    for (const auto& [index, mapped] : mValues)
    {
        if (mapped == value)
        {
            return index;
        }
    }
    return -1;
}

int cQtSignalSlotListBoxDriver::GetCurrentIndex() const
{
    return IndexOf(GetSwitchValue());
}

void cQtSignalSlotListBoxDriver::SetFinePosition(UBYTE value)
{
    const int index = IndexOf(value);
    mFinePosition.store(index < 0 ? NOT_IN_LIST : UWORD(256 * index));
}

void cQtSignalSlotListBoxDriver::SetCurrentIndex(int index)
{
    UBYTE value = 0;
    {
        QMutexLocker lock(&mMapLock);
        const auto found = mValues.find(index);
        if (found != mValues.end())
        {
            value = found->second;
        }
    }
    if (!Exchange(value))
    {
        return;
    }
    SetFinePosition(value);
    emit CurrentIndexChanged();
}

void cQtSignalSlotListBoxDriver::SetValue(UBYTE value)
{
    if (value == GetSwitchValue() || IndexOf(value) < 0)
    {
        return;
    }
    Exchange(value);
    SetFinePosition(value);
    emit ValueChanged(value);
}

void cQtSignalSlotListBoxDriver::WriteSwitch(UBYTE value)
{
    Exchange(value);
    SetFinePosition(value);
    emit ValueChanged(value);
    emit CurrentIndexChanged();
}

void cQtSignalSlotListBoxDriver::WriteSwitchDelta(SWORD delta)
{
    int entries = 0;
    {
        QMutexLocker lock(&mMapLock);
        entries = int(mValues.size());
    }
    if (entries == 0)
    {
        return;
    }
    const int step = entries == 1 ? 1 : std::min(3 * (entries - 1), 256);
    const SWORD move = SWORD(step * delta);
    const int top = 256 * (entries - 1);
    const int fine = std::clamp(int(mFinePosition.load()) + move, 0, top);
    mFinePosition.store(UWORD(fine));
    // Halves go up.
    SetCurrentIndex(int(std::floor(fine / 256.0 + 0.5)));
}

void cQtSignalSlotListBoxDriver::AddValue(UBYTE value)
{
    QMutexLocker lock(&mMapLock);
    const int next = mValues.empty() ? 0 : mValues.rbegin()->first + 1;
    mValues[next] = value;
}

void cQtSignalSlotListBoxDriver::ClearValues()
{
    QMutexLocker lock(&mMapLock);
    mValues.clear();
}

const char* cQtSignalSlotListBoxDriver::GetObjectName() const
{
    return mAudioObject ? mAudioObject->GetName() : nullptr;
}
