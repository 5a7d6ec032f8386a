#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/FPGAMonitorProc.h"
#include "ReridOdo/Core/SignalGeneratorDriver.h"
#include "ReridOdo/Core/SignalGeneratorManager.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/SystemMethods.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace
{
constexpr int BLOCKS = cFPGAMonitorProc::NUMBER_OF_BLOCKS;
using tCommand = cUSBDriverFDSP::sFDSPCommand;
} // namespace

class tst_SignalGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshStorageGivesA440HzSineAtZeroDb();
    void levelOfZeroDbStoresInternalGainAndReadsBack();
    void gainChangeDuringUpdateWaitsForItsEnd();
    void switchToWhiteNoiseSilencesThenWritesFilterAndNoiseGain();
    void muteZeroesBothGainsAndKeepsCoefficients();
    void frequencyChangeInBandPassRewritesFilterWithoutMuting();
    void patchStoreIsWarnedButApplied();
    void statusOfAnotherVersionChangesNothing();
    void veryLowLevelsSaturateToOff_data();
    void veryLowLevelsSaturateToOff();
    void bandPassCoefficientsSaturate_data();
    void bandPassCoefficientsSaturate();
    void unknownTypeWritesNoCoefficientsAndStaysSilent();
    void shortMessagesAreTracedAndDropped_data();
    void shortMessagesAreTracedAndDropped();
    void storedSettingsSurviveRestart();

private:
    static constexpr ULONG MASK = cFPGAAudioProc::COEFFICIENT_MASK;
    using tManager = cSignalGeneratorManager;
    static constexpr long long IMAGE_SIZE = 4096;

    static ULONG OscillatorCoefficient(double frequency)
    {
        return ULONG(SLONG(2.0 * std::cos(6.283185308 * frequency / 96000.0) * 1073741824.0)) & MASK;
    }

    void OpenImage();
    void CreateGenerator();
    void Send(UWORD method, const QByteArray& data);
    void Ticks(int count);
    // The commands queued for the monitor processor since the last call.
    QVector<tCommand> Written();
    // The commands of the list that went to an entry of any block.
    QVector<tCommand> To(const QVector<tCommand>& commands, sSigGenParameterList::eEntry entry) const;
    tManager& Manager() { return *mGenerator->GetManager(); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGAMonitorProc> mMonitorProc;
    std::unique_ptr<cSignalGeneratorDriver> mGenerator;
    std::unique_ptr<cMessageRecorder> mRecorder;
    UWORD mMark = 0;
};

void tst_SignalGenerator::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mTraces.reset(new cTraceCapture());
    mRouter.reset(new cRouterFixture());
    mFDSP.reset(new cUSBDriverFDSP(nullptr));
    mMonitorProc.reset(new cFPGAMonitorProc(mFDSP.get()));
    mRecorder.reset(new cMessageRecorder("Recorder"));
    OpenImage();
    CreateGenerator();
}

void tst_SignalGenerator::cleanup()
{
    mGenerator.reset();
    mRecorder.reset();
    mMonitorProc.reset();
    mFDSP.reset();
    mStorage.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_SignalGenerator::OpenImage()
{
    mStorage.reset();
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
}

void tst_SignalGenerator::CreateGenerator()
{
    mGenerator.reset();
    mMark = mFDSP->GetCommandBuffer(FPGA_MONITOR_PROCESSOR).GetWriteIndex();
    mGenerator.reset(new cSignalGeneratorDriver(mMonitorProc.get(), *mStorage));
}

void tst_SignalGenerator::Send(UWORD method, const QByteArray& data)
{
    mRecorder->Send(Manager(), method, data);
    mRouter->DeliverPending();
}

void tst_SignalGenerator::Ticks(int count)
{
    for (int tick = 0; tick < count; ++tick)
    {
        Manager().ActionTick();
    }
}

QVector<tCommand> tst_SignalGenerator::Written()
{
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mFDSP->GetCommandBuffer(FPGA_MONITOR_PROCESSOR);
    QVector<tCommand> commands;
    for (UWORD index = mMark; index != buffer.GetWriteIndex() && commands.size() < buffer.GetCapacity();
         index = UWORD((index + 1) % buffer.GetCapacity()))
    {
        commands.append(buffer.GetEntry(index));
    }
    mMark = buffer.GetWriteIndex();
    return commands;
}

QVector<tCommand> tst_SignalGenerator::To(const QVector<tCommand>& commands, sSigGenParameterList::eEntry entry) const
{
    QVector<tCommand> result;
    for (const tCommand& command : commands)
    {
        for (int block = 0; block < BLOCKS; ++block)
        {
            if (command.mAddress == mMonitorProc->GetSigGenParameterList(UBYTE(block)).mAddress[entry])
            {
                result.append(command);
            }
        }
    }
    return result;
}

void tst_SignalGenerator::freshStorageGivesA440HzSineAtZeroDb()
{
    QCOMPARE(int(Manager().GetSignalType()), int(tManager::SIGNAL_SINE));
    QCOMPARE(int(Manager().GetFrequencyWord()), 31249);
    QCOMPARE(int(Manager().GetInternalGain()), -7690);
    QVERIFY(!Manager().GetMute());

    // Construction silences all eight blocks first.
    QVector<tCommand> written = Written();
    QCOMPARE(To(written, sSigGenParameterList::SINE_GAIN).size(), BLOCKS);
    QCOMPARE(To(written, sSigGenParameterList::NOISE_GAIN).size(), BLOCKS);
    QCOMPARE(To(written, sSigGenParameterList::FIRST_FILTER_SECTION).size(), BLOCKS);
    QCOMPARE(To(written, sSigGenParameterList::SECOND_FILTER_SECTION).size(), BLOCKS);
    for (const tCommand& command : To(written, sSigGenParameterList::SINE_GAIN))
    {
        QCOMPARE(command.mWords[0], ULONG(0));
    }

    Ticks(8);
    QVERIFY(Written().isEmpty());
    Ticks(1);
    written = Written();
    QCOMPARE(written.size(), 2 * BLOCKS);
    // The start value goes before the coefficient in each block.
    QCOMPARE(written[0].mAddress, mMonitorProc->GetSigGenParameterList(0).mAddress[1]);
    QCOMPARE(written[1].mAddress, mMonitorProc->GetSigGenParameterList(0).mAddress[0]);
    QCOMPARE(written[1].mWords[0], OscillatorCoefficient(UWORDToFreq(31249)));
    QCOMPARE(written[0].mWords[0],
             ULONG(SLONG(std::sin(6.283185308 * UWORDToFreq(31249) / 96000.0) * 1073741824.0)) & MASK);

    Ticks(8);
    QVERIFY(Written().isEmpty());
    Ticks(1);
    written = Written();
    QCOMPARE(written.size(), 2 * BLOCKS);
    const QVector<tCommand> sine = To(written, sSigGenParameterList::SINE_GAIN);
    QCOMPARE(sine.size(), BLOCKS);
    QCOMPARE(sine[0].mWords[0], COEFF_LOOKUP.GetCoeffS1d23(-7690) & MASK);
    QVERIFY(sine[0].mWords[0] != 0);
    QCOMPARE(To(written, sSigGenParameterList::NOISE_GAIN)[0].mWords[0], ULONG(0));
    QVERIFY(!Manager().IsUpdating());
    Ticks(20);
    QVERIFY(Written().isEmpty());
}

void tst_SignalGenerator::levelOfZeroDbStoresInternalGainAndReadsBack()
{
    Ticks(18);
    Send(tManager::LEVEL_PARAMETER, Word(GainToUWORD(-256)));
    QCOMPARE(int(Manager().GetInternalGain()), -256 - 7690);
    Send(tManager::LEVEL_PARAMETER, Word(GainToUWORD(0)));
    QCOMPARE(int(Manager().GetInternalGain()), -7690);

    mRecorder->Subscribe(Manager(), tManager::LEVEL_PARAMETER, true);
    mRouter->DeliverPending();
    const QVector<QByteArray> received = mRecorder->Received(tManager::LEVEL_PARAMETER);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0], Word(0x8000));
}

void tst_SignalGenerator::gainChangeDuringUpdateWaitsForItsEnd()
{
    Ticks(18);
    Send(tManager::SIGNAL_TYPE_PARAMETER, QByteArray(1, char(tManager::SIGNAL_PINK_NOISE)));
    Written();
    Ticks(3);
    Send(tManager::LEVEL_PARAMETER, Word(GainToUWORD(-1280)));
    QVERIFY(Written().isEmpty());
    Ticks(14);
    QVERIFY(To(Written(), sSigGenParameterList::NOISE_GAIN).isEmpty());
    Ticks(1);
    const QVector<tCommand> noise = To(Written(), sSigGenParameterList::NOISE_GAIN);
    QCOMPARE(noise.size(), BLOCKS);
    QCOMPARE(noise[0].mWords[0], COEFF_LOOKUP.GetCoeffS1d23(-1280 - 7690) & MASK);
}

void tst_SignalGenerator::switchToWhiteNoiseSilencesThenWritesFilterAndNoiseGain()
{
    Ticks(18);
    Written();
    Send(tManager::SIGNAL_TYPE_PARAMETER, QByteArray(1, char(tManager::SIGNAL_WHITE_NOISE)));
    QVector<tCommand> written = Written();
    QCOMPARE(written.size(), 4 * BLOCKS);
    for (const tCommand& command : written)
    {
        // Filter sections carry their start mark even when zero.
        const bool firstOfSection = command.mCount == cFPGAAudioProc::BIQUAD_WORDS;
        QCOMPARE(command.mWords[0], firstOfSection ? cFPGAAudioProc::BIQUAD_START_MARK : ULONG(0));
    }

    Ticks(9);
    written = Written();
    const QVector<tCommand> first = To(written, sSigGenParameterList::FIRST_FILTER_SECTION);
    const QVector<tCommand> second = To(written, sSigGenParameterList::SECOND_FILTER_SECTION);
    QCOMPARE(first.size(), BLOCKS);
    QCOMPARE(second.size(), BLOCKS);
    QCOMPARE(first[0].mWords[2], ULONG(1) << 30);
    QCOMPARE(second[0].mWords[2], ULONG(1) << 26);

    Ticks(9);
    written = Written();
    QCOMPARE(To(written, sSigGenParameterList::NOISE_GAIN)[0].mWords[0], COEFF_LOOKUP.GetCoeffS1d23(-7690) & MASK);
    QCOMPARE(To(written, sSigGenParameterList::SINE_GAIN)[0].mWords[0], ULONG(0));
}

void tst_SignalGenerator::muteZeroesBothGainsAndKeepsCoefficients()
{
    Ticks(18);
    Written();
    mRecorder->Subscribe(Manager(), tManager::MUTE_PARAMETER, false);
    mRouter->DeliverPending();
    Send(tManager::MUTE_PARAMETER, QByteArray(1, 1));
    const QVector<tCommand> written = Written();
    QCOMPARE(written.size(), 2 * BLOCKS);
    QCOMPARE(To(written, sSigGenParameterList::SINE_GAIN).size(), BLOCKS);
    for (const tCommand& command : written)
    {
        QCOMPARE(command.mWords[0], ULONG(0));
    }
    QVERIFY(Manager().GetMute());
    // The sender is not told of its own change.
    QVERIFY(mRecorder->Received(tManager::MUTE_PARAMETER).isEmpty());
}

void tst_SignalGenerator::frequencyChangeInBandPassRewritesFilterWithoutMuting()
{
    Send(tManager::SIGNAL_TYPE_PARAMETER, QByteArray(1, char(tManager::SIGNAL_BAND_PASS_NOISE)));
    Ticks(18);
    Written();
    Send(tManager::FREQUENCY_PARAMETER, Word(FreqToUWORD(1000.0)));
    const QVector<tCommand> written = Written();
    QCOMPARE(written.size(), 2 * BLOCKS);
    QCOMPARE(To(written, sSigGenParameterList::FIRST_FILTER_SECTION).size(), BLOCKS);
    QVERIFY(To(written, sSigGenParameterList::NOISE_GAIN).isEmpty());
    QVERIFY(!Manager().IsUpdating());
}

void tst_SignalGenerator::patchStoreIsWarnedButApplied()
{
    const QByteArray status = QByteArray(1, 1)
                                  .append(char(tManager::SIGNAL_PINK_NOISE))
                                  .append(Word(20000))
                                  .append(Word(UWORD(SWORD(-3000))))
                                  .append(char(0));
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    QCOMPARE(mTraces->CountErrors("Signal Generator should not be store in a patch"), 1);
    QCOMPARE(int(Manager().GetSignalType()), int(tManager::SIGNAL_PINK_NOISE));
    QCOMPARE(int(Manager().GetFrequencyWord()), 20000);
    QCOMPARE(int(Manager().GetInternalGain()), -3000);
    QVERIFY(Manager().IsUpdating());

    Send(M_ALL_GET_CURRENT_STORE, QByteArray());
    const QVector<QByteArray> replies = mRecorder->Received(M_REPLY_OK);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0], status);
}

void tst_SignalGenerator::statusOfAnotherVersionChangesNothing()
{
    Send(M_ALL_SET_CURRENT_STORE, QByteArray(1, 2).append(char(1)).append(Word(1)).append(Word(0)).append(char(1)));
    QCOMPARE(mTraces->CountErrors("Mismatched version numbers"), 1);
    QCOMPARE(int(Manager().GetSignalType()), int(tManager::SIGNAL_SINE));
    QVERIFY(!Manager().GetMute());
}

void tst_SignalGenerator::veryLowLevelsSaturateToOff_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("internal");

    QTest::newRow("lowest in range") << -25077 << -32767;
    QTest::newRow("one below") << -25078 << -32767;
    QTest::newRow("far below") << -30000 << -32767;
    QTest::newRow("off") << -32767 << -32767;
    QTest::newRow("ordinary") << -2000 << -9690;
}

// Below -25077 the subtraction leaves 16 bits; wrapped, it would be loud.
void tst_SignalGenerator::veryLowLevelsSaturateToOff()
{
    QFETCH(int, level);
    QFETCH(int, internal);
    Ticks(18);
    Written();
    Send(tManager::LEVEL_PARAMETER, Word(GainToUWORD(GAIN(level))));
    QCOMPARE(int(Manager().GetInternalGain()), internal);
    const QVector<tCommand> sine = To(Written(), sSigGenParameterList::SINE_GAIN);
    QCOMPARE(sine.size(), BLOCKS);
    QCOMPARE(sine[0].mWords[0], COEFF_LOOKUP.GetCoeffS1d23(GAIN(internal)) & MASK);
    if (internal == -32767)
    {
        QCOMPARE(sine[0].mWords[0], ULONG(0));
    }
}

void tst_SignalGenerator::bandPassCoefficientsSaturate_data()
{
    QTest::addColumn<int>("frequencyWord");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("word");
    QTest::addColumn<qulonglong>("expected");

    // Below about 8 Hz the noise gain word passes 2^31.
    QTest::newRow("4 Hz gain") << 0 << 1 << 2 << qulonglong(0x7FFFFFF0);
    // Near the top of the range the fifth word passes -2^31.
    QTest::newRow("51.5 kHz fifth word") << 62904 << 0 << 4 << qulonglong(0x80000070);
}

void tst_SignalGenerator::bandPassCoefficientsSaturate()
{
    QFETCH(int, frequencyWord);
    QFETCH(int, section);
    QFETCH(int, word);
    QFETCH(qulonglong, expected);
    Send(tManager::SIGNAL_TYPE_PARAMETER, QByteArray(1, char(tManager::SIGNAL_BAND_PASS_NOISE)));
    Ticks(18);
    Written();
    Send(tManager::FREQUENCY_PARAMETER, Word(UWORD(frequencyWord)));
    const QVector<tCommand> filter = To(Written(), section == 0 ? sSigGenParameterList::FIRST_FILTER_SECTION
                                                                : sSigGenParameterList::SECOND_FILTER_SECTION);
    QCOMPARE(filter.size(), BLOCKS);
    QCOMPARE(qulonglong(filter[0].mWords[word]), expected);
}

void tst_SignalGenerator::unknownTypeWritesNoCoefficientsAndStaysSilent()
{
    Send(tManager::SIGNAL_TYPE_PARAMETER, QByteArray(1, 7));
    Written();
    Ticks(9);
    QVERIFY(Written().isEmpty());
    QCOMPARE(mTraces->CountErrors("Unknown SignalType = 7"), 1);
    Ticks(9);
    for (const tCommand& command : Written())
    {
        QCOMPARE(command.mWords[0], ULONG(0));
    }
}

void tst_SignalGenerator::shortMessagesAreTracedAndDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("length");

    QTest::newRow("type") << int(tManager::SIGNAL_TYPE_PARAMETER) << 0;
    QTest::newRow("frequency") << int(tManager::FREQUENCY_PARAMETER) << 1;
    QTest::newRow("level") << int(tManager::LEVEL_PARAMETER) << 1;
    QTest::newRow("mute") << int(tManager::MUTE_PARAMETER) << 0;
    QTest::newRow("status") << int(M_ALL_SET_CURRENT_STORE) << 6;
}

void tst_SignalGenerator::shortMessagesAreTracedAndDropped()
{
    QFETCH(int, method);
    QFETCH(int, length);
    Ticks(18);
    Written();
    Send(UWORD(method), QByteArray(length, char(1)));
    QCOMPARE(mTraces->CountErrors("bytes, got"), 1);
    QVERIFY(Written().isEmpty());
    QCOMPARE(int(Manager().GetSignalType()), int(tManager::SIGNAL_SINE));
    QCOMPARE(int(Manager().GetFrequencyWord()), 31249);
    QCOMPARE(int(Manager().GetInternalGain()), -7690);
}

void tst_SignalGenerator::storedSettingsSurviveRestart()
{
    Send(tManager::SIGNAL_TYPE_PARAMETER, QByteArray(1, char(tManager::SIGNAL_BAND_PASS_NOISE)));
    Send(tManager::FREQUENCY_PARAMETER, Word(40000));
    Send(tManager::MUTE_PARAMETER, QByteArray(1, 1));
    mGenerator.reset();
    OpenImage();
    CreateGenerator();
    QCOMPARE(int(Manager().GetSignalType()), int(tManager::SIGNAL_BAND_PASS_NOISE));
    QCOMPARE(int(Manager().GetFrequencyWord()), 40000);
    QVERIFY(Manager().GetMute());
}

CZ_TEST_GUILESS_MAIN(tst_SignalGenerator)
#include "tst_SignalGenerator.moc"
