#include "ReridOdo/Core/DynamicsUnit.h"

#include "TestMain.h"
#include "TraceCapture.h"

class tst_DynamicsUnit : public QObject
{
    Q_OBJECT

private slots:
    void knownTypesAreTaken();
    void unknownTypeIsTracedAndRefused_data();
    void unknownTypeIsTracedAndRefused();
};

void tst_DynamicsUnit::knownTypesAreTaken()
{
    cDynamicsUnit unit;
    QCOMPARE(unit.GetZarelType(), DYNAMICS_TYPE_0);
    unit.SetZarelType(DYNAMICS_TYPE_1);
    QCOMPARE(unit.GetZarelType(), DYNAMICS_TYPE_1);
    unit.SetZarelType(DYNAMICS_TYPE_0);
    QCOMPARE(unit.GetZarelType(), DYNAMICS_TYPE_0);
}

void tst_DynamicsUnit::unknownTypeIsTracedAndRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("2") << 2;
    QTest::newRow("negative") << -1;
    QTest::newRow("large") << 0x7fffffff;
}

void tst_DynamicsUnit::unknownTypeIsTracedAndRefused()
{
    QFETCH(int, type);
    cTraceCapture traces;
    cDynamicsUnit unit;
    unit.SetZarelType(DYNAMICS_TYPE_1);
    unit.SetZarelType(eDynamicsType(type));
    QCOMPARE(unit.GetZarelType(), DYNAMICS_TYPE_1);
    QCOMPARE(traces.CountErrors(QStringLiteral("Unhandled DynamicsType: %1").arg(type)), 1);
}

CZ_TEST_GUILESS_MAIN(tst_DynamicsUnit)
#include "tst_DynamicsUnit.moc"
