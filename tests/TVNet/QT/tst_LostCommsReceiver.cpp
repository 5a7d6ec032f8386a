#include "TVNet/QT/LostCommsReceiverController.h"
#include "TVNet/QT/NetworkConnection.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

// The heartbeat watcher on its own thread with a shortened tick; no sockets.
class tst_LostCommsReceiver : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mCapture = new cTraceCapture();
        mFixture = new cRouterFixture();
        mReceiver = new cLostCommsReceiverController(TICK_MS);
        mWarnings.clear();
        connect(mReceiver, &cLostCommsReceiverController::UnitLowTTLWarning, this,
                [this](UWORD id, bool low) { mWarnings.append(qMakePair(id, low)); });
    }
    void cleanup()
    {
        delete mReceiver;
        cNetworkConnection::DeleteInstance();
        delete mFixture;
        delete mCapture;
    }

    // A connection closed while low keeps its flag; the id's next user hears
    // the warning withdrawn at its first tick.
    void reusedIdWithdrawsOldWarning()
    {
        mReceiver->NewUDPConnection(3);
        QTRY_COMPARE(mWarnings, (QList<QPair<UWORD, bool>>{qMakePair(UWORD(3), true)}));
        mReceiver->ConnectionClosed(3);
        mReceiver->NewUDPConnection(3);
        // A few ticks later the unfed id goes low again: wait for at least the withdrawal.
        QTRY_VERIFY(mWarnings.size() >= 2);
        QCOMPARE(mWarnings[1], qMakePair(UWORD(3), false));
        mReceiver->ConnectionClosed(3);
    }

    void heartbeatsForUnwatchedIdsChangeNothing()
    {
        mReceiver->ReceivedMessage(4);
        mReceiver->ReceivedMessage(0);
        mReceiver->ReceivedMessage(71);
        mReceiver->NewUDPConnection(0);
        mReceiver->NewUDPConnection(0xFFFF);
        // The last id, watched after the rest, goes low on the tick any of them
        // would have at the latest, and is warned about after them.
        mReceiver->NewUDPConnection(LAST_ID);
        QTRY_VERIFY(!mWarnings.isEmpty());
        QCOMPARE(mWarnings, (QList<QPair<UWORD, bool>>{qMakePair(LAST_ID, true)}));
        QCOMPARE(mCapture->CountErrors("Lost Comms Receiver given invalid ConnectionId"), 2);
        mReceiver->ConnectionClosed(LAST_ID);
    }

    void reportFlagIsKeptPerId()
    {
        QVERIFY(mReceiver->GetReportLostComms(5));
        mReceiver->SetReportLostComms(5, false);
        QVERIFY(!mReceiver->GetReportLostComms(5));
        QVERIFY(mReceiver->GetReportLostComms(6));
        QVERIFY(!mReceiver->GetReportLostComms(0));
        QCOMPARE(mCapture->CountErrors("Invalid ConnectionId 0"), 1);
    }

private:
    static constexpr int TICK_MS = 20;
    static constexpr UWORD LAST_ID = cLostCommsReceiverWorker::NUMBER_OF_CONNECTIONS;

    cTraceCapture* mCapture = nullptr;
    cRouterFixture* mFixture = nullptr;
    cLostCommsReceiverController* mReceiver = nullptr;
    QList<QPair<UWORD, bool>> mWarnings;
};

CZ_TEST_GUILESS_MAIN(tst_LostCommsReceiver)
#include "tst_LostCommsReceiver.moc"
