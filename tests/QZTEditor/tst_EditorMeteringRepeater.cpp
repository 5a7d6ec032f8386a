#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ApplicationReridodoInterface.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTEditor/EditorMeteringRepeater.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
using cRepeater = cEditorMeteringRepeater;

class cQuietApplication : public cApplicationReridodoInterface
{
public:
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void ReridOdoInitialEnquiryComplete() override {}
    void ReridOdoConnectionTimeout(cReridOdoDiscoveryObjectBase*) override {}
    void ReridOdoVersionMissmatch(cReridOdoDiscoveryObjectBase*) override {}
    void ReridOdoUnitTypeInvalid(cReridOdoDiscoveryObjectBase*) override {}
};

// The configuration of the worked example: the first bus after the mains is
// 4 + 8 + 12 + 2 x (2 + 0 + 4) + 2 = 38.
sMixerConfigurationSettings ExampleConfiguration()
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 4;
    settings.mNumberOfStereoGroups = 2;
    settings.mNumberOfMonoFXSends = 8;
    settings.mNumberOfMonoAuxes = 12;
    settings.mNumberOfStereoAuxes = 4;
    settings.mMainMixMode = MAIN_MIX_MODE_LR;
    settings.mMainsStereo = true;
    settings.mNumberOfPAFL = 2;
    return settings;
}

cTVNetMessage PAFLNumberMessage(UBYTE number)
{
    cTVNetMessage message(1);
    message.mMethod = cRepeater::P_PAFL_NUMBER;
    message.SetDataBufferUBYTE(number, 0);
    return message;
}
} // namespace

Q_DECLARE_METATYPE(cMeteringRepeaterBase::ePAFLMeterSource)

class tst_EditorMeteringRepeater : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paflNumberChoosesTheMeterBlockAndIndexes_data();
    void paflNumberChoosesTheMeterBlockAndIndexes();
    void newMixerConfigurationMovesTheMixIndexes();
    void shortPAFLNumberMessageIsDropped();
    void withoutRackDiscoveryTheMixPAFLHasNoMeters();
    void freshImageTakesTheDefaultsAndKeepsChangesAcrossRestarts();
    void damagedSentinelLoadsTheDefaults();

private:
    void ReceiveMixerConfiguration(const sMixerConfigurationSettings& settings);
    std::unique_ptr<cRepeater> MakeRepeater();

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<QTemporaryDir> mDirectory;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cQuietApplication mApplication;
};

void tst_EditorMeteringRepeater::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(mDirectory->isValid());
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDirectory->filePath("image"), 4096, true, true);
}

void tst_EditorMeteringRepeater::cleanup()
{
    cDiscovery::DeleteInstance();
    mStorage.reset();
    mDirectory.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_EditorMeteringRepeater::ReceiveMixerConfiguration(const sMixerConfigurationSettings& settings)
{
    if (cDiscovery::Instance()->GetReridOdoDiscoveryObject() == nullptr)
    {
        cDiscovery::Instance()->Connect("", &mApplication, true);
    }
    cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    settings.PackTVNetMessage(message, 0);
    message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    cDiscovery::Instance()->GetReridOdoDiscoveryObject()->EntrypointMessage(message);
    QCOMPARE(cDiscovery::Instance()->GetReridOdoDiscoveryObject()->GetMixerConfiguration(), settings);
}

std::unique_ptr<cRepeater> tst_EditorMeteringRepeater::MakeRepeater()
{
    return std::make_unique<cRepeater>("Metering Repeater", *mStorage);
}

void tst_EditorMeteringRepeater::paflNumberChoosesTheMeterBlockAndIndexes_data()
{
    QTest::addColumn<int>("pafl");
    QTest::addColumn<cMeteringRepeaterBase::ePAFLMeterSource>("source");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("errors");

    QTest::newRow("PAFL 0, monitor block") << 0 << cRepeater::PMS_MONITOR_DSP << 0 << 1 << 0;
    QTest::newRow("PAFL 1, monitor block") << 1 << cRepeater::PMS_MONITOR_DSP << 16 << 17 << 0;
    QTest::newRow("PAFL 2 after the 38 buses") << 2 << cRepeater::PMS_MIX << 42 << 43 << 0;
    QTest::newRow("PAFL 12, last pair of the block") << 12 << cRepeater::PMS_MIX << 62 << 63 << 0;
    // 38 + 26 = 64: one past the 64 mix meters.
    QTest::newRow("PAFL 13 leaves the block") << 13 << cRepeater::PMS_NONE << 0 << 0 << 1;
    // 38 + 256 wraps to 38 in a byte: a mono group's meter, not a PAFL's.
    QTest::newRow("PAFL 128 would wrap") << 128 << cRepeater::PMS_NONE << 0 << 0 << 1;
    QTest::newRow("PAFL 255") << 255 << cRepeater::PMS_NONE << 0 << 0 << 1;
}

void tst_EditorMeteringRepeater::paflNumberChoosesTheMeterBlockAndIndexes()
{
    QFETCH(int, pafl);
    QFETCH(cMeteringRepeaterBase::ePAFLMeterSource, source);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, errors);

    ReceiveMixerConfiguration(ExampleConfiguration());
    const std::unique_ptr<cRepeater> repeater = MakeRepeater();
    cTVNetMessage message = PAFLNumberMessage(UBYTE(pafl));
    repeater->EntrypointMessage(message);

    QCOMPARE(repeater->GetPAFLNumber(), UBYTE(pafl));
    QCOMPARE(repeater->GetPAFLMeterSource(), source);
    QCOMPARE(int(repeater->GetPAFLLeftMeterIndex()), left);
    QCOMPARE(int(repeater->GetPAFLRightMeterIndex()), right);
    QCOMPARE(mTraces->CountErrors("outside the meter block"), errors);
}

void tst_EditorMeteringRepeater::newMixerConfigurationMovesTheMixIndexes()
{
    ReceiveMixerConfiguration(ExampleConfiguration());
    const std::unique_ptr<cRepeater> repeater = MakeRepeater();
    repeater->SetPAFLNumber(2);
    repeater->SetPAFLNumber(1);
    QCOMPARE(repeater->GetPAFLMeterSource(), cRepeater::PMS_MONITOR_DSP);

    // The monitor PAFLs do not depend on the buses.
    sMixerConfigurationSettings fewer = ExampleConfiguration();
    fewer.mNumberOfMonoAuxes = 2;
    ReceiveMixerConfiguration(fewer);
    repeater->NewMixerConfiguration();
    QCOMPARE(repeater->GetPAFLLeftMeterIndex(), UBYTE(16));

    // 28 buses before the PAFLs, so PAFL 3 reads 34 and 35.
    repeater->SetPAFLNumber(3);
    QCOMPARE(repeater->GetPAFLMeterSource(), cRepeater::PMS_MIX);
    QCOMPARE(repeater->GetPAFLLeftMeterIndex(), UBYTE(34));
    QCOMPARE(repeater->GetPAFLRightMeterIndex(), UBYTE(35));

    // Growing the buses pushes PAFL 3 to 38 + 6 = 44.
    ReceiveMixerConfiguration(ExampleConfiguration());
    repeater->AssignPAFLPeakMeteringIndexes();
    QCOMPARE(repeater->GetPAFLLeftMeterIndex(), UBYTE(44));
    QCOMPARE(repeater->GetPAFLRightMeterIndex(), UBYTE(45));
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_EditorMeteringRepeater::shortPAFLNumberMessageIsDropped()
{
    ReceiveMixerConfiguration(ExampleConfiguration());
    const std::unique_ptr<cRepeater> repeater = MakeRepeater();
    repeater->SetPAFLNumber(2);
    cTVNetMessage empty(0);
    empty.mMethod = cRepeater::P_PAFL_NUMBER;
    repeater->EntrypointMessage(empty);
    QCOMPARE(mTraces->CountErrors("PAFL number message too short"), 1);
    QCOMPARE(repeater->GetPAFLNumber(), UBYTE(2));
    QCOMPARE(repeater->GetPAFLLeftMeterIndex(), UBYTE(42));
}

void tst_EditorMeteringRepeater::withoutRackDiscoveryTheMixPAFLHasNoMeters()
{
    const std::unique_ptr<cRepeater> repeater = MakeRepeater();
    repeater->SetPAFLNumber(1);
    QCOMPARE(repeater->GetPAFLMeterSource(), cRepeater::PMS_MONITOR_DSP);
    repeater->SetPAFLNumber(2);
    QCOMPARE(repeater->GetPAFLMeterSource(), cRepeater::PMS_NONE);
    QCOMPARE(mTraces->CountErrors("No mix rack discovery object"), 1);
}

void tst_EditorMeteringRepeater::freshImageTakesTheDefaultsAndKeepsChangesAcrossRestarts()
{
    void* start = mStorage->GetAllocationPosition();
    {
        const std::unique_ptr<cRepeater> repeater = MakeRepeater();
        QCOMPARE(repeater->GetAttackStep(), SWORD(10240));
        QCOMPARE(repeater->GetReleaseStep(), SWORD(-384));
        QCOMPARE(repeater->GetPeakHoldTime(), UWORD(25));
        const UWORD* words = static_cast<const UWORD*>(start);
        QCOMPARE(words[0], cRepeater::START_SENTINEL);
        // Five 2-byte blocks, each on its own 8-byte place in an aligned image.
        QCOMPARE(words[16], cRepeater::END_SENTINEL);
        // A later peak hold stored by the ballistics lands in the image.
        const_cast<UWORD*>(words)[12] = 50;
    }
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDirectory->filePath("image"), 4096, false, true);
    const std::unique_ptr<cRepeater> restarted = MakeRepeater();
    QCOMPARE(restarted->GetPeakHoldTime(), UWORD(50));
    QCOMPARE(restarted->GetAttackStep(), SWORD(10240));
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_EditorMeteringRepeater::damagedSentinelLoadsTheDefaults()
{
    UWORD* words = static_cast<UWORD*>(mStorage->GetAllocationPosition());
    {
        const std::unique_ptr<cRepeater> repeater = MakeRepeater();
    }
    words[12] = 3;
    words[16] = 0x1234;
    mStorage->SetAllocationPosition(words);
    const std::unique_ptr<cRepeater> repeater = MakeRepeater();
    QCOMPARE(repeater->GetPeakHoldTime(), UWORD(25));
    QCOMPARE(words[16], cRepeater::END_SENTINEL);
    QCOMPARE(mTraces->Errors().size(), 0);
}

CZ_TEST_GUILESS_MAIN(tst_EditorMeteringRepeater)
#include "tst_EditorMeteringRepeater.moc"
