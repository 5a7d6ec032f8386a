#include "TouchScreen/Core/UISoftControlManager.h"

#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

namespace
{
constexpr int SET_POPUP_MSEC = 2000;

cNotificationPopupProxy* NotificationProxy()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetNotificationPopupProxy() : nullptr;
}
} // namespace

cUISoftControlManager::cUISoftControlManager(cUserInterfaceDialog* Dialog, QObject* parent)
    : QObject(parent), mDialog(Dialog)
{
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::UserInterfaceDialogCreated, this,
                &cUISoftControlManager::ConnectBookmarksToUserInterfaceDialog);
    }
    ConnectBookmarksToUserInterfaceDialog();
}

void cUISoftControlManager::ConnectBookmarksToUserInterfaceDialog()
{
    if (mDialog == nullptr)
    {
        return;
    }
    connect(mDialog, &cUserInterfaceDialog::BookmarkPageActiveStateChanged, this,
            &cUISoftControlManager::SetSettingsBookmarkPageActive, Qt::UniqueConnection);
    connect(mDialog, &cUserInterfaceDialog::BookmarkablePageChanged, this,
            &cUISoftControlManager::ReShowBookmarkConfigInternalSlot, Qt::UniqueConnection);
}

void cUISoftControlManager::BeginBookmarkConfig(bool WasReset)
{
    mBookmarkConfig = true;
    bool rejectedAsNoSel = false;
    const bool shown = mDialog != nullptr && mDialog->ShowBookmarkCandidates(this, rejectedAsNoSel);
    QString text = WasReset ? QStringLiteral("Bookmark was reset") : QStringLiteral("Bookmarks");
    if (!shown)
    {
        text += QStringLiteral(": No bookmarks available here");
    }
    if (rejectedAsNoSel)
    {
        text += QStringLiteral(" (Note: Channel selection is required for some bookmarks)");
    }
    if (cNotificationPopupProxy* proxy = NotificationProxy())
    {
        // A plain message: no border, no icon, no task.
        emit proxy->ShowMessageSignal(text, cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY,
                                      sNotificationLookAndFeel());
    }
}

void cUISoftControlManager::SetBookmarkConfigSlot(QString Path, bool ChannelSpecific)
{
    sChannelStripKey key;
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (ChannelSpecific && holder != nullptr && holder->GetCurrentlySelectedChannel() != nullptr)
    {
        key = holder->GetCurrentlySelectedChannel()->GetChannelStripKey();
    }
    emit BookmarkSet(Path, key, ChannelSpecific);
    CancelCandidates();
    if (cNotificationPopupProxy* proxy = NotificationProxy())
    {
        emit proxy->NewTimedPopup(QStringLiteral("Bookmark set as %1").arg(Path), SET_POPUP_MSEC, 0);
    }
}

void cUISoftControlManager::CancelBookmarkConfigInternalSlot()
{
    CancelCandidates();
}

void cUISoftControlManager::ReShowBookmarkConfigInternalSlot()
{
    if (!mBookmarkConfig)
    {
        return;
    }
    CancelCandidates();
    BeginBookmarkConfig(false);
}

void cUISoftControlManager::SetSettingsBookmarkPageActive(UWORD Index, bool Active)
{
    emit BookmarkPageActiveChanged(Index, Active);
}

void cUISoftControlManager::CancelCandidates()
{
    mBookmarkConfig = false;
    if (mDialog != nullptr)
    {
        mDialog->CancelBookmarkCandidates();
    }
}
