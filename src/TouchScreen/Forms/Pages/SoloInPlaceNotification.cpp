#include "TouchScreen/Forms/Pages/SoloInPlaceNotification.h"

cSoloInPlaceNotification::cSoloInPlaceNotification(const cControlData& ControlData, QWidget* parent)
    : cSquishableWidget(parent, false, false), cControlData(ControlData)
{
    setObjectName(QStringLiteral("SoloInPlaceNotification"));
    hide();
}
