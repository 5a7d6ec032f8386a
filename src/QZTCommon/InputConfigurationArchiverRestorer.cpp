#include "QZTCommon/InputConfigurationArchiverRestorer.h"

#include "QZTCommon/InputConfigurationSettings.h"
#include "TVNet/Core/Trace.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

cInputConfigurationArchiverRestorer::cInputConfigurationArchiverRestorer(sInputConfigurationSettings& settings)
    : mSettings(settings)
{
}

bool cInputConfigurationArchiverRestorer::Archive(QDir directory)
{
    QSaveFile file(directory.filePath(FILE_NAME));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not write %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
        return false;
    }
    QTextStream stream(&file);
    stream << mSettings;
    stream.flush();
    if (!file.commit())
    {
        TRACE_ERROR("Could not write %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

bool cInputConfigurationArchiverRestorer::Restore(QDir directory, UBYTE version)
{
    // The text form carries its own version; the show's is not needed yet.
    Q_UNUSED(version)
    QFile file(directory.filePath(FILE_NAME));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not read %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
        return false;
    }
    QTextStream stream(&file);
    stream >> mSettings;
    return true;
}
