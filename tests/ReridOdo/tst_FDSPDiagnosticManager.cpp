#include "ReridOdo/Core/FDSPDiagnosticManager.h"
#include "ReridOdo/Core/USBManager.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <memory>

namespace
{
// Processor type, memory type, channel, start address and word count.
QByteArray ReadRequest(int procType, int memoryType, int channel, int start, int count)
{
    QByteArray data;
    data.append(char(procType)).append(char(memoryType)).append(char(channel));
    data.append(char(start >> 8)).append(char(start)).append(char(count >> 8)).append(char(count));
    return data;
}

QByteArray WriteRequest(int procType, int memoryType, int channel, int address, ULONG value)
{
    QByteArray data;
    data.append(char(procType)).append(char(memoryType)).append(char(channel));
    data.append(char(address >> 8)).append(char(address));
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        data.append(char(value >> shift));
    }
    return data;
}
} // namespace

class tst_FDSPDiagnosticManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void registersWithItsPriorityAndKickPeriod();
    void readIsAnsweredAtOnceWithZeroWords_data();
    void readIsAnsweredAtOnceWithZeroWords();
    void everyRequestIsServedNotOnlyTheFirst();
    void refusedReadIsAnsweredWithFail_data();
    void refusedReadIsAnsweredWithFail();
    void writeBeyondFirstExecutionUnitIsAccepted();
    void refusedWriteIsAnsweredWithFail_data();
    void refusedWriteIsAnsweredWithFail();
    void unknownStateReturnsToIdle();
    void writeFramesCarryRegisterAndMicrocode();
    void readFramesCarryPointerAndReadRegister();

private:
    void Send(UWORD method, const QByteArray& data);

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cUSBManager> mUSBManager;
    std::unique_ptr<cFDSPDiagnosticManager> mManager;
    std::unique_ptr<cMessageRecorder> mClient;
};

void tst_FDSPDiagnosticManager::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mUSBManager = std::make_unique<cUSBManager>("/dev/tv_mix_rack", "");
    mManager = std::make_unique<cFDSPDiagnosticManager>(mUSBManager.get());
    mClient = std::make_unique<cMessageRecorder>("Client");
}

void tst_FDSPDiagnosticManager::cleanup()
{
    mClient.reset();
    mManager.reset();
    mUSBManager.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_FDSPDiagnosticManager::Send(UWORD method, const QByteArray& data)
{
    mClient->Send(*mManager, method, data);
    mRouter->DeliverPending();
}

void tst_FDSPDiagnosticManager::registersWithItsPriorityAndKickPeriod()
{
    QVERIFY(gRegistryRouter->FindLocalObject("FDSP Diagnostic Manager"));
    QCOMPARE(mUSBManager->GetDriverCount(), 1);
    QCOMPARE(int(mUSBManager->GetDriverEntry(0).mPriority), 32);
    QCOMPARE(int(mUSBManager->GetDriverEntry(0).mKickPeriod), 12);
}

void tst_FDSPDiagnosticManager::readIsAnsweredAtOnceWithZeroWords_data()
{
    QTest::addColumn<int>("procType");
    QTest::addColumn<int>("memoryType");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::newRow("type 0 coefficients up to the last address") << 0 << 0 << 3 << 120 << 8;
    QTest::newRow("type 1 internal memory") << 1 << 1 << 7 << 0 << 255;
    QTest::newRow("type 2 one word") << 2 << 0 << 0 << 255 << 1;
}

void tst_FDSPDiagnosticManager::readIsAnsweredAtOnceWithZeroWords()
{
    QFETCH(int, procType);
    QFETCH(int, memoryType);
    QFETCH(int, channel);
    QFETCH(int, start);
    QFETCH(int, count);
    Send(cFDSPDiagnosticManager::GET_FDSP_INFO, ReadRequest(procType, memoryType, channel, start, count));
    const QVector<QByteArray> replies = mClient->Received(M_REPLY_OK);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0].toHex(),
             (ReadRequest(procType, memoryType, channel, start, count) + QByteArray(8 * count, '\0')).toHex());
    QCOMPARE(int(mManager->GetCurrentState()), 0);
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_FDSPDiagnosticManager::everyRequestIsServedNotOnlyTheFirst()
{
    Send(cFDSPDiagnosticManager::SET_FDSP_INFO, WriteRequest(0, 0, 1, 5, 0x1234));
    Send(cFDSPDiagnosticManager::GET_FDSP_INFO, ReadRequest(0, 1, 2, 0, 2));
    Send(cFDSPDiagnosticManager::SET_FDSP_INFO, WriteRequest(1, 1, 2, 200, 1));
    QCOMPARE(mClient->Received(M_REPLY_OK).size(), 3);
    QCOMPARE(mClient->Received(M_REPLY_FAIL).size(), 0);
    QCOMPARE(mTraces->CountErrors("New diagnostic request failed"), 0);
}

void tst_FDSPDiagnosticManager::refusedReadIsAnsweredWithFail_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    const QString channelError = "Invalid Channel. Only channels in the first execution unit are supported.";
    QTest::newRow("past the last address") << ReadRequest(0, 0, 3, 121, 8) << "Invalid address range.";
    QTest::newRow("no words") << ReadRequest(1, 0, 0, 0, 0) << "Invalid address range.";
    QTest::newRow("more words than a reply holds") << ReadRequest(1, 0, 0, 0, 256) << "Invalid address range.";
    QTest::newRow("start near the top of the word") << ReadRequest(2, 0, 0, 0xFFFF, 2) << "Invalid address range.";
    QTest::newRow("type 1 second execution unit") << ReadRequest(1, 0, 9, 0, 1) << channelError;
    QTest::newRow("type 0 channel 8") << ReadRequest(0, 0, 8, 0, 1) << channelError;
    QTest::newRow("unknown memory type") << ReadRequest(0, 2, 0, 0, 1) << "Invalid MemoryType";
    QTest::newRow("unknown processor type") << ReadRequest(3, 0, 0, 0, 1) << "Invalid ProcType";
    QTest::newRow("short request") << ReadRequest(0, 0, 0, 0, 1).left(6) << "Short FDSP diagnostic request";
}

void tst_FDSPDiagnosticManager::refusedReadIsAnsweredWithFail()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    Send(cFDSPDiagnosticManager::GET_FDSP_INFO, data);
    QCOMPARE(mClient->Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(mClient->Received(M_REPLY_OK).size(), 0);
    QCOMPARE(mTraces->CountErrors(error), 1);
    QCOMPARE(int(mManager->GetCurrentState()), 0);
}

void tst_FDSPDiagnosticManager::writeBeyondFirstExecutionUnitIsAccepted()
{
    Send(cFDSPDiagnosticManager::SET_FDSP_INFO, WriteRequest(1, 0, 9, 255, 7));
    QCOMPARE(mClient->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_FDSPDiagnosticManager::refusedWriteIsAnsweredWithFail_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    QTest::newRow("type 0 past its memory") << WriteRequest(0, 0, 0, 128, 1) << "Invalid address.";
    QTest::newRow("type 2 past its memory") << WriteRequest(2, 1, 0, 256, 1) << "Invalid address.";
    QTest::newRow("type 0 channel 8") << WriteRequest(0, 1, 8, 0, 1)
                                      << "Invalid Channel. Only channels in the first execution unit are supported.";
    QTest::newRow("unknown processor type") << WriteRequest(7, 0, 0, 0, 1) << "Invalid ProcType";
    QTest::newRow("short request") << WriteRequest(0, 0, 0, 0, 1).left(8) << "Short FDSP diagnostic request";
}

void tst_FDSPDiagnosticManager::refusedWriteIsAnsweredWithFail()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    Send(cFDSPDiagnosticManager::SET_FDSP_INFO, data);
    QCOMPARE(mClient->Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(mTraces->CountErrors(error), 1);
}

void tst_FDSPDiagnosticManager::unknownStateReturnsToIdle()
{
    // Idle stays idle; a step with nothing in hand changes nothing.
    mManager->USBReturn();
    QCOMPARE(int(mManager->GetCurrentState()), 0);
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_FDSPDiagnosticManager::writeFramesCarryRegisterAndMicrocode()
{
    QBuffer device;
    device.open(QIODevice::ReadWrite);
    Send(cFDSPDiagnosticManager::SET_FDSP_INFO, WriteRequest(1, 1, 9, 0x10, 0x11223344));
    mUSBManager->SetDevice(&device);
    QVERIFY(mManager->SetDiagnosticWrite());
    QVERIFY(mManager->SetIntWriteProgramCode());
    QVERIFY(mManager->ClearProgramCode());
    mUSBManager->SetDevice(nullptr);
    // Register: channel 9 of a type 1 processor at 256 words per channel.
    const QByteArray write = QByteArray::fromHex("0012020000000"
                                                 "85F01008D00091011223344");
    // Microcode word of the internal write: code 4 x 2^14 + 2 x 0x10.
    const QByteArray code = QByteArray::fromHex("0014020000000A5F0100950081CF080401810420");
    const QByteArray clear = QByteArray::fromHex("0014020000000A5F0100950081CF080400000000");
    QCOMPARE(device.data().toHex(), (write + code + clear).toHex());
}

void tst_FDSPDiagnosticManager::readFramesCarryPointerAndReadRegister()
{
    QBuffer device;
    device.open(QIODevice::ReadWrite);
    Send(cFDSPDiagnosticManager::GET_FDSP_INFO, ReadRequest(0, 0, 3, 0x40, 1));
    mUSBManager->SetDevice(&device);
    QVERIFY(mManager->SetDiagnosticReadPointer());
    QVERIFY(mManager->SetCoefReadProgramCode());
    QVERIFY(mManager->GetDiagnosticReadValue());
    mUSBManager->SetDevice(nullptr);
    // Pointer: the words read so far (all of them, 1) past the start, channel 3 shifted by 7.
    const QByteArray pointer = QByteArray::fromHex("00120200000008"
                                                   "5F01006D00E200000001C1");
    // (0x41 x 2^14) = 0x104000.
    const QByteArray code = QByteArray::fromHex("0014020000000A5F0100750081CF080401104400");
    const QByteArray read = QByteArray::fromHex("0019020000000F5F00007400E088") + QByteArray(11, '\0');
    QCOMPARE(device.data().toHex(), (pointer + code + read).toHex());
}

CZ_TEST_GUILESS_MAIN(tst_FDSPDiagnosticManager)
#include "tst_FDSPDiagnosticManager.moc"
