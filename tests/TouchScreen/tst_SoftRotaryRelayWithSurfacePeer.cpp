#include "QZTCommon/ApplicationSurfaceInterface.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "RouterFixture.h"
#include "SurfaceObjectProbe.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TestMain.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TraceCapture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>

#include <functional>
#include <memory>

// The unified screen's soft rotary relay linked to a surface in a process of
// its own (SoftRotarySurfacePeer), reached through the surface's name prefix.
namespace
{
// The peer's objects, by its numbering.
constexpr int PEER_MANAGER = 0;
constexpr int PEER_UPPER_2_ROTARY = 2;
constexpr int PEER_UPPER_2_RING = 5;

class cSurfaceApplication : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout(cSurfaceDiscoveryObjectBase*) override {}
    void SurfaceUnitTypeInvalid(cSurfaceDiscoveryObjectBase*) override {}
    void SurfaceVersionMissmatch(cSurfaceDiscoveryObjectBase*) override {}
    void SurfaceInitialEnquiryComplete() override { ++mComplete; }
    void SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
    void SurfacePAFLNumberChanged(UBYTE) override {}
    int mComplete = 0;
};
} // namespace

class tst_SoftRotaryRelayWithSurfacePeer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void relayFollowsAndDrivesTheSurfaceBehindItsPrefix();

private:
    static constexpr int WAIT_MS = 15000;
    static constexpr ULONG RELAY_LINKS = 1 + 2 * (3 * 4 + 3);

    bool RunUntil(const std::function<bool()>& condition);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QProcess> mPeer;
    QStringList mPeerLines;
    cSurfaceApplication mApplication;
};

void tst_SoftRotaryRelayWithSurfacePeer::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    QVERIFY(cNetworkConnection::Instance());
    cNetworkConnection::Instance()->InitialiseLostComms();
    mPeerLines.clear();
    mPeer = std::make_unique<QProcess>();
    mPeer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(mPeer.get(), &QProcess::readyReadStandardOutput, this,
            [this]
            {
                while (mPeer->canReadLine())
                {
                    mPeerLines.append(QString::fromUtf8(mPeer->readLine()).trimmed());
                }
            });
    mPeer->start(QCoreApplication::applicationDirPath() + "/SoftRotarySurfacePeer", QStringList());
    QVERIFY2(mPeer->waitForStarted(WAIT_MS), qPrintable(mPeer->errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(mPeerLines.contains("ready"), WAIT_MS);
    cSurfaceDiscovery::Instance()->Connect("127.0.0.1", &mApplication);
    QVERIFY(RunUntil([this] { return mApplication.mComplete == 1; }));
}

void tst_SoftRotaryRelayWithSurfacePeer::cleanup()
{
    cSurfaceDiscovery::DeleteInstance();
    if (mPeer && mPeer->state() != QProcess::NotRunning)
    {
        mPeer->write("quit\n");
        mPeer->closeWriteChannel();
        if (!mPeer->waitForFinished(WAIT_MS))
        {
            mPeer->kill();
            mPeer->waitForFinished(WAIT_MS);
        }
    }
    mPeer.reset();
    if (cNetworkConnection* network = cNetworkConnection::Instance())
    {
        network->UninitialiseLostComms();
    }
    cNetworkConnection::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

void tst_SoftRotaryRelayWithSurfacePeer::relayFollowsAndDrivesTheSurfaceBehindItsPrefix()
{
    QCOMPARE(QByteArray(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetUnitPrefix()),
             QByteArray("127.0.0.1/"));
    const ULONG made = gSystemBuilder->GetMade();
    cSurfaceObjectProbe screen("Screen Driver Probe", 40);
    std::unique_ptr<cTFTSoftRotaryManager> relay;
    {
        cSyscallLocker lock;
        relay = std::make_unique<cTFTSoftRotaryManager>(UNIFIED_SCREEN);
    }
    QSignalSpy page(relay.get(), &cTFTSoftRotaryManager::SoftRotaryPage);
    // The page comes from the surface's settings page when the link is made.
    QVERIFY(RunUntil([&] { return gSystemBuilder->GetMade() - made == RELAY_LINKS && relay->GetCurrentPage() == 2; }));
    QCOMPARE(page.count(), 1);
    QVERIFY(mPeerLines.contains(QStringLiteral("subscribed %1 %2").arg(PEER_MANAGER).arg(0x1007)));

    // Upper rotary 2 reaches the relay's subscribers of parameter 8.
    SubscribeTo(relay->GetHandle(), 0x1008, screen.GetHandle(), 0x1003, false);
    mRouter->DeliverPending();
    mPeer->write(QStringLiteral("change %1 %2 0345\n").arg(PEER_UPPER_2_ROTARY).arg(0x1000).toUtf8());
    QList<cSurfaceObjectProbe::sReceived> moved;
    QVERIFY(RunUntil(
        [&]
        {
            moved += screen.Take();
            return !moved.isEmpty();
        }));
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved[0].mMethod, UWORD(0x1003));
    QCOMPARE(moved[0].mData, QByteArray::fromHex("0345"));

    // A ring colour and a page chosen on the screen reach the surface.
    relay->SetRotaryLEDColour(true, 1, RGB_LED_RED);
    relay->SetCurrentPage(1);
    const QString ring = QStringLiteral("received %1 %2 01").arg(PEER_UPPER_2_RING).arg(0x1000);
    const QString pageLine = QStringLiteral("received %1 %2 01").arg(PEER_MANAGER).arg(0x1007);
    QVERIFY(RunUntil([&] { return mPeerLines.contains(ring) && mPeerLines.contains(pageLine); }));
    QCOMPARE(relay->GetCurrentPage(), UBYTE(1));

    {
        cSyscallLocker lock;
        relay.reset();
    }
}

bool tst_SoftRotaryRelayWithSurfacePeer::RunUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!timer.hasExpired(WAIT_MS))
    {
        cTVNetMessage tick(0);
        tick.mConnectionId = LOCAL_CONNECTION_ID;
        tick.mDestination = REGISTRY_HANDLE;
        tick.mSource = 0xFFFF;
        tick.mMethod = M_REG_TICK;
        SyscallSendMessage(tick);
        mRouter->DeliverPending();
        QCoreApplication::processEvents();
        if (condition())
        {
            return true;
        }
        QTest::qWait(20);
    }
    return false;
}

CZ_TEST_GUILESS_MAIN(tst_SoftRotaryRelayWithSurfacePeer)
#include "tst_SoftRotaryRelayWithSurfacePeer.moc"
