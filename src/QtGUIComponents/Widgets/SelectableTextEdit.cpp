#include "QtGUIComponents/Widgets/SelectableTextEdit.h"

#include <QMouseEvent>
#include <QTouchEvent>

cSelectableTextEdit::cSelectableTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool cSelectableTextEdit::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseTrackingChange:
        return QWidget::event(event);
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
        return QPlainTextEdit::event(event);
    }
}

bool cSelectableTextEdit::touchEvent(QTouchEvent* event)
{
    event->accept();
    if (event->type() == QEvent::TouchCancel)
    {
        // A selection in progress ends where the finger was last seen.
        const bool wasTracking = mTracker.IsTracking();
        mTracker.Reset();
        if (wasTracking)
        {
            EndGesture(mLastPoint);
        }
        return true;
    }
    if (!mTracker.Track(event, mLastPoint))
    {
        return true;
    }
    switch (event->type())
    {
    case QEvent::TouchBegin:
        BeginGesture(mLastPoint);
        break;
    case QEvent::TouchUpdate:
        UpdateGesture(mLastPoint);
        break;
    case QEvent::TouchEnd:
        EndGesture(mLastPoint);
        mTracker.EndTouch();
        break;
    default:
        break;
    }
    return true;
}

void cSelectableTextEdit::SendMouse(QEvent::Type Type, QPoint Point)
{
    // The text area takes the mouse in viewport coordinates.
    QMouseEvent onViewport(Type, viewport()->mapFrom(this, Point), mapToGlobal(Point), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    switch (Type)
    {
    case QEvent::MouseButtonPress:
        mousePressEvent(&onViewport);
        break;
    case QEvent::MouseMove:
        mouseMoveEvent(&onViewport);
        break;
    default:
        mouseReleaseEvent(&onViewport);
        break;
    }
}

void cSelectableTextEdit::BeginGesture(QPoint Point)
{
    SendMouse(QEvent::MouseButtonPress, Point);
}

void cSelectableTextEdit::UpdateGesture(QPoint Point)
{
    SendMouse(QEvent::MouseMove, Point);
}

void cSelectableTextEdit::EndGesture(QPoint Point)
{
    SendMouse(QEvent::MouseButtonRelease, Point);
}
