#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QTouchEvent>

#include <cmath>

cSingleTouchWidget::cSingleTouchWidget(QWidget* parent, bool Squishable, bool SquishNominalParent)
    : cSquishableWidget(parent, Squishable, SquishNominalParent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool cSingleTouchWidget::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!isEnabled())
        {
            return false;
        }
        return touchEvent(static_cast<QTouchEvent*>(event));
    default:
        return QWidget::event(event);
    }
}

bool cSingleTouchWidget::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
    {
        // The system took the touch away: a drag in progress must end, or the
        // control stays dragged and highlighted, and every finger is new again.
        const bool wasTracking = mTracking;
        mTracking = false;
        mTrackedId = NO_TRACKED_ID;
        mIgnoredIds.clear();
        if (wasTracking)
        {
            EndGesture(mLastPoint);
        }
        event->accept();
        return true;
    }

    bool found = false;
    const QTouchEvent::TouchPoint* primary = nullptr;
    for (const QTouchEvent::TouchPoint& point : event->touchPoints())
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
    if (!found)
    {
        event->accept();
        return true;
    }
    const QPointF position = primary->pos();
    mLastPoint = QPoint(int(std::round(position.x())), int(std::round(position.y())));
    switch (event->type())
    {
    case QEvent::TouchBegin:
        BeginGesture(mLastPoint);
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        UpdateGesture(mLastPoint);
        event->accept();
        return true;
    case QEvent::TouchEnd:
        EndGesture(mLastPoint);
        mTracking = false;
        return true;
    default:
        return QWidget::event(event);
    }
}
