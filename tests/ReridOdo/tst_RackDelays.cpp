#include "ReridOdo/Core/Delay.h"
#include "ReridOdo/Core/DelayIntermediate.h"
#include "ReridOdo/Core/DelaySettings.h"
#include "ReridOdo/Core/InputChannel.h"
#include "ReridOdo/Core/InputDelayDriver.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/SystemBuilder.h"

#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
} // namespace

// The delays as the rack core builds and links them.
class tst_RackDelays : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyInputHasItsDelayOnItsOwnLine();
    void stereoProxyReachesBothDelaysOfThePair();
    void monoProxyTellsANewViewTheDelaysAmount();

private:
    cAudioCoreRX& Core() { return *mRack->mCore; }
    cDelay& InputDelay(int input) { return *Core().GetInputChannel(input)->GetDelayDriver()->GetDelay(); }
    void CompleteLinks();
    // The delay unit's writes since the last call, as "line=amount".
    QStringList Written();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    int mRead = 0;
};

void tst_RackDelays::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    CompleteLinks();
    mRead = Core().GetFDSPDriver()->GetCommandBuffer(FPGA_DELAY_UNIT).GetWriteIndex();
}

void tst_RackDelays::cleanup()
{
    mRack.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_RackDelays::CompleteLinks()
{
    for (int tick = 0; tick < 100000 && gSystemBuilder->GetQueued() > 0; ++tick)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    QCOMPARE(int(gSystemBuilder->GetQueued()), 0);
    mRouter->DeliverPending();
}

QStringList tst_RackDelays::Written()
{
    QStringList writes;
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = Core().GetFDSPDriver()->GetCommandBuffer(FPGA_DELAY_UNIT);
    for (int i = mRead; i != buffer.GetWriteIndex(); i = (i + 1) % buffer.GetCapacity())
    {
        writes.append(
            QString("%1=%2").arg(buffer.GetEntry(UWORD(i)).mAddress).arg(buffer.GetEntry(UWORD(i)).mWords[0]));
    }
    mRead = buffer.GetWriteIndex();
    return writes;
}

void tst_RackDelays::everyInputHasItsDelayOnItsOwnLine()
{
    QVERIFY(gRegistryRouter->FindLocalObject("Delay Settings"));
    for (int input : {0, 3, 127})
    {
        const QString name = QString("Delay, Input Channel %1").arg(input + 1, 2, 10, QChar('0'));
        QCOMPARE(QString(InputDelay(input).GetName()), name);
        QCOMPARE(int(Core().GetInputChannel(input)->GetDelayDriver()->GetLine()), input);
    }
    // The stored amounts go out on the second tick after start.
    InputDelay(3).ActionTick();
    InputDelay(3).ActionTick();
    QCOMPARE(Written(), QStringList{"3=0"});
}

void tst_RackDelays::stereoProxyReachesBothDelaysOfThePair()
{
    sIPStereoConfigurationData stereo;
    stereo.mStereo[2] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    CompleteLinks();
    cNetObject* proxy = gRegistryRouter->FindLocalObject("Delay, Input Channel 05 - Intermediate");
    QVERIFY(proxy);
    QVERIFY(!gRegistryRouter->FindLocalObject("Delay, Input Channel 06 - Intermediate"));
    cMessageRecorder view("View");
    view.Send(*proxy, cDelay::AMOUNT_PARAMETER, Word(480));
    mRouter->DeliverPending();
    QCOMPARE(int(InputDelay(4).GetDelay()), 480);
    QCOMPARE(int(InputDelay(5).GetDelay()), 480);
    Written();
    for (int tick = 0; tick < 2; ++tick)
    {
        InputDelay(4).ActionTick();
        InputDelay(5).ActionTick();
    }
    QCOMPARE(Written(), (QStringList{"4=480", "5=480"}));
}

void tst_RackDelays::monoProxyTellsANewViewTheDelaysAmount()
{
    cMessageRecorder view("View");
    view.Send(InputDelay(9), cDelay::AMOUNT_PARAMETER, Word(960));
    mRouter->DeliverPending();
    cNetObject* proxy = gRegistryRouter->FindLocalObject("Delay, Input Channel 10 - Intermediate");
    QVERIFY(proxy);
    cMessageRecorder late("Late");
    late.Subscribe(*proxy, cDelay::AMOUNT_PARAMETER);
    mRouter->DeliverPending();
    QCOMPARE(late.Received(cDelay::AMOUNT_PARAMETER), QVector<QByteArray>{Word(960)});
}

CZ_TEST_GUILESS_MAIN(tst_RackDelays)
#include "tst_RackDelays.moc"
