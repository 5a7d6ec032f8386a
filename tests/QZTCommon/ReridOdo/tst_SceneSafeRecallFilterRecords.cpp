#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"

#include "TestMain.h"

#include <cstddef>
#include <cstring>
#include <memory>

class tst_SceneSafeRecallFilterRecords : public QObject
{
    Q_OBJECT

private slots:
    void channelMapperFlagsAreAllSetOnlyWhenEveryOneIs_data();
    void channelMapperFlagsAreAllSetOnlyWhenEveryOneIs();
    void inputProcessingFlagsStartClearAndAreReadByName();
    void mixResetOfMixDependentSafesKeepsTheBusOwnFlags();
    void filterEqualityAndOrSeeEveryMixFlag_data();
    void filterEqualityAndOrSeeEveryMixFlag();
    void resetAndOrKeepTheStoredConfigurationWhichEqualityCompares();
    void fittingToAnEqualConfigurationChangesNothing();
    void fittingMovesFXSendRecordsMonoFirstThenStereo();
    void fittingFollowsTheMixKeyNotTheBus();
    void fittingLeavesTheRightBusOfAStereoMixClear();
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

void tst_SceneSafeRecallFilterRecords::mixResetOfMixDependentSafesKeepsTheBusOwnFlags()
{
    sMixSceneSafeRecallFilter filter;
    std::memset(&filter, 1, sizeof(filter));
    filter.ResetMixDependentSafes();
    for (int bus = 0; bus < sMixSceneSafeRecallFilter::NUMBER_OF_BUSES; ++bus)
    {
        QCOMPARE(int(filter.mSendLevel[bus]), 0);
        QCOMPARE(int(filter.mSendOn[bus]), 0);
        QCOMPARE(int(filter.mSendPan[bus]), 0);
        QCOMPARE(int(filter.mMatrixSendLevel[bus]), 0);
        QCOMPARE(int(filter.mMatrixSendOn[bus]), 0);
        QCOMPARE(int(filter.mMatrixSendPan[bus]), 0);
    }
    // Everything outside the six send arrays stays set.
    for (UBYTE flag :
         {filter.mExternalInputTrim, filter.mImageControls, filter.mMainOn, filter.mIEMWedge, filter.mDCAAssign[0],
          filter.mDCAAssign[31], filter.mDelay, filter.mNameColour, filter.mSendSource})
    {
        QCOMPARE(int(flag), 1);
    }
}

void tst_SceneSafeRecallFilterRecords::filterEqualityAndOrSeeEveryMixFlag_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("offset");
    QTest::newRow("first flag of the first bus") << 0 << 0;
    QTest::newRow("a matrix send") << 17 << int(offsetof(sMixSceneSafeRecallFilter, mMatrixSendPan) + 63);
    QTest::newRow("last flag of the last bus") << 63 << int(sizeof(sMixSceneSafeRecallFilter) - 1);
}

void tst_SceneSafeRecallFilterRecords::filterEqualityAndOrSeeEveryMixFlag()
{
    QFETCH(int, bus);
    QFETCH(int, offset);
    auto filter = std::make_unique<cReridOdoSceneSafesOrRecallFilter>();
    auto other = std::make_unique<cReridOdoSceneSafesOrRecallFilter>();
    QVERIFY(*filter == *other);
    reinterpret_cast<UBYTE*>(&other->mMix[bus])[offset] = 1;
    QVERIFY(*filter != *other);
    filter->Or(*other);
    QVERIFY(*filter == *other);
    filter->Reset();
    QVERIFY(*filter != *other);
    QVERIFY(*filter == cReridOdoSceneSafesOrRecallFilter());
}

void tst_SceneSafeRecallFilterRecords::resetAndOrKeepTheStoredConfigurationWhichEqualityCompares()
{
    auto filter = std::make_unique<cReridOdoSceneSafesOrRecallFilter>();
    auto other = std::make_unique<cReridOdoSceneSafesOrRecallFilter>();
    filter->mMixerConfiguration.mNumberOfMonoAuxes = 4;
    QVERIFY(*filter != *other);
    other->mMixerConfiguration.mNumberOfMonoGroups = 2;
    other->mDCA[3].mMute = 1;
    filter->Or(*other);
    QCOMPARE(int(filter->mDCA[3].mMute), 1);
    QCOMPARE(int(filter->mMixerConfiguration.mNumberOfMonoAuxes), 4);
    QCOMPARE(int(filter->mMixerConfiguration.mNumberOfMonoGroups), 0);
    filter->Reset();
    QCOMPARE(int(filter->mDCA[3].mMute), 0);
    QCOMPARE(int(filter->mMixerConfiguration.mNumberOfMonoAuxes), 4);
}

void tst_SceneSafeRecallFilterRecords::fittingToAnEqualConfigurationChangesNothing()
{
    auto filter = std::make_unique<cReridOdoSceneSafesOrRecallFilter>();
    filter->mMixerConfiguration.mNumberOfMonoAuxes = 2;
    filter->mInput[5].Mark(sInputSceneSafeRecallFilterBase::AUX_ON + 40); // no aux at that bus
    filter->mMix[50].mNameColour = 1;
    const auto before = std::make_unique<cReridOdoSceneSafesOrRecallFilter>(*filter);
    filter->FitFilterToMixerConfig(filter->mMixerConfiguration);
    QVERIFY(*filter == *before);
}

void tst_SceneSafeRecallFilterRecords::fittingMovesFXSendRecordsMonoFirstThenStereo()
{
    auto filter = std::make_unique<cReridOdoSceneSafesOrRecallFilter>();
    filter->mMixerConfiguration.mNumberOfMonoFXSends = 4;
    filter->mMixerConfiguration.mNumberOfStereoFXSends = 2;
    // Each record carries its own number, plus one, in three flags.
    for (int i = 0; i < 6; ++i)
    {
        filter->mFXSend[i].mNameColour = UBYTE((i + 1) & 1);
        filter->mFXSend[i].mSendSource = UBYTE(((i + 1) >> 1) & 1);
        filter->mFXSend[i].mGain = UBYTE(((i + 1) >> 2) & 1);
    }
    auto identity = [&](int record)
    {
        const sFXSendSceneSafeRecallFilter& send = filter->mFXSend[record];
        return send.mNameColour | send.mSendSource << 1 | send.mGain << 2;
    };
    sMixerConfigurationSettings fitted = filter->mMixerConfiguration;
    fitted.mNumberOfMonoFXSends = 2;
    fitted.mNumberOfStereoFXSends = 3;
    filter->FitFilterToMixerConfig(fitted);
    QCOMPARE(identity(0), 1);
    QCOMPARE(identity(1), 2);
    QCOMPARE(identity(2), 5);
    QCOMPARE(identity(3), 6);
    QCOMPARE(identity(4), 0);
    QCOMPARE(identity(5), 0);
    QVERIFY(filter->mMixerConfiguration == fitted);
}

void tst_SceneSafeRecallFilterRecords::fittingFollowsTheMixKeyNotTheBus()
{
    auto filter = std::make_unique<cReridOdoSceneSafesOrRecallFilter>();
    filter->mMixerConfiguration.mNumberOfMonoGroups = 1;
    sMixerConfigurationSettings fitted;
    fitted.mNumberOfMonoAuxes = 1;
    const int groupBus = filter->mMixerConfiguration.GetBusNumberForMix(MONO_GROUP_CHANNEL, 0);
    QCOMPARE(int(fitted.GetBusNumberForMix(MONO_AUX_CHANNEL, 0)), groupBus);
    filter->mInput[0].Mark(sInputSceneSafeRecallFilterBase::GROUP_ON + groupBus);
    filter->mFXReturn[3].Mark(sInputSceneSafeRecallFilterBase::GROUP_ON + groupBus);
    filter->mMix[groupBus].mNameColour = 1;
    filter->FitFilterToMixerConfig(fitted);
    QVERIFY(!filter->mInput[0].AreAnyFiltersSet());
    QVERIFY(!filter->mFXReturn[3].AreAnyFiltersSet());
    QCOMPARE(int(filter->mMix[groupBus].mNameColour), 0);
}

void tst_SceneSafeRecallFilterRecords::fittingLeavesTheRightBusOfAStereoMixClear()
{
    using sBase = sInputSceneSafeRecallFilterBase;
    auto filter = std::make_unique<cReridOdoSceneSafesOrRecallFilter>();
    filter->mMixerConfiguration.mNumberOfMonoGroups = 1;
    filter->mMixerConfiguration.mNumberOfStereoAuxes = 1;
    filter->mMixerConfiguration.mNumberOfMonoMatrices = 1;
    sMixerConfigurationSettings fitted;
    fitted.mNumberOfStereoAuxes = 1;
    fitted.mNumberOfMonoMatrices = 1;
    const int oldAux = filter->mMixerConfiguration.GetBusNumberForMix(STEREO_AUX_CHANNEL, 0);
    const int newAux = fitted.GetBusNumberForMix(STEREO_AUX_CHANNEL, 0);
    const int oldMatrix = filter->mMixerConfiguration.GetBusNumberForMix(MONO_MATRIX_CHANNEL, 0);
    const int newMatrix = fitted.GetBusNumberForMix(MONO_MATRIX_CHANNEL, 0);
    QVERIFY(oldAux != newAux);
    // Setters write both buses of a stereo mix.
    for (int bus : {oldAux, oldAux + 1})
    {
        filter->mInput[7].Mark(sBase::AUX_ON + bus);
        filter->mInput[7].Mark(sBase::AUX_PAN + bus);
        filter->mMix[bus].mNameColour = 1;
        filter->mMix[bus].mMatrixSendOn[oldMatrix] = 1;
    }
    filter->FitFilterToMixerConfig(fitted);
    QVERIFY(filter->mInput[7].IsSet(sBase::AUX_ON + newAux));
    QVERIFY(filter->mInput[7].IsSet(sBase::AUX_PAN + newAux));
    QVERIFY(!filter->mInput[7].IsSet(sBase::AUX_ON + newAux + 1));
    QVERIFY(!filter->mInput[7].IsSet(sBase::AUX_PAN + newAux + 1));
    QCOMPARE(int(filter->mMix[newAux].mNameColour), 1);
    QCOMPARE(int(filter->mMix[newAux].mMatrixSendOn[newMatrix]), 1);
    QCOMPARE(int(filter->mMix[newAux + 1].mNameColour), 0);
    QCOMPARE(int(filter->mMix[newAux + 1].mMatrixSendOn[newMatrix]), 0);
}

CZ_TEST_GUILESS_MAIN(tst_SceneSafeRecallFilterRecords)
#include "tst_SceneSafeRecallFilterRecords.moc"
