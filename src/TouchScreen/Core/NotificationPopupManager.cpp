#include "TouchScreen/Core/NotificationPopupManager.h"

#include "QZTCommon/TouchScreen/TouchScreenNetObjectHelpers.h"
#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupText.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/TouchScreenApplicationInterface.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QFinalState>
#include <QSignalMapper>
#include <QState>
#include <QStateMachine>
#include <QTimer>

namespace
{
constexpr int LOW_LAYER = 6;
constexpr int CACHED_LAYER = 7;
constexpr int HIGH_LAYER = 8;
constexpr int MOMENTARY_LAYER = 9;

constexpr const char* BANK_SWITCHER_MANAGER_NAME = "Bank Switcher Manager";
constexpr const char* MCA_ACTIVATION_MANAGER_NAME = "MCA Activation Manager";
constexpr UWORD BANK_SWITCHER_SHOW_METHOD = PARAMETER_BASE + 34;
constexpr UWORD BANK_SWITCHER_HIDE_METHOD = PARAMETER_BASE + 35;
constexpr UWORD MCA_ACTIVATION_SHOW_METHOD = PARAMETER_BASE + 27;

// The pages a press on a popup leads to.
constexpr int SCENES_SCREEN_STATE_CUE_LISTS = 11;
constexpr int SCENES_SCREEN_STATE_SAFES = 16;
constexpr int SURFACE_SCREEN_STATE = 17;

void ShowPage(eTFTSwitchStates State, int ScreenState)
{
    if (cTouchScreenApplicationInterface::Instance() == nullptr)
    {
        return;
    }
    cUserInterfaceDialog* dialog = cUserInterfaceDialog::GetDialogForScreen(SETTINGS_SCREEN);
    if (dialog == nullptr)
    {
        return;
    }
    if (dialog->GetTFTState() != State)
    {
        dialog->SetTFTState(State);
    }
    dialog->SetScreenState(eScreenState(ScreenState));
}
} // namespace

cNotificationPopupManager::cNotificationPopupManager(eTouchScreenType TouchScreenType,
                                                     cLayeredWidgetLayout* GlobalLayout)
    : QObject(nullptr), cNetObject(cControlData::ApplyPrefix(TouchScreenType, OBJECT_NAME).mName, 2),
      mSignalMapper(new QSignalMapper(this)), mGlobalLayout(GlobalLayout)
{
    cNotificationPopupProxy::RegisterMetaTypes();
    using ePosition = cNotificationPopupWidget::eNotificationPosition;
    // Created in the order low, high, cached, momentary.
    mPopups[cNotificationPopupProxy::POPUP_PRIORITY_LOW] = {
        new cNotificationPopupWidget(cNotificationPopupWidget::NOTIFICATION_POSITION_LEFT, 0), LOW_LAYER,
        &cNotificationPopupManager::SetLowTextSignal, &cNotificationPopupManager::HideLowMessageSignal, nullptr};
    mPopups[cNotificationPopupProxy::POPUP_PRIORITY_HIGH] = {
        new cNotificationPopupWidget(cNotificationPopupWidget::NOTIFICATION_POSITION_RIGHT, 0), HIGH_LAYER,
        &cNotificationPopupManager::SetHighTextSignal, &cNotificationPopupManager::HideHighMessageSignal, nullptr};
    mPopups[cNotificationPopupProxy::POPUP_PRIORITY_CACHED] = {
        new cNotificationPopupWidget(ePosition::NOTIFICATION_POSITION_CENTRE, 0), CACHED_LAYER,
        &cNotificationPopupManager::SetCachedTextSignal, &cNotificationPopupManager::HideCachedMessageSignal, nullptr};
    mPopups[cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY] = {
        new cNotificationPopupWidget(ePosition::NOTIFICATION_POSITION_CENTRE, 0), MOMENTARY_LAYER,
        &cNotificationPopupManager::SetMomentaryTextSignal, &cNotificationPopupManager::HideMomentaryMessageSignal,
        nullptr};
    for (const int priority :
         {cNotificationPopupProxy::POPUP_PRIORITY_LOW, cNotificationPopupProxy::POPUP_PRIORITY_HIGH,
          cNotificationPopupProxy::POPUP_PRIORITY_CACHED, cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY})
    {
        CreateStateMachine(mPopups[priority]);
    }
    for (sPermanentPopup& popup : mPopups)
    {
        connect(this, popup.mSetText, popup.mWidget, &cNotificationPopupWidget::SetText);
        connect(popup.mWidget, &cNotificationPopupWidget::MouseReleased, this,
                &cNotificationPopupManager::PopupMouseReleased);
    }
    connect(this, &cNotificationPopupManager::ShowFromSyscall, this,
            [this](QString Text, ePopupPriority Priority) { ShowMessage(Text, Priority); });
    connect(this, &cNotificationPopupManager::HideFromSyscall, this, &cNotificationPopupManager::HideMessage);
    CreateAssignments();
    connect(mSignalMapper, &QSignalMapper::mappedWidget, this, &cNotificationPopupManager::CleanUpNotificationPopup);
    // The holder makes the proxy with itself; without a holder nobody can ask.
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cNotificationPopupProxy* proxy = holder != nullptr ? holder->GetNotificationPopupProxy() : nullptr)
    {
        connect(proxy, &cNotificationPopupProxy::NewTimedPopup, this, &cNotificationPopupManager::NewTimedPopup);
        connect(proxy, &cNotificationPopupProxy::ShowMessageSignal, this, &cNotificationPopupManager::ShowMessage);
        connect(proxy, &cNotificationPopupProxy::HideMessageSignal, this, &cNotificationPopupManager::HideMessage);
    }
    connect(this, &cNotificationPopupManager::ShowTimedFromSyscall, this, &cNotificationPopupManager::NewTimedPopup);
    ClearNotificationPopupCache(cNotificationPopupProxy::POPUP_PRIORITY_CACHED);
}

cNotificationPopupManager::~cNotificationPopupManager()
{
    Unregister();
    // The layout outlives us and must not keep items of deleted popups.
    for (sPermanentPopup& popup : mPopups)
    {
        RemoveFromGlobalLayout(popup.mWidget);
        popup.mWidget->deleteLater();
    }
    for (const QPointer<cNotificationPopupWidget>& popup : mTimedPopups)
    {
        if (popup != nullptr)
        {
            RemoveFromGlobalLayout(popup);
            popup->deleteLater();
        }
    }
}

void cNotificationPopupManager::RemoveFromGlobalLayout(QWidget* Popup)
{
    if (mGlobalLayout != nullptr)
    {
        mGlobalLayout->RemoveFromLayer(Popup);
    }
}

void cNotificationPopupManager::CreateStateMachine(sPermanentPopup& Popup)
{
    cNotificationPopupWidget* widget = Popup.mWidget;
    Popup.mMachine = new QStateMachine(this);
    QState* hidden = new QState(Popup.mMachine);
    QState* showing = new QState(Popup.mMachine);
    QState* visible = new QState(Popup.mMachine);
    QState* hiding = new QState(Popup.mMachine);
    hidden->addTransition(this, Popup.mSetText, showing);
    showing->addTransition(this, Popup.mHide, hiding);
    showing->addTransition(widget, &cNotificationPopupWidget::TransitionComplete, visible);
    visible->addTransition(this, Popup.mHide, hiding);
    hiding->addTransition(this, Popup.mSetText, showing);
    hiding->addTransition(widget, &cNotificationPopupWidget::TransitionComplete, hidden);
    connect(showing, &QState::entered, widget, &cNotificationPopupWidget::StartTransitionToVisible);
    connect(hiding, &QState::entered, widget, &cNotificationPopupWidget::StartTransitionToHidden);
    Popup.mMachine->setInitialState(hidden);
    Popup.mMachine->start();
}

void cNotificationPopupManager::CreateAssignments()
{
    // Without a builder there is no surface to hear from.
    if (gSystemBuilder == nullptr)
    {
        return;
    }
    const QByteArray bankSwitcher = SurfaceObjectName(BANK_SWITCHER_MANAGER_NAME);
    QueueLinkCommand(bankSwitcher.constData(), BANK_SWITCHER_SHOW_METHOD, GetName(), SHOW_CODE_PARAMETER, false, false,
                     false);
    QueueLinkCommand(bankSwitcher.constData(), BANK_SWITCHER_HIDE_METHOD, GetName(), HIDE_PARAMETER, false, false,
                     false);
    QueueLinkCommand(SurfaceObjectName(MCA_ACTIVATION_MANAGER_NAME).constData(), MCA_ACTIVATION_SHOW_METHOD, GetName(),
                     SHOW_CODE_PARAMETER, false, false, false);
}

void cNotificationPopupManager::AddToGlobalLayer()
{
    if (mGlobalLayout == nullptr)
    {
        TRACE_ERROR("No global layer for the notification popups");
        return;
    }
    for (const int priority :
         {cNotificationPopupProxy::POPUP_PRIORITY_LOW, cNotificationPopupProxy::POPUP_PRIORITY_HIGH,
          cNotificationPopupProxy::POPUP_PRIORITY_CACHED, cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY})
    {
        const sPermanentPopup& popup = mPopups[priority];
        mGlobalLayout->AddToLayer({popup.mWidget, popup.mWidget->geometry(), popup.mLayer, false});
    }
}

cNotificationPopupManager::sPermanentPopup* cNotificationPopupManager::FindPopup(int Priority)
{
    return Priority >= 0 && Priority < int(mPopups.size()) ? &mPopups[Priority] : nullptr;
}

cNotificationPopupWidget* cNotificationPopupManager::GetPopup(ePopupPriority Priority) const
{
    return Priority >= 0 && Priority < int(mPopups.size()) ? mPopups[Priority].mWidget : nullptr;
}

void cNotificationPopupManager::ShowMessage(QString Text, ePopupPriority Priority, sNotificationLookAndFeel LookAndFeel)
{
    sPermanentPopup* popup = FindPopup(Priority);
    if (popup == nullptr)
    {
        TRACE_ERROR("Unhandled Priority: %d", int(Priority));
        return;
    }
    if (Priority == cNotificationPopupProxy::POPUP_PRIORITY_CACHED)
    {
        mCachedLookAndFeel = LookAndFeel;
        mCachedText = Text;
    }
    popup->mWidget->SetLookAndFeel(LookAndFeel);
    emit(this->*popup->mSetText)(Text);
}

void cNotificationPopupManager::HideMessage(ePopupPriority Priority, bool ClearCache)
{
    sPermanentPopup* popup = FindPopup(Priority);
    if (popup == nullptr)
    {
        TRACE_ERROR("Unhandled Priority: %d", int(Priority));
        return;
    }
    if (Priority != cNotificationPopupProxy::POPUP_PRIORITY_CACHED)
    {
        emit(this->*popup->mHide)();
        return;
    }
    if (ClearCache)
    {
        emit HideCachedMessageSignal();
        ClearNotificationPopupCache(Priority);
        return;
    }
    // The cached message stays: whatever covered it has gone.
    popup->mWidget->SetLookAndFeel(mCachedLookAndFeel);
    popup->mWidget->SetText(mCachedText);
}

void cNotificationPopupManager::ClearNotificationPopupCache(ePopupPriority Priority)
{
    switch (Priority)
    {
    case cNotificationPopupProxy::POPUP_PRIORITY_CACHED:
        mCachedLookAndFeel = sNotificationLookAndFeel();
        mCachedText.clear();
        mPopups[Priority].mWidget->SetLookAndFeel(mCachedLookAndFeel);
        return;
    case cNotificationPopupProxy::POPUP_PRIORITY_LOW:
    case cNotificationPopupProxy::POPUP_PRIORITY_HIGH:
    case cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY:
        TRACE_ERROR("No Cache for this Priority: %d", int(Priority));
        return;
    default:
        TRACE_ERROR("Unhandled Priority: %d", int(Priority));
        return;
    }
}

void cNotificationPopupManager::NewTimedPopup(const QString& Text, int TimeMsec, int SingleInstancePopupId)
{
    if (mActivePopupIds.contains(SingleInstancePopupId))
    {
        return;
    }
    if (SingleInstancePopupId > 0)
    {
        mActivePopupIds.append(SingleInstancePopupId);
    }
    cNotificationPopupWidget* popup =
        new cNotificationPopupWidget(cNotificationPopupWidget::NOTIFICATION_POSITION_CENTRE, SingleInstancePopupId);
    popup->SetText(Text);
    if (mGlobalLayout != nullptr)
    {
        mGlobalLayout->AddToLayer({popup, popup->geometry(), TIMED_POPUP_LAYER, false});
    }

    mTimedPopups.append(popup);

    QTimer* timer = new QTimer(popup);
    timer->setSingleShot(true);
    QStateMachine* machine = new QStateMachine(popup);
    QState* showing = new QState(machine);
    QState* visible = new QState(machine);
    QState* hiding = new QState(machine);
    QFinalState* finished = new QFinalState(machine);
    showing->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, visible);
    showing->addTransition(timer, &QTimer::timeout, hiding);
    visible->addTransition(timer, &QTimer::timeout, hiding);
    hiding->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, finished);
    connect(showing, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToVisible);
    connect(hiding, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToHidden);
    connect(finished, &QAbstractState::entered, mSignalMapper, qOverload<>(&QSignalMapper::map));
    mSignalMapper->setMapping(finished, popup);
    machine->setInitialState(showing);
    machine->start();
    // The time counts from the start of the slide-in.
    timer->start(TimeMsec);
    connect(popup, &cNotificationPopupWidget::TransitioningToHidden, this,
            &cNotificationPopupManager::PopupTransitioningToHidden);
}

void cNotificationPopupManager::PopupTransitioningToHidden(int PopupId)
{
    mActivePopupIds.removeOne(PopupId);
}

void cNotificationPopupManager::CleanUpNotificationPopup(QWidget* Popup)
{
    RemoveFromGlobalLayout(Popup);
    mTimedPopups.removeAll(static_cast<cNotificationPopupWidget*>(Popup));
    Popup->deleteLater();
}

void cNotificationPopupManager::PopupMouseReleased(eNotificationTaskType Task)
{
    switch (Task)
    {
    case NOTIFICATION_TASK_RESET_LISTEN:
        // The listen manager resets the listen selection once it exists.
        return;
    case NOTIFICATION_TASK_SCENES_PAGE_11:
        ShowPage(TFT_SCENES, SCENES_SCREEN_STATE_CUE_LISTS);
        return;
    case NOTIFICATION_TASK_SCENES_PAGE_16:
        ShowPage(TFT_SCENES, SCENES_SCREEN_STATE_SAFES);
        return;
    case NOTIFICATION_TASK_SURFACE_PAGE_17:
    case NOTIFICATION_TASK_SURFACE_PAGE_17_AGAIN:
        ShowPage(TFT_SURFACE, SURFACE_SCREEN_STATE);
        return;
    default:
        TRACE_ERROR("eNotificationTaskType triggered MouseRelease event.");
        return;
    }
}

void cNotificationPopupManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case SHOW_CODE_PARAMETER:
    {
        if (!HasParameterData(message, 2, GetName()))
        {
            return;
        }
        const UWORD code = message.GetDataBufferUWORD(0);
        if (code == NOTIFICATION_TEXT_DCAS_NOT_ACTIVATED)
        {
            emit ShowTimedFromSyscall(cNotificationPopupText::GetText(code), cNotificationPopupProxy::DEFAULT_TIME_MSEC,
                                      DCAS_NOT_ACTIVATED_POPUP_ID);
        }
        else if (code == NOTIFICATION_TEXT_PAN_NOT_ALLOWED)
        {
            emit ShowTimedFromSyscall(cNotificationPopupText::GetText(code), PAN_NOT_ALLOWED_MSEC,
                                      PAN_NOT_ALLOWED_POPUP_ID);
        }
        else
        {
            emit ShowFromSyscall(cNotificationPopupText::GetText(code),
                                 cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
        }
        return;
    }
    case HIDE_PARAMETER:
        emit HideFromSyscall(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY, false);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}
