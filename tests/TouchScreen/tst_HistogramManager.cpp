#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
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
} // namespace

class tst_HistogramManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyInputAndMixHasAHistory();
    void rightLegsOfStereoInputsStaySilent();
    void mixHistoriesFollowTheBusOrder();
    void newInputConfigurationRebuildsAndDetachesGraphs();
    void graphMovesFromOneHistoryToAnother();

private:
    void ConnectRack();
    QStringList HistogramLinks() const;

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

// A rack whose first input pair is stereo.
void tst_HistogramManager::ConnectRack()
{
    cDiscovery::Instance()->Connect("", &mApplication, false);
    cReridOdoDiscoveryObject* rack = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    cTVNetMessage mixer(UWORD(sMixerConfigurationSettings::MESSAGE_LENGTH + 1));
    MixerConfiguration().PackTVNetMessage(mixer, 0);
    mixer.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    rack->EntrypointMessage(mixer);
    cTVNetMessage input(sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS);
    for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
    {
        input.SetDataBufferUBYTE(pair == 0 ? 1 : 0, pair);
    }
    input.mMethod = cReridOdoDiscoveryObjectBase::P_INPUT_CONFIGURATION;
    rack->EntrypointMessage(input);
    QVERIFY(rack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(0));
    mBuilder->mCommands.clear();
}

QStringList tst_HistogramManager::HistogramLinks() const
{
    return mBuilder->Links().filter(QStringLiteral("GR Histogram Meter"));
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
    ConnectRack();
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

void tst_HistogramManager::mixHistoriesFollowTheBusOrder()
{
    ConnectRack();
    cHistogramManager manager;
    const QStringList links = HistogramLinks().filter(QStringLiteral("Mix "));
    QStringList linkedMixes;
    for (const QString& link : links)
    {
        if (link.startsWith(QStringLiteral("Metering Repeater")))
        {
            linkedMixes += link.section(QLatin1Char(' '), 4, 5);
        }
    }
    // Mono groups, the stereo group's first leg, the aux and both matrices; not
    // the FX send or the PAFL buses.
    QCOMPARE(linkedMixes, (QStringList{"Mix 1", "Mix 2", "Mix 3", "Mix 6", "Mix 9", "Mix 10"}));
    QVERIFY(links.contains(Describe("Compressor, Mix Channel 10 - Intermediate", 0x1007,
                                    "Mix 10 Comp GR Histogram Meter", 0x1006, true, false, false)));
    QVERIFY(links.contains(
        Describe("Metering Repeater", 0x1689 + 9, "Mix 10 Comp GR Histogram Meter", 0x1000, false, false, false)));
}

void tst_HistogramManager::newInputConfigurationRebuildsAndDetachesGraphs()
{
    cHistogramManager manager;
    cHistogramWidget graph;
    QPointer<cHistogramDriverQObject> old = manager.GetInputCompHistogram(4);
    cHistogramManager::AttachWidget(&graph, nullptr, old);
    QCOMPARE(graph.GetHistory(), old->GetHistory());
    manager.NewInputConfiguration();
    QVERIFY(old.isNull());
    QCOMPARE(graph.GetHistory(), nullptr);
    QVERIFY(manager.GetInputCompHistogram(4) != nullptr);
    QVERIFY(gRegistryRouter->FindLocalObject("Input 5 Comp GR Histogram Meter") != nullptr);
}

void tst_HistogramManager::graphMovesFromOneHistoryToAnother()
{
    cControlProbe peer("Metering Repeater");
    cHistogramManager manager;
    cHistogramWidget graph;
    cHistogramDriverQObject* first = manager.GetInputCompHistogram(0);
    cHistogramDriverQObject* second = manager.GetInputCompHistogram(1);
    cHistogramManager::AttachWidget(&graph, nullptr, first);
    cHistogramManager::AttachWidget(&graph, first, second);
    QCOMPARE(graph.GetHistory(), second->GetHistory());
    peer.Send(gRegistryRouter->FindLocalObject("Input 1 Comp GR Histogram Meter")->GetHandle(), 0x1001,
              Word(UWORD(-100)) + Word(0));
    peer.Send(gRegistryRouter->FindLocalObject("Input 2 Comp GR Histogram Meter")->GetHandle(), 0x1001,
              Word(UWORD(-200)) + Word(0));
    peer.Send(gRegistryRouter->FindLocalObject("Input 2 Comp GR Histogram Meter")->GetHandle(), 0x1006, Byte(1));
    mRouter->DeliverPending();
    QTRY_COMPARE(second->GetHistory()->size(), 1u);
    QTRY_COMPARE(first->GetHistory()->size(), 1u);
    QCOMPARE(graph.GetLastValue(), GAIN(-200));
    QTRY_VERIFY(graph.IsHistogramEnabled());
}

CZ_TEST_MAIN(tst_HistogramManager)
#include "tst_HistogramManager.moc"
