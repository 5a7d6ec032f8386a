#include "QZTCommon/Discovery.h"
#include "QZTCommon/MeteringUtility.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QtGUIComponents/Widgets/HistogramDriverQObject.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "TouchScreen/Core/HistogramManager.h"

#include "QuietApplications.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QPointer>

#include <memory>

namespace
{
sMixerConfigurationSettings MixerConfiguration()
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 2;
    settings.mNumberOfStereoGroups = 1;
    settings.mNumberOfMonoFXSends = 1;
    settings.mNumberOfMonoAuxes = 1;
    settings.mMainMixMode = MAIN_MIX_MODE_NONE;
    settings.mNumberOfPAFL = 1;
    settings.mNumberOfMonoMatrices = 1;
    settings.mNumberOfStereoMatrices = 1;
    return settings;
}

// Channels of the histogram tests' mixer.
class cTestChannels
{
public:
    explicit cTestChannels(const sMixerConfigurationSettings& Mixer) : mMixer(Mixer)
    {
        mPoints.NewMixerConfiguration(mMixer);
    }
    std::unique_ptr<cChannel> Make(cChannel::eChannelType Type, UBYTE Number)
    {
        return std::make_unique<cChannel>(Type, Number, &mPoints, nullptr, mMixer, sInputConfigurationSettings(),
                                          false);
    }

private:
    sMixerConfigurationSettings mMixer;
    cAudioSendReceivePointManager mPoints{"Test Audio Send Receive Point Manager"};
};
} // namespace

class tst_HistogramManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyInputAndMixHasAHistory();
    void rightLegsOfStereoInputsStaySilent();
    void stereoInputsThreeAndFourLinkOnTheLeftOnly();
    void mixHistoriesFollowTheBusOrder();
    void fxSendsAreSkippedAndAuxesLinked();
    void busesBeyondTheLastMixAreTracedAndDropped();
    void newInputConfigurationRebuildsAndDetachesGraphs();
    void compGraphMovesBetweenChannels();
    void compGraphOfAChannelWithoutCompressorDoesNothing_data();
    void compGraphOfAChannelWithoutCompressorDoesNothing();
    void mixCompGraphFollowsTheMixHistory();
    void gateGraphIsMarkedNotConnectedWhenLeaving();
    void gateGraphIgnoresMixChannels();
    void graphFollowsValuesAndBypassOfItsHistory();

private:
    void ConnectRack(int StereoPair, const sMixerConfigurationSettings& Mixer);
    QStringList HistogramLinks() const;
    QStringList LinkedMixes() const;

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    cQuietMixRackApplication mApplication;
};

void tst_HistogramManager::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = std::make_unique<cRecordingBuilder>();
    gSystemBuilder = mBuilder.get();
}

void tst_HistogramManager::cleanup()
{
    cDiscovery::DeleteInstance();
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
}

// A rack whose input pair StereoPair (from 0) is stereo.
void tst_HistogramManager::ConnectRack(int StereoPair, const sMixerConfigurationSettings& Mixer)
{
    cDiscovery::Instance()->Connect("", &mApplication, false);
    cReridOdoDiscoveryObject* rack = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    cTVNetMessage mixer(UWORD(sMixerConfigurationSettings::MESSAGE_LENGTH + 1));
    Mixer.PackTVNetMessage(mixer, 0);
    mixer.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    rack->EntrypointMessage(mixer);
    cTVNetMessage input(sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS);
    for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
    {
        input.SetDataBufferUBYTE(pair == StereoPair ? 1 : 0, pair);
    }
    input.mMethod = cReridOdoDiscoveryObjectBase::P_INPUT_CONFIGURATION;
    rack->EntrypointMessage(input);
    QVERIFY(rack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(StereoPair));
    mBuilder->mCommands.clear();
}

QStringList tst_HistogramManager::HistogramLinks() const
{
    return mBuilder->Links().filter(QStringLiteral("GR Histogram Meter"));
}

// The mixes (from 1) whose histories are linked to the repeater.
QStringList tst_HistogramManager::LinkedMixes() const
{
    QStringList linkedMixes;
    for (const QString& link : HistogramLinks().filter(QStringLiteral("Mix ")))
    {
        if (link.startsWith(QStringLiteral("Metering Repeater")))
        {
            linkedMixes += link.section(QLatin1Char(' '), 4, 5);
        }
    }
    return linkedMixes;
}

void tst_HistogramManager::everyInputAndMixHasAHistory()
{
    cHistogramManager manager;
    for (const char* name :
         {"Input 1 Comp GR Histogram Meter", "Input 128 Comp GR Histogram Meter", "Input 1 Gate GR Histogram Meter",
          "Input 128 Gate GR Histogram Meter", "Mix 1 Comp GR Histogram Meter", "Mix 64 Comp GR Histogram Meter"})
    {
        QVERIFY2(gRegistryRouter->FindLocalObject(name) != nullptr, name);
    }
    QCOMPARE(manager.GetInputCompHistogram(0)->GetHistory()->capacity(), 500u);
    QCOMPARE(manager.GetInputGateHistogram(128), nullptr);
    QCOMPARE(manager.GetMixCompHistogram(-1), nullptr);
}

void tst_HistogramManager::rightLegsOfStereoInputsStaySilent()
{
    ConnectRack(0, MixerConfiguration());
    cHistogramManager manager;
    const QStringList links = HistogramLinks();
    QVERIFY(links.contains(
        Describe("Metering Repeater", 0x1409, "Input 1 Comp GR Histogram Meter", 0x1000, false, false, false)));
    QVERIFY(links.contains(Describe("Gate, Input Channel 01 - Intermediate", 0x1009, "Input 1 Gate GR Histogram Meter",
                                    0x1006, true, false, false)));
    QVERIFY(links.filter(QStringLiteral("Input 2 ")).isEmpty());
    QCOMPARE(links.filter(QStringLiteral("Input 3 Comp")).size(), 2);
    QVERIFY(links.contains(
        Describe("Metering Repeater", 0x1389 + 127, "Input 128 Gate GR Histogram Meter", 0x1000, false, false, false)));
    // Four links for each of 127 inputs.
    QCOMPARE(links.filter(QStringLiteral("Input ")).size(), 127 * 4);
}

void tst_HistogramManager::stereoInputsThreeAndFourLinkOnTheLeftOnly()
{
    ConnectRack(1, MixerConfiguration());
    cHistogramManager manager;
    QVERIFY(gRegistryRouter->FindLocalObject("Input 4 Comp GR Histogram Meter") != nullptr);
    const QStringList links = HistogramLinks();
    QVERIFY(links.filter(QStringLiteral("Input 4 ")).isEmpty());
    QCOMPARE(links.filter(QStringLiteral("Input 3 Comp")),
             (QStringList{Describe("Metering Repeater",
                                   cMeteringUtility::GetParamPoint(METER_TYPE_INPUT_COMPRESSOR_GAIN_REDUCTION, 2),
                                   "Input 3 Comp GR Histogram Meter", 0x1000, false, false, false),
                          Describe("Compressor, Input Channel 03 - Intermediate", 0x1007,
                                   "Input 3 Comp GR Histogram Meter", 0x1006, true, false, false)}));
    QVERIFY(links.contains(Describe("Metering Repeater",
                                    cMeteringUtility::GetParamPoint(METER_TYPE_INPUT_GATE_GAIN_REDUCTION, 2),
                                    "Input 3 Gate GR Histogram Meter", 0x1000, false, false, false)));
    QCOMPARE(links.filter(QStringLiteral("Input 1 ")).size(), 4);
    QCOMPARE(links.filter(QStringLiteral("Input 2 ")).size(), 4);
}

void tst_HistogramManager::mixHistoriesFollowTheBusOrder()
{
    ConnectRack(0, MixerConfiguration());
    cHistogramManager manager;
    // Mono groups, the stereo group's first leg, the aux and both matrices; not
    // the FX send or the PAFL buses.
    QCOMPARE(LinkedMixes(), (QStringList{"Mix 1", "Mix 2", "Mix 3", "Mix 6", "Mix 9", "Mix 10"}));
    const QStringList links = HistogramLinks();
    QVERIFY(links.contains(Describe("Compressor, Mix Channel 10 - Intermediate", 0x1007,
                                    "Mix 10 Comp GR Histogram Meter", 0x1006, true, false, false)));
    QVERIFY(links.contains(Describe("Metering Repeater",
                                    cMeteringUtility::GetParamPoint(METER_TYPE_MIX_COMPRESSOR_GAIN_REDUCTION, 9),
                                    "Mix 10 Comp GR Histogram Meter", 0x1000, false, false, false)));
}

void tst_HistogramManager::fxSendsAreSkippedAndAuxesLinked()
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 2;
    mixer.mNumberOfStereoGroups = 1;
    mixer.mNumberOfMonoFXSends = 4;
    mixer.mNumberOfMonoAuxes = 2;
    mixer.mMainMixMode = MAIN_MIX_MODE_NONE;
    ConnectRack(0, mixer);
    cHistogramManager manager;
    // Buses 0, 1, 2, 8 and 9.
    QCOMPARE(LinkedMixes(), (QStringList{"Mix 1", "Mix 2", "Mix 3", "Mix 9", "Mix 10"}));
    QCOMPARE(HistogramLinks().filter(QStringLiteral("Mix ")).size(), 5 * 2);
    QVERIFY(gRegistryRouter->FindLocalObject("Mix 5 Comp GR Histogram Meter") != nullptr);
}

void tst_HistogramManager::busesBeyondTheLastMixAreTracedAndDropped()
{
    cHistogramManager manager;
    mBuilder->mCommands.clear();
    char name[64];
    for (UBYTE bus : {UBYTE(64), UBYTE(200), UBYTE(255)})
    {
        manager.LinkMixOutputHistogram(bus, name, sizeof(name));
    }
    QVERIFY(mBuilder->mCommands.isEmpty());
    QCOMPARE(mTraces->CountErrors("Mix bus 64 beyond the last mix"), 1);
    QCOMPARE(mTraces->CountErrors("beyond the last mix"), 3);
    manager.LinkMixOutputHistogram(63, name, sizeof(name));
    QCOMPARE(HistogramLinks(),
             (QStringList{Describe("Metering Repeater",
                                   cMeteringUtility::GetParamPoint(METER_TYPE_MIX_COMPRESSOR_GAIN_REDUCTION, 63),
                                   "Mix 64 Comp GR Histogram Meter", 0x1000, false, false, false),
                          Describe("Compressor, Mix Channel 64 - Intermediate", 0x1007,
                                   "Mix 64 Comp GR Histogram Meter", 0x1006, true, false, false)}));
}

void tst_HistogramManager::newInputConfigurationRebuildsAndDetachesGraphs()
{
    cTestChannels channels(MixerConfiguration());
    const std::unique_ptr<cChannel> input = channels.Make(cChannel::CHANNEL_TYPE_INPUT, 4);
    cHistogramManager manager;
    cHistogramWidget graph;
    QPointer<cHistogramDriverQObject> old = manager.GetInputCompHistogram(4);
    manager.ConnectCompWidget(&graph, nullptr, input.get());
    QCOMPARE(graph.GetHistory(), old->GetHistory());
    QVERIFY(graph.IsConnected());
    manager.NewInputConfiguration();
    QVERIFY(old.isNull());
    QCOMPARE(graph.GetHistory(), nullptr);
    QVERIFY(!graph.IsConnected());
    QVERIFY(manager.GetInputCompHistogram(4) != nullptr);
    QVERIFY(gRegistryRouter->FindLocalObject("Input 5 Comp GR Histogram Meter") != nullptr);
    // The form connects the graph again when it shows the channel.
    manager.ConnectCompWidget(&graph, nullptr, input.get());
    QCOMPARE(graph.GetHistory(), manager.GetInputCompHistogram(4)->GetHistory());
}

void tst_HistogramManager::compGraphMovesBetweenChannels()
{
    cTestChannels channels(MixerConfiguration());
    const std::unique_ptr<cChannel> first = channels.Make(cChannel::CHANNEL_TYPE_INPUT, 0);
    const std::unique_ptr<cChannel> second = channels.Make(cChannel::CHANNEL_TYPE_INPUT, 1);
    cHistogramManager manager;
    cHistogramWidget graph;
    manager.ConnectCompWidget(&graph, nullptr, first.get());
    QCOMPARE(graph.GetHistory(), manager.GetInputCompHistogram(0)->GetHistory());
    manager.ConnectCompWidget(&graph, first.get(), second.get());
    QCOMPARE(graph.GetHistory(), manager.GetInputCompHistogram(1)->GetHistory());
    QVERIFY(graph.IsConnected());
    // Only the current history reaches the graph.
    emit manager.GetInputCompHistogram(0)->CacheUpdated(-100);
    emit manager.GetInputCompHistogram(1)->CacheUpdated(-200);
    QCOMPARE(graph.GetLastValue(), GAIN(-200));
    emit manager.GetInputCompHistogram(1)->EnabledChanged(true);
    QVERIFY(graph.IsHistogramEnabled());
    emit manager.GetInputCompHistogram(0)->EnabledChanged(false);
    QVERIFY(graph.IsHistogramEnabled());
}

void tst_HistogramManager::compGraphOfAChannelWithoutCompressorDoesNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::newRow("dca") << int(cChannel::CHANNEL_TYPE_DCA) << 0;
    QTest::newRow("fx return") << int(cChannel::CHANNEL_TYPE_FX_RETURN) << 0;
    // Mix 4 of the test mixer is its FX send.
    QTest::newRow("fx send") << int(cChannel::CHANNEL_TYPE_MIX) << 4;
    QTest::newRow("empty mix slot") << int(cChannel::CHANNEL_TYPE_MIX) << 40;
}

void tst_HistogramManager::compGraphOfAChannelWithoutCompressorDoesNothing()
{
    QFETCH(int, type);
    QFETCH(int, number);
    cTestChannels channels(MixerConfiguration());
    const std::unique_ptr<cChannel> channel = channels.Make(cChannel::eChannelType(type), UBYTE(number));
    cHistogramManager manager;
    QCOMPARE(manager.GetCompHistogram(channel.get()), nullptr);
    cHistogramWidget graph;
    manager.ConnectCompWidget(&graph, nullptr, channel.get());
    QCOMPARE(graph.GetHistory(), nullptr);
    QVERIFY(!graph.IsConnected());
    QVERIFY(!graph.IsHistogramEnabled());
    manager.ConnectCompWidget(nullptr, nullptr, channel.get());
}

void tst_HistogramManager::mixCompGraphFollowsTheMixHistory()
{
    cTestChannels channels(MixerConfiguration());
    const std::unique_ptr<cChannel> group = channels.Make(cChannel::CHANNEL_TYPE_MIX, 2);
    cHistogramManager manager;
    QCOMPARE(manager.GetCompHistogram(group.get()), manager.GetMixCompHistogram(2));
    cHistogramWidget graph;
    manager.ConnectCompWidget(&graph, nullptr, group.get());
    QCOMPARE(graph.GetHistory(), manager.GetMixCompHistogram(2)->GetHistory());
    // A mix compressor graph has no gate history.
    QCOMPARE(manager.GetGateHistogram(group.get()), nullptr);
    manager.NewMixerConfiguration(false);
    QCOMPARE(graph.GetHistory(), nullptr);
    QVERIFY(!graph.IsConnected());
}

void tst_HistogramManager::gateGraphIsMarkedNotConnectedWhenLeaving()
{
    cTestChannels channels(MixerConfiguration());
    const std::unique_ptr<cChannel> input = channels.Make(cChannel::CHANNEL_TYPE_INPUT, 7);
    const std::unique_ptr<cChannel> dca = channels.Make(cChannel::CHANNEL_TYPE_DCA, 0);
    cHistogramManager manager;
    cHistogramWidget graph;
    manager.ConnectGateWidget(&graph, nullptr, input.get());
    QCOMPARE(graph.GetHistory(), manager.GetInputGateHistogram(7)->GetHistory());
    QVERIFY(graph.IsConnected());
    manager.ConnectGateWidget(&graph, input.get(), dca.get());
    QVERIFY(!graph.IsConnected());
    QCOMPARE(graph.GetHistory(), nullptr);
    emit manager.GetInputGateHistogram(7)->CacheUpdated(-300);
    QCOMPARE(graph.GetLastValue(), GAIN(-32767));
}

void tst_HistogramManager::gateGraphIgnoresMixChannels()
{
    cTestChannels channels(MixerConfiguration());
    const std::unique_ptr<cChannel> group = channels.Make(cChannel::CHANNEL_TYPE_MIX, 0);
    cHistogramManager manager;
    cHistogramWidget graph;
    manager.ConnectGateWidget(&graph, nullptr, group.get());
    QVERIFY(!graph.IsConnected());
    QCOMPARE(graph.GetHistory(), nullptr);
}

void tst_HistogramManager::graphFollowsValuesAndBypassOfItsHistory()
{
    cControlProbe peer("Metering Repeater");
    cTestChannels channels(MixerConfiguration());
    const std::unique_ptr<cChannel> first = channels.Make(cChannel::CHANNEL_TYPE_INPUT, 0);
    const std::unique_ptr<cChannel> second = channels.Make(cChannel::CHANNEL_TYPE_INPUT, 1);
    cHistogramManager manager;
    cHistogramWidget graph;
    manager.ConnectCompWidget(&graph, nullptr, first.get());
    manager.ConnectCompWidget(&graph, first.get(), second.get());
    cHistogramDriverQObject* histogram = manager.GetInputCompHistogram(1);
    QCOMPARE(graph.GetHistory(), histogram->GetHistory());
    peer.Send(gRegistryRouter->FindLocalObject("Input 1 Comp GR Histogram Meter")->GetHandle(), 0x1001,
              Word(UWORD(-100)) + Word(0));
    peer.Send(gRegistryRouter->FindLocalObject("Input 2 Comp GR Histogram Meter")->GetHandle(), 0x1001,
              Word(UWORD(-200)) + Word(0));
    peer.Send(gRegistryRouter->FindLocalObject("Input 2 Comp GR Histogram Meter")->GetHandle(), 0x1006, Byte(1));
    mRouter->DeliverPending();
    QTRY_COMPARE(histogram->GetHistory()->size(), 1u);
    QTRY_COMPARE(manager.GetInputCompHistogram(0)->GetHistory()->size(), 1u);
    QTRY_COMPARE(graph.GetLastValue(), GAIN(-200));
    QTRY_VERIFY(graph.IsHistogramEnabled());
}

CZ_TEST_MAIN(tst_HistogramManager)
#include "tst_HistogramManager.moc"
