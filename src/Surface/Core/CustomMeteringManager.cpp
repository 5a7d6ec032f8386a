#include "Surface/Core/CustomMeteringManager.h"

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

cCustomMeteringManager::cCustomMeteringManager() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
    const QString directory = cFileLocations::CustomMetersDirectory();
    if (!QDir().mkpath(directory))
    {
        TRACE_ERROR("Could not create directory %s", qPrintable(directory));
        QDir().mkpath(directory);
    }
    if (!QDir(directory).exists())
    {
        TRACE_ERROR("Could not create directory %s", qPrintable(directory));
        return;
    }
    for (UBYTE page = 0; page < NUMBER_OF_PAGES; ++page)
    {
        const std::unique_ptr<QFile> file = GetFile(page, directory);
        ReadFile(page, file.get());
    }
}

cCustomMeteringManager::~cCustomMeteringManager()
{
    Unregister();
}

std::unique_ptr<QFile> cCustomMeteringManager::GetFile(UBYTE page, const QString& directory)
{
    return std::make_unique<QFile>(directory + CUSTOM_METERING_FILE_NAME.arg(page + 1));
}

cCustomMeteringManager::tRow cCustomMeteringManager::ReadRowIn(QTextStream& stream)
{
    tRow row;
    const QStringList parts = stream.readLine().split(DELIMITER, Qt::SkipEmptyParts);
    for (const QString& part : parts)
    {
        const QStringList fields = part.split(SUB_DELIMITER, Qt::KeepEmptyParts);
        if (fields.size() != 2)
        {
            TRACE_ERROR("Invalid channel (%s) from file", qPrintable(part));
            continue;
        }
        row.append(sChannelStripKey(eChannelStripType(fields[0].toInt()), UBYTE(fields[1].toInt() & 0xFF)));
    }
    return row;
}

void cCustomMeteringManager::WriteRowOut(QTextStream& stream, const tRow& row)
{
    for (const sChannelStripKey& key : row)
    {
        stream << int(key.mChannelStripType) << SUB_DELIMITER << int(key.mChannelStripTypeNumber) << DELIMITER;
    }
    stream << '\n';
}

void cCustomMeteringManager::ReadFile(UBYTE page, QFile* file)
{
    tPage rows;
    const auto readRows = [&rows, page](QTextStream& stream)
    {
        int keys = 0;
        while (!stream.atEnd())
        {
            tRow row = ReadRowIn(stream);
            for (sChannelStripKey& key : row)
            {
                // Files of older versions kept the mains under a type of their own.
                if (key.mChannelStripType == eChannelStripType(9))
                {
                    key.mChannelStripType = MAIN_CHANNEL;
                }
            }
            keys += row.size();
            if (rows.size() == MOST_ROWS || keys > MOST_KEYS)
            {
                // More than the page message can carry: the rest stays in the file until
                // the next write.
                TRACE_ERROR("Custom meter page %d holds more than %d rows or %d meters", page + 1, MOST_ROWS,
                            MOST_KEYS);
                break;
            }
            rows.append(row);
        }
    };
    const bool current = cVersionedTextFile::Read(*file, VERSION, readRows);
    if (!current)
    {
        WriteFile(page);
        return;
    }
    mPages[page] = rows;
    InformCustomMeter(page);
}

void cCustomMeteringManager::WriteFile(UBYTE page)
{
    const QString directory = cFileLocations::CustomMetersDirectory();
    const auto writeRows = [this, page](QTextStream& stream)
    {
        for (const tRow& row : mPages[page])
        {
            WriteRowOut(stream, row);
        }
    };
    cVersionedTextFile::Write(directory, GetFile(page, directory)->fileName(), VERSION, writeRows);
}

int cCustomMeteringManager::MessageLength(const tPage& page)
{
    int length = 1 + page.size();
    for (const tRow& row : page)
    {
        length += 2 * row.size();
    }
    return length;
}

void cCustomMeteringManager::AddCustomeMetersToMessage(cTVNetMessage& message, UBYTE page) const
{
    const tPage& rows = mPages[page];
    message.SetLength(UWORD(MessageLength(rows)));
    int index = 0;
    message.SetDataBufferUBYTE(UBYTE(rows.size()), index++);
    for (const tRow& row : rows)
    {
        message.SetDataBufferUBYTE(UBYTE(row.size()), index++);
        for (const sChannelStripKey& key : row)
        {
            message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), index++);
            message.SetDataBufferUBYTE(key.mChannelStripTypeNumber, index++);
        }
    }
}

bool cCustomMeteringManager::GetCustomeMetersFromMessage(const cTVNetMessage& message, UBYTE page)
{
    const int length = message.GetLength();
    int index = 0;
    tPage rows;
    bool whole = index < length;
    const int rowCount = message.GetDataBufferUBYTE(index++);
    for (int row = 0; whole && row < rowCount; ++row)
    {
        whole = index < length;
        const int keyCount = message.GetDataBufferUBYTE(index++);
        whole = whole && index + 2 * keyCount <= length;
        tRow keys;
        for (int key = 0; whole && key < keyCount; ++key, index += 2)
        {
            keys.append(sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(index)),
                                         message.GetDataBufferUBYTE(index + 1)));
        }
        rows.append(keys);
    }
    if (!whole)
    {
        TRACE_ERROR("Custom meter page %d message of %d bytes is shorter than its counts", page + 1, length);
        return false;
    }
    mPages[page] = rows;
    WriteFile(page);
    return true;
}

void cCustomMeteringManager::InformCustomMeter(UBYTE page)
{
    cTVNetMessage message;
    AddCustomeMetersToMessage(message, page);
    PrepareInformMessage(message, UWORD(P_FIRST_PAGE + page), message.GetLength());
    InformOtherObjects(message);
}

void cCustomMeteringManager::LoadFromShowFile(const QDir& directory)
{
    for (UBYTE page = 0; page < NUMBER_OF_PAGES; ++page)
    {
        const std::unique_ptr<QFile> file = GetFile(page, directory.absolutePath() + QDir::separator());
        ReadFile(page, file.get());
        WriteFile(page);
    }
}

void cCustomMeteringManager::EntrypointMessage(cTVNetMessage& message)
{
    const int parameterPage = int(message.mMethod) - P_FIRST_PAGE;
    const int methodPage = int(message.mMethod) - M_FIRST_SET_PAGE;
    if (IsPage(parameterPage))
    {
        if (GetCustomeMetersFromMessage(message, UBYTE(parameterPage)))
        {
            InformOtherObjects(message);
        }
        return;
    }
    if (IsPage(methodPage))
    {
        if (GetCustomeMetersFromMessage(message, UBYTE(methodPage)))
        {
            InformCustomMeter(UBYTE(methodPage));
        }
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cCustomMeteringManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int page = int(sourceMethod) - P_FIRST_PAGE;
    if (!IsPage(page))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    AddCustomeMetersToMessage(mReplyMessage, UBYTE(page));
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, mReplyMessage.GetLength());
    SyscallSendMessage(mReplyMessage);
}
