#include "Surface/Core/VersionedTextFile.h"

#include "QZTCommon/SyncFS.h"
#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

bool cVersionedTextFile::Read(QFile& file, int version, const tBody& readBody)
{
    if (!file.exists())
    {
        return false;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(file.fileName()));
        return true;
    }
    QTextStream stream(&file);
    const bool sameVersion = (stream.readLine().toInt() & 0xFF) == version;
    if (sameVersion)
    {
        readBody(stream);
    }
    file.close();
    return sameVersion;
}

void cVersionedTextFile::Write(const QString& directory, const QString& fileName, int version, const tBody& writeBody)
{
    if (!QDir().mkpath(directory))
    {
        TRACE_ERROR("Could not create directory %s", qPrintable(directory));
        return;
    }
    QSaveFile file(fileName);
    bool written = false;
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        QTextStream stream(&file);
        stream << version << '\n';
        writeBody(stream);
        stream.flush();
        written = file.commit();
    }
    if (!written)
    {
        TRACE_ERROR("Could not write to file %s", qPrintable(fileName));
    }
    SyncFS();
}
