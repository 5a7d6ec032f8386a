#include "ReridOdo/Core/FPGALoader.h"
#include "ReridOdo/Core/FPGARouterUSBDriver.h"
#include "ReridOdo/Core/MixRackFPGAProgramming.h"
#include "ReridOdo/Core/USBManager.h"

#include "FakeBoardDevice.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>

namespace
{
constexpr char CONTROL_REGISTER_HIGH = 0x14;
constexpr char BOARD_ID_REGISTER_LOW = 0x02;

// Plays the rack's processing board: records every frame and answers reads
// from the FPGA control register. Each load starts with a write that clears
// the PROG bits; INIT polls are answered until one succeeds, the next read is
// the DONE read.
class cFakeBoard : public QIODevice
{
public:
    cFakeBoard() { open(QIODevice::ReadWrite | QIODevice::Unbuffered); }

    QList<QByteArray> mWritten;
    UBYTE mBoardId = 1;
    int mLoads = 0;
    // The load (counted from 1) whose FPGA never raises INIT or DONE; 0: none.
    int mNoInitLoad = 0;
    int mNoDoneLoad = 0;
    int mInitPolls = 0;
    bool mRefuseWrites = false;

    QStringList PortPins() const { return PortPinCommands(mWritten); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        QByteArray answer(int(maxSize), '\0');
        if (mLastRead[9] == BOARD_ID_REGISTER_LOW)
        {
            answer[answer.size() - 1] = char(mBoardId);
        }
        else if (mInitPhase)
        {
            ++mInitPolls;
            if (mLoads != mNoInitLoad)
            {
                answer[answer.size() - 1] = char(0xFF);
                mInitPhase = false;
            }
        }
        else if (mLoads != mNoDoneLoad)
        {
            answer[answer.size() - 1] = char(0xFF);
        }
        memcpy(data, answer.constData(), size_t(answer.size()));
        return answer.size();
    }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (mRefuseWrites)
        {
            return 0;
        }
        const QByteArray frame(data, int(size));
        mWritten.append(frame);
        const bool write = frame.size() > 12 && (frame[8] & 1);
        if (write && frame[8] == char(CONTROL_REGISTER_HIGH | 1) && UBYTE(frame[frame.size() - 1]) != 0xFF)
        {
            ++mLoads;
            mInitPhase = true;
        }
        else if (frame.size() >= 12 && !write)
        {
            mLastRead = frame;
        }
        return size;
    }

private:
    QByteArray mLastRead = QByteArray(12, '\0');
    bool mInitPhase = false;
};
} // namespace

class tst_FPGAProgramming : public QObject
{
    Q_OBJECT

private slots:
    void boardModeLoaderWritesTheControlFrames();
    void boardModeLoaderReportsDoneBits_data();
    void boardModeLoaderReportsDoneBits();
    void boardModeLoaderGivesUpWhenInitNeverRises();
    void loaderGivesUpWhenTheBoardTakesNoFrame();
    void imageIsCountedInChunks_data();
    void imageIsCountedInChunks();
    void directModeWithoutBoardGivesUpWaitingForInit();
    void rackSequenceLoadsAllFiveFPGAs();
    void rackSequenceStopsAtTheFirstFailure_data();
    void rackSequenceStopsAtTheFirstFailure();
    void rackSequenceRefusesUnknownBoards_data();
    void rackSequenceRefusesUnknownBoards();
    void rackSequenceEndsWhenInitNeverRises();
    void latticeFlagFollowsTheBoardId_data();
    void latticeFlagFollowsTheBoardId();
    void rackSequenceWithoutDeviceFailsAtTheMixFPGA();
    void routerRefusesChannelMapIndexOutOfRange();
    void routerSequenceRAMWalkEndsOnOddBoundary_data();
    void routerSequenceRAMWalkEndsOnOddBoundary();
    void routerRefusesAMissingMap();

private:
    static QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }
};

void tst_FPGAProgramming::boardModeLoaderWritesTheControlFrames()
{
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cFakeBoard board;
    manager.SetDevice(&board);
    const cFPGALoader loader(&manager, 14, nullptr, 0, false, 0, true, 34, 15, 1, 2, 1, 1, 2, 0, 1024, 5120, 255);

    QVERIFY(loader.GetSuccess());
    QCOMPARE(loader.GetState(), int(cFPGALoader::STATE_FINISHED));
    // PROG low, PROG high, one INIT poll, the DONE read.
    QCOMPARE(board.mWritten.size(), 4);
    // Length, transfer command, payload length, target, register (write flag
    // in its high byte), payload byte, 0, payload.
    QCOMPARE(board.mWritten[0], Hex("000b02000000012215000000fe"));
    QCOMPARE(board.mWritten[1], Hex("000b02000000012215000000ff"));
    QCOMPARE(board.mWritten[2], Hex("000c02000000020f140000000000"));
    QCOMPARE(board.mWritten[3], board.mWritten[2]);
    QCOMPARE(manager.GetDriverCount(), 1);
}

void tst_FPGAProgramming::boardModeLoaderReportsDoneBits_data()
{
    QTest::addColumn<bool>("doneRaised");
    QTest::newRow("done") << true;
    QTest::newRow("not done") << false;
}

void tst_FPGAProgramming::boardModeLoaderReportsDoneBits()
{
    QFETCH(bool, doneRaised);
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cFakeBoard board;
    board.mNoDoneLoad = doneRaised ? 0 : 1;
    manager.SetDevice(&board);
    const cFPGALoader loader(&manager, 9, nullptr, 2000, false, 0, true, 34, 15, 1, 2, 2, 4, 8, 0, 2048, 5120, 255);

    QCOMPARE(loader.GetSuccess(), doneRaised);
    QCOMPARE(loader.GetImagePosition(), ULONG(2000));
}

void tst_FPGAProgramming::boardModeLoaderGivesUpWhenInitNeverRises()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cFakeBoard board;
    board.mNoInitLoad = 1;
    manager.SetDevice(&board);
    const cFPGALoader loader(&manager, 14, nullptr, 0, false, 0, true, 34, 15, 1, 2, 1, 1, 2, 0, 1024, 5120, 255);

    QVERIFY(!loader.GetSuccess());
    QCOMPARE(loader.GetState(), int(cFPGALoader::STATE_FINISHED));
    QCOMPARE(board.mInitPolls, cFPGALoader::MAX_INIT_POLLS);
    QCOMPARE(traces.CountErrors("FPGA 14 - INIT not set after 1000 polls"), 1);
}

void tst_FPGAProgramming::loaderGivesUpWhenTheBoardTakesNoFrame()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cFakeBoard board;
    board.mRefuseWrites = true;
    manager.SetDevice(&board);
    const cFPGALoader loader(&manager, 14, nullptr, 0, false, 0, true, 34, 15, 1, 2, 1, 1, 2, 0, 1024, 5120, 255);

    QVERIFY(!loader.GetSuccess());
    QCOMPARE(loader.GetState(), int(cFPGALoader::STATE_FINISHED));
    QCOMPARE(traces.CountErrors("Error Tx File"), 1);
}

void tst_FPGAProgramming::imageIsCountedInChunks_data()
{
    QTest::addColumn<bool>("firstChunkFlag");
    QTest::addColumn<ULONG>("length");
    QTest::addColumn<QList<ULONG>>("positions");
    QTest::newRow("512 first") << false << ULONG(1200) << QList<ULONG>{512, 1024, 1200};
    QTest::newRow("511 first") << true << ULONG(1200) << QList<ULONG>{511, 1023, 1200};
    QTest::newRow("short image") << false << ULONG(100) << QList<ULONG>{100};
    QTest::newRow("empty image") << false << ULONG(0) << QList<ULONG>{0};
}

// Without a device the direct-mode load stops before its transfer cycle, which
// leaves the image walk to be stepped here.
void tst_FPGAProgramming::imageIsCountedInChunks()
{
    QFETCH(bool, firstChunkFlag);
    QFETCH(ULONG, length);
    QFETCH(QList<ULONG>, positions);
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_processing", "Version 3.1");
    cFPGALoader loader(&manager, 4, nullptr, length, firstChunkFlag, 0, false, 0, 0, 0, 0, 38, 2, 39, 0, 0, 0, 0);
    QCOMPARE(loader.GetState(), int(cFPGALoader::STATE_SEND_IMAGE));

    for (const ULONG position : positions)
    {
        QCOMPARE(loader.GetState(), int(cFPGALoader::STATE_SEND_IMAGE));
        QVERIFY(loader.USBSetup());
        loader.USBReturn();
        QCOMPARE(loader.GetImagePosition(), position);
    }
    QCOMPARE(loader.GetState(), int(cFPGALoader::STATE_FINISHED));
    QVERIFY(!loader.USBSetup());
}

void tst_FPGAProgramming::directModeWithoutBoardGivesUpWaitingForInit()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_processing", "Version 3.1");
    const cFPGALoader loader(&manager, 5, nullptr, 10, false, 0, false, 0, 0, 0, 0, 25, 28, 27, 0, 0, 0, 0);

    QVERIFY(!loader.GetSuccess());
    QCOMPARE(traces.CountErrors("FPGA 5 - INIT not set after 1000 polls"), 1);
}

void tst_FPGAProgramming::rackSequenceLoadsAllFiveFPGAs()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cFakeBoard board;
    manager.SetDevice(&board);
    {
        const cMixRackFPGAProgramming programming(&manager, 1);

        QCOMPARE(programming.GetFailureCode(), 0);
        QCOMPARE(programming.GetState(), int(cMixRackFPGAProgramming::STATE_FINISHED));
        QCOMPARE(programming.GetBoardHardwareId(), UBYTE(1));
        QVERIFY(!programming.GetPerIdFlag());
        QCOMPARE(board.mLoads, 5);
        QCOMPARE(board.PortPins(), (QStringList{"11=1", "73=0", "17=0", "17=1"}));
        QVERIFY(traces.Errors().isEmpty());
        // The loaders are gone; the programming object stays registered until it is.
        QCOMPARE(manager.GetDriverCount(), 1);
    }
    QCOMPARE(manager.GetDriverCount(), 0);
}

void tst_FPGAProgramming::rackSequenceStopsAtTheFirstFailure_data()
{
    QTest::addColumn<int>("failingLoad");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("code");
    QTest::newRow("mix") << 1 << "Mix FPGA Programming failed" << 7;
    QTest::newRow("gigabit") << 2 << "Giga VNX FPGA Programming failed" << 8;
    QTest::newRow("link") << 3 << "QSnake FPGA Programming failed" << 9;
    QTest::newRow("audio slave") << 4 << "Audio Slave FPGA Programming failed" << 10;
    QTest::newRow("DSP FX") << 5 << "DSP Fx FPGA Programming failed" << 11;
}

void tst_FPGAProgramming::rackSequenceStopsAtTheFirstFailure()
{
    QFETCH(int, failingLoad);
    QFETCH(QString, message);
    QFETCH(int, code);
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cFakeBoard board;
    board.mNoDoneLoad = failingLoad;
    manager.SetDevice(&board);
    const cMixRackFPGAProgramming programming(&manager, 3);

    QCOMPARE(programming.GetFailureCode(), code);
    QCOMPARE(traces.CountErrors(message), 1);
    QCOMPARE(traces.Errors().size(), 1);
    QCOMPARE(board.mLoads, failingLoad);
    QVERIFY(programming.GetState() != int(cMixRackFPGAProgramming::STATE_FINISHED));
}

void tst_FPGAProgramming::rackSequenceRefusesUnknownBoards_data()
{
    QTest::addColumn<int>("mainBoardId");
    QTest::addColumn<int>("boardId");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("loads");
    QTest::newRow("main board 7") << 7 << 1 << "Unknown MainBoardHardwareID = 0x7" << 8 << 1;
    QTest::newRow("main board 2") << 2 << 1 << "Unknown MainBoardHardwareID = 0x2" << 8 << 1;
    QTest::newRow("board 8") << 1 << 8 << "Unknown Hardware Id = 0x8" << 10 << 3;
    QTest::newRow("board 0") << 19 << 0 << "Unknown Hardware Id = 0x0" << 10 << 3;
    QTest::newRow("board 29") << 17 << 29 << "Unknown Hardware Id = 0x1D" << 10 << 3;
}

void tst_FPGAProgramming::rackSequenceRefusesUnknownBoards()
{
    QFETCH(int, mainBoardId);
    QFETCH(int, boardId);
    QFETCH(QString, message);
    QFETCH(int, code);
    QFETCH(int, loads);
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cFakeBoard board;
    board.mBoardId = UBYTE(boardId);
    manager.SetDevice(&board);
    const cMixRackFPGAProgramming programming(&manager, UBYTE(mainBoardId));

    QCOMPARE(programming.GetFailureCode(), code);
    QCOMPARE(traces.CountErrors(message), 1);
    QCOMPARE(board.mLoads, loads);
}

// A board that never raises INIT used to hold the start-up for good.
void tst_FPGAProgramming::rackSequenceEndsWhenInitNeverRises()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cFakeBoard board;
    board.mNoInitLoad = 2;
    manager.SetDevice(&board);
    const cMixRackFPGAProgramming programming(&manager, 1);

    QCOMPARE(programming.GetFailureCode(), int(cFPGALoader::FAILED_TO_PROGRAM_GIGAVNX_FPGA));
    QCOMPARE(traces.CountErrors("Giga VNX FPGA Programming failed"), 1);
    QCOMPARE(board.mLoads, 2);
}

void tst_FPGAProgramming::latticeFlagFollowsTheBoardId_data()
{
    QTest::addColumn<int>("mainBoardId");
    QTest::addColumn<int>("boardId");
    QTest::addColumn<bool>("lattice");
    QTest::addColumn<bool>("perIdFlag");
    QTest::newRow("board 1") << 1 << 1 << false << false;
    QTest::newRow("board 4") << 3 << 4 << false << false;
    QTest::newRow("board 5") << 5 << 5 << true << true;
    QTest::newRow("board 18") << 17 << 18 << false << true;
    QTest::newRow("board 25") << 19 << 25 << true << true;
    QTest::newRow("board 28") << 1 << 28 << true << false;
}

void tst_FPGAProgramming::latticeFlagFollowsTheBoardId()
{
    QFETCH(int, mainBoardId);
    QFETCH(int, boardId);
    QFETCH(bool, lattice);
    QFETCH(bool, perIdFlag);
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cFakeBoard board;
    board.mBoardId = UBYTE(boardId);
    manager.SetDevice(&board);
    const cMixRackFPGAProgramming programming(&manager, UBYTE(mainBoardId));

    QCOMPARE(programming.GetFailureCode(), 0);
    QCOMPARE(programming.GetBoardHardwareId(), UBYTE(boardId));
    QCOMPARE(programming.GetLattice(), lattice);
    QCOMPARE(programming.GetPerIdFlag(), perIdFlag);
}

void tst_FPGAProgramming::rackSequenceWithoutDeviceFailsAtTheMixFPGA()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    const cMixRackFPGAProgramming programming(&manager, 1);

    QCOMPARE(programming.GetFailureCode(), int(cFPGALoader::FAILED_TO_PROGRAM_MIXER_FPGA));
    QCOMPARE(traces.CountErrors("Mix FPGA Programming failed"), 1);
    QVERIFY(!manager.HasDevice());
}

void tst_FPGAProgramming::routerRefusesChannelMapIndexOutOfRange()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cFPGARouterUSBDriver router(&manager, 896, 3, 0, 7168, true, 0);
    QCOMPARE(manager.GetDriverEntry(0).mPriority, UBYTE(32));

    router.WriteChannelMap(0, 0x1000);
    router.WriteChannelMap(895, 0x1000);
    QVERIFY(traces.Errors().isEmpty());
    router.WriteChannelMap(896, 0x1000);
    QCOMPARE(traces.CountErrors("WriteChannelMap Index 896 out of range."), 1);
}

void tst_FPGAProgramming::routerSequenceRAMWalkEndsOnOddBoundary_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("odd");
    // With the flag the first block starts at 15 + 5, later ones at 15, so
    // only a walk that spills out of the first block ends odd.
    QTest::newRow("flag, first block full") << 246 << true << false;
    QTest::newRow("flag, spills") << 247 << true << true;
    QTest::newRow("flag, port B MADI") << 896 << true << true;
    QTest::newRow("no flag") << 896 << false << false;
    QTest::newRow("no channels") << 0 << true << false;
}

void tst_FPGAProgramming::routerSequenceRAMWalkEndsOnOddBoundary()
{
    QFETCH(int, channels);
    QFETCH(bool, flag);
    QFETCH(bool, odd);
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    cFakeBoard board;
    manager.SetDevice(&board);
    cFPGARouterUSBDriver router(&manager, UWORD(channels), 3, 0, 7168, flag, 0);
    QCOMPARE(router.GetSequenceRAMHeaderSize(), UBYTE(flag ? 5 : 4));
    const QVector<UWORD> map(qMax(channels, 1), 0x8000);

    router.UpdateSequenceRAM(map.constData());

    QCOMPARE(router.GetEndedOnOddBoundary(), odd);
    QVERIFY(board.mWritten.isEmpty());
}

void tst_FPGAProgramming::routerRefusesAMissingMap()
{
    cTraceCapture traces;
    cFPGARouterUSBDriver router(nullptr, 896, 3, 0, 7168, true, 0);

    router.UpdateSequenceRAM(nullptr);

    QCOMPARE(traces.CountErrors("UpdateSequenceRAM without a map"), 1);
    QVERIFY(!router.GetEndedOnOddBoundary());
}

CZ_TEST_GUILESS_MAIN(tst_FPGAProgramming)
#include "tst_FPGAProgramming.moc"
