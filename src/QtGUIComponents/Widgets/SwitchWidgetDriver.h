#pragma once

#include "TVNet/Core/SwitchBaseDriver.h"

#include <QObject>

class cSwitchControl;

// Binds a switch control (a switch widget or a switch that is not a widget)
// to its own ticked switch object. Without a control it keeps the value itself.
class cSwitchWidgetDriver : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    cSwitchWidgetDriver(const char* Name, cSwitchControl* Control, QObject* parent);
    cSwitchWidgetDriver(cSwitchControl* Control, const char* Name);

    // Dispatcher thread.
    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE Value) override;
    // Sets the state without the signals.
    void SetSwitchValue(UBYTE Value);

signals:
    void Pressed(UBYTE Value);
    void StateChanged(UBYTE Value);

private:
    cSwitchControl* mControl;
    UBYTE mValue = 0;
};
