#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"

cNotificationPopupProxy::cNotificationPopupProxy(QObject* parent) : QObject(parent)
{
    RegisterMetaTypes();
}

void cNotificationPopupProxy::RegisterMetaTypes()
{
    qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
    qRegisterMetaType<ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
    qRegisterMetaType<eNotificationTaskType>("eNotificationTaskType");
}
