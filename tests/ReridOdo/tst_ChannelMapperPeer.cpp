#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/ChannelMapperUSBDriver.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <memory>

// The channel mapper patched by a second unit in a process of its own
// (PatchPeer), in this test's network namespace. Only the peer runs the
// object-network server: two servers cannot both bind 51321.
namespace
{
constexpr UWORD LOCAL_OUTPUT_PATCH = 0x1000 + cChannelMapper::LOCAL_OUTPUT_PATCH;
} // namespace

class tst_ChannelMapperPeer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>(true);
        QVERIFY(cNetworkConnection::Instance());
        cNetworkConnection::Instance()->InitialiseLostComms();
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
        mIdentification = std::make_unique<cKRIdentification>(nullptr, *mStorage);
        gKRIdentification = mIdentification.get();
        mDriver = std::make_unique<cChannelMapperUSBDriver>(nullptr, *mStorage, nullptr, nullptr, nullptr, mFilter);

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
        mPeer->start(QCoreApplication::applicationDirPath() + "/PatchPeer", QStringList());
        QVERIFY2(mPeer->waitForStarted(WAIT_MS), qPrintable(mPeer->errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(mPeerLines.contains("ready"), WAIT_MS);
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
        mDriver.reset();
        gKRIdentification = nullptr;
        mIdentification.reset();
        mStorage.reset();
        mDir.reset();
        if (cNetworkConnection* network = cNetworkConnection::Instance())
        {
            network->UninitialiseLostComms();
        }
        cNetworkConnection::DeleteInstance();
        mRouter.reset();
        mTraces.reset();
    }

    void peersPatchReachesTheRouterAndEveryoneButThePeer()
    {
        cMessageRecorder listener("Listener");
        listener.Subscribe(*Mapper(), LOCAL_OUTPUT_PATCH, false);
        // Both ways: the mapper hears the peer's patches, the peer the mapper's.
        sParameterLinkingCommand link;
        std::strcpy(link.mSourcePath, "127.0.0.1/Patch Peer");
        std::strcpy(link.mDestinationPath, "Channel Mapper");
        link.mSourceParam = LOCAL_OUTPUT_PATCH;
        link.mDestParam = LOCAL_OUTPUT_PATCH;
        gSystemBuilder->AddLinkCommandToList(link, true);
        QVERIFY(RunUntil(
            [this]
            {
                return gSystemBuilder->GetMade() == 1 &&
                       Mapper()->GetNumberOfInformListItems(LOCAL_OUTPUT_PATCH) == 2 &&
                       mPeerLines.contains("subscribed 140");
            }));

        mPeer->write("patch 3 0 5\n");
        QVERIFY(RunUntil([this]
                         { return Mapper()->GetLocalOutputSources()[3] == sAudioSource(SOURCE_RERIDODO_INPUT, 5); }));
        const RouterStructures::sChannelMap entry = Mapper()->GetChannelMapEntry(3);
        QCOMPARE(int(entry.mCoeffAddress), 12);
        QCOMPARE(int(entry.mMute), 0);
        QCOMPARE(int(entry.mPortNumber), 5);
        QCOMPARE(int(entry.mPortAddress), 5);
        const QByteArray peersPatch = OutputPatch(3, sAudioSource(SOURCE_RERIDODO_INPUT, 5));
        QCOMPARE(listener.Received(LOCAL_OUTPUT_PATCH), QVector<QByteArray>{peersPatch});

        // A later local patch does reach the peer; its own came before it on
        // the same connection, had it been sent back.
        const QByteArray localPatch = OutputPatch(4, sAudioSource(SOURCE_RERIDODO_INPUT, 6));
        listener.Send(*Mapper(), LOCAL_OUTPUT_PATCH, localPatch);
        const QString expected = "received 140 " + QString::fromLatin1(localPatch.toHex());
        QVERIFY(RunUntil([this, &expected] { return mPeerLines.contains(expected); }));
        QCOMPARE(mPeerLines.filter("received").size(), 1);
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    // The peer asks for the status over TCP and sends it back with one output
    // changed: the whole status crosses both ways.
    void peerFetchesAndAppliesTheStatus()
    {
        sParameterLinkingCommand link;
        std::strcpy(link.mSourcePath, "127.0.0.1/Patch Peer");
        std::strcpy(link.mDestinationPath, "Channel Mapper");
        link.mSourceParam = LOCAL_OUTPUT_PATCH;
        link.mDestParam = LOCAL_OUTPUT_PATCH;
        gSystemBuilder->AddLinkCommandToList(link, true);
        QVERIFY(RunUntil([this] { return gSystemBuilder->GetMade() == 1 && mPeerLines.contains("subscribed 140"); }));
        mPeer->write("status\n");
        // The peer's line and its status travel on different pipes: wait for both.
        QVERIFY(RunUntil(
            [this]
            {
                return Mapper()->GetLocalOutputSources()[7] == sAudioSource(SOURCE_RERIDODO_INPUT, 9) &&
                       mPeerLines.contains("status 10332 5");
            }));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(7)), Route(5, 9));
        QCOMPARE(mTraces->Errors(), QStringList());
    }

private:
    static constexpr int WAIT_MS = 15000;
    static constexpr long long IMAGE_SIZE = 0x100000;

    // A local output table with one output patched, as its message data.
    static QByteArray OutputPatch(int output, const sAudioSource& source)
    {
        QByteArray data;
        for (int i = 0; i < cChannelMapperBase::NUMBER_OF_LOCAL_OUTPUTS; ++i)
        {
            const sAudioSource entry = i == output ? source : sAudioSource();
            data.append(char(entry.mSourceType));
            data.append(char(entry.mSourceNumber >> 8));
            data.append(char(entry.mSourceNumber & 0xFF));
        }
        return data;
    }

    cChannelMapper* Mapper() const { return mDriver->GetChannelMapper(); }
    static QString Route(const RouterStructures::sChannelMap& entry)
    {
        return Route(entry.mMute ? -1 : entry.mPortNumber, entry.mPortAddress);
    }
    static QString Route(int port, int address) { return QStringLiteral("port %1 address %2").arg(port).arg(address); }

    // Ticks the engine and delivers what came in, every 20 ms, until the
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
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cKRIdentification> mIdentification;
    std::unique_ptr<cChannelMapperUSBDriver> mDriver;
    cReridOdoSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<QProcess> mPeer;
    QStringList mPeerLines;
};

CZ_TEST_GUILESS_MAIN(tst_ChannelMapperPeer)
#include "tst_ChannelMapperPeer.moc"
