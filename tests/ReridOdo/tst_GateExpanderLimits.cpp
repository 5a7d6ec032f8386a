#include "ReridOdo/Core/GateExpanderLimits.h"

#include "TestMain.h"
#include "TraceCapture.h"

class tst_GateExpanderLimits : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void unknownTypeIsReportedAndChangesNothing();
    void upperMovesLowerDown_data();
    void upperMovesLowerDown();
    void lowerMovesUpperUp_data();
    void lowerMovesUpperUp();
};

void tst_GateExpanderLimits::validate_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("newUpper");
    QTest::addColumn<int>("newLower");
    QTest::addColumn<bool>("changed");
    QTest::newRow("gate keeps anything") << 0 << 9000 << 9000 << 9000 << 9000 << false;
    QTest::newRow("ducker keeps anything") << 1 << -30000 << 5000 << -30000 << 5000 << false;
    QTest::newRow("dual in range") << 2 << -9216 << -13312 << -9216 << -13312 << false;
    QTest::newRow("dual too close") << 2 << -9216 << -9000 << -9216 << -9772 << true;
    QTest::newRow("dual upper too high") << 2 << 5000 << 0 << 3072 << 0 << true;
    QTest::newRow("dual upper too low") << 2 << -20000 << -20000 << -17876 << -18432 << true;
    QTest::newRow("dual upper too low, lower in range") << 2 << -19000 << -18000 << -17444 << -18000 << true;
    QTest::newRow("dual upper too low, lower too high") << 2 << -19000 << 3000 << -17876 << -18432 << true;
    QTest::newRow("dual upper above the top") << 2 << 4000 << 3000 << 3072 << 2516 << true;
    QTest::newRow("dual lower too close") << 2 << 0 << -500 << 0 << -556 << true;
    QTest::newRow("dual exactly apart") << 2 << 0 << -556 << 0 << -556 << false;
    QTest::newRow("source far below") << 3 << -20000 << 0 << -14336 << 0 << true;
    QTest::newRow("source at the top") << 3 << 3072 << 0 << 3072 << 0 << false;
    QTest::newRow("dual lower too high") << 2 << 3072 << 3072 << 3072 << 2516 << true;
    QTest::newRow("source upper too high") << 3 << 5120 << 0 << 3072 << 0 << true;
    QTest::newRow("source upper too low") << 3 << -15000 << 0 << -14336 << 0 << true;
    QTest::newRow("source in range") << 3 << -9216 << 123 << -9216 << 123 << false;
}

void tst_GateExpanderLimits::validate()
{
    QFETCH(int, type);
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(int, newUpper);
    QFETCH(int, newLower);
    QFETCH(bool, changed);
    SWORD u = SWORD(upper);
    SWORD l = SWORD(lower);
    QCOMPARE(cGateExpanderLimits::ValidateThresholdValues(eGateType(type), u, l), changed);
    QCOMPARE(int(u), newUpper);
    QCOMPARE(int(l), newLower);
}

void tst_GateExpanderLimits::unknownTypeIsReportedAndChangesNothing()
{
    cTraceCapture traces;
    SWORD upper = 9000;
    SWORD lower = 9000;
    QVERIFY(!cGateExpanderLimits::ValidateThresholdValues(eGateType(4), upper, lower));
    QCOMPARE(int(upper), 9000);
    QCOMPARE(traces.CountErrors("Unhandled gate type! 4"), 1);
}

void tst_GateExpanderLimits::upperMovesLowerDown_data()
{
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("newUpper");
    QTest::addColumn<int>("newLower");
    QTest::addColumn<bool>("clamped");
    QTest::newRow("far apart") << -4000 << -9000 << -4000 << -9000 << false;
    QTest::newRow("too close") << -4000 << -3800 << -4000 << -4556 << false;
    QTest::newRow("above the top") << 4000 << -9000 << 3072 << -9000 << true;
    QTest::newRow("below the bottom") << -18432 << -18432 << -17876 << -18432 << true;
    QTest::newRow("in range, lower follows") << 1000 << 900 << 1000 << 444 << false;
}

void tst_GateExpanderLimits::upperMovesLowerDown()
{
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(int, newUpper);
    QFETCH(int, newLower);
    QFETCH(bool, clamped);
    SWORD u = SWORD(upper);
    SWORD l = SWORD(lower);
    QCOMPARE(cGateExpanderLimits::ChangeUpperThresholdForDualExpanderAndForceToRange(u, l), clamped);
    QCOMPARE(int(u), newUpper);
    QCOMPARE(int(l), newLower);
}

void tst_GateExpanderLimits::lowerMovesUpperUp_data()
{
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("newUpper");
    QTest::addColumn<int>("newLower");
    QTest::addColumn<bool>("clamped");
    QTest::newRow("far apart") << -4000 << -9000 << -4000 << -9000 << false;
    QTest::newRow("above the upper") << -4000 << -2000 << -1444 << -2000 << false;
    QTest::newRow("above its top") << -4000 << 3000 << 3072 << 2516 << true;
    QTest::newRow("below the bottom") << -4000 << -20000 << -4000 << -18432 << true;
    QTest::newRow("above its top, upper at the top") << 3072 << 3000 << 3072 << 2516 << true;
}

void tst_GateExpanderLimits::lowerMovesUpperUp()
{
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(int, newUpper);
    QFETCH(int, newLower);
    QFETCH(bool, clamped);
    SWORD u = SWORD(upper);
    SWORD l = SWORD(lower);
    QCOMPARE(cGateExpanderLimits::ChangeLowerThresholdForDualExpanderAndForceToRange(u, l), clamped);
    QCOMPARE(int(u), newUpper);
    QCOMPARE(int(l), newLower);
}

CZ_TEST_GUILESS_MAIN(tst_GateExpanderLimits)
#include "tst_GateExpanderLimits.moc"
