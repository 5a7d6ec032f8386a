#include "QZTCommon/SurfaceIdentification.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QSnakeDeviceManager.h"
#include "QZTCommon/SurfaceIdentificationParent.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <cstring>

namespace
{
constexpr const char* KEYWORD_STATIC = "static";
constexpr const char* KEYWORD_DHCP = "dhcp";
constexpr const char* KEYWORD_ADDRESS = "address";
constexpr const char* KEYWORD_NETMASK = "netmask";
constexpr const char* KEYWORD_GATEWAY = "gateway";

struct sBoxTypeName
{
    eUnitType mUnitType;
    const char* mName;
};

constexpr sBoxTypeName BOX_TYPE_NAMES[] = {
    {UNIT_TYPE_KS1, "QZT120Surface"}, {UNIT_TYPE_KS2, "QZT168Surface"}, {UNIT_TYPE_KS3, "QZT216Surface"},
    {UNIT_TYPE_KC1, "KC1Surface"},    {UNIT_TYPE_KC2, "KC2Surface"},    {UNIT_TYPE_KC3, "KC3Surface"},
};
constexpr const char* UNKNOWN_BOX_TYPE_NAME = "QZTUnknownSurface";
} // namespace

cSurfaceIdentification::cSurfaceIdentification(cSurfaceIdentificationParent* application, eUnitType unitType)
    : cKRBoxIdentificationBase(OBJECT_NAME, NUMBER_OF_PARAMETERS), mUnitType(unitType), mApplication(application)
{
    LoadReridOdoHostName();
    LoadReridOdoOfflineMode();
    InitialiseToDefaultNetworkSettings();
    ReadNetworkSettingsFromFile();
}

cSurfaceIdentification::~cSurfaceIdentification()
{
    Unregister();
}

void cSurfaceIdentification::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case GET_PROCESSING_BOARD_VERSION:
    case GET_DIGITAL_AUDIO_BOARD_VERSION:
    case GET_MOTOR_FADER_LEFT_VERSION:
    case GET_MOTOR_FADER_MID_VERSION:
    case GET_MOTOR_FADER_RIGHT_VERSION:
        SendBoardVersion(message, eBoard(message.mMethod - GET_PROCESSING_BOARD_VERSION));
        break;
    case GET_PROCESSING_BOARD_HW_CONFIG:
        SendFlags(message, &mProcessingBoardHWConfig, 1);
        break;
    case GET_MOTOR_FADER_LEFT_HW_CONFIG:
    case GET_MOTOR_FADER_MID_HW_CONFIG:
    case GET_MOTOR_FADER_RIGHT_HW_CONFIG:
        SendFlags(message, mMotorFaderHWConfig[message.mMethod - GET_MOTOR_FADER_LEFT_HW_CONFIG], 2);
        break;
    case SAFE_SHUTDOWN:
        if (HasLength(message, 1))
        {
            StartSafeShutdown(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        }
        break;
    case RERIDODO_HOST_NAME_PARAMETER:
        SetReridOdoHostNameFromMessage(message);
        break;
    case CANCEL_RERIDODO_CONNECTION_PARAMETER:
        if (mApplication)
        {
            mApplication->ReridodoConnectionCancelRequested();
        }
        break;
    case SURFACE_LOCK_PARAMETER:
        SetSurfaceLockFromMessage(message);
        break;
    case LOAD_OFFLINE_QSNAKE_DEVICE_PARAMETER:
        LoadOfflineQSnakeDevice(message);
        break;
    case TOUCH_SCREEN_WATCH_PARAMETER:
        if (mApplication)
        {
            mApplication->RearmTouchScreenWatch();
        }
        break;
    default:
        cKRBoxIdentificationBase::EntrypointMessage(message);
        break;
    }
}

void cSurfaceIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case APPLICATION_STATE_PARAMETER:
        PrepareMessage(connectionId, handle, method, 2);
        mReplyMessage.SetDataBufferUBYTE(UBYTE(mApplicationState), 0);
        mReplyMessage.SetDataBufferUBYTE(UBYTE(mConnectionFailedSubType), 1);
        break;
    case RERIDODO_HOST_NAME_PARAMETER:
        PrepareMessage(connectionId, handle, method, HOST_NAME_PARAMETER_LENGTH);
        std::memset(mReplyMessage.GetData(), 0, HOST_NAME_PARAMETER_LENGTH);
        mReplyMessage.SetDataBufferUBYTE(mReridOdoOfflineMode ? 1 : 0, 1);
        mReplyMessage.SetDataBufferString(mReridOdoHostName, HOST_NAME_OFFSET);
        break;
    case SURFACE_LOCK_PARAMETER:
        PrepareMessage(connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(mSurfaceLock ? 1 : 0, 0);
        break;
    default:
        cKRBoxIdentificationBase::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}

const char* cSurfaceIdentification::GetBoxTypeName(eUnitType unitType)
{
    for (const sBoxTypeName& entry : BOX_TYPE_NAMES)
    {
        if (entry.mUnitType == unitType)
        {
            return entry.mName;
        }
    }
    TRACE_ERROR("Unknown UnitType: %d", int(unitType));
    return UNKNOWN_BOX_TYPE_NAME;
}

void cSurfaceIdentification::GetBoxType(const cTVNetMessage& request)
{
    const QByteArray text = QByteArray(GetBoxTypeName(mUnitType)) + ' ' + GetVersionText();
    PrepareReply(request, UWORD(text.size() + 1));
    mReplyMessage.SetDataBufferString(text.constData(), 0);
    SyscallSendMessage(mReplyMessage);
}

void cSurfaceIdentification::SetNetworkSettingsFromMessage(cTVNetMessage& request)
{
    if (!HasLength(request, 1))
    {
        return;
    }
    mDHCP = request.GetDataBufferUBYTE(0) != 0;
    // Addresses given along with DHCP are not the unit's.
    if (mDHCP)
    {
        return;
    }
    SetAddressFromMessage(mIPAddress, request, NETWORK_IP_OFFSET);
    SetAddressFromMessage(mNetmask, request, NETWORK_NETMASK_OFFSET);
    SetAddressFromMessage(mGateway, request, NETWORK_GATEWAY_OFFSET);
}

void cSurfaceIdentification::GetNetworkSettings(cTVNetMessage& request)
{
    PrepareReply(request, NETWORK_SETTINGS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(mDHCP ? 1 : 0, 0);
    const char* addresses[] = {mIPAddress, mNetmask, mGateway};
    const int offsets[] = {NETWORK_IP_OFFSET, NETWORK_NETMASK_OFFSET, NETWORK_GATEWAY_OFFSET};
    for (int field = 0; field < 3; ++field)
    {
        for (int index = 0; index < NETWORK_ADDRESS_FIELD_LENGTH; ++index)
        {
            const char character = index < ADDRESS_LENGTH ? addresses[field][index] : '\0';
            mReplyMessage.SetDataBufferUBYTE(UBYTE(character == '\0' ? ' ' : character), offsets[field] + index);
        }
    }
    SyscallSendMessage(mReplyMessage);
}

const char* cSurfaceIdentification::GetBoardVersion(eBoard board) const
{
    return board >= 0 && board < NUMBER_OF_BOARDS ? mBoardVersions[board] : "";
}

const char* cSurfaceIdentification::GetReridOdoHostName() const
{
    return mReridOdoOfflineMode ? OFFLINE_HOST_NAME : mReridOdoHostName;
}

void cSurfaceIdentification::LoadReridOdoHostName()
{
    mReridOdoHostName[0] = '\0';
    if (QFile::exists(cFileLocations::ReridOdoHostNameFilePath()))
    {
        ReadReridOdoHostNameFromFile();
    }
    else
    {
        WriteReridOdoHostNameToFile();
    }
}

void cSurfaceIdentification::LoadReridOdoOfflineMode()
{
    mReridOdoOfflineMode = false;
    if (QFile::exists(cFileLocations::ReridOdoOfflineModeFilePath()))
    {
        ReadReridOdoOfflineModeFromFile();
    }
    else
    {
        WriteReridOdoOfflineModeToFile();
    }
}

void cSurfaceIdentification::ReadReridOdoHostNameFromFile()
{
    QByteArray line;
    if (ReadFirstLine(cFileLocations::ReridOdoHostNameFilePath(), line))
    {
        CopyField(mReridOdoHostName, line.constData(), HOST_NAME_LENGTH);
    }
}

void cSurfaceIdentification::WriteReridOdoHostNameToFile()
{
    WriteTextFile(cFileLocations::ReridOdoHostNameFilePath(), QByteArray(mReridOdoHostName));
}

void cSurfaceIdentification::ReadReridOdoOfflineModeFromFile()
{
    QByteArray line;
    if (ReadFirstLine(cFileLocations::ReridOdoOfflineModeFilePath(), line))
    {
        mReridOdoOfflineMode = line == OFFLINE_MODE_TEXT;
    }
}

void cSurfaceIdentification::WriteReridOdoOfflineModeToFile()
{
    WriteTextFile(cFileLocations::ReridOdoOfflineModeFilePath(),
                  QByteArray(mReridOdoOfflineMode ? OFFLINE_MODE_TEXT : ONLINE_MODE_TEXT));
}

void cSurfaceIdentification::InitialiseToDefaultNetworkSettings()
{
    mDHCP = false;
    CopyField(mIPAddress, DEFAULT_IP_ADDRESS, ADDRESS_LENGTH);
    CopyField(mNetmask, DEFAULT_NETMASK, ADDRESS_LENGTH);
    CopyField(mGateway, DEFAULT_GATEWAY, ADDRESS_LENGTH);
}

void cSurfaceIdentification::ReadNetworkSettingsFromFile()
{
    const QString path = cFileLocations::NetworkInterfacesFilePath();
    if (!QFile::exists(path))
    {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s. Going to use default settings...", qPrintable(path));
        InitialiseToDefaultNetworkSettings();
        return;
    }
    static const QRegularExpression addressStart(QStringLiteral("\\d{1,3}"));
    QTextStream stream(&file);
    while (!stream.atEnd())
    {
        const QString line = stream.readLine();
        if (line.contains(QLatin1String(KEYWORD_STATIC)))
        {
            mDHCP = false;
            continue;
        }
        if (line.contains(QLatin1String(KEYWORD_DHCP)))
        {
            mDHCP = true;
            continue;
        }
        char* address = line.contains(QLatin1String(KEYWORD_ADDRESS))   ? mIPAddress
                        : line.contains(QLatin1String(KEYWORD_NETMASK)) ? mNetmask
                        : line.contains(QLatin1String(KEYWORD_GATEWAY)) ? mGateway
                                                                        : nullptr;
        const QRegularExpressionMatch match = addressStart.match(line);
        // A keyword line without a number has nothing to take.
        if (address && match.hasMatch())
        {
            CopyField(address, line.mid(match.capturedStart()).toLocal8Bit().constData(), ADDRESS_LENGTH);
        }
    }
}

void cSurfaceIdentification::StartSafeShutdown(bool restart)
{
    TRACE_DIAGNOSTIC("Surface Shutdown Requested");
    if (mApplication)
    {
        mApplication->ShutDownRequested(restart);
    }
}

void cSurfaceIdentification::ApplicationStateChanged(eSurfaceApplicationState state,
                                                     eSurfaceConnectionFailedSubTypes subType)
{
    cSyscallLocker lock;
    mApplicationState = state;
    mConnectionFailedSubType = subType;
    QByteArray data(2, '\0');
    data[0] = char(state);
    data[1] = char(subType);
    InformSubscribers(APPLICATION_STATE_PARAMETER, data);
}

void cSurfaceIdentification::SetBoardVersion(eBoard board, const char* version)
{
    CopyField(mBoardVersions[board], version, BOARD_VERSION_LENGTH);
}

void cSurfaceIdentification::SetMotorFaderHWConfig(int bank, bool first, bool second)
{
    mMotorFaderHWConfig[bank][0] = first;
    mMotorFaderHWConfig[bank][1] = second;
}

void cSurfaceIdentification::SendBoardVersion(const cTVNetMessage& request, eBoard board)
{
    PrepareReply(request, BOARD_VERSION_LENGTH + 1);
    std::memcpy(mReplyMessage.GetData(), mBoardVersions[board], BOARD_VERSION_LENGTH + 1);
    SyscallSendMessage(mReplyMessage);
}

void cSurfaceIdentification::SendFlags(const cTVNetMessage& request, const bool* flags, int count)
{
    PrepareReply(request, UWORD(count));
    for (int index = 0; index < count; ++index)
    {
        mReplyMessage.SetDataBufferUBYTE(flags[index] ? 1 : 0, index);
    }
    SyscallSendMessage(mReplyMessage);
}

void cSurfaceIdentification::SetReridOdoHostNameFromMessage(const cTVNetMessage& message)
{
    if (!HasLength(message, HOST_NAME_OFFSET))
    {
        return;
    }
    CopyMessageField(mReridOdoHostName, message, HOST_NAME_OFFSET, HOST_NAME_LENGTH);
    mReridOdoOfflineMode = UBYTEToBool(message.GetDataBufferUBYTE(1));
    WriteReridOdoHostNameToFile();
    WriteReridOdoOfflineModeToFile();
    InformOtherObjects(message);
    if (message.GetDataBufferUBYTE(0) != 0 && mApplication)
    {
        mApplication->ShutDownRequested(true);
    }
}

void cSurfaceIdentification::SetSurfaceLockFromMessage(const cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    mSurfaceLock = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (mApplication)
    {
        mApplication->SetSurfaceLock(mSurfaceLock);
    }
    InformOtherObjects(message);
}

void cSurfaceIdentification::LoadOfflineQSnakeDevice(const cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    cQSnakeDeviceManager* manager = mApplication ? mApplication->GetSurfaceQSnakeDeviceManager() : nullptr;
    if (!manager)
    {
        TRACE_ERROR("No expander device manager to load offline device %d", message.GetDataBufferUBYTE(0));
        return;
    }
    manager->LoadOfflineQSnakeDevice(message.GetDataBufferUBYTE(0));
}

void cSurfaceIdentification::SetAddressFromMessage(char* address, const cTVNetMessage& message, int offset)
{
    CopyMessageField(address, message, offset, ADDRESS_LENGTH);
    StripTrailingSpaces(address, ADDRESS_LENGTH - 1);
}
