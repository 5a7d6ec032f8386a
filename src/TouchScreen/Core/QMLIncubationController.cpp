#include "TouchScreen/Core/QMLIncubationController.h"

#include <QTimerEvent>

cQMLIncubationController::cQMLIncubationController(QObject* parent) : QObject(parent) {}

void cQMLIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0 && mTimerId == 0)
    {
        mTimerId = startTimer(0, Qt::CoarseTimer);
    }
    else if (count <= 0 && mTimerId != 0)
    {
        killTimer(mTimerId);
        mTimerId = 0;
    }
}

void cQMLIncubationController::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mTimerId)
    {
        QObject::timerEvent(event);
        return;
    }
    incubateFor(INCUBATION_SLICE_MS);
}
