#include "QZTCommon/DynamicsProgramDefines.h"

#include "TestMain.h"
#include "TraceCapture.h"

namespace
{
eZareloParamPoint Point(int point)
{
    return eZareloParamPoint(point);
}
eZareloParamType Type(int type)
{
    return eZareloParamType(type);
}
} // namespace

class tst_DynamicsProgramDefines : public QObject
{
    Q_OBJECT
private slots:
    void compressorBandsAndPoints_data();
    void compressorBandsAndPoints();
    void dynamicEQBandsAndPoints_data();
    void dynamicEQBandsAndPoints();
    void pointsWithoutBandAreReported();
    void defaultsFollowTheDynamicsType_data();
    void defaultsFollowTheDynamicsType();
    void unknownDynamicsTypeIsReportedWhereItMatters();
    void pointsPastTheTableAreReported();
    void pointTypesAndRows();
    void offsetHalvedRoundTrips_data();
    void offsetHalvedRoundTrips();
    void offsetOutOfWordRangeIsLimited();
};

void tst_DynamicsProgramDefines::compressorBandsAndPoints_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("point");
    QTest::newRow("attack band 0") << 2 << 0 << 23;
    QTest::newRow("threshold band 3") << 1 << 3 << 4;
    QTest::newRow("band in band 2") << 12 << 2 << 7;
    QTest::newRow("gain band 1") << 4 << 1 << 10;
    QTest::newRow("ratio band 3") << 5 << 3 << 16;
    QTest::newRow("release band 2") << 3 << 2 << 29;
}

void tst_DynamicsProgramDefines::compressorBandsAndPoints()
{
    QFETCH(int, type);
    QFETCH(int, band);
    QFETCH(int, point);
    QCOMPARE(int(cDynamicsProgramDefines::GetParamPointForMBCBand(Type(type), eZareloMBCBandSubType(band))), point);
    QCOMPARE(int(cDynamicsProgramDefines::GetMBCBandForParamPoint(Point(point))), band);
}

void tst_DynamicsProgramDefines::dynamicEQBandsAndPoints_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("point");
    QTest::newRow("band in band 3") << 19 << 3 << 58;
    QTest::newRow("width band 0") << 13 << 0 << 31;
    QTest::newRow("cut/boost band 1") << 15 << 1 << 40;
    QTest::newRow("release band 2") << 18 << 2 << 53;
}

void tst_DynamicsProgramDefines::dynamicEQBandsAndPoints()
{
    QFETCH(int, type);
    QFETCH(int, band);
    QFETCH(int, point);
    QCOMPARE(int(cDynamicsProgramDefines::GetParamPointForDynEQBand(Type(type), eZareloDynEQBandSubType(band))), point);
    QCOMPARE(int(cDynamicsProgramDefines::GetDynEQBandForParamPoint(Point(point))), band);
}

void tst_DynamicsProgramDefines::pointsWithoutBandAreReported()
{
    cTraceCapture traces;
    QCOMPARE(int(cDynamicsProgramDefines::GetMBCBandForParamPoint(Point(20))), 0);
    QCOMPARE(int(cDynamicsProgramDefines::GetDynEQBandForParamPoint(Point(5))), 0);
    QCOMPARE(traces.CountErrors("it does not have a sub band"), 2);
    QCOMPARE(int(cDynamicsProgramDefines::GetParamPointForMBCBand(Type(13), ZARELO_MBC_BAND_0)), 60);
    QCOMPARE(int(cDynamicsProgramDefines::GetParamPointForDynEQBand(Type(1), ZARELO_DYN_EQ_BAND_0)), 60);
    QCOMPARE(traces.CountErrors("Unhandled ParamType"), 2);
    // A band past the last would otherwise land on a point of another type.
    QCOMPARE(int(cDynamicsProgramDefines::GetParamPointForMBCBand(Type(1), eZareloMBCBandSubType(4))), 60);
    QCOMPARE(traces.CountErrors("Unhandled band: 4"), 1);
}

void tst_DynamicsProgramDefines::defaultsFollowTheDynamicsType_data()
{
    QTest::addColumn<int>("dynamicsType");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("value");
    QTest::newRow("freq 1, type 1") << 1 << 17 << 0x5396;
    QTest::newRow("freq 1, type 0") << 0 << 17 << 0x29CB;
    QTest::newRow("band in 2, type 1") << 1 << 7 << 0x8000;
    QTest::newRow("band in 2, type 0") << 0 << 7 << 0x8010;
    QTest::newRow("frequency band 0, type 2") << 2 << 35 << 0x3BCB;
    QTest::newRow("frequency band 3") << 0 << 38 << 0xDA71;
    QTest::newRow("cut/boost") << 1 << 41 << 54;
    QTest::newRow("ratio") << 0 << 13 << 0x81A0;
}

void tst_DynamicsProgramDefines::defaultsFollowTheDynamicsType()
{
    QFETCH(int, dynamicsType);
    QFETCH(int, point);
    QFETCH(int, value);
    cTraceCapture traces;
    QCOMPARE(int(cDynamicsProgramDefines::GetDefaultValueForParamPoint(eDynamicsType(dynamicsType), Point(point))),
             value);
    QCOMPARE(traces.Errors().size(), 0);
}

void tst_DynamicsProgramDefines::unknownDynamicsTypeIsReportedWhereItMatters()
{
    cTraceCapture traces;
    QCOMPARE(int(cDynamicsProgramDefines::GetDefaultValueForParamPoint(eDynamicsType(2), Point(17))), 0x29CB);
    QCOMPARE(int(cDynamicsProgramDefines::GetDefaultValueForParamPoint(eDynamicsType(2), Point(7))), 0x8000);
    QCOMPARE(int(cDynamicsProgramDefines::GetDefaultValueForParamPoint(eDynamicsType(2), Point(20))), 0x8020);
    QCOMPARE(traces.CountErrors("Unhandled DynamicsType: 2"), 3);
}

void tst_DynamicsProgramDefines::pointsPastTheTableAreReported()
{
    cTraceCapture traces;
    QCOMPARE(int(cDynamicsProgramDefines::GetDefaultValueForParamPoint(eDynamicsType(0), Point(60))), 0x8000);
    QCOMPARE(int(cDynamicsProgramDefines::GetParamType(Point(60))), 0);
    QCOMPARE(cDynamicsProgramDefines::GetParameterTypeForParamPoint(Point(-1)).mMaximum, UWORD(0));
    QCOMPARE(cDynamicsProgramDefines::GetParameterType(Type(21)).mMaximum, UWORD(0));
    QCOMPARE(traces.Errors().size(), 4);
}

void tst_DynamicsProgramDefines::pointTypesAndRows()
{
    QCOMPARE(int(cDynamicsProgramDefines::GetParamType(Point(59))), 20);
    const sZareloParameterType trim = cDynamicsProgramDefines::GetParameterTypeForParamPoint(Point(0));
    QCOMPARE(QByteArray(trim.mName), QByteArray("Zarelo Trim"));
    QCOMPARE(trim.mMinimum, UWORD(0x7F88));
    const sZareloParameterType cut = cDynamicsProgramDefines::GetParameterTypeForParamPoint(Point(42));
    QCOMPARE(cDynamicsProgramDefines::RangeLimitValue(200, cut.mMinimum, cut.mMaximum), UWORD(108));
}

void tst_DynamicsProgramDefines::offsetHalvedRoundTrips_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("word");
    QTest::newRow("1.5") << 1.5 << 0x8030;
    QTest::newRow("-0.5") << -0.5 << 0x7FF0;
    QTest::newRow("0") << 0.0 << 0x8000;
}

void tst_DynamicsProgramDefines::offsetHalvedRoundTrips()
{
    QFETCH(double, value);
    QFETCH(int, word);
    QCOMPARE(int(cDynamicsProgramDefines::GetToOffsetHalved(value)), word);
    QCOMPARE(cDynamicsProgramDefines::GetFromOffsetHalved(UWORD(word)), value);
}

void tst_DynamicsProgramDefines::offsetOutOfWordRangeIsLimited()
{
    cTraceCapture traces;
    QCOMPARE(int(cDynamicsProgramDefines::GetToOffsetHalved(2000)), 0xFFFF);
    QCOMPARE(int(cDynamicsProgramDefines::GetToOffsetHalved(-2000)), 0);
    QCOMPARE(int(cDynamicsProgramDefines::GetToOffsetHalved(qQNaN())), 0);
    QCOMPARE(traces.CountErrors("Value out of range"), 3);
}

CZ_TEST_GUILESS_MAIN(tst_DynamicsProgramDefines)
#include "tst_DynamicsProgramDefines.moc"
