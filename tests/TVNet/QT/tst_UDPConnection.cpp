#include "TVNet/QT/UDPConnection.h"

#include "RecordingNetObject.h"
#include "RouterFixture.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QUdpSocket>

// The side channel on loopback: only the peer's address and port are heard,
// and nothing is sent before the peer's port is known.
class tst_UDPConnection : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mFixture = new cRouterFixture();
        mTarget = new cRecordingNetObject("Datagram Target");
        QVERIFY(mPeer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    }
    void cleanup()
    {
        mPeer.close();
        delete mTarget;
        cNetworkConnection::DeleteInstance();
        delete mFixture;
    }

    void datagramsBeforePeerPortAreDropped()
    {
        cUDPConnection connection(4, QHostAddress::LocalHost, 0);
        QVERIFY(connection.GetLocalPortNumber() != 0);
        QSignalSpy sendSpy(&connection, &cConnectionBaseQt::Send);
        cTVNetMessage message;
        connection.SendMessage(message);
        connection.SendMessage(reinterpret_cast<const unsigned char*>("\x03"), 1);
        QCOMPARE(sendSpy.count(), 0);

        connection.SetRemotePortNumber(mPeer.localPort(), false);
        connection.SendMessage(reinterpret_cast<const unsigned char*>("\x03"), 1);
        QTRY_VERIFY(mPeer.hasPendingDatagrams());
        QByteArray datagram(int(mPeer.pendingDatagramSize()), 0);
        mPeer.readDatagram(datagram.data(), datagram.size());
        QCOMPARE(datagram, QByteArray("\xE0\x00\x01\x03\xE7", 5));
    }

    void onlyThePeersPortIsHeard()
    {
        cUDPConnection connection(4, QHostAddress::LocalHost, 0);
        connection.SetRemotePortNumber(mPeer.localPort(), false);
        QUdpSocket stranger;
        QVERIFY(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
        const QByteArray frame = Frame(0x1000);
        stranger.writeDatagram(frame, QHostAddress::LocalHost, connection.GetLocalPortNumber());
        mPeer.writeDatagram(Frame(0x1001), QHostAddress::LocalHost, connection.GetLocalPortNumber());
        // The peer's datagram was sent last; once it is in, the stranger's has been seen.
        QTRY_COMPARE(mFixture->Buffered(), ULONG(1));
        mFixture->DeliverPending();
        QCOMPARE(mTarget->mMessages.size(), 1);
        QCOMPARE(mTarget->mMessages[0].mMethod, UWORD(0x1001));
        QCOMPARE(mTarget->mMessages[0].mConnectionId, UWORD(4));
    }

    // A frame cut short at the end of a datagram is dropped with a trace; the
    // next datagram, a heartbeat or any other frame, is read from its start.
    void everyDatagramStartsAfresh_data()
    {
        QTest::addColumn<bool>("utilityCutShort");
        QTest::addColumn<int>("bytesMissing");
        QTest::addColumn<bool>("utilityAfter");
        // The parameter frame here is 14 bytes long, the utility frame 5.
        QTest::newRow("frame cut in its header, frame after") << false << 9 << false;
        QTest::newRow("frame cut in its data, frame after") << false << 2 << false;
        QTest::newRow("frame cut in its data, utility after") << false << 2 << true;
        QTest::newRow("utility cut in its data, frame after") << true << 2 << false;
        QTest::newRow("utility cut in its data, utility after") << true << 2 << true;
    }
    void everyDatagramStartsAfresh()
    {
        QFETCH(bool, utilityCutShort);
        QFETCH(int, bytesMissing);
        QFETCH(bool, utilityAfter);
        const QByteArray util("\xE0\x00\x01\x07\xE7", 5);
        const QByteArray whole = utilityCutShort ? util : Frame(0x1001);
        const QByteArray cutShort = whole.left(whole.size() - bytesMissing);
        cTraceCapture capture;
        cUDPConnection connection(4, QHostAddress::LocalHost, 0);
        connection.SetRemotePortNumber(mPeer.localPort(), false);
        mPeer.writeDatagram(cutShort, QHostAddress::LocalHost, connection.GetLocalPortNumber());
        if (utilityAfter)
        {
            // Any utility byte but the heartbeat is refused with a trace, which
            // shows the frame was read.
            mPeer.writeDatagram(util, QHostAddress::LocalHost, connection.GetLocalPortNumber());
            QTRY_COMPARE(capture.CountErrors("Unknown Util Message Received Byte[0] 7"), 1);
        }
        else
        {
            mPeer.writeDatagram(Frame(0x1002), QHostAddress::LocalHost, connection.GetLocalPortNumber());
            QTRY_COMPARE(mFixture->Buffered(), ULONG(1));
            mFixture->DeliverPending();
            QCOMPARE(mTarget->mMessages.size(), 1);
            QCOMPARE(mTarget->mMessages[0].mMethod, UWORD(0x1002));
        }
        QCOMPARE(capture.CountErrors("Frame cut short at the end of a datagram dropped, mConnectionId = 4"), 1);
    }

    void localPortFallsBackWhenTaken()
    {
        cTraceCapture capture;
        cUDPConnection first(1, QHostAddress::LocalHost, 0);
        cUDPConnection second(2, QHostAddress::LocalHost, first.GetLocalPortNumber());
        QVERIFY(second.GetLocalPortNumber() != 0);
        QVERIFY(second.GetLocalPortNumber() != first.GetLocalPortNumber());
        QCOMPARE(capture.Events().filter("Trying to use ephemeral port").size(), 1);
    }

private:
    QByteArray Frame(UWORD method) const
    {
        cTVNetMessage message(2);
        message.mConnectionId = 0x55;
        message.mDestination = mTarget->GetHandle();
        message.mMethod = method;
        const cConnectionBaseQt::tFrame frame = cConnectionBaseQt::PackageMessage(message);
        const QByteArray bytes(reinterpret_cast<const char*>(frame.first), int(frame.second));
        delete[] frame.first;
        return bytes;
    }

    cRouterFixture* mFixture = nullptr;
    cRecordingNetObject* mTarget = nullptr;
    QUdpSocket mPeer;
};

CZ_TEST_GUILESS_MAIN(tst_UDPConnection)
#include "tst_UDPConnection.moc"
