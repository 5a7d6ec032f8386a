#include "QZTCommon/EventLoggerController.h"

cEventLoggerController::cEventLoggerController() : cThreadController(QThread::NormalPriority) {}
