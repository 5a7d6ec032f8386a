#include "TVNet/QT/ConnectBackOff.h"
#include "TestMain.h"

class tst_ConnectBackOff : public QObject
{
    Q_OBJECT

private slots:
    void pauseDoublesUpToTheLimit_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<qint64>("pause");
        QTest::newRow("first") << 1 << qint64(500);
        QTest::newRow("second") << 2 << qint64(1000);
        QTest::newRow("sixth") << 6 << qint64(16000);
        QTest::newRow("seventh reaches the limit") << 7 << qint64(30000);
        QTest::newRow("fortieth stays at it") << 40 << qint64(30000);
    }
    void pauseDoublesUpToTheLimit()
    {
        QFETCH(int, failures);
        QFETCH(qint64, pause);
        cConnectBackOff backOff;
        qint64 now = 0;
        for (int i = 0; i < failures; ++i)
        {
            while (backOff.Begin("Rack", now) != cConnectBackOff::eStarted)
            {
                now += 250;
            }
            backOff.End("Rack", now, false);
        }
        const qint64 failedAt = now;
        QCOMPARE(backOff.Begin("Rack", failedAt + pause - 1), cConnectBackOff::eBackingOff);
        // Other units are not held back.
        QCOMPARE(backOff.Begin("Surface", failedAt), cConnectBackOff::eStarted);
        QCOMPARE(backOff.Begin("Rack", failedAt + pause), cConnectBackOff::eStarted);
    }

    void oneAttemptRunsAtATimeAndSuccessStartsAfresh()
    {
        cConnectBackOff backOff;
        QCOMPARE(backOff.Begin("Rack", 0), cConnectBackOff::eStarted);
        QCOMPARE(backOff.Begin("Rack", 0), cConnectBackOff::eAlreadyRunning);
        backOff.End("Rack", 0, false);
        QCOMPARE(backOff.Begin("Rack", 500), cConnectBackOff::eStarted);
        backOff.End("Rack", 500, true);
        QCOMPARE(backOff.Begin("Rack", 500), cConnectBackOff::eStarted);
        backOff.End("Rack", 500, false);
        // The count started again: the pause is the first one.
        QCOMPARE(backOff.Begin("Rack", 999), cConnectBackOff::eBackingOff);
        QCOMPARE(backOff.Begin("Rack", 1000), cConnectBackOff::eStarted);
    }
};

CZ_TEST_GUILESS_MAIN(tst_ConnectBackOff)
#include "tst_ConnectBackOff.moc"
