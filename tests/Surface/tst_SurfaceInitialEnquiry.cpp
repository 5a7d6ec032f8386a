#include "QZTCommon/ApplicationReridodoInterface.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/NameColourManager.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/QSnakeStatusManagerParent.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/RecordingSurfaceParent.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/CX5000ChannelMapperDiscovery.h"
#include "Surface/Core/ChannelSelectorLite.h"
#include "Surface/Core/CopyPasteResetManager.h"
#include "Surface/Core/DisplayADriver.h"
#include "Surface/Core/MixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/MotorFaderUSBDriver.h"
#include "Surface/Core/PreAmpOptionDiscovery.h"
#include "Surface/Core/ProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/RotaryUSBDriver.h"
#include "Surface/Core/SceneManagerIntermediate.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceClockSourceSelectorDriver.h"
#include "Surface/Core/SurfacePortBSocketType.h"
#include "Surface/Core/SurfaceRTAControlNetObject.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"
#include "Surface/SoftControls/SurfaceSoftControlManager.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemBusyStatusNode.h"

#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace
{
// The application's part: reports from the rack discovery object go to the surface.
class cTestApplication : public cApplicationReridodoInterface, public cQSnakeStatusManagerParent
{
public:
    void NewMixerConfiguration(bool loading, bool changed) override
    {
        mSurface->NewMixerConfiguration(loading, changed);
    }
    void NewInputConfiguration() override { mSurface->NewInputConfiguration(); }
    void ReridOdoInitialEnquiryComplete() override { mSurface->InitialEnquiryComplete(); }
    void ReridOdoConnectionTimeout(cReridOdoDiscoveryObjectBase*) override {}
    void ReridOdoVersionMissmatch(cReridOdoDiscoveryObjectBase*) override {}
    void ReridOdoUnitTypeInvalid(cReridOdoDiscoveryObjectBase*) override {}

    cSurface* mSurface = nullptr;
};

sMixerConfigurationSettings MixerConfiguration(eMainMixMode mode, UBYTE monoGroups = 0)
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = monoGroups;
    settings.mMainMixMode = mode;
    settings.mNumberOfPAFL = 1;
    return settings;
}

constexpr const char* CHANNEL_SELECTOR = "Control Surface Channel Selector Lite";
constexpr const char* BANK_SWITCHER = "Bank Switcher Manager";
constexpr const char* METERING_REPEATER = "Metering Repeater";
constexpr bool SYNC = true;
constexpr bool TWO_WAY = true;

QStringList MonoMeterLinks(UWORD meter, UWORD peak, bool remove)
{
    return {Describe(METERING_REPEATER, meter, "Control Surface Main Meter Mono", 0x1001, false, false, remove),
            Describe(METERING_REPEATER, peak, "Control Surface PAFL Mono Peak LED", 0x1000, false, false, remove)};
}

// The surface's links of the initial enquiry, from the bank switcher links to
// the rack's MIDI manager, in the order they must be queued.
QStringList ExpectedSurfaceLinks(const QString& prefix, bool compact)
{
    QStringList links = {
        Describe(CHANNEL_SELECTOR, 0x10D6, BANK_SWITCHER, 0x1005, SYNC, TWO_WAY, false),
        Describe(CHANNEL_SELECTOR, 0x10D7, BANK_SWITCHER, 0x100B, false, false, false),
        Describe(BANK_SWITCHER, 0x1015, METERING_REPEATER, 0x1DC7, SYNC, false, false),
    };
    links += MonoMeterLinks(0x1DC1, 0x1DC2, false);
    links += {
        Describe(METERING_REPEATER, 0x1D9B, "Control Surface Preamp Peak LED", 0x1000, false, false, false),
        Describe(METERING_REPEATER, 0x1D9C, "Control Surface PEQ Peak LED", 0x1000, false, false, false),
        Describe(METERING_REPEATER, 0x1D9E, "Control Surface PAFL Left Peak LED", 0x1000, false, false, false),
        Describe(METERING_REPEATER, 0x1D9F, "Control Surface PAFL Right Peak LED", 0x1000, false, false, false),
        Describe(BANK_SWITCHER, 0x1005, METERING_REPEATER, 0x1CDA, SYNC, false, false),
        Describe("Control Surface PAFL Clear Switch", 0x1000, CHANNEL_SELECTOR, 0x10DA, false, false, false),
        Describe(prefix + "Channel Mapper", 0x10F2, "Control Surface Talk Switch", 0x1000, SYNC, TWO_WAY, false),
        Describe(prefix + "Channel Mapper", 0x10F4, "Control Surface Talk Active LED", 0x1000, SYNC, false, false),
    };
    if (!compact)
    {
        const std::pair<UWORD, const char*> preamps[] = {
            {0x100A, "Control Surface 48V Switch"},         {0x100B, "Control Surface Pad Switch"},
            {0x1008, "Control Surface Preamp Gain Rotary"}, {0x1009, "Control Surface Preamp Trim Rotary"},
            {0x1003, "Control Surface HPF Rotary"},         {0x1006, "Control Surface LPF Rotary"},
            {0x1004, "Control Surface HPF In Switch"},      {0x1007, "Control Surface LPF In Switch"},
            {0x100C, "Control Surface Polarity Switch"},
        };
        for (const auto& preamp : preamps)
        {
            links += Describe(CHANNEL_SELECTOR, preamp.first, preamp.second, 0x1000, SYNC, TWO_WAY, false);
        }
    }
    const char* bands[] = {"LF", "LM", "HM", "HF"};
    for (UWORD band = 0; band < 4; ++band)
    {
        const QString width = QStringLiteral("Control Surface PEQ %1 Freq Width Rotary").arg(bands[band]);
        const QString gain = QStringLiteral("Control Surface PEQ %1 Gain Rotary").arg(bands[band]);
        const UWORD k = UWORD(5 * band);
        links += Describe(CHANNEL_SELECTOR, 0x1034 + k, width + " - Child 02", 0x1000, SYNC, TWO_WAY, false);
        links += Describe(CHANNEL_SELECTOR, 0x1037 + k, width + " - Child 01", 0x1002, SYNC, false, false);
        links += Describe(CHANNEL_SELECTOR, 0x1035 + k, width + " - Child 01", 0x1000, SYNC, TWO_WAY, false);
        links += Describe(CHANNEL_SELECTOR, 0x1036 + k, gain, 0x1000, SYNC, TWO_WAY, false);
    }
    links += Describe(CHANNEL_SELECTOR, 0x1048, "Control Surface PEQ In Switch", 0x1000, SYNC, TWO_WAY, false);
    links += Describe("Surface Switch Manager", 0x1001, CHANNEL_SELECTOR, 0x100D, false, false, false);
    for (UWORD method = 0x1000; method <= 0x1004; ++method)
    {
        links +=
            Describe(prefix + "ReridOdo Scene Manager", method, "Surface Scene Manager", method, false, TWO_WAY, false);
        links += Describe(prefix + "ReridOdo Scene Manager", method + 6, "Surface Scene Manager", method + 6, false,
                          false, false);
    }
    links += Describe(prefix + "MIDI Manager", 0x1001, "Surface MIDI Manager", 0x1001, false, TWO_WAY, false);
    links += Describe(prefix + "MIDI Manager", 0x1002, "Surface MIDI Manager", 0x1002, false, TWO_WAY, false);
    return links;
}
} // namespace

class tst_SurfaceInitialEnquiry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void undoOfAStoreIsOfferedWhenTheSceneKeysHaveABackup();

    void enquiryQueuesTheSurfaceLinksInOrder_data();
    void enquiryQueuesTheSurfaceLinksInOrder();
    void channelSelectorMirrorsItsRackSelector();
    void rackPrefixNamesTheRackObjects();
    void preAmpOptionsFollowTheRackManager();
    void monoMeterFollowsTheMainMixMode_data();
    void monoMeterFollowsTheMainMixMode();
    void unknownMainMixModeLinksNoMonoMeter();
    void mainMixModeChangeRemakesTheMonoMeterLinks();
    void unchangedConfigurationRelinksNothing();
    void loadingWithoutChangeOnlyRecallsTheShow();
    void inputConfigurationRebuildsTheInputStrips_data();
    void inputConfigurationRebuildsTheInputStrips();
    void secondEnquiryBuildsNothingTwice();
    void farEndChangeReachesMapperStatusAndClock();
    void hooksBeforeTheEnquirySkipMissingObjects();
    void expanderStatusDropsAndRemakesStripLinks();
    void socketTypeChangeDropsAndRemakesStripLinks();
    void recallFiltersAreHandedOut();
    void editorSuppressionReachesControllersAndRTA();
    void roleChangeReachesTheSceneLists();
    void tickRefreshesTheDisplaySetupEveryFiftyTicks();
    void lockReachesEveryFaderBoardTheModelHas_data();
    void lockReachesEveryFaderBoardTheModelHas();
    void faderCalibrationRunsOnEveryBankTheModelHas_data();
    void faderCalibrationRunsOnEveryBankTheModelHas();
    void midiStripFiltersTakeEveryOtherByte();
    void sceneManagerExchangesUndoDropsWithTheRack();

private:
    void Build(int unitType, const char* prefix);
    void CompleteEnquiry(const sMixerConfigurationSettings& settings);
    void SendMixerConfiguration(const sMixerConfigurationSettings& settings, bool loading);
    void SendInputConfiguration(const QByteArray& pairs);
    void PatchInput(int input, eAudioSourceType type, UWORD number);
    template <typename T> T* Find(const char* name) const
    {
        return dynamic_cast<T*>(gRegistryRouter->FindLocalObject(name));
    }

    std::unique_ptr<QTemporaryDir> mDataRoot;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    cRecordingBuilder* mBuilder = nullptr;
    cRecordingParent mParent;
    cTestApplication mApplication;
    std::unique_ptr<cSurface> mSurface;
};

void tst_SurfaceInitialEnquiry::init()
{
    mDataRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mDataRoot->isValid());
    cFileLocations::SetDataRoot(mDataRoot->path());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    // As in the application, the busy node comes before the units whose managers report to it.
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
}

void tst_SurfaceInitialEnquiry::cleanup()
{
    // Nothing buffered is delivered: the rack's find would go to the network.
    mSurface.reset();
    cDiscovery::DeleteInstance();
    delete gSystemBusyStatusNode;
    mRouter.reset();
    mBuilder = nullptr;
    mTraces.reset();
    QSettings().remove(SETTINGS_CONSOLE_ID);
    mDataRoot.reset();
}

void tst_SurfaceInitialEnquiry::Build(int unitType, const char* prefix)
{
    QSettings().setValue(SETTINGS_CONSOLE_ID, unitType);
    mSurface = std::make_unique<cSurface>(&mParent, &mApplication);
    mApplication.mSurface = mSurface.get();
    // As the application does for the surface of its own process.
    cDiscovery::Instance()->Connect(prefix, &mApplication, true);
}

void tst_SurfaceInitialEnquiry::SendMixerConfiguration(const sMixerConfigurationSettings& settings, bool loading)
{
    cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    const UWORD loadingOffset = settings.PackTVNetMessage(message, 0);
    message.SetDataBufferUBYTE(loading ? 1 : 0, loadingOffset);
    message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    cDiscovery::Instance()->GetReridOdoDiscoveryObject()->EntrypointMessage(message);
}

void tst_SurfaceInitialEnquiry::SendInputConfiguration(const QByteArray& pairs)
{
    cTVNetMessage message(UWORD(pairs.size()));
    for (int pair = 0; pair < pairs.size(); ++pair)
    {
        message.SetDataBufferUBYTE(UBYTE(pairs[pair]), pair);
    }
    message.mMethod = cReridOdoDiscoveryObjectBase::P_INPUT_CONFIGURATION;
    cDiscovery::Instance()->GetReridOdoDiscoveryObject()->EntrypointMessage(message);
}

// Source A of every input is rack socket n for input n, but the one given.
void tst_SurfaceInitialEnquiry::PatchInput(int input, eAudioSourceType type, UWORD number)
{
    constexpr int INPUTS = 128;
    cTVNetMessage message(3 * INPUTS);
    for (int entry = 0; entry < INPUTS; ++entry)
    {
        const bool given = entry == input;
        message.SetDataBufferUBYTE(UBYTE(given ? type : SOURCE_RERIDODO_INPUT), 3 * entry);
        message.SetDataBufferUWORD(given ? number : UWORD(entry), 3 * entry + 1);
    }
    message.mMethod = 0x1000;
    mSurface->GetChannelMapperDiscovery()->EntrypointMessage(message);
}

// The rack's first mixer configuration completes its initial enquiry.
void tst_SurfaceInitialEnquiry::CompleteEnquiry(const sMixerConfigurationSettings& settings)
{
    SendMixerConfiguration(settings, false);
    QVERIFY(mSurface->GetBankSwitcherManager());
}

void tst_SurfaceInitialEnquiry::enquiryQueuesTheSurfaceLinksInOrder_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("compact");
    QTest::newRow("KS-1 in the editor") << 9 << QString() << QString() << false;
    QTest::newRow("KS-3 behind host/") << 11 << QStringLiteral("host") << QStringLiteral("host/") << false;
    QTest::newRow("KC-1 has no preamp links") << 12 << QStringLiteral("host") << QStringLiteral("host/") << true;
    QTest::newRow("KC-3 has no preamp links") << 14 << QString() << QString() << true;
}

void tst_SurfaceInitialEnquiry::enquiryQueuesTheSurfaceLinksInOrder()
{
    QFETCH(int, unitType);
    QFETCH(QString, hostName);
    QFETCH(QString, prefix);
    QFETCH(bool, compact);
    Build(unitType, hostName.toUtf8().constData());
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));

    const QStringList expected = ExpectedSurfaceLinks(prefix, compact);
    const QStringList links = mBuilder->Links();
    const int first = links.indexOf(expected.first());
    QVERIFY2(first >= 0, qPrintable(expected.first()));
    QCOMPARE(links.mid(first, expected.size()), expected);
    QCOMPARE(mTraces->Errors(), QStringList());
}

// The surface's selector mirrors the rack selector the rack gave it, numbered from 1.
void tst_SurfaceInitialEnquiry::channelSelectorMirrorsItsRackSelector()
{
    Build(9, "host");
    cTVNetMessage instance(1);
    instance.mMethod = cReridOdoDiscoveryObjectBase::P_CHANNEL_SELECTOR_INSTANCE;
    instance.SetDataBufferUBYTE(2, 0);
    cDiscovery::Instance()->GetReridOdoDiscoveryObject()->EntrypointMessage(instance);
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));

    const QStringList links = mBuilder->Links().filter(
        QRegularExpression("^host/Control Surface Channel Selector 03 .* -> Control Surface Channel Selector Lite "));
    QCOMPARE(links.size(), 219);
    QCOMPARE(links.first(),
             QString("host/Control Surface Channel Selector 03 0x1000 -> Control Surface Channel Selector Lite "
                     "0x1000 sync two-way"));
    QCOMPARE(links.last(),
             QString("host/Control Surface Channel Selector 03 0x10da -> Control Surface Channel Selector Lite "
                     "0x10da sync two-way"));
}

void tst_SurfaceInitialEnquiry::rackPrefixNamesTheRackObjects()
{
    Build(9, "host");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));

    // Only the first three socket types stand for rack I/O ports.
    const char* const rackNames[] = {"host/Reridodo Port B Plus Socket Type, 01",
                                     "host/Reridodo Port B Plus Socket Type, 02",
                                     "host/Reridodo Port B Plus Socket Type, 03", "", ""};
    for (int socketType = 0; socketType < 5; ++socketType)
    {
        const QByteArray name =
            QStringLiteral("Surface Port B Plus Socket Type, %1").arg(socketType + 1, 2, 10, QLatin1Char('0')).toUtf8();
        auto* object = Find<cSurfacePortBSocketType>(name.constData());
        QVERIFY2(object, name.constData());
        QCOMPARE(QString(object->GetRackName()), QString(rackNames[socketType]));
    }
    auto* rackStatus = Find<cQSnakeStatusManager>("Surface Reridodo QSnake Status Manager");
    QVERIFY(rackStatus);
    QCOMPARE(QString(rackStatus->GetLinkDriverName()), QStringLiteral("host/Reridodo QSnake NetObject"));
    QVERIFY(Find<cNetObject>("Surace Zero dB Input"));
    QVERIFY(Find<cChannelSelectorLite>(CHANNEL_SELECTOR));
    QCOMPARE(mSurface->GetChannelMapperDiscovery()->GetChannelSelector(), mSurface->GetChannelSelector());
}

void tst_SurfaceInitialEnquiry::preAmpOptionsFollowTheRackManager()
{
    Build(9, "host");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));

    QStringList expected;
    for (UWORD option = 0; option < 128; ++option)
    {
        expected += Describe("host/PreAmp Option Manager", 0x1000 + option, "PreAmp Option Discovery", 0x1000 + option,
                             SYNC, false, false);
    }
    const QStringList links = mBuilder->Links();
    const int first = links.indexOf(expected.first());
    QVERIFY(first >= 0);
    QCOMPARE(links.mid(first, expected.size()), expected);

    // Every option is offered until the rack says otherwise; a parameter past
    // the options is traced and dropped.
    cPreAmpOptionDiscovery* options = Find<cPreAmpOptionDiscovery>("PreAmp Option Discovery");
    QVERIFY(options);
    QVERIFY(options->GetInputPreAmpTrimOnSurface(5));
    cChannelSelectorLite* selector = mSurface->GetChannelSelector();
    // Every update of the processing controls sets the preamp gain rotary's LED.
    cTestControl watcher("Test LED Watcher", 1);
    watcher.Subscribe(*selector->GetVisibilityActuator(), 0x1000, false);
    mRouter->DeliverPending();
    cTVNetMessage select(3);
    select.mMethod = cChannelSelectorLite::SELECTED_CHANNEL_METHOD;
    select.SetDataBufferUBYTE(INPUT_CHANNEL, 0);
    select.SetDataBufferUBYTE(5, 2);
    selector->EntrypointMessage(select);
    mRouter->DeliverPending();
    const int shown = watcher.Received(0x1000).size();
    QVERIFY(shown > 0);
    cTVNetMessage withdrawn(1);
    withdrawn.mMethod = 0x1005;
    withdrawn.SetDataBufferUBYTE(0, 0);
    options->EntrypointMessage(withdrawn);
    QVERIFY(!options->GetInputPreAmpTrimOnSurface(5));
    // The surface passes the change on to its channel selector, which shows
    // the selected input 5 anew.
    mRouter->DeliverPending();
    QCOMPARE(watcher.Received(0x1000).size(), shown + 1);
    QVERIFY(options->GetInputPreAmpTrimOnSurface(127));
    cTVNetMessage outside(1);
    outside.mMethod = 0x1080;
    options->EntrypointMessage(outside);
    QCOMPARE(mTraces->CountErrors("parameter 0x1080 out of range"), 1);
}

void tst_SurfaceInitialEnquiry::monoMeterFollowsTheMainMixMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("monoGroups");
    QTest::addColumn<int>("meter");
    QTest::addColumn<int>("peak");
    QTest::newRow("no mains: fixed") << int(MAIN_MIX_MODE_NONE) << 0 << 0x1DC1 << 0x1DC2;
    QTest::newRow("LR: fixed") << int(MAIN_MIX_MODE_LR) << 0 << 0x1DC1 << 0x1DC2;
    // The third main is bus 2 without groups, bus 6 behind four mono groups.
    QTest::newRow("LR+Msum") << int(MAIN_MIX_MODE_LR_MSUM) << 0 << 0x15CB << 0x1D5D;
    QTest::newRow("LCR behind groups") << int(MAIN_MIX_MODE_LCR) << 4 << 0x15CF << 0x1D61;
    QTest::newRow("LCR+") << int(MAIN_MIX_MODE_LCR_PLUS) << 0 << 0x15CB << 0x1D5D;
}

void tst_SurfaceInitialEnquiry::monoMeterFollowsTheMainMixMode()
{
    QFETCH(int, mode);
    QFETCH(int, monoGroups);
    QFETCH(int, meter);
    QFETCH(int, peak);
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(eMainMixMode(mode), UBYTE(monoGroups)));

    const QStringList expected = MonoMeterLinks(UWORD(meter), UWORD(peak), false);
    QVERIFY2(mBuilder->Links().join('\n').contains(expected.join('\n')), qPrintable(mBuilder->Links().join('\n')));
    const bool followsMains = mode >= 2;
    QCOMPARE(int(mSurface->GetMonoMeterParamPoint()), followsMains ? meter : 0);
    QCOMPARE(int(mSurface->GetMonoMeterPeakParamPoint()), followsMains ? peak : 0);
}

// The metering repeater has no method 0 to link; the link is not queued at all.
void tst_SurfaceInitialEnquiry::unknownMainMixModeLinksNoMonoMeter()
{
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(eMainMixMode(7)));

    QCOMPARE(int(mSurface->GetMixerConfiguration().mMainMixMode), 7);
    QCOMPARE(mBuilder->Links().filter("Control Surface Main Meter Mono"), QStringList());
    QCOMPARE(mBuilder->Links().filter("Control Surface PAFL Mono Peak LED"), QStringList());
    QCOMPARE(mTraces->CountErrors("No mono meter for main mix mode 7"), 1);
}

void tst_SurfaceInitialEnquiry::mainMixModeChangeRemakesTheMonoMeterLinks()
{
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    const int before = mBuilder->mCommands.size();
    cChannelSelectorLite* selector = mSurface->GetChannelSelector();

    SendMixerConfiguration(MixerConfiguration(MAIN_MIX_MODE_LR_MSUM), true);

    QCOMPARE(mBuilder->Links(before), MonoMeterLinks(0x1DC1, 0x1DC2, true) + MonoMeterLinks(0x15CB, 0x1D5D, false));
    QCOMPARE(mSurface->GetMixerConfiguration(), MixerConfiguration(MAIN_MIX_MODE_LR_MSUM));
    QCOMPARE(mSurface->GetChannelMapperDiscovery()->GetMixerConfiguration(), MixerConfiguration(MAIN_MIX_MODE_LR_MSUM));
    QCOMPARE(selector->GetMixerConfiguration(), MixerConfiguration(MAIN_MIX_MODE_LR_MSUM));
    QCOMPARE(mSurface->GetSoftControlManager()->GetNumberOfMixerConfigurationChanges(), 1);
    QVERIFY(mSurface->GetSoftControlManager()->GetLastLoading());
    QCOMPARE(mSurface->GetIPCtlrSurfaceManagerHolder()->GetNumberOfMixerConfigurationChanges(), 1);
}

void tst_SurfaceInitialEnquiry::unchangedConfigurationRelinksNothing()
{
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    const int before = mBuilder->mCommands.size();

    SendMixerConfiguration(MixerConfiguration(MAIN_MIX_MODE_LR), false);

    QCOMPARE(mBuilder->Links(before), QStringList());
    QCOMPARE(mSurface->GetSoftControlManager()->GetNumberOfMixerConfigurationChanges(), 0);
}

void tst_SurfaceInitialEnquiry::loadingWithoutChangeOnlyRecallsTheShow()
{
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    const int before = mBuilder->mCommands.size();

    mSurface->NewMixerConfiguration(true, false);

    QCOMPARE(mBuilder->Links(before), QStringList());
    QCOMPARE(mSurface->GetSoftControlManager()->GetNumberOfMixerConfigurationChanges(), 0);
}

void tst_SurfaceInitialEnquiry::inputConfigurationRebuildsTheInputStrips_data()
{
    QTest::addColumn<QByteArray>("pairs");
    QTest::addColumn<int>("strips");
    QTest::addColumn<QVector<int>>("firstChannels");
    QTest::addColumn<int>("lastChannel");
    QTest::newRow("all stereo") << QByteArray(64, 1) << 64 << QVector<int>{0, 2, 4, 6} << 126;
    QTest::newRow("all mono") << QByteArray(64, 0) << 128 << QVector<int>{0, 1, 2, 3} << 127;
    QByteArray mixed(64, 0);
    mixed[1] = 1;
    // Inputs 0 and 1 mono, 2+3 stereo, then mono from input 4.
    QTest::newRow("second pair stereo") << mixed << 127 << QVector<int>{0, 1, 2, 4} << 127;
}

void tst_SurfaceInitialEnquiry::inputConfigurationRebuildsTheInputStrips()
{
    QFETCH(QByteArray, pairs);
    QFETCH(int, strips);
    QFETCH(QVector<int>, firstChannels);
    QFETCH(int, lastChannel);
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));

    SendInputConfiguration(pairs);

    const cMixAssignmentsCopyPasteResetManager* manager = mSurface->GetMixAssignmentsCopyPasteResetManager();
    QCOMPARE(manager->GetNumberOfInputStrips(), strips);
    for (int strip = 0; strip < firstChannels.size(); ++strip)
    {
        QCOMPARE(int(manager->GetFirstInputChannel(strip)), firstChannels[strip]);
    }
    QCOMPARE(int(manager->GetFirstInputChannel(strips - 1)), lastChannel);
    QCOMPARE(int(manager->GetFirstInputChannel(strips)), 0);
    QCOMPARE(mSurface->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(1), pairs.at(1) != 0);
    QCOMPARE(mSurface->GetChannelMapperDiscovery()->GetInputConfiguration(), mSurface->GetInputConfiguration());
    QCOMPARE(mSurface->GetChannelSelector()->GetInputStereoConfiguration(),
             mSurface->GetInputConfiguration().mIPStereoConfigurationData);
    QCOMPARE(mSurface->GetIPCtlrSurfaceManagerHolder()->GetNumberOfInputConfigurationChanges(), 1);
}

void tst_SurfaceInitialEnquiry::secondEnquiryBuildsNothingTwice()
{
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    cBankSwitcherManager* bankSwitcher = mSurface->GetBankSwitcherManager();
    const int before = mBuilder->mCommands.size();

    mSurface->InitialEnquiryComplete();

    QCOMPARE(mSurface->GetBankSwitcherManager(), bankSwitcher);
    QCOMPARE(mBuilder->Links(before), QStringList());
    QCOMPARE(mTraces->CountErrors("Surface initial enquiry already complete"), 1);
}

void tst_SurfaceInitialEnquiry::farEndChangeReachesMapperStatusAndClock()
{
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    QCOMPARE(mSurface->GetClockSourceSelectorDriver()->GetGigaVNXConnection(), GIGAVNX_NOT_CONNECTED);

    mSurface->FarEndGigaVNXIdChanged(GIGAVNX_NOT_CONNECTED, GIGAVNX_PORT_2);

    QCOMPARE(cQSnakeStatusManager::GigaVNXConnection, GIGAVNX_PORT_2);
    QCOMPARE(mSurface->GetChannelMapperDiscovery()->GetFarEndGigaVNXConnection(), GIGAVNX_PORT_2);
    QCOMPARE(mSurface->GetClockSourceSelectorDriver()->GetGigaVNXConnection(), GIGAVNX_PORT_2);
    mSurface->FarEndGigaVNXIdChanged(GIGAVNX_PORT_2, GIGAVNX_NOT_CONNECTED);
}

// The application may pass on changes before the enquiry; nothing is there to take them.
void tst_SurfaceInitialEnquiry::hooksBeforeTheEnquirySkipMissingObjects()
{
    Build(9, "");
    sQSnakeDeviceStatus status;
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.SetFlag(394, true);

    mSurface->QSnakeDeviceStatusChanging(cQSnakeStatusManager::SURFACE_QSNAKE, status);
    mSurface->QSnakeDeviceStatusChanged(cQSnakeStatusManager::SURFACE_QSNAKE, status);
    mSurface->PortBInputSocketTypeChanging(0, 1);
    mSurface->PortBInputSocketTypeChanged(0, 1);
    mSurface->NewInputConfiguration();
    mSurface->UserChanged();
    mSurface->RoleChanged();
    mSurface->CurrentRoleProfileChanged();
    mSurface->SetRecallFiltersAndRoleID(filter, 0, false);
    mSurface->SceneRecalled();
    mSurface->SetSuppressEditorLocalDependencies(true);
    mSurface->FarEndGigaVNXIdChanged(GIGAVNX_NOT_CONNECTED, GIGAVNX_PORT_1);

    QVERIFY(!mSurface->GetBankSwitcherManager());
    QCOMPARE(cQSnakeStatusManager::GigaVNXConnection, GIGAVNX_PORT_1);
    QVERIFY(mSurface->GetCombinedRecallFilter().GetFlag(394));
    mSurface->FarEndGigaVNXIdChanged(GIGAVNX_PORT_1, GIGAVNX_NOT_CONNECTED);
}

void tst_SurfaceInitialEnquiry::expanderStatusDropsAndRemakesStripLinks()
{
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    // Input 3 takes socket 6 of the rack's first I/O slot, a card without preamps.
    PatchInput(2, SOURCE_IO_MODULE_1_INPUT, 5);
    mBuilder->mCommands.clear();
    const QString trim = Describe("Digital Attenuator Input Channel 03", 0x1000, "Surface Strip, Input Channel 03",
                                  0x1030, true, true, false);
    sQSnakeDeviceStatus status;

    mSurface->QSnakeDeviceStatusChanging(cQSnakeStatusManager::MIXRACK_PORTB_1, status);
    QVERIFY(mBuilder->Links().contains(QString(trim).append(" remove")));
    mBuilder->mCommands.clear();
    mSurface->QSnakeDeviceStatusChanged(cQSnakeStatusManager::MIXRACK_PORTB_1, status);
    QVERIFY(mBuilder->Links().contains(trim));
    // Another location's change leaves the input's links alone.
    mBuilder->mCommands.clear();
    mSurface->QSnakeDeviceStatusChanged(cQSnakeStatusManager::MIXRACK_PORTB_2, status);
    QVERIFY(mBuilder->Links().filter("Input Channel 03").isEmpty());
}

void tst_SurfaceInitialEnquiry::socketTypeChangeDropsAndRemakesStripLinks()
{
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    PatchInput(2, SOURCE_IO_MODULE_1_INPUT, 5);
    mBuilder->mCommands.clear();

    const QString trim = Describe("Digital Attenuator Input Channel 03", 0x1000, "Surface Strip, Input Channel 03",
                                  0x1030, true, true, false);
    mSurface->PortBInputSocketTypeChanging(0, 5);
    QCOMPARE(mBuilder->Links(), QStringList(QString(trim).append(" remove")));
    mBuilder->mCommands.clear();
    mSurface->PortBInputSocketTypeChanged(0, 5);
    QCOMPARE(mBuilder->Links(), QStringList(trim));
    // Another socket, and a slot from a message outside the five, change nothing.
    mBuilder->mCommands.clear();
    mSurface->PortBInputSocketTypeChanged(0, 6);
    mSurface->PortBInputSocketTypeChanged(200, 5);
    QVERIFY(mBuilder->Links().isEmpty());
}

void tst_SurfaceInitialEnquiry::recallFiltersAreHandedOut()
{
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.SetFlag(8, true);
    filter.SetFlag(33, true);
    filter.SetFlag(394, true);
    filter.SetFlag(441, true);

    mSurface->SetRecallFiltersAndRoleID(filter, 0, true);

    const cSurfaceSoftControlManager* softControls = mSurface->GetSoftControlManager();
    QVERIFY(softControls->GetRecallFilter(0));
    QVERIFY(!softControls->GetRecallFilter(1));
    QVERIFY(softControls->GetRecallFilter(25));
    const sIPControllersSceneSafeRecallFilter& controllers =
        mSurface->GetIPCtlrSurfaceManagerHolder()->GetRecallFilter();
    QCOMPARE(int(controllers.mFlags[0]), 1);
    QCOMPARE(int(controllers.mFlags[1]), 0);
    QCOMPARE(int(controllers.mFlags[sIPControllersSceneSafeRecallFilter::SIZE - 1]), 1);
    QVERIFY(mSurface->GetBankSwitcherManager()->GetRecallFilters());
    QVERIFY(Find<cSurfaceRTAControlNetObject>("Surface RTA Control")->GetRecallMark());

    cSurfaceSceneSafesOrRecallFilter empty;
    mSurface->SetRecallFiltersAndRoleID(empty, 0, false);
    QVERIFY(!softControls->GetRecallFilter(0));
    QVERIFY(!Find<cSurfaceRTAControlNetObject>("Surface RTA Control")->GetRecallMark());
}

void tst_SurfaceInitialEnquiry::editorSuppressionReachesControllersAndRTA()
{
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    cSurfaceRTAControlNetObject* rta = Find<cSurfaceRTAControlNetObject>("Surface RTA Control");
    QVERIFY(rta);

    mSurface->SetSuppressEditorLocalDependencies(true);
    QVERIFY(!mSurface->GetIPCtlrSurfaceManagerHolder()->GetLocalDeviceLinking());
    QVERIFY(rta->GetEditorSuppressionActive());

    mSurface->SetSuppressEditorLocalDependencies(false);
    QVERIFY(mSurface->GetIPCtlrSurfaceManagerHolder()->GetLocalDeviceLinking());
    QVERIFY(!rta->GetEditorSuppressionActive());
}

void tst_SurfaceInitialEnquiry::roleChangeReachesTheSceneLists()
{
    Build(9, "");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    cSceneManagerIntermediate* scenes = mSurface->GetSceneManagerIntermediate();
    // Once when the working list is read, once for the surface's role profile.
    QCOMPARE(scenes->GetNumberOfCueListChanges(), 2);
    QCOMPARE(scenes->GetNumberOfSceneIndexValidations(), 1);

    mSurface->CurrentRoleProfileChanged();
    QCOMPARE(scenes->GetNumberOfCueListChanges(), 3);
    QCOMPARE(scenes->GetNumberOfSceneIndexValidations(), 2);
}

void tst_SurfaceInitialEnquiry::tickRefreshesTheDisplaySetupEveryFiftyTicks()
{
    Build(10, "");
    const int boards = mSurface->GetNumberOfDisplayBoards();
    QVERIFY(boards > 0);

    for (int tick = 0; tick < 49; ++tick)
    {
        mSurface->TickEvent();
    }
    // Without a device nothing is sent, so a raised action stays pending.
    for (int board = 0; board < boards; ++board)
    {
        QVERIFY(!mSurface->GetDisplayDriver(board)->IsConfigActionPending(cDisplayADriver::LCD_CONFIG_SETUP));
    }
    mSurface->TickEvent();
    for (int board = 0; board < boards; ++board)
    {
        QVERIFY(mSurface->GetDisplayDriver(board)->IsConfigActionPending(cDisplayADriver::LCD_CONFIG_SETUP));
    }
    // The editor runs no touch-screen process, so the watch never sees it exit.
    QVERIFY(mSurface->GetTouchScreenWatch());
}

void tst_SurfaceInitialEnquiry::lockReachesEveryFaderBoardTheModelHas_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<QVector<bool>>("banks");
    QTest::newRow("KS-1") << 9 << QVector<bool>{true, false, true};
    QTest::newRow("KS-2") << 10 << QVector<bool>{true, true, true};
    QTest::newRow("KC-1") << 12 << QVector<bool>{true, false, false};
}

void tst_SurfaceInitialEnquiry::lockReachesEveryFaderBoardTheModelHas()
{
    QFETCH(int, unitType);
    QFETCH(QVector<bool>, banks);
    Build(unitType, "");

    for (const bool locked : {true, false})
    {
        mSurface->SetSurfaceLock(locked);
        QCOMPARE(mSurface->GetSwitchLEDUSBDriver()->GetSurfaceLock(), locked);
        QCOMPARE(mSurface->GetRotaryUSBDriver()->GetSurfaceLock(), locked);
        for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
        {
            const cMotorFaderUSBDriver* driver = mSurface->GetMotorFaderDriver(eBank(bank));
            QCOMPARE(driver != nullptr, banks[bank]);
            if (driver)
            {
                QCOMPARE(driver->GetSurfaceLock(), locked);
                // Unlocking sends every fader again.
                QCOMPARE(driver->GetMotorFaderMoveFlag(0), !locked);
            }
        }
    }
}

void tst_SurfaceInitialEnquiry::faderCalibrationRunsOnEveryBankTheModelHas_data()
{
    lockReachesEveryFaderBoardTheModelHas_data();
}

void tst_SurfaceInitialEnquiry::faderCalibrationRunsOnEveryBankTheModelHas()
{
    QFETCH(int, unitType);
    QFETCH(QVector<bool>, banks);
    Build(unitType, "");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    cNetObject* manager = gRegistryRouter->FindLocalObject("Fader Calibration Manager");
    QVERIFY(manager);

    cTVNetMessage enter(0);
    enter.mMethod = 0x1000;
    manager->EntrypointMessage(enter);
    QVector<bool> calibrating;
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        const cMotorFaderUSBDriver* driver = mSurface->GetMotorFaderDriver(eBank(bank));
        calibrating.append(driver && driver->IsInFaderCalibration());
    }
    QCOMPARE(calibrating, banks);
}

// MIDI strip n is filtered by byte 35 + 2n of a scene filter.
void tst_SurfaceInitialEnquiry::midiStripFiltersTakeEveryOtherByte()
{
    Build(9, "");
    const cNameColourManager* strips = Find<cNameColourManager>("MIDI Strip Name Colour Manager");
    QVERIFY(strips);
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.SetFlag(35, true);
    filter.SetFlag(36, true);
    filter.SetFlag(39, true);
    filter.SetFlag(97, true);

    mSurface->SetUpdateFilters(filter);
    mSurface->SetRecallFiltersAndRoleID(filter, 0, false);

    for (UBYTE strip = 0; strip < 32; ++strip)
    {
        const bool expected = strip == 0 || strip == 2 || strip == 31;
        QCOMPARE(strips->GetSceneUpdateFilter(strip), expected);
        QCOMPARE(strips->GetChannelRecallFilter(strip), expected);
    }
    cSurfaceSceneSafesOrRecallFilter empty;
    mSurface->SetUpdateFilters(empty);
    QVERIFY(!strips->GetSceneUpdateFilter(0));
}

// Undo-store drops of roles 0 to 4 travel both ways with the rack's scene manager.
void tst_SurfaceInitialEnquiry::sceneManagerExchangesUndoDropsWithTheRack()
{
    Build(9, "host");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    const QStringList links = mBuilder->Links().filter(QRegularExpression("^Surface Scene Manager 0x102"));
    QStringList expected;
    for (UWORD parameter = 0x1022; parameter <= 0x1026; ++parameter)
    {
        expected += Describe("Surface Scene Manager", parameter, "host/ReridOdo Scene Manager", parameter, false,
                             TWO_WAY, false);
    }
    QCOMPARE(links, expected);
}

// Copy, paste and reset offers the undo of a scene store only while the
// scene keys' manager holds a backup the current role may undo.
void tst_SurfaceInitialEnquiry::undoOfAStoreIsOfferedWhenTheSceneKeysHaveABackup()
{
    Build(9, "host");
    CompleteEnquiry(MixerConfiguration(MAIN_MIX_MODE_LR));
    cSyscallLocker lock;
    auto* manager =
        dynamic_cast<cCopyPasteResetManager*>(gRegistryRouter->FindLocalObject(cCopyPasteResetManager::OBJECT_NAME));
    QVERIFY(manager);
    QVERIFY(!manager->IsUndoStoreAvailable());
    // Reset held asks for the backup; the answer names scene 5 of role 0, valid.
    cSceneManagerIntermediate* keys = mSurface->GetSceneManagerIntermediate();
    cTVNetMessage reset(1);
    reset.mMethod = cSceneManagerIntermediate::P_RESET_SWITCH;
    reset.SetDataBufferUBYTE(1, 0);
    keys->EntrypointMessage(reset);
    cTVNetMessage backup(6);
    backup.SetDataBufferUBYTE(0, 0);
    backup.SetDataBufferUWORD(5, 1);
    backup.SetDataBufferUWORD(1, 3);
    backup.SetDataBufferUBYTE(1, 5);
    keys->GotSurfaceUndoBackupInfo(backup);
    QVERIFY(keys->IsUndoStoreAvailable());
    QVERIFY(manager->IsUndoStoreAvailable());
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceInitialEnquiry)
#include "tst_SurfaceInitialEnquiry.moc"
