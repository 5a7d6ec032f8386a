#pragma once

#include "QZTCommon/KRBoxIdentificationBase.h"
#include "TVNet/Core/HardwareFailure.h"
#include "TVNet/Core/SurfaceApplicationState.h"
#include "TVNet/Core/UnitType.h"

class cSurfaceIdentificationParent;

// "Surface Identification": what the surface is, its boards, the rack it
// connects to and its network settings. It keeps the rack host name and
// offline mode in their files and reads the network settings from the
// interfaces file, which it never writes.
class cSurfaceIdentification : public cKRBoxIdentificationBase
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Identification";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 8;

    static constexpr UWORD GET_PROCESSING_BOARD_VERSION = 0x107;
    static constexpr UWORD GET_DIGITAL_AUDIO_BOARD_VERSION = 0x108;
    static constexpr UWORD GET_MOTOR_FADER_LEFT_VERSION = 0x109;
    static constexpr UWORD GET_MOTOR_FADER_MID_VERSION = 0x10A;
    static constexpr UWORD GET_MOTOR_FADER_RIGHT_VERSION = 0x10B;
    static constexpr UWORD GET_PROCESSING_BOARD_HW_CONFIG = 0x10C;
    static constexpr UWORD GET_MOTOR_FADER_LEFT_HW_CONFIG = 0x10D;
    static constexpr UWORD GET_MOTOR_FADER_MID_HW_CONFIG = 0x10E;
    static constexpr UWORD GET_MOTOR_FADER_RIGHT_HW_CONFIG = 0x10F;
    static constexpr UWORD SAFE_SHUTDOWN = 0x110;
    static constexpr UWORD APPLICATION_STATE_PARAMETER = PARAMETER_BASE + 2;
    static constexpr UWORD RERIDODO_HOST_NAME_PARAMETER = PARAMETER_BASE + 3;
    static constexpr UWORD CANCEL_RERIDODO_CONNECTION_PARAMETER = PARAMETER_BASE + 4;
    static constexpr UWORD SURFACE_LOCK_PARAMETER = PARAMETER_BASE + 5;
    static constexpr UWORD LOAD_OFFLINE_QSNAKE_DEVICE_PARAMETER = PARAMETER_BASE + 6;
    static constexpr UWORD TOUCH_SCREEN_WATCH_PARAMETER = PARAMETER_BASE + 7;

    static constexpr int HOST_NAME_LENGTH = 16;
    // Restart flag, offline mode, then the host name and its NUL.
    static constexpr UWORD HOST_NAME_PARAMETER_LENGTH = 36;
    static constexpr int HOST_NAME_OFFSET = 2;
    static constexpr int BOARD_VERSION_LENGTH = 12;
    static constexpr int ADDRESS_LENGTH = 15;
    static constexpr const char* OFFLINE_HOST_NAME = "127.0.0.1";
    static constexpr const char* OFFLINE_MODE_TEXT = "offline";
    static constexpr const char* ONLINE_MODE_TEXT = "off";
    static constexpr const char* DEFAULT_IP_ADDRESS = "192.168.1.71";
    static constexpr const char* DEFAULT_NETMASK = "255.255.255.0";
    static constexpr const char* DEFAULT_GATEWAY = "192.168.1.254";

    enum eBoard
    {
        PROCESSING_BOARD = 0,
        DIGITAL_AUDIO_BOARD,
        MOTOR_FADER_LEFT,
        MOTOR_FADER_MID,
        MOTOR_FADER_RIGHT,
        NUMBER_OF_BOARDS
    };

    cSurfaceIdentification(cSurfaceIdentificationParent* application, eUnitType unitType);
    ~cSurfaceIdentification() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void GetBoxType(const cTVNetMessage& request) override;
    UBYTE GetBootStatus() const override { return UBYTE(mBootStatus); }
    void SetNetworkSettingsFromMessage(cTVNetMessage& request) override;
    void GetNetworkSettings(cTVNetMessage& request) override;

    void SetBootStatus(eHardwareFailure status) { mBootStatus = status; }
    eUnitType GetUnitType() const { return mUnitType; }
    static const char* GetBoxTypeName(eUnitType unitType);

    void SetProcessingBoardVersion(const char* version) { SetBoardVersion(PROCESSING_BOARD, version); }
    void SetDigitalAudioBoardVersion(const char* version) { SetBoardVersion(DIGITAL_AUDIO_BOARD, version); }
    void SetMotorFaderLeftVersion(const char* version) { SetBoardVersion(MOTOR_FADER_LEFT, version); }
    void SetMotorFaderMidVersion(const char* version) { SetBoardVersion(MOTOR_FADER_MID, version); }
    void SetMotorFaderRightVersion(const char* version) { SetBoardVersion(MOTOR_FADER_RIGHT, version); }
    const char* GetBoardVersion(eBoard board) const;

    void SetProcessingBoardHWConfig(bool config) { mProcessingBoardHWConfig = config; }
    void SetMotorFaderLeftHWConfig(bool first, bool second) { SetMotorFaderHWConfig(0, first, second); }
    void SetMotorFaderMidHWConfig(bool first, bool second) { SetMotorFaderHWConfig(1, first, second); }
    void SetMotorFaderRightHWConfig(bool first, bool second) { SetMotorFaderHWConfig(2, first, second); }
    bool GetProcessingBoardHWConfig() const { return mProcessingBoardHWConfig; }

    // "127.0.0.1" in offline mode: the rack inside this process.
    const char* GetReridOdoHostName() const;
    const char* GetStoredReridOdoHostName() const { return mReridOdoHostName; }
    bool GetReridOdoOfflineMode() const { return mReridOdoOfflineMode; }
    void LoadReridOdoHostName();
    void LoadReridOdoOfflineMode();
    void ReadReridOdoHostNameFromFile();
    void WriteReridOdoHostNameToFile();
    void ReadReridOdoOfflineModeFromFile();
    void WriteReridOdoOfflineModeToFile();

    void InitialiseToDefaultNetworkSettings();
    void LoadNetworkSettings() { ReadNetworkSettingsFromFile(); }
    void ReadNetworkSettingsFromFile();
    // The surface never changes the system's network configuration.
    void WriteNetworkSettingsToFile() {}
    bool GetDHCP() const { return mDHCP; }
    const char* GetIPAddress() const { return mIPAddress; }
    const char* GetNetmask() const { return mNetmask; }
    const char* GetGateway() const { return mGateway; }

    void StartSafeShutdown(bool restart);
    // GUI thread: takes the dispatcher lock to inform the subscribers.
    void ApplicationStateChanged(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType);
    eSurfaceApplicationState GetApplicationState() const { return mApplicationState; }
    eSurfaceConnectionFailedSubTypes GetConnectionFailedSubType() const { return mConnectionFailedSubType; }
    bool GetSurfaceLock() const { return mSurfaceLock; }

private:
    void SetBoardVersion(eBoard board, const char* version);
    void SetMotorFaderHWConfig(int bank, bool first, bool second);
    void SendBoardVersion(const cTVNetMessage& request, eBoard board);
    void SendFlags(const cTVNetMessage& request, const bool* flags, int count);
    void SetReridOdoHostNameFromMessage(const cTVNetMessage& message);
    void SetSurfaceLockFromMessage(const cTVNetMessage& message);
    void LoadOfflineQSnakeDevice(const cTVNetMessage& message);
    void SetAddressFromMessage(char* address, const cTVNetMessage& message, int offset);

    eHardwareFailure mBootStatus = HARDWARE_FAILURE_NOT_BUILT;
    eUnitType mUnitType;
    cSurfaceIdentificationParent* mApplication;
    eSurfaceApplicationState mApplicationState = SAS_INITIALISING;
    eSurfaceConnectionFailedSubTypes mConnectionFailedSubType = SCFST_INVALID_STATE;
    char mReridOdoHostName[HOST_NAME_LENGTH + 1] = {};
    bool mReridOdoOfflineMode = false;
    char mBoardVersions[NUMBER_OF_BOARDS][BOARD_VERSION_LENGTH + 1] = {};
    bool mProcessingBoardHWConfig = false;
    bool mMotorFaderHWConfig[3][2] = {};
    bool mDHCP = false;
    char mIPAddress[ADDRESS_LENGTH + 1] = {};
    char mNetmask[ADDRESS_LENGTH + 1] = {};
    char mGateway[ADDRESS_LENGTH + 1] = {};
    bool mSurfaceLock = false;
};
