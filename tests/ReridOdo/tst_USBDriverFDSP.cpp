#include "ReridOdo/Core/USBDriverFDSP.h"
#include "ReridOdo/Core/USBManager.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <vector>

namespace
{
using cBuffer = cUSBDriverFDSP::cFDSPCommandBuffer;

// Records what is written and answers reads from a queue of canned replies,
// as the board answers a read-back request.
class cBoardDevice : public QIODevice
{
public:
    cBoardDevice() { open(QIODevice::ReadWrite | QIODevice::Unbuffered); }
    QList<QByteArray> mWritten;
    QList<QByteArray> mReplies;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (mReplies.isEmpty())
        {
            return 0;
        }
        const QByteArray reply = mReplies.takeFirst().left(int(maxSize));
        memcpy(data, reply.constData(), size_t(reply.size()));
        return reply.size();
    }
    qint64 writeData(const char* data, qint64 size) override
    {
        mWritten.append(QByteArray(data, int(size)));
        return size;
    }
};

unsigned long long ProgramWord(int i)
{
    return (0xA0000000000ULL + (unsigned long long)(i)*0x10203ULL) & 0xFFFFFFFFFFFFULL;
}

QByteArray ReadBackReply(const std::vector<unsigned long long>& code, int first, int count)
{
    QByteArray reply(9 * count + 2, '\0');
    for (int k = 0; k < count; ++k)
    {
        for (int b = 0; b < 6; ++b)
        {
            reply[5 + 9 * k + b] = char((code[size_t(first + k)] >> (40 - 8 * b)) & 0xFF);
        }
    }
    return reply;
}
} // namespace

class tst_USBDriverFDSP : public QObject
{
    Q_OBJECT

private slots:
    void buffersHaveTheProcessorsCapacities_data();
    void buffersHaveTheProcessorsCapacities();
    void fiveWordCommandKeepsItsWordsWhenTheNextSlotIsWritten();
    void commandPastTheCapacityOverwritesTheFirstEntry();
    void totalCommandsCountsAcrossTheWrap_data();
    void totalCommandsCountsAcrossTheWrap();
    void offlineDriverDropsCommands();
    void malformedCommandsAreRefused_data();
    void malformedCommandsAreRefused();
    void registersWithPriority16AndNoKick();
    void mixerMicroCodeFrameIsSentByteForByte();
    void audioMicroCodeFrameCarriesTheProcessorByte_data();
    void audioMicroCodeFrameCarriesTheProcessorByte();
    void audioMicroCodeForOtherProcessorsIsRefused_data();
    void audioMicroCodeForOtherProcessorsIsRefused();
    void mixerProgramIsSentInThirteenFrames();
    void delayProgramSecondBlockStartsAtItsAddress();
    void programLoadRefusesBadArguments();
    void shortWriteIsTraced();
    void readBackMatchesTheProgram();
    void readBackReportsAMismatch();
    void readBackIsOnlyForTheDelayUnit();
    void readBackWithoutDeviceSucceeds();
    void retiringTakesOneTransactionPerBuffer();
    void retiringTheSecondDelayBlockIsRefused();
    void idleDisabledDriverGoesOffline();

private:
    static QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }
};

void tst_USBDriverFDSP::buffersHaveTheProcessorsCapacities_data()
{
    QTest::addColumn<int>("processor");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("programWords");
    QTest::newRow("mixer") << 0 << 32768 << 1024;
    QTest::newRow("input") << 1 << 32768 << 512;
    QTest::newRow("mix") << 2 << 16384 << 512;
    QTest::newRow("dynamics") << 3 << 32768 << 512;
    QTest::newRow("delay") << 4 << 512 << 1472;
    QTest::newRow("delay second block") << 5 << 512 << 64;
    QTest::newRow("monitor") << 6 << 16384 << 512;
}

void tst_USBDriverFDSP::buffersHaveTheProcessorsCapacities()
{
    QFETCH(int, processor);
    QFETCH(int, capacity);
    QFETCH(int, programWords);
    cUSBDriverFDSP driver(nullptr);
    const cBuffer& buffer = driver.GetCommandBuffer(eFPGAProcessors(processor));
    QCOMPARE(int(buffer.GetCapacity()), capacity);
    QCOMPARE(int(buffer.GetProcessor()), processor);
    QVERIFY(!buffer.BufferNotEmpty());
    QCOMPARE(int(cUSBDriverFDSP::GetProgramSize(eFPGAProcessors(processor))), programWords);
}

void tst_USBDriverFDSP::fiveWordCommandKeepsItsWordsWhenTheNextSlotIsWritten()
{
    cUSBDriverFDSP driver(nullptr);
    const ULONG five[] = {1, 2, 3, 4, 5};
    const ULONG six[] = {11, 12, 13, 14, 15, 16};
    driver.SetDSPCommand(FPGA_MONITOR_PROCESSOR, 0x123, five, 5);
    driver.SetDSPCommand(FPGA_MONITOR_PROCESSOR, 0x456, six, 6);

    const cBuffer& buffer = driver.GetCommandBuffer(FPGA_MONITOR_PROCESSOR);
    QCOMPARE(int(buffer.GetWriteIndex()), 2);
    QCOMPARE(int(buffer.TotalCommands()), 2);
    const cUSBDriverFDSP::sFDSPCommand& first = buffer.GetEntry(0);
    QCOMPARE(int(first.mAddress), 0x123);
    QCOMPARE(int(first.mCount), 5);
    for (int i = 0; i < 5; ++i)
    {
        QCOMPARE(first.mWords[i], five[i]);
    }
    const cUSBDriverFDSP::sFDSPCommand& second = buffer.GetEntry(1);
    QCOMPARE(int(second.mAddress), 0x456);
    QCOMPARE(int(second.mCount), 6);
    QCOMPARE(second.mWords[5], ULONG(16));
    QCOMPARE(int(driver.GetCommandBuffer(FPGA_INPUT_PROCESSOR).TotalCommands()), 0);
}

void tst_USBDriverFDSP::commandPastTheCapacityOverwritesTheFirstEntry()
{
    cUSBDriverFDSP driver(nullptr);
    for (ULONG i = 0; i <= 32768; ++i)
    {
        driver.SetDSPCommand(FPGA_INPUT_PROCESSOR, UWORD(i), &i, 1);
    }
    const cBuffer& buffer = driver.GetCommandBuffer(FPGA_INPUT_PROCESSOR);
    QCOMPARE(int(buffer.GetWriteIndex()), 1);
    QCOMPARE(int(buffer.GetReadIndex()), 0);
    QCOMPARE(buffer.GetEntry(0).mWords[0], ULONG(32768));
    QCOMPARE(buffer.GetEntry(1).mWords[0], ULONG(1));
    // The overwritten ring looks as if it held one command.
    QCOMPARE(int(buffer.TotalCommands()), 1);
}

void tst_USBDriverFDSP::totalCommandsCountsAcrossTheWrap_data()
{
    QTest::addColumn<int>("writeIndex");
    QTest::addColumn<int>("readIndex");
    QTest::addColumn<int>("total");
    QTest::newRow("wrapped") << 3 << 32766 << 5;
    QTest::newRow("equal is empty") << 700 << 700 << 0;
    QTest::newRow("ahead") << 10 << 4 << 6;
    QTest::newRow("full but one") << 32767 << 0 << 32767;
}

void tst_USBDriverFDSP::totalCommandsCountsAcrossTheWrap()
{
    QFETCH(int, writeIndex);
    QFETCH(int, readIndex);
    QFETCH(int, total);
    cBuffer buffer(FPGA_INPUT_PROCESSOR, 32768);
    buffer.SetIndices(UWORD(writeIndex), UWORD(readIndex));
    QCOMPARE(int(buffer.TotalCommands()), total);
    QCOMPARE(buffer.BufferNotEmpty(), total != 0);
}

void tst_USBDriverFDSP::offlineDriverDropsCommands()
{
    cUSBDriverFDSP driver(nullptr);
    const ULONG word = 7;
    driver.SetOffline(true);
    QVERIFY(!driver.IsEnabled());
    driver.SetDSPCommand(FPGA_MIX_PROCESSOR, 1, &word, 1);
    QCOMPARE(int(driver.GetCommandBuffer(FPGA_MIX_PROCESSOR).TotalCommands()), 0);

    driver.SetOffline(false);
    QVERIFY(driver.IsEnabled());
    QVERIFY(!driver.GetOffline());
    driver.SetDSPCommand(FPGA_MIX_PROCESSOR, 1, &word, 1);
    QCOMPARE(int(driver.GetCommandBuffer(FPGA_MIX_PROCESSOR).TotalCommands()), 1);
}

void tst_USBDriverFDSP::malformedCommandsAreRefused_data()
{
    QTest::addColumn<int>("processor");
    QTest::addColumn<int>("count");
    QTest::newRow("no words") << 1 << 0;
    QTest::newRow("seven words") << 1 << 7;
    QTest::newRow("processor 7") << 7 << 1;
    QTest::newRow("negative processor") << -1 << 1;
}

void tst_USBDriverFDSP::malformedCommandsAreRefused()
{
    QFETCH(int, processor);
    QFETCH(int, count);
    cTraceCapture traces;
    cUSBDriverFDSP driver(nullptr);
    const ULONG words[8] = {};
    driver.SetDSPCommand(eFPGAProcessors(processor), 0, words, UBYTE(count));
    QCOMPARE(traces.CountErrors("Bad FPGA DSP command"), 1);
    for (int p = 0; p < NUMBER_OF_FPGA_PROCESSORS; ++p)
    {
        QCOMPARE(int(driver.GetCommandBuffer(eFPGAProcessors(p)).TotalCommands()), 0);
    }
}

void tst_USBDriverFDSP::registersWithPriority16AndNoKick()
{
    cUSBManager manager("/dev/test", "x");
    {
        cUSBDriverFDSP driver(&manager);
        QCOMPARE(manager.GetDriverCount(), 1);
        QCOMPARE(manager.GetDriverEntry(0).mDriver, static_cast<cUSBDriverBase*>(&driver));
        QCOMPARE(int(manager.GetDriverEntry(0).mPriority), 16);
        QCOMPARE(int(manager.GetDriverEntry(0).mKickPeriod), 0);
    }
    QCOMPARE(manager.GetDriverCount(), 0);
}

void tst_USBDriverFDSP::mixerMicroCodeFrameIsSentByteForByte()
{
    cUSBManager manager("/dev/test", "x");
    cBoardDevice device;
    manager.SetDevice(&device);
    cUSBDriverFDSP driver(&manager);
    driver.WriteMixerMicroCode();
    QCOMPARE(device.mWritten.size(), 1);
    QCOMPARE(device.mWritten[0], Hex("001302000000095F01000100C0000308091207"));
}

void tst_USBDriverFDSP::audioMicroCodeFrameCarriesTheProcessorByte_data()
{
    QTest::addColumn<int>("processor");
    QTest::addColumn<int>("code");
    QTest::newRow("input") << 1 << 0x65;
    QTest::newRow("mix") << 2 << 0x85;
    QTest::newRow("dynamics") << 3 << 0xA5;
    QTest::newRow("monitor") << 6 << 0xC5;
}

void tst_USBDriverFDSP::audioMicroCodeFrameCarriesTheProcessorByte()
{
    QFETCH(int, processor);
    QFETCH(int, code);
    cUSBManager manager("/dev/test", "x");
    cBoardDevice device;
    manager.SetDevice(&device);
    cUSBDriverFDSP driver(&manager);
    driver.WriteAudioProcessorMicroCode(eFPGAProcessors(processor));
    QCOMPARE(device.mWritten.size(), 1);
    QByteArray expected = Hex("004202000000385F0100") + char(code) + Hex("00C0000000020F0807740B2010302100010000000F") +
                          QByteArray(9, '\0') + Hex("47008001") + QByteArray(20, '\0') + Hex("0E");
    QCOMPARE(expected.size(), 66);
    QCOMPARE(device.mWritten[0], expected);
}

void tst_USBDriverFDSP::audioMicroCodeForOtherProcessorsIsRefused_data()
{
    QTest::addColumn<int>("processor");
    QTest::newRow("mixer") << 0;
    QTest::newRow("delay") << 4;
    QTest::newRow("delay second block") << 5;
    QTest::newRow("past the last") << 7;
}

void tst_USBDriverFDSP::audioMicroCodeForOtherProcessorsIsRefused()
{
    QFETCH(int, processor);
    cTraceCapture traces;
    cUSBManager manager("/dev/test", "x");
    cBoardDevice device;
    manager.SetDevice(&device);
    cUSBDriverFDSP driver(&manager);
    driver.WriteAudioProcessorMicroCode(eFPGAProcessors(processor));
    QCOMPARE(traces.CountErrors(QString("Unhandled Audio FPGAProcessor = %1").arg(processor)), 1);
    QVERIFY(device.mWritten.isEmpty());
}

void tst_USBDriverFDSP::mixerProgramIsSentInThirteenFrames()
{
    cUSBManager manager("/dev/test", "x");
    cBoardDevice device;
    manager.SetDevice(&device);
    cUSBDriverFDSP driver(&manager);
    std::vector<unsigned long long> code(1024);
    for (int i = 0; i < 1024; ++i)
    {
        code[size_t(i)] = ProgramWord(i);
    }
    driver.LoadDSPProgramCode(FPGA_MIXER, code.data());

    QCOMPARE(device.mWritten.size(), 13);
    int word = 0;
    for (int frameIndex = 0; frameIndex < 13; ++frameIndex)
    {
        const QByteArray& frame = device.mWritten[frameIndex];
        const int n = frameIndex < 12 ? 84 : 16;
        QCOMPARE(frame.size(), 6 * n + 14);
        QCOMPARE((UBYTE(frame[0]) << 8) | UBYTE(frame[1]), 6 * n + 14);
        QCOMPARE(frame.mid(2, 3), Hex("020000"));
        QCOMPARE((UBYTE(frame[5]) << 8) | UBYTE(frame[6]), 6 * n + 4);
        QCOMPARE(frame.mid(7, 5), Hex("5F01001500"));
        QCOMPARE((UBYTE(frame[12]) << 8) | UBYTE(frame[13]), 0x8000 + 84 * frameIndex);
        for (int k = 0; k < n; ++k, ++word)
        {
            unsigned long long sent = 0;
            for (int b = 0; b < 6; ++b)
            {
                sent = (sent << 8) | UBYTE(frame[14 + 6 * k + b]);
            }
            QCOMPARE(sent, code[size_t(word)]);
        }
    }
    QCOMPARE(word, 1024);
}

void tst_USBDriverFDSP::delayProgramSecondBlockStartsAtItsAddress()
{
    cUSBManager manager("/dev/test", "x");
    cBoardDevice device;
    manager.SetDevice(&device);
    cUSBDriverFDSP driver(&manager);
    const std::vector<unsigned long long> code(64, 0x123456789ABCULL);
    driver.LoadDSPProgramCode(FPGA_DELAY_UNIT_SECOND_BLOCK, code.data());
    QCOMPARE(device.mWritten.size(), 1);
    QCOMPARE(device.mWritten[0].mid(10, 4), Hex("550085C0"));
    QCOMPARE(device.mWritten[0].mid(14, 6), Hex("123456789ABC"));
}

void tst_USBDriverFDSP::programLoadRefusesBadArguments()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/test", "x");
    cBoardDevice device;
    manager.SetDevice(&device);
    cUSBDriverFDSP driver(&manager);
    const std::vector<unsigned long long> code(2048, 0);
    driver.LoadDSPProgramCode(FPGA_MIXER, nullptr);
    QCOMPARE(traces.CountErrors("Pointer to the program code for the mixer must be passed into LoadDSPProgramCode"), 1);
    driver.LoadDSPProgramCode(eFPGAProcessors(7), code.data());
    QCOMPARE(traces.CountErrors("Unhandled FPGAProcessor = 7"), 1);
    QVERIFY(device.mWritten.isEmpty());
}

void tst_USBDriverFDSP::shortWriteIsTraced()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/test", "x");
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    manager.SetDevice(&readOnly);
    cUSBDriverFDSP driver(&manager);
    driver.WriteMixerMicroCode();
    QCOMPARE(traces.CountErrors("Error Tx File"), 1);
}

void tst_USBDriverFDSP::readBackMatchesTheProgram()
{
    cUSBManager manager("/dev/test", "x");
    cBoardDevice device;
    manager.SetDevice(&device);
    cUSBDriverFDSP driver(&manager);
    std::vector<unsigned long long> code(64);
    for (int i = 0; i < 64; ++i)
    {
        code[size_t(i)] = ProgramWord(i);
    }
    device.mReplies = {ReadBackReply(code, 0, 56), ReadBackReply(code, 56, 8)};
    QVERIFY(driver.CheckDSPProgramCode(FPGA_DELAY_UNIT_SECOND_BLOCK, code.data()));

    // Two requests: 56 words from 0x85C0 and 8 from 0x85F8.
    QCOMPARE(device.mWritten.size(), 2);
    const QByteArray& first = device.mWritten[0];
    QCOMPARE(first.size(), 9 * 56 + 16);
    QCOMPARE(first.left(14), Hex("020802000001FE5F000054"
                                 "0085C0"));
    QCOMPARE(first.mid(14), QByteArray(9 * 56 + 2, '\0'));
    QCOMPARE(device.mWritten[1].size(), 9 * 8 + 16);
    QCOMPARE(device.mWritten[1].mid(12, 2), Hex("85F8"));
}

void tst_USBDriverFDSP::readBackReportsAMismatch()
{
    cUSBManager manager("/dev/test", "x");
    cBoardDevice device;
    manager.SetDevice(&device);
    cUSBDriverFDSP driver(&manager);
    std::vector<unsigned long long> code(64, 0xABCDEF012345ULL);
    device.mReplies = {ReadBackReply(code, 0, 56), ReadBackReply(code, 56, 8)};
    code[3] = 1;
    QVERIFY(!driver.CheckDSPProgramCode(FPGA_DELAY_UNIT_SECOND_BLOCK, code.data()));
    // The check runs to the end even after the mismatch.
    QCOMPARE(device.mWritten.size(), 2);
}

void tst_USBDriverFDSP::readBackIsOnlyForTheDelayUnit()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/test", "x");
    cBoardDevice device;
    manager.SetDevice(&device);
    cUSBDriverFDSP driver(&manager);
    const std::vector<unsigned long long> code(1024, 0);
    QVERIFY(!driver.CheckDSPProgramCode(FPGA_INPUT_PROCESSOR, code.data()));
    QCOMPARE(traces.CountErrors("Selected FPGAProcessor 1 does not support read back"), 1);
    QVERIFY(!driver.CheckDSPProgramCode(FPGA_DELAY_UNIT, nullptr));
    QVERIFY(device.mWritten.isEmpty());
}

void tst_USBDriverFDSP::readBackWithoutDeviceSucceeds()
{
    cUSBDriverFDSP driver(nullptr);
    const std::vector<unsigned long long> code(1472, 0);
    QVERIFY(driver.CheckDSPProgramCode(FPGA_DELAY_UNIT, code.data()));
}

void tst_USBDriverFDSP::retiringTakesOneTransactionPerBuffer()
{
    cUSBDriverFDSP driver(nullptr);
    const ULONG words[6] = {};
    for (int i = 0; i < 100; ++i)
    {
        driver.SetDSPCommand(FPGA_INPUT_PROCESSOR, 0, words, 1);
    }
    for (int i = 0; i < 20; ++i)
    {
        driver.SetDSPCommand(FPGA_MONITOR_PROCESSOR, 0, words, 6);
    }
    QVERIFY(driver.CheckDSPCommandBuffers());
    // Six bytes a word; the command that passes 482 bytes is still taken.
    QCOMPARE(int(driver.GetCommandBuffer(FPGA_INPUT_PROCESSOR).GetReadIndex()), 81);
    QCOMPARE(int(driver.GetCommandBuffer(FPGA_MONITOR_PROCESSOR).GetReadIndex()), 14);
    QVERIFY(driver.CheckDSPCommandBuffers());
    QCOMPARE(int(driver.GetCommandBuffer(FPGA_INPUT_PROCESSOR).TotalCommands()), 0);
    QCOMPARE(int(driver.GetCommandBuffer(FPGA_MONITOR_PROCESSOR).TotalCommands()), 0);
    QVERIFY(!driver.CheckDSPCommandBuffers());
}

void tst_USBDriverFDSP::retiringTheSecondDelayBlockIsRefused()
{
    cTraceCapture traces;
    cUSBDriverFDSP driver(nullptr);
    const ULONG word = 0;
    driver.SetDSPCommand(FPGA_DELAY_UNIT_SECOND_BLOCK, 0, &word, 1);
    QVERIFY(driver.CheckDSPCommandBuffers());
    QCOMPARE(traces.CountErrors("Unhandled command buffer, FPGAProcessor =  5"), 1);
    QCOMPARE(int(driver.GetCommandBuffer(FPGA_DELAY_UNIT_SECOND_BLOCK).TotalCommands()), 1);
}

void tst_USBDriverFDSP::idleDisabledDriverGoesOffline()
{
    cUSBDriverFDSP driver(nullptr);
    QVERIFY(!driver.CheckDSPCommandBuffers());
    QVERIFY(!driver.GetOffline());
    driver.SetOffline(true);
    QVERIFY(!driver.GetOffline());
    QVERIFY(!driver.CheckDSPCommandBuffers());
    QVERIFY(driver.GetOffline());
}

CZ_TEST_GUILESS_MAIN(tst_USBDriverFDSP)
#include "tst_USBDriverFDSP.moc"
