#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/QSnakeDeviceManager.h"
#include "QZTCommon/QSnakeDriverBase.h"
#include "ReridOdo/Core/AnalogueInput.h"
#include "ReridOdo/Core/EX32DigitalInput.h"
#include "ReridOdo/Core/EX32DigitalOutput.h"
#include "Surface/Core/SurfaceChannelMapper.h"
#include "Surface/Core/SurfaceQSnakeAnalogueInputDriver.h"
#include "Surface/Core/SurfaceQSnakeDigitalInputDriver.h"
#include "Surface/Core/SurfaceQSnakeDigitalOutputDriver.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

class tst_SurfaceQSnakeDrivers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyChannelIsItsOwnLinkPort();
    void slotTrimsFollowOnInThePortBTable_data();
    void slotTrimsFollowOnInThePortBTable();
    void muteWritesOffOnlyOnAnalogueInputs();
    void deviceChangeRecomputesTrims();
    void digitalPairsAreLinkPairs();
    void lookupsOutOfRangeAreTraced();

private:
    static constexpr long long IMAGE_SIZE = 1 << 20;
    static constexpr GAIN GAIN_55_5_DB = 0x3780;

    std::unique_ptr<cSurfaceQSnakeAnalogueInputDriver> CreateAnalogue(UWORD count, bool ioPort, UBYTE slot);
    void SetDevice(UBYTE port, bool analogue, bool assisted, bool deluxe);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceChannelMapper> mMapper;
    std::unique_ptr<cQSnakeDriverBase> mLink;
    std::unique_ptr<cQSnakeDeviceManager> mDevices;
};

void tst_SurfaceQSnakeDrivers::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mTraces.reset(new cTraceCapture());
    mRouter.reset(new cRouterFixture());
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    mMapper.reset(new cSurfaceChannelMapper(*mStorage));
    mLink.reset(new cQSnakeDriverBase("Test Surface QSnake Link"));
    mDevices.reset(new cQSnakeDeviceManager(mLink.get(), true, 0, nullptr, false));
    mLink->SetQSnakeDeviceManager(mDevices.get());
}

void tst_SurfaceQSnakeDrivers::cleanup()
{
    mDevices.reset();
    mLink.reset();
    mMapper.reset();
    mStorage.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

std::unique_ptr<cSurfaceQSnakeAnalogueInputDriver> tst_SurfaceQSnakeDrivers::CreateAnalogue(UWORD count, bool ioPort,
                                                                                            UBYTE slot)
{
    return std::make_unique<cSurfaceQSnakeAnalogueInputDriver>(
        mLink.get(), *mStorage, mMapper.get(), "Surface Link Analogue Input, Number %02d", count, ioPort, slot);
}

void tst_SurfaceQSnakeDrivers::SetDevice(UBYTE port, bool analogue, bool assisted, bool deluxe)
{
    cQSnakeDeviceManager::sPortDevice device;
    device.mAnalogueInput = analogue;
    device.mDigitalAssistance = assisted;
    device.mDeluxeMixPre = deluxe;
    mDevices->SetPortDevice(port, device);
}

void tst_SurfaceQSnakeDrivers::everyChannelIsItsOwnLinkPort()
{
    SetDevice(31, true, true, false);
    auto driver = CreateAnalogue(32, false, 0);
    driver->SetGain(31, GAIN_55_5_DB);
    driver->SetPad(31, true);
    QCOMPARE(int(mLink->GetMicPre(31).mData), 0x77);
    QCOMPARE(int(mLink->GetMicPre(31).mGain), int(GAIN_55_5_DB));
    QVERIFY(mLink->GetMicPre(31).mPad);
    QCOMPARE(int(mMapper->GetQSnakeInputGain(31, false)), 998);
    QCOMPARE(QString(driver->GetAnalogueInput(31)->GetName()), QString("Surface Link Analogue Input, Number 32"));
}

void tst_SurfaceQSnakeDrivers::slotTrimsFollowOnInThePortBTable_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("index");

    QTest::newRow("slot 4, first") << 0 << 0 << 0;
    QTest::newRow("slot 5, first") << 1 << 0 << 128;
    QTest::newRow("slot 5, last") << 1 << 127 << 255;
}

void tst_SurfaceQSnakeDrivers::slotTrimsFollowOnInThePortBTable()
{
    QFETCH(int, slot);
    QFETCH(int, channel);
    QFETCH(int, index);
    SetDevice(UBYTE(channel), true, true, true);
    auto driver = CreateAnalogue(128, true, UBYTE(slot));
    driver->SetGain(UWORD(channel), GAIN_55_5_DB);
    // A premium preamp realises the whole gain.
    QCOMPARE(int(driver->GetTrim(UWORD(channel))), 0);
    QCOMPARE(int(mMapper->GetQSnakeInputGain(UBYTE(index), true)), 0);
    driver->MuteInput(UWORD(channel));
    QCOMPARE(int(mMapper->GetQSnakeInputGain(UBYTE(index), true)), int(cSurfaceQSnakeAnalogueInputDriver::TRIM_OFF));
    QCOMPARE(int(mMapper->GetQSnakeInputGain(UBYTE(index), false)), 0);
}

void tst_SurfaceQSnakeDrivers::muteWritesOffOnlyOnAnalogueInputs()
{
    SetDevice(2, false, true, false);
    auto driver = CreateAnalogue(32, false, 0);
    driver->SetGain(2, GAIN_55_5_DB);
    driver->MuteInput(2);
    QCOMPARE(int(mMapper->GetQSnakeInputGain(2, false)), 998);
}

void tst_SurfaceQSnakeDrivers::deviceChangeRecomputesTrims()
{
    SetDevice(7, true, false, false);
    auto driver = CreateAnalogue(32, false, 0);
    driver->SetGain(7, GAIN_55_5_DB);
    QCOMPARE(int(driver->GetTrim(7)), 998);
    QCOMPARE(int(mMapper->GetQSnakeInputGain(7, false)), 0);

    SetDevice(7, true, true, true);
    driver->QSnakeDeviceStatusChanged();
    QCOMPARE(int(driver->GetTrim(7)), 0);
    QCOMPARE(int(mMapper->GetQSnakeInputGain(7, false)), 0);
    SetDevice(7, true, true, false);
    driver->QSnakeDeviceStatusChanged();
    QCOMPARE(int(mMapper->GetQSnakeInputGain(7, false)), 998);
}

void tst_SurfaceQSnakeDrivers::digitalPairsAreLinkPairs()
{
    cSurfaceQSnakeDigitalInputDriver inputs(mLink.get(), *mStorage, "Surface Link Digital Input, Number %02d", 32);
    cSurfaceQSnakeDigitalOutputDriver outputs(mLink.get(), *mStorage, "Surface Link Digital Output, Number %02d", 32);
    QCOMPARE(inputs.GetCount(), 16);
    inputs.SetSRCBypass(15, true);
    outputs.SetSampleRate(15, DIGITAL_OUTPUT_SAMPLE_RATE_44K1);
    outputs.SetSampleRate(14, DIGITAL_OUTPUT_SAMPLE_RATE_96K);
    QVERIFY(mLink->GetSRCBypass(15));
    QCOMPARE(int(mLink->GetSampleRate(14)), int(DIGITAL_OUTPUT_SAMPLE_RATE_96K));
    inputs.SetSRCBypass(16, true);
    QVERIFY(!mLink->GetSRCBypass(16));
}

void tst_SurfaceQSnakeDrivers::lookupsOutOfRangeAreTraced()
{
    auto analogue = CreateAnalogue(32, false, 0);
    cSurfaceQSnakeDigitalOutputDriver outputs(mLink.get(), *mStorage, "Surface Link Digital Output, Number %02d", 32);
    QVERIFY(!analogue->GetAnalogueInput(32));
    QVERIFY(!outputs.GetEX32DigitalOutput(16));
    QCOMPARE(mTraces->CountErrors("Invalid Port Number 32"), 1);
    QCOMPARE(mTraces->CountErrors("Invalid Port Number 16"), 1);
    analogue->SetGain(32, GAIN_55_5_DB);
    QCOMPARE(int(mLink->GetMicPre(32).mGain), 0);
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceQSnakeDrivers)
#include "tst_SurfaceQSnakeDrivers.moc"
