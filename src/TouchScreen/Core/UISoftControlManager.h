#pragma once

#include "QZTCommon/ChannelStripKey.h"

#include <QObject>
#include <QPointer>
#include <QString>

class cUserInterfaceDialog;

// The go-between of the surface's soft-key bookmarks and the touch screen:
// it offers the bookmarkable places of the shown page as candidates, takes
// the one the user presses, and follows the dialog's bookmark page state.
// Not finished: the network object with the 26 soft keys' switch and LED
// settings and their links to the surface, the bookmark messages to and from
// the surface (begin, cancel, go to, reset; bookmark set and page states),
// the jumps with their return record, and the channel named in the
// bookmark-set popup come with the soft-key settings. Until then the
// bookmark set and the page states are told through the signals below.
class cUISoftControlManager : public QObject
{
    Q_OBJECT

public:
    explicit cUISoftControlManager(cUserInterfaceDialog* Dialog, QObject* parent = nullptr);

    // Shows the candidates of the shown page with a message that stays until
    // they go; WasReset tells that the key's old bookmark was cleared.
    void BeginBookmarkConfig(bool WasReset);
    bool IsBookmarkConfigActive() const { return mBookmarkConfig; }

public slots:
    // A candidate was pressed: the bookmark is its path, with the selected
    // channel when the place belongs to a channel.
    void SetBookmarkConfigSlot(QString Path, bool ChannelSpecific);
    void CancelBookmarkConfigInternalSlot();
    // The page changed under the candidates: they follow it.
    void ReShowBookmarkConfigInternalSlot();
    void ConnectBookmarksToUserInterfaceDialog();
    void SetSettingsBookmarkPageActive(UWORD Index, bool Active);

signals:
    void BookmarkSet(QString Path, sChannelStripKey Key, bool ChannelSpecific);
    void BookmarkPageActiveChanged(UWORD Index, bool Active);

private:
    void CancelCandidates();

    QPointer<cUserInterfaceDialog> mDialog;
    bool mBookmarkConfig = false;
};
