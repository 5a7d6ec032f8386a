#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/AnalogueInput.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/ReridOdoMicPreDriver.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/RegistryRouter.h"

#include "FakeBoardDevice.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr UBYTE PREAMP_PIN = 11;
constexpr UWORD TRIM_ADDRESS_OF_INPUT_0 = 2;
} // namespace

class tst_ReridOdoMicPreDriver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsSixtyFourNamedInputsOnTheirStoredValues();
    void gainSelectsWholeDbRowAndWritesTrim_data();
    void gainSelectsWholeDbRowAndWritesTrim();
    void switchBitsFollowTheBoardLayout_data();
    void switchBitsFollowTheBoardLayout();
    void writesAreDroppedOfflineOrOutOfRange();
    void muteWritesTheFloorAndUnmuteTheStoredTrim();
    void padMessageRunsTheSequenceThroughTheMapper();
    void invalidInputNumberIsTraced();
    void registersAndDrivesItsPortPinOnADevice();
    void transferCycleTakesTheDirtyFlags();

private:
    static constexpr long long IMAGE_SIZE = 0x40000;

    static UWORD TrimAddress(int input) { return UWORD(TRIM_ADDRESS_OF_INPUT_0 + 2 * input); }

    cChannelMapper* CreateMapper(const QString& file);
    ULONG ReferenceCoefficient(GAIN trim);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cNonVolatileStorageManager> mReferenceStorage;
    cReridOdoSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cChannelMapper> mMapper;
    std::unique_ptr<cChannelMapper> mReferenceMapper;
    std::unique_ptr<cReridOdoMicPreDriver> mDriver;
};

void tst_ReridOdoMicPreDriver::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture(true));
    mTraces.reset(new cTraceCapture());
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    mMapper.reset(new cChannelMapper(*mStorage, nullptr, nullptr, nullptr, mFilter));
    mDriver.reset(new cReridOdoMicPreDriver(nullptr, *mStorage, mMapper.get()));
}

void tst_ReridOdoMicPreDriver::cleanup()
{
    mDriver.reset();
    mReferenceMapper.reset();
    mMapper.reset();
    mReferenceStorage.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

// What the mapper makes of a trim, from a second mapper of its own.
ULONG tst_ReridOdoMicPreDriver::ReferenceCoefficient(GAIN trim)
{
    if (!mReferenceMapper)
    {
        mReferenceStorage.reset(
            new cNonVolatileStorageManager(mDir->filePath("reference.bin"), IMAGE_SIZE, false, true));
        mReferenceMapper.reset(new cChannelMapper(*mReferenceStorage, nullptr, nullptr, nullptr, mFilter));
    }
    mReferenceMapper->SetReridOdoInputGain(0, trim);
    return mReferenceMapper->GetCoefficient(TRIM_ADDRESS_OF_INPUT_0);
}

void tst_ReridOdoMicPreDriver::buildsSixtyFourNamedInputsOnTheirStoredValues()
{
    QVERIFY(gRegistryRouter->FindLocalObject("ReridOdo Analogue Input, Number 01"));
    QVERIFY(gRegistryRouter->FindLocalObject("ReridOdo Analogue Input, Number 64"));
    QVERIFY(!gRegistryRouter->FindLocalObject("ReridOdo Analogue Input, Number 65"));
    // Every input came up at +27 dB with pad and phantom power off.
    for (int input = 0; input < cReridOdoMicPreDriver::NUMBER_OF_INPUTS; ++input)
    {
        QCOMPARE(int(mDriver->GetStepCode(UWORD(input))), 0x14);
        QCOMPARE(int(mDriver->GetTrim(UWORD(input))), -25);
        QCOMPARE(mMapper->GetCoefficient(TrimAddress(input)), ReferenceCoefficient(-25));
    }
    for (int index = 0; index < cReridOdoMicPreDriver::NUMBER_OF_SWITCH_BYTES; ++index)
    {
        QCOMPARE(int(mDriver->GetSwitchByte(index)), 0);
    }
}

void tst_ReridOdoMicPreDriver::gainSelectsWholeDbRowAndWritesTrim_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("trim");

    QTest::newRow("+30.5 dB keeps 30") << 0x1E80 << 0x16 << 0;
    QTest::newRow("above +60 dB") << 0x3D00 << 0x77 << 2278;
    QTest::newRow("negative") << -0x0100 << 0x88 << -256;
    QTest::newRow("+5 dB") << 0x0500 << 0x48 << -691;
    QTest::newRow("top step from +51 dB") << 0x3300 << 0x77 << -25;
    QTest::newRow("+50 dB") << 0x3200 << 0x37 << 358;
}

void tst_ReridOdoMicPreDriver::gainSelectsWholeDbRowAndWritesTrim()
{
    QFETCH(int, gain);
    QFETCH(int, code);
    QFETCH(int, trim);
    mDriver->SetGain(9, GAIN(gain));
    QCOMPARE(int(mDriver->GetStepCode(9)), code);
    QCOMPARE(int(mDriver->GetTrim(9)), trim);
    QCOMPARE(mMapper->GetCoefficient(TrimAddress(9)), ReferenceCoefficient(GAIN(trim)));
    QVERIFY(mDriver->IsGroupDirty(1));
}

void tst_ReridOdoMicPreDriver::switchBitsFollowTheBoardLayout_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<bool>("pad");
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<int>("byteValue");

    QTest::newRow("input 0 phantom") << 0 << false << 0 << 0x01;
    QTest::newRow("input 0 pad") << 0 << true << 0 << 0x02;
    QTest::newRow("input 5 phantom") << 5 << false << 1 << 0x04;
    QTest::newRow("input 63 pad") << 63 << true << 15 << 0x80;
}

void tst_ReridOdoMicPreDriver::switchBitsFollowTheBoardLayout()
{
    QFETCH(int, input);
    QFETCH(bool, pad);
    QFETCH(int, byteIndex);
    QFETCH(int, byteValue);
    QVERIFY(mDriver->USBSetup());
    if (pad)
    {
        mDriver->SetPad(UWORD(input), true);
    }
    else
    {
        mDriver->SetPhPwr(UWORD(input), true);
    }
    QCOMPARE(int(mDriver->GetSwitchByte(byteIndex)), byteValue);
    QVERIFY(mDriver->IsGroupDirty(input / 8));
    QVERIFY(mDriver->IsDirty());
}

void tst_ReridOdoMicPreDriver::writesAreDroppedOfflineOrOutOfRange()
{
    mDriver->SetGain(64, 0x3000);
    mDriver->SetPad(64, true);
    QVERIFY(mDriver->USBSetup());
    mDriver->SetOffline(true);
    mDriver->SetGain(3, 0x3000);
    mDriver->SetPad(3, true);
    QCOMPARE(int(mDriver->GetStepCode(3)), 0x14);
    QCOMPARE(int(mDriver->GetSwitchByte(0)), 0);
    QVERIFY(!mDriver->IsDirty());
    QCOMPARE(mMapper->GetCoefficient(TrimAddress(3)), ReferenceCoefficient(-25));
}

void tst_ReridOdoMicPreDriver::muteWritesTheFloorAndUnmuteTheStoredTrim()
{
    mDriver->SetGain(7, 0x2000);
    const ULONG stored = mMapper->GetCoefficient(TrimAddress(7));
    mDriver->MuteInput(7);
    QCOMPARE(mMapper->GetCoefficient(TrimAddress(7)), ReferenceCoefficient(-32767));
    QVERIFY(stored != ReferenceCoefficient(-32767));
    mDriver->UnMuteInput(7);
    QCOMPARE(mMapper->GetCoefficient(TrimAddress(7)), stored);
    mDriver->MuteInput(200);
    QCOMPARE(mMapper->GetCoefficient(TrimAddress(7)), stored);
}

void tst_ReridOdoMicPreDriver::padMessageRunsTheSequenceThroughTheMapper()
{
    cMessageRecorder sender("Sender");
    cAnalogueInput* input = mDriver->GetAnalogueInput(2);
    QVERIFY(input);
    const ULONG unmuted = mMapper->GetCoefficient(TrimAddress(2));
    sender.Send(*input, cAnalogueInput::PAD_PARAMETER, QByteArray(1, char(1)));
    mRouter->DeliverPending();
    input->ActionTick();
    QCOMPARE(mMapper->GetCoefficient(TrimAddress(2)), ReferenceCoefficient(-32767));
    QCOMPARE(int(mDriver->GetSwitchByte(0)), 0);
    for (int tick = 2; tick <= 6; ++tick)
    {
        input->ActionTick();
    }
    QCOMPARE(int(mDriver->GetSwitchByte(0)), 0x20);
    for (int tick = 7; tick <= 25; ++tick)
    {
        input->ActionTick();
    }
    QCOMPARE(mMapper->GetCoefficient(TrimAddress(2)), ReferenceCoefficient(-32767));
    input->ActionTick();
    QCOMPARE(mMapper->GetCoefficient(TrimAddress(2)), unmuted);
}

void tst_ReridOdoMicPreDriver::invalidInputNumberIsTraced()
{
    QVERIFY(!mDriver->GetAnalogueInput(64));
    QCOMPARE(mTraces->CountErrors("Invalid Port Number 64"), 1);
    mDriver->MIDISetGain(70, 0x1000);
    QCOMPARE(mTraces->CountErrors("Invalid Port Number 70"), 1);
    QVERIFY(mDriver->GetAnalogueInput(63));
}

void tst_ReridOdoMicPreDriver::registersAndDrivesItsPortPinOnADevice()
{
    mDriver.reset();
    cUSBManager manager("/dev/null-preamps", "1.0");
    QBuffer device;
    QVERIFY(device.open(QIODevice::ReadWrite));
    manager.SetDevice(&device);
    mDriver.reset(new cReridOdoMicPreDriver(&manager, *mStorage, mMapper.get()));
    QCOMPARE(device.data(), PinCommand(PREAMP_PIN, false));
    QCOMPARE(manager.GetDriverCount(), 1);
    QCOMPARE(int(manager.GetDriverEntry(0).mPriority), 21);
    // The start-up cycle took the model.
    QVERIFY(!mDriver->IsDirty());
    mDriver.reset();
    QCOMPARE(manager.GetDriverCount(), 0);
}

void tst_ReridOdoMicPreDriver::transferCycleTakesTheDirtyFlags()
{
    QVERIFY(mDriver->IsDirty());
    QVERIFY(mDriver->IsGroupDirty(7));
    QVERIFY(mDriver->USBSetup());
    QVERIFY(!mDriver->IsDirty());
    QVERIFY(!mDriver->IsGroupDirty(7));
    QVERIFY(!mDriver->USBSetup());
}

CZ_TEST_GUILESS_MAIN(tst_ReridOdoMicPreDriver)
#include "tst_ReridOdoMicPreDriver.moc"
