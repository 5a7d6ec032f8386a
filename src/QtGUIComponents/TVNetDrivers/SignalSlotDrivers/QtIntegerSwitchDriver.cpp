#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtIntegerSwitchDriver.h"

cQtIntegerSwitchDriver::cQtIntegerSwitchDriver(const char* name, UBYTE readDivider, bool tick, QObject* parent)
    : cQtSwitchDriverBase(parent, name, readDivider, tick)
{
}

cQtIntegerSwitchDriver::cQtIntegerSwitchDriver(QObject* parent, const char* name, UBYTE readDivider, bool tick)
    : cQtSwitchDriverBase(parent, name, readDivider, tick)
{
}

void cQtIntegerSwitchDriver::SetValue(int value)
{
    // QML hears the integer it gave, though the switch keeps a byte.
    if (value != GetSwitchValue())
    {
        Exchange(UBYTE(value));
        emit ValueChanged(value);
    }
}

void cQtIntegerSwitchDriver::WriteSwitch(UBYTE value)
{
    if (Exchange(value))
    {
        emit ValueChanged(int(value));
    }
}
