#pragma once

#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/ControlData.h"

// The standing note that the virtual sound check is on. It steps aside while
// the screen is locked or a login is pending, and moves when a form or popup
// fills the screen.
// Not finished: it only keeps its suspension and position; the note itself
// comes with the virtual sound check.
class cVirtualSoundCheckNotification : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    cVirtualSoundCheckNotification(const cControlData& ControlData, cLayeredWidgetLayout* GlobalLayout,
                                   QWidget* parent);

    // Suspensions do not nest: one Resume ends any number of Suspend calls.
    void Suspend() { mSuspended = true; }
    void Resume() { mSuspended = false; }
    bool IsSuspended() const { return mSuspended; }
    void SetFullScreenPosition(bool FullScreen) { mFullScreenPosition = FullScreen; }
    bool IsFullScreenPosition() const { return mFullScreenPosition; }

private:
    bool mSuspended = false;
    bool mFullScreenPosition = false;
};
