#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/RegistryRouter.h"

#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr UWORD RTA_METER_DATA = 0x1012;
constexpr UWORD RTA_SONOGRAM_DATA = 0x1013;
} // namespace

// The rack as built by its audio core: meters and RTA records reach a
// subscriber on every registry tick once metering is switched on.
class tst_RackMetering : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void subscriberGetsBlocksAndRTARecordsEveryTick();

private:
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
};

void tst_RackMetering::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture(true));
    mRack.reset(new cAudioCoreFixture(mDir->filePath("sram.bin")));
    mRouter->DeliverPending();
}

void tst_RackMetering::cleanup()
{
    mRack.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_RackMetering::subscriberGetsBlocksAndRTARecordsEveryTick()
{
    cNetObject* metering = gRegistryRouter->FindLocalObject("Metering Sources");
    cNetObject* rta = gRegistryRouter->FindLocalObject("RTA Control Manager");
    QVERIFY(metering);
    QVERIFY(rta);
    cMessageRecorder view("Meter View");
    for (UWORD method = 0x1001; method <= 0x1007; ++method)
    {
        view.Subscribe(*metering, method, false);
    }
    view.Subscribe(*rta, RTA_METER_DATA, false);
    view.Subscribe(*rta, RTA_SONOGRAM_DATA, false);
    mRouter->DeliverPending();

    gRegistryRouter->RegistryTick();
    mRouter->DeliverPending();
    QVERIFY(view.Received(0x1001).isEmpty());
    QVERIFY(view.Received(RTA_METER_DATA).isEmpty());

    view.Send(*metering, 0x1000, QByteArray(1, '\x01'));
    mRouter->DeliverPending();
    constexpr int TICKS = 3;
    for (int tick = 0; tick < TICKS; ++tick)
    {
        gRegistryRouter->RegistryTick();
        mRouter->DeliverPending();
    }
    const int lengths[] = {1280, 1024, 1152, 640, 1280, 1024, 128};
    for (UWORD method = 0x1001; method <= 0x1007; ++method)
    {
        const QVector<QByteArray> blocks = view.Received(method);
        QCOMPARE(blocks.size(), TICKS);
        QCOMPARE(blocks.last().size(), lengths[method - 0x1001]);
        QCOMPARE(blocks.last().left(2), QByteArray::fromHex("8001"));
    }
    const QVector<QByteArray> records = view.Received(RTA_METER_DATA);
    QCOMPARE(records.size(), TICKS);
    QCOMPARE(records.last().size(), 747);
    const QVector<QByteArray> sonograms = view.Received(RTA_SONOGRAM_DATA);
    QCOMPARE(sonograms.size(), TICKS);
    QCOMPARE(sonograms.last().size(), 249);
    // Both analysers start with a channel change, so these frames are blank:
    // floor levels, no dominant band, each sonogram frame a restart.
    QCOMPARE(UBYTE(records.last()[5 + 367]), UBYTE(255));
    QCOMPARE(UBYTE(sonograms.last()[1 + 123]), UBYTE(1));
    QCOMPARE(UBYTE(sonograms.last()[125 + 123]), UBYTE(1));
}

CZ_TEST_GUILESS_MAIN(tst_RackMetering)
#include "tst_RackMetering.moc"
