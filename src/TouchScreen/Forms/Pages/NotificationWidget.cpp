#include "TouchScreen/Forms/Pages/NotificationWidget.h"

cNotificationWidget::cNotificationWidget(cLayeredWidgetLayout*, QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("NotificationWidget"));
}
