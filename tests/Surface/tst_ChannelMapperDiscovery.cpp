#include "QZTCommon/PortBSocketType.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "Surface/Core/ChannelMapperDiscovery.h"

#include "RecordingBuilder.h"
#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
constexpr int NO_UPDATE = -2;
constexpr int ALL_INPUTS = -1;

struct sHookCall
{
    bool mAbout;
    int mEvent;
    int mIndex;
    int mStripType;
};

// The mirror with hooks that only note what they are told.
class cRecordingMirror : public cChannelMapperDiscovery
{
public:
    cRecordingMirror(cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                     cPortBSocketType** socketTypes)
        : cChannelMapperDiscovery("Channel Mapper Discovery", nullptr, surfaceStatus, rackStatus, socketTypes)
    {
    }
    void VirtualSoundCheckUpdated() override { mUpdates.append(ALL_INPUTS); }
    void VirtualSoundCheckUpdated(UBYTE input) override { mUpdates.append(input); }
    void AboutToChangeSource(ePatchEvent event, sAudioSource*, UWORD index, eChannelStripType stripType) override
    {
        mHooks.append({true, event, index, int(stripType)});
    }
    void HaveChangedSource(ePatchEvent event, sAudioSource*, UWORD index, eChannelStripType stripType) override
    {
        mHooks.append({false, event, index, int(stripType)});
    }

    QVector<sHookCall> mHooks;
    QVector<int> mUpdates;
};
} // namespace

class tst_ChannelMapperDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyRackTableIsLinkedTwoWay_data();
    void everyRackTableIsLinkedTwoWay();
    void idleSlotChangeIsSilentUntilItBecomesActive();
    void stereoRightInputFollowsTheLeft();
    void activationOfASlotWithTheSameSourceIsSilent();
    void virtualSoundCheckSettingsFollowTheRack();
    void shortSettingMessagesAreRefused_data();
    void shortSettingMessagesAreRefused();
    void sourceQuestions_data();
    void sourceQuestions();
    void channelQuestionsFollowThePatch();
    void newSubscriberOfTheFarEndGetsItAtOnce();

private:
    static constexpr UWORD INPUT_SOURCE_A = 0x1000;
    static constexpr UWORD ACTIVE_SOURCES = 0x1004;
    static constexpr UWORD VIRTUAL_PATCH = 0x1005;
    static constexpr UWORD VIRTUAL_FIRST = 0x1006;
    static constexpr UWORD VIRTUAL_END = 0x1007;
    static constexpr UWORD VIRTUAL_INPUT = 0x1008;
    static constexpr UWORD VIRTUAL_MODE = 0x1088;
    static constexpr UWORD MONO_GROUP_EXTERNAL_INPUTS = 0x109A;

    static cTVNetMessage TableMessage(UWORD method, int entries, int index, sAudioSource source)
    {
        cTVNetMessage message(UWORD(entries * cChannelMapperDiscovery::ENTRY_SIZE));
        for (int i = 0; i < entries; ++i)
        {
            const sAudioSource entry = i == index ? source : sAudioSource();
            message.SetDataBufferUBYTE(UBYTE(entry.mSourceType), UWORD(i * 3));
            message.SetDataBufferUWORD(entry.mSourceNumber, UWORD(i * 3 + 1));
        }
        message.mMethod = method;
        message.mConnectionId = 0xFFFF;
        return message;
    }

    static cTVNetMessage ActiveSources(int input, eActiveInputSource source)
    {
        cTVNetMessage message(cChannelMapperBase::NUMBER_OF_INPUTS);
        message.mMethod = ACTIVE_SOURCES;
        message.mConnectionId = 0xFFFF;
        message.SetDataBufferUBYTE(UBYTE(source), UWORD(input));
        return message;
    }

    static cTVNetMessage ValueMessage(UWORD method, int length, UWORD value)
    {
        cTVNetMessage message{UWORD(length)};
        message.mMethod = method;
        message.mConnectionId = 0xFFFF;
        if (length == 2)
        {
            message.SetDataBufferUWORD(value, 0);
        }
        else if (length == 1)
        {
            message.SetDataBufferUBYTE(UBYTE(value), 0);
        }
        return message;
    }

    void Deliver(cTVNetMessage message) { mMirror->EntrypointMessage(message); }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    cRecordingBuilder* mBuilder = nullptr;
    std::unique_ptr<cQSnakeStatusManager> mSurfaceStatus;
    std::unique_ptr<cQSnakeStatusManager> mRackStatus;
    std::vector<std::unique_ptr<cPortBSocketType>> mSockets;
    std::unique_ptr<cRecordingMirror> mMirror;
    QStringList mMirrorLinks;
};

void tst_ChannelMapperDiscovery::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
    mSurfaceStatus =
        std::make_unique<cQSnakeStatusManager>(nullptr, cQSnakeStatusManager::SURFACE_QSNAKE, "Surface Status", 1);
    mRackStatus =
        std::make_unique<cQSnakeStatusManager>(nullptr, cQSnakeStatusManager::MIXRACK_QSNAKE, "Rack Status", 1);
    cPortBSocketType* sockets[cChannelMapperDiscovery::NUMBER_OF_SOCKET_SLOTS];
    mSockets.clear();
    for (int slot = 0; slot < cChannelMapperDiscovery::NUMBER_OF_SOCKET_SLOTS; ++slot)
    {
        const QByteArray name = QByteArray("Socket Types ") + QByteArray::number(slot);
        mSockets.push_back(std::make_unique<cPortBSocketType>(name.constData(), UBYTE(slot)));
        sockets[slot] = mSockets.back().get();
    }
    mMirror = std::make_unique<cRecordingMirror>(mSurfaceStatus.get(), mRackStatus.get(), sockets);
    mMirrorLinks = mBuilder->Links();
    mBuilder->mCommands.clear();
}

void tst_ChannelMapperDiscovery::cleanup()
{
    mMirror.reset();
    mSockets.clear();
    mRackStatus.reset();
    mSurfaceStatus.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_ChannelMapperDiscovery::everyRackTableIsLinkedTwoWay_data()
{
    QTest::addColumn<int>("rack");
    QTest::addColumn<int>("mirror");
    QTest::newRow("source A") << 0x1000 << 0x1000;
    QTest::newRow("active sources") << 0x1004 << 0x1004;
    QTest::newRow("end channel") << 0x1007 << 0x1007;
    QTest::newRow("input 0 virtual flag") << 0x100A << 0x1008;
    QTest::newRow("input 127 virtual flag") << 0x1089 << 0x1087;
    QTest::newRow("virtual mode") << 0x108A << 0x1088;
    QTest::newRow("local outputs") << 0x108C << 0x1089;
    QTest::newRow("personal monitor outputs") << 0x1095 << 0x1092;
    QTest::newRow("group insert returns") << 0x109D << 0x1093;
    QTest::newRow("stereo matrix insert returns") << 0x10A3 << 0x1099;
    QTest::newRow("group external inputs") << 0x1096 << 0x109A;
    QTest::newRow("stereo matrix external inputs") << 0x109C << 0x10A0;
}

void tst_ChannelMapperDiscovery::everyRackTableIsLinkedTwoWay()
{
    QFETCH(int, rack);
    QFETCH(int, mirror);
    // Every parameter but the far-end connection, once each.
    QCOMPARE(mMirrorLinks.size(), 161);
    QCOMPARE(mMirrorLinks.filter("Discovery 0x10a1").size(), 0);
    const QString link =
        Describe("Channel Mapper", UWORD(rack), "Channel Mapper Discovery", UWORD(mirror), true, true, false);
    QCOMPARE(mMirrorLinks.count(link), 1);
    // The per-input flags are linked in input order, after the range.
    QCOMPARE(
        mMirrorLinks.indexOf(Describe("Channel Mapper", 0x100A, "Channel Mapper Discovery", 0x1008, true, true, false)),
        8);
}

void tst_ChannelMapperDiscovery::idleSlotChangeIsSilentUntilItBecomesActive()
{
    Deliver(TableMessage(INPUT_SOURCE_A + 1, 128, 5, sAudioSource(SOURCE_GVNX_INPUT, 2)));
    QVERIFY(mMirror->mHooks.isEmpty());
    QCOMPARE(mMirror->GetActiveInputChannelSource(5), sAudioSource());

    Deliver(ActiveSources(5, ACTIVE_INPUT_SOURCE_B));
    QCOMPARE(mMirror->mHooks.size(), 2);
    QVERIFY(mMirror->mHooks[0].mAbout);
    QCOMPARE(mMirror->mHooks[0].mEvent, int(PATCH_INPUT_SOURCE_A));
    QCOMPARE(mMirror->mHooks[0].mIndex, 5);
    QCOMPARE(mMirror->mHooks[0].mStripType, int(NO_CHANNEL));
    QVERIFY(!mMirror->mHooks[1].mAbout);
    QCOMPARE(mMirror->mHooks[1].mEvent, int(PATCH_INPUT_SOURCE_B));
    QCOMPARE(mMirror->GetActiveInputChannelSource(5), sAudioSource(SOURCE_GVNX_INPUT, 2));

    // Now live, a change of B is announced around its store.
    mMirror->mHooks.clear();
    Deliver(TableMessage(INPUT_SOURCE_A + 1, 128, 5, sAudioSource(SOURCE_GVNX_INPUT, 3)));
    QCOMPARE(mMirror->mHooks.size(), 2);
    QCOMPARE(mMirror->mHooks[0].mEvent, int(PATCH_INPUT_SOURCE_B));
    QCOMPARE(mMirror->mHooks[1].mEvent, int(PATCH_INPUT_SOURCE_B));
}

void tst_ChannelMapperDiscovery::stereoRightInputFollowsTheLeft()
{
    sInputConfigurationSettings inputs;
    inputs.mIPStereoConfigurationData.mStereo[2] = 1;
    mMirror->NewInputConfiguration(inputs);
    Deliver(TableMessage(INPUT_SOURCE_A + 2, 128, 5, sAudioSource(SOURCE_GVNX_INPUT, 2)));
    Deliver(ActiveSources(5, ACTIVE_INPUT_SOURCE_C));
    QVERIFY(mMirror->mHooks.isEmpty());
    QCOMPARE(mMirror->GetActiveInputChannelSource(5), sAudioSource());
}

void tst_ChannelMapperDiscovery::activationOfASlotWithTheSameSourceIsSilent()
{
    Deliver(ActiveSources(7, ACTIVE_INPUT_SOURCE_D));
    QVERIFY(mMirror->mHooks.isEmpty());
    QVERIFY(mMirror->IsInputChannelSourceActive(7, ACTIVE_INPUT_SOURCE_D));
}

void tst_ChannelMapperDiscovery::virtualSoundCheckSettingsFollowTheRack()
{
    cMessageRecorder listener("Mirror Listener");
    listener.Subscribe(*mMirror, VIRTUAL_FIRST, false);
    mRouter->DeliverPending();

    Deliver(ValueMessage(VIRTUAL_FIRST, 2, 3));
    Deliver(ValueMessage(VIRTUAL_END, 2, 0x0120));
    Deliver(ValueMessage(VIRTUAL_MODE, 1, VirtualSoundCheckOn));
    Deliver(ValueMessage(UWORD(VIRTUAL_INPUT + 9), 1, 0));
    Deliver(TableMessage(VIRTUAL_PATCH, 128, 4, sAudioSource(SOURCE_VIRTUAL_SOUND_CHECK, 10)));
    mRouter->DeliverPending();

    QCOMPARE(int(mMirror->GetVirtualSoundCheckStart()), 2);
    QCOMPARE(int(mMirror->GetVirtualSoundCheckEnd()), 0x20);
    QCOMPARE(mMirror->GetVirtualSoundCheckMode(), VirtualSoundCheckOn);
    QVERIFY(!mMirror->IsVirtualInputFlagSet(9));
    QVERIFY(mMirror->IsVirtualInputFlagSet(4));
    QCOMPARE(mMirror->mUpdates, QVector<int>({ALL_INPUTS, ALL_INPUTS, ALL_INPUTS, 9, 4}));
    QCOMPARE(mMirror->mHooks.size(), 2);
    QCOMPARE(mMirror->mHooks[0].mEvent, int(PATCH_VIRTUAL_SOUND_CHECK));
    QVERIFY(mMirror->VirtualInputActive(4));
    QCOMPARE(listener.mReceived.size(), 1);
}

void tst_ChannelMapperDiscovery::shortSettingMessagesAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("length");
    QTest::newRow("first channel") << int(VIRTUAL_FIRST) << 1;
    QTest::newRow("end channel") << int(VIRTUAL_END) << 0;
    QTest::newRow("input flag") << int(VIRTUAL_INPUT + 3) << 0;
    QTest::newRow("mode") << int(VIRTUAL_MODE) << 0;
    QTest::newRow("virtual patch") << int(VIRTUAL_PATCH) << 127 * 3;
}

void tst_ChannelMapperDiscovery::shortSettingMessagesAreRefused()
{
    QFETCH(int, method);
    QFETCH(int, length);
    cMessageRecorder listener("Mirror Listener");
    listener.Subscribe(*mMirror, UWORD(method), false);
    mRouter->DeliverPending();
    cTVNetMessage message = TableMessage(VIRTUAL_PATCH, 128, 127, sAudioSource(SOURCE_VIRTUAL_SOUND_CHECK, 1));
    message.mMethod = UWORD(method);
    message.SetLength(UWORD(length));
    Deliver(message);
    QCOMPARE(mTraces->CountErrors("too short"), 1);
    QVERIFY(mMirror->mUpdates.isEmpty());
    QCOMPARE(int(mMirror->GetVirtualSoundCheckStart()), 0);
    QCOMPARE(int(mMirror->GetVirtualSoundCheckEnd()), 128);

    // A later whole message reaches the listener, the short one never did.
    Deliver(ValueMessage(UWORD(method), method == VIRTUAL_PATCH ? 0 : (method < VIRTUAL_INPUT ? 2 : 1), 1));
    if (method == VIRTUAL_PATCH)
    {
        Deliver(TableMessage(VIRTUAL_PATCH, 128, 0, sAudioSource()));
    }
    mRouter->DeliverPending();
    QCOMPARE(listener.mReceived.size(), 1);
}

void tst_ChannelMapperDiscovery::sourceQuestions_data()
{
    QTest::addColumn<int>("farEnd");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("micPre");
    QTest::addColumn<bool>("srcBypass");
    // Rack slot 1 socket 5 is a mic preamp, socket 6 digital; surface slot 1
    // (channel 0 at 44) and slot 2 (channel 1 at 173) likewise.
    QTest::newRow("rack local mic") << 0 << int(SOURCE_RERIDODO_INPUT) << 63 << true << false;
    QTest::newRow("rack local line") << 0 << int(SOURCE_RERIDODO_INPUT) << 64 << false << false;
    QTest::newRow("slot 1 mic, not the far end") << 1 << int(SOURCE_IO_MODULE_1_INPUT) << 5 << true << false;
    QTest::newRow("slot 1 digital") << 1 << int(SOURCE_IO_MODULE_1_INPUT) << 6 << false << true;
    QTest::newRow("slot 1 socket beyond the slot") << 1 << int(SOURCE_IO_MODULE_1_INPUT) << 0x85 << false << false;
    QTest::newRow("surface local mic through the far end") << 2 << int(SOURCE_IO_MODULE_1_INPUT) << 5 << true << false;
    QTest::newRow("surface digital input") << 2 << int(SOURCE_IO_MODULE_1_INPUT) << 9 << false << false;
    QTest::newRow("network port not the far end") << 2 << int(SOURCE_GVNX_INPUT) << 3 << false << false;
    QTest::newRow("surface expander analogue") << 1 << int(SOURCE_GVNX_INPUT) << 12 << true << false;
    QTest::newRow("surface expander digital") << 1 << int(SOURCE_GVNX_INPUT) << 13 << false << true;
    QTest::newRow("surface slot 1 mic") << 1 << int(SOURCE_GVNX_INPUT) << 44 << true << false;
    QTest::newRow("surface slot 2 digital") << 1 << int(SOURCE_GVNX_INPUT) << 173 << false << true;
    QTest::newRow("beyond the surface") << 1 << int(SOURCE_GVNX_INPUT) << 300 << false << false;
    QTest::newRow("rack expander analogue") << 0 << int(SOURCE_QSNAKE_1_INPUT) << 2 << true << false;
    QTest::newRow("rack expander digital") << 0 << int(SOURCE_QSNAKE_2_INPUT) << 3 << false << true;
    QTest::newRow("no source") << 1 << int(SOURCE_MUTED_CHANNEL) << 0 << false << false;
}

void tst_ChannelMapperDiscovery::sourceQuestions()
{
    QFETCH(int, farEnd);
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(bool, micPre);
    QFETCH(bool, srcBypass);
    mSockets[0]->SetSocketType(5, 2);
    mSockets[0]->SetSocketType(6, 1);
    mSockets[3]->SetSocketType(0, 3);
    mSockets[4]->SetSocketType(1, 1);
    mSurfaceStatus->SetInputCard(sAudioSource(SOURCE_GVNX_INPUT, 12), true, false);
    mSurfaceStatus->SetInputCard(sAudioSource(SOURCE_GVNX_INPUT, 13), false, true);
    mRackStatus->SetInputCard(sAudioSource(SOURCE_QSNAKE_1_INPUT, 2), true, false);
    mRackStatus->SetInputCard(sAudioSource(SOURCE_QSNAKE_2_INPUT, 3), false, true);
    mMirror->FarEndGigaVNXIdChanged(eGigaVNXConnection(farEnd));
    const sAudioSource source{eAudioSourceType(type), UWORD(number)};
    QCOMPARE(mMirror->HasAudioSourceGotMicPre(source), micPre);
    QCOMPARE(mMirror->HasAudioSourceGotSRCBypass(source), srcBypass);
    QCOMPARE(cChannelMapperDiscovery::HasAudioSourceGotTrim(source), type != SOURCE_MUTED_CHANNEL);
}

void tst_ChannelMapperDiscovery::channelQuestionsFollowThePatch()
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 4;
    mMirror->NewMixerConfiguration(config);
    Deliver(TableMessage(INPUT_SOURCE_A, 128, 3, sAudioSource(SOURCE_RERIDODO_INPUT, 1)));
    Deliver(TableMessage(MONO_GROUP_EXTERNAL_INPUTS, 64, 2, sAudioSource(SOURCE_RERIDODO_INPUT, 7)));

    QVERIFY(mMirror->HasChannelGotMicPre(AUDIO_CHANNEL_TYPE_INPUT, 3));
    QVERIFY(!mMirror->HasChannelGotMicPre(AUDIO_CHANNEL_TYPE_INPUT, 4));
    QVERIFY(!mMirror->HasChannelGotMicPre(AUDIO_CHANNEL_TYPE_INPUT, 200));
    QVERIFY(mMirror->HasChannelGotMicPre(AUDIO_CHANNEL_TYPE_MIX, 2));
    QVERIFY(!mMirror->HasChannelGotMicPre(AUDIO_CHANNEL_TYPE_MIX, 1));
    QVERIFY(!mMirror->HasChannelGotMicPre(AUDIO_CHANNEL_TYPE_MIX, 40));
    QVERIFY(!mMirror->HasChannelGotMicPre(AUDIO_CHANNEL_TYPE_FX_RETURN, 3));
    QVERIFY(mMirror->HasChannelGotTrim(AUDIO_CHANNEL_TYPE_INPUT, 3));
    QVERIFY(mMirror->HasChannelGotTrim(AUDIO_CHANNEL_TYPE_MIX, 2));
    QVERIFY(!mMirror->HasChannelGotTrim(AUDIO_CHANNEL_TYPE_INPUT, 200));

    // While input 3 plays back from the virtual sound-check it has no preamp,
    // and without its flag its trim follows the playback patch.
    Deliver(ValueMessage(VIRTUAL_MODE, 1, VirtualSoundCheckOn));
    Deliver(TableMessage(VIRTUAL_PATCH, 128, 3, sAudioSource(SOURCE_VIRTUAL_SOUND_CHECK, 3)));
    QVERIFY(!mMirror->HasChannelGotMicPre(AUDIO_CHANNEL_TYPE_INPUT, 3));
    Deliver(ValueMessage(UWORD(VIRTUAL_INPUT + 4), 1, 0));
    QVERIFY(!mMirror->HasChannelGotTrim(AUDIO_CHANNEL_TYPE_INPUT, 4));
    Deliver(TableMessage(VIRTUAL_PATCH, 128, 4, sAudioSource(SOURCE_VIRTUAL_SOUND_CHECK, 4)));
    QVERIFY(mMirror->HasChannelGotTrim(AUDIO_CHANNEL_TYPE_INPUT, 4));
}

void tst_ChannelMapperDiscovery::newSubscriberOfTheFarEndGetsItAtOnce()
{
    mMirror->FarEndGigaVNXIdChanged(GIGAVNX_PORT_3);
    cMessageRecorder listener("Mirror Listener");
    listener.Subscribe(*mMirror, cChannelMapperDiscovery::FAR_END_METHOD, true);
    mRouter->DeliverPending();
    QCOMPARE(listener.mReceived.size(), 1);
    QCOMPARE(listener.mReceived[0].GetLength(), UWORD(1));
    QCOMPARE(int(listener.mReceived[0].GetDataBufferUBYTE(0)), int(GIGAVNX_PORT_3));
}

CZ_TEST_GUILESS_MAIN(tst_ChannelMapperDiscovery)
#include "tst_ChannelMapperDiscovery.moc"
