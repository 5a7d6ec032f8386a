#include "PatchBayTestTools.h"
#include "TestMain.h"

// The patch as one status: stored, recalled under the recall filters, merged
// into a stored scene, and the values new subscribers get.
class tst_ChannelMapperStatus : public cPatchBayTestBase
{
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void signalGeneratorKeepsItsExternalInputThroughARecall();
    void stereoMixTravelsAsOneKey();
    void extractFiltersApplyOnlyTheNamedSections();
    void oldTalkToPAFLEntriesBecomePairs();
    void statusRoundTripChangesNothing();
    void trackingReplacesOnlyTheChangedEntries();
    void updateFilterTakesWholeSectionsLive();
    void everythingRecallSafeLeavesTheStatusUnapplied();
    void firstVersionStatusClearsTheDynamicsInputs();
    void fourthVersionIndexBeyondTheGroupsActivatesNone();
    void shortStatusesAreRefused_data();
    void shortStatusesAreRefused();
    void newSubscribersGetEveryListedValue();
    void commandsHaveNoValueForNewSubscribers();
};

void tst_ChannelMapperStatus::signalGeneratorKeepsItsExternalInputThroughARecall()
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

void tst_ChannelMapperStatus::stereoMixTravelsAsOneKey()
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

void tst_ChannelMapperStatus::extractFiltersApplyOnlyTheNamedSections()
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

void tst_ChannelMapperStatus::oldTalkToPAFLEntriesBecomePairs()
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

void tst_ChannelMapperStatus::statusRoundTripChangesNothing()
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

void tst_ChannelMapperStatus::trackingReplacesOnlyTheChangedEntries()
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

void tst_ChannelMapperStatus::updateFilterTakesWholeSectionsLive()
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

void tst_ChannelMapperStatus::everythingRecallSafeLeavesTheStatusUnapplied()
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

void tst_ChannelMapperStatus::fourthVersionIndexBeyondTheGroupsActivatesNone()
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

void tst_ChannelMapperStatus::firstVersionStatusClearsTheDynamicsInputs()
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

void tst_ChannelMapperStatus::shortStatusesAreRefused_data()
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

void tst_ChannelMapperStatus::shortStatusesAreRefused()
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
void tst_ChannelMapperStatus::newSubscribersGetEveryListedValue()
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

void tst_ChannelMapperStatus::commandsHaveNoValueForNewSubscribers()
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

CZ_TEST_GUILESS_MAIN(tst_ChannelMapperStatus)
#include "tst_ChannelMapperStatus.moc"
