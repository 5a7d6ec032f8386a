#pragma once

#include "Common/Qt/BaseEventLogger.h"
#include "Common/Qt/ThreadController.h"

// Owns the thread the event logger works on; deleting it stops the logger.
class cEventLoggerController : public cThreadController
{
    Q_OBJECT

public:
    cEventLoggerController();

    // Starts the program's own logger on a new thread. Inline, so that only a
    // program that starts a logger has to define cBaseEventLogger::CreateEventLogger.
    static cEventLoggerController* InitEventLogger()
    {
        cEventLoggerController* controller = new cEventLoggerController;
        controller->SetThreadWorkerAndStartThread(cBaseEventLogger::CreateEventLogger());
        return controller;
    }
};
