#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/QT/NetworkConnectionCounter.h"

#include "RouterFixture.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <QtTest>

namespace
{
// Publishes a connection count as parameter 1, as a unit's identification does.
class cFakeIdentification : public cNetObject
{
public:
    cFakeIdentification() : cNetObject("Surface Identification", 2) {}
    ~cFakeIdentification() override { Unregister(); }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD) override
    {
        mReplyMessage.SetLength(1);
        mReplyMessage.mConnectionId = connectionId;
        mReplyMessage.mDestination = handle;
        mReplyMessage.mSource = mHandle;
        mReplyMessage.mMethod = method;
        mReplyMessage.SetDataBufferUBYTE(mConnections, 0);
        gRegistryRouter->PostLocalMessage(mReplyMessage);
    }

    void Publish(UBYTE connections)
    {
        mConnections = connections;
        cTVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = mHandle;
        message.mMethod = cNetworkConnectionCounter::UNIT_CONNECTIONS_PARAMETER;
        message.SetDataBufferUBYTE(connections, 0);
        InformOtherObjects(message);
    }

    UBYTE mConnections = 2;
};
} // namespace

class tst_NetworkConnectionCounter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linksToTheIdentificationAndFetchesTheCount();
    void everyValueIsSignalledEvenWhenUnchanged();
    void otherMethodsSignalNothing();

private:
    QScopedPointer<cRouterFixture> mRouter;
    QScopedPointer<cFakeIdentification> mIdentification;
    QScopedPointer<cNetworkConnectionCounter> mCounter;
};

void tst_NetworkConnectionCounter::init()
{
    mRouter.reset(new cRouterFixture(true));
    mIdentification.reset(new cFakeIdentification);
    mCounter.reset(new cNetworkConnectionCounter("", "Surface Identification", "Surface Connection Counter"));
}

void tst_NetworkConnectionCounter::cleanup()
{
    mCounter.reset();
    mIdentification.reset();
    mRouter.reset();
}

void tst_NetworkConnectionCounter::linksToTheIdentificationAndFetchesTheCount()
{
    QSignalSpy spy(mCounter.data(), &cNetworkConnectionCounter::NumberOfConnectionsChanged);
    mRouter->DeliverPending();
    QCOMPARE(mIdentification->GetNumberOfInformListItems(cNetworkConnectionCounter::UNIT_CONNECTIONS_PARAMETER),
             UWORD(1));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<UBYTE>(), UBYTE(2));
    QCOMPARE(mCounter->GetNumberOfConnections(), UBYTE(2));
}

void tst_NetworkConnectionCounter::everyValueIsSignalledEvenWhenUnchanged()
{
    mRouter->DeliverPending();
    QSignalSpy spy(mCounter.data(), &cNetworkConnectionCounter::NumberOfConnectionsChanged);
    mIdentification->Publish(3);
    mRouter->DeliverPending();
    mIdentification->Publish(3);
    mRouter->DeliverPending();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<UBYTE>(), UBYTE(3));
}

void tst_NetworkConnectionCounter::otherMethodsSignalNothing()
{
    mRouter->DeliverPending();
    cTraceCapture traces;
    QSignalSpy spy(mCounter.data(), &cNetworkConnectionCounter::NumberOfConnectionsChanged);
    cTVNetMessage reply(0);
    reply.mConnectionId = LOCAL_CONNECTION_ID;
    reply.mDestination = mCounter->GetHandle();
    reply.mMethod = 13;
    mCounter->EntrypointMessage(reply);
    cTVNetMessage empty(0);
    empty.mMethod = cNetworkConnectionCounter::NUMBER_OF_CONNECTIONS_PARAMETER;
    mCounter->EntrypointMessage(empty);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(traces.CountErrors("Empty number of connections"), 1);
}

QTEST_GUILESS_MAIN(tst_NetworkConnectionCounter)
#include "tst_NetworkConnectionCounter.moc"
