#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/TCPConnection.h"

#include "RecordingNetObject.h"
#include "RouterFixture.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <thread>

// The TCP connection's protocol, driven with byte tables on one end of a
// loopback socket pair; the other end shows what went on the wire.
namespace
{
constexpr int WAIT_MS = 5000;

struct sSocketPair
{
    sSocketPair()
    {
        mServer.listen(QHostAddress::LocalHost);
        mLocal.connectToHost(QHostAddress::LocalHost, mServer.serverPort());
        if (mLocal.waitForConnected(WAIT_MS) && mServer.waitForNewConnection(WAIT_MS))
        {
            mPeer = mServer.nextPendingConnection();
        }
    }
    bool IsConnected() const { return mPeer != nullptr; }

    // Everything the peer receives before the local end closes. Frames the
    // connection has queued for its event loop go out first.
    QByteArray PeerReceived()
    {
        QCoreApplication::processEvents();
        mLocal.close();
        QByteArray received;
        const QDeadlineTimer deadline(WAIT_MS);
        while (mPeer->state() == QAbstractSocket::ConnectedState && !deadline.hasExpired())
        {
            mPeer->waitForReadyRead(int(deadline.remainingTime()));
            received += mPeer->readAll();
        }
        return received + mPeer->readAll();
    }

    // Resets the connection, so the local side's next writes fail.
    void ResetPeer()
    {
        const linger abortive{1, 0};
        ::setsockopt(int(mPeer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive, sizeof(abortive));
        mPeer->close();
    }

    QTcpServer mServer;
    QTcpSocket mLocal;
    QTcpSocket* mPeer = nullptr;
};

// Runs this thread's event loop until the condition holds or the time is up.
template <typename tCondition> bool ProcessEventsUntil(tCondition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_MS);
    while (!condition() && std::chrono::steady_clock::now() < deadline)
    {
        QCoreApplication::processEvents();
    }
    return condition();
}

void Feed(cConnectionBase& connection, QByteArray bytes)
{
    connection.MessageReceived(reinterpret_cast<unsigned char*>(bytes.data()), unsigned(bytes.size()));
}

// Counts numbered parameter messages (a 32-bit number in the data) and checks
// that they come in order.
class cSequenceCounter : public cNetObject
{
public:
    cSequenceCounter() : cNetObject("Sequence Counter", 1) {}
    ~cSequenceCounter() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        const quint32 number = (quint32(message.GetDataBufferUWORD(0)) << 16) | message.GetDataBufferUWORD(2);
        mOutOfOrder += number == mReceived ? 0 : 1;
        ++mReceived;
    }

    quint32 mReceived = 0;
    quint32 mOutOfOrder = 0;
};

QByteArray NumberedFrame(UWORD destination, quint32 number)
{
    cTVNetMessage message(4);
    message.mDestination = destination;
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferUWORD(UWORD(number >> 16), 0);
    message.SetDataBufferUWORD(UWORD(number), 2);
    QByteArray frame(int(4 + cConnectionBase::TVNET_FRAME_OVERHEAD), 0);
    cConnectionBase::WriteTVNetFrame(message, reinterpret_cast<unsigned char*>(frame.data()));
    return frame;
}

// Writes numbered frames to a socket as fast as it takes them, on a thread of
// its own; notes when the socket is full, so the reader has plenty waiting.
class cFastWriter
{
public:
    cFastWriter(int descriptor, UWORD destination, quint32 count)
        : mThread([=] { Run(descriptor, destination, count); })
    {
    }
    ~cFastWriter()
    {
        mStop = true;
        mThread.join();
    }
    bool IsWaiting() const { return mWaiting; }
    bool IsDone() const { return mDone; }

private:
    void Run(int descriptor, UWORD destination, quint32 count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        QByteArray batch;
        for (quint32 number = 0; number < count && !mStop;)
        {
            for (batch.clear(); batch.size() < 4096 && number < count; ++number)
            {
                batch += NumberedFrame(destination, number);
            }
            for (int sent = 0; sent < batch.size() && !mStop && std::chrono::steady_clock::now() < deadline;)
            {
                const ssize_t result = ::send(descriptor, batch.constData() + sent, size_t(batch.size() - sent),
                                              MSG_DONTWAIT | MSG_NOSIGNAL);
                if (result > 0)
                {
                    sent += int(result);
                    mWaiting = false;
                    continue;
                }
                if (result < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                {
                    return;
                }
                mWaiting = true;
                pollfd writable{descriptor, POLLOUT, 0};
                ::poll(&writable, 1, 50);
            }
        }
        mDone = true;
    }

    std::atomic<bool> mStop{false};
    std::atomic<bool> mWaiting{false};
    std::atomic<bool> mDone{false};
    std::thread mThread;
};
} // namespace

class tst_TCPConnection : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mFixture = new cRouterFixture();
        mCapture = new cTraceCapture();
        mPair = new sSocketPair();
        QVERIFY(mPair->IsConnected());
    }
    void cleanup()
    {
        delete mPair;
        delete mCapture;
        cNetworkConnection::DeleteInstance();
        delete mFixture;
    }

    void handshakes_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("hellos");
        QTest::addColumn<int>("acks");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("event");

        const QByteArray hello = Bytes({0xE0, 0, 4, 1, 3, 0xC8, 0x5D, 0xE7});
        const QByteArray ack = Bytes({0xE0, 0, 4, 2, 3, 0xC8, 0x5E, 0xE7});
        QTest::newRow("hello v3") << hello << 1 << 0 << 0xC85D << ""
                                  << "";
        QTest::newRow("ack v3") << ack << 0 << 1 << 0xC85E << ""
                                << "";
        QTest::newRow("hello v2") << Bytes({0xE0, 0, 4, 1, 2, 0xC8, 0x5D, 0xE7}) << 0 << 0 << 0 << ""
                                  << "Connection attmepted from unit using protocol version 2, no UDP connection "
                                     "established";
        QTest::newRow("ack v2") << Bytes({0xE0, 0, 4, 2, 2, 0xC8, 0x5E, 0xE7}) << 0 << 0 << 0
                                << "CONNECTION HELLO received with version: 2 should be 3"
                                << "";
        QTest::newRow("short hello") << Bytes({0xE0, 0, 3, 1, 3, 0xC8, 0xE7}) << 0 << 0 << 0 << ""
                                     << "";
        QTest::newRow("unknown kind") << Bytes({0xE0, 0, 4, 9, 3, 0xC8, 0x5D, 0xE7}) << 0 << 0 << 0 << ""
                                      << "";
        // A second HELLO would open a second side channel.
        QTest::newRow("repeated hello") << (hello + hello) << 1 << 0 << 0xC85D << ""
                                        << "Repeated HELLO ignored";
    }
    void handshakes()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, hellos);
        QFETCH(int, acks);
        QFETCH(int, port);
        QFETCH(QString, error);
        QFETCH(QString, event);

        cTCPConnection connection(mPair->mLocal, 5);
        QSignalSpy helloSpy(&connection, &cTCPConnection::HelloReceived);
        QSignalSpy ackSpy(&connection, &cTCPConnection::HelloAckReceived);
        QSignalSpy sendSpy(&connection, &cConnectionBaseQt::Send);
        Feed(connection, stream);

        QCOMPARE(helloSpy.count(), hellos);
        QCOMPARE(ackSpy.count(), acks);
        if (hellos + acks > 0)
        {
            const QSignalSpy& spy = hellos ? helloSpy : ackSpy;
            QCOMPARE(spy.first().first().value<unsigned short>(), (unsigned short)port);
        }
        QCOMPARE(mCapture->Errors().size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty())
        {
            QCOMPARE(mCapture->CountErrors(error), 1);
        }
        QCOMPARE(mCapture->Events().filter(event).size(), event.isEmpty() ? mCapture->Events().size() : 1);
        // Nothing is answered by the connection itself.
        QCOMPARE(sendSpy.count(), 0);
        QVERIFY(mPair->PeerReceived().isEmpty());
    }

    void helloFramesCarryVersionAndPort()
    {
        cTCPConnection connection(mPair->mLocal, 1);
        connection.SendHello(0x1234);
        connection.SendHelloAck(0xFFFE);
        QCOMPARE(mPair->PeerReceived(),
                 Bytes({0xE0, 0, 4, 1, 3, 0x12, 0x34, 0xE7, 0xE0, 0, 4, 2, 3, 0xFF, 0xFE, 0xE7}));
    }

    // Frames queued in a burst arrive whole and in order, however they are
    // split between direct and batched writes.
    void burstArrivesInOrder()
    {
        cTCPConnection connection(mPair->mLocal, 1);
        QByteArray expected;
        for (int i = 0; i < 2000; ++i)
        {
            cTVNetMessage message(2);
            message.mDestination = UWORD(i);
            message.SetDataBufferUWORD(UWORD(i * 3), 0);
            connection.SendMessage(message);
            QByteArray frame(int(2 + cConnectionBase::TVNET_FRAME_OVERHEAD), 0);
            cConnectionBase::WriteTVNetFrame(message, reinterpret_cast<unsigned char*>(frame.data()));
            expected += frame;
        }
        QByteArray received;
        QTRY_VERIFY_WITH_TIMEOUT((received += mPair->mPeer->readAll()).size() >= expected.size(), WAIT_MS);
        QCOMPARE(received, expected);
    }

    // A BYE stops the connection once; nothing is sent after it.
    void byeDisconnectsOnceAndMutesSending()
    {
        cTCPConnection connection(mPair->mLocal, 3);
        QSignalSpy disconnected(&connection, &cTCPConnection::TCPConnectionDisconnected);
        const QByteArray bye = cConnectionBaseQt::GetByeMessage();
        Feed(connection, bye);
        QCOMPARE(disconnected.count(), 1);
        Feed(connection, bye);
        connection.TCPDisconnect(false);
        QCOMPARE(disconnected.count(), 1);
        connection.SendHello(1);
        cTVNetMessage message;
        connection.SendMessage(message);
        QCOMPARE(mPair->PeerReceived(), bye);
    }

    // Closing politely sends what was queued, then the BYE.
    void politeCloseSendsQueuedFramesThenBye()
    {
        cTCPConnection connection(mPair->mLocal, 3);
        connection.SendHello(1);
        connection.SendHello(2);
        connection.TCPDisconnect(false);
        QCOMPARE(mPair->PeerReceived(), Bytes({0xE0, 0, 4, 1, 3, 0, 1, 0xE7, 0xE0, 0, 4, 1, 3, 0, 2, 0xE7}) +
                                            cConnectionBaseQt::GetByeMessage());
    }

    // A frame that cannot be written would leave the link mute for ever.
    void failedWriteTakesConnectionDown()
    {
        cTCPConnection connection(mPair->mLocal, 3);
        QSignalSpy disconnected(&connection, &cTCPConnection::TCPConnectionDisconnected);
        mPair->ResetPeer();
        // The kernel may take a write or two before it reports the reset.
        for (int i = 0; i < 50 && disconnected.isEmpty(); ++i)
        {
            connection.SendHello(1);
            QTest::qWait(20);
        }
        QTRY_COMPARE(disconnected.count(), 1);
        QCOMPARE(mCapture->CountErrors("TCP write failed on connection 3"), 1);
        QVERIFY(!mPair->mLocal.isOpen());
    }

    void lostCommsDisconnectSendsNoBye()
    {
        cTCPConnection connection(mPair->mLocal, 3);
        QSignalSpy disconnected(&connection, &cTCPConnection::TCPConnectionDisconnected);
        connection.TCPDisconnect(true);
        QCOMPARE(disconnected.count(), 1);
        QVERIFY(!mPair->mLocal.isOpen());
        connection.SendHello(1);
        QVERIFY(mPair->PeerReceived().isEmpty());
    }

    // Received messages carry the local connection id; subscriptions point back
    // along the connection.
    void receivedMessagesAreMarkedWithLocalConnection_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("firstWord");
        QTest::newRow("parameter") << int(PARAMETER_BASE) << 0x0063;
        QTest::newRow("add subscriber") << int(M_OBJECT_ADD_TO_INFORM_LIST) << 7;
        QTest::newRow("remove subscriber") << int(M_OBJECT_REMOVE_FROM_INFORM_LIST) << 7;
    }
    void receivedMessagesAreMarkedWithLocalConnection()
    {
        QFETCH(int, method);
        QFETCH(int, firstWord);
        cRecordingNetObject target("Framing Target");
        cTCPConnection connection(mPair->mLocal, 7);
        // Peer's connection id 0x0063; data word 0x0063, then parameter and method.
        const QByteArray frame = Bytes({0xF0, 0x00, 0x63, 0x00, int(target.GetHandle()), 0x00, 0x09, method >> 8,
                                        method & 0xFF, 0x00, 0x06, 0x00, 0x63, 0x10, 0x00, 0x10, 0x00, 0xF7});
        mPair->mPeer->write(frame);
        QTRY_COMPARE_WITH_TIMEOUT(mFixture->Buffered(), ULONG(1), WAIT_MS);
        mFixture->DeliverPending();
        QCOMPARE(target.mMessages.size(), 1);
        QCOMPARE(target.mMessages[0].mConnectionId, UWORD(7));
        QCOMPARE(target.mMessages[0].mSource, UWORD(9));
        QCOMPARE(int(target.mMessages[0].GetDataBufferUWORD(0)), firstWord);
    }

    // Frames that arrive in one read with a BYE behind them all reach the
    // router, in order, and the connection goes down once; frames behind the
    // BYE are dropped.
    void framesBeforeByeInOneReadAreAllPosted()
    {
        cRecordingNetObject target("Framing Target");
        cTCPConnection connection(mPair->mLocal, 7);
        QSignalSpy disconnected(&connection, &cTCPConnection::TCPConnectionDisconnected);
        QByteArray burst;
        for (int value = 1; value <= 3; ++value)
        {
            burst += ParameterFrame(int(target.GetHandle()), value);
        }
        burst += cConnectionBaseQt::GetByeMessage();
        for (int value = 4; value <= 5; ++value)
        {
            burst += ParameterFrame(int(target.GetHandle()), value);
        }
        mPair->mPeer->write(burst);
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, WAIT_MS);
        QCOMPARE(mFixture->Buffered(), ULONG(3));
        mFixture->DeliverPending();
        QCOMPARE(target.mMessages.size(), 3);
        for (int i = 0; i < 3; ++i)
        {
            QCOMPARE(int(target.mMessages[i].GetDataBufferUWORD(0)), i + 1);
        }
    }

    // A peer that stops reading must not make the backlog grow without end:
    // past the cap the connection fails as on a failed write.
    void backlogPastCapTakesConnectionDown()
    {
        // The peer takes one byte and then reads no more.
        mPair->mPeer->setReadBufferSize(1);
        cTCPConnection connection(mPair->mLocal, 3);
        QSignalSpy disconnected(&connection, &cTCPConnection::TCPConnectionDisconnected);
        cTVNetMessage message(1000);
        const int bound = int((2 * cTCPConnection::MAX_UNSENT_BYTES) / 1000);
        for (int i = 0; i < bound && disconnected.isEmpty(); ++i)
        {
            connection.SendMessage(message);
            if (i % 100 == 0)
            {
                QCoreApplication::processEvents();
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, WAIT_MS);
        QCOMPARE(mCapture->CountErrors("TCP write failed on connection 3"), 1);
        QCOMPARE(mCapture->CountErrors("the peer has stopped reading"), 1);
        QVERIFY(!mPair->mLocal.isOpen());
    }

    // While the BYE waits for a slow peer, a sender on another thread returns at
    // once (its frame is dropped, as after any BYE) instead of waiting out the flush.
    void byeFlushDoesNotHoldSenders()
    {
        mPair->mPeer->setReadBufferSize(1);
        cTCPConnection connection(mPair->mLocal, 3);
        cTVNetMessage message(1000);
        // More than the kernel takes, less than the backlog's cap: the BYE has
        // to wait for the peer.
        for (int i = 0; i < 7 * 1024; ++i)
        {
            connection.SendMessage(message);
        }
        std::atomic<bool> disconnecting{false};
        std::atomic<bool> sent{false};
        std::atomic<bool> flushed{false};
        std::thread sender(
            [&]
            {
                while (!disconnecting)
                {
                    std::this_thread::yield();
                }
                // Gives the flush time to start; it waits for the reader below.
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                connection.SendMessage(message);
                sent = true;
            });
        bool sentBeforeReading = false;
        const int descriptor = int(mPair->mPeer->socketDescriptor());
        std::thread reader(
            [&]
            {
                auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (!sent && std::chrono::steady_clock::now() < deadline)
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                sentBeforeReading = sent;
                char buffer[65536];
                deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                while (!flushed && std::chrono::steady_clock::now() < deadline)
                {
                    pollfd readable{descriptor, POLLIN, 0};
                    if (::poll(&readable, 1, 50) > 0 && ::recv(descriptor, buffer, sizeof(buffer), 0) <= 0)
                    {
                        return;
                    }
                }
            });
        disconnecting = true;
        connection.TCPDisconnect(false);
        flushed = true;
        sender.join();
        reader.join();
        QVERIFY(sentBeforeReading);
    }

    // A peer that writes faster than the router delivers is held back by TCP:
    // reading stops past the high-water mark and resumes once delivery has
    // drained it, so the router never holds much more than the mark, and every
    // message arrives once, in order.
    void fastPeerIsHeldBackAndNothingIsLost()
    {
        constexpr quint32 MESSAGES = 200000;
        // One read's worth of the smallest frames may land past the mark.
        constexpr ULONG OVERSHOOT = 4096 / cConnectionBase::TVNET_FRAME_OVERHEAD;
        cSequenceCounter counter;
        cTCPConnection connection(mPair->mLocal, 7);
        cFastWriter writer(int(mPair->mPeer->socketDescriptor()), counter.GetHandle(), MESSAGES);
        ULONG mostUndelivered = 0;
        int roundsAtMark = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (counter.mReceived < MESSAGES && std::chrono::steady_clock::now() < deadline)
        {
            // Lets the writer fill the socket, so there is always more to read
            // than the mark.
            for (int i = 0; i < 1000 && !writer.IsWaiting() && !writer.IsDone(); ++i)
            {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            ProcessEventsUntil(
                [&]
                {
                    const ULONG undelivered = gRegistryRouter->GetUndeliveredFrom(7);
                    return undelivered >= cRegistryRouter::RECEIVE_HIGH_WATER ||
                           counter.mReceived + undelivered >= MESSAGES;
                });
            const ULONG undelivered = gRegistryRouter->GetUndeliveredFrom(7);
            mostUndelivered = qMax(mostUndelivered, undelivered);
            roundsAtMark += undelivered >= cRegistryRouter::RECEIVE_HIGH_WATER ? 1 : 0;
            mFixture->DeliverPending();
        }
        QCOMPARE(counter.mReceived, MESSAGES);
        QCOMPARE(counter.mOutOfOrder, quint32(0));
        QVERIFY2(mostUndelivered <= cRegistryRouter::RECEIVE_HIGH_WATER + OVERSHOOT,
                 qPrintable(QString::number(mostUndelivered)));
        QVERIFY2(roundsAtMark >= int(MESSAGES / cRegistryRouter::RECEIVE_HIGH_WATER / 2),
                 qPrintable(QString::number(roundsAtMark)));
        QCOMPARE(mCapture->Errors().size(), 0);
    }

    void eventLoopPollsOnlyWhileTrafficIsDense_data()
    {
        QTest::addColumn<int>("gapUs");
        QTest::addColumn<bool>("polls");
        QTest::newRow("back to back") << 0 << true;
        QTest::newRow("3 ms apart") << 3000 << false;
    }
    // Each frame waits for the one before it to be posted, as a request waits
    // for its answer. Every frame arrives whether or not the connection's event
    // loop is polling, and the polling ends once the traffic does, so an idle
    // connection burns nothing.
    void eventLoopPollsOnlyWhileTrafficIsDense()
    {
        QFETCH(int, gapUs);
        QFETCH(bool, polls);
        cTCPConnection connection(mPair->mLocal, 7);
        auto* pollTimer = connection.findChild<QTimer*>();
        QVERIFY(pollTimer);
        QSignalSpy polled(pollTimer, &QTimer::timeout);
        constexpr int FRAMES = 20;
        for (int i = 1; i <= FRAMES; ++i)
        {
            std::this_thread::sleep_for(std::chrono::microseconds(gapUs));
            mPair->mPeer->write(ParameterFrame(1, i));
            mPair->mPeer->flush();
            QVERIFY(ProcessEventsUntil([&] { return mFixture->Buffered() == ULONG(i); }));
        }
        QVERIFY(ProcessEventsUntil([&] { return !pollTimer->isActive(); }));
        QCOMPARE(!polled.isEmpty(), polls);
    }

private:
    static QByteArray Bytes(std::initializer_list<int> values)
    {
        QByteArray bytes;
        for (int value : values)
        {
            bytes.append(char(value));
        }
        return bytes;
    }

    static QByteArray ParameterFrame(int destination, int value)
    {
        return Bytes({0xF0, 0x00, 0x01, 0x00, destination, 0x00, 0x09, PARAMETER_BASE >> 8, PARAMETER_BASE & 0xFF, 0x00,
                      0x02, 0x00, value, 0xF7});
    }

    cRouterFixture* mFixture = nullptr;
    cTraceCapture* mCapture = nullptr;
    sSocketPair* mPair = nullptr;
};

CZ_TEST_GUILESS_MAIN(tst_TCPConnection)
#include "tst_TCPConnection.moc"
