#pragma once

#include "Common/Qt/ThreadController.h"
#include "TVNet/Core/TVNetTypes.h"
#include "TVNet/QT/LostCommsSenderWorker.h"

// Owns the heartbeat sender's thread, which runs at high priority.
class cLostCommsSenderController : public cThreadController
{
    Q_OBJECT

public:
    // The period is shortened only by tests.
    explicit cLostCommsSenderController(int periodMs = cLostCommsSenderWorker::HEARTBEAT_PERIOD_MS);

    void NewUDPConnection(UWORD id) { emit NewUDPConnectionSignal(id); }
    void ConnectionClosed(UWORD id) { emit ConnectionClosedSignal(id); }

signals:
    void NewUDPConnectionSignal(UWORD ConnectionId);
    void ConnectionClosedSignal(UWORD ConnectionId);

private:
    cLostCommsSenderWorker* mWorker;
};
