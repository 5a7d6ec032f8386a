#include "TVNet/Core/Trace.h"

#include "TraceCapture.h"
#include "TestMain.h"

#include <QTemporaryFile>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace
{
// Sends standard output to a file for the life of the object.
class cStdoutCapture
{
public:
    cStdoutCapture()
    {
        mFile.open();
        std::fflush(stdout);
        mSaved = ::dup(STDOUT_FILENO);
        ::dup2(mFile.handle(), STDOUT_FILENO);
    }
    ~cStdoutCapture() { Restore(); }

    QStringList Lines()
    {
        Restore();
        mFile.seek(0);
        return QString::fromUtf8(mFile.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    void Restore()
    {
        if (mSaved >= 0)
        {
            std::fflush(stdout);
            ::dup2(mSaved, STDOUT_FILENO);
            ::close(mSaved);
            mSaved = -1;
        }
    }
    QTemporaryFile mFile;
    int mSaved = -1;
};

QStringList gDebugMessages;

void CollectDebug(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gDebugMessages.append(message);
}
} // namespace

class tst_Trace : public QObject
{
    Q_OBJECT
private slots:
    void recordsHaveTheirPrefixAndLocation_data();
    void recordsHaveTheirPrefixAndLocation();
    void loggerReceivesWhatEachTraceHandsOver();
    void longMessagesAreCutAt511();
    void withoutALoggerTheTextGoesToTheDebugStream();
    void linesOfTwoThreadsNeverMix();
};

void tst_Trace::recordsHaveTheirPrefixAndLocation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("record");
    QTest::newRow("error") << 0 << QStringLiteral("ERROR: Could not open file 7\t(file:///TVNet/QT/Some.cpp:152:)");
    QTest::newRow("notification") << 1
                                  << QStringLiteral("Notification: Could not open file 7\t(file:///TVNet/QT/Some.cpp:152:)");
    QTest::newRow("history") << 2 << QStringLiteral("Notification: Could not open file 7\t(file:///TVNet/QT/Some.cpp:152:)");
    QTest::newRow("debug") << 3 << QStringLiteral("Could not open file 7\t(file:///TVNet/QT/Some.cpp:152:)");
}

void tst_Trace::recordsHaveTheirPrefixAndLocation()
{
    QFETCH(int, kind);
    QFETCH(QString, record);
    cTraceCapture logger;
    cStdoutCapture output;
    const char* file = "TVNet/QT/Some.cpp";
    switch (kind)
    {
    case 0:
        DebugErrTrace(file, 152, nullptr, "Could not open file %d", 7);
        break;
    case 1:
        DebugNotifTrace(file, 152, nullptr, "Could not open file %d", 7);
        break;
    case 2:
        DebugHistoryTrace(file, 152, nullptr, "Could not open file %d", 7);
        break;
    default:
        DebugTrace(file, 152, nullptr, "Could not open file %d", 7);
        break;
    }
    QCOMPARE(output.Lines(), QStringList{record});
}

void tst_Trace::loggerReceivesWhatEachTraceHandsOver()
{
    cTraceCapture logger;
    cStdoutCapture output;
    DebugErrTrace("a.cpp", 1, nullptr, "broken");
    DebugNotifTrace("a.cpp", 2, nullptr, "noted");
    DebugHistoryTrace("a.cpp", 3, nullptr, "happened");
    DebugDiagnosticTrace("a.cpp", 4, nullptr, "measured");
    DebugTrace("a.cpp", 5, nullptr, "printed");
    QCOMPARE(logger.Errors(), QStringList{QStringLiteral("ERROR: broken\t(file:///a.cpp:1:)")});
    QCOMPARE(logger.Notifications(), QStringList{QStringLiteral("noted")});
    QCOMPARE(logger.Histories(), QStringList{QStringLiteral("happened")});
    QCOMPARE(logger.Events(), QStringList{QStringLiteral("measured")});
    // The diagnostic trace prints nothing; the other four print one line each.
    QCOMPARE(output.Lines().size(), 4);
}

void tst_Trace::longMessagesAreCutAt511()
{
    cTraceCapture logger;
    cStdoutCapture output;
    const QByteArray text(600, 'x');
    DebugNotifTrace("a.cpp", 1, nullptr, "%s", text.constData());
    QCOMPARE(logger.Notifications().first().size(), 511);
}

void tst_Trace::withoutALoggerTheTextGoesToTheDebugStream()
{
    gDebugMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectDebug);
    {
        cStdoutCapture output;
        DebugErrTrace("a.cpp", 9, nullptr, "no logger");
        QCOMPARE(output.Lines(), QStringList{QStringLiteral("ERROR: no logger\t(file:///a.cpp:9:)")});
    }
    qInstallMessageHandler(previous);
    QCOMPARE(gDebugMessages, (QStringList{QStringLiteral("Event Logger has not been created yet!"),
                                          QStringLiteral("ERROR: no logger\t(file:///a.cpp:9:)")}));
}

void tst_Trace::linesOfTwoThreadsNeverMix()
{
    cTraceCapture logger;
    cStdoutCapture output;
    constexpr int LINES = 500;
    auto writer = [](char letter) {
        const QByteArray text(200, letter);
        for (int i = 0; i < LINES; ++i)
        {
            DebugTrace("t.cpp", i, nullptr, "%s", text.constData());
        }
    };
    std::thread first(writer, 'a');
    std::thread second(writer, 'b');
    first.join();
    second.join();
    const QStringList lines = output.Lines();
    QCOMPARE(lines.size(), 2 * LINES);
    for (const QString& line : lines)
    {
        const QString message = line.section('\t', 0, 0);
        QVERIFY2(message == QString(200, 'a') || message == QString(200, 'b'), qPrintable(line.left(40)));
    }
}

CZ_TEST_GUILESS_MAIN(tst_Trace)
#include "tst_Trace.moc"
