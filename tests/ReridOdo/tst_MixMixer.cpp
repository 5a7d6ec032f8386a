#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/ChannelGangingMaster.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/FollowPanSettings.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/MixMixerDriver.h"
#include "ReridOdo/Core/PanLookup.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/SystemMethods.h"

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
// 2 mono groups, 1 stereo group, 1 mono FX send, 2 mono auxes, 1 stereo FX
// send, 1 stereo aux, LR, 1 PAFL pair, 1 mono and 1 stereo matrix.
sMixerConfigurationSettings ExampleConfiguration()
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 2;
    config.mNumberOfStereoGroups = 1;
    config.mNumberOfMonoFXSends = 1;
    config.mNumberOfMonoAuxes = 2;
    config.mNumberOfStereoFXSends = 1;
    config.mNumberOfStereoAuxes = 1;
    config.mMainMixMode = MAIN_MIX_MODE_LR;
    config.mNumberOfPAFL = 1;
    config.mNumberOfMonoMatrices = 1;
    config.mNumberOfStereoMatrices = 1;
    return config;
}

// Pan table entry i.
GAIN Pan(UBYTE i)
{
    GAIN left = 0;
    GAIN right = 0;
    cPanLookup::GetPanGains(left, right, i);
    return left;
}

struct sFollow
{
    eChannelStripType mType;
    UBYTE mNumber;
    bool mFollow;
    bool mInvert;
};

QByteArray FollowList(std::initializer_list<sFollow> entries)
{
    QByteArray list;
    for (const sFollow& entry : entries)
    {
        list += char(entry.mType);
        list += char(entry.mNumber);
        list += char(entry.mFollow ? 1 : 0);
        list += char(entry.mInvert ? 1 : 0);
    }
    return list;
}

// Buses 0 and 1 (mono groups 0 and 1) ganged with the given attributes.
QByteArray MonoGroupGang(std::initializer_list<int> attributes)
{
    QByteArray gang(30, '\0');
    gang[0] = char(MONO_GROUP_CHANNEL);
    for (int slot = 0; slot < 16; ++slot)
    {
        gang[1 + slot] = char(slot < 2 ? slot : 255);
    }
    for (int attribute : attributes)
    {
        gang[17 + attribute] = 1;
    }
    return gang;
}

constexpr int GANG_FADER = 9;
constexpr int GANG_PANS = 11;
constexpr int GANG_ROUTING = 12;

QByteArray SIPStatus(std::initializer_list<int> safeBuses, int version = 1)
{
    QByteArray status(1 + cMixMixer::NUMBER_OF_BUSES, '\0');
    status[0] = char(version);
    for (int bus : safeBuses)
    {
        status[1 + bus] = 1;
    }
    return status;
}
} // namespace

// "Mix Mixer" in the rack's audio core: its bus records and their layout by
// configuration, the send source indexes, the solo-in-place-safe status and
// the PAFL targets fed by "Main PAFL Gains".
class tst_MixMixer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exampleConfigurationLaysTheBusesOut();
    void surroundMainsPairWhenGanged();
    void freshLCRRecordsFeedTheCentre();
    void soloInPlaceSafeStatusRoundTrips();
    void soloInPlaceSafeStatusOfAnotherVersionIsIgnored();
    void configurationChangeKeepsSafesOfUnchangedBusesOnly();
    void pAFLTargetsFollowMainPAFLGains();
    void postSendsFollowTheMasterAndStereoSourcesDropSixdB();
    void mutedGroupKeepsOnlyItsPreMatrixSends();
    void mutedDCASilencesItsMembers();
    void unchangedMasterWritesNothing();
    void masterFadeMovesEveryFourthTick();
    void shortMessagesAreDropped();
    void sendPansUseThePanLawAndStayInsideTheRecord();
    void outputBalanceTouchesOnlyItsOwnPair();
    void gangedAuxesShareFaderAndMute();
    void midiEchoOfMasterMuteMainOnAndDCA();
    void newSubscribersGetEachFamilysValue_data();
    void newSubscribersGetEachFamilysValue();
    void mainImageFollowsModeAndSettings_data();
    void mainImageFollowsModeAndSettings();
    void imageReachesTheMainRoutes();
    void stereoGroupBalanceCoversBothHalves();
    void nonLFELevelLowersEveryFullRangeImageGain();
    void imageFadeMovesOnTheTick();
    void malformedImageMessagesAreRefused_data();
    void malformedImageMessagesAreRefused();
    void followPanMovesTheSendsOfGroups();
    void followPanRefusesSendPanMessages();
    void statusStoreLoadStoreIsAFixedPoint();
    void statusOfIndividualMainsLandsOnGangedMains();
    void safedMuteIsKeptByMethod14Only();
    void malformedStatusesChangeNothing_data();
    void malformedStatusesChangeNothing();
    void relativeUpdateMovesTheStoredLevelByTheLiveMove();
    void wedgeIEMAndAllBusSwitches();
    void gangedGroupsShareSendsAndPans();
    void dcaSendDeltaMovesEveryMembersSends();
    void midiSetAndRequestCheckTheirNumbers();
    void newConfigurationTellsSubscribersAndPlacesMonoGroups();
    void soloInPlaceSafeJoinsARunningSolo();
    void version1StatusTakesDefaultsForLaterFields();
    void sendPanFadesAreToldOnTheTick();

private:
    static constexpr UBYTE MONO_GROUP = 0;
    static constexpr UBYTE STEREO_GROUP = 2;
    static constexpr UBYTE MONO_AUX = 5;
    static constexpr UBYTE STEREO_AUX = 9;
    static constexpr UBYTE MAIN_LEFT = 11;
    static constexpr UBYTE MONO_MATRIX = 15;
    static constexpr GAIN OFF = sGainXFade::OFF;

    static UWORD Method(UWORD family, UBYTE source, UBYTE destination)
    {
        return UWORD(family + 64 * source + destination);
    }

    cMixMixer& Mixer() { return *mRack->mCore->GetMixMixer()->GetMixMixer(); }
    void Send(UWORD method, const QByteArray& data)
    {
        mRecorder->Send(Mixer(), method, data);
        mRouter->DeliverPending();
    }
    QByteArray SIPReply()
    {
        mRecorder->mReceived.clear();
        Send(cMixMixer::GET_SIP_STATUS, QByteArray());
        const QVector<QByteArray> replies = mRecorder->Received(M_REPLY_OK);
        return replies.isEmpty() ? QByteArray() : replies.last();
    }
    void Build();
    void SendGain(UWORD method, GAIN gain) { Send(method, Word(GainToUWORD(gain))); }
    static QByteArray Word(UWORD word) { return QByteArray(1, char(word >> 8)) + QByteArray(1, char(word & 0xFF)); }
    GAIN Route(UBYTE source, UBYTE destination) { return Mixer().GetRawGain(source, destination); }
    QByteArray Status()
    {
        mRecorder->mReceived.clear();
        Send(M_ALL_GET_CURRENT_STORE, QByteArray());
        const QVector<QByteArray> replies = mRecorder->Received(M_REPLY_OK);
        return replies.isEmpty() ? QByteArray() : replies.last();
    }
    void SetFollowList(const QByteArray& list)
    {
        mRecorder->Send(*mRack->mCore->GetFollowPanSettings(), cFollowPanSettings::LIST_METHOD, list);
        mRouter->DeliverPending();
    }
    void SendGang(const QByteArray& gang)
    {
        mRecorder->Send(*mRack->mCore->GetChannelGangingMaster(), 0x1000, gang);
        mRouter->DeliverPending();
    }
    // The latest output gain word of the bus; all ones when none was written.
    ULONG OutputWord(UBYTE bus) const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    cSystemBuilder* mPreviousBuilder = nullptr;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_MixMixer::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mBuilder = std::make_unique<cRecordingBuilder>();
    mPreviousBuilder = gSystemBuilder;
    gSystemBuilder = mBuilder.get();
    Build();
}

void tst_MixMixer::Build()
{
    mRecorder.reset();
    mRack.reset();
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mRack->SendMixerConfiguration(ExampleConfiguration());
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    mTraces->Clear();
}

ULONG tst_MixMixer::OutputWord(UBYTE bus) const
{
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer =
        mRack->mCore->GetFDSPDriver()->GetCommandBuffer(FPGA_MIX_PROCESSOR);
    const UWORD address = UWORD(bus * 256 + cMixMixer::OUTPUT_GAIN_WORD);
    const UWORD capacity = buffer.GetCapacity();
    for (int back = 1; back <= capacity; ++back)
    {
        const cUSBDriverFDSP::sFDSPCommand& command =
            buffer.GetEntry(UWORD((buffer.GetWriteIndex() + capacity - back) % capacity));
        if (command.mCount == 1 && command.mAddress == address)
        {
            return command.mWords[0];
        }
    }
    return 0xFFFFFFFF;
}

void tst_MixMixer::cleanup()
{
    mRecorder.reset();
    mRack.reset();
    gSystemBuilder = mPreviousBuilder;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_MixMixer::exampleConfigurationLaysTheBusesOut()
{
    const int kinds[] = {0, 0, 1, 2, 6, 3, 3, 7, 8, 4, 5, 12, 13, 20, 21, 9, 10, 11};
    const int count = int(sizeof(kinds) / sizeof(kinds[0]));
    for (int bus = 0; bus < cMixMixer::NUMBER_OF_BUSES; ++bus)
    {
        QCOMPARE(int(Mixer().GetMixType(UBYTE(bus))), bus < count ? kinds[bus] : int(MIX_TYPE_UNUSED));
    }
    QCOMPARE(int(Mixer().GetFirstMonoFXSendBus()), 4);
    QCOMPARE(int(Mixer().GetFirstMonoAuxBus()), 5);
    QCOMPARE(int(Mixer().GetFirstStereoFXSendBus()), 7);
    QCOMPARE(int(Mixer().GetFirstStereoAuxBus()), 9);
    QCOMPARE(int(Mixer().GetFirstPAFLBus()), 13);
    QCOMPARE(int(Mixer().GetFirstMonoMatrixBus()), 15);
    QCOMPARE(int(Mixer().GetFirstMainBus()), 11);
    QCOMPARE(int(Mixer().GetMixAttributes(6).mMixTypeNumber), 1);
    QVERIFY(Mixer().GetMixAttributes(9).mStereo && Mixer().GetMixAttributes(9).mStereoLeft);
    QVERIFY(Mixer().GetMixAttributes(10).mStereo && !Mixer().GetMixAttributes(10).mStereoLeft);
    // PAFL buses listen at 0 dB.
    QCOMPARE(int(Mixer().GetMixAttributes(13).mMainGain.mCurrent), 0);
    for (int bus = 0; bus < cMixMixer::NUMBER_OF_BUSES; ++bus)
    {
        QCOMPARE(int(mRack->mCore->GetMixMixer()->GetSendSourceIndex(UBYTE(bus))), bus < 4 ? 3 : 2);
    }
    QCOMPARE(SIPReply().size(), 65);
}

void tst_MixMixer::surroundMainsPairWhenGanged()
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 1;
    config.mMainMixMode = MAIN_MIX_MODE_5P1;
    config.mMainsStereo = true;
    config.mNumberOfPAFL = 1;
    mRack->SendMixerConfiguration(config);
    const int kinds[] = {0, 12, 13, 14, 17, 18, 19, 20, 21};
    for (int bus = 0; bus < 9; ++bus)
    {
        QCOMPARE(int(Mixer().GetMixType(UBYTE(bus))), kinds[bus]);
    }
    for (UBYTE left : {UBYTE(1), UBYTE(5)})
    {
        QVERIFY(Mixer().GetMixAttributes(left).mStereo && Mixer().GetMixAttributes(left).mStereoLeft);
        QVERIFY(Mixer().GetMixAttributes(UBYTE(left + 1)).mStereo);
    }
    QVERIFY(!Mixer().GetMixAttributes(3).mStereo);
    QVERIFY(!Mixer().GetMixAttributes(4).mStereo && Mixer().GetMixAttributes(4).mStereoLeft);
    QCOMPARE(SIPReply().size(), 65);
}

void tst_MixMixer::freshLCRRecordsFeedTheCentre()
{
    sMixerConfigurationSettings config = ExampleConfiguration();
    config.mMainMixMode = MAIN_MIX_MODE_LCR;
    mRack->SendMixerConfiguration(config);
    // Mono buses; the stereo ones route left and right without a centre.
    for (UBYTE bus : {UBYTE(0), UBYTE(5), UBYTE(6)})
    {
        QCOMPARE(int(Mixer().GetMixAttributes(bus).mMainLeftGain), int(sGainXFade::OFF));
        QCOMPARE(int(Mixer().GetMixAttributes(bus).mMainCentreGain), 0);
    }
    QCOMPARE(int(Mixer().GetMixAttributes(2).mMainLeftGain), 0);
    QCOMPARE(int(Mixer().GetMixAttributes(2).mMainCentreGain), int(sGainXFade::OFF));
}

void tst_MixMixer::soloInPlaceSafeStatusRoundTrips()
{
    mRecorder->Subscribe(Mixer(), cMixMixer::SIP_SAFE + 5, false);
    mRouter->DeliverPending();
    Send(cMixMixer::SET_SIP_STATUS, SIPStatus({0, 5, 63}));
    QCOMPARE(mRecorder->Received(cMixMixer::SIP_SAFE + 5), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(SIPReply(), SIPStatus({0, 5, 63}));
    // The store survives a restart.
    Build();
    QCOMPARE(SIPReply(), SIPStatus({0, 5, 63}));
}

void tst_MixMixer::soloInPlaceSafeStatusOfAnotherVersionIsIgnored()
{
    Send(cMixMixer::SET_SIP_STATUS, SIPStatus({1, 2}, 2));
    QCOMPARE(mTraces->CountErrors("Version number mismatch: 2"), 1);
    Send(cMixMixer::SET_SIP_STATUS, SIPStatus({1, 2}).left(30));
    QCOMPARE(SIPReply(), SIPStatus({}));
    QCOMPARE(mTraces->Errors().size(), 2);
}

void tst_MixMixer::configurationChangeKeepsSafesOfUnchangedBusesOnly()
{
    Send(cMixMixer::SET_SIP_STATUS, SIPStatus({0, 1, 2, 5, 9}));
    sMixerConfigurationSettings config = ExampleConfiguration();
    config.mNumberOfStereoGroups = 2;
    mRack->SendMixerConfiguration(config);
    // The new stereo group takes buses 4 and 5; everything from 4 moved.
    QCOMPARE(SIPReply(), SIPStatus({0, 1, 2}));
}

void tst_MixMixer::pAFLTargetsFollowMainPAFLGains()
{
    const QStringList links = mBuilder->Links().filter("-> Mix Mixer");
    QCOMPARE(links.size(), 130);
    QVERIFY(links.contains(
        Describe("Main PAFL Gains", 0x100A + 10 * 2 + 3, "Mix Mixer", 0xAF8A + 10 * 2 + 3, true, false, false)));
    QVERIFY(links.contains(Describe("Main PAFL Gains", 0x1046, "Mix Mixer", 0xAFC6, true, false, false)));
    QCOMPARE(links.last(), Describe("Main PAFL Gains", 0x1009, "Mix Mixer", 0xAF89, true, false, false));

    QCOMPARE(int(Mixer().GetTargetPAFLBus(0)), 11);
    QCOMPARE(int(Mixer().GetTargetPAFLChannels(0)), 2);
    Send(cMixMixer::TARGET_PAFL_MIX + 0, QByteArray::fromHex("0500"));
    QCOMPARE(int(Mixer().GetTargetPAFLBus(0)), 9);
    QCOMPARE(int(Mixer().GetTargetPAFLChannels(0)), 2);
    // A mix the configuration lacks carries nothing.
    Send(cMixMixer::TARGET_PAFL_MIX + 0, QByteArray::fromHex("0503"));
    QCOMPARE(int(Mixer().GetTargetPAFLChannels(0)), 0);
    Send(cMixMixer::MAIN_PAFL_LEFT_GAIN + 10 * 1 + 0, QByteArray::fromHex("8000"));
    QCOMPARE(int(Mixer().GetMainPAFLLeftGain(1, 0)), 0);
}

void tst_MixMixer::postSendsFollowTheMasterAndStereoSourcesDropSixdB()
{
    for (UBYTE group : {MONO_GROUP, STEREO_GROUP})
    {
        SendGain(cMixMixer::MASTER_GAIN + group, 0);
        SendGain(Method(cMixMixer::AUX_GAIN, group, MONO_AUX), 0);
        SendGain(Method(cMixMixer::AUX_GAIN, group, STEREO_AUX), 0);
    }
    QCOMPARE(int(Route(MONO_GROUP, MONO_AUX)), 0);
    QCOMPARE(int(Route(STEREO_GROUP, MONO_AUX)), -1536);
    QCOMPARE(int(Route(STEREO_GROUP + 1, MONO_AUX)), -1536);
    // Into a stereo aux each half keeps its own side at 0 dB.
    QCOMPARE(int(Route(STEREO_GROUP, STEREO_AUX)), 0);
    QCOMPARE(int(Route(STEREO_GROUP, STEREO_AUX + 1)), int(sGainXFade::OFF));
    QCOMPARE(int(Route(STEREO_GROUP + 1, STEREO_AUX + 1)), 0);

    Send(Method(cMixMixer::AUX_PRE, MONO_GROUP, MONO_AUX + 1), QByteArray(1, 1));
    SendGain(Method(cMixMixer::AUX_GAIN, MONO_GROUP, MONO_AUX + 1), -512);
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, sGainXFade::OFF);
    QCOMPARE(int(Route(MONO_GROUP, MONO_AUX)), int(sGainXFade::OFF));
    QCOMPARE(int(Route(MONO_GROUP, MONO_AUX + 1)), -512);
    QCOMPARE(OutputWord(MONO_GROUP), ULONG(0));
}

void tst_MixMixer::mutedGroupKeepsOnlyItsPreMatrixSends()
{
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, 0);
    Send(cMixMixer::MAIN_ON + MONO_GROUP, QByteArray(1, 1));
    SendGain(Method(cMixMixer::AUX_GAIN, MONO_GROUP, MONO_AUX), 0);
    Send(Method(cMixMixer::MATRIX_PRE, MONO_GROUP, MONO_MATRIX), QByteArray(1, 1));
    SendGain(Method(cMixMixer::MATRIX_GAIN, MONO_GROUP, MONO_MATRIX), -256);
    QCOMPARE(int(Route(MONO_GROUP, MAIN_LEFT)), -1024);
    QCOMPARE(OutputWord(MONO_GROUP), (COEFF_LOOKUP.GetCoeffS3d24(0, false) >> 2) & ~ULONG(0xF));

    Send(cMixMixer::MUTE + MONO_GROUP, QByteArray(1, 1));
    QCOMPARE(int(Route(MONO_GROUP, MAIN_LEFT)), int(sGainXFade::OFF));
    QCOMPARE(int(Route(MONO_GROUP, MONO_AUX)), int(sGainXFade::OFF));
    QCOMPARE(int(Route(MONO_GROUP, MONO_MATRIX)), -256);
    QCOMPARE(OutputWord(MONO_GROUP), ULONG(0));
}

void tst_MixMixer::mutedDCASilencesItsMembers()
{
    cDCALevelsAndMutes& dca = *mRack->mCore->GetDCALevelsAndMutes();
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, 0);
    Send(cMixMixer::MAIN_ON + MONO_GROUP, QByteArray(1, 1));
    mRecorder->Subscribe(Mixer(), cMixMixer::MUTED_BY_DCA + MONO_GROUP, false);
    Send(cMixMixer::IN_DCA_GROUP + 64 * 3 + MONO_GROUP, QByteArray(1, 1));
    mRecorder->Send(dca, 0x1000 + 3, Word(GainToUWORD(-2560)));
    mRouter->DeliverPending();
    QCOMPARE(int(Route(MONO_GROUP, MAIN_LEFT)), -2560 - 1024);
    mRecorder->mReceived.clear();
    mRecorder->Send(dca, 0x1000 + 32 + 3, QByteArray(1, 1));
    mRouter->DeliverPending();
    QCOMPARE(int(Route(MONO_GROUP, MAIN_LEFT)), int(sGainXFade::OFF));
    QCOMPARE(OutputWord(MONO_GROUP), ULONG(0));
    QCOMPARE(mRecorder->Received(cMixMixer::MUTED_BY_DCA + MONO_GROUP), QVector<QByteArray>{QByteArray(1, 1)});
}

void tst_MixMixer::unchangedMasterWritesNothing()
{
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, -700);
    const cUSBDriverFDSP::cFDSPCommandBuffer& mixer = mRack->mCore->GetFDSPDriver()->GetCommandBuffer(FPGA_MIXER);
    const UWORD before = mixer.GetWriteIndex();
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, -700);
    QCOMPARE(mixer.GetWriteIndex(), before);
    // A raw route lasts until the route is recalculated.
    SendGain(Method(cMixMixer::RAW_GAIN, MAIN_LEFT, MONO_GROUP), -100);
    QCOMPARE(int(Route(MONO_GROUP, MAIN_LEFT)), -100);
}

void tst_MixMixer::masterFadeMovesEveryFourthTick()
{
    Send(cMixMixer::MAIN_ON + MONO_GROUP, QByteArray(1, 1));
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, -5120);
    Send(cMixMixer::MASTER_GAIN + MONO_GROUP, Word(0x8000) + Word(50));
    const sGainXFade& fade = Mixer().GetMixAttributes(MONO_GROUP).mMainGain;
    QCOMPARE(int(fade.mStep), 408);
    for (int tick = 0; tick < 3; ++tick)
    {
        Mixer().ActionTick();
    }
    QCOMPARE(int(fade.mCurrent), -5120);
    Mixer().ActionTick();
    QCOMPARE(int(fade.mCurrent), -5120 + 408);
    QCOMPARE(int(Route(MONO_GROUP, MAIN_LEFT)), -5120 + 408 - 1024);
    for (int tick = 0; tick < 4 * 20 && fade.mCurrent != fade.mTarget; ++tick)
    {
        Mixer().ActionTick();
    }
    QCOMPARE(int(fade.mCurrent), 0);
}

void tst_MixMixer::shortMessagesAreDropped()
{
    Send(cMixMixer::MASTER_GAIN + MONO_GROUP, QByteArray(1, 0x40));
    Send(cMixMixer::MUTE + MONO_GROUP, QByteArray());
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mMainGain.mCurrent), int(sGainXFade::OFF));
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mMute), 0);
    QCOMPARE(mTraces->Errors().size(), 2);
}

void tst_MixMixer::sendPansUseThePanLawAndStayInsideTheRecord()
{
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, 0);
    SendGain(Method(cMixMixer::AUX_GAIN, MONO_GROUP, STEREO_AUX), 0);
    Send(Method(cMixMixer::AUX_PAN, MONO_GROUP, STEREO_AUX), Word(0));
    QCOMPARE(int(Route(MONO_GROUP, STEREO_AUX)), 0);
    QCOMPARE(int(Route(MONO_GROUP, STEREO_AUX + 1)), int(sGainXFade::OFF));
    // The last destination has no right bus: nothing is written past it.
    Send(Method(cMixMixer::AUX_PAN, MONO_GROUP, 63), Word(0));
    Send(Method(cMixMixer::MATRIX_PAN, MONO_GROUP, 63), Word(0));
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mAuxPan[0].mCurrent), int(sPanXFade::CENTRE));
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mMatrixPan[0].mCurrent), int(sPanXFade::CENTRE));
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mAuxPanGainLeft[63]), 0);
    // A position past 74 is refused.
    Send(Method(cMixMixer::AUX_PAN, MONO_GROUP, STEREO_AUX), Word(75));
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mAuxPan[STEREO_AUX].mCurrent), 0);
}

void tst_MixMixer::outputBalanceTouchesOnlyItsOwnPair()
{
    // Bus 6 is a mono aux just before the stereo FX send on 7 and 8.
    Send(cMixMixer::OUTPUT_BALANCE + 6, Word(0));
    QCOMPARE(int(Mixer().GetMixAttributes(7).mOutputBalanceGainRight), 0);
    Send(cMixMixer::OUTPUT_BALANCE + 63, Word(0));
    QCOMPARE(int(Mixer().GetMixAttributes(63).mOutputBalance), 0);
    // The stereo aux's right bus takes the balance law's far end.
    Send(cMixMixer::OUTPUT_BALANCE + STEREO_AUX, Word(0));
    QCOMPARE(int(Mixer().GetMixAttributes(STEREO_AUX).mOutputBalanceGainLeft), 0);
    QVERIFY(Mixer().GetMixAttributes(STEREO_AUX + 1).mOutputBalanceGainRight < -5000);
}

void tst_MixMixer::gangedAuxesShareFaderAndMute()
{
    SendGain(cMixMixer::MASTER_GAIN + MONO_AUX, -2560);
    // Mono auxes 0 and 1 (buses 5 and 6), fader and mute tied.
    QByteArray gang(30, '\0');
    gang[0] = char(MONO_AUX_CHANNEL);
    for (int slot = 0; slot < 16; ++slot)
    {
        gang[1 + slot] = char(slot < 2 ? slot : 255);
    }
    gang[17 + 9] = 1;
    gang[17 + 10] = 1;
    mRecorder->Send(*mRack->mCore->GetChannelGangingMaster(), 0x1000, gang);
    mRouter->DeliverPending();
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_AUX + 1).mMainGain.mCurrent), -2560);

    mRecorder->Subscribe(Mixer(), cMixMixer::MASTER_GAIN + MONO_AUX, false);
    mRouter->DeliverPending();
    mRecorder->mReceived.clear();
    SendGain(cMixMixer::MASTER_GAIN + MONO_AUX + 1, -512);
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_AUX).mMainGain.mCurrent), -512);
    QCOMPARE(mRecorder->Received(cMixMixer::MASTER_GAIN + MONO_AUX),
             QVector<QByteArray>{Word(GainToUWORD(-512)) + Word(0)});
    Send(cMixMixer::MUTE + MONO_AUX, QByteArray(1, 1));
    QVERIFY(Mixer().GetMixAttributes(MONO_AUX + 1).mMute);
    // A group outside the gang is left alone.
    QVERIFY(!Mixer().GetMixAttributes(MONO_GROUP).mMute);
}

void tst_MixMixer::midiEchoOfMasterMuteMainOnAndDCA()
{
    cReridOdoMIDIManager midi("Engine MIDI", mRack->mCore.get(), *mRack->mStorage);
    QCOMPARE(Mixer().GetMIDIManager(), &midi);
    SendGain(cMixMixer::MASTER_GAIN + MONO_AUX, -512);
    Send(cMixMixer::MUTE + MONO_AUX, QByteArray(1, 1));
    Send(cMixMixer::MAIN_ON + MONO_GROUP, QByteArray(1, 1));
    Send(cMixMixer::IN_DCA_GROUP + 64 * 7 + MONO_GROUP, QByteArray(1, 1));
    // Aux 0 is note 0 on N+2, group 0 note 0 on N+1; the fresh base channel is 11.
    const char level = char(cReridOdoMIDIManager::LevelFromGainWord(GainToUWORD(-512)));
    QCOMPARE(midi.GetSentOffNode(), QByteArray::fromHex("bd6300621706") + QByteArray(1, level) +
                                        QByteArray::fromHex("9d007f0000"
                                                            "bc63006218067f"
                                                            "bc630062400647"));
    midi.SetPendingMixSendLevel(3, 63, true);
    QVERIFY(midi.IsMixSendLevelPending(3, 63));
    midi.SetPendingMixSendLevel(64, 0, true);
    QVERIFY(!midi.IsMixSendLevelPending(64, 0));
    QCOMPARE(mTraces->CountErrors("Mix send 64 to 0 out of range"), 1);
}

void tst_MixMixer::newSubscribersGetEachFamilysValue_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("master") << int(cMixMixer::MASTER_GAIN + 3) << QByteArray::fromHex("7b00");
    QTest::newRow("mute") << int(cMixMixer::MUTE + 3) << QByteArray(1, 1);
    QTest::newRow("main on") << int(cMixMixer::MAIN_ON + 3) << QByteArray(1, 1);
    QTest::newRow("aux send") << int(Method(cMixMixer::AUX_GAIN, 0, MONO_AUX)) << QByteArray::fromHex("7000");
    QTest::newRow("aux pan") << int(Method(cMixMixer::AUX_PAN, 0, STEREO_AUX)) << QByteArray::fromHex("0010");
    QTest::newRow("matrix pre") << int(Method(cMixMixer::MATRIX_PRE, 0, MONO_MATRIX)) << QByteArray(1, 1);
    QTest::newRow("DCA member") << int(cMixMixer::IN_DCA_GROUP + 64 * 2 + 4) << QByteArray(1, 1);
    QTest::newRow("output balance") << int(cMixMixer::OUTPUT_BALANCE + STEREO_AUX) << QByteArray::fromHex("0020");
    QTest::newRow("image control 1") << int(cMixMixer::IMAGE_CONTROL_1 + 1) << QByteArray::fromHex("0010");
    QTest::newRow("image control 2") << int(cMixMixer::IMAGE_CONTROL_2 + 1) << QByteArray::fromHex("0030");
    QTest::newRow("LCR mode") << int(cMixMixer::LCR_MODE + 1) << QByteArray(1, 2);
    QTest::newRow("divergence") << int(cMixMixer::DIVERGENCE + 1) << QByteArray::fromHex("0005");
    QTest::newRow("LFE send") << int(cMixMixer::LFE_SEND + 1) << QByteArray::fromHex("7600");
    QTest::newRow("non-LFE level") << int(cMixMixer::NON_LFE_LEVEL + 1) << QByteArray::fromHex("7a00");
}

void tst_MixMixer::newSubscribersGetEachFamilysValue()
{
    QFETCH(int, method);
    QFETCH(QByteArray, value);
    Send(UWORD(method), value);
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), UWORD(method));
    mRouter->DeliverPending();
    QCOMPARE(other.Received(UWORD(method)), QVector<QByteArray>{value});
}

void tst_MixMixer::mainImageFollowsModeAndSettings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lcrMode");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("frontRear");
    QTest::addColumn<int>("divergence");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("surroundLeft");
    QTest::addColumn<int>("surroundRight");
    const int lr = MAIN_MIX_MODE_LR;
    const int lcr = MAIN_MIX_MODE_LCR;
    const int surround = MAIN_MIX_MODE_5P1;
    const int plus = MAIN_MIX_MODE_LCR_PLUS;
    // Surround gains stay at their fresh value (off) outside 5.1.
    QTest::newRow("LR full left") << lr << 1 << 0 << 0 << 74 << 0 << int(OFF) << int(OFF) << int(OFF) << int(OFF);
    QTest::newRow("LR centre") << lr << 1 << 37 << 0 << 74 << -1024 << int(OFF) << -1024 << int(OFF) << int(OFF);
    QTest::newRow("LCR centre") << lcr << 1 << 37 << 0 << 74 << int(OFF) << 0 << int(OFF) << int(OFF) << int(OFF);
    QTest::newRow("LCR half left") << lcr << 1 << 18 << 0 << 74 << int(Pan(36)) << int(Pan(38)) << int(OFF) << int(OFF)
                                   << int(OFF);
    QTest::newRow("LCR full right") << lcr << 1 << 74 << 0 << 74 << int(OFF) << int(OFF) << 0 << int(OFF) << int(OFF);
    QTest::newRow("5.1 fresh centre") << surround << 1 << 37 << 0 << 74 << int(OFF) << 0 << int(OFF) << int(OFF)
                                      << int(OFF);
    QTest::newRow("5.1 wholly rear") << surround << 1 << 37 << 74 << 74 << int(OFF) << int(OFF) << int(OFF) << -1024
                                     << -1024;
    QTest::newRow("5.1 divergence 0") << surround << 2 << 37 << 0 << 0 << int(OFF) << 0 << int(OFF) << int(OFF)
                                      << int(OFF);
    QTest::newRow("LCR+ half steps") << plus << 1 << 36 << 0 << 74 << int(Pan(72)) << int(Pan(2)) << int(OFF)
                                     << int(OFF) << int(OFF);
    QTest::newRow("LCR+ divergence 37") << plus << 2 << 37 << 0 << 37 << -2048 << -1024 << -2048 << int(OFF)
                                        << int(OFF);
    QTest::newRow("LCR+ divergence 74") << plus << 2 << 0 << 0 << 74 << 0 << int(OFF) << int(OFF) << int(OFF)
                                        << int(OFF);
    QTest::newRow("LCR+ left right") << plus << 0 << 37 << 0 << 74 << -1024 << int(OFF) << -1024 << int(OFF)
                                     << int(OFF);
}

void tst_MixMixer::mainImageFollowsModeAndSettings()
{
    QFETCH(int, mode);
    QFETCH(int, lcrMode);
    QFETCH(int, position);
    QFETCH(int, frontRear);
    QFETCH(int, divergence);
    sMixerConfigurationSettings config = ExampleConfiguration();
    config.mMainMixMode = eMainMixMode(mode);
    mRack->SendMixerConfiguration(config);
    mTraces->Clear();
    Send(cMixMixer::LCR_MODE + MONO_GROUP, QByteArray(1, char(lcrMode)));
    Send(cMixMixer::DIVERGENCE + MONO_GROUP, Word(UWORD(divergence)));
    Send(cMixMixer::IMAGE_CONTROL_2 + MONO_GROUP, Word(UWORD(frontRear)));
    Send(cMixMixer::IMAGE_CONTROL_1 + MONO_GROUP, Word(UWORD(position)));
    const cMixMixer::sMixAttributes& a = Mixer().GetMixAttributes(MONO_GROUP);
    QTEST(int(a.mMainLeftGain), "left");
    QTEST(int(a.mMainCentreGain), "centre");
    QTEST(int(a.mMainRightGain), "right");
    QTEST(int(a.mSurroundLeftGain), "surroundLeft");
    QTEST(int(a.mSurroundRightGain), "surroundRight");
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_MixMixer::imageReachesTheMainRoutes()
{
    Send(cMixMixer::MAIN_ON + MONO_GROUP, QByteArray(1, 1));
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, 0);
    QCOMPARE(int(Route(MONO_GROUP, MAIN_LEFT)), -1024);
    Send(cMixMixer::IMAGE_CONTROL_1 + MONO_GROUP, Word(0));
    QCOMPARE(int(Route(MONO_GROUP, MAIN_LEFT)), 0);
    QCOMPARE(int(Route(MONO_GROUP, MAIN_LEFT + 1)), int(OFF));
}

void tst_MixMixer::stereoGroupBalanceCoversBothHalves()
{
    const cMixMixer::sMixAttributes& left = Mixer().GetMixAttributes(STEREO_GROUP);
    const cMixMixer::sMixAttributes& right = Mixer().GetMixAttributes(STEREO_GROUP + 1);
    QCOMPARE(int(left.mMainLeftGain), 0);
    QCOMPARE(int(right.mMainRightGain), 0);
    Send(cMixMixer::IMAGE_CONTROL_1 + STEREO_GROUP, Word(0));
    QCOMPARE(int(right.mImageControl1.mCurrent), 0);
    for (const cMixMixer::sMixAttributes* half : {&left, &right})
    {
        QCOMPARE(int(half->mMainLeftGain), 0);
        QCOMPARE(int(half->mMainRightGain), int(OFF));
        QCOMPARE(int(half->mPAFLGainRight), int(OFF));
    }
}

void tst_MixMixer::nonLFELevelLowersEveryFullRangeImageGain()
{
    sMixerConfigurationSettings config = ExampleConfiguration();
    config.mMainMixMode = MAIN_MIX_MODE_5P1;
    mRack->SendMixerConfiguration(config);
    Send(cMixMixer::LCR_MODE + MONO_GROUP, QByteArray(1, 0));
    Send(cMixMixer::IMAGE_CONTROL_2 + MONO_GROUP, Word(37));
    const cMixMixer::sMixAttributes& a = Mixer().GetMixAttributes(MONO_GROUP);
    const GAIN before[] = {a.mMainLeftGain, a.mMainRightGain, a.mSurroundLeftGain, a.mSurroundRightGain};
    QCOMPARE(int(before[0]), -2048);
    SendGain(cMixMixer::NON_LFE_LEVEL + MONO_GROUP, -2560);
    const GAIN after[] = {a.mMainLeftGain, a.mMainRightGain, a.mSurroundLeftGain, a.mSurroundRightGain};
    for (int i = 0; i < 4; ++i)
    {
        QCOMPARE(int(after[i]), before[i] - 2560);
    }
    QCOMPARE(int(a.mMainCentreGain), int(OFF));
}

void tst_MixMixer::imageFadeMovesOnTheTick()
{
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), cMixMixer::IMAGE_CONTROL_1 + MONO_GROUP, false);
    mRouter->DeliverPending();
    // Word 1 the position, word 2 the fade in frames.
    Send(cMixMixer::IMAGE_CONTROL_1 + MONO_GROUP, Word(0) + Word(0) + Word(16));
    const cMixMixer::sMixAttributes& a = Mixer().GetMixAttributes(MONO_GROUP);
    QCOMPARE(int(a.mImageControl1.mCurrent), int(sPanXFade::CENTRE));
    QCOMPARE(int(a.mMainLeftGain), -1024);
    for (int tick = 0; tick < 4; ++tick)
    {
        Mixer().ActionTick();
    }
    QVERIFY(a.mImageControl1.mCurrent < sPanXFade::CENTRE);
    QVERIFY(a.mMainLeftGain > -1024);
    for (int tick = 0; tick < 4 * 40 && a.mImageControl1.mCurrent != a.mImageControl1.mTarget; ++tick)
    {
        Mixer().ActionTick();
    }
    QCOMPARE(int(a.mImageControl1.mCurrent), 0);
    QCOMPARE(int(a.mMainLeftGain), 0);
    // Subscribers follow the position as it moves and see where it ends.
    mRouter->DeliverPending();
    const QVector<QByteArray> moves = other.Received(cMixMixer::IMAGE_CONTROL_1 + MONO_GROUP);
    QVERIFY(moves.size() >= 2);
    QCOMPARE(moves.last(), Word(0));
    QCOMPARE(int(a.mMainRightGain), int(OFF));
}

void tst_MixMixer::malformedImageMessagesAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("short position") << int(cMixMixer::IMAGE_CONTROL_1) << QByteArray(1, 0);
    QTest::newRow("position 75") << int(cMixMixer::IMAGE_CONTROL_1) << QByteArray::fromHex("004b");
    QTest::newRow("front-rear 75") << int(cMixMixer::IMAGE_CONTROL_2) << QByteArray::fromHex("004b");
    QTest::newRow("divergence 255") << int(cMixMixer::DIVERGENCE) << QByteArray::fromHex("00ff");
    QTest::newRow("LCR mode 3") << int(cMixMixer::LCR_MODE) << QByteArray(1, 3);
    QTest::newRow("empty LCR mode") << int(cMixMixer::LCR_MODE) << QByteArray();
    QTest::newRow("short LFE send") << int(cMixMixer::LFE_SEND) << QByteArray(1, 0);
}

void tst_MixMixer::malformedImageMessagesAreRefused()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    const QByteArray before(reinterpret_cast<const char*>(&Mixer().GetMixAttributes(MONO_GROUP)),
                            int(sizeof(cMixMixer::sMixAttributes)));
    mRecorder->Subscribe(Mixer(), UWORD(method), false);
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), UWORD(method), false);
    mRouter->DeliverPending();
    Send(UWORD(method + MONO_GROUP), data);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Mixer().GetMixAttributes(MONO_GROUP)),
                        int(sizeof(cMixMixer::sMixAttributes))),
             before);
    QCOMPARE(mTraces->Errors().size(), 1);
    QVERIFY(other.Received(UWORD(method)).isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_MixMixer)
#include "tst_MixMixer.moc"

void tst_MixMixer::followPanMovesTheSendsOfGroups()
{
    // Stereo aux 0 (bus 9) follows mirrored, stereo matrix 0 (bus 16) plainly;
    // stereo aux 5 does not exist here and is passed over.
    SetFollowList(FollowList({{STEREO_AUX_CHANNEL, 0, true, true},
                              {STEREO_MATRIX_CHANNEL, 0, true, false},
                              {STEREO_AUX_CHANNEL, 5, true, false}}));
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), Method(cMixMixer::AUX_PAN, MONO_GROUP, STEREO_AUX), false);
    mRouter->DeliverPending();
    Send(cMixMixer::IMAGE_CONTROL_1 + MONO_GROUP, Word(0));
    const cMixMixer::sMixAttributes& group = Mixer().GetMixAttributes(MONO_GROUP);
    QCOMPARE(int(group.mAuxPan[STEREO_AUX].mCurrent), int(sPanXFade::FULL_RIGHT));
    QCOMPARE(int(group.mMatrixPan[16].mCurrent), 0);
    QCOMPARE(other.Received(Method(cMixMixer::AUX_PAN, MONO_GROUP, STEREO_AUX)), QVector<QByteArray>{Word(74)});
    QCOMPARE(mTraces->CountErrors("Unexpected mix type"), 0);
    // An aux is not a group: it has no follow-pan.
    Send(cMixMixer::IMAGE_CONTROL_1 + MONO_AUX, Word(0));
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_AUX).mAuxPan[STEREO_AUX].mCurrent), int(sPanXFade::CENTRE));
    // While suppressed, the image moves alone.
    mRack->mCore->GetFollowPanSettings()->SetSuppressEditorLocalDependencies(true);
    Send(cMixMixer::IMAGE_CONTROL_1 + MONO_GROUP, Word(20));
    QCOMPARE(int(group.mAuxPan[STEREO_AUX].mCurrent), int(sPanXFade::FULL_RIGHT));
    mRack->mCore->GetFollowPanSettings()->SetSuppressEditorLocalDependencies(false);
    // A new list re-applies the pans at once.
    SetFollowList(FollowList({{STEREO_AUX_CHANNEL, 0, true, false}}));
    QCOMPARE(int(group.mAuxPan[STEREO_AUX].mCurrent), 20 << 8);
}

void tst_MixMixer::followPanRefusesSendPanMessages()
{
    SetFollowList(FollowList({{STEREO_AUX_CHANNEL, 0, true, false}}));
    const UWORD method = Method(cMixMixer::AUX_PAN, MONO_GROUP, STEREO_AUX);
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), method, false);
    mRecorder->Subscribe(Mixer(), method, false);
    mRouter->DeliverPending();
    Send(method, Word(10));
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mAuxPan[STEREO_AUX].mCurrent), int(sPanXFade::CENTRE));
    // Everyone, the sender included, hears the unchanged position only.
    QCOMPARE(other.Received(method), QVector<QByteArray>{Word(37)});
    QCOMPARE(mRecorder->Received(method), QVector<QByteArray>{Word(37)});
    // A matrix that does not follow takes its pan; so does an aux send
    // from an aux.
    Send(Method(cMixMixer::MATRIX_PAN, MONO_GROUP, 16), Word(10));
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mMatrixPan[16].mCurrent), 10 << 8);
    mRack->mCore->GetFollowPanSettings()->SetSuppressEditorLocalDependencies(true);
    Send(method, Word(10));
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mAuxPan[STEREO_AUX].mCurrent), 10 << 8);
}

void tst_MixMixer::statusStoreLoadStoreIsAFixedPoint()
{
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, -512);
    Send(cMixMixer::MUTE + STEREO_GROUP, QByteArray(1, 1));
    SendGain(Method(cMixMixer::AUX_GAIN, STEREO_GROUP, MONO_AUX), -1024);
    Send(Method(cMixMixer::AUX_PAN, MONO_GROUP, STEREO_AUX), Word(12));
    SendGain(Method(cMixMixer::MATRIX_GAIN, MAIN_LEFT, 16), -2048);
    Send(Method(cMixMixer::MATRIX_ON, MONO_AUX, MONO_MATRIX), QByteArray(1, 0));
    Send(cMixMixer::IMAGE_CONTROL_1 + 1, Word(60));
    Send(cMixMixer::IN_DCA_GROUP + 64 * 4 + STEREO_AUX, QByteArray(1, 1));
    Send(cMixMixer::WEDGE_ON + MONO_AUX, QByteArray(1, 1));
    Send(cMixMixer::OUTPUT_BALANCE + STEREO_AUX, Word(30));
    const QByteArray stored = Status();
    // 3 groups, 5 aux-kind destinations, 2 matrices, 8 non-matrix entries.
    QCOMPARE(stored.size(), 11 + 48 * 10 + 5 * 8 * 2 + 5 * 3 * 5);
    QCOMPARE(stored.left(11), QByteArray::fromHex("0202010101020101010200"));

    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, 0);
    Send(cMixMixer::MUTE + STEREO_GROUP, QByteArray(1, 0));
    SendGain(Method(cMixMixer::AUX_GAIN, STEREO_GROUP, MONO_AUX), 0);
    Send(Method(cMixMixer::AUX_PAN, MONO_GROUP, STEREO_AUX), Word(50));
    Send(cMixMixer::IN_DCA_GROUP + 64 * 4 + STEREO_AUX, QByteArray(1, 0));
    Send(cMixMixer::OUTPUT_BALANCE + STEREO_AUX, Word(37));
    QVERIFY(Status() != stored);
    Send(M_ALL_SET_CURRENT_STORE, stored);
    QCOMPARE(Status(), stored);
    // Both halves of the stereo group follow, and the routes are rebuilt.
    QVERIFY(Mixer().GetMixAttributes(STEREO_GROUP + 1).mMute);
    QCOMPARE(int(Mixer().GetMixAttributes(STEREO_GROUP + 1).mAuxGain[MONO_AUX].mCurrent), -1024);
    QVERIFY(Mixer().GetMixAttributes(STEREO_AUX + 1).mInDCAGroup[4]);
    QCOMPARE(int(Route(MONO_GROUP, MAIN_LEFT)), int(OFF));
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mAuxPanGainLeft[STEREO_AUX]), int(Pan(12)));
}

void tst_MixMixer::statusOfIndividualMainsLandsOnGangedMains()
{
    SendGain(cMixMixer::MASTER_GAIN + MAIN_LEFT, -512);
    SendGain(cMixMixer::MASTER_GAIN + MAIN_LEFT + 1, -1024);
    const QByteArray individual = Status();
    sMixerConfigurationSettings ganged = ExampleConfiguration();
    ganged.mMainsStereo = true;
    mRack->SendMixerConfiguration(ganged);
    mRouter->DeliverPending();
    QCOMPARE(int(Mixer().GetMixAttributes(MAIN_LEFT).mMainGain.mCurrent), int(OFF));
    Send(M_ALL_SET_CURRENT_STORE, individual);
    // L goes to both halves; R has no place of its own and is dropped.
    QCOMPARE(int(Mixer().GetMixAttributes(MAIN_LEFT).mMainGain.mCurrent), -512);
    QCOMPARE(int(Mixer().GetMixAttributes(MAIN_LEFT + 1).mMainGain.mCurrent), -512);
    // Back the other way: the one ganged entry reaches L and R.
    const QByteArray gangedStatus = Status();
    QCOMPARE(int(gangedStatus[9]), 1);
    mRack->SendMixerConfiguration(ExampleConfiguration());
    mRouter->DeliverPending();
    Send(M_ALL_SET_CURRENT_STORE, gangedStatus);
    QCOMPARE(int(Mixer().GetMixAttributes(MAIN_LEFT).mMainGain.mCurrent), -512);
    QCOMPARE(int(Mixer().GetMixAttributes(MAIN_LEFT + 1).mMainGain.mCurrent), -512);
}

void tst_MixMixer::safedMuteIsKeptByMethod14Only()
{
    Send(cMixMixer::MUTE + MONO_GROUP, QByteArray(1, 1));
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, -256);
    const QByteArray scene = Status();
    Send(cMixMixer::MUTE + MONO_GROUP, QByteArray(1, 0));
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, 0);
    cReridOdoSceneSafesOrRecallFilter safes;
    safes.mMix[MONO_GROUP].mMute = 1;
    mRack->mCore->SetRecallFilters(safes, 0);
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), cMixMixer::MUTE + MONO_GROUP, false);
    other.Subscribe(Mixer(), cMixMixer::MASTER_GAIN + MONO_GROUP, false);
    mRouter->DeliverPending();

    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene);
    QVERIFY(!Mixer().GetMixAttributes(MONO_GROUP).mMute);
    QVERIFY(other.Received(cMixMixer::MUTE + MONO_GROUP).isEmpty());
    // The master is not safed and is recalled and told.
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mMainGain.mCurrent), -256);
    QCOMPARE(other.Received(cMixMixer::MASTER_GAIN + MONO_GROUP).size(), 1);
    Send(M_ALL_SET_CURRENT_STORE, scene);
    QVERIFY(Mixer().GetMixAttributes(MONO_GROUP).mMute);
    QCOMPARE(other.Received(cMixMixer::MUTE + MONO_GROUP), QVector<QByteArray>{QByteArray(1, 1)});
}

void tst_MixMixer::malformedStatusesChangeNothing_data()
{
    // keep: how many bytes of the 646 stay; -1 all of them.
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("version");
    QTest::newRow("empty") << 0 << 2;
    QTest::newRow("short header") << 5 << 2;
    QTest::newRow("header only") << 11 << 2;
    QTest::newRow("one byte short") << 645 << 2;
    QTest::newRow("version 1 header, version 2 body cut") << 300 << 1;
    QTest::newRow("version 3") << -1 << 3;
    QTest::newRow("version 0") << -1 << 0;
}

void tst_MixMixer::malformedStatusesChangeNothing()
{
    QFETCH(int, keep);
    QFETCH(int, version);
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, -256);
    QByteArray status = Status();
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, 0);
    const QByteArray reference = Status();
    if (keep >= 0)
    {
        status = status.left(keep);
    }
    if (!status.isEmpty())
    {
        status[0] = char(version);
    }
    mTraces->Clear();
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mMainGain.mCurrent), 0);
    QVERIFY(!mTraces->Errors().isEmpty());
    // An update of a scene that cannot be read fails.
    mRecorder->mReceived.clear();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, status);
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL).size(), 1);
    QVERIFY(mRecorder->Received(M_REPLY_OK).isEmpty());
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, reference + status);
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL).size(), 2);
    QVERIFY(mRecorder->Received(M_REPLY_OK).isEmpty());
}

void tst_MixMixer::relativeUpdateMovesTheStoredLevelByTheLiveMove()
{
    const UWORD send = Method(cMixMixer::AUX_GAIN, MONO_GROUP, MONO_AUX);
    SendGain(send, -2560);
    const QByteArray reference = Status();
    SendGain(send, -5120);
    const QByteArray stored = Status();
    Send(M_CURRENT_STORE_TRACKING_CHANGES, QByteArray(1, 1));
    QVERIFY(!Mixer().GetDirty());
    mRecorder->mReceived.clear();
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, reference + stored);
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL).size(), 2);

    SendGain(send, -1024);
    QVERIFY(Mixer().GetDirty());
    mRecorder->mReceived.clear();
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, reference + stored);
    const QVector<QByteArray> replies = mRecorder->Received(M_REPLY_OK);
    QCOMPARE(replies.size(), 1);
    // Group 0's second aux-kind record is mono aux 0: -20 dB + (-4 dB - -10 dB).
    const QByteArray& result = replies.first();
    QCOMPARE(int(SWORD(UWORD((UBYTE(result[11 + 5 + 2]) << 8) | UBYTE(result[11 + 5 + 3])))), -3584);
    // Nothing live moved.
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mAuxGain[MONO_AUX].mCurrent), -1024);

    // The absolute update keeps the tracked level live and the rest stored.
    SendGain(cMixMixer::MASTER_GAIN + 1, -768);
    Send(M_CURRENT_STORE_TRACKING_CHANGES, QByteArray(1, 1));
    SendGain(send, -1280);
    mRecorder->mReceived.clear();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    const QByteArray merged = mRecorder->Received(M_REPLY_OK).value(0);
    QCOMPARE(merged.size(), stored.size());
    QCOMPARE(int(SWORD(UWORD((UBYTE(merged[18]) << 8) | UBYTE(merged[19])))), -1280);
    QCOMPARE(merged.mid(20), stored.mid(20));
}

void tst_MixMixer::wedgeIEMAndAllBusSwitches()
{
    Send(cMixMixer::WEDGE_ON + STEREO_GROUP, QByteArray(1, 1));
    Send(cMixMixer::IEM_ON + MONO_AUX, QByteArray(1, 2));
    QVERIFY(Mixer().GetMixAttributes(STEREO_GROUP + 1).mWedgeOn);
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_AUX).mIEMOn), 1);
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), cMixMixer::WEDGE_ON + STEREO_GROUP);
    for (int bus = 0; bus < 4; ++bus)
    {
        other.Subscribe(Mixer(), Method(cMixMixer::AUX_ON, UBYTE(bus), MONO_AUX), false);
    }
    mRouter->DeliverPending();
    QCOMPARE(other.Received(cMixMixer::WEDGE_ON + STEREO_GROUP), QVector<QByteArray>{QByteArray(1, 1)});

    Send(Method(cMixMixer::AUX_ON, 1, MONO_AUX), QByteArray(1, 0));
    other.mReceived.clear();
    Send(cMixMixer::ALL_AUX_ON + MONO_AUX, QByteArray(1, 0));
    for (int bus = 0; bus < 4; ++bus)
    {
        QVERIFY(!Mixer().GetMixAttributes(UBYTE(bus)).mAuxOn[MONO_AUX]);
    }
    // Group 1 was off already and is not told again; the stereo group is
    // told once, on its left bus.
    QCOMPARE(other.Received(Method(cMixMixer::AUX_ON, 0, MONO_AUX)).size(), 1);
    QCOMPARE(other.Received(Method(cMixMixer::AUX_ON, 1, MONO_AUX)).size(), 0);
    QCOMPARE(other.Received(Method(cMixMixer::AUX_ON, 2, MONO_AUX)).size(), 1);
    QCOMPARE(other.Received(Method(cMixMixer::AUX_ON, 3, MONO_AUX)).size(), 0);
    // Auxes are not input-side: their sends to matrices obey the matrix switch.
    Send(cMixMixer::ALL_MATRIX_PRE + MONO_MATRIX, QByteArray(1, 1));
    QVERIFY(Mixer().GetMixAttributes(MONO_AUX).mMatrixPre[MONO_MATRIX]);
    QVERIFY(Mixer().GetMixAttributes(MAIN_LEFT).mMatrixPre[MONO_MATRIX]);
    QVERIFY(!Mixer().GetMixAttributes(MONO_MATRIX).mMatrixPre[MONO_MATRIX]);
    Send(cMixMixer::ALL_AUX_ON + MONO_AUX, QByteArray());
    QCOMPARE(mTraces->Errors().size(), 1);
}

void tst_MixMixer::gangedGroupsShareSendsAndPans()
{
    SendGang(MonoGroupGang({GANG_PANS, GANG_ROUTING}));
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), Method(cMixMixer::AUX_ON, 1, MONO_AUX), false);
    other.Subscribe(Mixer(), Method(cMixMixer::AUX_PAN, 1, STEREO_AUX), false);
    mRouter->DeliverPending();
    Send(Method(cMixMixer::AUX_ON, 0, MONO_AUX), QByteArray(1, 0));
    QVERIFY(!Mixer().GetMixAttributes(1).mAuxOn[MONO_AUX]);
    QCOMPARE(other.Received(Method(cMixMixer::AUX_ON, 1, MONO_AUX)), QVector<QByteArray>{QByteArray(1, 0)});
    SendGain(Method(cMixMixer::MATRIX_GAIN, 0, MONO_MATRIX), -768);
    QCOMPARE(int(Mixer().GetMixAttributes(1).mMatrixGain[MONO_MATRIX].mCurrent), -768);
    Send(Method(cMixMixer::AUX_PAN, 0, STEREO_AUX), Word(5));
    QCOMPARE(int(Mixer().GetMixAttributes(1).mAuxPan[STEREO_AUX].mCurrent), 5 << 8);
    QCOMPARE(other.Received(Method(cMixMixer::AUX_PAN, 1, STEREO_AUX)), QVector<QByteArray>{Word(5)});
    Send(Method(cMixMixer::MATRIX_PAN, 1, 16), Word(70));
    QCOMPARE(int(Mixer().GetMixAttributes(0).mMatrixPan[16].mCurrent), 70 << 8);
    Send(cMixMixer::IMAGE_CONTROL_1 + 0, Word(3));
    QCOMPARE(int(Mixer().GetMixAttributes(1).mImageControl1.mCurrent), 3 << 8);
    // The fader is not ganged.
    SendGain(cMixMixer::MASTER_GAIN + 0, -100);
    QCOMPARE(int(Mixer().GetMixAttributes(1).mMainGain.mCurrent), int(OFF));

    // Linking a gang copies the leader's pans onto the member.
    SendGang(MonoGroupGang({}));
    Send(Method(cMixMixer::AUX_PAN, 0, STEREO_AUX), Word(66));
    Send(cMixMixer::IMAGE_CONTROL_2 + 0, Word(44));
    SendGang(MonoGroupGang({GANG_PANS}));
    QCOMPARE(int(Mixer().GetMixAttributes(1).mAuxPan[STEREO_AUX].mCurrent), 66 << 8);
    QCOMPARE(int(Mixer().GetMixAttributes(1).mImageControl2.mCurrent), 44 << 8);
}

void tst_MixMixer::dcaSendDeltaMovesEveryMembersSends()
{
    Send(cMixMixer::IN_DCA_GROUP + 64 * 3 + MONO_GROUP, QByteArray(1, 1));
    Send(cMixMixer::IN_DCA_GROUP + 64 * 3 + STEREO_GROUP, QByteArray(1, 1));
    Send(cMixMixer::IN_DCA_GROUP + 64 * 3 + MAIN_LEFT, QByteArray(1, 1));
    SendGain(Method(cMixMixer::AUX_GAIN, MONO_GROUP, MONO_AUX), -2560);
    SendGain(Method(cMixMixer::MATRIX_GAIN, MAIN_LEFT, MONO_MATRIX), 32000);
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), Method(cMixMixer::AUX_GAIN, MONO_GROUP, MONO_AUX), false);
    mRouter->DeliverPending();
    Mixer().SetMCASendDelta(3, sChannelStripKey(MONO_AUX_CHANNEL, 0), 768);
    mRouter->DeliverPending();
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mAuxGain[MONO_AUX].mCurrent), -1792);
    QCOMPARE(other.Received(Method(cMixMixer::AUX_GAIN, MONO_GROUP, MONO_AUX)),
             QVector<QByteArray>{Word(GainToUWORD(-1792))});
    // An off send stays off, on both halves of the stereo group.
    QCOMPARE(int(Mixer().GetMixAttributes(STEREO_GROUP + 1).mAuxGain[MONO_AUX].mCurrent), int(OFF));
    // Matrix deltas reach the mains and stop at the top.
    Mixer().SetMCASendDelta(3, sChannelStripKey(MONO_MATRIX_CHANNEL, 0), 2000);
    QCOMPARE(int(Mixer().GetMixAttributes(MAIN_LEFT).mMatrixGain[MONO_MATRIX].mCurrent), 32767);
    // Not a member, no DCA, a missing strip: nothing moves.
    Mixer().SetMCASendDelta(3, sChannelStripKey(MONO_AUX_CHANNEL, 7), 768);
    Mixer().SetMCASendDelta(32, sChannelStripKey(MONO_AUX_CHANNEL, 0), 768);
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mAuxGain[MONO_AUX].mCurrent), -1792);
    QCOMPARE(int(Mixer().GetMixAttributes(1).mAuxGain[MONO_AUX].mCurrent), int(OFF));
}

void tst_MixMixer::midiSetAndRequestCheckTheirNumbers()
{
    cReridOdoMIDIManager midi("Engine MIDI", mRack->mCore.get(), *mRack->mStorage);
    Mixer().MIDISetMixGain(MONO_AUX, GainToUWORD(-512));
    Mixer().MIDISetMixMute(MONO_AUX, true);
    Mixer().MIDISetMainOnSwitch(STEREO_GROUP, true);
    Mixer().MIDISetAuxGain(MONO_GROUP, MONO_AUX, GainToUWORD(-256));
    Mixer().MIDISetMatrixGain(MONO_AUX, MONO_MATRIX, GainToUWORD(-128));
    Mixer().MIDISetDCAGroupAssign(5, STEREO_GROUP, true);
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_AUX).mMainGain.mCurrent), -512);
    QVERIFY(Mixer().GetMixAttributes(MONO_AUX).mMute);
    QVERIFY(Mixer().GetMixAttributes(STEREO_GROUP + 1).mMainOn);
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mAuxGain[MONO_AUX].mCurrent), -256);
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_AUX).mMatrixGain[MONO_MATRIX].mCurrent), -128);
    QVERIFY(Mixer().GetMixAttributes(STEREO_GROUP + 1).mInDCAGroup[5]);
    // Numbers past the buses and DCAs are traced and dropped.
    mTraces->Clear();
    Mixer().MIDISetMixGain(64, 0x8000);
    Mixer().MIDISetMixMute(200, true);
    Mixer().MIDISetAuxGain(0, 64, 0x8000);
    Mixer().MIDISetMatrixGain(255, 0, 0x8000);
    Mixer().MIDISetDCAGroupAssign(32, 0, true);
    Mixer().MIDIRequestAuxGain(64, 0);
    QCOMPARE(mTraces->Errors().size(), 6);

    midi.ClearTransmitted();
    midi.SetPendingMixSendLevel(MONO_GROUP, MONO_AUX, true);
    Mixer().MIDIRequestAuxGain(MONO_GROUP, MONO_AUX);
    QVERIFY(!midi.IsMixSendLevelPending(MONO_GROUP, MONO_AUX));
    // One send level report: group 0 on N+1 to aux 0 on N+2.
    const QByteArray sendLevel = midi.GetSentOffNode();
    QCOMPARE(sendLevel.size(), 15);
    QCOMPARE(sendLevel.mid(8, 6), QByteArray::fromHex("0c0d000d00") +
                                      QByteArray(1, char(cReridOdoMIDIManager::LevelFromGainWord(GainToUWORD(-256)))));
    midi.ClearTransmitted();
    Mixer().MIDIRequestMixMute(MONO_AUX);
    Mixer().MIDIRequestMixGain(MONO_AUX);
    Mixer().MIDIRequestMainOn(STEREO_GROUP);
    // A mute report, a level and a main assignment (on).
    QCOMPARE(midi.GetSentOffNode().size(), 5 + 7 + 7);
    QCOMPARE(int(UBYTE(midi.GetSentOffNode().back())), 127);
}

void tst_MixMixer::newConfigurationTellsSubscribersAndPlacesMonoGroups()
{
    SendGain(cMixMixer::MASTER_GAIN + MONO_GROUP, -256);
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), cMixMixer::MASTER_GAIN + MONO_GROUP, false);
    other.Subscribe(Mixer(), cMixMixer::SIP_SAFE + MONO_GROUP, false);
    mRouter->DeliverPending();
    sMixerConfigurationSettings surround = ExampleConfiguration();
    surround.mMainMixMode = MAIN_MIX_MODE_5P1;
    mRack->SendMixerConfiguration(surround);
    mRouter->DeliverPending();
    QCOMPARE(other.Received(cMixMixer::MASTER_GAIN + MONO_GROUP), QVector<QByteArray>{Word(0)});
    QCOMPARE(other.Received(cMixMixer::SIP_SAFE + MONO_GROUP), QVector<QByteArray>{QByteArray(1, 0)});
    // A centred mono group feeds the centre alone in 5.1.
    const cMixMixer::sMixAttributes& group = Mixer().GetMixAttributes(MONO_GROUP);
    QCOMPARE(int(group.mMainCentreGain), 0);
    QCOMPARE(int(group.mMainLeftGain), int(OFF));
    QCOMPARE(int(group.mMainRightGain), int(OFF));
}

void tst_MixMixer::soloInPlaceSafeJoinsARunningSolo()
{
    cDCALevelsAndMutes& dca = *mRack->mCore->GetDCALevelsAndMutes();
    mRecorder->Send(dca, UWORD(0x1000 + cDCALevelsAndMutes::SIP_STATE_INDEX), QByteArray(1, 1));
    mRouter->DeliverPending();
    Send(cMixMixer::PAFL_STATE + 10 * MONO_GROUP, QByteArray(1, 1));
    QVERIFY(Mixer().IsChannelMutedByDCAOrSIP(1));
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), cMixMixer::PAFL_STATE + 10 * 1, false);
    other.Subscribe(Mixer(), cMixMixer::MUTED_BY_DCA + 1, false);
    other.Subscribe(Mixer(), cMixMixer::SIP_SAFE + 1, false);
    mRouter->DeliverPending();
    Send(cMixMixer::SIP_SAFE + 1, QByteArray(1, 1));
    QVERIFY(!Mixer().IsChannelMutedByDCAOrSIP(1));
    QCOMPARE(other.Received(cMixMixer::PAFL_STATE + 10 * 1), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(other.Received(cMixMixer::MUTED_BY_DCA + 1), QVector<QByteArray>{QByteArray(1, 0)});
    QCOMPARE(other.Received(cMixMixer::SIP_SAFE + 1), QVector<QByteArray>{QByteArray(1, 1)});
    // Clearing the flag changes the flag only.
    Send(cMixMixer::SIP_SAFE + 1, QByteArray(1, 0));
    QCOMPARE(int(Mixer().GetMixAttributes(1).mSIPSafe), 0);
    QVERIFY(!Mixer().IsChannelMutedByDCAOrSIP(1));
    // A stereo group's right half comes along.
    Send(cMixMixer::SIP_SAFE + STEREO_GROUP, QByteArray(1, 1));
    QCOMPARE(int(Mixer().GetMixAttributes(STEREO_GROUP + 1).mSIPSafe), 1);
}

void tst_MixMixer::version1StatusTakesDefaultsForLaterFields()
{
    Send(cMixMixer::LCR_MODE + MONO_GROUP, QByteArray(1, 2));
    Send(cMixMixer::DIVERGENCE + MONO_GROUP, Word(10));
    SendGain(cMixMixer::LFE_SEND + MONO_GROUP, -512);
    SendGain(cMixMixer::NON_LFE_LEVEL + MONO_GROUP, -256);
    Send(cMixMixer::IMAGE_CONTROL_2 + MONO_GROUP, Word(20));
    SendGain(cMixMixer::MASTER_GAIN + 1, -100);
    // One mono group and nothing else: no FX send counts, a 41-byte record.
    const QByteArray header = QByteArray::fromHex("010100000000000000");
    QByteArray record(41, '\0');
    record[0] = 1;
    record[3] = char(0xFD);
    record[5] = 10;
    record[6] = 37;
    record[7] = 1;
    record[9 + 2] = 1;
    Send(M_ALL_SET_CURRENT_STORE, header + record);
    const cMixMixer::sMixAttributes& a = Mixer().GetMixAttributes(MONO_GROUP);
    QCOMPARE(int(a.mMainOn), 1);
    QCOMPARE(int(a.mMainGain.mCurrent), -768);
    QCOMPARE(int(a.mImageControl1.mCurrent), 10 << 8);
    QCOMPARE(int(a.mImageControl2.mCurrent), 0);
    QCOMPARE(int(a.mLCRMode), 1);
    QCOMPARE(int(a.mDivergence), int(sPanXFade::HIGHEST));
    QCOMPARE(int(a.mLFESend), int(OFF));
    QCOMPARE(int(a.mNonLFELevel), 0);
    QCOMPARE(int(a.mWedgeOn), 1);
    QCOMPARE(int(a.mInDCAGroup[2]), 1);
    // The second group is not in the status and keeps its master.
    QCOMPARE(int(Mixer().GetMixAttributes(1).mMainGain.mCurrent), -100);
}

void tst_MixMixer::sendPanFadesAreToldOnTheTick()
{
    const UWORD method = Method(cMixMixer::AUX_PAN, MONO_GROUP, STEREO_AUX);
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), method, false);
    mRouter->DeliverPending();
    // Current (ignored), target 0, over 8 frames: two passes of the tick.
    Send(method, Word(0) + Word(0) + Word(8));
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mAuxPan[STEREO_AUX].mCurrent), int(sPanXFade::CENTRE));
    QVERIFY(Mixer().IsFadeActive());
    for (int tick = 0; tick < 12; ++tick)
    {
        Mixer().ActionTick();
    }
    mRouter->DeliverPending();
    QCOMPARE(int(Mixer().GetMixAttributes(MONO_GROUP).mAuxPan[STEREO_AUX].mCurrent), 0);
    const QVector<QByteArray> told = other.Received(method);
    QVERIFY(told.size() >= 3);
    QCOMPARE(told.first(), Word(0) + Word(0) + Word(8));
    QCOMPARE(told.last(), Word(0));
    QVERIFY(!Mixer().IsFadeActive());
}
