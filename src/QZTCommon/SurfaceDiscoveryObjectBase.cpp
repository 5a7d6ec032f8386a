#include "QZTCommon/SurfaceDiscoveryObjectBase.h"

#include "QZTCommon/RemoteSurfaceHardwareDiscovery.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

namespace
{
const char* const STATE_DESCRIPTIONS[] = {
    "SAS_INITIALISING", "SAS_CONNECTING_TO_RERIDODO", "SAS_SURFACE_HARDWARE_FAILURE",
    "SAS_CONNECTED_OK", "SAS_CONNECTION_FAILED",      "SAS_CONNECTION_CANCELED",
    "SAS_LOST_COMMS",   "SAS_SAFE_SHUTDOWN",
};
const char* const UNKNOWN_STATE_DESCRIPTION = "Unknown or Invalid State";
} // namespace

const UWORD cSurfaceDiscoveryObjectBase::OWN_MINIMUM_REPLY_LENGTH[NUMBER_OF_STATES - NUMBER_OF_COMMON_STATES] = {
    1, // five board version texts
    1, 1, 1, 1,
    1, // the processing board configuration
    2, // three fader board configurations
    2, 2,
    1, // the boot status
    0, // finished
};

const cEnquiryDiscoveryObjectBase::sEnquiry cSurfaceDiscoveryObjectBase::SURFACE_ENQUIRY = {
    OWN_FSM,        eFinished,        OWN_MINIMUM_REPLY_LENGTH, UNIT_TYPE_KS1, UNIT_TYPE_UNKNOWN_SURFACE,
    "192.168.1.71", FIND_RETRY_TICKS, REQUEST_RETRY_TICKS};

// Columns: reply ok, reply refused, retry time ran out. A refused request
// waits for the retry time and is then sent again; so is one that got no
// answer.
const cSurfaceDiscoveryObjectBase::sFSMCell
    cSurfaceDiscoveryObjectBase::OWN_FSM[NUMBER_OF_STATES - NUMBER_OF_COMMON_STATES][NUMBER_OF_EVENTS] = {
        {{eWaitingForDigitalAudioBoardVersion,
          ACTION_STORE_PROCESSING_BOARD_VERSION_REQUEST_DIGITAL_AUDIO_BOARD_VERSION},
         {eWaitingForProcessingBoardVersion, ACTION_NONE},
         {eWaitingForProcessingBoardVersion, ACTION_REQUEST_PROCESSING_BOARD_VERSION}},
        {{eWaitingForMotorFaderLeftVersion, ACTION_STORE_DIGITAL_AUDIO_BOARD_VERSION_REQUEST_MOTOR_FADER_LEFT_VERSION},
         {eWaitingForDigitalAudioBoardVersion, ACTION_NONE},
         {eWaitingForDigitalAudioBoardVersion, ACTION_REQUEST_DIGITAL_AUDIO_BOARD_VERSION}},
        {{eWaitingForMotorFaderMidVersion, ACTION_STORE_MOTOR_FADER_LEFT_VERSION_REQUEST_MOTOR_FADER_MID_VERSION},
         {eWaitingForMotorFaderLeftVersion, ACTION_NONE},
         {eWaitingForMotorFaderLeftVersion, ACTION_REQUEST_MOTOR_FADER_LEFT_VERSION}},
        {{eWaitingForMotorFaderRightVersion, ACTION_STORE_MOTOR_FADER_MID_VERSION_REQUEST_MOTOR_FADER_RIGHT_VERSION},
         {eWaitingForMotorFaderMidVersion, ACTION_NONE},
         {eWaitingForMotorFaderMidVersion, ACTION_REQUEST_MOTOR_FADER_MID_VERSION}},
        {{eWaitingForProcessingBoardHWConfig,
          ACTION_STORE_MOTOR_FADER_RIGHT_VERSION_REQUEST_PROCESSING_BOARD_HW_CONFIG},
         {eWaitingForMotorFaderRightVersion, ACTION_NONE},
         {eWaitingForMotorFaderRightVersion, ACTION_REQUEST_MOTOR_FADER_RIGHT_VERSION}},
        {{eWaitingForMotorFaderLeftHWConfig,
          ACTION_STORE_PROCESSING_BOARD_HW_CONFIG_REQUEST_MOTOR_FADER_LEFT_HW_CONFIG},
         {eWaitingForProcessingBoardHWConfig, ACTION_NONE},
         {eWaitingForProcessingBoardHWConfig, ACTION_REQUEST_PROCESSING_BOARD_HW_CONFIG}},
        {{eWaitingForMotorFaderMidHWConfig, ACTION_STORE_MOTOR_FADER_LEFT_HW_CONFIG_REQUEST_MOTOR_FADER_MID_HW_CONFIG},
         {eWaitingForMotorFaderLeftHWConfig, ACTION_NONE},
         {eWaitingForMotorFaderLeftHWConfig, ACTION_REQUEST_MOTOR_FADER_LEFT_HW_CONFIG}},
        {{eWaitingForMotorFaderRightHWConfig,
          ACTION_STORE_MOTOR_FADER_MID_HW_CONFIG_REQUEST_MOTOR_FADER_RIGHT_HW_CONFIG},
         {eWaitingForMotorFaderMidHWConfig, ACTION_NONE},
         {eWaitingForMotorFaderMidHWConfig, ACTION_REQUEST_MOTOR_FADER_MID_HW_CONFIG}},
        {{eWaitingForBootStatus, ACTION_STORE_MOTOR_FADER_RIGHT_HW_CONFIG_REQUEST_BOOT_STATUS},
         {eWaitingForMotorFaderRightHWConfig, ACTION_NONE},
         {eWaitingForMotorFaderRightHWConfig, ACTION_REQUEST_MOTOR_FADER_RIGHT_HW_CONFIG}},
        {{eFinished, ACTION_STORE_BOOT_STATUS},
         {eWaitingForBootStatus, ACTION_NONE},
         {eWaitingForBootStatus, ACTION_REQUEST_BOOT_STATUS}},
        {{eFinished, ACTION_ERROR}, {eFinished, ACTION_ERROR}, {eFinished, ACTION_ERROR}},
};

cSurfaceDiscoveryObjectBase::cSurfaceDiscoveryObjectBase(const char* name, const char* unitPrefix, unsigned retryLimit,
                                                         bool findNow)
    : cEnquiryDiscoveryObjectBase(name, unitPrefix, IDENTIFICATION_NAME, NUMBER_OF_PARAMETERS, SURFACE_ENQUIRY,
                                  retryLimit, REQUEST_TRIES, findNow)
{
    strlcpy(mReridOdoHostName, HOST_NAME_NOT_FOUND, sizeof(mReridOdoHostName));
    // Named behind the stored prefix, which carries the "/" a path needs.
    mHardwareDiscovery = new cRemoteSurfaceHardwareDiscovery(GetUnitPrefix());
}

cSurfaceDiscoveryObjectBase::~cSurfaceDiscoveryObjectBase()
{
    delete mHardwareDiscovery;
}

void cSurfaceDiscoveryObjectBase::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_APPLICATION_STATE:
        SurfacesConnectionState(message);
        break;
    case P_RERIDODO_HOST_NAME:
        SetReridodoHostName(message);
        break;
    case P_PAFL_NUMBER:
        StorePAFLNumber(message);
        break;
    case P_SURFACE_LOCK:
        if (HasLength(message, 1, "surface lock"))
        {
            mSurfaceLock = message.GetDataBufferUBYTE(0) != 0;
        }
        break;
    default:
        cEnquiryDiscoveryObjectBase::EntrypointMessage(message);
        break;
    }
}

bool cSurfaceDiscoveryObjectBase::PerformOwnAction(ULONG action, cTVNetMessage* message)
{
    switch (action)
    {
    case ACTION_STORE_NETWORK_SETTINGS_REQUEST_PROCESSING_BOARD_VERSION:
        StoreNetworkSettings(message);
        FindProcessingBoardVersion();
        break;
    case ACTION_REQUEST_PROCESSING_BOARD_VERSION:
        FindProcessingBoardVersion();
        break;
    case ACTION_STORE_PROCESSING_BOARD_VERSION_REQUEST_DIGITAL_AUDIO_BOARD_VERSION:
        StoreProcessingBoardVersion(message);
        FindDigitalAudioBoardVersion();
        break;
    case ACTION_REQUEST_DIGITAL_AUDIO_BOARD_VERSION:
        FindDigitalAudioBoardVersion();
        break;
    case ACTION_STORE_DIGITAL_AUDIO_BOARD_VERSION_REQUEST_MOTOR_FADER_LEFT_VERSION:
        StoreDigitalAudioBoardVersion(message);
        FindMotorFaderLeftVersion();
        break;
    case ACTION_REQUEST_MOTOR_FADER_LEFT_VERSION:
        FindMotorFaderLeftVersion();
        break;
    case ACTION_STORE_MOTOR_FADER_LEFT_VERSION_REQUEST_MOTOR_FADER_MID_VERSION:
        StoreMotorFaderLeftVersion(message);
        FindMotorFaderMidVersion();
        break;
    case ACTION_REQUEST_MOTOR_FADER_MID_VERSION:
        FindMotorFaderMidVersion();
        break;
    case ACTION_STORE_MOTOR_FADER_MID_VERSION_REQUEST_MOTOR_FADER_RIGHT_VERSION:
        StoreMotorFaderMidVersion(message);
        FindMotorFaderRightVersion();
        break;
    case ACTION_REQUEST_MOTOR_FADER_RIGHT_VERSION:
        FindMotorFaderRightVersion();
        break;
    case ACTION_STORE_MOTOR_FADER_RIGHT_VERSION_REQUEST_PROCESSING_BOARD_HW_CONFIG:
        StoreMotorFaderRightVersion(message);
        FindProcessingBoardHWConfig();
        break;
    case ACTION_REQUEST_PROCESSING_BOARD_HW_CONFIG:
        FindProcessingBoardHWConfig();
        break;
    case ACTION_STORE_PROCESSING_BOARD_HW_CONFIG_REQUEST_MOTOR_FADER_LEFT_HW_CONFIG:
        StoreProcessingBoardHWConfig(message);
        FindMotorFaderLeftHWConfig();
        break;
    case ACTION_REQUEST_MOTOR_FADER_LEFT_HW_CONFIG:
        FindMotorFaderLeftHWConfig();
        break;
    case ACTION_STORE_MOTOR_FADER_LEFT_HW_CONFIG_REQUEST_MOTOR_FADER_MID_HW_CONFIG:
        StoreMotorFaderLeftHWConfig(message);
        FindMotorFaderMidHWConfig();
        break;
    case ACTION_REQUEST_MOTOR_FADER_MID_HW_CONFIG:
        FindMotorFaderMidHWConfig();
        break;
    case ACTION_STORE_MOTOR_FADER_MID_HW_CONFIG_REQUEST_MOTOR_FADER_RIGHT_HW_CONFIG:
        StoreMotorFaderMidHWConfig(message);
        FindMotorFaderRightHWConfig();
        break;
    case ACTION_REQUEST_MOTOR_FADER_RIGHT_HW_CONFIG:
        FindMotorFaderRightHWConfig();
        break;
    case ACTION_STORE_MOTOR_FADER_RIGHT_HW_CONFIG_REQUEST_BOOT_STATUS:
        StoreMotorFaderRightHWConfig(message);
        FindBootStatus();
        break;
    case ACTION_REQUEST_BOOT_STATUS:
        FindBootStatus();
        break;
    case ACTION_STORE_BOOT_STATUS:
        StoreBootStatus(message);
        if (GetBootStatus() == 0)
        {
            CreateAssignments();
        }
        SendInitialEnquiryCompleteMessage();
        break;
    default:
        return false;
    }
    return true;
}

void cSurfaceDiscoveryObjectBase::UnitAccepted()
{
    mHardwareDiscovery->SetSurfaceUnitType(GetUnitType());
}

void cSurfaceDiscoveryObjectBase::CreateAssignments()
{
    QueueLinkFromUnitObject(IDENTIFICATION_NAME, P_IDENTIFICATION_RERIDODO_HOST_NAME, P_RERIDODO_HOST_NAME, true);
    QueueLinkFromUnitObject(IDENTIFICATION_NAME, P_IDENTIFICATION_APPLICATION_STATE, P_APPLICATION_STATE, false);
}

void cSurfaceDiscoveryObjectBase::SurfaceIEQCreateAssignemnts()
{
    QueueLinkFromUnitObject(BANK_SWITCHER_MANAGER_NAME, P_BANK_SWITCHER_MANAGER_PAFL_NUMBER, P_PAFL_NUMBER, true);
    char identification[sParameterLinkingCommand::PATH_SIZE];
    FormatUnitObjectPath(identification, sizeof(identification), IDENTIFICATION_NAME);
    QueueLink(GetName(), P_SURFACE_LOCK, identification, P_IDENTIFICATION_SURFACE_LOCK, false, true);
}

void cSurfaceDiscoveryObjectBase::StoreBoardVersion(eBoard board, cTVNetMessage* message)
{
    strlcpy(mBoardVersions[board], message->GetDataBufferString(0), sizeof(mBoardVersions[board]));
}

void cSurfaceDiscoveryObjectBase::StoreProcessingBoardHWConfig(cTVNetMessage* message)
{
    mProcessingBoardHWConfig = message->GetDataBufferUBYTE(0) != 0;
}

void cSurfaceDiscoveryObjectBase::StoreMotorFaderHWConfig(int bank, cTVNetMessage* message)
{
    mMotorFaderHWConfig[bank][0] = message->GetDataBufferUBYTE(0) != 0;
    mMotorFaderHWConfig[bank][1] = message->GetDataBufferUBYTE(1) != 0;
}

void cSurfaceDiscoveryObjectBase::SetReridodoHostName(cTVNetMessage& message)
{
    if (!HasLength(message, HOST_NAME_OFFSET, "rack host name"))
    {
        return;
    }
    // Bytes past the end of the message read as NUL, so the copy ends inside it.
    int length = 0;
    while (length < MAX_HOST_NAME_LENGTH && message.GetDataBufferUBYTE(HOST_NAME_OFFSET + length) != 0)
    {
        mReridOdoHostName[length] = char(message.GetDataBufferUBYTE(HOST_NAME_OFFSET + length));
        ++length;
    }
    mReridOdoHostName[length] = '\0';
    mVirtualReridOdo = message.GetDataBufferUBYTE(1) != 0;
    mTargetVirtualReridOdo = mVirtualReridOdo;
    strlcpy(mTargetReridOdoHostName, mReridOdoHostName, sizeof(mTargetReridOdoHostName));
    mReridOdoHostNameReceived = true;
}

void cSurfaceDiscoveryObjectBase::StorePAFLNumber(cTVNetMessage& message)
{
    if (!HasLength(message, 1, "PAFL number"))
    {
        return;
    }
    mPAFLNumber = message.GetDataBufferUBYTE(0);
    SendPAFLNumberChangedMessage(mPAFLNumber);
}

void cSurfaceDiscoveryObjectBase::SurfacesConnectionState(cTVNetMessage& message)
{
    if (!HasLength(message, 2, "application state"))
    {
        return;
    }
    mReportedState = eSurfaceApplicationState(message.GetDataBufferUBYTE(0));
    mReportedSubType = eSurfaceConnectionFailedSubTypes(message.GetDataBufferUBYTE(1));
    if (mReportedState == SAS_CONNECTED_OK)
    {
        SurfaceIEQCreateAssignemnts();
    }
    SurfacesConnectionState(mReportedState, mReportedSubType);
}

void cSurfaceDiscoveryObjectBase::SetPAFLNumber(UBYTE number)
{
    cSyscallLocker lock;
    mPAFLNumber = number;
    InformParameter(P_PAFL_NUMBER, number);
}

void cSurfaceDiscoveryObjectBase::SetSurfaceLock(bool locked)
{
    cSyscallLocker lock;
    mSurfaceLock = locked;
    InformParameter(P_SURFACE_LOCK, locked ? 1 : 0);
}

void cSurfaceDiscoveryObjectBase::SetTargetReridOdoHostName(const char* name, bool restart, bool virtualRack)
{
    cSyscallLocker lock;
    // The name sent is the name stored: both are cut to the field.
    strlcpy(mTargetReridOdoHostName, name ? name : "", sizeof(mTargetReridOdoHostName));
    mTargetVirtualReridOdo = virtualRack;
    cTVNetMessage message(HOST_NAME_MESSAGE_LENGTH);
    std::fill(message.GetData(), message.GetData() + HOST_NAME_MESSAGE_LENGTH, 0);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = INVALID_HANDLE;
    message.mMethod = P_RERIDODO_HOST_NAME;
    message.SetDataBufferUBYTE(restart ? 1 : 0, 0);
    message.SetDataBufferUBYTE(virtualRack ? 1 : 0, 1);
    message.SetDataBufferString(mTargetReridOdoHostName, HOST_NAME_OFFSET);
    InformOtherObjects(message);
}

void cSurfaceDiscoveryObjectBase::StartSurfaceSafeShutdown(bool restart)
{
    TRACE_DIAGNOSTIC("Start Surface Shutdown");
    SendToIdentificationWithByte(M_SAFE_SHUTDOWN, restart ? 1 : 0);
}

void cSurfaceDiscoveryObjectBase::TouchScreenRespawnAcknowledged()
{
    SendToIdentificationWithoutData(M_TOUCH_SCREEN_RESPAWN_ACKNOWLEDGED);
}

void cSurfaceDiscoveryObjectBase::RequestCanceledConnection()
{
    SendToIdentificationWithoutData(M_CANCEL_RERIDODO_CONNECTION);
}

void cSurfaceDiscoveryObjectBase::LoadVirtualQSnakeDevice(UBYTE slot)
{
    SendToIdentificationWithByte(M_LOAD_VIRTUAL_QSNAKE_DEVICE, slot);
}

const char* cSurfaceDiscoveryObjectBase::GetReridOdoHostName() const
{
    return mVirtualReridOdo ? VIRTUAL_RERIDODO_HOST_NAME : mReridOdoHostName;
}

const char* cSurfaceDiscoveryObjectBase::GetReportedSurfaceApplicationStateDescription() const
{
    return GetSurfaceApplicationStateDescription(mReportedState);
}

const char* cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(eSurfaceApplicationState state)
{
    return state <= SAS_SAFE_SHUTDOWN ? STATE_DESCRIPTIONS[state] : UNKNOWN_STATE_DESCRIPTION;
}

bool cSurfaceDiscoveryObjectBase::IsCompactSurface() const
{
    return GetUnitType() >= UNIT_TYPE_KC1 && GetUnitType() <= UNIT_TYPE_KC3;
}

UBYTE cSurfaceDiscoveryObjectBase::GetNumberOfAnalogueInputSockets() const
{
    return IsCompactSurface() ? 6 : 8;
}

UBYTE cSurfaceDiscoveryObjectBase::GetNumberOfAnalogueOutputSockets() const
{
    return IsCompactSurface() ? 6 : 8;
}

UBYTE cSurfaceDiscoveryObjectBase::GetNumberOfDigitalInputSockets() const
{
    return IsCompactSurface() ? 2 : 4;
}

UBYTE cSurfaceDiscoveryObjectBase::GetNumberOfDigitalOutputSockets() const
{
    return IsCompactSurface() ? 2 : 6;
}

const char* cSurfaceDiscoveryObjectBase::GetBoardVersion(eBoard board) const
{
    return board >= 0 && board < NUMBER_OF_BOARDS ? mBoardVersions[board] : "";
}

bool cSurfaceDiscoveryObjectBase::GetMotorFaderHWConfig(int bank, int flag) const
{
    return bank >= 0 && bank < 3 && flag >= 0 && flag < 2 && mMotorFaderHWConfig[bank][flag];
}
