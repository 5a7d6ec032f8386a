#include "QZTCommon/ArchiveManager.h"

#include "TVNet/Core/Trace.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <archive.h>
#include <archive_entry.h>

namespace
{
constexpr qint64 COPY_CHUNK = 8192;

bool WriteEntry(archive* writer, const QFileInfo& file, const QString& name)
{
    archive_entry* entry = archive_entry_new();
    const QByteArray path = name.toLocal8Bit();
    archive_entry_set_pathname(entry, path.constData());
    archive_entry_set_mtime(entry, file.lastModified().toSecsSinceEpoch(), 0);
    const bool isDirectory = file.isDir() && !file.isSymLink();
    archive_entry_set_filetype(entry, isDirectory ? AE_IFDIR : AE_IFREG);
    archive_entry_set_perm(entry, isDirectory ? 0755 : 0644);
    archive_entry_set_size(entry, isDirectory ? 0 : file.size());
    bool ok = true;
    const int status = archive_write_header(writer, entry);
    if (status != ARCHIVE_OK)
    {
        TRACE_ERROR("Error %d writing archive header", status);
        ok = false;
    }
    if (!isDirectory && ok)
    {
        QFile input(file.absoluteFilePath());
        if (!input.open(QIODevice::ReadOnly))
        {
            TRACE_ERROR("Could not open file %s", qPrintable(file.absoluteFilePath()));
            ok = false;
        }
        else
        {
            QByteArray chunk;
            while (!(chunk = input.read(COPY_CHUNK)).isEmpty())
            {
                archive_write_data(writer, chunk.constData(), size_t(chunk.size()));
            }
        }
    }
    archive_entry_free(entry);
    return ok;
}
} // namespace

bool cArchiveManager::ArchiveDirectory(QString inputDirectory, QString destination, eCompressionType compression,
                                       cArchiveProgressListener*)
{
    const QFileInfo input(inputDirectory);
    if (!input.isDir())
    {
        TRACE_ERROR("Input directory %s does not exist", qPrintable(input.absoluteFilePath()));
        return false;
    }
    if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
    {
        TRACE_ERROR("Archive destination doesn't exist. Failed to created it");
        return false;
    }
    QString base = input.absoluteDir().absolutePath();
    if (!base.endsWith('/'))
    {
        base += '/';
    }

    archive* writer = archive_write_new();
    archive_write_set_format_ustar(writer);
    if (compression == COMPRESSION_GZIP)
    {
        archive_write_add_filter_gzip(writer);
    }
    else if (compression == COMPRESSION_BZIP2)
    {
        archive_write_add_filter_bzip2(writer);
    }
    archive_write_open_filename(writer, destination.toLocal8Bit().constData());
    bool ok = true;
    QDirIterator entries(input.absoluteFilePath(), QDir::AllEntries | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
    {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        ok = WriteEntry(writer, entry, entry.absoluteFilePath().mid(base.size())) && ok;
    }
    if (archive_write_close(writer) != ARCHIVE_OK)
    {
        ok = false;
    }
    archive_write_free(writer);
    return ok;
}
