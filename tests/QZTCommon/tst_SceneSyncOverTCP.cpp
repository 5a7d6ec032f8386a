#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"

#include "RouterFixture.h"
#include "ScenePeerUnit.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// Unit A here sets the scenes of unit B, a scene manager in another process
// (ScenePeer), over the object network's TCP on loopback in this test's network
// namespace.
class tst_SceneSyncOverTCP : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pushSetsTheOtherUnitAndItsRenameComesBack();

private:
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static constexpr int WAIT_MS = 60000;

    // Delivers and ticks as the engine would until the condition holds.
    bool RunUntil(const std::function<bool()>& condition);

    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QProcess> mPeer;
    QString mPeerFolder;
    std::unique_ptr<cQZTSceneStorageManager> mStorage;
    std::unique_ptr<cScenePeerManager> mManager;
};

void tst_SceneSyncOverTCP::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    cFileLocations::SetDataRoot(mRoot->path());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    QVERIFY(cNetworkConnection::Instance());
    cNetworkConnection::Instance()->InitialiseLostComms();
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    mStorage = std::make_unique<cQZTSceneStorageManager>(cQZTSceneStorageManager::SURFACE_SCENES);
    mManager = std::make_unique<cScenePeerManager>(mStorage.get());

    mPeer = std::make_unique<QProcess>();
    mPeer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mPeer->start(QCoreApplication::applicationDirPath() + "/ScenePeer", QStringList());
    QVERIFY2(mPeer->waitForStarted(WAIT_MS), qPrintable(mPeer->errorString()));
    QByteArray said;
    QElapsedTimer timer;
    timer.start();
    while (!said.contains('\n') && mPeer->state() == QProcess::Running && !timer.hasExpired(WAIT_MS))
    {
        mPeer->waitForReadyRead(100);
        said += mPeer->readAllStandardOutput();
    }
    QVERIFY2(said.startsWith("ready "), "the peer did not start its server");
    mPeerFolder = QString::fromUtf8(said.mid(6).trimmed());
}

void tst_SceneSyncOverTCP::cleanup()
{
    mManager.reset();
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
    mStorage.reset();
    delete gSystemBusyStatusNode;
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

bool tst_SceneSyncOverTCP::RunUntil(const std::function<bool()>& condition)
{
    return mRouter->TickUntil(condition, WAIT_MS);
}

void tst_SceneSyncOverTCP::pushSetsTheOtherUnitAndItsRenameComesBack()
{
    for (UWORD scene : {0, 7})
    {
        cSurfaceScene contents;
        contents.GetHeader().SetName(QByteArray("Cue ") + QByteArray::number(scene));
        const UBYTE status[] = {1, 2, 3, UBYTE(scene)};
        QVERIFY(contents.GetData().AppendRecord("Soft Key 01", status, 4));
        contents.GetRecallFilter().SetFlag(cSurfaceSceneSafesOrRecallFilter::LED_BRIGHTNESS, true);
        QVERIFY(mStorage->SaveScene(scene, contents));
    }
    mManager->SetRemoteSceneManager("127.0.0.1/Surface Scene Manager", true);
    QVERIFY(gSystemBusyStatusNode->IsAnyBusy());
    QVERIFY(RunUntil([this] { return mManager->GetNumberOfScenesToSync() == 0; }));
    QVERIFY(mManager->IsLinked());
    QCOMPARE(ReadFile(mPeerFolder + "Scene 1.dat"), ReadFile(mStorage->SceneFilePath(0)));
    QCOMPARE(ReadFile(mPeerFolder + "Scene 8.dat"), ReadFile(mStorage->SceneFilePath(7)));
    QVERIFY(!QFile::exists(mPeerFolder + "Scene 2.dat"));
    QVERIFY(RunUntil([] { return !gSystemBusyStatusNode->IsAnyBusy(); }));

    mPeer->write("rename 7 Encore\n");
    cSceneHeader header;
    QVERIFY(RunUntil(
        [&]
        {
            mStorage->LoadSceneHeader(7, header);
            return header.GetName() == "Encore" && mManager->GetNumberOfScenesToSync() == 0;
        }));
    QCOMPARE(ReadFile(mStorage->SceneFilePath(7)), ReadFile(mPeerFolder + "Scene 8.dat"));
    QVERIFY(mTraces->Errors().isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_SceneSyncOverTCP)
#include "tst_SceneSyncOverTCP.moc"
