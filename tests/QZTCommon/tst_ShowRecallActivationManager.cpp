#include "QZTCommon/ShowRecallActivationManager.h"
#include "QZTCommon/SystemBusyStatusManager.h"
#include "TVNet/Core/SystemMethods.h"

#include "RecordingBuilder.h"
#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
using cManager = cShowRecallActivationManager;

constexpr UWORD REPLY_METHOD = 0x100A;

// A message as it would arrive from a peer on the given connection.
void Deliver(cManager& manager, UWORD connectionId, UWORD method, const QByteArray& data, UWORD source = 0x2000)
{
    cTVNetMessage message{UWORD(data.size())};
    for (int i = 0; i < data.size(); ++i)
    {
        message.SetDataBufferUBYTE(UBYTE(data[i]), i);
    }
    message.mConnectionId = connectionId;
    message.mSource = source;
    message.mDestination = manager.GetHandle();
    message.mMethod = method;
    manager.EntrypointMessage(message);
}

// A client on another unit subscribing to the pending notification with a sync.
void SubscribeRemoteClient(cManager& manager, UWORD connectionId)
{
    cTVNetMessage message(10);
    message.mConnectionId = connectionId;
    message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    message.SetDataBufferUWORD(connectionId, 0);
    message.SetDataBufferUWORD(0x3000, 2);
    message.SetDataBufferUWORD(0x1000, 4);
    message.SetDataBufferUWORD(cManager::PENDING, 6);
    message.SetDataBufferUBYTE(0, 8);
    message.SetDataBufferUBYTE(1, 9);
    manager.EntrypointMessage(message);
}
} // namespace

class tst_ShowRecallActivationManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void requestWithoutClientsGoesAheadAtOnce();
    void twoClientsMustBothGrant();
    void secondRequestIsRefusedWhileActive();
    void completionWaitsForIdleAndAnnouncesTheEnd();
    void busySystemDelaysThePendingNotification();
    void ownerDisconnectingEndsTheRecall();
    void clientSubscribingWhilePendingMustGrantToo();
    void lostClientCountsAsGranted();
    void grantsFromImpossibleConnectionsAreIgnored();
    void editorModeLinksTheLiveManager();
    void editorModeForwardsRequestsAndAnswers();
    void editorGrantsOnBehalfOfItsClients();
    void editorOwnRequestIsRetriedUntilAccepted();
    void malformedForwardedMessagesAreRefused();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    cRecordingBuilder* mBuilder = nullptr;
    std::unique_ptr<cSystemBusyStatusManager> mBusy;
    std::unique_ptr<cManager> mManager;
    std::unique_ptr<cMessageRecorder> mRequester;
    std::unique_ptr<cMessageRecorder> mObserver;
};

void tst_ShowRecallActivationManager::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
    mBusy = std::make_unique<cSystemBusyStatusManager>();
    mManager = std::make_unique<cManager>(mBusy.get());
    mRequester = std::make_unique<cMessageRecorder>("Show File Manager");
    mRequester->Subscribe(*mManager, cManager::GO_AHEAD, false);
    // Watches what is informed without being a client itself (no sync).
    mObserver = std::make_unique<cMessageRecorder>("Observer");
    mObserver->Subscribe(*mManager, cManager::PENDING, false);
    mObserver->Subscribe(*mManager, cManager::NOT_ACTIVE, false);
    mObserver->Subscribe(*mManager, cManager::EDITOR_GRANT, false);
    mObserver->Subscribe(*mManager, cManager::FORWARDED_REQUEST, false);
    mObserver->Subscribe(*mManager, cManager::EDITOR_REQUEST, false);
    mObserver->Subscribe(*mManager, cManager::COMPLETED, false);
    mRouter->DeliverPending();
}

void tst_ShowRecallActivationManager::cleanup()
{
    mObserver.reset();
    mRequester.reset();
    mManager.reset();
    mBusy.reset();
    mRouter.reset();
    mBuilder = nullptr;
}

void tst_ShowRecallActivationManager::requestWithoutClientsGoesAheadAtOnce()
{
    mRequester->Send(*mManager, cManager::REQUEST, Word(REPLY_METHOD));
    mRouter->DeliverPending();
    QCOMPARE(mRequester->Received(REPLY_METHOD), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(mRequester->Received(cManager::GO_AHEAD), QVector<QByteArray>{QByteArray()});
    QVERIFY(mObserver->Received(cManager::PENDING).isEmpty());
    QVERIFY(mManager->IsShowRecallActive());
}

void tst_ShowRecallActivationManager::twoClientsMustBothGrant()
{
    SubscribeRemoteClient(*mManager, 3);
    SubscribeRemoteClient(*mManager, 4);
    mRequester->Send(*mManager, cManager::REQUEST, Word(REPLY_METHOD));
    mRouter->DeliverPending();
    QCOMPARE(mRequester->Received(REPLY_METHOD), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(mObserver->Received(cManager::PENDING), QVector<QByteArray>{QByteArray(1, 1)});
    QVERIFY(mRequester->Received(cManager::GO_AHEAD).isEmpty());

    Deliver(*mManager, 3, cManager::PENDING, QByteArray());
    Deliver(*mManager, 3, cManager::PENDING, QByteArray());
    mRouter->DeliverPending();
    QVERIFY(mRequester->Received(cManager::GO_AHEAD).isEmpty());
    Deliver(*mManager, 4, cManager::PENDING, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(mRequester->Received(cManager::GO_AHEAD).size(), 1);
    QCOMPARE(mObserver->Received(cManager::PENDING).size(), 1);
    QVERIFY(!mManager->IsShowRecallPending());
}

void tst_ShowRecallActivationManager::secondRequestIsRefusedWhileActive()
{
    mRequester->Send(*mManager, cManager::REQUEST, Word(REPLY_METHOD));
    mRouter->DeliverPending();
    cMessageRecorder second("Second Requester");
    second.Send(*mManager, cManager::REQUEST, Word(0x1009));
    mRouter->DeliverPending();
    QCOMPARE(second.Received(0x1009), QVector<QByteArray>{QByteArray(1, 0)});
    QCOMPARE(mManager->GetOwner(), UWORD(0));
    QCOMPARE(mRequester->Received(cManager::GO_AHEAD).size(), 1);
}

void tst_ShowRecallActivationManager::completionWaitsForIdleAndAnnouncesTheEnd()
{
    mRequester->Send(*mManager, cManager::REQUEST, Word(REPLY_METHOD));
    mRouter->DeliverPending();
    cMessageRecorder client("Busy Client");
    client.Send(*mBusy, cSystemBusyStatusManager::BUSY_HOLD_PARAMETER, Word(3));
    mRouter->DeliverPending();
    mRequester->Send(*mManager, cManager::COMPLETED, QByteArray());
    mRouter->DeliverPending();
    for (int tick = 0; tick < 2; ++tick)
    {
        mBusy->ActionTick();
        mManager->ActionTick();
        mRouter->DeliverPending();
    }
    QVERIFY(mObserver->Received(cManager::NOT_ACTIVE).isEmpty());
    QVERIFY(mManager->IsShowRecallActive());
    mBusy->ActionTick();
    mManager->ActionTick();
    mRouter->DeliverPending();
    QCOMPARE(mObserver->Received(cManager::NOT_ACTIVE), QVector<QByteArray>{QByteArray(1, 1)});
    QVERIFY(!mManager->IsShowRecallActive());
    QCOMPARE(mManager->GetOwner(), UWORD(0xFFFF));
    // The next request is accepted again.
    mRequester->Send(*mManager, cManager::REQUEST, Word(REPLY_METHOD));
    mRouter->DeliverPending();
    QCOMPARE(mRequester->Received(REPLY_METHOD).last(), QByteArray(1, 1));
}

void tst_ShowRecallActivationManager::busySystemDelaysThePendingNotification()
{
    SubscribeRemoteClient(*mManager, 3);
    cMessageRecorder client("Busy Client");
    client.Send(*mBusy, cSystemBusyStatusManager::BUSY_HOLD_PARAMETER, Word(150));
    mRouter->DeliverPending();
    mRequester->Send(*mManager, cManager::REQUEST, Word(REPLY_METHOD));
    mRouter->DeliverPending();
    QCOMPARE(mRequester->Received(REPLY_METHOD), QVector<QByteArray>{QByteArray(1, 1)});
    int ticks = 0;
    while (mObserver->Received(cManager::PENDING).isEmpty() && ticks < 1000)
    {
        mBusy->ActionTick();
        mManager->ActionTick();
        mRouter->DeliverPending();
        ++ticks;
    }
    QCOMPARE(ticks, 150);
}

void tst_ShowRecallActivationManager::ownerDisconnectingEndsTheRecall()
{
    SubscribeRemoteClient(*mManager, 3);
    Deliver(*mManager, 5, cManager::REQUEST, Word(REPLY_METHOD));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetOwner(), UWORD(5));
    QVERIFY(mManager->IsShowRecallPending());
    mManager->ConnectionTerminated(5, false);
    mRouter->DeliverPending();
    QCOMPARE(mObserver->Received(cManager::NOT_ACTIVE), QVector<QByteArray>{QByteArray(1, 1)});
    QVERIFY(!mManager->IsShowRecallActive());
    QVERIFY(!mManager->IsShowRecallPending());
    // The client's grant after the end changes nothing.
    Deliver(*mManager, 3, cManager::PENDING, QByteArray());
    mRouter->DeliverPending();
    QVERIFY(mRequester->Received(cManager::GO_AHEAD).isEmpty());
}

void tst_ShowRecallActivationManager::clientSubscribingWhilePendingMustGrantToo()
{
    SubscribeRemoteClient(*mManager, 3);
    mRequester->Send(*mManager, cManager::REQUEST, Word(REPLY_METHOD));
    mRouter->DeliverPending();
    cMessageRecorder local("Local Client");
    local.Subscribe(*mManager, cManager::PENDING, true);
    mRouter->DeliverPending();
    QCOMPARE(local.Received(cManager::PENDING), QVector<QByteArray>{QByteArray(1, 1)});
    Deliver(*mManager, 3, cManager::PENDING, QByteArray());
    mRouter->DeliverPending();
    QVERIFY(mRequester->Received(cManager::GO_AHEAD).isEmpty());
    local.Send(*mManager, cManager::PENDING, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(mRequester->Received(cManager::GO_AHEAD).size(), 1);
}

void tst_ShowRecallActivationManager::lostClientCountsAsGranted()
{
    SubscribeRemoteClient(*mManager, 3);
    SubscribeRemoteClient(*mManager, 4);
    mRequester->Send(*mManager, cManager::REQUEST, Word(REPLY_METHOD));
    mRouter->DeliverPending();
    Deliver(*mManager, 3, cManager::PENDING, QByteArray());
    mManager->ConnectionTerminated(4, false);
    mRouter->DeliverPending();
    QCOMPARE(mRequester->Received(cManager::GO_AHEAD).size(), 1);
}

void tst_ShowRecallActivationManager::grantsFromImpossibleConnectionsAreIgnored()
{
    SubscribeRemoteClient(*mManager, 3);
    mRequester->Send(*mManager, cManager::REQUEST, Word(REPLY_METHOD));
    mRouter->DeliverPending();
    cTraceCapture traces;
    Deliver(*mManager, 71, cManager::PENDING, QByteArray());
    Deliver(*mManager, 0xFFFF, cManager::PENDING, QByteArray());
    mManager->ConnectionTerminated(900, false);
    Deliver(*mManager, 3, cManager::REQUEST, QByteArray(1, 1));
    mRouter->DeliverPending();
    QVERIFY(mRequester->Received(cManager::GO_AHEAD).isEmpty());
    QCOMPARE(traces.Errors().size(), 3);
    QVERIFY(mManager->IsShowRecallPending());
}

void tst_ShowRecallActivationManager::editorModeLinksTheLiveManager()
{
    mManager->SetEditorMode(false, "", false);
    QVERIFY(mBuilder->mCommands.isEmpty());
    mManager->SetEditorMode(true, "Rack/", true);
    const QString live = "Rack/Show Recall Activation Manager";
    const QString local = "Show Recall Activation Manager";
    QCOMPARE(mBuilder->Links(), (QStringList{
                                    Describe(live, 0x1001, local, 0x100B, false, false, false),
                                    Describe(local, 0x100A, live, 0x1000, false, false, false),
                                    Describe(local, 0x1008, live, 0x1008, false, false, false),
                                    Describe(local, 0x1003, live, 0x1003, false, false, false),
                                    Describe(live, 0x1001, local, 0x1001, false, false, false),
                                    Describe(live, 0x1004, local, 0x1004, true, false, false),
                                    Describe(live, 0x1002, local, 0x1007, true, true, false),
                                }));
    cTraceCapture traces;
    mManager->SetEditorMode(true, "Other/", false);
    QCOMPARE(traces.CountErrors("Editor mode already set!"), 1);
    QCOMPARE(mBuilder->mCommands.size(), 7);
    mManager->SetEditorMode(false, "", false);
    QVERIFY(!mManager->IsEditorMode());
}

void tst_ShowRecallActivationManager::editorModeForwardsRequestsAndAnswers()
{
    mManager->SetEditorMode(true, "Rack/", false);
    mRequester->Send(*mManager, cManager::REQUEST, Word(REPLY_METHOD));
    mRouter->DeliverPending();
    const QByteArray forwarded = Word(0) + Word(mRequester->GetHandle()) + Word(REPLY_METHOD);
    QCOMPARE(mObserver->Received(cManager::FORWARDED_REQUEST), QVector<QByteArray>{forwarded});
    QVERIFY(mRequester->Received(REPLY_METHOD).isEmpty());

    // The live system's answer goes to the requester named in it.
    Deliver(*mManager, 9, cManager::FORWARDED_ANSWER, forwarded + QByteArray(1, 1));
    mRouter->DeliverPending();
    QCOMPARE(mRequester->Received(REPLY_METHOD), QVector<QByteArray>{QByteArray(1, 1)});

    // Completion goes on to the live system, and its end comes back.
    mRequester->Send(*mManager, cManager::COMPLETED, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(mObserver->Received(cManager::COMPLETED).size(), 1);
    Deliver(*mManager, 9, cManager::NOT_ACTIVE, QByteArray(1, 0));
    QVERIFY(mManager->IsShowRecallActive());
    Deliver(*mManager, 9, cManager::NOT_ACTIVE, QByteArray(1, 1));
    mRouter->DeliverPending();
    QVERIFY(!mManager->IsShowRecallActive());
    QCOMPARE(mObserver->Received(cManager::NOT_ACTIVE), (QVector<QByteArray>{QByteArray(1, 0), QByteArray(1, 1)}));

    cTraceCapture traces;
    Deliver(*mManager, 9, cManager::FORWARDED_REQUEST, forwarded);
    QCOMPARE(traces.CountErrors("Recieved IEAReq when in Editor Mode!"), 1);
}

void tst_ShowRecallActivationManager::editorGrantsOnBehalfOfItsClients()
{
    cMessageRecorder local("Local Client");
    local.Subscribe(*mManager, cManager::PENDING, true);
    mRouter->DeliverPending();
    mManager->SetEditorMode(true, "Rack/", false);
    // The live system announces a pending show recall.
    Deliver(*mManager, 9, cManager::EDITOR_GRANT, QByteArray(1, 1));
    mRouter->DeliverPending();
    QCOMPARE(local.Received(cManager::PENDING).last(), QByteArray(1, 1));
    QVERIFY(mObserver->Received(cManager::EDITOR_GRANT).isEmpty());
    local.Send(*mManager, cManager::PENDING, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(mObserver->Received(cManager::EDITOR_GRANT), QVector<QByteArray>{QByteArray()});
    QVERIFY(mRequester->Received(cManager::GO_AHEAD).isEmpty());
}

void tst_ShowRecallActivationManager::editorOwnRequestIsRetriedUntilAccepted()
{
    mManager->SetEditorMode(true, "Rack/", true);
    // The synchronised pending link stands: the own request goes out once.
    Deliver(*mManager, 9, cManager::EDITOR_GRANT, QByteArray(1, 0));
    Deliver(*mManager, 9, cManager::EDITOR_GRANT, QByteArray(1, 0));
    mRouter->DeliverPending();
    QCOMPARE(mObserver->Received(cManager::EDITOR_REQUEST), QVector<QByteArray>{Word(0x100A)});
    Deliver(*mManager, 9, cManager::EDITOR_REQUEST, QByteArray(1, 0));
    mManager->ActionTick();
    mManager->ActionTick();
    mRouter->DeliverPending();
    QCOMPARE(mObserver->Received(cManager::EDITOR_REQUEST).size(), 2);
    Deliver(*mManager, 9, cManager::EDITOR_REQUEST, QByteArray(1, 1));
    Deliver(*mManager, 9, cManager::EDITOR_GO_AHEAD, QByteArray());
    // Answers after the request is done are not for it.
    Deliver(*mManager, 9, cManager::EDITOR_REQUEST, QByteArray(1, 0));
    mManager->ActionTick();
    mRouter->DeliverPending();
    QCOMPARE(mObserver->Received(cManager::EDITOR_REQUEST).size(), 2);
}

void tst_ShowRecallActivationManager::malformedForwardedMessagesAreRefused()
{
    cTraceCapture traces;
    Deliver(*mManager, 9, cManager::FORWARDED_REQUEST, QByteArray(5, 0));
    Deliver(*mManager, 9, cManager::FORWARDED_ANSWER, QByteArray(7, 0));
    Deliver(*mManager, 9, cManager::REQUEST, QByteArray(1, 0));
    QVERIFY(!mManager->IsShowRecallActive());
    QCOMPARE(traces.CountErrors("Forwarded show recall request refused"), 1);
    QCOMPARE(traces.CountErrors("Recieved IEAResp when not in Editor Mode!"), 1);
    QCOMPARE(traces.CountErrors("Show recall request too short"), 1);
    mManager->SetEditorMode(true, "Rack/", false);
    Deliver(*mManager, 9, cManager::FORWARDED_ANSWER, QByteArray(6, 0));
    QCOMPARE(traces.CountErrors("Forwarded show recall answer too short"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_ShowRecallActivationManager)
#include "tst_ShowRecallActivationManager.moc"
