#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QZTCommon/ApplicationReridodoInterface.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/TouchScreen/TouchScreenQSnakeStatusManager.h"
#include "QZTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelProxyManager.h"

#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
class cQuietRackApplication : public cApplicationReridodoInterface
{
public:
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void ReridOdoInitialEnquiryComplete() override {}
    void ReridOdoConnectionTimeout(cReridOdoDiscoveryObjectBase*) override {}
    void ReridOdoVersionMissmatch(cReridOdoDiscoveryObjectBase*) override {}
    void ReridOdoUnitTypeInvalid(cReridOdoDiscoveryObjectBase*) override {}
};

// The points' tables, the active sources and the virtual sound check range.
constexpr int MODEL_LINKS = cAudioSendReceivePointManager::NUMBER_OF_PARAMETERS + 3 + 2;
// The discovery object adds the "/" of the prefix.
const char LIVE_RACK[] = "127.0.0.1";
} // namespace

class tst_UIManagerHolder : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        mBuilder = new cRecordingBuilder();
        SetSystemBuilder(mBuilder);
        mHolder = cUIManagerHolder::CreateInstance();
        cDiscovery::Instance()->Connect("", &mApplication, false);
        mHolder->InitialEnquiryComplete();
    }
    void cleanup()
    {
        cUIManagerHolder::DeleteInstance();
        cDiscovery::DeleteInstance();
        mRouter.reset();
        mTraces.reset();
    }

    void theModelIsBuiltInOrderAndLinkedToTheRack()
    {
        QVERIFY(mHolder->GetAudioSendReceivePointManager() != nullptr);
        QVERIFY(mHolder->GetActiveInputChannelManager() != nullptr);
        QVERIFY(mHolder->GetChannelProxyManager() != nullptr);
        QCOMPARE(mHolder->GetChannelManager()->GetAllInputChannels().size(), 128);
        QCOMPARE(StandingLinks(*mBuilder, "Channel Mapper").size(), MODEL_LINKS);
        // The active sources come last, once the tables are in.
        const QStringList links = StandingLinks(*mBuilder, "Audio Send Receive Point Manager");
        QVERIFY(links.last().startsWith("Channel Mapper 0x1004 -> Audio Send Receive Point Manager 0x1004"));
    }

    void theSevenExpanderLocationsFollowTheirEngineObjects_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("sockets");
        QTest::newRow("surface") << 4 << "TouchScreen Surface QSnake Status Manager"
                                 << "Surface QSnake NetObject" << 32;
        QTest::newRow("rack") << 0 << "TouchScreen ReridOdo QSnake Status Manager"
                              << "Reridodo QSnake NetObject" << 64;
        QTest::newRow("surface port 4") << 5 << "TouchScreen Surface Port B QSnake Status Manager, 1"
                                        << "Surface Port B Plus QSnake Option Card, 1" << 128;
        QTest::newRow("surface port 5") << 6 << "TouchScreen Surface Port B QSnake Status Manager, 2"
                                        << "Surface Port B Plus QSnake Option Card, 2" << 128;
        QTest::newRow("rack port 1") << 1 << "TouchScreen ReridOdo Port B QSnake Status Manager, 1"
                                     << "Reridodo Port B Plus QSnake Option Card, 1" << 128;
        QTest::newRow("rack port 3") << 3 << "TouchScreen ReridOdo Port B QSnake Status Manager, 3"
                                     << "Reridodo Port B Plus QSnake Option Card, 3" << 128;
    }
    void theSevenExpanderLocationsFollowTheirEngineObjects()
    {
        QFETCH(int, location);
        QFETCH(QString, name);
        QFETCH(QString, engine);
        cTouchScreenQSnakeStatusManager* manager = mHolder->GetQSnakeStatusManager(location);
        QVERIFY(manager != nullptr);
        QCOMPARE(QString(manager->GetName()), name);
        QTEST(manager->GetSockets(cSocket::Input).size(), "sockets");
        const QStringList links = StandingLinks(*mBuilder, name);
        QCOMPARE(links.size(), 10);
        QCOMPARE(links.first(), Describe(engine, 0x1015, name, 0x1000, true, false, false));
        QVERIFY(mHolder->GetQSnakeStatusManager(7) == nullptr);
    }

    void anotherEnquiryOfTheSameRackKeepsTheModel()
    {
        cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
        cChannelManager* channels = mHolder->GetChannelManager();
        const int commands = mBuilder->mCommands.size();
        mHolder->InitialEnquiryComplete();
        QCOMPARE(mHolder->GetAudioSendReceivePointManager(), points);
        QCOMPARE(mHolder->GetChannelManager(), channels);
        QCOMPARE(mBuilder->Links(commands).filter("Channel Mapper"), QStringList());
    }

    // The old rack's links go before any link to the new one is made, from
    // the same objects, so the old rack keeps no subscription.
    void aNewRackTakesTheOldRacksLinksAway()
    {
        cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
        cChannel* input = mHolder->GetChannelManager()->GetChannel(INPUT_CHANNEL, 2);
        const int commands = mBuilder->mCommands.size();
        cDiscovery::Instance()->Connect(LIVE_RACK, &mApplication, false);
        mHolder->InitialEnquiryComplete();
        QCOMPARE(mHolder->GetAudioSendReceivePointManager(), points);

        const QStringList mapperLinks = mBuilder->Links(commands).filter("Channel Mapper");
        QCOMPARE(mapperLinks.size(), 2 * MODEL_LINKS);
        for (int i = 0; i < MODEL_LINKS; ++i)
        {
            QVERIFY2(mapperLinks[i].startsWith("Channel Mapper") || mapperLinks[i].contains("-> Channel Mapper"),
                     qPrintable(mapperLinks[i]));
            QVERIFY2(mapperLinks[i].endsWith(" remove"), qPrintable(mapperLinks[i]));
            QVERIFY2(mapperLinks[MODEL_LINKS + i].contains("127.0.0.1/Channel Mapper"),
                     qPrintable(mapperLinks[MODEL_LINKS + i]));
        }
        QCOMPARE(StandingLinks(*mBuilder, "Channel Mapper"), QStringList());
        QCOMPARE(StandingLinks(*mBuilder, "127.0.0.1/Channel Mapper").size(), MODEL_LINKS);

        // The channels' switches follow the new rack's mixers.
        QCOMPARE(StandingLinks(*mBuilder, "Channel 0 3 Mute Control"),
                 QStringList{Describe("127.0.0.1/Input Mixer", 0x3182, "Channel 0 3 Mute Control", 0x1000, true, false,
                                      false)});
        QCOMPARE(StandingLinks(*mBuilder, "Channel 3 Virtual Input").size(), 1);
        QVERIFY(StandingLinks(*mBuilder, "Channel 3 Virtual Input")[0].startsWith("127.0.0.1/Virtual Sound Check"));
        QCOMPARE(StandingLinks(*mBuilder, "Channel 1 Force Zero dB").size(), 1);
        QVERIFY(StandingLinks(*mBuilder, "Channel 1 Force Zero dB")[0].startsWith("127.0.0.1/DCA Levels and Mutes"));
        QCOMPARE(QString::fromLatin1(input->GetGateIntermediateName()),
                 QStringLiteral("127.0.0.1/Gate, Input Channel 03 - Intermediate"));
    }

private:
    // The links that stand once every queued command is made or removed.
    static QStringList StandingLinks(const cRecordingBuilder& builder, const QString& object)
    {
        QStringList links;
        for (const sParameterLinkingCommand& command : builder.mCommands)
        {
            if (QString::fromLatin1(command.mSourcePath) != object &&
                QString::fromLatin1(command.mDestinationPath) != object)
            {
                continue;
            }
            const QString link = Describe(command.mSourcePath, command.mSourceParam, command.mDestinationPath,
                                          command.mDestParam, command.mSync, command.mBidirect, false);
            if (command.mRemove)
            {
                links.removeOne(link);
            }
            else
            {
                links.append(link);
            }
        }
        return links;
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    cRecordingBuilder* mBuilder = nullptr;
    cUIManagerHolder* mHolder = nullptr;
    cQuietRackApplication mApplication;
};

CZ_TEST_GUILESS_MAIN(tst_UIManagerHolder)
#include "tst_UIManagerHolder.moc"
