#pragma once

#include "Common/Qt/ThreadWorker.h"
#include "TVNet/Core/TVNetTypes.h"

#include <array>

class QTimer;

// Sends the one-byte heartbeat on the side channel of every live connection.
class cLostCommsSenderWorker : public cThreadWorker
{
    Q_OBJECT

public:
    static constexpr int HEARTBEAT_PERIOD_MS = 1000;
    static constexpr int NUMBER_OF_CONNECTIONS = 70;

    explicit cLostCommsSenderWorker(int periodMs = HEARTBEAT_PERIOD_MS);

    void SendMessages();

protected slots:
    void InitOnThread() override;
    void NewUDPConnectionSlot(UWORD ConnectionId);
    void ConnectionClosedSlot(UWORD ConnectionId);

private slots:
    void TimerFired();

private:
    static bool IsConnectionId(UWORD id);

    std::array<bool, NUMBER_OF_CONNECTIONS> mActive{};
    unsigned char mHeartbeat;
    int mPeriodMs;

    friend class cLostCommsSenderController;
};
