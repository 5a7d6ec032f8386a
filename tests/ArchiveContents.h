#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>
#include <archive.h>
#include <archive_entry.h>

namespace
{
struct sArchiveEntry
{
    QString mName;
    int mType = 0;
    QByteArray mBytes;
};

// An archive file as libarchive reads it back, to check what was packed.
struct sArchiveContents
{
    // Read to its end without an error.
    bool mComplete = false;
    int mFilter = -1;
    int mFormat = 0;
    QVector<sArchiveEntry> mEntries;
};

inline sArchiveContents ReadArchive(const QString& path)
{
    sArchiveContents contents;
    archive* reader = archive_read_new();
    archive_read_support_filter_all(reader);
    archive_read_support_format_all(reader);
    if (archive_read_open_filename(reader, QFile::encodeName(path).constData(), 10240) == ARCHIVE_OK)
    {
        archive_entry* header = nullptr;
        int status = ARCHIVE_OK;
        while (status == ARCHIVE_OK && (status = archive_read_next_header(reader, &header)) == ARCHIVE_OK)
        {
            sArchiveEntry entry;
            entry.mName = QString::fromUtf8(archive_entry_pathname(header));
            entry.mType = int(archive_entry_filetype(header));
            char buffer[4096];
            la_ssize_t length = 0;
            while ((length = archive_read_data(reader, buffer, sizeof(buffer))) > 0)
            {
                entry.mBytes.append(buffer, int(length));
            }
            status = length < 0 ? ARCHIVE_FATAL : status;
            contents.mEntries.append(entry);
        }
        contents.mComplete = status == ARCHIVE_EOF;
        contents.mFilter = archive_filter_code(reader, 0);
        contents.mFormat = archive_format(reader);
    }
    archive_read_free(reader);
    return contents;
}
} // namespace
