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
// The pair of interfaces that joins this test's namespace to the peer's.
constexpr char LOCAL_INTERFACE[] = "czrack0";
constexpr char PEER_INTERFACE[] = "czrack1";
constexpr char LOCAL_ADDRESS[] = "10.77.0.1";
constexpr char PEER_ADDRESS[] = "10.77.0.2";

bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(WAIT_MS) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A command run in the peer's network namespace.
bool RunInPeer(qint64 peer, const QStringList& command)
{
    return Run("nsenter", QStringList{"-t", QString::number(peer), "-n", "--"} + command);
}

} // namespace

// An embedded recall of a scene on another mix rack: a second process
// (RackScenePeer) in a network namespace of its own, joined to this test's by a
// pair of virtual interfaces, announces itself as "QZT Find"; the unit finder
// here finds it, and the worker reaches its scene manager over the object
// network's TCP.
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
    // unshare runs the peer in its own process, so the namespace lives exactly
    // as long as the peer.
    mPeer->start("unshare", {"-n", "--", QCoreApplication::applicationDirPath() + "/RackScenePeer",
                             QString::fromLatin1(PEER_UNIT_NAME), QString::fromLatin1(LOCAL_ADDRESS)});
    QVERIFY2(mPeer->waitForStarted(WAIT_MS), qPrintable(mPeer->errorString()));
    QElapsedTimer timer;
    timer.start();
    while (!mPeerSaid.contains('\n') && mPeer->state() == QProcess::Running && !timer.hasExpired(WAIT_MS))
    {
        mPeer->waitForReadyRead(100);
        mPeerSaid += mPeer->readAllStandardOutput();
    }
    QVERIFY2(mPeerSaid.startsWith("ready"), "the peer did not start its server");
    mPeerSaid.clear();

    const qint64 peer = mPeer->processId();
    QVERIFY(Run("ip", {"link", "add", LOCAL_INTERFACE, "type", "veth", "peer", "name", PEER_INTERFACE, "netns",
                       QString::number(peer)}));
    QVERIFY(Run("ip", {"addr", "add", QString(LOCAL_ADDRESS) + "/24", "dev", LOCAL_INTERFACE}));
    QVERIFY(Run("ip", {"link", "set", LOCAL_INTERFACE, "up"}));
    QVERIFY(RunInPeer(peer, {"ip", "addr", "add", QString(PEER_ADDRESS) + "/24", "dev", PEER_INTERFACE}));
    QVERIFY(RunInPeer(peer, {"ip", "link", "set", PEER_INTERFACE, "up"}));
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
    // Gone with the peer's namespace already, unless the peer never started.
    Run("ip", {"link", "del", LOCAL_INTERFACE});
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
    return mRouter->TickUntil(
        [&]
        {
            mPeerSaid += mPeer->readAllStandardOutput();
            return condition();
        },
        WAIT_MS);
}

void tst_EmbeddedRecallOnAnotherRack::sceneIsRecalledOnTheOtherRackForTheRecallingRole()
{
    mFinder->StartFindingUnits(QStringLiteral("QZT Find"), false);
    QVERIFY2(RunUntil([this] { return !mFinder->GetFoundUnitsOfFindString(QStringLiteral("QZT Find")).isEmpty(); }),
             "the other rack was not found");
    QCOMPARE(mFinder->GetFoundUnitsOfFindString(QStringLiteral("QZT Find")).first().mAddress,
             QHostAddress(QString::fromLatin1(PEER_ADDRESS)));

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
