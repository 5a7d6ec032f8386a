#include "Common/Qt/FileEventLogger.h"
#include "QZTCommon/EventLoggerController.h"
#include "TVNet/Core/Trace.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{
QString gLogDirectory;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Each program supplies its logger; this one logs into the test's folder.
cBaseEventLogger* cBaseEventLogger::CreateEventLogger()
{
    return new cFileEventLogger(gLogDirectory, QStringLiteral("TestEventLog.log"), gLogDirectory + "Export/");
}

// The program's event logger: its records reach its file, and it is never
// reached once its thread is gone.
class tst_EventLoggerController : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void everyKindOfRecordIsAppended_data();
    void everyKindOfRecordIsAppended();
    void removingTheLogsClearsTheErrorFlag();
    void loggerRunsOnItsThreadAndIsWithdrawnWithIt();

private:
    std::unique_ptr<QTemporaryDir> mFolder;
};

void tst_EventLoggerController::init()
{
    mFolder = std::make_unique<QTemporaryDir>();
    // The folder does not exist yet: the logger makes it.
    gLogDirectory = mFolder->path() + "/Event Logs/";
}

void tst_EventLoggerController::everyKindOfRecordIsAppended_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<bool>("error");
    QTest::newRow("event") << 0 << QByteArray("Event: ") << false;
    QTest::newRow("notification") << 1 << QByteArray("Notification: ") << false;
    QTest::newRow("error") << 2 << QByteArray("Error: ") << true;
    QTest::newRow("explicit error") << 3 << QByteArray("Error: ") << true;
    QTest::newRow("history") << 4 << QByteArray("History: ") << false;
}

void tst_EventLoggerController::everyKindOfRecordIsAppended()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, tag);
    QFETCH(bool, error);
    cFileEventLogger logger(gLogDirectory, QStringLiteral("Log.log"), QString());
    logger.EventLoggerReportEvent("first");
    using tReport = void (cFileEventLogger::*)(const char*);
    const tReport reports[] = {
        &cFileEventLogger::EventLoggerReportEvent, &cFileEventLogger::EventLoggerReportNotification,
        &cFileEventLogger::EventLoggerReportErrorEvent, &cFileEventLogger::EventLoggerReportExplicitErrorEvent,
        &cFileEventLogger::EventLoggerReportHistory};
    (logger.*reports[kind])("second");

    const QList<QByteArray> lines = ReadAll(logger.LogFilePath()).split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].endsWith("Event: first"));
    QVERIFY(lines[1].endsWith(tag + "second"));
    QCOMPARE(logger.ErrorEventLogged(), error);
}

void tst_EventLoggerController::removingTheLogsClearsTheErrorFlag()
{
    cFileEventLogger logger(gLogDirectory, QStringLiteral("Log.log"), QString());
    logger.EventLoggerReportErrorEvent("failed");
    QVERIFY(logger.ErrorEventLogged());
    logger.PermanentlyRemoveAllLogs();
    QVERIFY(!logger.ErrorEventLogged());
    QVERIFY(!QFile::exists(logger.LogFilePath()));
}

void tst_EventLoggerController::loggerRunsOnItsThreadAndIsWithdrawnWithIt()
{
    cEventLoggerController* controller = cEventLoggerController::InitEventLogger();
    QTRY_VERIFY_WITH_TIMEOUT(cEventLogger::Instance() != nullptr, 10000);
    TRACE_ERROR("Disk full on %s", "show drive");
    QVERIFY(cEventLogger::Instance()->ErrorEventLogged());
    QVERIFY(ReadAll(gLogDirectory + "TestEventLog.log").contains("Disk full on show drive"));

    delete controller;
    QVERIFY(cEventLogger::Instance() == nullptr);
    // With no logger, a trace goes to the debug output only.
    TRACE_ERROR("After the logger");
    QVERIFY(!ReadAll(gLogDirectory + "TestEventLog.log").contains("After the logger"));
}

CZ_TEST_GUILESS_MAIN(tst_EventLoggerController)
#include "tst_EventLoggerController.moc"
