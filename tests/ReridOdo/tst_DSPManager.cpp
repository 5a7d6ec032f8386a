#include "ReridOdo/Core/DSPM5637x.h"
#include "ReridOdo/Core/DSPManager.h"
#include "ReridOdo/Core/DspDiagnosticManager.h"
#include "ReridOdo/Core/USBDriverDSP.h"
#include "ReridOdo/Core/USBManager.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <memory>

namespace
{
// Constant tables of X and Y, the start-up X words and Y 0x12C.
constexpr int CONSTRUCTION_COMMANDS = 128 + 128 + 16 + 1;

QByteArray LittleEndian(ULONG value)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
    {
        bytes.append(char(value >> (8 * i)));
    }
    return bytes;
}

QByteArray BigEndian(const QVector<int>& values, int size)
{
    QByteArray bytes;
    for (int value : values)
    {
        for (int i = size - 1; i >= 0; --i)
        {
            bytes.append(char(value >> (8 * i)));
        }
    }
    return bytes;
}

cUSBDriverDSP::sDSPCommand LastCommand(const cUSBDriverDSP& driver, UBYTE ring)
{
    const UWORD last = UWORD((driver.GetWriteIndex(ring) + cUSBDriverDSP::RING_SIZE - 1) % cUSBDriverDSP::RING_SIZE);
    return driver.GetCommand(ring, last);
}
} // namespace

class tst_DSPManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void constructionQueuesConstantsAndStartUpWords();
    void fxDSPNumberSelectsDriverAndRing_data();
    void fxDSPNumberSelectsDriverAndRing();
    void fxDSPNumberAboveSevenIsRefused();
    void writeQueuesCommandOrRefusesAddress_data();
    void writeQueuesCommandOrRefusesAddress();
    void loadSkipsWordsPastTheMemory();
    void undrainedRingKeepsTheLatestCommands();
    void readWithoutDeviceAnswersZeroAndStaysQueued();
    void dataOfUnknownRingIsZero();
    void disabledDriverDropsCommands();
    void commandFrameCarriesBothRingsAndRetireStoresTheReply();
    void disabledDriverSendsZerosAndRetiresQueuedCommands();
    void emptyRingsBuildNoFrame();
    void constructionWithDeviceBootLoadsAndReportsAFailedDSP();
    void diagnosticReadAnswersZeroWordsAndQueuesReads();
    void diagnosticWriteQueuesWordsAndAnswers();
    void diagnosticWriteOfNoWordsQueuesNothing();
    void refusedDiagnosticRequestIsAnsweredWithFail_data();
    void refusedDiagnosticRequestIsAnsweredWithFail();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cUSBManager> mUSBManager;
    std::unique_ptr<cDSPManager> mDSPManager;
};

void tst_DSPManager::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mUSBManager = std::make_unique<cUSBManager>("/dev/tv_processing", "");
    mDSPManager = std::make_unique<cDSPManager>(mUSBManager.get());
}

void tst_DSPManager::cleanup()
{
    mDSPManager.reset();
    mUSBManager.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_DSPManager::constructionQueuesConstantsAndStartUpWords()
{
    QCOMPARE(mDSPManager->GetFailureCode(), 0);
    QVERIFY(mDSPManager->GetDiagnosticManager());
    QVERIFY(gRegistryRouter->FindLocalObject("DSP Diagnostic Manager"));
    // Four drivers registered; the manager itself never is.
    QCOMPARE(mUSBManager->GetDriverCount(), 4);
    for (int n = 0; n < cDSPManager::NUMBER_OF_DSPS; ++n)
    {
        const cDSPM5637x* dsp = mDSPManager->GetFxDSP(UBYTE(n));
        const cUSBDriverDSP& driver = *dsp->GetDriver();
        const UBYTE ring = dsp->GetRing();
        QCOMPARE(int(driver.GetWriteIndex(ring)), CONSTRUCTION_COMMANDS);
        QCOMPARE(int(driver.GetReadIndex(ring)), 0);
        QCOMPARE(driver.GetCommand(ring, 1).mCommand, ULONG(0x500001));
        QCOMPARE(driver.GetCommand(ring, 1).mValue, ULONG(256));
        QCOMPARE(driver.GetCommand(ring, 11).mValue, ULONG(656));
        QCOMPARE(driver.GetCommand(ring, 128 + 3).mCommand, ULONG(0x10000E));
        QCOMPARE(driver.GetCommand(ring, 128 + 3).mValue, ULONG(101));
        QCOMPARE(driver.GetCommand(ring, 256).mCommand, ULONG(0x500200));
        QCOMPARE(driver.GetCommand(ring, 256).mValue, ULONG(3));
        QCOMPARE(driver.GetCommand(ring, 257).mCommand, ULONG(0x500201));
        QCOMPARE(driver.GetCommand(ring, 257).mValue, ULONG(n % 2 == 0 ? 0x70 : 0x78));
        QCOMPARE(driver.GetCommand(ring, 258).mCommand, ULONG(0x500049));
        QCOMPARE(driver.GetCommand(ring, 271).mCommand, ULONG(0x500056));
        QCOMPARE(driver.GetCommand(ring, 271).mValue, ULONG(0x8000));
        QCOMPARE(LastCommand(driver, ring).mCommand, ULONG(0x10012C));
        QCOMPARE(LastCommand(driver, ring).mValue, ULONG(0x555555));
    }
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_DSPManager::fxDSPNumberSelectsDriverAndRing_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("driverId");
    QTest::addColumn<int>("ring");
    QTest::newRow("0") << 0 << 97 << 0;
    QTest::newRow("3") << 3 << 98 << 1;
    QTest::newRow("5") << 5 << 99 << 1;
    QTest::newRow("6") << 6 << 100 << 0;
}

void tst_DSPManager::fxDSPNumberSelectsDriverAndRing()
{
    QFETCH(int, number);
    QFETCH(int, driverId);
    QFETCH(int, ring);
    const cDSPM5637x* dsp = mDSPManager->GetFxDSP(UBYTE(number));
    QVERIFY(dsp);
    QCOMPARE(int(dsp->GetDriver()->GetId()), driverId);
    QCOMPARE(int(dsp->GetRing()), ring);
}

void tst_DSPManager::fxDSPNumberAboveSevenIsRefused()
{
    QVERIFY(!mDSPManager->GetFxDSP(8));
    QCOMPARE(mTraces->CountErrors("DSPNumber = 8, out of range!"), 1);
}

void tst_DSPManager::writeQueuesCommandOrRefusesAddress_data()
{
    QTest::addColumn<int>("memory");
    QTest::addColumn<uint>("address");
    QTest::addColumn<uint>("command");
    QTest::addColumn<QString>("error");
    QTest::newRow("X last word") << 0 << 0xFFFFu << 0x50FFFFu << QString();
    QTest::newRow("Y last word") << 1 << 0xFFFFu << 0x10FFFFu << QString();
    QTest::newRow("P first word") << 2 << 0x0u << 0x180000u << QString();
    QTest::newRow("X past the end") << 0 << 0x10000u << 0u << QString("XMem - Address out-of-range, 10000");
    QTest::newRow("Y past the end") << 1 << 0x10000u << 0u << QString("YMem - Address out-of-range, 10000");
    QTest::newRow("P far past") << 2 << 0x123456u << 0u << QString("PMem - Address out-of-range, 123456");
}

void tst_DSPManager::writeQueuesCommandOrRefusesAddress()
{
    QFETCH(int, memory);
    QFETCH(uint, address);
    QFETCH(uint, command);
    QFETCH(QString, error);
    cDSPM5637x* dsp = mDSPManager->GetFxDSP(4);
    const cUSBDriverDSP& driver = *dsp->GetDriver();
    const UWORD before = driver.GetWriteIndex(0);
    switch (memory)
    {
    case 0:
        dsp->WriteULONGXMem(address, 0x123456);
        break;
    case 1:
        dsp->WriteULONGYMem(address, 0x123456);
        break;
    default:
        dsp->WriteULONGPMem(address, 0x123456);
        break;
    }
    if (error.isEmpty())
    {
        QCOMPARE(int(driver.GetWriteIndex(0)), before + 1);
        QCOMPARE(LastCommand(driver, 0).mCommand, ULONG(command));
        QCOMPARE(LastCommand(driver, 0).mValue, ULONG(0x123456));
        QCOMPARE(mTraces->Errors().size(), 0);
    }
    else
    {
        QCOMPARE(driver.GetWriteIndex(0), before);
        QCOMPARE(mTraces->CountErrors(error), 1);
    }
}

void tst_DSPManager::loadSkipsWordsPastTheMemory()
{
    cDSPM5637x* dsp = mDSPManager->GetFxDSP(0);
    const UWORD before = dsp->GetDriver()->GetWriteIndex(0);
    const ULONG words[] = {1, 2, 3, 4};
    dsp->LoadPMemConst(words, 0xFFFE, 4);
    QCOMPARE(int(dsp->GetDriver()->GetWriteIndex(0)), before + 2);
    QCOMPARE(dsp->GetDriver()->GetCommand(0, before).mCommand, ULONG(0x18FFFE));
    QCOMPARE(dsp->GetDriver()->GetCommand(0, UWORD(before + 1)).mValue, ULONG(2));
    QCOMPARE(mTraces->CountErrors("PMem - Address out-of-range"), 2);
}

void tst_DSPManager::undrainedRingKeepsTheLatestCommands()
{
    cUSBDriverDSP driver(nullptr, 97);
    for (int i = 0; i < cUSBDriverDSP::RING_SIZE; ++i)
    {
        driver.SetDSPCommand(0x500000 | ULONG(i % 0x10000), ULONG(i), 1);
    }
    // A full ring's indices meet, which reads as empty.
    QCOMPARE(int(driver.GetWriteIndex(1)), 0);
    QCOMPARE(int(driver.GetReadIndex(1)), 0);
    QCOMPARE(int(driver.GetQueuedCount(1)), 0);
    driver.SetDSPCommand(0x100001, 0xABC, 1);
    QCOMPARE(int(driver.GetWriteIndex(1)), 1);
    QCOMPARE(int(driver.GetReadIndex(1)), 0);
    QCOMPARE(driver.GetCommand(1, 0).mCommand, ULONG(0x100001));
    QCOMPARE(driver.GetCommand(1, 0).mValue, ULONG(0xABC));
    QCOMPARE(int(driver.GetWriteIndex(0)), 0);
}

void tst_DSPManager::readWithoutDeviceAnswersZeroAndStaysQueued()
{
    cDSPM5637x* dsp = mDSPManager->GetFxDSP(2);
    const UWORD before = dsp->GetDriver()->GetWriteIndex(0);
    for (int i = 0; i < 3; ++i)
    {
        QCOMPARE(dsp->ReadULONGXMem(0x5C), ULONG(0));
    }
    QCOMPARE(int(dsp->GetDriver()->GetWriteIndex(0)), before + 3);
    QCOMPARE(int(dsp->GetDriver()->GetReadIndex(0)), 0);
    QCOMPARE(LastCommand(*dsp->GetDriver(), 0).mCommand, ULONG(0x70005C));
    QCOMPARE(LastCommand(*dsp->GetDriver(), 0).mValue, ULONG(0));
}

void tst_DSPManager::dataOfUnknownRingIsZero()
{
    QCOMPARE(mDSPManager->GetDriver(0)->GetDSPData(2), ULONG(0));
    QCOMPARE(mDSPManager->GetDriver(0)->GetDSPData(255), ULONG(0));
}

void tst_DSPManager::disabledDriverDropsCommands()
{
    cUSBDriverDSP driver(nullptr, 99);
    driver.SetOffline(true);
    driver.SetDSPCommand(0x500001, 1, 0);
    QCOMPARE(int(driver.GetWriteIndex(0)), 0);
    driver.SetOffline(false);
    driver.SetDSPCommand(0x500001, 1, 0);
    QCOMPARE(int(driver.GetWriteIndex(0)), 1);
    // A ring number from nowhere is refused, not written past the rings.
    driver.SetDSPCommand(0x500001, 1, 2);
    QCOMPARE(mTraces->CountErrors("DSP ring 2 out of range"), 1);
}

void tst_DSPManager::commandFrameCarriesBothRingsAndRetireStoresTheReply()
{
    QBuffer device;
    device.open(QIODevice::ReadWrite);
    cUSBManager manager("/dev/tv_processing", "");
    manager.SetDevice(&device);
    cUSBDriverDSP driver(&manager, 98);
    cDSPM5637x dsp0(&driver, 0);
    cDSPM5637x dsp1(&driver, 1);
    dsp0.WriteULONGXMem(0x10, 0x123456);
    driver.SetDSPCommand(0x300005, 0, 1);

    QVERIFY(driver.CheckDSPCommandBuffers());
    const QByteArray expected = QByteArray::fromHex("001A020000001062"
                                                    "4000") +
                                LittleEndian(0x500010) + LittleEndian(0x123456) + LittleEndian(0x300005) +
                                LittleEndian(0);
    QCOMPARE(device.data().toHex(), expected.toHex());
    QVERIFY(driver.IsReplyExpected());

    // The board answers one word per ring after the frame.
    device.buffer().append(LittleEndian(0xDEAD) + LittleEndian(0x654321));
    driver.ExtractDSPCommandBuffer();
    QCOMPARE(driver.GetDSPData(1), ULONG(0x654321));
    QCOMPARE(driver.GetDSPData(0), ULONG(0));
    QCOMPARE(int(driver.GetReadIndex(0)), 1);
    QCOMPARE(int(driver.GetReadIndex(1)), 1);
    QVERIFY(!driver.CheckDSPCommandBuffers());
}

void tst_DSPManager::disabledDriverSendsZerosAndRetiresQueuedCommands()
{
    QBuffer device;
    device.open(QIODevice::ReadWrite);
    cUSBManager manager("/dev/tv_processing", "");
    manager.SetDevice(&device);
    cUSBDriverDSP driver(&manager, 100);
    driver.SetDSPCommand(0x500010, 7, 0);
    driver.SetOffline(true);
    QVERIFY(driver.CheckDSPCommandBuffers());
    const QByteArray expected = QByteArray::fromHex("001A02000000106441") + QByteArray(17, '\0');
    QCOMPARE(device.data().toHex(), expected.toHex());
    driver.ExtractDSPCommandBuffer();
    QCOMPARE(int(driver.GetQueuedCount(0)), 0);
    // With nothing left, a disabled driver takes itself offline.
    QVERIFY(!driver.CheckDSPCommandBuffers());
    QVERIFY(driver.GetOffline());
}

void tst_DSPManager::emptyRingsBuildNoFrame()
{
    QBuffer device;
    device.open(QIODevice::ReadWrite);
    cUSBManager manager("/dev/tv_processing", "");
    manager.SetDevice(&device);
    cUSBDriverDSP driver(&manager, 97);
    QVERIFY(!driver.CheckDSPCommandBuffers());
    QCOMPARE(device.data().size(), 0);
    QVERIFY(!driver.GetOffline());
}

void tst_DSPManager::constructionWithDeviceBootLoadsAndReportsAFailedDSP()
{
    mDSPManager.reset();
    QBuffer device;
    device.open(QIODevice::ReadWrite);
    mUSBManager->SetDevice(&device);
    // Nothing answers the start-up check here, so DSP 0 fails it.
    mDSPManager = std::make_unique<cDSPManager>(mUSBManager.get());
    const QByteArray frames = device.data();
    QCOMPARE(frames.size(), (cDSPManager::FX_DSP_CODE_SIZE + 2) * cDSPManager::BOOT_FRAME_LENGTH);
    QByteArray header = QByteArray::fromHex("002A020000002060"
                                            "4100");
    for (int dsp = 0; dsp < cDSPManager::NUMBER_OF_DSPS; ++dsp)
    {
        header += LittleEndian(0x800);
    }
    QCOMPARE(frames.left(cDSPManager::BOOT_FRAME_LENGTH).toHex(), header.toHex());
    QCOMPARE(frames.mid(cDSPManager::BOOT_FRAME_LENGTH + 10, 32), QByteArray(32, '\0'));
    QCOMPARE(int(mDSPManager->GetProgramWordsSent()), cDSPManager::FX_DSP_CODE_SIZE);
    QCOMPARE(mDSPManager->GetFailureCode(), cDSPManager::FAILED_TO_PROGRAM_DSPS);
    QCOMPARE(mTraces->CountErrors("FX DSP number 0 failed"), 1);
    QVERIFY(!mDSPManager->GetDiagnosticManager());
    QVERIFY(!gRegistryRouter->FindLocalObject("DSP Diagnostic Manager"));
    mDSPManager.reset();
    mUSBManager->SetDevice(nullptr);
}

void tst_DSPManager::diagnosticReadAnswersZeroWordsAndQueuesReads()
{
    cMessageRecorder client("Client");
    const cUSBDriverDSP& driver = *mDSPManager->GetDriver(1);
    const UWORD before = driver.GetWriteIndex(0);
    client.Send(*mDSPManager->GetDiagnosticManager(), cDspDiagnosticManager::GET_DSP_INFO,
                QByteArray::fromHex("0201") + BigEndian({0x10, 3}, 2));
    mRouter->DeliverPending();
    const QVector<QByteArray> replies = client.Received(M_REPLY_OK);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0].toHex(), (BigEndian({0x10, 3}, 2) + QByteArray(12, '\0')).toHex());
    QCOMPARE(int(driver.GetWriteIndex(0)), before + 3);
    QCOMPARE(driver.GetCommand(0, before).mCommand, ULONG(0x700010));
    QCOMPARE(driver.GetCommand(0, UWORD(before + 2)).mCommand, ULONG(0x700012));
}

void tst_DSPManager::diagnosticWriteQueuesWordsAndAnswers()
{
    cMessageRecorder client("Client");
    const cUSBDriverDSP& driver = *mDSPManager->GetDriver(0);
    const UWORD before = driver.GetWriteIndex(1);
    client.Send(*mDSPManager->GetDiagnosticManager(), cDspDiagnosticManager::SET_DSP_VALUE,
                QByteArray::fromHex("0102") + BigEndian({0x20, 2}, 2) + BigEndian({0xABCDEF}, 4));
    mRouter->DeliverPending();
    QCOMPARE(client.Received(M_REPLY_OK).size(), 1);
    QCOMPARE(int(driver.GetWriteIndex(1)), before + 2);
    QCOMPARE(driver.GetCommand(1, before).mCommand, ULONG(0x100020));
    QCOMPARE(driver.GetCommand(1, UWORD(before + 1)).mCommand, ULONG(0x100021));
    QCOMPARE(driver.GetCommand(1, UWORD(before + 1)).mValue, ULONG(0xABCDEF));
}

void tst_DSPManager::diagnosticWriteOfNoWordsQueuesNothing()
{
    cMessageRecorder client("Client");
    const UWORD before = mDSPManager->GetDriver(0)->GetWriteIndex(0);
    client.Send(*mDSPManager->GetDiagnosticManager(), cDspDiagnosticManager::SET_DSP_VALUE,
                QByteArray::fromHex("0001") + BigEndian({0x20, 0}, 2) + BigEndian({1}, 4));
    mRouter->DeliverPending();
    QCOMPARE(mDSPManager->GetDriver(0)->GetWriteIndex(0), before);
    QCOMPARE(client.Received(M_REPLY_OK).size(), 1);
}

void tst_DSPManager::refusedDiagnosticRequestIsAnsweredWithFail_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    const QByteArray value = BigEndian({1}, 4);
    QTest::newRow("read of DSP 8") << int(cDspDiagnosticManager::GET_DSP_INFO)
                                   << QByteArray::fromHex("0801") + BigEndian({0, 1}, 2)
                                   << "DSP number out-of-range, DSP Number = 8";
    QTest::newRow("write of DSP 200") << int(cDspDiagnosticManager::SET_DSP_VALUE)
                                      << QByteArray::fromHex("C801") + BigEndian({0, 1}, 2) + value
                                      << "DSP number out-of-range, DSP Number = 200";
    QTest::newRow("unknown memory") << int(cDspDiagnosticManager::GET_DSP_INFO)
                                    << QByteArray::fromHex("0003") + BigEndian({0, 1}, 2) << "Invalid DSP memory 3";
    QTest::newRow("read past the memory")
        << int(cDspDiagnosticManager::GET_DSP_INFO) << QByteArray::fromHex("0001") + BigEndian({0xFFFF, 2}, 2)
        << "Invalid address range.";
    QTest::newRow("write past the memory")
        << int(cDspDiagnosticManager::SET_DSP_VALUE)
        << QByteArray::fromHex("0002") + BigEndian({0xFF00, 0x101}, 2) + value << "Invalid address range.";
    // More words than the ring has room for would overwrite queued engine commands.
    QTest::newRow("write over queued commands")
        << int(cDspDiagnosticManager::SET_DSP_VALUE) << QByteArray::fromHex("0000") + BigEndian({0, 0xFF00}, 2) + value
        << "Invalid address range.";
    QTest::newRow("short read") << int(cDspDiagnosticManager::GET_DSP_INFO) << QByteArray::fromHex("0001000000")
                                << "Short DSP diagnostic request";
    QTest::newRow("short write") << int(cDspDiagnosticManager::SET_DSP_VALUE)
                                 << QByteArray::fromHex("0001") + BigEndian({0, 1}, 2)
                                 << "Short DSP diagnostic request";
}

void tst_DSPManager::refusedDiagnosticRequestIsAnsweredWithFail()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    cMessageRecorder client("Client");
    const UWORD before = mDSPManager->GetDriver(0)->GetWriteIndex(0);
    client.Send(*mDSPManager->GetDiagnosticManager(), UWORD(method), data);
    mRouter->DeliverPending();
    QCOMPARE(client.Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(client.Received(M_REPLY_OK).size(), 0);
    QCOMPARE(mDSPManager->GetDriver(0)->GetWriteIndex(0), before);
    QCOMPARE(mTraces->CountErrors(error), 1);
}

CZ_TEST_GUILESS_MAIN(tst_DSPManager)
#include "tst_DSPManager.moc"
