#include "TouchScreen/Core/UISoftControlManager.h"

#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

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

bool cUISoftControlManager::BeginBookmarkConfig(bool& RejectedAsNoSel)
{
    RejectedAsNoSel = false;
    mBookmarkConfig = true;
    return mDialog != nullptr && mDialog->ShowBookmarkCandidates(this, RejectedAsNoSel);
}

void cUISoftControlManager::SetBookmarkConfigSlot(QString Path, bool ChannelSpecific)
{
    sChannelStripKey key;
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (ChannelSpecific && holder != nullptr && holder->GetSelectedChannel() != nullptr)
    {
        key = holder->GetSelectedChannel()->GetChannelStripKey();
    }
    emit BookmarkSet(Path, key, ChannelSpecific);
    CancelCandidates();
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
    bool rejectedAsNoSel = false;
    BeginBookmarkConfig(rejectedAsNoSel);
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
