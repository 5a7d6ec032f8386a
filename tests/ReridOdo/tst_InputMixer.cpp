#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/AutoMicMixer.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "QZTCommon/CrossFadeTime.h"
#include "ReridOdo/Core/FPGAMixer.h"
#include "ReridOdo/Core/FollowPanSettings.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/InputToMatrixProxy.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/SendSourceSelectDriver.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/SystemMethods.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <cstring>
#include <memory>

namespace
{
UWORD Gain(GAIN gain)
{
    return GainToUWORD(gain);
}

sMixerConfigurationSettings StatusConfiguration()
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 4;
    config.mNumberOfStereoGroups = 2;
    config.mNumberOfMonoAuxes = 8;
    config.mNumberOfStereoAuxes = 4;
    config.mMainMixMode = MAIN_MIX_MODE_LR;
    config.mNumberOfPAFL = 1;
    config.mNumberOfMonoMatrices = 2;
    config.mNumberOfStereoMatrices = 2;
    return config;
}
} // namespace

// The input mixer inside the rack's audio core: messages, coefficients in the
// FPGA mixer model, fades on driven ticks, follow pan, MIDI and scenes.
class tst_InputMixer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void busesTakeTheirKindsFromTheConfiguration();
    void postSendToStereoAuxWritesPanLawWordWithSourceIndex();
    void mainFadeStepsEveryFourthTickAndLands();
    void stereoPairFollowsItsLeadingHalf();
    void unchangedCoefficientsAreNotWritten();
    void changesReachOtherSubscribersAndNewOnesGetTheValue();
    void shortOrOutOfRangeMessagesAreTracedAndDropped_data();
    void shortOrOutOfRangeMessagesAreTracedAndDropped();
    void panForLastMixStaysInsideItsRecord();
    void statusHasTheConfigurationsLengthAndRoundTrips();
    void recallRespectingSafesKeepsSafedItems();
    void relativeUpdateMovesStoredLevelByTheUsersMove();
    void updateOfUnreadableStatusFails_data();
    void updateOfUnreadableStatusFails();
    void truncatedStatusIsNotApplied();
    void statusValuesOutOfRangeAreNotApplied();
    void soloInPlaceSafesAreStoredAndRecalled();
    void followPanRefusesSendPanAndFollowsTheChannel();
    void followPanEntryForMissingStripIsSkipped();
    void suppressedLocalDependenciesStopFollowPanAndFades();
    void midiEchoOfMainGainAndMute();
    void midiGainValues_data();
    void midiGainValues();
    void midiOperationsRangeCheckTheirNumbers();
    void sendSourceSelectRewritesItsMixWithTheNewIndex();
    void automaticMicMixerInputsTakeTheirOwnPAFLIndex();
    void automaticMicMixerLinksComplete();
    void matrixSendsLiveOnTheProxy();
    void dcaMemberRequestAnswersOnlyWithMembers();
    void restartKeepsRecordsAndWrongSentinelLoadsDefaults();
    void absoluteUpdateTakesMarkedItemsFromTheLiveState();
    void freshRecordsFollowTheMainMixMode();
    void versionOneStatusLeavesMatricesAlone();
    void recallWithCrossFadeStartsFades();
    void recallSkipsFollowedPansAndRightHalves();
    void dcaSendDeltaMovesMembersSends();
    void newSubscribersGetEachFamilysValue_data();
    void newSubscribersGetEachFamilysValue();
    void setAllInformsOnlyTheInputsThatChange();
    void rawCoefficientIsWrittenWithoutRecalculation();
    void paflStateIsMirroredOnItsSecondAddress();
    void sendSourcePointsMapOntoIndexes_data();
    void sendSourcePointsMapOntoIndexes();
    void mainImageFollowsTheMainMixMode_data();
    void mainImageFollowsTheMainMixMode();
    void gangSynchronisationCopiesRoutingAndInforms();

private:
    static constexpr GAIN OFF = cMixer::OFF;
    static constexpr UBYTE STEREO_AUX = 8;
    static constexpr UBYTE MONO_GROUP = 0;
    static constexpr UBYTE MAIN_LEFT = 12;

    static QByteArray Words(std::initializer_list<UWORD> words)
    {
        QByteArray data;
        for (UWORD word : words)
        {
            data.append(char(word >> 8));
            data.append(char(word & 0xFF));
        }
        return data;
    }

    // 2 mono groups, 1 stereo group, 4 mono and 2 stereo auxes, LR, 2 PAFL pairs,
    // 2 mono and 1 stereo matrices: stereo auxes on buses 8/9 and 10/11.
    static sMixerConfigurationSettings SmallConfiguration()
    {
        sMixerConfigurationSettings config;
        config.mNumberOfMonoGroups = 2;
        config.mNumberOfStereoGroups = 1;
        config.mNumberOfMonoAuxes = 4;
        config.mNumberOfStereoAuxes = 2;
        config.mMainMixMode = MAIN_MIX_MODE_LR;
        config.mNumberOfPAFL = 2;
        config.mNumberOfMonoMatrices = 2;
        config.mNumberOfStereoMatrices = 1;
        return config;
    }

    cInputMixer& Mixer() { return *mRack->mCore->GetInputMixer()->GetInputMixer(); }
    cInputToMatrixProxy& Proxy() { return *Mixer().GetProxy(); }
    void Send(cNetObject& target, UWORD method, const QByteArray& data)
    {
        mRecorder->Send(target, method, data);
        mRouter->DeliverPending();
    }
    void Send(UWORD method, const QByteArray& data) { Send(Mixer(), method, data); }
    // The latest word written for (input, mix); false when none is queued.
    bool LastWord(UBYTE input, UBYTE mix, ULONG& word) const;
    UWORD WriteIndex() const { return mRack->mCore->GetFDSPDriver()->GetCommandBuffer(FPGA_MIXER).GetWriteIndex(); }
    QByteArray RequestStatus(UWORD method = M_ALL_GET_CURRENT_STORE, const QByteArray& data = QByteArray());

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_InputMixer::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mRack->SendMixerConfiguration(SmallConfiguration());
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    mTraces->Clear();
}

void tst_InputMixer::cleanup()
{
    mRecorder.reset();
    mRack.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

bool tst_InputMixer::LastWord(UBYTE input, UBYTE mix, ULONG& word) const
{
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mRack->mCore->GetFDSPDriver()->GetCommandBuffer(FPGA_MIXER);
    const UWORD address = mRack->mCore->GetFPGAMixer()->GetInputMixAddress(input, mix);
    const UWORD capacity = buffer.GetCapacity();
    for (int back = 1; back <= capacity; ++back)
    {
        const cUSBDriverFDSP::sFDSPCommand& command =
            buffer.GetEntry(UWORD((buffer.GetWriteIndex() + capacity - back) % capacity));
        if (command.mCount == 1 && command.mAddress == address)
        {
            word = command.mWords[0];
            return true;
        }
    }
    return false;
}

QByteArray tst_InputMixer::RequestStatus(UWORD method, const QByteArray& data)
{
    mRecorder->mReceived.clear();
    Send(method, data);
    const QVector<QByteArray> replies = mRecorder->Received(M_REPLY_OK);
    return replies.isEmpty() ? QByteArray() : replies.last();
}

void tst_InputMixer::busesTakeTheirKindsFromTheConfiguration()
{
    const int expected[] = {0, 0, 1, 2, 3, 3, 3, 3, 4, 5, 4, 5, 12, 13, 20, 21, 20, 21, 9, 9, 10, 11};
    for (int bus = 0; bus < cMixer::NUMBER_OF_BUSES; ++bus)
    {
        const int kind = bus < int(sizeof(expected) / sizeof(expected[0])) ? expected[bus] : int(MIX_TYPE_UNUSED);
        QCOMPARE(int(Mixer().GetMixType(UWORD(bus))), kind);
    }
    QCOMPARE(int(Mixer().GetFirstMainBus()), 12);
    QCOMPARE(int(Mixer().GetStartOfPAFLBusNumber()), 14);
}

void tst_InputMixer::postSendToStereoAuxWritesPanLawWordWithSourceIndex()
{
    Send(cInputMixer::MAIN_GAIN + 0, Words({Gain(0)}));
    Send(cInputMixer::AUX_GAIN + STEREO_AUX, Words({Gain(0)}));
    const ULONG expected = (COEFF_LOOKUP.GetCoeffS4d27(-1024) & ~ULONG(0xF)) + 3;
    for (UBYTE bus : {STEREO_AUX, UBYTE(STEREO_AUX + 1)})
    {
        ULONG word = 0;
        QVERIFY(LastWord(0, bus, word));
        QCOMPARE(word, expected);
        QCOMPARE(int(Mixer().GetRawGain(0, bus)), -1024);
    }
    // Pulling the fader off closes the post-fader send: a zero coefficient
    // that still carries its index.
    Send(cInputMixer::MAIN_GAIN + 0, Words({0}));
    ULONG word = 0;
    QVERIFY(LastWord(0, STEREO_AUX, word));
    QCOMPARE(word, ULONG(3));
}

void tst_InputMixer::mainFadeStepsEveryFourthTickAndLands()
{
    Send(cInputMixer::MAIN_GAIN + 0, Words({Gain(-5120)}));
    Send(cInputMixer::MAIN_GAIN + 0, Words({Gain(0), 50}));
    const sGainXFade& fade = Mixer().GetInputAttributes(0).mMainGain;
    QCOMPARE(int(fade.mCurrent), -5120);
    QCOMPARE(int(fade.mStep), 408);
    for (int tick = 0; tick < 3; ++tick)
    {
        Mixer().ActionTick();
    }
    QCOMPARE(int(fade.mCurrent), -5120);
    int passes = 0;
    while (fade.mCurrent != fade.mTarget && passes < 100)
    {
        const int before = fade.mCurrent;
        Mixer().ActionTick();
        ++passes;
        QVERIFY(fade.mCurrent == 0 || fade.mCurrent == before + 408);
        // The coefficient into main left follows every pass.
        QCOMPARE(int(Mixer().GetRawGain(0, MAIN_LEFT)), fade.mCurrent - 1024);
        for (int tick = 0; tick < 3 && fade.mCurrent != fade.mTarget; ++tick)
        {
            Mixer().ActionTick();
        }
    }
    QCOMPARE(passes, 13);
    QCOMPARE(int(fade.mCurrent), 0);
    QVERIFY(Mixer().IsFadeActive());
    for (int tick = 0; tick < 4; ++tick)
    {
        Mixer().ActionTick();
    }
    QVERIFY(!Mixer().IsFadeActive());
}

void tst_InputMixer::stereoPairFollowsItsLeadingHalf()
{
    sIPStereoConfigurationData stereo;
    stereo.mStereo[2] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    QVERIFY(Mixer().GetInputAttributes(4).IsPair());
    QVERIFY(Mixer().GetInputAttributes(5).IsRightHalf());

    Send(cInputMixer::MAIN_GAIN + 4, Words({Gain(0)}));
    QCOMPARE(int(Mixer().GetInputAttributes(4).mMainGain.mCurrent), 0);
    QCOMPARE(int(Mixer().GetInputAttributes(5).mMainGain.mCurrent), 0);
    Send(cInputMixer::MAIN_GAIN + 5, Words({Gain(-2560)}));
    QCOMPARE(int(Mixer().GetInputAttributes(4).mMainGain.mCurrent), 0);
    QCOMPARE(int(Mixer().GetInputAttributes(5).mMainGain.mCurrent), -2560);
    Send(cInputMixer::MAIN_GAIN + 4, Words({Gain(0)}));

    Send(cInputMixer::AUX_GAIN + 4 * 64 + STEREO_AUX, Words({Gain(0)}));
    QCOMPARE(int(Mixer().GetRawGain(4, STEREO_AUX)), 0);
    QCOMPARE(int(Mixer().GetRawGain(4, STEREO_AUX + 1)), int(OFF));
    QCOMPARE(int(Mixer().GetRawGain(5, STEREO_AUX)), int(OFF));
    QCOMPARE(int(Mixer().GetRawGain(5, STEREO_AUX + 1)), 0);

    Send(cInputMixer::GROUP_ON + 4 * 64 + MONO_GROUP, Bytes({1}));
    QCOMPARE(int(Mixer().GetRawGain(4, MONO_GROUP)), -1536);
    QCOMPARE(int(Mixer().GetRawGain(5, MONO_GROUP)), -1536);
}

void tst_InputMixer::unchangedCoefficientsAreNotWritten()
{
    Send(cInputMixer::MAIN_GAIN + 7, Words({Gain(-300)}));
    const UWORD before = WriteIndex();
    Send(cInputMixer::MAIN_GAIN + 7, Words({Gain(-300)}));
    QCOMPARE(WriteIndex(), before);
    // A change of one input's fader rewrites only that input's open buses.
    Send(cInputMixer::MAIN_GAIN + 7, Words({Gain(-400)}));
    QCOMPARE(int(WriteIndex() - before), 2);
}

void tst_InputMixer::changesReachOtherSubscribersAndNewOnesGetTheValue()
{
    Send(cInputMixer::MAIN_GAIN + 9, Words({Gain(-700)}));
    cMessageRecorder other("Other Recorder");
    other.Subscribe(Mixer(), cInputMixer::MAIN_GAIN + 9);
    mRecorder->Subscribe(Mixer(), cInputMixer::MAIN_GAIN + 9);
    mRouter->DeliverPending();
    QCOMPARE(other.Received(cInputMixer::MAIN_GAIN + 9), QVector<QByteArray>{Words({Gain(-700)})});
    mRecorder->mReceived.clear();

    Send(cInputMixer::MAIN_GAIN + 9, Words({Gain(-800), 0}));
    QCOMPARE(other.Received(cInputMixer::MAIN_GAIN + 9).last(), Words({Gain(-800), 0}));
    QVERIFY(mRecorder->Received(cInputMixer::MAIN_GAIN + 9).isEmpty());

    other.Subscribe(Mixer(), cInputMixer::LCR_MODE + 4);
    mRouter->DeliverPending();
    QCOMPARE(other.Received(cInputMixer::LCR_MODE + 4), QVector<QByteArray>{Bytes({1})});
}

void tst_InputMixer::shortOrOutOfRangeMessagesAreTracedAndDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("trace");
    QTest::newRow("main gain of one byte") << int(cInputMixer::MAIN_GAIN + 2) << Bytes({0x80}) << "Short message";
    QTest::newRow("empty mute") << int(cInputMixer::MUTE + 2) << QByteArray() << "Short message";
    QTest::newRow("pan of three bytes") << int(cInputMixer::IMAGE_CONTROL_1 + 2) << Bytes({0, 10, 0})
                                        << "Short message";
    QTest::newRow("pan beyond full right")
        << int(cInputMixer::IMAGE_CONTROL_1 + 2) << Words({75}) << "Position out of range";
    QTest::newRow("huge aux pan") << int(cInputMixer::AUX_PAN + 2 * 64 + STEREO_AUX) << Words({0xFFFF})
                                  << "Position out of range";
    QTest::newRow("LCR mode 3") << int(cInputMixer::LCR_MODE + 2) << Bytes({3}) << "LCR mode out of range";
    QTest::newRow("divergence 200") << int(cInputMixer::DIVERGENCE + 2) << Words({200}) << "Divergence out of range";
    QTest::newRow("empty DCA member request") << int(cInputMixer::DCA_MEMBER_REQUEST) << Bytes({1}) << "Short message";
}

void tst_InputMixer::shortOrOutOfRangeMessagesAreTracedAndDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    QFETCH(QString, trace);
    cMessageRecorder other("Other Recorder");
    other.Subscribe(Mixer(), UWORD(method), false);
    mRouter->DeliverPending();
    const QByteArray before(reinterpret_cast<const char*>(&Mixer().GetInputAttributes(2)),
                            sizeof(cMixer::sInputAttributes));
    Send(UWORD(method), data);
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QCOMPARE(
        QByteArray(reinterpret_cast<const char*>(&Mixer().GetInputAttributes(2)), sizeof(cMixer::sInputAttributes)),
        before);
    QVERIFY(other.Received(UWORD(method)).isEmpty());
}

void tst_InputMixer::panForLastMixStaysInsideItsRecord()
{
    // The right gain of mix 63 would lie beyond the record's 64 entries, in
    // the first send pan.
    Send(cInputMixer::AUX_PAN + 0 * 64 + 63, Words({0}));
    QCOMPARE(int(Mixer().GetInputAttributes(0).mAuxPan[0].mCurrent), int(sPanXFade::CENTRE));
    QCOMPARE(int(Mixer().GetInputAttributes(0).mAuxPanGainLeft[63]), 0);
    Send(Proxy(), cInputToMatrixProxy::MATRIX_PAN + 0 * 64 + 62, Words({0}));
    QCOMPARE(int(Mixer().GetInputAttributes(0).mMatrixPanGainRight[63]), int(OFF));
}

void tst_InputMixer::statusHasTheConfigurationsLengthAndRoundTrips()
{
    mRack->SendMixerConfiguration(StatusConfiguration());
    Send(cInputMixer::MAIN_GAIN + 3, Words({Gain(-2000)}));
    Send(cInputMixer::AUX_GAIN + 3 * 64 + 6, Words({Gain(-500)}));
    Send(cInputMixer::AUX_PAN + 3 * 64 + 16, Words({20}));
    Send(cInputMixer::MUTE + 9, Bytes({1}));
    Send(cInputMixer::IN_DCA_GROUP + 9 * 32 + 4, Bytes({1}));
    Send(Proxy(), cInputToMatrixProxy::MATRIX_GAIN + 3 * 64 + 30, Words({Gain(-100)}));
    const QByteArray stored = RequestStatus();
    QCOMPARE(stored.size(), 15756);

    Send(cInputMixer::MAIN_GAIN + 3, Words({Gain(0)}));
    Send(cInputMixer::MUTE + 9, Bytes({0}));
    Send(cInputMixer::AUX_PAN + 3 * 64 + 16, Words({60}));
    Send(M_ALL_SET_CURRENT_STORE, stored);
    QCOMPARE(int(Mixer().GetInputAttributes(3).mMainGain.mCurrent), -2000);
    QVERIFY(Mixer().GetInputMute(9));
    QCOMPARE(RequestStatus(), stored);
}

void tst_InputMixer::recallRespectingSafesKeepsSafedItems()
{
    Send(cInputMixer::MAIN_GAIN + 3, Words({Gain(0)}));
    Send(cInputMixer::LFE_SEND + 3, Words({Gain(-512)}));
    Send(cInputMixer::MUTE + 3, Bytes({1}));
    const QByteArray scene = RequestStatus();

    Send(cInputMixer::MAIN_GAIN + 3, Words({Gain(-2560)}));
    Send(cInputMixer::LFE_SEND + 3, Words({Gain(-1000)}));
    Send(cInputMixer::NON_LFE_LEVEL + 3, Words({Gain(-300)}));
    Send(cInputMixer::MUTE + 3, Bytes({0}));
    cReridOdoSceneSafesOrRecallFilter safes;
    safes.mInput[3].mFilters[sInputSceneSafeRecallFilterBase::MAIN_GAIN] = 1;
    mRack->mCore->SetRecallFilters(safes, 0);

    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene);
    QCOMPARE(int(Mixer().GetInputAttributes(3).mMainGain.mCurrent), -2560);
    QCOMPARE(int(Mixer().GetInputAttributes(3).mLFESend), -1000);
    QCOMPARE(int(Mixer().GetInputAttributes(3).mNonLFELevel), -300);
    QVERIFY(Mixer().GetInputMute(3));
    // Method 10 ignores the safes.
    Send(M_ALL_SET_CURRENT_STORE, scene);
    QCOMPARE(int(Mixer().GetInputAttributes(3).mMainGain.mCurrent), 0);
}

void tst_InputMixer::relativeUpdateMovesStoredLevelByTheUsersMove()
{
    Send(cInputMixer::MAIN_GAIN + 0, Words({Gain(-2560)}));
    const QByteArray reference = RequestStatus();
    Send(cInputMixer::MAIN_GAIN + 0, Words({Gain(-5120)}));
    const QByteArray stored = RequestStatus();
    Send(M_CURRENT_STORE_TRACKING_CHANGES, Bytes({1}));
    // Tracking with nothing changed: nothing to update.
    mRecorder->mReceived.clear();
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, reference + stored);
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL).size(), 1);

    Send(cInputMixer::MAIN_GAIN + 0, Words({Gain(-1024)}));
    const QByteArray updated = RequestStatus(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, reference + stored);
    QCOMPARE(updated.size(), stored.size());
    const int blockLength = (stored.size() - 12) / 128;
    const int mainGain = 12 + blockLength - int(cMixer::MAIN_BLOCK_LENGTH) + 3;
    const GAIN result = GAIN((UBYTE(updated[mainGain]) << 8) | UBYTE(updated[mainGain + 1]));
    QCOMPARE(int(result), -3584);
    QCOMPARE(int(cMixer::AddRelativeGain(-2560, OFF, OFF, true)), int(OFF));
    QCOMPARE(int(cMixer::AddRelativeGain(-7680, 1280, 0, false)), 2560);
}

void tst_InputMixer::updateOfUnreadableStatusFails_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("secondBad");
    QTest::newRow("absolute, bad version") << int(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE) << false;
    QTest::newRow("relative, bad reference") << int(M_ALL_RELATIVE_UPDATE_CURRENT_STORE) << false;
    QTest::newRow("relative, bad stored scene") << int(M_ALL_RELATIVE_UPDATE_CURRENT_STORE) << true;
}

void tst_InputMixer::updateOfUnreadableStatusFails()
{
    QFETCH(int, method);
    QFETCH(bool, secondBad);
    const QByteArray good = RequestStatus();
    QByteArray bad = good;
    bad[0] = 7;
    const QByteArray data = secondBad ? good + bad : bad + good;
    mRecorder->mReceived.clear();
    Send(UWORD(method), data);
    QVERIFY(mRecorder->Received(M_REPLY_OK).isEmpty());
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL), QVector<QByteArray>{QByteArray()});
    QCOMPARE(mTraces->CountErrors("Version number mismatch: 7"), 1);
}

void tst_InputMixer::truncatedStatusIsNotApplied()
{
    Send(cInputMixer::MAIN_GAIN + 0, Words({Gain(-100)}));
    QByteArray status = RequestStatus();
    Send(cInputMixer::MAIN_GAIN + 0, Words({Gain(-900)}));
    status.chop(1);
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(int(Mixer().GetInputAttributes(0).mMainGain.mCurrent), -900);
    QCOMPARE(mTraces->CountErrors("too short"), 1);
}

void tst_InputMixer::statusValuesOutOfRangeAreNotApplied()
{
    QByteArray status = RequestStatus();
    const int blockLength = (status.size() - 12) / 128;
    const int mainBlock = 12 + blockLength - int(cMixer::MAIN_BLOCK_LENGTH);
    status[mainBlock + 5] = char(200);
    status[mainBlock + 7] = char(9);
    status[mainBlock + 8] = char(75);
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(int(Mixer().GetInputAttributes(0).mImageControl1.mCurrent), int(sPanXFade::CENTRE));
    QCOMPARE(int(Mixer().GetInputAttributes(0).mLCRMode), int(cMixer::LCR_MODE_LCR));
    QCOMPARE(int(Mixer().GetInputAttributes(0).mDivergence), int(sPanXFade::HIGHEST));
    QCOMPARE(mTraces->CountErrors("Status image control out of range: 200"), 1);
    QCOMPARE(mTraces->CountErrors("Status LCR mode out of range: 9"), 1);
    QCOMPARE(mTraces->CountErrors("Status divergence out of range: 75"), 1);
}

void tst_InputMixer::soloInPlaceSafesAreStoredAndRecalled()
{
    mRecorder->Subscribe(Mixer(), cInputMixer::SIP_SAFE + 5, false);
    QByteArray status(1 + 128, 0);
    status[0] = 1;
    status[1 + 5] = 1;
    Send(cInputMixer::SET_SIP_STATUS, status);
    QCOMPARE(mRecorder->Received(cInputMixer::SIP_SAFE + 5), QVector<QByteArray>{Bytes({1})});
    QCOMPARE(RequestStatus(cInputMixer::GET_SIP_STATUS), status);
    Send(cInputMixer::SET_SIP_STATUS, status.left(100));
    QCOMPARE(mTraces->CountErrors("Short solo-in-place status"), 1);
}

void tst_InputMixer::followPanRefusesSendPanAndFollowsTheChannel()
{
    cFollowPanSettings& followPan = *mRack->mCore->GetFollowPanSettings();
    QCOMPARE(int(followPan.GetSettings().size()), 3);
    QCOMPARE(followPan.GetSettings()[0].mKey, sChannelStripKey(STEREO_AUX_CHANNEL, 0));
    QCOMPARE(followPan.GetSettings()[1].mKey, sChannelStripKey(STEREO_AUX_CHANNEL, 1));
    QCOMPARE(followPan.GetSettings()[2].mKey, sChannelStripKey(STEREO_MATRIX_CHANNEL, 0));

    Send(followPan, cFollowPanSettings::LIST_METHOD, Bytes({5, 0, 1, 1}));
    const UWORD panMethod = cInputMixer::AUX_PAN + 0 * 64 + STEREO_AUX;
    cMessageRecorder other("Other Recorder");
    other.Subscribe(Mixer(), panMethod, false);
    mRecorder->Subscribe(Mixer(), panMethod, false);
    mRouter->DeliverPending();
    Send(panMethod, Words({10}));
    QCOMPARE(mRecorder->Received(panMethod), QVector<QByteArray>{Words({37})});
    QCOMPARE(other.Received(panMethod), QVector<QByteArray>{Words({37})});
    QCOMPARE(int(Mixer().GetInputAttributes(0).mAuxPan[STEREO_AUX].mCurrent), 0x2500);

    // Inverted: the channel fully left puts the send fully right.
    Send(cInputMixer::IMAGE_CONTROL_1 + 0, Words({0}));
    QCOMPARE(int(Mixer().GetInputAttributes(0).mAuxPan[STEREO_AUX].mTarget), 0x4A00);
    QCOMPARE(int(Mixer().GetInputAttributes(0).mAuxPanGainLeft[STEREO_AUX]), int(OFF));
    QCOMPARE(int(Mixer().GetInputAttributes(0).mAuxPanGainRight[STEREO_AUX + 1]), 0);
}

void tst_InputMixer::followPanEntryForMissingStripIsSkipped()
{
    cFollowPanSettings& followPan = *mRack->mCore->GetFollowPanSettings();
    QByteArray before(reinterpret_cast<const char*>(&Mixer().GetInputAttributes(0)),
                      128 * sizeof(cMixer::sInputAttributes));
    // Stereo FX send 0 and stereo matrix 5 do not exist in this configuration.
    Send(followPan, cFollowPanSettings::LIST_METHOD, Bytes({7, 0, 1, 0, 11, 5, 1, 1}));
    QCOMPARE(int(followPan.GetSettings().size()), 2);
    // The 128 mono inputs, and the 16 stereo FX returns that follow pans too.
    QCOMPARE(mTraces->CountErrors("lacks"), 2 * 128 + 2 * 16);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Mixer().GetInputAttributes(0)), before.size()), before);
}

void tst_InputMixer::suppressedLocalDependenciesStopFollowPanAndFades()
{
    mRack->mCore->SetSuppressEditorLocalDependencies(true, false);
    Send(cInputMixer::IMAGE_CONTROL_1 + 0, Words({0}));
    Send(*mRack->mCore->GetFollowPanSettings(), cFollowPanSettings::LIST_METHOD, Bytes({5, 0, 1, 0}));
    QCOMPARE(int(mRack->mCore->GetFollowPanSettings()->GetSettings().size()), 1);
    QCOMPARE(int(Mixer().GetInputAttributes(0).mAuxPan[STEREO_AUX].mCurrent), int(sPanXFade::CENTRE));
    // Accepted while suppressed, though the bus follows.
    Send(cInputMixer::AUX_PAN + 0 * 64 + STEREO_AUX, Words({20}));
    QCOMPARE(int(Mixer().GetInputAttributes(0).mAuxPan[STEREO_AUX].GetCurrentPosition()), 20);
    Send(cInputMixer::MAIN_GAIN + 0, Words({Gain(0), 50}));
    for (int tick = 0; tick < 8; ++tick)
    {
        Mixer().ActionTick();
    }
    QCOMPARE(int(Mixer().GetInputAttributes(0).mMainGain.mCurrent), -18432);
    mRack->mCore->SetSuppressEditorLocalDependencies(false, false);
    for (int tick = 0; tick < 4; ++tick)
    {
        Mixer().ActionTick();
    }
    QCOMPARE(int(Mixer().GetInputAttributes(0).mMainGain.mCurrent), -18432 + 1472);
}

void tst_InputMixer::midiEchoOfMainGainAndMute()
{
    cReridOdoMIDIManager midi("MIDI Manager", mRack->mCore.get(), *mRack->mStorage);
    QCOMPARE(Mixer().GetMIDIManager(), &midi);
    midi.SetMIDIChannel(3);
    midi.SetPendingMainGain(9, true);
    Send(cInputMixer::MAIN_GAIN + 9, Words({0x4A00 + 129 * 100}));
    QCOMPARE(midi.GetTransmitted(), Bytes({0xB3, 0x63, 9, 0x62, 0x17, 0x06, 100}));
    QCOMPARE(midi.GetSentOffNode(), midi.GetTransmitted());
    QVERIFY(!midi.IsMainGainPending(9));
    midi.ClearTransmitted();
    Send(cInputMixer::MUTE + 9, Bytes({1}));
    QCOMPARE(midi.GetTransmitted(), Bytes({0x93, 9, 127, 9, 0}));
    midi.ClearTransmitted();
    Send(cInputMixer::AUX_ON + 9 * 64 + 4, Bytes({0}));
    // A group/aux report: source note 9 on N, aux 0 on N+2, off.
    QCOMPARE(midi.GetTransmitted().size(), 15);
    QCOMPARE(midi.GetTransmitted().mid(8, 6), Bytes({3, 14, 9, 5, 0, 63}));
    midi.ClearTransmitted();
    // MIDI's own changes are not echoed back.
    Mixer().MIDISetMainGain(9, 0x8000);
    QVERIFY(midi.GetTransmitted().isEmpty());
    QCOMPARE(int(Mixer().GetInputAttributes(9).mMainGain.mCurrent), 0);
    // A long session keeps only the latest bytes.
    for (int move = 0; move < 600; ++move)
    {
        Send(cInputMixer::MAIN_GAIN + 9, Words({UWORD(0x4A00 + 129 * (move % 100))}));
    }
    QCOMPARE(midi.GetTransmitted().size(), cMIDIManager::MAX_KEPT_BYTES);
    QCOMPARE(midi.GetTransmitted().right(7), Bytes({0xB3, 0x63, 9, 0x62, 0x17, 0x06, 99}));
}

void tst_InputMixer::midiGainValues_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("value");
    QTest::newRow("off") << 0 << 0;
    QTest::newRow("just above off") << 1 << 1;
    QTest::newRow("bottom of the fader") << 0x4A00 << 1;
    // Not off, so never 0.
    QTest::newRow("first step above the bottom") << 0x4A01 << 1;
    QTest::newRow("last word of the first step") << 0x4A80 << 1;
    QTest::newRow("second step") << 0x4A00 + 2 * 129 << 2;
    QTest::newRow("top") << 0x8A00 << 127;
    QTest::newRow("beyond the top") << 0xFFFF << 127;
}

void tst_InputMixer::midiGainValues()
{
    QFETCH(int, word);
    QFETCH(int, value);
    QCOMPARE(int(cInputMixer::MIDIGainValue(UWORD(word))), value);
}

void tst_InputMixer::midiOperationsRangeCheckTheirNumbers()
{
    Mixer().MIDISetMainGain(200, 0x8000);
    Mixer().MIDISetAuxGain(1, 64, 0x8000);
    Mixer().MIDISetDCAGroupAssign(32, 1, true);
    Mixer().MIDIRequestAuxOn(128, 0);
    QCOMPARE(mTraces->CountErrors("MIDI input out of range"), 2);
    QCOMPARE(mTraces->CountErrors("MIDI mix out of range"), 1);
    QCOMPARE(mTraces->CountErrors("MIDI DCA out of range"), 1);
}

void tst_InputMixer::sendSourceSelectRewritesItsMixWithTheNewIndex()
{
    Send(cInputMixer::MAIN_GAIN + 6, Words({Gain(0)}));
    const UWORD before = WriteIndex();
    mRack->mCore->GetSendSourceSelectDriver(MAIN_LEFT)->SetSource(INPUT_SOURCE_POST_INSERT_A_RETURN, false);
    QCOMPARE(int(WriteIndex() - before), 128);
    ULONG word = 0;
    QVERIFY(LastWord(6, MAIN_LEFT, word));
    QCOMPARE(word, cInputMixerDriver::GetCoefficientWord(-1024, INPUT_MIX_SEND_SOURCE_1));
    QVERIFY(LastWord(7, MAIN_LEFT, word));
    QCOMPARE(word, ULONG(1));
    QCOMPARE(cInputMixerDriver::GetCoefficientWord(-26604, INPUT_MIX_SEND_SOURCE_0), ULONG(0));
    QVERIFY(cInputMixerDriver::GetCoefficientWord(-26603, INPUT_MIX_SEND_SOURCE_0) != 0);
}

void tst_InputMixer::automaticMicMixerInputsTakeTheirOwnPAFLIndex()
{
    const UBYTE pafl = Mixer().GetStartOfPAFLBusNumber();
    Send(cInputMixer::PAFL_STATE + 5 * 10 + 0, Bytes({1}));
    QCOMPARE(int(Mixer().GetRawGain(5, pafl)), 0);
    cInputMixerDriver& driver = *mRack->mCore->GetInputMixer();
    driver.SetAMMSendSourcePoint(pafl, INPUT_MIX_SEND_SOURCE_2);
    Send(cInputMixer::AUTO_MIC_MIXER + 5, Bytes({1}));
    ULONG word = 0;
    QVERIFY(LastWord(5, pafl, word));
    QCOMPARE(word & 0xF, ULONG(2));
    Send(cInputMixer::GROUP_ON + 5 * 64 + MONO_GROUP, Bytes({1}));
    QVERIFY(LastWord(5, MONO_GROUP, word));
    QCOMPARE(word & 0xF, ULONG(3));
}

void tst_InputMixer::automaticMicMixerLinksComplete()
{
    const cAutoMicMixer& autoMicMixer = *mRack->mCore->GetAutoMicMixer();
    auto linked = [&]()
    {
        mRouter->DeliverPending();
        return autoMicMixer.GetNumberOfInformListItems(cAutoMicMixer::INPUT_STATUS + 127);
    };
    QTRY_COMPARE_WITH_TIMEOUT(linked(), UWORD(1), 10000);
    QCOMPARE(autoMicMixer.GetNumberOfInformListItems(cAutoMicMixer::INPUT_STATUS), UWORD(1));
}

void tst_InputMixer::matrixSendsLiveOnTheProxy()
{
    sIPStereoConfigurationData stereo;
    stereo.mStereo[5] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    const UBYTE stereoMatrix = 20;
    QCOMPARE(int(Mixer().GetMixType(stereoMatrix)), int(MIX_TYPE_STEREO_MATRIX_LEFT));
    Send(Proxy(), cInputToMatrixProxy::MATRIX_ON + 10 * 64 + stereoMatrix, Bytes({0}));
    for (int input : {10, 11})
    {
        for (int bus : {20, 21})
        {
            QCOMPARE(int(Mixer().GetInputAttributes(UBYTE(input)).mMatrixOn[bus]), 0);
        }
    }
    Send(cInputMixer::MAIN_GAIN + 3, Words({Gain(0)}));
    Send(Proxy(), cInputToMatrixProxy::MATRIX_GAIN + 3 * 64 + 18, Words({Gain(-600)}));
    QCOMPARE(int(Mixer().GetRawGain(3, 18)), -600);
    mRecorder->Subscribe(Proxy(), cInputToMatrixProxy::MATRIX_GAIN + 3 * 64 + 18);
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->Received(cInputToMatrixProxy::MATRIX_GAIN + 3 * 64 + 18).last(), Words({Gain(-600)}));
}

void tst_InputMixer::dcaMemberRequestAnswersOnlyWithMembers()
{
    mRecorder->Subscribe(Mixer(), cInputMixer::DCA_MEMBER_REPLY, false);
    mRouter->DeliverPending();
    Send(cInputMixer::DCA_MEMBER_REQUEST, Bytes({5, 0x77}));
    QVERIFY(mRecorder->Received(cInputMixer::DCA_MEMBER_REPLY).isEmpty());
    Send(cInputMixer::IN_DCA_GROUP + 0 * 32 + 5, Bytes({1}));
    Send(cInputMixer::IN_DCA_GROUP + 7 * 32 + 5, Bytes({1}));
    Send(cInputMixer::DCA_MEMBER_REQUEST, Bytes({5, 0x77}));
    QByteArray expected(129, 0);
    expected[0] = 0x77;
    expected[1] = 1;
    expected[8] = 1;
    QCOMPARE(mRecorder->Received(cInputMixer::DCA_MEMBER_REPLY), QVector<QByteArray>{expected});
}

void tst_InputMixer::restartKeepsRecordsAndWrongSentinelLoadsDefaults()
{
    Send(cInputMixer::MAIN_GAIN + 1, Words({Gain(-700)}));
    Send(cInputMixer::AUX_PAN + 1 * 64 + STEREO_AUX, Words({12}));
    mRecorder.reset();
    mRack.reset();
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    QCOMPARE(int(Mixer().GetInputAttributes(1).mMainGain.mCurrent), -700);
    QCOMPARE(int(Mixer().GetInputAttributes(1).mAuxPan[STEREO_AUX].GetCurrentPosition()), 12);
    QCOMPARE(int(Mixer().GetRawGain(1, MAIN_LEFT)), -700 - 1024);

    // The leading sentinel is the block just before the records.
    UWORD* sentinel =
        reinterpret_cast<UWORD*>(const_cast<char*>(reinterpret_cast<const char*>(&Mixer().GetInputAttributes(0))) - 8);
    QCOMPARE(*sentinel, cMixer::FIRST_SENTINEL);
    *sentinel = 0;
    mRack.reset();
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    QCOMPARE(int(Mixer().GetInputAttributes(1).mMainGain.mCurrent), int(OFF));
    QCOMPARE(int(Mixer().GetInputAttributes(1).mAuxPan[STEREO_AUX].mCurrent), int(sPanXFade::CENTRE));
    QCOMPARE(int(Mixer().GetRawGain(1, MAIN_LEFT)), int(OFF));
}

void tst_InputMixer::absoluteUpdateTakesMarkedItemsFromTheLiveState()
{
    Send(cInputMixer::MAIN_GAIN + 2, Words({Gain(-5120)}));
    const QByteArray stored = RequestStatus();
    Send(cInputMixer::MAIN_GAIN + 2, Words({Gain(0)}));
    Send(M_CURRENT_STORE_TRACKING_CHANGES, Bytes({1}));
    Send(cInputMixer::MUTE + 2, Bytes({1}));
    QVERIFY(Mixer().GetDirty());

    const QByteArray updated = RequestStatus(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    QCOMPARE(updated.size(), stored.size());
    const int blockLength = (stored.size() - 12) / 128;
    const int mainBlock = 12 + 2 * blockLength + blockLength - int(cMixer::MAIN_BLOCK_LENGTH);
    // The mute was changed: live. The fader was not: as stored.
    QCOMPARE(int(updated[mainBlock + 2]), 1);
    QCOMPARE(int(GAIN((UBYTE(updated[mainBlock + 3]) << 8) | UBYTE(updated[mainBlock + 4]))), -5120);
    QCOMPARE(int(Mixer().GetInputAttributes(2).mMainGain.mCurrent), 0);
}

void tst_InputMixer::gangSynchronisationCopiesRoutingAndInforms()
{
    Send(cInputMixer::MAIN_ON + 0, Bytes({0}));
    Send(cInputMixer::GROUP_ON + 0 * 64 + MONO_GROUP, Bytes({1}));
    Send(cInputMixer::AUX_GAIN + 0 * 64 + 4, Words({Gain(-600)}));
    Send(cInputMixer::AUX_PRE + 0 * 64 + 4, Bytes({1}));
    // Until the DCA object tells the mixers its levels, a DCA member's fader
    // is off: only its pre-fader sends stay open.
    Send(cInputMixer::IN_DCA_GROUP + 0 * 32 + 2, Bytes({1}));
    Send(cInputMixer::MAIN_GAIN + 3, Words({Gain(0)}));
    mRecorder->Subscribe(Mixer(), cInputMixer::AUX_GAIN + 3 * 64 + 4, false);
    mRouter->DeliverPending();

    Mixer().SyncMainRouting(0, 3);
    mRouter->DeliverPending();
    const cMixer::sInputAttributes& to = Mixer().GetInputAttributes(3);
    QCOMPARE(int(to.mMainOn), 0);
    QCOMPARE(int(to.mGroupOn[MONO_GROUP]), 1);
    QCOMPARE(int(to.mAuxGain[4].mCurrent), -600);
    QCOMPARE(int(to.mInDCAGroup[2]), 1);
    QCOMPARE(int(Mixer().GetRawGain(3, MAIN_LEFT)), int(OFF));
    QCOMPARE(int(Mixer().GetRawGain(3, 4)), -600);
    QCOMPARE(mRecorder->Received(cInputMixer::AUX_GAIN + 3 * 64 + 4), QVector<QByteArray>{Words({Gain(-600), 0})});
    Mixer().SyncMainGain(0, 200);
    QCOMPARE(mTraces->CountErrors("Gang synchronisation out of range"), 1);
}

void tst_InputMixer::freshRecordsFollowTheMainMixMode()
{
    sMixerConfigurationSettings config = SmallConfiguration();
    config.mMainMixMode = MAIN_MIX_MODE_NONE;
    mRack->SendMixerConfiguration(config);
    QCOMPARE(int(Mixer().GetInputAttributes(0).mMainOn), 0);
    config.mMainMixMode = MAIN_MIX_MODE_LCR;
    mRack->SendMixerConfiguration(config);
    QCOMPARE(int(Mixer().GetInputAttributes(0).mMainOn), 1);
    QCOMPARE(int(Mixer().GetInputAttributes(0).mMainLeftGain), int(OFF));
    QCOMPARE(int(Mixer().GetInputAttributes(0).mMainCentreGain), 0);
}

void tst_InputMixer::mainImageFollowsTheMainMixMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lcrMode");
    QTest::addColumn<int>("divergence");
    QTest::addColumn<int>("frontRear");
    QTest::addColumn<int>("pan");
    QTest::addColumn<QVector<int>>("gains");
    // gains: main left, centre, right, surround left.
    QTest::newRow("LR centre") << int(MAIN_MIX_MODE_LR) << 1 << 74 << 0 << 37
                               << QVector<int>{-1024, int(OFF), -1024, int(OFF)};
    QTest::newRow("LR full left") << int(MAIN_MIX_MODE_LR) << 1 << 74 << 0 << 0
                                  << QVector<int>{0, int(OFF), int(OFF), int(OFF)};
    QTest::newRow("LCR centre") << int(MAIN_MIX_MODE_LCR) << 1 << 74 << 0 << 37
                                << QVector<int>{int(OFF), 0, int(OFF), int(OFF)};
    QTest::newRow("LCR full right") << int(MAIN_MIX_MODE_LCR) << 1 << 74 << 0 << 74
                                    << QVector<int>{int(OFF), int(OFF), 0, int(OFF)};
    QTest::newRow("LCR as LR") << int(MAIN_MIX_MODE_LCR) << 0 << 74 << 0 << 37
                               << QVector<int>{-1024, int(OFF), -1024, int(OFF)};
    QTest::newRow("LCR+ divergence 37") << int(MAIN_MIX_MODE_LCR_PLUS) << 2 << 37 << 0 << 37
                                        << QVector<int>{-2048, -1024, -2048, int(OFF)};
    QTest::newRow("LCR+ divergence 0") << int(MAIN_MIX_MODE_LCR_PLUS) << 2 << 0 << 0 << 37
                                       << QVector<int>{int(OFF), 0, int(OFF), int(OFF)};
    QTest::newRow("5.1 full rear") << int(MAIN_MIX_MODE_5P1) << 0 << 74 << 74 << 37
                                   << QVector<int>{int(OFF), int(OFF), int(OFF), -1024};
    QTest::newRow("5.1 full front") << int(MAIN_MIX_MODE_5P1) << 0 << 74 << 0 << 37
                                    << QVector<int>{-1024, int(OFF), -1024, int(OFF)};
}

void tst_InputMixer::mainImageFollowsTheMainMixMode()
{
    QFETCH(int, mode);
    QFETCH(int, lcrMode);
    QFETCH(int, divergence);
    QFETCH(int, frontRear);
    QFETCH(int, pan);
    QFETCH(QVector<int>, gains);
    sMixerConfigurationSettings config = SmallConfiguration();
    config.mMainMixMode = eMainMixMode(mode);
    mRack->SendMixerConfiguration(config);
    Send(cInputMixer::LCR_MODE + 1, Bytes({lcrMode}));
    Send(cInputMixer::DIVERGENCE + 1, Words({UWORD(divergence)}));
    Send(cInputMixer::IMAGE_CONTROL_2 + 1, Words({UWORD(frontRear)}));
    Send(cInputMixer::IMAGE_CONTROL_1 + 1, Words({UWORD(pan)}));
    const cMixer::sInputAttributes& a = Mixer().GetInputAttributes(1);
    QCOMPARE((QVector<int>{a.mMainLeftGain, a.mMainCentreGain, a.mMainRightGain, a.mSurroundLeftGain}), gains);
}

void tst_InputMixer::versionOneStatusLeavesMatricesAlone()
{
    sMixerConfigurationSettings noMatrices = SmallConfiguration();
    noMatrices.mNumberOfMonoMatrices = 0;
    noMatrices.mNumberOfStereoMatrices = 0;
    mRack->SendMixerConfiguration(noMatrices);
    Send(cInputMixer::MAIN_GAIN + 0, Words({Gain(-777)}));
    // Without matrices the input blocks of both versions are the same.
    const QByteArray current = RequestStatus();
    const QByteArray versionOne = Bytes({1, 2, 1, 0, 0, 4, 2}) + current.mid(12);

    mRack->SendMixerConfiguration(SmallConfiguration());
    Send(Proxy(), cInputToMatrixProxy::MATRIX_GAIN + 0 * 64 + 18, Words({Gain(-600)}));
    Send(M_ALL_SET_CURRENT_STORE, versionOne);
    QCOMPARE(int(Mixer().GetInputAttributes(0).mMainGain.mCurrent), -777);
    QCOMPARE(int(Mixer().GetInputAttributes(0).mMatrixGain[18].mCurrent), -600);
}

void tst_InputMixer::recallWithCrossFadeStartsFades()
{
    Send(cInputMixer::MAIN_GAIN + 0, Words({Gain(-2560)}));
    const QByteArray scene = RequestStatus();
    Send(cInputMixer::MAIN_GAIN + 0, Words({Gain(0)}));
    mRecorder->Subscribe(Mixer(), cInputMixer::MAIN_GAIN + 0, false);
    mRouter->DeliverPending();
    gCrossFadeTimeInFrames = 50;
    Send(M_ALL_SET_CURRENT_STORE, scene);
    gCrossFadeTimeInFrames = 0;
    QCOMPARE(int(Mixer().GetInputAttributes(0).mMainGain.mCurrent), 0);
    QCOMPARE(int(Mixer().GetInputAttributes(0).mMainGain.mTarget), -2560);
    QVERIFY(Mixer().IsFadeActive());
    QCOMPARE(mRecorder->Received(cInputMixer::MAIN_GAIN + 0), QVector<QByteArray>{Words({Gain(-2560), 50})});
}

void tst_InputMixer::recallSkipsFollowedPansAndRightHalves()
{
    sIPStereoConfigurationData stereo;
    stereo.mStereo[1] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    Send(cInputMixer::AUX_PAN + 0 * 64 + STEREO_AUX, Words({10}));
    Send(cInputMixer::MAIN_GAIN + 2, Words({Gain(-100)}));
    const QByteArray scene = RequestStatus();

    Send(cInputMixer::AUX_PAN + 0 * 64 + STEREO_AUX, Words({50}));
    Send(cInputMixer::MAIN_GAIN + 2, Words({Gain(-900)}));
    Send(cInputMixer::MAIN_GAIN + 3, Words({Gain(-1800)}));
    Send(*mRack->mCore->GetFollowPanSettings(), cFollowPanSettings::LIST_METHOD, Bytes({5, 0, 1, 0}));
    // The recall re-applies follow pan at its end; the stored pan never shows.
    mRecorder->Subscribe(Mixer(), cInputMixer::AUX_PAN + 0 * 64 + STEREO_AUX, false);
    mRouter->DeliverPending();
    Send(M_ALL_SET_CURRENT_STORE, scene);
    QCOMPARE(mRecorder->Received(cInputMixer::AUX_PAN + 0 * 64 + STEREO_AUX), QVector<QByteArray>{Words({37})});
    // Input 3, the right half, takes input 2's stored fader, not its own.
    QCOMPARE(int(Mixer().GetInputAttributes(2).mMainGain.mCurrent), -100);
    QCOMPARE(int(Mixer().GetInputAttributes(3).mMainGain.mCurrent), -100);
}

void tst_InputMixer::dcaSendDeltaMovesMembersSends()
{
    Send(cInputMixer::IN_DCA_GROUP + 0 * 32 + 1, Bytes({1}));
    Send(cInputMixer::AUX_GAIN + 0 * 64 + 4, Words({Gain(-600)}));
    Send(cInputMixer::AUX_GAIN + 1 * 64 + 4, Words({Gain(-600)}));
    mRecorder->Subscribe(Mixer(), cInputMixer::AUX_GAIN + 0 * 64 + 4, false);
    mRouter->DeliverPending();
    Mixer().SetMCASendDelta(1, sChannelStripKey(MONO_AUX_CHANNEL, 0), 256);
    mRouter->DeliverPending();
    QCOMPARE(int(Mixer().GetInputAttributes(0).mAuxGain[4].mCurrent), -344);
    QCOMPARE(int(Mixer().GetInputAttributes(1).mAuxGain[4].mCurrent), -600);
    QCOMPARE(mRecorder->Received(cInputMixer::AUX_GAIN + 0 * 64 + 4), QVector<QByteArray>{Words({Gain(-344), 0})});
    // A mix the configuration lacks changes nothing.
    Mixer().SetMCASendDelta(1, sChannelStripKey(MONO_AUX_CHANNEL, 9), 256);
    QCOMPARE(int(Mixer().GetInputAttributes(0).mAuxGain[4].mCurrent), -344);
}

void tst_InputMixer::newSubscribersGetEachFamilysValue_data()
{
    QTest::addColumn<int>("setMethod");
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("main gain") << int(cInputMixer::MAIN_GAIN + 6) << Words({Gain(-300), 0})
                               << int(cInputMixer::MAIN_GAIN + 6) << Words({Gain(-300)});
    QTest::newRow("mono on") << int(cInputMixer::MAIN_MONO_ON + 6) << Bytes({0}) << int(cInputMixer::MAIN_MONO_ON + 6)
                             << Bytes({0});
    QTest::newRow("image control 2") << int(cInputMixer::IMAGE_CONTROL_2 + 6) << Words({0, 40, 0})
                                     << int(cInputMixer::IMAGE_CONTROL_2 + 6) << Words({40});
    QTest::newRow("divergence") << int(cInputMixer::DIVERGENCE + 6) << Words({20}) << int(cInputMixer::DIVERGENCE + 6)
                                << Words({20});
    QTest::newRow("non-LFE level") << int(cInputMixer::NON_LFE_LEVEL + 6) << Words({Gain(-50)})
                                   << int(cInputMixer::NON_LFE_LEVEL + 6) << Words({Gain(-50)});
    QTest::newRow("group on") << int(cInputMixer::GROUP_ON + 6 * 64 + 1) << Bytes({1})
                              << int(cInputMixer::GROUP_ON + 6 * 64 + 1) << Bytes({1});
    QTest::newRow("aux pre") << int(cInputMixer::AUX_PRE + 6 * 64 + 5) << Bytes({1})
                             << int(cInputMixer::AUX_PRE + 6 * 64 + 5) << Bytes({1});
    QTest::newRow("aux level") << int(cInputMixer::AUX_GAIN + 6 * 64 + 5) << Words({Gain(-70)})
                               << int(cInputMixer::AUX_GAIN + 6 * 64 + 5) << Words({Gain(-70)});
    QTest::newRow("aux pan") << int(cInputMixer::AUX_PAN + 6 * 64 + 10) << Words({3})
                             << int(cInputMixer::AUX_PAN + 6 * 64 + 10) << Words({3});
    QTest::newRow("DCA member") << int(cInputMixer::IN_DCA_GROUP + 6 * 32 + 31) << Bytes({1})
                                << int(cInputMixer::IN_DCA_GROUP + 6 * 32 + 31) << Bytes({1});
    QTest::newRow("wedge") << int(cInputMixer::WEDGE + 6) << Bytes({5}) << int(cInputMixer::WEDGE + 6) << Bytes({1});
    QTest::newRow("IEM") << int(cInputMixer::IEM + 6) << Bytes({1}) << int(cInputMixer::IEM + 6) << Bytes({1});
    QTest::newRow("solo-in-place safe") << int(cInputMixer::SIP_SAFE + 6) << Bytes({1})
                                        << int(cInputMixer::SIP_SAFE + 6) << Bytes({1});
    QTest::newRow("total main gain") << int(cInputMixer::MAIN_GAIN + 6) << Words({Gain(-300)})
                                     << int(cInputMixer::TOTAL_MAIN_GAIN + 6) << Words({Gain(-300)});
    QTest::newRow("raw coefficient") << int(cInputMixer::MAIN_GAIN + 6) << Words({Gain(-300)})
                                     << int(cInputMixer::RAW_GAIN + 6 * 64 + MAIN_LEFT) << Words({Gain(-1324)});
    QTest::newRow("muted by DCA") << int(cInputMixer::MUTE + 6) << Bytes({1}) << int(cInputMixer::MUTED_BY_DCA + 6)
                                  << Bytes({0});
}

void tst_InputMixer::newSubscribersGetEachFamilysValue()
{
    QFETCH(int, setMethod);
    QFETCH(QByteArray, set);
    QFETCH(int, method);
    QFETCH(QByteArray, answer);
    Send(UWORD(setMethod), set);
    cMessageRecorder other("Other Recorder");
    other.Subscribe(Mixer(), UWORD(method));
    mRouter->DeliverPending();
    QCOMPARE(other.Received(UWORD(method)), QVector<QByteArray>{answer});
}

void tst_InputMixer::setAllInformsOnlyTheInputsThatChange()
{
    Send(cInputMixer::AUX_ON + 2 * 64 + 4, Bytes({0}));
    Send(cInputMixer::AUX_ON + 9 * 64 + 4, Bytes({0}));
    cMessageRecorder other("Other Recorder");
    for (int input = 0; input < 12; ++input)
    {
        other.Subscribe(Mixer(), UWORD(cInputMixer::AUX_ON + input * 64 + 4), false);
    }
    mRouter->DeliverPending();
    Send(cInputMixer::ALL_AUX_ON + 4, Bytes({1}));
    for (int input = 0; input < 12; ++input)
    {
        const QVector<QByteArray> expected =
            (input == 2 || input == 9) ? QVector<QByteArray>{Bytes({1})} : QVector<QByteArray>{};
        QCOMPARE(other.Received(UWORD(cInputMixer::AUX_ON + input * 64 + 4)), expected);
        QCOMPARE(int(Mixer().GetInputAttributes(UBYTE(input)).mAuxOn[4]), 1);
    }
}

void tst_InputMixer::rawCoefficientIsWrittenWithoutRecalculation()
{
    Send(cInputMixer::RAW_GAIN + 8 * 64 + MAIN_LEFT, Words({Gain(-256)}));
    QCOMPARE(int(Mixer().GetRawGain(8, MAIN_LEFT)), -256);
    ULONG word = 0;
    QVERIFY(LastWord(8, MAIN_LEFT, word));
    QCOMPARE(word, cInputMixerDriver::GetCoefficientWord(-256, INPUT_MIX_SEND_SOURCE_3));
    // It stays until a change of the input recalculates it.
    Send(cInputMixer::MAIN_GAIN + 8, Words({Gain(0)}));
    QCOMPARE(int(Mixer().GetRawGain(8, MAIN_LEFT)), -1024);
}

void tst_InputMixer::paflStateIsMirroredOnItsSecondAddress()
{
    cMessageRecorder other("Other Recorder");
    other.Subscribe(Mixer(), cInputMixer::PAFL_STATE_MIRROR + 3 * 10 + 1, false);
    mRecorder->Subscribe(Mixer(), cInputMixer::PAFL_STATE + 3 * 10 + 1, false);
    mRouter->DeliverPending();
    Send(cInputMixer::PAFL_STATE + 3 * 10 + 1, Bytes({1}));
    QCOMPARE(other.Received(cInputMixer::PAFL_STATE_MIRROR + 3 * 10 + 1), QVector<QByteArray>{Bytes({1})});
    QCOMPARE(int(Mixer().GetRawGain(3, UBYTE(Mixer().GetStartOfPAFLBusNumber() + 2))), 0);
    // A PAFL bus the configuration lacks: nothing changes, the stored state
    // goes back on both addresses.
    other.Subscribe(Mixer(), cInputMixer::PAFL_STATE_MIRROR + 3 * 10 + 7, false);
    mRouter->DeliverPending();
    Send(cInputMixer::PAFL_STATE + 3 * 10 + 7, Bytes({1}));
    QCOMPARE(other.Received(cInputMixer::PAFL_STATE_MIRROR + 3 * 10 + 7), QVector<QByteArray>{Bytes({0})});
    QCOMPARE(int(Mixer().GetInputAttributes(3).mPAFLState[7]), 0);
}

void tst_InputMixer::sendSourcePointsMapOntoIndexes_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("trace");
    QTest::newRow("post preamp") << 0 << 0 << QString();
    QTest::newRow("post LPF") << 1 << 0 << "Setting to PostPreamp";
    QTest::newRow("post insert A") << 3 << 1 << QString();
    QTest::newRow("post PEQ") << 4 << 2 << QString();
    QTest::newRow("post compressor") << 5 << 2 << "Setting to PostPEQ";
    QTest::newRow("post delay") << 7 << 3 << QString();
    QTest::newRow("beyond the points") << 9 << 3 << "Unhandled Mix Send Source - Source: 9";
}

void tst_InputMixer::sendSourcePointsMapOntoIndexes()
{
    QFETCH(int, point);
    QFETCH(int, index);
    QFETCH(QString, trace);
    mRack->mCore->GetSendSourceSelectDriver(4)->SetSource(eInputChannelSourcePoint(point), false);
    QCOMPARE(int(mRack->mCore->GetInputMixer()->GetSendSourcePoint(4)), index);
    QCOMPARE(mTraces->Errors().size(), trace.isEmpty() ? 0 : 1);
    if (!trace.isEmpty())
    {
        QCOMPARE(mTraces->CountErrors(trace), 1);
    }
    mRack->mCore->GetSendSourceSelectDriver(4)->Reset();
    QCOMPARE(int(mRack->mCore->GetInputMixer()->GetSendSourcePoint(4)), 3);
    QCOMPARE(int(mRack->mCore->GetInputMixer()->GetAMMSendSourcePoint(4)), 0);
}

CZ_TEST_GUILESS_MAIN(tst_InputMixer)
#include "tst_InputMixer.moc"
