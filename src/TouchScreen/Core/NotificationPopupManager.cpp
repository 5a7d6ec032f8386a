#include "TouchScreen/Core/NotificationPopupManager.h"

cNotificationPopupManager::cNotificationPopupManager(eTouchScreenType Type, cLayeredWidgetLayout* GlobalLayout)
    : QObject(nullptr), cNetObject(cControlData::ApplyPrefix(Type, "Notification Popup Manager").mName, 2),
      mGlobalLayout(GlobalLayout)
{
}

cNotificationPopupManager::~cNotificationPopupManager()
{
    Unregister();
}

void cNotificationPopupManager::AddToGlobalLayer() {}
