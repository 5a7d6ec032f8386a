#include "QZTCommon/ShowRecallActivationManager.h"
#include "QZTCommon/SystemBusyStatusManager.h"
#include "TouchScreen/Core/ShowRecallActivationClient.h"
#include "TouchScreen/Core/SystemBusyStatusClient.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"

#include <QSignalSpy>

#include <memory>

namespace
{
QByteArray Word(UWORD value)
{
    QByteArray bytes;
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
    return bytes;
}
} // namespace

// The touch screen's clients on real links to the local managers.
class tst_ShowRecallActivationClient : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clientGrantsAndHearsTheEnd();
    void busyClientHoldsTheSystemBusy();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cSystemBusyStatusManager> mBusy;
    std::unique_ptr<cShowRecallActivationManager> mManager;
    std::unique_ptr<cShowRecallActivationClient> mClient;
    std::unique_ptr<cSystemBusyStatusClient> mBusyClient;
};

void tst_ShowRecallActivationClient::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mBusy = std::make_unique<cSystemBusyStatusManager>();
    mManager = std::make_unique<cShowRecallActivationManager>(mBusy.get());
    mClient = std::make_unique<cShowRecallActivationClient>();
    mBusyClient = std::make_unique<cSystemBusyStatusClient>();
    mClient->CreateAssignments("");
    mBusyClient->CreateAssignments("");
    mRouter->DeliverPending();
}

void tst_ShowRecallActivationClient::cleanup()
{
    mBusyClient.reset();
    mClient.reset();
    mManager.reset();
    mBusy.reset();
    mRouter.reset();
}

void tst_ShowRecallActivationClient::clientGrantsAndHearsTheEnd()
{
    QSignalSpy pending(mClient.get(), &cShowRecallActivationClient::ShowRecallPending);
    QSignalSpy complete(mClient.get(), &cShowRecallActivationClient::ShowRecallComplete);
    cMessageRecorder requester("Show File Manager");
    requester.Subscribe(*mManager, cShowRecallActivationManager::GO_AHEAD, false);
    mRouter->DeliverPending();
    requester.Send(*mManager, cShowRecallActivationManager::REQUEST, Word(0x100A));
    mRouter->DeliverPending();
    QCOMPARE(requester.Received(0x100A), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(pending.count(), 1);
    QVERIFY(requester.Received(cShowRecallActivationManager::GO_AHEAD).isEmpty());

    mClient->ShowRecallActivationReady();
    mRouter->DeliverPending();
    QCOMPARE(requester.Received(cShowRecallActivationManager::GO_AHEAD).size(), 1);
    QCOMPARE(complete.count(), 0);

    requester.Send(*mManager, cShowRecallActivationManager::COMPLETED, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(complete.count(), 1);
}

void tst_ShowRecallActivationClient::busyClientHoldsTheSystemBusy()
{
    QVERIFY(!mBusyClient->IsSystemBusy());
    mBusyClient->SetSystemBusy(true);
    mRouter->DeliverPending();
    QCOMPARE(mBusy->GetBusyHoldTicks(), cSystemBusyStatusClient::HOLD_TICKS);
    QVERIFY(mBusyClient->IsSystemBusy());
    for (int tick = 0; tick < cSystemBusyStatusClient::HOLD_TICKS; ++tick)
    {
        mBusy->ActionTick();
    }
    mRouter->DeliverPending();
    QVERIFY(!mBusyClient->IsSystemBusy());
}

CZ_TEST_GUILESS_MAIN(tst_ShowRecallActivationClient)
#include "tst_ShowRecallActivationClient.moc"
