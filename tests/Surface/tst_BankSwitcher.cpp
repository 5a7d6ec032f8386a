#include "Common/Misc/FaderLookup.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/BankSwitcher.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelStripControl.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/DisplayADriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SurfaceRTAControlNetObject.h"
#include "Surface/Core/SurfaceSwitchManager.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/SystemBuilder.h"

#include "QuietApplications.h"
#include "RackStandIns.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "DisplayChecks.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace
{
constexpr int DISPLAY_BOARDS = 9;
// The manager's settings come first in its storage, sentinels included,
// then the 32 MIDI strips' blocks: two sentinels, ten 17-byte messages and
// three key modes each.
constexpr int MANAGER_SETTINGS_SIZE = 107 + 32 * (2 + 10 * 17 + 3 + 2);

// A strip that keeps what the bank hands it.
class cRecordingStrip : public cChannelStripControl
{
public:
    cRecordingStrip(const char* name, sStripConfig config)
        : cChannelStripControl(name, NUMBER_OF_PARAMETERS, false, config, nullptr, nullptr)
    {
    }
    void SurfaceFader(UWORD gain, cChannelListener*) override { mFaderGains.append(gain); }
    void SurfaceFaderRaw(UWORD position, cChannelListener*) override { mFaderPositions.append(position); }

    QVector<UWORD> mFaderGains;
    QVector<UWORD> mFaderPositions;
};
} // namespace

class tst_BankSwitcher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartWritesTheDefaultAssignment();
    void rightHalfOfStereoPairLoadsTheBlankStrip();
    void assignmentAndFreezesSurviveARestart();
    void wrongSentinelsBringTheDefaultsBack();
    void storedFreezeLayerOutOfRangeIsDropped();
    void shortAssignmentIsRefused();
    void layerOutOfRangeIsRefused();
    void shownStripPublishesItsGainRange_data();
    void shownStripPublishesItsGainRange();
    void faderHandsTheStripTheFaderLaw();
    void resetModeDrivesTheFader_data();
    void resetModeDrivesTheFader();
    void selectKeySelectsTheShownStrip();
    void copyModeKeysReportTheStrip();
    void assignModeMixKeyTogglesTheStrip();
    void freezeAssignWaitsForPasteToEnd();
    void mixKeyOnBlankPositionGoesBackOff();
    void talkbackAssignWithResetClearsTheRacksAssignment();
    void paflKeyCanSelectAndPickTheMix();
    void graphicEQGoesOntoTheFaders();
    void graphicEQSelectFlattensTheBand();
    void graphicEQShowsRTALevelsOnTheMeters();
    void recallSafeIgnoresOnlyMethodFourteen();
    void trackingAnswersOnlyAfterAChange();
    void statusFromSmallerBankKeepsLayersAndStrips();
    void statusFromLargerBankDropsItsExtraStrips();
    void faultyStatusIsRefused_data();
    void faultyStatusIsRefused();
    void layerPeakLEDsAreSentEveryTick();
    void valueTextGivesWayAfterTheTimeout();
    void gainReductionReachesTheLEDs_data();
    void gainReductionReachesTheLEDs();
    void newSubscriberGetsTheSORRange();
    void frozenStripKeepsItsStripThroughLayers();
    void spillShowsItsStripsAndIgnoresFreezes();
    void longFXStripsShowAsBlank();
    void mixerConfigurationChangeReloadsTheStrips();

    void managerSelectsTheStripItIsSent();
    void homeKeyReturnsTheSurfaceToItsStart();
    void managerStatusComesBackUnchanged();
    void olderStatusLeavesLaterSettings();
    void managerStatusOfWrongLengthOrVersion_data();
    void managerStatusOfWrongLengthOrVersion();
    void unknownSpillOrderKeepsItsValue();
    void linkedLayersFollowTheLeftBank();
    void managerSettingsSurviveARestart();

    void twoPositionsShowOneStrip();
    void faderViewShowsTheLevelText_data();
    void faderViewShowsTheLevelText();
    void valueTextsOfPanAndGain();
    void monoMainSelectionLightsItsOwnMixKeys();
    void dcaOutsideTheTwentyFourIsDropped();
    void channelLevelRotaryMovesTheStripAndItsOtherPositions();
    void panFromTheEngineReachesTheRotaries();
    void divergenceReachesItsCustomRotary();
    void stereoWidthReachesOnlyAStereoInput();
    void rotaryLabelsAndColours_data();
    void rotaryLabelsAndColours();
    void sendRotaryTakesTheChannelsColour();
    void faderViewReadsTheFaderOfTheFirstPosition();
    void stereoMeterShowsTheLouderChannelOnTheRight();
    void engineStateReachesEveryPosition();
    void graphicEQEndsWhenTheSelectedStripLosesIt();
    void dcaMixKeySpillsInSpillMode();
    void followPanFlagOfTheFirstEntryOnTheBus();
    void valueTextsOfFrequencyDivergenceAndWidth_data();
    void valueTextsOfFrequencyDivergenceAndWidth();
    void stripTypeLabelsAndDSPChannelText();
    void thresholdControlAndAuxTypes();

private:
    static constexpr long long IMAGE_SIZE = 1 << 20;
    static constexpr int LAYERS = 6;
    using cBank = cBankSwitcher;

    static QString Name(const char* format, int number) { return QString::asprintf(format, number); }

    // The records of one bank status: version, strips, then the records layer by layer.
    static QByteArray Status(int strips, const std::function<sStripConfig(int, int)>& record)
    {
        QByteArray status = Bytes({cBank::BANK_SWITCHER_VERSION, strips});
        for (int layer = 0; layer < LAYERS; ++layer)
        {
            for (int strip = 0; strip < strips; ++strip)
            {
                const sStripConfig config = record(layer, strip);
                status += Bytes({int(config.mStripType), config.mStripNumber});
            }
        }
        return status;
    }

    static sStripConfig StatusRecord(int layer, int strip)
    {
        return sStripConfig(MONO_AUX_CHANNEL, UBYTE(layer * 16 + strip));
    }

    void SetMainMixMode(eMainMixMode mode);
    void SetCustomRotary(int id, int mode, int colour = 0);
    void SetRotaryFunction(int function);
    void CreateRack(std::initializer_list<int> stereoPairs);
    void CreateControls(eUnitType unitType);
    void AddControl(const QString& name, UWORD parameters);
    void CreateManager();
    void DeleteManager();
    void Settle();
    cTestControl* Control(const QString& name) { return mControls.at(name.toStdString()).get(); }
    cBank* Bank(eBank bank) const { return mManager->GetBank(bank); }
    cChannelStripControl* Strip(eChannelStripType type, UBYTE number)
    {
        return mManager->GetSurfaceChannels()->GetChannel(type, number);
    }
    void Start(eUnitType unitType, std::initializer_list<int> stereoPairs = {});

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cQuietMixRackApplication mApplication;
    std::unique_ptr<cReridOdoDiscoveryObject> mRack;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardware;
    std::unique_ptr<cDiagnosticModeManager> mDiagnostics;
    std::unique_ptr<cSwitchLEDUSBDriver> mSwitchLEDs;
    std::vector<std::unique_ptr<cDisplayADriver>> mDisplayBoards;
    cDisplayADriver* mDisplays[DISPLAY_BOARDS] = {};
    std::map<std::string, std::unique_ptr<cTestControl>> mControls;
    std::unique_ptr<cRackStandIns> mRackObjects;
    std::unique_ptr<cSurfaceSwitchManager> mSwitchManager;
    std::unique_ptr<cSurfaceRTAControlNetObject> mRTAControl;
    std::unique_ptr<cBankSwitcherManager> mManager;
    void* mManagerPosition = nullptr;
    UBYTE* LeftBankBlock() const { return static_cast<UBYTE*>(mManagerPosition) + MANAGER_SETTINGS_SIZE; }
};

void tst_BankSwitcher::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false);
}

void tst_BankSwitcher::cleanup()
{
    DeleteManager();
    mRTAControl.reset();
    mSwitchManager.reset();
    mControls.clear();
    mRackObjects.reset();
    mSwitchLEDs.reset();
    mDiagnostics.reset();
    mDisplayBoards.clear();
    mHardware.reset();
    mRack.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

// The rack: four mono auxes, two mono and one stereo FX send, stereo mains,
// with the given input pairs (from 0) stereo.
void tst_BankSwitcher::CreateRack(std::initializer_list<int> stereoPairs)
{
    mRack = std::make_unique<cReridOdoDiscoveryObject>("Test Rack Discovery", "", &mApplication, true, 0);
    cTVNetMessage input(sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS);
    for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
    {
        input.SetDataBufferUBYTE(0, pair);
    }
    for (int pair : stereoPairs)
    {
        input.SetDataBufferUBYTE(1, pair);
    }
    input.mMethod = cReridOdoDiscoveryObjectBase::P_INPUT_CONFIGURATION;
    mRack->EntrypointMessage(input);

    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoAuxes = 4;
    mixer.mNumberOfMonoFXSends = 2;
    mixer.mNumberOfStereoFXSends = 1;
    mixer.mMainMixMode = MAIN_MIX_MODE_LR;
    mixer.mMainsStereo = true;
    mixer.mNumberOfPAFL = 1;
    cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    mixer.PackTVNetMessage(message, 0);
    message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::MESSAGE_LENGTH);
    message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    mRack->EntrypointMessage(message);
    QCOMPARE(mRack->GetMixerConfiguration(), mixer);
}

void tst_BankSwitcher::AddControl(const QString& name, UWORD parameters)
{
    mControls[name.toStdString()] = std::make_unique<cTestControl>(name.toLatin1().constData(), parameters);
}

// Every surface control and rack object the banks link to, so the builder
// makes every link.
void tst_BankSwitcher::CreateControls(eUnitType unitType)
{
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    mHardware->SetUnitType(unitType);
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        const int strips = mHardware->GetNumberOfStripsForBank(eBank(bank));
        if (strips == 0)
        {
            continue;
        }
        AddControl(Name("Control Surface Fader Bank %02d Radio Switch Manager", bank + 1), 4);
        for (int layer = 1; layer <= LAYERS; ++layer)
        {
            AddControl(QString::asprintf("Control Surface Fader Bank %02d Layer %02d Peak LED", bank + 1, layer), 1);
        }
        for (int strip = 1; strip <= strips; ++strip)
        {
            const int surfaceStrip = mHardware->GetStripOffsetForBank(eBank(bank)) + strip;
            for (const char* format :
                 {"Control Surface Motor Fader %02d", "Control Surface Channel %02d Mute Switch",
                  "Control Surface Channel %02d DCA Mute LED", "Control Surface Channel Meter %02d",
                  "Control Surface Channel %02d Gate Active", "Control Surface Channel %02d PAFL Switch",
                  "Control Surface Channel %02d Select Switch", "Control Surface Channel %02d Mix Switch",
                  "Control Surface Channel %02d Mix Switch LED", "Control Surface Channel %02d Rotary LED"})
            {
                AddControl(Name(format, surfaceStrip), 3);
            }
            for (int child = 1; child <= 7; ++child)
            {
                AddControl(QString::asprintf("Control Surface Channel Rotary %02d - Child %02d", surfaceStrip, child),
                           3);
            }
        }
    }
    for (const char* name : {"Control Surface Left Assign Switch", "Control Surface Left Pre Post Switch",
                             "Control Surface Middle Assign Switch", "Control Surface Middle Pre Post Switch",
                             "Control Surface Talk Assign-Level Switch"})
    {
        AddControl(name, 1);
    }
    // The mode keys the surface switch manager links to.
    for (const char* key : {"Setup", "Listen", "Copy", "Paste", "Reset", "Safes", "Freeze In Layers"})
    {
        AddControl(QString("Control Surface %1 Switch").arg(key), 1);
    }
    AddControl("Channel Mapper", 0x160);
    mRackObjects = std::make_unique<cRackStandIns>();
    AddControl("Metering Repeater", 0xDC2);
    for (const char* name :
         {"Control Surface GEQ Fader Flip Switch", "Control Surface Home Switch", "Control Surface View Switch Manager",
          "Control Surface Encoder Function Switch Manager", "Control Surface PAFL LED", "Follow Pan Settings"})
    {
        AddControl(name, 1);
    }
    AddControl("Control Surface Main Meter Left", 2);
    AddControl("Control Surface Main Meter Right", 2);
    AddControl("Control Surface Channel Selector 01", 0xDA);
    AddControl("DCA Levels and Mutes", 0x2D0);
    AddControl("MCA Activation Manager", 28);
    AddControl("Control Surface Channel Selector Lite", 0x92);
    mSwitchManager = std::make_unique<cSurfaceSwitchManager>("Surface Switch Manager");
    mRTAControl = std::make_unique<cSurfaceRTAControlNetObject>("Surface RTA Control", *mStorage);

    mDiagnostics = std::make_unique<cDiagnosticModeManager>("Diagnostic Mode Manager", *mHardware);
    mSwitchLEDs = std::make_unique<cSwitchLEDUSBDriver>(*mHardware, nullptr, false, mDiagnostics.get(),
                                                        cSwitchLEDUSBDriver::IMAGES_ONLY);
}

void tst_BankSwitcher::Start(eUnitType unitType, std::initializer_list<int> stereoPairs)
{
    CreateRack(stereoPairs);
    CreateControls(unitType);
    for (int board = 0; board < DISPLAY_BOARDS; ++board)
    {
        mDisplayBoards.push_back(std::make_unique<cDisplayADriver>(nullptr, UBYTE(board)));
        mDisplays[board] = mDisplayBoards.back().get();
    }
    mManagerPosition = mStorage->GetAllocationPosition();
    CreateManager();
}

void tst_BankSwitcher::CreateManager()
{
    mStorage->SetAllocationPosition(mManagerPosition);
    mManager = std::make_unique<cBankSwitcherManager>(mRack.get(), mSwitchLEDs.get(), mDisplays, nullptr, nullptr,
                                                      nullptr, *mStorage, *mHardware);
    mManager->InitialEnquiryComplete(nullptr);
    Settle();
}

void tst_BankSwitcher::DeleteManager()
{
    mManager.reset();
    if (mRouter)
    {
        Settle();
    }
}

// Delivers until the builder has made every queued link.
void tst_BankSwitcher::Settle()
{
    for (int pass = 0; pass < 100; ++pass)
    {
        mRouter->DeliverPending();
        if (mRouter->Buffered() == 0 && !gSystemBuilder->IsBusy())
        {
            return;
        }
    }
    QFAIL("the builder did not settle");
}

void tst_BankSwitcher::firstStartWritesTheDefaultAssignment()
{
    // Inputs 1+2 and 5+6 are the stereo pairs 0 and 2.
    Start(UNIT_TYPE_KS3, {0, 2});
    cTestControl* watcher = Control("Metering Repeater");
    watcher->Subscribe(*Bank(BANK_LEFT), cBank::P_VISIBLE_SETTINGS, true);
    mRouter->DeliverPending();
    const QByteArray visible = watcher->Last(cBank::P_VISIBLE_SETTINGS);
    QCOMPARE(visible.size(), 2 * LAYERS * 12);
    QCOMPARE(visible.left(10), Bytes({1, 0, 1, 2, 1, 3, 1, 4, 1, 6}));
    QCOMPARE(Bank(BANK_LEFT)->GetShownStrip(1), Strip(INPUT_CHANNEL, 2));

    // The other banks start on the mains and auxes.
    const std::vector<sStripConfig> middle = Bank(BANK_MIDDLE)->GetStripConfigs();
    QCOMPARE(middle[0], sStripConfig(MAIN_CHANNEL, 0));
    QCOMPARE(middle[6], sStripConfig(MONO_AUX_CHANNEL, 0));
    QCOMPARE(middle[24], sStripConfig(INPUT_CHANNEL, 46));
    QCOMPARE(middle[30], sStripConfig(MONO_WEDGE_CHANNEL, 0));
    QCOMPARE(middle[40], sStripConfig());
}

void tst_BankSwitcher::rightHalfOfStereoPairLoadsTheBlankStrip()
{
    // Inputs 3+4 are stereo pair 1.
    Start(UNIT_TYPE_KS3, {1});
    QByteArray settings(2 * LAYERS * 12, 0);
    settings[0] = char(INPUT_CHANNEL);
    settings[1] = 3;
    settings[2] = char(INPUT_CHANNEL);
    settings[3] = 2;
    Control("Metering Repeater")->Send(*Bank(BANK_LEFT), cBank::P_CHANNEL_STRIP_SETTINGS, settings);
    mRouter->DeliverPending();
    QCOMPARE(Bank(BANK_LEFT)->GetStripConfigs()[0], sStripConfig(INPUT_CHANNEL, 3));
    QCOMPARE(Bank(BANK_LEFT)->GetShownStrip(0), mManager->GetSurfaceChannels()->GetUnusedChannel());
    QCOMPARE(Bank(BANK_LEFT)->GetShownStrip(1), Strip(INPUT_CHANNEL, 2));
}

void tst_BankSwitcher::assignmentAndFreezesSurviveARestart()
{
    Start(UNIT_TYPE_KS3);
    QByteArray settings(2 * LAYERS * 12, 0);
    settings[0] = char(MONO_AUX_CHANNEL);
    settings[1] = 2;
    Control("Metering Repeater")->Send(*Bank(BANK_LEFT), cBank::P_CHANNEL_STRIP_SETTINGS, settings);
    mRouter->DeliverPending();
    Bank(BANK_LEFT)->SetCurrentLayer(2);
    Bank(BANK_LEFT)->SetFreezeStrip(5, true);
    Settle();

    DeleteManager();
    CreateManager();
    QCOMPARE(Bank(BANK_LEFT)->GetStripConfigs()[0], sStripConfig(MONO_AUX_CHANNEL, 2));
    QCOMPARE(Bank(BANK_LEFT)->GetStripConfigs()[1], sStripConfig());
    QCOMPARE(int(Bank(BANK_LEFT)->GetChannelStripFreezeLayer(5)), 2);
    QCOMPARE(int(Bank(BANK_LEFT)->GetChannelStripFreezeLayer(4)), int(cBank::NOT_FROZEN));
    QCOMPARE(int(Bank(BANK_LEFT)->GetCurrentLayer()), 0);
}

void tst_BankSwitcher::wrongSentinelsBringTheDefaultsBack()
{
    Start(UNIT_TYPE_KS3);
    QByteArray settings(2 * LAYERS * 12, 0);
    Control("Metering Repeater")->Send(*Bank(BANK_LEFT), cBank::P_CHANNEL_STRIP_SETTINGS, settings);
    mRouter->DeliverPending();
    Bank(BANK_LEFT)->SetFreezeStrip(5, true);
    QCOMPARE(Bank(BANK_LEFT)->GetStripConfigs()[3], sStripConfig());

    DeleteManager();
    // The left bank's first block, after the manager's settings, is its opening sentinel.
    const UWORD wrong = 0x1234;
    std::memcpy(LeftBankBlock(), &wrong, sizeof(wrong));
    CreateManager();
    QCOMPARE(Bank(BANK_LEFT)->GetStripConfigs()[3], sStripConfig(INPUT_CHANNEL, 3));
    QCOMPARE(int(Bank(BANK_LEFT)->GetChannelStripFreezeLayer(5)), int(cBank::NOT_FROZEN));
}

void tst_BankSwitcher::storedFreezeLayerOutOfRangeIsDropped()
{
    Start(UNIT_TYPE_KS3);
    DeleteManager();
    // Sentinel, 6 x 12 records of 8 bytes, then the freeze layers.
    UBYTE* freezeLayers = LeftBankBlock() + 2 + LAYERS * 12 * 8;
    freezeLayers[3] = 9;
    mTraces->Clear();
    CreateManager();
    QCOMPARE(mTraces->CountErrors("Stored freeze layer 9 of strip 3 out of range"), 1);
    QCOMPARE(int(Bank(BANK_LEFT)->GetChannelStripFreezeLayer(3)), int(cBank::NOT_FROZEN));
    QCOMPARE(Bank(BANK_LEFT)->GetShownStrip(3), Strip(INPUT_CHANNEL, 3));
}

void tst_BankSwitcher::shortAssignmentIsRefused()
{
    Start(UNIT_TYPE_KS3);
    const std::vector<sStripConfig> before = Bank(BANK_LEFT)->GetStripConfigs();
    Control("Metering Repeater")
        ->Send(*Bank(BANK_LEFT), cBank::P_CHANNEL_STRIP_SETTINGS, QByteArray(2 * LAYERS * 12 - 1, 0));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Channel strip settings of 143 bytes refused, 144 needed"), 1);
    QVERIFY(Bank(BANK_LEFT)->GetStripConfigs() == before);
}

void tst_BankSwitcher::layerOutOfRangeIsRefused()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* layerKeys = Control("Control Surface Fader Bank 01 Radio Switch Manager");
    layerKeys->Press(0x1000, Bytes({6}));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Layer 6 out of range"), 1);
    QCOMPARE(int(Bank(BANK_LEFT)->GetCurrentLayer()), 0);
    layerKeys->Press(0x1000, Bytes({5}));
    mRouter->DeliverPending();
    QCOMPARE(int(Bank(BANK_LEFT)->GetCurrentLayer()), 5);
    QCOMPARE(Bank(BANK_LEFT)->GetShownStrip(0), Strip(INPUT_CHANNEL, 60));
}

void tst_BankSwitcher::shownStripPublishesItsGainRange_data()
{
    QTest::addColumn<bool>("micPre");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("range");
    QTest::newRow("mic preamp, first strip") << true << 0 << (Word(0x8500) + Word(0xBC00) + Bytes({0}));
    QTest::newRow("mic preamp, last strip") << true << 11 << (Word(0x8500) + Word(0xBC00) + Bytes({0}));
    QTest::newRow("trim") << false << 4 << (Word(0x6800) + Word(0x9800) + Bytes({0}));
}

void tst_BankSwitcher::shownStripPublishesItsGainRange()
{
    QFETCH(bool, micPre);
    QFETCH(int, position);
    QFETCH(QByteArray, range);
    Start(UNIT_TYPE_KS3);
    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 20);
    strip->SetHasMicPre(micPre);
    Bank(BANK_LEFT)->ShowStrip(strip, UBYTE(position));
    mRouter->DeliverPending();
    cTestControl* child = Control(QString::asprintf("Control Surface Channel Rotary %02d - Child 01", position + 1));
    QCOMPARE(child->Last(0x1002), range);
    QCOMPARE(child->Last(0x1000), Word(0));
    // The pan rotary's range comes with it.
    cTestControl* pan = Control(QString::asprintf("Control Surface Channel Rotary %02d - Child 02", position + 1));
    QCOMPARE(pan->Last(0x1002), Word(0) + Word(74) + Bytes({0}));
}

void tst_BankSwitcher::faderHandsTheStripTheFaderLaw()
{
    Start(UNIT_TYPE_KS3);
    cRecordingStrip strip("Test Strip", sStripConfig(INPUT_CHANNEL, 0));
    Bank(BANK_RIGHT)->ShowStrip(&strip, 2);
    // Right bank position 2 is surface strip 27.
    Control("Control Surface Motor Fader 27")->Press(0x1000, Word(255));
    mRouter->DeliverPending();
    QCOMPARE(strip.mFaderGains, QVector<UWORD>({cFaderLookup::FADER_LAW[255]}));
    QCOMPARE(strip.mFaderPositions, QVector<UWORD>({255}));
    Bank(BANK_RIGHT)->HideAllStrips();
}

void tst_BankSwitcher::resetModeDrivesTheFader_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("target");
    QTest::newRow("up") << 100 << 150 << 196;
    QTest::newRow("down") << 150 << 100 << 0;
}

void tst_BankSwitcher::resetModeDrivesTheFader()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, target);
    Start(UNIT_TYPE_KS3);
    cRecordingStrip strip("Test Strip", sStripConfig(INPUT_CHANNEL, 0));
    Bank(BANK_LEFT)->ShowStrip(&strip, 0);
    cTestControl* fader = Control("Control Surface Motor Fader 01");
    fader->Press(0x1000, Word(UWORD(from)));
    mRouter->DeliverPending();
    Control("Metering Repeater")->Send(*mSwitchManager, cSurfaceSwitchManager::P_RESET, Bytes({1}));
    mRouter->DeliverPending();
    fader->mReceived.clear();
    fader->Press(0x1000, Word(UWORD(to)));
    mRouter->DeliverPending();
    QCOMPARE(fader->Last(0x1000), Word(UWORD(target)));
    QCOMPARE(strip.mFaderGains.last(), cFaderLookup::FADER_LAW[target]);
    QCOMPARE(int(strip.mFaderPositions.last()), target);
    QCOMPARE(Bank(BANK_LEFT)->GetFaderPosition(0), UWORD(target));
    Bank(BANK_LEFT)->HideAllStrips();
}

void tst_BankSwitcher::selectKeySelectsTheShownStrip()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*mManager, cBankSwitcherManager::SELECTED_CHANNEL_METHOD, false);
    watcher->Subscribe(*mManager, cBankSwitcherManager::STRIP_SELECTED_METHOD, false);
    mRouter->DeliverPending();
    Bank(BANK_LEFT)->SetCurrentLayer(1);
    // Left position 4 on layer 1 is input 17.
    Control("Control Surface Channel 05 Select Switch")->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetSelectedStrip(), Strip(INPUT_CHANNEL, 16));
    // The third byte is the input strip's channel number.
    QCOMPARE(watcher->Last(cBankSwitcherManager::SELECTED_CHANNEL_METHOD), Bytes({INPUT_CHANNEL, 16, 16}));
    QCOMPARE(watcher->Last(cBankSwitcherManager::STRIP_SELECTED_METHOD), Bytes({4, BANK_LEFT, 1}));
    QVERIFY(Bank(BANK_LEFT)->GetSelectLED(4));
    // The same strip shown on another bank lights its key there too.
    Bank(BANK_MIDDLE)->ShowStrip(Strip(INPUT_CHANNEL, 16), 0);
    QVERIFY(Bank(BANK_MIDDLE)->GetSelectLED(0));
    Control("Control Surface Channel 05 Select Switch")->Press(0x1000, Bytes({0}));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetSelectedStrip(), mManager->GetSurfaceChannels()->GetUnusedChannel());
    QVERIFY(!Bank(BANK_MIDDLE)->GetSelectLED(0));
}

void tst_BankSwitcher::copyModeKeysReportTheStrip()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*Bank(BANK_LEFT), cBank::P_COPY_SELECT, false);
    watcher->Subscribe(*Bank(BANK_LEFT), cBank::P_COPY_MIX, false);
    mRouter->DeliverPending();
    Control("Metering Repeater")->Send(*mSwitchManager, cSurfaceSwitchManager::P_COPY, Bytes({1}));
    mRouter->DeliverPending();
    cTestControl* select = Control("Control Surface Channel 03 Select Switch");
    select->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(watcher->Last(cBank::P_COPY_SELECT), Bytes({INPUT_CHANNEL, 2}));
    QCOMPARE(mManager->GetSelectedStrip(), mManager->GetSurfaceChannels()->GetUnusedChannel());
    QCOMPARE(select->Last(0x1000), Bytes({0}));
    cTestControl* mix = Control("Control Surface Channel 03 Mix Switch");
    mix->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(watcher->Last(cBank::P_COPY_MIX), Bytes({INPUT_CHANNEL, 2}));
    QCOMPARE(mix->Last(0x1000), Bytes({0}));
    QCOMPARE(mManager->GetMixChannel(), sStripConfig(MAIN_CHANNEL, 0));
}

void tst_BankSwitcher::assignModeMixKeyTogglesTheStrip()
{
    Start(UNIT_TYPE_KS3);
    Control("Control Surface Left Assign Switch")->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    cTestControl* mix = Control("Control Surface Channel 02 Mix Switch");
    mix->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    // The key goes back; the mix channel stays.
    QCOMPARE(mix->Last(0x1000), Bytes({0}));
    QCOMPARE(mManager->GetMixChannel(), sStripConfig(MAIN_CHANNEL, 0));
    Control("Control Surface Left Assign Switch")->Press(0x1000, Bytes({0}));
    mRouter->DeliverPending();
    // Right position 6 is aux 1 on layer 0; its mix key makes it the mix channel.
    Control("Control Surface Channel 31 Mix Switch")->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetMixChannel(), sStripConfig(MONO_AUX_CHANNEL, 0));
    Control("Control Surface Channel 31 Mix Switch")->Press(0x1000, Bytes({0}));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetMixChannel(), sStripConfig(MAIN_CHANNEL, 0));
}

void tst_BankSwitcher::freezeAssignWaitsForPasteToEnd()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* keys = Control("Metering Repeater");
    keys->Send(*mSwitchManager, cSurfaceSwitchManager::P_PASTE, Bytes({1}));
    keys->Send(*mSwitchManager, cSurfaceSwitchManager::P_FREEZE_IN_LAYERS, Bytes({1}));
    mRouter->DeliverPending();
    QVERIFY(!Bank(BANK_LEFT)->GetFreezeAssignMode());
    keys->Send(*mSwitchManager, cSurfaceSwitchManager::P_PASTE, Bytes({0}));
    keys->Send(*mSwitchManager, cSurfaceSwitchManager::P_FREEZE_IN_LAYERS, Bytes({0}));
    keys->Send(*mSwitchManager, cSurfaceSwitchManager::P_FREEZE_IN_LAYERS, Bytes({1}));
    mRouter->DeliverPending();
    QVERIFY(Bank(BANK_LEFT)->GetFreezeAssignMode());
    // The left bank alone asks for the notification.
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*mManager, cBankSwitcherManager::HIDE_NOTIFICATION_METHOD, false);
    mRouter->DeliverPending();
    keys->Send(*mSwitchManager, cSurfaceSwitchManager::P_FREEZE_IN_LAYERS, Bytes({0}));
    mRouter->DeliverPending();
    QCOMPARE(watcher->Received(cBankSwitcherManager::HIDE_NOTIFICATION_METHOD).size(), 1);
}

void tst_BankSwitcher::mixKeyOnBlankPositionGoesBackOff()
{
    Start(UNIT_TYPE_KS3);
    // Right position 1 holds no channel: its record is main 2, which stereo mains lack.
    QCOMPARE(Bank(BANK_RIGHT)->GetStripConfigs()[1], sStripConfig(MAIN_CHANNEL, 1));
    QCOMPARE(Bank(BANK_RIGHT)->GetShownStrip(1), mManager->GetSurfaceChannels()->GetUnusedChannel());
    cTestControl* mix = Control("Control Surface Channel 26 Mix Switch");
    mix->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mix->Last(0x1000), Bytes({0}));
    QCOMPARE(mManager->GetMixChannel(), sStripConfig(MAIN_CHANNEL, 0));
}

void tst_BankSwitcher::talkbackAssignWithResetClearsTheRacksAssignment()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* mapper = Control("Channel Mapper");
    Control("Control Surface Talk Assign-Level Switch")->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    QVERIFY(mManager->GetTalkbackAssign());
    QVERIFY(mapper->Received(0x10F5).isEmpty());
    Control("Control Surface Talk Assign-Level Switch")->Press(0x1000, Bytes({0}));
    Control("Metering Repeater")->Send(*mSwitchManager, cSurfaceSwitchManager::P_RESET, Bytes({1}));
    mRouter->DeliverPending();
    QVERIFY(!mManager->GetTalkbackAssign());
    Control("Control Surface Talk Assign-Level Switch")->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    // Only the left bank tells the rack.
    QCOMPARE(mapper->Received(0x10F5), QVector<QByteArray>({QByteArray()}));
}

void tst_BankSwitcher::paflKeyCanSelectAndPickTheMix()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* pafl = Control("Control Surface Channel 27 PAFL Switch");
    // Right position 2 is main 3, which stereo mains lack; position 6 is aux 1.
    pafl->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetSelectedStrip(), mManager->GetSurfaceChannels()->GetUnusedChannel());

    Bank(BANK_RIGHT)->SetLinkPAFLToSel(true);
    Bank(BANK_RIGHT)->SetLinkMixPAFLToMix(true);
    cTestControl* auxPAFL = Control("Control Surface Channel 31 PAFL Switch");
    auxPAFL->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetSelectedStrip(), Strip(MONO_AUX_CHANNEL, 0));
    QCOMPARE(mManager->GetMixChannel(), sStripConfig(MONO_AUX_CHANNEL, 0));
    auxPAFL->Press(0x1000, Bytes({0}));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetSelectedStrip(), mManager->GetSurfaceChannels()->GetUnusedChannel());
}

void tst_BankSwitcher::graphicEQGoesOntoTheFaders()
{
    Start(UNIT_TYPE_KS1);
    cChannelStripControl* aux = Strip(MONO_AUX_CHANNEL, 1);
    mManager->SelectChannel(aux);
    mManager->FlipFaderGEQ();
    mRouter->DeliverPending();
    QCOMPARE(Control("Control Surface Fader Bank 01 Radio Switch Manager")->Last(0x1002), Bytes({1}));
    QCOMPARE(Control("Control Surface Fader Bank 03 Radio Switch Manager")->Last(0x1002), Bytes({1}));
    for (UBYTE position = 0; position < 12; ++position)
    {
        QCOMPARE(int(Bank(BANK_LEFT)->GetGEQIndex(position)), int(position));
    }
    for (UBYTE position = 0; position < 4; ++position)
    {
        QCOMPARE(int(Bank(BANK_RIGHT)->GetGEQIndex(position)), 12 + position);
    }
    for (UBYTE position = 4; position < 8; ++position)
    {
        QCOMPARE(int(Bank(BANK_RIGHT)->GetGEQIndex(position)), int(cBank::INVALID_GEQ_BAND_INDEX));
    }
    QCOMPARE(Bank(BANK_RIGHT)->GetShownStrip(7), aux);
    QCOMPARE(Bank(BANK_RIGHT)->GetShownStrip(6), mManager->GetSurfaceChannels()->GetUnusedChannel());
    // The band labels are on the displays (left position 3 is display 3 of board 0).
    QVERIFY(ShowsText(*mDisplays[0], 3, cChannelListener::LCD_MAIN, " 63"));
    QCOMPARE(mSwitchLEDs->GetLCDisplayColour(3), LCD_BACKLIGHT_RED);

    Control("Control Surface Motor Fader 04")->Press(0x1000, Word(200));
    mRouter->DeliverPending();
    const UWORD gain = UWORD(std::trunc(200 * 24.094118f + 29696.0f));
    QCOMPARE(Control("Control Surface Channel Selector Lite")->Last(0x1076 + 3), Word(gain));

    // A second flip shows page two; the kept fader stays; a third ends the mode.
    mManager->FlipFaderGEQ();
    QCOMPARE(int(Bank(BANK_LEFT)->GetGEQIndex(0)), 12);
    QCOMPARE(int(Bank(BANK_RIGHT)->GetGEQIndex(3)), 27);
    mManager->FlipFaderGEQ();
    mRouter->DeliverPending();
    QVERIFY(!Bank(BANK_LEFT)->IsGEQActive());
    QCOMPARE(Control("Control Surface Fader Bank 01 Radio Switch Manager")->Last(0x1002), Bytes({0}));
    QCOMPARE(Bank(BANK_LEFT)->GetShownStrip(0), Strip(INPUT_CHANNEL, 0));
}

void tst_BankSwitcher::graphicEQSelectFlattensTheBand()
{
    Start(UNIT_TYPE_KS1);
    mManager->SelectChannel(Strip(MONO_AUX_CHANNEL, 0));
    mManager->FlipFaderGEQ();
    cTestControl* fader = Control("Control Surface Motor Fader 04");
    fader->Press(0x1000, Word(30));
    mRouter->DeliverPending();
    QVERIFY(!Bank(BANK_LEFT)->GetSelectLED(3));
    Control("Control Surface Channel 04 Select Switch")->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(Control("Control Surface Channel Selector Lite")->Last(0x1076 + 3), Word(0x8000));
    QCOMPARE(fader->Last(0x1000), Word(127));
    QVERIFY(Bank(BANK_LEFT)->GetSelectLED(3));
    // An input cannot have its graphic EQ on the faders: selecting one ends the mode.
    mManager->SelectChannel(Strip(INPUT_CHANNEL, 0));
    QVERIFY(!Bank(BANK_LEFT)->IsGEQActive());
}

void tst_BankSwitcher::graphicEQShowsRTALevelsOnTheMeters()
{
    Start(UNIT_TYPE_KS1);
    mManager->SelectChannel(Strip(MONO_AUX_CHANNEL, 0));
    mManager->FlipFaderGEQ();
    // Analyser 2 follows and listens to the selected aux; analyser 1 to input 1.
    Control("Metering Repeater")->Send(*mRTAControl, cSurfaceRTAControlNetObject::P_SECOND_FOLLOW_FLAG, Bytes({1}));
    mRouter->DeliverPending();
    sRTAProcessedMeterData first;
    sRTAProcessedMeterData second;
    first.ResetData();
    second.ResetData();
    for (int band = 0; band < NUMBER_OF_RTA_BANDS; ++band)
    {
        second.SetAllBandData(band, GAIN(-256 * (band + 1)));
    }
    second.mDominantGEQBand = 5;
    cTVNetMessage combined(UWORD(5 + 2 * sRTAProcessedMeterData::GetSizeofData()));
    UWORD position = 0;
    combined.SetDataBufferUBYTE(0, position++);
    for (int byte : {int(INPUT_CHANNEL), 0, int(MONO_AUX_CHANNEL), 0})
    {
        combined.SetDataBufferUBYTE(UBYTE(byte), position++);
    }
    first.PackMessage(combined, position);
    second.PackMessage(combined, position);
    Control("Metering Repeater")
        ->Press(0x1CCA, QByteArray(reinterpret_cast<const char*>(combined.GetData()), combined.GetLength()));
    mRouter->DeliverPending();
    // Band 3 lies on RTA band 10.
    const SWORD level = SWORD(-256 * 11);
    QCOMPARE(Control("Control Surface Channel Meter 04")->Last(0x1001), Word(UWORD(level)) + Word(UWORD(level)));
    QVERIFY(mSwitchLEDs->GetChannelPeakLED(5));
    QVERIFY(!mSwitchLEDs->GetChannelPeakLED(4));
    // A short message leaves the meters at the floor, with a trace from each
    // bank (the middle one, without strips, is in the mode too).
    Control("Metering Repeater")->Press(0x1CCA, Bytes({0, 1, 0}));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("RTACombinedMeterData too short"), 3);
    QCOMPARE(Control("Control Surface Channel Meter 04")->Last(0x1001),
             Word(UWORD(sRTAProcessedMeterData::FLOOR_LEVEL)) + Word(UWORD(sRTAProcessedMeterData::FLOOR_LEVEL)));
}

void tst_BankSwitcher::recallSafeIgnoresOnlyMethodFourteen()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* scene = Control("Metering Repeater");
    const QByteArray status = Status(12, StatusRecord);
    // The surface recall filter's first fader bank flag is the left bank's.
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.SetFlag(cSurfaceSceneSafesOrRecallFilter::FADER_BANKS_FIRST, true);
    mManager->SetRecallFilters(filter);
    QVERIFY(Bank(BANK_LEFT)->GetRecallSafe());
    QVERIFY(!Bank(BANK_MIDDLE)->GetRecallSafe());
    const std::vector<sStripConfig> before = Bank(BANK_LEFT)->GetStripConfigs();
    scene->Send(*Bank(BANK_LEFT), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    mRouter->DeliverPending();
    QVERIFY(Bank(BANK_LEFT)->GetStripConfigs() == before);
    scene->Send(*Bank(BANK_LEFT), M_ALL_SET_CURRENT_STORE, status);
    mRouter->DeliverPending();
    QCOMPARE(Bank(BANK_LEFT)->GetStripConfigs()[13], StatusRecord(1, 1));
    // The status reads back the same.
    scene->Send(*Bank(BANK_LEFT), M_ALL_GET_CURRENT_STORE, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(scene->Last(M_REPLY_OK), status);
}

void tst_BankSwitcher::trackingAnswersOnlyAfterAChange()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* scene = Control("Metering Repeater");
    scene->Send(*Bank(BANK_RIGHT), M_CURRENT_STORE_TRACKING_CHANGES, Bytes({1}));
    scene->Send(*Bank(BANK_RIGHT), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(scene->Received(M_REPLY_FAIL), QVector<QByteArray>({QByteArray()}));
    QVERIFY(scene->Received(M_REPLY_OK).isEmpty());

    scene->Send(*Bank(BANK_RIGHT), cBank::P_CHANNEL_STRIP_SETTINGS, QByteArray(2 * LAYERS * 12, 0));
    scene->Send(*Bank(BANK_RIGHT), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(scene->Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(scene->Last(M_REPLY_OK), Status(12, [](int, int) { return sStripConfig(); }));
}

void tst_BankSwitcher::statusFromSmallerBankKeepsLayersAndStrips()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* scene = Control("Metering Repeater");
    Control("Channel Mapper")->Subscribe(*Bank(BANK_LEFT), cBank::P_FROZEN + 4, false);
    mRouter->DeliverPending();
    scene->Send(*Bank(BANK_LEFT), M_ALL_SET_CURRENT_STORE, Status(8, StatusRecord));
    mRouter->DeliverPending();
    const std::vector<sStripConfig> records = Bank(BANK_LEFT)->GetStripConfigs();
    for (int layer = 0; layer < LAYERS; ++layer)
    {
        for (int strip = 0; strip < 12; ++strip)
        {
            const sStripConfig expected = strip < 8 ? StatusRecord(layer, strip) : sStripConfig();
            QCOMPARE(records[layer * 12 + strip], expected);
        }
    }
    QCOMPARE(Bank(BANK_LEFT)->GetShownStrip(2), Strip(MONO_AUX_CHANNEL, 2));
    QCOMPARE(Control("Channel Mapper")->Last(cBank::P_FROZEN + 4), Bytes({0}));
}

void tst_BankSwitcher::statusFromLargerBankDropsItsExtraStrips()
{
    // The right bank of this model has 8 strips.
    Start(UNIT_TYPE_KS1);
    Control("Metering Repeater")->Send(*Bank(BANK_RIGHT), M_ALL_SET_CURRENT_STORE, Status(12, StatusRecord));
    mRouter->DeliverPending();
    const std::vector<sStripConfig> records = Bank(BANK_RIGHT)->GetStripConfigs();
    QCOMPARE(records.size(), size_t(LAYERS * 8));
    for (int layer = 0; layer < LAYERS; ++layer)
    {
        for (int strip = 0; strip < 8; ++strip)
        {
            QCOMPARE(records[layer * 8 + strip], StatusRecord(layer, strip));
        }
    }
}

void tst_BankSwitcher::faultyStatusIsRefused_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("error");
    const QByteArray full = Status(12, StatusRecord);
    QTest::newRow("empty") << QByteArray() << "Bank switcher status of 0 bytes refused";
    QTest::newRow("version 2") << (Bytes({2}) + full.mid(1)) << "Bank switcher versions mismatch";
    QTest::newRow("one byte short") << full.left(full.size() - 1)
                                    << "Bank switcher status of 12 strips in 145 bytes refused";
    QByteArray thirteen = Status(12, StatusRecord) + QByteArray(12, 0);
    thirteen[1] = 13;
    QTest::newRow("13 strips") << thirteen << "Bank switcher status of 13 strips in 158 bytes refused";
}

void tst_BankSwitcher::faultyStatusIsRefused()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, error);
    Start(UNIT_TYPE_KS3);
    const std::vector<sStripConfig> before = Bank(BANK_LEFT)->GetStripConfigs();
    Control("Metering Repeater")->Send(*Bank(BANK_LEFT), M_ALL_SET_CURRENT_STORE, status);
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors(error), 1);
    QVERIFY(Bank(BANK_LEFT)->GetStripConfigs() == before);
}

void tst_BankSwitcher::layerPeakLEDsAreSentEveryTick()
{
    Start(UNIT_TYPE_KS3);
    // Input 13 is on layer 1 of the left bank.
    Control("Metering Repeater")->Send(*Strip(INPUT_CHANNEL, 13), cChannelStripControl::P_PEAK_MONO_LEFT, Bytes({1}));
    mRouter->DeliverPending();
    for (int tick = 0; tick < 3; ++tick)
    {
        Bank(BANK_LEFT)->ActionTick();
        mRouter->DeliverPending();
    }
    for (int layer = 0; layer < LAYERS; ++layer)
    {
        const QVector<QByteArray> sent =
            Control(QString::asprintf("Control Surface Fader Bank 01 Layer %02d Peak LED", layer + 1))
                ->Received(0x1000);
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.last(), Bytes({layer == 1 ? 1 : 0}));
    }
}

void tst_BankSwitcher::valueTextGivesWayAfterTheTimeout()
{
    Start(UNIT_TYPE_KS3);
    cChannelListener* listener = Bank(BANK_MIDDLE)->GetListener(1);
    // Middle position 1 is surface strip 13: board 3, display 1.
    const cDisplayADriver& board = *mDisplays[3];
    listener->SetTextWithTimeout("-3.0", "Vox");
    for (int tick = 0; tick < cChannelListener::TEXT_TIMEOUT_TICKS - 1; ++tick)
    {
        Bank(BANK_MIDDLE)->ActionTick();
    }
    QVERIFY(ShowsText(board, 1, cChannelListener::LCD_MAIN, "-3.0"));
    Bank(BANK_MIDDLE)->ActionTick();
    QVERIFY(ShowsText(board, 1, cChannelListener::LCD_MAIN, "Vox"));
    mRouter->DeliverPending();

    listener->SetTextWithTimeout("-6.0", "Vox");
    Bank(BANK_MIDDLE)->ActionTick();
    listener->SetText("Gtr");
    for (int tick = 0; tick < 2 * cChannelListener::TEXT_TIMEOUT_TICKS; ++tick)
    {
        Bank(BANK_MIDDLE)->ActionTick();
    }
    QVERIFY(ShowsText(board, 1, cChannelListener::LCD_MAIN, "Gtr"));
}

void tst_BankSwitcher::gainReductionReachesTheLEDs_data()
{
    QTest::addColumn<int>("reduction");
    QTest::addColumn<int>("step");
    QTest::newRow("-1 dB") << -256 << 0;
    QTest::newRow("just past -1 dB") << -257 << 1;
    QTest::newRow("-30 dB") << -7680 << 6;
}

void tst_BankSwitcher::gainReductionReachesTheLEDs()
{
    QFETCH(int, reduction);
    QFETCH(int, step);
    Start(UNIT_TYPE_KS3);
    // Right position 3 is surface strip 28, whose meter the switch driver made.
    Bank(BANK_RIGHT)->GetListener(3)->SetGRMeter(SWORD(reduction));
    mRouter->DeliverPending();
    QCOMPARE(int(mSwitchLEDs->GetGRMeterStep(27)), step);
}

void tst_BankSwitcher::newSubscriberGetsTheSORRange()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*Bank(BANK_RIGHT), cBank::P_SOR_ROTARY_RANGE + 11, true);
    watcher->Subscribe(*Bank(BANK_RIGHT), cBank::P_METER + 1, true);
    mRouter->DeliverPending();
    QCOMPARE(watcher->Last(cBank::P_SOR_ROTARY_RANGE + 11), Word(0x5800) + Word(0x8A00) + Bytes({1}));
    QVERIFY(watcher->Received(cBank::P_METER + 1).isEmpty());
    QCOMPARE(mTraces->CountErrors("Method undefined at this level - SourceMethod = 0x1252"), 1);
}

void tst_BankSwitcher::frozenStripKeepsItsStripThroughLayers()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* mix = Control("Control Surface Channel 03 Mix Switch");
    Control("Metering Repeater")->Send(*mSwitchManager, cSurfaceSwitchManager::P_FREEZE_IN_LAYERS, Bytes({1}));
    mRouter->DeliverPending();
    mix->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(int(Bank(BANK_LEFT)->GetChannelStripFreezeLayer(2)), 0);
    Bank(BANK_LEFT)->SetCurrentLayer(3);
    QCOMPARE(Bank(BANK_LEFT)->GetShownStrip(2), Strip(INPUT_CHANNEL, 2));
    QCOMPARE(Bank(BANK_LEFT)->GetShownStrip(1), Strip(INPUT_CHANNEL, 37));
    // The visible assignment reports the frozen strip on every layer.
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*Bank(BANK_LEFT), cBank::P_VISIBLE_SETTINGS, true);
    mRouter->DeliverPending();
    const QByteArray visible = watcher->Last(cBank::P_VISIBLE_SETTINGS);
    QCOMPARE(visible.mid(2 * (5 * 12 + 2), 2), Bytes({INPUT_CHANNEL, 2}));
}

void tst_BankSwitcher::spillShowsItsStripsAndIgnoresFreezes()
{
    Start(UNIT_TYPE_KS3);
    cBank* bank = Bank(BANK_LEFT);
    bank->SetFreezeStrip(0, true);
    bank->SetCurrentLayer(2);
    QCOMPARE(bank->GetShownStrip(0), Strip(INPUT_CHANNEL, 0));
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*bank, cBank::P_SPILL_ACTIVE, false);
    watcher->Subscribe(*bank, cBank::P_SPILL_CONFIG, false);
    mRouter->DeliverPending();

    std::vector<sStripConfig> spill(LAYERS * 12);
    spill[0] = sStripConfig(MONO_AUX_CHANNEL, 3);
    spill[1] = sStripConfig(DCA_CHANNEL, 5);
    bank->UseSpillConfig(spill);
    mRouter->DeliverPending();
    QVERIFY(bank->IsSpilled());
    QCOMPARE(int(bank->GetCurrentLayer()), 0);
    QCOMPARE(bank->GetShownStrip(0), Strip(MONO_AUX_CHANNEL, 3));
    QCOMPARE(bank->GetShownStrip(1), Strip(DCA_CHANNEL, 5));
    QCOMPARE(watcher->Last(cBank::P_SPILL_ACTIVE), Bytes({1}));
    QCOMPARE(watcher->Last(cBank::P_SPILL_CONFIG).left(4), Bytes({MONO_AUX_CHANNEL, 3, DCA_CHANNEL, 5}));
    // The same configuration again publishes nothing.
    bank->UseSpillConfig(spill);
    mRouter->DeliverPending();
    QCOMPARE(watcher->Received(cBank::P_SPILL_ACTIVE).size(), 1);

    bank->RemoveSpillConfig();
    mRouter->DeliverPending();
    QCOMPARE(watcher->Last(cBank::P_SPILL_ACTIVE), Bytes({0}));
    QCOMPARE(watcher->Last(cBank::P_SPILL_CONFIG), QByteArray());
    QCOMPARE(int(bank->GetCurrentLayer()), 2);
    QCOMPARE(bank->GetShownStrip(0), Strip(INPUT_CHANNEL, 0));
    QCOMPARE(bank->GetShownStrip(1), Strip(INPUT_CHANNEL, 25));
}

void tst_BankSwitcher::longFXStripsShowAsBlank()
{
    Start(UNIT_TYPE_KS3);
    cBank* bank = Bank(BANK_RIGHT);
    bank->SetCurrentLayer(1);
    // Records 16 to 19 (layer 1, positions 4 to 7) are FX sends 1 to 4.
    QCOMPARE(bank->GetStripConfigs()[16], sStripConfig(MONO_FX_SEND_CHANNEL, 0));
    QCOMPARE(bank->GetShownStrip(4), mManager->GetSurfaceChannels()->GetUnusedChannel());
    cTestControl* watcher = Control("Metering Repeater");
    watcher->Subscribe(*bank, cBank::P_VISIBLE_SETTINGS, true);
    mRouter->DeliverPending();
    QCOMPARE(watcher->Last(cBank::P_VISIBLE_SETTINGS).mid(32, 2), Bytes({0, 0}));

    // The rack makes FX send 1 short.
    Control("Channel Mapper")->Press(0x1146, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(bank->GetShownStrip(4), Strip(MONO_FX_SEND_CHANNEL, 0));
    QCOMPARE(watcher->Last(cBank::P_VISIBLE_SETTINGS).mid(32, 2), Bytes({MONO_FX_SEND_CHANNEL, 0}));
    QCOMPARE(bank->GetShownStrip(5), mManager->GetSurfaceChannels()->GetUnusedChannel());
}

void tst_BankSwitcher::mixerConfigurationChangeReloadsTheStrips()
{
    Start(UNIT_TYPE_KS3);
    cBank* bank = Bank(BANK_RIGHT);
    bank->SetCurrentLayer(1);
    // Record 12 (layer 1, position 0) is stereo aux 1, which the rack lacks so far.
    QCOMPARE(bank->GetShownStrip(0), mManager->GetSurfaceChannels()->GetUnusedChannel());
    mManager->SelectChannel(Strip(MONO_AUX_CHANNEL, 0));

    sMixerConfigurationSettings mixer = mRack->GetMixerConfiguration();
    mixer.mNumberOfStereoAuxes = 1;
    cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    mixer.PackTVNetMessage(message, 0);
    message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::MESSAGE_LENGTH);
    message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    mRack->EntrypointMessage(message);
    mManager->NewMixerConfiguration(false);
    Settle();

    QVERIFY(Strip(STEREO_AUX_CHANNEL, 0));
    QCOMPARE(bank->GetShownStrip(0), Strip(STEREO_AUX_CHANNEL, 0));
    QCOMPARE(bank->GetListener(0)->GetStrip(), Strip(STEREO_AUX_CHANNEL, 0));
    QCOMPARE(mManager->GetSelectedStrip(), mManager->GetSurfaceChannels()->GetUnusedChannel());
    QCOMPARE(Bank(BANK_LEFT)->GetShownStrip(0), Strip(INPUT_CHANNEL, 0));
}

namespace
{
// A version-5 manager status with every field set apart from its default.
QByteArray ManagerStatus()
{
    return Bytes({5, 1, 0, 1, 0, 0, 2, INPUT_CHANNEL, 7, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 1, 0, 1, 1, 1, 1,
                  1, 0, 1, 1, 1, 1, 0});
}
} // namespace

void tst_BankSwitcher::managerSelectsTheStripItIsSent()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*mManager, cBankSwitcherManager::SELECTED_CHANNEL_METHOD, false);
    mRouter->DeliverPending();
    Bank(BANK_MIDDLE)->ShowStrip(Strip(INPUT_CHANNEL, 3), 1);
    Control("Metering Repeater")->Send(*mManager, cBankSwitcherManager::SELECTED_CHANNEL_METHOD, Bytes({1, 3}));
    mRouter->DeliverPending();
    cChannelStripControl* input4 = Strip(INPUT_CHANNEL, 3);
    QCOMPARE(mManager->GetSelectedStrip(), input4);
    QCOMPARE(watcher->Last(cBankSwitcherManager::SELECTED_CHANNEL_METHOD),
             Bytes({INPUT_CHANNEL, 3, input4->GetDSPChannel()}));
    QVERIFY(Bank(BANK_LEFT)->GetSelectLED(3));
    QVERIFY(Bank(BANK_MIDDLE)->GetSelectLED(1));
    QVERIFY(!Bank(BANK_LEFT)->GetSelectLED(2));

    // A channel the surface lacks changes nothing; a short message is dropped.
    Control("Metering Repeater")->Send(*mManager, cBankSwitcherManager::SELECTED_CHANNEL_METHOD, Bytes({1, 200}));
    Control("Metering Repeater")->Send(*mManager, cBankSwitcherManager::SELECTED_CHANNEL_METHOD, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Attempt to select non-existant channel"), 1);
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QCOMPARE(mManager->GetSelectedStrip(), input4);
}

void tst_BankSwitcher::homeKeyReturnsTheSurfaceToItsStart()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* watcher = Control("Channel Mapper");
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        watcher->Subscribe(*Bank(eBank(bank)), cBank::P_CURRENT_LAYER, false);
        Bank(eBank(bank))->SetCurrentLayer(2);
    }
    mRouter->DeliverPending();
    mManager->SelectChannel(Strip(INPUT_CHANNEL, 5));
    mManager->SelectMixChannel(MONO_AUX_CHANNEL, 1, 1, BANK_LEFT, 0, 0);
    watcher->mReceived.clear();

    Control("Control Surface Home Switch")->Press(0x1000, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetSelectedStrip(), mManager->GetSurfaceChannels()->GetUnusedChannel());
    QCOMPARE(mManager->GetMixChannel(), sStripConfig(MAIN_CHANNEL, 0));
    QCOMPARE(watcher->Received(cBank::P_CURRENT_LAYER), QVector<QByteArray>(3, Bytes({0})));
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        QCOMPARE(int(Bank(eBank(bank))->GetCurrentLayer()), 0);
    }
}

void tst_BankSwitcher::managerStatusComesBackUnchanged()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* requester = Control("Metering Repeater");
    requester->Send(*mManager, M_ALL_SET_CURRENT_STORE, ManagerStatus());
    requester->Send(*mManager, M_ALL_GET_CURRENT_STORE, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(requester->Last(M_REPLY_OK), ManagerStatus());
    QCOMPARE(mManager->GetView(), ULONG(1));
    QCOMPARE(mManager->GetCustomRotaryMode(CUSTOM_ROTARY_1), CUSTOM_ROTARY_SEND_LEVEL);
    QCOMPARE(mManager->GetCustomRotaryChannelStripKey(CUSTOM_ROTARY_1), sChannelStripKey(INPUT_CHANNEL, 7));
    QCOMPARE(mTraces->Errors().filter("Length is wrong"), QStringList());

    // The same status again changes nothing but republishes the layer links.
    cTestControl* watcher = Control("Channel Mapper");
    for (UWORD method = 0x1000; method <= 0x1021; ++method)
    {
        watcher->Subscribe(*mManager, method, false);
    }
    mRouter->DeliverPending();
    watcher->mReceived.clear();
    requester->Send(*mManager, M_ALL_SET_CURRENT_STORE, ManagerStatus());
    mRouter->DeliverPending();
    QCOMPARE(watcher->mReceived.size(), 1);
    QCOMPARE(watcher->mReceived[0].mMethod, cBankSwitcherManager::LAYER_LINKS_METHOD);
}

void tst_BankSwitcher::olderStatusLeavesLaterSettings()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* requester = Control("Metering Repeater");
    requester->Send(*mManager, M_ALL_SET_CURRENT_STORE, ManagerStatus());
    mRouter->DeliverPending();
    // Version 2: no view byte, no spill direction, no version-5 settings.
    QByteArray version2 = ManagerStatus().left(34);
    version2.remove(23, 1);
    version2[0] = 2;
    version2[27] = 0; // spill mode off
    version2[28] = 0; // spill order 0
    QCOMPARE(version2.size(), 33);
    requester->Send(*mManager, M_ALL_SET_CURRENT_STORE, version2);
    requester->Send(*mManager, M_ALL_GET_CURRENT_STORE, QByteArray());
    mRouter->DeliverPending();
    QVERIFY(!mManager->GetSpillModeActive());
    QCOMPARE(mManager->GetSpillOrder(), ULONG(0));
    QCOMPARE(mManager->GetView(), ULONG(1));
    QCOMPARE(int(mManager->GetSpillDirection()), 1);
    QCOMPARE(requester->Last(M_REPLY_OK).mid(34), ManagerStatus().mid(34));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_BankSwitcher::managerStatusOfWrongLengthOrVersion_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("applied");
    QTest::newRow("one byte short") << ManagerStatus().left(36) << "Length is wrong 37 36" << false;
    QTest::newRow("version 2 cut") << (Bytes({2}) + ManagerStatus().mid(1, 31)) << "Length is wrong 33 32" << false;
    QTest::newRow("one byte long") << (ManagerStatus() + Bytes({9})) << "Length is wrong 37 38" << true;
    QTest::newRow("version 6") << (Bytes({6}) + ManagerStatus().mid(1))
                               << "Bank Switcher Manager - Mismatch version numbers" << false;
    QTest::newRow("empty") << QByteArray() << "Bank Switcher Manager - Mismatch version numbers" << false;
}

// A short status must not set settings from bytes it does not have.
void tst_BankSwitcher::managerStatusOfWrongLengthOrVersion()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, error);
    QFETCH(bool, applied);
    Start(UNIT_TYPE_KS3);
    Control("Metering Repeater")->Send(*mManager, M_ALL_SET_CURRENT_STORE, status);
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors(error), 1);
    QCOMPARE(mManager->GetView(), ULONG(applied ? 1 : 0));
    QCOMPARE(mManager->GetLayerLink(BANK_LEFT), applied);
}

void tst_BankSwitcher::unknownSpillOrderKeepsItsValue()
{
    Start(UNIT_TYPE_KS3);
    QByteArray status = ManagerStatus();
    status[29] = 2;
    Control("Metering Repeater")->Send(*mManager, M_ALL_SET_CURRENT_STORE, status);
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Unknown spill order"), 1);
    QCOMPARE(mManager->GetSpillOrder(), ULONG(0));
    QVERIFY(mManager->GetSpillModeActive());
    QCOMPARE(int(mManager->GetSpillDirection()), 1);
}

void tst_BankSwitcher::linkedLayersFollowTheLeftBank()
{
    Start(UNIT_TYPE_KS3);
    Control("Metering Repeater")->Send(*mManager, cBankSwitcherManager::LAYER_LINKS_METHOD, Bytes({1, 0, 1}));
    mRouter->DeliverPending();
    Control("Control Surface Fader Bank 01 Radio Switch Manager")->Press(0x1000, Bytes({3}));
    mRouter->DeliverPending();
    QCOMPARE(int(Bank(BANK_LEFT)->GetCurrentLayer()), 3);
    QCOMPARE(int(Bank(BANK_RIGHT)->GetCurrentLayer()), 3);
    QCOMPARE(int(Bank(BANK_MIDDLE)->GetCurrentLayer()), 0);

    // The middle bank is not linked, so its change moves nobody.
    Control("Control Surface Fader Bank 02 Radio Switch Manager")->Press(0x1000, Bytes({4}));
    mRouter->DeliverPending();
    QCOMPARE(int(Bank(BANK_MIDDLE)->GetCurrentLayer()), 4);
    QCOMPARE(int(Bank(BANK_LEFT)->GetCurrentLayer()), 3);
}

void tst_BankSwitcher::managerSettingsSurviveARestart()
{
    Start(UNIT_TYPE_KS3);
    Control("Metering Repeater")->Send(*mManager, M_ALL_SET_CURRENT_STORE, ManagerStatus());
    mRouter->DeliverPending();
    DeleteManager();
    CreateManager();
    QCOMPARE(mManager->GetView(), ULONG(1));
    QVERIFY(mManager->GetLayerLink(BANK_RIGHT));
    QCOMPARE(int(mManager->GetSpillDirection()), 1);

    // Wrong sentinels bring the defaults back.
    DeleteManager();
    const UWORD wrong = 0x1234;
    std::memcpy(mManagerPosition, &wrong, sizeof(wrong));
    CreateManager();
    QCOMPARE(mManager->GetView(), ULONG(0));
    QVERIFY(mManager->GetShowGEQValues());
    QVERIFY(!mManager->GetLayerLink(BANK_RIGHT));
}

void tst_BankSwitcher::twoPositionsShowOneStrip()
{
    Start(UNIT_TYPE_KS3);
    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 0);
    Bank(BANK_MIDDLE)->ShowStrip(strip, 1);
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*strip, cChannelStripControl::P_MAIN_LEVEL, false);
    mRouter->DeliverPending();
    cTestControl* source = Control("Control Surface Motor Fader 01");
    cTestControl* other =
        Control(Name("Control Surface Motor Fader %02d", mHardware->GetStripOffsetForBank(BANK_MIDDLE) + 2));
    source->mReceived.clear();
    other->mReceived.clear();

    source->Press(0x1000, Word(200));
    mRouter->DeliverPending();
    QCOMPARE(watcher->Last(cChannelStripControl::P_MAIN_LEVEL), Word(cFaderLookup::FADER_LAW[200]));
    QCOMPARE(other->Received(0x1000).size(), 1);
    QVERIFY(source->Received(0x1000).isEmpty());
}

void tst_BankSwitcher::faderViewShowsTheLevelText_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("unity") << 0x8000 << QByteArray("  0.0");
    QTest::newRow("off") << 0 << QByteArray("-Inf ");
}

void tst_BankSwitcher::faderViewShowsTheLevelText()
{
    QFETCH(int, gain);
    QFETCH(QByteArray, text);
    Start(UNIT_TYPE_KS3);
    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 0);
    Bank(BANK_MIDDLE)->ShowStrip(strip, 1);
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*Bank(BANK_LEFT), cBank::P_STRIP_TEXT, false);
    watcher->Subscribe(*Bank(BANK_MIDDLE), UWORD(cBank::P_STRIP_TEXT + 1), false);
    Control("Metering Repeater")->Send(*mManager, 0x100A, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetView(), ULONG(1));

    Control("Metering Repeater")->Send(*strip, cChannelStripControl::P_MAIN_LEVEL, Word(UWORD(gain)));
    mRouter->DeliverPending();
    QCOMPARE(QByteArray(watcher->Last(cBank::P_STRIP_TEXT).constData()), text);
    QCOMPARE(QByteArray(watcher->Last(UWORD(cBank::P_STRIP_TEXT + 1)).constData()), text);
}

void tst_BankSwitcher::valueTextsOfPanAndGain()
{
    char text[cChannelStripControl::TEXT_SIZE];
    const QVector<QPair<int, QByteArray>> pans = {
        {38, "R    1"}, {37, "     0"}, {36, "L    1"}, {0, "L   37"}, {74, "R   37"}};
    for (const auto& pan : pans)
    {
        cChannelStripControl::PanValueText(UWORD(pan.first), text, sizeof(text));
        QCOMPARE(QByteArray(text), pan.second);
    }
    // -0.1 and +0.1 read as unity on a moving control.
    cChannelStripControl::GainValueText(0x7FE0, text, sizeof(text));
    QCOMPARE(QByteArray(text), QByteArray("  0.0"));
    cChannelStripControl::GainValueText(0, text, sizeof(text));
    QCOMPARE(QByteArray(text), QByteArray("-Inf "));
    QCOMPARE(int(cChannelStripControl::CCValueToSegmentCount(0x5800, 0x8A00, 0x8A0F, true)), 30);
    QCOMPARE(int(cChannelStripControl::CCValueToSegmentCount(0x5800, 0x8A00, 0x7100, true)), 15);
    QCOMPARE(int(cChannelStripControl::CCValueToSegmentCount(0x5800, 0x8A00, 0x5000, true)), 0);
    QCOMPARE(int(cChannelStripControl::CCValueToSegmentCount(0, 74, 37, false)), 15);
}

void tst_BankSwitcher::monoMainSelectionLightsItsOwnMixKeys()
{
    Start(UNIT_TYPE_KS3);
    sMixerConfigurationSettings mixer = mRack->GetMixerConfiguration();
    mixer.mMainMixMode = MAIN_MIX_MODE_LR_M;
    cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    mixer.PackTVNetMessage(message, 0);
    message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::MESSAGE_LENGTH);
    message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    mRack->EntrypointMessage(message);
    std::vector<std::unique_ptr<cChannelStripControl>> mains;
    for (int number = 0; number < 3; ++number)
    {
        const QByteArray name = QByteArray("Test Main ") + QByteArray::number(number);
        mains.push_back(std::make_unique<cChannelStripControl>(
            name.constData(), 0, false, sStripConfig(MAIN_CHANNEL, UBYTE(number)), mManager.get(), mRack.get()));
    }
    const QVector<QPair<int, QVector<bool>>> cases = {{1, {true, true, false}}, {2, {false, false, true}}};
    for (const auto& selection : cases)
    {
        for (int number = 0; number < 3; ++number)
        {
            mains[number]->SelectMixChannel(MAIN_CHANNEL, UBYTE(selection.first), 0);
            QCOMPARE(mains[number]->GetMixOn(), selection.second[number]);
        }
    }
}

// The DCA number of a mix selection arrives in a message; one past the 24 DCAs must not index them.
void tst_BankSwitcher::dcaOutsideTheTwentyFourIsDropped()
{
    Start(UNIT_TYPE_KS3);
    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 0);
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*strip, UWORD(cChannelStripControl::P_FIRST_DCA_ASSIGN + 3), false);
    mRouter->DeliverPending();
    Control("Metering Repeater")
        ->Send(*mManager, cBankSwitcherManager::MIX_CHANNEL_METHOD, Bytes({DCA_CHANNEL, 0, 24}));
    mRouter->DeliverPending();
    strip->ToggleDCAOn();
    strip->SetDCAAssign(true, 200);
    QCOMPARE(mTraces->CountErrors("DCA 24 out of range"), 1);
    QCOMPARE(mTraces->CountErrors("DCA 200 out of range"), 1);

    strip->SelectMixChannel(DCA_CHANNEL, 3, 3);
    strip->ToggleDCAOn();
    mRouter->DeliverPending();
    QVERIFY(strip->GetDCAAssign(3));
    QCOMPARE(watcher->Last(UWORD(cChannelStripControl::P_FIRST_DCA_ASSIGN + 3)), Bytes({1}));
}

void tst_BankSwitcher::SetMainMixMode(eMainMixMode mode)
{
    sMixerConfigurationSettings mixer = mRack->GetMixerConfiguration();
    mixer.mMainMixMode = mode;
    cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    mixer.PackTVNetMessage(message, 0);
    message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::MESSAGE_LENGTH);
    message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    mRack->EntrypointMessage(message);
    Settle();
}

void tst_BankSwitcher::SetCustomRotary(int id, int mode, int colour)
{
    Control("Metering Repeater")->Send(*mManager, UWORD(0x100D + id), Bytes({mode, 0, 0, colour}));
    mRouter->DeliverPending();
    QCOMPARE(int(mManager->GetCustomRotaryMode(eCustomRotaryId(id))), mode);
}

void tst_BankSwitcher::SetRotaryFunction(int function)
{
    Control("Metering Repeater")->Send(*mManager, 0x100C, Bytes({function}));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetRotaryFunction(), ULONG(function));
}

void tst_BankSwitcher::channelLevelRotaryMovesTheStripAndItsOtherPositions()
{
    Start(UNIT_TYPE_KS3);
    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 0);
    Bank(BANK_MIDDLE)->ShowStrip(strip, 1);
    cChannelListener* source = Bank(BANK_LEFT)->GetListener(0);
    cChannelListener* other = Bank(BANK_MIDDLE)->GetListener(1);
    QCOMPARE(source->GetStrip(), strip);
    QCOMPARE(other->GetStrip(), strip);
    SetCustomRotary(0, CUSTOM_ROTARY_CHANNEL_LEVEL);
    SetCustomRotary(2, CUSTOM_ROTARY_CHANNEL_LEVEL);
    SetRotaryFunction(2);
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*strip, cChannelStripControl::P_MAIN_LEVEL, false);
    cTestControl* otherFader =
        Control(Name("Control Surface Motor Fader %02d", mHardware->GetStripOffsetForBank(BANK_MIDDLE) + 2));
    mRouter->DeliverPending();
    otherFader->mReceived.clear();

    strip->SurfaceCustomRotaryValue(CUSTOM_ROTARY_1, 0x7100, source);
    mRouter->DeliverPending();
    QCOMPARE(watcher->Last(cChannelStripControl::P_MAIN_LEVEL), Word(0x7100));
    QCOMPARE(other->GetCustomRotaryValue(CUSTOM_ROTARY_1), UWORD(0x7100));
    QCOMPARE(source->GetCustomRotaryValue(CUSTOM_ROTARY_3), UWORD(0x7100));
    QCOMPARE(other->GetCustomRotaryValue(CUSTOM_ROTARY_3), UWORD(0x7100));
    QCOMPARE(source->GetCustomRotaryValue(CUSTOM_ROTARY_2), UWORD(0));
    QCOMPARE(source->GetLowerDisplayType(), LOWER_DISPLAY_LEVEL);
    QCOMPARE(other->GetLowerDisplayType(), LOWER_DISPLAY_LEVEL);
    QVERIFY(!otherFader->Received(0x1000).isEmpty());
    char text[cChannelStripControl::TEXT_SIZE];
    cChannelStripControl::GainValueText(0x7100, text, sizeof(text));
    QCOMPARE(source->GetDisplayText(), std::string(text));

    strip->SurfaceCustomRotaryValue(eCustomRotaryId(5), 0x8000, source);
    QCOMPARE(mTraces->CountErrors("Unknown Custom Rotary ID: 5"), 1);
    QCOMPARE(other->GetCustomRotaryValue(CUSTOM_ROTARY_1), UWORD(0x7100));
}

void tst_BankSwitcher::panFromTheEngineReachesTheRotaries()
{
    Start(UNIT_TYPE_KS3);
    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 0);
    Bank(BANK_MIDDLE)->ShowStrip(strip, 1);
    SetRotaryFunction(1);

    Control("Metering Repeater")->Send(*strip, cChannelStripControl::P_IMAGE_CONTROL_1, Word(50));
    mRouter->DeliverPending();
    for (cChannelListener* listener : {Bank(BANK_LEFT)->GetListener(0), Bank(BANK_MIDDLE)->GetListener(1)})
    {
        QCOMPARE(listener->GetPanRotaryValue(), UWORD(50));
        QCOMPARE(listener->GetLowerDisplayType(), LOWER_DISPLAY_PAN);
    }
}

void tst_BankSwitcher::divergenceReachesItsCustomRotary()
{
    Start(UNIT_TYPE_KS3);
    SetMainMixMode(MAIN_MIX_MODE_LCR_PLUS);
    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 0);
    cChannelListener* listener = Bank(BANK_LEFT)->GetListener(0);
    SetCustomRotary(1, CUSTOM_ROTARY_LCR_DIVERGENCE);
    SetRotaryFunction(3);
    cTestControl* rack = Control("Metering Repeater");

    // Not in divergence mode: the value is kept only.
    rack->Send(*strip, cChannelStripControl::P_MAIN_DIVERGENCE, Word(20));
    mRouter->DeliverPending();
    QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_2), UWORD(0));

    rack->Send(*strip, cChannelStripControl::P_MAIN_LCR_MODE, Bytes({2}));
    mRouter->DeliverPending();
    QCOMPARE(listener->GetCustomRotaryRangeUpper(CUSTOM_ROTARY_2), UWORD(74));
    QVERIFY(!listener->GetCustomRotaryRangeLevelType(CUSTOM_ROTARY_2));
    QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_2), UWORD(20));

    rack->Send(*strip, cChannelStripControl::P_MAIN_DIVERGENCE, Word(37));
    mRouter->DeliverPending();
    QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_2), UWORD(37));
    QCOMPARE(listener->GetLowerDisplayType(), LOWER_DISPLAY_GENERIC);
}

void tst_BankSwitcher::stereoWidthReachesOnlyAStereoInput()
{
    Start(UNIT_TYPE_KS3);
    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 0);
    cChannelListener* listener = Bank(BANK_LEFT)->GetListener(0);
    SetCustomRotary(3, CUSTOM_ROTARY_STEREO_WIDTH);
    SetRotaryFunction(5);
    cTestControl* rack = Control("Metering Repeater");

    rack->Send(*strip, cChannelStripControl::P_STEREO_WIDTH, Word(60));
    mRouter->DeliverPending();
    QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_4), UWORD(0));

    strip->SetStereo(true);
    rack->Send(*strip, cChannelStripControl::P_STEREO_IMAGE_MODE, Bytes({7}));
    mRouter->DeliverPending();
    QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_4), UWORD(60));
    QCOMPARE(listener->GetLowerDisplayType(), LOWER_DISPLAY_STEREO_WIDTH);

    // Image mode 4 is not a width mode.
    rack->Send(*strip, cChannelStripControl::P_STEREO_IMAGE_MODE, Bytes({4}));
    rack->Send(*strip, cChannelStripControl::P_STEREO_WIDTH, Word(80));
    mRouter->DeliverPending();
    QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_4), UWORD(60));
}

void tst_BankSwitcher::rotaryLabelsAndColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("error");
    // Each case starts from the pan label in yellow (3).
    QTest::newRow("balance") << 3 << 4 << QByteArray("Balance") << 3 << QString();
    QTest::newRow("none") << 0 << 4 << QByteArray("") << 0 << QString();
    QTest::newRow("divergence") << 12 << 4 << QByteArray("Diverge") << 3 << QString();
    QTest::newRow("custom level") << 10 << 1 << QByteArray("Lev dB") << 5 << QString();
    QTest::newRow("custom without id") << 8 << 4 << QByteArray("DirO dB") << 3
                                       << QString("Custom rotary id not provided");
    QTest::newRow("custom unknown id") << 7 << 6 << QByteArray("Freq Hz") << 0 << QString("Unknown Custom Rotary ID 6");
    QTest::newRow("send") << 9 << 4 << QByteArray("Pan") << 3
                          << QString("This function should not be called for ROTARY_TYPE_SEND");
    QTest::newRow("out of range") << 15 << 4 << QByteArray("Pan") << 3 << QString("Rotary type out of range");
}

void tst_BankSwitcher::rotaryLabelsAndColours()
{
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(QByteArray, label);
    QFETCH(int, colour);
    QFETCH(QString, error);
    Start(UNIT_TYPE_KS3);
    SetCustomRotary(1, CUSTOM_ROTARY_CHANNEL_LEVEL, 5);
    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 0);
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*Bank(BANK_LEFT), cBank::P_ROTARY_TYPE, false);
    mRouter->DeliverPending();
    strip->SetRotaryTypeNameColour(ROTARY_TYPE_PAN, NUMBER_OF_CUSTOM_ROTARIES);

    strip->SetRotaryTypeNameColour(eChannelRotaryType(type), eCustomRotaryId(id));
    mRouter->DeliverPending();
    QCOMPARE(QByteArray(strip->GetRotaryFunctionName()), label);
    QCOMPARE(int(strip->GetRotaryColour()), colour);
    QCOMPARE(int(strip->GetRotaryType()), type);
    QCOMPARE(watcher->Last(cBank::P_ROTARY_TYPE), Bytes({type}));
    if (!error.isEmpty())
    {
        QCOMPARE(mTraces->CountErrors(error.toLatin1().constData()), 1);
    }
}

void tst_BankSwitcher::sendRotaryTakesTheChannelsColour()
{
    Start(UNIT_TYPE_KS3);
    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 0);
    strip->SetRotaryTypeNameColour(ROTARY_TYPE_PAN, NUMBER_OF_CUSTOM_ROTARIES);
    strip->SetRotarySendTypeNameColour(sChannelStripKey(MONO_AUX_CHANNEL, 1));
    QCOMPARE(QByteArray(strip->GetRotaryFunctionName()), QByteArray("Send dB"));
    QCOMPARE(strip->GetRotaryType(), ROTARY_TYPE_SEND);
    QCOMPARE(strip->GetRotaryColour(),
             eRGBLEDColours(mManager->GetChannelColours()->GetChannelColour(MONO_AUX_CHANNEL, 1)));
}

// The level view reads the fader law at the first position's fader, not a
// text kept from an earlier move.
void tst_BankSwitcher::faderViewReadsTheFaderOfTheFirstPosition()
{
    Start(UNIT_TYPE_KS3);
    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 0);
    Control("Control Surface Motor Fader 01")->Press(0x1000, Word(200));
    mRouter->DeliverPending();
    QCOMPARE(Bank(BANK_LEFT)->GetFaderPosition(0), UWORD(200));

    Control("Metering Repeater")->Send(*mManager, 0x100A, Bytes({1}));
    mRouter->DeliverPending();
    char expected[cChannelStripControl::TEXT_SIZE];
    cChannelListener::GainToString(cFaderLookup::FADER_LAW[200], expected, sizeof(expected));
    QCOMPARE(QByteArray(strip->GetCurrentTextDisplay()), QByteArray(expected));
    QCOMPARE(Bank(BANK_LEFT)->GetListener(0)->GetDisplayText(), std::string(expected));
}

// A stereo strip shows nothing on the left channel's reading and the louder
// of both channels when the right one arrives.
void tst_BankSwitcher::stereoMeterShowsTheLouderChannelOnTheRight()
{
    Start(UNIT_TYPE_KS3);
    cChannelStripControl* stereo = Strip(INPUT_CHANNEL, 0);
    stereo->SetStereo(true);
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*Bank(BANK_LEFT), cBank::P_METER, false);
    watcher->Subscribe(*Bank(BANK_LEFT), UWORD(cBank::P_METER + 1), false);
    cTestControl* rack = Control("Metering Repeater");
    mRouter->DeliverPending();
    watcher->mReceived.clear();

    rack->Send(*stereo, cChannelStripControl::P_METER_MONO_LEFT, Word(UWORD(-1000)) + Word(UWORD(-2000)));
    rack->Send(*Strip(INPUT_CHANNEL, 1), cChannelStripControl::P_METER_MONO_LEFT,
               Word(UWORD(-700)) + Word(UWORD(-800)));
    rack->Send(*stereo, cChannelStripControl::P_METER_RIGHT, Word(UWORD(-3000)) + Word(UWORD(-500)));
    mRouter->DeliverPending();
    QCOMPARE(watcher->Received(cBank::P_METER).size(), 1);
    QCOMPARE(watcher->Last(cBank::P_METER), Word(UWORD(-1000)) + Word(UWORD(-500)));
    QCOMPARE(watcher->Last(UWORD(cBank::P_METER + 1)), Word(UWORD(-700)) + Word(UWORD(-800)));
}

void tst_BankSwitcher::engineStateReachesEveryPosition()
{
    Start(UNIT_TYPE_KS3);
    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 0);
    Bank(BANK_MIDDLE)->ShowStrip(strip, 1);
    const UBYTE middle = 1;
    cTestControl* watcher = Control("Channel Mapper");
    for (UWORD parameter : {cBank::P_PEAKING, cBank::P_GATE_ACTIVE, cBank::P_GR_METER, cBank::P_COLOUR})
    {
        watcher->Subscribe(*Bank(BANK_MIDDLE), UWORD(parameter + middle), false);
    }
    cTestControl* rack = Control("Metering Repeater");
    mRouter->DeliverPending();
    const auto send = [&](UWORD method, const QByteArray& data)
    {
        rack->Send(*strip, method, data);
        mRouter->DeliverPending();
    };

    send(cChannelStripControl::P_PEAK_RIGHT, Bytes({1}));
    QCOMPARE(watcher->Last(UWORD(cBank::P_PEAKING + middle)), Bytes({1}));
    QVERIFY(Bank(BANK_LEFT)->GetListener(0)->GetPeaking());

    // Exactly one decibel of reduction leaves the gate LED off.
    send(cChannelStripControl::P_GATE_ENABLED, Bytes({1}));
    send(cChannelStripControl::P_GATE_GR, Word(UWORD(-256)));
    QCOMPARE(watcher->Last(UWORD(cBank::P_GATE_ACTIVE + middle)), Bytes({0}));
    send(cChannelStripControl::P_GATE_GR, Word(UWORD(-257)));
    QCOMPARE(watcher->Last(UWORD(cBank::P_GATE_ACTIVE + middle)), Bytes({1}));

    send(cChannelStripControl::P_COMP_GR, Word(UWORD(-512)));
    QCOMPARE(watcher->Last(UWORD(cBank::P_GR_METER + middle)), Bytes({0, 0, 0}));
    send(cChannelStripControl::P_COMP_ENABLED, Bytes({1}));
    send(cChannelStripControl::P_COMP_GR, Word(UWORD(-512)));
    QCOMPARE(watcher->Last(UWORD(cBank::P_GR_METER + middle)), Word(UWORD(-512)) + Bytes({0}));

    send(cChannelStripControl::P_COLOUR, Bytes({3}));
    QCOMPARE(watcher->Last(UWORD(cBank::P_COLOUR + middle)), Bytes({3}));

    send(cChannelStripControl::P_NAME, QByteArray("Kick drum", 10));
    QCOMPARE(Bank(BANK_MIDDLE)->GetListener(middle)->GetDisplayText(), std::string("Kick dru"));

    strip->SelectMixChannel(MONO_WEDGE_CHANNEL, 0, 0);
    send(cChannelStripControl::P_WEDGE_ON, Bytes({1}));
    QVERIFY(Bank(BANK_MIDDLE)->GetListener(middle)->GetMixAssignIconShowing());
    send(cChannelStripControl::P_IEM_ON, Bytes({0}));
    QVERIFY(Bank(BANK_MIDDLE)->GetListener(middle)->GetMixAssignIconShowing());
}

void tst_BankSwitcher::graphicEQEndsWhenTheSelectedStripLosesIt()
{
    Start(UNIT_TYPE_KS1);
    cChannelStripControl* aux = Strip(MONO_AUX_CHANNEL, 1);
    mManager->SelectChannel(aux);
    mManager->FlipFaderGEQ();
    mRouter->DeliverPending();
    QCOMPARE(int(Bank(BANK_LEFT)->GetGEQIndex(0)), 0);

    // Another strip losing its graphic EQ changes nothing on the faders.
    Control("Metering Repeater")->Send(*Strip(MONO_AUX_CHANNEL, 0), cChannelStripControl::P_GEQ_TYPE, Bytes({4}));
    mRouter->DeliverPending();
    QCOMPARE(int(Bank(BANK_LEFT)->GetGEQIndex(0)), 0);
    QCOMPARE(int(Strip(MONO_AUX_CHANNEL, 0)->GetGEQType()), 4);

    Control("Metering Repeater")->Send(*aux, cChannelStripControl::P_GEQ_TYPE, Bytes({4}));
    mRouter->DeliverPending();
    QCOMPARE(int(Bank(BANK_LEFT)->GetGEQIndex(0)), int(cBank::INVALID_GEQ_BAND_INDEX));
}

void tst_BankSwitcher::dcaMixKeySpillsInSpillMode()
{
    Start(UNIT_TYPE_KS3);
    cTestControl* watcher = Control("Channel Mapper");
    watcher->Subscribe(*Bank(BANK_LEFT), UWORD(cBank::P_MIX + 2), false);
    watcher->Subscribe(*mManager, cBankSwitcherManager::MIX_CHANNEL_METHOD, false);
    Control("Metering Repeater")->Send(*mManager, 0x1018, Bytes({1}));
    mRouter->DeliverPending();
    QVERIFY(mManager->GetSpillModeActive());
    const sStripConfig before = mManager->GetMixChannel();
    watcher->mReceived.clear();

    mManager->SelectMixChannel(DCA_CHANNEL, 3, 3, BANK_LEFT, 0, 2);
    mRouter->DeliverPending();
    QCOMPARE(watcher->Last(UWORD(cBank::P_MIX + 2)), Bytes({0}));
    QVERIFY(watcher->Received(cBankSwitcherManager::MIX_CHANNEL_METHOD).isEmpty());
    QCOMPARE(mManager->GetMixChannel(), before);

    // Other mixes are selected as ever in spill mode.
    mManager->SelectMixChannel(MONO_AUX_CHANNEL, 1, 1, BANK_LEFT, 0, 2);
    mRouter->DeliverPending();
    QCOMPARE(watcher->Last(cBankSwitcherManager::MIX_CHANNEL_METHOD), Bytes({MONO_AUX_CHANNEL, 1, 1}));

    Control("Metering Repeater")->Send(*mManager, 0x1018, Bytes({0}));
    mRouter->DeliverPending();
    mManager->SelectMixChannel(DCA_CHANNEL, 3, 3, BANK_LEFT, 0, 2);
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetMixChannel(), sStripConfig(DCA_CHANNEL, 3));
    QCOMPARE(watcher->Last(cBankSwitcherManager::MIX_CHANNEL_METHOD), Bytes({DCA_CHANNEL, 3, 3}));
}

void tst_BankSwitcher::followPanFlagOfTheFirstEntryOnTheBus()
{
    Start(UNIT_TYPE_KS3);
    const sMixerConfigurationSettings& mixer = mRack->GetMixerConfiguration();
    const UBYTE aux0 = mixer.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 0);
    const UBYTE aux1 = mixer.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 1);
    const UBYTE aux2 = mixer.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 2);
    cTestControl* rack = Control("Follow Pan Settings");
    QVERIFY(!mManager->IsMixNumberFollowPanOn(aux1));

    // Aux 1 twice (the first entry counts), aux 2 off, and an aux the rack does not have.
    rack->Press(0x1000, Bytes({MONO_AUX_CHANNEL, 1, 1, 0, MONO_AUX_CHANNEL, 1, 0, 0, MONO_AUX_CHANNEL, 2, 0, 1,
                               MONO_AUX_CHANNEL, 9, 1, 0}));
    mRouter->DeliverPending();
    QVERIFY(mManager->IsMixNumberFollowPanOn(aux1));
    QVERIFY(!mManager->IsMixNumberFollowPanOn(aux2));
    QVERIFY(!mManager->IsMixNumberFollowPanOn(aux0));
    QVERIFY(!mManager->IsMixNumberFollowPanOn(255));

    // A list that is not whole entries leaves the previous one.
    rack->Press(0x1000, Bytes({MONO_AUX_CHANNEL, 1, 0, 0, 0}));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Unexpected message length"), 1);
    QVERIFY(mManager->IsMixNumberFollowPanOn(aux1));
}

void tst_BankSwitcher::valueTextsOfFrequencyDivergenceAndWidth_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("just below 1 kHz") << 0 << 999.96 << QByteArray("1000");
    QTest::newRow("1 kHz") << 0 << 1000.0 << QByteArray("1.00k");
    QTest::newRow("just below 100 Hz") << 0 << 99.96 << QByteArray("100.0");
    QTest::newRow("20 Hz") << 0 << 20.04 << QByteArray("20.0");
    QTest::newRow("half divergence") << 1 << 37.0 << QByteArray("50 %");
    QTest::newRow("full divergence") << 1 << 74.0 << QByteArray("100 %");
    QTest::newRow("no divergence") << 1 << 0.0 << QByteArray(" 0 %");
    QTest::newRow("width") << 2 << 7.0 << QByteArray(" 7 %");
    QTest::newRow("MIDI") << 3 << 255.0 << QByteArray("  127");
}

void tst_BankSwitcher::valueTextsOfFrequencyDivergenceAndWidth()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    char buffer[16] = {};
    switch (kind)
    {
    case 0:
        cChannelStripControl::FrequencyValueText(value, buffer, sizeof(buffer));
        break;
    case 1:
        cChannelStripControl::DivergenceValueText(UWORD(value), buffer, sizeof(buffer));
        break;
    case 2:
        cChannelStripControl::StereoWidthValueText(UWORD(value), buffer, sizeof(buffer));
        break;
    default:
        cChannelStripControl::MIDIToString(UWORD(value), buffer, sizeof(buffer));
        break;
    }
    QCOMPARE(QByteArray(buffer), text);
}

void tst_BankSwitcher::stripTypeLabelsAndDSPChannelText()
{
    Start(UNIT_TYPE_KS3);
    cChannelListener* listener = Bank(BANK_LEFT)->GetListener(0);
    listener->SetTop1Text("Before");
    const QVector<QPair<eChannelStripType, QByteArray>> cases = {
        {INPUT_CHANNEL, "Before"},    {DCA_CHANNEL, "Before"},        {STEREO_GROUP_CHANNEL, "Grp"},
        {MONO_AUX_CHANNEL, "Aux"},    {STEREO_FX_SEND_CHANNEL, "FX"}, {MAIN_CHANNEL, "Main"},
        {MONO_MATRIX_CHANNEL, "Mtx"}, {FX_RETURN_CHANNEL, "FXRet"},   {STEREO_IEM_CHANNEL, "PAFL"},
        {MIDI_CHANNEL, "MIDI"},       {MONO_PAFL_CHANNEL, ""}};
    for (const auto& entry : cases)
    {
        cChannelStripControl strip("Test Label Strip", 0, false, sStripConfig(entry.first, 4), mManager.get(),
                                   mRack.get());
        strip.SetChannelStripTypeText(listener);
        QCOMPARE(QByteArray(listener->GetTop1Text().c_str()), entry.second);
    }

    cChannelStripControl* strip = Strip(INPUT_CHANNEL, 4);
    strip->SetDSPChannelString();
    QCOMPARE(QByteArray(strip->GetDSPChannelText()), QByteArray("5"));
    strip->SetStereo(true);
    strip->SetDSPChannelString();
    QCOMPARE(QByteArray(strip->GetDSPChannelText()), QByteArray(QByteArray::number(strip->GetDSPChannel() + 1) + "/"));
}

void tst_BankSwitcher::thresholdControlAndAuxTypes()
{
    QVERIFY(cChannelStripControl::CompressorTypeHasSurfaceThresholdControl(5));
    QVERIFY(!cChannelStripControl::CompressorTypeHasSurfaceThresholdControl(6));
    QVERIFY(!cChannelStripControl::CompressorTypeHasSurfaceThresholdControl(10));
    QCOMPARE(mTraces->CountErrors("Unhandled CompressType: 10"), 1);
    QVERIFY(cChannelStripControl::GateTypeHasSurfaceThresholdControl(1));
    QVERIFY(!cChannelStripControl::GateTypeHasSurfaceThresholdControl(2));
    QVERIFY(!cChannelStripControl::GateTypeHasSurfaceThresholdControl(4));
    QCOMPARE(mTraces->CountErrors("Unhandled GateType: 4"), 1);

    // The test rack: no groups, two mono FX sends, four mono auxes, one stereo FX send.
    Start(UNIT_TYPE_KS3);
    const cChannelStripControl* strip = Strip(INPUT_CHANNEL, 0);
    const QVector<eChannelStripType> expected = {MONO_FX_SEND_CHANNEL,   MONO_FX_SEND_CHANNEL,   MONO_AUX_CHANNEL,
                                                 MONO_AUX_CHANNEL,       MONO_AUX_CHANNEL,       MONO_AUX_CHANNEL,
                                                 STEREO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL, STEREO_AUX_CHANNEL};
    for (int bus = 0; bus < expected.size(); ++bus)
    {
        QCOMPARE(strip->GetAuxType(UBYTE(bus)), expected[bus]);
    }
    QCOMPARE(strip->GetMixType(2), mRack->GetMixerConfiguration().GetChannelStripTypeFromMixNumber(2));
}

CZ_TEST_GUILESS_MAIN(tst_BankSwitcher)
#include "tst_BankSwitcher.moc"
