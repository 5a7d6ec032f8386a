#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/ControlData.h"

// The warning that solo in place is on.
// Not finished: an empty hidden widget; the warning comes with the PAFL set-up.
class cSoloInPlaceNotification : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    cSoloInPlaceNotification(const cControlData& ControlData, QWidget* parent);
};
