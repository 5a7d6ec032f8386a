#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/BookmarkCandidate.h"
#include "TouchScreen/Core/FormBase.h"

// The common ground of the pages whose own content comes later: a titled,
// empty page that keeps the screen state it was last given, so the screen's
// areas and page switching can be used before the pages are built.
class cPlaceholderPageForm : public cFormBase
{
    Q_OBJECT

public:
    cPlaceholderPageForm(const QString& Title, const cControlData& ControlData, QWidget* parent);

    virtual void SetScreenState(eScreenState State) { mScreenState = State; }
    // -1 until a state is given.
    int GetScreenState() const { return mScreenState; }
    virtual QList<sBookmarkCandidate> GetBookmarkCandidates() { return mBookmarkCandidates; }
    // The places the page offers until its own content comes, already placed.
    void SetBookmarkCandidates(const QList<sBookmarkCandidate>& Candidates) { mBookmarkCandidates = Candidates; }
    virtual void GoToBookmark(QString Path) { mCurrentPath = Path; }
    virtual void GoToBookmark(QString Path, sChannelStripKey) { mCurrentPath = Path; }
    virtual bool CanGoToBookmark(QString) { return true; }
    virtual QString GetCurrentFormPath() { return mCurrentPath; }

private:
    int mScreenState = -1;
    QString mCurrentPath;
    QList<sBookmarkCandidate> mBookmarkCandidates;
};
