#include "TVNet/Core/ActionTickObject.h"

#include "TVNet/Core/ActionTickDriver.h"

#include <QTimerEvent>

cActionTickObject::cActionTickObject(cActionTickDriver* driver)
    : mDriver(driver), mTimerId(startTimer(cActionTickDriver::TICK_PERIOD_MS, Qt::PreciseTimer))
{
}

void cActionTickObject::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == mTimerId)
    {
        mDriver->TickMe();
    }
}
