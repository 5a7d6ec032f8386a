#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/LEDBrightnessNetObject.h"
#include "Surface/Core/LEDBrightnessUSBDriver.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
// Records what would go to the surface's board, one write a record; it takes
// at most mAccepted bytes of a write.
class cRecordingBoard : public QIODevice
{
public:
    cRecordingBoard() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    QList<QByteArray> mWritten;
    qint64 mAccepted = 1 << 20;

protected:
    qint64 readData(char*, qint64) override { return 0; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 accepted = std::min(size, mAccepted);
        mWritten.append(QByteArray(data, int(accepted)));
        return accepted;
    }
};

QByteArray DutyRecord(int line, int duty)
{
    return Bytes({0x00, 0x06, 0x0D, line, duty >> 8, duty & 0xFF});
}

QVector<int> Lines(const cLEDBrightnessUSBDriver& driver)
{
    QVector<int> lines;
    for (int line = 0; line < cLEDBrightnessUSBDriver::NUMBER_OF_LINES; ++line)
    {
        lines.append(driver.GetDuty(UBYTE(line)));
    }
    return lines;
}

} // namespace

class tst_LEDBrightness : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshStorageGivesTheDefaults();
    void parametersMapOntoTheLines_data();
    void parametersMapOntoTheLines();
    void brightnessSurvivesARestart();
    void statusWhileRecallSafeIsIgnored();
    void malformedStatusIsRefused_data();
    void malformedStatusIsRefused();
    void shortParameterIsRefused();
    void commandRecordsGoToTheBoard();
    void changedLinesAreSentOnTheNextPass();
    void shortWriteIsTraced();

private:
    static constexpr long long IMAGE_SIZE = 1 << 16;

    static QByteArray Status(int version, std::initializer_list<int> values)
    {
        QByteArray status = Bytes({version});
        for (int value : values)
        {
            status += Word(UWORD(value));
        }
        return status;
    }

    void Start();
    // A driver whose manager has a board device recording its records.
    void StartOnBoard();
    cLEDBrightnessNetObject* Object() const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRecordingBoard> mBoard;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cLEDBrightnessUSBDriver> mDriver;
    std::unique_ptr<cTestControl> mPeer;
};

void tst_LEDBrightness::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mPeer = std::make_unique<cTestControl>("Test Peer", 1);
    Start();
}

void tst_LEDBrightness::cleanup()
{
    mDriver.reset();
    mManager.reset();
    mBoard.reset();
    mStorage.reset();
    mPeer.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_LEDBrightness::Start()
{
    mDriver.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false);
    mDriver = std::make_unique<cLEDBrightnessUSBDriver>(nullptr, *mStorage);
}

cLEDBrightnessNetObject* tst_LEDBrightness::Object() const
{
    return static_cast<cLEDBrightnessNetObject*>(gRegistryRouter->FindLocalObject("LED Brightness"));
}

void tst_LEDBrightness::freshStorageGivesTheDefaults()
{
    QVERIFY(Object());
    QVector<int> parameters;
    for (int parameter = 0; parameter < cLEDBrightnessNetObject::NUMBER_OF_PARAMETERS; ++parameter)
    {
        parameters.append(Object()->GetParameter(parameter));
    }
    QCOMPARE(parameters, QVector<int>({512, 20, 512, 512, 512, 512}));
    QCOMPARE(Lines(*mDriver), QVector<int>({512, 512, 512, 512, 20, 1024, 512, 0, 512, 512}));
}

void tst_LEDBrightness::parametersMapOntoTheLines_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("duty");
    QTest::newRow("strip LCDs below the line's minimum") << 2 << 8 << 1 << 0;
    QTest::newRow("strip LCDs at the minimum") << 2 << 9 << 1 << 9;
    QTest::newRow("beyond full") << 0 << 2000 << 3 << 1024;
    QTest::newRow("balance in the middle, left") << 5 << 1024 << 5 << 512;
    QTest::newRow("balance in the middle, right") << 5 << 1024 << 6 << 511;
    QTest::newRow("balance full right") << 5 << 2048 << 6 << 1024;
}

void tst_LEDBrightness::parametersMapOntoTheLines()
{
    QFETCH(int, parameter);
    QFETCH(int, value);
    QFETCH(int, line);
    QFETCH(int, duty);
    mPeer->Send(*Object(), UWORD(cLEDBrightnessNetObject::P_FIRST + parameter), Word(UWORD(value)));
    mRouter->DeliverPending();
    QCOMPARE(int(mDriver->GetDuty(UBYTE(line))), duty);
}

void tst_LEDBrightness::brightnessSurvivesARestart()
{
    mPeer->Send(*Object(), cLEDBrightnessNetObject::P_FIRST, Word(300));
    mRouter->DeliverPending();
    Start();
    QCOMPARE(int(Object()->GetParameter(0)), 300);
    QCOMPARE(int(mDriver->GetDuty(0)), 300);
}

void tst_LEDBrightness::statusWhileRecallSafeIsIgnored()
{
    mDriver->SetRecallFilter(true);
    mPeer->Send(*Object(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(1, {100, 100, 100, 100, 100, 100}));
    mRouter->DeliverPending();
    QCOMPARE(int(Object()->GetParameter(0)), 512);

    mDriver->SetRecallFilter(false);
    mPeer->Send(*Object(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(1, {100, 100, 100, 100, 100, 100}));
    mRouter->DeliverPending();
    QCOMPARE(int(Object()->GetParameter(0)), 100);
    QCOMPARE(int(mDriver->GetDuty(0)), 100);
}

void tst_LEDBrightness::malformedStatusIsRefused_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("trace");
    QTest::newRow("version 2") << Status(2, {100, 100, 100, 100, 100, 100}) << "Version mismatch";
    QTest::newRow("12 bytes") << Status(1, {100, 100, 100, 100, 100, 100}).left(12) << "status of 12 bytes refused";
    QTest::newRow("empty") << QByteArray() << "status of 0 bytes refused";
}

void tst_LEDBrightness::malformedStatusIsRefused()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, trace);
    for (UWORD method : {UWORD(M_ALL_SET_CURRENT_STORE), UWORD(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)})
    {
        mPeer->Send(*Object(), method, status);
    }
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors(trace), 2);
    QCOMPARE(int(Object()->GetParameter(0)), 512);
    QCOMPARE(int(Object()->GetParameter(5)), 512);
}

void tst_LEDBrightness::shortParameterIsRefused()
{
    mPeer->Send(*Object(), cLEDBrightnessNetObject::P_FIRST, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->Errors().size(), 1);
    QCOMPARE(int(Object()->GetParameter(0)), 512);
}

void tst_LEDBrightness::StartOnBoard()
{
    mDriver.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false);
    mBoard = std::make_unique<cRecordingBoard>();
    mManager = std::make_unique<cUSBManager>("/dev/test", "x");
    mManager->SetDevice(mBoard.get());
    mDriver = std::make_unique<cLEDBrightnessUSBDriver>(mManager.get(), *mStorage);
}

void tst_LEDBrightness::commandRecordsGoToTheBoard()
{
    StartOnBoard();
    cUSBManager& manager = *mManager;
    cRecordingBoard& device = *mBoard;
    QCOMPARE(manager.GetDriverCount(), 1);
    QCOMPARE(int(manager.GetDriverEntry(0).mPriority), 32);
    QCOMPARE(int(manager.GetDriverEntry(0).mKickPeriod), 0);

    // PWM on, then every line whose duty is not 0 (line 7 stays dark).
    QList<QByteArray> expected = {Bytes({0x00, 0x04, 0x13, 0x01})};
    const int duties[] = {512, 512, 512, 512, 20, 1024, 512, 0, 512, 512};
    for (int line = 0; line < cLEDBrightnessUSBDriver::NUMBER_OF_LINES; ++line)
    {
        if (duties[line] != 0)
        {
            expected.append(DutyRecord(line, duties[line]));
        }
    }
    QCOMPARE(device.mWritten, expected);
    QCOMPARE(int(mDriver->GetDirtyLines()), 0);

    // Going away switches the PWM off.
    device.mWritten.clear();
    mDriver.reset();
    QCOMPARE(device.mWritten, QList<QByteArray>({Bytes({0x00, 0x04, 0x13, 0x00})}));
    QCOMPARE(manager.GetDriverCount(), 0);
}

void tst_LEDBrightness::changedLinesAreSentOnTheNextPass()
{
    StartOnBoard();
    cUSBManager& manager = *mManager;
    cRecordingBoard& device = *mBoard;
    device.mWritten.clear();

    mPeer->Send(*Object(), UWORD(cLEDBrightnessNetObject::P_FIRST + 2), Word(9));
    mPeer->Send(*Object(), UWORD(cLEDBrightnessNetObject::P_FIRST + 3), Word(2000));
    mRouter->DeliverPending();
    QCOMPARE(int(mDriver->GetDirtyLines()), 0x302);
    manager.USBStart();
    QCOMPARE(device.mWritten, QList<QByteArray>({DutyRecord(1, 9), DutyRecord(8, 1024), DutyRecord(9, 1024)}));

    // Nothing changed, nothing sent.
    manager.USBStart();
    QCOMPARE(device.mWritten.size(), 3);
}

void tst_LEDBrightness::shortWriteIsTraced()
{
    StartOnBoard();
    mBoard->mAccepted = 3;
    mPeer->Send(*Object(), cLEDBrightnessNetObject::P_FIRST, Word(100));
    mRouter->DeliverPending();
    mManager->USBStart();
    // Lines 0, 2 and 3 follow "LEDs".
    QCOMPARE(mTraces->CountErrors("Error Tx File"), 3);
    QCOMPARE(mBoard->mWritten.last(), DutyRecord(3, 100).left(3));
}

CZ_TEST_MAIN(tst_LEDBrightness)
#include "tst_LEDBrightness.moc"
