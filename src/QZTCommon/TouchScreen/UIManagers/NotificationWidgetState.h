#pragma once

#include <QObject>

// Whether the home screen's indicator shows unread notifications or errors.
class cNotificationWidgetState : public QObject
{
    Q_OBJECT

public:
    explicit cNotificationWidgetState(QObject* parent = nullptr);

    bool IsNotificationPending() const { return mNotificationPending; }
    bool IsErrorPending() const { return mErrorPending; }

signals:
    void NotificationsUpdated();

public slots:
    // Nothing while the home screen is up: the user sees them there.
    void NotificationReported();
    void ErrorReported();
    // The user has looked; errors stay marked.
    void NotificationsChecked();

private:
    bool IsHomeScreenVisible() const;

    bool mNotificationPending = false;
    bool mErrorPending = false;
};
