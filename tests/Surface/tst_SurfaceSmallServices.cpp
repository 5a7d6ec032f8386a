#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/SurfaceMacAddressManager.h"
#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "TestMain.h"
#include "TraceCapture.h"

class tst_SurfaceSmallServices : public QObject
{
    Q_OBJECT

private slots:
    void macAddressesReportedInOrder();
    void macAddressesWithoutEventLoggerAreNotReported();
    void filterOrSetsTheOtherFiltersFlags();
    void filterFlagOutsideTheFilterIsDropped_data();
    void filterFlagOutsideTheFilterIsDropped();
};

void tst_SurfaceSmallServices::macAddressesReportedInOrder()
{
    cTraceCapture traces;
    cUSBManager board("/dev/tv_dig_audio", "Version 3.2");
    cSurfaceMacAddressManager manager(&board);
    QCOMPARE(manager.GetGigaVNXMacAddress(), 0ULL);
    QCOMPARE(manager.GetEXMacAddressBase(), 1ULL);
    QCOMPARE(traces.Events(),
             (QStringList{"GigaVNX MAC Address: 00:00:00:00:00:00", "EX MAC Address Base: 00:00:00:00:00:01"}));
}

void tst_SurfaceSmallServices::macAddressesWithoutEventLoggerAreNotReported()
{
    cUSBManager board("/dev/tv_dig_audio", "Version 3.2");
    QTest::ignoreMessage(QtDebugMsg, "Event Logger has not been created yet!");
    QTest::ignoreMessage(QtDebugMsg, "Event Logger has not been created yet!");
    cSurfaceMacAddressManager manager(&board);
    QCOMPARE(manager.GetEXMacAddressBase(), 1ULL);
}

void tst_SurfaceSmallServices::filterOrSetsTheOtherFiltersFlags()
{
    cSurfaceSceneSafesOrRecallFilter combined;
    cSurfaceSceneSafesOrRecallFilter role;
    combined.SetFlag(0, true);
    role.SetFlag(5, true);
    role.SetFlag(cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_FLAGS - 1, true);

    combined.Or(role);

    QVERIFY(combined.GetFlag(0));
    QVERIFY(combined.GetFlag(5));
    QVERIFY(combined.GetFlag(cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_FLAGS - 1));
    QVERIFY(!combined.GetFlag(1));
    // Or never clears a flag, and leaves the other filter as it was.
    QVERIFY(!role.GetFlag(0));
}

void tst_SurfaceSmallServices::filterFlagOutsideTheFilterIsDropped_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("one past the end") << cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_FLAGS;
    QTest::newRow("far out") << 100000;
}

void tst_SurfaceSmallServices::filterFlagOutsideTheFilterIsDropped()
{
    QFETCH(int, index);
    cTraceCapture traces;
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.SetFlag(index, true);
    QVERIFY(!filter.GetFlag(index));
    QCOMPARE(traces.CountErrors("out of range"), 2);
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceSmallServices)
#include "tst_SurfaceSmallServices.moc"
