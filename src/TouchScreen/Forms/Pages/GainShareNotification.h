#pragma once

#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/ControlData.h"

// The note that an input's gain is shared with another unit.
// Not finished: it only keeps its suspension; the note comes with the
// gain-sharing screens.
class cGainShareNotification : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    cGainShareNotification(const cControlData& ControlData, cLayeredWidgetLayout* GlobalLayout, QWidget* parent);

    void Suspend() { mSuspended = true; }
    void Resume() { mSuspended = false; }
    bool IsSuspended() const { return mSuspended; }

private:
    bool mSuspended = false;
};
