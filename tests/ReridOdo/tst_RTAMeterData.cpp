#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/FPGAMonitorProc.h"
#include "ReridOdo/Core/RTACombinedMeterData.h"
#include "ReridOdo/Core/RTAControlDriver.h"
#include "ReridOdo/Core/RTAMeterFrameFlags.h"
#include "ReridOdo/Core/RTAProcessedMeterData.h"
#include "ReridOdo/Core/RTASonogramCombinedMeterData.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/TVNetMessage.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <cmath>
#include <complex>

namespace
{
constexpr GAIN FLOOR = -32767;
constexpr GAIN MINUS_10_DB = -2560;
// The control record's defaults: attack 8320, decay 1152, peak 2223.
constexpr float ATTACK = 0.12695506f;
constexpr float DECAY = 0.017578393f;
constexpr float PEAK = 0.033920806f;
constexpr int RTA_BANDS = sRTAMeterDataRaw::NUMBER_OF_BANDS;

sRTAMeterDataRaw RawAt(GAIN level)
{
    sRTAMeterDataRaw raw;
    for (GAIN& value : raw.mLevels)
    {
        value = level;
    }
    return raw;
}

void SetBand(sRTAMeterDataRaw& raw, int band, GAIN level)
{
    raw.mLevels[sRTAMeterDataRaw::NUMBER_OF_SIGNAL_LEVELS + band] = level;
}

// One analyser with its record, flags and sonogram frame.
struct sAnalyser
{
    sRTAProcessedMeterData mProcessed;
    sRTAMeterFrameFlags mFlags;
    sRTASonogramMeterData mSonogram;

    void Frame(const sRTAMeterDataRaw& raw, bool lfDamping = false, float attack = ATTACK, float decay = DECAY,
               float peak = PEAK)
    {
        mProcessed.ProcessFrame(raw, mFlags, mSonogram, attack, decay, peak, lfDamping);
    }
    // Arrays at the floor, as after a blanked frame.
    void StartAtFloor()
    {
        mFlags.mBlank = true;
        Frame(RawAt(FLOOR));
    }
};

double Decode(ULONG word)
{
    return double(SLONG(word)) / 1073741824.0;
}

// Magnitude of a queued band filter (words b2, b1, b0, fb2, fb1) at a frequency.
double Magnitude(const cUSBDriverFDSP::sFDSPCommand& command, double frequency)
{
    const double b2 = Decode(command.mWords[0]);
    const double b1 = Decode(command.mWords[1]);
    const double b0 = Decode(command.mWords[2]);
    const double fb2 = Decode(command.mWords[3]);
    const double fb1 = Decode(command.mWords[4]);
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * frequency / 96000.0);
    const std::complex<double> z2 = z1 * z1;
    return std::abs((b0 + b1 * z1 + b2 * z2) / (1.0 - fb1 * z1 - fb2 * z2));
}
} // namespace

class tst_RTAMeterData : public QObject
{
    Q_OBJECT

private slots:
    void floorInputKeepsFloorAndNoDominantBand();
    void bandRisingFromFloorJumpsPeakAndAttacksRMS();
    void bandFallingDecaysRMSAndPeak();
    void lfDampingScalesLowBandsOnly_data();
    void lfDampingScalesLowBandsOnly();
    void dominantBands_data();
    void dominantBands();
    void channelChangeBlanks24FramesThenRestarts();
    void clearRestartsFromRawLevels_data();
    void clearRestartsFromRawLevels();

    void recordsHaveTheirSizes();
    void combinedRecordLaysOutKeysAndAnalysers();
    void recordsRoundTrip();
    void unknownVersionIsRefused_data();
    void unknownVersionIsRefused();
    void shortRecordIsRefused();

    void allRTAQueues122FiltersOnTheirProcessorsAndSlots();
    void bandFiltersPassTheirCentreFrequency_data();
    void bandFiltersPassTheirCentreFrequency();
    void monoLayoutFillsSixteenSlotsPerProcessor();
    void legacyLayoutTakesRowsByProcessorParity();
};

void tst_RTAMeterData::floorInputKeepsFloorAndNoDominantBand()
{
    sAnalyser analyser;
    analyser.StartAtFloor();
    for (int frame = 0; frame < 5; ++frame)
    {
        analyser.Frame(RawAt(FLOOR));
    }
    for (int band = 0; band < RTA_BANDS; ++band)
    {
        QCOMPARE(analyser.mProcessed.mRMSLevels[band], FLOOR);
        QCOMPARE(analyser.mProcessed.mPeakLevels[band], FLOOR);
        QCOMPARE(analyser.mProcessed.mMaxLevels[band], FLOOR);
    }
    QCOMPARE(analyser.mProcessed.mDominantBand, UBYTE(255));
    QCOMPARE(analyser.mProcessed.mDominantGEQBand, UBYTE(255));
    QCOMPARE(analyser.mProcessed.mSignalLevel, FLOOR);
    QVERIFY(!analyser.mSonogram.mRestart);
}

void tst_RTAMeterData::bandRisingFromFloorJumpsPeakAndAttacksRMS()
{
    sAnalyser analyser;
    analyser.StartAtFloor();
    sRTAMeterDataRaw raw = RawAt(FLOOR);
    SetBand(raw, 40, MINUS_10_DB);
    raw.mLevels[0] = -1000;
    analyser.Frame(raw);
    QCOMPARE(analyser.mProcessed.mPeakLevels[40], MINUS_10_DB);
    QCOMPARE(analyser.mProcessed.mMaxLevels[40], MINUS_10_DB);
    // 30208 x 0.12695506 = 3835, so 3835 - 32768.
    QCOMPARE(int(analyser.mProcessed.mRMSLevels[40]), -28933);
    QCOMPARE(analyser.mSonogram.mLevels[40], MINUS_10_DB);
    QCOMPARE(analyser.mProcessed.mSignalLevel, GAIN(-1000));
    QCOMPARE(analyser.mProcessed.mDominantBand, UBYTE(40));
    QCOMPARE(analyser.mProcessed.mDominantGEQBand, UBYTE(18));
}

void tst_RTAMeterData::bandFallingDecaysRMSAndPeak()
{
    sAnalyser analyser;
    sRTAMeterDataRaw loud = RawAt(MINUS_10_DB);
    analyser.mFlags.mRestart = true;
    analyser.Frame(loud);
    analyser.Frame(RawAt(FLOOR));
    // Peak: 30208 x (1 - 0.033920806) = 29183.3; RMS: 30208 x (1 - 0.017578393) = 29676.99 in
    // single precision, truncated.
    QCOMPARE(int(analyser.mProcessed.mPeakLevels[0]), 29183 - 32768);
    QCOMPARE(int(analyser.mProcessed.mRMSLevels[0]), 29676 - 32768);
    QCOMPARE(analyser.mProcessed.mMaxLevels[0], MINUS_10_DB);
    QCOMPARE(analyser.mSonogram.mLevels[0], FLOOR);
}

void tst_RTAMeterData::lfDampingScalesLowBandsOnly_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<float>("weight");

    QTest::newRow("band 0 takes a tenth") << 0 << 0.1f;
    QTest::newRow("band 29") << 29 << 0.98f;
    QTest::newRow("band 30 full") << 30 << 1.0f;
    QTest::newRow("band 60 full") << 60 << 1.0f;
}

// Damping on is the same as damping off with the factors scaled by the band's weight.
void tst_RTAMeterData::lfDampingScalesLowBandsOnly()
{
    QFETCH(int, band);
    QFETCH(float, weight);
    sAnalyser damped;
    sAnalyser scaled;
    damped.StartAtFloor();
    scaled.StartAtFloor();
    sRTAMeterDataRaw raw = RawAt(FLOOR);
    SetBand(raw, band, MINUS_10_DB);
    damped.Frame(raw, true);
    scaled.Frame(raw, false, ATTACK * weight, DECAY * weight, PEAK * weight);
    damped.Frame(RawAt(FLOOR), true);
    scaled.Frame(RawAt(FLOOR), false, ATTACK * weight, DECAY * weight, PEAK * weight);
    QCOMPARE(damped.mProcessed.mRMSLevels[band], scaled.mProcessed.mRMSLevels[band]);
    QCOMPARE(damped.mProcessed.mPeakLevels[band], scaled.mProcessed.mPeakLevels[band]);
    if (weight < 1.0f)
    {
        sAnalyser undamped;
        undamped.StartAtFloor();
        undamped.Frame(raw);
        QVERIFY(damped.mProcessed.mRMSLevels[band] != undamped.mProcessed.mRMSLevels[band]);
    }
}

void tst_RTAMeterData::dominantBands_data()
{
    QTest::addColumn<QList<int>>("bands");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("dominant");
    QTest::addColumn<int>("dominantGEQ");

    QTest::newRow("equal peaks: lower band wins") << QList<int>{12, 20} << -3000 << 12 << 4;
    QTest::newRow("at -80 dB is no dominant band") << QList<int>{10} << -20480 << 255 << 255;
    QTest::newRow("just above -80 dB") << QList<int>{10} << -20479 << 10 << 3;
    QTest::newRow("GEQ band 0 is RTA band 4") << QList<int>{4} << -100 << 4 << 0;
    QTest::newRow("band off the GEQ grid") << QList<int>{5} << -100 << 5 << 255;
}

void tst_RTAMeterData::dominantBands()
{
    QFETCH(QList<int>, bands);
    QFETCH(int, level);
    QFETCH(int, dominant);
    QFETCH(int, dominantGEQ);
    sRTAProcessedMeterData processed;
    for (int band = 0; band < RTA_BANDS; ++band)
    {
        processed.SetAllBandData(band, bands.contains(band) ? GAIN(level) : FLOOR);
    }
    processed.CalculateDominantBands();
    QCOMPARE(int(processed.mDominantBand), dominant);
    QCOMPARE(int(processed.mDominantGEQBand), dominantGEQ);
}

void tst_RTAMeterData::channelChangeBlanks24FramesThenRestarts()
{
    sAnalyser analyser;
    analyser.mFlags.RaiseChannelChange();
    const sRTAMeterDataRaw raw = RawAt(MINUS_10_DB);
    for (int frame = 1; frame <= 24; ++frame)
    {
        analyser.Frame(raw);
        QVERIFY2(analyser.mSonogram.mRestart, qPrintable(QString("frame %1").arg(frame)));
        QCOMPARE(analyser.mProcessed.mRMSLevels[30], FLOOR);
        QCOMPARE(analyser.mSonogram.mLevels[30], FLOOR);
        QCOMPARE(analyser.mProcessed.mSignalLevel, FLOOR);
    }
    analyser.Frame(raw);
    QVERIFY(!analyser.mSonogram.mRestart);
    QVERIFY(!analyser.mFlags.mChangePending);
    QCOMPARE(analyser.mProcessed.mRMSLevels[30], MINUS_10_DB);
    QCOMPARE(analyser.mProcessed.mMaxLevels[30], MINUS_10_DB);
    QCOMPARE(analyser.mSonogram.mLevels[30], MINUS_10_DB);
}

void tst_RTAMeterData::clearRestartsFromRawLevels_data()
{
    QTest::addColumn<bool>("sonogram");

    QTest::newRow("reset parameter marks the sonogram") << true;
    QTest::newRow("LF damping change does not") << false;
}

void tst_RTAMeterData::clearRestartsFromRawLevels()
{
    QFETCH(bool, sonogram);
    sAnalyser analyser;
    analyser.mFlags.mRestart = true;
    analyser.Frame(RawAt(MINUS_10_DB));
    analyser.mFlags.RequestClear(sonogram);
    analyser.Frame(RawAt(-9000));
    QCOMPARE(analyser.mProcessed.mPeakLevels[7], GAIN(-9000));
    QCOMPARE(analyser.mProcessed.mMaxLevels[7], GAIN(-9000));
    QCOMPARE(analyser.mSonogram.mRestart, sonogram);
    QVERIFY(!analyser.mFlags.mClear);
    QVERIFY(!analyser.mFlags.mClearSonogram);
    analyser.Frame(RawAt(-9000));
    QVERIFY(!analyser.mSonogram.mRestart);
}

void tst_RTAMeterData::recordsHaveTheirSizes()
{
    sRTACombinedMeterData combined;
    sRTASonogramCombinedMeterData sonogram;
    cTVNetMessage message(1000);
    UWORD position = 0;
    combined.PackMessage(message, position);
    QCOMPARE(position, UWORD(747));
    QCOMPARE(sRTACombinedMeterData::GetSizeofData(), UWORD(747));
    position = 0;
    combined.mProcessed[0].PackMessage(message, position);
    QCOMPARE(position, UWORD(371));
    position = 0;
    sonogram.PackMessage(message, position);
    QCOMPARE(position, UWORD(249));
    QCOMPARE(sRTASonogramCombinedMeterData::GetSizeofData(), UWORD(249));
    // A fresh sonogram is at the floor (word 0) with both frames marked as restarts.
    QCOMPARE(message.GetDataBufferUWORD(1 + 1), UWORD(0));
    QCOMPARE(message.GetDataBufferUBYTE(1 + 123), UBYTE(1));
    QCOMPARE(message.GetDataBufferUBYTE(125 + 123), UBYTE(1));
}

void tst_RTAMeterData::combinedRecordLaysOutKeysAndAnalysers()
{
    sRTACombinedMeterData combined;
    combined.SetChannelStripKey(sChannelStripKey(INPUT_CHANNEL, 6), 0);
    combined.SetChannelStripKey(sChannelStripKey(STEREO_PAFL_CHANNEL, 1), 1);
    for (int band = 0; band < RTA_BANDS; ++band)
    {
        combined.mProcessed[0].SetAllBandData(band, FLOOR);
        combined.mProcessed[1].SetAllBandData(band, band == 0 ? MINUS_10_DB : FLOOR);
    }
    combined.mProcessed[0].CalculateDominantBands();
    combined.mProcessed[1].CalculateDominantBands();
    combined.mProcessed[1].mSignalLevel = -256;
    cTVNetMessage message(sRTACombinedMeterData::GetSizeofData());
    UWORD position = 0;
    combined.PackMessage(message, position);
    QCOMPARE(message.GetDataBufferUBYTE(0), UBYTE(0));
    QCOMPARE(message.GetDataBufferUBYTE(1), UBYTE(1));
    QCOMPARE(message.GetDataBufferUBYTE(2), UBYTE(6));
    QCOMPARE(message.GetDataBufferUBYTE(3), UBYTE(18));
    QCOMPARE(message.GetDataBufferUBYTE(4), UBYTE(1));
    QCOMPARE(message.GetDataBufferUBYTE(376), UBYTE(0));
    QCOMPARE(message.GetDataBufferUWORD(376 + 1), UWORD(30208));
    QCOMPARE(message.GetDataBufferUWORD(376 + 123), UWORD(30208));
    QCOMPARE(message.GetDataBufferUWORD(376 + 245), UWORD(30208));
    QCOMPARE(message.GetDataBufferUBYTE(376 + 367), UBYTE(0));
    QCOMPARE(message.GetDataBufferUBYTE(376 + 368), UBYTE(255));
    QCOMPARE(message.GetDataBufferUWORD(376 + 369), UWORD(32512));
    QCOMPARE(message.GetDataBufferUBYTE(5 + 367), UBYTE(255));
}

void tst_RTAMeterData::recordsRoundTrip()
{
    sRTACombinedMeterData combined;
    combined.SetChannelStripKey(sChannelStripKey(MAIN_CHANNEL, 0), 1);
    for (int band = 0; band < RTA_BANDS; ++band)
    {
        combined.mProcessed[0].mRMSLevels[band] = GAIN(-100 * band);
        combined.mProcessed[1].mPeakLevels[band] = GAIN(-50 * band - 1);
    }
    combined.mProcessed[0].CalculateDominantBands();
    cTVNetMessage message(sRTACombinedMeterData::GetSizeofData());
    UWORD position = 0;
    combined.PackMessage(message, position);
    sRTACombinedMeterData copy;
    position = 0;
    QVERIFY(copy.UnpackMessage(message, position));
    QCOMPARE(position, UWORD(747));
    cTVNetMessage again(sRTACombinedMeterData::GetSizeofData());
    position = 0;
    copy.PackMessage(again, position);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(again.GetData()), again.GetLength()),
             QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength()));

    sRTASonogramCombinedMeterData sonogram;
    sonogram.mFrames[1].mLevels[3] = -700;
    sonogram.mFrames[1].mRestart = false;
    cTVNetMessage frames(sRTASonogramCombinedMeterData::GetSizeofData());
    position = 0;
    sonogram.PackMessage(frames, position);
    sRTASonogramCombinedMeterData read;
    position = 0;
    QVERIFY(read.UnpackMessage(frames, position));
    QCOMPARE(read.mFrames[1].mLevels[3], GAIN(-700));
    QVERIFY(!read.mFrames[1].mRestart);
    QVERIFY(read.mFrames[0].mRestart);
}

void tst_RTAMeterData::unknownVersionIsRefused_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("trace");

    QTest::newRow("combined") << 0 << "Unhandled RTACombinedMeterData Version: 1";
    QTest::newRow("processed record of analyser 1") << 376 << "Unhandled RTAProcessedMeterData Version: 1";
}

void tst_RTAMeterData::unknownVersionIsRefused()
{
    QFETCH(int, offset);
    QFETCH(QString, trace);
    cTraceCapture traces;
    sRTACombinedMeterData combined;
    cTVNetMessage message(sRTACombinedMeterData::GetSizeofData());
    UWORD position = 0;
    combined.PackMessage(message, position);
    message.SetDataBufferUBYTE(1, offset);
    position = 0;
    QVERIFY(!sRTACombinedMeterData().UnpackMessage(message, position));
    QCOMPARE(traces.CountErrors(trace), 1);

    sRTASonogramCombinedMeterData sonogram;
    cTVNetMessage frames(sRTASonogramCombinedMeterData::GetSizeofData());
    position = 0;
    sonogram.PackMessage(frames, position);
    frames.SetDataBufferUBYTE(2, 125);
    position = 0;
    QVERIFY(!sRTASonogramCombinedMeterData().UnpackMessage(frames, position));
    QCOMPARE(traces.CountErrors("Unhandled RTAProcessedMeterData Version: 2"), 1);
}

void tst_RTAMeterData::shortRecordIsRefused()
{
    cTraceCapture traces;
    cTVNetMessage message(746);
    UWORD position = 0;
    sRTACombinedMeterData combined;
    combined.SetChannelStripKey(sChannelStripKey(INPUT_CHANNEL, 2), 0);
    QVERIFY(!combined.UnpackMessage(message, position));
    QCOMPARE(combined.mKeys[0], sChannelStripKey(INPUT_CHANNEL, 2));
    QCOMPARE(traces.CountErrors("too short"), 1);
}

void tst_RTAMeterData::allRTAQueues122FiltersOnTheirProcessorsAndSlots()
{
    cUSBDriverFDSP driver(nullptr);
    cFPGAMonitorProc monitor(&driver);
    cUSBDriverFDSP::cFDSPCommandBuffer& buffer = driver.GetCommandBuffer(FPGA_MONITOR_PROCESSOR);
    QVERIFY(buffer.GetCapacity() >= 122);
    buffer.SetIndices(0, 0);
    cRTAControlDriver::InitaliseAllRTA(&monitor);
    QCOMPARE(int(buffer.GetWriteIndex()), 122);

    // Band 0 of analyser 1 is filter 61.
    const QList<QList<int>> placed = {{0, 0, 0},   {7, 3, 1},  {8, 0, 2},  {21, 0, 15}, {22, 1, 2},
                                      {60, 3, 12}, {61, 4, 0}, {68, 7, 1}, {69, 4, 2},  {121, 7, 12}};
    for (const QList<int>& entry : placed)
    {
        const cUSBDriverFDSP::sFDSPCommand& command = buffer.GetEntry(UWORD(entry[0]));
        QCOMPARE(command.mAddress, cFPGAMonitorProc::GetRTABandCoefBaseAddress(UBYTE(entry[1]), UBYTE(entry[2])));
        QCOMPARE(int(command.mCount), 5);
    }
    for (UWORD i = 0; i < 122; ++i)
    {
        // b1 is 0, so its word is the offset 127 alone, masked.
        QCOMPARE(buffer.GetEntry(i).mWords[1], ULONG(127) & cFPGAAudioProc::COEFFICIENT_MASK);
    }
}

void tst_RTAMeterData::bandFiltersPassTheirCentreFrequency_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<double>("centre");
    QTest::addColumn<double>("lowestGain");

    // The lowest bands' poles sit so close to the unit circle that the masked
    // words move their gain by decibels, so the check starts at 200 Hz.
    QTest::newRow("200 Hz") << 20 << 200.0 << 0.95;
    QTest::newRow("1 kHz") << 34 << 1000.0 << 0.98;
    QTest::newRow("20 kHz, analyser 1") << 121 << 20000.0 << 0.98;
}

// Read back as a biquad, each filter peaks at its centre and
// rejects an octave away; this also fixes the word order and signs.
void tst_RTAMeterData::bandFiltersPassTheirCentreFrequency()
{
    QFETCH(int, filter);
    QFETCH(double, centre);
    QFETCH(double, lowestGain);
    cUSBDriverFDSP driver(nullptr);
    cFPGAMonitorProc monitor(&driver);
    cUSBDriverFDSP::cFDSPCommandBuffer& buffer = driver.GetCommandBuffer(FPGA_MONITOR_PROCESSOR);
    buffer.SetIndices(0, 0);
    cRTAControlDriver::InitaliseAllRTA(&monitor);
    const cUSBDriverFDSP::sFDSPCommand& command = buffer.GetEntry(UWORD(filter));
    const double gain = Magnitude(command, centre);
    QVERIFY2(gain >= lowestGain && gain < 1.02, qPrintable(QString::number(gain)));
    QVERIFY(Magnitude(command, centre / 2.0) < 0.5 * gain);
}

void tst_RTAMeterData::monoLayoutFillsSixteenSlotsPerProcessor()
{
    cUSBDriverFDSP driver(nullptr);
    cFPGAMonitorProc monitor(&driver);
    cUSBDriverFDSP::cFDSPCommandBuffer& buffer = driver.GetCommandBuffer(FPGA_MONITOR_PROCESSOR);
    buffer.SetIndices(0, 0);
    cRTAControlDriver::InitaliseMonoRTA(&monitor, 4);
    QCOMPARE(int(buffer.GetWriteIndex()), 61);
    QCOMPARE(buffer.GetEntry(15).mAddress, cFPGAMonitorProc::GetRTABandCoefBaseAddress(4, 15));
    QCOMPARE(buffer.GetEntry(16).mAddress, cFPGAMonitorProc::GetRTABandCoefBaseAddress(5, 0));
    QCOMPARE(buffer.GetEntry(60).mAddress, cFPGAMonitorProc::GetRTABandCoefBaseAddress(7, 12));
}

void tst_RTAMeterData::legacyLayoutTakesRowsByProcessorParity()
{
    cUSBDriverFDSP driver(nullptr);
    cFPGAMonitorProc monitor(&driver);
    cUSBDriverFDSP::cFDSPCommandBuffer& buffer = driver.GetCommandBuffer(FPGA_MONITOR_PROCESSOR);
    buffer.SetIndices(0, 0);
    cRTAControlDriver::InitaliseLegacyStereoRTA(&monitor, 0);
    QCOMPARE(int(buffer.GetWriteIndex()), 64);
    // Even processor 0, slot 0: row 0, g = 0.000225638; the second word is written as 0.
    const cUSBDriverFDSP::sFDSPCommand& first = buffer.GetEntry(0);
    QCOMPARE(first.mWords[1], ULONG(0));
    QVERIFY(std::abs(Decode(first.mWords[2]) - 0.000225638) < 1e-6);
    QVERIFY(std::abs(Decode(first.mWords[0]) + 0.000225638) < 1e-6);
    QVERIFY(std::abs(Decode(first.mWords[4]) - 1.99954701) < 1e-6);
    // Odd processor 1, slot 4: row 20.
    const cUSBDriverFDSP::sFDSPCommand& odd = buffer.GetEntry(16 + 4);
    QCOMPARE(odd.mAddress, cFPGAMonitorProc::GetRTABandCoefBaseAddress(1, 4));
    QVERIFY(std::abs(Decode(odd.mWords[2]) - 0.022074464) < 1e-6);
    // Odd processor 3, slot 15: row 31, equal to row 30.
    QVERIFY(std::abs(Decode(buffer.GetEntry(63).mWords[3]) + 0.626544277) < 1e-6);
}

CZ_TEST_GUILESS_MAIN(tst_RTAMeterData)
#include "tst_RTAMeterData.moc"
