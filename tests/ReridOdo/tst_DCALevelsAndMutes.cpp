#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/MixMixerDriver.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/SystemMethods.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
// A status block: every DCA unmuted, not forced, at gain.
QByteArray StatusBlock(GAIN gain, int version = 1)
{
    QByteArray block(cDCALevelsAndMutes::STATUS_LENGTH, '\0');
    block[0] = char(version);
    for (int d = 0; d < cDCALevelsAndMutes::NUMBER_OF_DCAS; ++d)
    {
        block[3 + 4 * d] = char(UWORD(gain) >> 8);
        block[4 + 4 * d] = char(UWORD(gain) & 0xFF);
    }
    return block;
}

GAIN GainAt(const QByteArray& status, int dca)
{
    return GAIN(UWORD((UBYTE(status[3 + 4 * dca]) << 8) | UBYTE(status[4 + 4 * dca])));
}
} // namespace

// The DCA object inside the rack's audio core: its gains, ramps, mutes and
// scenes, and the PAFL and solo-in-place coordination with the input mixer.
class tst_DCALevelsAndMutes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshStorageForcesTheLastSevenDCAs();
    void forcedDCAAnswersZerodBToEverySubscriber();
    void rampStepsEveryFourthTickAndReachesOff();
    void gainAndMuteReachMemberInputsAndMIDI();
    void relativeGains_data();
    void relativeGains();
    void relativeUpdateMovesTheLiveGainByTheSceneDifference();
    void statusRoundTripsAndOtherVersionsAreIgnored();
    void shortMessagesAreDropped();
    void exclusiveSelectionReplacesThePreviousOne();
    void addModeKeepsBothSelections();
    void dcaSelectionIsMirroredAndRefusedOnTheSIPBus();
    void soloInPlaceSilencesEveryOtherChannel();
    void inputSelectionParksAndRestoresAnAuxSelection();
    void mixSoloInPlaceAndOutputSideRefusal();
    void soloInPlaceValuesOutOfRangeAreRefused_data();
    void soloInPlaceValuesOutOfRangeAreRefused();
    void storedSoloInPlaceBusOutOfRangeLoadsZero();
    void midiOperationsRangeCheckTheDCA();

private:
    static constexpr GAIN OFF = sGainXFade::OFF;
    static constexpr UWORD P = 0x1000;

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

    // Two PAFL pairs, so PAFL bus 1 exists.
    static sMixerConfigurationSettings TwoPAFLConfiguration()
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

    cDCALevelsAndMutes& DCA() { return *mRack->mCore->GetDCALevelsAndMutes(); }
    cInputMixer& Mixer() { return *mRack->mCore->GetInputMixer()->GetInputMixer(); }
    cMixMixer& MixMixer() { return *mRack->mCore->GetMixMixer()->GetMixMixer(); }
    void Send(cNetObject& target, UWORD method, const QByteArray& data)
    {
        mRecorder->Send(target, method, data);
        mRouter->DeliverPending();
    }
    void Send(UWORD method, const QByteArray& data) { Send(DCA(), method, data); }
    void Subscribe(cNetObject& target, UWORD method)
    {
        mRecorder->Subscribe(target, method);
        mRouter->DeliverPending();
    }
    QByteArray Request(UWORD method, const QByteArray& data = QByteArray())
    {
        mRecorder->mReceived.clear();
        Send(method, data);
        const QVector<QByteArray> replies = mRecorder->Received(M_REPLY_OK);
        return replies.isEmpty() ? QByteArray() : replies.last();
    }
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            DCA().ActionTick();
        }
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_DCALevelsAndMutes::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mRack->SendMixerConfiguration(TwoPAFLConfiguration());
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    mTraces->Clear();
}

void tst_DCALevelsAndMutes::cleanup()
{
    mRecorder.reset();
    mRack.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_DCALevelsAndMutes::freshStorageForcesTheLastSevenDCAs()
{
    for (UBYTE d = 0; d < cDCALevelsAndMutes::NUMBER_OF_DCAS; ++d)
    {
        QCOMPARE(DCA().GetDCA(d).mForceToZero != 0, d >= 25);
        QCOMPARE(int(DCA().GetDCA(d).mGain.mCurrent), 0);
        QCOMPARE(int(DCA().GetDCA(d).mMute), 0);
    }
    for (UBYTE b = 0; b < cDCALevelsAndMutes::NUMBER_OF_PAFL_BUSES; ++b)
    {
        QVERIFY(DCA().GetOutputAFLMode(b));
        QVERIFY(!DCA().GetInputAFLMode(b));
        QVERIFY(!DCA().GetPAFLAddMode(b));
    }
}

void tst_DCALevelsAndMutes::forcedDCAAnswersZerodBToEverySubscriber()
{
    cMessageRecorder other("Other Recorder");
    other.Subscribe(DCA(), P + 25);
    Subscribe(DCA(), P + 25);
    other.mReceived.clear();
    mRecorder->mReceived.clear();

    Send(P + 25, Words({GainToUWORD(-2560)}));
    // The sender too is told that the DCA stays at 0 dB.
    QCOMPARE(mRecorder->Received(P + 25), QVector<QByteArray>{Words({0x8000})});
    QCOMPARE(other.Received(P + 25), QVector<QByteArray>{Words({0x8000})});
    QCOMPARE(int(DCA().GetDCA(25).mGain.mCurrent), 0);

    // Asking for 0 dB says nothing: the next message is the mute's.
    other.mReceived.clear();
    other.Subscribe(DCA(), P + 32 + 25, false);
    Send(P + 25, Words({0x8000}));
    Send(P + 32 + 25, Byte(1));
    QCOMPARE(other.mReceived.size(), 1);
    QCOMPARE(int(other.mReceived[0].mMethod), P + 32 + 25);

    // Forcing a DCA at +5 dB drops it to 0 dB at once.
    Send(P + 3, Words({GainToUWORD(1280)}));
    Send(P + 754 + 3, Byte(1));
    QCOMPARE(int(DCA().GetDCA(3).mGain.mCurrent), 0);
    Send(P + 754 + 3, Byte(0));
    QCOMPARE(int(DCA().GetDCA(3).mGain.mCurrent), 0);
}

void tst_DCALevelsAndMutes::rampStepsEveryFourthTickAndReachesOff()
{
    Send(P + 0, Words({0x0000, 50}));
    const sGainXFade& gain = DCA().GetDCA(0).mGain;
    QCOMPARE(int(gain.mStep), -1472);
    QCOMPARE(int(gain.mTarget), int(OFF));
    QCOMPARE(int(gain.mCurrent), 0);
    Tick(3);
    QCOMPARE(int(gain.mCurrent), 0);
    int passes = 0;
    while (gain.mCurrent != gain.mTarget && passes < 100)
    {
        const int before = gain.mCurrent;
        Tick(4);
        ++passes;
        QVERIFY(gain.mCurrent == OFF || gain.mCurrent == before - 1472);
    }
    QCOMPARE(int(gain.mCurrent), int(OFF));
    QCOMPARE(passes, 13);
    Tick(4);
    QVERIFY(!DCA().IsRampActive());

    // A ramp freezes while the editor mirrors a live rack.
    Send(P + 1, Words({0x0000}));
    Send(P + 1, Words({0x8000, 8}));
    DCA().SetSuppressEditorLocalDependencies(true);
    Tick(8);
    QCOMPARE(int(DCA().GetDCA(1).mGain.mCurrent), -18432);
    DCA().SetSuppressEditorLocalDependencies(false);
    Tick(4);
    QVERIFY(DCA().GetDCA(1).mGain.mCurrent > -18432);
}

void tst_DCALevelsAndMutes::gainAndMuteReachMemberInputsAndMIDI()
{
    cReridOdoMIDIManager midi("Engine MIDI", mRack->mCore.get(), *mRack->mStorage);
    QCOMPARE(DCA().GetMIDIManager(), &midi);
    Send(Mixer(), cInputMixer::MAIN_GAIN + 4, Words({0x8000}));
    Send(Mixer(), cInputMixer::IN_DCA_GROUP + 4 * 32 + 6, Byte(1));
    Send(P + 6, Words({GainToUWORD(-1280)}));
    QCOMPARE(int(Mixer().GetInputAttributes(4).mTotalMainGain), -1280);
    QCOMPARE(int(Mixer().GetInputAttributes(5).mTotalMainGain), int(OFF));
    Send(P + 32 + 6, Byte(1));
    QCOMPARE(int(Mixer().GetInputAttributes(4).mTotalMainGain), int(OFF));
    QVERIFY(Mixer().IsChannelMutedByDCAOrSIP(4));
    // After the input's level and assignment, DCA 6 (note 60 on N+4) reports
    // its level and mute; the fresh base channel is 11.
    const char level = char(cReridOdoMIDIManager::LevelFromGainWord(GainToUWORD(-1280)));
    QCOMPARE(midi.GetSentOffNode(), QByteArray::fromHex("bb630462170 66b bb630462400646 bf633c621706").replace(' ', "") +
                                        QByteArray(1, level) + QByteArray::fromHex("9f3c7f3c00"));
}

void tst_DCALevelsAndMutes::relativeGains_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("live");
    QTest::addColumn<int>("result");
    QTest::newRow("difference from live") << -2560 << -5120 << 1280 << -1280;
    QTest::newRow("B off counts as -99 dB") << -2560 << int(OFF) << 1280 << -21504;
    QTest::newRow("held at +10 dB") << -2560 << 0 << 1280 << 2560;
    QTest::newRow("below -100 dB is off") << 0 << -25000 << -1000 << int(OFF);
}

void tst_DCALevelsAndMutes::relativeGains()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, live);
    QFETCH(int, result);
    QCOMPARE(int(cDCALevelsAndMutes::AddRelativeGain(GAIN(a), GAIN(b), GAIN(live))), result);
}

void tst_DCALevelsAndMutes::relativeUpdateMovesTheLiveGainByTheSceneDifference()
{
    mRack->mUpdateFilter.mDCA[0].mGain = 1;
    Send(P + 0, Words({GainToUWORD(1280)}));
    const QByteArray reply = Request(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, StatusBlock(-2560) + StatusBlock(-5120));
    QCOMPARE(reply.size(), cDCALevelsAndMutes::STATUS_LENGTH);
    QCOMPARE(int(GainAt(reply, 0)), -1280);
    // An unfiltered DCA takes B.
    QCOMPARE(int(GainAt(reply, 1)), -5120);
    // The live state is not touched by an update.
    QCOMPARE(int(DCA().GetDCA(0).mGain.mCurrent), 1280);

    // An update whose status cannot be read answers with a failure.
    mRecorder->mReceived.clear();
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, StatusBlock(0) + StatusBlock(0, 2));
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL).size(), 1);
    QVERIFY(mRecorder->Received(M_REPLY_OK).isEmpty());

    // With tracking on and nothing changed: an empty failure reply.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    mRecorder->mReceived.clear();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, StatusBlock(0));
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL), QVector<QByteArray>{QByteArray()});
}

void tst_DCALevelsAndMutes::statusRoundTripsAndOtherVersionsAreIgnored()
{
    Send(P + 2, Words({GainToUWORD(-700)}));
    Send(P + 32 + 9, Byte(1));
    Send(P + 754 + 4, Byte(1));
    const QByteArray first = Request(M_ALL_GET_CURRENT_STORE);
    QCOMPARE(first.size(), cDCALevelsAndMutes::STATUS_LENGTH);
    QCOMPARE(int(GainAt(first, 2)), -700);
    QCOMPARE(int(first[1 + 4 * 9]), 1);
    QCOMPARE(int(first[2 + 4 * 4]), 1);

    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    Send(M_ALL_SET_CURRENT_STORE, StatusBlock(0));
    QCOMPARE(int(DCA().GetDCA(2).mGain.mCurrent), 0);
    Send(M_ALL_SET_CURRENT_STORE, first);
    QCOMPARE(Request(M_ALL_GET_CURRENT_STORE), first);

    mTraces->Clear();
    Send(M_ALL_SET_CURRENT_STORE, StatusBlock(-100, 2));
    QCOMPARE(mTraces->CountErrors("Version number mismatch, Version  = 2"), 1);
    QCOMPARE(Request(M_ALL_GET_CURRENT_STORE), first);
}

void tst_DCALevelsAndMutes::shortMessagesAreDropped()
{
    Send(P + 5, Byte(0x40));
    QCOMPARE(int(DCA().GetDCA(5).mGain.mCurrent), 0);
    Send(M_ALL_SET_CURRENT_STORE, StatusBlock(-512).left(100));
    QCOMPARE(int(DCA().GetDCA(0).mGain.mCurrent), 0);
    QVERIFY(mTraces->Errors().size() >= 2);
}

void tst_DCALevelsAndMutes::exclusiveSelectionReplacesThePreviousOne()
{
    Subscribe(Mixer(), cInputMixer::PAFL_STATE + 0 * 10 + 0);
    Subscribe(DCA(), P + 714);
    Send(Mixer(), cInputMixer::PAFL_STATE + 0 * 10 + 0, Byte(1));
    QVERIFY(Mixer().IsPAFLActive(0, 0));
    QCOMPARE(mRecorder->Received(P + 714).last(), Byte(1));
    mRecorder->mReceived.clear();
    Send(Mixer(), cInputMixer::PAFL_STATE + 1 * 10 + 0, Byte(1));
    QVERIFY(!Mixer().IsPAFLActive(0, 0));
    QVERIFY(Mixer().IsPAFLActive(1, 0));
    QCOMPARE(mRecorder->Received(cInputMixer::PAFL_STATE + 0), QVector<QByteArray>{Byte(0)});
    QCOMPARE(mRecorder->Received(P + 714).last(), Byte(1));

    // The clear command empties the bus and turns the indicator off.
    mRecorder->mReceived.clear();
    Send(P + 724, QByteArray());
    QVERIFY(!Mixer().IsPAFLActive(1, 0));
    QCOMPARE(mRecorder->Received(P + 714).last(), Byte(0));
}

void tst_DCALevelsAndMutes::addModeKeepsBothSelections()
{
    Send(P + 704, Byte(1));
    Send(Mixer(), cInputMixer::PAFL_STATE + 0 * 10 + 0, Byte(1));
    Send(Mixer(), cInputMixer::PAFL_STATE + 1 * 10 + 0, Byte(1));
    QVERIFY(Mixer().IsPAFLActive(0, 0));
    QVERIFY(Mixer().IsPAFLActive(1, 0));
}

void tst_DCALevelsAndMutes::dcaSelectionIsMirroredAndRefusedOnTheSIPBus()
{
    Send(Mixer(), cInputMixer::IN_DCA_GROUP + 8 * 32 + 2, Byte(1));
    Subscribe(DCA(), P + 64 + 10 * 2 + 0);
    Subscribe(DCA(), P + 384 + 10 * 2 + 0);
    mRecorder->mReceived.clear();
    Send(P + 64 + 10 * 2 + 0, Byte(1));
    QCOMPARE(mRecorder->Received(P + 384 + 20), QVector<QByteArray>{Byte(1)});
    QVERIFY(Mixer().IsPAFLActive(8, 0));
    QVERIFY(DCA().GetGlobalPAFLActive(0));
    // A selection of an input clears the DCA's in exclusive mode: only the
    // first range is told.
    mRecorder->mReceived.clear();
    Send(Mixer(), cInputMixer::PAFL_STATE + 3 * 10 + 0, Byte(1));
    QCOMPARE(mRecorder->Received(P + 64 + 20), QVector<QByteArray>{Byte(0)});
    QVERIFY(mRecorder->Received(P + 384 + 20).isEmpty());
    QVERIFY(!Mixer().IsPAFLActive(8, 0));

    // Armed solo in place on bus 0: a DCA selection there is answered 0.
    Send(P + 786, Byte(1));
    mRecorder->mReceived.clear();
    Send(P + 64 + 20, Byte(1));
    QCOMPARE(mRecorder->Received(P + 64 + 20), QVector<QByteArray>{Byte(0)});
    QVERIFY(mRecorder->Received(P + 384 + 20).isEmpty());
    QCOMPARE(int(DCA().GetDCA(2).mPAFL[0]), 0);
}

void tst_DCALevelsAndMutes::soloInPlaceSilencesEveryOtherChannel()
{
    for (UBYTE input : {UBYTE(0), UBYTE(2), UBYTE(6)})
    {
        Send(Mixer(), cInputMixer::MAIN_GAIN + input, Words({0x8000}));
    }
    Send(Mixer(), cInputMixer::SIP_SAFE + 2, Byte(1));
    Send(P + 787, Byte(1));
    Send(P + 786, Byte(1));
    Subscribe(DCA(), P + 786);
    mRecorder->mReceived.clear();

    Send(Mixer(), cInputMixer::PAFL_STATE + 6 * 10 + 1, Byte(1));
    QCOMPARE(mRecorder->Received(P + 786), QVector<QByteArray>{Byte(2)});
    QCOMPARE(int(DCA().GetSoloInPlaceState()), 2);
    QVERIFY(Mixer().IsChannelMutedByDCAOrSIP(0));
    QCOMPARE(int(Mixer().GetInputAttributes(0).mTotalMainGain), int(OFF));
    QVERIFY(!Mixer().IsChannelMutedByDCAOrSIP(2));
    QCOMPARE(int(Mixer().GetInputAttributes(2).mTotalMainGain), 0);
    QVERIFY(!Mixer().IsChannelMutedByDCAOrSIP(6));
    // The solo counts as a selection on its bus.
    QVERIFY(DCA().GetGlobalPAFLActive(1));

    mRecorder->mReceived.clear();
    Send(Mixer(), cInputMixer::PAFL_STATE + 6 * 10 + 1, Byte(0));
    QCOMPARE(mRecorder->Received(P + 786), QVector<QByteArray>{Byte(1)});
    QVERIFY(!Mixer().IsChannelMutedByDCAOrSIP(0));
    QCOMPARE(int(Mixer().GetInputAttributes(0).mTotalMainGain), 0);

    // Clearing the bus while active goes back to armed as well.
    Send(Mixer(), cInputMixer::PAFL_STATE + 6 * 10 + 1, Byte(1));
    QCOMPARE(int(DCA().GetSoloInPlaceState()), 2);
    Send(P + 724 + 1, QByteArray());
    QCOMPARE(int(DCA().GetSoloInPlaceState()), 1);
    QVERIFY(!Mixer().IsChannelMutedByDCAOrSIP(0));

    // Changing the bus while active turns solo in place off.
    Send(Mixer(), cInputMixer::PAFL_STATE + 6 * 10 + 1, Byte(1));
    mRecorder->mReceived.clear();
    Send(P + 787, Byte(0));
    QCOMPARE(mRecorder->Received(P + 786), QVector<QByteArray>{Byte(0)});
    QVERIFY(!Mixer().IsChannelMutedByDCAOrSIP(0));
}

void tst_DCALevelsAndMutes::inputSelectionParksAndRestoresAnAuxSelection()
{
    // Aux 3 is bus 7: after two mono groups and a stereo group, the fourth
    // mono aux.
    constexpr UWORD AUX_3 = cMixMixer::PAFL_STATE + 10 * 7 + 0;
    QVERIFY(MixMixer().GetDefaultMainPAFL(0));
    Subscribe(MixMixer(), AUX_3);
    Subscribe(DCA(), P + 714);
    mRecorder->mReceived.clear();
    Send(MixMixer(), AUX_3, Byte(1));
    QCOMPARE(mRecorder->Received(P + 714).last(), Byte(1));
    QVERIFY(!MixMixer().GetDefaultMainPAFL(0));

    mRecorder->mReceived.clear();
    Send(Mixer(), cInputMixer::PAFL_STATE + 4 * 10 + 0, Byte(1));
    QCOMPARE(mRecorder->Received(AUX_3), QVector<QByteArray>{Byte(0)});
    QVERIFY(DCA().GetPAFLOverride(0));

    mRecorder->mReceived.clear();
    Send(Mixer(), cInputMixer::PAFL_STATE + 4 * 10 + 0, Byte(0));
    QCOMPARE(mRecorder->Received(AUX_3), QVector<QByteArray>{Byte(1)});
    QVERIFY(!DCA().GetPAFLOverride(0));
    QVERIFY(MixMixer().IsPAFLActive(7, 0));

    // A matrix selection drops the parked aux for good.
    Send(Mixer(), cInputMixer::PAFL_STATE + 4 * 10 + 0, Byte(1));
    const UBYTE matrix = MixMixer().GetFirstMonoMatrixBus();
    Send(MixMixer(), UWORD(cMixMixer::PAFL_STATE + 10 * matrix), Byte(1));
    QVERIFY(!Mixer().IsPAFLActive(4, 0));
    Send(MixMixer(), UWORD(cMixMixer::PAFL_STATE + 10 * matrix), Byte(0));
    QVERIFY(!MixMixer().IsPAFLActive(7, 0));
    QVERIFY(MixMixer().GetDefaultMainPAFL(0));
}

void tst_DCALevelsAndMutes::mixSoloInPlaceAndOutputSideRefusal()
{
    Send(Mixer(), cInputMixer::MAIN_GAIN + 0, Words({0x8000}));
    Send(P + 787, Byte(1));
    Send(P + 786, Byte(1));
    Subscribe(DCA(), P + 786);
    mRecorder->mReceived.clear();
    // Soloing group 1 (bus 1) silences the inputs too.
    Send(MixMixer(), cMixMixer::PAFL_STATE + 10 * 1 + 1, Byte(1));
    QCOMPARE(mRecorder->Received(P + 786), QVector<QByteArray>{Byte(2)});
    QVERIFY(Mixer().IsChannelMutedByDCAOrSIP(0));
    QVERIFY(MixMixer().IsChannelMutedByDCAOrSIP(0));
    QVERIFY(!MixMixer().IsChannelMutedByDCAOrSIP(1));
    // An aux cannot be soloed in place: answered 0.
    Subscribe(MixMixer(), cMixMixer::PAFL_STATE + 10 * 5 + 1);
    mRecorder->mReceived.clear();
    Send(MixMixer(), cMixMixer::PAFL_STATE + 10 * 5 + 1, Byte(1));
    QCOMPARE(mRecorder->Received(cMixMixer::PAFL_STATE + 10 * 5 + 1).first(), Byte(0));
    QVERIFY(!MixMixer().IsPAFLActive(5, 1));
    mRecorder->mReceived.clear();
    Send(MixMixer(), cMixMixer::PAFL_STATE + 10 * 1 + 1, Byte(0));
    QCOMPARE(mRecorder->Received(P + 786), QVector<QByteArray>{Byte(1)});
    QVERIFY(!Mixer().IsChannelMutedByDCAOrSIP(0));
}

void tst_DCALevelsAndMutes::soloInPlaceValuesOutOfRangeAreRefused_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("bus 10") << 787 << 10 << 1;
    QTest::newRow("bus 255") << 787 << 255 << 1;
    QTest::newRow("state 3") << 786 << 3 << 1;
    QTest::newRow("state 200") << 786 << 200 << 1;
}

void tst_DCALevelsAndMutes::soloInPlaceValuesOutOfRangeAreRefused()
{
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(int, stored);
    Send(P + 787, Byte(1));
    Send(P + 786, Byte(1));
    Subscribe(DCA(), UWORD(P + index));
    mRecorder->mReceived.clear();
    mTraces->Clear();
    Send(UWORD(P + index), Byte(value));
    // Every subscriber, the sender included, sees the value that holds.
    QCOMPARE(mRecorder->Received(UWORD(P + index)), QVector<QByteArray>{Byte(stored)});
    QCOMPARE(int(DCA().GetSoloInPlacePAFLBus()), 1);
    QCOMPARE(int(DCA().GetSoloInPlaceState()), 1);
    QCOMPARE(mTraces->Errors().size(), 1);
    // The mixers still index their PAFL tables safely.
    Send(Mixer(), cInputMixer::PAFL_STATE + 6 * 10 + 1, Byte(1));
    QCOMPARE(int(DCA().GetSoloInPlaceState()), 2);
}

void tst_DCALevelsAndMutes::storedSoloInPlaceBusOutOfRangeLoadsZero()
{
    QTemporaryDir dir;
    cNonVolatileStorageManager storage(dir.filePath("image.bin"), 0x10000, false, true);
    cReridOdoSceneSafesOrRecallFilter safes;
    const sMixerConfigurationSettings config = TwoPAFLConfiguration();
    void* start = storage.GetAllocationPosition();
    UBYTE* end = nullptr;
    {
        cDCALevelsAndMutes dca(storage, safes, safes, config);
        QCOMPARE(int(dca.GetSoloInPlacePAFLBus()), 0);
        end = static_cast<UBYTE*>(storage.GetAllocationPosition());
    }
    // Blocks start on eight bytes: the bus number is the block just before
    // the two-byte second sentinel.
    end[-2 - 8] = 12;
    storage.SetAllocationPosition(start);
    mTraces->Clear();
    cDCALevelsAndMutes dca(storage, safes, safes, config);
    QCOMPARE(int(dca.GetSoloInPlacePAFLBus()), 0);
    QCOMPARE(mTraces->CountErrors("Stored solo in place bus 12 out of range"), 1);
}

void tst_DCALevelsAndMutes::midiOperationsRangeCheckTheDCA()
{
    DCA().MIDISetDCAGroupGain(3, GainToUWORD(-512));
    QCOMPARE(int(DCA().GetDCA(3).mGain.mCurrent), -512);
    DCA().MIDISetDCAGroupGain(28, GainToUWORD(-512));
    QCOMPARE(int(DCA().GetDCA(28).mGain.mCurrent), 0);
    mTraces->Clear();
    DCA().MIDISetDCAGroupGain(32, 0);
    DCA().MIDISetDCAGroupMute(200, true);
    DCA().MIDIRequestDCAGroupGain(32);
    DCA().MIDIRequestDCAGroupMute(255);
    QCOMPARE(mTraces->Errors().size(), 4);
}

CZ_TEST_GUILESS_MAIN(tst_DCALevelsAndMutes)
#include "tst_DCALevelsAndMutes.moc"
