#pragma once

#include "Common/Qt/ThreadWorker.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QMutex>
#include <array>

// Counts down a time to live per connection that every heartbeat from the
// peer refills; warns when it runs low and takes the connection down at 0.
class cLostCommsReceiverWorker : public cThreadWorker
{
    Q_OBJECT

public:
    static constexpr int TICK_PERIOD_MS = 1000;
    static constexpr int NUMBER_OF_CONNECTIONS = 70;
    static constexpr UBYTE TIME_TO_LIVE = 30;
    static constexpr UBYTE LOW_TIME_TO_LIVE = 25;

    explicit cLostCommsReceiverWorker(int periodMs = TICK_PERIOD_MS);

    void SetReportLostComms(UWORD id, bool report);
    bool GetReportLostComms(UWORD id);
    void AgeTTL();
    void LogLostComms(UWORD index);

signals:
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);

protected slots:
    void InitOnThread() override;
    void ReceivedMessageSlot(UWORD LocalConnectionId);
    void NewUDPConnectionSlot(UWORD ConnectionId);
    void ConnectionClosedSlot(UWORD ConnectionId);

private slots:
    void TimerFired();

private:
    static bool IsConnectionId(UWORD id);

    struct sConnectionEntry
    {
        UBYTE mTimeToLive = 0;
        bool mReportLostComms = true;
        bool mLowWarningGiven = false;
    };

    std::array<sConnectionEntry, NUMBER_OF_CONNECTIONS> mEntries{};
    QMutex mReportMutex;
    int mPeriodMs;

    friend class cLostCommsReceiverController;
};
