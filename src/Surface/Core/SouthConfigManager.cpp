#include "Surface/Core/SouthConfigManager.h"

#include "QZTCommon/FileLocations.h"
#include "QZTCommon/Surface/SouthConfig/SeparateGraphsConfigData.h"
#include "QZTCommon/Surface/SouthConfig/SouthMeterConfigData.h"
#include "QZTCommon/Surface/SouthConfig/UnifiedGraphsConfigData.h"
#include "QZTCommon/Surface/SouthConfig/ValuesOnlyConfigData.h"
#include "QZTCommon/SyncFS.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

cSouthConfigManager::cSouthConfigManager(const char* name, eSouthScreen screen)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mScreen(screen)
{
    switch (screen)
    {
    case SOUTH_PROCESSING_SCREEN:
        mFilePath = cFileLocations::SouthConfigDirectory() + PROCESSING_FILE_NAME;
        break;
    case SOUTH_SETTINGS_SCREEN:
        mFilePath = cFileLocations::SouthConfigDirectory() + SETTINGS_FILE_NAME;
        break;
    }
    ReadFile();
}

cSouthConfigManager::~cSouthConfigManager()
{
    Unregister();
    qDeleteAll(mConfigurations);
}

void cSouthConfigManager::LoadDefaults()
{
    switch (mScreen)
    {
    case SOUTH_PROCESSING_SCREEN:
        mConfigurations.append(new cSeparateGraphsConfigData());
        mConfigurations.append(new cUnifiedGraphsConfigData());
        mConfigurations.append(new cValuesOnlyConfigData());
        break;
    case SOUTH_SETTINGS_SCREEN:
        mConfigurations.append(new cSouthMeterConfigData(SOUTH_METER_BANK_INPUTS));
        mConfigurations.append(new cSouthMeterConfigData(SOUTH_METER_BANK_MIXES));
        break;
    }
}

void cSouthConfigManager::ReplaceConfigurations(const QList<cSouthConfigDataBase*>& configurations)
{
    qDeleteAll(mConfigurations);
    mConfigurations = configurations;
}

void cSouthConfigManager::ReadFile()
{
    if (mFilePath.isEmpty())
    {
        return;
    }
    if (!QFile::exists(mFilePath))
    {
        LoadDefaults();
        WriteFile();
    }
    QFile file(mFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open south config file for reading: %s", qPrintable(mFilePath));
        return;
    }
    QByteArray versionLine = file.readLine().trimmed();
    const int nul = versionLine.indexOf('\0');
    if (nul >= 0)
    {
        versionLine.truncate(nul);
    }
    const int version = versionLine.toInt();
    if (version > VERSION)
    {
        TRACE_ERROR("Mismatched version numbers");
        file.close();
        ReplaceConfigurations({});
        LoadDefaults();
        WriteFile();
        return;
    }
    QList<cSouthConfigDataBase*> configurations;
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine())
    {
        // A line the records cannot read is left out rather than kept empty.
        cSouthConfigDataBase* configuration = cSouthConfigDataBase::DeserialiseConfig(QString::fromUtf8(line));
        if (configuration)
        {
            configurations.append(configuration);
        }
    }
    ReplaceConfigurations(configurations);
}

bool cSouthConfigManager::WriteFile() const
{
    QDir().mkpath(QFileInfo(mFilePath).absolutePath());
    QSaveFile file(mFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open south config file for writing: %s", qPrintable(mFilePath));
        return false;
    }
    QTextStream stream(&file);
    stream << VERSION << '\n';
    for (const cSouthConfigDataBase* configuration : mConfigurations)
    {
        stream << *configuration << '\n';
    }
    stream.flush();
    if (!file.commit())
    {
        TRACE_ERROR("Could not open south config file for writing: %s", qPrintable(mFilePath));
        return false;
    }
    SyncFS();
    return true;
}

void cSouthConfigManager::CreateStatusMessage(cTVNetMessage& message) const
{
    int length = 1;
    for (const cSouthConfigDataBase* configuration : mConfigurations)
    {
        length += configuration->CalculateMessageLength();
    }
    message.SetLength(UWORD(length));
    message.SetDataBufferUBYTE(VERSION, 0);
    int index = 1;
    for (const cSouthConfigDataBase* configuration : mConfigurations)
    {
        configuration->FillMessage(message, index);
    }
}

bool cSouthConfigManager::StoreConfig(const cTVNetMessage& message, int& index)
{
    QList<cSouthConfigDataBase*> configurations;
    while (index < message.GetLength())
    {
        cSouthConfigDataBase* configuration = cSouthConfigDataBase::GetBaseConfigFromMessage(message, index);
        if (!configuration)
        {
            // The list in use stays whole rather than keep what came before the fault.
            TRACE_ERROR("Refused a bottom screen configuration of %s", GetName());
            qDeleteAll(configurations);
            return false;
        }
        configurations.append(configuration);
    }
    ReplaceConfigurations(configurations);
    WriteFile();
    return true;
}

void cSouthConfigManager::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) > VERSION)
    {
        TRACE_ERROR("Mismatched version numbers");
        return;
    }
    int index = 1;
    if (!StoreConfig(message, index))
    {
        return;
    }
    cTVNetMessage status;
    CreateStatusMessage(status);
    PrepareInformMessage(status, P_CONFIGURATION, status.GetLength());
    InformOtherObjects(status);
}

void cSouthConfigManager::GetStatus(const cTVNetMessage& request)
{
    CreateStatusMessage(mReplyMessage);
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, mReplyMessage.GetLength());
    SyscallSendMessage(mReplyMessage);
}

void cSouthConfigManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case P_CONFIGURATION:
    {
        int index = 1;
        if (StoreConfig(message, index))
        {
            InformOtherObjects(message);
        }
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cSouthConfigManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != P_CONFIGURATION)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    CreateStatusMessage(mReplyMessage);
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, mReplyMessage.GetLength());
    SyscallSendMessage(mReplyMessage);
}
