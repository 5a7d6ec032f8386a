#pragma once

#include <QList>
#include <QPoint>

class QTouchEvent;

// Follows exactly one finger through touch events: the first point of a touch
// is followed; any other that lands meanwhile is ignored until it is lifted.
class cSingleTouchTracker
{
public:
    // True when the event carries the followed finger; its position, rounded
    // to whole pixels, is then in Point.
    bool Track(const QTouchEvent* Event, QPoint& Point);
    // The touch ended: the next finger starts afresh, ignored ones stay ignored.
    void EndTouch() { mTracking = false; }
    // The system took the touch away: every finger is new again.
    void Reset();
    bool IsTracking() const { return mTracking; }

private:
    // No touch point carries this id; the toolkit's own "no id" is -1.
    static constexpr int NO_TRACKED_ID = -2;

    bool mTracking = false;
    int mTrackedId = NO_TRACKED_ID;
    QList<int> mIgnoredIds;
};
