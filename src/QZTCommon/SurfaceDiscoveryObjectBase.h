#pragma once

#include "QZTCommon/EnquiryDiscoveryObjectBase.h"
#include "TVNet/Core/SurfaceApplicationState.h"

class cRemoteSurfaceHardwareDiscovery;

// The system's view of one control surface: runs the surface's initial
// enquiry (model, firmware, name, network settings, its five boards and its
// boot status), then follows the surface's application state, rack host name,
// PAFL number and lock.
//
// The identification is looked for often, within the retry limit; each
// request has a few slower tries.
class cSurfaceDiscoveryObjectBase : public cEnquiryDiscoveryObjectBase
{
public:
    enum eState : ULONG
    {
        eFindingIdentification = 0,
        eWaitingToFindAgain = 1,
        eWaitingForUnitType = 2,
        eWaitingForVersionString = 3,
        eWaitingForUnitName = 4,
        eWaitingForNetworkSettings = 5,
        eWaitingForProcessingBoardVersion = NUMBER_OF_COMMON_STATES,
        eWaitingForDigitalAudioBoardVersion = 7,
        eWaitingForMotorFaderLeftVersion = 8,
        eWaitingForMotorFaderMidVersion = 9,
        eWaitingForMotorFaderRightVersion = 10,
        eWaitingForProcessingBoardHWConfig = 11,
        eWaitingForMotorFaderLeftHWConfig = 12,
        eWaitingForMotorFaderMidHWConfig = 13,
        eWaitingForMotorFaderRightHWConfig = 14,
        eWaitingForBootStatus = 15,
        eFinished = 16
    };

    // Follows the common actions.
    enum eAction : ULONG
    {
        ACTION_STORE_NETWORK_SETTINGS_REQUEST_PROCESSING_BOARD_VERSION = FIRST_OWN_ACTION,
        ACTION_REQUEST_PROCESSING_BOARD_VERSION = 12,
        ACTION_STORE_PROCESSING_BOARD_VERSION_REQUEST_DIGITAL_AUDIO_BOARD_VERSION = 13,
        ACTION_REQUEST_DIGITAL_AUDIO_BOARD_VERSION = 14,
        ACTION_STORE_DIGITAL_AUDIO_BOARD_VERSION_REQUEST_MOTOR_FADER_LEFT_VERSION = 15,
        ACTION_REQUEST_MOTOR_FADER_LEFT_VERSION = 16,
        ACTION_STORE_MOTOR_FADER_LEFT_VERSION_REQUEST_MOTOR_FADER_MID_VERSION = 17,
        ACTION_REQUEST_MOTOR_FADER_MID_VERSION = 18,
        ACTION_STORE_MOTOR_FADER_MID_VERSION_REQUEST_MOTOR_FADER_RIGHT_VERSION = 19,
        ACTION_REQUEST_MOTOR_FADER_RIGHT_VERSION = 20,
        ACTION_STORE_MOTOR_FADER_RIGHT_VERSION_REQUEST_PROCESSING_BOARD_HW_CONFIG = 21,
        ACTION_REQUEST_PROCESSING_BOARD_HW_CONFIG = 22,
        ACTION_STORE_PROCESSING_BOARD_HW_CONFIG_REQUEST_MOTOR_FADER_LEFT_HW_CONFIG = 23,
        ACTION_REQUEST_MOTOR_FADER_LEFT_HW_CONFIG = 24,
        ACTION_STORE_MOTOR_FADER_LEFT_HW_CONFIG_REQUEST_MOTOR_FADER_MID_HW_CONFIG = 25,
        ACTION_REQUEST_MOTOR_FADER_MID_HW_CONFIG = 26,
        ACTION_STORE_MOTOR_FADER_MID_HW_CONFIG_REQUEST_MOTOR_FADER_RIGHT_HW_CONFIG = 27,
        ACTION_REQUEST_MOTOR_FADER_RIGHT_HW_CONFIG = 28,
        ACTION_STORE_MOTOR_FADER_RIGHT_HW_CONFIG_REQUEST_BOOT_STATUS = 29,
        ACTION_REQUEST_BOOT_STATUS = 30,
        ACTION_STORE_BOOT_STATUS = 31
    };

    static constexpr int NUMBER_OF_STATES = 17;

    // Requests of the surface's identification, beyond those of every unit.
    enum eSurfaceIdentificationMethod : UWORD
    {
        M_GET_PROCESSING_BOARD_VERSION = 0x107,
        M_GET_DIGITAL_AUDIO_BOARD_VERSION = 0x108,
        M_GET_MOTOR_FADER_LEFT_VERSION = 0x109,
        M_GET_MOTOR_FADER_MID_VERSION = 0x10A,
        M_GET_MOTOR_FADER_RIGHT_VERSION = 0x10B,
        M_GET_PROCESSING_BOARD_HW_CONFIG = 0x10C,
        M_GET_MOTOR_FADER_LEFT_HW_CONFIG = 0x10D,
        M_GET_MOTOR_FADER_MID_HW_CONFIG = 0x10E,
        M_GET_MOTOR_FADER_RIGHT_HW_CONFIG = 0x10F,
        M_SAFE_SHUTDOWN = 0x110,
        M_CANCEL_RERIDODO_CONNECTION = 0x1004,
        M_LOAD_VIRTUAL_QSNAKE_DEVICE = 0x1006,
        M_TOUCH_SCREEN_RESPAWN_ACKNOWLEDGED = 0x1007
    };

    // This object's parameters; 0x1000 is the MIDI channel.
    static constexpr UWORD P_APPLICATION_STATE = 0x1002;
    static constexpr UWORD P_RERIDODO_HOST_NAME = 0x1003;
    static constexpr UWORD P_PAFL_NUMBER = 0x1005;
    static constexpr UWORD P_SURFACE_LOCK = 0x1006;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;

    // Parameters of the surface's objects this object links to.
    static constexpr UWORD P_IDENTIFICATION_APPLICATION_STATE = 0x1002;
    static constexpr UWORD P_IDENTIFICATION_RERIDODO_HOST_NAME = 0x1003;
    static constexpr UWORD P_IDENTIFICATION_SURFACE_LOCK = 0x1005;
    static constexpr UWORD P_BANK_SWITCHER_MANAGER_PAFL_NUMBER = 0x1015;

    // Restart flag, virtual-rack flag, then the host name and its NUL.
    static constexpr UWORD HOST_NAME_MESSAGE_LENGTH = 36;
    static constexpr int HOST_NAME_OFFSET = 2;
    static constexpr int MAX_HOST_NAME_LENGTH = 16;
    static constexpr int MAX_BOARD_VERSION_LENGTH = 12;
    static constexpr const char* VIRTUAL_RERIDODO_HOST_NAME = "127.0.0.1";
    static constexpr const char* HOST_NAME_NOT_FOUND = "NameNotFound";

    // Ticks between finds of the identification: about 100 ms.
    static constexpr UWORD FIND_RETRY_TICKS = 5;
    // Ticks a request waits for its answer, or after a refusal, before it is
    // sent again: 2.5 s, so that a slow answer is not taken for the next one.
    static constexpr UWORD REQUEST_RETRY_TICKS = 125;
    static constexpr UBYTE REQUEST_TRIES = 4;

    enum eBoard
    {
        PROCESSING_BOARD = 0,
        DIGITAL_AUDIO_BOARD,
        MOTOR_FADER_LEFT,
        MOTOR_FADER_MID,
        MOTOR_FADER_RIGHT,
        NUMBER_OF_BOARDS
    };

    cSurfaceDiscoveryObjectBase(const char* name, const char* unitPrefix, unsigned retryLimit, bool findNow);
    ~cSurfaceDiscoveryObjectBase() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void SendChangeBusyMessageMessage(char*) override {}
    virtual void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) = 0;
    virtual void SendPAFLNumberChangedMessage(UBYTE number) = 0;

    // GUI thread: these take the dispatcher lock to inform the subscribers.
    void SetPAFLNumber(UBYTE number);
    void SetSurfaceLock(bool locked);
    void SetTargetReridOdoHostName(const char* name, bool restart, bool virtualRack);

    // Any thread: single requests to the identification.
    void StartSurfaceSafeShutdown(bool restart);
    void TouchScreenRespawnAcknowledged();
    void RequestCanceledConnection();
    void LoadVirtualQSnakeDevice(UBYTE slot);

    // "127.0.0.1" with a virtual rack, else the rack host name.
    const char* GetReridOdoHostName() const;
    const char* GetReportedReridOdoHostName() const { return mReridOdoHostName; }
    bool IsReridOdoHostNameReceived() const { return mReridOdoHostNameReceived; }
    bool IsVirtualReridOdo() const { return mVirtualReridOdo; }
    const char* GetTargetReridOdoHostName() const { return mTargetReridOdoHostName; }
    bool IsTargetVirtualReridOdo() const { return mTargetVirtualReridOdo; }
    const char* GetReportedSurfaceApplicationStateDescription() const;
    static const char* GetSurfaceApplicationStateDescription(eSurfaceApplicationState state);
    eSurfaceApplicationState GetReportedSurfaceApplicationState() const { return mReportedState; }
    eSurfaceConnectionFailedSubTypes GetReportedSubType() const { return mReportedSubType; }

    UBYTE GetNumberOfAnalogueInputSockets() const;
    UBYTE GetNumberOfAnalogueOutputSockets() const;
    UBYTE GetNumberOfDigitalInputSockets() const;
    UBYTE GetNumberOfDigitalOutputSockets() const;

    const cRemoteSurfaceHardwareDiscovery* GetRemoteSurfaceHardwareDiscovery() const { return mHardwareDiscovery; }
    const char* GetBoardVersion(eBoard board) const;
    bool GetProcessingBoardHWConfig() const { return mProcessingBoardHWConfig; }
    bool GetMotorFaderHWConfig(int bank, int flag) const;
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetSurfaceLock() const { return mSurfaceLock; }
    eState GetState() const { return eState(GetEnquiryState()); }

protected:
    bool PerformOwnAction(ULONG action, cTVNetMessage* message) override;
    void UnitAccepted() override;
    void CreateAssignments();
    void SurfaceIEQCreateAssignemnts();

    void FindProcessingBoardVersion() { SendRequest(M_GET_PROCESSING_BOARD_VERSION); }
    void FindDigitalAudioBoardVersion() { SendRequest(M_GET_DIGITAL_AUDIO_BOARD_VERSION); }
    void FindMotorFaderLeftVersion() { SendRequest(M_GET_MOTOR_FADER_LEFT_VERSION); }
    void FindMotorFaderMidVersion() { SendRequest(M_GET_MOTOR_FADER_MID_VERSION); }
    void FindMotorFaderRightVersion() { SendRequest(M_GET_MOTOR_FADER_RIGHT_VERSION); }
    void FindProcessingBoardHWConfig() { SendRequest(M_GET_PROCESSING_BOARD_HW_CONFIG); }
    void FindMotorFaderLeftHWConfig() { SendRequest(M_GET_MOTOR_FADER_LEFT_HW_CONFIG); }
    void FindMotorFaderMidHWConfig() { SendRequest(M_GET_MOTOR_FADER_MID_HW_CONFIG); }
    void FindMotorFaderRightHWConfig() { SendRequest(M_GET_MOTOR_FADER_RIGHT_HW_CONFIG); }
    void StoreProcessingBoardVersion(cTVNetMessage* message) { StoreBoardVersion(PROCESSING_BOARD, message); }
    void StoreDigitalAudioBoardVersion(cTVNetMessage* message) { StoreBoardVersion(DIGITAL_AUDIO_BOARD, message); }
    void StoreMotorFaderLeftVersion(cTVNetMessage* message) { StoreBoardVersion(MOTOR_FADER_LEFT, message); }
    void StoreMotorFaderMidVersion(cTVNetMessage* message) { StoreBoardVersion(MOTOR_FADER_MID, message); }
    void StoreMotorFaderRightVersion(cTVNetMessage* message) { StoreBoardVersion(MOTOR_FADER_RIGHT, message); }
    void StoreProcessingBoardHWConfig(cTVNetMessage* message);
    void StoreMotorFaderLeftHWConfig(cTVNetMessage* message) { StoreMotorFaderHWConfig(0, message); }
    void StoreMotorFaderMidHWConfig(cTVNetMessage* message) { StoreMotorFaderHWConfig(1, message); }
    void StoreMotorFaderRightHWConfig(cTVNetMessage* message) { StoreMotorFaderHWConfig(2, message); }

    void SetReridodoHostName(cTVNetMessage& message);
    void StorePAFLNumber(cTVNetMessage& message);
    void SurfacesConnectionState(cTVNetMessage& message);

private:
    // The surface's objects this object finds or links to.
    static constexpr const char* IDENTIFICATION_NAME = "Surface Identification";
    static constexpr const char* BANK_SWITCHER_MANAGER_NAME = "Bank Switcher Manager";

    static const sFSMCell OWN_FSM[NUMBER_OF_STATES - NUMBER_OF_COMMON_STATES][NUMBER_OF_EVENTS];
    static const UWORD OWN_MINIMUM_REPLY_LENGTH[NUMBER_OF_STATES - NUMBER_OF_COMMON_STATES];
    static const sEnquiry SURFACE_ENQUIRY;

    void StoreBoardVersion(eBoard board, cTVNetMessage* message);
    void StoreMotorFaderHWConfig(int bank, cTVNetMessage* message);
    bool IsCompactSurface() const;

    eSurfaceApplicationState mReportedState = SAS_INITIALISING;
    eSurfaceConnectionFailedSubTypes mReportedSubType = SCFST_INVALID_STATE;
    UBYTE mPAFLNumber = 0;
    bool mSurfaceLock = false;
    bool mReridOdoHostNameReceived = false;
    char mReridOdoHostName[MAX_HOST_NAME_LENGTH + 1] = {};
    bool mVirtualReridOdo = false;
    char mTargetReridOdoHostName[MAX_HOST_NAME_LENGTH + 1] = {};
    bool mTargetVirtualReridOdo = false;
    char mBoardVersions[NUMBER_OF_BOARDS][MAX_BOARD_VERSION_LENGTH + 1] = {};
    bool mProcessingBoardHWConfig = false;
    bool mMotorFaderHWConfig[3][2] = {};
    cRemoteSurfaceHardwareDiscovery* mHardwareDiscovery;
};
