#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"

#include "TestMain.h"

#include <cstring>

// What the rack's filter record says about a whole channel: whether anything
// of it is protected, and whether everything is.
class tst_SceneSafeRecallFilterQueries : public QObject
{
    Q_OBJECT
private slots:
    void newRecordProtectsNothing();
    void stereoImageCountsOnlyForAStereoPair_data();
    void stereoImageCountsOnlyForAStereoPair();
    void mainAssignmentIsNotNeededWithoutMains();
    void inputIsNotAllSafeWhileAMixIsMissingFromTheFilter();
    void fxSendMixRecordNeverCounts();
    void mixIsNotAllSafeWhileAGroupSendToItIsFree();
    void fxSendIsNotAllSafeWhileAGroupSendToItIsFree();
    void matrixIsNotAllSafeWhileAMixSendToItIsFree_data();
    void matrixIsNotAllSafeWhileAMixSendToItIsFree();
    void resetMixDependentSafesKeepsTheOtherFlags();
};

namespace
{
sMixerConfigurationSettings Configuration()
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 2;
    settings.mNumberOfStereoGroups = 1;
    settings.mNumberOfMonoFXSends = 1;
    settings.mNumberOfMonoAuxes = 2;
    settings.mMainMixMode = MAIN_MIX_MODE_LR;
    settings.mMainsStereo = true;
    settings.mNumberOfMonoMatrices = 1;
    settings.mNumberOfPAFL = 1;
    return settings;
}

template <typename tRecord> void SetAll(tRecord& record)
{
    std::memset(static_cast<void*>(&record), 1, sizeof(record));
}

sInputConfigurationSettings Stereo(int pair)
{
    sInputConfigurationSettings settings;
    settings.mIPStereoConfigurationData.mStereo[pair] = 1;
    return settings;
}

// Every flag set, under the given configuration.
cReridOdoSceneSafesOrRecallFilter AllSafe(const sMixerConfigurationSettings& configuration)
{
    cReridOdoSceneSafesOrRecallFilter filter;
    SetAll(filter);
    filter.mMixerConfiguration = configuration;
    return filter;
}
} // namespace

void tst_SceneSafeRecallFilterQueries::newRecordProtectsNothing()
{
    const cReridOdoSceneSafesOrRecallFilter filter;
    QVERIFY(!filter.AreAnyFiltersSet(Configuration(), Stereo(0)));
    cReridOdoSceneSafesOrRecallFilter one;
    one.mMixerConfiguration = Configuration();
    one.mDynamicsProcessors.mFlags[63] = 1;
    QVERIFY(one.AreAnyFiltersSet(Configuration(), Stereo(0)));
}

void tst_SceneSafeRecallFilterQueries::stereoImageCountsOnlyForAStereoPair_data()
{
    QTest::addColumn<bool>("stereo");
    QTest::newRow("mono") << false;
    QTest::newRow("stereo") << true;
}

void tst_SceneSafeRecallFilterQueries::stereoImageCountsOnlyForAStereoPair()
{
    QFETCH(bool, stereo);
    const sMixerConfigurationSettings configuration = Configuration();
    sInputSceneSafeRecallFilter input;
    input.mProcessingFlags[sInputSceneSafeRecallFilter::STEREO_IMAGE] = 1;
    QCOMPARE(input.AreAnyFiltersSet(configuration, configuration, stereo), stereo);

    cReridOdoSceneSafesOrRecallFilter filter = AllSafe(configuration);
    filter.mInput[4].mProcessingFlags[sInputSceneSafeRecallFilter::STEREO_IMAGE] = 0;
    QCOMPARE(filter.GetInputSceneSafeAreAllFiltersSet(4, configuration, stereo ? Stereo(2) : Stereo(0)), !stereo);
}

void tst_SceneSafeRecallFilterQueries::mainAssignmentIsNotNeededWithoutMains()
{
    sMixerConfigurationSettings configuration = Configuration();
    cReridOdoSceneSafesOrRecallFilter filter = AllSafe(configuration);
    filter.mInput[0].mFilters[sInputSceneSafeRecallFilterBase::MAIN_ROUTING] = 0;
    QVERIFY(!filter.GetInputSceneSafeAreAllFiltersSet(0, configuration, Stereo(5)));
    configuration.mMainMixMode = MAIN_MIX_MODE_NONE;
    filter.mMixerConfiguration = configuration;
    QVERIFY(filter.GetInputSceneSafeAreAllFiltersSet(0, configuration, Stereo(5)));
}

void tst_SceneSafeRecallFilterQueries::inputIsNotAllSafeWhileAMixIsMissingFromTheFilter()
{
    sMixerConfigurationSettings current = Configuration();
    const cReridOdoSceneSafesOrRecallFilter filter = AllSafe(Configuration());
    QVERIFY(filter.GetInputSceneSafeAreAllFiltersSet(9, current, Stereo(0)));
    current.mNumberOfMonoAuxes = 3;
    QVERIFY(!filter.GetInputSceneSafeAreAllFiltersSet(9, current, Stereo(0)));
}

void tst_SceneSafeRecallFilterQueries::fxSendMixRecordNeverCounts()
{
    const sMixerConfigurationSettings configuration = Configuration();
    sMixSceneSafeRecallFilter mix;
    SetAll(mix);
    QVERIFY(!mix.AreAnyFiltersSet(sChannelStripKey(MONO_FX_SEND_CHANNEL, 0), configuration, configuration));
    QVERIFY(mix.AreAnyFiltersSet(sChannelStripKey(MONO_AUX_CHANNEL, 0), configuration, configuration));
}

// A group's send to an aux lives in the group's mix record: the aux counts as
// all safe only when that send is safe too.
void tst_SceneSafeRecallFilterQueries::mixIsNotAllSafeWhileAGroupSendToItIsFree()
{
    const sMixerConfigurationSettings configuration = Configuration();
    const sChannelStripKey aux(MONO_AUX_CHANNEL, 1);
    const UBYTE auxBus = configuration.GetBusNumberForMix(aux);
    const UBYTE groupBus = configuration.GetBusNumberForMix(MONO_GROUP_CHANNEL, 1);
    cReridOdoSceneSafesOrRecallFilter filter = AllSafe(configuration);
    QVERIFY(filter.GetMixSceneSafeAreAllFiltersSet(auxBus, configuration, Stereo(0)));
    filter.mMix[groupBus].mSendOn[auxBus] = 0;
    QVERIFY(!filter.GetMixSceneSafeAreAllFiltersSet(auxBus, configuration, Stereo(0)));
    // A matrix send of another mix to the aux means nothing.
    filter = AllSafe(configuration);
    filter.mMix[groupBus].mMatrixSendOn[auxBus] = 0;
    QVERIFY(filter.GetMixSceneSafeAreAllFiltersSet(auxBus, configuration, Stereo(0)));
}

void tst_SceneSafeRecallFilterQueries::fxSendIsNotAllSafeWhileAGroupSendToItIsFree()
{
    const sMixerConfigurationSettings configuration = Configuration();
    const UBYTE fxBus = configuration.GetBusNumberForMix(MONO_FX_SEND_CHANNEL, 0);
    const UBYTE groupBus = configuration.GetBusNumberForMix(STEREO_GROUP_CHANNEL, 0);
    cReridOdoSceneSafesOrRecallFilter filter = AllSafe(configuration);
    QVERIFY(filter.GetFXSendSceneSafeAreAllFiltersSet(0, configuration, Stereo(0)));
    filter.mMix[groupBus].mSendLevel[fxBus] = 0;
    QVERIFY(!filter.GetFXSendSceneSafeAreAllFiltersSet(0, configuration, Stereo(0)));
}

void tst_SceneSafeRecallFilterQueries::matrixIsNotAllSafeWhileAMixSendToItIsFree_data()
{
    QTest::addColumn<int>("sourceType");
    QTest::newRow("aux") << int(MONO_AUX_CHANNEL);
    QTest::newRow("group") << int(MONO_GROUP_CHANNEL);
}

// A mix's send to a matrix lives in the mix's own record, asked as the source
// it is, not as the matrix queried.
void tst_SceneSafeRecallFilterQueries::matrixIsNotAllSafeWhileAMixSendToItIsFree()
{
    QFETCH(int, sourceType);
    const sMixerConfigurationSettings configuration = Configuration();
    const UBYTE matrixBus = configuration.GetBusNumberForMix(MONO_MATRIX_CHANNEL, 0);
    const UBYTE sourceBus = configuration.GetBusNumberForMix(eChannelStripType(sourceType), 1);
    cReridOdoSceneSafesOrRecallFilter filter = AllSafe(configuration);
    QVERIFY(filter.GetMixSceneSafeAreAllFiltersSet(matrixBus, configuration, Stereo(0)));
    filter.mMix[sourceBus].mMatrixSendLevel[matrixBus] = 0;
    QVERIFY(!filter.GetMixSceneSafeAreAllFiltersSet(matrixBus, configuration, Stereo(0)));
}

void tst_SceneSafeRecallFilterQueries::resetMixDependentSafesKeepsTheOtherFlags()
{
    sInputSceneSafeRecallFilterBase input;
    std::fill(input.mFilters, input.mFilters + sInputSceneSafeRecallFilterBase::SIZE, UBYTE(1));
    input.ResetMixDependentSafes();
    int set = 0;
    for (UBYTE flag : input.mFilters)
    {
        set += flag;
    }
    QCOMPARE(set, sInputSceneSafeRecallFilterBase::SIZE - 448);
    QVERIFY(input.IsSet(sInputSceneSafeRecallFilterBase::MUTE));
    QVERIFY(input.IsSet(sInputSceneSafeRecallFilterBase::DCA));
    QVERIFY(!input.IsSet(sInputSceneSafeRecallFilterBase::MATRIX_PAN + 63));
}

CZ_TEST_GUILESS_MAIN(tst_SceneSafeRecallFilterQueries)
#include "tst_SceneSafeRecallFilterQueries.moc"
