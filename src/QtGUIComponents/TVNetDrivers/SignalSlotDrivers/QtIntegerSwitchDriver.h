#pragma once

#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSwitchDriverBase.h"

// A switch of byte values that QML owns; QML gives it an int and the switch
// keeps its low eight bits.
class cQtIntegerSwitchDriver : public cQtSwitchDriverBase
{
    Q_OBJECT
    Q_PROPERTY(int integerValue READ GetIntegerValue WRITE SetValue NOTIFY ValueChanged)
    Q_PROPERTY(int value READ GetIntegerValue WRITE SetValue NOTIFY ValueChanged)

public:
    explicit cQtIntegerSwitchDriver(const char* name = nullptr, UBYTE readDivider = 50, bool tick = true,
                                    QObject* parent = nullptr);
    explicit cQtIntegerSwitchDriver(QObject* parent, const char* name = nullptr, UBYTE readDivider = 50,
                                    bool tick = true);

    int GetIntegerValue() const { return GetSwitchValue(); }

    void WriteSwitch(UBYTE value) override;

public slots:
    void setValue(int value) { SetValue(value); }
    void SetValue(int value);

signals:
    void ValueChanged(int value);
};
