#include "TouchScreen/Core/EventLogAggregator.h"

#include "QZTCommon/ArchiveManager.h"
#include "QZTCommon/FileLocations.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/QT/TVNetFileTransfer.h"
#include "TouchScreen/Core/EventLogClient.h"
#include "TouchScreen/Core/TaggedEventLogClient.h"
#include "TouchScreen/Core/TouchScreenApplicationInterface.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

// The editor's own "Event Log Server" and the live units' servers are test
// objects that record the commands they get and answer when told to.
namespace
{
const char* const LIVE_RACK = "Live Rack Event Log Server";
const char* const LIVE_SURFACE = "Live Surface Event Log Server";
const char* const LIVE_TOUCH_SCREEN = "Live Surface TouchScreen Event Log Echo";

class cFakeLogServer : public cNetObject
{
public:
    static constexpr UWORD COPY_LOGS = PARAMETER_BASE + 0x6;
    static constexpr UWORD LOGS_COPIED = PARAMETER_BASE + 0x7;
    static constexpr UWORD GET_ARCHIVE = PARAMETER_BASE + 0x8;
    static constexpr UWORD ARCHIVE_PART = PARAMETER_BASE + 0x9;
    static constexpr UWORD TRANSFER_FILES = PARAMETER_BASE + 0xB;
    static constexpr UWORD FILE_TRANSFER = PARAMETER_BASE + 0xC;
    static constexpr UWORD TRANSFER_COMPLETE = PARAMETER_BASE + 0xD;
    static constexpr int LARGEST_ARCHIVE_PART = 39996;

    cFakeLogServer(const char* name, bool answerCopies) : cNetObject(name, 14), mAnswerCopies(answerCopies) {}
    ~cFakeLogServer() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod < COPY_LOGS || message.mMethod > TRANSFER_FILES)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        ++mRequests[message.mMethod];
        mRequesterConnection = message.mConnectionId;
        mRequester = message.mSource;
        if (message.mMethod == COPY_LOGS && mAnswerCopies)
        {
            Copied();
        }
        else if (message.mMethod == TRANSFER_FILES && !mFileToSend.isEmpty())
        {
            SendFile();
        }
        else if (message.mMethod == GET_ARCHIVE && !mArchive.isEmpty())
        {
            SendArchive();
        }
    }

    // A new client gets the whole history at once: none.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (sourceMethod != PARAMETER_BASE + 0x1)
        {
            cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
            return;
        }
        cTVNetMessage history(3);
        history.SetDataBufferUBYTE(1, 0);
        history.SetDataBufferUWORD(0, 1);
        history.mConnectionId = connectionId;
        history.mDestination = handle;
        history.mSource = GetHandle();
        history.mMethod = destinationMethod;
        SyscallSendMessage(history);
    }

    void Copied() { Inform(LOGS_COPIED, QByteArray()); }
    int Requests(UWORD method) const { return mRequests.value(method); }

    QString mFileToSend;
    QByteArray mArchive;

private:
    void Inform(UWORD method, const QByteArray& data)
    {
        cTVNetMessage message(UWORD(data.size()));
        std::memcpy(message.GetData(), data.constData(), size_t(data.size()));
        message.mSource = GetHandle();
        message.mMethod = method;
        InformOtherObjects(message);
    }

    void SendToRequester(cTVNetMessage& message)
    {
        message.mConnectionId = mRequesterConnection;
        message.mDestination = mRequester;
        message.mSource = GetHandle();
        SyscallSendMessage(message);
    }

    void SendFile()
    {
        std::unique_ptr<cTVNetFileTransfer> transfer(cTVNetFileTransfer::Construct(mFileToSend));
        for (int count = 0; count < 1000 && transfer && !transfer->IsComplete(); ++count)
        {
            cTVNetMessage message(0);
            message.mMethod = FILE_TRANSFER;
            if (!transfer->PackMessage(message))
            {
                break;
            }
            SendToRequester(message);
        }
        Inform(TRANSFER_COMPLETE, QByteArray(1, transfer && transfer->IsComplete() ? 1 : 0));
    }

    void SendArchive()
    {
        for (int offset = 0; offset < mArchive.size(); offset += LARGEST_ARCHIVE_PART)
        {
            const QByteArray part = mArchive.mid(offset, LARGEST_ARCHIVE_PART);
            cTVNetMessage message(UWORD(4 + part.size()));
            message.mMethod = ARCHIVE_PART;
            message.SetDataBufferULONG(ULONG(mArchive.size() - offset - part.size()), 0);
            std::memcpy(message.GetData() + 4, part.constData(), size_t(part.size()));
            SendToRequester(message);
        }
    }

    const bool mAnswerCopies;
    QMap<UWORD, int> mRequests;
    UWORD mRequesterConnection = INVALID_CONNECTION_ID;
    UWORD mRequester = INVALID_HANDLE;
};

class cFakeApplication : public cTouchScreenApplicationInterface
{
public:
    QString GetTargetSurfaceHostName() const override { return QString(); }
    void SetTargetSurfaceHostName(const char*) override {}
    bool IsLiveRackConnected() const override { return mLiveRack; }
    bool IsLiveSurfaceConnected() const override { return mLiveSurface; }

    bool mLiveRack = false;
    bool mLiveSurface = false;
};

// A unit's log archive as its server packs it: the logs below
// "ExportedEventLogs/<unit>/", or any other names for a hostile one.
QByteArray LogArchive(const QString& workFolder, const QStringList& entries, const QByteArray& contents)
{
    const QString tree = workFolder + "/tree";
    QDir(tree).removeRecursively();
    for (const QString& entry : entries)
    {
        QDir().mkpath(QFileInfo(tree + '/' + entry).absolutePath());
        QFile file(tree + '/' + entry);
        file.open(QIODevice::WriteOnly);
        file.write(contents);
    }
    const QString top = tree + '/' + entries.first().section('/', 0, 0);
    const QString archive = workFolder + "/packed.tar";
    QFile::remove(archive);
    cArchiveManager::ArchiveDirectory(top, archive, cArchiveManager::COMPRESSION_NONE, nullptr);
    QFile file(archive);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Serves one reply to every request on port 80 of this test's own network.
class cLogsHttpServer : public QTcpServer
{
public:
    explicit cLogsHttpServer(QByteArray reply) : mReply(std::move(reply))
    {
        connect(this, &QTcpServer::newConnection, this,
                [this]
                {
                    QTcpSocket* socket = nextPendingConnection();
                    connect(socket, &QTcpSocket::readyRead, socket,
                            [this, socket]
                            {
                                mRequest += socket->readAll();
                                if (mRequest.contains("\r\n\r\n"))
                                {
                                    socket->write(mReply);
                                    socket->disconnectFromHost();
                                }
                            });
                });
    }

    QByteArray mRequest;

private:
    QByteArray mReply;
};
} // namespace

class tst_EventLogAggregator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offlineCopyIsTheEditorsOwn();
    void secondCopyWhileOneRunsDoesNothing();
    void oldExportGoesWithoutFollowingLinks();
    void liveRackLogsArriveByFileTransfer();
    void surfaceArchiveWaitsForBothCopies_data();
    void surfaceArchiveWaitsForBothCopies();
    void archiveWithForeignEntriesIsRefused();
    void liveUnitLostMidCopyEndsIt_data();
    void liveUnitLostMidCopyEndsIt();
    void rackLogsArriveByHttp_data();
    void rackLogsArriveByHttp();
    void clientsAreNamedAfterTheAggregator();

private:
    static QByteArray ReadFile(const QString& path);

    void BuildLinks();
    void Pump();
    cEventLogClient& Client(eEventLogSources source) { return mAggregator->GetClient(source)->GetClient(); }
    void LinkLiveUnits();

    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    cFakeApplication mApplication;
    std::unique_ptr<cFakeLogServer> mLocal;
    std::unique_ptr<cFakeLogServer> mRack;
    std::unique_ptr<cFakeLogServer> mSurface;
    std::unique_ptr<cFakeLogServer> mTouchScreen;
    std::unique_ptr<cEventLogAggregator> mAggregator;
};

QByteArray tst_EventLogAggregator::ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_EventLogAggregator::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    cFileLocations::SetDataRoot(mRoot->path());
    mRouter = std::make_unique<cRouterFixture>(true);
    mApplication = cFakeApplication();
    cTouchScreenApplicationInterface::SetInstance(&mApplication);
    mLocal = std::make_unique<cFakeLogServer>("Event Log Server", true);
    mRack = std::make_unique<cFakeLogServer>(LIVE_RACK, true);
    mSurface = std::make_unique<cFakeLogServer>(LIVE_SURFACE, false);
    mTouchScreen = std::make_unique<cFakeLogServer>(LIVE_TOUCH_SCREEN, false);
    mAggregator = std::make_unique<cEventLogAggregator>("Event Log Form");
    mAggregator->Link(true, true);
    BuildLinks();
}

void tst_EventLogAggregator::cleanup()
{
    mAggregator.reset();
    mLocal.reset();
    mRack.reset();
    mSurface.reset();
    mTouchScreen.reset();
    cTouchScreenApplicationInterface::SetInstance(nullptr);
    mRouter.reset();
    mRoot.reset();
}

void tst_EventLogAggregator::BuildLinks()
{
    for (int round = 0; round < 10000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    mRouter->DeliverPending();
    QCOMPARE(gSystemBuilder->GetQueued(), 0);
}

void tst_EventLogAggregator::Pump()
{
    for (int round = 0; round < 5; ++round)
    {
        mRouter->DeliverPending();
        QCoreApplication::processEvents();
    }
}

// What the online mirror does for the event log page.
void tst_EventLogAggregator::LinkLiveUnits()
{
    const struct
    {
        eEventLogSources mSource;
        const char* mServer;
    } links[] = {{EVENT_LOG_SOURCE_REMOTE_MIXRACK, LIVE_RACK},
                 {EVENT_LOG_SOURCE_REMOTE_SURFACE, LIVE_SURFACE},
                 {EVENT_LOG_SOURCE_REMOTE_TOUCHSCREEN, LIVE_TOUCH_SCREEN}};
    for (const auto& link : links)
    {
        Client(link.mSource).LinkToServer(link.mServer, true, true);
        QueueLinkCommand(Client(link.mSource).GetName(), cFakeLogServer::GET_ARCHIVE, link.mServer,
                         cFakeLogServer::GET_ARCHIVE, false, false, false);
    }
    BuildLinks();
}

void tst_EventLogAggregator::offlineCopyIsTheEditorsOwn()
{
    cTraceCapture traces;
    QDir().mkpath(cFileLocations::EventExportDirectory() + "Old");
    QSignalSpy copied(mAggregator.get(), &cEventLogAggregator::AllEventLogsCopied);

    mAggregator->SafeCopyLogFiles();
    Pump();

    QCOMPARE(copied.count(), 1);
    QCOMPARE(copied.at(0).at(0).toBool(), true);
    QCOMPARE(mLocal->Requests(cFakeLogServer::COPY_LOGS), 1);
    QCOMPARE(mRack->Requests(cFakeLogServer::COPY_LOGS) + mSurface->Requests(cFakeLogServer::COPY_LOGS) +
                 mTouchScreen->Requests(cFakeLogServer::COPY_LOGS),
             0);
    // The earlier export went first.
    QVERIFY(!QDir(cFileLocations::EventExportDirectory() + "Old").exists());
    QVERIFY(traces.Errors().isEmpty());
}

void tst_EventLogAggregator::oldExportGoesWithoutFollowingLinks()
{
    QTemporaryDir elsewhere;
    QFile kept(elsewhere.filePath("Kept.log"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    const QString exportParent = cFileLocations::EventExportParentDirectory();
    QVERIFY(QDir().mkpath(exportParent));
    QVERIFY(QFile::link(elsewhere.path(), exportParent + "/Linked"));

    mAggregator->SafeCopyLogFiles();
    Pump();
    QVERIFY(!QFileInfo::exists(exportParent + "/Linked"));
    QVERIFY(QFile::exists(elsewhere.filePath("Kept.log")));

    // The export folder itself a link: the link goes, not what it points at.
    QDir(exportParent).removeRecursively();
    QVERIFY(QFile::link(elsewhere.path(), exportParent));
    mAggregator->SafeCopyLogFiles();
    Pump();
    QVERIFY(!QFileInfo(exportParent).isSymLink());
    QVERIFY(QFile::exists(elsewhere.filePath("Kept.log")));
}

void tst_EventLogAggregator::secondCopyWhileOneRunsDoesNothing()
{
    mAggregator.reset();
    mLocal.reset();
    mLocal = std::make_unique<cFakeLogServer>("Event Log Server", false);
    mAggregator = std::make_unique<cEventLogAggregator>("Event Log Form");
    mAggregator->Link(true, true);
    BuildLinks();
    QSignalSpy copied(mAggregator.get(), &cEventLogAggregator::AllEventLogsCopied);

    mAggregator->SafeCopyLogFiles();
    Pump();
    QVERIFY(mAggregator->IsCopying());
    mAggregator->SafeCopyLogFiles();
    Pump();
    QCOMPARE(mLocal->Requests(cFakeLogServer::COPY_LOGS), 1);
    QCOMPARE(copied.count(), 0);

    // A copied notice while no copy runs changes nothing either.
    mLocal->Copied();
    Pump();
    QCOMPARE(copied.count(), 1);
    mLocal->Copied();
    Pump();
    QCOMPARE(copied.count(), 1);
    mAggregator->SafeCopyLogFiles();
    Pump();
    QCOMPARE(mLocal->Requests(cFakeLogServer::COPY_LOGS), 2);
}

void tst_EventLogAggregator::liveRackLogsArriveByFileTransfer()
{
    LinkLiveUnits();
    mApplication.mLiveRack = true;
    const QByteArray log("rack log line\n");
    QTemporaryDir rackSide;
    QFile archive(rackSide.filePath("ReridOdoEventLogs.tar"));
    QVERIFY(archive.open(QIODevice::WriteOnly));
    archive.write(LogArchive(rackSide.path(), {"ExportedEventLogs/ReridOdo/Events.log"}, log));
    archive.close();
    mRack->mFileToSend = archive.fileName();
    QSignalSpy copied(mAggregator.get(), &cEventLogAggregator::AllEventLogsCopied);

    mAggregator->SafeCopyLogFiles();
    Pump();

    QCOMPARE(mRack->Requests(cFakeLogServer::COPY_LOGS), 1);
    QCOMPARE(mRack->Requests(cFakeLogServer::TRANSFER_FILES), 1);
    QTRY_COMPARE(copied.count(), 1);
    QCOMPARE(copied.at(0).at(0).toBool(), true);
    QCOMPARE(ReadFile(cFileLocations::ReridOdoEventExportDirectory() + "Events.log"), log);
    QVERIFY(!QFile::exists(cFileLocations::ReridOdoEventExportDirectory() + "ReridOdoEventLogs.tar"));
}

void tst_EventLogAggregator::surfaceArchiveWaitsForBothCopies_data()
{
    QTest::addColumn<bool>("surfaceFirst");
    QTest::newRow("surface, then its touch screen") << true;
    QTest::newRow("touch screen, then its surface") << false;
}

void tst_EventLogAggregator::surfaceArchiveWaitsForBothCopies()
{
    QFETCH(bool, surfaceFirst);
    cTraceCapture traces;
    LinkLiveUnits();
    mApplication.mLiveSurface = true;
    const QByteArray log("surface log line\n");
    mSurface->mArchive = LogArchive(mRoot->path() + "/../" + QFileInfo(mRoot->path()).fileName() + "-surface",
                                    {"ExportedEventLogs/Surface/Events.log"}, log);
    QVERIFY(!mSurface->mArchive.isEmpty());
    QSignalSpy copied(mAggregator.get(), &cEventLogAggregator::AllEventLogsCopied);

    mAggregator->SafeCopyLogFiles();
    Pump();
    QCOMPARE(mSurface->Requests(cFakeLogServer::COPY_LOGS), 1);
    QCOMPARE(mTouchScreen->Requests(cFakeLogServer::COPY_LOGS), 1);
    (surfaceFirst ? mSurface : mTouchScreen)->Copied();
    Pump();
    QCOMPARE(mSurface->Requests(cFakeLogServer::GET_ARCHIVE), 0);
    (surfaceFirst ? mTouchScreen : mSurface)->Copied();
    Pump();

    QCOMPARE(mSurface->Requests(cFakeLogServer::GET_ARCHIVE), 1);
    QTRY_COMPARE(copied.count(), 1);
    QCOMPARE(copied.at(0).at(0).toBool(), true);
    QCOMPARE(ReadFile(cFileLocations::EventExportParentDirectory() + "/Surface/Events.log"), log);
    QVERIFY(!QFile::exists(cFileLocations::EventLogsTarTempFilePath()));
    QVERIFY(traces.Errors().isEmpty());
    QDir(mRoot->path() + "/../" + QFileInfo(mRoot->path()).fileName() + "-surface").removeRecursively();
}

void tst_EventLogAggregator::archiveWithForeignEntriesIsRefused()
{
    cTraceCapture traces;
    LinkLiveUnits();
    mApplication.mLiveSurface = true;
    QTemporaryDir surfaceSide;
    mSurface->mArchive = LogArchive(surfaceSide.path(), {"Shows/Show 1/Version.dat"}, "not a log");
    QSignalSpy copied(mAggregator.get(), &cEventLogAggregator::AllEventLogsCopied);

    mAggregator->SafeCopyLogFiles();
    Pump();
    mSurface->Copied();
    mTouchScreen->Copied();
    Pump();

    QTRY_COMPARE(copied.count(), 1);
    QCOMPARE(traces.CountErrors("Failed to obtain remote surface event logs"), 1);
    QVERIFY(!QDir(mRoot->filePath("Shows")).exists());
    QVERIFY(!QFile::exists(cFileLocations::EventLogsTarTempFilePath()));
}

void tst_EventLogAggregator::liveUnitLostMidCopyEndsIt_data()
{
    QTest::addColumn<int>("source");
    QTest::newRow("live rack") << int(EVENT_LOG_SOURCE_REMOTE_MIXRACK);
    QTest::newRow("live surface") << int(EVENT_LOG_SOURCE_REMOTE_SURFACE);
}

void tst_EventLogAggregator::liveUnitLostMidCopyEndsIt()
{
    QFETCH(int, source);
    cTraceCapture traces;
    mRack.reset();
    mRack = std::make_unique<cFakeLogServer>(LIVE_RACK, false);
    LinkLiveUnits();
    mApplication.mLiveRack = source == EVENT_LOG_SOURCE_REMOTE_MIXRACK;
    mApplication.mLiveSurface = source == EVENT_LOG_SOURCE_REMOTE_SURFACE;
    QSignalSpy copied(mAggregator.get(), &cEventLogAggregator::AllEventLogsCopied);
    // Messages from a unit on another connection tell the client where its server is.
    constexpr UWORD REMOTE_CONNECTION = 7;
    cTVNetMessage cleared(0);
    cleared.mMethod = PARAMETER_BASE + 0x3;
    cleared.mConnectionId = REMOTE_CONNECTION;
    Client(eEventLogSources(source)).EntrypointMessage(cleared);

    mAggregator->SafeCopyLogFiles();
    Pump();
    // Another connection going changes nothing.
    gRegistryRouter->ConnectionTerminated(REMOTE_CONNECTION + 1, false);
    Pump();
    QVERIFY(mAggregator->IsCopying());
    gRegistryRouter->ConnectionTerminated(REMOTE_CONNECTION, false);
    Pump();

    QTRY_COMPARE(copied.count(), 1);
    QCOMPARE(copied.at(0).at(0).toBool(), false);
    QCOMPARE(traces.CountErrors("while copying its event logs"), 1);
    // A later copy runs again.
    mApplication.mLiveRack = false;
    mApplication.mLiveSurface = false;
    mAggregator->SafeCopyLogFiles();
    Pump();
    QCOMPARE(copied.count(), 2);
    QCOMPARE(copied.at(1).at(0).toBool(), true);
}

void tst_EventLogAggregator::rackLogsArriveByHttp_data()
{
    QTest::addColumn<bool>("found");
    QTest::newRow("archive served") << true;
    QTest::newRow("not found") << false;
}

void tst_EventLogAggregator::rackLogsArriveByHttp()
{
    QFETCH(bool, found);
    cTraceCapture traces;
    const QByteArray log("rack log over http\n");
    QTemporaryDir rackSide;
    const QByteArray archive = LogArchive(rackSide.path(), {"ExportedEventLogs/ReridOdo/Events.log"}, log);
    const QByteArray reply =
        found ? "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(archive.size()) + "\r\n\r\n" + archive
              : QByteArray("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    cLogsHttpServer server(reply);
    QVERIFY2(server.listen(QHostAddress::LocalHost, cEventLogAggregator::RACK_LOGS_HTTP_PORT),
             qPrintable(server.errorString()));
    const QString retrieved = cFileLocations::ReridOdoEventExportDirectory() + "ReridOdoLogs.tar";

    mAggregator->RetrieveRemoteLogs("127.0.0.1");

    QTRY_VERIFY(!QFile::exists(retrieved));
    QVERIFY(server.mRequest.startsWith("GET /ReridOdoEventLogs.tar HTTP/1.1\r\n"));
    if (found)
    {
        QCOMPARE(ReadFile(cFileLocations::ReridOdoEventExportDirectory() + "Events.log"), log);
        QVERIFY(traces.Errors().isEmpty());
    }
    else
    {
        QCOMPARE(traces.CountErrors("Failed to retrieve remote logs:"), 1);
        QVERIFY(!QFile::exists(cFileLocations::ReridOdoEventExportDirectory() + "Events.log"));
    }
}

void tst_EventLogAggregator::clientsAreNamedAfterTheAggregator()
{
    const struct
    {
        eEventLogSources mSource;
        const char* mName;
    } expected[] = {{EVENT_LOG_SOURCE_REMOTE_MIXRACK, "Event Log Form RurOdaz Event Log Client"},
                    {EVENT_LOG_SOURCE_REMOTE_SURFACE, "Event Log Form Surface Event Log Client"},
                    {EVENT_LOG_SOURCE_REMOTE_TOUCHSCREEN, "Event Log Form TouchScreen Event Log Client"},
                    {EVENT_LOG_SOURCE_LOCAL, "Event Log Form Cadenzor Event Log Client"}};
    for (const auto& client : expected)
    {
        QCOMPARE(QByteArray(Client(client.mSource).GetName()), QByteArray(client.mName));
    }
    QVERIFY(mAggregator->GetClient(EVENT_LOG_SOURCE_MIXRACK) == nullptr);
    QVERIFY(mAggregator->GetClient(EVENT_LOG_SOURCE_SURFACE) == nullptr);

    QSignalSpy events(mAggregator.get(), &cEventLogAggregator::EventOccurredFromAggregator);
    cTVNetMessage history(3);
    history.mMethod = PARAMETER_BASE + 0x1;
    history.SetDataBufferUBYTE(1, 0);
    Client(EVENT_LOG_SOURCE_REMOTE_SURFACE).EntrypointMessage(history);
    sTraceEvent event;
    event.SetText("from the surface");
    cTVNetMessage live(event.PackTVNetMessageLength());
    live.mMethod = PARAMETER_BASE + 0x0;
    event.PackTVNetMessage(live, 0);
    Client(EVENT_LOG_SOURCE_REMOTE_SURFACE).EntrypointMessage(live);
    QTRY_COMPARE(events.count(), 1);
    QCOMPARE(events.at(0).at(1).value<eEventLogSources>(), EVENT_LOG_SOURCE_REMOTE_SURFACE);
    QCOMPARE(events.at(0).at(2).toString(), QStringLiteral("Surface"));
}

CZ_TEST_MAIN(tst_EventLogAggregator)
#include "tst_EventLogAggregator.moc"
