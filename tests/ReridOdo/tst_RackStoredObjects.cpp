#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/MeterLevelTodBConvertLookup.h"
#include "ReridOdo/Core/MeteringSourcesGlobal.h"
#include "ReridOdo/Core/USBManager.h"
#include "ReridOdo/Core/WordClockBNCController.h"
#include "TVNet/Core/RegistryRouter.h"

#include "FakeBoardDevice.h"
#include "RouterFixture.h"
#include "TestMain.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

namespace
{
// Writes raw bytes into a live image at an offset from a block position, as a
// stored value from an earlier program run would be.
void Poke(void* position, int offset, const void* bytes, size_t length)
{
    std::memcpy(static_cast<char*>(position) + offset, bytes, length);
}
} // namespace

class tst_RackStoredObjects : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lookupMatchesKnownLevels_data();
    void lookupMatchesKnownLevels();
    void lookupRisesMonotonically();
    void meterReadingDropsLowBitAndRefusesOutOfRange();

    void meterPointsDefaultOnFreshImage();
    void retiredInputMeterPointIsReplaced();
    void meterPointsSurviveRestart();

    void bncDirectionDefaultsToOneAndDrivesInversePin();
    void bncStoredDirectionSurvivesRestart();

private:
    static constexpr UBYTE BNC_PIN = 69;
    static constexpr long long IMAGE_SIZE = 4096;

    void OpenImage();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
};

void tst_RackStoredObjects::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture(true));
    OpenImage();
}

void tst_RackStoredObjects::cleanup()
{
    mStorage.reset();
    mRouter.reset();
    mDir.reset();
}

// Unaligned, so each object's fields lie at the offsets its block lists.
void tst_RackStoredObjects::OpenImage()
{
    mStorage.reset();
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false));
}

void tst_RackStoredObjects::lookupMatchesKnownLevels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("level");

    QTest::newRow("silence") << 0 << -32767;
    QTest::newRow("first fixed") << 1 << -21551;
    QTest::newRow("last fixed") << 62 << -12397;
    QTest::newRow("-6 dB region") << 1000 << -6222;
    QTest::newRow("quarter scale") << 4096 << -3067;
    QTest::newRow("half scale") << 8192 << -1531;
    QTest::newRow("full scale") << 16383 << 14;
}

void tst_RackStoredObjects::lookupMatchesKnownLevels()
{
    QFETCH(int, index);
    QFETCH(int, level);
    cMeterLevelTodBConvertLookup lookup;
    QCOMPARE(int(lookup.GetEntry(index)), level);
}

void tst_RackStoredObjects::lookupRisesMonotonically()
{
    cMeterLevelTodBConvertLookup lookup;
    for (int i = 1; i < cMeterLevelTodBConvertLookup::NUMBER_OF_ENTRIES; ++i)
    {
        if (lookup.GetEntry(i) < lookup.GetEntry(i - 1))
        {
            QFAIL(qPrintable(QString("entry %1 falls below entry %2").arg(i).arg(i - 1)));
        }
    }
}

void tst_RackStoredObjects::meterReadingDropsLowBitAndRefusesOutOfRange()
{
    cMeterLevelTodBConvertLookup lookup;
    QCOMPARE(lookup.GetdBFromMeter(2001), lookup.GetEntry(1000));
    QCOMPARE(lookup.GetdBFromMeter(0x7FFF), SWORD(14));
    QCOMPARE(lookup.GetdBFromMeter(0x8000), SWORD(0));
    QCOMPARE(lookup.GetEntry(cMeterLevelTodBConvertLookup::NUMBER_OF_ENTRIES), SWORD(0));
}

void tst_RackStoredObjects::meterPointsDefaultOnFreshImage()
{
    cMeteringSourcesGlobal global(*mStorage);
    QCOMPARE(global.GetMeterPoint(0), cMeteringSourcesGlobal::DEFAULT_INPUT_METER_POINT);
    QCOMPARE(global.GetMeterPoint(1), cMeteringSourcesGlobal::DEFAULT_MIX_METER_POINT);
    QCOMPARE(global.GetMeterPoint(2), cMeteringSourcesGlobal::DEFAULT_AUTO_MIC_MIXER_METER_POINT);
    QCOMPARE(global.GetMeterPoint(3), ULONG(0));
}

void tst_RackStoredObjects::retiredInputMeterPointIsReplaced()
{
    void* position = mStorage->GetAllocationPosition();
    {
        cMeteringSourcesGlobal global(*mStorage);
    }
    const ULONG retired = 1;
    Poke(position, 2, &retired, sizeof(retired));
    OpenImage();
    cMeteringSourcesGlobal global(*mStorage);
    QCOMPARE(global.GetMeterPoint(0), ULONG(2));
}

void tst_RackStoredObjects::meterPointsSurviveRestart()
{
    void* position = mStorage->GetAllocationPosition();
    {
        cMeteringSourcesGlobal global(*mStorage);
    }
    const ULONG mixPoint = 9;
    Poke(position, 6, &mixPoint, sizeof(mixPoint));
    OpenImage();
    cMeteringSourcesGlobal global(*mStorage);
    QCOMPARE(global.GetMeterPoint(1), mixPoint);
    QCOMPARE(global.GetMeterPoint(0), cMeteringSourcesGlobal::DEFAULT_INPUT_METER_POINT);
}

void tst_RackStoredObjects::bncDirectionDefaultsToOneAndDrivesInversePin()
{
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    manager.SetDevice(&device);
    cWordClockBNCController controller(manager, "ReridOdo Word Clock BNC controller", BNC_PIN, *mStorage);
    QVERIFY(controller.GetDirection());
    QCOMPARE(device.data(), PinCommand(BNC_PIN, false));
    QVERIFY(gRegistryRouter->FindLocalObject("ReridOdo Word Clock BNC controller"));
}

void tst_RackStoredObjects::bncStoredDirectionSurvivesRestart()
{
    void* position = mStorage->GetAllocationPosition();
    cUSBManager manager("/dev/tv_mix_rack", "Zezudor 3.4");
    {
        cWordClockBNCController controller(manager, "ReridOdo Word Clock BNC controller", BNC_PIN, *mStorage);
    }
    const UBYTE input = 0;
    Poke(position, 2, &input, sizeof(input));
    OpenImage();
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    manager.SetDevice(&device);
    cWordClockBNCController controller(manager, "ReridOdo Word Clock BNC controller", BNC_PIN, *mStorage);
    QVERIFY(!controller.GetDirection());
    QCOMPARE(device.data(), PinCommand(BNC_PIN, true));
}

CZ_TEST_GUILESS_MAIN(tst_RackStoredObjects)
#include "tst_RackStoredObjects.moc"
