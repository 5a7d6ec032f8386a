#include "Surface/Core/ExternalScreenNetObject.h"

#include "Common/Qt/ShellCommand.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/SyncFS.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

cExternalScreenNetObject::cExternalScreenNetObject(const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mVGAViewportOffset(ReadVGAViewportOffsetFromFile()),
      mExternalAppType(ReadExternalAppTypeFromFile())
{
}

cExternalScreenNetObject::~cExternalScreenNetObject()
{
    Unregister();
}

cExternalScreenNetObject::eViewPortOffset cExternalScreenNetObject::ReadVGAViewportOffsetFromFile() const
{
    QFile file(cFileLocations::VGAViewportPositionPath());
    if (!file.exists())
    {
        WriteVGAViewportOffsetToFile(VIEWPORT_OFFSET_0);
        return VIEWPORT_OFFSET_0;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Unable to open file %s for reading", qPrintable(file.fileName()));
        return VIEWPORT_OFFSET_0;
    }
    bool converted = false;
    const int pixels = QTextStream(&file).readLine().trimmed().toInt(&converted);
    if (!converted)
    {
        TRACE_ERROR("Unable to read viewport offset");
        return VIEWPORT_OFFSET_0;
    }
    if (pixels % VIEWPORT_WIDTH != 0 || !IsViewportOffset(pixels / VIEWPORT_WIDTH))
    {
        TRACE_ERROR("Unknown viewport x-offset %d", pixels);
        return VIEWPORT_OFFSET_0;
    }
    return eViewPortOffset(pixels / VIEWPORT_WIDTH);
}

cExternalScreenNetObject::eExternalAppType cExternalScreenNetObject::ReadExternalAppTypeFromFile() const
{
    QFile file(cFileLocations::ExternalAppTypePath());
    if (!file.exists())
    {
        WriteExternalAppTypeToFile(EXTERNAL_APP_METERING);
        return EXTERNAL_APP_METERING;
    }
    if (!file.open(QIODevice::ReadOnly))
    {
        TRACE_ERROR("Unable to open app type file");
        return EXTERNAL_APP_METERING;
    }
    const int type = QTextStream(&file).readLine().trimmed().toInt();
    if (!IsAppType(type))
    {
        TRACE_ERROR("Unknown external app type. Using default...");
        return EXTERNAL_APP_METERING;
    }
    return eExternalAppType(type);
}

bool cExternalScreenNetObject::WriteNumber(const QString& path, int number)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    file.write(QByteArray::number(number));
    if (!file.commit())
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    SyncFS();
    return true;
}

bool cExternalScreenNetObject::WriteVGAViewportOffsetToFile(eViewPortOffset offset) const
{
    if (!IsViewportOffset(offset))
    {
        TRACE_ERROR("Unknown offset %d", int(offset));
        return false;
    }
    const QString folder = QFileInfo(cFileLocations::VGAViewportPositionPath()).absolutePath();
    if (!QDir().mkpath(folder))
    {
        TRACE_ERROR("Unable to create path %s", qPrintable(folder));
        return false;
    }
    return WriteNumber(cFileLocations::VGAViewportPositionPath(), int(offset) * VIEWPORT_WIDTH);
}

bool cExternalScreenNetObject::WriteExternalAppTypeToFile(eExternalAppType type) const
{
    if (!IsAppType(type))
    {
        TRACE_ERROR("Unknown external app type %d", int(type));
        return false;
    }
    QDir().mkpath(QFileInfo(cFileLocations::ExternalAppTypePath()).absolutePath());
    return WriteNumber(cFileLocations::ExternalAppTypePath(), int(type));
}

void cExternalScreenNetObject::ReloadVGAViewportOffsetAndAppType()
{
    const eViewPortOffset offset = ReadVGAViewportOffsetFromFile();
    const eExternalAppType type = ReadExternalAppTypeFromFile();
    if (offset == mVGAViewportOffset && type == mExternalAppType)
    {
        return;
    }
    mVGAViewportOffset = offset;
    mExternalAppType = type;
    cSyscallLocker lock;
    cTVNetMessage message;
    PackMessage(message);
    PrepareInformMessage(message, P_SETTINGS, message.GetLength());
    InformOtherObjects(message);
}

void cExternalScreenNetObject::PackMessage(cTVNetMessage& message) const
{
    message.SetLength(2);
    message.SetDataBufferUBYTE(UBYTE(mVGAViewportOffset), 0);
    message.SetDataBufferUBYTE(UBYTE(mExternalAppType), 1);
}

bool cExternalScreenNetObject::SetVGAViewportOffsetAndAppType(const cTVNetMessage& message)
{
    if (!HasParameterData(message, 2, GetName()))
    {
        return false;
    }
    const int offset = message.GetDataBufferUBYTE(0);
    const int type = message.GetDataBufferUBYTE(1);
    if (offset == mVGAViewportOffset && type == mExternalAppType)
    {
        return true;
    }
    // Both are checked before either file is touched, so the files never disagree with each other.
    if (!IsViewportOffset(offset))
    {
        TRACE_ERROR("Unknown offset %d", offset);
        return false;
    }
    if (!IsAppType(type))
    {
        TRACE_ERROR("Unknown external app type %d", type);
        return false;
    }
    if (!WriteVGAViewportOffsetToFile(eViewPortOffset(offset)) || !WriteExternalAppTypeToFile(eExternalAppType(type)))
    {
        return false;
    }
    mVGAViewportOffset = eViewPortOffset(offset);
    mExternalAppType = eExternalAppType(type);
    InformOtherObjects(message);
    return true;
}

bool cExternalScreenNetObject::UpdateViewport()
{
    if (!QFile::exists(VGA_CONNECTED_MARKER))
    {
        return false;
    }
    return RunShellCommand(VGA_HOTPLUG_COMMAND, nullptr, nullptr, nullptr, false, 0);
}

void cExternalScreenNetObject::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_SETTINGS:
        SetVGAViewportOffsetAndAppType(message);
        return;
    case M_UPDATE_VIEWPORT:
        UpdateViewport();
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cExternalScreenNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != P_SETTINGS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PackMessage(mReplyMessage);
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, mReplyMessage.GetLength());
    SyscallSendMessage(mReplyMessage);
}
