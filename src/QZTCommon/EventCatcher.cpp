#include "QZTCommon/EventCatcher.h"

#include "QZTCommon/DiagnosticsWatcher.h"

void cEventCatcher::CatchPing()
{
    mWatcher->CatchPing();
}
