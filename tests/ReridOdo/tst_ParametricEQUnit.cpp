#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/DSPM5637x.h"
#include "ReridOdo/Core/DSPManager.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/PEQAttributesNetObject.h"
#include "ReridOdo/Core/ParametricEQDriver.h"
#include "ReridOdo/Core/ParametricEQIntermediate.h"
#include "ReridOdo/Core/ParametricEQUnit.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/USBDriverDSP.h"
#include "TVNet/Core/SystemMethods.h"

#include "EqualiserTestTools.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
using cUnit = cParametricEQUnit;
using cBand = cParametricEQBand;

// One band record as the unit sends it.
QByteArray Record(const sPEQBandData& band)
{
    QByteArray bytes = Word(GainToUWORD(band.mGain)) + Word(band.mFrequency) + Word(band.mWidth) + Byte(band.mType) +
                       Byte(band.mQType) + Byte(band.mBypassed ? 1 : 0);
    for (ULONG word : band.mCoefficients)
    {
        bytes += Long(word);
    }
    return bytes;
}
// The NRPN reports sent so far, seven bytes each.
int ReportCount(const cReridOdoMIDIManager& midi)
{
    return midi.GetSentOffNode().size() / 7;
}

// The NRPN parameter (26 + 4 band + kind) and the value of report n.
int ReportParameter(const cReridOdoMIDIManager& midi, int n)
{
    return UBYTE(midi.GetSentOffNode()[7 * n + 4]);
}

int ReportValue(const cReridOdoMIDIManager& midi, int n)
{
    return UBYTE(midi.GetSentOffNode()[7 * n + 6]);
}
} // namespace

class tst_ParametricEQUnit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void midiMappingsAndWidths();
    void coefficientWordsFollowTheScale();
    void normalRangesByBandCount_data();
    void normalRangesByBandCount();
    void freshImageLoadsDefaultsAndARestartWritesTheStoredWords();
    void bandFrequencyWritesOneBlockAndOneRecord();
    void equalGainStillCountsAndFeedsBackButComputesNothing();
    void switchingFullRangeOffClampsBandZeroInOrder();
    void parametricRecordIsAppliedWithoutComputing();
    void bypassRewritesEveryBandFlat();
    void lowPassBypassUsesTheFlagAndRefusesFullRange();
    void statusRoundTripsAndOldVersionsRecompute();
    void unknownStatusVersionIsRefused();
    void trackingAnswersEmptyUntilAChange();
    void recallSafeBlocksOnlyMethodFourteen();
    void midiSettersRefuseWhatABandCannotTake();
    void midiFeedbackGoesOnlyToStripsWithAChannel();
    void shortMessagesAreRefused_data();
    void shortMessagesAreRefused();
    void dspUnitWritesThroughTheTransferArea();
    void attributesFlagDrivesLinkedUnitsAndSurvivesARestart();
    void proxySplitsRecordsAndSecondUnitWritesTheFirstUnitsWords();
    void proxyPassesOnlyDifferentValues();

private:
    static constexpr int RECORD = cParametricEQBand::BAND_RECORD_SIZE;
    static constexpr long long IMAGE_SIZE = 1 << 20;

    cUnit* CreateEQ(UBYTE channel, UBYTE bands = 4, bool flagBypass = false, const char* name = nullptr);
    void Send(cNetObject& target, UWORD method, const QByteArray& data);
    QByteArray Status(cUnit* unit);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGAInputProc> mInput;
    std::unique_ptr<cMessageRecorder> mRecorder;
    std::unique_ptr<cReridOdoMIDIManager> mMIDI;
    std::vector<std::unique_ptr<cParametricEQDriver>> mDrivers;
    sInputFlagAddressList mFlags;
};

void tst_ParametricEQUnit::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mFDSP = std::make_unique<cUSBDriverFDSP>(nullptr);
    mInput = std::make_unique<cFPGAInputProc>(mFDSP.get());
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mMIDI = std::make_unique<cReridOdoMIDIManager>("MIDI", nullptr, *mStorage);
    mFlags = mInput->GetInputFlagAddressList();
}

void tst_ParametricEQUnit::cleanup()
{
    mDrivers.clear();
    mMIDI.reset();
    mRecorder.reset();
    mInput.reset();
    mFDSP.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

cUnit* tst_ParametricEQUnit::CreateEQ(UBYTE channel, UBYTE bands, bool flagBypass, const char* name)
{
    const QByteArray fallback =
        QString("Parametric EQ, Input Channel %1").arg(channel + 1, 2, 10, QChar('0')).toLatin1();
    const ULONG base = flagBypass ? cFPGAInputProc::GetLPFCoeffBase(channel) : cFPGAInputProc::GetPEQCoeffBase(channel);
    mDrivers.push_back(std::make_unique<cParametricEQDriver>(
        name ? name : fallback.constData(), bands, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000, base, nullptr, 0,
        mInput.get(), false, flagBypass, nullptr, &mFlags, channel, false, true));
    mRouter->DeliverPending();
    return mDrivers.back()->GetParametricEQUnit();
}

void tst_ParametricEQUnit::Send(cNetObject& target, UWORD method, const QByteArray& data)
{
    mRecorder->Send(target, method, data);
    mRouter->DeliverPending();
}

QByteArray tst_ParametricEQUnit::Status(cUnit* unit)
{
    cTVNetMessage message;
    unit->FillStatus(message);
    return Data(message);
}

void tst_ParametricEQUnit::midiMappingsAndWidths()
{
    QCOMPARE(cBand::MIDIByteToFreq(0), UWORD(10699));
    QCOMPARE(cBand::MIDIByteToFreq(127), UWORD(56622));
    QCOMPARE(int(cBand::FreqToMIDIByte(10699)), 0);
    QCOMPARE(int(cBand::FreqToMIDIByte(56622)), 127);
    QCOMPARE(cBand::MIDIByteToGain(64), SWORD(0));
    QCOMPARE(cBand::MIDIByteToGain(0), SWORD(-3840));
    QCOMPARE(cBand::MIDIByteToGain(127), SWORD(3840));
    QCOMPARE(int(cBand::GainToMIDIByte(0)), 64);
    QCOMPARE(cBand::WidthToQ(0x1900), 12.022);
    QCOMPARE(cBand::WidthToQ(0xFF00), cBand::WidthToQ(0x1800));
    QCOMPARE(cBand::WidthToQ(0x0D00), 2.388);
    QCOMPARE(UWORDToFreq(10699), 20.0 + (UWORDToFreq(10699) - 20.0));
    QVERIFY(qAbs(UWORDToFreq(10699) - 20.0) < 0.01);
}

void tst_ParametricEQUnit::coefficientWordsFollowTheScale()
{
    QCOMPARE(cBand::ToWord(1.0, 0x10000000), ULONG(0x10000008));
    QCOMPARE(cBand::ToWord(1.0, 0x7FFFFF), ULONG(0x007FFFFF));
    QCOMPARE(cBand::ToWord(-0.5, 0x10000000), ULONG(0xF8000008));
    // The low-pass floor applies to the formula only.
    sPEQCalculationConsts consts;
    double at30[5], at40[5];
    QVERIFY(cBand::CalculateCoeffs(PEQ_LPF, 0, 0, 30.0, 1.0, consts, at30));
    QVERIFY(cBand::CalculateCoeffs(PEQ_LPF, 0, 0, 40.0, 1.0, consts, at40));
    for (int i = 0; i < 5; ++i)
    {
        QCOMPARE(at30[i], at40[i]);
    }
    double c[5];
    QVERIFY(!cBand::CalculateCoeffs(PEQ_NOTCH, 0, 0, 1000.0, 2.0, consts, c));
    QCOMPARE(mTraces->CountErrors("NYI - Notch"), 1);
    QVERIFY(!cBand::CalculateFlatResponseCoeffs(eParametricEQType(8), 1000.0, 2.0, consts, c));
    QCOMPARE(mTraces->CountErrors("Unknown filter type: 8"), 1);
}

void tst_ParametricEQUnit::normalRangesByBandCount_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("one band") << 1 << 0 << 10699 << 41314;
    QTest::newRow("two bands, high") << 2 << 1 << 22611 << 56622;
    QTest::newRow("three share four") << 3 << 2 << 32098 << 54709;
    QTest::newRow("four, top") << 4 << 3 << 41314 << 56622;
    QTest::newRow("eight, band 6") << 8 << 6 << 36707 << 56622;
    QTest::newRow("twelve") << 12 << 11 << 10699 << 56622;
    QTest::newRow("band equal to count") << 4 << 4 << 0 << 0;
    QTest::newRow("ten has no ranges") << 10 << 0 << 0 << 0;
}

void tst_ParametricEQUnit::normalRangesByBandCount()
{
    QFETCH(int, bands);
    QFETCH(int, band);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QCOMPARE(int(cBand::GetFrequencyRangesLower(UBYTE(bands), UBYTE(band))), lower);
    QCOMPARE(int(cBand::GetFrequencyRangesUpper(UBYTE(bands), UBYTE(band))), upper);
    QCOMPARE(mTraces->CountErrors("Unknown number of bands"), bands == 10 ? 2 : 0);
}

void tst_ParametricEQUnit::freshImageLoadsDefaultsAndARestartWritesTheStoredWords()
{
    void* position = mStorage->GetAllocationPosition();
    const int start = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    cUnit* unit = CreateEQ(3);
    const UWORD defaults[] = {18327, 26007, 42798, 52014};
    for (UBYTE b = 0; b < 4; ++b)
    {
        QCOMPARE(unit->GetBand(b).mFrequency, defaults[b]);
        QCOMPARE(unit->GetBand(b).mType, PEQ_BELL);
        QCOMPARE(unit->GetBand(b).mWidth, UWORD(0x0D00));
    }
    QVERIFY(!unit->GetBypassed());
    QVERIFY(!unit->GetChanged());
    const QVector<sQueuedCommand> fresh = QueuedCommands(*mFDSP, FPGA_INPUT_PROCESSOR, start);
    QCOMPARE(fresh.size(), 4);
    QCOMPARE(fresh[2].mAddress, int(cFPGAInputProc::GetPEQCoeffBase(3) + 10));

    // A change, then a restart on the same image: the stored words go out
    // again as they are, and nobody is told.
    Send(*unit, unit->GetBandMethod(cUnit::BAND_GAIN, 1), Word(GainToUWORD(6 * 256)));
    const sPEQBandData changed = unit->GetBand(1);
    mDrivers.clear();
    mStorage->SetAllocationPosition(position);
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    unit = CreateEQ(3);
    QCOMPARE(unit->GetBand(1).mGain, SWORD(6 * 256));
    const QVector<sQueuedCommand> restart = QueuedCommands(*mFDSP, FPGA_INPUT_PROCESSOR, before);
    QCOMPARE(restart.size(), 4);
    QCOMPARE(restart[1].mWords, HardwareOrder(changed.mCoefficients));
}

void tst_ParametricEQUnit::bandFrequencyWritesOneBlockAndOneRecord()
{
    cUnit* unit = CreateEQ(7);
    mRecorder->Subscribe(*unit, unit->GetBandMethod(cUnit::BAND_FULL_DATA, 2), false);
    mRecorder->Subscribe(*unit, cUnit::M_PARAMETRIC, false);
    mRouter->DeliverPending();
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(*unit, unit->GetBandMethod(cUnit::BAND_FREQUENCY, 2), Word(40000));
    const QVector<sQueuedCommand> commands = QueuedCommands(*mFDSP, FPGA_INPUT_PROCESSOR, before);
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands[0].mAddress, int(cFPGAInputProc::GetPEQCoeffBase(7) + 10));
    QCOMPARE(commands[0].mWords.size(), 5);
    QCOMPARE(commands[0].mWords[0] & 0xF, ULONG(1));
    const QVector<QByteArray> records = mRecorder->Received(unit->GetBandMethod(cUnit::BAND_FULL_DATA, 2));
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0], Record(unit->GetBand(2)));
    QCOMPARE(WordAt(records[0], 2), UWORD(40000));
    QCOMPARE(commands[0].mWords, HardwareOrder(unit->GetBand(2).mCoefficients));
    QVERIFY(mRecorder->Received(cUnit::M_PARAMETRIC).isEmpty());
    QVERIFY(unit->GetChanged());
}

void tst_ParametricEQUnit::equalGainStillCountsAndFeedsBackButComputesNothing()
{
    cUnit* unit = CreateEQ(0);
    unit->SetReridOdoMIDIManager(mMIDI.get(), INPUT_CHANNEL, 0);
    mRecorder->Send(*unit, M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    mRouter->DeliverPending();
    QVERIFY(!unit->GetChanged());
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(*unit, unit->GetBandMethod(cUnit::BAND_GAIN, 0), Word(GainToUWORD(0)));
    QVERIFY(unit->GetChanged());
    QCOMPARE(QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR), before);
    QCOMPARE(ReportCount(*mMIDI), 1);
    QCOMPARE(ReportParameter(*mMIDI, 0), 26 + int(cUnit::MIDI_GAIN));
    QCOMPARE(ReportValue(*mMIDI, 0), 64);

    // A type equal to the stored one only feeds back, and is no change.
    mRecorder->Send(*unit, M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(*unit, unit->GetBandMethod(cUnit::BAND_TYPE, 0), Byte(PEQ_BELL));
    QVERIFY(!unit->GetChanged());
    QCOMPARE(ReportCount(*mMIDI), 2);
    QCOMPARE(ReportParameter(*mMIDI, 1), 26 + int(cUnit::MIDI_TYPE));
    QCOMPARE(QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR), before);
}

void tst_ParametricEQUnit::switchingFullRangeOffClampsBandZeroInOrder()
{
    cUnit* unit = CreateEQ(1);
    Send(*unit, cUnit::M_ALLOW_FULL_FREQ_RANGE, Byte(1));
    Send(*unit, unit->GetBandMethod(cUnit::BAND_FREQUENCY, 0), Word(36707));
    QCOMPARE(unit->GetBand(0).mFrequency, UWORD(36707));
    for (UBYTE b = 0; b < 4; ++b)
    {
        mRecorder->Subscribe(*unit, unit->GetBandMethod(cUnit::BAND_FREQUENCY_RANGE, b), false);
    }
    mRecorder->Subscribe(*unit, unit->GetBandMethod(cUnit::BAND_FREQUENCY, 0), false);
    mRecorder->Subscribe(*unit, unit->GetBandMethod(cUnit::BAND_FULL_DATA, 0), false);
    mRouter->DeliverPending();
    mRecorder->mReceived.clear();
    Send(*unit, cUnit::M_ALLOW_FULL_FREQ_RANGE, Byte(0));

    const QVector<cTVNetMessage>& got = mRecorder->mReceived;
    QCOMPARE(got.size(), 6);
    QCOMPARE(got[0].mMethod, unit->GetBandMethod(cUnit::BAND_FREQUENCY_RANGE, 0));
    QCOMPARE(Data(got[0]), Word(10699) + Word(26007) + Byte(0));
    QCOMPARE(got[1].mMethod, unit->GetBandMethod(cUnit::BAND_FREQUENCY, 0));
    QCOMPARE(Data(got[1]), Word(26007));
    QCOMPARE(got[2].mMethod, unit->GetBandMethod(cUnit::BAND_FULL_DATA, 0));
    QCOMPARE(WordAt(Data(got[2]), 2), UWORD(26007));
    const int lowers[] = {14420, 32098, 41314};
    const int uppers[] = {36707, 54709, 56622};
    for (int b = 1; b < 4; ++b)
    {
        QCOMPARE(got[2 + b].mMethod, unit->GetBandMethod(cUnit::BAND_FREQUENCY_RANGE, UBYTE(b)));
        QCOMPARE(Data(got[2 + b]), Word(UWORD(lowers[b - 1])) + Word(UWORD(uppers[b - 1])) + Byte(0));
    }
    QCOMPARE(unit->GetBand(0).mFrequency, UWORD(26007));
}

void tst_ParametricEQUnit::parametricRecordIsAppliedWithoutComputing()
{
    cUnit* unit = CreateEQ(2);
    unit->SetReridOdoMIDIManager(mMIDI.get(), INPUT_CHANNEL, 2);
    QByteArray whole = Byte(0);
    sPEQBandData bands[4];
    for (UBYTE b = 0; b < 4; ++b)
    {
        bands[b] = unit->GetBand(b);
        // Words that no band setting would give.
        for (int i = 0; i < 5; ++i)
        {
            bands[b].mCoefficients[i] = 0x01230000 + 0x100 * b + 0x10 * i;
        }
        whole += Record(bands[b]);
    }
    bands[3].mGain = 3 * 256;
    whole.replace(1 + 3 * RECORD, RECORD, Record(bands[3]));
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(*unit, cUnit::M_PARAMETRIC, whole);
    const QVector<sQueuedCommand> commands = QueuedCommands(*mFDSP, FPGA_INPUT_PROCESSOR, before);
    QCOMPARE(commands.size(), 4);
    for (int b = 0; b < 4; ++b)
    {
        QCOMPARE(commands[b].mWords, HardwareOrder(bands[b].mCoefficients));
    }
    QCOMPARE(unit->GetBand(3).mGain, SWORD(3 * 256));
    // Only the gain differed, so only it is fed back.
    QCOMPARE(ReportCount(*mMIDI), 1);
    QCOMPARE((ReportParameter(*mMIDI, 0) - 26) / 4, 3);
}

void tst_ParametricEQUnit::bypassRewritesEveryBandFlat()
{
    cUnit* unit = CreateEQ(4);
    Send(*unit, unit->GetBandMethod(cUnit::BAND_GAIN, 1), Word(GainToUWORD(9 * 256)));
    mRecorder->Subscribe(*unit, cUnit::M_PARAMETRIC, false);
    mRouter->DeliverPending();
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(*unit, cUnit::M_BYPASSED, Byte(1));
    const QVector<sQueuedCommand> commands = QueuedCommands(*mFDSP, FPGA_INPUT_PROCESSOR, before);
    QCOMPARE(commands.size(), 4);
    // A flat bell passes the signal: b0 is 1.0 and the feedback cancels the feed-forward.
    QCOMPARE(unit->GetBand(1).mCoefficients[0], ULONG(0x10000008));
    QCOMPARE(mRecorder->Received(cUnit::M_PARAMETRIC).size(), 1);
    QCOMPARE(int(mRecorder->Received(cUnit::M_PARAMETRIC)[0][0]), 1);
    // The same bypass again does nothing.
    Send(*unit, cUnit::M_BYPASSED, Byte(1));
    QCOMPARE(mRecorder->Received(cUnit::M_PARAMETRIC).size(), 1);
}

void tst_ParametricEQUnit::lowPassBypassUsesTheFlagAndRefusesFullRange()
{
    cUnit* unit = CreateEQ(5, 1, true, "Lowpass Filter Input Channel 06");
    QCOMPARE(unit->GetBand(0).mType, PEQ_LPF);
    QCOMPARE(unit->GetBand(0).mFrequency, UWORD(52014));
    QVERIFY(unit->GetBypassed());
    const sPEQBandData asIn = unit->GetBand(0);
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(*unit, cUnit::M_BYPASSED, Byte(0));
    const QVector<sQueuedCommand> commands = QueuedCommands(*mFDSP, FPGA_INPUT_PROCESSOR, before);
    QCOMPARE(commands.size(), 2);
    // The flag word of channel 5 without the low-pass bit, then the unchanged section.
    QCOMPARE(commands[0].mAddress, 0xE080 + 5);
    QCOMPARE(commands[0].mWords[0] & (1u << mFlags.mFlagWord[1]), 0u);
    QCOMPARE(commands[1].mAddress, int(cFPGAInputProc::GetLPFCoeffBase(5)));
    QCOMPARE(commands[1].mWords, HardwareOrder(asIn.mCoefficients));

    Send(*unit, cUnit::M_ALLOW_FULL_FREQ_RANGE, Byte(1));
    QCOMPARE(mTraces->CountErrors("Setting Full Freq Range for != 4 band PEQ"), 1);
    QVERIFY(!unit->GetAllowFullFreqRange());
    // One-band units report their range but never clamp to it.
    mRecorder->Subscribe(*unit, unit->GetBandMethod(cUnit::BAND_FREQUENCY_RANGE, 0), true);
    mRouter->DeliverPending();
    const QVector<QByteArray> range = mRecorder->Received(unit->GetBandMethod(cUnit::BAND_FREQUENCY_RANGE, 0));
    QCOMPARE(range.size(), 1);
    QCOMPARE(range[0], Word(10699) + Word(41314) + Byte(0));
}

void tst_ParametricEQUnit::statusRoundTripsAndOldVersionsRecompute()
{
    cUnit* unit = CreateEQ(6);
    Send(*unit, unit->GetBandMethod(cUnit::BAND_GAIN, 2), Word(GainToUWORD(-4 * 256)));
    Send(*unit, unit->GetBandMethod(cUnit::BAND_Q_TYPE, 2), Byte(1));
    const QByteArray status = Status(unit);
    QCOMPARE(status.size(), 4 * RECORD + 2);
    QCOMPARE(int(status[0]), 3);

    cUnit* other = CreateEQ(8);
    mRecorder->Subscribe(*other, cUnit::M_PARAMETRIC, false);
    mRouter->DeliverPending();
    Send(*other, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(Status(other), status);
    QCOMPARE(mRecorder->Received(cUnit::M_PARAMETRIC).size(), 1);
    // The same status again changes nothing and tells nobody, but counts as a change.
    mRecorder->Send(*other, M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(*other, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mRecorder->Received(cUnit::M_PARAMETRIC).size(), 1);
    QVERIFY(other->GetChanged());

    // Version 2 words are taken by an input EQ...
    QByteArray older = status;
    older[0] = 2;
    const ULONG foreign = 0x02000000;
    older.replace(1 + 2 * RECORD, 4, Long(foreign));
    Send(*other, M_ALL_SET_CURRENT_STORE, older);
    QCOMPARE(other->GetBand(2).mCoefficients[0], foreign);

    // ...and recomputed by a unit that recalculates older status.
    mDrivers.push_back(std::make_unique<cParametricEQDriver>("Talkback Highpass Filter", 1, *mStorage, 1.0, 1.0 / 96000,
                                                             96000.0, 0x40000000, 95, nullptr, 0, mInput.get(), false,
                                                             false, nullptr, nullptr, 0, true, true));
    cUnit* talkback = mDrivers.back()->GetParametricEQUnit();
    QByteArray talkbackStatus = Status(talkback);
    talkbackStatus[0] = 2;
    talkbackStatus.replace(1, 4, Long(foreign));
    talkbackStatus.replace(23, 2, Word(30000));
    Send(*talkback, M_ALL_SET_CURRENT_STORE, talkbackStatus);
    QCOMPARE(talkback->GetBand(0).mFrequency, UWORD(30000));
    QVERIFY(talkback->GetBand(0).mCoefficients[0] != foreign);
}

void tst_ParametricEQUnit::unknownStatusVersionIsRefused()
{
    cUnit* unit = CreateEQ(9);
    QByteArray status = Status(unit);
    status[0] = 4;
    status[1 + 4 * RECORD] = 1;
    Send(*unit, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mTraces->CountErrors("PEQ - Mismatch version numbers: 4"), 1);
    QVERIFY(!unit->GetBypassed());
}

void tst_ParametricEQUnit::trackingAnswersEmptyUntilAChange()
{
    cUnit* unit = CreateEQ(10);
    Send(*unit, M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(*unit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL).size(), 1);
    QVERIFY(mRecorder->Received(M_REPLY_FAIL)[0].isEmpty());
    Send(*unit, unit->GetBandMethod(cUnit::BAND_WIDTH_INDEX, 0), Word(0x0400));
    Send(*unit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(mRecorder->Received(M_REPLY_OK)[0], Status(unit));
}

void tst_ParametricEQUnit::recallSafeBlocksOnlyMethodFourteen()
{
    cUnit* unit = CreateEQ(11);
    QByteArray status = Status(unit);
    status[1 + 4 * RECORD] = 1;
    mDrivers.back()->SetRecallFilter(true);
    Send(*unit, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    QVERIFY(!unit->GetBypassed());
    Send(*unit, M_ALL_SET_CURRENT_STORE, status);
    QVERIFY(unit->GetBypassed());
}

void tst_ParametricEQUnit::midiSettersRefuseWhatABandCannotTake()
{
    cUnit* unit = CreateEQ(12);
    unit->SetReridOdoMIDIManager(mMIDI.get(), INPUT_CHANNEL, 12);
    unit->MIDISetPEQParameter(0, cUnit::MIDI_TYPE, PEQ_HF_SHELF);
    QCOMPARE(unit->GetBand(0).mType, PEQ_BELL);
    unit->MIDISetPEQParameter(3, cUnit::MIDI_TYPE, PEQ_HF_SHELF);
    QCOMPARE(unit->GetBand(3).mType, PEQ_HF_SHELF);
    unit->MIDISetPEQParameter(1, cUnit::MIDI_TYPE, PEQ_LF_SHELF);
    QCOMPARE(unit->GetBand(1).mType, PEQ_BELL);
    unit->MIDISetPEQParameter(1, cUnit::MIDI_WIDTH, 25);
    QCOMPARE(unit->GetBand(1).mWidth, UWORD(0x0D00));
    unit->MIDISetPEQParameter(1, cUnit::MIDI_WIDTH, 24);
    QCOMPARE(unit->GetBand(1).mWidth, UWORD(0x1800));
    unit->MIDISetPEQParameter(2, cUnit::MIDI_FREQUENCY, 127);
    QCOMPARE(unit->GetBand(2).mFrequency, UWORD(56622));
    unit->MIDISetPEQParameter(4, cUnit::MIDI_GAIN, 0);
    unit->MIDISetPEQParameter(0, 4, 0);
    // Changes from MIDI are not echoed.
    QCOMPARE(ReportCount(*mMIDI), 0);
    unit->MIDIRequestPEQParameter(2, cUnit::MIDI_FREQUENCY);
    QCOMPARE(ReportCount(*mMIDI), 1);
    QCOMPARE(ReportValue(*mMIDI, 0), 127);
}

void tst_ParametricEQUnit::midiFeedbackGoesOnlyToStripsWithAChannel()
{
    mMIDI->SendPEQParameters(NO_CHANNEL, 0, 0, 0, 1);
    QCOMPARE(ReportCount(*mMIDI), 0);
    QCOMPARE(mTraces->CountErrors("Unhandled ChannelStripType!"), 0);
    // Types without PEQ or high-pass are traced and still reported.
    mMIDI->SendPEQParameters(DCA_CHANNEL, 0, 0, 0, 1);
    mMIDI->SendHPFFreq(MAIN_CHANNEL, 0, 1);
    QCOMPARE(ReportCount(*mMIDI), 2);
    QCOMPARE(mTraces->CountErrors("Unhandled ChannelStripType!"), 2);
    // An FX return's band 2 gain on N+4, note 33; a value past 127 stays a data byte.
    mMIDI->ClearTransmitted();
    mMIDI->SendPEQParameters(FX_RETURN_CHANNEL, 1, 2, 3, 200);
    QCOMPARE(mMIDI->GetSentOffNode(), QByteArray::fromHex("bf63216225067f"));
}

void tst_ParametricEQUnit::shortMessagesAreRefused_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("length");
    QTest::newRow("bypass") << -1 << int(cUnit::M_BYPASSED) << 0;
    QTest::newRow("whole settings") << -1 << int(cUnit::M_PARAMETRIC) << 4 * RECORD;
    QTest::newRow("full range") << -1 << int(cUnit::M_ALLOW_FULL_FREQ_RANGE) << 0;
    QTest::newRow("band record") << int(cUnit::BAND_FULL_DATA) << 0 << RECORD - 1;
    QTest::newRow("gain") << int(cUnit::BAND_GAIN) << 0 << 1;
    QTest::newRow("frequency") << int(cUnit::BAND_FREQUENCY) << 0 << 1;
    QTest::newRow("type") << int(cUnit::BAND_TYPE) << 0 << 0;
    QTest::newRow("status") << -1 << int(M_ALL_SET_CURRENT_STORE) << 4 * RECORD;
}

void tst_ParametricEQUnit::shortMessagesAreRefused()
{
    QFETCH(int, block);
    QFETCH(int, method);
    QFETCH(int, length);
    cUnit* unit = CreateEQ(13);
    const QByteArray before = Status(unit);
    const UWORD target = block < 0 ? UWORD(method) : unit->GetBandMethod(cUnit::eBandBlock(block), 1);
    QByteArray data(length, char(0x55));
    if (target == M_ALL_SET_CURRENT_STORE)
    {
        data[0] = 3;
    }
    const int writes = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(*unit, target, data);
    QCOMPARE(mTraces->CountErrors("too short"), 1);
    QCOMPARE(Status(unit), before);
    QCOMPARE(QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR), writes);
}

void tst_ParametricEQUnit::dspUnitWritesThroughTheTransferArea()
{
    cDSPManager dsps(nullptr);
    cDSPM5637x* dsp = dsps.GetFxDSP(0);
    QVERIFY(dsp);
    mDrivers.push_back(std::make_unique<cParametricEQDriver>("Parametric EQ, FX Return Right 01", 4, *mStorage, 8.0,
                                                             1.0 / 48000, 48000.0, 0x7FFFFF, 2644, dsp, 2816, nullptr,
                                                             false, false, nullptr, nullptr, 0, false, true));
    cUnit* unit = mDrivers.back()->GetParametricEQUnit();
    Send(*unit, unit->GetBandMethod(cUnit::BAND_GAIN, 2), Word(GainToUWORD(5 * 256)));
    const sPEQBandData band = unit->GetBand(2);
    // The five words into the transfer area, then where they belong.
    const cUSBDriverDSP& ring = *dsp->GetDriver();
    const int last = ring.GetWriteIndex(dsp->GetRing());
    auto command = [&](int back) {
        return ring.GetCommand(dsp->GetRing(),
                               UWORD((last - back + cUSBDriverDSP::RING_SIZE) % cUSBDriverDSP::RING_SIZE));
    };
    for (int i = 0; i < 5; ++i)
    {
        QCOMPARE(command(6 - i).mCommand, cDSPM5637x::X_MEM_WRITE | ULONG(2816 + 1 + i));
        QCOMPARE(command(6 - i).mValue, band.mCoefficients[4 - i]);
    }
    QCOMPARE(command(1).mCommand, cDSPM5637x::X_MEM_WRITE | ULONG(2816));
    QCOMPARE(command(1).mValue, ULONG(2644 + 10));
    // Without any device a write is reported.
    mDrivers.push_back(std::make_unique<cParametricEQDriver>("Nowhere", 4, *mStorage, 1.0, 1.0 / 96000, 96000.0,
                                                             0x10000000, 0, nullptr, 0, nullptr, false, false, nullptr,
                                                             nullptr, 0, false, true));
    QVERIFY(mTraces->CountErrors("No audio processing device specified") >= 4);
}

void tst_ParametricEQUnit::attributesFlagDrivesLinkedUnitsAndSurvivesARestart()
{
    void* position = mStorage->GetAllocationPosition();
    auto attributes = std::make_unique<cPEQAttributesNetObject>("Input Type PEQ Attributes", *mStorage, false);
    mDrivers.push_back(std::make_unique<cParametricEQDriver>(
        "Parametric EQ, Input Channel 20", 4, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000,
        cFPGAInputProc::GetPEQCoeffBase(19), nullptr, 0, mInput.get(), false, false, "Input Type PEQ Attributes",
        nullptr, 19, false, true));
    cUnit* unit = mDrivers.back()->GetParametricEQUnit();
    QVERIFY(BuildLinks(*mRouter));
    QVERIFY(!unit->GetAllowFullFreqRange());
    cMessageRecorder view("View");
    view.Subscribe(*attributes, cPEQAttributesNetObject::M_ALLOW_FULL_FREQ_RANGE, false);
    mRouter->DeliverPending();
    Send(*attributes, cPEQAttributesNetObject::M_ALLOW_FULL_FREQ_RANGE, Byte(1));
    QVERIFY(unit->GetAllowFullFreqRange());
    QVERIFY(attributes->GetAllowFullFreqRange());
    // The stored value is passed on all the same.
    Send(*attributes, cPEQAttributesNetObject::M_ALLOW_FULL_FREQ_RANGE, Byte(1));
    QCOMPARE(view.Received(cPEQAttributesNetObject::M_ALLOW_FULL_FREQ_RANGE), (QVector<QByteArray>{Byte(1), Byte(1)}));

    Send(*attributes, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_OK).last(), Byte(1) + Byte(1));
    Send(*attributes, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Byte(2) + Byte(0));
    QCOMPARE(mTraces->CountErrors("PEQ - Mismatch version numbers"), 1);
    QVERIFY(attributes->GetAllowFullFreqRange());

    mDrivers.clear();
    attributes.reset();
    mStorage->SetAllocationPosition(position);
    attributes = std::make_unique<cPEQAttributesNetObject>("Input Type PEQ Attributes", *mStorage, false);
    QVERIFY(attributes->GetAllowFullFreqRange());
    Send(*attributes, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Byte(1) + Byte(0));
    QVERIFY(!attributes->GetAllowFullFreqRange());
}

void tst_ParametricEQUnit::proxySplitsRecordsAndSecondUnitWritesTheFirstUnitsWords()
{
    cUnit* left = CreateEQ(20);
    cUnit* right = CreateEQ(21);
    cParametricEQIntermediate proxy("Parametric EQ, Input Channel 21 - Intermediate", 4,
                                    "Parametric EQ, Input Channel 21", "Parametric EQ, Input Channel 22");
    QVERIFY(BuildLinks(*mRouter));
    QCOMPARE(proxy.GetBand(3).mFrequency, UWORD(52014));
    QCOMPARE(proxy.GetRangeUpper(0), UWORD(26007));
    mRecorder->Subscribe(proxy, proxy.GetBandMethod(cParametricEQIntermediate::BAND_FREQUENCY, 1), false);
    mRecorder->Subscribe(proxy, proxy.GetBandMethod(cParametricEQIntermediate::BAND_GAIN, 1), false);
    mRouter->DeliverPending();

    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(proxy, proxy.GetBandMethod(cParametricEQIntermediate::BAND_FREQUENCY, 1), Word(30000));
    QCOMPARE(left->GetBand(1).mFrequency, UWORD(30000));
    QCOMPARE(right->GetBand(1).mFrequency, UWORD(30000));
    const QVector<sQueuedCommand> commands = QueuedCommands(*mFDSP, FPGA_INPUT_PROCESSOR, before);
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands[0].mAddress, int(cFPGAInputProc::GetPEQCoeffBase(20) + 5));
    QCOMPARE(commands[1].mAddress, int(cFPGAInputProc::GetPEQCoeffBase(21) + 5));
    QCOMPARE(commands[1].mWords, commands[0].mWords);
    // The sender is not told its own change back, and nothing else moved.
    QVERIFY(mRecorder->Received(proxy.GetBandMethod(cParametricEQIntermediate::BAND_FREQUENCY, 1)).isEmpty());
    QVERIFY(mRecorder->Received(proxy.GetBandMethod(cParametricEQIntermediate::BAND_GAIN, 1)).isEmpty());

    // A record with words of its own reaches the second unit, which writes them
    // as they are; the split gain then makes the first unit compute, and its
    // record brings the second unit in line.
    sPEQBandData band = left->GetBand(0);
    band.mGain = 2 * 256;
    band.mCoefficients[0] = 0x0ABC0000;
    const int next = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(proxy, proxy.GetBandMethod(cParametricEQIntermediate::BAND_DATA, 0), Record(band));
    const QVector<sQueuedCommand> writes = QueuedCommands(*mFDSP, FPGA_INPUT_PROCESSOR, next);
    QCOMPARE(writes.size(), 3);
    QCOMPARE(writes[0].mAddress, int(cFPGAInputProc::GetPEQCoeffBase(21)));
    QCOMPARE(writes[0].mWords[2], ULONG(0x0ABC0000));
    QCOMPARE(writes[1].mAddress, int(cFPGAInputProc::GetPEQCoeffBase(20)));
    QCOMPARE(writes[2].mWords, writes[1].mWords);
    QCOMPARE(left->GetBand(0).mGain, SWORD(2 * 256));
    QCOMPARE(Record(right->GetBand(0)), Record(left->GetBand(0)));
    QCOMPARE(proxy.GetBand(0).mGain, SWORD(2 * 256));
}

void tst_ParametricEQUnit::proxyPassesOnlyDifferentValues()
{
    cUnit* unit = CreateEQ(30);
    cParametricEQIntermediate proxy("Parametric EQ, Input Channel 31 - Intermediate", 4,
                                    "Parametric EQ, Input Channel 31", nullptr);
    QVERIFY(BuildLinks(*mRouter));
    const UWORD gain = proxy.GetBandMethod(cParametricEQIntermediate::BAND_GAIN, 2);
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(proxy, gain, Word(GainToUWORD(0)));
    QCOMPARE(QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR), before);
    Send(proxy, gain, Word(GainToUWORD(256)));
    QCOMPARE(unit->GetBand(2).mGain, SWORD(256));
    QCOMPARE(QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR), before + 1);
    // A new subscriber learns the copy.
    mRecorder->Subscribe(proxy, gain, true);
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->Received(gain).last(), Word(GainToUWORD(256)));
}

CZ_TEST_GUILESS_MAIN(tst_ParametricEQUnit)
#include "tst_ParametricEQUnit.moc"
