#pragma once

#include "QtGUIComponents/Widgets/InfiniteDeltaDriver.h"
#include "TouchScreen/Core/ControlData.h"

#include <QObject>

class cInfiniteRotaryWidget;

// Turns an endless knob by the steps of the encoder the screen's manager hands
// to it.
class cInfiniteDeltaDriverQObject : public QObject, public cInfiniteDeltaDriver, public cControlData
{
    Q_OBJECT

public:
    // The widget is the parent and takes the object's name.
    cInfiniteDeltaDriverQObject(cInfiniteRotaryWidget* Widget, const char* Name, const cControlData& ControlData);
    ~cInfiniteDeltaDriverQObject() override;

    // Dispatcher thread.
    void WriteDelta(short Delta) override;

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private:
    void Connect();

    cInfiniteRotaryWidget* mWidget;
};
