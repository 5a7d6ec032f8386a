#include "QZTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <functional>
#include <memory>

// The touch screen's point manager and active input manager linked to a live
// rack in a process of its own (RackChannelMapperPeer), named by its prefix.
namespace
{
constexpr int LINKS = cAudioSendReceivePointManager::NUMBER_OF_PARAMETERS + 3;
// The rack's side of the links: the point manager's 34 and the active sources.
constexpr int RACK_SUBSCRIPTIONS = cAudioSendReceivePointManager::NUMBER_OF_PARAMETERS + 1;
const char RACK_PREFIX[] = "127.0.0.1/";
} // namespace

class tst_MixerModelWithLiveRack : public QObject
{
    Q_OBJECT

private slots:
    void init()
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
        mPeer->start(QCoreApplication::applicationDirPath() + "/RackChannelMapperPeer", QStringList());
        QVERIFY2(mPeer->waitForStarted(WAIT_MS), qPrintable(mPeer->errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(mPeerLines.contains("ready"), WAIT_MS);

        mPoints = std::make_unique<cAudioSendReceivePointManager>("Audio Send Receive Point Manager");
        mActive = std::make_unique<cActiveInputChannelManager>("Active Input Channel Manager");
        mPoints->CreateAssignments(RACK_PREFIX);
        mActive->CreateAssignments(RACK_PREFIX);
        // The builder counts a two-way link once either side answers; the
        // rack's own report says its side is made.
        QVERIFY(RunUntil(
            [this] {
                return gSystemBuilder->GetMade() == LINKS &&
                       mPeerLines.filter("subscribed").size() == RACK_SUBSCRIPTIONS;
            }));
    }
    void cleanup()
    {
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
        mActive.reset();
        mPoints.reset();
        if (cNetworkConnection* network = cNetworkConnection::Instance())
        {
            network->UninitialiseLostComms();
        }
        cNetworkConnection::DeleteInstance();
        mRouter.reset();
        mTraces.reset();
    }

    void aRackTablePatchesAndATaskGoesBack()
    {
        cAudioReceivePoint* sourceA = mPoints->GetReceivePoint(TARGET_INPUT_SOURCE_A, 4);
        mPeer->write("table 0x1000 4 0 4\n");
        QVERIFY(RunUntil([&] { return sourceA->GetSendPoint() == mPoints->GetSendPoint(SOURCE_RERIDODO_INPUT, 4); }));

        mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_OUTPUT, 0, SOURCE_RERIDODO_INPUT, 9);
        for (int tick = 0; tick < 2; ++tick)
        {
            mPoints->ActionTick();
        }
        const QString expected = QStringLiteral("received %1 96 000009140000").arg(0x108C);
        QVERIFY(RunUntil([&] { return !mPeerLines.filter(expected).isEmpty(); }));
        QCOMPARE(mPeerLines.filter("received").size(), 1);
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    void activeSourcesFromTheRackAreNotEchoed()
    {
        QVector<QPair<int, int>> updated;
        connect(mActive.get(), &cActiveInputChannelManager::ActiveInputChannelUpdated, this,
                [&updated](UBYTE input, eActiveInputSource source)
                { updated.append(qMakePair(int(input), int(source))); });
        QSignalSpy input(mActive.get(), &cActiveInputChannelManager::InputABCDUpdate);
        QSignalSpy any(mActive.get(), &cActiveInputChannelManager::AnyInputABCDUpdate);
        mPeer->write("active 5 2\n");
        QVERIFY(RunUntil([&] { return updated.size() == 1; }));
        QCOMPARE(updated[0], qMakePair(5, int(ACTIVE_INPUT_SOURCE_B)));
        QCOMPARE(input.count(), 1);
        QCOMPARE(input[0][1].toBool(), true);
        QCOMPARE(any.count(), 1);
        QCOMPARE(any[0][0].toBool(), true);
        QVERIFY(!mPoints->GetReceivePoint(TARGET_INPUT_SOURCE_A, 5)->IsAssignmentActive());

        // A later command reaches the rack; an echo would have come before it.
        mActive->UISetActiveInputSource(ACTIVE_INPUT_SOURCE_C, 7);
        const QString command = QStringLiteral("received %1 2 0703").arg(0x1183);
        QVERIFY(RunUntil([&] { return mPeerLines.contains(command); }));
        QCOMPARE(mPeerLines.filter("received").size(), 1);
    }

private:
    static constexpr int WAIT_MS = 15000;

    // Ticks the router and delivers what came in, every 20 ms, until the
    // condition holds or the wait is over.
    bool RunUntil(const std::function<bool()>& condition)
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

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QProcess> mPeer;
    QStringList mPeerLines;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cActiveInputChannelManager> mActive;
};

CZ_TEST_GUILESS_MAIN(tst_MixerModelWithLiveRack)
#include "tst_MixerModelWithLiveRack.moc"
