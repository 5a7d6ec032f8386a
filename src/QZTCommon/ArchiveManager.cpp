#include "QZTCommon/ArchiveManager.h"

#include "TVNet/Core/Trace.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

archive* NewWriter(cArchiveManager::eCompressionType compression)
{
    archive* writer = archive_write_new();
    archive_write_set_format_ustar(writer);
    if (compression == cArchiveManager::COMPRESSION_GZIP)
    {
        archive_write_add_filter_gzip(writer);
    }
    else if (compression == cArchiveManager::COMPRESSION_BZIP2)
    {
        archive_write_add_filter_bzip2(writer);
    }
    return writer;
}

constexpr size_t READ_BLOCK = 10240;

archive* OpenReader(const QString& path)
{
    archive* reader = archive_read_new();
    archive_read_support_format_all(reader);
    archive_read_support_filter_all(reader);
    if (archive_read_open_filename(reader, path.toLocal8Bit().constData(), READ_BLOCK) != ARCHIVE_OK)
    {
        TRACE_ERROR("Could not open tar file %s", qPrintable(path));
        archive_read_free(reader);
        return nullptr;
    }
    return reader;
}

// The name as the archive gives it must stay below the output folder by
// itself: the folder is put in front only afterwards.
bool IsSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith('/'))
    {
        return false;
    }
    const QStringList parts = name.split('/');
    return !parts.contains(QStringLiteral(".."));
}

bool IsPlainFileOrFolder(archive_entry* entry)
{
    const auto type = archive_entry_filetype(entry);
    return (type == AE_IFREG || type == AE_IFDIR) && archive_entry_hardlink(entry) == nullptr &&
           archive_entry_symlink(entry) == nullptr;
}

la_ssize_t WriteToDevice(archive*, void* device, const void* buffer, size_t length)
{
    return static_cast<QIODevice*>(device)->write(static_cast<const char*>(buffer), qint64(length));
}
} // namespace

QString cArchiveManager::GetCompleteSuffix(eCompressionType compression)
{
    switch (compression)
    {
    case COMPRESSION_NONE:
        return QStringLiteral("tar");
    case COMPRESSION_BZIP2:
        return QStringLiteral("tar.bz2");
    case COMPRESSION_GZIP:
        return QStringLiteral("tar.gz");
    }
    return QString();
}

QString cArchiveManager::CorrectArchiveFileName(QString path, eCompressionType compression)
{
    // Done first so that a name given with backslashes has its file name
    // taken after the last of them, where the folders end.
    path.replace('\\', '/');
    const QString suffix = GetCompleteSuffix(compression);
    const QString name = path.mid(path.lastIndexOf('/') + 1);
    const int dot = name.indexOf('.');
    const QString current = dot < 0 ? QString() : name.mid(dot + 1);
    if (current == suffix)
    {
        return path;
    }
    path.chop(current.size());
    if (!path.endsWith('.'))
    {
        path += '.';
    }
    return path + suffix;
}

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

    archive* writer = NewWriter(compression);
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

bool cArchiveManager::ArchiveFile(QString file, eCompressionType compression)
{
    const QFileInfo input(file);
    // Written aside and renamed into place, so that a failed packing leaves
    // neither a partial archive nor a damaged earlier one.
    QSaveFile output(CorrectArchiveFileName(file, compression));
    if (!output.open(QIODevice::WriteOnly))
    {
        TRACE_ERROR("Could not create archive %s: %s", qPrintable(output.fileName()), qPrintable(output.errorString()));
        return false;
    }
    archive* writer = NewWriter(compression);
    // As for a plain file: the compressed stream is not padded to a whole block.
    archive_write_set_bytes_in_last_block(writer, 1);
    // A failed write is remembered by the save file, and its commit then fails.
    bool ok = archive_write_open(writer, &output, nullptr, WriteToDevice, nullptr) == ARCHIVE_OK;
    ok = ok && WriteEntry(writer, input, input.fileName());
    ok = archive_write_close(writer) == ARCHIVE_OK && ok;
    archive_write_free(writer);
    if (!ok || !output.commit())
    {
        TRACE_ERROR("Could not write archive %s", qPrintable(output.fileName()));
        output.cancelWriting();
        return false;
    }
    return true;
}

bool cArchiveManager::Extract(QString archiveFile, QString outputDirectory, qint64 maxTotalBytes)
{
    if (!QDir().mkpath(outputDirectory))
    {
        TRACE_ERROR("Could not make output directory %s", qPrintable(outputDirectory));
        return false;
    }
    // Resolved, so the link check below sees only the archive's own path
    // components. Entries get this folder in front rather than the process
    // changing its current folder, which its other threads rely on.
    const QString base = QFileInfo(outputDirectory).canonicalFilePath();
    if (base.isEmpty())
    {
        TRACE_ERROR("Could not set working directory to %s", qPrintable(outputDirectory));
        return false;
    }
    archive* reader = OpenReader(archiveFile);
    if (reader == nullptr)
    {
        return false;
    }
    archive* writer = archive_write_disk_new();
    archive_write_disk_set_options(writer, ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM |
                                               ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    bool ok = true;
    qint64 total = 0;
    archive_entry* entry = nullptr;
    for (;;)
    {
        const int status = archive_read_next_header(reader, &entry);
        if (status == ARCHIVE_EOF)
        {
            break;
        }
        if (status != ARCHIVE_OK)
        {
            TRACE_ERROR("Error reading header: %s", archive_error_string(reader));
            if (status < ARCHIVE_WARN)
            {
                TRACE_ERROR("Fatal error");
                ok = false;
                break;
            }
        }
        const QString name = QString::fromUtf8(archive_entry_pathname(entry));
        total += archive_entry_size(entry);
        if (!IsSafeEntryName(name) || !IsPlainFileOrFolder(entry))
        {
            TRACE_ERROR("Refused archive entry %s in %s", qPrintable(name), qPrintable(archiveFile));
            ok = false;
            break;
        }
        if (maxTotalBytes > 0 && total > maxTotalBytes)
        {
            TRACE_ERROR("Archive %s holds more than %lld bytes", qPrintable(archiveFile),
                        static_cast<long long>(maxTotalBytes));
            ok = false;
            break;
        }
        // Files take their permission bits, never set-id or sticky ones.
        archive_entry_set_perm(entry, archive_entry_perm(entry) & 0777);
        archive_entry_set_pathname(entry, (base + '/' + name).toLocal8Bit().constData());
        if (archive_read_extract2(reader, entry, writer) < ARCHIVE_WARN)
        {
            TRACE_ERROR("Error extracting %s: %s", qPrintable(name), archive_error_string(reader));
            TRACE_ERROR("Fatal error");
            ok = false;
            break;
        }
    }
    archive_write_free(writer);
    archive_read_free(reader);
    return ok;
}

QStringList cArchiveManager::GetFileList(QString archiveFile)
{
    QStringList names;
    archive* reader = OpenReader(archiveFile);
    if (reader == nullptr)
    {
        return names;
    }
    archive_entry* entry = nullptr;
    while (archive_read_next_header(reader, &entry) == ARCHIVE_OK)
    {
        names << QString::fromUtf8(archive_entry_pathname(entry));
        archive_read_data_skip(reader);
    }
    if (archive_read_free(reader) != ARCHIVE_OK)
    {
        TRACE_ERROR("Could not release tar file %s", qPrintable(archiveFile));
    }
    return names;
}
