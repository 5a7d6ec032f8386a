#include "Common/Qt/BaseEventLogger.h"

void cBaseEventLogger::InitOnThread()
{
    cEventLogger::SetInstance(this);
}

cBaseEventLogger::~cBaseEventLogger()
{
    if (cEventLogger::Instance() == this)
    {
        cEventLogger::SetInstance(nullptr);
    }
}
