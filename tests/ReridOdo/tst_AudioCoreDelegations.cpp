#include "QZTCommon/NameColourManager.h"
#include "QZTCommon/QSnakeDriver.h"
#include "QZTCommon/ReridOdo/ReridOdoScene.h"
#include "ReridOdo/Core/AnalogueInput.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/AutoMicMixer.h"
#include "ReridOdo/Core/ChannelGangingMaster.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/ChannelSelector.h"
#include "ReridOdo/Core/ChannelSelectorManager.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/ConfigManagerQZT.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/DSPManager.h"
#include "ReridOdo/Core/DirectOutputGlobal.h"
#include "ReridOdo/Core/DynamicsManager.h"
#include "ReridOdo/Core/DynamicsUnit.h"
#include "ReridOdo/Core/EX32DigitalInput.h"
#include "ReridOdo/Core/FXGlobalTapTempo.h"
#include "ReridOdo/Core/FXManagerDriver.h"
#include "ReridOdo/Core/FXMixer.h"
#include "ReridOdo/Core/FXMixerDriver.h"
#include "ReridOdo/Core/FXSendMixer.h"
#include "ReridOdo/Core/FXSendMixerDriver.h"
#include "ReridOdo/Core/FollowPanSettings.h"
#include "ReridOdo/Core/IPCtlrReridOdoManagerHolder.h"
#include "ReridOdo/Core/InputChannel.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/InsertDriver.h"
#include "ReridOdo/Core/MixChannel.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/MixMixerDriver.h"
#include "ReridOdo/Core/MonitorManager.h"
#include "ReridOdo/Core/MonitorManagerDriver.h"
#include "ReridOdo/Core/ParametricEQDriver.h"
#include "ReridOdo/Core/ParametricEQUnit.h"
#include "ReridOdo/Core/RTAControlDriver.h"
#include "ReridOdo/Core/RTAControlNetObject.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/ReridOdoMicPreDriver.h"
#include "ReridOdo/Core/ReridOdoQSnakeAnalogueInputDriver.h"
#include "ReridOdo/Core/ReridOdoQSnakeDigitalInputDriver.h"
#include "ReridOdo/Core/RoleManager.h"
#include "ReridOdo/Core/SceneSafeManager.h"
#include "ReridOdo/Core/SendSourceSelectDriver.h"
#include "ReridOdo/Core/SennheiserMediaControlDeviceController.h"
#include "ReridOdo/Core/SennheiserMediaControlManager.h"
#include "ReridOdo/Core/SideChainSelectDriver.h"
#include "ReridOdo/Core/StereoImageDriver.h"

#include "../RecordingBuilder.h"
#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QTemporaryDir>

#include <memory>

namespace
{
constexpr int INPUT_NAMES = 0;
constexpr int MONO_FX_SEND_NAMES = 5;
constexpr int STEREO_FX_SEND_NAMES = 6;

// Groups 0-3, stereo groups 4-7, mono FX sends 8-9, auxes 10-13, stereo FX
// sends 14-17, stereo aux 18-19, stereo main 20-21, PAFL 22-23, matrices 24-25.
sMixerConfigurationSettings MixedConfiguration()
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 4;
    settings.mNumberOfStereoGroups = 2;
    settings.mNumberOfMonoFXSends = 2;
    settings.mNumberOfStereoFXSends = 2;
    settings.mNumberOfMonoAuxes = 4;
    settings.mNumberOfStereoAuxes = 1;
    settings.mMainMixMode = MAIN_MIX_MODE_LR;
    settings.mMainsStereo = true;
    settings.mNumberOfPAFL = 1;
    settings.mNumberOfMonoMatrices = 2;
    return settings;
}
// The strip key a mix's equaliser reports to MIDI under.
sChannelStripKey StripKeyOf(const cParametricEQUnit* unit)
{
    return sChannelStripKey(unit->GetChannelStripType(), unit->GetChannelStripNumber());
}
} // namespace

// What the audio core hands on to the engine's objects: configuration changes,
// scene recall filters, the editor's suppression, MIDI and the delegations.
class tst_AudioCoreDelegations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mixerConfigurationChangeTellsEveryObject();
    void mixChannelsReportToMIDIUnderTheirNewStripKeys();
    void inputStereoConfigurationChangeTellsEveryObject_data();
    void inputStereoConfigurationChangeTellsEveryObject();
    void effectiveFilterCombinesSafesRecallAndRole_data();
    void effectiveFilterCombinesSafesRecallAndRole();
    void recallFilterReachesEveryModule();
    void stereoHalvesFollowTheirLeftHalfsFilter();
    void fxSendFiltersFollowTheConfiguration_data();
    void fxSendFiltersFollowTheConfiguration();
    void outOfRangeFilterNumbersAreTracedAndDropped();
    void suppressingTwiceUnlinksTheGangsOnce();
    void expanderStatusReachesSelectorsMapperThenInputs_data();
    void expanderStatusReachesSelectorsMapperThenInputs();
    void delegationsReachTheirTargets();
    void delegationsWithoutATargetDoNothing();
    void wirelessControllerServesTheWirelessManager();
    void fxReturnEqualisersResolveByName();
    void fxReturnsShareEachDSPInPairs();
    void talkbackHighPassResolvesByName();
    void fxReturnUnitIsTheLeftEqualisersUnit_data();
    void fxReturnUnitIsTheLeftEqualisersUnit();
    void fxEqualiserFlagReachesBothEqualisersOfItsReturn();
    void otherFilterByte21ReachesOnlyTheTalkbackHighPass();
    void midiManagerReachesTheFXReturnLeftEqualisers();

private:
    cAudioCoreRX& Core() { return *mRack->mCore; }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cDSPManager> mDSPManager;
};

namespace
{
cParametricEQUnit* FindEqualiser(const char* format, int number)
{
    char name[64];
    snprintf(name, sizeof(name), format, number);
    return dynamic_cast<cParametricEQUnit*>(gRegistryRouter->FindLocalObject(name));
}

cParametricEQUnit* FindTalkbackHighPass()
{
    return dynamic_cast<cParametricEQUnit*>(gRegistryRouter->FindLocalObject("Talkback Highpass Filter"));
}

const char* const LEFT_EQ = "Parametric EQ, FX Return Left %02d";
const char* const RIGHT_EQ = "Parametric EQ, FX Return Right %02d";
} // namespace

void tst_AudioCoreDelegations::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
}

void tst_AudioCoreDelegations::cleanup()
{
    mRack.reset();
    mDSPManager.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_AudioCoreDelegations::mixerConfigurationChangeTellsEveryObject()
{
    CustomController::cConfigManagerQZT customControllers(nullptr, nullptr);
    Core().SetCustomControllerConfigManager(&customControllers);
    sMixerConfigurationSettings changed = MixedConfiguration();
    changed.mNumberOfPAFL = 3;
    sChannelGang gang;
    gang.Reset();
    gang.mStripType = changed.GetChannelStripTypeFromMixNumber(28);
    gang.mMembers[0] = changed.GetChannelStripTypeNumberFromMixNumber(28);
    Core().GetChannelGangingMaster()->NewChannelGang(2, gang);
    cInputMixer* inputMixer = Core().GetInputMixer()->GetInputMixer();
    inputMixer->SetMainGain(0, -512, 0);
    cFXMixer* returns = Core().GetFXMixer()->GetFXMixer();
    returns->SetMainGain(4, -512, 0);
    cFXSendMixer* sends = Core().GetFXSendMixer()->GetFXSendMixer();
    sends->SetFXSendGain(3, -512, 0);
    sends->SetDCAGroupAssign(4, 3, true);
    cMonitorManager* monitor = Core().GetMonitorManager()->GetMonitorManager();
    monitor->NewMonitorSource(1, MONITOR_COMP, 2, 3, 3, 0);
    mRack->SendMixerConfiguration(changed);
    QCOMPARE(mRack->mIdentification->GetMixerConfiguration(), changed);

    // The input mixer lays its buses out anew and returns to its defaults.
    QCOMPARE(int(inputMixer->GetStartOfPAFLBusNumber()), 22);
    QCOMPARE(int(inputMixer->GetMixType(28)), int(MIX_TYPE_MONO_MATRIX));
    QCOMPARE(int(inputMixer->GetInputAttributes(0).mMainGain.mCurrent), int(cMixer::OFF));
    QCOMPARE(int(Core().GetMixMixer()->GetMixMixer()->GetMixType(28)), int(MIX_TYPE_MONO_MATRIX));
    // The FX returns lay their buses out anew and return to their defaults.
    QCOMPARE(int(returns->GetMixType(28)), int(MIX_TYPE_MONO_MATRIX));
    QCOMPARE(int(returns->GetInputAttributes(4).mMainGain.mCurrent), int(cMixer::OFF));
    // The FX sends start again from off, in no DCA.
    QCOMPARE(int(sends->GetSend(3).mGain.mCurrent), int(cFXSendMixer::OFF));
    QVERIFY(!sends->AreAnyFXSendsInDCAGroup(4));
    // The DCA object counts the new configuration's PAFL buses: a selection
    // on the third one lights its indicator.
    inputMixer->SetPAFLState(0, 2, true);
    QVERIFY(Core().GetDCALevelsAndMutes()->GetGlobalPAFLActive(2));
    // Both listens end with the old bus layout.
    QCOMPARE(int(monitor->GetSource(1).mPoint), int(MONITOR_OFF));
    QCOMPARE(Core().GetSceneSafeManager()->GetSceneSafes().mMixerConfiguration, changed);
    for (UBYTE role = 0; role < cRoleManager::NUMBER_OF_ROLES; ++role)
    {
        QCOMPARE(Core().GetRoleManager()->GetRoleSceneSafeManager(role)->GetSceneSafes().mMixerConfiguration, changed);
    }
    QCOMPARE(Core().GetChannelSelectorManager()->GetSelector(0)->GetMixerConfiguration(), changed);
    // The ganging object reads mix numbers through the new configuration.
    QVERIFY(Core().GetChannelGangingMaster()->IsMixInGang(28));
    // One follow-pan entry per stereo aux and stereo FX send.
    QCOMPARE(int(Core().GetFollowPanSettings()->GetSettings().size()), 3);
    QCOMPARE(Core().GetFollowPanSettings()->GetSettings()[1].mKey, sChannelStripKey(STEREO_FX_SEND_CHANNEL, 0));
    QCOMPARE(Core().GetIPCtlrManagerHolder()->GetMixerConfigurationChanges(), 1);
    QCOMPARE(customControllers.GetMixerConfigurationChanges(), 1);

    // The same configuration again is filtered out before the core.
    inputMixer->SetMainGain(0, -512, 0);
    mRack->SendMixerConfiguration(changed);
    QCOMPARE(int(inputMixer->GetInputAttributes(0).mMainGain.mCurrent), -512);
    Core().SetCustomControllerConfigManager(nullptr);
}

void tst_AudioCoreDelegations::mixChannelsReportToMIDIUnderTheirNewStripKeys()
{
    cReridOdoMIDIManager midi("MIDI Manager", mRack->mCore.get(), *mRack->mStorage);
    QCOMPARE(Core().GetInputChannel(0)->GetParametricEQUnit()->GetReridOdoMIDIManager(), &midi);
    QCOMPARE(Core().GetInputChannel(127)->GetParametricEQUnit()->GetReridOdoMIDIManager(), &midi);
    QCOMPARE(StripKeyOf(Core().GetMixChannel(10)->GetParametricEQUnit()), sChannelStripKey(MONO_AUX_CHANNEL, 0));

    mRack->SendMixerConfiguration(MixedConfiguration());
    // The rebuilt channels get the manager again, under the new bus order.
    QCOMPARE(Core().GetMixChannel(10)->GetParametricEQUnit()->GetReridOdoMIDIManager(), &midi);
    QCOMPARE(StripKeyOf(Core().GetMixChannel(10)->GetParametricEQUnit()), sChannelStripKey(MONO_AUX_CHANNEL, 0));
    QCOMPARE(StripKeyOf(Core().GetMixChannel(5)->GetParametricEQUnit()), sChannelStripKey(STEREO_GROUP_CHANNEL, 0));
    QCOMPARE(StripKeyOf(Core().GetMixChannel(24)->GetParametricEQUnit()), sChannelStripKey(MONO_MATRIX_CHANNEL, 0));
    QCOMPARE(StripKeyOf(Core().GetMixChannel(63)->GetParametricEQUnit()), sChannelStripKey(NO_CHANNEL, 0));
    QCOMPARE(Core().GetMixChannel(63)->GetParametricEQUnit()->GetReridOdoMIDIManager(), &midi);
}

void tst_AudioCoreDelegations::inputStereoConfigurationChangeTellsEveryObject_data()
{
    QTest::addColumn<bool>("toStereo");
    QTest::newRow("pair 0 made stereo") << true;
    QTest::newRow("pair 0 back to mono") << false;
}

void tst_AudioCoreDelegations::inputStereoConfigurationChangeTellsEveryObject()
{
    QFETCH(bool, toStereo);
    sIPStereoConfigurationData stereo;
    stereo.mStereo[0] = 1;
    if (!toStereo)
    {
        mRack->SendInputStereoConfiguration(stereo);
        stereo.mStereo[0] = 0;
    }
    CustomController::cConfigManagerQZT customControllers(nullptr, nullptr);
    Core().SetCustomControllerConfigManager(&customControllers);
    const int changesBefore = Core().GetIPCtlrManagerHolder()->GetInputConfigurationChanges();
    sChannelGang gang;
    gang.Reset();
    gang.mStripType = INPUT_CHANNEL;
    gang.mMembers[0] = 0;
    gang.mMembers[1] = 1;
    Core().GetChannelGangingMaster()->NewChannelGang(3, gang);
    cMonitorManager* monitor = Core().GetMonitorManager()->GetMonitorManager();
    monitor->NewMonitorSource(0, MONITOR_GATE, 0, 0, 1, 0);
    mRack->SendInputStereoConfiguration(stereo);

    const int expected = changesBefore + 1;
    const cInputMixer* inputMixer = Core().GetInputMixer()->GetInputMixer();
    QCOMPARE(bool(inputMixer->GetInputAttributes(0).IsPair()), toStereo);
    QCOMPARE(bool(inputMixer->GetInputAttributes(1).IsRightHalf()), toStereo);
    // The right half of a stereo pair leaves its gang.
    QCOMPARE(int(Core().GetChannelGangingMaster()->GetGang(3)->mMembers[1]), int(sChannelGang::EMPTY));
    QCOMPARE(Core().GetChannelSelectorManager()->GetSelector(0)->GetInputConfiguration(), stereo);
    QCOMPARE(Core().GetIPCtlrManagerHolder()->GetInputConfigurationChanges(), expected);
    QCOMPARE(int(monitor->GetSource(0).mPoint), int(MONITOR_OFF));
    QCOMPARE(customControllers.GetInputStereoConfigurationChanges(), 1);
    // Each channel's units follow their pair's new state.
    for (int n = 0; n < 4; ++n)
    {
        const bool pairStereo = n < 2 && toStereo;
        QCOMPARE(Core().GetInputChannel(n)->GetStereoImageDriver()->GetStereoImage()->IsStereo(), pairStereo);
        QCOMPARE(Core().GetInputChannel(n)->GetGateSideChainSourceDriver()->GetSelect()->IsStereo(), pairStereo);
        QCOMPARE(Core().GetInputChannel(n)->GetCompressorSideChainSourceDriver()->GetSelect()->IsStereo(), pairStereo);
    }
    QCOMPARE(Core().GetInputChannel(1)->GetAudioObjectsAllowInformOtherObjects(), !toStereo);
    Core().SetCustomControllerConfigManager(nullptr);
}

void tst_AudioCoreDelegations::effectiveFilterCombinesSafesRecallAndRole_data()
{
    QTest::addColumn<int>("roleID");
    QTest::addColumn<bool>("roleSafe");
    QTest::newRow("role 0 ignores the profiles") << 0 << false;
    QTest::newRow("role 2 adds its profile") << 2 << true;
    QTest::newRow("a role without a profile adds nothing") << 7 << false;
}

void tst_AudioCoreDelegations::effectiveFilterCombinesSafesRecallAndRole()
{
    QFETCH(int, roleID);
    QFETCH(bool, roleSafe);
    cReridOdoSceneSafesOrRecallFilter safes;
    safes.mInput[3].mNameColour = 1;
    cTVNetMessage inputSafes;
    cReridOdoScene::CreateFilterPartMessage(safes, 0, inputSafes);
    inputSafes.mConnectionId = 0xFFFF;
    inputSafes.mSource = 0xFFFF;
    inputSafes.mMethod = cSceneSafeManager::INPUT_SECTION;
    Core().GetSceneSafeManager()->EntrypointMessage(inputSafes);
    // A fresh image's safes keep the RTA; the cleared other settings replace them.
    cReridOdoScene::CreateFilterPartMessage(safes, 6, inputSafes);
    inputSafes.mMethod = cSceneSafeManager::OTHER_SECTION;
    Core().GetSceneSafeManager()->EntrypointMessage(inputSafes);
    cReridOdoSceneSafesOrRecallFilter profile;
    profile.mInput[6].mNameColour = 1;
    profile.mOther.mFlags[48] = 1;
    Core().GetRoleManager()->SetRoleProfileRecallFilter(2, profile);
    // Role 0's profile would make everything safe if it were used.
    cReridOdoSceneSafesOrRecallFilter roleZero;
    roleZero.mInput[8].mNameColour = 1;
    Core().GetRoleManager()->SetRoleProfileRecallFilter(0, roleZero);
    cReridOdoSceneSafesOrRecallFilter recall;
    recall.mInput[4].mNameColour = 1;

    Core().SetRecallFilters(recall, UBYTE(roleID));

    const cNameColourManager* names = Core().GetNameColourManager(INPUT_NAMES);
    QVERIFY(Core().GetEffectiveRecallFilter().mInput[3].mNameColour != 0);
    QVERIFY(names->GetChannelRecallFilter(3));
    QVERIFY(names->GetChannelRecallFilter(4));
    QCOMPARE(names->GetChannelRecallFilter(6), roleSafe);
    QCOMPARE(Core().GetRTAControl()->GetRTAControlNetObject()->GetRecallFilter(), roleSafe);
    QVERIFY(!names->GetChannelRecallFilter(8));
    QVERIFY(!names->GetChannelRecallFilter(5));
}

void tst_AudioCoreDelegations::recallFilterReachesEveryModule()
{
    cReridOdoSceneSafesOrRecallFilter filter;
    filter.mInput[9].mProcessingFlags[sInputSceneSafeRecallFilter::ABCD_ASSIGNMENT] = 1;
    filter.mFX[3].mUnit = 1;
    filter.mMix[2].mPEQ = 1;
    filter.mMix[2].mSendSource = 1;
    filter.mMix[30].mPEQ = 1;
    filter.mDCA[23].mNameColour = 1;
    filter.mOther.mFlags[5] = 1;
    filter.mOther.mFlags[22] = 1;
    filter.mOther.mFlags[23] = 1;
    filter.mOther.mFlags[24] = 1;
    filter.mOther.mFlags[25] = 1;
    filter.mOther.mFlags[27] = 1;
    filter.mLocalIO[7].mSettings = 1;
    filter.mQSnakeIO[4].mSettings = 1;
    filter.mQSnakeIO[7].mSettings = 1;
    filter.mPortBIO[1][10].mSettings = 1;
    filter.mIPControllers.mFlags[3] = 1;
    filter.mDynamicsProcessors.mFlags[10] = 1;

    Core().SetRecallFilters(filter, 0);

    filter.mInput[9].mProcessingFlags[sInputSceneSafeRecallFilter::INSERTS] = 1;
    Core().SetRecallFilters(filter, 0);
    QVERIFY(Core().GetInputChannel(9)->GetInsert2Driver()->GetInsert()->GetRecallSafe());
    QVERIFY(!Core().GetInputChannel(8)->GetInsert2Driver()->GetInsert()->GetRecallSafe());
    QVERIFY(Core().GetChannelMapper()->GetInputRecallFilter(9));
    QVERIFY(!Core().GetChannelMapper()->GetInputRecallFilter(8));
    QVERIFY(Core().GetFXManager(3)->GetRecallFilter());
    QVERIFY(!Core().GetFXManager(2)->GetRecallFilter());
    QVERIFY(Core().GetMixChannel(2)->GetParametricEQUnit()->GetRecallSafe());
    QVERIFY(Core().GetSendSourceSelectDriver(2)->GetRecallFilter());
    // Unused buses take their mix filter too.
    QVERIFY(Core().GetMixChannel(30)->GetParametricEQUnit()->GetRecallSafe());
    QVERIFY(Core().GetNameColourManager(11)->GetChannelRecallFilter(23));
    QCOMPARE(Core().GetChannelMapper()->GetRecallFilter().mFlags[5], UBYTE(1));
    QVERIFY(Core().GetChannelGangingMaster()->GetRecallFilter());
    QVERIFY(Core().GetQSnakeDriver()->GetRecallFilter());
    QVERIFY(Core().GetDirectOutputGlobal()->GetRecallFilter());
    QVERIFY(Core().GetFXGlobalTapTempo()->GetRecallFilter());
    QVERIFY(Core().GetAutoMicMixer()->GetRecallFilter());
    // The fresh image's global safes keep the RTA, whatever the scene says.
    QVERIFY(Core().GetRTAControl()->GetRTAControlNetObject()->GetRecallFilter());
    QVERIFY(Core().GetMicPreDriver()->GetAnalogueInput(7)->GetRecallFilter());
    QVERIFY(!Core().GetMicPreDriver()->GetAnalogueInput(6)->GetRecallFilter());
    // An even expander input also sets its digital pair; an odd one does not.
    QVERIFY(Core().GetQSnakeAnalogueInputs()->GetAnalogueInput(4)->GetRecallFilter());
    QVERIFY(Core().GetQSnakeDigitalInputs()->GetEX32DigitalInput(2)->GetRecallFilter());
    QVERIFY(Core().GetQSnakeAnalogueInputs()->GetAnalogueInput(7)->GetRecallFilter());
    QVERIFY(!Core().GetQSnakeDigitalInputs()->GetEX32DigitalInput(3)->GetRecallFilter());
    QVERIFY(Core().GetPortBAnalogueInputs(1)->GetAnalogueInput(10)->GetRecallFilter());
    QVERIFY(Core().GetPortBDigitalInputs(1)->GetEX32DigitalInput(5)->GetRecallFilter());
    QVERIFY(!Core().GetPortBAnalogueInputs(0)->GetAnalogueInput(10)->GetRecallFilter());
    QCOMPARE(Core().GetIPCtlrManagerHolder()->GetRecallFilter().mFlags[3], UBYTE(1));
    QVERIFY(Core().GetDynamicsManager()->GetUnit(10)->GetRecallSafe());
    QVERIFY(!Core().GetDynamicsManager()->GetUnit(11)->GetRecallSafe());
}

void tst_AudioCoreDelegations::stereoHalvesFollowTheirLeftHalfsFilter()
{
    mRack->SendMixerConfiguration(MixedConfiguration());
    sIPStereoConfigurationData stereo;
    stereo.mStereo[1] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    cReridOdoSceneSafesOrRecallFilter filter;
    filter.mInput[2].mProcessingFlags[sInputSceneSafeRecallFilter::ABCD_ASSIGNMENT] = 1;
    filter.mInput[3].mNameColour = 1; // the right half's own entry is not read
    filter.mMix[4].mSendSource = 1;
    filter.mMix[4].mPEQ = 1;
    filter.mMix[5].mNameColour = 1;
    Core().SetRecallFilters(filter, 0);

    QVERIFY(Core().GetChannelMapper()->GetInputRecallFilter(3));
    QVERIFY(!Core().GetNameColourManager(INPUT_NAMES)->GetChannelRecallFilter(3));
    QVERIFY(Core().GetMixChannel(5)->GetParametricEQUnit()->GetRecallSafe());
    QVERIFY(Core().GetSendSourceSelectDriver(4)->GetRecallFilter());
    QVERIFY(Core().GetSendSourceSelectDriver(5)->GetRecallFilter());
    QVERIFY(!Core().GetSendSourceSelectDriver(6)->GetRecallFilter());
}

void tst_AudioCoreDelegations::fxSendFiltersFollowTheConfiguration_data()
{
    QTest::addColumn<int>("send");
    QTest::addColumn<QList<int>>("selects");
    QTest::addColumn<int>("namesManager");
    QTest::addColumn<int>("namesChannel");
    QTest::newRow("mono send") << 1 << QList<int>{9} << MONO_FX_SEND_NAMES << 1;
    QTest::newRow("stereo send") << 3 << QList<int>{16, 17} << STEREO_FX_SEND_NAMES << 1;
    QTest::newRow("beyond all sends") << 9 << QList<int>{} << MONO_FX_SEND_NAMES << 9;
}

void tst_AudioCoreDelegations::fxSendFiltersFollowTheConfiguration()
{
    QFETCH(int, send);
    QFETCH(QList<int>, selects);
    QFETCH(int, namesManager);
    QFETCH(int, namesChannel);
    mRack->SendMixerConfiguration(MixedConfiguration());
    sFXSendSceneSafeRecallFilter filter;
    filter.mNameColour = 1;
    filter.mSendSource = 1;
    Core().FXSendRecallFilterChanged(UBYTE(send), filter);

    for (int bus = 0; bus < cAudioCoreRX::NUMBER_OF_BUSES; ++bus)
    {
        QCOMPARE(Core().GetSendSourceSelectDriver(bus)->GetRecallFilter(), selects.contains(bus));
    }
    QVERIFY(Core().GetNameColourManager(namesManager)->GetChannelRecallFilter(UBYTE(namesChannel)));
    const int otherManager = namesManager == MONO_FX_SEND_NAMES ? STEREO_FX_SEND_NAMES : MONO_FX_SEND_NAMES;
    for (int channel = 0; channel < 16; ++channel)
    {
        QVERIFY(!Core().GetNameColourManager(otherManager)->GetChannelRecallFilter(UBYTE(channel)));
    }
}

void tst_AudioCoreDelegations::outOfRangeFilterNumbersAreTracedAndDropped()
{
    cTraceCapture traces;
    Core().InputRecallFilterChanged(128, sInputSceneSafeRecallFilter());
    Core().FXSendRecallFilterChanged(16, sFXSendSceneSafeRecallFilter());
    Core().MixRecallFilterChanged(64, sMixSceneSafeRecallFilter());
    Core().QSnakeIORecallFilterChanged(64, sIOSceneSafeRecallFilter());
    Core().PortBPlusQSnakeIORecallFilterChanged(3, 0, sIOSceneSafeRecallFilter());
    Core().PortBPlusQSnakeIORecallFilterChanged(0, 128, sIOSceneSafeRecallFilter());
    QCOMPARE(traces.CountErrors("dropped"), 6);
    // Odd FX return sides and local inputs beyond the preamps are ignored quietly.
    sFXReturnSceneSafeRecallFilter fxReturn;
    fxReturn.mNameColour = 1;
    Core().FXReturnRecallFilterChanged(3, fxReturn);
    QVERIFY(!Core().GetNameColourManager(10)->GetChannelRecallFilter(1));
    Core().FXReturnRecallFilterChanged(32, fxReturn);
    Core().IORecallFilterChanged(64, sIOSceneSafeRecallFilter());
    QCOMPARE(traces.CountErrors("dropped"), 6);
}

void tst_AudioCoreDelegations::suppressingTwiceUnlinksTheGangsOnce()
{
    cChannelGangingMaster* ganging = Core().GetChannelGangingMaster();
    sChannelGang gang;
    gang.Reset();
    gang.mStripType = INPUT_CHANNEL;
    gang.mMembers[0] = 4;
    gang.mMembers[1] = 8;
    ganging->NewChannelGang(0, gang);
    QVERIFY(ganging->IsInputInGang(8));
    Core().SetSuppressEditorLocalDependencies(true, false);
    Core().SetSuppressEditorLocalDependencies(true, false);
    // While the editor mirrors a live rack its inputs are not ganged here.
    QVERIFY(!ganging->IsInputInGang(8));
    QCOMPARE(int(ganging->GetInputGangNumber(8)), 0);
    QVERIFY(ganging->GetPreventGangLinking());
    QVERIFY(!Core().GetIPCtlrManagerHolder()->GetLocalDeviceLinking());

    Core().SetSuppressEditorLocalDependencies(false, true);
    QVERIFY(ganging->IsInputInGang(8));
    QVERIFY(!ganging->GetPreventGangLinking());
    QVERIFY(Core().GetIPCtlrManagerHolder()->GetLocalDeviceLinking());
}

void tst_AudioCoreDelegations::expanderStatusReachesSelectorsMapperThenInputs_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("errors");
    // An input fed from the location, and the preamp its selector links.
    QTest::addColumn<int>("sourceType");
    QTest::addColumn<QString>("preamp");
    QTest::newRow("rack port") << int(cQSnakeStatusManager::MIXRACK_QSNAKE) << 0 << int(SOURCE_QSNAKE_1_INPUT)
                               << "ReridOdo QSnake Analogue Input, Number 03";
    QTest::newRow("slot 1") << int(cQSnakeStatusManager::MIXRACK_PORTB_1) << 0 << int(SOURCE_IO_MODULE_1_INPUT)
                            << "ReridOdo Port B QSnake Analogue Input, Slot 1, Number 03";
    QTest::newRow("slot 3") << int(cQSnakeStatusManager::MIXRACK_PORTB_3) << 0 << int(SOURCE_IO_MODULE_3_INPUT)
                            << "ReridOdo Port B QSnake Analogue Input, Slot 3, Number 03";
    QTest::newRow("location 4") << int(cQSnakeStatusManager::SURFACE_QSNAKE) << 1 << int(SOURCE_QSNAKE_1_INPUT) << "";
}

void tst_AudioCoreDelegations::expanderStatusReachesSelectorsMapperThenInputs()
{
    QFETCH(int, location);
    QFETCH(int, errors);
    cTraceCapture traces;
    sQSnakeDeviceStatus status{};
    const auto where = cQSnakeStatusManager::eQSnakeLocation(location);
    // The first input's trim of the location's block; the device's cards have
    // no digitally assisted preamps, so the mapper puts it back to unity.
    const UWORD firstTrim = UWORD(130 + 128 * location);
    Core().GetChannelMapper()->SetQSnakeInputGain(UWORD(64 * location), GAIN(0x8001), false);
    const ULONG trimBefore = Core().GetChannelMapper()->GetCoefficient(firstTrim);
    // The first mono group takes socket 2 of the location as external input:
    // the selector unlinks its preamp while the device changes, then links it.
    QFETCH(int, sourceType);
    QFETCH(QString, preamp);
    QByteArray groups(3 * cChannelMapperBase::NUMBER_OF_MONO_GROUPS, '\0');
    for (int i = 0; i < cChannelMapperBase::NUMBER_OF_MONO_GROUPS; ++i)
    {
        groups[3 * i] = char(i == 0 ? sourceType : int(SOURCE_MUTED_CHANNEL));
    }
    groups[2] = 2;
    cMessageRecorder sender("Sender");
    sender.Send(*Core().GetChannelMapper(), UWORD(0x1000 + cChannelMapper::MONO_GROUP_EXTERNAL_INPUT_PATCH), groups);
    mRouter->DeliverPending();
    cRecordingBuilder builder;
    cSystemBuilder* const previous = gSystemBuilder;
    gSystemBuilder = &builder;
    Core().QSnakeDeviceStatusChanging(where, status);
    const QStringList removed = builder.Links();
    builder.mCommands.clear();
    Core().QSnakeDeviceStatusChanged(where, status);
    const QStringList made = builder.Links();
    gSystemBuilder = previous;
    QCOMPARE(removed.filter(preamp.isEmpty() ? "ReridOdo" : preamp).filter(" remove").size(), preamp.isEmpty() ? 0 : 4);
    QCOMPARE(made.filter(preamp.isEmpty() ? "ReridOdo" : preamp).size(), preamp.isEmpty() ? 0 : 4);
    QCOMPARE(made.filter(" remove").size(), 0);
    QCOMPARE(Core().GetChannelMapper()->GetCoefficient(firstTrim), errors == 0 ? ULONG(1) << 27 : trimBefore);
    QCOMPARE(traces.CountErrors(QString("Unhandled Q-Snake Status Changed %1").arg(location)), errors);
    QCOMPARE(traces.CountErrors(QString("Unhandled QSnakeLocation %1").arg(location)), errors);
}

void tst_AudioCoreDelegations::delegationsReachTheirTargets()
{
    Core().AssignInputInsert1(5, true, false);
    Core().AssignInputInsert2(6, true, true);
    QVERIFY(Core().GetInputChannel(5)->GetInsert1Driver()->GetInsert()->IsAssigned());
    QVERIFY(!Core().GetInputChannel(5)->GetInsert2Driver()->GetInsert()->IsAssigned());
    QVERIFY(Core().GetInputChannel(6)->GetInsert2Driver()->GetInsert()->IsAssigned());
    QVERIFY(Core().GetInputChannel(6)->GetInsert2Driver()->GetInsert()->HasFixedLevel());
    Core().AssignMixInsert(3, true, false);
    QVERIFY(Core().GetMixChannel(3)->GetInsertDriver()->GetInsert()->IsAssigned());
    // The external input's trim word of mix position 4: muted to the level
    // without polarity, then back to the trim in force.
    const cUSBDriverFDSP::cFDSPCommandBuffer& mix = Core().GetFDSPDriver()->GetCommandBuffer(FPGA_MIX_PROCESSOR);
    Core().MuteExternalInput(4, SWORD(0xC000));
    QCOMPARE(int(mix.GetLastCommand().mAddress), 4 * 256);
    QCOMPARE(mix.GetLastCommand().mWords[0], (COEFF_LOOKUP.GetCoeffS3d24(SWORD(0xC000), false) >> 2) & 0xFFFFFFF0);
    Core().UnMuteExternalInput(4);
    QCOMPARE(int(mix.GetLastCommand().mAddress), 4 * 256);
    QCOMPARE(mix.GetLastCommand().mWords[0], COEFF_LOOKUP.GetCoeffS3d24(-3082, false) & 0xFFFFFFF0);
    Core().FXHasShortReturn(2, false);
    QVERIFY(!Core().GetFXMixer()->IsShortReturnOn(2));
    Core().FXHasShortSend(15, false);
    QVERIFY(!Core().GetFXSendMixer()->IsShortSendOn(15));
    Core().FXIsInserted(1, false);
    QVERIFY(Core().GetFXManager(1)->IsWetDryBypassed());
    Core().FXIsInserted(1, true);
    QVERIFY(!Core().GetFXManager(1)->IsWetDryBypassed());
}

void tst_AudioCoreDelegations::delegationsWithoutATargetDoNothing()
{
    // The channel mapper has set the FX flags from its patch at start.
    bool shortReturn[cAudioCoreRX::NUMBER_OF_FX_UNITS];
    bool shortSend[cAudioCoreRX::NUMBER_OF_FX_UNITS];
    bool bypassed[cAudioCoreRX::NUMBER_OF_FX_UNITS];
    for (int fx = 0; fx < cAudioCoreRX::NUMBER_OF_FX_UNITS; ++fx)
    {
        shortReturn[fx] = Core().GetFXMixer()->IsShortReturnOn(fx);
        shortSend[fx] = Core().GetFXSendMixer()->IsShortSendOn(fx);
        bypassed[fx] = Core().GetFXManager(fx)->IsWetDryBypassed();
    }
    Core().AssignInputInsert1(128, true, false);
    Core().AssignInputInsert2(255, true, false);
    Core().AssignMixInsert(64, true, false);
    Core().MuteExternalInput(200, SWORD(-1));
    Core().UnMuteExternalInput(64);
    Core().FXHasShortReturn(16, false);
    Core().FXHasShortSend(16, false);
    Core().FXIsInserted(16, false);
    for (int fx = 0; fx < cAudioCoreRX::NUMBER_OF_FX_UNITS; ++fx)
    {
        QCOMPARE(Core().GetFXMixer()->IsShortReturnOn(fx), shortReturn[fx]);
        QCOMPARE(Core().GetFXSendMixer()->IsShortSendOn(fx), shortSend[fx]);
        QCOMPARE(Core().GetFXManager(fx)->IsWetDryBypassed(), bypassed[fx]);
    }
    QVERIFY(!Core().GetInputChannel(127)->GetInsert1Driver()->GetInsert()->IsAssigned());
    QVERIFY(!Core().GetMixChannel(63)->GetInsertDriver()->GetInsert()->IsAssigned());
}

void tst_AudioCoreDelegations::wirelessControllerServesTheWirelessManager()
{
    QVERIFY(Core().GetWirelessController());
    QCOMPARE(Core().GetWirelessController()->GetManager(), Core().GetWirelessManager());
}

void tst_AudioCoreDelegations::fxReturnEqualisersResolveByName()
{
    for (int a = 0; a < cAudioCoreRX::NUMBER_OF_FX_RETURNS; ++a)
    {
        // Each DSP runs two returns: even returns take the lower coefficient blocks.
        const ULONG leftAddress = a % 2 == 0 ? 2624 : 2664;
        const char* formats[2] = {LEFT_EQ, RIGHT_EQ};
        for (int side = 0; side < 2; ++side)
        {
            cParametricEQUnit* unit = FindEqualiser(formats[side], a + 1);
            QVERIFY2(unit, qPrintable(QString("return %1 side %2").arg(a + 1).arg(side)));
            QCOMPARE(unit->GetNumberOfBands(), UBYTE(4));
            QVERIFY(unit->GetEnabled());
            cParametricEQDriver* driver = unit->GetDriver();
            QVERIFY(driver);
            QCOMPARE(driver->GetParametricEQUnit(), unit);
            QCOMPARE(driver->GetCoefficientAddress(), ULONG(leftAddress + 20 * side));
            QCOMPARE(driver->GetDSPTransferBase(), ULONG(0x0B00));
            QVERIFY(!driver->GetFPGAProcessor());
            // The fixture's rack has no DSP manager.
            QVERIFY(!driver->GetDSP());
        }
    }
    QVERIFY(!FindEqualiser(LEFT_EQ, 17));
    QVERIFY(!FindEqualiser(RIGHT_EQ, 0));
}

void tst_AudioCoreDelegations::fxReturnsShareEachDSPInPairs()
{
    mRack.reset();
    mDSPManager = std::make_unique<cDSPManager>(nullptr);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"), cAudioCoreFixture::IMAGE_SIZE,
                                                mDSPManager.get());
    for (int a = 0; a < cAudioCoreRX::NUMBER_OF_FX_RETURNS; ++a)
    {
        cDSPM5637x* dsp = mDSPManager->GetFxDSP(UBYTE(a / 2));
        QVERIFY(dsp);
        QCOMPARE(FindEqualiser(LEFT_EQ, a + 1)->GetDriver()->GetDSP(), dsp);
        QCOMPARE(FindEqualiser(RIGHT_EQ, a + 1)->GetDriver()->GetDSP(), dsp);
    }
}

void tst_AudioCoreDelegations::talkbackHighPassResolvesByName()
{
    cParametricEQUnit* unit = FindTalkbackHighPass();
    QVERIFY(unit);
    QCOMPARE(unit->GetNumberOfBands(), UBYTE(1));
    cParametricEQDriver* driver = unit->GetDriver();
    QVERIFY(driver->GetFPGAProcessor());
    QVERIFY(!driver->GetDSP());
    QCOMPARE(driver->GetCoefficientAddress(), ULONG(95));
}

void tst_AudioCoreDelegations::fxReturnUnitIsTheLeftEqualisersUnit_data()
{
    QTest::addColumn<int>("fxReturn");
    QTest::addColumn<int>("leftNumber");

    QTest::newRow("first") << 0 << 1;
    QTest::newRow("odd") << 5 << 6;
    QTest::newRow("last") << 15 << 16;
    QTest::newRow("one beyond") << 16 << 0;
    QTest::newRow("far beyond") << 255 << 0;
}

void tst_AudioCoreDelegations::fxReturnUnitIsTheLeftEqualisersUnit()
{
    QFETCH(int, fxReturn);
    QFETCH(int, leftNumber);

    cParametricEQUnit* unit = Core().GetFXReturnParametricEQUnit(UBYTE(fxReturn));
    if (leftNumber == 0)
    {
        QVERIFY(!unit);
        return;
    }
    QVERIFY(unit);
    QCOMPARE(unit, FindEqualiser(LEFT_EQ, leftNumber));
}

void tst_AudioCoreDelegations::fxEqualiserFlagReachesBothEqualisersOfItsReturn()
{
    cReridOdoSceneSafesOrRecallFilter filter;
    filter.mFX[3].mEqualiser = 1;
    Core().SetRecallFilters(filter, 0);
    for (int a = 0; a < cAudioCoreRX::NUMBER_OF_FX_RETURNS; ++a)
    {
        QCOMPARE(FindEqualiser(LEFT_EQ, a + 1)->GetRecallSafe(), a == 3);
        QCOMPARE(FindEqualiser(RIGHT_EQ, a + 1)->GetRecallSafe(), a == 3);
    }
    // The unit flag belongs to the FX slot, not to its return's equalisers.
    QVERIFY(!Core().GetFXManager(3)->GetRecallFilter());
    QVERIFY(!FindTalkbackHighPass()->GetRecallSafe());

    Core().FXRecallFilterChanged(3, sFXSceneSafeRecallFilter());
    QVERIFY(!FindEqualiser(LEFT_EQ, 4)->GetRecallSafe());
    QVERIFY(!FindEqualiser(RIGHT_EQ, 4)->GetRecallSafe());

    sFXSceneSafeRecallFilter safe;
    safe.mEqualiser = 1;
    Core().FXRecallFilterChanged(16, safe);
    QVERIFY(!FindEqualiser(LEFT_EQ, 16)->GetRecallSafe());
}

void tst_AudioCoreDelegations::otherFilterByte21ReachesOnlyTheTalkbackHighPass()
{
    sReridOdoOtherSceneSafeRecallFilter other;
    other.mFlags[21] = 1;
    Core().OtherRecallFilterChanged(other);
    QVERIFY(FindTalkbackHighPass()->GetRecallSafe());
    QVERIFY(!Core().GetChannelGangingMaster()->GetRecallFilter());
    QVERIFY(!FindEqualiser(LEFT_EQ, 1)->GetRecallSafe());

    other.mFlags[21] = 0;
    Core().OtherRecallFilterChanged(other);
    QVERIFY(!FindTalkbackHighPass()->GetRecallSafe());
}

void tst_AudioCoreDelegations::midiManagerReachesTheFXReturnLeftEqualisers()
{
    cReridOdoMIDIManager midi("MIDI Manager", mRack->mCore.get(), *mRack->mStorage);
    for (int a = 0; a < cAudioCoreRX::NUMBER_OF_FX_RETURNS; ++a)
    {
        cParametricEQUnit* left = FindEqualiser(LEFT_EQ, a + 1);
        QCOMPARE(left->GetReridOdoMIDIManager(), &midi);
        QCOMPARE(left->GetChannelStripType(), FX_RETURN_CHANNEL);
        QCOMPARE(left->GetChannelStripNumber(), UBYTE(a));
        // The right equaliser follows its left one and reports nothing itself.
        QVERIFY(!FindEqualiser(RIGHT_EQ, a + 1)->GetReridOdoMIDIManager());
    }
    QVERIFY(!FindTalkbackHighPass()->GetReridOdoMIDIManager());
}

CZ_TEST_GUILESS_MAIN(tst_AudioCoreDelegations)
#include "tst_AudioCoreDelegations.moc"
