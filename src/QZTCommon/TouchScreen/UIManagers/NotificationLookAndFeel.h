#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

// What a press on a notification popup does.
enum eNotificationTaskType : int
{
    NOTIFICATION_TASK_NONE = 0,
    // Resets the listen selection; the popup leaves room for its icon.
    NOTIFICATION_TASK_RESET_LISTEN = 4,
    NOTIFICATION_TASK_SCENES_PAGE_11 = 7,
    NOTIFICATION_TASK_SCENES_PAGE_16 = 8,
    NOTIFICATION_TASK_SURFACE_PAGE_17 = 9,
    NOTIFICATION_TASK_SURFACE_PAGE_17_AGAIN = 10
};
Q_DECLARE_METATYPE(eNotificationTaskType)

// The look of one notification popup; the default shows nothing extra.
struct sNotificationLookAndFeel
{
    int mNotificationTask = NOTIFICATION_TASK_NONE;
    // The border colour.
    QColor mColour = QColor(0, 0, 0, 0);
    // The graphics factory's indicator icon; empty for none.
    QString mIconName;
    bool mAnimateIcon = false;
    // Presses highlight the popup and report its task.
    bool mReportsPresses = false;
};
Q_DECLARE_METATYPE(sNotificationLookAndFeel)
