#pragma once

#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSwitchDriverBase.h"

// A switch that QML owns, seen both as a flag and as a byte: a value QML
// writes goes out at the next tick, a value from the network notifies QML.
class cQtSignalSlotSwitchDriver : public cQtSwitchDriverBase
{
    Q_OBJECT
    Q_PROPERTY(bool value READ GetValue WRITE setValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int integerValue READ GetIntegerValue WRITE SetValue NOTIFY IntegerValuePropertyChanged)

public:
    explicit cQtSignalSlotSwitchDriver(const char* name = nullptr, UBYTE readDivider = 50, bool tick = true);

    bool GetValue() const { return GetSwitchValue() != 0; }
    int GetIntegerValue() const { return GetSwitchValue(); }

    void WriteSwitch(UBYTE value) override;

public slots:
    void setValue(bool value);
    void SetValue(int value);

signals:
    void ValueChanged(int value);
    void ValueChanged(bool value);
    void ValuePropertyChanged();
    void IntegerValuePropertyChanged();
};
