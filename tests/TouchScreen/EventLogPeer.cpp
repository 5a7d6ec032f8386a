// A touch screen's event log client in a process of its own, for the event
// log's two-process test: runs the message system with its builder, dispatcher
// and ticks, links "Event Log Client" to "127.0.0.1/Event Log Server" and
// reports on stdout, one line each, what arrives:
//   ready                                  the links are queued
//   part <last part> <events> <length>     a part of the events so far
//   event <sequence number> <text>         a new event
//   cleared | copied | archive-unavailable notices and refusals
//   archive-part <remaining> <data bytes>  a part of the archive
//   archive-entry <name>                   an entry of the complete archive
//   archive-complete | archive-failed
//   batch <history complete> <events>      a batch of earlier events
//   transfer-complete <success>
// Commands on stdin, one a line: remove, copy, archive, transfer <folder>,
// quit. End of stdin
// ends the peer too, so it never outlives its test.

#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TouchScreen/Core/EventLogClient.h"

#include "PeerCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <archive.h>
#include <archive_entry.h>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace
{
void Report(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

void ReportArchiveEntries(const QByteArray& bytes)
{
    archive* reader = archive_read_new();
    archive_read_support_filter_all(reader);
    archive_read_support_format_all(reader);
    if (archive_read_open_memory(reader, bytes.constData(), size_t(bytes.size())) == ARCHIVE_OK)
    {
        archive_entry* entry = nullptr;
        while (archive_read_next_header(reader, &entry) == ARCHIVE_OK)
        {
            Report(QByteArray("archive-entry ") + archive_entry_pathname(entry));
            archive_read_data_skip(reader);
        }
    }
    archive_read_free(reader);
    Report("archive-complete");
}

// Reports the raw parts and archive pieces the server sends, so the test can
// check their sizes; everything else is reported from the client's signals.
class cRecordingClient : public cEventLogClient
{
public:
    cRecordingClient() : cEventLogClient("Event Log Client") {}

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == PARAMETER_BASE + 0x1)
        {
            Report("part " + QByteArray::number(message.GetDataBufferUBYTE(0)) + ' ' +
                   QByteArray::number(message.GetDataBufferUWORD(1)) + ' ' + QByteArray::number(message.GetLength()));
        }
        else if (message.mMethod == PARAMETER_BASE + 0x9)
        {
            Report("archive-part " + QByteArray::number(message.GetDataBufferULONG(0)) + ' ' +
                   QByteArray::number(message.GetLength() - 4));
        }
        cEventLogClient::EntrypointMessage(message);
    }
};

void ConnectReports(cEventLogClient& client, const QString& archivePath)
{
    QObject::connect(&client, &cEventLogClient::EventOccurred,
                     [](const sTraceEvent& event)
                     { Report("event " + QByteArray::number(event.mSequenceNumber) + ' ' + event.Text()); });
    QObject::connect(&client, &cEventLogClient::PriorEventsOccurred,
                     [](const QList<sTraceEvent>& events, bool complete)
                     { Report("batch " + QByteArray::number(complete) + ' ' + QByteArray::number(events.size())); });
    QObject::connect(&client, &cEventLogClient::EventLogsCleared, [] { Report("cleared"); });
    QObject::connect(&client, &cEventLogClient::EventLogsCopied, [] { Report("copied"); });
    QObject::connect(&client, &cEventLogClient::EventLogsReceived,
                     [archivePath](bool success)
                     {
                         if (!success)
                         {
                             Report("archive-failed");
                             return;
                         }
                         QFile archive(archivePath);
                         archive.open(QIODevice::ReadOnly);
                         ReportArchiveEntries(archive.readAll());
                     });
    QObject::connect(&client, &cEventLogClient::TransferEventLogsComplete,
                     [](bool success) { Report("transfer-complete " + QByteArray::number(success)); });
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, true);
    cNetworkConnection::Instance()->InitialiseLostComms();

    std::unique_ptr<cRecordingClient> client;
    std::unique_ptr<cActionTickDriver> tickDriver;
    {
        cSyscallLocker lock;
        client = std::make_unique<cRecordingClient>();
        tickDriver = std::make_unique<cActionTickDriver>(nullptr);
    }
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();
    tickDriver->StartTimer();
    SyscallSetStartTicks(true);
    const QString archivePath = QDir::temp().filePath(QString("EventLogPeer-%1.tar").arg(getpid()));
    ConnectReports(*client, archivePath);
    client->LinkToServer("127.0.0.1/Event Log Server", true, true);
    // The online mirror makes this link for a live unit.
    QueueLinkCommand(client->GetName(), PARAMETER_BASE + 0x8, "127.0.0.1/Event Log Server", PARAMETER_BASE + 0x8, false,
                     false, false);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    OnPeerCommands(input,
                   [&client, &archivePath](const QList<QByteArray>& words)
                   {
                       if (words.value(0) == "remove")
                       {
                           client->RemoveAllEvents();
                       }
                       else if (words.value(0) == "copy")
                       {
                           client->SafeCopyEvents();
                       }
                       else if (words.value(0) == "archive")
                       {
                           client->GetEventLogs(archivePath);
                       }
                       else if (words.value(0) == "transfer")
                       {
                           client->StartEventsTransfer(QString::fromUtf8(words.value(1)));
                       }
                   });
    Report("ready");

    const int result = application.exec();
    QFile::remove(archivePath);

    SyscallSetStartTicks(false);
    tickDriver.reset();
    cNetworkConnection::Instance()->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    dispatcher->QuitSyscallAndWait();
    dispatcher.reset();
    {
        cSyscallLocker lock;
        client.reset();
    }
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
