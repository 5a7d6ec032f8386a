#pragma once

#include <QString>
#include <functional>

class QFile;
class QTextStream;

// A text file of the user's settings whose first line is its version. A file
// that is missing or of another version is not read: its owner writes its own
// in its place.
class cVersionedTextFile
{
public:
    using tBody = std::function<void(QTextStream&)>;

    // Hands the lines after the version to readBody. False when the owner
    // should write the file anew; one that cannot be opened is traced and
    // reads as empty.
    static bool Read(QFile& file, int version, const tBody& readBody);
    // Through a temporary file, so a failed write keeps the previous version.
    static void Write(const QString& directory, const QString& fileName, int version, const tBody& writeBody);
};
