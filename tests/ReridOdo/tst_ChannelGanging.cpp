#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/ChannelGangingMaster.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemMethods.h"

#include "../RecordingBuilder.h"
#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace
{
constexpr int EMPTY = sChannelGang::EMPTY;

// A gang's parameter message: strip type, 16 members, 13 attributes.
QByteArray GangMessage(int type, std::initializer_list<int> members, std::initializer_list<int> onAttributes)
{
    QByteArray data(cChannelGangingBase::MESSAGE_LENGTH, '\0');
    data[0] = char(type);
    for (int slot = 0; slot < sChannelGang::NUMBER_OF_MEMBERS; ++slot)
    {
        data[1 + slot] = char(EMPTY);
    }
    int slot = 0;
    for (int member : members)
    {
        data[1 + slot++] = char(member);
    }
    for (int attribute : onAttributes)
    {
        data[17 + attribute] = 1;
    }
    return data;
}

sMixerConfigurationSettings StereoAuxConfiguration()
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoAuxes = 2;
    config.mNumberOfStereoAuxes = 4;
    config.mMainMixMode = MAIN_MIX_MODE_LR;
    config.mNumberOfPAFL = 1;
    return config;
}

QString Link(const QString& source, const QString& destination, int method, bool sync)
{
    return Describe(source, UWORD(method), destination, UWORD(method), sync, true, false);
}
} // namespace

// "Channel Ganging" in the rack's audio core: the gangs it keeps, the links it
// queues between the members' blocks and the input mixer settings it copies.
class tst_ChannelGanging : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshStorageHoldsEmptyGangsWithFaderAndMute();
    void inputGangLinksTrimAndPEQFromTheLeader();
    void rightHalfOfAStereoPairIsDroppedAndEveryoneIsTold();
    void membersPastTheInputsAreReadByTheirLowBits();
    void stereoAuxGangLinksTheLeftBlocks();
    void linkingCopiesTheLeadersFader();
    void gangedInputsFollowTheTiedSettings();
    void untiedSettingsAndFadingPansStayWithTheInput();
    void preventingLinksRemovesAndRestoresThem();
    void statusRoundTripsAndRepeatsChangeNothing();
    void otherStatusVersionsAndShortMessagesAreRefused();

private:
    static constexpr UWORD P = 0x1000;
    // Gang attributes.
    static constexpr int TRIM = 0;
    static constexpr int PEQ = 4;
    static constexpr int FADER = 9;

    cChannelGangingMaster& Ganging() { return *mRack->mCore->GetChannelGangingMaster(); }
    cInputMixer& Mixer() { return *mRack->mCore->GetInputMixer()->GetInputMixer(); }
    void Send(cNetObject& target, UWORD method, const QByteArray& data)
    {
        mRecorder->Send(target, method, data);
        mRouter->DeliverPending();
    }
    void Send(UWORD method, const QByteArray& data) { Send(Ganging(), method, data); }
    QByteArray Status()
    {
        mRecorder->mReceived.clear();
        Send(M_ALL_GET_CURRENT_STORE, QByteArray());
        const QVector<QByteArray> replies = mRecorder->Received(M_REPLY_OK);
        return replies.isEmpty() ? QByteArray() : replies.last();
    }
    // Blocks still to come are stood in for by plain objects of their names.
    void Provide(const char* name)
    {
        if (!gRegistryRouter->FindLocalObject(name))
        {
            mStandIns.push_back(std::make_unique<cMessageRecorder>(name));
        }
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    cSystemBuilder* mPreviousBuilder = nullptr;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cMessageRecorder> mRecorder;
    std::vector<std::unique_ptr<cMessageRecorder>> mStandIns;
};

void tst_ChannelGanging::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mBuilder = std::make_unique<cRecordingBuilder>();
    mPreviousBuilder = gSystemBuilder;
    gSystemBuilder = mBuilder.get();
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    mBuilder->mCommands.clear();
    mTraces->Clear();
}

void tst_ChannelGanging::cleanup()
{
    mStandIns.clear();
    mRecorder.reset();
    mRack.reset();
    gSystemBuilder = mPreviousBuilder;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_ChannelGanging::freshStorageHoldsEmptyGangsWithFaderAndMute()
{
    const QByteArray status = Status();
    QCOMPARE(status.size(), cChannelGangingBase::STATUS_LENGTH);
    for (int gang = 0; gang < cChannelGangingBase::NUMBER_OF_GANGS; ++gang)
    {
        QCOMPARE(status.mid(1 + 30 * gang, 30), GangMessage(0, {}, {FADER, FADER + 1}));
    }
    QVERIFY(!Ganging().IsInputInGang(0));
    QVERIFY(Ganging().GetGang(16) == nullptr);
    QCOMPARE(mTraces->CountErrors("GangNumber - out-of-bounds"), 1);
}

void tst_ChannelGanging::inputGangLinksTrimAndPEQFromTheLeader()
{
    for (const char* name :
         {"Parametric EQ, Input Channel 04", "Parametric EQ, Input Channel 06", "Parametric EQ, Input Channel 10"})
    {
        Provide(name);
    }
    Send(P + 2, GangMessage(INPUT_CHANNEL, {3, 5, 9}, {TRIM, PEQ}));
    QStringList expected;
    for (const QString member : {"06", "10"})
    {
        expected +=
            Link("Digital Attenuator Input Channel 04", "Digital Attenuator Input Channel " + member, 0x1000, true);
        for (int method = 0x1003; method <= 0x1006; ++method)
        {
            expected +=
                Link("Parametric EQ, Input Channel 04", "Parametric EQ, Input Channel " + member, method, false);
        }
        expected += Link("Parametric EQ, Input Channel 04", "Parametric EQ, Input Channel " + member, 0x1001, true);
    }
    QCOMPARE(mBuilder->Links(), expected);
    QVERIFY(Ganging().IsInputInGang(9));
    QCOMPARE(int(Ganging().GetInputGangNumber(5)), 2);
}

void tst_ChannelGanging::rightHalfOfAStereoPairIsDroppedAndEveryoneIsTold()
{
    sIPStereoConfigurationData stereo;
    stereo.mStereo[3] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    cMessageRecorder other("Other");
    other.Subscribe(Ganging(), P + 4, false);
    mRecorder->Subscribe(Ganging(), P + 4, false);
    mRouter->DeliverPending();

    const QByteArray sent = GangMessage(INPUT_CHANNEL, {2, 7, 11}, {FADER});
    Send(P + 4, sent);
    QByteArray corrected = sent;
    corrected[2] = char(EMPTY);
    // The sender learns the corrected gang; the others get it and then the
    // message as it was sent.
    QCOMPARE(mRecorder->Received(P + 4), QVector<QByteArray>{corrected});
    QCOMPARE(other.Received(P + 4), (QVector<QByteArray>{corrected, sent}));
    QCOMPARE(int(Ganging().GetGang(4)->mMembers[1]), EMPTY);
    QVERIFY(!Ganging().IsInputInGang(7));
}

void tst_ChannelGanging::membersPastTheInputsAreReadByTheirLowBits()
{
    sIPStereoConfigurationData stereo;
    stereo.mStereo[3] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    mBuilder->mCommands.clear();
    // 135 names input 7 (the right half of pair 3), 200 names input 72.
    Send(P + 1, GangMessage(INPUT_CHANNEL, {0, 135, 200}, {TRIM}));
    QCOMPARE(int(Ganging().GetGang(1)->mMembers[1]), EMPTY);
    QCOMPARE(int(Ganging().GetGang(1)->mMembers[2]), 200);
    QCOMPARE(mBuilder->Links(), QStringList{Link("Digital Attenuator Input Channel 01",
                                                 "Digital Attenuator Input Channel 73", 0x1000, true)});
}

void tst_ChannelGanging::stereoAuxGangLinksTheLeftBlocks()
{
    mRack->SendMixerConfiguration(StereoAuxConfiguration());
    mBuilder->mCommands.clear();
    Send(P + 5, GangMessage(STEREO_AUX_CHANNEL, {0, 2}, {TRIM}));
    QCOMPARE(mBuilder->Links(), QStringList{Link("Digital Attenuator, Stereo Aux Channel 01 Left",
                                                 "Digital Attenuator, Stereo Aux Channel 03 Left", 0x1000, true)});
    // A leader the configuration no longer has gives way to the next member.
    Send(P + 6, GangMessage(STEREO_AUX_CHANNEL, {7, 1, 3}, {TRIM}));
    QCOMPARE(mBuilder->Links().mid(1),
             QStringList{Link("Digital Attenuator, Stereo Aux Channel 02 Left",
                              "Digital Attenuator, Stereo Aux Channel 04 Left", 0x1000, true)});
}

void tst_ChannelGanging::linkingCopiesTheLeadersFader()
{
    Send(Mixer(), cInputMixer::MAIN_GAIN + 10, QByteArray::fromHex("5800"));
    Send(P + 0, GangMessage(INPUT_CHANNEL, {10, 12}, {FADER}));
    QCOMPARE(int(Mixer().GetInputAttributes(12).mMainGain.mCurrent), int(UWORDToGain(0x5800)));
}

void tst_ChannelGanging::gangedInputsFollowTheTiedSettings()
{
    Send(P + 0, GangMessage(INPUT_CHANNEL, {2, 4, 6}, {FADER, FADER + 1, FADER + 2, FADER + 3}));
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), cInputMixer::MAIN_GAIN + 4, false);
    other.Subscribe(Mixer(), cInputMixer::MUTE + 2, false);
    other.Subscribe(Mixer(), cInputMixer::AUX_ON + 2 * 64 + 3, false);
    mRouter->DeliverPending();

    Send(Mixer(), cInputMixer::MAIN_GAIN + 2, QByteArray::fromHex("70000000"));
    Send(Mixer(), cInputMixer::MUTE + 4, QByteArray(1, 1));
    // Fresh inputs send to every aux: the gang turns them off together.
    Send(Mixer(), cInputMixer::AUX_ON + 6 * 64 + 3, QByteArray(1, 0));
    Send(Mixer(), cInputMixer::IN_DCA_GROUP + 2 * 32 + 5, QByteArray(1, 1));
    Send(Mixer(), cInputMixer::IMAGE_CONTROL_1 + 6, QByteArray::fromHex("000a"));
    for (UBYTE input : {UBYTE(2), UBYTE(4), UBYTE(6)})
    {
        const cMixer::sInputAttributes& a = Mixer().GetInputAttributes(input);
        QCOMPARE(int(a.mMainGain.mCurrent), int(UWORDToGain(0x7000)));
        QCOMPARE(int(a.mMute), 1);
        QCOMPARE(int(a.mAuxOn[3]), 0);
        QCOMPARE(int(a.mInDCAGroup[5]), 1);
        QCOMPARE(int(a.mImageControl1.mCurrent), 10 << 8);
    }
    const cMixer::sInputAttributes& outside = Mixer().GetInputAttributes(3);
    QCOMPARE(int(outside.mMute), 0);
    QCOMPARE(int(outside.mAuxOn[3]), 1);
    // Members are told on their own parameters, a gain with its fade time.
    QCOMPARE(other.Received(cInputMixer::MAIN_GAIN + 4), QVector<QByteArray>{QByteArray::fromHex("70000000")});
    QCOMPARE(other.Received(cInputMixer::MUTE + 2), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(other.Received(cInputMixer::AUX_ON + 2 * 64 + 3), QVector<QByteArray>{QByteArray(1, 0)});
}

void tst_ChannelGanging::untiedSettingsAndFadingPansStayWithTheInput()
{
    Send(P + 0, GangMessage(INPUT_CHANNEL, {2, 4}, {FADER + 2}));
    Send(Mixer(), cInputMixer::MAIN_GAIN + 2, QByteArray::fromHex("7000"));
    Send(Mixer(), cInputMixer::MUTE + 2, QByteArray(1, 1));
    Send(Mixer(), cInputMixer::IMAGE_CONTROL_1 + 2, QByteArray::fromHex("0025000a0032"));
    const cMixer::sInputAttributes& member = Mixer().GetInputAttributes(4);
    QCOMPARE(int(member.mMute), 0);
    QVERIFY(member.mMainGain.mCurrent != UWORDToGain(0x7000));
    QCOMPARE(int(member.mImageControl1.mTarget), 37 << 8);
    // Without a fade the pan is tied.
    Send(Mixer(), cInputMixer::IMAGE_CONTROL_1 + 2, QByteArray::fromHex("0014"));
    QCOMPARE(int(member.mImageControl1.mCurrent), 20 << 8);
    // While linking is prevented nothing is passed on.
    Ganging().SetPreventGangLinking(true);
    Send(Mixer(), cInputMixer::IMAGE_CONTROL_1 + 2, QByteArray::fromHex("0030"));
    QCOMPARE(int(member.mImageControl1.mCurrent), 20 << 8);
}

void tst_ChannelGanging::preventingLinksRemovesAndRestoresThem()
{
    Send(P + 7, GangMessage(INPUT_CHANNEL, {1, 2}, {TRIM}));
    mBuilder->mCommands.clear();
    Ganging().SetPreventGangLinking(true);
    Ganging().SetPreventGangLinking(true);
    QCOMPARE(mBuilder->Links(), QStringList{Describe("Digital Attenuator Input Channel 02", 0x1000,
                                                     "Digital Attenuator Input Channel 03", 0x1000, true, true, true)});
    QVERIFY(!Ganging().IsInputInGang(2));
    Ganging().SetPreventGangLinking(false);
    QCOMPARE(mBuilder->Links().mid(1), QStringList{Link("Digital Attenuator Input Channel 02",
                                                        "Digital Attenuator Input Channel 03", 0x1000, true)});
}

void tst_ChannelGanging::statusRoundTripsAndRepeatsChangeNothing()
{
    Send(P + 9, GangMessage(INPUT_CHANNEL, {20, 21, 30}, {TRIM, 7, FADER}));
    const QByteArray first = Status();
    QCOMPARE(first.mid(1 + 30 * 9, 30), GangMessage(INPUT_CHANNEL, {20, 21, 30}, {TRIM, 7, FADER}));

    QByteArray other = first;
    other.replace(1 + 30 * 9, 30, GangMessage(0, {}, {FADER, FADER + 1}));
    Send(M_ALL_SET_CURRENT_STORE, other);
    QCOMPARE(Status(), other);
    Send(M_ALL_SET_CURRENT_STORE, first);
    QCOMPARE(Status(), first);

    // The same status again unlinks, links and informs nothing.
    mRecorder->Subscribe(Ganging(), P + 9, false);
    mRouter->DeliverPending();
    mBuilder->mCommands.clear();
    mRecorder->mReceived.clear();
    Send(M_ALL_SET_CURRENT_STORE, first);
    Send(M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->mReceived.size(), 1);
    QVERIFY(mBuilder->mCommands.isEmpty());

    // A recall-safe gang store keeps its gangs.
    Ganging().SetRecallFilter(true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, other);
    QCOMPARE(Status(), first);
}

void tst_ChannelGanging::otherStatusVersionsAndShortMessagesAreRefused()
{
    QByteArray status = Status();
    status.replace(1, 30, GangMessage(INPUT_CHANNEL, {1, 2}, {TRIM}));
    QByteArray newer = status;
    newer[0] = 2;
    const QByteArray before = Status();
    Send(M_ALL_SET_CURRENT_STORE, newer);
    QCOMPARE(mTraces->CountErrors("Mismatched version numbers, V: 2 != CHANNEL_GANGING_VERSION: 1"), 1);
    Send(M_ALL_SET_CURRENT_STORE, status.left(200));
    Send(P + 3, GangMessage(INPUT_CHANNEL, {1, 2}, {TRIM}).left(20));
    QCOMPARE(Status(), before);
    QCOMPARE(mTraces->Errors().size(), 3);
}

CZ_TEST_GUILESS_MAIN(tst_ChannelGanging)
#include "tst_ChannelGanging.moc"
