#pragma once

#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "ReridOdo/Core/USBDriverBase.h"
#include "Surface/Core/USBMotorFaderTransactionBuffer.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QRecursiveMutex>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class cSurfaceHardwareDiscovery;
class cUSBManager;
class cDiagnosticModeManager;
class cMotorFaderDriver;

// The calibration marks of the fader scale, from top to bottom.
enum eFaderCalibrationPoint
{
    FADER_CALIBRATION_PLUS_10DB = 0,
    FADER_CALIBRATION_0DB,
    FADER_CALIBRATION_GEQ_LINE,
    FADER_CALIBRATION_MINUS_30DB,
    FADER_CALIBRATION_MINUS_INF
};

// The motor-fader board of one fader bank: its faders' target positions and
// move bits, which each transfer carries, the faders' position calibration
// and motor tuning values with their two files, and the board's status word.
class cMotorFaderUSBDriver : public cUSBDriverBase
{
public:
    static constexpr int NUMBER_OF_FADERS = sUSBMotorFaderTransactionBuffer::NUMBER_OF_FADERS;
    // The largest bank of any surface model.
    static constexpr int NUMBER_OF_CALIBRATION_SLOTS = 12;
    static constexpr int TRANSFER_LENGTH = 39;
    static constexpr UBYTE MOTOR_FADER_COMMAND = 0x04;
    static constexpr UWORD DEFAULT_PWM_VALUE = 576;

    // Readings at the five marks with the fixed scale values of the middle three.
    using tCalibrationEntry = std::array<UBYTE, 8>;
    static constexpr tCalibrationEntry DEFAULT_CALIBRATION_ENTRY = {255, 196, 196, 124, 124, 62, 62, 0};

    struct sMoveFlags
    {
        UBYTE mBytes[sUSBMotorFaderTransactionBuffer::MOVE_FLAG_BYTES] = {};
    };

    // What the fader board answers a transfer with.
    struct sBoardReply
    {
        SWORD mStatus = 0;
        bool mIdentified = false;
        UBYTE mHardwareIDFlags = 0;
        // Fader readings, taken as calibration positions while a position calibration runs.
        bool mHasReadings = false;
        UBYTE mReadings[NUMBER_OF_FADERS] = {};
        // The board has finished tuning its motors.
        bool mPIDCalibrationDone = false;
        UWORD mPWMValuesA[NUMBER_OF_CALIBRATION_SLOTS] = {};
        UWORD mPWMValuesB[NUMBER_OF_CALIBRATION_SLOTS] = {};
    };

    // The two files are named after the bank's value ("%1").
    cMotorFaderUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager, eBank bank,
                         cDiagnosticModeManager* diagnosticModeManager);
    ~cMotorFaderUSBDriver() override;

    bool USBSetup() override;
    void USBReturn() override;
    // The reply step's input: the board is not read here.
    void TakeBoardReply(const sBoardReply& reply);

    // False when it disables communication.
    bool CheckFaderStatus();
    void GetHardwareID();
    bool HasReadBoard() const { return mIdentified; }
    UBYTE GetConfigurationByte() const { return mHardwareIDFlags; }
    eBank GetBank() const { return mBank; }
    float GetBoardVersion() const { return mBoardVersion; }
    UBYTE GetNumberOfFaders() const { return mNumberOfFaders; }

    // Locking stops the transfers; unlocking sends every fader again.
    void SetSurfaceLock(bool locked);
    bool GetSurfaceLock() const;

    UBYTE GetMotorFaderScaleValue(UBYTE fader) const;
    void SetMotorFaderScaleValue(UBYTE fader, UBYTE value);
    void SetMotorFaderMoveFlag(UBYTE fader, bool move);
    bool GetMotorFaderMoveFlag(UBYTE fader) const;
    bool GetMotorFaderCalibrationMoveFlag(UBYTE fader) const;
    bool GetMotorFaderMoveSentFlag(UBYTE fader) const;
    void SetMotorFaderMoveSentFlag(UBYTE fader, bool sent);
    bool GetMotorFaderMotionFlag(UBYTE fader, const sMoveFlags* flags) const;
    UBYTE GetMotorFaderCalibrationScaleValue(UBYTE fader) const;
    void SetMotorFaderCalibrationScaleValue(UBYTE fader, UBYTE value);
    void SetMotorFaderCalibrationMoveFlag(UBYTE fader, bool move);

    void SetFaderCalibrationPoint(eFaderCalibrationPoint point, UBYTE fader, UBYTE reading);
    // slot 0 to NUMBER_OF_CALIBRATION_SLOTS - 1.
    tCalibrationEntry GetCalibrationEntry(int slot) const { return mCalibration[slot]; }
    UWORD GetPWMValueA(int slot) const { return mPWMValuesA[slot]; }
    UWORD GetPWMValueB(int slot) const { return mPWMValuesB[slot]; }

    void EnterFaderCalibration();
    void CancelFaderCalibration();
    void ExitFaderCalibration();
    void Calibrate(eFaderCalibrationPoint point);
    bool IsInFaderCalibration() const;
    void StartPIDCalibration();
    void ExitPIDCalibration();
    bool IsPIDCalibrating() const;

    void WritePosCalibrationsToFile();
    void ReadPosCalibrationsFromFile();
    void WritePWMSettingsToFile();
    void ReadPWMSettingsFromFile();
    QString GetPosCalibrationsFilePath() const { return mPosCalibrationsPath; }
    QString GetPWMSettingsFilePath() const { return mPWMSettingsPath; }

    // The board applies its calibration itself.
    void WriteFaderCalibration(UBYTE) {}
    void SetPWMThresh() {}

private:
    static constexpr UBYTE PRIORITY = 32;
    static constexpr UBYTE KICK_PERIOD = 1;

    bool IsFader(UBYTE fader) const { return fader < mNumberOfFaders; }
    static bool GetBit(const UBYTE* bytes, UBYTE fader);
    static void SetBit(UBYTE* bytes, UBYTE fader, bool set);
    void SetAllCalibrationEntries(const tCalibrationEntry& entry);
    void SetAllPWMValues(UWORD value);

    eBank mBank;
    mutable QRecursiveMutex mMutex;
    UBYTE mHardwareIDFlags = 0;
    bool mIdentified = false;
    float mBoardVersion = 0.0f;
    UBYTE mNumberOfFaders = 0;
    UBYTE mStripOffset = 0;
    std::vector<std::unique_ptr<cMotorFaderDriver>> mFaderDrivers;
    SWORD mStatusWord = 0;
    SWORD mPreviousStatusWord = 0;
    UBYTE mScaleValues[NUMBER_OF_FADERS] = {};
    UBYTE mCalibrationScaleValues[NUMBER_OF_FADERS] = {};
    sMoveFlags mMoveFlags;
    sMoveFlags mCalibrationMoveFlags;
    sMoveFlags mMoveSentFlags;
    // Empty when the driver has no such file.
    QString mPosCalibrationsPath;
    tCalibrationEntry mCalibration[NUMBER_OF_CALIBRATION_SLOTS];
    QString mPWMSettingsPath;
    UWORD mPWMValuesA[NUMBER_OF_CALIBRATION_SLOTS] = {};
    UWORD mPWMValuesB[NUMBER_OF_CALIBRATION_SLOTS] = {};
    tCalibrationEntry mSavedCalibration[NUMBER_OF_CALIBRATION_SLOTS];
    bool mCalibrationMode = false;
    bool mPIDCalibration = false;
    bool mCommunicationDisabled = false;
    cDiagnosticModeManager* mDiagnosticModeManager;
};
