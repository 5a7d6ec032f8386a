#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/EventLogSources.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

// The home screen's system information panel.
// Not finished: it only keeps what was reported to it; the quick system
// information view and the notification widget state come with the home screen.
class cSystemInfoPanel : public QWidget
{
    Q_OBJECT

public:
    struct sNotification
    {
        eEventLogSources mSource;
        QString mText;
        int mScreenState;
    };

    explicit cSystemInfoPanel(QWidget* parent);

    void NotificationReported(eEventLogSources Source, QString Text, eScreenState State);
    void ErrorReported(eEventLogSources Source);

    const QList<sNotification>& GetNotifications() const { return mNotifications; }
    const QList<eEventLogSources>& GetErrors() const { return mErrors; }

private:
    QList<sNotification> mNotifications;
    QList<eEventLogSources> mErrors;
};
