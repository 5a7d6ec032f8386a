#pragma once

#include "TVNet/Core/NetObject.h"

#include <QThread>
#include <atomic>

class cActionTickParent;

// Posts the registry tick every 20 ms from a high-priority thread of its own,
// which drives every ticked object on the dispatcher thread. Ticks are skipped
// while the buffer is backed up or two are already in flight.
class cActionTickDriver : public QThread, public cNetObject
{
    Q_OBJECT

public:
    static constexpr int TICK_PERIOD_MS = 20;
    static constexpr unsigned MAX_BUFFERED_FOR_TICK = 5000;
    static constexpr int MAX_TICKS_IN_FLIGHT = 2;

    explicit cActionTickDriver(cActionTickParent* parent);
    ~cActionTickDriver() override;

    void StartTimer();
    // One timer step, at once.
    void TickMe();
    // The router's tick reached us: one tick fewer in flight.
    void ActionTick() override;

    int GetTicksInFlight() const { return mTicksInFlight.load(); }

protected:
    void run() override;

private:
    void SendTick();

    cTVNetMessage mTickMessage;
    cActionTickParent* mParent;
    std::atomic<int> mTicksInFlight{0};
    std::atomic<bool> mStopping{false};
};
