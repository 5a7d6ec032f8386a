#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/AnalogueInput.h"
#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/SurfaceChannelMapper.h"
#include "Surface/Core/SurfaceMicPreDriver.h"
#include "TVNet/Core/RegistryRouter.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <memory>

class tst_SurfaceMicPreDriver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsEightNamedInputsAndTheBypassController();
    void converterBypassBits_data();
    void converterBypassBits();
    void offlineGainIsStoredAndSentButNotWrittenThenRestored();
    void portPinIsDrivenAtBuildAndRelease();
    void invalidInputNumberIsTraced();

private:
    static constexpr long long IMAGE_SIZE = 8192;
    static constexpr UBYTE PREAMP_PIN = 13;

    static QByteArray PinCommand(UBYTE pin, bool value)
    {
        const char command[cUSBManager::PORT_PIN_COMMAND_LENGTH] = {
            0, cUSBManager::PORT_PIN_COMMAND_LENGTH, cUSBManager::SET_PORT_PIN_COMMAND, char(pin), char(value ? 1 : 0)};
        return QByteArray(command, cUSBManager::PORT_PIN_COMMAND_LENGTH);
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cSurfaceChannelMapper> mMapper;
    std::unique_ptr<cSurfaceMicPreDriver> mDriver;
};

void tst_SurfaceMicPreDriver::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture(true));
    mTraces.reset(new cTraceCapture());
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    mManager.reset(new cUSBManager("/dev/null-surface-preamps", "1.0"));
    mMapper.reset(new cSurfaceChannelMapper(*mStorage));
    mDriver.reset(new cSurfaceMicPreDriver(mManager.get(), *mStorage, mMapper.get()));
}

void tst_SurfaceMicPreDriver::cleanup()
{
    mDriver.reset();
    mMapper.reset();
    mManager.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_SurfaceMicPreDriver::buildsEightNamedInputsAndTheBypassController()
{
    QVERIFY(gRegistryRouter->FindLocalObject("Surface Analogue Input, Number 01"));
    QVERIFY(gRegistryRouter->FindLocalObject("Surface Analogue Input, Number 08"));
    QVERIFY(!gRegistryRouter->FindLocalObject("Surface Analogue Input, Number 09"));
    QVERIFY(gRegistryRouter->FindLocalObject("Surface SRC Bypass"));
    QCOMPARE(int(mDriver->GetSRCBypass()), 0);
    for (UWORD input = 0; input < cSurfaceMicPreDriver::NUMBER_OF_INPUTS; ++input)
    {
        QCOMPARE(int(mDriver->GetStepCode(input)), 0x14);
        QCOMPARE(int(mMapper->GetSurfaceInputGain(UBYTE(input))), -25);
    }
    QCOMPARE(int(mDriver->GetSwitchByte(0)), 0);
    QCOMPARE(int(mDriver->GetSwitchByte(1)), 0);
    QCOMPARE(mManager->GetDriverCount(), 1);
    QCOMPARE(int(mManager->GetDriverEntry(0).mPriority), 21);
}

void tst_SurfaceMicPreDriver::converterBypassBits_data()
{
    QTest::addColumn<int>("converter");
    QTest::addColumn<int>("bit");

    QTest::newRow("AES input A") << 0 << 0x01;
    QTest::newRow("AES input B") << 1 << 0x02;
    QTest::newRow("AES output") << 2 << 0x04;
}

void tst_SurfaceMicPreDriver::converterBypassBits()
{
    QFETCH(int, converter);
    QFETCH(int, bit);
    void (cSurfaceMicPreDriver::*enable)(bool) = converter == 0   ? &cSurfaceMicPreDriver::EnableAESInASRC
                                                 : converter == 1 ? &cSurfaceMicPreDriver::EnableAESInBSRC
                                                                  : &cSurfaceMicPreDriver::EnableAESOutSRC;
    QVERIFY(mDriver->USBSetup());
    (mDriver.get()->*enable)(false);
    QCOMPARE(int(mDriver->GetSRCBypass()), bit);
    QVERIFY(mDriver->IsDirty());
    (mDriver.get()->*enable)(true);
    QCOMPARE(int(mDriver->GetSRCBypass()), 0);
}

void tst_SurfaceMicPreDriver::offlineGainIsStoredAndSentButNotWrittenThenRestored()
{
    cAnalogueInput* input = mDriver->GetAnalogueInput(4);
    QVERIFY(input);
    cMessageRecorder sender("Sender");
    cMessageRecorder watcher("Watcher");
    watcher.Subscribe(*input, cAnalogueInput::GAIN_PARAMETER, false);
    mRouter->DeliverPending();

    mManager->SetHardwareOffline(true);
    mDriver->SetHardwareOffline(true);
    sender.Send(*input, cAnalogueInput::GAIN_WITHOUT_TRACKING_PARAMETER, Word(GainToUWORD(0x3000)));
    mRouter->DeliverPending();
    QCOMPARE(int(input->GetGain()), 0x3000);
    QCOMPARE(watcher.Received(cAnalogueInput::GAIN_PARAMETER), QVector<QByteArray>({Word(GainToUWORD(0x3000))}));
    QCOMPARE(int(mDriver->GetStepCode(4)), 0x14);
    QCOMPARE(int(mMapper->GetSurfaceInputGain(4)), -25);

    watcher.mReceived.clear();
    mManager->SetHardwareOffline(false);
    mDriver->SetHardwareOffline(false);
    mRouter->DeliverPending();
    QCOMPARE(int(input->GetGain()), 0x1B00);
    QCOMPARE(watcher.Received(cAnalogueInput::GAIN_PARAMETER), QVector<QByteArray>({Word(GainToUWORD(0x1B00))}));
}

void tst_SurfaceMicPreDriver::portPinIsDrivenAtBuildAndRelease()
{
    mDriver.reset();
    QBuffer device;
    QVERIFY(device.open(QIODevice::ReadWrite));
    mManager->SetDevice(&device);
    mDriver.reset(new cSurfaceMicPreDriver(mManager.get(), *mStorage, mMapper.get()));
    QCOMPARE(device.data(), PinCommand(PREAMP_PIN, false));
    mDriver.reset();
    QCOMPARE(device.data(), PinCommand(PREAMP_PIN, false) + PinCommand(PREAMP_PIN, true));
    QCOMPARE(mManager->GetDriverCount(), 0);
    mManager->SetDevice(nullptr);
}

void tst_SurfaceMicPreDriver::invalidInputNumberIsTraced()
{
    QVERIFY(!mDriver->GetAnalogueInput(8));
    QCOMPARE(mTraces->CountErrors("Invalid Port Number 8"), 1);
    mDriver->SetRecallFilter(8, true);
    QCOMPARE(mTraces->CountErrors("Invalid Port Number 8"), 2);
    mDriver->SetRecallFilter(7, true);
    QVERIFY(mDriver->GetAnalogueInput(7)->GetRecallFilter());
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceMicPreDriver)
#include "tst_SurfaceMicPreDriver.moc"
