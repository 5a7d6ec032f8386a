#pragma once

#include "QZTCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"

#include <QObject>

// The one way the program asks for notification popups. Its signals may be
// emitted from any thread; the popup manager takes them on the GUI thread.
class cNotificationPopupProxy : public QObject
{
    Q_OBJECT

public:
    enum ePopupPriority : int
    {
        POPUP_PRIORITY_LOW = 0,
        // Shown again, as it was, whenever it is hidden without clearing.
        POPUP_PRIORITY_CACHED = 1,
        POPUP_PRIORITY_HIGH = 2,
        POPUP_PRIORITY_MOMENTARY = 3
    };
    Q_ENUM(ePopupPriority)

    static constexpr int DEFAULT_TIME_MSEC = 2000;

    explicit cNotificationPopupProxy(QObject* parent = nullptr);

    // The value types of the signals, for queued connections; idempotent.
    static void RegisterMetaTypes();

signals:
    // A popup that hides itself after the time; while one with the same id
    // above 0 is up, another is not shown.
    void NewTimedPopup(QString Text, int TimeMsec = DEFAULT_TIME_MSEC, int SingleInstancePopupID = 0);
    void ShowMessageSignal(QString Message, cNotificationPopupProxy::ePopupPriority PopupPriority,
                           sNotificationLookAndFeel LookAndFeel = sNotificationLookAndFeel());
    void HideMessageSignal(cNotificationPopupProxy::ePopupPriority PopupPriority, bool ClearCache = false);
};
