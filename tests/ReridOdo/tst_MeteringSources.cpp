#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/MeterLevelTodBConvertLookup.h"
#include "ReridOdo/Core/MeteringDriver.h"
#include "ReridOdo/Core/MeteringSources.h"
#include "ReridOdo/Core/MeteringSourcesGlobal.h"
#include "ReridOdo/Core/RTAMeterDataProcessor.h"
#include "ReridOdo/Core/RTAMeterDataRaw.h"
#include "ReridOdo/Core/USBManager.h"

#include "FakeBoardDevice.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QIODevice>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

namespace
{
constexpr UWORD FLOOR_WORD = 0x8001;
constexpr UWORD ENABLE = 0x1000;
constexpr UWORD INPUT_1 = 0x1001;
constexpr UWORD INPUT_2 = 0x1002;
constexpr UWORD MIX = 0x1003;
constexpr UWORD DSP = 0x1004;
constexpr UWORD MONITOR = 0x1007;
constexpr int FRAMES_PER_CYCLE = 75;

// Keeps the last two raw RTA records it was handed.
class cRecordingProcessor : public cRTAMeterDataProcessor
{
public:
    void ProcessRTAMeterData(sRTAMeterDataRaw* records) override
    {
        mRecords[0] = records[0];
        mRecords[1] = records[1];
        ++mCalls;
    }
    sRTAMeterDataRaw mRecords[2] = {};
    int mCalls = 0;
};

SWORD MeterWordAt(const QByteArray& block, int word)
{
    return SWORD((UBYTE(block[2 * word]) << 8) | UBYTE(block[2 * word + 1]));
}

// One processing or monitor answer: alignment, then slots of pad and a 24-bit value.
QByteArray Answer(int slotCount, const QMap<int, ULONG>& values)
{
    QByteArray answer(2 + 6 * slotCount, '\0');
    for (auto it = values.cbegin(); it != values.cend(); ++it)
    {
        const int at = 2 + 6 * it.key() + 3;
        answer[at] = char(it.value() >> 16);
        answer[at + 1] = char(it.value() >> 8);
        answer[at + 2] = char(it.value());
    }
    return answer;
}

int AddressOf(const QByteArray& frame)
{
    return (UBYTE(frame[12]) << 8) | UBYTE(frame[13]);
}
} // namespace

class tst_MeteringSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rawReadingsConvertByClass_data();
    void rawReadingsConvertByClass();
    void meterReadingDropsLowBit();

    void nothingIsPublishedUntilEnabled();
    void enabledTickPublishesFloorBlocksOfTheirSizes_data();
    void enabledTickPublishesFloorBlocksOfTheirSizes();
    void zeroSwitchesPublishingOff();
    void emptyEnableMessageIsRefused();
    void rtaRecordsAreAllFloorWithoutDevice();

    void kickRunsFiveStepsWithSpecifiedFrames();
    void readingsLandInTheirBlocks();
    void rtaRecordsTakeSignalAndBandMeters();
    void offlineHardwareStillReadsMeters();
    void refusedWritesAreTracedAndCycleCarriesOn();

    void statusSetsAndReportsPoints();
    void versionOneStatusReplacesRetiredInputPoint();
    void versionTwoStatusLeavesAutoMicMixerPoint();
    void newerStatusIsRefused();
    void shortStatusChangesNothing();
    void unchangedStatusInformsNobody();
    void parameterMethodAlwaysPassesOn();
    void newSubscriberGetsCurrentPoint();

private:
    void Enable(bool on);
    void Tick();
    // Answers of one full cycle: every reading zero unless given.
    QByteArray CycleAnswers(const QMap<int, QMap<int, ULONG>>& input, const QMap<int, QMap<int, ULONG>>& monitor,
                            int dspWord = -1, ULONG dspValue = 0) const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cMeteringDriver> mDriver;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_MeteringSources::initTestCase()
{
    gMeterTodBLookup = new cMeterLevelTodBConvertLookup();
}

void tst_MeteringSources::cleanupTestCase()
{
    delete gMeterTodBLookup;
    gMeterTodBLookup = nullptr;
}

void tst_MeteringSources::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture(true));
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), 4096, false, false));
    mManager.reset(new cUSBManager("/dev/tv_mix_rack", "Zezudor 3.4"));
    mDriver.reset(new cMeteringDriver("Metering Sources", mManager.get()));
    mRecorder.reset(new cMessageRecorder("Meter View"));
}

void tst_MeteringSources::cleanup()
{
    mRecorder.reset();
    mDriver.reset();
    mManager.reset();
    mStorage.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_MeteringSources::Enable(bool on)
{
    mRecorder->Send(*mDriver->GetMeteringSources(), ENABLE, QByteArray(1, on ? '\x01' : '\0'));
    mRouter->DeliverPending();
}

void tst_MeteringSources::Tick()
{
    mDriver->GetMeteringSources()->ActionTick();
    mRouter->DeliverPending();
}

QByteArray tst_MeteringSources::CycleAnswers(const QMap<int, QMap<int, ULONG>>& input,
                                             const QMap<int, QMap<int, ULONG>>& monitor, int dspWord,
                                             ULONG dspValue) const
{
    QByteArray answers;
    for (int read = 0; read < cMeteringDriver::NUMBER_OF_INPUT_READS; ++read)
    {
        answers += Answer(64, input.value(read));
    }
    for (int read = 0; read < cMeteringDriver::NUMBER_OF_MIX_READS + cMeteringDriver::NUMBER_OF_DYNAMICS_READS; ++read)
    {
        answers += Answer(64, {});
    }
    QVector<ULONG> words(cMeteringDriver::DSP_METER_BUFFER_SIZE, 0);
    if (dspWord >= 0)
    {
        words[dspWord] = dspValue;
    }
    answers += QByteArray(reinterpret_cast<const char*>(words.constData()), int(words.size() * sizeof(ULONG)));
    for (int read = 0; read < cMeteringDriver::NUMBER_OF_MONITOR_READS; ++read)
    {
        answers += Answer(8, monitor.value(read));
    }
    return answers;
}

void tst_MeteringSources::rawReadingsConvertByClass_data()
{
    QTest::addColumn<bool>("gainReduction");
    QTest::addColumn<uint>("raw");
    QTest::addColumn<int>("level");

    QTest::newRow("level zero is the floor") << false << 0u << -32767;
    QTest::newRow("level top of range") << false << 0x1FFFFFu << 14;
    QTest::newRow("level above range shows full scale") << false << 0x200000u << 0;
    QTest::newRow("level entry 1") << false << 0x80u << -21551;
    QTest::newRow("gain reduction top of range") << true << 0x7FFFFFu << 14;
    QTest::newRow("gain reduction above range") << true << 0x800000u << 0;
    QTest::newRow("gain reduction entry 1") << true << 0x200u << -21551;
}

void tst_MeteringSources::rawReadingsConvertByClass()
{
    QFETCH(bool, gainReduction);
    QFETCH(uint, raw);
    QFETCH(int, level);
    const SWORD converted =
        gainReduction ? gMeterTodBLookup->GetGainReductionMeterdB(raw) : gMeterTodBLookup->GetLevelMeterdB(raw);
    QCOMPARE(int(converted), level);
}

void tst_MeteringSources::meterReadingDropsLowBit()
{
    QCOMPARE(gMeterTodBLookup->GetdBFromMeter(2), SWORD(-21551));
    QCOMPARE(gMeterTodBLookup->GetdBFromMeter(3), SWORD(-21551));
}

void tst_MeteringSources::nothingIsPublishedUntilEnabled()
{
    for (UWORD method = INPUT_1; method <= MONITOR; ++method)
    {
        mRecorder->Subscribe(*mDriver->GetMeteringSources(), method, false);
    }
    mRouter->DeliverPending();
    Tick();
    QVERIFY(mRecorder->mReceived.isEmpty());
    QVERIFY(!mDriver->GetMeteringSources()->IsEnabled());
}

void tst_MeteringSources::enabledTickPublishesFloorBlocksOfTheirSizes_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("length");

    QTest::newRow("input metering 1") << 0x1001 << 1280;
    QTest::newRow("input metering 2") << 0x1002 << 1024;
    QTest::newRow("mix metering") << 0x1003 << 1152;
    QTest::newRow("monitor DSP and effects") << 0x1004 << 640;
    QTest::newRow("dynamics metering 1") << 0x1005 << 1280;
    QTest::newRow("dynamics metering 2") << 0x1006 << 1024;
    QTest::newRow("monitor processor") << 0x1007 << 128;
}

// Without a device no reading arrives, so every word is the floor, tick after tick.
void tst_MeteringSources::enabledTickPublishesFloorBlocksOfTheirSizes()
{
    QFETCH(int, method);
    QFETCH(int, length);
    mRecorder->Subscribe(*mDriver->GetMeteringSources(), UWORD(method), false);
    Enable(true);
    Tick();
    Tick();
    const QVector<QByteArray> blocks = mRecorder->Received(UWORD(method));
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(mRecorder->mReceived.size(), 2);
    for (const QByteArray& block : blocks)
    {
        QCOMPARE(block.size(), length);
        for (int word = 0; word < length / 2; ++word)
        {
            if (UWORD(MeterWordAt(block, word)) != FLOOR_WORD)
            {
                QFAIL(qPrintable(QString("word %1 is 0x%2").arg(word).arg(UWORD(MeterWordAt(block, word)), 0, 16)));
            }
        }
    }
}

void tst_MeteringSources::zeroSwitchesPublishingOff()
{
    mRecorder->Subscribe(*mDriver->GetMeteringSources(), MONITOR, false);
    Enable(true);
    Tick();
    Enable(false);
    Tick();
    QCOMPARE(mRecorder->Received(MONITOR).size(), 1);
}

void tst_MeteringSources::emptyEnableMessageIsRefused()
{
    cTraceCapture traces;
    mRecorder->Send(*mDriver->GetMeteringSources(), ENABLE, QByteArray());
    mRouter->DeliverPending();
    QVERIFY(!mDriver->GetMeteringSources()->IsEnabled());
    QCOMPARE(traces.CountErrors("enable message too short"), 1);
}

void tst_MeteringSources::rtaRecordsAreAllFloorWithoutDevice()
{
    cRecordingProcessor processor;
    mDriver->SetRTAMeterDataProcessor(&processor);
    Tick();
    QCOMPARE(processor.mCalls, 0);
    Enable(true);
    Tick();
    QCOMPARE(processor.mCalls, 1);
    for (const sRTAMeterDataRaw& record : processor.mRecords)
    {
        for (GAIN level : record.mLevels)
        {
            QCOMPARE(int(level), -32767);
        }
    }
}

void tst_MeteringSources::kickRunsFiveStepsWithSpecifiedFrames()
{
    cFakeBoardDevice board;
    mManager->SetDevice(&board);
    board.mAnswers = CycleAnswers({}, {});
    mManager->KickerTick();

    QCOMPARE(board.mFrames.size(), FRAMES_PER_CYCLE);
    QVERIFY(board.mAnswers.isEmpty());
    QVERIFY(!mDriver->IsKicked());
    QCOMPARE(mDriver->GetAcquisitionStep(), cMeteringDriver::INPUT_STEP);

    const QByteArray toggle = QByteArray::fromHex("001202000000085f01006d00e30000000000");
    QCOMPARE(board.mFrames[0], toggle);
    QByteArray read = QByteArray::fromHex("0190020000018"
                                          "65f00006800e200");
    read.append(QByteArray(400 - read.size(), '\0'));
    QCOMPARE(board.mFrames[1], read);

    const QVector<int> inputAddresses = {0xE200, 0xE240, 0xE100, 0xE140, 0xE900, 0xE940, 0xEA00, 0xEA40, 0xE000,
                                         0xE040, 0xE300, 0xE340, 0xE700, 0xE740, 0xE600, 0xE640, 0xE800, 0xE840};
    for (int i = 0; i < inputAddresses.size(); ++i)
    {
        QCOMPARE(AddressOf(board.mFrames[1 + i]), inputAddresses[i]);
    }
    QCOMPARE(UBYTE(board.mFrames[19][10]), UBYTE(0x8D));
    const QVector<int> mixAddresses = {0xE000, 0xE080, 0xE180, 0xE200, 0xE380, 0xE400, 0xE100, 0xE280, 0xE300};
    for (int i = 0; i < mixAddresses.size(); ++i)
    {
        QCOMPARE(AddressOf(board.mFrames[20 + i]), mixAddresses[i]);
        QCOMPARE(UBYTE(board.mFrames[20 + i][10]), UBYTE(0x88));
    }
    QCOMPARE(UBYTE(board.mFrames[29][10]), UBYTE(0xAD));
    QCOMPARE(AddressOf(board.mFrames[30]), 0xE000);
    QCOMPARE(AddressOf(board.mFrames[47]), 0xE880);
    QCOMPARE(board.mFrames[48], QByteArray::fromHex("000308"));
    QCOMPARE(UBYTE(board.mFrames[49][10]), UBYTE(0xCD));
    QByteArray monitorRead = QByteArray::fromHex("004002000000365f0000c800e000");
    monitorRead.append(QByteArray(64 - monitorRead.size(), '\0'));
    QCOMPARE(board.mFrames[50], monitorRead);
    QCOMPARE(AddressOf(board.mFrames[74]), 0xE300);

    // Not kicked again, nothing more is written.
    mManager->USBStart();
    QCOMPARE(board.mFrames.size(), FRAMES_PER_CYCLE);
}

void tst_MeteringSources::readingsLandInTheirBlocks()
{
    cFakeBoardDevice board;
    mManager->SetDevice(&board);
    // Input read 0 is the preamp of channels 1-64, read 15 the gate gain
    // reduction of 65-128; monitor read 17 is the signal generator.
    board.mAnswers =
        CycleAnswers({{0, {{3, 0x1FFFFF}}}, {15, {{0, 0x7FFFFF}}}}, {{17, {{2, 0x800000}}}}, 2 * 88 + 17, 0x200000);
    mManager->KickerTick();

    for (UWORD method : {INPUT_1, INPUT_2, DSP, MONITOR})
    {
        mRecorder->Subscribe(*mDriver->GetMeteringSources(), method, false);
    }
    Enable(true);
    Tick();
    const QByteArray input1 = mRecorder->Received(INPUT_1).value(0);
    QCOMPARE(int(MeterWordAt(input1, 3 * 5)), 14);
    QCOMPARE(UWORD(MeterWordAt(input1, 3 * 5 + 1)), FLOOR_WORD);
    const QByteArray input2 = mRecorder->Received(INPUT_2).value(0);
    QCOMPARE(int(MeterWordAt(input2, 64 * 4 + 2)), 14);
    // Effect output word 1 of DSP 2, above the level range: full scale.
    const QByteArray dsp = mRecorder->Received(DSP).value(0);
    QCOMPARE(UWORD(MeterWordAt(dsp, 0)), FLOOR_WORD);
    QCOMPARE(int(MeterWordAt(dsp, 32 + 128 + 2 * 20 + 1)), 0);
    const QByteArray monitor = mRecorder->Received(MONITOR).value(0);
    QCOMPARE(int(MeterWordAt(monitor, 2 * 8)), 0);
    QCOMPARE(UWORD(MeterWordAt(monitor, 2 * 8 + 1)), FLOOR_WORD);
}

void tst_MeteringSources::rtaRecordsTakeSignalAndBandMeters()
{
    cFakeBoardDevice board;
    mManager->SetDevice(&board);
    cRecordingProcessor processor;
    mDriver->SetRTAMeterDataProcessor(&processor);
    // Meter 4h+j belongs to RTA channel h. Read 0 is the signal; reads 1 and 2
    // carry bands 0-7 interleaved; read 3+k carries band 8+14j+k.
    board.mAnswers = CycleAnswers({}, {{0, {{4, 0x1FFFFF}}},
                                       {2, {{1, 0x1FFFFF}}},
                                       {3, {{5, 0x1FFFFF}}},
                                       {13, {{7, 0x1FFFFF}}},
                                       {16, {{2, 0x1FFFFF}}}});
    mManager->KickerTick();
    Enable(true);
    Tick();

    QCOMPARE(processor.mCalls, 1);
    const sRTAMeterDataRaw& first = processor.mRecords[0];
    const sRTAMeterDataRaw& second = processor.mRecords[1];
    QCOMPARE(int(second.mLevels[0]), 14);
    QCOMPARE(int(first.mLevels[0]), -32767);
    QCOMPARE(int(first.mLevels[4 + 2 * 1 + 1]), 14);
    QCOMPARE(int(second.mLevels[12 + 14 * 1 + 0]), 14);
    QCOMPARE(int(second.mLevels[12 + 14 * 3 + 10]), 14);
    QCOMPARE(int(first.mLevels[12 + 14 * 2 + 13]), 14);
    int raised = 0;
    for (const sRTAMeterDataRaw& record : processor.mRecords)
    {
        for (GAIN level : record.mLevels)
        {
            raised += level == 14 ? 1 : 0;
        }
    }
    QCOMPARE(raised, 5);
}

void tst_MeteringSources::offlineHardwareStillReadsMeters()
{
    cFakeBoardDevice board;
    mManager->SetDevice(&board);
    mManager->SetHardwareOffline(true);
    QVERIFY(!mDriver->GetOffline());
    board.mAnswers = CycleAnswers({}, {});
    mManager->KickerTick();
    QCOMPARE(board.mFrames.size(), FRAMES_PER_CYCLE);
}

void tst_MeteringSources::refusedWritesAreTracedAndCycleCarriesOn()
{
    cTraceCapture traces;
    cFakeBoardDevice board;
    board.mRefuseWrites = true;
    mManager->SetDevice(&board);
    mManager->KickerTick();
    QCOMPARE(traces.CountErrors("Error Tx File"), FRAMES_PER_CYCLE);
    QCOMPARE(mDriver->GetAcquisitionStep(), cMeteringDriver::INPUT_STEP);
    QVERIFY(!mDriver->IsKicked());
}

void tst_MeteringSources::statusSetsAndReportsPoints()
{
    cMeteringSourcesGlobal global(*mStorage);
    mRouter->DeliverPending();
    mRecorder->Send(global, M_ALL_SET_CURRENT_STORE, QByteArray::fromHex("03070904"));
    mRecorder->Send(global, M_ALL_GET_CURRENT_STORE, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(global.GetMeterPoint(0), ULONG(7));
    QCOMPARE(global.GetMeterPoint(1), ULONG(9));
    QCOMPARE(global.GetMeterPoint(2), ULONG(4));
    QCOMPARE(mRecorder->Received(M_REPLY_OK), QVector<QByteArray>{QByteArray::fromHex("03070904")});
}

void tst_MeteringSources::versionOneStatusReplacesRetiredInputPoint()
{
    cMeteringSourcesGlobal global(*mStorage);
    mRecorder->Send(global, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, QByteArray::fromHex("010109"));
    mRouter->DeliverPending();
    QCOMPARE(global.GetMeterPoint(0), ULONG(2));
    QCOMPARE(global.GetMeterPoint(1), ULONG(9));
}

void tst_MeteringSources::versionTwoStatusLeavesAutoMicMixerPoint()
{
    cMeteringSourcesGlobal global(*mStorage);
    mRecorder->Send(global, M_ALL_SET_CURRENT_STORE, QByteArray::fromHex("02010a07"));
    mRouter->DeliverPending();
    QCOMPARE(global.GetMeterPoint(0), ULONG(1));
    QCOMPARE(global.GetMeterPoint(1), ULONG(10));
    QCOMPARE(global.GetMeterPoint(2), cMeteringSourcesGlobal::DEFAULT_AUTO_MIC_MIXER_METER_POINT);
}

void tst_MeteringSources::newerStatusIsRefused()
{
    cTraceCapture traces;
    cMeteringSourcesGlobal global(*mStorage);
    mRecorder->Send(global, M_ALL_SET_CURRENT_STORE, QByteArray::fromHex("04070904"));
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors("Metering sources global version mismatch"), 1);
    QCOMPARE(global.GetMeterPoint(0), cMeteringSourcesGlobal::DEFAULT_INPUT_METER_POINT);
}

// A truncated status must not set the first points and then read zeros for the rest.
void tst_MeteringSources::shortStatusChangesNothing()
{
    cTraceCapture traces;
    cMeteringSourcesGlobal global(*mStorage);
    mRecorder->Send(global, M_ALL_SET_CURRENT_STORE, QByteArray::fromHex("030709"));
    mRecorder->Send(global, 0x1001, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors("too short"), 2);
    QCOMPARE(global.GetMeterPoint(0), cMeteringSourcesGlobal::DEFAULT_INPUT_METER_POINT);
    QCOMPARE(global.GetMeterPoint(1), cMeteringSourcesGlobal::DEFAULT_MIX_METER_POINT);
    QCOMPARE(global.GetMeterPoint(2), cMeteringSourcesGlobal::DEFAULT_AUTO_MIC_MIXER_METER_POINT);
}

void tst_MeteringSources::unchangedStatusInformsNobody()
{
    cMeteringSourcesGlobal global(*mStorage);
    cMessageRecorder view("Meter Point View");
    for (UWORD method = 0x1000; method <= 0x1002; ++method)
    {
        view.Subscribe(global, method, false);
    }
    mRouter->DeliverPending();
    mRecorder->Send(global, M_ALL_SET_CURRENT_STORE, QByteArray::fromHex("03050f02"));
    mRouter->DeliverPending();
    QVERIFY(view.mReceived.isEmpty());
    mRecorder->Send(global, M_ALL_SET_CURRENT_STORE, QByteArray::fromHex("03050e02"));
    mRouter->DeliverPending();
    QCOMPARE(view.mReceived.size(), 1);
    QCOMPARE(view.Received(0x1001), QVector<QByteArray>{QByteArray::fromHex("0e")});
}

void tst_MeteringSources::parameterMethodAlwaysPassesOn()
{
    cMeteringSourcesGlobal global(*mStorage);
    cMessageRecorder view("Meter Point View");
    view.Subscribe(global, 0x1002, false);
    mRecorder->Subscribe(global, 0x1002, false);
    mRouter->DeliverPending();
    mRecorder->Send(global, 0x1002, QByteArray::fromHex("02"));
    mRouter->DeliverPending();
    QCOMPARE(global.GetMeterPoint(2), ULONG(2));
    QCOMPARE(view.Received(0x1002), QVector<QByteArray>{QByteArray::fromHex("02")});
    // The sender is not told its own value.
    QVERIFY(mRecorder->Received(0x1002).isEmpty());
}

void tst_MeteringSources::newSubscriberGetsCurrentPoint()
{
    cMeteringSourcesGlobal global(*mStorage);
    mRecorder->Subscribe(global, 0x1001, true);
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->Received(0x1001), QVector<QByteArray>{QByteArray(1, char(15))});
}

CZ_TEST_GUILESS_MAIN(tst_MeteringSources)
#include "tst_MeteringSources.moc"
