#include "ReridOdo/Core/RTAProcessedMeterData.h"
#include "TVNet/Core/TVNetMessage.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
constexpr GAIN FIRST_LEVEL = -2560;
constexpr GAIN SECOND_LEVEL = -5120;
constexpr UBYTE PAFL = 3;

sRTAProcessedMeterData Analyser(GAIN level)
{
    sRTAProcessedMeterData data;
    for (int band = 0; band < NUMBER_OF_RTA_BANDS; ++band)
    {
        data.SetAllBandData(band, level);
    }
    return data;
}

// Both analysers' records behind their source keys, as the rack sends them.
cTVNetMessage Combined(sChannelStripKey first, sChannelStripKey second, UBYTE version = 0)
{
    cTVNetMessage message(UWORD(5 + 2 * sRTAProcessedMeterData::GetSizeofData()));
    UWORD position = 0;
    message.SetDataBufferUBYTE(version, position++);
    for (const sChannelStripKey& key : {first, second})
    {
        message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), position++);
        message.SetDataBufferUBYTE(key.mChannelStripTypeNumber, position++);
    }
    Analyser(FIRST_LEVEL).PackMessage(message, position);
    Analyser(SECOND_LEVEL).PackMessage(message, position);
    return message;
}
} // namespace

class tst_RTAFromCombinedMessage : public QObject
{
    Q_OBJECT

private slots:
    void init() { mTraces = std::make_unique<cTraceCapture>(); }
    void cleanup() { mTraces.reset(); }

    void theChannelsAnalyserIsTaken_data();
    void theChannelsAnalyserIsTaken();
    void faultyMessageGivesTheFloor_data();
    void faultyMessageGivesTheFloor();
    void bandBeyondTheGraphicEQIsTraced();

private:
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_RTAFromCombinedMessage::theChannelsAnalyserIsTaken_data()
{
    QTest::addColumn<bool>("firstFollows");
    QTest::addColumn<bool>("secondFollows");
    QTest::addColumn<int>("firstType");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<int>("level");
    const int AUX = MONO_AUX_CHANNEL;
    const int PAFL_BUS = STEREO_PAFL_CHANNEL;
    const int INPUT = INPUT_CHANNEL;
    QTest::newRow("both follow the channel") << true << true << AUX << AUX << int(FIRST_LEVEL);
    QTest::newRow("a follower beats a fixed one") << false << true << AUX << AUX << int(SECOND_LEVEL);
    QTest::newRow("a follower on the PAFL bus beats a fixed one on the channel")
        << true << false << PAFL_BUS << AUX << int(FIRST_LEVEL);
    QTest::newRow("fixed on the channel beats fixed on the PAFL bus")
        << false << false << PAFL_BUS << AUX << int(SECOND_LEVEL);
    QTest::newRow("neither") << true << true << INPUT << INPUT << int(sRTAProcessedMeterData::FLOOR_LEVEL);
}

void tst_RTAFromCombinedMessage::theChannelsAnalyserIsTaken()
{
    QFETCH(bool, firstFollows);
    QFETCH(bool, secondFollows);
    QFETCH(int, firstType);
    QFETCH(int, secondType);
    QFETCH(int, level);
    auto key = [](int type)
    { return sChannelStripKey(eChannelStripType(type), type == STEREO_PAFL_CHANNEL ? PAFL : 1); };
    const cTVNetMessage message = Combined(key(firstType), key(secondType));
    const bool follow[2] = {firstFollows, secondFollows};
    sRTAProcessedMeterData data = Analyser(0);
    UWORD position = 0;
    data.SetFromCombinedMessage(message, position, follow, sChannelStripKey(MONO_AUX_CHANNEL, 1), PAFL);
    QCOMPARE(int(data.GetRTADataForGEQBand(0)), level);
    QCOMPARE(int(data.GetRTAMaxDataForGEQBand(27)), level);
    QCOMPARE(int(position), int(message.GetLength()));
}

void tst_RTAFromCombinedMessage::faultyMessageGivesTheFloor_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("error");
    QTest::newRow("version 1") << -1 << 1 << "Unhandled RTACombinedMeterData Version: 1";
    QTest::newRow("one byte short") << 5 + 2 * 371 - 1 << 0 << "RTACombinedMeterData too short";
    QTest::newRow("keys only") << 5 << 0 << "RTACombinedMeterData too short";
}

void tst_RTAFromCombinedMessage::faultyMessageGivesTheFloor()
{
    QFETCH(int, length);
    QFETCH(int, version);
    QFETCH(QString, error);
    const sChannelStripKey aux(MONO_AUX_CHANNEL, 1);
    cTVNetMessage message = Combined(aux, aux, UBYTE(version));
    if (length >= 0)
    {
        message.SetLength(UWORD(length));
    }
    const bool follow[2] = {true, true};
    sRTAProcessedMeterData data = Analyser(0);
    UWORD position = 0;
    QVERIFY(!data.SetFromCombinedMessage(message, position, follow, aux, PAFL));
    QCOMPARE(mTraces->CountErrors(error), 1);
    QCOMPARE(int(data.GetRTADataForGEQBand(4)), int(sRTAProcessedMeterData::FLOOR_LEVEL));
    QCOMPARE(int(data.GetPeakGEQBand()), int(sRTAProcessedMeterData::NO_DOMINANT_BAND));
}

void tst_RTAFromCombinedMessage::bandBeyondTheGraphicEQIsTraced()
{
    const sRTAProcessedMeterData data = Analyser(FIRST_LEVEL);
    QCOMPARE(int(data.GetRTADataForGEQBand(255)), int(sRTAProcessedMeterData::FLOOR_LEVEL));
    QCOMPARE(mTraces->Errors().size(), 0);
    QCOMPARE(int(data.GetRTADataForGEQBand(28)), int(sRTAProcessedMeterData::FLOOR_LEVEL));
    QCOMPARE(mTraces->CountErrors("Geq band out of range! 28"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_RTAFromCombinedMessage)
#include "tst_RTAFromCombinedMessage.moc"
