#include "QZTCommon/SystemBusyStatusManager.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemBusyTrigger.h"
#include "TVNet/Core/SystemMethods.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TraceCapture.h"

class tst_SystemBusyStatusManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void assignmentsLinkTheNodeToTheLocalManagerBothWays();
    void nodeReportsReachTheManager();
    void removingTheAssignmentsForgetsTheNode();
    void reportFromAnImpossibleConnectionIsDropped();
    void longerHoldWinsAndRunsOutOnTheTick();
    void lostConnectionOfABusyNodeEndsTheBusyAtOnce();
    void idleNodeThatDisconnectsIsDroppedSilently();
    void newSubscribersGetTheReportAndTheHold();
    void removalNamingAnImpossibleConnectionIsIgnored();
    void localNodeCountsBeforeItsReportArrives();

private:
    QScopedPointer<cRouterFixture> mRouter;
    cSystemBusyStatusManager* mManager = nullptr;
};

void tst_SystemBusyStatusManager::init()
{
    mRouter.reset(new cRouterFixture(true));
    mManager = new cSystemBusyStatusManager;
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
}

void tst_SystemBusyStatusManager::cleanup()
{
    delete gSystemBusyStatusNode;
    delete mManager;
    mRouter.reset();
}

void tst_SystemBusyStatusManager::assignmentsLinkTheNodeToTheLocalManagerBothWays()
{
    gSystemBusyStatusNode->CreateAssignments("", 0);
    mRouter->DeliverPending();
    QCOMPARE(gSystemBusyStatusNode->GetNumberOfInformListItems(cSystemBusyStatusNode::BUSY_STATE_PARAMETER), UWORD(1));
    QCOMPARE(mManager->GetNumberOfInformListItems(cSystemBusyStatusManager::NODE_REPORT_PARAMETER), UWORD(1));
    // The synchronised link delivers the node's state at once.
    QCOMPARE(mManager->GetDeviceType(0), ULONG(SYSTEM_BUSY_DEVICE_EDITOR));
    QCOMPARE(int(mManager->GetDeviceBusyCount(0)), 0);
    QVERIFY(!mManager->IsAnyBusy());
}

void tst_SystemBusyStatusManager::nodeReportsReachTheManager()
{
    gSystemBusyStatusNode->CreateAssignments("", 0);
    mRouter->DeliverPending();
    cSystemBusyTrigger trigger("storing");
    trigger.SetTriggerIsBusy(true);
    mRouter->DeliverPending();
    QVERIFY(mManager->IsAnyBusy());
    QCOMPARE(int(mManager->GetDeviceBusyCount(0)), 1);
    trigger.SetTriggerIsBusy(false);
    mRouter->DeliverPending();
    QVERIFY(!mManager->IsAnyBusy());
}

void tst_SystemBusyStatusManager::removingTheAssignmentsForgetsTheNode()
{
    gSystemBusyStatusNode->CreateAssignments("", 0);
    mRouter->DeliverPending();
    gSystemBusyStatusNode->CreateAssignments("", 1);
    mRouter->DeliverPending();
    QCOMPARE(gSystemBusyStatusNode->GetNumberOfInformListItems(cSystemBusyStatusNode::BUSY_STATE_PARAMETER), UWORD(0));
    QCOMPARE(mManager->GetNumberOfInformListItems(cSystemBusyStatusManager::NODE_REPORT_PARAMETER), UWORD(0));
    QCOMPARE(mManager->GetDeviceType(0), ULONG(0));
}

void tst_SystemBusyStatusManager::reportFromAnImpossibleConnectionIsDropped()
{
    cTraceCapture traces;
    cTVNetMessage report(2);
    report.mConnectionId = 71;
    report.mMethod = cSystemBusyStatusManager::NODE_REPORT_PARAMETER;
    report.SetDataBufferUBYTE(1, 0);
    report.SetDataBufferUBYTE(6, 1);
    mManager->EntrypointMessage(report);
    QVERIFY(!mManager->IsAnyBusy());
    QCOMPARE(traces.CountErrors("Bad busy report"), 1);

    cTVNetMessage shortReport(1);
    shortReport.mConnectionId = 3;
    shortReport.mMethod = cSystemBusyStatusManager::NODE_REPORT_PARAMETER;
    mManager->EntrypointMessage(shortReport);
    QCOMPARE(mManager->GetDeviceType(3), ULONG(0));
    QCOMPARE(traces.CountErrors("Bad busy report"), 2);
}

namespace
{
QByteArray Report(std::initializer_list<int> bytes)
{
    QByteArray report;
    for (const int byte : bytes)
    {
        report.append(char(byte));
    }
    return report;
}

void SendNodeReport(cSystemBusyStatusManager& manager, UWORD connectionId, UBYTE count)
{
    cTVNetMessage report(2);
    report.mConnectionId = connectionId;
    report.mSource = 0x4000;
    report.mMethod = cSystemBusyStatusManager::NODE_REPORT_PARAMETER;
    report.SetDataBufferUBYTE(count, 0);
    report.SetDataBufferUBYTE(6, 1);
    manager.EntrypointMessage(report);
}
} // namespace

void tst_SystemBusyStatusManager::longerHoldWinsAndRunsOutOnTheTick()
{
    cMessageRecorder client("Busy Client");
    cMessageRecorder listener("Busy Listener");
    listener.Subscribe(*mManager, cSystemBusyStatusManager::BUSY_REPORT_PARAMETER, false);
    listener.Subscribe(*mManager, cSystemBusyStatusManager::BUSY_HOLD_PARAMETER, false);
    mRouter->DeliverPending();
    client.Send(*mManager, cSystemBusyStatusManager::BUSY_HOLD_PARAMETER, Word(150));
    client.Send(*mManager, cSystemBusyStatusManager::BUSY_HOLD_PARAMETER, Word(100));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetBusyHoldTicks(), UWORD(150));
    QVERIFY(mManager->IsAnyBusy());
    QCOMPARE(listener.Received(cSystemBusyStatusManager::BUSY_REPORT_PARAMETER), QVector<QByteArray>{Report({0, 1})});
    // Every hold is passed on, the shorter one too.
    QCOMPARE(listener.Received(cSystemBusyStatusManager::BUSY_HOLD_PARAMETER),
             (QVector<QByteArray>{Word(150), Word(100)}));
    for (int tick = 0; tick < 149; ++tick)
    {
        mManager->ActionTick();
    }
    mRouter->DeliverPending();
    QVERIFY(mManager->IsAnyBusy());
    QCOMPARE(listener.Received(cSystemBusyStatusManager::BUSY_REPORT_PARAMETER).size(), 1);
    mManager->ActionTick();
    mRouter->DeliverPending();
    QVERIFY(!mManager->IsAnyBusy());
    QCOMPARE(listener.Received(cSystemBusyStatusManager::BUSY_REPORT_PARAMETER),
             (QVector<QByteArray>{Report({0, 1}), Report({0, 0})}));
    mManager->ActionTick();
    QCOMPARE(mManager->GetBusyHoldTicks(), UWORD(0));

    cTraceCapture traces;
    client.Send(*mManager, cSystemBusyStatusManager::BUSY_HOLD_PARAMETER, QByteArray(1, 9));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetBusyHoldTicks(), UWORD(0));
    QCOMPARE(traces.CountErrors("Busy hold message too short"), 1);
}

void tst_SystemBusyStatusManager::lostConnectionOfABusyNodeEndsTheBusyAtOnce()
{
    cMessageRecorder listener("Busy Listener");
    listener.Subscribe(*mManager, cSystemBusyStatusManager::BUSY_REPORT_PARAMETER, false);
    mRouter->DeliverPending();
    SendNodeReport(*mManager, 5, 2);
    QVERIFY(mManager->IsAnyBusy());
    mManager->ConnectionTerminated(5, false);
    mRouter->DeliverPending();
    QVERIFY(!mManager->IsAnyBusy());
    QCOMPARE(listener.Received(cSystemBusyStatusManager::BUSY_REPORT_PARAMETER),
             (QVector<QByteArray>{Report({1, 1, 5, 2, 6}), Report({0, 0})}));
}

void tst_SystemBusyStatusManager::idleNodeThatDisconnectsIsDroppedSilently()
{
    cMessageRecorder listener("Busy Listener");
    listener.Subscribe(*mManager, cSystemBusyStatusManager::BUSY_REPORT_PARAMETER, false);
    mRouter->DeliverPending();
    SendNodeReport(*mManager, 7, 0);
    mManager->ConnectionTerminated(7, false);
    SendNodeReport(*mManager, 8, 1);
    mRouter->DeliverPending();
    QCOMPARE(listener.Received(cSystemBusyStatusManager::BUSY_REPORT_PARAMETER),
             (QVector<QByteArray>{Report({1, 0, 7, 0, 6}), Report({1, 1, 8, 1, 6})}));
}

void tst_SystemBusyStatusManager::newSubscribersGetTheReportAndTheHold()
{
    cMessageRecorder listener("Busy Listener");
    listener.Subscribe(*mManager, cSystemBusyStatusManager::BUSY_REPORT_PARAMETER, true);
    mRouter->DeliverPending();
    QCOMPARE(listener.Received(cSystemBusyStatusManager::BUSY_REPORT_PARAMETER), QVector<QByteArray>{Report({0, 0})});

    cMessageRecorder client("Busy Client");
    client.Send(*mManager, cSystemBusyStatusManager::BUSY_HOLD_PARAMETER, Word(40));
    mRouter->DeliverPending();
    mManager->ActionTick();
    cMessageRecorder late("Late Listener");
    late.Subscribe(*mManager, cSystemBusyStatusManager::BUSY_HOLD_PARAMETER, true);
    mRouter->DeliverPending();
    QCOMPARE(late.Received(cSystemBusyStatusManager::BUSY_HOLD_PARAMETER), QVector<QByteArray>{Word(39)});
}

void tst_SystemBusyStatusManager::removalNamingAnImpossibleConnectionIsIgnored()
{
    SendNodeReport(*mManager, 70, 1);
    cTraceCapture traces;
    for (const UWORD connection : {UWORD(71), UWORD(0xFFFF)})
    {
        cTVNetMessage removal(8);
        removal.mConnectionId = 0;
        removal.mMethod = M_OBJECT_REMOVE_FROM_INFORM_LIST;
        removal.SetDataBufferUWORD(connection, 0);
        removal.SetDataBufferUWORD(cSystemBusyStatusManager::NODE_REPORT_PARAMETER, 6);
        mManager->EntrypointMessage(removal);
    }
    QCOMPARE(traces.CountErrors("out of range"), 2);
    QCOMPARE(int(mManager->GetDeviceBusyCount(70)), 1);
    QVERIFY(mManager->IsAnyBusy());
}

void tst_SystemBusyStatusManager::localNodeCountsBeforeItsReportArrives()
{
    gSystemBusyStatusNode->CreateAssignments("", 0);
    mRouter->DeliverPending();
    cSystemBusyTrigger trigger("storing");
    trigger.SetTriggerIsBusy(true);
    // The node's report is still queued.
    QCOMPARE(int(mManager->GetDeviceBusyCount(0)), 0);
    QVERIFY(mManager->IsAnyBusy());
    trigger.SetTriggerIsBusy(false);
    mRouter->DeliverPending();
}

CZ_TEST_GUILESS_MAIN(tst_SystemBusyStatusManager)
#include "tst_SystemBusyStatusManager.moc"
