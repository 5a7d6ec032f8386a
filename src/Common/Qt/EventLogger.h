#pragma once

// The event logger as everybody reports to it. The logger itself lives higher
// up; it publishes itself here so that the trace functions at the bottom of the
// system can reach it without knowing its class.
class cEventLogger
{
public:
    virtual void EventLoggerReportEvent(const char* text) = 0;
    virtual void EventLoggerReportNotification(const char* text) = 0;
    virtual void EventLoggerReportErrorEvent(const char* text) = 0;
    virtual void EventLoggerReportExplicitErrorEvent(const char* text) = 0;
    virtual void EventLoggerReportHistory(const char* text) = 0;
    virtual bool ErrorEventLogged() const = 0;
    virtual void PermanentlyRemoveAllLogs() = 0;
    virtual void CopyEventLogs() = 0;
    virtual void ArchiveEventLogs(const char* archiveFilePath) = 0;
    virtual ~cEventLogger() = default;

    // The process-wide logger, or null (with a debug line) while none exists.
    static cEventLogger* Instance();
    // Publishes the process-wide logger; null withdraws it. Safe from any thread.
    static void SetInstance(cEventLogger* logger);
};
