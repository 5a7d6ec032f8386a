#include "QZTCommon/DiagnosticsWatcher.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace
{
constexpr int PERIOD_MS = 100;

QStringList MatchingEvents(const cTraceCapture& traces, const QString& text)
{
    return traces.Events().filter(text);
}
} // namespace

// The watcher pings the loop of the thread that made it; the test blocks and
// frees that loop itself. Its period is short so the test is.
class tst_DiagnosticsWatcher : public QObject
{
    Q_OBJECT

private slots:
    void blockedLoopIsReportedWithTheProcessAtCountsOneAndFive();
    void timesAreWrittenFromTheLargestUnitDown_data();
    void timesAreWrittenFromTheLargestUnitDown();
    void timeOfDayHasPaddedFields();

private:
    static constexpr int WAIT_MS = 20000;
};

void tst_DiagnosticsWatcher::blockedLoopIsReportedWithTheProcessAtCountsOneAndFive()
{
    cTraceCapture traces;
    auto watcher = std::make_unique<cDiagnosticsWatcher>(false, PERIOD_MS);
    QCOMPARE(watcher->objectName(), QStringLiteral("MessPoolUsageWatcherThread"));

    // This thread's loop does not run until the report at the fifth miss.
    QElapsedTimer timer;
    timer.start();
    while (MatchingEvents(traces, "Report: ").size() < 2 && !timer.hasExpired(WAIT_MS))
    {
        QThread::msleep(10);
    }
    const QStringList events = traces.Events();
    int previous = -1;
    for (int count = 1; count <= 5; ++count)
    {
        const QString miss = QStringLiteral("EventThreadPing mPingMissedCount: %1 -- ").arg(count);
        const int index = events.indexOf(QRegularExpression(QRegularExpression::escape(miss) + ".*"));
        QVERIFY2(index > previous, qPrintable(miss));
        previous = index;
        const bool reported = count == 1 || count == 5;
        QCOMPARE(events.value(index + 1).startsWith("Report: "), reported);
    }
    const QString name = QCoreApplication::applicationFilePath().section('/', -1).left(15);
    for (const QString& report : MatchingEvents(traces, "Report: ").mid(0, 2))
    {
        QVERIFY2(report.startsWith("Report: Name:") && report.contains(name) && report.contains("Threads:"),
                 qPrintable(report));
    }
    QVERIFY(watcher->GetEventThreadHealth().startsWith("Active EventThread ping has taken: "));

    // Freed, the loop answers, and the whole wait is reported once.
    QTRY_VERIFY_WITH_TIMEOUT(!MatchingEvents(traces, "EventThread ping took: ").isEmpty(), WAIT_MS);
    QVERIFY(watcher->GetEventThreadHealth().startsWith("Last EventThread ping took: "));
    watcher.reset();
}

void tst_DiagnosticsWatcher::timesAreWrittenFromTheLargestUnitDown_data()
{
    QTest::addColumn<qlonglong>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0LL << "0ms";
    QTest::newRow("below threshold") << 250LL << "250ms";
    QTest::newRow("hours to ms") << 3723004LL << "1hours 2min 3sec 4ms";
    QTest::newRow("one week") << 604800000LL << "1weeks 0ms";
    QTest::newRow("days") << (2 * 86400000LL + 1000) << "2days 1sec 0ms";
}

void tst_DiagnosticsWatcher::timesAreWrittenFromTheLargestUnitDown()
{
    QFETCH(qlonglong, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(cDiagnosticsWatcher::ConvertLongTimeToString(long(milliseconds)), text);
}

void tst_DiagnosticsWatcher::timeOfDayHasPaddedFields()
{
    QCOMPARE(cDiagnosticsWatcher::CreateTimeString(QTime(9, 5, 3, 42)), QStringLiteral("09:05:03-042"));
}

CZ_TEST_GUILESS_MAIN(tst_DiagnosticsWatcher)
#include "tst_DiagnosticsWatcher.moc"
