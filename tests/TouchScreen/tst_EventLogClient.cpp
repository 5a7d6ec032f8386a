#include "TouchScreen/Core/EventLogClient.h"
#include "TouchScreen/Core/TaggedEventLogClient.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

namespace
{
constexpr UWORD NEW_EVENT = PARAMETER_BASE + 0x0;
constexpr UWORD PRIOR_EVENTS = PARAMETER_BASE + 0x1;
constexpr UWORD ARCHIVE_PART = PARAMETER_BASE + 0x9;
constexpr UWORD ARCHIVE_UNAVAILABLE = PARAMETER_BASE + 0xA;
constexpr UWORD FILE_TRANSFER = PARAMETER_BASE + 0xC;
constexpr UWORD TRANSFER_COMPLETE = PARAMETER_BASE + 0xD;
constexpr int LARGEST_ARCHIVE_PART = 39996;

struct sWireEvent
{
    qint32 mSequenceNumber;
    QByteArray mText;
};

int WireLength(const sWireEvent& event)
{
    return sTraceEvent::FIXED_MESSAGE_BYTES + event.mText.size() + 1;
}

// Written field by field, so texts longer than an event record holds can be sent.
int WriteEvent(cTVNetMessage& message, int index, const sWireEvent& event)
{
    const quint64 day = quint64(QDate(2026, 12, 17).toJulianDay());
    message.SetDataBufferULONG(ULONG(day / sTraceEvent::DAY_NUMBER_DIVISOR), index);
    message.SetDataBufferULONG(ULONG(day % sTraceEvent::DAY_NUMBER_DIVISOR), index + 4);
    message.SetDataBufferULONG(1000, index + 8);
    message.SetDataBufferUBYTE(EventLogger::EVENT, index + 12);
    message.SetDataBufferSLONG(-1, index + 13);
    message.SetDataBufferULONG(ULONG(event.mSequenceNumber), index + 17);
    message.SetDataBufferUWORD(UWORD(event.mText.size()), index + 21);
    std::memcpy(message.GetData() + index + sTraceEvent::FIXED_MESSAGE_BYTES, event.mText.constData(),
                size_t(event.mText.size()));
    message.GetData()[index + WireLength(event) - 1] = 0;
    return index + WireLength(event);
}

cTVNetMessage NewEventMessage(const sWireEvent& event)
{
    cTVNetMessage message(UWORD(WireLength(event)));
    message.mMethod = NEW_EVENT;
    WriteEvent(message, 0, event);
    return message;
}

cTVNetMessage PriorEventsMessage(bool historyComplete, const QList<sWireEvent>& events)
{
    int length = 3;
    for (const sWireEvent& event : events)
    {
        length += WireLength(event);
    }
    cTVNetMessage message{UWORD(length)};
    message.mMethod = PRIOR_EVENTS;
    message.SetDataBufferUBYTE(historyComplete ? 1 : 0, 0);
    message.SetDataBufferUWORD(UWORD(events.size()), 1);
    int index = 3;
    for (const sWireEvent& event : events)
    {
        index = WriteEvent(message, index, event);
    }
    return message;
}

cTVNetMessage ArchivePart(ULONG remaining, const QByteArray& bytes)
{
    cTVNetMessage message(UWORD(4 + bytes.size()));
    message.mMethod = ARCHIVE_PART;
    message.SetDataBufferULONG(remaining, 0);
    std::memcpy(message.GetData() + 4, bytes.constData(), size_t(bytes.size()));
    return message;
}

cTVNetMessage EmptyMessage(UWORD method)
{
    cTVNetMessage message(0);
    message.mMethod = method;
    return message;
}

QList<qint32> Numbers(const QList<sTraceEvent>& events)
{
    QList<qint32> numbers;
    for (const sTraceEvent& event : events)
    {
        numbers << event.mSequenceNumber;
    }
    return numbers;
}

QList<sWireEvent> Events(const QList<qint32>& numbers)
{
    QList<sWireEvent> events;
    for (qint32 number : numbers)
    {
        events << sWireEvent{number, "event " + QByteArray::number(number)};
    }
    return events;
}

QList<qint32> EmittedNumbers(const QSignalSpy& spy)
{
    QList<qint32> numbers;
    for (const QList<QVariant>& arguments : spy)
    {
        numbers << arguments.at(0).value<sTraceEvent>().mSequenceNumber;
    }
    return numbers;
}

QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int index = 0; index < size; ++index)
    {
        bytes[index] = char((index * 13 + index / 257) & 0xFF);
    }
    return bytes;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class tst_EventLogClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void liveEventsWaitForTheHistory_data();
    void liveEventsWaitForTheHistory();
    void earlierRunsAreLeftOutWhenAskedFor_data();
    void earlierRunsAreLeftOutWhenAskedFor();
    void historyIsReadOnce();
    void countBeyondTheEventsKeepsThoseThatFit();
    void longTextsAreCut();
    void malformedMessagesChangeNothing_data();
    void malformedMessagesChangeNothing();
    void archiveArrivesInParts_data();
    void archiveArrivesInParts();
    void archiveDataNobodyAskedForIsDropped();
    void unavailableArchiveAndANewRequest();
    void unwritableTempFileFailsTheArchive();
    void filesNobodyAskedForAreRefused();
    void taggedClientNamesItsLog();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cEventLogClient> mClient;
    std::unique_ptr<QTemporaryDir> mRoot;
};

void tst_EventLogClient::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mClient = std::make_unique<cEventLogClient>("Event Log Client");
    mRoot = std::make_unique<QTemporaryDir>();
}

void tst_EventLogClient::cleanup()
{
    mClient.reset();
    mRouter.reset();
    mRoot.reset();
}

void tst_EventLogClient::liveEventsWaitForTheHistory_data()
{
    QTest::addColumn<QList<qint32>>("history");
    QTest::addColumn<QList<qint32>>("liveBefore");
    QTest::addColumn<QList<qint32>>("emitted");
    QTest::newRow("newer than the history") << QList<qint32>{-2, 0, 1} << QList<qint32>{2, 3} << QList<qint32>{2, 3};
    QTest::newRow("already in the history") << QList<qint32>{0, 1, 2} << QList<qint32>{1, 2} << QList<qint32>{};
    QTest::newRow("some of each") << QList<qint32>{0, 1, 2} << QList<qint32>{2, 3} << QList<qint32>{3};
    QTest::newRow("out of order") << QList<qint32>{0, 1} << QList<qint32>{4, 3, 5} << QList<qint32>{4, 5};
    QTest::newRow("empty history") << QList<qint32>{} << QList<qint32>{0, 1} << QList<qint32>{1};
}

void tst_EventLogClient::liveEventsWaitForTheHistory()
{
    QFETCH(QList<qint32>, history);
    QFETCH(QList<qint32>, liveBefore);
    QFETCH(QList<qint32>, emitted);
    QSignalSpy live(mClient.get(), &cEventLogClient::EventOccurred);
    QSignalSpy batches(mClient.get(), &cEventLogClient::PriorEventsOccurred);

    for (const sWireEvent& event : Events(liveBefore))
    {
        cTVNetMessage message = NewEventMessage(event);
        mClient->EntrypointMessage(message);
    }
    QCOMPARE(live.count(), 0);
    cTVNetMessage prior = PriorEventsMessage(true, Events(history));
    mClient->EntrypointMessage(prior);

    QCOMPARE(batches.count(), 1);
    QCOMPARE(Numbers(batches.at(0).at(0).value<QList<sTraceEvent>>()), history);
    QCOMPARE(EmittedNumbers(live), emitted);
    // Once the history is complete, live events go straight out.
    cTVNetMessage later = NewEventMessage({1, "late"});
    mClient->EntrypointMessage(later);
    QCOMPARE(EmittedNumbers(live), emitted + QList<qint32>{1});
}

void tst_EventLogClient::earlierRunsAreLeftOutWhenAskedFor_data()
{
    QTest::addColumn<bool>("keepEarlierRuns");
    QTest::addColumn<QList<qint32>>("batch");
    QTest::newRow("kept") << true << QList<qint32>{-3, -1, 0, 1};
    QTest::newRow("left out") << false << QList<qint32>{0, 1};
}

void tst_EventLogClient::earlierRunsAreLeftOutWhenAskedFor()
{
    QFETCH(bool, keepEarlierRuns);
    QFETCH(QList<qint32>, batch);
    mClient->LinkToServer("Event Log Server", keepEarlierRuns, false);
    QSignalSpy batches(mClient.get(), &cEventLogClient::PriorEventsOccurred);
    QSignalSpy live(mClient.get(), &cEventLogClient::EventOccurred);
    cTVNetMessage pending = NewEventMessage({0, "also in the history"});
    mClient->EntrypointMessage(pending);

    cTVNetMessage first = PriorEventsMessage(false, Events({-3, -1}));
    mClient->EntrypointMessage(first);
    cTVNetMessage second = PriorEventsMessage(true, Events({0, 1}));
    mClient->EntrypointMessage(second);

    QCOMPARE(batches.count(), 2);
    QCOMPARE(batches.at(0).at(1).toBool(), false);
    QCOMPARE(batches.at(1).at(1).toBool(), true);
    QCOMPARE(Numbers(batches.at(0).at(0).value<QList<sTraceEvent>>()) +
                 Numbers(batches.at(1).at(0).value<QList<sTraceEvent>>()),
             batch);
    QCOMPARE(live.count(), 0);
}

void tst_EventLogClient::historyIsReadOnce()
{
    QSignalSpy batches(mClient.get(), &cEventLogClient::PriorEventsOccurred);
    cTVNetMessage first = PriorEventsMessage(true, Events({0}));
    mClient->EntrypointMessage(first);
    cTVNetMessage again = PriorEventsMessage(true, Events({0, 1}));
    mClient->EntrypointMessage(again);
    QCOMPARE(batches.count(), 1);
}

void tst_EventLogClient::countBeyondTheEventsKeepsThoseThatFit()
{
    cTraceCapture traces;
    QSignalSpy batches(mClient.get(), &cEventLogClient::PriorEventsOccurred);
    cTVNetMessage prior = PriorEventsMessage(true, Events({4, 5}));
    prior.SetDataBufferUWORD(3, 1);
    mClient->EntrypointMessage(prior);

    QCOMPARE(batches.count(), 1);
    QCOMPARE(Numbers(batches.at(0).at(0).value<QList<sTraceEvent>>()), QList<qint32>({4, 5}));
    QCOMPARE(traces.CountErrors("Prior events message ends inside an event"), 1);
}

void tst_EventLogClient::longTextsAreCut()
{
    QSignalSpy batches(mClient.get(), &cEventLogClient::PriorEventsOccurred);
    QSignalSpy live(mClient.get(), &cEventLogClient::EventOccurred);
    const QByteArray text(600, 't');
    cTVNetMessage prior = PriorEventsMessage(true, {{0, text}, {1, "after it"}});
    mClient->EntrypointMessage(prior);
    cTVNetMessage message = NewEventMessage({2, text});
    mClient->EntrypointMessage(message);

    const QList<sTraceEvent> batch = batches.at(0).at(0).value<QList<sTraceEvent>>();
    QCOMPARE(batch.size(), 2);
    QCOMPARE(batch.at(0).Text(), text.left(511));
    // The event after the long one is read from its right place.
    QCOMPARE(batch.at(1).Text(), QByteArray("after it"));
    QCOMPARE(live.at(0).at(0).value<sTraceEvent>().Text(), text.left(511));
}

void tst_EventLogClient::malformedMessagesChangeNothing_data()
{
    QTest::addColumn<UWORD>("method");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("trace");
    QTest::newRow("event cut short") << NEW_EVENT << 20 << "Event message too short";
    QTest::newRow("prior events without header") << PRIOR_EVENTS << 2 << "Prior events message too short";
    QTest::newRow("transfer result without flag") << TRANSFER_COMPLETE << 0 << "without its flag";
}

void tst_EventLogClient::malformedMessagesChangeNothing()
{
    QFETCH(UWORD, method);
    QFETCH(int, length);
    QFETCH(QString, trace);
    cTraceCapture traces;
    QSignalSpy live(mClient.get(), &cEventLogClient::EventOccurred);
    QSignalSpy batches(mClient.get(), &cEventLogClient::PriorEventsOccurred);
    QSignalSpy transfers(mClient.get(), &cEventLogClient::TransferEventLogsComplete);
    cTVNetMessage history = PriorEventsMessage(method != PRIOR_EVENTS, {});
    if (method != PRIOR_EVENTS)
    {
        mClient->EntrypointMessage(history);
        batches.clear();
    }

    cTVNetMessage message{UWORD(length)};
    message.mMethod = method;
    mClient->EntrypointMessage(message);

    QCOMPARE(traces.CountErrors(trace), 1);
    QCOMPARE(live.count() + batches.count() + transfers.count(), 0);
    // A prior events message cut short leaves the history incomplete.
    cTVNetMessage complete = PriorEventsMessage(true, Events({0}));
    mClient->EntrypointMessage(complete);
    QCOMPARE(batches.count(), method == PRIOR_EVENTS ? 1 : 0);
}

void tst_EventLogClient::archiveArrivesInParts_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("one part") << 1000;
    QTest::newRow("exactly one whole part") << LARGEST_ARCHIVE_PART;
    QTest::newRow("several parts") << 3 * LARGEST_ARCHIVE_PART + 17;
}

void tst_EventLogClient::archiveArrivesInParts()
{
    QFETCH(int, size);
    cTraceCapture traces;
    QSignalSpy received(mClient.get(), &cEventLogClient::EventLogsReceived);
    const QString path = mRoot->filePath("EventLogs.tar");
    QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(Pattern(50000)) == 50000);
    earlier.close();
    const QByteArray archive = Pattern(size).right(size);

    mClient->GetEventLogs(path);
    for (int offset = 0; offset < size; offset += LARGEST_ARCHIVE_PART)
    {
        const QByteArray part = archive.mid(offset, LARGEST_ARCHIVE_PART);
        cTVNetMessage message = ArchivePart(ULONG(size - offset - part.size()), part);
        mClient->EntrypointMessage(message);
    }
    QTRY_COMPARE(received.count(), 1);

    QCOMPARE(received.at(0).at(0).toBool(), true);
    // The earlier file's longer contents are gone.
    QCOMPARE(ReadFile(path), archive);
    QVERIFY(traces.Errors().isEmpty());
}

void tst_EventLogClient::archiveDataNobodyAskedForIsDropped()
{
    cTraceCapture traces;
    QSignalSpy received(mClient.get(), &cEventLogClient::EventLogsReceived);
    cTVNetMessage part = ArchivePart(0, "unasked");
    mClient->EntrypointMessage(part);
    QTRY_COMPARE(traces.CountErrors("Received unexpected event log data"), 1);
    QCOMPARE(received.count(), 0);

    // Nor does a part after the last one of a request.
    const QString path = mRoot->filePath("EventLogs.tar");
    mClient->GetEventLogs(path);
    cTVNetMessage last = ArchivePart(0, "archive");
    mClient->EntrypointMessage(last);
    cTVNetMessage extra = ArchivePart(0, "extra");
    mClient->EntrypointMessage(extra);
    QTRY_COMPARE(traces.CountErrors("Received unexpected event log data"), 2);
    QCOMPARE(received.count(), 1);
    QCOMPARE(ReadFile(path), QByteArray("archive"));
}

void tst_EventLogClient::unavailableArchiveAndANewRequest()
{
    QSignalSpy received(mClient.get(), &cEventLogClient::EventLogsReceived);
    const QString path = mRoot->filePath("EventLogs.tar");
    mClient->GetEventLogs(path);
    cTVNetMessage first = ArchivePart(5, "begun");
    mClient->EntrypointMessage(first);
    cTVNetMessage unavailable = EmptyMessage(ARCHIVE_UNAVAILABLE);
    mClient->EntrypointMessage(unavailable);
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toBool(), false);

    mClient->GetEventLogs(path);
    cTVNetMessage whole = ArchivePart(0, "whole");
    mClient->EntrypointMessage(whole);
    QTRY_COMPARE(received.count(), 2);
    QCOMPARE(received.at(1).at(0).toBool(), true);
    QCOMPARE(ReadFile(path), QByteArray("whole"));
}

void tst_EventLogClient::unwritableTempFileFailsTheArchive()
{
    cTraceCapture traces;
    QSignalSpy received(mClient.get(), &cEventLogClient::EventLogsReceived);
    // A folder where the file should be cannot be opened as one.
    const QString path = mRoot->filePath("InTheWay");
    QVERIFY(QDir().mkpath(path));
    mClient->GetEventLogs(path);
    for (ULONG remaining : {10u, 5u, 0u})
    {
        cTVNetMessage part = ArchivePart(remaining, "12345");
        mClient->EntrypointMessage(part);
    }
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toBool(), false);
    QCOMPARE(traces.CountErrors("Unable to open event log temp file"), 1);

    // The next request starts clean.
    const QString good = mRoot->filePath("EventLogs.tar");
    mClient->GetEventLogs(good);
    cTVNetMessage whole = ArchivePart(0, "whole");
    mClient->EntrypointMessage(whole);
    QTRY_COMPARE(received.count(), 2);
    QCOMPARE(received.at(1).at(0).toBool(), true);
}

void tst_EventLogClient::filesNobodyAskedForAreRefused()
{
    cTraceCapture traces;
    const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    cTVNetMessage header(64);
    header.mMethod = FILE_TRANSFER;
    header.mConnectionId = LOCAL_CONNECTION_ID;
    header.mSource = 0xFFFF;
    header.SetDataBufferString("Events.log", 8);
    mClient->EntrypointMessage(header);
    QTRY_COMPARE(traces.CountErrors("Received unexpected event log file"), 1);
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void tst_EventLogClient::taggedClientNamesItsLog()
{
    mClient.reset();
    cTaggedEventLogClient tagged("Pre", EVENT_LOG_SOURCE_REMOTE_SURFACE, "Surface");
    QCOMPARE(QByteArray(tagged.GetClient().GetName()), QByteArray("Pre Surface Event Log Client"));
    QSignalSpy events(&tagged, &cTaggedEventLogClient::EventOccurredTagged);
    QSignalSpy batches(&tagged, &cTaggedEventLogClient::PriorEventsOccurredTagged);
    QSignalSpy received(&tagged, &cTaggedEventLogClient::EventLogsReceived);

    cTVNetMessage prior = PriorEventsMessage(true, Events({0}));
    tagged.GetClient().EntrypointMessage(prior);
    cTVNetMessage live = NewEventMessage({1, "live"});
    tagged.GetClient().EntrypointMessage(live);
    cTVNetMessage unavailable = EmptyMessage(ARCHIVE_UNAVAILABLE);
    tagged.GetClient().EntrypointMessage(unavailable);

    QCOMPARE(batches.count(), 1);
    QCOMPARE(batches.at(0).at(2).value<eEventLogSources>(), EVENT_LOG_SOURCE_REMOTE_SURFACE);
    QCOMPARE(batches.at(0).at(3).toString(), QStringLiteral("Surface"));
    QCOMPARE(events.count(), 1);
    QCOMPARE(events.at(0).at(0).value<sTraceEvent>().Text(), QByteArray("live"));
    QCOMPARE(events.at(0).at(1).value<eEventLogSources>(), EVENT_LOG_SOURCE_REMOTE_SURFACE);
    QCOMPARE(events.at(0).at(2).toString(), QStringLiteral("Surface"));
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).value<eEventLogSources>(), EVENT_LOG_SOURCE_REMOTE_SURFACE);
    QCOMPARE(received.at(0).at(1).toBool(), false);
}

CZ_TEST_MAIN(tst_EventLogClient)
#include "tst_EventLogClient.moc"
