#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtBooleanSwitchDriver.h"

cQtBooleanSwitchDriver::cQtBooleanSwitchDriver(const char* name, UBYTE readDivider, bool tick, QObject* parent)
    : cQtSwitchDriverBase(parent, name, readDivider, tick)
{
}

cQtBooleanSwitchDriver::cQtBooleanSwitchDriver(QObject* parent, const char* name, UBYTE readDivider, bool tick)
    : cQtSwitchDriverBase(parent, name, readDivider, tick)
{
}

void cQtBooleanSwitchDriver::setValue(bool value)
{
    Store(value ? 1 : 0);
}

void cQtBooleanSwitchDriver::WriteSwitch(UBYTE value)
{
    Store(value);
}

void cQtBooleanSwitchDriver::Store(UBYTE value)
{
    if (Exchange(value))
    {
        emit valueChanged(value != 0);
        emit ValuePropertyChanged();
    }
}
