#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/ClientConnectionThreadWorker.h"
#include "TVNet/QT/ConnectionBase.h"
#include "TVNet/QT/MultiUnitFinder.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include "LoopbackPeer.h"
#include "ProcessUsage.h"
#include "RecordingNetObject.h"
#include "RouterFixture.h"
#include "TVNet/QT/TCPConnection.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// Two endpoints on 127.0.0.1 in this process: the program's own server on
// 51321 and either its own outgoing connection or a hand-written peer that
// speaks the protocol byte by byte (and can fall silent).
namespace
{
class cRawPeer : public cConnectionBase
{
public:
    cRawPeer() { mUdp.bind(QHostAddress(QHostAddress::LocalHost), 0); }

    bool Connect()
    {
        mTcp.connectToHost(QHostAddress(QHostAddress::LocalHost), 51321);
        return mTcp.waitForConnected(3000);
    }
    void SendUtil(const QByteArray& data)
    {
        QByteArray frame(int(data.size() + UTIL_FRAME_OVERHEAD), 0);
        WriteUtilFrame(reinterpret_cast<const unsigned char*>(data.constData()), UWORD(data.size()),
                       reinterpret_cast<unsigned char*>(frame.data()));
        mTcp.write(frame);
        mTcp.flush();
    }
    void SendHello()
    {
        const UWORD port = mUdp.localPort();
        SendUtil(QByteArray("\x01\x03", 2) + char(port >> 8) + char(port & 0xFF));
    }
    void SendHeartbeat() { mUdp.writeDatagram("\xE0\x00\x01\x03\xE7", 5, QHostAddress::LocalHost, AckPort()); }
    // Reads what has arrived; true once the socket has been closed by the far end.
    bool Pump()
    {
        QByteArray bytes = mTcp.readAll();
        MessageReceived(reinterpret_cast<unsigned char*>(bytes.data()), unsigned(bytes.size()));
        while (mUdp.hasPendingDatagrams())
        {
            QByteArray datagram(int(mUdp.pendingDatagramSize()), 0);
            mUdp.readDatagram(datagram.data(), datagram.size());
            mDatagrams.append(datagram);
        }
        return mTcp.state() == QAbstractSocket::UnconnectedState;
    }
    UWORD AckPort() const
    {
        for (const QByteArray& util : mUtil)
        {
            if (util.size() == 4 && util[0] == 2 && util[1] == 3)
            {
                return UWORD((UBYTE(util[2]) << 8) | UBYTE(util[3]));
            }
        }
        return 0;
    }
    int CountByes() const { return mUtil.count(QByteArray("BYE")); }
    void SendTVNet(const cTVNetMessage& message)
    {
        QByteArray frame(int(message.GetLength() + TVNET_FRAME_OVERHEAD), 0);
        WriteTVNetFrame(message, reinterpret_cast<unsigned char*>(frame.data()));
        mTcp.write(frame);
        mTcp.flush();
    }

    void SendMessage(const cTVNetMessage&) override {}
    void SendMessage(const unsigned char*, unsigned short) override {}
    void TVNetMessageReceived(cTVNetMessage& message) override { mMessages.append(message); }
    void UtilMessageReceived(unsigned char*, unsigned short) override {}
    void CheckDisconnectMessage(unsigned char* data, unsigned short length) override
    {
        mUtil.append(QByteArray(reinterpret_cast<const char*>(data), length));
    }

    QTcpSocket mTcp;
    QUdpSocket mUdp;
    QList<QByteArray> mUtil;
    QList<QByteArray> mDatagrams;
    bool Received(UWORD method) const
    {
        return std::any_of(mMessages.begin(), mMessages.end(),
                           [method](const cTVNetMessage& message) { return message.mMethod == method; });
    }

    QList<cTVNetMessage> mMessages;
};

// A listener on 127.0.0.1:51321 that never accepts: once its queue is full,
// further connection requests are dropped unanswered and a connect hangs.
class cHangingListener
{
public:
    cHangingListener()
    {
        mSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int reuse = 1;
        ::setsockopt(mSocket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(51321);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        mListening =
            ::bind(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && ::listen(mSocket, 0) == 0;
        for (int i = 0; i < 4; ++i)
        {
            mFillers.append(new QTcpSocket());
            mFillers.last()->connectToHost(QHostAddress(QHostAddress::LocalHost), 51321);
        }
        QTest::qWait(200);
    }
    ~cHangingListener()
    {
        qDeleteAll(mFillers);
        ::close(mSocket);
    }
    bool IsListening() const { return mListening; }

private:
    int mSocket = -1;
    bool mListening = false;
    QList<QTcpSocket*> mFillers;
};

} // namespace

class tst_NetworkConnection : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mCapture = new cTraceCapture();
        mFixture = new cRouterFixture();
        mNetwork = cNetworkConnection::Instance();
        QVERIFY(mNetwork);
        mNetwork->InitialiseLostComms(HEARTBEAT_MS);
        mServer = new cTVNetTCPServer(nullptr);
        QVERIFY(mServer->isListening());
        mTarget = new cRecordingNetObject("Net Target");
        mSeeker = new cRecordingNetObject("Net Seeker");
        mLow.clear();
        mLost.clear();
        mDisconnected.clear();
        // Counted on this thread: the signals come from connection and heartbeat threads.
        connect(mNetwork, &cNetworkConnection::UnitLowTTLWarning, this,
                [this](UWORD id, bool low) { mLow.append(qMakePair(id, low)); });
        connect(mNetwork, &cNetworkConnection::LostComms, this,
                [this](UWORD id, std::string host) { mLost.append(qMakePair(id, QString::fromStdString(host))); });
        connect(mNetwork, &cNetworkConnection::ConnectionDisconnected, this,
                [this](UWORD id, std::string, bool, QAbstractSocket::SocketError) { mDisconnected.append(id); });
    }
    void cleanup()
    {
        delete mServer;
        mNetwork->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
        delete mSeeker;
        delete mTarget;
        delete mFixture;
        delete mCapture;
    }

    void loopbackMessagesReachObjectsBothWays()
    {
        QCOMPARE(NetworkFindConnection("127.0.0.1"), UWORD(1));
        QTRY_COMPARE(NetworkGetNumberOfConnections(), UBYTE(2));
        // An existing connection is found, not opened again.
        QCOMPARE(NetworkFindConnection("127.0.0.1"), UWORD(1));
        QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(2));

        SyscallSendMessage(Message(1, mTarget->GetHandle(), mSeeker->GetHandle(), 0x1000));
        QTRY_VERIFY_WITH_TIMEOUT(Delivered(mTarget, 0x1000), WAIT_MS);
        const cTVNetMessage* request = mTarget->LastOfMethod(0x1000);
        QCOMPARE(request->mConnectionId, UWORD(2));
        QCOMPARE(request->GetDataBufferUWORD(0), UWORD(0xBEEF));

        SyscallSendMessage(Message(request->mConnectionId, request->mSource, mTarget->GetHandle(), 0x1001));
        QTRY_VERIFY_WITH_TIMEOUT(Delivered(mSeeker, 0x1001), WAIT_MS);
        QCOMPARE(mSeeker->LastOfMethod(0x1001)->mConnectionId, UWORD(1));
    }

    void seekFindsObjectThroughConnection()
    {
        cTVNetMessage seek;
        seek.mConnectionId = LOCAL_CONNECTION_ID;
        seek.mDestination = REGISTRY_HANDLE;
        seek.mSource = mSeeker->GetHandle();
        seek.mMethod = M_REG_FIND_OBJECT;
        const char* path = "127.0.0.1/Net Target";
        seek.SetLength(UWORD(std::strlen(path) + 1));
        seek.SetDataBufferString(path, 0);
        SyscallSendMessage(seek);
        // The find waits for the connection, which is made on its own thread.
        mFixture->DeliverPending();
        QTRY_VERIFY_WITH_TIMEOUT(Delivered(mSeeker, M_REPLY_OK), WAIT_MS);
        const cTVNetMessage* reply = mSeeker->LastOfMethod(M_REPLY_OK);
        QCOMPARE(reply->mConnectionId, UWORD(1));
        QCOMPARE(reply->GetDataBufferUWORD(0), mTarget->GetHandle());
    }

    void datagramMessagesTravelOnSideChannel()
    {
        // A heartbeat may be held up by a busy machine: give it the ticks of a
        // longer period to arrive before its connection counts as low.
        mNetwork->UninitialiseLostComms();
        mNetwork->InitialiseLostComms(LOADED_HEARTBEAT_MS);
        QCOMPARE(NetworkFindConnection("127.0.0.1"), UWORD(1));
        // Until the HELLO exchange is done, datagrams are dropped; keep sending.
        for (int attempt = 0; attempt < WAIT_MS / 50 && !Delivered(mTarget, 0x1002); ++attempt)
        {
            SyscallSendDatagramMessage(Message(1, mTarget->GetHandle(), mSeeker->GetHandle(), 0x1002));
            QTest::qWait(50);
        }
        QVERIFY(Delivered(mTarget, 0x1002));
        QCOMPARE(mTarget->LastOfMethod(0x1002)->mConnectionId, UWORD(2));
        // Both ends hear each other's heartbeats, so nothing is flagged by the
        // time an id watched after them and never fed goes low.
        WatchUnfedMarker();
        QCOMPARE(mLow, (QList<QPair<UWORD, bool>>{qMakePair(MARKER_ID, true)}));
        QVERIFY(mLost.isEmpty());
    }

    void unitNamesResolveThroughFoundUnits()
    {
        cMultiUnitFinder finder(nullptr);
        gMultiUnitFinder = &finder;
        finder.UnitSeen(sUnit{QHostAddress(QHostAddress::LocalHost), "Test Rack", "Rack", ""});
        const UWORD id = NetworkFindConnection("Test Rack");
        gMultiUnitFinder = nullptr;
        QCOMPARE(id, UWORD(1));
        QCOMPARE(mNetwork->GetHostNameFromConnectionID(1), std::string("Test Rack"));
        QCOMPARE(mNetwork->GetConnectionIDFromHostName("Test Rack"), UWORD(1));
        QCOMPARE(mNetwork->GetRemoteAddressFromHostName("Test Rack"), QHostAddress(QHostAddress::LocalHost));
    }

    void byeFromPeerClosesConnectionOnce()
    {
        cRawPeer peer;
        QVERIFY(peer.Connect());
        QTRY_COMPARE(NetworkGetNumberOfConnections(), UBYTE(1));
        peer.SendHello();
        QTRY_VERIFY((peer.Pump(), peer.AckPort() != 0));
        QCOMPARE(peer.AckPort(), UWORD(51325));
        peer.SendUtil("BYE");
        QTRY_VERIFY_WITH_TIMEOUT(peer.Pump() && mDisconnected.size() == 1 && NetworkGetNumberOfConnections() == 0,
                                 WAIT_MS);
        QCOMPARE(peer.CountByes(), 1);
        QCOMPARE(mDisconnected, QList<UWORD>{1});
        QCOMPARE(mTarget->mTerminated, (QList<QPair<UWORD, bool>>{qMakePair(UWORD(1), false)}));
    }

    void disconnectRequestSendsBye()
    {
        cRawPeer peer;
        QVERIFY(peer.Connect());
        // The connection thread names the connection once it has taken the socket over.
        QTRY_COMPARE(mNetwork->GetHostNameFromConnectionID(1), std::string("127.0.0.1"));
        QCOMPARE(mNetwork->GetHostStringFromConnectionID(1), std::string("127.0.0.1 - Server Side"));
        mNetwork->DisconnectFromHost("127.0.0.1");
        QTRY_VERIFY_WITH_TIMEOUT((peer.Pump(), peer.CountByes() == 1), WAIT_MS);
        QTRY_COMPARE(NetworkGetNumberOfConnections(), UBYTE(0));
        QCOMPARE(mTarget->mTerminated, (QList<QPair<UWORD, bool>>{qMakePair(UWORD(1), false)}));
    }

    void silentPeerIsFlaggedLowThenLost()
    {
        cRawPeer peer;
        QVERIFY(peer.Connect());
        peer.SendHello();
        QTRY_VERIFY((peer.Pump(), peer.AckPort() != 0));
        QTRY_VERIFY_WITH_TIMEOUT(!mLost.isEmpty(), WAIT_MS);
        QCOMPARE(mLow.first(), qMakePair(UWORD(1), true));
        QCOMPARE(mLost, (QList<QPair<UWORD, QString>>{qMakePair(UWORD(1), QString("127.0.0.1"))}));
        QCOMPARE(mTarget->mTerminated, (QList<QPair<UWORD, bool>>{qMakePair(UWORD(1), true)}));
        QCOMPARE(mDisconnected, QList<UWORD>{1});
        QCOMPARE(mCapture->Histories().filter("Communication lost to unit - 127.0.0.1 - Server Side").size(), 1);
        QTRY_COMPARE(NetworkGetNumberOfConnections(), UBYTE(0));
        // The peer is closed on without a BYE, and it had been sent heartbeats.
        QTRY_VERIFY_WITH_TIMEOUT(peer.Pump(), WAIT_MS);
        QCOMPARE(peer.CountByes(), 0);
        QVERIFY(peer.mDatagrams.contains(QByteArray("\xE0\x00\x01\x03\xE7", 5)));
        // The watcher's later ticks do not report the loss again.
        WatchUnfedMarker();
        QCOMPARE(mLost.size(), 1);
    }

    void heartbeatAfterLowWithdrawsWarning()
    {
        cRawPeer peer;
        QVERIFY(peer.Connect());
        peer.SendHello();
        QTRY_VERIFY((peer.Pump(), peer.AckPort() != 0));
        QTRY_VERIFY_WITH_TIMEOUT(!mLow.isEmpty(), WAIT_MS);
        peer.SendHeartbeat();
        QTRY_VERIFY_WITH_TIMEOUT(mLow.size() >= 2, WAIT_MS);
        QCOMPARE(mLow[1], qMakePair(UWORD(1), false));
    }

    void lossWithReportingOffIsNotLogged()
    {
        cRawPeer peer;
        QVERIFY(peer.Connect());
        peer.SendHello();
        QTRY_VERIFY((peer.Pump(), peer.AckPort() != 0));
        QTRY_VERIFY_WITH_TIMEOUT(!mLow.isEmpty(), WAIT_MS);
        mNetwork->SetReportLostComms(1, false);
        QTRY_VERIFY_WITH_TIMEOUT(!mLost.isEmpty(), WAIT_MS);
        QCOMPARE(mCapture->Histories().filter("Communication lost").size(), 0);
        QTRY_COMPARE(NetworkGetNumberOfConnections(), UBYTE(0));
    }

    void failedConnectsReportAndFreeTheId_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("trace");
        QTest::newRow("refused") << "127.0.0.1"
                                 << "Unsuccessful Connection: 1, Code: 0, Resolved: True - \"127.0.0.1\"";
        QTest::newRow("unknown unit") << "No Such Unit"
                                      << "Unsuccessful Connection: 1, Code: -2, Resolved: False - \"No Such Unit\"";
        QTest::newRow("three dots, no address")
            << "a.b.c.d"
            << "Unsuccessful Connection: 1, Code: -2, Resolved: False - \"a.b.c.d\"";
    }
    void failedConnectsReportAndFreeTheId()
    {
        QFETCH(QString, host);
        QFETCH(QString, trace);
        mServer->close();
        QCOMPARE(NetworkFindConnection(host.toUtf8().constData()), INVALID_CONNECTION_ID);
        QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(0));
        QCOMPARE(mCapture->Events().filter(trace).size(), 1);
    }

    // A unit whose port never answers must not hold the caller for ever.
    void unansweredConnectGivesUp()
    {
        mServer->close();
        cHangingListener listener;
        QVERIFY(listener.IsListening());
        QCOMPARE(NetworkFindConnection("127.0.0.1"), INVALID_CONNECTION_ID);
        QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(0));
        QCOMPARE(mCapture->Events().filter("Connection attempt timed out").size(), 1);
        QCOMPARE(mCapture->Events().filter("Unsuccessful Connection: 1, Code: 5, Resolved: True").size(), 1);
    }

    // The program itself under another loopback address: a forwarded find
    // would connect to it.
    void peerFindNamingAnotherUnitIsRefusedWithoutConnecting()
    {
        cRawPeer peer;
        QVERIFY(peer.Connect());
        peer.SendHello();
        QTRY_VERIFY((peer.Pump(), peer.AckPort() != 0));
        peer.SendTVNet(FindRequest(0, 7, "127.0.0.2/Net Target"));
        QTRY_VERIFY_WITH_TIMEOUT(mFixture->Buffered() > 0, WAIT_MS);

        SyscallSendMessage(Message(LOCAL_CONNECTION_ID, mTarget->GetHandle(), mSeeker->GetHandle(), 0x1000));
        mFixture->DeliverPending();
        QCOMPARE(mTarget->CountMethod(0x1000), 1);
        QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(1));
        QTRY_VERIFY_WITH_TIMEOUT((peer.Pump(), !peer.mMessages.isEmpty()), WAIT_MS);
        QCOMPARE(peer.mMessages.first().mMethod, UWORD(M_REPLY_FAIL));
        QCOMPARE(peer.mMessages.first().mDestination, UWORD(7));
        QCOMPARE(mCapture->Events().filter("Outgoing Remote Connection").size(), 0);
        QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(1));
    }

    // The dispatcher must never wait for a connect: the GUI thread takes its
    // lock all the time.
    void unansweredUnitDoesNotStallTheGuiThread()
    {
        mServer->close();
        cHangingListener listener;
        QVERIFY(listener.IsListening());
        cSyscallThread dispatcher;
        dispatcher.StartSyscall();
        QElapsedTimer sinceLastTurn;
        qint64 longestGap = 0;
        QTimer turns;
        connect(&turns, &QTimer::timeout, this,
                [&]
                {
                    cSyscallLocker lock;
                    longestGap = qMax(longestGap, sinceLastTurn.restart());
                });
        sinceLastTurn.start();
        turns.start(20);

        SyscallSendMessage(FindRequest(LOCAL_CONNECTION_ID, mSeeker->GetHandle(), "127.0.0.1/Net Target"));
        QTRY_VERIFY_WITH_TIMEOUT(SeekerAnsweredUnderLock(M_REPLY_FAIL), 4 * WAIT_MS);
        turns.stop();
        dispatcher.QuitSyscallAndWait();
        QCOMPARE(mCapture->Events().filter("Connection attempt timed out").size(), 1);
        // Held through the attempt, the lock would stop the GUI thread for the
        // whole time-out; a busy machine may hold it up for a good part of a second.
        QVERIFY2(longestGap < cClientConnectionThreadWorker::CONNECT_ATTEMPT_TIMEOUT_MS / 2,
                 qPrintable(QString("The GUI thread stood still for %1 ms").arg(longestGap)));
    }

    // Each failure doubles the pause before the unit is tried again.
    void attemptsForAFailingUnitBackOff()
    {
        mServer->close();
        qint64 now = 0;
        mNetwork->SetBackOffClock([&now] { return now; });
        const auto attemptsAfterFind = [&]
        {
            const int answered = mSeeker->CountMethod(M_REPLY_FAIL);
            SyscallSendMessage(FindRequest(LOCAL_CONNECTION_ID, mSeeker->GetHandle(), "127.0.0.1/Net Target"));
            if (!QTest::qWaitFor([&] { return Delivered(mSeeker, M_REPLY_FAIL, answered + 1); }, WAIT_MS))
            {
                return -1;
            }
            return mCapture->Events().filter("Outgoing Remote Connection: ").size();
        };
        QCOMPARE(attemptsAfterFind(), 1);
        QCOMPARE(attemptsAfterFind(), 1);
        now = 499;
        QCOMPARE(attemptsAfterFind(), 1);
        now = 500;
        QCOMPARE(attemptsAfterFind(), 2);
        now = 1499;
        QCOMPARE(attemptsAfterFind(), 2);
        now = 1500;
        QCOMPARE(attemptsAfterFind(), 3);
        now = 3499;
        QCOMPARE(attemptsAfterFind(), 3);
        now = 3500;
        QCOMPARE(attemptsAfterFind(), 4);
    }

    void listenFailureIsTraced()
    {
        cTVNetTCPServer second(nullptr);
        QVERIFY(!second.isListening());
        QCOMPARE(mCapture->CountErrors("Unable to listen on port 51321"), 1);
    }

    // An accepted socket that cannot get a connection id is closed, not left open.
    void acceptedSocketWithoutFreeIdIsClosed()
    {
        for (int i = 0; i < cNetworkConnection::MAX_CONNECTIONS; ++i)
        {
            mNetwork->AcquireNextAvaiableConnectionID();
        }
        cRawPeer peer;
        QVERIFY(peer.Connect());
        QTRY_VERIFY_WITH_TIMEOUT(peer.Pump(), WAIT_MS);
        QCOMPARE(mCapture->CountErrors("All availible connections are in use"), 1);
        QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(cNetworkConnection::MAX_CONNECTIONS));
        for (UWORD id = 1; id <= cNetworkConnection::MAX_CONNECTIONS; ++id)
        {
            mNetwork->ReleaseConnectionID(id);
        }
    }

    // A peer that stops reading while two threads queue 20 MB to it is dropped
    // once its backlog passes the cap, memory stays bounded by the cap, and a
    // send to another connection goes out meanwhile.
    void stalledPeerIsDroppedWithoutHoldingOthers()
    {
        const int stalled = ConnectRawPeerToServer();
        QVERIFY(stalled >= 0);
        QTRY_COMPARE(NetworkGetNumberOfConnections(), UBYTE(1));
        cRawPeer other;
        QVERIFY(other.Connect());
        QTRY_COMPARE(NetworkGetNumberOfConnections(), UBYTE(2));
        QTRY_COMPARE(mNetwork->GetHostNameFromConnectionID(2), std::string("127.0.0.1"));

        const long residentBefore = cProcessUsage::ResidentKiB();
        const bool peakMeasured = cProcessUsage::ResetPeakResident();
        constexpr int MESSAGE_BYTES = 1000;
        constexpr int MESSAGES_PER_THREAD = 10 * 1024 * 1024 / MESSAGE_BYTES;
        auto queueToStalled = []
        {
            cTVNetMessage message(MESSAGE_BYTES);
            message.mConnectionId = 1;
            for (int i = 0; i < MESSAGES_PER_THREAD; ++i)
            {
                SendNetworkMessage(message);
            }
        };
        std::thread first(queueToStalled);
        std::thread second(queueToStalled);
        SendNetworkMessage(Message(2, 9, 9, 0x1003));
        QTRY_VERIFY_WITH_TIMEOUT((other.Pump(), other.Received(0x1003)), WAIT_MS);
        first.join();
        second.join();
        QTRY_VERIFY_WITH_TIMEOUT(mDisconnected.contains(1), WAIT_MS);
        QCOMPARE(mCapture->CountErrors("the peer has stopped reading"), 1);
        QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(1));
        // The other connection still carries messages.
        SendNetworkMessage(Message(2, 9, 9, 0x1004));
        QTRY_VERIFY_WITH_TIMEOUT((other.Pump(), other.Received(0x1004)), WAIT_MS);

        // The thread sanitizer's shadow of every byte counts as resident too, so
        // only a plain build can hold the queue to its bound.
#if !defined(__SANITIZE_THREAD__)
        const long peak = peakMeasured ? cProcessUsage::PeakResidentKiB() : cProcessUsage::ResidentKiB();
        const long boundKiB = long(cTCPConnection::MAX_UNSENT_BYTES / 1024) + 8 * 1024;
        QVERIFY2(peak - residentBefore < boundKiB, qPrintable(QString("grew by %1 KiB").arg(peak - residentBefore)));
#else
        Q_UNUSED(residentBefore)
        Q_UNUSED(peakMeasured)
#endif
        ::close(stalled);
    }

    // Connecting, greeting and leaving over and over gives back every
    // descriptor, thread and byte it took. A long run: CZ_CONNECTION_CYCLES.
    void connectionCyclesGiveBackWhatTheyTook()
    {
        const int cycles = qEnvironmentVariableIsSet("CZ_CONNECTION_CYCLES")
                               ? qBound(1, qEnvironmentVariableIntValue("CZ_CONNECTION_CYCLES"), 100000)
                               : 100;
        const long threadsBefore = cProcessUsage::Threads();
        // The first cycles fill what stays (Qt's caches and event descriptors,
        // the allocator's arenas), so the rest is compared from after them.
        RunConnectionCycles(10);
        QTRY_COMPARE_WITH_TIMEOUT(cProcessUsage::Threads(), threadsBefore, WAIT_MS);
        const long descriptorsBefore = cProcessUsage::OpenDescriptors();
        const long residentBefore = cProcessUsage::ResidentKiB();
        RunConnectionCycles(cycles);
        if (QTest::currentTestFailed())
        {
            return;
        }
        QCOMPARE(mDisconnected.size(), 10 + cycles);
        QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(0));
        // Connection threads end after their connections are taken down.
        QTRY_COMPARE_WITH_TIMEOUT(cProcessUsage::Threads(), threadsBefore, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(cProcessUsage::OpenDescriptors(), descriptorsBefore, WAIT_MS);
        const long resident = cProcessUsage::ResidentKiB();
        QVERIFY2(resident <= residentBefore + residentBefore / 100,
                 qPrintable(QString("%1 KiB before, %2 KiB after").arg(residentBefore).arg(resident)));
    }

private:
    static constexpr int HEARTBEAT_MS = 50;
    static constexpr int LOADED_HEARTBEAT_MS = 400;
    static constexpr int WAIT_MS = 10000;
    static constexpr UWORD MARKER_ID = cNetworkConnection::MAX_CONNECTIONS;

    void RunConnectionCycles(int cycles)
    {
        for (int cycle = 0; cycle < cycles; ++cycle)
        {
            cRawPeer peer;
            QVERIFY(peer.Connect());
            peer.SendHello();
            QTRY_VERIFY_WITH_TIMEOUT((peer.Pump(), peer.AckPort() != 0), WAIT_MS);
            peer.SendUtil("BYE");
            QTRY_VERIFY_WITH_TIMEOUT(peer.Pump() && NetworkGetNumberOfConnections() == 0, WAIT_MS);
        }
    }

    // Watches an id no connection uses and waits until it goes low: the
    // watcher has ticked past everything that was due before it, and its
    // signals, queued in order, have all arrived.
    void WatchUnfedMarker()
    {
        mNetwork->RegisterConnectionWithLostComms(MARKER_ID);
        QTRY_VERIFY_WITH_TIMEOUT(mLow.contains(qMakePair(MARKER_ID, true)), WAIT_MS);
    }
    static cTVNetMessage Message(UWORD connectionId, UWORD destination, UWORD source, UWORD method)
    {
        cTVNetMessage message(2);
        message.mConnectionId = connectionId;
        message.mDestination = destination;
        message.mSource = source;
        message.mMethod = method;
        message.SetDataBufferUWORD(0xBEEF, 0);
        return message;
    }
    static cTVNetMessage FindRequest(UWORD connectionId, UWORD seeker, const char* path)
    {
        cTVNetMessage seek(UWORD(std::strlen(path) + 1));
        seek.mConnectionId = connectionId;
        seek.mDestination = REGISTRY_HANDLE;
        seek.mSource = seeker;
        seek.mMethod = M_REG_FIND_OBJECT;
        seek.SetDataBufferString(path, 0);
        return seek;
    }
    bool Delivered(cRecordingNetObject* object, UWORD method, int count = 1)
    {
        mFixture->DeliverPending();
        return object->CountMethod(method) >= count;
    }
    bool SeekerAnsweredUnderLock(UWORD method)
    {
        cSyscallLocker lock;
        return mSeeker->CountMethod(method) > 0;
    }

    cTraceCapture* mCapture = nullptr;
    cRouterFixture* mFixture = nullptr;
    cNetworkConnection* mNetwork = nullptr;
    cTVNetTCPServer* mServer = nullptr;
    cRecordingNetObject* mTarget = nullptr;
    cRecordingNetObject* mSeeker = nullptr;
    QList<QPair<UWORD, bool>> mLow;
    QList<QPair<UWORD, QString>> mLost;
    QList<UWORD> mDisconnected;
};

CZ_TEST_GUILESS_MAIN(tst_NetworkConnection)
#include "tst_NetworkConnection.moc"
