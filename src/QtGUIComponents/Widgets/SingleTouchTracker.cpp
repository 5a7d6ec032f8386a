#include "QtGUIComponents/Widgets/SingleTouchTracker.h"

#include <QTouchEvent>

#include <cmath>

bool cSingleTouchTracker::Track(const QTouchEvent* Event, QPoint& Point)
{
    bool found = false;
    const QTouchEvent::TouchPoint* primary = nullptr;
    for (const QTouchEvent::TouchPoint& point : Event->touchPoints())
    {
        const int id = point.id();
        if (!mIgnoredIds.contains(id))
        {
            if (!mTracking)
            {
                if (found)
                {
                    mIgnoredIds.append(id);
                }
                else
                {
                    primary = &point;
                    mTrackedId = id;
                    found = true;
                }
            }
            else if (id == mTrackedId)
            {
                primary = &point;
                found = true;
            }
            else
            {
                mIgnoredIds.append(id);
            }
        }
        if (point.state() == Qt::TouchPointReleased)
        {
            mIgnoredIds.removeAll(id);
        }
    }
    mTracking = found;
    if (found)
    {
        Point = QPoint(int(std::round(primary->pos().x())), int(std::round(primary->pos().y())));
    }
    return found;
}

void cSingleTouchTracker::Reset()
{
    mTracking = false;
    mTrackedId = NO_TRACKED_ID;
    mIgnoredIds.clear();
}
