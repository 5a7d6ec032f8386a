#include "Common/Qt/EventLogger.h"

#include <QDebug>
#include <atomic>

namespace
{
std::atomic<cEventLogger*> gEventLogger{nullptr};
}

cEventLogger* cEventLogger::Instance()
{
    cEventLogger* logger = gEventLogger.load();
    if (!logger)
    {
        qDebug() << "Event Logger has not been created yet!";
    }
    return logger;
}

void cEventLogger::SetInstance(cEventLogger* logger)
{
    gEventLogger.store(logger);
}
