#pragma once

#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QZTQtGUIComponents/NotificationPopupWidget.h"
#include "TVNet/Core/NetObject.h"
#include "TouchScreen/Core/ControlData.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>

class QSignalMapper;
class QStateMachine;
class cLayeredWidgetLayout;

// The notification popups of one touch screen: four permanent popups, one
// per priority, each following its own state machine, and timed popups made
// on demand. Requests come through the UI-manager holder's proxy from any
// thread and from the control surface over the network.
// A press with the listen task, and the cached popup's start, reach the
// holder's listen manager only when it has one; the editor has none yet.
class cNotificationPopupManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    using ePopupPriority = cNotificationPopupProxy::ePopupPriority;

    static constexpr const char* OBJECT_NAME = "Notification Popup Manager";
    static constexpr UWORD SHOW_CODE_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD HIDE_PARAMETER = PARAMETER_BASE + 1;
    static constexpr int TIMED_POPUP_LAYER = 10;
    // The surface's refusals, each shown once at a time.
    static constexpr int DCAS_NOT_ACTIVATED_POPUP_ID = 776;
    static constexpr int PAN_NOT_ALLOWED_POPUP_ID = 777;
    static constexpr int PAN_NOT_ALLOWED_MSEC = 4000;

    cNotificationPopupManager(eTouchScreenType TouchScreenType, cLayeredWidgetLayout* GlobalLayout);
    ~cNotificationPopupManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    // Once, after construction: the four permanent popups join the layout.
    void AddToGlobalLayer();
    void ClearNotificationPopupCache(ePopupPriority Priority);

    Q_INVOKABLE void ShowMessage(QString Text, cNotificationPopupProxy::ePopupPriority Priority,
                                 sNotificationLookAndFeel LookAndFeel = sNotificationLookAndFeel());
    Q_INVOKABLE void HideMessage(cNotificationPopupProxy::ePopupPriority Priority, bool ClearCache = false);
    Q_INVOKABLE void PopupMouseReleased(eNotificationTaskType Task);
    Q_INVOKABLE void PopupTransitioningToHidden(int PopupId);
    Q_INVOKABLE void CleanUpNotificationPopup(QWidget* Popup);

    // The permanent popup of a priority, or null.
    cNotificationPopupWidget* GetPopup(ePopupPriority Priority) const;
    QList<int> GetActivePopupIds() const { return mActivePopupIds; }

public slots:
    void NewTimedPopup(const QString& Text, int TimeMsec, int SingleInstancePopupId);

signals:
    void SetLowTextSignal(QString Text);
    void SetHighTextSignal(QString Text);
    void SetCachedTextSignal(QString Text);
    void SetMomentaryTextSignal(QString Text);
    void HideLowMessageSignal();
    void HideHighMessageSignal();
    void HideCachedMessageSignal();
    void HideMomentaryMessageSignal();
    void ShowFromSyscall(QString Text, cNotificationPopupProxy::ePopupPriority PopupPriority);
    void ShowTimedFromSyscall(QString Text, int TimeMsec, int SingleInstancePopupID);
    void HideFromSyscall(cNotificationPopupProxy::ePopupPriority PopupPriority, bool ClearCache = false);
    void StateMachineStartedSignal();

private:
    struct sPermanentPopup
    {
        cNotificationPopupWidget* mWidget;
        int mLayer;
        void (cNotificationPopupManager::*mSetText)(QString);
        void (cNotificationPopupManager::*mHide)();
        QStateMachine* mMachine;
    };

    void CreateStateMachine(sPermanentPopup& Popup);
    void CreateAssignments();
    sPermanentPopup* FindPopup(int Priority);
    void RemoveFromGlobalLayout(QWidget* Popup);

    // By priority: low, cached, high, momentary.
    std::array<sPermanentPopup, 4> mPopups;
    sNotificationLookAndFeel mCachedLookAndFeel;
    QString mCachedText;
    QList<int> mActivePopupIds;
    QList<QPointer<cNotificationPopupWidget>> mTimedPopups;
    QSignalMapper* mSignalMapper;
    QPointer<cLayeredWidgetLayout> mGlobalLayout;
};
