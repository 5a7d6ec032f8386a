#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/FileLocations.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/SceneManagerIntermediate.h"
#include "Surface/Core/SceneSelectNetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// The editor's surface scene manager binds to a live surface's manager, played
// by another process (CueListPeer), over the object network's TCP on loopback
// in this test's network namespace.
class tst_CueListSyncOverTCP : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void masterSendsItsListsAndItsDeletionsReachThePeer();
    void notMasterFetchesThePeersLists();

private:
    using cManager = cSceneManagerIntermediate;
    static constexpr int WAIT_MS = 60000;

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray CueList(std::initializer_list<UWORD> scenes)
    {
        QByteArray data;
        for (UWORD scene : scenes)
        {
            data.append(char(scene >> 8)).append(char(scene & 0xFF));
        }
        return data + QByteArray(2 * (cManager::CUE_LIST_SIZE - int(scenes.size())), char(0xFF));
    }

    static QByteArray Name(const QByteArray& name) { return name + QByteArray(1, 0); }

    // Delivers and ticks as the engine would until the condition holds.
    bool RunUntil(const std::function<bool()>& condition);
    void Send(UWORD method, const QByteArray& data)
    {
        mScreen->Send(*mManager, method, data);
        mRouter->DeliverPending();
    }
    QString Local(const QString& name) const { return QDir(cFileLocations::ScenesDirectory()).filePath(name); }
    QString Peer(const QString& name) const { return mPeerFolder + name; }

    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QProcess> mPeer;
    QString mPeerFolder;
    std::unique_ptr<cNonVolatileStorageManager> mImage;
    std::unique_ptr<cPreferencesManager> mPreferences;
    std::unique_ptr<cSceneSelectNetObject> mSelect;
    std::unique_ptr<cManager> mManager;
    std::unique_ptr<cMessageRecorder> mScreen;
};

void tst_CueListSyncOverTCP::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    cFileLocations::SetDataRoot(mRoot->path());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    QVERIFY(cNetworkConnection::Instance());
    cNetworkConnection::Instance()->InitialiseLostComms();
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    mImage = std::make_unique<cNonVolatileStorageManager>(mRoot->filePath("sram.bin"), 4096, false, false);
    // What the manager links to on the surface, so that the builder reaches
    // the link to the peer without waiting for missing objects.
    mPreferences = std::make_unique<cPreferencesManager>(nullptr);
    mSelect = std::make_unique<cSceneSelectNetObject>();
    mManager = std::make_unique<cManager>(*mImage);
    mScreen = std::make_unique<cMessageRecorder>("Test Scene Screen");
    mRouter->DeliverPending();

    mPeer = std::make_unique<QProcess>();
    mPeer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mPeer->start(QCoreApplication::applicationDirPath() + "/CueListPeer", QStringList());
    QVERIFY2(mPeer->waitForStarted(WAIT_MS), qPrintable(mPeer->errorString()));
    // The peer's traces share its standard output: only the ready line counts.
    QByteArray said;
    QByteArray ready;
    QElapsedTimer timer;
    timer.start();
    while (ready.isEmpty() && mPeer->state() == QProcess::Running && !timer.hasExpired(WAIT_MS))
    {
        mPeer->waitForReadyRead(100);
        said += mPeer->readAllStandardOutput();
        const int line = said.startsWith("ready ") ? 0 : said.indexOf("\nready ");
        const int start = line > 0 ? line + 1 : line;
        const int end = start >= 0 ? said.indexOf('\n', start) : -1;
        ready = end > start ? said.mid(start, end - start) : ready;
    }
    QVERIFY2(!ready.isEmpty(), "the peer did not start its server");
    mPeerFolder = QString::fromUtf8(ready.mid(6).trimmed());
}

void tst_CueListSyncOverTCP::cleanup()
{
    if (mManager)
    {
        mManager->SetRemoteSceneManagerIntermediate(QString(), false);
    }
    mScreen.reset();
    mManager.reset();
    mSelect.reset();
    mPreferences.reset();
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
    mImage.reset();
    delete gSystemBusyStatusNode;
    gSystemBusyStatusNode = nullptr;
    if (cNetworkConnection* network = cNetworkConnection::Instance())
    {
        network->UninitialiseLostComms();
    }
    cNetworkConnection::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
    cFileLocations::SetDataRoot(QString());
    mRoot.reset();
}

bool tst_CueListSyncOverTCP::RunUntil(const std::function<bool()>& condition)
{
    return mRouter->TickUntil(condition, WAIT_MS);
}

void tst_CueListSyncOverTCP::masterSendsItsListsAndItsDeletionsReachThePeer()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5, 7}));
    Send(cManager::M_SAVE_CUE_LIST, Name("b list"));
    Send(cManager::M_SET_CUE_LIST, CueList({9}));
    Send(cManager::M_SAVE_CUE_LIST, Name("A list"));
    Send(cManager::M_SET_CUE_LIST, CueList({4, 3}));

    mManager->SetRemoteSceneManagerIntermediate("127.0.0.1/Scene Manager Intermediate", true);
    // The names go in the order they were saved in; each named list the peer
    // receives becomes its working list, so "A list" is the last.
    QVERIFY(RunUntil(
        [this]
        {
            return ReadFile(Peer("A list.cue")) == QByteArray::fromHex("010900") &&
                   ReadFile(Peer("b list.cue")) == QByteArray::fromHex("0105000700") &&
                   ReadFile(Peer("Cuelist.dat")) == QByteArray::fromHex("010900") && !mManager->IsSyncRunning();
        }));
    QVERIFY(mManager->IsRemoteFound());
    QCOMPARE(mManager->GetNumberOfQueuedCueLists(), 0);

    // A deletion travels on the linked status parameter.
    Send(cManager::M_DELETE_CUE_LIST, Name("A list"));
    QVERIFY(RunUntil([this] { return !QFile::exists(Peer("A list.cue")); }));
    QVERIFY(QFile::exists(Peer("b list.cue")));
    QVERIFY(mTraces->Errors().filter("Cue list").isEmpty());
}

void tst_CueListSyncOverTCP::notMasterFetchesThePeersLists()
{
    mPeer->write("save PeerShow 12 14\n");
    QVERIFY(RunUntil([this] { return QFile::exists(Peer("PeerShow.cue")); }));
    Send(cManager::M_SET_CUE_LIST, CueList({1}));

    mManager->SetRemoteSceneManagerIntermediate("127.0.0.1/Scene Manager Intermediate", false);
    QVERIFY(RunUntil(
        [this]
        {
            return ReadFile(Local("PeerShow.cue")) == QByteArray::fromHex("010c000e00") &&
                   ReadFile(Local("Cuelist.dat")) == QByteArray::fromHex("010c000e00") && !mManager->IsSyncRunning();
        }));

    QCOMPARE(mManager->GetCueFileNames(), QStringList{"PeerShow"});
    QCOMPARE(mManager->GetWorkingCueList()[1], UWORD(14));
    // The peer's own files are as they were.
    QCOMPARE(ReadFile(Peer("PeerShow.cue")), QByteArray::fromHex("010c000e00"));
}

CZ_TEST_GUILESS_MAIN(tst_CueListSyncOverTCP)
#include "tst_CueListSyncOverTCP.moc"
