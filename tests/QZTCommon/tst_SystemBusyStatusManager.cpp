#include "QZTCommon/SystemBusyStatusManager.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemBusyTrigger.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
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

CZ_TEST_GUILESS_MAIN(tst_SystemBusyStatusManager)
#include "tst_SystemBusyStatusManager.moc"
