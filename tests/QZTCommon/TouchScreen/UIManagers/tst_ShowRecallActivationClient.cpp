#include "QZTCommon/ShowRecallActivationManager.h"
#include "QZTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>

#include <memory>

// The touch screen's show recall client on real links to the rack's manager.
class tst_ShowRecallActivationClient : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clientGrantsAndHearsTheEnd();
    void secondPendingWhilePendingIsIgnored();
    void completeWithoutPendingIsIgnored();
    void readyWithoutPendingSendsNothing();
    void localPendingNeedsNoMessage();
    void shortMessagesAreDropped_data();
    void shortMessagesAreDropped();

private:
    // The manager announces a recall, as a show file manager's request makes it.
    void RequestRecall();

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cShowRecallActivationManager> mManager;
    std::unique_ptr<cShowRecallActivationClient> mClient;
    std::unique_ptr<cMessageRecorder> mRequester;
};

void tst_ShowRecallActivationClient::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mManager = std::make_unique<cShowRecallActivationManager>(nullptr);
    mClient = std::make_unique<cShowRecallActivationClient>();
    QCOMPARE(QByteArray(mClient->GetName()), QByteArray("TouchScreen Show Recall Active Client"));
    mClient->CreateAssignments("");
    mRequester = std::make_unique<cMessageRecorder>("Show File Manager");
    mRequester->Subscribe(*mManager, cShowRecallActivationManager::GO_AHEAD, false);
    mRouter->DeliverPending();
}

void tst_ShowRecallActivationClient::cleanup()
{
    mRequester.reset();
    mClient.reset();
    mManager.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_ShowRecallActivationClient::RequestRecall()
{
    mRequester->Send(*mManager, cShowRecallActivationManager::REQUEST, Word(0x100A));
    mRouter->DeliverPending();
}

void tst_ShowRecallActivationClient::clientGrantsAndHearsTheEnd()
{
    QSignalSpy pending(mClient.get(), &cShowRecallActivationClient::ShowRecallPending);
    QSignalSpy complete(mClient.get(), &cShowRecallActivationClient::ShowRecallComplete);
    RequestRecall();
    QCOMPARE(mRequester->Received(0x100A), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(pending.count(), 1);
    QVERIFY(mRequester->Received(cShowRecallActivationManager::GO_AHEAD).isEmpty());

    // The empty answer on the pending parameter counts the screen ready.
    mClient->ShowRecallActivationReady();
    mRouter->DeliverPending();
    QCOMPARE(mRequester->Received(cShowRecallActivationManager::GO_AHEAD).size(), 1);
    QCOMPARE(complete.count(), 0);

    mRequester->Send(*mManager, cShowRecallActivationManager::COMPLETED, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(complete.count(), 1);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_ShowRecallActivationClient::secondPendingWhilePendingIsIgnored()
{
    QSignalSpy pending(mClient.get(), &cShowRecallActivationClient::ShowRecallPending);
    RequestRecall();
    cMessageRecorder rack("Other Rack Object");
    rack.Send(*mClient, cShowRecallActivationClient::PENDING_PARAMETER, QByteArray(1, 1));
    mRouter->DeliverPending();
    QCOMPARE(pending.count(), 1);
    // Once granted, the next recall is announced again.
    mClient->ShowRecallActivationReady();
    rack.Send(*mClient, cShowRecallActivationClient::PENDING_PARAMETER, QByteArray(1, 1));
    mRouter->DeliverPending();
    QCOMPARE(pending.count(), 2);
}

void tst_ShowRecallActivationClient::completeWithoutPendingIsIgnored()
{
    QSignalSpy pending(mClient.get(), &cShowRecallActivationClient::ShowRecallPending);
    QSignalSpy complete(mClient.get(), &cShowRecallActivationClient::ShowRecallComplete);
    cMessageRecorder rack("Other Rack Object");
    rack.Send(*mClient, cShowRecallActivationClient::COMPLETE_PARAMETER, QByteArray(1, 1));
    rack.Send(*mClient, cShowRecallActivationClient::PENDING_PARAMETER, QByteArray(1, 1));
    rack.Send(*mClient, cShowRecallActivationClient::COMPLETE_PARAMETER, QByteArray(1, 0));
    rack.Send(*mClient, cShowRecallActivationClient::COMPLETE_PARAMETER, QByteArray(1, 1));
    rack.Send(*mClient, cShowRecallActivationClient::COMPLETE_PARAMETER, QByteArray(1, 1));
    mRouter->DeliverPending();
    QCOMPARE(pending.count(), 1);
    QCOMPARE(complete.count(), 1);
}

void tst_ShowRecallActivationClient::readyWithoutPendingSendsNothing()
{
    cMessageRecorder listener("Pending Listener");
    listener.Subscribe(*mClient, cShowRecallActivationClient::PENDING_PARAMETER, false);
    mRouter->DeliverPending();
    mClient->ShowRecallActivationReady();
    mRouter->DeliverPending();
    QVERIFY(listener.Received(cShowRecallActivationClient::PENDING_PARAMETER).isEmpty());

    RequestRecall();
    mClient->ShowRecallActivationReady();
    mClient->ShowRecallActivationReady();
    mRouter->DeliverPending();
    QCOMPARE(listener.Received(cShowRecallActivationClient::PENDING_PARAMETER), QVector<QByteArray>{QByteArray()});
}

void tst_ShowRecallActivationClient::localPendingNeedsNoMessage()
{
    QSignalSpy pending(mClient.get(), &cShowRecallActivationClient::ShowRecallPending);
    mClient->ShowRecallActivationPending();
    mClient->ShowRecallActivationPending();
    QCOMPARE(pending.count(), 1);
}

void tst_ShowRecallActivationClient::shortMessagesAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("pending") << int(cShowRecallActivationClient::PENDING_PARAMETER);
    QTest::newRow("complete") << int(cShowRecallActivationClient::COMPLETE_PARAMETER);
}

void tst_ShowRecallActivationClient::shortMessagesAreDropped()
{
    QFETCH(int, method);
    QSignalSpy pending(mClient.get(), &cShowRecallActivationClient::ShowRecallPending);
    mClient->ShowRecallActivationPending();
    cMessageRecorder rack("Other Rack Object");
    rack.Send(*mClient, UWORD(method), QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_ShowRecallActivationClient)
#include "tst_ShowRecallActivationClient.moc"
