#include "QZTCommon/ShowRecallActivationManager.h"
#include "QZTCommon/SystemBusyStatusManager.h"
#include "QZTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "TVNet/Core/SystemBusyStatusNode.h"

#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

class tst_RemoteConnectionManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unconnectedStateServesTheLocalSystem();
    void unconnectedStateWithoutAManagerIsReported();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    cRecordingBuilder* mBuilder = nullptr;
    std::unique_ptr<cSystemBusyStatusManager> mBusy;
    std::unique_ptr<cShowRecallActivationManager> mShowRecall;
};

void tst_RemoteConnectionManager::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
    mBusy = std::make_unique<cSystemBusyStatusManager>();
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    mShowRecall = std::make_unique<cShowRecallActivationManager>(mBusy.get());
}

void tst_RemoteConnectionManager::cleanup()
{
    mShowRecall.reset();
    delete gSystemBusyStatusNode;
    gSystemBusyStatusNode = nullptr;
    mBusy.reset();
    mRouter.reset();
    mBuilder = nullptr;
}

void tst_RemoteConnectionManager::unconnectedStateServesTheLocalSystem()
{
    cRemoteConnectionManager manager(nullptr);
    manager.SetShowRecallActivationManager(mShowRecall.get());
    mShowRecall->SetEditorMode(true, "Rack/", false);
    const int before = mBuilder->mCommands.size();
    manager.EnterUnconnectedState();
    QVERIFY(!mShowRecall->IsEditorMode());
    QCOMPARE(manager.GetConnectionState(), cRemoteConnectionManager::UNCONNECTED);
    QCOMPARE(mBuilder->Links(before), QStringList{Describe("System Busy Node", 0x1000, "System Busy Status Manager",
                                                           0x1000, true, true, false)});
}

void tst_RemoteConnectionManager::unconnectedStateWithoutAManagerIsReported()
{
    cTraceCapture traces;
    cRemoteConnectionManager manager(nullptr);
    manager.EnterUnconnectedState();
    QCOMPARE(traces.CountErrors("mShowRecallActivationManager should not be NULL!"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_RemoteConnectionManager)
#include "tst_RemoteConnectionManager.moc"
