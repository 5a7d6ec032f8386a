#pragma once

#include "Common/Qt/ThreadController.h"

// Owns the thread the event logger works on.
// Not finished: creates no event logger and starts no thread yet.
class cEventLoggerController : public cThreadController
{
    Q_OBJECT

public:
    cEventLoggerController();
};
