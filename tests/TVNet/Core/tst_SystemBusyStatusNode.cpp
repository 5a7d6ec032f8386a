#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBuilderNorix.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemBusyTrigger.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <cstring>

namespace
{
// Keeps every message it is sent, as (method, data).
class cParameterRecorder : public cNetObject
{
public:
    explicit cParameterRecorder(const char* name) : cNetObject(name, 1) {}
    ~cParameterRecorder() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            mReceived.append(QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength()));
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    QList<QByteArray> mReceived;
};

QByteArray BusyState(int count)
{
    return QByteArray::fromRawData("\x00\x06\x01\x06\x02\x06", 6).mid(2 * count, 2);
}
} // namespace

class tst_SystemBusyStatusNode : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void busyTriggersPublishEveryNewCount();
    void busyAndIdleBeforeDeliveryPublishesNothing();
    void newSubscriberGetsTheLastPublishedCount();
    void destroyedBusyTriggerLowersTheCount();
    void builderIsBusyWhileItMakesLinks();

private:
    void Subscribe(cParameterRecorder& recorder, bool sync);

    QScopedPointer<cRouterFixture> mRouter;
    cParameterRecorder* mRecorder = nullptr;
};

void tst_SystemBusyStatusNode::init()
{
    mRouter.reset(new cRouterFixture);
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    mRecorder = new cParameterRecorder("Busy Recorder");
}

void tst_SystemBusyStatusNode::cleanup()
{
    delete gSystemBuilder;
    gSystemBuilder = nullptr;
    delete mRecorder;
    delete gSystemBusyStatusNode;
    QVERIFY(gSystemBusyStatusNode == nullptr);
    mRouter.reset();
}

void tst_SystemBusyStatusNode::Subscribe(cParameterRecorder& recorder, bool sync)
{
    cTVNetMessage request(10);
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = gSystemBusyStatusNode->GetHandle();
    request.mSource = recorder.GetHandle();
    request.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    request.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    request.SetDataBufferUWORD(recorder.GetHandle(), 2);
    request.SetDataBufferUWORD(PARAMETER_BASE, 4);
    request.SetDataBufferUWORD(cSystemBusyStatusNode::BUSY_STATE_PARAMETER, 6);
    request.SetDataBufferUBYTE(0, 8);
    request.SetDataBufferUBYTE(sync ? 1 : 0, 9);
    gRegistryRouter->PostLocalMessage(request);
    mRouter->DeliverPending();
}

void tst_SystemBusyStatusNode::busyTriggersPublishEveryNewCount()
{
    Subscribe(*mRecorder, false);
    cSystemBusyTrigger first("first");
    cSystemBusyTrigger second("second");
    first.SetTriggerIsBusy(true);
    mRouter->DeliverPending();
    second.SetTriggerIsBusy(true);
    mRouter->DeliverPending();
    QVERIFY(gSystemBusyStatusNode->IsAnyBusy());
    first.SetTriggerIsBusy(false);
    mRouter->DeliverPending();
    second.SetTriggerIsBusy(false);
    mRouter->DeliverPending();
    QVERIFY(!gSystemBusyStatusNode->IsAnyBusy());
    QCOMPARE(mRecorder->mReceived, (QList<QByteArray>{BusyState(1), BusyState(2), BusyState(1), BusyState(0)}));
}

void tst_SystemBusyStatusNode::busyAndIdleBeforeDeliveryPublishesNothing()
{
    Subscribe(*mRecorder, false);
    cSystemBusyTrigger trigger("quick");
    trigger.SetTriggerIsBusy(true);
    trigger.SetTriggerIsBusy(false);
    // Setting the same flag again is no change at all.
    trigger.SetTriggerIsBusy(false);
    mRouter->DeliverPending();
    QVERIFY(mRecorder->mReceived.isEmpty());
}

void tst_SystemBusyStatusNode::newSubscriberGetsTheLastPublishedCount()
{
    cSystemBusyTrigger trigger("held");
    trigger.SetTriggerIsBusy(true);
    mRouter->DeliverPending();
    Subscribe(*mRecorder, true);
    QCOMPARE(mRecorder->mReceived, QList<QByteArray>{BusyState(1)});
}

void tst_SystemBusyStatusNode::destroyedBusyTriggerLowersTheCount()
{
    Subscribe(*mRecorder, false);
    {
        cSystemBusyTrigger trigger("short-lived");
        trigger.SetTriggerIsBusy(true);
        mRouter->DeliverPending();
    }
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->mReceived, (QList<QByteArray>{BusyState(1), BusyState(0)}));
}

void tst_SystemBusyStatusNode::builderIsBusyWhileItMakesLinks()
{
    auto* builder = new cSystemBuilderNorix(nullptr);
    SetSystemBuilder(builder);
    QCOMPARE(QString(builder->GetName()), QString("Norix System Builder"));
    Subscribe(*mRecorder, false);
    cParameterRecorder source("Link Source");
    cParameterRecorder destination("Link Destination");

    sParameterLinkingCommand command;
    std::strcpy(command.mSourcePath, "Link Source");
    std::strcpy(command.mDestinationPath, "Link Destination");
    command.mSourceParam = PARAMETER_BASE;
    command.mDestParam = PARAMETER_BASE;
    builder->AddLinkCommandToList(command, false);
    QVERIFY(builder->IsThisBusy());
    mRouter->DeliverPending();

    QVERIFY(!builder->IsThisBusy());
    QCOMPARE(source.GetNumberOfInformListItems(PARAMETER_BASE), UWORD(1));
    QCOMPARE(mRecorder->mReceived, (QList<QByteArray>{BusyState(1), BusyState(0)}));
}

CZ_TEST_GUILESS_MAIN(tst_SystemBusyStatusNode)
#include "tst_SystemBusyStatusNode.moc"
