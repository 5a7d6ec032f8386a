#include "Surface/Core/PreferencesManager.h"

#include "QZTCommon/FileLocations.h"
#include "QZTCommon/SyncFS.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace
{
constexpr UWORD FIRST_PARAMETER = 0x1000;

QVector<UWORD> Range(UWORD first, UWORD last)
{
    QVector<UWORD> parameters;
    for (UWORD parameter = first; parameter <= last; ++parameter)
    {
        parameters.append(parameter);
    }
    return parameters;
}
} // namespace

cPreferencesManager::cPreferencesManager(cSwitchLEDUSBDriver* switchLEDDriver)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mSwitchLEDDriver(switchLEDDriver)
{
    for (int index = 0; index < NUMBER_OF_PARAMETERS; ++index)
    {
        mValues[index] = DefaultOf(UWORD(FIRST_PARAMETER + index));
    }
    QFile file(cFileLocations::PreferencesFilePath());
    if (!file.exists())
    {
        WriteFile();
    }
    else if (file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        QTextStream stream(&file);
        ReadFile(stream);
        file.close();
    }
    else
    {
        TRACE_ERROR("Unable to read preferences file %s", qPrintable(file.fileName()));
    }
    SetPEQWidthLatchOnSwitch(GetFlag(P_PEQ_WIDTH_LATCH));
}

cPreferencesManager::~cPreferencesManager()
{
    Unregister();
}

bool cPreferencesManager::IsPreference(UWORD parameter)
{
    return parameter >= FIRST_PARAMETER && parameter < FIRST_PARAMETER + NUMBER_OF_PARAMETERS &&
           parameter != P_CONTROL_BLOCKED;
}

UBYTE cPreferencesManager::DefaultOf(UWORD parameter)
{
    switch (parameter)
    {
    case P_DISPLAY_ALL_USB_AUDIO_TRACKS:
    case P_FILL_PEQ_GRAPH_SEPARATE_CURVES:
    case P_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE:
    case P_SCENE_AUTO_INCREMENT:
    case P_SCENE_IMPORT_CONFIRMATION:
    case P_SCENE_AUTO_TRACKING_CONFIRMATION:
    case P_IO_CUSTOM_NAME_ENABLED:
    case P_IO_RADIO_MODE:
    case P_DISCONNECT_IP_CONTROLLERS_ON_SURFACE_LOCK:
    case P_DISCONNECT_GPIO_CONTROLLERS_ON_SURFACE_LOCK:
        return 1;
    default:
        return 0;
    }
}

QVector<UWORD> cPreferencesManager::FileLayout(int version)
{
    const QVector<UWORD> ioLines{P_IO_CONFIRM_REASSIGN, P_IO_ASSIGN_MODE, P_IO_FULLSCREEN, P_IO_RADIO_MODE};
    QVector<UWORD> layout;
    switch (version)
    {
    case 1:
        layout = Range(P_AUTO_PLAY_NEXT_USB_AUDIO_TRACK, P_SCENE_STORE_CONFIRMATION) +
                 Range(P_SCENE_AUTO_UPDATE, P_SCENE_GO_ON_TOUCH) + ioLines;
        break;
    case 2:
        layout = Range(P_AUTO_PLAY_NEXT_USB_AUDIO_TRACK, P_SCENE_STORE_CONFIRMATION) +
                 Range(P_SCENE_DISPLAY_LAST_RECALLED, P_SCENE_DISABLE_SURFACE_CONTROLS) + ioLines;
        break;
    case 3:
    case 4:
        layout = Range(P_AUTO_PLAY_NEXT_USB_AUDIO_TRACK, P_SCENE_IMPORT_CONFIRMATION) + ioLines;
        if (version == 4)
        {
            layout.append(P_PEQ_WIDTH_LATCH);
        }
        break;
    case 5:
    case 6:
        layout = Range(P_AUTO_PLAY_NEXT_USB_AUDIO_TRACK, P_SCENE_IMPORT_CONFIRMATION) +
                 Range(P_IO_CONFIRM_REASSIGN, P_IO_RADIO_MODE) +
                 QVector<UWORD>{P_PEQ_WIDTH_LATCH, P_RF_DEVICE_LIST_SORT_MODE};
        if (version == 6)
        {
            layout += QVector<UWORD>{P_DISCONNECT_IP_CONTROLLERS_ON_SURFACE_LOCK,
                                     P_DISCONNECT_GPIO_CONTROLLERS_ON_SURFACE_LOCK, P_SCENE_AUTO_TRACKING_CONFIRMATION};
        }
        break;
    default:
        break;
    }
    return layout;
}

UBYTE cPreferencesManager::GetPreference(UWORD parameter) const
{
    return IsPreference(parameter) ? mValues[parameter - FIRST_PARAMETER] : 0;
}

void cPreferencesManager::EntrypointMessage(cTVNetMessage& message)
{
    if (!IsPreference(message.mMethod))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    if (message.mMethod == P_PEQ_WIDTH_LATCH)
    {
        // The driver follows every message, even one that repeats the stored value.
        SetPEQWidthLatchOnSwitch(message.GetDataBufferUBYTE(0) != 0);
    }
    SetPreference(message);
}

void cPreferencesManager::SetPreference(cTVNetMessage& message)
{
    const UBYTE received = message.GetDataBufferUBYTE(0);
    const UBYTE value = IsNumber(message.mMethod) ? received : UBYTE(received != 0);
    UBYTE& stored = mValues[message.mMethod - FIRST_PARAMETER];
    if (stored == value)
    {
        return;
    }
    stored = value;
    WriteFile();
    InformOtherObjects(message);
}

void cPreferencesManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!IsPreference(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(GetPreference(sourceMethod), 0);
    SyscallSendMessage(mReplyMessage);
}

void cPreferencesManager::LoadPreference(UWORD parameter, UBYTE value)
{
    UBYTE& stored = mValues[parameter - FIRST_PARAMETER];
    if (stored == value)
    {
        return;
    }
    stored = value;
    cTVNetMessage message;
    PrepareInformMessage(message, parameter, 1);
    message.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(message);
}

bool cPreferencesManager::LoadPreference(UWORD parameter, QTextStream& stream)
{
    const QString line = stream.atEnd() ? QString() : stream.readLine();
    if (line.isEmpty())
    {
        return false;
    }
    if (!IsNumber(parameter))
    {
        // Case-sensitive on purpose: only the text this object writes counts as true.
        LoadPreference(parameter, UBYTE(line == QLatin1String("true")));
        return true;
    }
    bool converted = false;
    const ushort number = line.toUShort(&converted, 10);
    if (converted)
    {
        LoadPreference(parameter, UBYTE(number & 0xFF));
    }
    return converted;
}

void cPreferencesManager::ReadFile(QTextStream& stream)
{
    bool converted = false;
    const int version = stream.readLine().toInt(&converted, 10) & 0xFF;
    const QVector<UWORD> layout = converted ? FileLayout(version) : QVector<UWORD>();
    bool valid = !layout.isEmpty();
    for (int line = 0; line < layout.size(); ++line)
    {
        valid = LoadPreference(layout[line], stream) && valid;
        if ((version == 1 || version == 2) && layout[line] == P_SCENE_STORE_CONFIRMATION)
        {
            // These versions kept one confirmation for store and recall.
            LoadPreference(P_SCENE_RECALL_CONFIRMATION, GetPreference(P_SCENE_STORE_CONFIRMATION));
        }
    }
    if (!valid)
    {
        TRACE_DIAGNOSTIC("Saved preferences file invalid or missing. Resetting.");
        // Subscribers hold the values read so far, so the reset is informed as well.
        SetDefaults();
        WriteFile();
    }
}

void cPreferencesManager::SetDefaults()
{
    for (int index = 0; index < NUMBER_OF_PARAMETERS; ++index)
    {
        const UWORD parameter = UWORD(FIRST_PARAMETER + index);
        if (IsPreference(parameter))
        {
            LoadPreference(parameter, DefaultOf(parameter));
        }
    }
}

bool cPreferencesManager::WriteFile()
{
    const QString directory = cFileLocations::PreferencesDirectory();
    bool written = false;
    if (!QDir().mkpath(directory))
    {
        TRACE_ERROR("Unable to create path %s", qPrintable(QDir(directory).absolutePath()));
        return false;
    }
    QSaveFile file(cFileLocations::PreferencesFilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        QTextStream stream(&file);
        stream << FILE_VERSION << '\n';
        for (UWORD parameter : FileLayout(FILE_VERSION))
        {
            if (IsNumber(parameter))
            {
                stream << GetPreference(parameter) << '\n';
            }
            else
            {
                stream << (GetFlag(parameter) ? "true" : "false") << '\n';
            }
        }
        stream.flush();
        written = file.commit();
    }
    if (!written)
    {
        TRACE_ERROR("Error Writing Preferences File");
    }
    SyncFS();
    return written;
}

void cPreferencesManager::LoadFromShowFile(QTextStream& stream)
{
    ReadFile(stream);
    WriteFile();
    SetPEQWidthLatchOnSwitch(GetFlag(P_PEQ_WIDTH_LATCH));
}

void cPreferencesManager::ControlBlocked()
{
    cSyscallLocker lock;
    cTVNetMessage message;
    PrepareInformMessage(message, P_CONTROL_BLOCKED, 0);
    InformOtherObjects(message);
}

void cPreferencesManager::SetPEQWidthLatchOnSwitch(bool latching)
{
    if (mSwitchLEDDriver)
    {
        mSwitchLEDDriver->SetPEQWidthSwitchDriverLatching(latching);
    }
}
