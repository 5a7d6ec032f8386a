#include "QZTCommon/FileEventLogger.h"
#include "QZTCommon/FileLocations.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <archive.h>
#include <archive_entry.h>

namespace
{
const QString MAIN_FILE = QStringLiteral("CadenzorEventLog.log");

QByteArray Line(const QByteArray& text, int level = 3)
{
    return "Sat Mar 7 2026 09:05:03.042 :: " + text + " :: " + QByteArray::number(level) + " :: -1\n";
}
} // namespace

// The file logger run on the test thread: the test delivers its queued events
// and calls its flush itself, so nothing waits for the one-second timer.
class tst_FileEventLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rotatesOnlyPastTwentyFiveThousandBytes_data();
    void rotatesOnlyPastTwentyFiveThousandBytes();
    void aLoneMainFileBecomesTheFirstNumberedFile();
    void restartReadsTheNewestTwoFilesWithNegativeNumbers();
    void textsAndOddLinesReadBackFromTheFile();
    void fullListIsWrittenBeforeItsOldestEventIsDropped();
    void errorLevelsSetTheErrorFlagUntilTheLogsAreRemoved_data();
    void errorLevelsSetTheErrorFlagUntilTheLogsAreRemoved();
    void removingTheLogsLeavesAnEmptyMainFileAndRestartsNumbering();
    void copyFillsTheExportFolderAndReportsAFailedCopy();
    void archiveHoldsTheExportedLogsAndRemovesTheExportFolder();
    void failedArchiveIsNotTakenForAStaleFile();
    void archiveKeepsAFolderOutsideTheExportTree();
    void transferListsTheExportedFiles();
    void releaseFromAnotherThreadWritesPendingEvents();

private:
    static QStringList ArchiveEntries(const QString& path)
    {
        QStringList names;
        archive* reader = archive_read_new();
        archive_read_support_filter_all(reader);
        archive_read_support_format_all(reader);
        if (archive_read_open_filename(reader, path.toLocal8Bit().constData(), 10240) == ARCHIVE_OK)
        {
            archive_entry* entry = nullptr;
            while (archive_read_next_header(reader, &entry) == ARCHIVE_OK)
            {
                names.append(QString::fromUtf8(archive_entry_pathname(entry)));
                archive_read_data_skip(reader);
            }
        }
        archive_read_free(reader);
        return names;
    }

    static void WriteFile(const QString& path, const QByteArray& contents)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void StartLogger(const QString& exportFolder = QString());
    void Report(const QByteArray& text, int count = 1);
    QString LogPath(const QString& name = MAIN_FILE) const { return mLogFolder + name; }
    QStringList LogFolderEntries() const { return QDir(mLogFolder).entryList(QDir::Files, QDir::Name); }

    std::unique_ptr<QTemporaryDir> mRoot;
    QString mLogFolder;
    cFileEventLogger* mLogger = nullptr;
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_FileEventLogger::initTestCase()
{
    sTraceEvent::RegisterMetaTypes();
}

void tst_FileEventLogger::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    cFileLocations::SetDataRoot(mRoot->path());
    mLogFolder = cFileLocations::EventLogDirectory();
}

void tst_FileEventLogger::cleanup()
{
    delete mLogger;
    mLogger = nullptr;
    mTraces.reset();
}

void tst_FileEventLogger::StartLogger(const QString& exportFolder)
{
    mLogger =
        new cFileEventLogger(QDir(mLogFolder), MAIN_FILE,
                             QDir(exportFolder.isEmpty() ? cFileLocations::EventExportDirectory() : exportFolder));
    QVERIFY(QMetaObject::invokeMethod(mLogger, "InitOnThread", Qt::DirectConnection));
    QVERIFY(mLogger->WaitForInitComplete(0));
    // Traces from here on are the test's to look at, not the logger's.
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_FileEventLogger::Report(const QByteArray& text, int count)
{
    for (int index = 0; index < count; ++index)
    {
        mLogger->EventLoggerReportEvent(text.constData());
    }
    QCoreApplication::sendPostedEvents(mLogger);
}

void tst_FileEventLogger::rotatesOnlyPastTwentyFiveThousandBytes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("rotated");
    QTest::newRow("25,000 bytes") << 25000 << false;
    QTest::newRow("25,001 bytes") << 25001 << true;
}

void tst_FileEventLogger::rotatesOnlyPastTwentyFiveThousandBytes()
{
    QFETCH(int, size);
    QFETCH(bool, rotated);
    WriteFile(LogPath(), QByteArray(size, 'm'));
    for (int number = 1; number <= 10; ++number)
    {
        WriteFile(LogPath(MAIN_FILE + '.' + QString::number(number)), "file " + QByteArray::number(number) + '\n');
    }
    StartLogger();

    QCOMPARE(LogFolderEntries().size(), 11);
    QVERIFY(!QFile::exists(LogPath(MAIN_FILE + ".11")));
    if (rotated)
    {
        QCOMPARE(ReadAll(LogPath()), QByteArray());
        QCOMPARE(ReadAll(LogPath(MAIN_FILE + ".1")), QByteArray(size, 'm'));
        for (int number = 2; number <= 10; ++number)
        {
            QCOMPARE(ReadAll(LogPath(MAIN_FILE + '.' + QString::number(number))),
                     "file " + QByteArray::number(number - 1) + '\n');
        }
    }
    else
    {
        QCOMPARE(ReadAll(LogPath()), QByteArray(size, 'm'));
        QCOMPARE(ReadAll(LogPath(MAIN_FILE + ".10")), QByteArray("file 10\n"));
    }
}

void tst_FileEventLogger::aLoneMainFileBecomesTheFirstNumberedFile()
{
    WriteFile(LogPath(), QByteArray(25001, 'm'));
    StartLogger();
    QCOMPARE(LogFolderEntries(), QStringList({MAIN_FILE, MAIN_FILE + ".1"}));
}

void tst_FileEventLogger::restartReadsTheNewestTwoFilesWithNegativeNumbers()
{
    WriteFile(LogPath(MAIN_FILE + ".2"), Line("too old"));
    WriteFile(LogPath(MAIN_FILE + ".1"), Line("one") + Line("two") + Line("three"));
    WriteFile(LogPath(), Line("four") + Line("five"));
    StartLogger();

    const QList<sTraceEvent>& events = mLogger->EventList();
    QCOMPARE(events.size(), 5);
    const QByteArray texts[] = {"one", "two", "three", "four", "five"};
    for (int index = 0; index < 5; ++index)
    {
        QCOMPARE(events.at(index).Text(), texts[index]);
        QCOMPARE(events.at(index).mSequenceNumber, index - 5);
    }
    Report("six");
    QCOMPARE(mLogger->EventList().last().mSequenceNumber, 0);
    // What was read is not written again.
    mLogger->Flush();
    QCOMPARE(ReadAll(LogPath()).count('\n'), 3);
}

void tst_FileEventLogger::textsAndOddLinesReadBackFromTheFile()
{
    StartLogger();
    Report("a :: b & &delim;");
    mLogger->Flush();
    QFile main(LogPath());
    QVERIFY(main.open(QIODevice::Append));
    main.write("a line of one part\n");
    main.write("1 :: 2 :: 3 :: 4 :: 5\n");
    main.close();
    delete mLogger;
    mLogger = nullptr;
    mTraces.reset();

    StartLogger();
    const QList<sTraceEvent>& events = mLogger->EventList();
    QCOMPARE(events.size(), 3);
    QCOMPARE(events.at(0).Text(), QByteArray("a :: b & &delim;"));
    QCOMPARE(events.at(0).mLevel, 3);
    QCOMPARE(events.at(0).mValue, -1);
    for (int index = 1; index < 3; ++index)
    {
        QVERIFY(events.at(index).mTimeStamp.isNull());
        QCOMPARE(events.at(index).Text(), QByteArray());
        QCOMPARE(events.at(index).mLevel, 0);
        QCOMPARE(events.at(index).mValue, 0);
    }
}

void tst_FileEventLogger::fullListIsWrittenBeforeItsOldestEventIsDropped()
{
    StartLogger();
    Report("e", cFileEventLogger::MAX_RECENT_ENTRY_AMOUNT);
    QVERIFY(mLogger->CheckIfMaxReached());
    QCOMPARE(ReadAll(LogPath()).size(), 0);

    Report("the 1001st");
    QVERIFY(mLogger->CheckIfMaxReached());
    QCOMPARE(mLogger->EventList().first().mSequenceNumber, 1);
    QCOMPARE(mLogger->EventList().last().mSequenceNumber, 1000);
    // All thousand are on disk, across the rotation they caused.
    const QByteArray written = ReadAll(LogPath(MAIN_FILE + ".1")) + ReadAll(LogPath());
    QCOMPARE(written.count('\n'), 1000);
    QVERIFY(!written.contains("the 1001st"));
    mLogger->Flush();
    QVERIFY(ReadAll(LogPath()).endsWith(":: the 1001st :: 3 :: -1\n"));
}

void tst_FileEventLogger::errorLevelsSetTheErrorFlagUntilTheLogsAreRemoved_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("error");
    for (int level = 0; level <= 4; ++level)
    {
        QTest::addRow("level %d", level) << level << (level == 2 || level == 4);
    }
}

void tst_FileEventLogger::errorLevelsSetTheErrorFlagUntilTheLogsAreRemoved()
{
    QFETCH(int, level);
    QFETCH(bool, error);
    StartLogger();
    // Each report called by name: the address-sanitizer build called the
    // wrong one through a table of member pointers.
    switch (level)
    {
    case 0:
        mLogger->EventLoggerReportHistory("reported");
        break;
    case 1:
        mLogger->EventLoggerReportNotification("reported");
        break;
    case 2:
        mLogger->EventLoggerReportErrorEvent("reported");
        break;
    case 3:
        mLogger->EventLoggerReportEvent("reported");
        break;
    default:
        mLogger->EventLoggerReportExplicitErrorEvent("reported");
        break;
    }
    QCoreApplication::sendPostedEvents(mLogger);
    QCOMPARE(mLogger->EventList().last().mLevel, level);
    QCOMPARE(mLogger->ErrorEventLogged(), error);
    mLogger->PermanentlyRemoveAllLogs();
    QCoreApplication::sendPostedEvents(mLogger);
    QVERIFY(!mLogger->ErrorEventLogged());
}

void tst_FileEventLogger::removingTheLogsLeavesAnEmptyMainFileAndRestartsNumbering()
{
    WriteFile(LogPath(MAIN_FILE + ".1"), Line("old"));
    WriteFile(LogPath("crash.dmp"), "dump");
    StartLogger();
    Report("new", 3);
    mLogger->Flush();
    QSignalSpy cleared(mLogger, &cBaseEventLogger::EventLogsCleared);

    mLogger->PermanentlyRemoveAllLogs();
    QCoreApplication::sendPostedEvents(mLogger);
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(LogFolderEntries(), QStringList(MAIN_FILE));
    QCOMPARE(QFileInfo(LogPath()).size(), qint64(0));
    QVERIFY(mLogger->EventList().isEmpty());
    QCOMPARE(mTraces->Events().filter("Removed 1 dump files from").size(), 1);
    Report("after");
    QCOMPARE(mLogger->EventList().last().mSequenceNumber, 0);
}

void tst_FileEventLogger::copyFillsTheExportFolderAndReportsAFailedCopy()
{
    WriteFile(LogPath(MAIN_FILE + ".1"), Line("old"));
    StartLogger();
    Report("pending");
    QSignalSpy copied(mLogger, &cBaseEventLogger::EventLogsCopied);

    mLogger->CopyEventLogs();
    QCoreApplication::sendPostedEvents(mLogger);
    QCOMPARE(copied.size(), 1);
    const QString exported = cFileLocations::EventExportDirectory();
    QCOMPARE(QDir(exported).entryList(QDir::Files, QDir::Name), QStringList({MAIN_FILE, MAIN_FILE + ".1"}));
    QVERIFY(ReadAll(exported + MAIN_FILE).contains(":: pending ::"));

    // The files are there already: the copy fails, and says which file.
    mLogger->CopyEventLogs();
    QCoreApplication::sendPostedEvents(mLogger);
    QCOMPARE(copied.size(), 2);
    QCOMPARE(mTraces->CountErrors("Failed to copy file '"), 1);
    QVERIFY(mTraces->Errors().first().contains(QDir::cleanPath(exported)));
}

void tst_FileEventLogger::archiveHoldsTheExportedLogsAndRemovesTheExportFolder()
{
    StartLogger();
    Report("exported");
    mLogger->CopyEventLogs();
    WriteFile(cFileLocations::ReridOdoEventExportDirectory() + "RackEventLog.log", Line("rack"));
    QSignalSpy archived(mLogger, &cBaseEventLogger::EventLogsArchived);

    const QString archive = cFileLocations::EventLogsTarTempFilePath();
    mLogger->ArchiveEventLogs(archive.toLocal8Bit().constData());
    QCoreApplication::sendPostedEvents(mLogger);
    QCOMPARE(archived.size(), 1);
    QCOMPARE(archived.first().first().toBool(), true);
    QStringList entries = ArchiveEntries(archive);
    entries.sort();
    QCOMPARE(entries, QStringList({"ExportedEventLogs/Cadenzor/", "ExportedEventLogs/Cadenzor/" + MAIN_FILE,
                                   "ExportedEventLogs/ReridOdo/", "ExportedEventLogs/ReridOdo/RackEventLog.log"}));
    QVERIFY(!QDir(cFileLocations::EventExportParentDirectory()).exists());
}

void tst_FileEventLogger::failedArchiveIsNotTakenForAStaleFile()
{
    StartLogger();
    const QString archive = cFileLocations::EventLogsTarTempFilePath();
    WriteFile(archive, "left from an earlier export");
    QSignalSpy archived(mLogger, &cBaseEventLogger::EventLogsArchived);
    // Nothing was exported, so there is nothing to pack.
    mLogger->ArchiveEventLogs(archive.toLocal8Bit().constData());
    QCoreApplication::sendPostedEvents(mLogger);
    QCOMPARE(archived.size(), 1);
    QCOMPARE(archived.first().first().toBool(), false);
    QVERIFY(!QFile::exists(archive));
    QCOMPARE(mTraces->CountErrors("Input directory"), 1);
}

void tst_FileEventLogger::archiveKeepsAFolderOutsideTheExportTree()
{
    const QString elsewhere = mRoot->path() + "/Documents/Logs/";
    WriteFile(mRoot->path() + "/Documents/letter.txt", "keep me");
    StartLogger(elsewhere);
    mLogger->CopyEventLogs();
    QSignalSpy archived(mLogger, &cBaseEventLogger::EventLogsArchived);
    const QString archive = cFileLocations::EventLogsTarTempFilePath();
    mLogger->ArchiveEventLogs(archive.toLocal8Bit().constData());
    QCoreApplication::sendPostedEvents(mLogger);
    QCOMPARE(archived.size(), 1);
    QCOMPARE(archived.first().first().toBool(), true);
    QVERIFY(ArchiveEntries(archive).contains("Documents/letter.txt"));
    QCOMPARE(ReadAll(mRoot->path() + "/Documents/letter.txt"), QByteArray("keep me"));
    QCOMPARE(mTraces->CountErrors("it is not the export directory"), 1);
}

void tst_FileEventLogger::transferListsTheExportedFiles()
{
    StartLogger();
    QSignalSpy transfer(mLogger, &cBaseEventLogger::RequestFileTransfer);
    mLogger->RequestEventLogTransfer(3, 44);
    QCoreApplication::sendPostedEvents(mLogger);
    QCOMPARE(transfer.size(), 1);
    QCOMPARE(transfer.at(0).at(0).toStringList(), QStringList());

    Report("exported");
    mLogger->CopyEventLogs();
    mLogger->RequestEventLogTransfer(3, 44);
    QCoreApplication::sendPostedEvents(mLogger);
    QCOMPARE(transfer.size(), 2);
    QCOMPARE(transfer.at(1).at(0).toStringList(),
             QStringList(QDir(cFileLocations::EventExportDirectory()).absoluteFilePath(MAIN_FILE)));
    QCOMPARE(transfer.at(1).at(1).value<UWORD>(), UWORD(3));
    QCOMPARE(transfer.at(1).at(2).value<UWORD>(), UWORD(44));
}

void tst_FileEventLogger::releaseFromAnotherThreadWritesPendingEvents()
{
    StartLogger();
    Report("pending at release");
    // The logger's own thread has no loop running here, so release goes
    // straight through, from the thread the logger lives on.
    mLogger->PublicReleaseFiles();
    QVERIFY(ReadAll(LogPath()).contains(":: pending at release ::"));
    Report("after release");
    mLogger->Flush();
    QVERIFY(!ReadAll(LogPath()).contains("after release"));
}

CZ_TEST_GUILESS_MAIN(tst_FileEventLogger)
#include "tst_FileEventLogger.moc"
