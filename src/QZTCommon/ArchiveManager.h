#pragma once

#include <QString>
#include <QStringList>

class cArchiveProgressListener;

// Packs folder trees and single files into tar archives and unpacks them.
// Not finished: ArchiveDirectory has no progress reports, suffix correction
// or 1023-byte path limit yet; DetermineFreeDiskSpace and
// RecursivelyRemoveDirectory come with the show files.
class cArchiveManager
{
public:
    enum eCompressionType
    {
        COMPRESSION_NONE = 0,
        COMPRESSION_BZIP2 = 1,
        COMPRESSION_GZIP = 2
    };

    // Without the leading dot; empty for an unknown type.
    static QString GetCompleteSuffix(eCompressionType compression);
    // The path with everything after the first dot of its file name replaced
    // by the compression's suffix (kept when it is that suffix already), and
    // with forward slashes only.
    static QString CorrectArchiveFileName(QString path, eCompressionType compression);

    // Packs the tree below the folder, whose own name begins every entry name,
    // into a ustar archive at the path. Hidden entries are left out.
    static bool ArchiveDirectory(QString inputDirectory, QString destination, eCompressionType compression,
                                 cArchiveProgressListener* listener);
    // Packs the file, under its bare name, into an archive beside it named by
    // CorrectArchiveFileName; the file stays. An archive already there is
    // replaced only by a complete one: on failure it is left as it was, and
    // no partial archive remains.
    static bool ArchiveFile(QString file, eCompressionType compression);

    // Unpacks every entry of a tar archive, compressed or not, below the
    // folder, creating it when missing. Archives come from other units too,
    // so only plain files and folders are unpacked, each strictly below the
    // folder and never through a link; a link, device or escaping entry stops
    // the run as a failure, as does passing maxTotalBytes of entry data when
    // that is positive. What was unpacked before a failure stays.
    static bool Extract(QString archive, QString outputDirectory, qint64 maxTotalBytes = 0);
    // The entry names, empty when the archive cannot be read.
    static QStringList GetFileList(QString archive);
};
