#pragma once

#include <QString>
#include <QStringList>

class cArchiveProgressListener;

// Packs folder trees into tar archives.
// Not finished: only ArchiveDirectory, without progress reports, suffix
// correction or the 1023-byte path limit; ArchiveFile, Extract, GetFileList,
// DetermineFreeDiskSpace and RecursivelyRemoveDirectory come with the show files.
class cArchiveManager
{
public:
    enum eCompressionType
    {
        COMPRESSION_NONE = 0,
        COMPRESSION_BZIP2 = 1,
        COMPRESSION_GZIP = 2
    };

    // Packs the tree below the folder, whose own name begins every entry name,
    // into a ustar archive at the path. Hidden entries are left out.
    static bool ArchiveDirectory(QString inputDirectory, QString destination, eCompressionType compression,
                                 cArchiveProgressListener* listener);
};
