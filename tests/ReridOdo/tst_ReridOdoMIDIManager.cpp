#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/FXMixer.h"
#include "ReridOdo/Core/FXMixerDriver.h"
#include "ReridOdo/Core/FXSendMixer.h"
#include "ReridOdo/Core/FXSendMixerDriver.h"
#include "ReridOdo/Core/InputChannel.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/MixChannel.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/MixMixerDriver.h"
#include "ReridOdo/Core/ParametricEQBand.h"
#include "ReridOdo/Core/ParametricEQUnit.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/ReridOdoMicPreDriver.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
// The base channel a fresh storage image gives.
constexpr int N = 11;

// A system-exclusive message of ours, with version bytes major and minor.
QByteArray Sysex(int channel, int type, const QByteArray& payload, int major = 1, int minor = 0)
{
    QByteArray message = Bytes({0xF0});
    for (UBYTE byte : cReridOdoMIDIManager::SYSEX_MANUFACTURER)
    {
        message.append(char(byte));
    }
    for (UBYTE byte : cReridOdoMIDIManager::SYSEX_FAMILY)
    {
        message.append(char(byte));
    }
    return message + Bytes({major, minor, channel, type}) + payload + Bytes({0xF7});
}

// An NRPN value on one strip, in full.
QByteArray NRPN(int channel, int note, int parameter, int value)
{
    return Bytes({0xB0 + channel, 0x63, note, 0x62, parameter, 0x06, value});
}

// Band 0's gain, the PEQ value these tests set.
constexpr int PEQ_BAND0_GAIN = 26 + 3;
// FX return 3 on N+4, FX send 1 on N+4, DCA 5 assigned.
constexpr int FX_RETURN = 3;
constexpr int FX_RETURN_NOTE = 32 + FX_RETURN;
constexpr int FX_SEND = 1;
constexpr int DCA_ASSIGNED = 64 + 5;

qint64 gClockNow = 0;

qint64 FakeClock()
{
    return gClockNow;
}

sMixerConfigurationSettings Configuration()
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 2;
    config.mNumberOfStereoGroups = 1;
    config.mNumberOfMonoAuxes = 4;
    config.mNumberOfMonoFXSends = 2;
    config.mMainMixMode = MAIN_MIX_MODE_LR;
    config.mMainsStereo = true;
    config.mNumberOfPAFL = 1;
    return config;
}
} // namespace

// The rack's MIDI control over the audio core's real mixers: the channel map,
// the pending changes applied once a tick, scenes, preamps, tempo and reports.
class tst_ReridOdoMIDIManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noteOnMutesAnInputAtTheNextTick();
    void velocitiesMuteUnmuteOrChangeNothing();
    void levelAppliesAtTheTickAndOnlyTheLastOne();
    void faderChangeByMessageIsReportedAsNRPN();
    void addressesOutsideTheMapAreForwarded_data();
    void addressesOutsideTheMapAreForwarded();
    void dcaAssignmentBeyondTheTablesIsSwallowed();
    void stereoMainLevelChangesBothMains();
    void bankAndProgramRecallScenesForRoleZero();
    void sceneRecalledElsewhereIsReported();
    void pitchBendSetsThePreampGainAtOnce();
    void clocksGiveTheTempo();
    void clocksWithoutElapsedTimeGiveNoTempo();
    void baseChannelIsStoredAndRangeChecked();
    void reportsStayDataBytes();
    void sysexSetsAndReadsNames_data();
    void sysexSetsAndReadsNames();
    void nameRequestsAnswerValidStripsOnly();
    void sysexPreampPadOnTheBaseChannelOnly();
    void sysexValueRequestsAreAnsweredAsReports();
    void sysexSendLevelsAndAssignmentsWaitForTheTick();
    void malformedSysexIsForwarded_data();
    void malformedSysexIsForwarded();
    void fxReturnChangesApplyAtTheTick();
    void fxSendChangesApplyAtTheTick();
    void peqValuesApplyAtTheTick_data();
    void peqValuesApplyAtTheTick();
    void fxAndMixRequestsAreAnswered_data();
    void fxAndMixRequestsAreAnswered();

private:
    cFXMixer& Returns() { return *mRack->mCore->GetFXMixer()->GetFXMixer(); }
    cFXSendMixer& Sends() { return *mRack->mCore->GetFXSendMixer()->GetFXSendMixer(); }
    cInputMixer& Mixer() { return *mRack->mCore->GetInputMixer()->GetInputMixer(); }
    void SendMIDI(const QByteArray& bytes)
    {
        mRecorder->Send(*mMIDI, cMIDIManager::PARAMETER_MIDI_DATA, bytes);
        mRouter->DeliverPending();
    }
    void Tick()
    {
        mMIDI->ActionTick();
        mRouter->DeliverPending();
    }
    void Subscribe(const cNetObject& publisher, UWORD parameter)
    {
        mRecorder->Subscribe(publisher, parameter, false);
        mRouter->DeliverPending();
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cReridOdoMIDIManager> mMIDI;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_ReridOdoMIDIManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mRack->SendMixerConfiguration(Configuration());
    mMIDI = std::make_unique<cReridOdoMIDIManager>("MIDI Manager", mRack->mCore.get(), *mRack->mStorage);
    mMIDI->SetClockSource(FakeClock);
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    mTraces->Clear();
}

void tst_ReridOdoMIDIManager::cleanup()
{
    mRecorder.reset();
    mMIDI.reset();
    mRack.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_ReridOdoMIDIManager::noteOnMutesAnInputAtTheNextTick()
{
    Subscribe(Mixer(), cInputMixer::MUTE + 5);
    SendMIDI(Bytes({0x90 + N, 5, 0x7F}));
    QVERIFY(mRecorder->Received(cInputMixer::MUTE + 5).isEmpty());
    QVERIFY(!Mixer().GetInputAttributes(5).mMute);
    Tick();
    QCOMPARE(mRecorder->Received(cInputMixer::MUTE + 5), QVector<QByteArray>{Bytes({1})});
    // Consumed: nothing is passed on as MIDI.
    QVERIFY(mMIDI->GetTransmitted().isEmpty());
}

void tst_ReridOdoMIDIManager::velocitiesMuteUnmuteOrChangeNothing()
{
    SendMIDI(Bytes({0x90 + N, 7, 64}));
    Tick();
    QVERIFY(Mixer().GetInputAttributes(7).mMute);
    SendMIDI(Bytes({0x90 + N, 7, 0}));
    Tick();
    QVERIFY(Mixer().GetInputAttributes(7).mMute);
    SendMIDI(Bytes({0x90 + N, 7, 63}));
    Tick();
    QVERIFY(!Mixer().GetInputAttributes(7).mMute);
    QVERIFY(mMIDI->GetTransmitted().isEmpty());
}

void tst_ReridOdoMIDIManager::levelAppliesAtTheTickAndOnlyTheLastOne()
{
    Subscribe(Mixer(), cInputMixer::MAIN_GAIN + 5);
    SendMIDI(Bytes({0xB0 + N, 0x63, 5, 0x62, 0x17, 0x06, 0x7F}));
    Tick();
    QVector<QByteArray> informs = mRecorder->Received(cInputMixer::MAIN_GAIN + 5);
    QCOMPARE(informs.size(), 1);
    QCOMPARE(informs[0].left(2), Word(35327));

    // Running status, two levels within one tick: only the second applies.
    mRecorder->mReceived.clear();
    SendMIDI(Bytes({0xB0 + N, 0x63, 5, 0x62, 0x17, 0x06, 1, 0x06, 0}));
    Tick();
    informs = mRecorder->Received(cInputMixer::MAIN_GAIN + 5);
    QCOMPARE(informs.size(), 1);
    QCOMPARE(informs[0].left(2), Word(0));
}

void tst_ReridOdoMIDIManager::faderChangeByMessageIsReportedAsNRPN()
{
    Subscribe(*mMIDI, cMIDIManager::PARAMETER_MIDI_DATA);
    // A level waiting from MIDI is dropped when the fader moves first.
    SendMIDI(Bytes({0xB0 + N, 0x63, 5, 0x62, 0x17, 0x06, 0x7F}));
    QVERIFY(mMIDI->IsMainGainPending(5));
    mRecorder->Send(Mixer(), cInputMixer::MAIN_GAIN + 5, Word(UWORD(18944 + 129 * 100)));
    mRouter->DeliverPending();
    QVERIFY(!mMIDI->IsMainGainPending(5));
    QCOMPARE(mRecorder->Received(cMIDIManager::PARAMETER_MIDI_DATA),
             QVector<QByteArray>{Bytes({0xB0 + N, 0x63, 5, 0x62, 0x17, 0x06, 100})});
    Tick();
    QCOMPARE(int(GainToUWORD(Mixer().GetInputAttributes(5).mMainGain.mTarget)), 18944 + 129 * 100);
}

void tst_ReridOdoMIDIManager::addressesOutsideTheMapAreForwarded_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("forwarded");
    QTest::newRow("note 86 on N+4") << Bytes({0x90 + N + 4, 86, 0x7F}) << Bytes({0x90 + N + 4, 86, 0x7F});
    QTest::newRow("note 96 on N+1") << Bytes({0x90 + N + 1, 96, 0x7F}) << Bytes({0x90 + N + 1, 96, 0x7F});
    QTest::newRow("group that does not exist") << Bytes({0x90 + N + 1, 10, 0x7F}) << Bytes({0x90 + N + 1, 10, 0x7F});
    QTest::newRow("channel N-1") << Bytes({0x90 + N - 1, 5, 0x7F}) << Bytes({0x90 + N - 1, 5, 0x7F});
    // The NRPN number controllers are taken; the data entry goes on as it came.
    QTest::newRow("DCA level for DCA 24")
        << Bytes({0xB0 + N + 4, 0x63, 78, 0x62, 0x17, 0x06, 0x40}) << Bytes({0x06, 0x40});
    QTest::newRow("unknown NRPN") << Bytes({0xB0 + N, 0x63, 5, 0x62, 0x50, 0x06, 0x40}) << Bytes({0x06, 0x40});
    QTest::newRow("bank select 4") << Bytes({0xB0 + N, 0x00, 4}) << Bytes({0xB0 + N, 0x00, 4});
}

void tst_ReridOdoMIDIManager::addressesOutsideTheMapAreForwarded()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, forwarded);
    SendMIDI(message);
    QCOMPARE(mMIDI->GetTransmitted(), forwarded);
}

void tst_ReridOdoMIDIManager::dcaAssignmentBeyondTheTablesIsSwallowed()
{
    // Assigned to DCA 40: nothing to record, nothing forwarded, traced.
    SendMIDI(Bytes({0xB0 + N, 0x63, 3, 0x62, 64, 0x06, 64 + 40}));
    QVERIFY(mMIDI->GetTransmitted().isEmpty());
    QCOMPARE(mTraces->CountErrors("out of range"), 1);
    Tick();
    // DCA 31 is accepted.
    Subscribe(Mixer(), cInputMixer::IN_DCA_GROUP + 3 * 32 + 31);
    SendMIDI(Bytes({0xB0 + N, 0x63, 3, 0x62, 64, 0x06, 64 + 31}));
    Tick();
    QCOMPARE(mRecorder->Received(cInputMixer::IN_DCA_GROUP + 3 * 32 + 31), QVector<QByteArray>{Bytes({1})});
}

void tst_ReridOdoMIDIManager::stereoMainLevelChangesBothMains()
{
    cMixMixer& mixes = *mRack->mCore->GetMixMixer()->GetMixMixer();
    const sMixerConfigurationSettings config = Configuration();
    const UBYTE left = config.GetBusNumberForMix(MAIN_CHANNEL, 0);
    const UBYTE right = config.GetBusNumberForMix(MAIN_CHANNEL, 1);
    Subscribe(mixes, cMixMixer::MASTER_GAIN + left);
    Subscribe(mixes, cMixMixer::MASTER_GAIN + right);
    SendMIDI(Bytes({0xB0 + N + 4, 0x63, 49, 0x62, 0x17, 0x06, 1}));
    Tick();
    QCOMPARE(mRecorder->Received(cMixMixer::MASTER_GAIN + left).value(0).left(2), Word(19073));
    QCOMPARE(mRecorder->Received(cMixMixer::MASTER_GAIN + right).value(0).left(2), Word(19073));
}

void tst_ReridOdoMIDIManager::bankAndProgramRecallScenesForRoleZero()
{
    Subscribe(*mMIDI, cReridOdoMIDIManager::PARAMETER_SCENE);
    SendMIDI(Bytes({0xB0 + N, 0x00, 3, 0xC0 + N, 0x73}));
    QCOMPARE(mRecorder->Received(cReridOdoMIDIManager::PARAMETER_SCENE), QVector<QByteArray>{Word(499) + Bytes({1})});
    // Scene 500 does not exist: swallowed.
    SendMIDI(Bytes({0xC0 + N, 0x74}));
    QVERIFY(mMIDI->GetTransmitted().isEmpty());
    // A program change on another channel is no recall; the next one on N is.
    SendMIDI(Bytes({0xC0 + N + 1, 0x01, 0xB0 + N, 0x00, 0, 0xC0 + N, 0x02}));
    QCOMPARE(mRecorder->Received(cReridOdoMIDIManager::PARAMETER_SCENE),
             (QVector<QByteArray>{Word(499) + Bytes({1}), Word(2) + Bytes({1})}));
    QCOMPARE(mMIDI->GetTransmitted(), Bytes({0xC0 + N + 1, 0x01}));
}

void tst_ReridOdoMIDIManager::sceneRecalledElsewhereIsReported()
{
    Subscribe(*mMIDI, cMIDIManager::PARAMETER_MIDI_DATA);
    cMessageRecorder sceneManager("Scene Manager Stand-in");
    mRouter->DeliverPending();
    sceneManager.Send(*mMIDI, cReridOdoMIDIManager::PARAMETER_SCENE, Word(300) + Bytes({1}));
    sceneManager.Send(*mMIDI, cReridOdoMIDIManager::PARAMETER_SCENE, Word(501) + Bytes({1}));
    sceneManager.Send(*mMIDI, cReridOdoMIDIManager::PARAMETER_SCENE, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->Received(cMIDIManager::PARAMETER_MIDI_DATA),
             (QVector<QByteArray>{Bytes({0xB0 + N, 0x00, 2}), Bytes({0xC0 + N, 44})}));
    QCOMPARE(mTraces->CountErrors("short scene number"), 1);
}

void tst_ReridOdoMIDIManager::pitchBendSetsThePreampGainAtOnce()
{
    cReridOdoMicPreDriver* preamps = mRack->mCore->GetMicPreDriver();
    QVERIFY(preamps);
    SendMIDI(Bytes({0xE0 + N, 5, 127}));
    QCOMPARE(int(preamps->MIDIGetGain(5)), 15360);
    SendMIDI(Bytes({0xE0 + N, 5, 0}));
    QCOMPARE(int(preamps->MIDIGetGain(5)), 1280);
    // Other channels are forwarded.
    SendMIDI(Bytes({0xE0 + N + 1, 5, 64}));
    QCOMPARE(mMIDI->GetTransmitted(), Bytes({0xE0 + N + 1, 5, 64}));
}

void tst_ReridOdoMIDIManager::clocksGiveTheTempo()
{
    Subscribe(*mMIDI, cReridOdoMIDIManager::PARAMETER_TEMPO);
    gClockNow = 1000000;
    for (int clock = 1; clock <= 23; ++clock)
    {
        SendMIDI(Bytes({0xF8}));
        gClockNow += 20;
    }
    QVERIFY(mRecorder->Received(cReridOdoMIDIManager::PARAMETER_TEMPO).isEmpty());
    SendMIDI(Bytes({0xF8}));
    gClockNow += 20;
    SendMIDI(Bytes({0xF8}));
    gClockNow += 20;
    SendMIDI(Bytes({0xF8}));
    QCOMPARE(mRecorder->Received(cReridOdoMIDIManager::PARAMETER_TEMPO),
             (QVector<QByteArray>{Word(130), Word(125), Word(125)}));
    // The clock is still passed on.
    QCOMPARE(mMIDI->GetTransmitted().size(), 26);
}

void tst_ReridOdoMIDIManager::clocksWithoutElapsedTimeGiveNoTempo()
{
    Subscribe(*mMIDI, cReridOdoMIDIManager::PARAMETER_TEMPO);
    gClockNow = 5000;
    for (int clock = 1; clock <= 30; ++clock)
    {
        SendMIDI(Bytes({0xF8}));
    }
    gClockNow += 480;
    SendMIDI(Bytes({0xF8}));
    QCOMPARE(mRecorder->Received(cReridOdoMIDIManager::PARAMETER_TEMPO), QVector<QByteArray>{Word(125)});
}

void tst_ReridOdoMIDIManager::baseChannelIsStoredAndRangeChecked()
{
    QCOMPARE(int(mMIDI->GetMIDIChannel()), N);
    Subscribe(*mMIDI, cMIDIManager::PARAMETER_MIDI_CHANNEL);
    cMessageRecorder other("Other");
    mRouter->DeliverPending();
    other.Send(*mMIDI, cMIDIManager::PARAMETER_MIDI_CHANNEL, Bytes({3}));
    mRouter->DeliverPending();
    QCOMPARE(int(mMIDI->GetMIDIChannel()), 3);
    QCOMPARE(mRecorder->Received(cMIDIManager::PARAMETER_MIDI_CHANNEL), QVector<QByteArray>{Bytes({3})});
    // Out of range: traced, channel 0, and the message still passed on.
    other.Send(*mMIDI, cMIDIManager::PARAMETER_MIDI_CHANNEL, Bytes({12}));
    mRouter->DeliverPending();
    QCOMPARE(int(mMIDI->GetMIDIChannel()), 0);
    QCOMPARE(mTraces->CountErrors("MIDI Channel Out of range"), 1);
    QCOMPARE(mRecorder->Received(cMIDIManager::PARAMETER_MIDI_CHANNEL).size(), 2);

    // A restart on the same image keeps channel 0; a stored 12 becomes 11.
    other.Send(*mMIDI, cMIDIManager::PARAMETER_MIDI_CHANNEL, Bytes({7}));
    mRouter->DeliverPending();
    mRecorder.reset();
    mMIDI.reset();
    mRack.reset();
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    void* position = mRack->mStorage->GetAllocationPosition();
    mMIDI = std::make_unique<cReridOdoMIDIManager>("MIDI Manager", mRack->mCore.get(), *mRack->mStorage);
    QCOMPARE(int(mMIDI->GetMIDIChannel()), 7);
    mMIDI.reset();
    // The channel byte is the block after the first sentinel.
    mRack->mStorage->SetAllocationPosition(position);
    mRack->mStorage->AllocateBBSRAM(sizeof(UWORD));
    *static_cast<UBYTE*>(mRack->mStorage->AllocateBBSRAM(1)) = 12;
    mRack->mStorage->SetAllocationPosition(position);
    mMIDI = std::make_unique<cReridOdoMIDIManager>("MIDI Manager", mRack->mCore.get(), *mRack->mStorage);
    QCOMPARE(int(mMIDI->GetMIDIChannel()), 11);
}

void tst_ReridOdoMIDIManager::reportsStayDataBytes()
{
    Subscribe(*mMIDI, cMIDIManager::PARAMETER_MIDI_DATA);
    mMIDI->SendPreampGain(3, 0x7FFF);
    mMIDI->SendHPFFreq(INPUT_CHANNEL, 2, 0xC8);
    mMIDI->SendChannelName(sChannelStripKey(INPUT_CHANNEL, 4), "A\xE9"
                                                               "B");
    mRouter->DeliverPending();
    const QVector<QByteArray> sent = mRecorder->Received(cMIDIManager::PARAMETER_MIDI_DATA);
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent[0], Bytes({0xE0 + N, 3, 127}));
    QCOMPARE(sent[1], Bytes({0xB0 + N, 0x63, 2, 0x62, 48, 0x06, 127}));
    // Name bytes of 0x80 and more go as spaces; the rest is zero padding.
    QCOMPARE(sent[2].size(), 20);
    QCOMPARE(sent[2].mid(8, 11), Bytes({N, 2, 4, 'A', ' ', 'B', 0, 0, 0, 0, 0}));
    for (const QByteArray& message : sent)
    {
        for (int i = 1; i < message.size() - 1; ++i)
        {
            QVERIFY(UBYTE(message[i]) < 0x80);
        }
    }
}

void tst_ReridOdoMIDIManager::sysexSetsAndReadsNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("three letters") << QByteArray("ABC") << QByteArray("ABC     ");
    QTest::newRow("empty") << QByteArray() << QByteArray("        ");
    QTest::newRow("eight") << QByteArray("Kick {1}") << QByteArray("Kick {1}");
    QTest::newRow("longer than eight") << QByteArray("Snare top") << QByteArray("Snare to");
}

void tst_ReridOdoMIDIManager::sysexSetsAndReadsNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, stored);
    SendMIDI(Sysex(N, 3, Bytes({6}) + name));
    QCOMPARE(QByteArray(mRack->mCore->GetChannelName(INPUT_CHANNEL, 6), 8), stored);
    QVERIFY(mMIDI->GetTransmitted().isEmpty());
}

void tst_ReridOdoMIDIManager::nameRequestsAnswerValidStripsOnly()
{
    SendMIDI(Sysex(N, 3, Bytes({6}) + "A$C"));
    QCOMPARE(mTraces->CountErrors("Error in MIDI string: String contains invalid character '$'"), 1);
    QVERIFY(QByteArray(mRack->mCore->GetChannelName(INPUT_CHANNEL, 6)) != "A$C     ");

    // Refused, so passed on like any message not handled here.
    QCOMPARE(mMIDI->GetTransmitted(), Sysex(N, 3, Bytes({6}) + "A$C"));
    mMIDI->ClearTransmitted();
    Subscribe(*mMIDI, cMIDIManager::PARAMETER_MIDI_DATA);
    // DCA 24 (note 78 on N+4) has no name to give: not handled, passed on.
    SendMIDI(Sysex(N + 4, 1, Bytes({78})));
    QVERIFY(mRecorder->Received(cMIDIManager::PARAMETER_MIDI_DATA).isEmpty());
    QCOMPARE(mMIDI->GetTransmitted(), Sysex(N + 4, 1, Bytes({78})));
    // DCA 23 answers with a 20-byte name report.
    SendMIDI(Sysex(N + 4, 1, Bytes({77}), 2, 5));
    const QVector<QByteArray> answers = mRecorder->Received(cMIDIManager::PARAMETER_MIDI_DATA);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0].size(), 20);
    QCOMPARE(answers[0].mid(8, 3), Bytes({N + 4, 2, 77}));
}

void tst_ReridOdoMIDIManager::sysexPreampPadOnTheBaseChannelOnly()
{
    cReridOdoMicPreDriver* preamps = mRack->mCore->GetMicPreDriver();
    QVERIFY(!preamps->MIDIGetPad(5));
    SendMIDI(Sysex(N + 1, 9, Bytes({5, 127})));
    QVERIFY(!preamps->MIDIGetPad(5));
    SendMIDI(Sysex(N, 9, Bytes({5, 127})));
    QVERIFY(preamps->MIDIGetPad(5));
    Subscribe(*mMIDI, cMIDIManager::PARAMETER_MIDI_DATA);
    SendMIDI(Sysex(N, 7, Bytes({5})));
    QCOMPARE(mRecorder->Received(cMIDIManager::PARAMETER_MIDI_DATA), QVector<QByteArray>{Sysex(N, 8, Bytes({5, 127}))});
}

void tst_ReridOdoMIDIManager::sysexValueRequestsAreAnsweredAsReports()
{
    Subscribe(*mMIDI, cMIDIManager::PARAMETER_MIDI_DATA);
    SendMIDI(Bytes({0x90 + N, 7, 0x7F}));
    Tick();
    // Kind 0x19 counts as 9: the mute of input 7.
    SendMIDI(Sysex(N, 5, Bytes({0x19, 7})));
    SendMIDI(Sysex(N, 5, Bytes({0x0B, 23, 7})));
    const QVector<QByteArray> answers = mRecorder->Received(cMIDIManager::PARAMETER_MIDI_DATA);
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers[0], Bytes({0x90 + N, 7, 127, 7, 0}));
    QCOMPARE(answers[1].left(6), Bytes({0xB0 + N, 0x63, 7, 0x62, 23, 0x06}));
    // A main has no PEQ to ask: no answer, passed on.
    SendMIDI(Sysex(N + 4, 5, Bytes({0x0B, 26, 48})));
    QCOMPARE(mRecorder->Received(cMIDIManager::PARAMETER_MIDI_DATA).size(), 2);
    QVERIFY(!mMIDI->GetTransmitted().isEmpty());
    // An assignment request from a group is refused with a trace.
    SendMIDI(Sysex(N + 1, 5, Bytes({0x0F, 14, 0, N + 2, 0})));
    QCOMPARE(mTraces->CountErrors("Unhandled ChannelStripType: 2,  0"), 1);
}

void tst_ReridOdoMIDIManager::sysexSendLevelsAndAssignmentsWaitForTheTick()
{
    cInputMixer& mixer = Mixer();
    const UBYTE aux = Configuration().GetBusNumberForMix(MONO_AUX_CHANNEL, 1);
    Subscribe(mixer, cInputMixer::AUX_ON + 3 * 64 + aux);
    SendMIDI(Sysex(N, 14, Bytes({3, N + 2, 1, 127})));
    SendMIDI(Sysex(N, 13, Bytes({3, N + 2, 1, 127})));
    QVERIFY(mRecorder->Received(cInputMixer::AUX_ON + 3 * 64 + aux).isEmpty());
    Tick();
    QCOMPARE(mRecorder->Received(cInputMixer::AUX_ON + 3 * 64 + aux), QVector<QByteArray>{Bytes({1})});
    QCOMPARE(int(GainToUWORD(mixer.GetInputAttributes(3).mAuxGain[aux].mTarget)), 35327);
    QVERIFY(mMIDI->GetTransmitted().isEmpty());
}

void tst_ReridOdoMIDIManager::malformedSysexIsForwarded_data()
{
    QTest::addColumn<QByteArray>("message");
    QByteArray otherMaker = Sysex(N, 1, Bytes({6}));
    otherMaker[1] = 0x41;
    QTest::newRow("another maker") << otherMaker;
    QTest::newRow("header only") << Sysex(N, 3, QByteArray()).left(10) + Bytes({0xF7});
    QTest::newRow("type without payload") << Sysex(N, 13, Bytes({3, N + 2}));
    QTest::newRow("channel outside the five") << Sysex(N - 1, 3, Bytes({6}) + "ABC");
    QTest::newRow("report type") << Sysex(N, 2, Bytes({6}) + "ABCDEFGH");
    QTest::newRow("unknown type") << Sysex(N, 15, Bytes({6}));
}

void tst_ReridOdoMIDIManager::malformedSysexIsForwarded()
{
    QFETCH(QByteArray, message);
    SendMIDI(message);
    QCOMPARE(mMIDI->GetTransmitted(), message);
}

void tst_ReridOdoMIDIManager::fxReturnChangesApplyAtTheTick()
{
    const UBYTE aux = Configuration().GetBusNumberForMix(MONO_AUX_CHANNEL, 1);
    // FX return r is channel 2r of the return mixer.
    const UBYTE channel = 2 * FX_RETURN;
    Subscribe(Returns(), cFXMixer::MUTE + channel);
    SendMIDI(Bytes({0x90 + N + 4, FX_RETURN_NOTE, 0x7F}));
    SendMIDI(NRPN(N + 4, FX_RETURN_NOTE, 23, 0x7F));
    // A return starts assigned to the main mix: take it off.
    SendMIDI(NRPN(N + 4, FX_RETURN_NOTE, 24, 0));
    SendMIDI(NRPN(N + 4, FX_RETURN_NOTE, 64, DCA_ASSIGNED));
    SendMIDI(Sysex(N + 4, 13, Bytes({FX_RETURN_NOTE, N + 2, 1, 127})));
    const cMixer::sInputAttributes& attributes = Returns().GetInputAttributes(channel);
    QVERIFY(!attributes.mMute);
    QVERIFY(attributes.mMainOn);
    Tick();
    QCOMPARE(mRecorder->Received(cFXMixer::MUTE + channel), QVector<QByteArray>{Bytes({1})});
    QVERIFY(attributes.mMute);
    QVERIFY(!attributes.mMainOn);
    QVERIFY(attributes.mInDCAGroup[5]);
    QCOMPARE(int(GainToUWORD(attributes.mMainGain.mTarget)), 35327);
    QCOMPARE(int(GainToUWORD(attributes.mAuxGain[aux].mTarget)), 35327);
    // Applied once: the next tick informs nothing more.
    SendMIDI(Bytes({0x90 + N, 5, 0x7F}));
    Tick();
    QCOMPARE(mRecorder->Received(cFXMixer::MUTE + channel).size(), 1);
    QVERIFY(mMIDI->GetTransmitted().isEmpty());
}

void tst_ReridOdoMIDIManager::fxSendChangesApplyAtTheTick()
{
    Subscribe(Sends(), PARAMETER_BASE + cFXSendMixer::MUTE_INDEX + FX_SEND);
    SendMIDI(Bytes({0x90 + N + 4, FX_SEND, 0x7F}));
    SendMIDI(NRPN(N + 4, FX_SEND, 23, 0x7F));
    SendMIDI(NRPN(N + 4, FX_SEND, 64, DCA_ASSIGNED));
    QVERIFY(!Sends().GetSend(FX_SEND).mMute);
    Tick();
    QCOMPARE(mRecorder->Received(PARAMETER_BASE + cFXSendMixer::MUTE_INDEX + FX_SEND), QVector<QByteArray>{Bytes({1})});
    QVERIFY(Sends().GetSend(FX_SEND).mMute);
    QVERIFY(Sends().GetSend(FX_SEND).mInDCAGroup[5]);
    QCOMPARE(int(GainToUWORD(Sends().GetSend(FX_SEND).mGain.mTarget)), 35327);
    QVERIFY(mMIDI->GetTransmitted().isEmpty());
}

void tst_ReridOdoMIDIManager::peqValuesApplyAtTheTick_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("note");
    QTest::newRow("input 4") << N << 4;
    QTest::newRow("group 0") << N + 1 << 0;
    QTest::newRow("aux 1") << N + 2 << 1;
    QTest::newRow("main 0") << N + 4 << 48;
    QTest::newRow("FX return 3") << N + 4 << FX_RETURN_NOTE;
}

void tst_ReridOdoMIDIManager::peqValuesApplyAtTheTick()
{
    QFETCH(int, channel);
    QFETCH(int, note);
    const sChannelStripKey key = mMIDI->GetChannelStripKey(UBYTE(channel), UBYTE(note));
    cAudioCoreRX& core = *mRack->mCore;
    cParametricEQUnit* peq = nullptr;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        peq = core.GetInputChannel(key.mChannelStripTypeNumber)->GetParametricEQUnit();
        break;
    case FX_RETURN_CHANNEL:
        peq = core.GetFXReturnParametricEQUnit(key.mChannelStripTypeNumber);
        break;
    default:
        peq = core.GetMixChannel(Configuration().GetBusNumberForMix(key.mChannelStripType, key.mChannelStripTypeNumber))
                  ->GetParametricEQUnit();
        break;
    }
    QVERIFY(peq);
    const SWORD gain = SWORD(cParametricEQBand::MIDIByteToGain(100));
    QVERIFY(peq->GetBand(0).mGain != gain);
    SendMIDI(NRPN(channel, note, PEQ_BAND0_GAIN, 100));
    QVERIFY(peq->GetBand(0).mGain != gain);
    Tick();
    QCOMPARE(peq->GetBand(0).mGain, gain);
    QVERIFY(mMIDI->GetTransmitted().isEmpty());
}

void tst_ReridOdoMIDIManager::fxAndMixRequestsAreAnswered_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("FX return mute") << Sysex(N + 4, 5, Bytes({0x09, FX_RETURN_NOTE}))
                                    << Bytes({0x90 + N + 4, FX_RETURN_NOTE, 127, FX_RETURN_NOTE, 0});
    QTest::newRow("FX return level") << Sysex(N + 4, 5, Bytes({0x0B, 23, FX_RETURN_NOTE}))
                                     << NRPN(N + 4, FX_RETURN_NOTE, 23, 127);
    QTest::newRow("FX return main") << Sysex(N + 4, 5, Bytes({0x0B, 24, FX_RETURN_NOTE}))
                                    << NRPN(N + 4, FX_RETURN_NOTE, 24, 127);
    QTest::newRow("FX return send level") << Sysex(N + 4, 5, Bytes({0x0F, 13, FX_RETURN_NOTE, N + 2, 1}))
                                          << Sysex(N + 4, 13, Bytes({FX_RETURN_NOTE, N + 2, 1, 127}));
    QTest::newRow("FX send mute") << Sysex(N + 4, 5, Bytes({0x09, FX_SEND}))
                                  << Bytes({0x90 + N + 4, FX_SEND, 127, FX_SEND, 0});
    QTest::newRow("FX send level") << Sysex(N + 4, 5, Bytes({0x0B, 23, FX_SEND})) << NRPN(N + 4, FX_SEND, 23, 127);
    QTest::newRow("group PEQ") << Sysex(N + 1, 5, Bytes({0x0B, PEQ_BAND0_GAIN, 0}))
                               << NRPN(N + 1, 0, PEQ_BAND0_GAIN,
                                       cParametricEQBand::GainToMIDIByte(cParametricEQBand::MIDIByteToGain(100)));
}

void tst_ReridOdoMIDIManager::fxAndMixRequestsAreAnswered()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    SendMIDI(Bytes({0x90 + N + 4, FX_RETURN_NOTE, 0x7F, FX_SEND, 0x7F}));
    SendMIDI(NRPN(N + 4, FX_RETURN_NOTE, 23, 0x7F) + NRPN(N + 4, FX_RETURN_NOTE, 24, 0x7F) +
             NRPN(N + 4, FX_SEND, 23, 0x7F) + NRPN(N + 1, 0, PEQ_BAND0_GAIN, 100));
    SendMIDI(Sysex(N + 4, 13, Bytes({FX_RETURN_NOTE, N + 2, 1, 127})));
    Tick();
    Subscribe(*mMIDI, cMIDIManager::PARAMETER_MIDI_DATA);
    SendMIDI(request);
    QCOMPARE(mRecorder->Received(cMIDIManager::PARAMETER_MIDI_DATA), QVector<QByteArray>{answer});
    // Answered and consumed: only the answer goes out, the request is not passed on.
    QCOMPARE(mMIDI->GetTransmitted(), answer);
}

CZ_TEST_GUILESS_MAIN(tst_ReridOdoMIDIManager)
#include "tst_ReridOdoMIDIManager.moc"
