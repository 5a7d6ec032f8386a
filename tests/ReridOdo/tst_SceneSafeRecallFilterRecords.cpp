#include "ReridOdo/Core/ReridOdoSceneSafesOrRecallFilter.h"

#include "TestMain.h"

class tst_SceneSafeRecallFilterRecords : public QObject
{
    Q_OBJECT

private slots:
    void channelMapperFlagsAreAllSetOnlyWhenEveryOneIs_data();
    void channelMapperFlagsAreAllSetOnlyWhenEveryOneIs();
    void inputProcessingFlagsStartClearAndAreReadByName();
};

void tst_SceneSafeRecallFilterRecords::channelMapperFlagsAreAllSetOnlyWhenEveryOneIs_data()
{
    QTest::addColumn<int>("cleared");
    QTest::newRow("input patch") << 0;
    QTest::newRow("a talkback group") << 9;
    QTest::newRow("active talkback groups") << 16;
}

void tst_SceneSafeRecallFilterRecords::channelMapperFlagsAreAllSetOnlyWhenEveryOneIs()
{
    QFETCH(int, cleared);
    sChannelMapperSceneSafeRecallFilter filter;
    QVERIFY(!filter.AreAllFiltersSet());
    filter.SetAll(true);
    QVERIFY(filter.AreAllFiltersSet());
    filter.mFlags[cleared] = 0;
    QVERIFY(!filter.AreAllFiltersSet());
    filter.SetAll(true);
    filter.Reset();
    for (UBYTE flag : filter.mFlags)
    {
        QCOMPARE(int(flag), 0);
    }
}

void tst_SceneSafeRecallFilterRecords::inputProcessingFlagsStartClearAndAreReadByName()
{
    sInputSceneSafeRecallFilter filter;
    for (int flag = 0; flag < sInputSceneSafeRecallFilter::NUMBER_OF_PROCESSING_FLAGS; ++flag)
    {
        QVERIFY(!filter.IsProcessingSafe(sInputSceneSafeRecallFilter::eProcessingFlag(flag)));
    }
    filter.mProcessingFlags[5] = 1;
    QVERIFY(filter.IsProcessingSafe(sInputSceneSafeRecallFilter::PARAMETRIC_EQ));
    QVERIFY(!filter.IsProcessingSafe(sInputSceneSafeRecallFilter::GATE));
}

CZ_TEST_GUILESS_MAIN(tst_SceneSafeRecallFilterRecords)
#include "tst_SceneSafeRecallFilterRecords.moc"
