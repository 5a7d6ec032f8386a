#include "Surface/Core/MotorFaderUSBDriver.h"

#include "QZTCommon/FileLocations.h"
#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/MotorFaderDriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "TVNet/Core/Trace.h"

#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <iterator>

namespace
{
constexpr float IDENTIFICATION_VERSION = 3.2f;
constexpr float PID_CALIBRATION_VERSION = 2.9f;
constexpr UWORD LOST_SUPPLY_STATUS = 0xFFFF;
constexpr int CALIBRATION_ENTRY_BYTES = 8;

// The entry byte of each mark's reading; the byte after it (points 1 to 3)
// holds the mark's fixed scale value.
constexpr int READING_BYTE[] = {0, 1, 3, 5, 7};
constexpr int NUMBER_OF_POINTS = int(std::size(READING_BYTE));
} // namespace

cMotorFaderUSBDriver::cMotorFaderUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager,
                                           eBank bank, cDiagnosticModeManager* diagnosticModeManager)
    : cUSBDriverBase(usbManager), mBank(bank), mDiagnosticModeManager(diagnosticModeManager)
{
    QString version = usbManager ? QString::fromLatin1(usbManager->GetVersion()) : QString();
    version.remove(QStringLiteral("Version "));
    mBoardVersion = version.toFloat();
    mIdentified = mBoardVersion >= IDENTIFICATION_VERSION;

    if (mDiagnosticModeManager)
    {
        mDiagnosticModeManager->SetMotorFaderUSBDriver(this, mBank);
    }

    mNumberOfFaders = std::min<UBYTE>(hardwareDiscovery.GetNumberOfStripsForBank(bank), NUMBER_OF_CALIBRATION_SLOTS);
    mStripOffset = hardwareDiscovery.GetStripOffsetForBank(bank);
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
    {
        mFaderDrivers.push_back(std::make_unique<cMotorFaderDriver>(this, fader, mStripOffset + fader + 1));
    }
    SetAllCalibrationEntries(DEFAULT_CALIBRATION_ENTRY);
    std::fill(std::begin(mSavedCalibration), std::end(mSavedCalibration), DEFAULT_CALIBRATION_ENTRY);

    mPosCalibrationsPath = cFileLocations::FaderPosCalibrationsFilePath().arg(int(bank));
    mPWMSettingsPath = cFileLocations::FaderPWMSettingsFilePath().arg(int(bank));
    ReadPosCalibrationsFromFile();
    ReadPWMSettingsFromFile();

    AddDriver(PRIORITY, KICK_PERIOD);
}

cMotorFaderUSBDriver::~cMotorFaderUSBDriver()
{
    RemoveDriver();
}

bool cMotorFaderUSBDriver::USBSetup()
{
    QMutexLocker lock(&mMutex);
    if (!IsKicked() || mCommunicationDisabled)
    {
        return false;
    }
    SetKicked(false);
    if (mPIDCalibration)
    {
        // The board tunes its motors on its own meanwhile.
        return true;
    }

    sUSBMotorFaderTransactionBuffer body;
    if (mDiagnosticModeManager && mDiagnosticModeManager->GetMode() != 0)
    {
        mDiagnosticModeManager->GetMotorFaderData(body, mBank);
    }
    else
    {
        std::copy(std::begin(mCalibrationMode ? mCalibrationScaleValues : mScaleValues),
                  std::end(mCalibrationMode ? mCalibrationScaleValues : mScaleValues), body.mPositions);
        const sMoveFlags& flags = mCalibrationMode ? mCalibrationMoveFlags : mMoveFlags;
        std::copy(std::begin(flags.mBytes), std::end(flags.mBytes), body.mMoveFlags);
    }
    std::copy(std::begin(body.mMoveFlags), std::end(body.mMoveFlags), mMoveSentFlags.mBytes);

    char transfer[TRANSFER_LENGTH] = {0, TRANSFER_LENGTH, MOTOR_FADER_COMMAND};
    std::copy(std::begin(body.mPositions), std::end(body.mPositions), transfer + 3);
    std::copy(std::begin(body.mMoveFlags), std::end(body.mMoveFlags), transfer + 3 + NUMBER_OF_FADERS);
    WriteFrame(transfer, TRANSFER_LENGTH);
    return true;
}

// No fader board answers in this program; a reply arrives through TakeBoardReply.
void cMotorFaderUSBDriver::USBReturn() {}

void cMotorFaderUSBDriver::TakeBoardReply(const sBoardReply& reply)
{
    QMutexLocker lock(&mMutex);
    mStatusWord = reply.mStatus;
    CheckFaderStatus();
    if (mIdentified)
    {
        mHardwareIDFlags = reply.mHardwareIDFlags;
    }
    if (mCalibrationMode && reply.mHasReadings)
    {
        std::copy(reply.mReadings, reply.mReadings + mNumberOfFaders, mCalibrationScaleValues);
    }
    if (mPIDCalibration && reply.mPIDCalibrationDone)
    {
        mPIDCalibration = false;
        std::copy(std::begin(reply.mPWMValuesA), std::end(reply.mPWMValuesA), mPWMValuesA);
        std::copy(std::begin(reply.mPWMValuesB), std::end(reply.mPWMValuesB), mPWMValuesB);
    }
}

bool cMotorFaderUSBDriver::CheckFaderStatus()
{
    QMutexLocker lock(&mMutex);
    const UWORD status = UWORD(mStatusWord);
    if (status == 0)
    {
        if (mPreviousStatusWord != 0)
        {
            TRACE_DIAGNOSTIC("Shorted faders have recovered");
        }
        mPreviousStatusWord = 0;
        return true;
    }
    if (status == LOST_SUPPLY_STATUS)
    {
        TRACE_ERROR("Fader Board has lost 24V supply. Disabling Fader Board communication");
        mCommunicationDisabled = true;
        return false;
    }
    if (mStatusWord != mPreviousStatusWord)
    {
        for (int fader = 0; fader < mNumberOfFaders && fader < 16; ++fader)
        {
            if ((status & (1u << fader)) != 0)
            {
                TRACE_ERROR("Fader %i is shorted out", fader + 1);
            }
        }
        mPreviousStatusWord = mStatusWord;
    }
    return true;
}

void cMotorFaderUSBDriver::GetHardwareID()
{
    QMutexLocker lock(&mMutex);
    mIdentified = true;
}

void cMotorFaderUSBDriver::SetSurfaceLock(bool locked)
{
    QMutexLocker lock(&mMutex);
    mCommunicationDisabled = locked;
    if (!locked)
    {
        std::fill(std::begin(mMoveFlags.mBytes), std::end(mMoveFlags.mBytes), UBYTE(0xFF));
    }
}

bool cMotorFaderUSBDriver::GetSurfaceLock() const
{
    QMutexLocker lock(&mMutex);
    return mCommunicationDisabled;
}

bool cMotorFaderUSBDriver::GetBit(const UBYTE* bytes, UBYTE fader)
{
    return (bytes[fader / 8] & (1u << (fader % 8))) != 0;
}

void cMotorFaderUSBDriver::SetBit(UBYTE* bytes, UBYTE fader, bool set)
{
    const UBYTE mask = UBYTE(1u << (fader % 8));
    bytes[fader / 8] = set ? UBYTE(bytes[fader / 8] | mask) : UBYTE(bytes[fader / 8] & ~mask);
}

UBYTE cMotorFaderUSBDriver::GetMotorFaderScaleValue(UBYTE fader) const
{
    QMutexLocker lock(&mMutex);
    return IsFader(fader) ? mScaleValues[fader] : 0;
}

void cMotorFaderUSBDriver::SetMotorFaderScaleValue(UBYTE fader, UBYTE value)
{
    if (!IsFader(fader))
    {
        return;
    }
    QMutexLocker lock(&mMutex);
    mScaleValues[fader] = value;
    SetMotorFaderMoveFlag(fader, true);
}

void cMotorFaderUSBDriver::SetMotorFaderMoveFlag(UBYTE fader, bool move)
{
    if (!IsFader(fader))
    {
        return;
    }
    QMutexLocker lock(&mMutex);
    SetBit(mMoveFlags.mBytes, fader, move);
    if (move)
    {
        SetBit(mMoveSentFlags.mBytes, fader, false);
    }
}

// The bit getters and the move-sent setter take the mutex as well: the
// transfer step rewrites the same bytes from the USB manager's cycle.
bool cMotorFaderUSBDriver::GetMotorFaderMoveFlag(UBYTE fader) const
{
    QMutexLocker lock(&mMutex);
    return IsFader(fader) && GetBit(mMoveFlags.mBytes, fader);
}

bool cMotorFaderUSBDriver::GetMotorFaderCalibrationMoveFlag(UBYTE fader) const
{
    QMutexLocker lock(&mMutex);
    return IsFader(fader) && GetBit(mCalibrationMoveFlags.mBytes, fader);
}

bool cMotorFaderUSBDriver::GetMotorFaderMoveSentFlag(UBYTE fader) const
{
    QMutexLocker lock(&mMutex);
    return IsFader(fader) && GetBit(mMoveSentFlags.mBytes, fader);
}

void cMotorFaderUSBDriver::SetMotorFaderMoveSentFlag(UBYTE fader, bool sent)
{
    if (!IsFader(fader))
    {
        return;
    }
    QMutexLocker lock(&mMutex);
    SetBit(mMoveSentFlags.mBytes, fader, sent);
}

bool cMotorFaderUSBDriver::GetMotorFaderMotionFlag(UBYTE fader, const sMoveFlags* flags) const
{
    return flags && IsFader(fader) && GetBit(flags->mBytes, fader);
}

UBYTE cMotorFaderUSBDriver::GetMotorFaderCalibrationScaleValue(UBYTE fader) const
{
    QMutexLocker lock(&mMutex);
    return IsFader(fader) ? mCalibrationScaleValues[fader] : 0;
}

void cMotorFaderUSBDriver::SetMotorFaderCalibrationScaleValue(UBYTE fader, UBYTE value)
{
    if (!IsFader(fader))
    {
        return;
    }
    QMutexLocker lock(&mMutex);
    mCalibrationScaleValues[fader] = value;
    SetBit(mCalibrationMoveFlags.mBytes, fader, true);
}

void cMotorFaderUSBDriver::SetMotorFaderCalibrationMoveFlag(UBYTE fader, bool move)
{
    if (!IsFader(fader))
    {
        return;
    }
    QMutexLocker lock(&mMutex);
    SetBit(mCalibrationMoveFlags.mBytes, fader, move);
}

void cMotorFaderUSBDriver::SetFaderCalibrationPoint(eFaderCalibrationPoint point, UBYTE fader, UBYTE reading)
{
    if (point < 0 || point >= NUMBER_OF_POINTS || !IsFader(fader))
    {
        return;
    }
    tCalibrationEntry& entry = mCalibration[fader];
    const int byte = READING_BYTE[point];
    entry[byte] = reading;
    if (point != FADER_CALIBRATION_PLUS_10DB && point != FADER_CALIBRATION_MINUS_INF)
    {
        entry[byte + 1] = DEFAULT_CALIBRATION_ENTRY[byte + 1];
    }
}

void cMotorFaderUSBDriver::EnterFaderCalibration()
{
    {
        QMutexLocker lock(&mMutex);
        mCalibrationMode = true;
    }
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
    {
        mSavedCalibration[fader] = mCalibration[fader];
        mCalibration[fader] = DEFAULT_CALIBRATION_ENTRY;
        SetMotorFaderCalibrationScaleValue(fader, mSavedCalibration[fader][READING_BYTE[0]]);
    }
}

void cMotorFaderUSBDriver::CancelFaderCalibration()
{
    std::copy(std::begin(mSavedCalibration), std::end(mSavedCalibration), mCalibration);
}

void cMotorFaderUSBDriver::ExitFaderCalibration()
{
    {
        QMutexLocker lock(&mMutex);
        mCalibrationMode = false;
    }
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
    {
        SetMotorFaderScaleValue(fader, GetMotorFaderScaleValue(fader));
    }
    WritePosCalibrationsToFile();
}

void cMotorFaderUSBDriver::Calibrate(eFaderCalibrationPoint point)
{
    if (point < 0 || point >= NUMBER_OF_POINTS)
    {
        return;
    }
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
    {
        SetFaderCalibrationPoint(point, fader, GetMotorFaderCalibrationScaleValue(fader));
    }
    if (point == FADER_CALIBRATION_MINUS_INF)
    {
        return;
    }
    const int next = READING_BYTE[point + 1];
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
    {
        SetMotorFaderCalibrationScaleValue(fader, mSavedCalibration[fader][next]);
    }
}

bool cMotorFaderUSBDriver::IsInFaderCalibration() const
{
    QMutexLocker lock(&mMutex);
    return mCalibrationMode;
}

void cMotorFaderUSBDriver::StartPIDCalibration()
{
    if (mBoardVersion < PID_CALIBRATION_VERSION)
    {
        return;
    }
    QMutexLocker lock(&mMutex);
    mPIDCalibration = true;
}

void cMotorFaderUSBDriver::ExitPIDCalibration()
{
    QMutexLocker lock(&mMutex);
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
    {
        SetMotorFaderScaleValue(fader, mScaleValues[fader]);
    }
    mCommunicationDisabled = false;
    WritePWMSettingsToFile();
}

bool cMotorFaderUSBDriver::IsPIDCalibrating() const
{
    QMutexLocker lock(&mMutex);
    return mPIDCalibration;
}

void cMotorFaderUSBDriver::SetAllCalibrationEntries(const tCalibrationEntry& entry)
{
    std::fill(std::begin(mCalibration), std::end(mCalibration), entry);
}

void cMotorFaderUSBDriver::SetAllPWMValues(UWORD value)
{
    std::fill(std::begin(mPWMValuesA), std::end(mPWMValuesA), value);
    std::fill(std::begin(mPWMValuesB), std::end(mPWMValuesB), value);
}

// Written beside the old file and renamed over it, so a failed write keeps the old calibration.
void cMotorFaderUSBDriver::WritePosCalibrationsToFile()
{
    if (mPosCalibrationsPath.isEmpty())
    {
        return;
    }
    QSaveFile file(mPosCalibrationsPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        TRACE_ERROR("Couldn't open or create file (Position Cal)");
        return;
    }
    QTextStream out(&file);
    for (const tCalibrationEntry& entry : mCalibration)
    {
        out << QString::asprintf("%d,%d,%d,%d,%d,%d,%d,%d\n", entry[0], entry[1], entry[2], entry[3], entry[4],
                                 entry[5], entry[6], entry[7]);
    }
    out.flush();
    if (!file.commit())
    {
        TRACE_ERROR("Couldn't open or create file (Position Cal)");
    }
}

void cMotorFaderUSBDriver::ReadPosCalibrationsFromFile()
{
    if (mPosCalibrationsPath.isEmpty())
    {
        return;
    }
    QFile file(mPosCalibrationsPath);
    if (!file.exists() || file.size() == 0)
    {
        TRACE_DIAGNOSTIC("File is empty");
        SetAllCalibrationEntries(DEFAULT_CALIBRATION_ENTRY);
        WritePosCalibrationsToFile();
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Couldn't open or create file (Position Cal)");
        SetAllCalibrationEntries(DEFAULT_CALIBRATION_ENTRY);
        return;
    }
    QTextStream in(&file);
    for (tCalibrationEntry& entry : mCalibration)
    {
        entry = DEFAULT_CALIBRATION_ENTRY;
        if (in.atEnd())
        {
            continue;
        }
        const QStringList parts = in.readLine().split(QLatin1Char(','));
        if (parts.size() < CALIBRATION_ENTRY_BYTES)
        {
            continue;
        }
        tCalibrationEntry read{};
        bool inRange = true;
        for (int byte = 0; byte < CALIBRATION_ENTRY_BYTES; ++byte)
        {
            const int value = parts[byte].trimmed().toInt(nullptr, 10);
            inRange = inRange && value >= 0 && value <= 255;
            read[byte] = UBYTE(value);
        }
        if (inRange)
        {
            entry = read;
        }
    }
}

void cMotorFaderUSBDriver::WritePWMSettingsToFile()
{
    if (mPWMSettingsPath.isEmpty())
    {
        return;
    }
    QSaveFile file(mPWMSettingsPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        TRACE_ERROR("Couldn't open or create file (PWM Settings)");
        return;
    }
    QTextStream out(&file);
    for (int slot = 0; slot < NUMBER_OF_CALIBRATION_SLOTS; ++slot)
    {
        out << QStringLiteral("%1,%2").arg(mPWMValuesA[slot]).arg(mPWMValuesB[slot]) << '\n';
    }
    out.flush();
    if (!file.commit())
    {
        TRACE_ERROR("Couldn't open or create file (PWM Settings)");
    }
}

void cMotorFaderUSBDriver::ReadPWMSettingsFromFile()
{
    if (mPWMSettingsPath.isEmpty())
    {
        return;
    }
    QFile file(mPWMSettingsPath);
    if (!file.exists() || file.size() == 0)
    {
        SetAllPWMValues(DEFAULT_PWM_VALUE);
        WritePWMSettingsToFile();
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Couldn't open or create pwm file");
        SetAllPWMValues(DEFAULT_PWM_VALUE);
        return;
    }
    QTextStream in(&file);
    for (int slot = 0; slot < NUMBER_OF_CALIBRATION_SLOTS; ++slot)
    {
        const QStringList parts = in.atEnd() ? QStringList() : in.readLine().split(QLatin1Char(','));
        // A missing part or one that is not a number reads as 0.
        mPWMValuesA[slot] = parts.isEmpty() ? 0 : parts.first().trimmed().toUShort();
        mPWMValuesB[slot] = parts.isEmpty() ? 0 : parts.last().trimmed().toUShort();
    }
}
