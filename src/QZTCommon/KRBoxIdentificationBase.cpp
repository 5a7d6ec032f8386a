#include "QZTCommon/KRBoxIdentificationBase.h"

#include "QZTCommon/FileLocations.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <cstring>

cKRBoxIdentificationBase::cKRBoxIdentificationBase(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true), mConnectionCount(NetworkGetNumberOfConnections())
{
    LoadUnitName();
    LoadMIDISettings();
}

cKRBoxIdentificationBase::~cKRBoxIdentificationBase()
{
    Unregister();
}

void cKRBoxIdentificationBase::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case GET_BOX_TYPE:
        GetBoxType(message);
        break;
    case GET_BOOT_STATUS:
        GetBootStatus(message);
        break;
    case GET_VERSION_STRING:
        GetVersionString(message);
        break;
    case GET_UNIT_NAME:
        GetUnitName(message);
        break;
    case SET_UNIT_NAME:
        SetUnitNameFromMessage(message);
        break;
    case GET_NETWORK_SETTINGS:
        GetNetworkSettings(message);
        break;
    case SET_NETWORK_SETTINGS:
        SetNetworkSettingsFromMessage(message);
        break;
    case MIDI_CHANNEL_PARAMETER:
        if (HasLength(message, 1))
        {
            SetMIDIChannelNumber(message);
            InformOtherObjects(message);
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cKRBoxIdentificationBase::ActionTick()
{
    const UBYTE count = NetworkGetNumberOfConnections();
    if (count != mConnectionCount)
    {
        mConnectionCount = count;
        InformSubscribers(CONNECTION_COUNT_PARAMETER, QByteArray(1, char(count)));
    }
}

void cKRBoxIdentificationBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case MIDI_CHANNEL_PARAMETER:
    case CONNECTION_COUNT_PARAMETER:
        PrepareMessage(connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(sourceMethod == MIDI_CHANNEL_PARAMETER ? mMIDIChannel : mConnectionCount, 0);
        SyscallSendMessage(mReplyMessage);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        break;
    }
}

void cKRBoxIdentificationBase::LoadUnitName()
{
    CopyField(mUnitName, DEFAULT_UNIT_NAME, UNIT_NAME_LENGTH);
}

void cKRBoxIdentificationBase::ReadUnitNameFromFile()
{
    QByteArray line;
    if (ReadFirstLine(cFileLocations::UnitNameFilePath(), line))
    {
        CopyField(mUnitName, line.constData(), UNIT_NAME_LENGTH);
    }
}

void cKRBoxIdentificationBase::WriteUnitNameToFile()
{
    WriteTextFile(cFileLocations::UnitNameFilePath(), QByteArray(mUnitName));
}

void cKRBoxIdentificationBase::SetUnitName(const char* name)
{
    CopyField(mUnitName, name, UNIT_NAME_LENGTH);
    UnitNameChanged();
}

void cKRBoxIdentificationBase::SetMIDIChannelNumber(const cTVNetMessage& message)
{
    mMIDIChannel = message.GetDataBufferUBYTE(0);
}

const char* cKRBoxIdentificationBase::GetVersionText()
{
    return FIRMWARE_VERSION_TEXT;
}

void cKRBoxIdentificationBase::PrepareReply(const cTVNetMessage& request, UWORD length)
{
    PrepareMessage(request.mConnectionId, request.mSource, M_REPLY_OK, length);
}

void cKRBoxIdentificationBase::PrepareMessage(UWORD connectionId, UWORD handle, UWORD method, UWORD length)
{
    mReplyMessage.SetLength(length);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
}

void cKRBoxIdentificationBase::InformSubscribers(UWORD parameter, const QByteArray& data)
{
    cTVNetMessage message(UWORD(data.size()));
    std::memcpy(message.GetData(), data.constData(), size_t(data.size()));
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = parameter;
    InformOtherObjects(message);
}

bool cKRBoxIdentificationBase::HasLength(const cTVNetMessage& message, int length) const
{
    if (message.GetLength() >= length)
    {
        return true;
    }
    TRACE_ERROR("Short message 0x%X (%d bytes, %d needed) for \"%s\" from connection %d", message.mMethod,
                message.GetLength(), length, GetName(), message.mConnectionId);
    return false;
}

void cKRBoxIdentificationBase::CopyField(char* field, const char* text, int fieldLength)
{
    std::strncpy(field, text ? text : "", size_t(fieldLength));
    field[fieldLength] = '\0';
}

void cKRBoxIdentificationBase::CopyMessageField(char* field, const cTVNetMessage& message, int offset, int fieldLength)
{
    for (int index = 0; index < fieldLength; ++index)
    {
        field[index] = char(message.GetDataBufferUBYTE(offset + index));
    }
    field[fieldLength] = '\0';
}

void cKRBoxIdentificationBase::StripTrailingSpaces(char* text, int lastIndex)
{
    for (int index = lastIndex; index >= 0 && text[index] == ' '; --index)
    {
        text[index] = '\0';
    }
}

bool cKRBoxIdentificationBase::ReadFirstLine(const QString& path, QByteArray& line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    QTextStream stream(&file);
    line = stream.readLine().toLocal8Bit();
    return true;
}

bool cKRBoxIdentificationBase::WriteTextFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    if (file.write(text) != text.size() || !file.commit())
    {
        TRACE_ERROR("Could not write file %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

void cKRBoxIdentificationBase::GetBootStatus(const cTVNetMessage& request)
{
    PrepareReply(request, 1);
    mReplyMessage.SetDataBufferUBYTE(GetBootStatus(), 0);
    SyscallSendMessage(mReplyMessage);
}

void cKRBoxIdentificationBase::GetVersionString(const cTVNetMessage& request)
{
    PrepareReply(request, VERSION_TEXT_LENGTH);
    std::memcpy(mReplyMessage.GetData(), GetVersionText(), VERSION_TEXT_LENGTH);
    SyscallSendMessage(mReplyMessage);
}

void cKRBoxIdentificationBase::GetUnitName(const cTVNetMessage& request)
{
    PrepareReply(request, UNIT_NAME_LENGTH);
    std::memcpy(mReplyMessage.GetData(), mUnitName, UNIT_NAME_LENGTH);
    SyscallSendMessage(mReplyMessage);
}

void cKRBoxIdentificationBase::SetUnitNameFromMessage(const cTVNetMessage& request)
{
    // A shorter request reads as zero bytes, so it clears the rest of the name.
    CopyMessageField(mUnitName, request, 0, UNIT_NAME_LENGTH);
    UnitNameChanged();
}

void cKRBoxIdentificationBase::UnitNameChanged()
{
    // A name padded with spaces to the full width loses the padding.
    StripTrailingSpaces(mUnitName, UNIT_NAME_LENGTH - 1);
    WriteUnitNameToFile();
}
