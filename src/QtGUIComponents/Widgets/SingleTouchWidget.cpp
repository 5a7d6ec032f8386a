#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QTouchEvent>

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
        const bool wasTracking = mTracker.IsTracking();
        mTracker.Reset();
        if (wasTracking)
        {
            EndGesture(mLastPoint);
        }
        event->accept();
        return true;
    }
    if (!mTracker.Track(event, mLastPoint))
    {
        event->accept();
        return true;
    }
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
        mTracker.EndTouch();
        return true;
    default:
        return QWidget::event(event);
    }
}
