#include "ReridOdo/Core/IPCtlrReridOdoManagerHolder.h"

cIPCtlrReridOdoManagerHolder::cIPCtlrReridOdoManagerHolder(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cIPCtlrReridOdoManagerHolder::~cIPCtlrReridOdoManagerHolder()
{
    Unregister();
}
