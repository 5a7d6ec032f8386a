#include "QZTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QVariant>

cNotificationWidgetState::cNotificationWidgetState(QObject* parent) : QObject(parent) {}

bool cNotificationWidgetState::IsHomeScreenVisible() const
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const QObject* homeScreen = holder != nullptr ? holder->GetHomeScreen() : nullptr;
    return homeScreen != nullptr && homeScreen->property("visible").toBool();
}

void cNotificationWidgetState::NotificationReported()
{
    if (!IsHomeScreenVisible())
    {
        mNotificationPending = true;
        emit NotificationsUpdated();
    }
}

void cNotificationWidgetState::ErrorReported()
{
    if (!IsHomeScreenVisible())
    {
        mErrorPending = true;
        emit NotificationsUpdated();
    }
}

void cNotificationWidgetState::NotificationsChecked()
{
    mNotificationPending = false;
    emit NotificationsUpdated();
}
