#pragma once

#include "Common/Qt/ThreadController.h"
#include "TVNet/Core/TVNetTypes.h"
#include "TVNet/QT/LostCommsReceiverWorker.h"

// Owns the heartbeat watcher's thread, which runs at the lowest priority.
class cLostCommsReceiverController : public cThreadController
{
    Q_OBJECT

public:
    // The period is shortened only by tests.
    explicit cLostCommsReceiverController(int periodMs = cLostCommsReceiverWorker::TICK_PERIOD_MS);

    void ReceivedMessage(UWORD id) { emit ReceivedMessageSignal(id); }
    void NewUDPConnection(UWORD id) { emit NewUDPConnectionSignal(id); }
    void ConnectionClosed(UWORD id) { emit ConnectionClosedSignal(id); }
    void SetReportLostComms(UWORD id, bool report) { mWorker->SetReportLostComms(id, report); }
    bool GetReportLostComms(UWORD id) { return mWorker->GetReportLostComms(id); }

signals:
    void ReceivedMessageSignal(UWORD LocalConnectionId);
    void NewUDPConnectionSignal(UWORD ConnectionId);
    void ConnectionClosedSignal(UWORD ConnectionId);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);

private:
    cLostCommsReceiverWorker* mWorker;
};
