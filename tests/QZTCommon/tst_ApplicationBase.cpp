#include "Common/Qt/UnixSignalManager.h"
#include "QZTCommon/ApplicationBase.h"
#include "QZTCommon/EventLogServer.h"
#include "QZTCommon/EventLoggerController.h"
#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SyscallThread.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QPointer>
#include <atomic>
#include <memory>

namespace
{
// The least an application adds to the base: the tick callback.
class cTestApplication : public cApplicationBase
{
public:
    void TickEvent() override { ++mTicks; }

    cActionTickDriver* ActionTickDriver() const { return mActionTickDriver; }
    cSyscallThread* SyscallThread() const { return mSyscallThread; }
    cEventLogServer* EventLogServer() const { return mEventLogServer; }
    cEventLoggerController* LoggerController() const { return mEventLoggerController; }
    cUnixSignalManager* UnixSignalManager() const { return mUnixSignalManager; }

    std::atomic<int> mTicks{0};
};

class cEventLogClient : public cNetObject
{
public:
    cEventLogClient() : cNetObject("Event Log Client", cEventLogServer::NUMBER_OF_PARAMETERS) {}
    ~cEventLogClient() override { Unregister(); }
};
} // namespace

class tst_ApplicationBase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsBeforeCreateDoNothing();
    void quitKeepsThreadAndDestructorDeletesIt();
    void destructorWithNothingCreatedDeletesOnlySignalManager();
    void secondLoggerControllerIsTracedAndIgnored();
    void startedTickDriverCallsTickEvent();
    void eventLogServerLinksToClient_data();
    void eventLogServerLinksToClient();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
};

void tst_ApplicationBase::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
}

void tst_ApplicationBase::cleanup()
{
    mRouter.reset();
    mTraces.reset();
}

void tst_ApplicationBase::startsBeforeCreateDoNothing()
{
    cTestApplication application;
    application.StartSyscall();
    application.StartActionTicks();
    application.QuitSyscallAndWait();
    application.LinkEventLogServerToClient("Event Log Client");

    QVERIFY(!application.SyscallThread());
    QVERIFY(!application.ActionTickDriver());
    QVERIFY(!application.EventLogServer());
    QVERIFY(mTraces->Errors().isEmpty());

    // Nothing half-started is left behind: the usual order still works.
    application.CreateSyscallThread();
    application.StartSyscall();
    QVERIFY(application.SyscallThread()->isRunning());
    application.QuitSyscallAndWait();
}

void tst_ApplicationBase::quitKeepsThreadAndDestructorDeletesIt()
{
    auto* application = new cTestApplication;
    application->CreateSyscallThread();
    application->StartSyscall();
    QPointer<cSyscallThread> thread = application->SyscallThread();
    QVERIFY(thread->isRunning());

    application->QuitSyscallAndWait();
    QVERIFY(thread);
    QVERIFY(thread->isFinished());

    delete application;
    QVERIFY(!thread);
}

void tst_ApplicationBase::destructorWithNothingCreatedDeletesOnlySignalManager()
{
    auto* application = new cTestApplication;
    QPointer<cUnixSignalManager> signalManager = application->UnixSignalManager();
    QVERIFY(signalManager);
    QVERIFY(!signalManager->parent());
    QVERIFY(!application->parent());

    delete application;
    QVERIFY(!signalManager);
}

void tst_ApplicationBase::secondLoggerControllerIsTracedAndIgnored()
{
    auto* application = new cTestApplication;
    QPointer<cEventLoggerController> first = new cEventLoggerController;
    QPointer<cEventLoggerController> second = new cEventLoggerController;

    application->SetEventLoggerController(first);
    QCOMPARE(mTraces->CountErrors("EventLoggerController already set!"), 0);
    application->SetEventLoggerController(second);
    QCOMPARE(mTraces->CountErrors("EventLoggerController already set!"), 1);
    QCOMPARE(application->LoggerController(), first.data());

    delete application;
    QVERIFY(!first);
    // The refused one was never taken over.
    QVERIFY(second);
    delete second;
}

void tst_ApplicationBase::startedTickDriverCallsTickEvent()
{
    cTestApplication application;
    application.CreateActionTickDriver();
    QCOMPARE(application.mTicks.load(), 0);

    application.StartActionTicks();
    QTRY_VERIFY(application.mTicks.load() > 0);

    application.DeleteActionTickDriver();
    QVERIFY(!application.ActionTickDriver());
}

void tst_ApplicationBase::eventLogServerLinksToClient_data()
{
    QTest::addColumn<bool>("serverToClient");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<bool>("twoWay");

    for (int parameter : {0x1001, 0x1000, 0x1003, 0x1007, 0x100C, 0x100D})
    {
        QTest::addRow("server 0x%X", parameter) << true << parameter << false;
    }
    for (int parameter : {0x1004, 0x1005})
    {
        QTest::addRow("both 0x%X", parameter) << true << parameter << true;
    }
    for (int parameter : {0x1006, 0x100B})
    {
        QTest::addRow("client 0x%X", parameter) << false << parameter << false;
    }
}

void tst_ApplicationBase::eventLogServerLinksToClient()
{
    QFETCH(bool, serverToClient);
    QFETCH(int, parameter);
    QFETCH(bool, twoWay);

    cEventLogClient client;
    cTestApplication application;
    application.CreateEventLogServer();
    cNetObject* server = gRegistryRouter->FindLocalObject("Event Log Server");
    QVERIFY(server);
    QCOMPARE(static_cast<cNetObject*>(application.EventLogServer()), server);

    application.LinkEventLogServerToClient(client.GetName());
    mRouter->DeliverPending();

    const UWORD method = UWORD(parameter);
    const bool clientSubscribed = serverToClient;
    const bool serverSubscribed = !serverToClient || twoWay;
    QCOMPARE(server->GetNumberOfInformListItems(method), UWORD(clientSubscribed ? 1 : 0));
    QCOMPARE(client.GetNumberOfInformListItems(method), UWORD(serverSubscribed ? 1 : 0));

    application.DeleteEventLogServer();
    QVERIFY(!gRegistryRouter->FindLocalObject("Event Log Server"));
    QVERIFY(mTraces->Errors().isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_ApplicationBase)
#include "tst_ApplicationBase.moc"
