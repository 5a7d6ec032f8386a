#pragma once

#include "Common/Qt/EventLogger.h"
#include "Common/Qt/ThreadWorker.h"

// An event logger that works on a thread of its own. Each program supplies its
// own logger through CreateEventLogger, defined beside its entry point.
class cBaseEventLogger : public cThreadWorker, public cEventLogger
{
    Q_OBJECT

public:
    static cBaseEventLogger* CreateEventLogger();

    // Withdraws the logger as it goes, so traces never reach a logger that is
    // being destroyed.
    ~cBaseEventLogger() override;

protected:
    // Publishes the logger once it runs on its own thread.
    void InitOnThread() override;
};
