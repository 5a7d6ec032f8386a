#pragma once

#include "Common/Qt/ThreadController.h"
#include "QZTCommon/BaseEventLogger.h"
#include "TVNet/Core/Trace.h"

// Owns the thread the event logger works on; deleting it stops the logger.
class cEventLoggerController : public cThreadController
{
    Q_OBJECT

public:
    // A logger that cannot set itself up in this time does not hold up the start.
    static constexpr unsigned long INIT_WAIT_MS = 10000;

    cEventLoggerController();

    // Starts the program's own logger on a new thread and waits for it to be
    // set up. Inline, so that only a program that starts a logger has to
    // define cBaseEventLogger::CreateEventLogger.
    static cEventLoggerController* InitEventLogger()
    {
        cEventLoggerController* controller = new cEventLoggerController;
        controller->StartLogger(cBaseEventLogger::CreateEventLogger());
        return controller;
    }

    // Null before the logger is started; the logger goes with the thread.
    cBaseEventLogger* GetLogger() const { return mLogger; }

private:
    void StartLogger(cBaseEventLogger* logger);

    cBaseEventLogger* mLogger = nullptr;
};
