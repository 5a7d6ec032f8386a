#include "TVNet/Core/DiscoveryObjectBase.h"

#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace
{
struct sUnitTypeName
{
    const char* mText;
    eUnitType mType;
};

// Tested in this order, by the beginning of the text.
const sUnitTypeName UNIT_TYPE_NAMES[] = {
    {"QZTReridodo", UNIT_TYPE_RX64},
    {"QZTRX32Reridodo", UNIT_TYPE_RX32},
    {"QZTRX48Reridodo", UNIT_TYPE_RX48},
    {"QZTRX64Reridodo", UNIT_TYPE_RX64},
    {"QZTRXC32Reridodo", UNIT_TYPE_RXC32},
    {"QZTRXC48Reridodo", UNIT_TYPE_RXC48},
    {"QZTRXC64Reridodo", UNIT_TYPE_RXC64},
    {"QZTRX0Reridodo", UNIT_TYPE_RX0},
    {"QZTUnknownReridodo", UNIT_TYPE_UNKNOWN_RERIDODO},
    {"QZT120Surface", UNIT_TYPE_KS1},
    {"QZT168Surface", UNIT_TYPE_KS2},
    {"QZT216Surface", UNIT_TYPE_KS3},
    {"KC1Surface", UNIT_TYPE_KC1},
    {"KC2Surface", UNIT_TYPE_KC2},
    {"KC3Surface", UNIT_TYPE_KC3},
    {"QZTUnknownSurface", UNIT_TYPE_UNKNOWN_SURFACE},
};

constexpr int IP_ADDRESS_OFFSET = 1;
constexpr int NETMASK_OFFSET = 17;
constexpr int GATEWAY_OFFSET = 33;
constexpr int ADDRESS_FIELD_SIZE = 16;

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}
} // namespace

cDiscoveryObjectBase::cDiscoveryObjectBase(const char* name, const char* unitPrefix, const char* identificationName,
                                           UWORD numberOfParameters, bool addToScan)
    : cNetObject(name, numberOfParameters, addToScan)
{
    strlcpy(mUnitPrefix, unitPrefix ? unitPrefix : "", MAX_PREFIX_LENGTH + 1);
    if (mUnitPrefix[0])
    {
        strlcat(mUnitPrefix, "/", sizeof(mUnitPrefix));
    }
    strlcpy(mIdentificationName, identificationName ? identificationName : "", sizeof(mIdentificationName));
}

cDiscoveryObjectBase::~cDiscoveryObjectBase()
{
    delete[] mVersionString;
}

void cDiscoveryObjectBase::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == M_MIDI_CHANNEL)
    {
        StoreMIDIChannelNumber(&message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

bool cDiscoveryObjectBase::HasLength(const cTVNetMessage& message, UWORD length, const char* what)
{
    if (message.GetLength() >= length)
    {
        return true;
    }
    TRACE_ERROR("Short %s message: %d bytes, %d expected", what, message.GetLength(), length);
    return false;
}

void cDiscoveryObjectBase::FindObject(const char* path)
{
    mReplyMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mReplyMessage.mDestination = REGISTRY_HANDLE;
    mReplyMessage.mMethod = M_REG_FIND_OBJECT;
    mReplyMessage.SetLength(UWORD(std::strlen(path) + 1));
    mReplyMessage.SetDataBufferString(path, 0);
    SyscallSendMessage(mReplyMessage);
}

void cDiscoveryObjectBase::FindKRBoxIdentification()
{
    char path[sizeof(mUnitPrefix) + sizeof(mIdentificationName)];
    std::snprintf(path, sizeof(path), "%s%s", mUnitPrefix, mIdentificationName);
    FindObject(path);
}

bool cDiscoveryObjectBase::PerformCommonAction(ULONG action, cTVNetMessage* message)
{
    switch (action)
    {
    case ACTION_NONE:
        break;
    case ACTION_ERROR:
        TRACE_ERROR("ACTION_ERROR");
        break;
    case ACTION_FIND_IDENTIFICATION:
        FindKRBoxIdentification();
        break;
    case ACTION_STORE_IDENTIFICATION_REQUEST_UNIT_TYPE:
        StoreKRBoxId(message);
        FindUnitType();
        break;
    case ACTION_REQUEST_UNIT_TYPE:
        FindUnitType();
        break;
    case ACTION_REQUEST_VERSION_STRING:
        FindVersionString();
        break;
    case ACTION_STORE_VERSION_STRING_REQUEST_UNIT_NAME:
        StoreVersionString(message);
        FindUnitName();
        break;
    case ACTION_REQUEST_UNIT_NAME:
        FindUnitName();
        break;
    case ACTION_STORE_UNIT_NAME_REQUEST_NETWORK_SETTINGS:
        StoreUnitName(message);
        FindNetworkSettings();
        break;
    case ACTION_REQUEST_NETWORK_SETTINGS:
        FindNetworkSettings();
        break;
    default:
        return false;
    }
    return true;
}

bool cDiscoveryObjectBase::IsFromIdentification(const cTVNetMessage& message) const
{
    if (message.mConnectionId == mIdentificationConnectionId && message.mSource == mIdentificationHandle)
    {
        return true;
    }
    TRACE_ERROR("%s: reply from %d/%d ignored, the identification is %d/%d", GetName(), message.mConnectionId,
                message.mSource, mIdentificationConnectionId, mIdentificationHandle);
    return false;
}

cDiscoveryObjectBase::eEvent cDiscoveryObjectBase::ReplyEvent(const cTVNetMessage& message, UWORD minimumLength)
{
    if (message.mMethod == M_REPLY_OK && HasLength(message, minimumLength, "enquiry reply"))
    {
        return eReplyOk;
    }
    return eReplyFail;
}

void cDiscoveryObjectBase::SendRequest(UWORD method)
{
    mReplyMessage.SetLength(0);
    SendToIdentification(mReplyMessage, method);
}

void cDiscoveryObjectBase::SendToIdentification(cTVNetMessage& message, UWORD method)
{
    if (mIdentificationConnectionId == INVALID_CONNECTION_ID)
    {
        TRACE_DEBUG("%s: no identification object to send 0x%X to", GetName(), method);
        return;
    }
    message.mConnectionId = mIdentificationConnectionId;
    message.mDestination = mIdentificationHandle;
    message.mSource = mHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
}

bool cDiscoveryObjectBase::StoreKRBoxId(cTVNetMessage* message)
{
    if (!HasLength(*message, 2, "find reply"))
    {
        return false;
    }
    mIdentificationConnectionId = message->mConnectionId;
    mIdentificationHandle = message->GetDataBufferUWORD(0);
    mIdentificationFound = true;
    return true;
}

bool cDiscoveryObjectBase::StoreUnitType(cTVNetMessage* message)
{
    // An unterminated text reads as "", which names no unit type.
    strlcpy(mUnitTypeText, message->GetDataBufferString(0), sizeof(mUnitTypeText));
    const sUnitTypeName* match = nullptr;
    for (const sUnitTypeName& name : UNIT_TYPE_NAMES)
    {
        if (std::strncmp(mUnitTypeText, name.mText, std::strlen(name.mText)) == 0)
        {
            match = &name;
            break;
        }
    }
    if (!match)
    {
        TRACE_ERROR("Connection to unknown unit type '%s' is not supported", mUnitTypeText);
        return false;
    }
    mUnitType = match->mType;
    if (std::strrchr(mUnitTypeText, 'V') && !ParseVersion(std::strrchr(mUnitTypeText, 'V')))
    {
        TRACE_ERROR("Malformed version in unit type '%s'", mUnitTypeText);
    }
    return true;
}

bool cDiscoveryObjectBase::ParseVersion(const char* text)
{
    // text[0] is the "V"; the form is "V", digit, ".", digit, third place.
    if (std::strlen(text) < 5 || !IsDigit(text[1]) || text[2] != '.' || !IsDigit(text[3]))
    {
        return false;
    }
    const char third = text[4];
    const bool letter = std::isalpha(static_cast<unsigned char>(third)) != 0;
    if (!letter && !IsDigit(third))
    {
        return false;
    }
    mVersionMajor = UBYTE(text[1] - '0');
    mVersionMinor = UBYTE(text[3] - '0');
    if (letter)
    {
        mVersionLetter = third;
        mVersionHasLetter = true;
    }
    else
    {
        mVersionThirdDigit = UBYTE(third - '0');
    }
    mVersionParsed = true;
    return true;
}

bool cDiscoveryObjectBase::IsFirmwareCompatible() const
{
    if (!mVersionParsed || mVersionMajor != FIRMWARE_VERSION_MAJOR || mVersionMinor != FIRMWARE_VERSION_MINOR)
    {
        return false;
    }
    if (mVersionHasLetter)
    {
        return mVersionLetter == 'X' || mVersionLetter == FIRMWARE_VERSION_THIRD;
    }
    return mVersionThirdDigit == FIRMWARE_VERSION_THIRD - '0';
}

void cDiscoveryObjectBase::StoreVersionString(cTVNetMessage* message)
{
    // Cut at the limit rather than wrap: a 256-byte text must not store nothing.
    const int count = std::min<int>(message->GetLength(), MAX_VERSION_STRING_LENGTH);
    delete[] mVersionString;
    mVersionString = new char[count + 1];
    std::memcpy(mVersionString, message->GetData(), count);
    mVersionString[count] = '\0';
}

bool cDiscoveryObjectBase::StoreUnitName(cTVNetMessage* message)
{
    if (!HasLength(*message, MAX_UNIT_NAME_LENGTH, "unit name"))
    {
        return false;
    }
    std::memcpy(mUnitName, message->GetData(), MAX_UNIT_NAME_LENGTH);
    mUnitName[MAX_UNIT_NAME_LENGTH] = '\0';
    return true;
}

void cDiscoveryObjectBase::SetUnitName(const char* name)
{
    strlcpy(mUnitName, name ? name : "", sizeof(mUnitName));
    cTVNetMessage message(MAX_UNIT_NAME_LENGTH + 1);
    message.SetDataBufferString(mUnitName, 0);
    SendToIdentification(message, M_SET_UNIT_NAME);
}

void cDiscoveryObjectBase::CopyAddress(char* destination, const char* source)
{
    std::memcpy(destination, source, MAX_ADDRESS_LENGTH);
    destination[MAX_ADDRESS_LENGTH] = '\0';
    for (int i = MAX_ADDRESS_LENGTH - 1; i >= 0 && destination[i] == ' '; --i)
    {
        destination[i] = '\0';
    }
}

bool cDiscoveryObjectBase::StoreNetworkSettings(cTVNetMessage* message)
{
    if (!HasLength(*message, NETWORK_SETTINGS_LENGTH, "network settings"))
    {
        return false;
    }
    const char* data = reinterpret_cast<const char*>(message->GetData());
    mNetworkSettings.mDHCP = data[0] != 0;
    CopyAddress(mNetworkSettings.mIPAddress, data + IP_ADDRESS_OFFSET);
    CopyAddress(mNetworkSettings.mNetmask, data + NETMASK_OFFSET);
    CopyAddress(mNetworkSettings.mGateway, data + GATEWAY_OFFSET);
    return true;
}

void cDiscoveryObjectBase::SetNetworkSettings(bool dhcp, const char* ipAddress, const char* netmask,
                                              const char* gateway)
{
    strlcpy(mNetworkSettings.mIPAddress, ipAddress ? ipAddress : "", ADDRESS_FIELD_SIZE);
    strlcpy(mNetworkSettings.mNetmask, netmask ? netmask : "", ADDRESS_FIELD_SIZE);
    strlcpy(mNetworkSettings.mGateway, gateway ? gateway : "", ADDRESS_FIELD_SIZE);
    mNetworkSettings.mDHCP = dhcp;

    cTVNetMessage message(NETWORK_SETTINGS_LENGTH);
    std::memset(message.GetData(), ' ', NETWORK_SETTINGS_LENGTH);
    message.SetDataBufferUBYTE(dhcp ? 1 : 0, 0);
    char* data = reinterpret_cast<char*>(message.GetData());
    std::memcpy(data + IP_ADDRESS_OFFSET, mNetworkSettings.mIPAddress, std::strlen(mNetworkSettings.mIPAddress));
    std::memcpy(data + NETMASK_OFFSET, mNetworkSettings.mNetmask, std::strlen(mNetworkSettings.mNetmask));
    std::memcpy(data + GATEWAY_OFFSET, mNetworkSettings.mGateway, std::strlen(mNetworkSettings.mGateway));
    SendToIdentification(message, M_SET_NETWORK_SETTINGS);
}

void cDiscoveryObjectBase::SetDefaultNetworkSettings(const char* ipAddress, const char* netmask, const char* gateway)
{
    mDefaultNetworkSettings.mDHCP = false;
    strlcpy(mDefaultNetworkSettings.mIPAddress, ipAddress, ADDRESS_FIELD_SIZE);
    strlcpy(mDefaultNetworkSettings.mNetmask, netmask, ADDRESS_FIELD_SIZE);
    strlcpy(mDefaultNetworkSettings.mGateway, gateway, ADDRESS_FIELD_SIZE);
}

bool cDiscoveryObjectBase::StoreBootStatus(cTVNetMessage* message)
{
    if (!HasLength(*message, 1, "boot status"))
    {
        return false;
    }
    mBootStatus = message->GetDataBufferUBYTE(0);
    return true;
}

bool cDiscoveryObjectBase::StoreMIDIChannelNumber(cTVNetMessage* message)
{
    if (!HasLength(*message, 1, "MIDI channel"))
    {
        return false;
    }
    mMIDIChannel = message->GetDataBufferUBYTE(0);
    return true;
}

void cDiscoveryObjectBase::SetMIDIChannelNumber(UBYTE channel)
{
    mMIDIChannel = channel;
    InformOtherObjectsOfNewMIDISetting();
}

void cDiscoveryObjectBase::InformOtherObjectsOfNewMIDISetting()
{
    InformParameter(M_MIDI_CHANNEL, mMIDIChannel);
}

void cDiscoveryObjectBase::InformParameter(UWORD method, UBYTE value)
{
    // No sender to skip: every subscriber hears of it.
    cTVNetMessage message(1);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = method;
    message.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(message);
}
