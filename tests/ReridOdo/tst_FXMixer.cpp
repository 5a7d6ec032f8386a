#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/FPGAMixer.h"
#include "ReridOdo/Core/FXMixer.h"
#include "ReridOdo/Core/FXMixerDriver.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"

#include "AudioCoreFixture.h"
#include "EqualiserTestTools.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

// "FX Return Mixer": the 32 FX returns mixed like inputs, short returns cut
// out and back in by the driver, and MIDI on the manager's channel + 4.
class tst_FXMixer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shortReturnOffSilencesBothReturnsOfTheUnit();
    void mainGainOfATrailingHalfChangesItAloneButMIDIMovesThePair();
    void midiGoesOutOnChannelPlusFour_data();
    void midiGoesOutOnChannelPlusFour();
    void muteChangeIsToldToEverySubscriberOnce();
    void newSubscriberOfTheLCRModeGetsOneByte();
    void matrixSendsLiveOnTheMixerItself();
    void dcaSendDeltaMovesAMembersMatrixSend();
    void malformedMessagesAndNumbersAreRefused();

private:
    static constexpr int ROW_SHIFT = 3;

    cFXMixer& Mixer() const { return *mRack->mCore->GetFXMixer()->GetFXMixer(); }
    cFXMixerDriver& Driver() const { return *mRack->mCore->GetFXMixer(); }
    void Send(UWORD method, const QByteArray& data)
    {
        mView->Send(Mixer(), method, data);
        mRouter->DeliverPending();
    }
    int Address(int input, int mix) const
    {
        const cFPGAMixer& fpga = *mRack->mCore->GetFPGAMixer();
        const int row = fpga.GetFXRowBase() + fpga.GetMixFrame(mix) * 32 + input;
        return (row << ROW_SHIFT) + fpga.GetMixSlot(mix);
    }
    // The words written for a return into every mix since the mark, by mix.
    QMap<int, ULONG> Written(int input) const;
    void Mark() { mMark = QueuedCount(*mRack->mCore->GetFDSPDriver(), FPGA_MIXER); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cMessageRecorder> mView;
    int mMark = 0;
};

void tst_FXMixer::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mView = std::make_unique<cMessageRecorder>("View");
    mRouter->DeliverPending();
    mTraces->Clear();
    Mark();
}

void tst_FXMixer::cleanup()
{
    mView.reset();
    mRack.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

QMap<int, ULONG> tst_FXMixer::Written(int input) const
{
    QMap<int, ULONG> words;
    const QVector<sQueuedCommand> commands = QueuedCommands(*mRack->mCore->GetFDSPDriver(), FPGA_MIXER, mMark);
    for (int mix = 0; mix < mRack->mCore->GetFPGAMixer()->GetNumberOfMixes(); ++mix)
    {
        for (const sQueuedCommand& command : commands)
        {
            if (command.mAddress == Address(input, mix))
            {
                words[mix] = command.mWords[0];
            }
        }
    }
    return words;
}

void tst_FXMixer::shortReturnOffSilencesBothReturnsOfTheUnit()
{
    const UBYTE main = Mixer().GetFirstMainBus();
    Send(cFXMixer::MAIN_ON + 6, Byte(1));
    Send(cFXMixer::MAIN_GAIN + 6, Word(0x8000));
    QVERIFY(Written(6).value(main) != 0);
    const GAIN stored = Mixer().GetRawGain(6, main);
    QVERIFY(stored != cMixer::OFF);

    Mark();
    Driver().TurnOnShortReturn(3, false);
    const int mixes = mRack->mCore->GetFPGAMixer()->GetNumberOfMixes();
    for (int input : {6, 7})
    {
        const QMap<int, ULONG> words = Written(input);
        QCOMPARE(words.size(), mixes);
        for (ULONG word : words)
        {
            QCOMPARE(word, ULONG(0));
        }
    }
    QVERIFY(Written(5).isEmpty());
    // The mixer keeps its coefficients while the return is long.
    QCOMPARE(Mixer().GetRawGain(6, main), stored);

    Mark();
    Send(cFXMixer::MAIN_GAIN + 6, Word(0x8000 - 1536));
    QVERIFY(!Written(6).isEmpty());
    for (ULONG word : Written(6))
    {
        QCOMPARE(word, ULONG(0));
    }

    Mark();
    Driver().TurnOnShortReturn(3, true);
    QVERIFY(Written(6).value(main) != 0);
    // The same state again writes nothing.
    Mark();
    Driver().TurnOnShortReturn(3, true);
    Driver().TurnOnShortReturn(16, false);
    QVERIFY(Written(6).isEmpty());
}

void tst_FXMixer::mainGainOfATrailingHalfChangesItAloneButMIDIMovesThePair()
{
    Send(cFXMixer::MAIN_GAIN + 5, Word(0x8000 - 256));
    QCOMPARE(int(Mixer().GetInputAttributes(5).mMainGain.mTarget), -256);
    QCOMPARE(int(Mixer().GetInputAttributes(4).mMainGain.mTarget), int(cMixer::OFF));
    Mixer().MIDISetMainGain(5, 0x8000 - 512);
    QCOMPARE(int(Mixer().GetInputAttributes(4).mMainGain.mTarget), -512);
    QCOMPARE(int(Mixer().GetInputAttributes(5).mMainGain.mTarget), -512);
    // Group on of a trailing half switches that half only.
    const UBYTE group = 0;
    Send(UWORD(cFXMixer::GROUP_ON + 9 * 64 + group), Byte(1));
    QVERIFY(Mixer().GetInputAttributes(9).mGroupOn[group]);
    QVERIFY(!Mixer().GetInputAttributes(8).mGroupOn[group]);
}

void tst_FXMixer::midiGoesOutOnChannelPlusFour_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("midi");
    QTest::newRow("main gain of return 20")
        << int(cFXMixer::MAIN_GAIN + 20) << Word(0x8000) << Bytes({0xB7, 0x63, 0x2A, 0x62, 0x17, 0x06, 107});
    // Any gain that is not off moves the fader off the bottom.
    QTest::newRow("a very low gain") << int(cFXMixer::MAIN_GAIN + 21) << Word(0x0100)
                                     << Bytes({0xB7, 0x63, 0x2A, 0x62, 0x17, 0x06, 0x01});
    QTest::newRow("off") << int(cFXMixer::MAIN_GAIN + 20) << Word(0) << Bytes({0xB7, 0x63, 0x2A, 0x62, 0x17, 0x06, 0});
    QTest::newRow("main on") << int(cFXMixer::MAIN_ON + 3) << Byte(1)
                             << Bytes({0xB7, 0x63, 0x21, 0x62, 0x18, 0x06, 127});
    QTest::newRow("DCA 5") << int(cFXMixer::IN_DCA_GROUP + 30 * 32 + 5) << Byte(1)
                           << Bytes({0xB7, 0x63, 0x2F, 0x62, 0x40, 0x06, 0x45});
    QTest::newRow("mute") << int(cFXMixer::MUTE + 0) << Byte(1) << Bytes({0x97, 0x20, 127, 0x20, 0});
}

void tst_FXMixer::midiGoesOutOnChannelPlusFour()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, midi);
    cReridOdoMIDIManager manager("MIDI Manager", mRack->mCore.get(), *mRack->mStorage);
    QCOMPARE(Mixer().GetMIDIManager(), &manager);
    manager.SetMIDIChannel(3);
    Send(UWORD(method), data);
    QCOMPARE(manager.GetTransmitted(), midi);
    QCOMPARE(manager.GetSentOffNode(), midi);
}

void tst_FXMixer::muteChangeIsToldToEverySubscriberOnce()
{
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), cFXMixer::MUTE + 6, false);
    mView->Subscribe(Mixer(), cFXMixer::MUTE + 6, false);
    mRouter->DeliverPending();
    Send(cFXMixer::MUTE + 6, Byte(1));
    QCOMPARE(other.Received(cFXMixer::MUTE + 6), (QVector<QByteArray>{Byte(1), Byte(1)}));
    QCOMPARE(mView->Received(cFXMixer::MUTE + 6), QVector<QByteArray>{Byte(1)});
    other.mReceived.clear();
    Send(cFXMixer::MUTE + 6, Byte(1));
    QCOMPARE(other.Received(cFXMixer::MUTE + 6), QVector<QByteArray>{Byte(1)});
}

void tst_FXMixer::newSubscriberOfTheLCRModeGetsOneByte()
{
    Send(cFXMixer::LCR_MODE + 2, Byte(1));
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), cFXMixer::LCR_MODE + 2, true);
    other.Subscribe(Mixer(), cFXMixer::MAIN_GAIN + 2, true);
    mRouter->DeliverPending();
    QCOMPARE(other.Received(cFXMixer::LCR_MODE + 2), QVector<QByteArray>{Byte(1)});
    QCOMPARE(other.Received(cFXMixer::MAIN_GAIN + 2), QVector<QByteArray>{Word(0)});
}

void tst_FXMixer::matrixSendsLiveOnTheMixerItself()
{
    Send(UWORD(cFXMixer::MATRIX_ON + 10 * 64 + 3), Byte(1));
    Send(UWORD(cFXMixer::MATRIX_GAIN + 10 * 64 + 3), Word(0x8000 - 768));
    QVERIFY(Mixer().GetInputAttributes(10).mMatrixOn[3]);
    QCOMPARE(int(Mixer().GetInputAttributes(10).mMatrixGain[3].mTarget), -768);
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), UWORD(cFXMixer::MATRIX_GAIN + 10 * 64 + 3), true);
    mRouter->DeliverPending();
    QCOMPARE(other.Received(UWORD(cFXMixer::MATRIX_GAIN + 10 * 64 + 3)), QVector<QByteArray>{Word(0x8000 - 768)});
}

// The returns' matrix sends are the mixer's own, so a DCA's move of them is
// informed on its matrix gain family.
void tst_FXMixer::dcaSendDeltaMovesAMembersMatrixSend()
{
    sMixerConfigurationSettings config;
    config.mMainMixMode = MAIN_MIX_MODE_LR;
    config.mNumberOfMonoMatrices = 1;
    mRack->SendMixerConfiguration(config);
    mRouter->DeliverPending();
    const sChannelStripKey matrix(MONO_MATRIX_CHANNEL, 0);
    QVERIFY(Mixer().GetConfiguration().DoesMixChannelExist(matrix));
    const UBYTE mix = Mixer().GetConfiguration().GetNumberOfMixChannel(matrix);
    const UWORD method = UWORD(cFXMixer::MATRIX_GAIN + 10 * 64 + mix);
    Send(UWORD(cFXMixer::IN_DCA_GROUP + 10 * 32 + 1), Byte(1));
    Send(method, Word(0x8000 - 768));
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), method, false);
    mRouter->DeliverPending();
    Mixer().SetMCASendDelta(1, matrix, 256);
    mRouter->DeliverPending();
    QCOMPARE(int(Mixer().GetInputAttributes(10).mMatrixGain[mix].mTarget), -512);
    QCOMPARE(other.Received(method), QVector<QByteArray>{Word(0x8000 - 512) + Word(0)});
}

void tst_FXMixer::malformedMessagesAndNumbersAreRefused()
{
    Send(cFXMixer::MAIN_GAIN + 1, Byte(0x80));
    Send(cFXMixer::LCR_MODE + 1, Byte(7));
    Send(UWORD(cFXMixer::AUX_PAN + 1 * 64 + 2), Word(75));
    QCOMPARE(mTraces->CountErrors("Short message for \"FX Return Mixer\""), 1);
    QCOMPARE(mTraces->CountErrors("LCR mode out of range"), 1);
    QCOMPARE(mTraces->CountErrors("Position out of range"), 1);
    QCOMPARE(int(Mixer().GetInputAttributes(1).mMainGain.mTarget), int(cMixer::OFF));
    Mixer().MIDISetMainGain(32, 0x8000);
    Mixer().MIDISetAuxGain(0, 64, 0x8000);
    Mixer().MIDISetDCAGroupAssign(32, 0, true);
    Mixer().MIDIRequestMainGain(255);
    QCOMPARE(mTraces->CountErrors("MIDI FX return out of range"), 2);
    QCOMPARE(mTraces->CountErrors("MIDI mix out of range"), 1);
    QCOMPARE(mTraces->CountErrors("MIDI DCA out of range"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_FXMixer)
#include "tst_FXMixer.moc"
