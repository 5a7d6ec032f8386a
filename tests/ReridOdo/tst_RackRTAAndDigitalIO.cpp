#include "QZTCommon/ReridOdo/ReridOdoScene.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/EX32DigitalOutput.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/RTAControlDriver.h"
#include "ReridOdo/Core/RTAControlNetObject.h"
#include "ReridOdo/Core/SceneSafeManager.h"
#include "TVNet/Core/RegistryRouter.h"

#include "AudioCoreFixture.h"
#include "RouterFixture.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr int RACK_LINK_DIGITAL_OUTPUT_PAIRS = 32;
constexpr int RTA_FILTER_BYTE = 48;
constexpr int RACK_LINK_DIGITAL_OUTPUTS_FILTER_BYTE = 26;

cEX32DigitalOutput* RackLinkDigitalOutput(int pair)
{
    char name[64];
    snprintf(name, sizeof(name), "ReridOdo QSnake Digital Output, Number %02d", pair + 1);
    return dynamic_cast<cEX32DigitalOutput*>(gRegistryRouter->FindLocalObject(name));
}
} // namespace

// The audio core's part in the RTA control and the digital outputs: what it
// hands them at creation and when filters or configurations change.
class tst_RackRTAAndDigitalIO : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rtaPatchesTheCoresChannelMapper();
    void otherFilterReachesRTAAndRackLinkDigitalOutputs_data();
    void otherFilterReachesRTAAndRackLinkDigitalOutputs();
    void configurationChangesForgetTheSelectedChannel();

private:
    cRTAControlNetObject* RTA() const { return mRack->mCore->GetRTAControl()->GetRTAControlNetObject(); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
};

void tst_RackRTAAndDigitalIO::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture(true));
    mRack.reset(new cAudioCoreFixture(mDir->filePath("sram.bin"), 4 << 20));
}

void tst_RackRTAAndDigitalIO::cleanup()
{
    mRack.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_RackRTAAndDigitalIO::rtaPatchesTheCoresChannelMapper()
{
    QCOMPARE(gRegistryRouter->FindLocalObject("RTA Control Manager"), static_cast<cNetObject*>(RTA()));
    QVERIFY(mRack->mCore->GetRTAControl()->GetRTAMeterDataProcessor());
    // A fresh image locks analyser 1 to the stereo main.
    QCOMPARE(mRack->mCore->GetChannelMapper()->GetRTAInputSource(4), sAudioSource(SOURCE_MAIN_OUT, 0));
    QCOMPARE(mRack->mCore->GetChannelMapper()->GetRTAInputSource(12), sAudioSource(SOURCE_MAIN_OUT, 1));
}

void tst_RackRTAAndDigitalIO::otherFilterReachesRTAAndRackLinkDigitalOutputs_data()
{
    QTest::addColumn<bool>("safe");
    QTest::newRow("safe") << true;
    QTest::newRow("not safe") << false;
}

void tst_RackRTAAndDigitalIO::otherFilterReachesRTAAndRackLinkDigitalOutputs()
{
    QFETCH(bool, safe);
    cReridOdoSceneSafesOrRecallFilter filter;
    filter.mOther.mFlags[RTA_FILTER_BYTE] = safe ? 1 : 0;
    filter.mOther.mFlags[RACK_LINK_DIGITAL_OUTPUTS_FILTER_BYTE] = safe ? 1 : 0;
    // A fresh image's safes keep the RTA; clear them so that the filter decides.
    cTVNetMessage clearedOther;
    cReridOdoScene::CreateFilterPartMessage(cReridOdoSceneSafesOrRecallFilter(), 6, clearedOther);
    clearedOther.mConnectionId = 0xFFFF;
    clearedOther.mSource = 0xFFFF;
    clearedOther.mMethod = cSceneSafeManager::OTHER_SECTION;
    mRack->mCore->GetSceneSafeManager()->EntrypointMessage(clearedOther);
    mRack->mCore->SetRecallFilters(filter, 0);
    QCOMPARE(RTA()->GetRecallFilter(), safe);
    for (int pair = 0; pair < RACK_LINK_DIGITAL_OUTPUT_PAIRS; ++pair)
    {
        QVERIFY(RackLinkDigitalOutput(pair));
        QCOMPARE(RackLinkDigitalOutput(pair)->GetRecallFilter(), safe);
    }
}

void tst_RackRTAAndDigitalIO::configurationChangesForgetTheSelectedChannel()
{
    RTA()->SetLastSel(0, MONO_GROUP_CHANNEL, 3);
    QCOMPARE(RTA()->GetCurrentChannel(0), sChannelStripKey(MONO_GROUP_CHANNEL, 3));
    sMixerConfigurationSettings old = mRack->mIdentification->GetMixerConfiguration();
    sMixerConfigurationSettings settings = old;
    settings.mNumberOfMonoGroups = 2;
    QVERIFY(mRack->mIdentification->SetMixerConfiguration(settings));
    mRack->mCore->NewMixerConfiguration(&old);
    QCOMPARE(RTA()->GetLastChannel(0), sChannelStripKey());
    QCOMPARE(RTA()->GetCurrentChannel(0), sChannelStripKey());

    RTA()->SetLastSel(0, INPUT_CHANNEL, 7);
    sIPStereoConfigurationData oldStereo;
    mRack->mCore->NewInputStereoConfiguration(&oldStereo);
    QCOMPARE(RTA()->GetCurrentChannel(0), sChannelStripKey());
}

CZ_TEST_GUILESS_MAIN(tst_RackRTAAndDigitalIO)
#include "tst_RackRTAAndDigitalIO.moc"
