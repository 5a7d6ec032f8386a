#include "TouchScreen/Core/BookMarkWidget.h"

namespace
{
const QColor BOOKMARK_COLOUR(200, 200, 40, 150);
} // namespace

cBookMarkWidget::cBookMarkWidget(const sBookmarkCandidate& Candidate)
    : cHighlightWidget(nullptr, QString(), QString(), BOOKMARK_COLOUR, true, false), mCandidate(Candidate)
{
    SetBorderLineWidth(BORDER_LINE_WIDTH);
    SetMouseReportingEnabled(true);
    connect(this, &cBookMarkWidget::Pressed, this, &cBookMarkWidget::PressedInternal);
}

void cBookMarkWidget::PressedInternal()
{
    emit BookmarkPressed(mCandidate.mPath, mCandidate.mChannelSelectionRequired);
}
