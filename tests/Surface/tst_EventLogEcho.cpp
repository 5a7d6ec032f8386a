#include "Surface/Core/EventLogEcho.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

// An event-log echo: passes the event log's messages on and asks for a resync
// when a subscriber links to the events.
class tst_EventLogEcho : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eventLogMessagesArePassedOn();
    void subscribingToTheEventsRequestsASync();
    void otherSubscriptionsAreTracedAndRequestNothing();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cEventLogEcho> mEcho;
    std::unique_ptr<cMessageRecorder> mServer;
    std::unique_ptr<cMessageRecorder> mViewer;
};

void tst_EventLogEcho::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mEcho = std::make_unique<cEventLogEcho>("Test Event Log Echo");
    mServer = std::make_unique<cMessageRecorder>("Test Event Log Server");
    mViewer = std::make_unique<cMessageRecorder>("Test Event Log Viewer");
    mServer->Subscribe(*mEcho, cEventLogEcho::P_REQUEST_SYNC, false);
    mRouter->DeliverPending();
}

void tst_EventLogEcho::cleanup()
{
    mViewer.reset();
    mServer.reset();
    mEcho.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_EventLogEcho::eventLogMessagesArePassedOn()
{
    mViewer->Subscribe(*mEcho, 0x1000, false);
    mViewer->Subscribe(*mEcho, 0x1007, false);
    mRouter->DeliverPending();
    mServer->Send(*mEcho, 0x1000, "first");
    mServer->Send(*mEcho, 0x1007, "last");
    mRouter->DeliverPending();
    QCOMPARE(mViewer->Received(0x1000), QVector<QByteArray>{"first"});
    QCOMPARE(mViewer->Received(0x1007), QVector<QByteArray>{"last"});
}

void tst_EventLogEcho::subscribingToTheEventsRequestsASync()
{
    mViewer->Subscribe(*mEcho, 0x1002, true);
    mRouter->DeliverPending();
    QCOMPARE(mServer->Received(cEventLogEcho::P_REQUEST_SYNC), QVector<QByteArray>{QByteArray()});
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_EventLogEcho::otherSubscriptionsAreTracedAndRequestNothing()
{
    mViewer->Subscribe(*mEcho, 0x1003, true);
    mViewer->Subscribe(*mEcho, 0x1001, true);
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("UpdateNewObject method undefined"), 1);
    // Only the subscription to 0x1001 asked for one.
    QCOMPARE(mServer->Received(cEventLogEcho::P_REQUEST_SYNC).size(), 1);
}

CZ_TEST_GUILESS_MAIN(tst_EventLogEcho)
#include "tst_EventLogEcho.moc"
