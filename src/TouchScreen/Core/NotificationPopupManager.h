#pragma once

#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TVNet/Core/NetObject.h"
#include "TouchScreen/Core/ControlData.h"

#include <QObject>

// The short messages that slide in at the bottom edge of one touch screen.
// Not finished: only the network object under its name on the dialog's
// global layer; the popups, their state machines and the requests come with
// the notification popups.
class cNotificationPopupManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    cNotificationPopupManager(eTouchScreenType Type, cLayeredWidgetLayout* GlobalLayout);
    ~cNotificationPopupManager() override;

    // Puts the permanent popups on the global layer; the dialog calls it once.
    void AddToGlobalLayer();

private:
    cLayeredWidgetLayout* mGlobalLayout;
};
