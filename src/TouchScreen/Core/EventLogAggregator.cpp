#include "TouchScreen/Core/EventLogAggregator.h"

cEventLogAggregator::cEventLogAggregator(const char* Name) : QObject(nullptr), mName(QString::fromLatin1(Name))
{
    sTraceEvent::RegisterMetaTypes();
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
}

void cEventLogAggregator::Link(bool, bool)
{
    mLinked = true;
}
