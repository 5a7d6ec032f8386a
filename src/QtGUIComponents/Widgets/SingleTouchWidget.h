#pragma once

#include "QtGUIComponents/Widgets/SingleTouchTracker.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

class QTouchEvent;

// Follows exactly one finger and turns it into begin, update and end gestures.
// A finger that lands while another is followed is ignored until it is lifted.
class cSingleTouchWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cSingleTouchWidget(QWidget* parent = nullptr, bool Squishable = true, bool SquishNominalParent = false);

    virtual void BeginGesture(QPoint Point) = 0;
    virtual void UpdateGesture(QPoint Point) = 0;
    virtual void EndGesture(QPoint Point) = 0;

    bool event(QEvent* event) override;

protected:
    bool touchEvent(QTouchEvent* event);

private:
    cSingleTouchTracker mTracker;
    // Where the followed finger was last seen, so that a cancel can end the
    // gesture there.
    QPoint mLastPoint;
};
