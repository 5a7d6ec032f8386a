#pragma once

#include "TVNet/Core/NetObject.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>

class QTimer;

// The touch screen's view of the system busy state, with a grace period on
// leaving busy, and its way of holding the whole system busy for a moment
// before a user action that will make it busy.
class cSystemBusyStatusClient : public QObject, public cNetObject
{
    Q_OBJECT
    Q_PROPERTY(bool SystemBusy READ IsSystemBusy WRITE SetSystemBusy NOTIFY SystemBusyChanged)

public:
    static constexpr const char* OBJECT_NAME = "TouchScreen Busy Status Client";
    static constexpr const char* MANAGER_NAME_FORMAT = "%sSystem Busy Status Manager";
    static constexpr UWORD REPORT_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD HOLD_PARAMETER = PARAMETER_BASE + 1;
    static constexpr UWORD MANAGER_REPORT_PARAMETER = PARAMETER_BASE + 1;
    static constexpr UWORD MANAGER_HOLD_PARAMETER = PARAMETER_BASE + 2;
    // Action ticks of the hold after a user action: three seconds.
    static constexpr UWORD HOLD_TICKS = 150;
    // How long the screen stays busy after the manager reports idle, and
    // after a busy request that no report of the manager follows.
    static constexpr int REPORTED_EXIT_MSEC = 1000;
    static constexpr int REQUESTED_EXIT_MSEC = 5000;

    // One unit's line of the manager's report.
    struct sBusyEntry
    {
        UBYTE mConnection;
        UBYTE mBusy;
        UBYTE mDevice;
    };

    explicit cSystemBusyStatusClient(QObject* parent = nullptr);
    ~cSystemBusyStatusClient() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    // Links the manager of the rack with this object-name prefix.
    void CreateAssignments(const char* prefix);
    bool IsSystemBusy() const { return mSystemBusy; }
    // The units' lines of the last report.
    QList<sBusyEntry> GetBusyEntries() const;

public slots:
    // Busy at once, and the manager holds the whole system busy for a moment.
    void SetSystemBusy(bool SystemBusy);

signals:
    void SystemBusyChanged(bool SystemBusy);
    void SystemBusyStatesUpdated();
    void ManualEnterBusy();
    // From the dispatcher thread to the GUI thread, which alone owns the
    // busy flag and the timer.
    void StopTimer();
    void StartTimer();
    void SetBusy(bool SystemBusy, bool Internal);

private slots:
    void PrivateSetSystemBusy(bool SystemBusy, bool Internal);
    void StopExitBusyTimer();
    void StartExitBusyTimer();
    void ExitBusyTimeout();

private:
    void SystemBuilderBusyUpdated(const cTVNetMessage& message);
    void LeaveBusy();

    QTimer* mExitTimer;
    // Changed on the GUI thread only.
    std::atomic<bool> mSystemBusy{false};
    // Written on the dispatcher thread; the GUI thread reads it.
    std::atomic<bool> mBuilderBusy{false};
    mutable QMutex mEntriesMutex;
    QList<sBusyEntry> mBusyEntries;
};
