#include "QZTCommon/EventLoggerController.h"

cEventLoggerController::cEventLoggerController() : cThreadController(QThread::NormalPriority) {}

void cEventLoggerController::StartLogger(cBaseEventLogger* logger)
{
    mLogger = logger;
    SetThreadWorkerAndStartThread(logger);
    if (!logger->WaitForInitComplete(INIT_WAIT_MS))
    {
        TRACE_DEBUG("The event logger did not start within %lu ms", INIT_WAIT_MS);
    }
}
