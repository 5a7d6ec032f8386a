#pragma once

#include "Common/Qt/EventLogger.h"
#include "Common/Qt/ThreadWorker.h"
#include "Common/Qt/TraceEvent.h"

#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QWaitCondition>
#include <atomic>

class cDateTimeInterface;

// An event logger that works on a thread of its own: reporters on any thread
// only post their event; the list, the flags and the numbering are touched on
// the logger's thread alone. Each program supplies its own logger through
// CreateEventLogger, defined beside its entry point.
class cBaseEventLogger : public cThreadWorker, public cEventLogger
{
    Q_OBJECT

public:
    static constexpr int MAX_RECENT_ENTRY_AMOUNT = 1000;

    cBaseEventLogger();
    // Withdraws the logger as it goes, so traces never reach a logger that is
    // being destroyed.
    ~cBaseEventLogger() override;

    static cBaseEventLogger* CreateEventLogger();
    // The process-wide logger, or null (with a debug line).
    static cBaseEventLogger* BaseEventLoggerInstance();

    void EventLoggerReportEvent(const char* text) override;
    void EventLoggerReportHistory(const char* text) override;
    void EventLoggerReportNotification(const char* text) override;
    void EventLoggerReportErrorEvent(const char* text) override;
    void EventLoggerReportExplicitErrorEvent(const char* text) override;
    virtual void RequestPriorEventList(UWORD connectionId, UWORD destinationHandle, UWORD destinationMethod);
    bool ErrorEventLogged() const override;
    void PermanentlyRemoveAllLogs() override;
    void CopyEventLogs() override;
    void ArchiveEventLogs(const char* archiveFilePath) override;
    virtual void RequestEventLogTransfer(UWORD connectionId, UWORD destinationHandle);

    // Time stamps follow this source once it is set; null gives the machine
    // clock again. Any thread; the caller keeps the source alive until it has
    // set another.
    void SetTimeSource(cDateTimeInterface* source);
    cDateTimeInterface* GetTimeSource();

    // Logger's thread only.
    bool CheckIfMaxReached() const { return mEventList.size() == MAX_RECENT_ENTRY_AMOUNT; }
    const QList<sTraceEvent>& EventList() const { return mEventList; }

    // Blocks until the logger has set itself up on its thread or the time is
    // over; true when it is set up.
    bool WaitForInitComplete(unsigned long timeoutMs);

signals:
    void EventOccurred(sTraceEvent Event);
    void EventLogsCleared();
    void EventLogsCopied();
    void EventLogsArchived(bool Success);
    void SendPriorEventList(QList<sTraceEvent> EventList, UWORD ConnectionId, UWORD DestinationHandle,
                            UWORD DestinationMethod);
    void AddEventSignal(sTraceEvent Event);
    void PermanentlyRemoveAllLogsSignal();
    void CopyEventLogsSignal();
    void ArchiveEventLogsSignal(QString EventLogArchiveFilePath);
    void RequestPriorEventListSignal(UWORD ConnectionId, UWORD DestinationHandle, UWORD DestinationMethod);
    void RequestEventLogTransferSignal(UWORD ConnectionId, UWORD DestinationHandle);
    void RequestFileTransfer(QStringList FileList, UWORD ConnectionId, UWORD DestinationHandle);

public slots:
    virtual void PermanentlyRemoveAllLogsSlot();
    virtual void CopyEventLogsSlot();
    virtual void ArchiveEventLogsSlot(QString path);
    virtual void RequestTransferEventLogsSlot(UWORD connectionId, UWORD destinationHandle);
    void AddEventSlot(sTraceEvent event);
    void RequestPriorEventListSlot(UWORD connectionId, UWORD destinationHandle, UWORD destinationMethod);

protected:
    void InitOnThread() override;
    virtual void InsertEventToList(const sTraceEvent& event);
    // Releases whoever waits in WaitForInitComplete.
    void SetInitComplete();
    void ClearEventList();

    QList<sTraceEvent> mEventList;
    bool mPending = false;
    int mTimerId = 0;
    int mNextSequenceNumber = 0;

private:
    void AddEvent(const char* text, EventLogger::eEventLogLevel level, qint32 value);

    std::atomic<bool> mErrorSeen{false};
    QMutex mInitMutex;
    QWaitCondition mInitComplete;
    bool mInitCompleteFlag = false;
    // Recursive: the source may itself trace while it is asked for the time.
    QRecursiveMutex mTimeSourceMutex;
    cDateTimeInterface* mTimeSource = nullptr;
};
