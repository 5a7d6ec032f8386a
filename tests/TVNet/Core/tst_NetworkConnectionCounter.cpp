#include "TVNet/Core/DiscoveryObjectBase.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/QT/NetworkConnectionCounter.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>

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

// Only its unit prefix and identification name matter to the counter.
class cFakeDiscovery : public cDiscoveryObjectBase
{
public:
    explicit cFakeDiscovery(const char* unitPrefix)
        : cDiscoveryObjectBase("Surface Discovery Object", unitPrefix, "Surface Identification", 0, false)
    {
    }
    ~cFakeDiscovery() override { Unregister(); }

    void SendChangeBusyMessageMessage(char*) override {}
    void SendUnitTypeInvalidMessage() override {}
    void SendConnectionTimeoutMessage() override {}
    void SendVersionMismatchMessage() override {}
};
} // namespace

class tst_NetworkConnectionCounter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linkCommandNamesTheDiscoveredUnit_data();
    void linkCommandNamesTheDiscoveredUnit();
    void withoutDiscoveryObjectNothingIsLinked();
    void linksToTheIdentificationAndFetchesTheCount();
    void everyValueIsSignalledEvenWhenUnchanged();
    void otherMethodsSignalNothing();

private:
    void CreateCounter(const char* unitPrefix);

    QScopedPointer<cRouterFixture> mRouter;
    QScopedPointer<cFakeIdentification> mIdentification;
    QScopedPointer<cFakeDiscovery> mDiscovery;
    QScopedPointer<cNetworkConnectionCounter> mCounter;
};

void tst_NetworkConnectionCounter::init()
{
    mRouter.reset(new cRouterFixture(true));
    mIdentification.reset(new cFakeIdentification);
}

void tst_NetworkConnectionCounter::cleanup()
{
    mCounter.reset();
    mDiscovery.reset();
    mIdentification.reset();
    mRouter.reset();
}

void tst_NetworkConnectionCounter::CreateCounter(const char* unitPrefix)
{
    mDiscovery.reset(new cFakeDiscovery(unitPrefix));
    mCounter.reset(new cNetworkConnectionCounter(mDiscovery.data(), "Surface Connection Counter"));
}

void tst_NetworkConnectionCounter::linkCommandNamesTheDiscoveredUnit_data()
{
    QTest::addColumn<QString>("unitPrefix");
    QTest::addColumn<QString>("sourcePath");
    QTest::newRow("this process") << ""
                                  << "Surface Identification";
    QTest::newRow("remote surface") << "127.0.0.1"
                                    << "127.0.0.1/Surface Identification";
}

void tst_NetworkConnectionCounter::linkCommandNamesTheDiscoveredUnit()
{
    QFETCH(QString, unitPrefix);
    QFETCH(QString, sourcePath);
    CreateCounter(qPrintable(unitPrefix));
    const sParameterLinkingCommand command = gSystemBuilder->GetHead();
    QCOMPARE(QString(command.mSourcePath), sourcePath);
    QCOMPARE(command.mSourceParam, UWORD(0x1001));
    QCOMPARE(QString(command.mDestinationPath), QString("Surface Connection Counter"));
    QCOMPARE(command.mDestParam, UWORD(0x1000));
    QVERIFY(command.mSync);
    QVERIFY(!command.mDataGram);
    QVERIFY(!command.mRemove);
    QVERIFY(!command.mBidirect);
}

void tst_NetworkConnectionCounter::withoutDiscoveryObjectNothingIsLinked()
{
    cTraceCapture traces;
    mCounter.reset(new cNetworkConnectionCounter(nullptr, "Surface Connection Counter"));
    QCOMPARE(gSystemBuilder->GetRequested(), ULONG(0));
    QCOMPARE(traces.CountErrors("No discovery object to link \"Surface Connection Counter\""), 1);
}

void tst_NetworkConnectionCounter::linksToTheIdentificationAndFetchesTheCount()
{
    CreateCounter("");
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
    CreateCounter("");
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
    CreateCounter("");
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

CZ_TEST_GUILESS_MAIN(tst_NetworkConnectionCounter)
#include "tst_NetworkConnectionCounter.moc"
