#pragma once

// Every failure and notable event goes through these. Each takes the caller's
// source file, line and function and a printf-style format; the message is cut
// at 511 characters.
#define CZ_PRINTF_FORMAT __attribute__((format(printf, 4, 5)))

void DebugErrTrace(const char* file, int line, const char* function, const char* format, ...) CZ_PRINTF_FORMAT;
void DebugNotifTrace(const char* file, int line, const char* function, const char* format, ...) CZ_PRINTF_FORMAT;
void DebugHistoryTrace(const char* file, int line, const char* function, const char* format, ...) CZ_PRINTF_FORMAT;
void DebugTrace(const char* file, int line, const char* function, const char* format, ...) CZ_PRINTF_FORMAT;
void DebugDiagnosticTrace(const char* file, int line, const char* function, const char* format, ...) CZ_PRINTF_FORMAT;

#define TRACE_ERROR(...) DebugErrTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define TRACE_NOTIFICATION(...) DebugNotifTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define TRACE_HISTORY(...) DebugHistoryTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define TRACE_DEBUG(...) DebugTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define TRACE_DIAGNOSTIC(...) DebugDiagnosticTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
