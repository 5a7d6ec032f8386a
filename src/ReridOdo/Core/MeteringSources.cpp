#include "ReridOdo/Core/MeteringSources.h"

cMeteringSources::cMeteringSources(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cMeteringSources::~cMeteringSources()
{
    Unregister();
}
