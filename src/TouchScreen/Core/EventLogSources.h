#pragma once

#include <QMetaType>

// The log an event log client follows.
enum eEventLogSources : int
{
    EVENT_LOG_SOURCE_MIXRACK = 0,
    EVENT_LOG_SOURCE_SURFACE = 1,
    EVENT_LOG_SOURCE_LOCAL = 2,
    EVENT_LOG_SOURCE_REMOTE_MIXRACK = 3,
    EVENT_LOG_SOURCE_REMOTE_SURFACE = 4,
    EVENT_LOG_SOURCE_REMOTE_TOUCHSCREEN = 5
};
Q_DECLARE_METATYPE(eEventLogSources)
