#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketProxyManager.h"

#include "MixerModelTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

class tst_SocketProxyManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        mPoints = std::make_unique<cAudioSendReceivePointManager>("Audio Send Receive Point Manager");
    }
    void cleanupTestCase()
    {
        mPoints.reset();
        mRouter.reset();
        mTraces.reset();
    }
    void init()
    {
        mTraces->Clear();
        mSockets = std::make_unique<cSocketManager>(mPoints.get(), nullptr);
        mProxies = std::make_unique<cSocketProxyManager>(mSockets.get(), mPoints.get(), nullptr);
    }
    void cleanup()
    {
        mProxies.reset();
        mSockets.reset();
        mPoints->SetGigaVNXConnection(GIGAVNX_NOT_CONNECTED);
    }

    // A socket of the rack is shown by the proxy that stands for it: a link
    // channel that carries a surface socket by that surface socket's proxy.
    void linkChannelsAreShownAsTheSurfaceSockets_data()
    {
        QTest::addColumn<int>("topology");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("proxyLocation");
        QTest::addColumn<int>("proxyIndex");
        QTest::newRow("no link") << 0 << 0 << 13 << 5 << 13 << 5;
        QTest::newRow("main port, surface input") << 1 << 0 << 13 << 5 << 0 << 5;
        QTest::newRow("main port, expander input") << 1 << 0 << 13 << 12 << 2 << 0;
        QTest::newRow("main port, USB record") << 1 << 1 << 13 << 305 << 12 << 1;
        QTest::newRow("main port, beyond the surface") << 1 << 0 << 13 << 303 << 13 << 303;
        QTest::newRow("main port, headphones") << 1 << 1 << 13 << 14 << -1 << 0;
        QTest::newRow("card, surface input") << 2 << 0 << 9 << 3 << 0 << 3;
        QTest::newRow("card, expander output") << 3 << 1 << 10 << 20 << 2 << 4;
        QTest::newRow("card, beyond the surface") << 2 << 0 << 9 << 50 << 9 << 50;
        QTest::newRow("card, another port") << 2 << 0 << 10 << 3 << 10 << 3;
        QTest::newRow("rack socket") << 1 << 0 << 5 << 4 << 5 << 4;
    }
    void linkChannelsAreShownAsTheSurfaceSockets()
    {
        QFETCH(int, topology);
        QFETCH(int, direction);
        QFETCH(int, location);
        QFETCH(int, index);
        QFETCH(int, proxyLocation);
        QFETCH(int, proxyIndex);
        mProxies->SetGigaVNXConnection(eGigaVNXConnection(topology));
        const cSocket* socket =
            mSockets->GetSocket(cSocket::eDirection(direction), cSocket::eSocketLocation(location), index);
        QVERIFY(socket != nullptr);
        const cSocketProxy* proxy = mProxies->GetProxyForSocket(socket);
        if (proxyLocation < 0)
        {
            QCOMPARE(proxy, nullptr);
            return;
        }
        QVERIFY(proxy != nullptr);
        QCOMPARE(int(proxy->GetKey().mLocation), proxyLocation);
        QCOMPARE(proxy->GetKey().mIndex, proxyIndex);
        QCOMPARE(int(proxy->GetKey().mDirection), direction);
        // The proxy stands for the socket asked about.
        QCOMPARE(proxy->GetRealSocket(), socket);
        QCOMPARE(mProxies->GetProxy(static_cast<const cAudioSendPointParent*>(socket)), proxy);
        QCOMPARE(mProxies->GetProxy(static_cast<const cAudioReceivePointParent*>(socket)), proxy);
    }

    void nullAndNonSocketParentsHaveNoProxy()
    {
        QCOMPARE(mProxies->GetProxyForSocket(nullptr), nullptr);
        QCOMPARE(mProxies->GetProxy(static_cast<const cAudioSendPointParent*>(nullptr)), nullptr);
    }

    // The surface socket keeps its preamp; the proxy offers it only while a
    // link reaches the surface.
    void surfaceProxiesReachTheirSocketsOnlyOverALink()
    {
        cSocketProxy* surface = mProxies->GetInputSockets(cSocket::LOC_SURFACE_LOCAL)[3];
        QCOMPARE(surface->GetSocket(), mSockets->GetSocket(cSocket::Input, cSocket::LOC_SURFACE_LOCAL, 3));
        QCOMPARE(surface->GetRealSocket(), nullptr);
        QVERIFY(surface->Exists());
        QVERIFY(!surface->HasPreamp());
        QSignalSpy preamp(surface, &cSocketProxy::HasPreampChanged);
        mProxies->SetGigaVNXConnection(GIGAVNX_PORT_1);
        QCOMPARE(surface->GetRealSocket(), mSockets->GetSocket(cSocket::Input, cSocket::LOC_MIXRACK_GVNX_MAIN, 3));
        QCOMPARE(preamp.count(), 1);
        QVERIFY(surface->HasPreamp());
        surface->GetSocket()->setExists(false);
        QCOMPARE(preamp.count(), 2);
        QVERIFY(!surface->HasPreamp());
        // The digital inputs have none.
        QVERIFY(!mProxies->GetInputSockets(cSocket::LOC_SURFACE_LOCAL)[8]->HasPreamp());
        // Over a card only the local and expander sockets fit.
        mProxies->SetGigaVNXConnection(GIGAVNX_PORT_2);
        QCOMPARE(surface->GetRealSocket(), mSockets->GetSocket(cSocket::Input, cSocket::LOC_MIXRACK_IO_PORT_A, 3));
        QCOMPARE(mProxies->GetInputSockets(cSocket::LOC_SURFACE_IO_PORT_A)[0]->GetRealSocket(), nullptr);
        QVERIFY(mProxies->GetOutputSockets(cSocket::LOC_SURFACE_HEADPHONES).isEmpty());
    }

    void aProxyPassesOnItsSocketsPreamp()
    {
        cSocketProxy* proxy = mProxies->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL)[4];
        cSocket* socket = proxy->GetRealSocket();
        QCOMPARE(socket, proxy->GetSocket());
        QVERIFY(proxy->HasPreamp());
        QSignalSpy preamp(proxy, &cSocketProxy::HasPreampChanged);
        QSignalSpy exists(proxy, &cSocketProxy::ExistsChanged);
        socket->setExists(false);
        QCOMPARE(preamp.count(), 1);
        QCOMPARE(exists.count(), 1);
        QVERIFY(!proxy->HasPreamp());
    }

    void theTopologyRenamesThePoints()
    {
        QList<eGigaVNXConnection> topology;
        connect(mProxies.get(), &cSocketProxyManager::TopologyChanged, this,
                [&topology](eGigaVNXConnection connection) { topology.append(connection); });
        cAudioReceivePoint* aes = mPoints->GetReceivePoint(TARGET_GVNX_MAIN_OUTPUT, 8);
        QTRY_COMPARE(aes->GetDescription(), QStringLiteral("Main gigaVNX 9"));
        mProxies->SetGigaVNXConnection(GIGAVNX_PORT_1);
        QCOMPARE(topology.count(), 1);
        QCOMPARE(topology[0], GIGAVNX_PORT_1);
        QCOMPARE(mProxies->GetGigaVNXConnection(), GIGAVNX_PORT_1);
        QCOMPARE(mPoints->GetGigaVNXConnection(), GIGAVNX_PORT_1);
        QTRY_COMPARE(aes->GetDescription(), QStringLiteral("AES Out 9"));
        QTRY_VERIFY(
            mPoints->GetReceivePoint(TARGET_GVNX_MAIN_OUTPUT, 305)->GetDescription().startsWith("USB Record, "));
        mProxies->SetGigaVNXConnection(GIGAVNX_PORT_1);
        QCOMPARE(topology.count(), 1);
    }

    // The far end of the surface's gigabit port arrives on the dispatcher
    // thread; a short message changes nothing.
    void theSurfaceReportsTheTopology()
    {
        cFakeChannelMapper surface("Channel Mapper Discovery");
        surface.Send(*mProxies, cSocketProxyManager::TOPOLOGY_METHOD, QByteArray());
        surface.Send(*mProxies, cSocketProxyManager::TOPOLOGY_METHOD, QByteArray(1, '\x02'));
        mRouter->DeliverPending();
        QTRY_COMPARE(mProxies->GetGigaVNXConnection(), GIGAVNX_PORT_2);
        QCOMPARE(mTraces->CountErrors("Short gigaVNX topology message"), 1);
        QCOMPARE(mProxies->GetInputSockets(cSocket::LOC_SURFACE_LOCAL)[0]->GetRealSocket(),
                 mSockets->GetSocket(cSocket::Input, cSocket::LOC_MIXRACK_IO_PORT_A, 0));
    }

    void unusableLocationsAreInvalidPorts_data()
    {
        QTest::addColumn<int>("topology");
        QTest::addColumn<int>("location");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("no link, surface") << 0 << 0 << true;
        QTest::newRow("no link, rack port") << 0 << 9 << false;
        QTest::newRow("main port, surface port") << 1 << 3 << false;
        QTest::newRow("main port, headphones") << 1 << 1 << true;
        QTest::newRow("card, its own port") << 2 << 9 << true;
        QTest::newRow("card, another port") << 2 << 10 << false;
        QTest::newRow("card, surface port") << 2 << 3 << true;
        QTest::newRow("card, surface local") << 4 << 0 << false;
        QTest::newRow("daisy chain") << 5 << 5 << true;
    }
    void unusableLocationsAreInvalidPorts()
    {
        QFETCH(int, topology);
        QFETCH(int, location);
        QFETCH(bool, invalid);
        mProxies->SetGigaVNXConnection(eGigaVNXConnection(topology));
        QCOMPARE(mProxies->IsInvalidIOPort(cSocket::eSocketLocation(location)), invalid);
    }

    void anUnknownTopologyShowsNothing()
    {
        mProxies->SetGigaVNXConnection(eGigaVNXConnection(7));
        QCOMPARE(mTraces->CountErrors("Invalid GigaVNX Connection or Socket Location"), 1);
        QCOMPARE(mProxies->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL)[0]->GetRealSocket(), nullptr);
        QVERIFY(mProxies->IsInvalidIOPort(cSocket::LOC_MIXRACK_LOCAL));
    }

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cSocketProxyManager> mProxies;
};

CZ_TEST_GUILESS_MAIN(tst_SocketProxyManager)
#include "tst_SocketProxyManager.moc"
