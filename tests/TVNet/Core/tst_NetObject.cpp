#include "TVNet/Core/RegistryRouter.h"

#include "RouterFixture.h"
#include "TestObjects.h"
#include "TraceCapture.h"
#include "TestMain.h"

#include <memory>

namespace
{
cTVNetMessage SubscribeRequest(UWORD method, const cNetObject& publisher, UWORD subscriberConnection,
                               UWORD subscriberHandle, UWORD subscriberMethod, UWORD parameterMethod,
                               bool datagram = false, bool synchronise = false)
{
    cTVNetMessage message(10);
    message.mConnectionId = 0;
    message.mDestination = publisher.GetHandle();
    message.mSource = subscriberHandle;
    message.mMethod = method;
    message.SetDataBufferUWORD(subscriberConnection, 0);
    message.SetDataBufferUWORD(subscriberHandle, 2);
    message.SetDataBufferUWORD(subscriberMethod, 4);
    message.SetDataBufferUWORD(parameterMethod, 6);
    message.SetDataBufferUBYTE(datagram ? 1 : 0, 8);
    message.SetDataBufferUBYTE(synchronise ? 1 : 0, 9);
    return message;
}

void Subscribe(const cNetObject& publisher, const cNetObject& subscriber, UWORD parameterMethod,
               UWORD subscriberMethod, bool synchronise = false, bool datagram = false)
{
    gRegistryRouter->PostLocalMessage(SubscribeRequest(M_OBJECT_ADD_TO_INFORM_LIST, publisher, 0,
                                                       subscriber.GetHandle(), subscriberMethod, parameterMethod,
                                                       datagram, synchronise));
}

// A parameter message as a subscriber sends it to the publisher.
cTVNetMessage Change(const cNetObject& from, const cNetObject& to, UWORD method, UWORD value)
{
    cTVNetMessage message(2);
    message.mConnectionId = 0;
    message.mSource = from.GetHandle();
    message.mDestination = to.GetHandle();
    message.mMethod = method;
    message.SetDataBufferUWORD(value, 0);
    return message;
}
} // namespace

class tst_NetObject : public QObject
{
    Q_OBJECT
private slots:
    void init() { mRouter = std::make_unique<cRouterFixture>(); }
    void cleanup() { mRouter.reset(); }

    void subscribingTwiceKeepsOneItemAndOneReference();
    void deleteListCountsSubscriptionsPerPublisher();
    void changeReachesEverySubscriberButItsSender();
    void synchronisedSubscriptionGetsTheCurrentValueOnce();
    void datagramSubscriptionOfALocalObjectGoesThroughTheBuffer();
    void deletingASubscriberClearsItFromEveryParameter();
    void terminatedConnectionDropsOnlyItsItems();
    void updatesTheBaseCannotApplyAreAnsweredWithFail_data();
    void updatesTheBaseCannotApplyAreAnsweredWithFail();
    void outOfRangeSubscriptionIsRefused();
    void shortSubscriptionRequestIsRefused();
    void unknownMethodIsTraced();
    void forgottenUnregisterIsCaughtByTheBase();

private:
    std::unique_ptr<cRouterFixture> mRouter;
};

void tst_NetObject::subscribingTwiceKeepsOneItemAndOneReference()
{
    cRecordingObject publisher("Publisher", 4);
    cRecordingObject subscriber("Subscriber", 4);
    Subscribe(publisher, subscriber, 0x1002, 0x1003);
    Subscribe(publisher, subscriber, 0x1002, 0x1003);
    mRouter->DeliverPending();
    QCOMPARE(publisher.GetNumberOfInformListItems(0x1002), UWORD(1));
    QCOMPARE(subscriber.GetDeleteListReferenceCount(0, publisher.GetHandle()), UWORD(1));
}

void tst_NetObject::deleteListCountsSubscriptionsPerPublisher()
{
    cRecordingObject publisher("Publisher", 4);
    cRecordingObject subscriber("Subscriber", 4);
    Subscribe(publisher, subscriber, 0x1000, 0x1000);
    Subscribe(publisher, subscriber, 0x1001, 0x1001);
    mRouter->DeliverPending();
    QCOMPARE(subscriber.GetDeleteListReferenceCount(0, publisher.GetHandle()), UWORD(2));

    gRegistryRouter->PostLocalMessage(
        SubscribeRequest(M_OBJECT_REMOVE_FROM_INFORM_LIST, publisher, 0, subscriber.GetHandle(), 0x1000, 0x1000));
    mRouter->DeliverPending();
    QCOMPARE(publisher.GetNumberOfInformListItems(0x1000), UWORD(0));
    QCOMPARE(subscriber.GetDeleteListReferenceCount(0, publisher.GetHandle()), UWORD(1));
}

void tst_NetObject::changeReachesEverySubscriberButItsSender()
{
    cRecordingObject publisher("Publisher", 4);
    cRecordingObject first("First", 4);
    cRecordingObject second("Second", 4);
    cRecordingObject third("Third", 4);
    for (cRecordingObject* subscriber : {&first, &second, &third})
    {
        Subscribe(publisher, *subscriber, 0x1002, 0x1000);
    }
    mRouter->DeliverPending();

    gRegistryRouter->PostLocalMessage(Change(second, publisher, 0x1002, 42));
    mRouter->DeliverPending();
    QCOMPARE(publisher.Value(0x1002), UWORD(42));
    QCOMPARE(first.Value(0x1000), UWORD(42));
    QCOMPARE(third.Value(0x1000), UWORD(42));
    QVERIFY(second.mReceived.isEmpty());

    publisher.ChangeLocally(0x1002, 7);
    mRouter->DeliverPending();
    QCOMPARE(first.Value(0x1000), UWORD(7));
    QCOMPARE(second.Value(0x1000), UWORD(7));
    QCOMPARE(third.Value(0x1000), UWORD(7));
}

void tst_NetObject::synchronisedSubscriptionGetsTheCurrentValueOnce()
{
    cRecordingObject publisher("Publisher", 4);
    cRecordingObject subscriber("Subscriber", 4);
    publisher.mValues[2] = 0x1234;
    Subscribe(publisher, subscriber, 0x1002, 0x1000, true);
    Subscribe(publisher, subscriber, 0x1002, 0x1000, true);
    mRouter->DeliverPending();
    QCOMPARE(subscriber.mReceived.size(), 1);
    QCOMPARE(subscriber.mReceived.first().mSource, publisher.GetHandle());
    QCOMPARE(subscriber.Value(0x1000), UWORD(0x1234));
}

void tst_NetObject::datagramSubscriptionOfALocalObjectGoesThroughTheBuffer()
{
    cRecordingObject publisher("Publisher", 1);
    cRecordingObject subscriber("Subscriber", 1);
    Subscribe(publisher, subscriber, 0x1000, 0x1000, false, true);
    mRouter->DeliverPending();
    publisher.ChangeLocally(0x1000, 5);
    QCOMPARE(mRouter->Buffered(), ULONG(1));
    mRouter->DeliverPending();
    QCOMPARE(subscriber.Value(0x1000), UWORD(5));
}

void tst_NetObject::deletingASubscriberClearsItFromEveryParameter()
{
    cRecordingObject publisher("Publisher", 4);
    auto subscriber = std::make_unique<cRecordingObject>("Subscriber", 4);
    cRecordingObject other("Other", 4);
    Subscribe(publisher, *subscriber, 0x1000, 0x1000);
    Subscribe(publisher, *subscriber, 0x1003, 0x1001);
    Subscribe(publisher, other, 0x1003, 0x1001);
    mRouter->DeliverPending();

    subscriber.reset();
    mRouter->DeliverPending();
    QCOMPARE(publisher.GetNumberOfInformListItems(0x1000), UWORD(0));
    QCOMPARE(publisher.GetNumberOfInformListItems(0x1003), UWORD(1));
}

void tst_NetObject::terminatedConnectionDropsOnlyItsItems()
{
    cRecordingObject publisher("Publisher", 2);
    for (UWORD connection : {3, 4})
    {
        gRegistryRouter->PostLocalMessage(
            SubscribeRequest(M_OBJECT_ADD_TO_INFORM_LIST, publisher, connection, 9, 0x1000, 0x1001));
    }
    cRecordingObject local("Local", 2);
    Subscribe(publisher, local, 0x1001, 0x1000);
    mRouter->DeliverPending();
    QCOMPARE(publisher.GetNumberOfInformListItems(0x1001), UWORD(3));

    gRegistryRouter->ConnectionTerminated(3, false);
    QCOMPARE(publisher.GetNumberOfInformListItems(0x1001), UWORD(2));
}

void tst_NetObject::updatesTheBaseCannotApplyAreAnsweredWithFail_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("trace");
    QTest::newRow("absolute") << int(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE)
                              << QStringLiteral("NYI - M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE for Target on 15");
    QTest::newRow("relative") << int(M_ALL_RELATIVE_UPDATE_CURRENT_STORE)
                              << QStringLiteral("NYI - M_ALL_RELATIVE_UPDATE_CURRENT_STORE for Target on 19");
}

void tst_NetObject::updatesTheBaseCannotApplyAreAnsweredWithFail()
{
    QFETCH(int, method);
    QFETCH(QString, trace);
    cTraceCapture traces;
    cRecordingObject target("Target", 1);
    cRecordingObject requester("Requester", 1);
    cTVNetMessage request(4);
    request.mConnectionId = 0;
    request.mSource = requester.GetHandle();
    request.mDestination = target.GetHandle();
    request.mMethod = UWORD(method);
    gRegistryRouter->PostLocalMessage(request);
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors(trace), 1);
    QCOMPARE(requester.mReceived.size(), 1);
    QCOMPARE(requester.mReceived.first().mMethod, UWORD(M_REPLY_FAIL));
    QCOMPARE(requester.mReceived.first().GetLength(), UWORD(0));
}

void tst_NetObject::outOfRangeSubscriptionIsRefused()
{
    cTraceCapture traces;
    cRecordingObject publisher("Publisher", 4);
    cRecordingObject subscriber("Subscriber", 4);
    Subscribe(publisher, subscriber, 0x1004, 0x1000);
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors(QStringLiteral(
                 "Add Parameter out of range Object Name: \"Publisher\" Parameter: 4, mNumberOfParameters: 4")),
             1);
    QCOMPARE(traces.CountErrors(QStringLiteral("ConnectionId: 0, Handle: %1, DestinationMethod: 0x1000, "
                                               "SourceMethod: 0x1004")
                                    .arg(subscriber.GetHandle())),
             1);
    QCOMPARE(subscriber.GetDeleteListReferenceCount(0, publisher.GetHandle()), UWORD(0));
}

void tst_NetObject::shortSubscriptionRequestIsRefused()
{
    // A peer's request cut short must not subscribe anything.
    cTraceCapture traces;
    cRecordingObject publisher("Publisher", 4);
    cTVNetMessage request = SubscribeRequest(M_OBJECT_ADD_TO_INFORM_LIST, publisher, 0, 9, 0x1000, 0x1000);
    request.SetLength(6);
    gRegistryRouter->PostLocalMessage(request);
    mRouter->DeliverPending();
    QCOMPARE(publisher.GetNumberOfInformListItems(0x1000), UWORD(0));
    QCOMPARE(traces.CountErrors(QStringLiteral("Short subscribe request")), 1);
}

void tst_NetObject::unknownMethodIsTraced()
{
    cTraceCapture traces;
    cRecordingObject target("Target", 1);
    cTVNetMessage message(0);
    message.mConnectionId = 0;
    message.mSource = 77;
    message.mDestination = target.GetHandle();
    message.mMethod = 0x200;
    gRegistryRouter->PostLocalMessage(message);
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors(QStringLiteral("Unknown Method: 512  Source: 77, ConnId: 0 ObjectName: \"Target\"")),
             1);
}

namespace
{
class cForgetfulObject : public cNetObject
{
public:
    cForgetfulObject() : cNetObject("Forgetful", 0) {}
};
} // namespace

void tst_NetObject::forgottenUnregisterIsCaughtByTheBase()
{
    cTraceCapture traces;
    {
        cForgetfulObject forgetful;
    }
    QCOMPARE(traces.CountErrors(QStringLiteral("This object (Forgetful) should have been unregistered by now")), 1);
    // The name is free again: the registration did not outlive the object.
    cRecordingObject again("Forgetful", 0);
    QVERIFY(again.GetHandle() != INVALID_HANDLE);
}

CZ_TEST_GUILESS_MAIN(tst_NetObject)
#include "tst_NetObject.moc"
