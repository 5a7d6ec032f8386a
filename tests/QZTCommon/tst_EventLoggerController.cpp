#include "QZTCommon/DateTimeInterface.h"
#include "QZTCommon/DateTimeNTPClient.h"
#include "QZTCommon/EventLoggerController.h"
#include "QZTCommon/FileEventLogger.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "RouterFixture.h"
#include "TVNet/Core/Trace.h"
#include "TestMain.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

namespace
{
QString gLogDirectory;

QString MainFile()
{
    return gLogDirectory + cFileLocations::EventLogFileName();
}

// A clock that stands still, as a rack's clock seen from here would differ
// from the machine's.
class cFixedTimeSource : public cDateTimeInterface
{
public:
    void SetDateTime(unsigned int) override {}
    QDateTime GetDateTime() const override
    {
        TRACE_ERROR("asked for the time");
        return QDateTime(QDate(2031, 1, 2), QTime(3, 4, 5, 6));
    }
};

// Keeps a reporter inside GetDateTime until the test lets it go, then takes
// a while to come out, as a source being deleted would still be in use.
class cSlowTimeSource : public cDateTimeInterface
{
public:
    void SetDateTime(unsigned int) override {}
    QDateTime GetDateTime() const override
    {
        mEntered.release();
        mRelease.tryAcquire(1, 10000);
        QThread::msleep(200);
        mLeft = true;
        return QDateTime::currentDateTime();
    }

    mutable QSemaphore mEntered;
    mutable QSemaphore mRelease;
    mutable std::atomic<bool> mLeft{false};
};
} // namespace

// Each program supplies its logger; this one logs into the test's folder.
cBaseEventLogger* cBaseEventLogger::CreateEventLogger()
{
    return new cFileEventLogger(QDir(gLogDirectory), cFileLocations::EventLogFileName(),
                                QDir(gLogDirectory + "Export/"));
}

// The program's event logger on its own thread: its events reach its file,
// stamped by the time source, and it is never reached once its thread is gone.
class tst_EventLoggerController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void systemStartedIsWrittenWithinTwoSeconds();
    void timeStampsFollowTheTimeSource();
    void resettingTheTimeSourceWaitsForAReporterUsingIt();
    void timeSourceIsTheManagerHoldersClientWhileItLives();
    void loggerIsWithdrawnWithItsThread();
    void releaseFromAnotherThreadWaitsForTheLoggersThread();
    void waitingForALoggerThatNeverStartsEnds();

private:
    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The events the logger added, as seen on the test thread.
    QList<sTraceEvent> mEvents;
    std::unique_ptr<QTemporaryDir> mFolder;
    cEventLoggerController* mController = nullptr;
};

void tst_EventLoggerController::initTestCase()
{
    sTraceEvent::RegisterMetaTypes();
}

void tst_EventLoggerController::init()
{
    mFolder = std::make_unique<QTemporaryDir>();
    // The folder does not exist yet: the logger makes it.
    gLogDirectory = mFolder->path() + "/Event Logs/";
    mEvents.clear();
    mController = cEventLoggerController::InitEventLogger();
    QVERIFY(mController->GetLogger());
    QCOMPARE(cBaseEventLogger::BaseEventLoggerInstance(), mController->GetLogger());
    connect(mController->GetLogger(), &cBaseEventLogger::EventOccurred, this,
            [this](const sTraceEvent& event) { mEvents.append(event); });
}

void tst_EventLoggerController::cleanup()
{
    delete mController;
    mController = nullptr;
}

void tst_EventLoggerController::systemStartedIsWrittenWithinTwoSeconds()
{
    QVERIFY(QFile::exists(MainFile()));
    cEventLogger::Instance()->EventLoggerReportEvent("System Started");
    // One flush a second.
    QTRY_VERIFY_WITH_TIMEOUT(ReadAll(MainFile()).endsWith("System Started :: 3 :: -1\n"), 2000);

    const QString line = QString::fromUtf8(ReadAll(MainFile())).trimmed();
    const QRegularExpression format(QStringLiteral("^(.*) :: System Started :: 3 :: -1$"));
    const QRegularExpressionMatch match = format.match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    const QDateTime stamp = QLocale::c().toDateTime(match.captured(1), QStringLiteral("ddd MMM d yyyy hh:mm:ss.zzz"));
    QVERIFY2(stamp.isValid(), qPrintable(match.captured(1)));
    QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 60);
}

void tst_EventLoggerController::timeStampsFollowTheTimeSource()
{
    cFixedTimeSource source;
    mController->GetLogger()->SetTimeSource(&source);
    cEventLogger::Instance()->EventLoggerReportEvent("from the rack's clock");
    mController->GetLogger()->SetTimeSource(nullptr);
    cEventLogger::Instance()->EventLoggerReportEvent("from the machine's clock");

    // The source's own trace comes first, stamped by the machine's clock
    // rather than by asking the source again.
    QTRY_COMPARE_WITH_TIMEOUT(mEvents.size(), 3, 10000);
    QVERIFY(mEvents.at(0).Text().contains("asked for the time"));
    QCOMPARE(mEvents.at(1).Text(), QByteArray("from the rack's clock"));
    QCOMPARE(mEvents.at(1).mTimeStamp, QDateTime(QDate(2031, 1, 2), QTime(3, 4, 5, 6)));
    QCOMPARE(mEvents.at(2).Text(), QByteArray("from the machine's clock"));
    for (const int index : {0, 2})
    {
        QVERIFY(qAbs(mEvents.at(index).mTimeStamp.secsTo(QDateTime::currentDateTime())) < 60);
    }
    QCOMPARE(mEvents.at(2).mSequenceNumber, 2);
}

void tst_EventLoggerController::resettingTheTimeSourceWaitsForAReporterUsingIt()
{
    auto source = std::make_unique<cSlowTimeSource>();
    cBaseEventLogger* logger = mController->GetLogger();
    logger->SetTimeSource(source.get());
    std::thread reporter([logger] { logger->EventLoggerReportEvent("reported while the source goes"); });
    QVERIFY(source->mEntered.tryAcquire(1, 10000));
    source->mRelease.release();
    logger->SetTimeSource(nullptr);
    // The source may now be deleted: nobody is inside it any more.
    QVERIFY(source->mLeft);
    source.reset();
    reporter.join();
    QTRY_COMPARE_WITH_TIMEOUT(mEvents.size(), 1, 10000);
}

void tst_EventLoggerController::timeSourceIsTheManagerHoldersClientWhileItLives()
{
    cRouterFixture router(true);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    QVERIFY(!mController->GetLogger()->GetTimeSource());
    holder->InitialEnquiryComplete();
    QVERIFY(holder->GetDateTimeClient());
    QCOMPARE(mController->GetLogger()->GetTimeSource(), static_cast<cDateTimeInterface*>(holder->GetDateTimeClient()));
    // A second enquiry replaces the client, and the source with it.
    holder->InitialEnquiryComplete();
    QCOMPARE(mController->GetLogger()->GetTimeSource(), static_cast<cDateTimeInterface*>(holder->GetDateTimeClient()));
    cUIManagerHolder::DeleteInstance();
    QVERIFY(!mController->GetLogger()->GetTimeSource());
}

void tst_EventLoggerController::loggerIsWithdrawnWithItsThread()
{
    TRACE_ERROR("Disk full on %s", "show drive");
    QTRY_VERIFY_WITH_TIMEOUT(cEventLogger::Instance()->ErrorEventLogged(), 10000);
    delete mController;
    mController = nullptr;
    QVERIFY(cEventLogger::Instance() == nullptr);
    // Released on the way out: pending events are on disk.
    QVERIFY(ReadAll(MainFile()).contains("Disk full on show drive"));
    // With no logger, a trace goes to the debug output only.
    TRACE_ERROR("After the logger");
    QVERIFY(!ReadAll(MainFile()).contains("After the logger"));
}

void tst_EventLoggerController::releaseFromAnotherThreadWaitsForTheLoggersThread()
{
    auto* logger = static_cast<cFileEventLogger*>(mController->GetLogger());
    logger->EventLoggerReportEvent("pending at release");
    logger->PublicReleaseFiles();
    // Released on the logger's thread before the call returned: the pending
    // event is on disk and the file is closed for good.
    QVERIFY(ReadAll(MainFile()).contains(":: pending at release ::"));
    logger->EventLoggerReportEvent("after release");
    QTRY_COMPARE_WITH_TIMEOUT(mEvents.size(), 2, 10000);
    delete mController;
    mController = nullptr;
    QVERIFY(!ReadAll(MainFile()).contains("after release"));
}

void tst_EventLoggerController::waitingForALoggerThatNeverStartsEnds()
{
    cFileEventLogger idle(QDir(gLogDirectory), QStringLiteral("Idle.log"), QDir(gLogDirectory));
    QVERIFY(!idle.WaitForInitComplete(10));
}

CZ_TEST_GUILESS_MAIN(tst_EventLoggerController)
#include "tst_EventLoggerController.moc"
