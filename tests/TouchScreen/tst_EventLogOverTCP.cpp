#include "QZTCommon/EventLogServer.h"
#include "QZTCommon/FileEventLogger.h"
#include "QZTCommon/FileLocations.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

// This process is the unit: its logger, its "Event Log Server" and the
// object-network server on 51321. A touch screen's event log client runs in
// a process of its own (EventLogPeer) and says what reaches it.
namespace
{
constexpr int WAIT_MS = 20000;
constexpr int TEXT_LENGTH_FOR_400_BYTES = 400 - 24;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}
} // namespace

class tst_EventLogOverTCP : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clientGetsTheHeldEventsRemovesTheLogsAndFetchesTheArchive();

private:
    // Ticks, delivers messages and runs queued calls every 20 ms until the
    // condition holds or the wait is over.
    bool RunUntil(const std::function<bool()>& condition);
    bool PeerSaid(const QString& line) const { return mPeerLines.contains(line); }

    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTVNetTCPServer> mServer;
    cFileEventLogger* mLogger = nullptr;
    std::unique_ptr<cEventLogServer> mEventLogServer;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<QProcess> mPeer;
    QStringList mPeerLines;
};

void tst_EventLogOverTCP::initTestCase()
{
    sTraceEvent::RegisterMetaTypes();
}

void tst_EventLogOverTCP::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    cFileLocations::SetDataRoot(mRoot->path());
    mRouter = std::make_unique<cRouterFixture>();
    QVERIFY(cNetworkConnection::Instance());
    cNetworkConnection::Instance()->InitialiseLostComms();
    mServer = std::make_unique<cTVNetTCPServer>(nullptr);
    QVERIFY(mServer->isListening());
    mLogger = new cFileEventLogger(QDir(cFileLocations::EventLogDirectory()), cFileLocations::EventLogFileName(),
                                   QDir(cFileLocations::EventExportDirectory()));
    QVERIFY(QMetaObject::invokeMethod(mLogger, "InitOnThread", Qt::DirectConnection));
    mEventLogServer = std::make_unique<cEventLogServer>("Event Log Server");
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_EventLogOverTCP::cleanup()
{
    if (mPeer && mPeer->state() != QProcess::NotRunning)
    {
        mPeer->write("quit\n");
        mPeer->closeWriteChannel();
        if (!mPeer->waitForFinished(WAIT_MS))
        {
            mPeer->kill();
            mPeer->waitForFinished(WAIT_MS);
        }
    }
    mPeer.reset();
    mServer.reset();
    if (cNetworkConnection* network = cNetworkConnection::Instance())
    {
        network->UninitialiseLostComms();
    }
    cNetworkConnection::DeleteInstance();
    mEventLogServer.reset();
    delete mLogger;
    mLogger = nullptr;
    mTraces.reset();
    mRouter.reset();
}

bool tst_EventLogOverTCP::RunUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!timer.hasExpired(WAIT_MS))
    {
        cTVNetMessage tick(0);
        tick.mConnectionId = LOCAL_CONNECTION_ID;
        tick.mDestination = REGISTRY_HANDLE;
        tick.mSource = 0xFFFF;
        tick.mMethod = M_REG_TICK;
        SyscallSendMessage(tick);
        for (int round = 0; round < 3; ++round)
        {
            QCoreApplication::sendPostedEvents(mLogger);
            QCoreApplication::sendPostedEvents(mEventLogServer.get());
            mRouter->DeliverPending();
        }
        if (condition())
        {
            return true;
        }
        QTest::qWait(20);
    }
    return false;
}

void tst_EventLogOverTCP::clientGetsTheHeldEventsRemovesTheLogsAndFetchesTheArchive()
{
    const QByteArray text(TEXT_LENGTH_FOR_400_BYTES, 'h');
    for (int index = 0; index < 100; ++index)
    {
        mLogger->EventLoggerReportEvent(text.constData());
    }
    QCoreApplication::sendPostedEvents(mLogger);

    mPeer = std::make_unique<QProcess>();
    mPeer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(mPeer.get(), &QProcess::readyReadStandardOutput, this,
            [this]
            {
                while (mPeer->canReadLine())
                {
                    mPeerLines.append(QString::fromUtf8(mPeer->readLine()).trimmed());
                }
            });
    mPeer->start(QCoreApplication::applicationDirPath() + "/EventLogPeer", QStringList());
    QVERIFY2(mPeer->waitForStarted(WAIT_MS), qPrintable(mPeer->errorString()));

    QVERIFY(RunUntil([this] { return PeerSaid("part 1 1 403"); }));
    QCOMPARE(mPeerLines.filter(QRegularExpression("^part ")), QStringList({"part 0 99 39603", "part 1 1 403"}));
    QVERIFY(RunUntil([this] { return PeerSaid("batch 1 1"); }));
    QCOMPARE(mPeerLines.filter(QRegularExpression("^batch ")), QStringList({"batch 0 99", "batch 1 1"}));
    // The events held go to the new subscriber only; none is new to it.
    QVERIFY(RunUntil([this] { return mEventLogServer->GetNumberOfInformListItems(cEventLogServer::NEW_EVENT) == 1; }));

    mPeer->write("remove\n");
    QVERIFY(RunUntil([this] { return PeerSaid("cleared"); }));
    QCOMPARE(QDir(cFileLocations::EventLogDirectory()).entryList(QDir::Files),
             QStringList(cFileLocations::EventLogFileName()));
    QCOMPARE(QFileInfo(mLogger->MainFilePath()).size(), qint64(0));
    mLogger->EventLoggerReportEvent("after removal");
    QVERIFY(RunUntil([this] { return PeerSaid("event 0 after removal"); }));

    mPeer->write("copy\n");
    QVERIFY(RunUntil([this] { return PeerSaid("copied"); }));
    QVERIFY(QFile::exists(cFileLocations::EventExportDirectory() + cFileLocations::EventLogFileName()));
    mPeer->write("archive\n");
    QVERIFY(RunUntil([this] { return PeerSaid("archive-complete"); }));
    const QStringList parts = mPeerLines.filter(QRegularExpression("^archive-part "));
    QVERIFY(!parts.isEmpty());
    for (const QString& part : parts)
    {
        QVERIFY2(part.section(' ', 2).toInt() <= cEventLogServer::MAX_ARCHIVE_PART_DATA, qPrintable(part));
    }
    QCOMPARE(parts.last().section(' ', 1, 1), QStringLiteral("0"));
    QVERIFY(PeerSaid("archive-entry ExportedEventLogs/Cadenzor/" + cFileLocations::EventLogFileName()));
    QVERIFY(!QFile::exists(cFileLocations::EventLogsTarTempFilePath()));
    QVERIFY(!QDir(cFileLocations::EventExportParentDirectory()).exists());
    QVERIFY(!PeerSaid("archive-failed"));

    // The files sent are those of a copy, which the archive has consumed.
    mPeerLines.removeAll("copied");
    mPeer->write("copy\n");
    QVERIFY(RunUntil([this] { return PeerSaid("copied"); }));
    const QString folder = mRoot->filePath("Transferred");
    mPeer->write(("transfer " + folder + "\n").toUtf8());
    QVERIFY(RunUntil([this] { return PeerSaid("transfer-complete 1"); }));
    const QString copied = cFileLocations::EventExportDirectory() + cFileLocations::EventLogFileName();
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList(cFileLocations::EventLogFileName()));
    QCOMPARE(ReadAll(folder + "/" + cFileLocations::EventLogFileName()), ReadAll(copied));
}

CZ_TEST_GUILESS_MAIN(tst_EventLogOverTCP)
#include "tst_EventLogOverTCP.moc"
