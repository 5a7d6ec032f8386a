#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

cQtSignalSlotSwitchDriver::cQtSignalSlotSwitchDriver(const char* name, UBYTE readDivider, bool tick)
    : cQtSwitchDriverBase(nullptr, name, readDivider, tick)
{
    connect(this, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged);
}

void cQtSignalSlotSwitchDriver::setValue(bool value)
{
    SetValue(value ? 1 : 0);
}

void cQtSignalSlotSwitchDriver::SetValue(int value)
{
    if (Exchange(UBYTE(value)))
    {
        emit ValuePropertyChanged();
    }
}

void cQtSignalSlotSwitchDriver::WriteSwitch(UBYTE value)
{
    if (!Exchange(value))
    {
        return;
    }
    emit ValueChanged(int(value));
    emit ValueChanged(value != 0);
    emit ValuePropertyChanged();
}
