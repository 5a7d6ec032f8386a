#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/TCPConnection.h"

#include "RecordingNetObject.h"
#include "RouterFixture.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TraceCapture.h"

#include <QTcpSocket>
#include <QtTest>

// The TCP connection's protocol, driven with byte tables on a socket that is
// never connected.
namespace
{
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
    {
        bytes.append(char(value));
    }
    return bytes;
}

// Open, but refuses every write, as a socket whose peer has gone does.
class cFailingSocket : public QTcpSocket
{
public:
    cFailingSocket() { QIODevice::open(QIODevice::ReadWrite); }

protected:
    qint64 writeData(const char*, qint64) override { return -1; }
};

void Feed(cConnectionBase& connection, QByteArray bytes)
{
    connection.MessageReceived(reinterpret_cast<unsigned char*>(bytes.data()), unsigned(bytes.size()));
}
} // namespace

class tst_TCPConnection : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mFixture = new cRouterFixture();
        mCapture = new cTraceCapture();
    }
    void cleanup()
    {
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

        QTcpSocket socket;
        cTCPConnection connection(socket, 5);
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
    }

    void helloFramesCarryVersionAndPort()
    {
        QTcpSocket socket;
        cTCPConnection connection(socket, 1);
        QSignalSpy sendSpy(&connection, &cConnectionBaseQt::Send);
        connection.SendHello(0x1234);
        connection.SendHelloAck(0xFFFE);
        QCOMPARE(sendSpy.count(), 1);
        connection.LockTransmitQueue();
        QList<QByteArray> frames;
        cConnectionBaseQt::tFrame frame;
        while (connection.GetNextTransmitQueueItem(frame))
        {
            frames.append(QByteArray(reinterpret_cast<const char*>(frame.first), int(frame.second)));
            delete[] frame.first;
        }
        connection.UnlockTransmitQueue();
        QCOMPARE(frames, (QList<QByteArray>{Bytes({0xE0, 0, 4, 1, 3, 0x12, 0x34, 0xE7}),
                                            Bytes({0xE0, 0, 4, 2, 3, 0xFF, 0xFE, 0xE7})}));
    }

    // A BYE stops the connection once; nothing is queued after this side's BYE.
    void byeDisconnectsOnceAndMutesSending()
    {
        QTcpSocket socket;
        cTCPConnection connection(socket, 3);
        QSignalSpy disconnected(&connection, &cTCPConnection::TCPConnectionDisconnected);
        QSignalSpy sendSpy(&connection, &cConnectionBaseQt::Send);
        const QByteArray bye = cConnectionBaseQt::GetByeMessage();
        Feed(connection, bye);
        QCOMPARE(disconnected.count(), 1);
        Feed(connection, bye);
        connection.TCPDisconnect(false);
        QCOMPARE(disconnected.count(), 1);
        connection.SendHello(1);
        cTVNetMessage message;
        connection.SendMessage(message);
        QCOMPARE(sendSpy.count(), 0);
    }

    // A frame that cannot be written would leave the link mute for ever.
    void failedWriteTakesConnectionDown()
    {
        cFailingSocket socket;
        cTCPConnection connection(socket, 3);
        QSignalSpy disconnected(&connection, &cTCPConnection::TCPConnectionDisconnected);
        connection.SendHello(1);
        QTRY_COMPARE(disconnected.count(), 1);
        QCOMPARE(mCapture->CountErrors("TCP write failed on connection 3"), 1);
        QVERIFY(!socket.isOpen());
    }

    void lostCommsDisconnectSendsNoBye()
    {
        QTcpSocket socket;
        cTCPConnection connection(socket, 3);
        QSignalSpy disconnected(&connection, &cTCPConnection::TCPConnectionDisconnected);
        connection.TCPDisconnect(true);
        QCOMPARE(disconnected.count(), 1);
        // Without a BYE sent, later messages would still be queued.
        QSignalSpy sendSpy(&connection, &cConnectionBaseQt::Send);
        connection.SendHello(1);
        QCOMPARE(sendSpy.count(), 1);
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
        QTcpSocket socket;
        cTCPConnection connection(socket, 7);
        // Peer's connection id 0x0063; data word 0x0063, then parameter and method.
        const QByteArray frame = Bytes({0xF0, 0x00, 0x63, 0x00, int(target.GetHandle()), 0x00, 0x09, method >> 8,
                                        method & 0xFF, 0x00, 0x06, 0x00, 0x63, 0x10, 0x00, 0x10, 0x00, 0xF7});
        Feed(connection, frame);
        QCOMPARE(mFixture->Buffered(), ULONG(1));
        mFixture->DeliverPending();
        QCOMPARE(target.mMessages.size(), 1);
        QCOMPARE(target.mMessages[0].mConnectionId, UWORD(7));
        QCOMPARE(target.mMessages[0].mSource, UWORD(9));
        QCOMPARE(int(target.mMessages[0].GetDataBufferUWORD(0)), firstWord);
    }

private:
    cRouterFixture* mFixture = nullptr;
    cTraceCapture* mCapture = nullptr;
};

QTEST_GUILESS_MAIN(tst_TCPConnection)
#include "tst_TCPConnection.moc"
