#include "ReridOdo/Core/EmbeddedPatchRecall.h"

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/MultiUnitFinder.h"
#include "TVNet/QT/NetworkConnection.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <functional>
#include <memory>

namespace
{
constexpr int WAIT_MS = 60000;
constexpr char PEER_UNIT_NAME[] = "Stage Rack";

QByteArray Word(UWORD value)
{
    return QByteArray(1, char(value >> 8)) + QByteArray(1, char(value & 0xFF));
}
} // namespace

// An embedded recall of a scene on another mix rack: a second process
// (RackScenePeer) announces itself as "QZT Find", the unit finder here finds
// it, and the worker reaches its scene manager over the object network's TCP
// in this test's network namespace.
class tst_EmbeddedRecallOnAnotherRack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sceneIsRecalledOnTheOtherRackForTheRecallingRole();

private:
    // Delivers and ticks as the engine would until the condition holds.
    bool RunUntil(const std::function<bool()>& condition);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cMultiUnitFinder> mFinder;
    std::unique_ptr<QProcess> mPeer;
    QByteArray mPeerSaid;
};

void tst_EmbeddedRecallOnAnotherRack::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    QVERIFY(cNetworkConnection::Instance());
    cNetworkConnection::Instance()->InitialiseLostComms();
    mFinder = std::make_unique<cMultiUnitFinder>(nullptr);
    gMultiUnitFinder = mFinder.get();

    mPeer = std::make_unique<QProcess>();
    mPeer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mPeer->start(QCoreApplication::applicationDirPath() + "/RackScenePeer", {QString::fromLatin1(PEER_UNIT_NAME)});
    QVERIFY2(mPeer->waitForStarted(WAIT_MS), qPrintable(mPeer->errorString()));
    QElapsedTimer timer;
    timer.start();
    while (!mPeerSaid.contains('\n') && mPeer->state() == QProcess::Running && !timer.hasExpired(WAIT_MS))
    {
        mPeer->waitForReadyRead(100);
        mPeerSaid += mPeer->readAllStandardOutput();
    }
    QVERIFY2(mPeerSaid.startsWith("ready"), "the peer did not start its server");
}

void tst_EmbeddedRecallOnAnotherRack::cleanup()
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
    gMultiUnitFinder = nullptr;
    mFinder.reset();
    if (cNetworkConnection* network = cNetworkConnection::Instance())
    {
        network->UninitialiseLostComms();
    }
    cNetworkConnection::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

bool tst_EmbeddedRecallOnAnotherRack::RunUntil(const std::function<bool()>& condition)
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
        mRouter->DeliverPending();
        mPeerSaid += mPeer->readAllStandardOutput();
        if (condition())
        {
            return true;
        }
        QTest::qWait(1);
    }
    return false;
}

void tst_EmbeddedRecallOnAnotherRack::sceneIsRecalledOnTheOtherRackForTheRecallingRole()
{
    mFinder->StartFindingUnits(QStringLiteral("QZT Find"), false);
    QVERIFY2(RunUntil([this] { return !mFinder->GetFoundUnitsOfFindString(QStringLiteral("QZT Find")).isEmpty(); }),
             "the other rack was not found");

    auto recall = std::make_unique<cEmbeddedPatchRecall>();
    auto sender = std::make_unique<cMessageRecorder>("Scene Recall Sender");
    recall->SetRoleID(2);
    sender->Send(*recall, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                 QByteArray(1, char(1)) + Word(11) + Word(0) + PEER_UNIT_NAME + QByteArray(1, '\0'));
    QVERIFY2(RunUntil([this] { return mPeerSaid.contains("recall"); }), mPeerSaid.constData());
    // Role 2's embedded recall of the scene, as numbered on the other rack.
    QVERIFY2(mPeerSaid.contains(QByteArray("recall ") + QByteArray::number(0x1006 + 2) + " 11\n"),
             mPeerSaid.constData());
    QVERIFY(RunUntil([&] { return recall->GetNumberOfWorkers() == 0; }));
}

CZ_TEST_GUILESS_MAIN(tst_EmbeddedRecallOnAnotherRack)
#include "tst_EmbeddedRecallOnAnotherRack.moc"
