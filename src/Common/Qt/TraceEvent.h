#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

class QTextStream;
class cTVNetMessage;

namespace EventLogger
{
enum eEventLogLevel
{
    HISTORY = 0,
    NOTIFICATION = 1,
    ERROR_EVENT = 2,
    EVENT = 3,
    EXPLICIT_ERROR_EVENT = 4
};
} // namespace EventLogger

// One event of the unit's event log: held in the logger's memory, written as
// one line of a log file and carried in object-network messages. A plain
// value; the text lives inside the record.
struct sTraceEvent
{
    static constexpr int TEXT_BUFFER_SIZE = 512;
    static constexpr UWORD FIXED_MESSAGE_BYTES = 23;
    // The largest Julian day a QDate holds.
    static constexpr quint64 MAX_JULIAN_DAY = 784354017364ULL;
    static constexpr quint64 DAY_NUMBER_DIVISOR = 4294967295ULL;

    sTraceEvent();

    // Copies at most 511 bytes; the buffer always ends in a zero.
    void SetText(const QByteArray& text);
    QByteArray Text() const { return QByteArray(mText); }

    UWORD PackTVNetMessageLength() const;
    // The caller sets the message length first. Returns the index after the event.
    UWORD PackTVNetMessage(cTVNetMessage& message, UWORD index) const;
    // Returns the index after the event, or 0 when the event does not lie
    // wholly in the message (the record is then left as it was).
    UWORD UnpackTVNetMessage(const cTVNetMessage& message, UWORD index);

    // Queued signals carry the record and lists of it between threads.
    static void RegisterMetaTypes();

    QDateTime mTimeStamp;
    char mText[TEXT_BUFFER_SIZE];
    qint32 mLevel = EventLogger::HISTORY;
    qint32 mValue = -1;
    qint32 mSequenceNumber = 0;
};

Q_DECLARE_METATYPE(sTraceEvent)

QString EscapeEventlogCharacters(QString text);
QString UnescapeEventlogCharacters(QString text);

// One event per line: time stamp, escaped text, level and value joined by " :: ".
QTextStream& operator<<(QTextStream& stream, const sTraceEvent& event);
QTextStream& operator>>(QTextStream& stream, sTraceEvent& event);
