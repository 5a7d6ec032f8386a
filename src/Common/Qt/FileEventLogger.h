#pragma once

#include "Common/Qt/BaseEventLogger.h"

#include <QMutex>
#include <QString>

// The event logger that keeps its records in a log file.
// Not finished: every record is appended as one line to the main log file;
// rotation, export to the export folder and archives come with the event log.
class cFileEventLogger : public cBaseEventLogger
{
    Q_OBJECT

public:
    cFileEventLogger(const QString& logDirectory, const QString& fileName, const QString& exportDirectory);

    void EventLoggerReportEvent(const char* text) override;
    void EventLoggerReportNotification(const char* text) override;
    void EventLoggerReportErrorEvent(const char* text) override;
    void EventLoggerReportExplicitErrorEvent(const char* text) override;
    void EventLoggerReportHistory(const char* text) override;
    bool ErrorEventLogged() const override;
    void PermanentlyRemoveAllLogs() override;
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char*) override {}

    QString LogFilePath() const { return mLogDirectory + mFileName; }

private:
    void Append(const char* kind, const char* text);

    // Traces arrive from every thread.
    mutable QMutex mMutex;
    QString mLogDirectory;
    QString mFileName;
    QString mExportDirectory;
    bool mErrorLogged = false;
};
