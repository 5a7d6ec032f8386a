#include "TouchScreen/Forms/Pages/GainShareNotification.h"

cGainShareNotification::cGainShareNotification(const cControlData& ControlData, cLayeredWidgetLayout*, QWidget* parent)
    : cSquishableWidget(parent, false, false), cControlData(ControlData)
{
    setObjectName(QStringLiteral("GainShareNotification"));
    hide();
}
