#include "ReridOdo/Core/ChannelSelector.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr UWORD SELECTOR_NUMBER = PARAMETER_BASE;
constexpr UWORD LAST_PRESS = PARAMETER_BASE + cChannelSelector::SELECT_SWITCH;
} // namespace

// Surfaces in this process subscribe over TCP on loopback to the selector
// manager of a rack in another process (SelectorManagerPeer).
class tst_ChannelSelectorManagerOverTCP : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void slotsAreHandedOutAndFreedWithTheConnection();

private:
    static constexpr int WAIT_MS = 10000;

    bool RunUntil(const std::function<bool()>& condition);
    bool PeerSays(const QByteArray& line);
    void Link(const char* object, UWORD method, const cMessageRecorder& surface);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QProcess> mPeer;
    QByteArray mPeerSaid;
};

void tst_ChannelSelectorManagerOverTCP::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    QVERIFY(cNetworkConnection::Instance());
    cNetworkConnection::Instance()->InitialiseLostComms();
    mPeer = std::make_unique<QProcess>();
    mPeer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mPeer->start(QCoreApplication::applicationDirPath() + "/SelectorManagerPeer", QStringList());
    QVERIFY2(mPeer->waitForStarted(WAIT_MS), qPrintable(mPeer->errorString()));
    QVERIFY2(PeerSays("ready\n"), "the peer did not start its server");
}

void tst_ChannelSelectorManagerOverTCP::cleanup()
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
    if (cNetworkConnection* network = cNetworkConnection::Instance())
    {
        network->UninitialiseLostComms();
    }
    cNetworkConnection::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

bool tst_ChannelSelectorManagerOverTCP::PeerSays(const QByteArray& line)
{
    QElapsedTimer timer;
    timer.start();
    while (!mPeerSaid.contains(line) && mPeer->state() == QProcess::Running && !timer.hasExpired(WAIT_MS))
    {
        // This process's own events run meanwhile: a disconnect is one.
        QTest::qWait(20);
        mRouter->DeliverPending();
        mPeerSaid += mPeer->readAllStandardOutput();
    }
    return mPeerSaid.contains(line);
}

bool tst_ChannelSelectorManagerOverTCP::RunUntil(const std::function<bool()>& condition)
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
        if (condition())
        {
            return true;
        }
        QTest::qWait(20);
    }
    return false;
}

void tst_ChannelSelectorManagerOverTCP::Link(const char* object, UWORD method, const cMessageRecorder& surface)
{
    sParameterLinkingCommand command;
    std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "127.0.0.1/%s", object);
    std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", surface.GetName());
    command.mSourceParam = method;
    command.mDestParam = method;
    command.mSync = true;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

void tst_ChannelSelectorManagerOverTCP::slotsAreHandedOutAndFreedWithTheConnection()
{
    // One connection that subscribes nine times takes the eight slots, then
    // hears that none is free.
    std::vector<std::unique_ptr<cMessageRecorder>> surfaces;
    for (int n = 0; n < 9; ++n)
    {
        surfaces.emplace_back(new cMessageRecorder(qPrintable(QString("Surface %1").arg(n))));
        Link("Channel Selector Manager", SELECTOR_NUMBER, *surfaces.back());
        QVERIFY(RunUntil([&] { return !surfaces.back()->Received(SELECTOR_NUMBER).isEmpty(); }));
        QCOMPARE(surfaces.back()->Received(SELECTOR_NUMBER), QVector<QByteArray>({QByteArray(1, char(n))}));
    }
    mPeer->write("press 1 0 5\n");

    // The connection ends: its slots are free, and the next surface gets slot
    // 0 with the selector it had, still showing input 6.
    cNetworkConnection::Instance()->DisconnectFromHost("127.0.0.1");
    QVERIFY(PeerSays("terminated\n"));
    cMessageRecorder next("Next Surface");
    Link("Channel Selector Manager", SELECTOR_NUMBER, next);
    Link("Control Surface Channel Selector 01", LAST_PRESS, next);
    QVERIFY(RunUntil([&] { return !next.Received(LAST_PRESS).isEmpty(); }));
    QCOMPARE(next.Received(SELECTOR_NUMBER), QVector<QByteArray>({QByteArray(1, 0)}));
    QCOMPARE(next.Received(LAST_PRESS), QVector<QByteArray>({QByteArray("\x01\x00\x05", 3)}));
    QCOMPARE(mTraces->CountErrors("Can't find"), 0);
}

CZ_TEST_GUILESS_MAIN(tst_ChannelSelectorManagerOverTCP)
#include "tst_ChannelSelectorManagerOverTCP.moc"
