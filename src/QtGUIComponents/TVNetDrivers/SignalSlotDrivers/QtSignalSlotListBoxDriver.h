#pragma once

#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSwitchDriverBase.h"

#include <QMutex>
#include <map>
#include <vector>

// A list selector's switch: each list index maps to a switch value. Encoder
// deltas on the object's delta parameter move through the list by a fine
// position, so a short list needs about three units per entry.
class cQtSignalSlotListBoxDriver : public cQtSwitchDriverBase
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ GetCurrentIndex WRITE SetCurrentIndex NOTIFY CurrentIndexChanged)
    Q_PROPERTY(int Value READ GetValue WRITE SetValueFromQml NOTIFY ValueChanged)

public:
    static constexpr UWORD NOT_IN_LIST = 0xFF00;

    cQtSignalSlotListBoxDriver(QObject* parent, const char* name, const std::vector<UBYTE>& values,
                               UBYTE readDivider = 50);

    // The lowest index whose value is the switch value, or -1.
    int GetCurrentIndex() const;
    int GetValue() const { return GetSwitchValue(); }
    UWORD GetFinePosition() const { return mFinePosition.load(); }
    // Maps the index after the highest to value.
    void AddValue(UBYTE value);
    void ClearValues();
    const char* GetObjectName() const;

    void WriteSwitch(UBYTE value) override;
    void WriteSwitchDelta(SWORD delta) override;

public slots:
    void SetCurrentIndex(int index);
    void SetValue(UBYTE value);

signals:
    void ValueChanged(int value);
    void CurrentIndexChanged();

private:
    void SetValueFromQml(int value) { SetValue(UBYTE(value)); }
    // 256 times the value's index, or NOT_IN_LIST.
    void SetFinePosition(UBYTE value);
    int IndexOf(UBYTE value) const;

    // Read on the dispatcher thread by the delta, changed by the back end.
    mutable QMutex mMapLock;
    std::map<int, UBYTE> mValues;
    std::atomic<UWORD> mFinePosition{0};
};
