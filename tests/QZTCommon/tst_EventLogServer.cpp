#include "QZTCommon/EventLogServer.h"
#include "QZTCommon/FileEventLogger.h"
#include "QZTCommon/FileLocations.h"
#include "TVNet/QT/TVNetFileSenderBase.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <archive.h>
#include <archive_entry.h>

namespace
{
constexpr UWORD TEXT_LENGTH_FOR_400_BYTES = 400 - 24;

struct sPriorPart
{
    UBYTE mLastPart;
    QList<sTraceEvent> mEvents;
    int mLength;
};

sPriorPart ReadPriorPart(const cTVNetMessage& message)
{
    sPriorPart part{message.GetDataBufferUBYTE(0), {}, message.GetLength()};
    UWORD index = cEventLogServer::PRIOR_PART_HEADER_LENGTH;
    for (int count = message.GetDataBufferUWORD(1); count > 0 && index != 0; --count)
    {
        sTraceEvent event;
        index = event.UnpackTVNetMessage(message, index);
        if (index != 0)
        {
            part.mEvents.append(event);
        }
    }
    return part;
}

QStringList ArchiveEntries(const QByteArray& bytes)
{
    QStringList names;
    archive* reader = archive_read_new();
    archive_read_support_filter_all(reader);
    archive_read_support_format_all(reader);
    if (archive_read_open_memory(reader, bytes.constData(), size_t(bytes.size())) == ARCHIVE_OK)
    {
        archive_entry* entry = nullptr;
        while (archive_read_next_header(reader, &entry) == ARCHIVE_OK)
        {
            names.append(QString::fromUtf8(archive_entry_pathname(entry)));
            archive_read_data_skip(reader);
        }
    }
    archive_read_free(reader);
    return names;
}
} // namespace

// The event log server between a client object and the file logger, all on
// the test thread: the test delivers the router's messages and the queued
// calls between server and logger itself.
class tst_EventLogServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void heldEventsGoOutInPartsOfAtMostFortyThousandBytes();
    void otherDestinationMethodsGetNoList();
    void removedLogsAreAnnouncedAndNumberingRestarts();
    void newEventsReachSubscribersOnTheNextTick();
    void exportedLogsArriveAsAnArchive();
    void secondArchiveRequestWhileOneIsOpenIsRefused();
    void archiveIsSentInPartsOfAtMost39996Bytes_data();
    void archiveIsSentInPartsOfAtMost39996Bytes();
    void transferOfAnEmptyExportIsNotAnswered();
    void unansweredTransferEndsWithFailure();

private:
    // Delivers messages and queued calls until both are quiet.
    void Pump();
    void Tick();
    QList<cTVNetMessage> Received(UWORD method) const;

    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    cFileEventLogger* mLogger = nullptr;
    std::unique_ptr<cEventLogServer> mServer;
    std::unique_ptr<cMessageRecorder> mClient;
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_EventLogServer::initTestCase()
{
    sTraceEvent::RegisterMetaTypes();
}

void tst_EventLogServer::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    cFileLocations::SetDataRoot(mRoot->path());
    mRouter = std::make_unique<cRouterFixture>(true);
    mLogger = new cFileEventLogger(QDir(cFileLocations::EventLogDirectory()), cFileLocations::EventLogFileName(),
                                   QDir(cFileLocations::EventExportDirectory()));
    QVERIFY(QMetaObject::invokeMethod(mLogger, "InitOnThread", Qt::DirectConnection));
    mServer = std::make_unique<cEventLogServer>("Event Log Server");
    mClient = std::make_unique<cMessageRecorder>("Event Log Client");
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_EventLogServer::cleanup()
{
    mClient.reset();
    mServer.reset();
    delete mLogger;
    mLogger = nullptr;
    mTraces.reset();
    mRouter.reset();
}

void tst_EventLogServer::Pump()
{
    for (int round = 0; round < 20; ++round)
    {
        QCoreApplication::sendPostedEvents();
        mRouter->DeliverPending();
    }
}

void tst_EventLogServer::Tick()
{
    cTVNetMessage tick(0);
    tick.mConnectionId = LOCAL_CONNECTION_ID;
    tick.mDestination = REGISTRY_HANDLE;
    tick.mSource = 0xFFFF;
    tick.mMethod = M_REG_TICK;
    SyscallSendMessage(tick);
    Pump();
}

QList<cTVNetMessage> tst_EventLogServer::Received(UWORD method) const
{
    QList<cTVNetMessage> found;
    for (const cTVNetMessage& message : mClient->mReceived)
    {
        if (message.mMethod == method)
        {
            found.append(message);
        }
    }
    return found;
}

void tst_EventLogServer::heldEventsGoOutInPartsOfAtMostFortyThousandBytes()
{
    const QByteArray text(TEXT_LENGTH_FOR_400_BYTES, 't');
    for (int index = 0; index < 100; ++index)
    {
        mLogger->EventLoggerReportEvent(text.constData());
    }
    Pump();
    mClient->Subscribe(*mServer, cEventLogServer::PRIOR_EVENTS);
    Pump();

    const QList<cTVNetMessage> parts = Received(cEventLogServer::PRIOR_EVENTS);
    QCOMPARE(parts.size(), 2);
    const sPriorPart first = ReadPriorPart(parts.at(0));
    const sPriorPart second = ReadPriorPart(parts.at(1));
    QCOMPARE(first.mLength, 39603);
    QCOMPARE(first.mLastPart, UBYTE(0));
    QCOMPARE(first.mEvents.size(), 99);
    QCOMPARE(second.mLastPart, UBYTE(1));
    QCOMPARE(second.mEvents.size(), 1);
    QCOMPARE(first.mEvents.first().mSequenceNumber, 0);
    QCOMPARE(second.mEvents.first().mSequenceNumber, 99);
    QCOMPARE(second.mEvents.first().Text(), text);
}

void tst_EventLogServer::otherDestinationMethodsGetNoList()
{
    mLogger->EventLoggerReportEvent("held");
    Pump();
    // Asked for on its own parameter, the list comes to 0x1001 whatever the
    // destination; a subscription under another destination gets nothing.
    cTVNetMessage request(10);
    request.mDestination = mServer->GetHandle();
    request.mSource = mClient->GetHandle();
    request.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    request.SetDataBufferUWORD(mClient->GetHandle(), 2);
    request.SetDataBufferUWORD(cEventLogServer::NEW_EVENT, 4);
    request.SetDataBufferUWORD(cEventLogServer::PRIOR_EVENTS, 6);
    request.SetDataBufferUBYTE(1, 9);
    gRegistryRouter->PostLocalMessage(request);
    mClient->Send(*mServer, cEventLogServer::REQUEST_PRIOR_EVENTS, QByteArray());
    Pump();
    QCOMPARE(mClient->mReceived.size(), 1);
    QCOMPARE(mClient->mReceived.first().mMethod, cEventLogServer::PRIOR_EVENTS);
}

void tst_EventLogServer::removedLogsAreAnnouncedAndNumberingRestarts()
{
    mLogger->EventLoggerReportEvent("before");
    mLogger->EventLoggerReportEvent("before again");
    Pump();
    mLogger->Flush();
    mClient->Subscribe(*mServer, cEventLogServer::LOGS_CLEARED, false);
    mClient->Subscribe(*mServer, cEventLogServer::NEW_EVENT, false);
    Pump();

    mClient->Send(*mServer, cEventLogServer::REMOVE_LOGS, QByteArray());
    Pump();
    QCOMPARE(Received(cEventLogServer::LOGS_CLEARED).size(), 1);
    QCOMPARE(QDir(cFileLocations::EventLogDirectory()).entryList(QDir::Files),
             QStringList(cFileLocations::EventLogFileName()));
    QCOMPARE(QFileInfo(mLogger->MainFilePath()).size(), qint64(0));

    // The events from before go out on this tick, as they were added.
    Tick();
    mClient->mReceived.clear();
    mClient->Subscribe(*mServer, cEventLogServer::PRIOR_EVENTS);
    mLogger->EventLoggerReportEvent("after");
    Pump();
    Tick();
    const QList<cTVNetMessage> events = Received(cEventLogServer::NEW_EVENT);
    QCOMPARE(events.size(), 1);
    sTraceEvent event;
    QVERIFY(event.UnpackTVNetMessage(events.first(), 0) != 0);
    QCOMPARE(event.Text(), QByteArray("after"));
    QCOMPARE(event.mSequenceNumber, 0);
}

void tst_EventLogServer::newEventsReachSubscribersOnTheNextTick()
{
    mClient->Subscribe(*mServer, cEventLogServer::NEW_EVENT, false);
    Pump();
    for (const char* text : {"one", "two", "three"})
    {
        mLogger->EventLoggerReportEvent(text);
    }
    Pump();
    QVERIFY(Received(cEventLogServer::NEW_EVENT).isEmpty());
    Tick();
    const QList<cTVNetMessage> events = Received(cEventLogServer::NEW_EVENT);
    QCOMPARE(events.size(), 3);
    for (int index = 0; index < 3; ++index)
    {
        sTraceEvent event;
        QCOMPARE(event.UnpackTVNetMessage(events.at(index), 0), events.at(index).GetLength());
        QCOMPARE(event.mSequenceNumber, index);
    }
}

void tst_EventLogServer::exportedLogsArriveAsAnArchive()
{
    mLogger->EventLoggerReportEvent("exported");
    Pump();
    mClient->Subscribe(*mServer, cEventLogServer::LOGS_COPIED, false);
    Pump();
    mClient->Send(*mServer, cEventLogServer::COPY_LOGS, QByteArray());
    Pump();
    QCOMPARE(Received(cEventLogServer::LOGS_COPIED).size(), 1);

    mClient->Send(*mServer, cEventLogServer::REQUEST_ARCHIVE, QByteArray());
    Pump();
    const QList<cTVNetMessage> parts = Received(cEventLogServer::ARCHIVE_PART);
    QVERIFY(!parts.isEmpty());
    QByteArray archive;
    for (const cTVNetMessage& part : parts)
    {
        QVERIFY(part.GetLength() - 4 <= cEventLogServer::MAX_ARCHIVE_PART_DATA);
        archive += QByteArray(reinterpret_cast<const char*>(part.GetData()) + 4, part.GetLength() - 4);
    }
    QCOMPARE(parts.last().GetDataBufferULONG(0), ULONG(0));
    QVERIFY(ArchiveEntries(archive).contains("ExportedEventLogs/Cadenzor/" + cFileLocations::EventLogFileName()));
    QVERIFY(!QFile::exists(cFileLocations::EventLogsTarTempFilePath()));
    QVERIFY(!QDir(cFileLocations::EventExportParentDirectory()).exists());
}

void tst_EventLogServer::secondArchiveRequestWhileOneIsOpenIsRefused()
{
    mLogger->CopyEventLogs();
    Pump();
    cMessageRecorder second("Second Event Log Client");
    mClient->Send(*mServer, cEventLogServer::REQUEST_ARCHIVE, QByteArray());
    second.Send(*mServer, cEventLogServer::REQUEST_ARCHIVE, QByteArray());
    // The requests reach the server before the logger packs anything.
    mRouter->DeliverPending();
    Pump();
    QCOMPARE(second.mReceived.size(), 1);
    QCOMPARE(second.mReceived.first().mMethod, cEventLogServer::ARCHIVE_UNAVAILABLE);
    QVERIFY(!Received(cEventLogServer::ARCHIVE_PART).isEmpty());
    QCOMPARE(Received(cEventLogServer::ARCHIVE_PART).last().GetDataBufferULONG(0), ULONG(0));
    QVERIFY(Received(cEventLogServer::ARCHIVE_UNAVAILABLE).isEmpty());
}

void tst_EventLogServer::archiveIsSentInPartsOfAtMost39996Bytes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("remaining");
    QTest::newRow("39,996 bytes") << 39996 << QList<int>{0};
    QTest::newRow("39,997 bytes") << 39997 << QList<int>{1, 0};
    QTest::newRow("empty") << 0 << QList<int>{};
}

void tst_EventLogServer::archiveIsSentInPartsOfAtMost39996Bytes()
{
    QFETCH(int, size);
    QFETCH(QList<int>, remaining);
    // The request opens the reply address; the archive is laid in place by
    // hand and the logger's own answer never delivered.
    mClient->Send(*mServer, cEventLogServer::REQUEST_ARCHIVE, QByteArray());
    mRouter->DeliverPending();
    QByteArray bytes(size, 'a');
    for (int index = 0; index < size; ++index)
    {
        bytes[index] = char(index % 251);
    }
    QFile archive(cFileLocations::EventLogsTarTempFilePath());
    QVERIFY(archive.open(QIODevice::WriteOnly));
    archive.write(bytes);
    archive.close();
    mServer->LogsArchived(true);
    mRouter->DeliverPending();

    const QList<cTVNetMessage> parts = Received(cEventLogServer::ARCHIVE_PART);
    QCOMPARE(parts.size(), remaining.size());
    QByteArray received;
    for (int index = 0; index < parts.size(); ++index)
    {
        QCOMPARE(int(parts.at(index).GetDataBufferULONG(0)), remaining.at(index));
        received +=
            QByteArray(reinterpret_cast<const char*>(parts.at(index).GetData()) + 4, parts.at(index).GetLength() - 4);
    }
    QCOMPARE(received, bytes);
    QVERIFY(!QFile::exists(cFileLocations::EventLogsTarTempFilePath()));
}

void tst_EventLogServer::transferOfAnEmptyExportIsNotAnswered()
{
    mLogger->EventLoggerReportEvent("held");
    Pump();
    mClient->Send(*mServer, cEventLogServer::REQUEST_FILES, QByteArray());
    Pump();
    // A later request is answered, so the first was dealt with by then.
    mClient->Send(*mServer, cEventLogServer::REQUEST_PRIOR_EVENTS, QByteArray());
    Pump();
    QCOMPARE(mClient->mReceived.size(), 1);
    QCOMPARE(mClient->mReceived.first().mMethod, cEventLogServer::PRIOR_EVENTS);
}

void tst_EventLogServer::unansweredTransferEndsWithFailure()
{
    mLogger->EventLoggerReportEvent("exported");
    mLogger->CopyEventLogs();
    Pump();
    mClient->Send(*mServer, cEventLogServer::REQUEST_FILES, QByteArray());
    Pump();
    // The first transfer message goes to the requester, which never answers it.
    Tick();
    QVERIFY(!Received(cEventLogServer::FILE_TRANSFER).isEmpty());
    QVERIFY(gRegistryRouter->FindLocalObject("Event Log Server File Sender"));
    for (int tick = 0; tick <= cTVNetFileSenderBase::REPLY_TIMEOUT_TICKS + 1 &&
                       Received(cEventLogServer::FILE_TRANSFER_ENDED).isEmpty();
         ++tick)
    {
        Tick();
    }
    const QList<cTVNetMessage> ended = Received(cEventLogServer::FILE_TRANSFER_ENDED);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().GetLength(), UWORD(1));
    QCOMPARE(ended.first().GetDataBufferUBYTE(0), UBYTE(0));
    Pump();
    QCOMPARE(Received(cEventLogServer::FILE_TRANSFER_ENDED).size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!gRegistryRouter->FindLocalObject("Event Log Server File Sender"));
}

CZ_TEST_GUILESS_MAIN(tst_EventLogServer)
#include "tst_EventLogServer.moc"
