#include "QZTQtGUIComponents/VirtualSoundCheckNotification.h"

cVirtualSoundCheckNotification::cVirtualSoundCheckNotification(const cControlData& ControlData, cLayeredWidgetLayout*,
                                                               QWidget* parent)
    : cSquishableWidget(parent, false, false), cControlData(ControlData)
{
    setObjectName(QStringLiteral("VirtualSoundCheckNotification"));
    hide();
}
