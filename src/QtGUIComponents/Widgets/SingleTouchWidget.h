#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPoint>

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
    // No touch point carries this id; the toolkit's own "no id" is -1.
    static constexpr int NO_TRACKED_ID = -2;

    bool mTracking = false;
    int mTrackedId = NO_TRACKED_ID;
    QList<int> mIgnoredIds;
    // Where the followed finger was last seen, so that a cancel can end the
    // gesture there.
    QPoint mLastPoint;
};
