#include "QZTCommon/FileLocations.h"
#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/FaderCalibrationManager.h"
#include "Surface/Core/MotorFaderUSBDriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"

#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <unistd.h>

namespace
{
using tEntry = cMotorFaderUSBDriver::tCalibrationEntry;

QByteArray DefaultLine()
{
    return QByteArrayLiteral("255,196,196,124,124,62,62,0\n");
}

// One fader bank with a recording device behind its USB manager.
struct sBank
{
    sBank(eUnitType unitType, eBank bank, const char* version, cDiagnosticModeManager* diagnostics = nullptr)
        : mManager("Motor Fader Test", version)
    {
        mDiscovery.SetUnitType(unitType);
        mDevice.open(QIODevice::WriteOnly);
        mManager.SetDevice(&mDevice, version);
        mDriver = std::make_unique<cMotorFaderUSBDriver>(mDiscovery, &mManager, bank, diagnostics);
    }
    ~sBank()
    {
        mDriver.reset();
        mManager.SetDevice(nullptr);
    }

    // What one kick of the USB manager sends.
    QByteArray Transfer()
    {
        mDevice.buffer().clear();
        mDevice.seek(0);
        mManager.KickerTick();
        return mDevice.data();
    }

    cSurfaceHardwareDiscovery mDiscovery{nullptr};
    QBuffer mDevice;
    cUSBManager mManager;
    std::unique_ptr<cMotorFaderUSBDriver> mDriver;
};
} // namespace

class tst_MotorFaderUSBDriver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void levelOnTheObjectNetworkIsSentInTheNextTransfer();
    void transferWaitsForItsTurnAndForTheLock();
    void moveBitsStayUntilCleared();
    void faderBeyondTheBankIsIgnored();
    void flagsAreReadWhileTransfersRun();
    void shortedFadersAreTracedOnceAndTheirRecovery();
    void lostSupplyStopsTransfersUntilPIDExit();
    void positionFileFillsMissingSlotsWithDefaults();
    void badPositionLineGivesTheDefaultEntry();
    void emptyPositionFileIsRewrittenWithDefaults();
    void bankOfEightStillWritesTwelveLines();
    void filesAreReplacedNotRewrittenInPlace();
    void pwmFileLines_data();
    void pwmFileLines();
    void positionCalibrationRecordsEachMark();
    void cancelledCalibrationRestoresTheTable();
    void pidCalibrationNeedsBoardVersion_data();
    void pidCalibrationNeedsBoardVersion();
    void identificationFollowsTheBoardVersion();
    void banksRegisterWithTheDiagnosticModeManager();
    void calibrateAnswersEverySubscriber();
    void pidCheckAnswersWhetherEveryBankIsDone();

private:
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void WriteFile(const QString& path, const QByteArray& contents)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    cNetObject* Fader(int number) const;

    std::unique_ptr<QTemporaryDir> mDataRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_MotorFaderUSBDriver::init()
{
    mDataRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mDataRoot->isValid());
    cFileLocations::SetDataRoot(mDataRoot->path());
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_MotorFaderUSBDriver::cleanup()
{
    mTraces.reset();
    mRouter.reset();
    cFileLocations::SetDataRoot(QString());
    mDataRoot.reset();
}

cNetObject* tst_MotorFaderUSBDriver::Fader(int number) const
{
    return gRegistryRouter->FindLocalObject(
        QString::asprintf("Control Surface Motor Fader %02d", number).toLatin1().constData());
}

void tst_MotorFaderUSBDriver::levelOnTheObjectNetworkIsSentInTheNextTransfer()
{
    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    cTestControl strip("Test Strip", 1);
    QVERIFY(Fader(1));
    strip.Send(*Fader(1), 0x1000, Word(200));
    mRouter->DeliverPending();

    const QByteArray transfer = bank.Transfer();
    QCOMPARE(transfer.size(), cMotorFaderUSBDriver::TRANSFER_LENGTH);
    QCOMPARE(transfer.left(3), QByteArray::fromHex("002704"));
    QCOMPARE(UBYTE(transfer[3]), UBYTE(200));
    QCOMPARE(UBYTE(transfer[35]), UBYTE(0x01));
    QCOMPARE(transfer.mid(36), QByteArray(3, '\0'));
    QVERIFY(bank.mDriver->GetMotorFaderMoveSentFlag(0));
    QCOMPARE(int(bank.mDriver->GetMotorFaderScaleValue(0)), 200);
}

void tst_MotorFaderUSBDriver::transferWaitsForItsTurnAndForTheLock()
{
    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    bank.mDriver->SetMotorFaderScaleValue(2, 90);
    // Not marked due: a cycle started elsewhere passes it by.
    bank.mManager.USBStart();
    QVERIFY(bank.mDevice.data().isEmpty());

    bank.mDriver->SetSurfaceLock(true);
    QVERIFY(bank.Transfer().isEmpty());
    bank.mDriver->SetSurfaceLock(false);
    const QByteArray transfer = bank.Transfer();
    QCOMPARE(UBYTE(transfer[5]), UBYTE(90));
    // Unlocking marks every fader to move.
    QCOMPARE(transfer.mid(35), QByteArray(4, char(0xFF)));
}

void tst_MotorFaderUSBDriver::moveBitsStayUntilCleared()
{
    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    bank.mDriver->SetMotorFaderScaleValue(9, 17);
    QCOMPARE(UBYTE(bank.Transfer()[36]), UBYTE(0x02));
    QCOMPARE(UBYTE(bank.Transfer()[36]), UBYTE(0x02));
    QVERIFY(bank.mDriver->GetMotorFaderMoveSentFlag(9));

    bank.mDriver->SetMotorFaderMoveFlag(9, false);
    QVERIFY(!bank.mDriver->GetMotorFaderMoveFlag(9));
    QCOMPARE(UBYTE(bank.Transfer()[36]), UBYTE(0x00));
    QVERIFY(!bank.mDriver->GetMotorFaderMoveSentFlag(9));

    // Moving again clears the sent mark until the next transfer.
    bank.mDriver->SetMotorFaderMoveSentFlag(9, true);
    bank.mDriver->SetMotorFaderMoveFlag(9, true);
    QVERIFY(!bank.mDriver->GetMotorFaderMoveSentFlag(9));
}

void tst_MotorFaderUSBDriver::faderBeyondTheBankIsIgnored()
{
    sBank bank(UNIT_TYPE_KS1, BANK_RIGHT, "Version 3.4");
    const UBYTE faders = bank.mDriver->GetNumberOfFaders();
    QCOMPARE(int(faders), int(bank.mDiscovery.GetNumberOfStripsForBank(BANK_RIGHT)));
    QVERIFY(Fader(bank.mDiscovery.GetStripOffsetForBank(BANK_RIGHT) + faders));
    QVERIFY(!Fader(bank.mDiscovery.GetStripOffsetForBank(BANK_RIGHT) + faders + 1));

    bank.mDriver->SetMotorFaderScaleValue(faders, 99);
    bank.mDriver->SetMotorFaderCalibrationScaleValue(faders, 99);
    QCOMPARE(int(bank.mDriver->GetMotorFaderScaleValue(faders)), 0);
    QVERIFY(!bank.mDriver->GetMotorFaderMoveFlag(faders));
    QVERIFY(!bank.mDriver->GetMotorFaderCalibrationMoveFlag(faders));
    const QByteArray transfer = bank.Transfer();
    QCOMPARE(transfer.mid(3), QByteArray(36, '\0'));
}

// The transfer step rewrites the move-sent bits in the USB manager's cycle
// while the object network reads and sets them: both sides take the driver's
// mutex (a thread sanitizer build reports it when one does not).
void tst_MotorFaderUSBDriver::flagsAreReadWhileTransfersRun()
{
    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    constexpr int TRANSFERS = 2000;
    std::unique_ptr<QThread> cycles(QThread::create(
        [&bank]
        {
            for (int transfer = 0; transfer < TRANSFERS; ++transfer)
            {
                bank.mDriver->SetKicked(true);
                bank.mDriver->USBSetup();
            }
        }));
    cycles->start();
    for (int round = 0; round < TRANSFERS; ++round)
    {
        const UBYTE fader = UBYTE(round % 12);
        bank.mDriver->SetMotorFaderMoveSentFlag(fader, false);
        bank.mDriver->GetMotorFaderMoveSentFlag(fader);
        bank.mDriver->SetMotorFaderMoveFlag(fader, round % 2 == 0);
        bank.mDriver->GetMotorFaderMoveFlag(fader);
        bank.mDriver->GetMotorFaderCalibrationMoveFlag(fader);
    }
    QVERIFY(cycles->wait(30000));
    // Once the cycles have stopped, one more transfer marks exactly the faders to move as sent.
    bank.mDriver->SetKicked(true);
    bank.mDriver->USBSetup();
    for (UBYTE fader = 0; fader < 12; ++fader)
    {
        QCOMPARE(bank.mDriver->GetMotorFaderMoveSentFlag(fader), bank.mDriver->GetMotorFaderMoveFlag(fader));
    }
}

void tst_MotorFaderUSBDriver::shortedFadersAreTracedOnceAndTheirRecovery()
{
    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    cMotorFaderUSBDriver::sBoardReply reply;
    reply.mStatus = 0x0005;
    bank.mDriver->TakeBoardReply(reply);
    bank.mDriver->TakeBoardReply(reply);
    QCOMPARE(mTraces->CountErrors("Fader 1 is shorted out"), 1);
    QCOMPARE(mTraces->CountErrors("Fader 3 is shorted out"), 1);
    QCOMPARE(mTraces->CountErrors("is shorted out"), 2);
    QVERIFY(mTraces->Events().filter("Shorted faders have recovered").isEmpty());

    reply.mStatus = 0;
    bank.mDriver->TakeBoardReply(reply);
    bank.mDriver->TakeBoardReply(reply);
    QCOMPARE(mTraces->Events().filter("Shorted faders have recovered").size(), 1);
    QVERIFY(bank.mDriver->CheckFaderStatus());
}

void tst_MotorFaderUSBDriver::lostSupplyStopsTransfersUntilPIDExit()
{
    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    cMotorFaderUSBDriver::sBoardReply reply;
    reply.mStatus = SWORD(-1);
    bank.mDriver->TakeBoardReply(reply);
    QCOMPARE(mTraces->CountErrors("Fader Board has lost 24V supply. Disabling Fader Board communication"), 1);
    QVERIFY(!bank.mDriver->CheckFaderStatus());
    QVERIFY(bank.Transfer().isEmpty());

    bank.mDriver->ExitPIDCalibration();
    QCOMPARE(bank.Transfer().size(), cMotorFaderUSBDriver::TRANSFER_LENGTH);
}

void tst_MotorFaderUSBDriver::positionFileFillsMissingSlotsWithDefaults()
{
    const QString path = cFileLocations::FaderPosCalibrationsFilePath().arg(int(BANK_LEFT));
    QByteArray lines;
    for (int slot = 0; slot < 5; ++slot)
    {
        lines += QByteArray::number(250 - slot) + ",190,196,120,124,60,62,5\n";
    }
    WriteFile(path, lines);

    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    for (int slot = 0; slot < 5; ++slot)
    {
        QCOMPARE(bank.mDriver->GetCalibrationEntry(slot), (tEntry{UBYTE(250 - slot), 190, 196, 120, 124, 60, 62, 5}));
    }
    for (int slot = 5; slot < cMotorFaderUSBDriver::NUMBER_OF_CALIBRATION_SLOTS; ++slot)
    {
        QCOMPARE(bank.mDriver->GetCalibrationEntry(slot), cMotorFaderUSBDriver::DEFAULT_CALIBRATION_ENTRY);
    }
    // Reading leaves the file as it was.
    QCOMPARE(ReadFile(path), lines);
}

void tst_MotorFaderUSBDriver::badPositionLineGivesTheDefaultEntry()
{
    const QString path = cFileLocations::FaderPosCalibrationsFilePath().arg(int(BANK_RIGHT));
    WriteFile(path, "250,190,196,120\n"
                    "250,190,196,120,124,60,62,999\n"
                    "x,190,196,120,124,60,62,5\n");
    sBank bank(UNIT_TYPE_KS1, BANK_RIGHT, "Version 3.4");
    QCOMPARE(bank.mDriver->GetCalibrationEntry(0), cMotorFaderUSBDriver::DEFAULT_CALIBRATION_ENTRY);
    QCOMPARE(bank.mDriver->GetCalibrationEntry(1), cMotorFaderUSBDriver::DEFAULT_CALIBRATION_ENTRY);
    // Text that is not a number reads as 0.
    QCOMPARE(bank.mDriver->GetCalibrationEntry(2), (tEntry{0, 190, 196, 120, 124, 60, 62, 5}));
}

void tst_MotorFaderUSBDriver::emptyPositionFileIsRewrittenWithDefaults()
{
    const QString path = cFileLocations::FaderPosCalibrationsFilePath().arg(int(BANK_LEFT));
    WriteFile(path, QByteArray());
    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    QCOMPARE(mTraces->Events().filter("File is empty").size(), 1);
    QCOMPARE(ReadFile(path), DefaultLine().repeated(12));
    QCOMPARE(ReadFile(cFileLocations::FaderPWMSettingsFilePath().arg(int(BANK_LEFT))),
             QByteArray("576,576\n").repeated(12));
}

void tst_MotorFaderUSBDriver::bankOfEightStillWritesTwelveLines()
{
    sBank bank(UNIT_TYPE_KS1, BANK_RIGHT, "Version 3.4");
    QCOMPARE(int(bank.mDriver->GetNumberOfFaders()), 8);
    bank.mDriver->SetFaderCalibrationPoint(FADER_CALIBRATION_0DB, 7, 180);
    bank.mDriver->WritePosCalibrationsToFile();
    const QList<QByteArray> lines = ReadFile(bank.mDriver->GetPosCalibrationsFilePath()).split('\n');
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines[7], QByteArray("255,180,196,124,124,62,62,0"));
    QCOMPARE(lines[11] + '\n', DefaultLine());
    QVERIFY(lines[12].isEmpty());
}

// A second name for the old file keeps the old contents: the new file was
// written beside it and renamed over it, so a failed write loses nothing.
void tst_MotorFaderUSBDriver::filesAreReplacedNotRewrittenInPlace()
{
    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    const QString positions = bank.mDriver->GetPosCalibrationsFilePath();
    const QString pwm = bank.mDriver->GetPWMSettingsFilePath();
    const QByteArray oldPositions = ReadFile(positions);
    const QByteArray oldPWM = ReadFile(pwm);
    QCOMPARE(::link(QFile::encodeName(positions).constData(), QFile::encodeName(positions + ".old").constData()), 0);
    QCOMPARE(::link(QFile::encodeName(pwm).constData(), QFile::encodeName(pwm + ".old").constData()), 0);

    bank.mDriver->SetFaderCalibrationPoint(FADER_CALIBRATION_PLUS_10DB, 0, 1);
    bank.mDriver->WritePosCalibrationsToFile();
    bank.mDriver->WritePWMSettingsToFile();
    QVERIFY(ReadFile(positions).startsWith("1,196,"));
    QCOMPARE(ReadFile(positions + ".old"), oldPositions);
    QCOMPARE(ReadFile(pwm + ".old"), oldPWM);
}

void tst_MotorFaderUSBDriver::pwmFileLines_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("valueA");
    QTest::addColumn<int>("valueB");
    QTest::newRow("two values") << QByteArray("300,400\n") << 0 << 300 << 400;
    QTest::newRow("a single number sets both") << QByteArray("1,2\n700\n") << 1 << 700 << 700;
    QTest::newRow("a missing line gives 0 and 0") << QByteArray("1,2\n") << 5 << 0 << 0;
    QTest::newRow("not a number gives 0") << QByteArray("abc,-5\n") << 0 << 0 << 0;
}

void tst_MotorFaderUSBDriver::pwmFileLines()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, slot);
    QFETCH(int, valueA);
    QFETCH(int, valueB);
    WriteFile(cFileLocations::FaderPWMSettingsFilePath().arg(int(BANK_MIDDLE)), contents);
    sBank bank(UNIT_TYPE_KS3, BANK_MIDDLE, "Version 3.4");
    QCOMPARE(int(bank.mDriver->GetPWMValueA(slot)), valueA);
    QCOMPARE(int(bank.mDriver->GetPWMValueB(slot)), valueB);
}

void tst_MotorFaderUSBDriver::positionCalibrationRecordsEachMark()
{
    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    cMotorFaderUSBDriver& driver = *bank.mDriver;
    driver.SetMotorFaderScaleValue(0, 150);
    driver.SetFaderCalibrationPoint(FADER_CALIBRATION_PLUS_10DB, 0, 250);
    driver.SetFaderCalibrationPoint(FADER_CALIBRATION_0DB, 0, 190);

    driver.EnterFaderCalibration();
    // Each fader goes to its previous "+10dB" reading.
    QByteArray transfer = bank.Transfer();
    QCOMPARE(UBYTE(transfer[3]), UBYTE(250));
    QCOMPARE(UBYTE(transfer[4]), UBYTE(255));
    QCOMPARE(transfer.mid(35), QByteArray::fromHex("ff0f0000"));

    // The board reports where the user put the faders.
    cMotorFaderUSBDriver::sBoardReply reply;
    reply.mHasReadings = true;
    reply.mReadings[0] = 252;
    reply.mReadings[1] = 253;
    driver.TakeBoardReply(reply);
    driver.Calibrate(FADER_CALIBRATION_PLUS_10DB);
    QCOMPARE(driver.GetCalibrationEntry(0)[0], UBYTE(252));
    QCOMPARE(driver.GetCalibrationEntry(1)[0], UBYTE(253));
    // Then towards the old "0dB" readings.
    QCOMPARE(int(driver.GetMotorFaderCalibrationScaleValue(0)), 190);
    QCOMPARE(int(driver.GetMotorFaderCalibrationScaleValue(1)), 196);

    reply.mReadings[0] = 193;
    driver.TakeBoardReply(reply);
    driver.Calibrate(FADER_CALIBRATION_0DB);
    QCOMPARE(driver.GetCalibrationEntry(0), (tEntry{252, 193, 196, 124, 124, 62, 62, 0}));
    QCOMPARE(int(driver.GetMotorFaderCalibrationScaleValue(0)), 124);

    // A point beyond the marks changes nothing.
    driver.Calibrate(eFaderCalibrationPoint(5));
    QCOMPARE(driver.GetCalibrationEntry(0), (tEntry{252, 193, 196, 124, 124, 62, 62, 0}));

    driver.ExitFaderCalibration();
    QVERIFY(!driver.IsInFaderCalibration());
    transfer = bank.Transfer();
    QCOMPARE(UBYTE(transfer[3]), UBYTE(150));
    QCOMPARE(ReadFile(driver.GetPosCalibrationsFilePath()).split('\n').first(),
             QByteArray("252,193,196,124,124,62,62,0"));
}

void tst_MotorFaderUSBDriver::cancelledCalibrationRestoresTheTable()
{
    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    bank.mDriver->SetFaderCalibrationPoint(FADER_CALIBRATION_MINUS_30DB, 3, 70);
    bank.mDriver->EnterFaderCalibration();
    QCOMPARE(bank.mDriver->GetCalibrationEntry(3), cMotorFaderUSBDriver::DEFAULT_CALIBRATION_ENTRY);
    bank.mDriver->CancelFaderCalibration();
    QCOMPARE(bank.mDriver->GetCalibrationEntry(3), (tEntry{255, 196, 196, 124, 124, 70, 62, 0}));
    QVERIFY(bank.mDriver->IsInFaderCalibration());
}

void tst_MotorFaderUSBDriver::pidCalibrationNeedsBoardVersion_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("calibrates");
    QTest::newRow("2.8") << QByteArray("Version 2.8") << false;
    QTest::newRow("2.9") << QByteArray("Version 2.9") << true;
    QTest::newRow("no device") << QByteArray(cUSBManager::NO_DEVICE_VERSION) << false;
}

void tst_MotorFaderUSBDriver::pidCalibrationNeedsBoardVersion()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, calibrates);
    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, version.constData());
    bank.mDriver->StartPIDCalibration();
    QCOMPARE(bank.mDriver->IsPIDCalibrating(), calibrates);
    // While the board tunes itself no transfer is built.
    QCOMPARE(bank.Transfer().isEmpty(), calibrates);

    cMotorFaderUSBDriver::sBoardReply reply;
    reply.mPIDCalibrationDone = true;
    reply.mPWMValuesA[0] = 600;
    reply.mPWMValuesB[0] = 610;
    bank.mDriver->TakeBoardReply(reply);
    QVERIFY(!bank.mDriver->IsPIDCalibrating());
    bank.mDriver->ExitPIDCalibration();
    const QByteArray expected = calibrates ? QByteArray("600,610\n") : QByteArray("576,576\n");
    QCOMPARE(ReadFile(bank.mDriver->GetPWMSettingsFilePath()).left(expected.size()), expected);
}

void tst_MotorFaderUSBDriver::identificationFollowsTheBoardVersion()
{
    cMotorFaderUSBDriver::sBoardReply reply;
    reply.mHardwareIDFlags = 0x18;
    {
        sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.2");
        QVERIFY(bank.mDriver->HasReadBoard());
        bank.mDriver->TakeBoardReply(reply);
        QCOMPARE(int(bank.mDriver->GetConfigurationByte()), 0x18);
    }
    sBank bank(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.1");
    QVERIFY(!bank.mDriver->HasReadBoard());
    bank.mDriver->TakeBoardReply(reply);
    QCOMPARE(int(bank.mDriver->GetConfigurationByte()), 0);
}

void tst_MotorFaderUSBDriver::banksRegisterWithTheDiagnosticModeManager()
{
    cSurfaceHardwareDiscovery hardware(nullptr);
    hardware.SetUnitType(UNIT_TYPE_KS3);
    cDiagnosticModeManager diagnostics("Diagnostic Mode Manager", hardware);
    sBank left(UNIT_TYPE_KS3, BANK_LEFT, "Version 3.4", &diagnostics);
    sBank middle(UNIT_TYPE_KS3, BANK_MIDDLE, "Version 3.4", &diagnostics);
    QCOMPARE(diagnostics.GetMotorFaderUSBDriver(BANK_LEFT), left.mDriver.get());
    QCOMPARE(diagnostics.GetMotorFaderUSBDriver(BANK_MIDDLE), middle.mDriver.get());
    QVERIFY(!diagnostics.GetMotorFaderUSBDriver(BANK_RIGHT));
    QVERIFY(!diagnostics.GetMotorFaderUSBDriver(eBank(3)));

    // Outside a diagnostic mode the transfers carry the bank's own faders.
    QCOMPARE(int(diagnostics.GetMode()), 0);
    middle.mDriver->SetMotorFaderScaleValue(4, 77);
    QCOMPARE(UBYTE(middle.Transfer()[7]), UBYTE(77));
}

void tst_MotorFaderUSBDriver::calibrateAnswersEverySubscriber()
{
    sBank left(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    sBank right(UNIT_TYPE_KS1, BANK_RIGHT, "Version 3.4");
    cFaderCalibrationManager manager(
        [&] {
            return std::vector<cMotorFaderUSBDriver*>{left.mDriver.get(), right.mDriver.get()};
        });
    cTestControl page("Test Calibration Page", 1);
    cTestControl other("Test Other Page", 1);
    page.Subscribe(manager, cFaderCalibrationManager::M_CALIBRATED, false);
    other.Subscribe(manager, cFaderCalibrationManager::M_CALIBRATED, false);
    mRouter->DeliverPending();

    page.Send(manager, cFaderCalibrationManager::M_ENTER_FADER_CALIBRATION, QByteArray());
    page.Send(manager, cFaderCalibrationManager::M_CALIBRATE, Bytes({2}));
    mRouter->DeliverPending();
    QVERIFY(left.mDriver->IsInFaderCalibration());
    QVERIFY(right.mDriver->IsInFaderCalibration());
    QCOMPARE(page.Received(cFaderCalibrationManager::M_CALIBRATED), QVector<QByteArray>{Bytes({2})});
    QCOMPARE(other.Received(cFaderCalibrationManager::M_CALIBRATED), QVector<QByteArray>{Bytes({2})});
    // Both banks stored their "GEQ line" readings: each fader's calibration position, 255 after Enter.
    QCOMPARE(left.mDriver->GetCalibrationEntry(0)[3], UBYTE(255));
    QCOMPARE(right.mDriver->GetCalibrationEntry(7)[3], UBYTE(255));

    // An unknown point still gets its answer.
    page.Send(manager, cFaderCalibrationManager::M_CALIBRATE, Bytes({7}));
    page.Send(manager, cFaderCalibrationManager::M_EXIT_FADER_CALIBRATION, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(other.Last(cFaderCalibrationManager::M_CALIBRATED), Bytes({7}));
    QVERIFY(!left.mDriver->IsInFaderCalibration());
    QVERIFY(!right.mDriver->IsInFaderCalibration());
}

void tst_MotorFaderUSBDriver::pidCheckAnswersWhetherEveryBankIsDone()
{
    sBank left(UNIT_TYPE_KS1, BANK_LEFT, "Version 3.4");
    sBank right(UNIT_TYPE_KS1, BANK_RIGHT, "Version 3.4");
    cFaderCalibrationManager manager(
        [&] {
            return std::vector<cMotorFaderUSBDriver*>{left.mDriver.get(), right.mDriver.get()};
        });
    cTestControl page("Test Calibration Page", 1);
    page.Subscribe(manager, cFaderCalibrationManager::M_CHECK_FADER_PID_CALIBRATION, false);
    page.Send(manager, cFaderCalibrationManager::M_START_FADER_PID_CALIBRATION, QByteArray());
    page.Send(manager, cFaderCalibrationManager::M_CHECK_FADER_PID_CALIBRATION, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(page.Last(cFaderCalibrationManager::M_CHECK_FADER_PID_CALIBRATION), Bytes({0}));

    cMotorFaderUSBDriver::sBoardReply reply;
    reply.mPIDCalibrationDone = true;
    left.mDriver->TakeBoardReply(reply);
    page.Send(manager, cFaderCalibrationManager::M_CHECK_FADER_PID_CALIBRATION, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(page.Last(cFaderCalibrationManager::M_CHECK_FADER_PID_CALIBRATION), Bytes({0}));

    right.mDriver->TakeBoardReply(reply);
    page.Send(manager, cFaderCalibrationManager::M_CHECK_FADER_PID_CALIBRATION, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(page.Last(cFaderCalibrationManager::M_CHECK_FADER_PID_CALIBRATION), Bytes({1}));
}

CZ_TEST_GUILESS_MAIN(tst_MotorFaderUSBDriver)
#include "tst_MotorFaderUSBDriver.moc"
