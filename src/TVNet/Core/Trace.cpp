#include "TVNet/Core/Trace.h"

#include "Common/Qt/EventLogger.h"

#include <QDebug>
#include <QRecursiveMutex>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace
{
constexpr int TRACE_BUFFER_SIZE = 512;

QRecursiveMutex TraceMutex;

enum class eLoggerReport
{
    None,
    Error,
    Notification,
    History,
    Event
};

std::string Record(const char* prefix, const char* message, const char* file, int line)
{
    std::string record(prefix);
    record += message;
    record += "\t(file:///";
    record += file ? file : "";
    record += ':';
    record += std::to_string(line);
    record += ":)";
    return record;
}

void PrintRecord(const std::string& record)
{
    QMutexLocker lock(&TraceMutex);
    std::fwrite(record.data(), 1, record.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Report(eLoggerReport report, const char* text)
{
    cEventLogger* logger = cEventLogger::Instance();
    if (!logger)
    {
        qDebug().noquote() << text;
        return;
    }
    switch (report)
    {
    case eLoggerReport::Error:
        logger->EventLoggerReportErrorEvent(text);
        break;
    case eLoggerReport::Notification:
        logger->EventLoggerReportNotification(text);
        break;
    case eLoggerReport::History:
        logger->EventLoggerReportHistory(text);
        break;
    case eLoggerReport::Event:
        logger->EventLoggerReportEvent(text);
        break;
    case eLoggerReport::None:
        break;
    }
}
} // namespace

void DebugErrTrace(const char* file, int line, const char*, const char* format, ...)
{
    char message[TRACE_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof(message), format, arguments);
    va_end(arguments);
    const std::string record = Record("ERROR: ", message, file, line);
    PrintRecord(record);
    Report(eLoggerReport::Error, record.c_str());
}

void DebugNotifTrace(const char* file, int line, const char*, const char* format, ...)
{
    char message[TRACE_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof(message), format, arguments);
    va_end(arguments);
    PrintRecord(Record("Notification: ", message, file, line));
    Report(eLoggerReport::Notification, message);
}

void DebugHistoryTrace(const char* file, int line, const char*, const char* format, ...)
{
    char message[TRACE_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof(message), format, arguments);
    va_end(arguments);
    PrintRecord(Record("Notification: ", message, file, line));
    Report(eLoggerReport::History, message);
}

void DebugTrace(const char* file, int line, const char*, const char* format, ...)
{
    char message[TRACE_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof(message), format, arguments);
    va_end(arguments);
    PrintRecord(Record("", message, file, line));
}

void DebugDiagnosticTrace(const char*, int, const char*, const char* format, ...)
{
    char message[TRACE_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof(message), format, arguments);
    va_end(arguments);
    Report(eLoggerReport::Event, message);
}
