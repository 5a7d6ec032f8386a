#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/ChannelSelector.h"
#include "ReridOdo/Core/ChannelSelectorManager.h"
#include "ReridOdo/Core/FXManagerDriver.h"
#include "ReridOdo/Core/FXMixerDriver.h"
#include "ReridOdo/Core/FXSendMixerDriver.h"
#include "ReridOdo/Core/InsertNetObject.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/MixChannel.h"
#include "TVNet/Core/SystemMethods.h"

#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
using cMapper = cChannelMapper;
constexpr UWORD PARAMETER = 0x1000;
// Channel map indexes: the input channels' inputs and the mixes' external inputs.
constexpr UWORD INPUT_CHANNEL_SLOT = 38 + 128;
constexpr UWORD MIX_EXTERNAL_INPUT_SLOT = 1878 + 64;
constexpr int STATUS_LOCAL_OUTPUTS = 6632;

QByteArray Entry(const sAudioSource& source)
{
    QByteArray data;
    data.append(char(source.mSourceType));
    data.append(char(source.mSourceNumber >> 8));
    data.append(char(source.mSourceNumber & 0xFF));
    return data;
}

// A patch message of count muted entries with the given ones replaced.
QByteArray PatchData(int count, const QMap<int, sAudioSource>& entries = {})
{
    QByteArray data;
    for (int i = 0; i < count; ++i)
    {
        data += Entry(entries.value(i, sAudioSource()));
    }
    return data;
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int value : values)
    {
        data.append(char(value));
    }
    return data;
}

// A channel map entry as text, so a failed comparison shows the whole route.
QString Route(const RouterStructures::sChannelMap& entry)
{
    return QStringLiteral("mute %1 port %2 address %3").arg(entry.mMute).arg(entry.mPortNumber).arg(entry.mPortAddress);
}

QString Route(int port, int address)
{
    return QStringLiteral("mute 0 port %1 address %2").arg(port).arg(address);
}

// Where two statuses first differ, -1 when they are the same.
int FirstDifference(const QByteArray& a, const QByteArray& b)
{
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
    {
        if (a[i] != b[i])
        {
            return i;
        }
    }
    return a.size() == b.size() ? -1 : std::min(a.size(), b.size());
}

// A version-1 status: every source muted.
QByteArray FirstVersionStatus()
{
    QByteArray status(1, char(1));
    while (status.size() < 6142)
    {
        status += Entry(sAudioSource());
    }
    return status.left(6142);
}
} // namespace

// The rack's patch bay as the rest of the rack and its peers see it: the
// input sources and their switching, the virtual sound check, inserts and FX
// paths, the stereo rules, talkback and the scene status.
class tst_ChannelMapperPatchBay : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>(true);
        Start();
    }
    void cleanup()
    {
        mRack.reset();
        mRouter.reset();
        mTraces.reset();
        mDir.reset();
    }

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
    void signalGeneratorKeepsItsExternalInputThroughARecall();
    void stereoMixTravelsAsOneKey();
    void extractFiltersApplyOnlyTheNamedSections();
    void oldTalkToPAFLEntriesBecomePairs();
    void groupNamesAreReadWithinTheMessage_data();
    void groupNamesAreReadWithinTheMessage();
    void statusRoundTripChangesNothing();
    void trackingReplacesOnlyTheChangedEntries();
    void updateFilterTakesWholeSectionsLive();
    void everythingRecallSafeLeavesTheStatusUnapplied();
    void firstVersionStatusClearsTheDynamicsInputs();
    void fourthVersionIndexBeyondTheGroupsActivatesNone();
    void groupOneIsResetFromAListOfMixes();
    void shortStatusesAreRefused_data();
    void shortStatusesAreRefused();
    void newSubscribersGetEveryListedValue();
    void commandsHaveNoValueForNewSubscribers();

private:
    void Start()
    {
        mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
        // The mix external inputs start on their own sources once.
        Tick(6);
    }
    cMapper& Mapper() { return *mRack->mCore->GetChannelMapper(); }
    void Send(cMessageRecorder& sender, UWORD method, const QByteArray& data)
    {
        sender.Send(Mapper(), method, data);
        mRouter->DeliverPending();
    }
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Mapper().ActionTick();
        }
    }
    QString Slot(UWORD index) { return Route(Mapper().GetChannelMapEntry(index)); }
    void MakeStereo(int pair)
    {
        sIPStereoConfigurationData data;
        data.mStereo[pair] = 1;
        mRack->SendInputStereoConfiguration(data);
    }
    QByteArray Status(cMessageRecorder& peer)
    {
        peer.mReceived.clear();
        Send(peer, M_ALL_GET_CURRENT_STORE, QByteArray());
        const QVector<QByteArray> replies = peer.Received(M_REPLY_OK);
        return replies.isEmpty() ? QByteArray() : replies.last();
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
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

void tst_ChannelMapperPatchBay::signalGeneratorKeepsItsExternalInputThroughARecall()
{
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::SIGNAL_GENERATOR_ASSIGN + 20, Bytes({1}));
    Tick(5);
    QCOMPARE(Slot(MIX_EXTERNAL_INPUT_SLOT + 20), Route(10, 0));
    // A recalled main pair that breaks the stereo rules rebuilds the mains' inputs.
    QByteArray status = Status(editor);
    const int mains = 4868 + 3 * (64 + 32 + 64 + 32);
    status.replace(mains, 6,
                   Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 3)) + Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 4)));
    Send(editor, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(Mapper().GetExternalAudioSourceFromMixNumber(20), sAudioSource());
    QCOMPARE(Slot(MIX_EXTERNAL_INPUT_SLOT + 20), Route(10, 0));
}

void tst_ChannelMapperPatchBay::stereoMixTravelsAsOneKey()
{
    // Buses 20 and 21 are the stereo mains of the default configuration.
    cMessageRecorder editor("Editor");
    QByteArray assigns(64, '\0');
    assigns[20] = 1;
    Send(editor, PARAMETER + cMapper::TALKBACK_GROUP_MIX_ASSIGNS + 2, assigns);
    QVERIFY(Mapper().IsTalkbackAssigned(2, 20));
    QVERIFY(Mapper().IsTalkbackAssigned(2, 21));
    const QByteArray status = Status(editor);
    const int keys = 8556 + 2 * 148 + 20;
    QCOMPARE(status.mid(keys + 2 * 20, 4), Bytes({MAIN_CHANNEL, 0, 0, 0}));

    Send(editor, PARAMETER + cMapper::TALKBACK_GROUP_MIX_ASSIGNS + 2, QByteArray(64, '\0'));
    QVERIFY(!Mapper().IsTalkbackAssigned(2, 21));
    Send(editor, M_ALL_SET_CURRENT_STORE, status);
    QVERIFY(Mapper().IsTalkbackAssigned(2, 20));
    QVERIFY(Mapper().IsTalkbackAssigned(2, 21));
}

void tst_ChannelMapperPatchBay::extractFiltersApplyOnlyTheNamedSections()
{
    cMessageRecorder editor("Editor");
    QByteArray status = Status(editor);
    status.replace(STATUS_LOCAL_OUTPUTS + 3 * 3, 3, Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 30)));
    status.replace(1 + 1, 3, Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 31)));
    status[2561] = 1;
    status.replace(8531, 3, Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 32)));
    Send(editor, 20, Bytes({1, 1, 0}) + status);
    QCOMPARE(Mapper().GetLocalOutputSources()[3], sAudioSource(SOURCE_RERIDODO_INPUT, 30));
    QCOMPARE(Mapper().GetInputChannelSources(0)[0], sAudioSource(SOURCE_RERIDODO_INPUT, 0));
    QCOMPARE(Mapper().GetVirtualSoundCheckPort(), UBYTE(3));
    QCOMPARE(Mapper().GetIMX6InputSources()[0], sAudioSource(SOURCE_RERIDODO_INPUT, 32));
    // The filters are back as they were: a forced status applies everything.
    Send(editor, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(Mapper().GetVirtualSoundCheckPort(), UBYTE(1));
}

void tst_ChannelMapperPatchBay::oldTalkToPAFLEntriesBecomePairs()
{
    QByteArray status(1, char(3));
    while (status.size() < 7245)
    {
        status += Entry(sAudioSource());
    }
    status.truncate(7245);
    const int talkToPAFL = 1 + 384 + 899 + 768 + 1536 + 882 + 882 + 96 + 3 + 96;
    status.replace(talkToPAFL, 3, Entry(sAudioSource(SOURCE_STEREO_GROUP_OUT, 5)));
    status.replace(talkToPAFL + 3, 3, Entry(sAudioSource(SOURCE_MAIN_OUT, 5)));
    cMessageRecorder editor("Editor");
    Send(editor, M_ALL_SET_CURRENT_STORE, status);
    const QByteArray now = Status(editor);
    QCOMPARE(now.mid(6827, 12), Entry(sAudioSource(SOURCE_STEREO_GROUP_OUT, 4)) +
                                    Entry(sAudioSource(SOURCE_STEREO_GROUP_OUT, 5)) +
                                    Entry(sAudioSource(SOURCE_MAIN_OUT, 4)) + Entry(sAudioSource(SOURCE_MAIN_OUT, 5)));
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

void tst_ChannelMapperPatchBay::statusRoundTripChangesNothing()
{
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::LOCAL_OUTPUT_PATCH, PatchData(32, {{3, sAudioSource(SOURCE_RERIDODO_INPUT, 9)}}));
    Send(editor, PARAMETER + cMapper::TALKBACK_GROUP_ACTIVE + 2, Bytes({1}));
    const QByteArray status = Status(editor);
    QCOMPARE(status.size(), cMapper::STATUS_LENGTH);
    QCOMPARE(int(status[0]), 5);

    cMessageRecorder surface("Surface");
    for (int parameter = 0; parameter < cMapper::NUMBER_OF_PARAMETERS; ++parameter)
    {
        surface.Subscribe(Mapper(), UWORD(PARAMETER + parameter), false);
    }
    mRouter->DeliverPending();
    Send(editor, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(Status(editor), status);
    // Only the talkback state, which the status always sends, and the FX
    // path flags are announced.
    for (const cTVNetMessage& message : surface.mReceived)
    {
        const int parameter = message.mMethod - PARAMETER;
        const bool talkback = (parameter >= 166 && parameter <= 241) || (parameter >= 346 && parameter <= 383);
        const bool fx = parameter >= 310 && parameter <= 341;
        QVERIFY2(talkback || fx, qPrintable(QString::number(parameter)));
    }
}

void tst_ChannelMapperPatchBay::trackingReplacesOnlyTheChangedEntries()
{
    cMessageRecorder store("Scene Store");
    QByteArray stored = Status(store);
    stored.replace(STATUS_LOCAL_OUTPUTS + 3 * 5, 3, Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 40)));
    Send(store, M_CURRENT_STORE_TRACKING_CHANGES, Bytes({1}));
    store.mReceived.clear();
    Send(store, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    QCOMPARE(store.Received(M_REPLY_FAIL), QVector<QByteArray>({QByteArray()}));

    // Outputs 2 and 5 change; the stored status already has output 5's new source.
    QMap<int, sAudioSource> outputs;
    for (int i = 0; i < cChannelMapperBase::NUMBER_OF_LOCAL_OUTPUTS; ++i)
    {
        outputs[i] = Mapper().GetLocalOutputSources()[i];
    }
    outputs[2] = sAudioSource(SOURCE_RERIDODO_INPUT, 9);
    outputs[5] = sAudioSource(SOURCE_RERIDODO_INPUT, 40);
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::LOCAL_OUTPUT_PATCH, PatchData(32, outputs));
    store.mReceived.clear();
    Send(store, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    QByteArray expected = stored;
    expected.replace(STATUS_LOCAL_OUTPUTS + 3 * 2, 3, Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 9)));
    const QVector<QByteArray> replies = store.Received(M_REPLY_OK);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(FirstDifference(replies[0], expected), -1);
}

void tst_ChannelMapperPatchBay::updateFilterTakesWholeSectionsLive()
{
    cMessageRecorder store("Scene Store");
    QByteArray stored = Status(store);
    stored.replace(STATUS_LOCAL_OUTPUTS + 3 * 3, 3, Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 30)));
    stored.replace(2, 3, Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 31)));
    stored.replace(3332 + 3 * 20, 3, Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 32)));
    cMessageRecorder editor("Editor");
    QMap<int, sAudioSource> gvnx;
    gvnx[20] = sAudioSource(SOURCE_INPUT_INSERT_SEND_B, 3);
    Send(editor, PARAMETER + cMapper::GVNX_OUTPUT_PATCH, PatchData(512, gvnx));
    const QByteArray live = Status(store);

    // Outputs live: the stored input patch stays, the stored output goes.
    mRack->mUpdateFilter.mOther.mFlags[2] = 1;
    store.mReceived.clear();
    Send(store, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    QByteArray answer = store.Received(M_REPLY_OK).value(0);
    QCOMPARE(answer.mid(2, 3), Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 31)));
    QCOMPARE(answer.mid(STATUS_LOCAL_OUTPUTS + 9, 3), live.mid(STATUS_LOCAL_OUTPUTS + 9, 3));

    // Inserts live, outputs stored: an output fed from an insert send stays.
    mRack->mUpdateFilter.mOther.mFlags[2] = 0;
    mRack->mUpdateFilter.mOther.mFlags[1] = 1;
    store.mReceived.clear();
    Send(store, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    answer = store.Received(M_REPLY_OK).value(0);
    QCOMPARE(answer.mid(STATUS_LOCAL_OUTPUTS + 9, 3), Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 30)));
    QCOMPARE(answer.mid(3332 + 60, 3), Entry(sAudioSource(SOURCE_INPUT_INSERT_SEND_B, 3)));
}

void tst_ChannelMapperPatchBay::everythingRecallSafeLeavesTheStatusUnapplied()
{
    cMessageRecorder editor("Editor");
    QByteArray status = Status(editor);
    status.replace(STATUS_LOCAL_OUTPUTS, 3, Entry(sAudioSource(SOURCE_RERIDODO_INPUT, 30)));
    sChannelMapperSceneSafeRecallFilter filter;
    filter.SetAll(true);
    Mapper().SetRecallFilter(filter);
    for (int input = 0; input < cChannelMapperBase::NUMBER_OF_INPUTS; ++input)
    {
        Mapper().SetInputRecallFilter(UBYTE(input), true);
    }
    Send(editor, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    QVERIFY(Mapper().GetLocalOutputSources()[0] != sAudioSource(SOURCE_RERIDODO_INPUT, 30));
    // One input left unprotected lets the status in, under the filter.
    Mapper().SetInputRecallFilter(7, false);
    Send(editor, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    QVERIFY(Mapper().GetLocalOutputSources()[0] != sAudioSource(SOURCE_RERIDODO_INPUT, 30));
    Send(editor, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(Mapper().GetLocalOutputSources()[0], sAudioSource(SOURCE_RERIDODO_INPUT, 30));
}

void tst_ChannelMapperPatchBay::fourthVersionIndexBeyondTheGroupsActivatesNone()
{
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::TALKBACK_GROUP_ACTIVE + 2, Bytes({1}));
    const QByteArray current = Status(editor);
    const QByteArray fourth =
        QByteArray(1, char(4)) + current.mid(1, 8543 - 1) + QByteArray(1, char(12)) + current.mid(8556);
    QCOMPARE(fourth.size(), 10320);
    Send(editor, M_ALL_SET_CURRENT_STORE, fourth);
    QCOMPARE(Mapper().NumberOfTalkbackGroupsActive(), 0);
    QByteArray fifth = fourth;
    fifth[8543] = 5;
    Send(editor, M_ALL_SET_CURRENT_STORE, fifth);
    QVERIFY(Mapper().IsTalkbackGroupActive(5));
    QCOMPARE(Mapper().NumberOfTalkbackGroupsActive(), 1);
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

void tst_ChannelMapperPatchBay::firstVersionStatusClearsTheDynamicsInputs()
{
    cMessageRecorder editor("Editor");
    Send(editor, PARAMETER + cMapper::DYNAMICS_UNIT_PATCH,
         PatchData(64, {{0, sAudioSource(SOURCE_RERIDODO_INPUT, 1)}, {63, sAudioSource(SOURCE_RERIDODO_INPUT, 2)}}));
    Send(editor, PARAMETER + cMapper::VIRTUAL_SOUND_CHECK_PORT, Bytes({1}));
    Send(editor, M_ALL_SET_CURRENT_STORE, FirstVersionStatus());
    for (int unit = 0; unit < cChannelMapper::NUMBER_OF_DYNAMICS_INPUTS; ++unit)
    {
        QCOMPARE(Mapper().GetDynamicsUnitInputSource(UBYTE(unit)), sAudioSource());
    }
    // The first statuses carry no virtual sound check.
    QCOMPARE(Mapper().GetVirtualSoundCheckPort(), UBYTE(1));
    QCOMPARE(Mapper().GetActiveInputChannelSource(9), sAudioSource());
}

void tst_ChannelMapperPatchBay::shortStatusesAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("length");
    const int lengths[] = {0, 6142, 7233, 7245, 10320, 10332};
    for (int version = 1; version <= 5; ++version)
    {
        QTest::addRow("set, version %d", version) << int(M_ALL_SET_CURRENT_STORE) << version << lengths[version] - 1;
        QTest::addRow("update, version %d", version)
            << int(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE) << version << lengths[version] - 1;
    }
    QTest::newRow("extract filters") << 20 << 5 << 10332 + 2;
}

void tst_ChannelMapperPatchBay::shortStatusesAreRefused()
{
    QFETCH(int, method);
    QFETCH(int, version);
    QFETCH(int, length);
    cMessageRecorder store("Scene Store");
    const QByteArray before = Status(store);
    // A status that would mute everything, were it read past its end.
    QByteArray status(length, char(SOURCE_RERIDODO_INPUT));
    status[method == 20 ? 3 : 0] = char(version);
    store.mReceived.clear();
    Send(store, UWORD(method), status);
    QCOMPARE(mTraces->CountErrors("refused"), 1);
    QCOMPARE(store.Received(M_REPLY_FAIL).size(), method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE ? 1 : 0);
    QCOMPARE(Status(store), before);
}

// One rack for the whole table: building one per row would take longer than
// the answers.
void tst_ChannelMapperPatchBay::newSubscribersGetEveryListedValue()
{
    const QVector<QPair<int, int>> rows = {
        {0, 384},  {3, 384},  {4, 128},   {5, 768},   {6, 2},     {7, 2},     {8, 5},     {9, 5},     {10, 1},
        {137, 1},  {138, 1},  {139, 1},   {140, 96},  {141, 384}, {142, 384}, {143, 384}, {145, 384}, {146, 1536},
        {147, 96}, {148, 96}, {149, 120}, {150, 192}, {151, 96},  {154, 18},  {156, 96},  {157, 192}, {161, 18},
        {163, 96}, {164, 96}, {165, 3},   {166, 1},   {229, 1},   {230, 64},  {241, 64},  {242, 1},   {243, 1},
        {244, 1},  {246, 1},  {309, 1},   {310, 1},   {325, 1},   {326, 1},   {341, 1},   {342, 48},  {344, 192},
        {345, 12}, {346, 1},  {347, 1},   {358, 1},   {359, 1},   {360, 19},  {371, 19},  {372, 1},   {383, 1}};
    cMessageRecorder surface("Surface");
    for (const auto& row : rows)
    {
        const UWORD method = UWORD(PARAMETER + row.first);
        surface.Subscribe(Mapper(), method);
        mRouter->DeliverPending();
        const QVector<QByteArray> values = surface.Received(method);
        QVERIFY2(values.size() == 1, qPrintable(QString::number(row.first)));
        QVERIFY2(values[0].size() == row.second, qPrintable(QString::number(row.first)));
    }
    QCOMPARE(surface.Received(PARAMETER + 9)[0], Bytes({0, 1, 0, 128, 0}));
    QCOMPARE(surface.Received(PARAMETER + 360)[0], QByteArray("Talkback Group 1\0\0\0", 19));
    QCOMPARE(surface.Received(PARAMETER + 4)[0], QByteArray(128, '\0'));
}

void tst_ChannelMapperPatchBay::commandsHaveNoValueForNewSubscribers()
{
    cMessageRecorder surface("Surface");
    for (UWORD parameter : {245, 384, 386, 389})
    {
        surface.Subscribe(Mapper(), UWORD(PARAMETER + parameter));
    }
    // A value that exists arrives after them.
    surface.Subscribe(Mapper(), PARAMETER + cMapper::TALK);
    mRouter->DeliverPending();
    QCOMPARE(surface.Received(PARAMETER + cMapper::TALK).size(), 1);
    QCOMPARE(surface.mReceived.size(), 1);
    QCOMPARE(mTraces->CountErrors("UpdateNewObject needs overloading"), 4);
}

CZ_TEST_GUILESS_MAIN(tst_ChannelMapperPatchBay)
#include "tst_ChannelMapperPatchBay.moc"
