#include "Common/Qt/TraceEvent.h"
#include "TVNet/Core/TVNetMessage.h"

#include "TestMain.h"

#include <QLocale>
#include <QTextStream>

namespace
{
sTraceEvent MakeEvent(const QByteArray& text, qint32 level, qint32 value, qint32 sequence = 0)
{
    sTraceEvent event;
    event.mTimeStamp = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3, 42));
    event.SetText(text);
    event.mLevel = level;
    event.mValue = value;
    event.mSequenceNumber = sequence;
    return event;
}

QString WriteLine(const sTraceEvent& event)
{
    QString line;
    QTextStream stream(&line);
    stream << event;
    return line;
}

// A record read from the line; the fields start as the caller's sentinels.
sTraceEvent ReadLine(const QString& line)
{
    QString text = line;
    QTextStream stream(&text);
    sTraceEvent event = MakeEvent("caller's text", 7, 8);
    stream >> event;
    return event;
}
} // namespace

// The event record as a log line and inside messages.
class tst_TraceEvent : public QObject
{
    Q_OBJECT

private slots:
    void lineHasTheTimeStampTextLevelAndValue();
    void textsReadBackUnchanged_data();
    void textsReadBackUnchanged();
    void lineBreaksAreWrittenAsSpaces();
    void timeStampsUseEnglishNamesInAnyLanguage();
    void linesWithMissingOrExtraPartsRead_data();
    void linesWithMissingOrExtraPartsRead();
    void eventRoundTripsThroughAMessage();
    void longTextIsCutAndTheNextEventStillFound();
    void shortEventsEndTheList_data();
    void shortEventsEndTheList();
    void farDayNumbersGiveANullDate();
};

void tst_TraceEvent::lineHasTheTimeStampTextLevelAndValue()
{
    QCOMPARE(WriteLine(MakeEvent("System Started", EventLogger::EVENT, -1, 12)),
             QStringLiteral("Sat Mar 7 2026 09:05:03.042 :: System Started :: 3 :: -1\n"));
}

void tst_TraceEvent::textsReadBackUnchanged_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("delimiter and ampersands") << QByteArray("a :: b & &delim;");
    QTest::newRow("escaped ampersand") << QByteArray("&amp; stays &amp;");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("utf-8") << QByteArray("Kan\xc3\xa4le \xe2\x82\xac");
}

void tst_TraceEvent::textsReadBackUnchanged()
{
    QFETCH(QByteArray, text);
    const QString line = WriteLine(MakeEvent(text, EventLogger::ERROR_EVENT, 17));
    QCOMPARE(line.count(QLatin1String(" :: ")), 3);
    const sTraceEvent event = ReadLine(line);
    QCOMPARE(event.Text(), text);
    QCOMPARE(event.mLevel, 2);
    QCOMPARE(event.mValue, 17);
    QCOMPARE(event.mTimeStamp, MakeEvent("", 0, 0).mTimeStamp);
}

void tst_TraceEvent::lineBreaksAreWrittenAsSpaces()
{
    QString text = WriteLine(MakeEvent("first\r\nsecond\nthird", EventLogger::EVENT, -1)) +
                   WriteLine(MakeEvent("next", EventLogger::EVENT, -1));
    QTextStream stream(&text);
    sTraceEvent first;
    sTraceEvent second;
    stream >> first >> second;
    QCOMPARE(first.Text(), QByteArray("first  second third"));
    QCOMPARE(second.Text(), QByteArray("next"));
}

void tst_TraceEvent::timeStampsUseEnglishNamesInAnyLanguage()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString line = WriteLine(MakeEvent("x", 3, -1));
    const sTraceEvent event = ReadLine(line);
    QLocale::setDefault(previous);
    QVERIFY2(line.startsWith(QLatin1String("Sat Mar 7 2026")), qPrintable(line));
    QCOMPARE(event.mTimeStamp, MakeEvent("", 0, 0).mTimeStamp);
}

void tst_TraceEvent::linesWithMissingOrExtraPartsRead_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("dateValid");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("value");
    const QString stamp = QStringLiteral("Sat Mar 7 2026 09:05:03.042");
    QTest::newRow("four parts") << stamp + " :: t :: 4 :: 9" << true << QByteArray("t") << 4 << 9;
    QTest::newRow("three parts") << stamp + " :: t :: 2" << true << QByteArray("t") << 2 << -1;
    QTest::newRow("two parts") << stamp + " :: t" << true << QByteArray("t") << 0 << -1;
    QTest::newRow("level not a number") << stamp + " :: t :: x :: 5" << true << QByteArray("t") << 0 << 5;
    QTest::newRow("not a date") << "yesterday :: t :: 1 :: 2" << false << QByteArray("t") << 1 << 2;
    // The caller's fields stay; only the text goes.
    QTest::newRow("one part") << "just text" << true << QByteArray() << 7 << 8;
    QTest::newRow("five parts") << stamp + " :: a :: b :: 1 :: 2" << true << QByteArray() << 7 << 8;
    QTest::newRow("empty line") << QString() << true << QByteArray() << 7 << 8;
}

void tst_TraceEvent::linesWithMissingOrExtraPartsRead()
{
    QFETCH(QString, line);
    QFETCH(bool, dateValid);
    QFETCH(QByteArray, text);
    QFETCH(int, level);
    QFETCH(int, value);
    const sTraceEvent event = ReadLine(line + '\n');
    QCOMPARE(event.mTimeStamp.isValid(), dateValid);
    QCOMPARE(event.Text(), text);
    QCOMPARE(event.mLevel, level);
    QCOMPARE(event.mValue, value);
}

void tst_TraceEvent::eventRoundTripsThroughAMessage()
{
    const sTraceEvent sent = MakeEvent("Fan failure", 0x1FE, -5, -3);
    QCOMPARE(sent.PackTVNetMessageLength(), UWORD(11 + 24));
    cTVNetMessage message(sent.PackTVNetMessageLength());
    QCOMPARE(sent.PackTVNetMessage(message, 0), UWORD(35));
    QCOMPARE(message.GetDataBufferULONG(0), ULONG(0));
    QCOMPARE(message.GetDataBufferULONG(4), ULONG(QDate(2026, 3, 7).toJulianDay()));
    QCOMPARE(message.GetDataBufferULONG(8), ULONG(QTime(9, 5, 3, 42).msecsSinceStartOfDay()));
    QCOMPARE(message.GetDataBufferUWORD(21), UWORD(11));

    sTraceEvent received;
    QCOMPARE(received.UnpackTVNetMessage(message, 0), UWORD(35));
    QCOMPARE(received.mTimeStamp, sent.mTimeStamp);
    QCOMPARE(received.Text(), QByteArray("Fan failure"));
    // A level travels as its low byte.
    QCOMPARE(received.mLevel, 0xFE);
    QCOMPARE(received.mValue, -5);
    QCOMPARE(received.mSequenceNumber, -3);
}

void tst_TraceEvent::longTextIsCutAndTheNextEventStillFound()
{
    // A peer may send a text longer than a record holds.
    const QByteArray longText(600, 'x');
    cTVNetMessage message(UWORD(600 + 24 + 4 + 24));
    message.SetDataBufferUWORD(600, 21);
    message.SetDataBufferString(longText.constData(), 23);
    const sTraceEvent next = MakeEvent("next", 3, 1, 2);
    QCOMPARE(next.PackTVNetMessage(message, 624), UWORD(652));

    sTraceEvent first;
    QCOMPARE(first.UnpackTVNetMessage(message, 0), UWORD(624));
    QCOMPARE(first.Text(), longText.left(511));
    sTraceEvent second;
    QCOMPARE(second.UnpackTVNetMessage(message, 624), UWORD(652));
    QCOMPARE(second.Text(), QByteArray("next"));
}

void tst_TraceEvent::shortEventsEndTheList_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("declaredTextLength");
    QTest::newRow("header cut") << 22 << 0;
    QTest::newRow("no terminator") << 23 + 4 << 4;
    QTest::newRow("text runs past the end") << 23 + 10 << 500;
    QTest::newRow("longest declared text") << 40 << 0xFFFF;
}

void tst_TraceEvent::shortEventsEndTheList()
{
    QFETCH(int, length);
    QFETCH(int, declaredTextLength);
    cTVNetMessage message(UWORD(length + 0));
    message.SetDataBufferUWORD(UWORD(declaredTextLength), 21);
    sTraceEvent event = MakeEvent("unchanged", 1, 2);
    QCOMPARE(event.UnpackTVNetMessage(message, 0), UWORD(0));
    QCOMPARE(event.Text(), QByteArray("unchanged"));
    QCOMPARE(event.mValue, 2);
}

void tst_TraceEvent::farDayNumbersGiveANullDate()
{
    sTraceEvent sent = MakeEvent("far", 3, -1);
    cTVNetMessage message(sent.PackTVNetMessageLength());
    sent.PackTVNetMessage(message, 0);
    message.SetDataBufferULONG(200, 0);
    sTraceEvent received;
    QVERIFY(received.UnpackTVNetMessage(message, 0) != 0);
    QVERIFY(received.mTimeStamp.date().isNull());
    QCOMPARE(received.Text(), QByteArray("far"));
}

CZ_TEST_GUILESS_MAIN(tst_TraceEvent)
#include "tst_TraceEvent.moc"
