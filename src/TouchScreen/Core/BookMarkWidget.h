#pragma once

#include "QZTQtGUIComponents/HighlightWidget.h"
#include "TouchScreen/Core/BookmarkCandidate.h"

// A yellow frame over one place a soft key can be bookmarked to; pressing it
// offers the place's path and whether it needs a selected channel.
class cBookMarkWidget : public cHighlightWidget
{
    Q_OBJECT

public:
    explicit cBookMarkWidget(const sBookmarkCandidate& Candidate);

    const sBookmarkCandidate& GetCandidate() const { return mCandidate; }

    Q_INVOKABLE void PressedInternal();

signals:
    void BookmarkPressed(QString Path, bool ChannelSelectionRequired);

private:
    static constexpr int BORDER_LINE_WIDTH = 3;

    const sBookmarkCandidate mCandidate;
};
