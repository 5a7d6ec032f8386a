#pragma once

#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSwitchDriverBase.h"

// An on/off switch that QML owns.
class cQtBooleanSwitchDriver : public cQtSwitchDriverBase
{
    Q_OBJECT
    Q_PROPERTY(bool value READ GetValue WRITE setValue NOTIFY ValuePropertyChanged)

public:
    explicit cQtBooleanSwitchDriver(const char* name = nullptr, UBYTE readDivider = 50, bool tick = true,
                                    QObject* parent = nullptr);
    explicit cQtBooleanSwitchDriver(QObject* parent, const char* name = nullptr, UBYTE readDivider = 50,
                                    bool tick = true);

    bool GetValue() const { return GetSwitchValue() != 0; }

    void WriteSwitch(UBYTE value) override;

public slots:
    void setValue(bool value);

signals:
    void valueChanged(bool value);
    void ValuePropertyChanged();

private:
    void Store(UBYTE value);
};
