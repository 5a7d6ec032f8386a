#include "ReridOdo/Core/ChannelSelector.h"
#include "ReridOdo/Core/ChannelSelectorManager.h"
#include "ReridOdo/Core/FXManagerDriver.h"
#include "ReridOdo/Core/FXMixerDriver.h"
#include "ReridOdo/Core/FXSendMixerDriver.h"
#include "ReridOdo/Core/InsertNetObject.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/MixChannel.h"

#include "RecordingBuilder.h"

#include "PatchBayTestTools.h"
#include "TestMain.h"

// The rack's patch bay as the rest of the rack sees it: the input sources and
// their switching, the virtual sound check, inserts and FX paths, the stereo
// rules and talkback.
class tst_ChannelMapperPatchBay : public cPatchBayTestBase
{
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void stereoPairFollowsItsLeftInput();
    void activeSourceMessagesStayWithinTheInputs_data();
    void activeSourceMessagesStayWithinTheInputs();
    void arrayOfTheWrongLengthIsIgnored_data();
    void arrayOfTheWrongLengthIsIgnored();
    void virtualSoundCheckOnPlaysBackFromThePort();
    void rangeMessagesStoreAndAnnounceTheirLimits();
    void rangeAndPortChangesRepatchAtOnce();
    void insertReturnTellsTheChannelItIsAssigned();
    void onlyANewlyPatchedInsertReturnIsZeroed();
    void fxUnitFedFromAnInsertSendIsInserted();
    void fxOutputsBeyondTheUnitsBelongToNone();
    void stereoPairClearsBrokenSources_data();
    void stereoPairClearsBrokenSources();
    void stereoRulesSkipDynamicsOutputsBeyondTheProcessors();
    void brokenPairHandsADualFXUnitToItsOtherChannel();
    void mainsTurningStereoClearBrokenMainPairs();
    void talkbackSwitchesTheExternalInputMuted();
    void oneGroupStaysActiveWithoutAdditiveMode();
    void assigningWithoutAnActiveGroupFallsBack();
    void talkbackTakesPrecedenceOverTheSignalGenerator();
    void groupNamesAreReadWithinTheMessage_data();
    void groupNamesAreReadWithinTheMessage();
    void groupOneIsResetFromAListOfMixes();
};

void tst_ChannelMapperPatchBay::stereoPairFollowsItsLeftInput()
{
    MakeStereo(2);
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + 2,
         PatchData(128, {{4, sAudioSource(SOURCE_RERIDODO_INPUT, 20)}, {5, sAudioSource(SOURCE_RERIDODO_INPUT, 21)}}));
    // The first selector shows input 4, so it holds links to its preamp.
    cChannelSelector& selector = *mRack->mCore->GetChannelSelectorManager()->GetSelector(0);
    editor.Send(selector, PARAMETER + cChannelSelector::SELECT_SWITCH, QByteArray("\x01\x00\x04", 3));
    mRouter->DeliverPending();
    cMessageRecorder surface("Surface");
    surface.Subscribe(Mapper(), PARAMETER + cMapper::ACTIVE_INPUT_CHANNEL_SOURCES, false);
    mRouter->DeliverPending();
    cRecordingBuilder builder;
    cSystemBuilder* const previous = gSystemBuilder;
    gSystemBuilder = &builder;

    Send(editor, PARAMETER + cMapper::SET_CHANNEL_ACTIVE_INPUT_SOURCE, Bytes({5, 3}));
    gSystemBuilder = previous;

    QCOMPARE(Mapper().GetActiveInputSource(4), ACTIVE_INPUT_SOURCE_C);
    QCOMPARE(Mapper().GetActiveInputSource(5), ACTIVE_INPUT_SOURCE_C);
    const QVector<QByteArray> announced = surface.Received(PARAMETER + cMapper::ACTIVE_INPUT_CHANNEL_SOURCES);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced[0].size(), 128);
    QCOMPARE(int(announced[0][4]), 3);
    QCOMPARE(int(announced[0][5]), 3);
    QCOMPARE(Slot(INPUT_CHANNEL_SLOT + 4), Route(5, 20));
    QCOMPARE(Slot(INPUT_CHANNEL_SLOT + 5), Route(5, 21));
    // The selector dropped the old preamp's links and linked the new one.
    const QStringList links = builder.Links();
    QVERIFY2(!links.filter("Number 05").filter(" remove").isEmpty(), qPrintable(links.join('\n')));
    QVERIFY2(!links.filter("Number 21").isEmpty(), qPrintable(links.join('\n')));
    QVERIFY(links.filter("Number 21").filter(" remove").isEmpty());
    QVERIFY2(!links.filter("Number 06").filter(" remove").isEmpty(), qPrintable(links.join('\n')));
    QVERIFY2(!links.filter("Number 22").isEmpty(), qPrintable(links.join('\n')));
}

void tst_ChannelMapperPatchBay::activeSourceMessagesStayWithinTheInputs_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("firstChanged");
    QTest::newRow("input beyond the last") << int(cMapper::SET_CHANNEL_ACTIVE_INPUT_SOURCE) << Bytes({200, 2}) << -1;
    QTest::newRow("last input") << int(cMapper::SET_CHANNEL_ACTIVE_INPUT_SOURCE) << Bytes({127, 2}) << 127;
    QTest::newRow("range past the last input")
        << int(cMapper::SET_CHANNEL_RANGE_ACTIVE_INPUT_SOURCE) << Bytes({120, 255, 2}) << 120;
    QTest::newRow("range starting past the last input")
        << int(cMapper::SET_CHANNEL_RANGE_ACTIVE_INPUT_SOURCE) << Bytes({130, 255, 2}) << -1;
}

void tst_ChannelMapperPatchBay::activeSourceMessagesStayWithinTheInputs()
{
    QFETCH(int, parameter);
    QFETCH(QByteArray, data);
    QFETCH(int, firstChanged);
    cMessageRecorder editor("Editor");
    Send(editor, UWORD(PARAMETER + parameter), data);
    for (int input = 0; input < cChannelMapperBase::NUMBER_OF_INPUTS; ++input)
    {
        const bool changed = firstChanged >= 0 && input >= firstChanged;
        QCOMPARE(Mapper().GetActiveInputSource(UBYTE(input)),
                 changed ? ACTIVE_INPUT_SOURCE_B : ACTIVE_INPUT_SOURCE_OFF);
    }
}

void tst_ChannelMapperPatchBay::arrayOfTheWrongLengthIsIgnored_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("applied");
    QTest::newRow("one flag short") << 127 << false;
    QTest::newRow("one flag over") << 129 << false;
    QTest::newRow("every input") << 128 << true;
}

void tst_ChannelMapperPatchBay::arrayOfTheWrongLengthIsIgnored()
{
    QFETCH(int, flags);
    QFETCH(bool, applied);
    cMessageRecorder editor("Editor");
    cMessageRecorder surface("Surface");
    surface.Subscribe(Mapper(), PARAMETER + cMapper::ACTIVE_INPUT_CHANNEL_SOURCES, false);
    surface.Subscribe(Mapper(), PARAMETER + cMapper::SET_CHANNEL_ARRAY_ACTIVE_INPUT_SOURCE, false);
    mRouter->DeliverPending();
    Send(editor, PARAMETER + cMapper::SET_CHANNEL_ARRAY_ACTIVE_INPUT_SOURCE, Bytes({4}) + QByteArray(flags, '\1'));
    QCOMPARE(Mapper().GetActiveInputSource(9), applied ? ACTIVE_INPUT_SOURCE_D : ACTIVE_INPUT_SOURCE_OFF);
    QCOMPARE(surface.Received(PARAMETER + cMapper::ACTIVE_INPUT_CHANNEL_SOURCES).size(), applied ? 1 : 0);
    // The request itself is never passed on.
    QCOMPARE(surface.Received(PARAMETER + cMapper::SET_CHANNEL_ARRAY_ACTIVE_INPUT_SOURCE).size(), 0);
}

void tst_ChannelMapperPatchBay::virtualSoundCheckOnPlaysBackFromThePort()
{
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_PORT, Bytes({3}));
    QCOMPARE(Slot(INPUT_CHANNEL_SLOT + 7), Route(5, 7));
    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_MODE, Bytes({2}));
    for (int input : {0, 7, 127})
    {
        QVERIFY(Mapper().VirtualInputActive(UBYTE(input)));
        QCOMPARE(Slot(UWORD(INPUT_CHANNEL_SLOT + input)), Route(9, 44 + input));
    }
    // A mode the rack does not know is refused.
    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_MODE, Bytes({3}));
    QCOMPARE(mTraces->CountErrors("Unhandled virtual sound check mode 3"), 1);
    QCOMPARE(Mapper().GetVirtualSoundCheckMode(), VirtualSoundCheckOn);
    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_MODE, Bytes({0}));
    QCOMPARE(Slot(INPUT_CHANNEL_SLOT + 7), Route(5, 7));
}

void tst_ChannelMapperPatchBay::rangeMessagesStoreAndAnnounceTheirLimits()
{
    cMessageRecorder editor("Editor");
    cMessageRecorder surface("Surface");
    for (UWORD parameter : {6, 7, 8, 9})
    {
        surface.Subscribe(Mapper(), UWORD(PARAMETER + parameter), false);
    }
    mRouter->DeliverPending();
    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_RANGE_START, Bytes({0, 5}));
    QCOMPARE(Mapper().GetVirtualSoundCheckRangeStart(), UBYTE(4));
    QCOMPARE(surface.Received(PARAMETER + 9), QVector<QByteArray>({Bytes({0, 5, 0, 128, 0})}));
    QCOMPARE(surface.Received(PARAMETER + 6).size(), 1);

    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_RANGE_END, Bytes({1, 44}));
    QCOMPARE(Mapper().GetVirtualSoundCheckRangeEnd(), UBYTE(44));
    QCOMPARE(surface.Received(PARAMETER + 8), QVector<QByteArray>({Bytes({0, 1, 0, 44, 0})}));

    // A start beyond the end raises the end, which is announced as well.
    surface.mReceived.clear();
    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_RANGE_START, Bytes({0, 61}));
    QCOMPARE(Mapper().GetVirtualSoundCheckRangeStart(), UBYTE(60));
    QCOMPARE(Mapper().GetVirtualSoundCheckRangeEnd(), UBYTE(60));
    QCOMPARE(surface.Received(PARAMETER + 7), QVector<QByteArray>({Bytes({0, 60})}));
    QCOMPARE(surface.Received(PARAMETER + 8), QVector<QByteArray>({Bytes({0, 1, 0, 60, 0})}));
    QVERIFY(Mapper().GetDirty());
}

void tst_ChannelMapperPatchBay::rangeAndPortChangesRepatchAtOnce()
{
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_MODE, Bytes({2}));
    QCOMPARE(Slot(INPUT_CHANNEL_SLOT + 20), Route(9, 64));
    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_RANGE_END, Bytes({0, 16}));
    QCOMPARE(Slot(INPUT_CHANNEL_SLOT + 20), Route(5, 20));
    QCOMPARE(Slot(INPUT_CHANNEL_SLOT + 15), Route(9, 59));
    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_PORT, Bytes({1}));
    QCOMPARE(Slot(INPUT_CHANNEL_SLOT + 15), Route(7, 15));

    // In record mode the chosen module's outputs carry the inputs' sources.
    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_MODE, Bytes({1}));
    const UWORD module2 = Mapper().GetChannelMapIndex(cMapper::PORT_IO_MODULE_2);
    const UWORD module3 = Mapper().GetChannelMapIndex(cMapper::PORT_IO_MODULE_3);
    QCOMPARE(Slot(UWORD(module2 + 7)), Route(5, 7));
    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_PORT, Bytes({2}));
    QCOMPARE(Slot(UWORD(module3 + 7)), Route(5, 7));
    QCOMPARE(Route(Mapper().GetChannelMapEntry(UWORD(module2 + 7))), QStringLiteral("mute 1 port 16 address 0"));
}

void tst_ChannelMapperPatchBay::insertReturnTellsTheChannelItIsAssigned()
{
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::INPUT_INSERT_RETURN_1_PATCH,
         PatchData(128, {{12, sAudioSource(SOURCE_FX_OUT, 6)}, {13, sAudioSource(SOURCE_RERIDODO_INPUT, 2)}}));
    auto* insert = dynamic_cast<cInsertNetObject*>(gRegistryRouter->FindLocalObject("Insert 1, Input Channel 13"));
    QVERIFY(insert);
    QVERIFY(insert->IsAssigned());
    QVERIFY(insert->HasFixedLevel());
    auto* plain = dynamic_cast<cInsertNetObject*>(gRegistryRouter->FindLocalObject("Insert 1, Input Channel 14"));
    QVERIFY(plain->IsAssigned());
    QVERIFY(!plain->HasFixedLevel());
    Send(editor, PARAMETER + cMapper::INPUT_INSERT_RETURN_1_PATCH, PatchData(128));
    QVERIFY(!insert->IsAssigned());
}

void tst_ChannelMapperPatchBay::onlyANewlyPatchedInsertReturnIsZeroed()
{
    cMessageRecorder editor("Editor");
    cRecordingBuilder builder;
    cSystemBuilder* const previous = gSystemBuilder;
    gSystemBuilder = &builder;
    Send(editor, PARAMETER + cMapper::INPUT_INSERT_RETURN_2_PATCH,
         PatchData(128, {{3, sAudioSource(SOURCE_RERIDODO_INPUT, 9)}}));
    const int first = builder.mCommands.size();
    Send(editor, PARAMETER + cMapper::INPUT_INSERT_RETURN_2_PATCH,
         PatchData(128, {{3, sAudioSource(SOURCE_RERIDODO_INPUT, 9)}, {4, sAudioSource(SOURCE_RERIDODO_INPUT, 11)}}));
    gSystemBuilder = previous;
    QCOMPARE(builder.Links().filter("Number 10").size(), 6);
    const QStringList second = builder.Links(first);
    QCOMPARE(second.size(), 6);
    QCOMPARE(second.filter("Zero dB Mic-Pre").filter("Number 12").size(), 6);
}

void tst_ChannelMapperPatchBay::fxUnitFedFromAnInsertSendIsInserted()
{
    cMessageRecorder editor("Editor");
    cMessageRecorder mixer("Mixer");
    mixer.Subscribe(Mapper(), PARAMETER + cMapper::FX_RETURN_IS_SHORT, false);
    mixer.Subscribe(Mapper(), PARAMETER + cMapper::FX_SEND_IS_SHORT, false);
    mRouter->DeliverPending();
    cAudioCoreRX& core = *mRack->mCore;
    QVERIFY(core.GetFXMixer()->IsShortReturnOn(0));
    QVERIFY(core.GetFXSendMixer()->IsShortSendOn(0));
    QVERIFY(core.GetFXManager(0)->IsWetDryBypassed());

    QMap<int, sAudioSource> rack;
    for (int i = 2; i < 32; ++i)
    {
        rack[i] = sAudioSource(SOURCE_FX_SEND, UWORD(i / 2));
    }
    rack[0] = sAudioSource(SOURCE_INPUT_INSERT_SEND_A, 5);
    Send(editor, PARAMETER + cMapper::RACK_PATCH, PatchData(32, rack));
    QVERIFY(!core.GetFXMixer()->IsShortReturnOn(0));
    QVERIFY(!core.GetFXSendMixer()->IsShortSendOn(0));
    QVERIFY(!core.GetFXManager(0)->IsWetDryBypassed());
    QVERIFY(core.GetFXMixer()->IsShortReturnOn(1));
    QCOMPARE(mixer.Received(PARAMETER + cMapper::FX_RETURN_IS_SHORT), QVector<QByteArray>({Bytes({0})}));
    QCOMPARE(mixer.Received(PARAMETER + cMapper::FX_SEND_IS_SHORT), QVector<QByteArray>({Bytes({0})}));
}

void tst_ChannelMapperPatchBay::fxOutputsBeyondTheUnitsBelongToNone()
{
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::INPUT_CHANNEL_A_PATCH,
         PatchData(128, {{0, sAudioSource(SOURCE_FX_OUT, 32)},
                         {1, sAudioSource(SOURCE_FX_OUT, 33)},
                         {2, sAudioSource(SOURCE_FX_OUT, 6)}}));
    for (int unit = 0; unit < cMapper::NUMBER_OF_FX_UNITS; ++unit)
    {
        QCOMPARE(Mapper().IsFXReturnShort(unit), unit != 3);
    }
}

void tst_ChannelMapperPatchBay::stereoPairClearsBrokenSources_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("broken");
    QTest::newRow("odd left number") << 3 << true;
    QTest::newRow("a proper pair") << 4 << false;
}

void tst_ChannelMapperPatchBay::stereoPairClearsBrokenSources()
{
    QFETCH(int, left);
    QFETCH(bool, broken);
    cMessageRecorder editor("Editor");
    cMessageRecorder surface("Surface");
    surface.Subscribe(Mapper(), PARAMETER + cMapper::INPUT_CHANNEL_A_PATCH, false);
    mRouter->DeliverPending();
    Send(editor, PARAMETER + cMapper::INPUT_CHANNEL_A_PATCH,
         PatchData(128, {{2, sAudioSource(SOURCE_RERIDODO_INPUT, UWORD(left))},
                         {3, sAudioSource(SOURCE_RERIDODO_INPUT, UWORD(left + 1))}}));
    surface.mReceived.clear();
    MakeStereo(1);
    mRouter->DeliverPending();
    const sAudioSource expected = broken ? sAudioSource() : sAudioSource(SOURCE_RERIDODO_INPUT, UWORD(left));
    QCOMPARE(Mapper().GetInputChannelSources(0)[2], expected);
    QCOMPARE(Slot(INPUT_CHANNEL_SLOT + 2), broken ? QStringLiteral("mute 1 port 16 address 0") : Route(5, left));
    QCOMPARE(surface.Received(PARAMETER + cMapper::INPUT_CHANNEL_A_PATCH).size(), broken ? 1 : 0);
}

void tst_ChannelMapperPatchBay::stereoRulesSkipDynamicsOutputsBeyondTheProcessors()
{
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::DYNAMICS_UNIT_PATCH,
         PatchData(
             64, {{5, sAudioSource(SOURCE_INPUT_INSERT_SEND_A, 2)}, {7, sAudioSource(SOURCE_INPUT_INSERT_SEND_A, 3)}}));
    // Output 261 shares its low byte with processor 5 but is none of them.
    Send(editor, PARAMETER + cMapper::INPUT_INSERT_RETURN_1_PATCH,
         PatchData(128, {{2, sAudioSource(SOURCE_DYNAMICS_OUT, 261)}, {3, sAudioSource(SOURCE_DYNAMICS_OUT, 7)}}));
    MakeStereo(1);
    QCOMPARE(Mapper().GetDynamicsUnitInputSource(5), sAudioSource(SOURCE_INPUT_INSERT_SEND_A, 2));
    QCOMPARE(Mapper().GetDynamicsUnitInputSource(7), sAudioSource());
}

void tst_ChannelMapperPatchBay::brokenPairHandsADualFXUnitToItsOtherChannel()
{
    // FX unit 2 serves input 8 on its left side and input 20 on its right.
    cMessageRecorder editor("Editor");
    cMessageRecorder surface("Surface");
    surface.Subscribe(Mapper(), PARAMETER + cMapper::RACK_PATCH, false);
    mRouter->DeliverPending();
    QMap<int, sAudioSource> rack;
    for (int i = 0; i < 32; ++i)
    {
        rack[i] = sAudioSource(SOURCE_FX_SEND, UWORD(i / 2));
    }
    rack[4] = sAudioSource(SOURCE_INPUT_INSERT_SEND_A, 8);
    rack[5] = sAudioSource(SOURCE_INPUT_INSERT_SEND_A, 20);
    Send(editor, PARAMETER + cMapper::RACK_PATCH, PatchData(32, rack));
    Send(editor, PARAMETER + cMapper::INPUT_INSERT_RETURN_1_PATCH,
         PatchData(128, {{8, sAudioSource(SOURCE_FX_OUT, 4)}, {20, sAudioSource(SOURCE_FX_OUT, 5)}}));
    surface.mReceived.clear();
    MakeStereo(4);
    mRouter->DeliverPending();
    const QByteArray status = Status(editor);
    const int rackInputs = 6731;
    QCOMPARE(status.mid(rackInputs + 12, 6),
             Entry(sAudioSource(SOURCE_INPUT_INSERT_SEND_A, 20)) + Entry(sAudioSource(SOURCE_INPUT_INSERT_SEND_A, 20)));
    const int returns = 2564;
    QCOMPARE(status.mid(returns + 3 * 20, 3), Entry(sAudioSource(SOURCE_FX_OUT, 4)));
    QCOMPARE(status.mid(returns + 3 * 8, 6), Entry(sAudioSource()) + Entry(sAudioSource()));
    QCOMPARE(surface.Received(PARAMETER + cMapper::RACK_PATCH).size(), 1);
}

void tst_ChannelMapperPatchBay::mainsTurningStereoClearBrokenMainPairs()
{
    sMixerConfigurationSettings mono = cKRIdentification::DefaultMixerConfiguration();
    mono.mMainsStereo = false;
    mRack->SendMixerConfiguration(mono);
    cMessageRecorder editor("Editor");
    cMessageRecorder surface("Surface");
    surface.Subscribe(Mapper(), PARAMETER + cMapper::MAIN_EXTERNAL_INPUT_PATCH, false);
    mRouter->DeliverPending();
    Send(editor, PARAMETER + cMapper::MAIN_EXTERNAL_INPUT_PATCH,
         PatchData(6, {{0, sAudioSource(SOURCE_RERIDODO_INPUT, 3)}, {1, sAudioSource(SOURCE_RERIDODO_INPUT, 4)}}));
    surface.mReceived.clear();
    mRack->SendMixerConfiguration(cKRIdentification::DefaultMixerConfiguration());
    mRouter->DeliverPending();
    QCOMPARE(Mapper().GetExternalAudioSourceFromMixNumber(20), sAudioSource());
    QCOMPARE(Mapper().GetExternalAudioSourceFromMixNumber(21), sAudioSource());
    QCOMPARE(surface.Received(PARAMETER + cMapper::MAIN_EXTERNAL_INPUT_PATCH), QVector<QByteArray>({PatchData(6)}));
}

void tst_ChannelMapperPatchBay::talkbackSwitchesTheExternalInputMuted()
{
    cMessageRecorder editor("Editor");
    cMessageRecorder monitor("Monitor");
    monitor.Subscribe(Mapper(), PARAMETER + cMapper::TALKBACK_ACTIVE, false);
    mRouter->DeliverPending();
    Send(editor, PARAMETER + cMapper::TALKBACK_GROUP_ACTIVE, Bytes({1}));
    QByteArray assigns(64, '\0');
    assigns[5] = 1;
    Send(editor, PARAMETER + cMapper::TALKBACK_GROUP_MIX_ASSIGNS, assigns);
    Tick(6);
    cMixChannel& mix = *mRack->mCore->GetMixChannel(5);
    const QString own = Slot(MIX_EXTERNAL_INPUT_SLOT + 5);
    monitor.mReceived.clear();

    Send(editor, PARAMETER + cMapper::TALK, Bytes({1}));
    QCOMPARE(monitor.Received(PARAMETER + cMapper::TALKBACK_ACTIVE).last(), Bytes({1}));
    Tick(1);
    QVERIFY(mix.IsExternalInputMuted());
    QCOMPARE(mix.GetExternalInputMuteValue(), cMapper::EXTERNAL_INPUT_SWITCH_ATTENUATION);
    Tick(2);
    QCOMPARE(Slot(MIX_EXTERNAL_INPUT_SLOT + 5), own);
    Tick(1);
    QCOMPARE(Slot(MIX_EXTERNAL_INPUT_SLOT + 5), Route(10, 8));
    QVERIFY(mix.IsExternalInputMuted());
    Tick(1);
    QVERIFY(!mix.IsExternalInputMuted());

    Send(editor, PARAMETER + cMapper::TALK, Bytes({0}));
    QCOMPARE(monitor.Received(PARAMETER + cMapper::TALKBACK_ACTIVE).last(), Bytes({0}));
    Tick(5);
    QCOMPARE(Slot(MIX_EXTERNAL_INPUT_SLOT + 5), own);
}

void tst_ChannelMapperPatchBay::oneGroupStaysActiveWithoutAdditiveMode()
{
    cMessageRecorder editor("Editor");
    cMessageRecorder surface("Surface");
    surface.Subscribe(Mapper(), PARAMETER + cMapper::TALKBACK_GROUP_ACTIVE + 1, false);
    mRouter->DeliverPending();
    Send(editor, PARAMETER + cMapper::TALKBACK_ADDITIVE, Bytes({1}));
    for (int group : {1, 4, 6})
    {
        Send(editor, UWORD(PARAMETER + cMapper::TALKBACK_GROUP_ACTIVE + group), Bytes({1}));
    }
    QCOMPARE(Mapper().NumberOfTalkbackGroupsActive(), 3);
    Send(editor, PARAMETER + cMapper::TALKBACK_ADDITIVE, Bytes({0}));
    QCOMPARE(Mapper().NumberOfTalkbackGroupsActive(), 1);
    QVERIFY(Mapper().IsTalkbackGroupActive(1));
    // Activating another group deselects the first.
    surface.mReceived.clear();
    Send(editor, PARAMETER + cMapper::TALKBACK_GROUP_ACTIVE + 3, Bytes({1}));
    QVERIFY(!Mapper().IsTalkbackGroupActive(1));
    QVERIFY(Mapper().IsTalkbackGroupActive(3));
    QCOMPARE(surface.Received(PARAMETER + cMapper::TALKBACK_GROUP_ACTIVE + 1), QVector<QByteArray>({Bytes({0})}));
}

void tst_ChannelMapperPatchBay::assigningWithoutAnActiveGroupFallsBack()
{
    cMessageRecorder editor("Editor");
    editor.Subscribe(Mapper(), PARAMETER + cMapper::TALKBACK_MIX_ROUTED + 3, false);
    mRouter->DeliverPending();
    Send(editor, PARAMETER + cMapper::TALKBACK_MIX_ROUTED + 3, Bytes({1}));
    QCOMPARE(editor.Received(PARAMETER + cMapper::TALKBACK_MIX_ROUTED + 3), QVector<QByteArray>({Bytes({0})}));
    QVERIFY(!Mapper().GetTalkbackAssignedAnyActiveGroup(3));
}

void tst_ChannelMapperPatchBay::talkbackTakesPrecedenceOverTheSignalGenerator()
{
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::SIGNAL_GENERATOR_ASSIGN + 4, Bytes({1}));
    Tick(5);
    QCOMPARE(Slot(MIX_EXTERNAL_INPUT_SLOT + 4), Route(10, 0));
    Send(editor, PARAMETER + cMapper::TALKBACK_GROUP_ACTIVE, Bytes({1}));
    Send(editor, PARAMETER + cMapper::TALKBACK_MIX_ROUTED + 4, Bytes({1}));
    Send(editor, PARAMETER + cMapper::TALK, Bytes({1}));
    Tick(5);
    QCOMPARE(Slot(MIX_EXTERNAL_INPUT_SLOT + 4), Route(10, 8));
    Send(editor, PARAMETER + cMapper::TALK, Bytes({0}));
    Tick(5);
    QCOMPARE(Slot(MIX_EXTERNAL_INPUT_SLOT + 4), Route(10, 0));
}

void tst_ChannelMapperPatchBay::groupNamesAreReadWithinTheMessage_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("without a NUL") << QByteArray("Drums") << QByteArray("Drums");
    QTest::newRow("with a NUL") << QByteArray("Band\0xyz", 8) << QByteArray("Band");
    QTest::newRow("too long") << QByteArray("A name of thirty characters...") << QByteArray("A name of thirty c");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void tst_ChannelMapperPatchBay::groupNamesAreReadWithinTheMessage()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, name);
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::TALKBACK_GROUP_NAME + 3, data);
    QCOMPARE(Mapper().GetTalkbackGroupName(3), name);
    // The names live in the storage image.
    mRack.reset();
    Start();
    QCOMPARE(Mapper().GetTalkbackGroupName(3), name);
    QCOMPARE(Mapper().GetTalkbackGroupName(4), QByteArray("Talkback Group 5"));
}

void tst_ChannelMapperPatchBay::groupOneIsResetFromAListOfMixes()
{
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::TALKBACK_GROUP_NAME, QByteArray("Stage"));
    Send(editor, PARAMETER + cMapper::TALKBACK_GROUP_ACTIVE + 4, Bytes({1}));
    QByteArray mixes(64, '\0');
    mixes[2] = 1;
    mixes[9] = 1;
    Send(editor, PARAMETER + cMapper::TALKBACK_RESET_GROUP_1, mixes);
    QCOMPARE(Mapper().GetTalkbackGroupName(0), QByteArray("Talkback Group 1"));
    QVERIFY(Mapper().IsTalkbackGroupActive(0));
    QCOMPARE(Mapper().NumberOfTalkbackGroupsActive(), 1);
    for (int mix = 0; mix < 64; ++mix)
    {
        QCOMPARE(Mapper().GetTalkbackAssignedAnyActiveGroup(UBYTE(mix)), mix == 2 || mix == 9);
    }
}

CZ_TEST_GUILESS_MAIN(tst_ChannelMapperPatchBay)
#include "tst_ChannelMapperPatchBay.moc"
