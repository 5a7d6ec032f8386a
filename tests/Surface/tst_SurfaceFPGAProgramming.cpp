#include "ReridOdo/Core/FPGALoader.h"
#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/SurfaceFPGAProgramming.h"

#include "../ReridOdo/FakeBoardDevice.h"
#include "TestMain.h"
#include "TraceCapture.h"

namespace
{
// Plays the surface processing board: records what is written and answers
// every read with its board id.
class cFakeSurfaceBoard : public QIODevice
{
public:
    explicit cFakeSurfaceBoard(UBYTE boardId) : mBoardId(boardId)
    {
        open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    QList<QByteArray> mWritten;
    int mReads = 0;

    QStringList PortPins() const { return PortPinCommands(mWritten); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        ++mReads;
        memset(data, 0, size_t(maxSize));
        data[maxSize - 1] = char(mBoardId);
        return maxSize;
    }
    qint64 writeData(const char* data, qint64 size) override
    {
        mWritten.append(QByteArray(data, int(size)));
        return size;
    }

private:
    UBYTE mBoardId;
};
} // namespace

class tst_SurfaceFPGAProgramming : public QObject
{
    Q_OBJECT

private slots:
    void withBoardBothFPGAsLoadInOrder_data();
    void withBoardBothFPGAsLoadInOrder();
    void withoutBoardRoutingFPGAFailsAndGigabitIsNotLoaded();
};

void tst_SurfaceFPGAProgramming::withBoardBothFPGAsLoadInOrder_data()
{
    QTest::addColumn<int>("boardId");
    QTest::newRow("older board") << 0x00;
    QTest::newRow("board 0x10") << 0x10;
    QTest::newRow("board 0x30") << 0x30;
}

void tst_SurfaceFPGAProgramming::withBoardBothFPGAsLoadInOrder()
{
    QFETCH(int, boardId);
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_processing", "Version 3.1");
    cFakeSurfaceBoard board{UBYTE(boardId)};
    manager.SetDevice(&board);
    const cSurfaceFPGAProgramming programming(&manager);

    QCOMPARE(programming.GetFailureCode(), 0);
    QCOMPARE(programming.GetBoardId(), UBYTE(boardId));
    // The board id is read once; the cycle then ends.
    QCOMPARE(board.mReads, 1);
    QCOMPARE(board.PortPins(), (QStringList{"37=0", "38=0", "38=1", "25=0", "25=1", "37=1"}));
    QCOMPARE(manager.GetDriverCount(), 0);
    QVERIFY(traces.Errors().isEmpty());
}

void tst_SurfaceFPGAProgramming::withoutBoardRoutingFPGAFailsAndGigabitIsNotLoaded()
{
    cTraceCapture traces;
    cUSBManager manager("/dev/tv_processing", "Version 3.1");
    const cSurfaceFPGAProgramming programming(&manager);

    QCOMPARE(programming.GetFailureCode(), int(cFPGALoader::FAILED_TO_PROGRAM_ROUTING_FPGA));
    QCOMPARE(traces.CountErrors("Surface Routing FPGA Programming failed"), 1);
    QCOMPARE(traces.CountErrors("FPGA 4 - INIT not set"), 1);
    QCOMPARE(traces.CountErrors("Giga VNX FPGA Programming failed"), 0);
    QCOMPARE(traces.CountErrors("FPGA 5"), 0);
    QCOMPARE(manager.GetDriverCount(), 0);
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceFPGAProgramming)
#include "tst_SurfaceFPGAProgramming.moc"
