#include "ReridOdo/Core/FPGADelayUnit.h"
#include "ReridOdo/Core/FPGADynProc.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/FPGAMixProc.h"
#include "ReridOdo/Core/FPGAMonitorProc.h"
#include "ReridOdo/Core/USBManager.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <QSet>
#include <cmath>
#include <memory>

namespace
{
using sCommand = cUSBDriverFDSP::sFDSPCommand;

struct sWrite
{
    int mAddress;
    ULONG mValue;
};

// Every one-word command queued for the processor, oldest first.
QVector<sWrite> Writes(const cUSBDriverFDSP& driver, eFPGAProcessors processor, int from = 0)
{
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = driver.GetCommandBuffer(processor);
    QVector<sWrite> writes;
    for (int i = from; i < buffer.GetWriteIndex(); ++i)
    {
        writes.append({buffer.GetEntry(UWORD(i)).mAddress, buffer.GetEntry(UWORD(i)).mWords[0]});
    }
    return writes;
}

int Count(const cUSBDriverFDSP& driver, eFPGAProcessors processor)
{
    return driver.GetCommandBuffer(processor).TotalCommands();
}

const sCommand& Last(const cUSBDriverFDSP& driver, eFPGAProcessors processor)
{
    return driver.GetCommandBuffer(processor).GetLastCommand();
}
} // namespace

class tst_FPGAAudioProcessors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void biquadMarksItsStartAndClearsLowBits();
    void coefficientWordClearsLowBits();
    void constantsAsDoubleTruncateTowardZero_data();
    void constantsAsDoubleTruncateTowardZero();
    void mathsLookupEntries_data();
    void mathsLookupEntries();
    void flagWordKeepsEarlierBits();
    void flagOutsideTheShadowIsRefused_data();
    void flagOutsideTheShadowIsRefused();
    void inputChannelAddresses();
    void inputParameterListsFollowTheChannel();
    void mixCompressorListIsTheInputListMovedUp();
    void dynamicsUnitListCoversItsBlock();
    void monitorAddresses();
    void monitorUtilityCoefficientStaysInItsBlock();
    void inputSendSourcePoints_data();
    void inputSendSourcePoints();
    void directOutSourcePoint();
    void mixSendSourcePoints_data();
    void mixSendSourcePoints();
    void mixDirectOutCoefficient();
    void inputProcessorStartUpWritesItsConstantsInOrder();
    void inputProcessorFixedFiltersAreTheSpecifiedBiquads();
    void mixProcessorStartUpWritesItsConstantsInOrder();
    void dynamicsAndMonitorStartUp();
    void startUpLoadsMicroCodeAndProgram();
    void delayChannelAddresses_data();
    void delayChannelAddresses();
    void delayAmounts_data();
    void delayAmounts();
    void sdramInitWritesOneWord();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cUSBDriverFDSP> mDriver;
};

void tst_FPGAAudioProcessors::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mDriver = std::make_unique<cUSBDriverFDSP>(nullptr);
}

void tst_FPGAAudioProcessors::cleanup()
{
    mDriver.reset();
    mTraces.reset();
}

void tst_FPGAAudioProcessors::biquadMarksItsStartAndClearsLowBits()
{
    cFPGAMonitorProc monitor(mDriver.get());
    monitor.WriteOneBiquad(0x321, 0x7F, 0xFFFFFFFF, 0, 0x10, 0x0F);
    const sCommand& command = Last(*mDriver, FPGA_MONITOR_PROCESSOR);
    QCOMPARE(int(command.mAddress), 0x321);
    QCOMPARE(int(command.mCount), 5);
    const ULONG expected[] = {0x71, 0xFFFFFFF0, 0, 0x10, 0};
    for (int i = 0; i < 5; ++i)
    {
        QCOMPARE(command.mWords[i], expected[i]);
    }
}

void tst_FPGAAudioProcessors::coefficientWordClearsLowBits()
{
    cFPGAInputProc input(mDriver.get());
    input.WriteCoefficientMemory(660, 0x1234567F);
    QCOMPARE(int(Last(*mDriver, FPGA_INPUT_PROCESSOR).mAddress), 660);
    QCOMPARE(Last(*mDriver, FPGA_INPUT_PROCESSOR).mWords[0], ULONG(0x12345670));
    QCOMPARE(int(Last(*mDriver, FPGA_INPUT_PROCESSOR).mCount), 1);
}

void tst_FPGAAudioProcessors::constantsAsDoubleTruncateTowardZero_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<ULONG>("word");
    QTest::newRow("one") << 1.0 << ULONG(0x10000000);
    QTest::newRow("minus one") << -1.0 << ULONG(0xF0000000);
    QTest::newRow("half") << 0.5 << ULONG(0x08000000);
    QTest::newRow("four") << 4.0 << ULONG(0x40000000);
    QTest::newRow("tenth") << 0.1 << ULONG(26843545);
    QTest::newRow("minus tenth") << -0.1 << ULONG(-26843545);
}

void tst_FPGAAudioProcessors::constantsAsDoubleTruncateTowardZero()
{
    QFETCH(double, x);
    QFETCH(ULONG, word);
    cFPGAMonitorProc monitor(mDriver.get());
    monitor.WriteConstantsMemoryAsDouble(0x11, x);
    QCOMPARE(int(Last(*mDriver, FPGA_MONITOR_PROCESSOR).mAddress), 0xE011);
    QCOMPARE(Last(*mDriver, FPGA_MONITOR_PROCESSOR).mWords[0], word);
}

void tst_FPGAAudioProcessors::mathsLookupEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<ULONG>("value");
    QTest::newRow("0") << 0 << ULONG(0);
    QTest::newRow("1") << 1 << ULONG(0xB17210);
    QTest::newRow("16") << 16 << ULONG(0xB172170);
    QTest::newRow("31") << 31 << ULONG(0x157CD0E0);
}

void tst_FPGAAudioProcessors::mathsLookupEntries()
{
    QFETCH(int, entry);
    QFETCH(ULONG, value);
    QCOMPARE(cFPGAAudioProc::MathsLookupEntry(entry), value);
    cFPGADynProc dynamics(mDriver.get());
    const int before = Count(*mDriver, FPGA_DYNAMICS_PROCESSOR);
    dynamics.WriteMathsLookupTable();
    const QVector<sWrite> writes = Writes(*mDriver, FPGA_DYNAMICS_PROCESSOR, before);
    QCOMPARE(writes.size(), 32);
    QCOMPARE(writes[entry].mAddress, 0xE100 + entry);
    QCOMPARE(writes[entry].mValue, value);
}

void tst_FPGAAudioProcessors::flagWordKeepsEarlierBits()
{
    cFPGAInputProc input(mDriver.get());
    const int before = Count(*mDriver, FPGA_INPUT_PROCESSOR);
    input.SetFlagMemory(2, 3, true);
    input.SetFlagMemory(2, 0, false);
    input.SetFlagMemory(2, 31, true);
    const QVector<sWrite> writes = Writes(*mDriver, FPGA_INPUT_PROCESSOR, before);
    QCOMPARE(writes.size(), 3);
    QCOMPARE(writes[0].mAddress, 0xE082);
    QCOMPARE(writes[0].mValue, ULONG(8));
    QCOMPARE(writes[1].mValue, ULONG(8));
    QCOMPARE(writes[2].mValue, ULONG(0x80000008));
    QCOMPARE(input.GetFlagWord(2), ULONG(0x80000008));
    QCOMPARE(input.GetFlagWord(3), ULONG(0));
}

void tst_FPGAAudioProcessors::flagOutsideTheShadowIsRefused_data()
{
    QTest::addColumn<int>("processor");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("bit");
    QTest::newRow("input word 128") << 1 << 128 << 0;
    QTest::newRow("mix word 64") << 2 << 64 << 0;
    QTest::newRow("dynamics word 64") << 3 << 64 << 0;
    QTest::newRow("bit 32") << 1 << 0 << 32;
}

void tst_FPGAAudioProcessors::flagOutsideTheShadowIsRefused()
{
    QFETCH(int, processor);
    QFETCH(int, word);
    QFETCH(int, bit);
    cFPGAInputProc input(mDriver.get());
    cFPGAMixProc mix(mDriver.get());
    cFPGADynProc dynamics(mDriver.get());
    cFPGAAudioProc* procs[] = {nullptr, &input, &mix, &dynamics};
    const int before = Count(*mDriver, eFPGAProcessors(processor));
    procs[processor]->SetFlagMemory(UBYTE(word), ULONG(bit), true);
    QCOMPARE(Count(*mDriver, eFPGAProcessors(processor)), before);
    QCOMPARE(mTraces->CountErrors("Bad flag"), 1);
}

void tst_FPGAAudioProcessors::inputChannelAddresses()
{
    cFPGAInputProc input(mDriver.get());
    QCOMPARE(int(input.GetHPFCoeffBase(5)), 660);
    QCOMPARE(int(input.GetDirectOutTrimAddress(5)), 760);
    QCOMPARE(int(input.GetPhaseAlignmentCoefficientAddress(2)), 256);
    QCOMPARE(int(input.GetStereoImageInputCoeffAddress(2)), 256);
    QCOMPARE(int(input.GetStereoImageStereoContributionCoeffAddress(2)), 257);
    QCOMPARE(int(input.GetInputTrimCoefficientAddress(2)), 259);
    QCOMPARE(int(input.GetLPFCoeffBase(127)), 127 * 128 + 30);
    QCOMPARE(int(input.GetGateSideChainPEQAddress(1)), 128 + 35);
    QCOMPARE(int(input.GetInsertReturn1ParameterAddress(1)), 128 + 61);
    QCOMPARE(int(input.GetInsertBypass1ParameterAddress(1)), 128 + 62);
    QCOMPARE(int(input.GetCompSideChainPEQAddress(1)), 128 + 63);
    QCOMPARE(int(input.GetPEQCoeffBase(1)), 128 + 96);
    QCOMPARE(int(input.GetInsertSend1ParamaterAddress(1)), 128 + 116);
    QCOMPARE(int(input.GetInsertReturn2ParameterAddress(1)), 128 + 117);
    QCOMPARE(int(input.GetInsertBypass2ParameterAddress(1)), 128 + 118);
    QCOMPARE(int(input.GetInsertSend2ParamaterAddress(1)), 128 + 119);
}

void tst_FPGAAudioProcessors::inputParameterListsFollowTheChannel()
{
    cFPGAInputProc input(mDriver.get());
    const sPreAmpModelAddressList& preamp = input.GetPreAmpModelParameterList(3);
    QCOMPARE(int(preamp.mAddress[0]), 384 + 0x04);
    QCOMPARE(int(preamp.mAddress[1]), 384 + 0x08);
    QCOMPARE(int(preamp.mAddress[15]), 384 + 0x13);
    const sGateParamAddressList& gate = input.GetGateParameterList(3);
    QCOMPARE(int(gate.mAddress[0]), 384 + 0x30);
    QCOMPARE(int(gate.mAddress[14]), 384 + 0x3C);
    const sCompressorParamAddressList& comp = input.GetCompParameterList(3);
    QCOMPARE(int(comp.mAddress[0]), 384 + 0x49);
    QCOMPARE(int(comp.mAddress[19]), 384 + 0x51);
    // The flag word number is the same for every channel.
    QCOMPARE(int(comp.mAddress[20]), 7);
    QCOMPARE(int(comp.mAddress[23]), 384 + 0x58);
    const UBYTE flags[] = {2, 3, 5, 4, 6, 0, 1};
    for (int i = 0; i < 7; ++i)
    {
        QCOMPARE(input.GetInputFlagAddressList().mFlagWord[i], flags[i]);
    }
}

void tst_FPGAAudioProcessors::mixCompressorListIsTheInputListMovedUp()
{
    cFPGAInputProc input(mDriver.get());
    cFPGAMixProc mix(mDriver.get());
    for (int i = 0; i < sCompressorParamAddressList::NUMBER_OF_ENTRIES; ++i)
    {
        const int inputEntry = input.GetCompParameterList(0).mAddress[i];
        const int mixEntry = mix.GetCompParameterList(2).mAddress[i];
        if (i == 20)
        {
            QCOMPARE(mixEntry, 2);
        }
        else
        {
            QCOMPARE(mixEntry, 512 + inputEntry + 0x66);
            // Each lies among the bus's compressor parameters.
            QVERIFY(mixEntry >= mix.GetCompParameterBase(2) && mixEntry <= 512 + 197);
        }
    }
    QCOMPARE(int(mix.GetMixFlagAddressList().mFlagWord[0]), 0);
    QCOMPARE(int(mix.GetMixFlagAddressList().mFlagWord[1]), 1);
    QCOMPARE(int(mix.GetGEQCoeffBase(1)), 256 + 23);
    QCOMPARE(int(mix.GetGEQDryBypassParamAddress(1)), 256 + 163);
    QCOMPARE(int(mix.GetInsertSendParameterAddress(1)), 256 + 198);
}

void tst_FPGAAudioProcessors::dynamicsUnitListCoversItsBlock()
{
    cFPGADynProc dynamics(mDriver.get());
    const sZareloParameterList& list = dynamics.GetZareloParameterList(1);
    QCOMPARE(int(list.mAddress[0]), 256 + 104);
    QCOMPARE(int(list.mAddress[11]), 256 + 159);
    QCOMPARE(int(list.mAddress[12]), 256 + 165);
    QCOMPARE(int(list.mAddress[16]), 256 + 197);
    QCOMPARE(int(list.mAddress[25]), 256 + 242);
    QCOMPARE(int(list.mAddress[26]), 256 + 0);
    QCOMPARE(int(list.mAddress[129]), 256 + 103);
    QCOMPARE(int(list.mAddress[130]), 256 + 189);
    QCOMPARE(int(list.mAddress[138]), 256 + 164);
    QCOMPARE(int(list.mAddress[142]), 256 + 186);
    QSet<int> seen;
    for (int i = 0; i < sZareloParameterList::NUMBER_OF_ENTRIES; ++i)
    {
        QVERIFY(list.mAddress[i] >= 256 && list.mAddress[i] < 512);
        seen.insert(list.mAddress[i]);
    }
    QCOMPARE(seen.size(), sZareloParameterList::NUMBER_OF_ENTRIES);
    QCOMPARE(int(dynamics.GetChannelBaseAddress(63)), 63 * 256);
}

void tst_FPGAAudioProcessors::monitorAddresses()
{
    cFPGAMonitorProc monitor(mDriver.get());
    QCOMPARE(int(monitor.GetRTABandCoefBaseAddress(1, 3)), 256 + 15);
    QCOMPARE(int(monitor.GetGTTCounterOffsetParamAddress(2)), 512 + 82);
    QCOMPARE(int(monitor.GetTalkbackHPFCoefBaseAddress(2)), 512 + 95);
    QCOMPARE(int(monitor.GetTalkbackTrimParamAddress(2)), 512 + 100);
    QCOMPARE(int(monitor.GetPaflExtInTrimParamAddress(2)), 512 + 104);
    const sSigGenParameterList& sigGen = monitor.GetSigGenParameterList(7);
    const int offsets[] = {0x50, 0x51, 0x53, 0x55, 0x5A, 0x54};
    for (int i = 0; i < sSigGenParameterList::NUMBER_OF_ENTRIES; ++i)
    {
        QCOMPARE(int(sigGen.mAddress[i]), 7 * 256 + offsets[i]);
    }
    QCOMPARE(int(sigGen.mAddress[sSigGenParameterList::NOISE_GAIN]), 7 * 256 + 0x54);
}

void tst_FPGAAudioProcessors::monitorUtilityCoefficientStaysInItsBlock()
{
    cFPGAMonitorProc monitor(mDriver.get());
    const int before = Count(*mDriver, FPGA_MONITOR_PROCESSOR);
    monitor.SetMonitorPFLUtilityCoef(1, 10, 0x1234567F);
    QCOMPARE(int(Last(*mDriver, FPGA_MONITOR_PROCESSOR).mAddress), 266);
    QCOMPARE(Last(*mDriver, FPGA_MONITOR_PROCESSOR).mWords[0], ULONG(0x12345670));
    monitor.SetMonitorPFLUtilityCoef(8, 0, 1);
    monitor.SetMonitorPFLUtilityCoef(0, 256, 1);
    QCOMPARE(Count(*mDriver, FPGA_MONITOR_PROCESSOR), before + 1);
    QCOMPARE(mTraces->CountErrors("Monitor coefficient out of range"), 2);
    // Neither flags nor a lookup table on this processor.
    monitor.SetFlagMemory(0, 1, true);
    monitor.WriteMathsLookupTable();
    QCOMPARE(Count(*mDriver, FPGA_MONITOR_PROCESSOR), before + 1);
}

void tst_FPGAAudioProcessors::inputSendSourcePoints_data()
{
    QTest::addColumn<int>("send");
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("written");
    QTest::addColumn<ULONG>("code");
    QTest::addColumn<QString>("error");
    const ULONG codes[] = {0x60, 0xB0, 0x3E0, 0x3F0, 0x410, 0x6B0, 0x6E0, 0x10};
    for (int point = 0; point < 8; ++point)
    {
        QTest::addRow("send 1 point %d", point) << 1 << point << true << codes[point] << QString();
    }
    QTest::newRow("unknown point") << 2 << 8 << true << ULONG(0) << QString("Unknown Mix Send Source - Send 2");
    // Send 4 would land on the constants after the send words.
    QTest::newRow("send 4") << 4 << 0 << false << ULONG(0) << QString("Unknown Mix Send Source - Send 4");
}

void tst_FPGAAudioProcessors::inputSendSourcePoints()
{
    QFETCH(int, send);
    QFETCH(int, point);
    QFETCH(bool, written);
    QFETCH(ULONG, code);
    QFETCH(QString, error);
    cFPGAInputProc input(mDriver.get());
    const int before = Count(*mDriver, FPGA_INPUT_PROCESSOR);
    input.SetMixSendSourcePoint(UBYTE(send), eInputChannelSourcePoint(point));
    QCOMPARE(Count(*mDriver, FPGA_INPUT_PROCESSOR), before + (written ? 1 : 0));
    if (written)
    {
        QCOMPARE(int(Last(*mDriver, FPGA_INPUT_PROCESSOR).mAddress), 0xE000 + 0x3B + send);
        QCOMPARE(Last(*mDriver, FPGA_INPUT_PROCESSOR).mWords[0], code);
    }
    QCOMPARE(mTraces->Errors().size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
    {
        QCOMPARE(mTraces->CountErrors(error), 1);
    }
}

void tst_FPGAAudioProcessors::directOutSourcePoint()
{
    cFPGAInputProc input(mDriver.get());
    input.SetDirectOutSourcePoint(INPUT_SOURCE_POST_COMP);
    QCOMPARE(int(Last(*mDriver, FPGA_INPUT_PROCESSOR).mAddress), 0xE03A);
    QCOMPARE(Last(*mDriver, FPGA_INPUT_PROCESSOR).mWords[0], ULONG(0x6B0));
    input.SetDirectOutSourcePoint(eInputChannelSourcePoint(9));
    QCOMPARE(int(Last(*mDriver, FPGA_INPUT_PROCESSOR).mAddress), 0xE03A);
    QCOMPARE(Last(*mDriver, FPGA_INPUT_PROCESSOR).mWords[0], ULONG(0));
    QCOMPARE(mTraces->CountErrors("Unknown Direct Output Source"), 1);
}

void tst_FPGAAudioProcessors::mixSendSourcePoints_data()
{
    QTest::addColumn<int>("send");
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("written");
    QTest::addColumn<ULONG>("code");
    QTest::addColumn<QString>("error");
    const ULONG codes[] = {0x40, 0x50, 0x170, 0x820, 0x990, 0x10};
    for (int point = 0; point < 6; ++point)
    {
        QTest::addRow("send 3 point %d", point) << 3 << point << true << codes[point] << QString();
    }
    QTest::newRow("unknown point") << 1 << 6 << true << ULONG(0) << QString("Unknown Mix Send Source - SendPoint 1");
    // Send 4 would overwrite constants word 0x16.
    QTest::newRow("send 4") << 4 << 0 << false << ULONG(0) << QString("Unknown Mix Send Source - SendPoint 4");
}

void tst_FPGAAudioProcessors::mixSendSourcePoints()
{
    QFETCH(int, send);
    QFETCH(int, point);
    QFETCH(bool, written);
    QFETCH(ULONG, code);
    QFETCH(QString, error);
    cFPGAMixProc mix(mDriver.get());
    const int before = Count(*mDriver, FPGA_MIX_PROCESSOR);
    mix.SetMixSendSourcePoint(UBYTE(send), eMixChannelSourcePoint(point));
    QCOMPARE(Count(*mDriver, FPGA_MIX_PROCESSOR), before + (written ? 1 : 0));
    if (written)
    {
        QCOMPARE(int(Last(*mDriver, FPGA_MIX_PROCESSOR).mAddress), 0xE000 + 0x12 + send);
        QCOMPARE(Last(*mDriver, FPGA_MIX_PROCESSOR).mWords[0], code);
    }
    QCOMPARE(mTraces->Errors().size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
    {
        QCOMPARE(mTraces->CountErrors(error), 1);
    }
}

void tst_FPGAAudioProcessors::mixDirectOutCoefficient()
{
    cFPGAMixProc mix(mDriver.get());
    mix.SetMixDirectOutCoefficient(3, 0x100000FF);
    QCOMPARE(int(Last(*mDriver, FPGA_MIX_PROCESSOR).mAddress), 3 * 256 + 199);
    QCOMPARE(Last(*mDriver, FPGA_MIX_PROCESSOR).mWords[0], ULONG(0x100000F0));
    const int before = Count(*mDriver, FPGA_MIX_PROCESSOR);
    mix.SetMixDirectOutCoefficient(64, 1);
    QCOMPARE(Count(*mDriver, FPGA_MIX_PROCESSOR), before);
    QCOMPARE(mTraces->CountErrors("Mix bus 64 out of range"), 1);
}

void tst_FPGAAudioProcessors::inputProcessorStartUpWritesItsConstantsInOrder()
{
    cFPGAInputProc input(mDriver.get());
    const QVector<sWrite> writes = Writes(*mDriver, FPGA_INPUT_PROCESSOR);
    // 13 leading constants, two filters, the lookup table, four sends and 26 more.
    QCOMPARE(writes.size(), 13 + 10 + 32 + 4 + 26);
    QCOMPARE(writes[0].mAddress, 0xE000);
    QCOMPARE(writes[0].mValue, ULONG(0x10000000));
    QCOMPARE(writes[12].mAddress, 0xE037);
    QCOMPARE(writes[12].mValue, ULONG(0xB17217));
    for (int i = 0; i < 10; ++i)
    {
        QCOMPARE(writes[13 + i].mAddress, 0xE019 + i);
    }
    for (int i = 0; i < 32; ++i)
    {
        QCOMPARE(writes[23 + i].mAddress, 0xE100 + i);
    }
    const ULONG sends[] = {0x60, 0x3F0, 0x410, 0x10};
    for (int i = 0; i < 4; ++i)
    {
        QCOMPARE(writes[55 + i].mAddress, 0xE03B + i);
        QCOMPARE(writes[55 + i].mValue, sends[i]);
    }
    QCOMPARE(writes[59].mAddress, 0xE003);
    QCOMPARE(writes[59].mValue, ULONG(0x8000000));
    QCOMPARE(writes.last().mAddress, 0xE018);
    QCOMPARE(writes.last().mValue, ULONG(0x8802392));
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_FPGAAudioProcessors::inputProcessorFixedFiltersAreTheSpecifiedBiquads()
{
    cFPGAInputProc input(mDriver.get());
    const QVector<sWrite> writes = Writes(*mDriver, FPGA_INPUT_PROCESSOR);
    auto coefficient = [&](int word)
    {
        for (const sWrite& write : writes)
        {
            if (write.mAddress == 0xE000 + word)
            {
                return double(SLONG(write.mValue) - 8) / 268435456.0;
            }
        }
        return 1000.0;
    };
    // Second-order Butterworth sections at 96 kHz: the feed-forward part of a
    // high-pass is b0 (1, -2, 1), of a low-pass b0 (1, 2, 1).
    const double pi = 3.14159265358979;
    const double kHigh = std::tan(pi * 150.1 / 96000.0);
    const double hpfB0 = 1.0 / (1.0 + kHigh * std::sqrt(2.0) + kHigh * kHigh);
    QVERIFY(std::abs(coefficient(0x1B) - hpfB0) < 1e-4);
    QCOMPARE(coefficient(0x19), coefficient(0x1B));
    QVERIFY(std::abs(coefficient(0x1A) + 2 * coefficient(0x1B)) < 1e-7);
    const double kLow = std::tan(pi * 20000.7 / 96000.0);
    const double lpfB0 = kLow * kLow / (1.0 + kLow * std::sqrt(2.0) + kLow * kLow);
    QVERIFY(std::abs(coefficient(0x20) - lpfB0) < 1e-4);
    QCOMPARE(coefficient(0x1E), coefficient(0x20));
    QVERIFY(std::abs(coefficient(0x1F) - 2 * coefficient(0x20)) < 1e-7);
    // The feedback pair of the high-pass: |a1| near 2, a2 near 1.
    QVERIFY(std::abs(std::abs(coefficient(0x1D)) - 2.0) < 0.05);
    QVERIFY(std::abs(std::abs(coefficient(0x1C)) - 1.0) < 0.05);
}

void tst_FPGAAudioProcessors::mixProcessorStartUpWritesItsConstantsInOrder()
{
    cFPGAMixProc mix(mDriver.get());
    const QVector<sWrite> writes = Writes(*mDriver, FPGA_MIX_PROCESSOR);
    QCOMPARE(writes.size(), 6 + 32 + 2 + 4 + 11);
    QCOMPARE(writes[5].mAddress, 0xE011);
    QCOMPARE(writes[5].mValue, ULONG(0x40000000));
    QCOMPARE(writes[6].mAddress, 0xE100);
    QCOMPARE(writes[38].mAddress, 0xE016);
    QCOMPARE(writes[38].mValue, ULONG(0x100000));
    const ULONG sends[] = {0x40, 0x50, 0x990, 0x10};
    for (int i = 0; i < 4; ++i)
    {
        QCOMPARE(writes[40 + i].mAddress, 0xE012 + i);
        QCOMPARE(writes[40 + i].mValue, sends[i]);
    }
    QCOMPARE(writes.last().mAddress, 0xE010);
    QCOMPARE(writes.last().mValue, ULONG(0x2162860));
}

void tst_FPGAAudioProcessors::dynamicsAndMonitorStartUp()
{
    cFPGADynProc dynamics(mDriver.get());
    cFPGAMonitorProc monitor(mDriver.get());
    const QVector<sWrite> dyn = Writes(*mDriver, FPGA_DYNAMICS_PROCESSOR);
    QCOMPARE(dyn.size(), 24 + 32);
    QCOMPARE(dyn[9].mAddress, 0xE012);
    QCOMPARE(dyn[9].mValue, ULONG(0x13FF));
    QCOMPARE(dyn[23].mAddress, 0xE009);
    QCOMPARE(dyn[23].mValue, ULONG(0x30));
    QCOMPARE(dyn[24].mAddress, 0xE100);
    QCOMPARE(dyn.last().mValue, ULONG(0x157CD0E0));
    const QVector<sWrite> mon = Writes(*mDriver, FPGA_MONITOR_PROCESSOR);
    QCOMPARE(mon.size(), 10);
    QCOMPARE(mon[0].mAddress, 0xE000);
    QCOMPARE(mon[0].mValue, ULONG(0x40000000));
    QCOMPARE(mon[3].mAddress, 0xE001);
    QCOMPARE(mon[3].mValue, ULONG(0xC0000000));
    QCOMPARE(mon[9].mAddress, 0xE006);
    QCOMPARE(mon[9].mValue, ULONG(0x200));
}

void tst_FPGAAudioProcessors::startUpLoadsMicroCodeAndProgram()
{
    cUSBManager manager("/dev/test", "x");
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    manager.SetDevice(&device);
    cUSBDriverFDSP driver(&manager);
    cFPGAMonitorProc monitor(&driver);
    const QByteArray sent = device.data();
    // The microcode frame, then 512 words in six frames of 84 and one of 8.
    QCOMPARE(sent.size(), 66 + 6 * (6 * 84 + 14) + (6 * 8 + 14));
    QCOMPARE(UBYTE(sent[10]), UBYTE(0xC5));
    QCOMPARE(UBYTE(sent[66 + 10]), UBYTE(0xD5));
    QCOMPARE(sent.mid(66 + 12, 2), QByteArray::fromHex("8000"));
}

void tst_FPGAAudioProcessors::delayChannelAddresses_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("address");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("159") << 159 << 159;
    QTest::newRow("160") << 160 << 192;
    QTest::newRow("191") << 191 << 223;
    QTest::newRow("192") << 192 << 256;
    QTest::newRow("255") << 255 << 256;
}

void tst_FPGAAudioProcessors::delayChannelAddresses()
{
    QFETCH(int, channel);
    QFETCH(int, address);
    QCOMPARE(int(cFPGADelayUnit::GetChannelAddress(UBYTE(channel))), address);
}

void tst_FPGAAudioProcessors::delayAmounts_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<ULONG>("amount");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("error");
    QTest::newRow("remapped channel") << 170 << ULONG(40000) << 202 << QString();
    QTest::newRow("input over its bank") << 100 << ULONG(40000) << -1 << QString("Delay value too high");
    QTest::newRow("input bank maximum") << 127 << ULONG(32767) << 127 << QString();
    QTest::newRow("bank 2 maximum") << 128 << ULONG(65535) << 128 << QString();
    QTest::newRow("bank 3 over") << 191 << ULONG(65536) << -1 << QString("Delay value too high");
    QTest::newRow("channel 192") << 192 << ULONG(1) << -1 << QString("ChannelNumber out of range");
    // A wide channel number must not wrap onto a valid one.
    QTest::newRow("channel 256") << 256 << ULONG(1) << -1 << QString("ChannelNumber out of range");
}

void tst_FPGAAudioProcessors::delayAmounts()
{
    QFETCH(int, channel);
    QFETCH(ULONG, amount);
    QFETCH(int, address);
    QFETCH(QString, error);
    cFPGADelayUnit delay(mDriver.get());
    delay.WriteDelayAmount(UWORD(channel), amount);
    if (address < 0)
    {
        QCOMPARE(Count(*mDriver, FPGA_DELAY_UNIT), 0);
        QCOMPARE(mTraces->CountErrors(error), 1);
        return;
    }
    QCOMPARE(Count(*mDriver, FPGA_DELAY_UNIT), 1);
    QCOMPARE(int(Last(*mDriver, FPGA_DELAY_UNIT).mAddress), address);
    QCOMPARE(Last(*mDriver, FPGA_DELAY_UNIT).mWords[0], amount);
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_FPGAAudioProcessors::sdramInitWritesOneWord()
{
    cFPGADelayUnit delay(mDriver.get());
    // Not configured at construction.
    QCOMPARE(Count(*mDriver, FPGA_DELAY_UNIT), 0);
    delay.StartSDRAMInitSequence();
    QCOMPARE(Count(*mDriver, FPGA_DELAY_UNIT), 1);
    QCOMPARE(int(Last(*mDriver, FPGA_DELAY_UNIT).mAddress), 0xE000);
    QCOMPARE(Last(*mDriver, FPGA_DELAY_UNIT).mWords[0], ULONG(0));
}

CZ_TEST_GUILESS_MAIN(tst_FPGAAudioProcessors)
#include "tst_FPGAAudioProcessors.moc"
