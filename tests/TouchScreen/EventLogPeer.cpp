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
//   archive-complete
// Commands on stdin, one a line: remove, copy, archive, quit. End of stdin
// ends the peer too, so it never outlives its test.

#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TouchScreen/Core/EventLogClient.h"

#include "PeerCommands.h"

#include <QCoreApplication>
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

class cRecordingClient : public cEventLogClient
{
public:
    cRecordingClient() : cEventLogClient("Event Log Client") {}

    void EntrypointMessage(cTVNetMessage& message) override
    {
        switch (message.mMethod)
        {
        case PARAMETER_BASE + 0x1:
            Report("part " + QByteArray::number(message.GetDataBufferUBYTE(0)) + ' ' +
                   QByteArray::number(message.GetDataBufferUWORD(1)) + ' ' + QByteArray::number(message.GetLength()));
            break;
        case PARAMETER_BASE + 0x0:
        {
            sTraceEvent event;
            if (event.UnpackTVNetMessage(message, 0) != 0)
            {
                Report("event " + QByteArray::number(event.mSequenceNumber) + ' ' + event.Text());
            }
            break;
        }
        case PARAMETER_BASE + 0x3:
            Report("cleared");
            break;
        case PARAMETER_BASE + 0x7:
            Report("copied");
            break;
        case PARAMETER_BASE + 0x9:
            Report("archive-part " + QByteArray::number(message.GetDataBufferULONG(0)) + ' ' +
                   QByteArray::number(message.GetLength() - 4));
            break;
        case PARAMETER_BASE + 0xA:
            Report("archive-unavailable");
            break;
        default:
            break;
        }
        cEventLogClient::EntrypointMessage(message);
        if (message.mMethod == PARAMETER_BASE + 0x9 && message.GetDataBufferULONG(0) == 0)
        {
            ReportArchiveEntries(Archive());
        }
    }
};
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
    client->LinkToServer("127.0.0.1/Event Log Server", true, true);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    OnPeerCommands(input,
                   [&client](const QList<QByteArray>& words)
                   {
                       cSyscallLocker lock;
                       if (words.value(0) == "remove")
                       {
                           client->RequestRemoveLogs();
                       }
                       else if (words.value(0) == "copy")
                       {
                           client->RequestCopyLogs();
                       }
                       else if (words.value(0) == "archive")
                       {
                           client->RequestArchive();
                       }
                   });
    Report("ready");

    const int result = application.exec();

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
