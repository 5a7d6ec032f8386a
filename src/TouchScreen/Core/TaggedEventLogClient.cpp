#include "TouchScreen/Core/TaggedEventLogClient.h"

#include "TouchScreen/Core/EventLogClient.h"

cTaggedEventLogClient::cTaggedEventLogClient(const char* prefix, eEventLogSources source, const char* name,
                                             QObject* parent)
    : QObject(parent), mSource(source), mName(QString::fromUtf8(name))
{
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    const QByteArray objectName = QByteArray(prefix) + ' ' + name + " Event Log Client";
    mClient = std::make_unique<cEventLogClient>(objectName.constData());
    connect(mClient.get(), &cEventLogClient::EventOccurred, this, &cTaggedEventLogClient::TagEventOccurred);
    connect(mClient.get(), &cEventLogClient::PriorEventsOccurred, this, &cTaggedEventLogClient::TagPriorEventsOccurred);
    connect(mClient.get(), &cEventLogClient::EventLogsCleared, this, &cTaggedEventLogClient::TagEventLogsCleared);
    connect(mClient.get(), &cEventLogClient::EventLogsCopied, this, &cTaggedEventLogClient::TagEventLogsCopied);
    connect(mClient.get(), &cEventLogClient::EventLogsReceived, this, &cTaggedEventLogClient::TagEventLogsReceived);
    connect(mClient.get(), &cEventLogClient::TransferEventLogsComplete, this,
            &cTaggedEventLogClient::TagEventTransferComplete);
    connect(mClient.get(), &cEventLogClient::ServerConnectionLost, this, [this] { emit ServerLost(mSource); });
}

cTaggedEventLogClient::~cTaggedEventLogClient() = default;

void cTaggedEventLogClient::LinkToServer(const char* serverName, bool keepEarlierRuns, bool linkCopyControls)
{
    mClient->LinkToServer(serverName, keepEarlierRuns, linkCopyControls);
}

void cTaggedEventLogClient::StartEventTransfer(const QString& destinationFolder)
{
    mClient->StartEventsTransfer(destinationFolder);
}

void cTaggedEventLogClient::GetEventLogs(const QString& tempFilePath)
{
    mClient->GetEventLogs(tempFilePath);
}

void cTaggedEventLogClient::RemoveAllEvents()
{
    mClient->RemoveAllEvents();
}

void cTaggedEventLogClient::SafeCopyEvents()
{
    mClient->SafeCopyEvents();
}

void cTaggedEventLogClient::TagEventOccurred(sTraceEvent event)
{
    emit EventOccurredTagged(event, mSource, mName);
}

void cTaggedEventLogClient::TagPriorEventsOccurred(QList<sTraceEvent> events, bool historyComplete)
{
    emit PriorEventsOccurredTagged(events, historyComplete, mSource, mName);
}

void cTaggedEventLogClient::TagEventLogsCleared()
{
    emit EventLogsCleared(mSource);
}

void cTaggedEventLogClient::TagEventLogsCopied()
{
    emit EventLogsCopied(mSource);
}

void cTaggedEventLogClient::TagEventLogsReceived(bool Success)
{
    emit EventLogsReceived(mSource, Success);
}

void cTaggedEventLogClient::TagEventTransferComplete(bool Success)
{
    emit EventTransferComplete(mSource, Success);
}
