#include "TVNet/QT/ConnectionBaseQt.h"

#include "TestMain.h"
#include "TraceCapture.h"

namespace
{
// Records what the receive state machine hands over.
class cRecordingConnection : public cConnectionBaseQt
{
public:
    void SendMessage(const cTVNetMessage& message) override { AddMessageToTransmitQueue(message); }
    void SendMessage(const unsigned char* data, unsigned short length) override
    {
        AddMessageToTransmitQueue(data, length);
    }
    void TVNetMessageReceived(cTVNetMessage& message) override
    {
        const tFrame frame = PackageMessage(message);
        mReceived.append(QByteArray(reinterpret_cast<const char*>(frame.first), int(frame.second)));
        delete[] frame.first;
    }
    void UtilMessageReceived(unsigned char*, unsigned short) override {}
    void CheckDisconnectMessage(unsigned char* data, unsigned short length) override
    {
        mReceived.append(QByteArray("U:") + QByteArray(reinterpret_cast<const char*>(data), length));
    }

    void Feed(const QByteArray& bytes)
    {
        QByteArray copy = bytes;
        MessageReceived(reinterpret_cast<unsigned char*>(copy.data()), unsigned(copy.size()));
    }

    QList<QByteArray> mReceived;
    QList<QByteArray> mTransmitted;
    int mTransmitCalls = 0;

private:
    void Transmit() override
    {
        ++mTransmitCalls;
        LockTransmitQueue();
        tFrame frame;
        while (GetNextTransmitQueueItem(frame))
        {
            mTransmitted.append(QByteArray(reinterpret_cast<const char*>(frame.first), int(frame.second)));
            delete[] frame.first;
        }
        UnlockTransmitQueue();
    }
};

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
    {
        bytes.append(char(value));
    }
    return bytes;
}

// Connection 2, destination 0x0103, source 4, method 0x1005, data 0xF0 0xF7 0xE0 0xE7.
const QByteArray NET_FRAME =
    Bytes({0xF0, 0x00, 0x02, 0x01, 0x03, 0x00, 0x04, 0x10, 0x05, 0x00, 0x04, 0xF0, 0xF7, 0xE0, 0xE7, 0xF7});
const QByteArray EMPTY_NET_FRAME = Bytes({0xF0, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x00, 0xF7});
const QByteArray HEARTBEAT_FRAME = Bytes({0xE0, 0x00, 0x01, 0x03, 0xE7});
const QByteArray EMPTY_UTIL_FRAME = Bytes({0xE0, 0x00, 0x00, 0xE7});
const QByteArray BYE_FRAME = Bytes({0xE0, 0x00, 0x03, 0x42, 0x59, 0x45, 0xE7});

QByteArray WithEnd(QByteArray frame, char end)
{
    frame[frame.size() - 1] = end;
    return frame;
}
} // namespace

Q_DECLARE_METATYPE(QList<QByteArray>)

class tst_ConnectionFraming : public QObject
{
    Q_OBJECT

private slots:
    void streamsGiveFrames_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QList<QByteArray>>("expected");
        QTest::addColumn<int>("errors");

        const QList<QByteArray> none;
        QTest::newRow("one frame") << NET_FRAME << QList<QByteArray>{NET_FRAME} << 0;
        QTest::newRow("junk before start")
            << (Bytes({0x00, 0xF7, 0xE7, 0x42}) + NET_FRAME) << QList<QByteArray>{NET_FRAME} << 0;
        QTest::newRow("several in one call") << (NET_FRAME + HEARTBEAT_FRAME + EMPTY_NET_FRAME + BYE_FRAME)
                                             << QList<QByteArray>{NET_FRAME, "U:\x03", EMPTY_NET_FRAME, "U:BYE"} << 0;
        QTest::newRow("empty net frame") << EMPTY_NET_FRAME << QList<QByteArray>{EMPTY_NET_FRAME} << 0;
        QTest::newRow("empty util frame") << EMPTY_UTIL_FRAME << QList<QByteArray>{"U:"} << 0;
        QTest::newRow("truncated net frame") << NET_FRAME.left(NET_FRAME.size() - 1) << none << 0;
        QTest::newRow("truncated util frame") << BYE_FRAME.left(4) << none << 0;
        QTest::newRow("wrong net end byte then frame")
            << (WithEnd(NET_FRAME, 0x00) + EMPTY_NET_FRAME) << QList<QByteArray>{EMPTY_NET_FRAME} << 1;
        QTest::newRow("wrong util end byte then frame")
            << (WithEnd(BYE_FRAME, 0x00) + HEARTBEAT_FRAME) << QList<QByteArray>{"U:\x03"} << 1;
        // A start byte where the end byte belongs begins the next frame.
        QTest::newRow("net start byte in place of end")
            << (NET_FRAME.left(NET_FRAME.size() - 1) + EMPTY_NET_FRAME) << QList<QByteArray>{EMPTY_NET_FRAME} << 1;
        QTest::newRow("util start byte in place of end")
            << (BYE_FRAME.left(BYE_FRAME.size() - 1) + HEARTBEAT_FRAME) << QList<QByteArray>{"U:\x03"} << 1;
    }

    // Every split of the stream into two calls, and byte by byte, gives the
    // same frames and the same errors as the whole.
    void streamsGiveFrames()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QList<QByteArray>, expected);
        QFETCH(int, errors);

        for (int split = 0; split <= stream.size(); ++split)
        {
            cTraceCapture capture;
            cRecordingConnection connection;
            connection.Feed(stream.left(split));
            connection.Feed(stream.mid(split));
            QCOMPARE(connection.mReceived, expected);
            QCOMPARE(capture.CountErrors("No message delimiter"), errors);
        }
        cTraceCapture capture;
        cRecordingConnection connection;
        for (int i = 0; i < stream.size(); ++i)
        {
            connection.Feed(stream.mid(i, 1));
        }
        QCOMPARE(connection.mReceived, expected);
        QCOMPARE(capture.CountErrors("No message delimiter"), errors);
    }

    void receivedFieldsAreDecoded()
    {
        struct sCapture : cRecordingConnection
        {
            void TVNetMessageReceived(cTVNetMessage& message) override { mMessage = message; }
            cTVNetMessage mMessage;
        } connection;
        connection.Feed(NET_FRAME);
        QCOMPARE(connection.mMessage.mConnectionId, UWORD(2));
        QCOMPARE(connection.mMessage.mDestination, UWORD(0x0103));
        QCOMPARE(connection.mMessage.mSource, UWORD(4));
        QCOMPARE(connection.mMessage.mMethod, UWORD(0x1005));
        QCOMPARE(connection.mMessage.GetLength(), UWORD(4));
        QCOMPARE(connection.mMessage.GetDataBufferULONG(0), ULONG(0xF0F7E0E7));
    }

    // A frame claiming more than the receiver can take is refused with a trace;
    // the stream resynchronises on the next start byte.
    void oversizedFramesAreDropped_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("trace");
        QTest::newRow("net 65526") << Bytes({0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0xFF, 0xF6}) << "Oversized TVNetMessage";
        QTest::newRow("net 65535") << Bytes({0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0xFF, 0xFF}) << "Oversized TVNetMessage";
        QTest::newRow("util 65534") << Bytes({0xE0, 0xFF, 0xFE}) << "Oversized Util";
    }
    void oversizedFramesAreDropped()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, trace);
        cTraceCapture capture;
        cRecordingConnection connection;
        connection.Feed(header + QByteArray(100, 0x11) + NET_FRAME);
        QCOMPARE(connection.mReceived, QList<QByteArray>{NET_FRAME});
        QCOMPARE(capture.CountErrors(trace), 1);
    }

    void largestAcceptedFrameArrives()
    {
        cTVNetMessage message(UWORD(cConnectionBase::MAX_RECEIVED_TVNET_LENGTH));
        message.mMethod = 0x1234;
        message.GetData()[message.GetLength() - 1] = 0xF7;
        const cConnectionBaseQt::tFrame frame = cConnectionBaseQt::PackageMessage(message);
        const QByteArray bytes(reinterpret_cast<const char*>(frame.first), int(frame.second));
        delete[] frame.first;
        cRecordingConnection connection;
        connection.Feed(bytes);
        QCOMPARE(connection.mReceived.size(), 1);
        QCOMPARE(connection.mReceived.first(), bytes);
    }

    void packagingGivesTheFrameBytes()
    {
        cTVNetMessage message(4);
        message.mConnectionId = 2;
        message.mDestination = 0x0103;
        message.mSource = 4;
        message.mMethod = 0x1005;
        message.SetDataBufferULONG(0xF0F7E0E7, 0);
        cRecordingConnection connection;
        const unsigned short length = connection.cConnectionBase::PackageMessage(message);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(connection.GetPackagingBuffer()), length), NET_FRAME);

        const cConnectionBaseQt::tFrame util =
            cConnectionBaseQt::PackageMessage(reinterpret_cast<const unsigned char*>("BYE"), 3);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(util.first), int(util.second)), BYE_FRAME);
        delete[] util.first;
        QCOMPARE(cConnectionBaseQt::GetByeMessage(), BYE_FRAME);
    }

    // Producers wake the transmitter once per burst; it drains all, in order.
    void transmitQueueDrainsInOrderOnOneWake()
    {
        cRecordingConnection connection;
        QSignalSpy sends(&connection, &cConnectionBaseQt::Send);
        cTVNetMessage empty;
        empty.mConnectionId = 1;
        empty.mDestination = 2;
        empty.mSource = 3;
        empty.mMethod = 4;
        connection.SendMessage(empty);
        connection.SendMessage(reinterpret_cast<const unsigned char*>("\x03"), 1);
        connection.SendMessage(reinterpret_cast<const unsigned char*>("BYE"), 3);
        QCOMPARE(sends.count(), 1);
        QTRY_COMPARE(connection.mTransmitted.size(), 3);
        QCOMPARE(connection.mTransmitCalls, 1);
        QCOMPARE(connection.mTransmitted, (QList<QByteArray>{EMPTY_NET_FRAME, HEARTBEAT_FRAME, BYE_FRAME}));
    }

    void queuedFramesAreNotSentAfterDestruction()
    {
        auto* connection = new cRecordingConnection;
        int transmitted = 0;
        connect(connection, &cConnectionBaseQt::Send, this, [&transmitted] { ++transmitted; });
        connection->SendMessage(reinterpret_cast<const unsigned char*>("\x03"), 1);
        delete connection;
        QCoreApplication::processEvents();
        QCOMPARE(transmitted, 1);
    }
};

CZ_TEST_GUILESS_MAIN(tst_ConnectionFraming)
#include "tst_ConnectionFraming.moc"
