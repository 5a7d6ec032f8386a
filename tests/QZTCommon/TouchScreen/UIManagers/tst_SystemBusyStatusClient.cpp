#include "QZTCommon/SystemBusyStatusManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace
{
// Stands in for the rack's busy status manager: publishes busy reports and
// records the holds the screens ask for.
class cFakeBusyManager : public cNetObject
{
public:
    cFakeBusyManager() : cNetObject("System Busy Status Manager", 3) {}
    ~cFakeBusyManager() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == cSystemBusyStatusClient::MANAGER_HOLD_PARAMETER)
        {
            mHolds.append(message.GetLength() >= 2 ? int(message.GetDataBufferUWORD(0)) : -1);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    // [count, overall busy, then count entries of three bytes]
    void Report(const QByteArray& bytes) { Publish(cSystemBusyStatusClient::MANAGER_REPORT_PARAMETER, bytes); }
    void Report(bool busy) { Report(QByteArray::fromHex(busy ? "0101000106" : "0100000006")); }
    // Another screen's hold, passed on by the manager.
    void Hold(UWORD ticks)
    {
        Publish(cSystemBusyStatusClient::MANAGER_HOLD_PARAMETER,
                QByteArray::fromHex(QByteArray::number(ticks, 16).rightJustified(4, '0')));
    }

    QList<int> mHolds;

private:
    void Publish(UWORD method, const QByteArray& bytes)
    {
        cTVNetMessage message(UWORD(bytes.size()));
        for (int i = 0; i < bytes.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(bytes[i]), UWORD(i));
        }
        message.mConnectionId = INVALID_CONNECTION_ID;
        message.mDestination = INVALID_HANDLE;
        message.mSource = mHandle;
        message.mMethod = method;
        InformOtherObjects(message);
    }
};
} // namespace

// The busy client against a stand-in manager; the client's signals come on
// this thread, since the test delivers the messages.
class tst_SystemBusyStatusClient : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void busyReportEntersAtOnceAndIdleLeavesASecondLater();
    void ownBusyRequestHoldsTheSystemAndHandsOverToTheReport();
    void leavingBusyWhileTheBuilderIsBusyIsRefused();
    void anotherScreensHoldMakesThisScreenBusy();
    void reportEntriesAreKept();
    void malformedReportsAreDropped_data();
    void malformedReportsAreDropped();
    void realManagerHoldsTheSystemForTheTicksAsked();

private:
    QTimer* ExitTimer() const { return mClient->findChild<QTimer*>(); }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cFakeBusyManager> mManager;
    std::unique_ptr<cSystemBusyStatusClient> mClient;
};

void tst_SystemBusyStatusClient::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mManager = std::make_unique<cFakeBusyManager>();
    mClient = std::make_unique<cSystemBusyStatusClient>();
    QCOMPARE(QByteArray(mClient->GetName()), QByteArray("TouchScreen Busy Status Client"));
    mClient->CreateAssignments("");
    mRouter->DeliverPending();
}

void tst_SystemBusyStatusClient::cleanup()
{
    mClient.reset();
    mManager.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_SystemBusyStatusClient::busyReportEntersAtOnceAndIdleLeavesASecondLater()
{
    QSignalSpy changed(mClient.get(), &cSystemBusyStatusClient::SystemBusyChanged);
    QSignalSpy updated(mClient.get(), &cSystemBusyStatusClient::SystemBusyStatesUpdated);
    mManager->Report(true);
    mRouter->DeliverPending();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QVERIFY(mClient->property("SystemBusy").toBool());
    QVERIFY(!ExitTimer()->isActive());

    mManager->Report(false);
    mRouter->DeliverPending();
    QCOMPARE(changed.count(), 1);
    QVERIFY(ExitTimer()->isActive());
    QCOMPARE(ExitTimer()->interval(), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 10000);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    QCOMPARE(updated.count(), 2);
    QVERIFY(mManager->mHolds.isEmpty());
}

void tst_SystemBusyStatusClient::ownBusyRequestHoldsTheSystemAndHandsOverToTheReport()
{
    QSignalSpy changed(mClient.get(), &cSystemBusyStatusClient::SystemBusyChanged);
    mClient->SetSystemBusy(true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(ExitTimer()->isActive());
    QCOMPARE(ExitTimer()->interval(), 5000);
    mRouter->DeliverPending();
    QCOMPARE(mManager->mHolds, QList<int>{150});

    // The manager's report of the hold takes the exit over.
    mManager->Report(true);
    mRouter->DeliverPending();
    QVERIFY(!ExitTimer()->isActive());
    mManager->Report(false);
    mRouter->DeliverPending();
    QCOMPARE(ExitTimer()->interval(), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 10000);
    QVERIFY(!mClient->IsSystemBusy());
}

void tst_SystemBusyStatusClient::leavingBusyWhileTheBuilderIsBusyIsRefused()
{
    QSignalSpy changed(mClient.get(), &cSystemBusyStatusClient::SystemBusyChanged);
    mManager->Report(true);
    mRouter->DeliverPending();
    mClient->setProperty("SystemBusy", false);
    QVERIFY(mClient->IsSystemBusy());
    QCOMPARE(changed.count(), 1);
    mManager->Report(false);
    mRouter->DeliverPending();
    QTRY_VERIFY_WITH_TIMEOUT(!mClient->IsSystemBusy(), 10000);
}

void tst_SystemBusyStatusClient::anotherScreensHoldMakesThisScreenBusy()
{
    QSignalSpy manual(mClient.get(), &cSystemBusyStatusClient::ManualEnterBusy);
    mManager->Hold(150);
    mRouter->DeliverPending();
    QVERIFY(mClient->IsSystemBusy());
    QCOMPARE(manual.count(), 1);
    QCOMPARE(ExitTimer()->interval(), 5000);
    // Its own hold is not sent back to the manager.
    QVERIFY(mManager->mHolds.isEmpty());
}

void tst_SystemBusyStatusClient::reportEntriesAreKept()
{
    mManager->Report(QByteArray::fromHex("020103010606000a"));
    mRouter->DeliverPending();
    const QList<cSystemBusyStatusClient::sBusyEntry> entries = mClient->GetBusyEntries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(int(entries[0].mConnection), 3);
    QCOMPARE(int(entries[0].mBusy), 1);
    QCOMPARE(int(entries[0].mDevice), 6);
    QCOMPARE(int(entries[1].mConnection), 6);
    QCOMPARE(int(entries[1].mBusy), 0);
    QCOMPARE(int(entries[1].mDevice), 10);
    QVERIFY(mClient->IsSystemBusy());
}

void tst_SystemBusyStatusClient::malformedReportsAreDropped_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("trace");
    QTest::newRow("empty") << QByteArray() << "Short parameter message dropped";
    QTest::newRow("count only") << QByteArray::fromHex("00") << "Short parameter message dropped";
    QTest::newRow("entry missing") << QByteArray::fromHex("0201030106") << "Busy report of 2 entries dropped";
    QTest::newRow("entry cut") << QByteArray::fromHex("01010301") << "Busy report of 1 entries dropped";
    QTest::newRow("count 255") << QByteArray::fromHex("ff01") << "Busy report of 255 entries dropped";
}

void tst_SystemBusyStatusClient::malformedReportsAreDropped()
{
    QFETCH(QByteArray, report);
    QFETCH(QString, trace);
    QSignalSpy updated(mClient.get(), &cSystemBusyStatusClient::SystemBusyStatesUpdated);
    mManager->Report(report);
    // A good report after the bad one shows the bad one changed nothing.
    mManager->Report(QByteArray::fromHex("0000"));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QCOMPARE(updated.count(), 1);
    QVERIFY(!mClient->IsSystemBusy());
    QVERIFY(mClient->GetBusyEntries().isEmpty());
}

void tst_SystemBusyStatusClient::realManagerHoldsTheSystemForTheTicksAsked()
{
    mClient.reset();
    mManager.reset();
    cSystemBusyStatusManager manager;
    mClient = std::make_unique<cSystemBusyStatusClient>();
    mClient->CreateAssignments("");
    mRouter->DeliverPending();
    QSignalSpy changed(mClient.get(), &cSystemBusyStatusClient::SystemBusyChanged);
    mClient->SetSystemBusy(true);
    mRouter->DeliverPending();
    QCOMPARE(manager.GetBusyHoldTicks(), cSystemBusyStatusClient::HOLD_TICKS);
    // The manager's busy report of the hold took the exit over.
    QVERIFY(!ExitTimer()->isActive());
    for (int tick = 0; tick < cSystemBusyStatusClient::HOLD_TICKS; ++tick)
    {
        manager.ActionTick();
    }
    mRouter->DeliverPending();
    QCOMPARE(ExitTimer()->interval(), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 10000);
    QVERIFY(!mClient->IsSystemBusy());
    mClient.reset();
}

CZ_TEST_GUILESS_MAIN(tst_SystemBusyStatusClient)
#include "tst_SystemBusyStatusClient.moc"
