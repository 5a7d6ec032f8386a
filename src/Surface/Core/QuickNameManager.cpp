#include "Surface/Core/QuickNameManager.h"

#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTDefines.h"
#include "Surface/Core/VersionedTextFile.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstring>

namespace
{
constexpr int NAME_CHARACTERS_SENT = 8;
} // namespace

cQuickNameManager::cQuickNameManager() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
    const QString directory = cFileLocations::QuickNameDirectory();
    if (!QDir().mkpath(directory))
    {
        TRACE_ERROR("Could not create directory %s", qPrintable(directory));
        return;
    }
    const std::unique_ptr<QFile> file = GetFile(QUICK_NAME_CHANNEL, directory);
    ReadFile(QUICK_NAME_CHANNEL, file.get());
}

cQuickNameManager::~cQuickNameManager()
{
    Unregister();
}

std::unique_ptr<QFile> cQuickNameManager::GetFile(eQuickNameType type, const QString& directory)
{
    if (type != QUICK_NAME_CHANNEL)
    {
        TRACE_ERROR("Unknown Quick Name type");
        return nullptr;
    }
    return std::make_unique<QFile>(directory + CHANNEL_QUICK_NAME_FILE_NAME);
}

QString cQuickNameManager::Storable(const QString& name)
{
    // A line break would move every later name down a line of the file.
    QString storable = name;
    storable.remove('\r');
    storable.remove('\n');
    return storable;
}

QString cQuickNameManager::TextAt(const cTVNetMessage& message, int index)
{
    if (index >= message.GetLength())
    {
        return QString();
    }
    const char* text = reinterpret_cast<const char*>(message.GetData()) + index;
    return QString::fromLocal8Bit(text, int(strnlen(text, size_t(message.GetLength() - index))));
}

void cQuickNameManager::ReadFile(eQuickNameType type, QFile* file)
{
    if (!file)
    {
        return;
    }
    QStringList lines;
    const auto readLines = [&lines](QTextStream& stream)
    {
        while (!stream.atEnd())
        {
            lines.append(stream.readLine());
        }
    };
    const bool current = cVersionedTextFile::Read(*file, VERSION, readLines);
    if (!current || lines.size() != NUMBER_OF_NAMES)
    {
        // A wrong file never changes the names: it is replaced by them.
        WriteFile(type);
        return;
    }
    for (int index = 0; index < NUMBER_OF_NAMES; ++index)
    {
        if (lines[index] != mNames[index])
        {
            SetQuickNameAndInform(UBYTE(type), UBYTE(index), lines[index]);
        }
    }
}

void cQuickNameManager::WriteFile(eQuickNameType type)
{
    const QString directory = cFileLocations::QuickNameDirectory();
    const std::unique_ptr<QFile> target = GetFile(type, directory);
    if (!target)
    {
        return;
    }
    const auto writeNames = [this](QTextStream& stream)
    {
        for (const QString& name : mNames)
        {
            stream << name << '\n';
        }
    };
    cVersionedTextFile::Write(directory, target->fileName(), VERSION, writeNames);
}

void cQuickNameManager::LoadFromShowFile(const QDir& directory)
{
    const std::unique_ptr<QFile> file = GetFile(QUICK_NAME_CHANNEL, directory.absolutePath() + QDir::separator());
    if (!file)
    {
        TRACE_ERROR("No QuickName: %d file found at: %s", int(QUICK_NAME_CHANNEL),
                    qPrintable(directory.absolutePath()));
        return;
    }
    ReadFile(QUICK_NAME_CHANNEL, file.get());
    WriteFile(QUICK_NAME_CHANNEL);
}

void cQuickNameManager::FillNameMessage(cTVNetMessage& message, int index) const
{
    const QByteArray bytes = mNames[index].toLocal8Bit().left(NAME_CHARACTERS_SENT);
    for (int byte = 0; byte < NAME_MESSAGE_LENGTH; ++byte)
    {
        message.SetDataBufferUBYTE(byte < bytes.size() ? UBYTE(bytes[byte]) : 0, byte);
    }
}

bool cQuickNameManager::SetQuickNameAndInform(UBYTE type, UBYTE index, const QString& name)
{
    if (type != QUICK_NAME_CHANNEL || !IsNameIndex(index))
    {
        TRACE_ERROR("Quick name %d of type %d has no place", int(index), int(type));
        return false;
    }
    SetQuickName(index, name);
    cTVNetMessage message;
    PrepareInformMessage(message, UWORD(P_FIRST_NAME + NUMBER_OF_NAMES * type + index), NAME_MESSAGE_LENGTH);
    FillNameMessage(message, index);
    InformOtherObjects(message);
    return true;
}

void cQuickNameManager::EntrypointMessage(cTVNetMessage& message)
{
    const int index = int(message.mMethod) - P_FIRST_NAME;
    if (IsNameIndex(index))
    {
        SetQuickName(index, TextAt(message, 0));
        WriteFile(QUICK_NAME_CHANNEL);
        InformOtherObjects(message);
        return;
    }
    if (message.mMethod == M_SET_QUICK_NAME)
    {
        if (!HasParameterData(message, 2, GetName()))
        {
            return;
        }
        if (SetQuickNameAndInform(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1), TextAt(message, 2)))
        {
            WriteFile(QUICK_NAME_CHANNEL);
        }
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cQuickNameManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - P_FIRST_NAME;
    if (!IsNameIndex(index))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, NAME_MESSAGE_LENGTH);
    FillNameMessage(mReplyMessage, index);
    SyscallSendMessage(mReplyMessage);
}
