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
