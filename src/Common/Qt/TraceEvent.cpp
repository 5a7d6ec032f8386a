#include "Common/Qt/TraceEvent.h"

#include "TVNet/Core/TVNetMessage.h"

#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <cstring>

namespace
{
const QString DELIMITER = QStringLiteral(" :: ");
const QString ESCAPED_DELIMITER = QStringLiteral("&delim;");
const QString TIME_STAMP_FORMAT = QStringLiteral("ddd MMM d yyyy hh:mm:ss.zzz");

// Day and month names in English whatever the user's language, so a log reads
// back wherever it was written. Built by hand: the logger formats every line
// it writes, and a pattern would be parsed again for each.
QString FormatTimeStamp(const QDateTime& timeStamp)
{
    static const char* const DAYS[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date = timeStamp.date();
    const QTime time = timeStamp.time();
    if (!date.isValid() || !time.isValid() || date.year() < 1000 || date.year() > 9999)
    {
        return QLocale::c().toString(timeStamp, TIME_STAMP_FORMAT);
    }
    return QString::asprintf("%s %s %d %04d %02d:%02d:%02d.%03d", DAYS[date.dayOfWeek() - 1], MONTHS[date.month() - 1],
                             date.day(), date.year(), time.hour(), time.minute(), time.second(), time.msec());
}

QDateTime ParseTimeStamp(const QString& text)
{
    return QLocale::c().toDateTime(text, TIME_STAMP_FORMAT);
}
} // namespace

sTraceEvent::sTraceEvent()
{
    mText[0] = '\0';
}

void sTraceEvent::SetText(const QByteArray& text)
{
    const int length = qMin(text.size(), TEXT_BUFFER_SIZE - 1);
    std::memcpy(mText, text.constData(), size_t(length));
    mText[length] = '\0';
}

UWORD sTraceEvent::PackTVNetMessageLength() const
{
    return UWORD(std::strlen(mText) + FIXED_MESSAGE_BYTES + 1);
}

UWORD sTraceEvent::PackTVNetMessage(cTVNetMessage& message, UWORD index) const
{
    const UWORD textLength = UWORD(std::strlen(mText));
    const QDate date = mTimeStamp.date();
    const quint64 day = date.isValid() ? quint64(date.toJulianDay()) : 0;
    const QTime time = mTimeStamp.time();
    message.SetDataBufferULONG(ULONG(day / DAY_NUMBER_DIVISOR), index);
    message.SetDataBufferULONG(ULONG(day % DAY_NUMBER_DIVISOR), index + 4);
    message.SetDataBufferULONG(time.isValid() ? ULONG(time.msecsSinceStartOfDay()) : 0, index + 8);
    message.SetDataBufferUBYTE(UBYTE(mLevel & 0xFF), index + 12);
    message.SetDataBufferSLONG(mValue, index + 13);
    message.SetDataBufferULONG(ULONG(mSequenceNumber), index + 17);
    message.SetDataBufferUWORD(textLength, index + 21);
    message.SetDataBufferString(mText, index + FIXED_MESSAGE_BYTES);
    return UWORD(index + textLength + FIXED_MESSAGE_BYTES + 1);
}

UWORD sTraceEvent::UnpackTVNetMessage(const cTVNetMessage& message, UWORD index)
{
    const int length = message.GetLength();
    if (int(index) + FIXED_MESSAGE_BYTES > length)
    {
        return 0;
    }
    const int textLength = message.GetDataBufferUWORD(index + 21);
    const int end = int(index) + FIXED_MESSAGE_BYTES + textLength + 1;
    if (end > length)
    {
        return 0;
    }
    const quint64 day = quint64(message.GetDataBufferULONG(index)) * DAY_NUMBER_DIVISOR +
                        quint64(message.GetDataBufferULONG(index + 4));
    const QDate date = day > MAX_JULIAN_DAY ? QDate() : QDate::fromJulianDay(qint64(day));
    mTimeStamp = QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(message.GetDataBufferULONG(index + 8))));
    mLevel = message.GetDataBufferUBYTE(index + 12);
    mValue = message.GetDataBufferSLONG(index + 13);
    mSequenceNumber = qint32(message.GetDataBufferULONG(index + 17));
    SetText(QByteArray(reinterpret_cast<const char*>(message.GetData()) + index + FIXED_MESSAGE_BYTES,
                       qMin(textLength, TEXT_BUFFER_SIZE - 1)));
    return UWORD(end);
}

void sTraceEvent::RegisterMetaTypes()
{
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<QList<sTraceEvent>>("QList<sTraceEvent>");
    // The logger's requests and answers carry connection ids and handles.
    qRegisterMetaType<UWORD>("UWORD");
}

QString EscapeEventlogCharacters(QString text)
{
    return text.replace(QLatin1String("&"), QLatin1String("&amp;")).replace(DELIMITER, ESCAPED_DELIMITER);
}

QString UnescapeEventlogCharacters(QString text)
{
    return text.replace(ESCAPED_DELIMITER, DELIMITER).replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QTextStream& operator<<(QTextStream& stream, const sTraceEvent& event)
{
    // A line break in the text would split the record in two on reading.
    QString text = QString::fromUtf8(event.mText);
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    stream << FormatTimeStamp(event.mTimeStamp) << DELIMITER << EscapeEventlogCharacters(text) << DELIMITER
           << event.mLevel << DELIMITER << event.mValue << '\n';
    stream.flush();
    return stream;
}

QTextStream& operator>>(QTextStream& stream, sTraceEvent& event)
{
    const QStringList parts = stream.readLine().split(DELIMITER, Qt::KeepEmptyParts);
    if (parts.size() < 2 || parts.size() > 4)
    {
        event.mText[0] = '\0';
        return stream;
    }
    event.mTimeStamp = ParseTimeStamp(parts.at(0));
    event.SetText(UnescapeEventlogCharacters(parts.at(1)).toUtf8());
    event.mLevel = parts.size() > 2 ? parts.at(2).toInt() : 0;
    event.mValue = parts.size() > 3 ? parts.at(3).toInt() : -1;
    return stream;
}
