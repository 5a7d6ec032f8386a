#include "QZTCommon/ShowRecallActivationManager.h"
#include "QZTCommon/SystemBusyStatusManager.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <functional>
#include <memory>

namespace
{
using cManager = cShowRecallActivationManager;
} // namespace

// The editor's manager in editor mode here, the live system's in another
// process (ShowRecallPeer), over the object network's TCP on loopback in this
// test's network namespace.
class tst_ShowRecallOverTCP : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editorRecallsItsShowOnTheLiveSystem();

private:
    static constexpr int WAIT_MS = 60000;

    bool RunUntil(const std::function<bool()>& condition);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QProcess> mPeer;
    std::unique_ptr<cSystemBusyStatusManager> mBusy;
    std::unique_ptr<cManager> mManager;
};

void tst_ShowRecallOverTCP::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    QVERIFY(cNetworkConnection::Instance());
    cNetworkConnection::Instance()->InitialiseLostComms();
    mBusy = std::make_unique<cSystemBusyStatusManager>();
    mManager = std::make_unique<cManager>(mBusy.get());

    mPeer = std::make_unique<QProcess>();
    mPeer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mPeer->start(QCoreApplication::applicationDirPath() + "/ShowRecallPeer", QStringList());
    QVERIFY2(mPeer->waitForStarted(WAIT_MS), qPrintable(mPeer->errorString()));
    QByteArray said;
    QElapsedTimer timer;
    timer.start();
    while (!said.contains('\n') && mPeer->state() == QProcess::Running && !timer.hasExpired(WAIT_MS))
    {
        mPeer->waitForReadyRead(100);
        said += mPeer->readAllStandardOutput();
    }
    QVERIFY2(said.startsWith("ready"), "the peer did not start its server");
}

void tst_ShowRecallOverTCP::cleanup()
{
    mManager.reset();
    mBusy.reset();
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
    if (cNetworkConnection* network = cNetworkConnection::Instance())
    {
        network->UninitialiseLostComms();
    }
    cNetworkConnection::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

bool tst_ShowRecallOverTCP::RunUntil(const std::function<bool()>& condition)
{
    return mRouter->TickUntil(condition, WAIT_MS);
}

void tst_ShowRecallOverTCP::editorRecallsItsShowOnTheLiveSystem()
{
    cMessageRecorder showFileManager("Show File Manager");
    showFileManager.Subscribe(*mManager, cManager::GO_AHEAD, false);
    showFileManager.Subscribe(*mManager, cManager::NOT_ACTIVE, false);
    mRouter->DeliverPending();

    // The editor is the master: its own request goes to the live system,
    // which asks the editor, as its client, to grant; the editor grants for
    // its local clients and the live system lets the recall go ahead.
    mManager->SetEditorMode(true, "127.0.0.1/", true);
    QVERIFY(RunUntil([&] { return !showFileManager.Received(cManager::GO_AHEAD).isEmpty(); }));
    QVERIFY(mManager->IsShowRecallActive());

    // A local request while the live system's recall is active is refused there.
    cMessageRecorder other("Other Requester");
    other.Send(*mManager, cManager::REQUEST, Word(0x1009));
    QVERIFY(RunUntil([&] { return !other.Received(0x1009).isEmpty(); }));
    QCOMPARE(other.Received(0x1009), QVector<QByteArray>{QByteArray(1, 0)});

    // The completion goes to the live system, whose end comes back.
    showFileManager.Send(*mManager, cManager::COMPLETED, QByteArray());
    QVERIFY(RunUntil([&] { return !mManager->IsShowRecallActive(); }));
    QCOMPARE(showFileManager.Received(cManager::NOT_ACTIVE).last(), QByteArray(1, 1));
    QCOMPARE(showFileManager.Received(cManager::GO_AHEAD).size(), 1);
    QVERIFY2(mTraces->Errors().isEmpty(), qPrintable(mTraces->Errors().join('\n')));
}

CZ_TEST_GUILESS_MAIN(tst_ShowRecallOverTCP)
#include "tst_ShowRecallOverTCP.moc"
