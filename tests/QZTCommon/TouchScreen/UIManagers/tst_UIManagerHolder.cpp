#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QZTCommon/ApplicationReridodoInterface.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/TouchScreen/TouchScreenQSnakeStatusManager.h"
#include "QZTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelProxyManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIChannelMapperListener.h"
#include "QZTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"

#include "MessageBytes.h"
#include "MessageRecorder.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cstring>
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

QPointer<QObject> gOverlay;

QObject* MakeOverlay(const char* name)
{
    gOverlay = new QObject;
    gOverlay->setObjectName(QString::fromLatin1(name));
    return gOverlay;
}

// Counts the key events that reach it.
class cKeyTarget : public QObject
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        {
            ++mKeys;
        }
        return QObject::event(event);
    }
    int mKeys = 0;
};
} // namespace

class tst_UIManagerHolder : public QObject
{
    Q_OBJECT

private slots:
    // The signals' spies keep the channels they carry.
    void initTestCase() { qRegisterMetaType<cChannel*>(); }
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

    void theSelectListenerFollowsTheSurfacesBankSwitcher()
    {
        QCOMPARE(StandingLinks(*mBuilder, "Bank Switcher Manager"),
                 (QStringList{Describe("Bank Switcher Manager", 0x1005, "UI Channel Select Listener", 0x1000, true,
                                       true, false),
                              Describe("Bank Switcher Manager", 0x1006, "UI Channel Select Listener", 0x1001, true,
                                       true, false),
                              Describe("Bank Switcher Manager", 0x1014, "UI Channel Select Listener", 0x1002, true,
                                       true, false),
                              Describe("Bank Switcher Manager", 0x101E, "UI Channel Select Listener", 0x1003, true,
                                       false, false)}));
        // Another enquiry of the same surface registers and links nothing again.
        const int commands = mBuilder->mCommands.size();
        cUIChannelSelectListener* listener = mHolder->GetUIChannelSelectListener();
        mHolder->InitialEnquiryComplete();
        QCOMPARE(mHolder->GetUIChannelSelectListener(), listener);
        QCOMPARE(mBuilder->Links(commands).filter("Bank Switcher Manager"), QStringList());
    }

    // What the surface selects reaches the holder on its own thread, the
    // right-hand side of a stereo pair as its left-hand side, once.
    void theSurfacesSelectionIsSignalledOnce_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::newRow("selected right of stereo inputs 3/4")
            << int(cUIChannelSelectListener::SELECTED_CHANNEL) << Bytes({INPUT_CHANNEL, 3, 0}) << int(INPUT_CHANNEL)
            << 2;
        QTest::newRow("selected mono input 6") << int(cUIChannelSelectListener::SELECTED_CHANNEL)
                                               << Bytes({INPUT_CHANNEL, 5, 5}) << int(INPUT_CHANNEL) << 5;
        QTest::newRow("mix on DCA 2") << int(cUIChannelSelectListener::MIX_CHANNEL) << Bytes({DCA_CHANNEL, 1, 0})
                                      << int(DCA_CHANNEL) << 1;
        QTest::newRow("spill of DCA 3") << int(cUIChannelSelectListener::SPILL_CHANNEL) << Bytes({DCA_CHANNEL, 2})
                                        << int(DCA_CHANNEL) << 2;
    }
    void theSurfacesSelectionIsSignalledOnce()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, data);
        QFETCH(int, type);
        QFETCH(int, number);
        MakeInputPairStereo(1);
        using tSignal = void (cUIManagerHolder::*)(cChannel*);
        const tSignal signal = method == cUIChannelSelectListener::SELECTED_CHANNEL ? &cUIManagerHolder::ChannelChanged
                               : method == cUIChannelSelectListener::MIX_CHANNEL    ? &cUIManagerHolder::MixChannelChanged
                                                                                    : &cUIManagerHolder::SpillChannelChanged;
        QSignalSpy changed(mHolder, signal);
        Deliver(UWORD(method), data);
        Deliver(UWORD(method), data);
        QTRY_COMPARE(changed.size(), 1);
        cChannel* expected = mHolder->FindChannel(sChannelStripKey(eChannelStripType(type), UBYTE(number)));
        QVERIFY(expected != nullptr);
        QCoreApplication::processEvents();
        QCOMPARE(changed[0][0].value<cChannel*>(), expected);
        QCOMPARE(changed.size(), 1);
    }

    void aSpillOfStripType9ClearsTheSpillChannelOnce()
    {
        mHolder->SetCurrentSpillChannel(mHolder->FindChannel(sChannelStripKey(DCA_CHANNEL, 0)));
        QSignalSpy changed(mHolder, &cUIManagerHolder::SpillChannelChanged);
        Deliver(cUIChannelSelectListener::SPILL_CHANNEL, Bytes({9, 0}));
        Deliver(cUIChannelSelectListener::SPILL_CHANNEL, Bytes({9, 4}));
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].value<cChannel*>(), nullptr);
        QCoreApplication::processEvents();
        QCOMPARE(changed.size(), 1);
    }

    void aSelectedStripAndShortMessagesFromTheSurface()
    {
        QSignalSpy strip(mHolder, &cUIManagerHolder::StripSelected);
        QSignalSpy selected(mHolder, &cUIManagerHolder::ChannelChanged);
        Deliver(cUIChannelSelectListener::SELECTED_STRIP, Bytes({7, 2, 4}));
        Deliver(cUIChannelSelectListener::SELECTED_STRIP, Bytes({7, 2}));
        Deliver(cUIChannelSelectListener::SELECTED_CHANNEL, Bytes({INPUT_CHANNEL}));
        QTRY_COMPARE(strip.size(), 1);
        QCOMPARE(mHolder->GetCurrentlySelectedStrip().mStripNumber, UBYTE(7));
        QCOMPARE(int(mHolder->GetCurrentlySelectedStrip().mBank), 2);
        QCOMPARE(mHolder->GetCurrentlySelectedStrip().mLayer, UBYTE(4));
        QCoreApplication::processEvents();
        QCOMPARE(strip.size(), 1);
        QCOMPARE(selected.size(), 0);
        QCOMPARE(mTraces->Errors().size(), 2);
    }

    // The touch screen selects at once and tells the bank switcher, which is
    // linked both ways to the listener's parameter.
    void aChannelSelectedOnTheTouchScreenGoesToTheSurface()
    {
        cUIChannelSelectListener* listener = mHolder->GetUIChannelSelectListener();
        cMessageRecorder surface("Surface Selection");
        surface.Subscribe(*listener, cUIChannelSelectListener::SELECTED_CHANNEL, false);
        mRouter->DeliverPending();
        QSignalSpy selected(mHolder, &cUIManagerHolder::ChannelChanged);
        listener->SelectChannel(sChannelStripKey(MONO_AUX_CHANNEL, 3));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(mHolder->GetCurrentlySelectedChannel(), mHolder->FindChannel(sChannelStripKey(MONO_AUX_CHANNEL, 3)));
        mRouter->DeliverPending();
        QCOMPARE(surface.Received(cUIChannelSelectListener::SELECTED_CHANNEL),
                 QVector<QByteArray>{Bytes({MONO_AUX_CHANNEL, 3, 0})});
    }

    void theTalkbackStateIsPassedOn()
    {
        QSignalSpy talkback(mHolder, &cUIManagerHolder::TalkbackStateChanged);
        cTVNetMessage message(1);
        message.mMethod = cUIChannelMapperListener::TALKBACK_STATE;
        message.SetDataBufferUBYTE(1, 0);
        mHolder->GetUIChannelMapperListener()->EntrypointMessage(message);
        QCOMPARE(talkback.size(), 1);
        QCOMPARE(talkback[0][0].toBool(), true);
    }

    void aMixerConfigurationChangeClearsTheSelectionBetweenItsSignals()
    {
        mHolder->SetCurrentlySelectedChannel(mHolder->FindChannel(sChannelStripKey(INPUT_CHANNEL, 4)));
        QStringList order;
        connect(mHolder, &cUIManagerHolder::ChannelManagerAboutToChange, this, [&] { order << "about to change"; });
        connect(mHolder, &cUIManagerHolder::ChannelChanged, this,
                [&](cChannel* channel) { order << (channel == nullptr ? "none selected" : "selected"); });
        connect(mHolder, &cUIManagerHolder::MixerConfigurationChanged, this,
                [&](bool restore) { order << (restore ? "changed, restore" : "changed"); });
        mHolder->NewMixerConfiguration(false);
        QCOMPARE(order, (QStringList{"about to change", "none selected", "changed"}));
        // Without a selection there is nothing to clear.
        order.clear();
        mHolder->NewMixerConfiguration(true);
        QCOMPARE(order, (QStringList{"about to change", "changed, restore"}));
    }

    void altFTogglesTheFrameRateOverlayAndF12ReleasesAreKept()
    {
        cUIManagerHolder::SetFPSWidgetMaker(&MakeOverlay);
        cKeyTarget target;
        QKeyEvent altF(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier);
        QCoreApplication::sendEvent(&target, &altF);
        QVERIFY(gOverlay != nullptr);
        QCOMPARE(gOverlay->objectName(), QStringLiteral("Global FPS Widget"));
        QCoreApplication::sendEvent(&target, &altF);
        QVERIFY(gOverlay == nullptr);
        QCOMPARE(target.mKeys, 0);

        QKeyEvent plainF(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier);
        QKeyEvent f12Press(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        QKeyEvent f12Release(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &plainF);
        QCoreApplication::sendEvent(&target, &f12Press);
        QCoreApplication::sendEvent(&target, &f12Release);
        QCOMPARE(target.mKeys, 2);
        QVERIFY(gOverlay == nullptr);
        cUIManagerHolder::SetFPSWidgetMaker(nullptr);
    }

    void theClockTicksEverySecondBeforeTheRacksTimeIsKnown()
    {
        QSignalSpy time(mHolder, &cUIManagerHolder::TimeSignal);
        QVERIFY(time.wait(3000));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(time[0][0].toString()).hasMatch(),
                 qPrintable(time[0][0].toString()));
    }

private:
    // As the dispatcher hands the surface's message to the listener.
    void Deliver(UWORD method, const QByteArray& data)
    {
        cTVNetMessage message(UWORD(data.size()));
        std::memcpy(message.GetData(), data.constData(), size_t(data.size()));
        message.mMethod = method;
        mHolder->GetUIChannelSelectListener()->EntrypointMessage(message);
    }

    void MakeInputPairStereo(int pair)
    {
        QByteArray pairs(64, '\0');
        pairs[pair] = 1;
        cTVNetMessage message(UWORD(pairs.size()));
        message.mMethod = cReridOdoDiscoveryObjectBase::P_INPUT_CONFIGURATION;
        std::memcpy(message.GetData(), pairs.constData(), size_t(pairs.size()));
        cDiscovery::Instance()->GetReridOdoDiscoveryObject()->EntrypointMessage(message);
        mHolder->NewInputConfiguration();
    }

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
