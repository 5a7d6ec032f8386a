#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/QT/NetworkConnection.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QThread>

// The connection manager's bookkeeping, without any socket.
class tst_NetworkConnectionTable : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mCapture = new cTraceCapture();
        mFixture = new cRouterFixture();
        mNetwork = cNetworkConnection::Instance();
        QVERIFY(mNetwork);
    }
    void cleanup()
    {
        mNetwork->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
        cNetworkConnection::AllowInstanceOf(true);
        delete mFixture;
        delete mCapture;
    }

    void lowestFreeIdIsTaken()
    {
        QSignalSpy counts(mNetwork, &cNetworkConnection::NumberOfConnectionsChanged);
        QCOMPARE(mNetwork->AcquireNextAvaiableConnectionID(), UWORD(1));
        QCOMPARE(mNetwork->AcquireNextAvaiableConnectionID(), UWORD(2));
        QCOMPARE(mNetwork->AcquireNextAvaiableConnectionID(), UWORD(3));
        mNetwork->ReleaseConnectionID(2);
        QCOMPARE(mNetwork->AcquireNextAvaiableConnectionID(), UWORD(2));
        QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(3));
        QCOMPARE(counts.count(), 5);
        QCOMPARE(counts.last().first().value<UBYTE>(), UBYTE(3));
    }

    void seventyFirstIdIsRefused()
    {
        for (int i = 1; i <= cNetworkConnection::MAX_CONNECTIONS; ++i)
        {
            QCOMPARE(mNetwork->AcquireNextAvaiableConnectionID(), UWORD(i));
        }
        QCOMPARE(mNetwork->AcquireNextAvaiableConnectionID(), INVALID_CONNECTION_ID);
        QCOMPARE(mCapture->CountErrors("All availible connections are in use"), 1);
        QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(70));
        // A full table refuses outgoing connections before trying anything.
        QCOMPARE(NetworkFindConnection("127.0.0.1"), INVALID_CONNECTION_ID);
        QCOMPARE(mCapture->Events().filter("Outgoing Remote Connection rejected: \"127.0.0.1\"").size(), 1);
    }

    // Ids from callers and peers never index the table unchecked.
    void idsOutOfRangeAreRefused_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("local") << 0;
        QTest::newRow("71") << 71;
        QTest::newRow("none") << int(INVALID_CONNECTION_ID);
    }
    void idsOutOfRangeAreRefused()
    {
        QFETCH(int, id);
        cTVNetMessage message(2);
        message.mConnectionId = UWORD(id);
        mNetwork->SendNetworkMessage(message);
        mNetwork->SendNetworkDatagramMessage(message);
        unsigned char heartbeat = 3;
        mNetwork->SendNetworkDatagramMessage(&heartbeat, 1, UWORD(id));
        QCOMPARE(mNetwork->GetHostNameFromConnectionID(UWORD(id)), std::string());
        QCOMPARE(mNetwork->GetHostStringFromConnectionID(UWORD(id)), std::string());
        mNetwork->ReleaseConnectionID(UWORD(id));
        mNetwork->LostCommsForConnectionID(UWORD(id));
        mNetwork->DisconnectConnectionID(UWORD(id));
        QCOMPARE(mCapture->CountErrors("Invalid Connection ID"), 3);
        QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(0));
    }

    void unknownHostIsNotDisconnected()
    {
        QSignalSpy requests(mNetwork, &cNetworkConnection::CallDisconnectAtIndex);
        mNetwork->DisconnectFromHost("Nowhere");
        QCOMPARE(mCapture->CountErrors("Cannot find connection for host: Nowhere"), 1);
        QCOMPARE(requests.count(), 0);
        QCOMPARE(mNetwork->GetConnectionIDFromHostName("Nowhere"), INVALID_CONNECTION_ID);
    }

    void utilityMessagesOtherThanHeartbeatAreRefused()
    {
        unsigned char data[] = {7, 3};
        mNetwork->UtilityMessageReceived(data, 2, 1);
        mNetwork->UtilityMessageReceived(data, 0, 1);
        QCOMPARE(mCapture->CountErrors("Unknown Util Message Received Byte[0] 7"), 1);
        QCOMPARE(mCapture->CountErrors("Empty Util Message Received"), 1);
    }

    void registeringTwiceIsTraced()
    {
        mNetwork->InitialiseLostComms(10000);
        mNetwork->RegisterConnectionWithLostComms(5);
        mNetwork->RegisterConnectionWithLostComms(5);
        QTRY_COMPARE(mCapture->CountErrors("Lost Comms Sender already active, ConnectionId 5"), 1);
        QTRY_COMPARE(mCapture->CountErrors("Lost Comms Receiver Unit Already in Use, ConnectionId 5"), 1);
        mNetwork->InitialiseLostComms(10000);
        QCOMPARE(mCapture->CountErrors("Inconsistent state"), 1);
    }

    void instanceIsOnlyCreatedOnMainThread()
    {
        cNetworkConnection::DeleteInstance();
        cNetworkConnection* created = nullptr;
        QThread* thread = QThread::create([&created] { created = cNetworkConnection::Instance(); });
        thread->start();
        QVERIFY(thread->wait(5000));
        delete thread;
        QCOMPARE(created, static_cast<cNetworkConnection*>(nullptr));
        QCOMPARE(mCapture->CountErrors("Attempting to create instance on non-main thread"), 1);
        mNetwork = cNetworkConnection::Instance();
        QVERIFY(mNetwork);
    }

    void instanceIsRefusedAfterDestruction()
    {
        cNetworkConnection::DeleteInstance();
        cNetworkConnection::AllowInstanceOf(false);
        QCOMPARE(cNetworkConnection::Instance(), static_cast<cNetworkConnection*>(nullptr));
        QCOMPARE(mCapture->CountErrors("Network Connection access after destruction"), 1);
        QCOMPARE(NetworkFindConnection("127.0.0.1"), INVALID_CONNECTION_ID);
        cNetworkConnection::AllowInstanceOf(true);
        mNetwork = cNetworkConnection::Instance();
        QVERIFY(mNetwork);
    }

private:
    cTraceCapture* mCapture = nullptr;
    cRouterFixture* mFixture = nullptr;
    cNetworkConnection* mNetwork = nullptr;
};

CZ_TEST_GUILESS_MAIN(tst_NetworkConnectionTable)
#include "tst_NetworkConnectionTable.moc"
