#include "QZTCommon/BaseEventLogger.h"

#include "QZTCommon/DateTimeInterface.h"

#include <QMutexLocker>

cBaseEventLogger::cBaseEventLogger()
{
    mEventList.reserve(MAX_RECENT_ENTRY_AMOUNT);
}

cBaseEventLogger::~cBaseEventLogger()
{
    if (cEventLogger::Instance() == this)
    {
        cEventLogger::SetInstance(nullptr);
    }
}

cBaseEventLogger* cBaseEventLogger::BaseEventLoggerInstance()
{
    return dynamic_cast<cBaseEventLogger*>(cEventLogger::Instance());
}

void cBaseEventLogger::EventLoggerReportEvent(const char* text)
{
    AddEvent(text, EventLogger::EVENT, -1);
}

void cBaseEventLogger::EventLoggerReportHistory(const char* text)
{
    AddEvent(text, EventLogger::HISTORY, -1);
}

void cBaseEventLogger::EventLoggerReportNotification(const char* text)
{
    AddEvent(text, EventLogger::NOTIFICATION, -1);
}

void cBaseEventLogger::EventLoggerReportErrorEvent(const char* text)
{
    AddEvent(text, EventLogger::ERROR_EVENT, -1);
}

void cBaseEventLogger::EventLoggerReportExplicitErrorEvent(const char* text)
{
    AddEvent(text, EventLogger::EXPLICIT_ERROR_EVENT, -1);
}

void cBaseEventLogger::RequestPriorEventList(UWORD connectionId, UWORD destinationHandle, UWORD destinationMethod)
{
    emit RequestPriorEventListSignal(connectionId, destinationHandle, destinationMethod);
}

bool cBaseEventLogger::ErrorEventLogged() const
{
    return mErrorSeen.load();
}

void cBaseEventLogger::PermanentlyRemoveAllLogs()
{
    emit PermanentlyRemoveAllLogsSignal();
}

void cBaseEventLogger::CopyEventLogs()
{
    emit CopyEventLogsSignal();
}

void cBaseEventLogger::ArchiveEventLogs(const char* archiveFilePath)
{
    emit ArchiveEventLogsSignal(archiveFilePath ? QString::fromLocal8Bit(archiveFilePath) : QString());
}

void cBaseEventLogger::RequestEventLogTransfer(UWORD connectionId, UWORD destinationHandle)
{
    emit RequestEventLogTransferSignal(connectionId, destinationHandle);
}

void cBaseEventLogger::SetTimeSource(cDateTimeInterface* source)
{
    // Waits for a reporter that is still asking the old source.
    QMutexLocker lock(&mTimeSourceMutex);
    mTimeSource = source;
}

cDateTimeInterface* cBaseEventLogger::GetTimeSource()
{
    QMutexLocker lock(&mTimeSourceMutex);
    return mTimeSource;
}

bool cBaseEventLogger::WaitForInitComplete(unsigned long timeoutMs)
{
    QMutexLocker lock(&mInitMutex);
    if (!mInitCompleteFlag)
    {
        mInitComplete.wait(&mInitMutex, timeoutMs);
    }
    return mInitCompleteFlag;
}

void cBaseEventLogger::SetInitComplete()
{
    QMutexLocker lock(&mInitMutex);
    mInitCompleteFlag = true;
    mInitComplete.wakeAll();
}

void cBaseEventLogger::AddEvent(const char* text, EventLogger::eEventLogLevel level, qint32 value)
{
    // A source that traces while it is asked for the time gets the machine
    // clock for that trace rather than being asked again.
    static thread_local bool askingTimeSource = false;
    sTraceEvent event;
    {
        QMutexLocker lock(&mTimeSourceMutex);
        if (mTimeSource && !askingTimeSource)
        {
            askingTimeSource = true;
            event.mTimeStamp = mTimeSource->GetDateTime();
            askingTimeSource = false;
        }
        else
        {
            // The zone conversion waits for the logger's thread: reporting stays cheap.
            event.mTimeStamp = QDateTime::currentDateTimeUtc();
        }
    }
    event.SetText(QByteArray(text ? text : ""));
    event.mLevel = level;
    event.mValue = value;
    emit AddEventSignal(event);
}

void cBaseEventLogger::AddEventSlot(sTraceEvent event)
{
    event.mSequenceNumber = mNextSequenceNumber++;
    if (event.mTimeStamp.timeSpec() == Qt::UTC)
    {
        event.mTimeStamp = event.mTimeStamp.toLocalTime();
    }
    InsertEventToList(event);
    mPending = true;
    if (event.mLevel == EventLogger::ERROR_EVENT || event.mLevel == EventLogger::EXPLICIT_ERROR_EVENT)
    {
        mErrorSeen = true;
    }
    emit EventOccurred(event);
}

void cBaseEventLogger::InsertEventToList(const sTraceEvent& event)
{
    if (mEventList.size() >= MAX_RECENT_ENTRY_AMOUNT)
    {
        mEventList.removeFirst();
    }
    mEventList.append(event);
}

void cBaseEventLogger::ClearEventList()
{
    mEventList.clear();
    mPending = false;
    mErrorSeen = false;
}

void cBaseEventLogger::InitOnThread()
{
    // Queued even on the logger's own thread: a report made from a slot here
    // must not re-enter the list work.
    connect(this, &cBaseEventLogger::AddEventSignal, this, &cBaseEventLogger::AddEventSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::PermanentlyRemoveAllLogsSignal, this,
            &cBaseEventLogger::PermanentlyRemoveAllLogsSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::CopyEventLogsSignal, this, &cBaseEventLogger::CopyEventLogsSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::ArchiveEventLogsSignal, this, &cBaseEventLogger::ArchiveEventLogsSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestPriorEventListSignal, this, &cBaseEventLogger::RequestPriorEventListSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestEventLogTransferSignal, this,
            &cBaseEventLogger::RequestTransferEventLogsSlot, Qt::QueuedConnection);
    mTimerId = startTimer(1000, Qt::CoarseTimer);
    cEventLogger::SetInstance(this);
}

void cBaseEventLogger::PermanentlyRemoveAllLogsSlot()
{
    ClearEventList();
    emit EventLogsCleared();
}

void cBaseEventLogger::CopyEventLogsSlot() {}

void cBaseEventLogger::ArchiveEventLogsSlot(QString)
{
    emit EventLogsArchived(false);
}

void cBaseEventLogger::RequestTransferEventLogsSlot(UWORD connectionId, UWORD destinationHandle)
{
    emit RequestFileTransfer(QStringList(), connectionId, destinationHandle);
}

void cBaseEventLogger::RequestPriorEventListSlot(UWORD connectionId, UWORD destinationHandle, UWORD destinationMethod)
{
    emit SendPriorEventList(mEventList, connectionId, destinationHandle, destinationMethod);
}
