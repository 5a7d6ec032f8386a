#include "Common/Qt/FileEventLogger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutexLocker>

cFileEventLogger::cFileEventLogger(const QString& logDirectory, const QString& fileName, const QString& exportDirectory)
    : mLogDirectory(logDirectory), mFileName(fileName), mExportDirectory(exportDirectory)
{
}

void cFileEventLogger::EventLoggerReportEvent(const char* text)
{
    Append("Event", text);
}

void cFileEventLogger::EventLoggerReportNotification(const char* text)
{
    Append("Notification", text);
}

void cFileEventLogger::EventLoggerReportErrorEvent(const char* text)
{
    Append("Error", text);
}

void cFileEventLogger::EventLoggerReportExplicitErrorEvent(const char* text)
{
    Append("Error", text);
}

void cFileEventLogger::EventLoggerReportHistory(const char* text)
{
    Append("History", text);
}

bool cFileEventLogger::ErrorEventLogged() const
{
    QMutexLocker lock(&mMutex);
    return mErrorLogged;
}

void cFileEventLogger::PermanentlyRemoveAllLogs()
{
    QMutexLocker lock(&mMutex);
    QFile::remove(LogFilePath());
    mErrorLogged = false;
}

void cFileEventLogger::Append(const char* kind, const char* text)
{
    QMutexLocker lock(&mMutex);
    if (qstrcmp(kind, "Error") == 0)
    {
        mErrorLogged = true;
    }
    // A trace from here would come straight back, so a failure stays silent.
    QDir().mkpath(mLogDirectory);
    QFile file(LogFilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
    {
        const QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + ' ' + kind + ": " +
                             QString::fromUtf8(text) + '\n';
        file.write(line.toUtf8());
    }
}
