#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/DigitalAttenuator.h"
#include "ReridOdo/Core/DigitalAttenuatorDriver.h"
#include "ReridOdo/Core/FPGAMixProc.h"
#include "ReridOdo/Core/FPGAMonitorProc.h"
#include "TVNet/Core/SystemMethods.h"

#include "EqualiserTestTools.h"
#include "InputProcessorProbe.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

// The digital trim of a channel: its coefficient in each format, mute and
// polarity, preamp gain compensation, its status and its storage.
class tst_DigitalAttenuator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputTrimWritesItsS3d24Word_data();
    void inputTrimWritesItsS3d24Word();
    void muteWritesZeroAndATrimWhileMutedWaits();
    void compensationFollowsThePreampWithinTwentyFourDecibels();
    void compensationHoldsAtTheLimitWhateverTheDeltas();
    void deltaWithoutCompensationChangesNothing();
    void talkbackTrimIsS1d23();
    void externalMuteWritesTheLevelWithoutPolarityAndUnmuteRestores();
    void statusRoundTripsAndUnchangedStatusStillMarksChanged();
    void badStatusesAreRefused_data();
    void badStatusesAreRefused();
    void shortParameterMessagesAreDropped_data();
    void shortParameterMessagesAreDropped();
    void settingsSurviveARestartAndDefaultsInform();
    void resetSwitchesCompensationOffButLoadDefaultsKeepsIt();

private:
    // Input index 5's trim word.
    static constexpr int INPUT_5_TRIM = 5 * 128 + 3;
    static constexpr UWORD TRIM = cDigitalAttenuator::TRIM;
    static constexpr UWORD POLARITY = cDigitalAttenuator::POLARITY;
    static constexpr UWORD MUTE = cDigitalAttenuator::MUTE;
    static constexpr UWORD COMPENSATION = cDigitalAttenuator::GAIN_COMPENSATION;
    static constexpr UWORD DELTA = cDigitalAttenuator::PREAMP_GAIN_DELTA;
    static constexpr long long IMAGE_SIZE = 1 << 16;

    static ULONG S3d24(int gain) { return COEFF_LOOKUP.GetCoeffS3d24(SWORD(gain), false) & 0xFFFFFFF0; }

    static UWORD GainWord(int gain) { return UWORD(gain) ^ 0x8000; }

    static QByteArray Status(int trim, int polarity, int mute)
    {
        return Byte(1) + Word(UWORD(trim)) + Byte(polarity) + Byte(mute) + Word(0);
    }

    cDigitalAttenuator* CreateInput(bool loadDefaults = false);
    void Send(UWORD method, const QByteArray& data)
    {
        mView->Send(*mDriver->GetDigitalAttenuator(), method, data);
        mRouter->DeliverPending();
    }
    QByteArray GetStatus(UWORD method = M_ALL_GET_CURRENT_STORE)
    {
        mView->mReceived.clear();
        Send(method, QByteArray());
        const QVector<QByteArray> replies = mView->Received(M_REPLY_OK);
        return replies.isEmpty() ? QByteArray() : replies.last();
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cInputProcessorProbe> mProbe;
    std::unique_ptr<cMessageRecorder> mView;
    std::unique_ptr<cDigitalAttenuatorDriver> mDriver;
};

void tst_DigitalAttenuator::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mProbe = std::make_unique<cInputProcessorProbe>();
    mView = std::make_unique<cMessageRecorder>("View");
}

void tst_DigitalAttenuator::cleanup()
{
    mDriver.reset();
    mView.reset();
    mProbe.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

cDigitalAttenuator* tst_DigitalAttenuator::CreateInput(bool loadDefaults)
{
    mDriver = std::make_unique<cDigitalAttenuatorDriver>("Digital Attenuator Input Channel 06", nullptr, 0, *mStorage,
                                                         mProbe->Processor(), INPUT_5_TRIM, loadDefaults, false);
    mRouter->DeliverPending();
    mProbe->Clear();
    return mDriver->GetDigitalAttenuator();
}

void tst_DigitalAttenuator::inputTrimWritesItsS3d24Word_data()
{
    QTest::addColumn<int>("trim");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<ULONG>("word");
    QTest::newRow("0 dB") << 0 << false << S3d24(-3082);
    QTest::newRow("0 dB inverted") << 0 << true << ((ULONG(0) - COEFF_LOOKUP.GetCoeffS3d24(-3082, false)) & 0xFFFFFFF0);
    QTest::newRow("+0.16 dB is 0 dB") << 40 << false << S3d24(-3082);
    QTest::newRow("-0.2 dB is 0 dB") << -51 << false << S3d24(-3082);
    QTest::newRow("-6 dB") << -1536 << false << S3d24(-1536 - 3082);
    QTest::newRow("below the floor") << -26604 << false << ULONG(0);
}

void tst_DigitalAttenuator::inputTrimWritesItsS3d24Word()
{
    QFETCH(int, trim);
    QFETCH(bool, inverted);
    QFETCH(ULONG, word);
    CreateInput();
    Send(POLARITY, Byte(inverted ? 7 : 0));
    mProbe->Clear();
    Send(TRIM, Word(GainWord(trim)));
    QCOMPARE(mProbe->At(INPUT_5_TRIM), QVector<ULONG>{word});
}

void tst_DigitalAttenuator::muteWritesZeroAndATrimWhileMutedWaits()
{
    cDigitalAttenuator* attenuator = CreateInput();
    Send(MUTE, Byte(1));
    QCOMPARE(mProbe->At(INPUT_5_TRIM), QVector<ULONG>{0});
    mProbe->Clear();
    Send(TRIM, Word(GainWord(-1536)));
    QVERIFY(mProbe->At(INPUT_5_TRIM).isEmpty());
    QCOMPARE(int(attenuator->GetGain()), -1536);
    Send(MUTE, Byte(0));
    QCOMPARE(mProbe->At(INPUT_5_TRIM), QVector<ULONG>{S3d24(-1536 - 3082)});
}

void tst_DigitalAttenuator::compensationFollowsThePreampWithinTwentyFourDecibels()
{
    cDigitalAttenuator* attenuator = CreateInput();
    cMessageRecorder other("Other");
    other.Subscribe(*attenuator, TRIM, false);
    Send(COMPENSATION, Byte(1));
    Send(TRIM, Word(GainWord(5120)));
    other.mReceived.clear();
    Send(DELTA, Word(UWORD(1536)));
    QCOMPARE(int(attenuator->GetGain()), 6144);
    Send(DELTA, Word(UWORD(-1536)));
    QCOMPARE(int(attenuator->GetGain()), 5120);
    QCOMPARE(other.Received(TRIM), (QVector<QByteArray>{Word(GainWord(6144)), Word(GainWord(5120))}));
    QVERIFY(attenuator->GetChanged());
}

// A 16-bit sum would wrap after a few large deltas and throw the trim to the
// other end of its range.
void tst_DigitalAttenuator::compensationHoldsAtTheLimitWhateverTheDeltas()
{
    cDigitalAttenuator* attenuator = CreateInput();
    Send(COMPENSATION, Byte(1));
    Send(TRIM, Word(GainWord(6144)));
    for (int i = 0; i < 8; ++i)
    {
        Send(DELTA, Word(UWORD(6000)));
        QCOMPARE(int(attenuator->GetGain()), 6144);
    }
    for (int i = 0; i < 16; ++i)
    {
        Send(DELTA, Word(UWORD(-6000)));
        QCOMPARE(int(attenuator->GetGain()) <= 6144, true);
    }
    QCOMPARE(int(attenuator->GetGain()), -6144);
}

void tst_DigitalAttenuator::deltaWithoutCompensationChangesNothing()
{
    cDigitalAttenuator* attenuator = CreateInput();
    cMessageRecorder other("Other");
    other.Subscribe(*attenuator, TRIM, false);
    mRouter->DeliverPending();
    Send(DELTA, Word(UWORD(1536)));
    QCOMPARE(int(attenuator->GetGain()), 0);
    QVERIFY(mProbe->Writes().isEmpty());
    QVERIFY(!attenuator->GetChanged());
    // A later change is the first thing the subscriber hears.
    Send(TRIM, Word(GainWord(-256)));
    QCOMPARE(other.Received(TRIM), QVector<QByteArray>{Word(GainWord(-256))});
}

void tst_DigitalAttenuator::talkbackTrimIsS1d23()
{
    cUSBDriverFDSP usb(nullptr);
    cFPGAMonitorProc monitor(&usb);
    const int address = cFPGAMonitorProc::GetTalkbackTrimParamAddress(0);
    cDigitalAttenuatorDriver talkback("Talkback Digital Attenuator", nullptr, 0, *mStorage, &monitor, ULONG(address),
                                      true, true);
    const int from = QueuedCount(usb, FPGA_MONITOR_PROCESSOR);
    mView->Send(*talkback.GetDigitalAttenuator(), TRIM, Word(GainWord(-7680)));
    mRouter->DeliverPending();
    const QVector<sQueuedCommand> commands = QueuedCommands(usb, FPGA_MONITOR_PROCESSOR, from);
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands[0].mAddress, address);
    QCOMPARE(commands[0].mWords, QVector<ULONG>{COEFF_LOOKUP.GetCoeffS1d23(-7680 - 6164) & 0xFFFFFFF0});
}

void tst_DigitalAttenuator::externalMuteWritesTheLevelWithoutPolarityAndUnmuteRestores()
{
    cUSBDriverFDSP usb(nullptr);
    cFPGAMixProc mix(&usb);
    const int address = cFPGAMixProc::GetExternalInputTrimCoefficientAddress(5);
    cDigitalAttenuatorDriver driver("Digital Attenuator, Mono Aux Channel 06 ", nullptr, 0, *mStorage, &mix,
                                    ULONG(address), true, false);
    mView->Send(*driver.GetDigitalAttenuator(), POLARITY, Byte(1));
    mView->Send(*driver.GetDigitalAttenuator(), TRIM, Word(GainWord(-1536)));
    mRouter->DeliverPending();
    const int from = QueuedCount(usb, FPGA_MIX_PROCESSOR);
    driver.Mute(SWORD(0xC000));
    driver.UnMute();
    driver.TemporarilySetToZerodB();
    const QVector<sQueuedCommand> commands = QueuedCommands(usb, FPGA_MIX_PROCESSOR, from);
    QCOMPARE(commands.size(), 3);
    QCOMPARE(commands[0].mAddress, address);
    QCOMPARE(commands[0].mWords[0], (COEFF_LOOKUP.GetCoeffS3d24(-16384, false) >> 2) & 0xFFFFFFF0);
    QCOMPARE(commands[1].mWords[0], (ULONG(0) - COEFF_LOOKUP.GetCoeffS3d24(-1536 - 3082, false)) & 0xFFFFFFF0);
    QCOMPARE(commands[2].mWords[0], (COEFF_LOOKUP.GetCoeffS3d24(0, false) >> 2) & 0xFFFFFFF0);
}

void tst_DigitalAttenuator::statusRoundTripsAndUnchangedStatusStillMarksChanged()
{
    cDigitalAttenuator* attenuator = CreateInput();
    cMessageRecorder other("Other");
    other.Subscribe(*attenuator, MUTE, false);
    mRouter->DeliverPending();
    Send(M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    mView->mReceived.clear();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_FAIL).size(), 1);

    Send(M_ALL_SET_CURRENT_STORE, Status(-2560, 1, 1));
    QCOMPARE(GetStatus(), Status(-2560, 1, 1));
    QCOMPARE(other.Received(MUTE), QVector<QByteArray>{Byte(1)});
    QCOMPARE(mProbe->At(INPUT_5_TRIM).last(), ULONG(0));

    // The same status again informs nothing but counts as a change.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(M_ALL_SET_CURRENT_STORE, GetStatus());
    QCOMPARE(other.Received(MUTE).size(), 1);
    QCOMPARE(GetStatus(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), Status(-2560, 1, 1));

    // A recall-safe attenuator ignores a guarded recall only.
    attenuator->SetRecallSafe(true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(0, 0, 0));
    QCOMPARE(int(attenuator->GetGain()), -2560);
    Send(M_ALL_SET_CURRENT_STORE, Status(0, 0, 0));
    QCOMPARE(int(attenuator->GetGain()), 0);
}

void tst_DigitalAttenuator::badStatusesAreRefused_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("trace");
    QTest::newRow("version 2") << Byte(2) + Status(-256, 1, 1).mid(1) << "Mismatched version numbers";
    QTest::newRow("truncated") << Status(-256, 1, 1).left(4) << "status of 4 bytes";
    QTest::newRow("empty") << QByteArray() << "status of 0 bytes";
}

void tst_DigitalAttenuator::badStatusesAreRefused()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, trace);
    cDigitalAttenuator* attenuator = CreateInput();
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QCOMPARE(int(attenuator->GetGain()), 0);
    QVERIFY(!attenuator->GetMute());
    QVERIFY(!attenuator->GetChanged());
}

void tst_DigitalAttenuator::shortParameterMessagesAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("trim of one byte") << int(TRIM) << Byte(0x70);
    QTest::newRow("empty mute") << int(MUTE) << QByteArray();
    QTest::newRow("delta of one byte") << int(DELTA) << Byte(0x06);
}

void tst_DigitalAttenuator::shortParameterMessagesAreDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    cDigitalAttenuator* attenuator = CreateInput();
    Send(COMPENSATION, Byte(1));
    Send(UWORD(method), data);
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QCOMPARE(int(attenuator->GetGain()), 0);
    QVERIFY(!attenuator->GetMute());
    QVERIFY(mProbe->Writes().isEmpty());
}

void tst_DigitalAttenuator::settingsSurviveARestartAndDefaultsInform()
{
    CreateInput();
    Send(TRIM, Word(GainWord(-768)));
    Send(POLARITY, Byte(1));
    Send(COMPENSATION, Byte(1));
    mDriver.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mProbe->Clear();
    mDriver = std::make_unique<cDigitalAttenuatorDriver>("Digital Attenuator Input Channel 06", nullptr, 0, *mStorage,
                                                         mProbe->Processor(), INPUT_5_TRIM, false, false);
    cDigitalAttenuator* attenuator = mDriver->GetDigitalAttenuator();
    QCOMPARE(int(attenuator->GetGain()), -768);
    QVERIFY(attenuator->GetPolarity());
    QVERIFY(attenuator->GetGainCompensation());
    QCOMPARE(mProbe->At(INPUT_5_TRIM),
             QVector<ULONG>{(ULONG(0) - COEFF_LOOKUP.GetCoeffS3d24(-768 - 3082, false)) & 0xFFFFFFF0});
    // The compensation sum starts from the stored trim.
    Send(DELTA, Word(UWORD(256)));
    QCOMPARE(int(attenuator->GetGain()), -512);

    // Asked for defaults, it starts from them and writes 0 dB.
    mDriver.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mProbe->Clear();
    attenuator = CreateInput(true);
    QCOMPARE(int(attenuator->GetGain()), 0);
    QVERIFY(!attenuator->GetPolarity());
    QVERIFY(!attenuator->GetGainCompensation());
}

void tst_DigitalAttenuator::resetSwitchesCompensationOffButLoadDefaultsKeepsIt()
{
    cDigitalAttenuator* attenuator = CreateInput();
    cMessageRecorder other("Other");
    for (UWORD method = TRIM; method <= COMPENSATION; ++method)
    {
        other.Subscribe(*attenuator, method, false);
    }
    Send(COMPENSATION, Byte(1));
    Send(TRIM, Word(GainWord(-256)));
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    QVERIFY(attenuator->GetGainCompensation());
    QCOMPARE(int(attenuator->GetGain()), 0);
    QCOMPARE(mProbe->At(INPUT_5_TRIM).last(), S3d24(-3082));
    other.mReceived.clear();
    mDriver->Reset();
    mRouter->DeliverPending();
    QVERIFY(!attenuator->GetGainCompensation());
    QCOMPARE(other.Received(TRIM), QVector<QByteArray>{Word(0x8000)});
    QCOMPARE(other.Received(COMPENSATION), QVector<QByteArray>{Byte(0)});
}

CZ_TEST_GUILESS_MAIN(tst_DigitalAttenuator)
#include "tst_DigitalAttenuator.moc"
