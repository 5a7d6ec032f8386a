#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"

#include "RecordingNetObject.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QProcess>
#include <csignal>
#include <cstring>

// The program against a second unit in a process of its own (TVNetPeer), in
// this test's network namespace. Only the peer runs the object-network server:
// two servers cannot both bind 51321 there.
namespace
{
const char* const PEER_OBJECT = "Peer Object";
const char* const PEER_PATH = "127.0.0.1/Peer Object";

// A local end of a link: keeps its parameter values and passes changes on to
// its subscribers, as a real parameter object does.
class cLinkedObject : public cRecordingNetObject
{
public:
    explicit cLinkedObject(const char* name) : cRecordingNetObject(name) {}

    void EntrypointMessage(cTVNetMessage& message) override
    {
        const int index = int(message.mMethod) - PARAMETER_BASE;
        cRecordingNetObject::EntrypointMessage(message);
        if (IsParameterIndex(index))
        {
            mValues[index] = message.GetDataBufferUWORD(0);
            InformOtherObjects(message);
        }
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override
    {
        mReplyMessage.mConnectionId = connectionId;
        mReplyMessage.mDestination = handle;
        mReplyMessage.mSource = mHandle;
        mReplyMessage.mMethod = method;
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(mValues[(sourceMethod - PARAMETER_BASE) & 3], 0);
        SyscallSendMessage(mReplyMessage);
    }
    void PostChange(int index, UWORD value)
    {
        cTVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mHandle;
        message.mSource = REGISTRY_HANDLE;
        message.mMethod = UWORD(PARAMETER_BASE + index);
        message.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(message);
    }

    UWORD mValues[4] = {};
};

sParameterLinkingCommand LinkFromPeer(UWORD parameter, const char* destination, bool sync, bool datagram)
{
    sParameterLinkingCommand command;
    std::strcpy(command.mSourcePath, PEER_PATH);
    std::strcpy(command.mDestinationPath, destination);
    command.mSourceParam = parameter;
    command.mDestParam = parameter;
    command.mSync = sync;
    command.mDataGram = datagram;
    return command;
}
} // namespace

class tst_PeerProcess : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mCapture = new cTraceCapture();
        mFixture = new cRouterFixture(true);
        mNetwork = cNetworkConnection::Instance();
        QVERIFY(mNetwork);
        mNetwork->InitialiseLostComms(HEARTBEAT_MS);
        mLocal = new cLinkedObject("Local Object");
        mOther = new cRecordingNetObject("Other Object");
        mLow.clear();
        mLost.clear();
        mDisconnected.clear();
        mPeerLines.clear();
        // Counted on this thread: the signals come from connection and heartbeat threads.
        connect(mNetwork, &cNetworkConnection::UnitLowTTLWarning, this,
                [this](UWORD id, bool low) { mLow.append(qMakePair(id, low)); });
        connect(mNetwork, &cNetworkConnection::LostComms, this,
                [this](UWORD id, std::string host) { mLost.append(qMakePair(id, QString::fromStdString(host))); });
        connect(mNetwork, &cNetworkConnection::ConnectionDisconnected, this,
                [this](UWORD id, std::string, bool, QAbstractSocket::SocketError) { mDisconnected.append(id); });

        mPeer = new QProcess();
        mPeer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mPeer->start(QCoreApplication::applicationDirPath() + "/TVNetPeer",
                     {PEER_OBJECT, QString::number(HEARTBEAT_MS)});
        QVERIFY2(mPeer->waitForStarted(WAIT_MS), qPrintable(mPeer->errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(PeerSaid("ready"), WAIT_MS);
    }
    void cleanup()
    {
        // A stopped peer cannot act on SIGKILL until it is continued.
        if (mPeer->state() != QProcess::NotRunning)
        {
            ::kill(pid_t(mPeer->processId()), SIGCONT);
            mPeer->kill();
            mPeer->waitForFinished(WAIT_MS);
        }
        delete mPeer;
        mNetwork->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
        delete mOther;
        delete mLocal;
        delete mFixture;
        delete mCapture;
    }

    void seekFindsThePeersObject()
    {
        QVERIFY(SeekPeerObject() != INVALID_HANDLE);
        QCOMPARE(mOther->LastOfMethod(M_REPLY_OK)->mConnectionId, UWORD(1));
        QCOMPARE(mOther->CountMethod(M_REPLY_FAIL), 0);
        QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(1));
    }

    void twoWayLinkKeepsBothSidesEqual()
    {
        SendToPeer("set 0 41");
        QTRY_VERIFY_WITH_TIMEOUT(PeerSaid("value 0 41"), WAIT_MS);
        gSystemBuilder->AddLinkCommandToList(LinkFromPeer(PARAMETER_BASE, "Local Object", true, false), true);
        // The synchronised link brings the peer's value over first.
        QTRY_VERIFY_WITH_TIMEOUT((mFixture->DeliverPending(), mLocal->mValues[0] == 41), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT((mFixture->DeliverPending(), gSystemBuilder->GetMade() == 1), WAIT_MS);
        // The peer reports before it replies, but its line comes through a pipe
        // this process may not have read yet.
        QTRY_VERIFY_WITH_TIMEOUT(PeerSaid("subscribed 0 0"), WAIT_MS);

        mLocal->PostChange(0, 42);
        QTRY_VERIFY_WITH_TIMEOUT((mFixture->DeliverPending(), PeerSaid("value 0 42")), WAIT_MS);
        SendToPeer("set 0 43");
        QTRY_VERIFY_WITH_TIMEOUT((mFixture->DeliverPending(), mLocal->mValues[0] == 43), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(PeerSaid("value 0 43"), WAIT_MS);
        // Neither side has its own change echoed back to it.
        QCOMPARE(mPeerLines.count("value 0 42"), 1);
        QCOMPARE(mLocal->CountMethod(PARAMETER_BASE), 3);
    }

    void datagramLinkArrivesOnTheSideChannel()
    {
        gSystemBuilder->AddLinkCommandToList(LinkFromPeer(PARAMETER_BASE + 1, "Local Object", false, true), false);
        QTRY_VERIFY_WITH_TIMEOUT((mFixture->DeliverPending(), gSystemBuilder->GetMade() == 1), WAIT_MS);
        // The peer's object was asked to send this parameter as datagrams.
        QTRY_VERIFY_WITH_TIMEOUT(PeerSaid("subscribed 1 1"), WAIT_MS);
        // Datagrams sent before the side channel is open are dropped; keep sending.
        for (int attempt = 0; attempt < WAIT_MS / 50 && mLocal->mValues[1] != 77; ++attempt)
        {
            SendToPeer("set 1 77");
            QTest::qWait(50);
            mFixture->DeliverPending();
        }
        QCOMPARE(mLocal->mValues[1], UWORD(77));
        QCOMPARE(mLocal->LastOfMethod(PARAMETER_BASE + 1)->mConnectionId, UWORD(1));
    }

    void stoppedPeerIsFlaggedLowThenLost()
    {
        const UWORD handle = SeekPeerObject();
        // Heartbeats are only watched once the HELLO exchange has opened the side channel.
        QTRY_VERIFY_WITH_TIMEOUT(SideChannelCarries(handle), WAIT_MS);
        ::kill(pid_t(mPeer->processId()), SIGSTOP);

        QTRY_VERIFY_WITH_TIMEOUT(!mLost.isEmpty(), WAIT_MS);
        // A busy machine may have held the peer's heartbeats up before the stop
        // too; the stop leaves the connection low for good.
        QVERIFY(!mLow.isEmpty());
        QCOMPARE(mLow.last(), qMakePair(UWORD(1), true));
        QCOMPARE(mLost, (QList<QPair<UWORD, QString>>{qMakePair(UWORD(1), QString("127.0.0.1"))}));
        QCOMPARE(mCapture->Histories().filter("Communication lost to unit - 127.0.0.1").size(), 1);
        QTRY_COMPARE(NetworkGetNumberOfConnections(), UBYTE(0));
        QCOMPARE(mDisconnected, QList<UWORD>{1});
        const QList<QPair<UWORD, bool>> lost{qMakePair(UWORD(1), true)};
        QCOMPARE(mLocal->mTerminated, lost);
        QCOMPARE(mOther->mTerminated, lost);
    }

    void quittingPeerClosesTheConnectionOnce()
    {
        QTRY_VERIFY_WITH_TIMEOUT(SideChannelCarries(SeekPeerObject()), WAIT_MS);
        SendToPeer("quit");
        QVERIFY(mPeer->waitForFinished(WAIT_MS));
        QCOMPARE(mPeer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(mPeer->exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(mDisconnected.size() == 1 && NetworkGetNumberOfConnections() == 0, WAIT_MS);
        // A late socket error or heartbeat time-out must not report it again:
        // wait until an id watched after the close, and never fed, goes low.
        mNetwork->RegisterConnectionWithLostComms(MARKER_ID);
        QTRY_VERIFY_WITH_TIMEOUT(mLow.contains(qMakePair(MARKER_ID, true)), WAIT_MS);
        QCOMPARE(mDisconnected, QList<UWORD>{1});
        QVERIFY(mLost.isEmpty());
        const QList<QPair<UWORD, bool>> closed{qMakePair(UWORD(1), false)};
        QCOMPARE(mLocal->mTerminated, closed);
        QCOMPARE(mOther->mTerminated, closed);
    }

private:
    static constexpr int HEARTBEAT_MS = 100;
    static constexpr int WAIT_MS = 15000;
    // No connection in these tests gets this id: watching it marks the heartbeat watcher's ticks.
    static constexpr UWORD MARKER_ID = cNetworkConnection::MAX_CONNECTIONS;

    bool PeerSaid(const QString& line)
    {
        mPeerOutput += mPeer->readAllStandardOutput();
        for (int end = mPeerOutput.indexOf('\n'); end >= 0; end = mPeerOutput.indexOf('\n'))
        {
            mPeerLines.append(QString::fromUtf8(mPeerOutput.left(end)));
            mPeerOutput.remove(0, end + 1);
        }
        return mPeerLines.contains(line);
    }
    void SendToPeer(const QByteArray& command)
    {
        mPeer->write(command + '\n');
        mPeer->waitForBytesWritten(WAIT_MS);
    }
    bool Delivered(cRecordingNetObject* object, UWORD method)
    {
        mFixture->DeliverPending();
        return object->CountMethod(method) > 0;
    }
    // The peer object's handle, found through the connection the seek opens.
    UWORD SeekPeerObject()
    {
        cTVNetMessage seek;
        seek.mConnectionId = LOCAL_CONNECTION_ID;
        seek.mDestination = REGISTRY_HANDLE;
        seek.mSource = mOther->GetHandle();
        seek.mMethod = M_REG_FIND_OBJECT;
        seek.SetLength(UWORD(std::strlen(PEER_PATH) + 1));
        seek.SetDataBufferString(PEER_PATH, 0);
        SyscallSendMessage(seek);
        QElapsedTimer timer;
        timer.start();
        while (!Delivered(mOther, M_REPLY_OK) && !timer.hasExpired(WAIT_MS))
        {
            QTest::qWait(20);
        }
        const cTVNetMessage* reply = mOther->LastOfMethod(M_REPLY_OK);
        return reply ? reply->GetDataBufferUWORD(0) : INVALID_HANDLE;
    }
    // Sends one datagram to the peer's object; true once one has arrived.
    bool SideChannelCarries(UWORD handle)
    {
        cTVNetMessage message(2);
        message.mConnectionId = 1;
        message.mDestination = handle;
        message.mSource = mOther->GetHandle();
        message.mMethod = PARAMETER_BASE + 1;
        message.SetDataBufferUWORD(99, 0);
        SyscallSendDatagramMessage(message);
        return PeerSaid("value 1 99");
    }

    cTraceCapture* mCapture = nullptr;
    cRouterFixture* mFixture = nullptr;
    cNetworkConnection* mNetwork = nullptr;
    cLinkedObject* mLocal = nullptr;
    cRecordingNetObject* mOther = nullptr;
    QProcess* mPeer = nullptr;
    QByteArray mPeerOutput;
    QStringList mPeerLines;
    QList<QPair<UWORD, bool>> mLow;
    QList<QPair<UWORD, QString>> mLost;
    QList<UWORD> mDisconnected;
};

CZ_TEST_GUILESS_MAIN(tst_PeerProcess)
#include "tst_PeerProcess.moc"
