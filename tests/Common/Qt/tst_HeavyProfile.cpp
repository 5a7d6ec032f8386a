#include "Common/Qt/HeavyProfile.h"
#include "Common/Qt/ShellCommand.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QThread>

class tst_HeavyProfile : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void millisecondsAreSpelledOutByUnit_data();
    void millisecondsAreSpelledOutByUnit();
    void nanosecondsAreSpelledOutByUnit_data();
    void nanosecondsAreSpelledOutByUnit();
    void entryMeasuresDurations();
    void startsOnTwoThreadsOverlapOnce();
    void endWithoutStartIsReportedAndChangesNothing();
    void mainThreadIsRecordedOnce();
    void recordingOperationsRecordNothing();
    void shellCommandsFailWithoutRunning();
};

void tst_HeavyProfile::cleanup()
{
    cHeavyProfile::DeleteInstance();
}

void tst_HeavyProfile::millisecondsAreSpelledOutByUnit_data()
{
    QTest::addColumn<qlonglong>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0LL << "0ms";
    QTest::newRow("below a second") << 999LL << "999ms";
    QTest::newRow("one of each below a week") << 90061001LL << "1days 1hours 1min 1sec 1ms";
    QTest::newRow("two weeks and a minute") << 1209660000LL << "2weeks 1min 0ms";
}

void tst_HeavyProfile::millisecondsAreSpelledOutByUnit()
{
    QFETCH(qlonglong, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(cHeavyProfile::ConvertLongTimeToString(long(milliseconds)), text);
}

void tst_HeavyProfile::nanosecondsAreSpelledOutByUnit_data()
{
    QTest::addColumn<qlonglong>("nanoseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0LL << "0ns";
    QTest::newRow("one of the small units") << 1001001LL << "1ms 1us 1ns";
    QTest::newRow("a minute and a second") << 61000000000LL << "1min 1sec 0ns";
}

void tst_HeavyProfile::nanosecondsAreSpelledOutByUnit()
{
    QFETCH(qlonglong, nanoseconds);
    QFETCH(QString, text);
    QCOMPARE(cHeavyProfile::ConvertNanoSecondTimeToString(nanoseconds), text);
}

void tst_HeavyProfile::entryMeasuresDurations()
{
    cHeavyProfile::cHeavyProfileEntry entry;
    const long long now = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(entry.Start());
    // The end time is given, so the durations are known ahead.
    entry.End(long(now + 100000));
    QVERIFY(entry.Start());
    entry.End(long(now + 200000));
    QVERIFY(entry.GetShortest() <= 100000);
    QVERIFY(entry.GetShortest() < entry.GetLongest());
    QCOMPARE(entry.GetTotal(), entry.GetShortest() + entry.GetLongest());
    QCOMPARE(entry.GetLast(), entry.GetLongest());
    QCOMPARE(entry.GetStarts(), 2ULL);
    QCOMPARE(entry.GetOverlappingStarts(), 0ULL);
}

void tst_HeavyProfile::startsOnTwoThreadsOverlapOnce()
{
    cHeavyProfile::cHeavyProfileEntry entry;
    QVERIFY(entry.Start());
    bool otherAlone = true;
    QThread* other = QThread::create(
        [&entry, &otherAlone]()
        {
            otherAlone = entry.Start();
            entry.End(long(QDateTime::currentMSecsSinceEpoch()));
        });
    other->start();
    QVERIFY(other->wait(10000));
    QVERIFY(!otherAlone);
    QCOMPARE(entry.GetOverlappingStarts(), 1ULL);
    QCOMPARE(entry.GetStartsOfThread(other), 1ULL);
    QCOMPARE(entry.GetStartsOfThread(QThread::currentThread()), 1ULL);
    QVERIFY(!entry.IsOpenOnThread(other));
    QVERIFY(entry.IsOpenOnThread(QThread::currentThread()));
    delete other;
}

void tst_HeavyProfile::endWithoutStartIsReportedAndChangesNothing()
{
    cTraceCapture traces;
    cHeavyProfile::cHeavyProfileEntry entry;
    entry.End(long(QDateTime::currentMSecsSinceEpoch()));
    QCOMPARE(traces.CountErrors("End called before start"), 1);
    QCOMPARE(entry.GetTotal(), 0LL);
    QCOMPARE(entry.GetLongest(), 0LL);
    QCOMPARE(entry.GetShortest(), std::numeric_limits<long long>::max());
}

void tst_HeavyProfile::mainThreadIsRecordedOnce()
{
    cHeavyProfile* profile = cHeavyProfile::Instance();
    QCOMPARE(cHeavyProfile::Instance(), profile);
    QVERIFY(!profile->IsMainThread());
    profile->SetMainThread();
    QVERIFY(profile->IsMainThread());
    bool otherIsMain = true;
    QThread* other = QThread::create(
        [profile, &otherIsMain]()
        {
            profile->SetMainThread();
            otherIsMain = profile->IsMainThread();
        });
    other->start();
    QVERIFY(other->wait(10000));
    delete other;
    QVERIFY(!otherIsMain);
    QVERIFY(profile->IsMainThread());
}

void tst_HeavyProfile::recordingOperationsRecordNothing()
{
    cHeavyProfile* profile = cHeavyProfile::Instance();
    QVERIFY(!profile->Start("section"));
    profile->RegisterCurrentThread("worker");
    QVERIFY(!profile->IsCurrentThreadRegistered());
    QCOMPARE(profile->GetCurrentThreadDescription(), QString());
    QCOMPARE(profile->RecordConstructor("cThing"), QString("cThing"));
}

void tst_HeavyProfile::shellCommandsFailWithoutRunning()
{
    int exitCode = 0;
    QString output = "stale";
    QString error;
    QVERIFY(!RunShellCommand("true", &exitCode, &output, &error, true, 0));
    QCOMPARE(exitCode, 1);
    QCOMPARE(output, QString());
    QCOMPARE(error, QString("RunShellCommand only supported on Linux"));
    QVERIFY(!RunShellCommand("true", nullptr, nullptr, nullptr, false, 0));
    exitCode = 0;
    QVERIFY(!GetShellCommandOutput(&exitCode, &output, &error, 3));
    QCOMPARE(exitCode, 1);
    QVERIFY(!CheckShellCommand(3, false));
    QVERIFY(StartRunShellCommandChildProcess());
}

CZ_TEST_GUILESS_MAIN(tst_HeavyProfile)
#include "tst_HeavyProfile.moc"
