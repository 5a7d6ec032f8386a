#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/ChannelGangingMaster.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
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

constexpr UBYTE MONO_GROUP = 0;
constexpr UBYTE STEREO_GROUP = 2;
constexpr UBYTE MONO_AUX = 5;
constexpr UBYTE STEREO_AUX = 9;
constexpr UBYTE MAIN_LEFT = 11;
constexpr UBYTE MONO_MATRIX = 15;

UWORD Method(UWORD family, UBYTE source, UBYTE destination)
{
    return UWORD(family + 64 * source + destination);
}

// Pan table entry i.
GAIN Pan(UBYTE i)
{
    GAIN left = 0;
    GAIN right = 0;
    cPanLookup::GetPanGains(left, right, i);
    return left;
}

constexpr GAIN OFF = sGainXFade::OFF;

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

private:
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
    const std::deque<cReridOdoMIDIManager::sMixEcho>& echoes = midi.GetMixEchoes();
    QCOMPARE(int(echoes.size()), 4);
    QCOMPARE(int(echoes[0].mKind), int(cReridOdoMIDIManager::sMixEcho::MAIN_GAIN));
    QCOMPARE(int(echoes[0].mValue), int(GainToUWORD(-512)));
    QCOMPARE(int(echoes[1].mKind), int(cReridOdoMIDIManager::sMixEcho::MUTE));
    QCOMPARE(int(echoes[2].mBus), int(MONO_GROUP));
    QCOMPARE(int(echoes[3].mDCA), 7);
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
