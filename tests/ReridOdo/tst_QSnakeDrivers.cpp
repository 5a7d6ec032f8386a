#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/QSnakeDeviceManager.h"
#include "QZTCommon/QSnakeDriverBase.h"
#include "ReridOdo/Core/AnalogueInput.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/EX32DigitalInput.h"
#include "ReridOdo/Core/EX32DigitalOutput.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/ReridOdoQSnakeAnalogueInputDriver.h"
#include "ReridOdo/Core/ReridOdoQSnakeDigitalInputDriver.h"
#include "ReridOdo/Core/ReridOdoQSnakeDigitalOutputDriver.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
// Where the channel mapper keeps expander-link trim k: a coefficient and its
// negation, the port-B table after the own port's.
constexpr int QSNAKE_TRIM_BASE = 130;
constexpr int PORT_B_TRIM_OFFSET = 128;
constexpr GAIN GAIN_55_5_DB = 0x3780;
} // namespace

class tst_QSnakeDrivers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void analogueChannelsMapToLinkPorts_data();
    void analogueChannelsMapToLinkPorts();
    void digitalPairsMapToLinkPairs_data();
    void digitalPairsMapToLinkPairs();
    void objectsAreNamedFromOne();
    void gainSendsStepAndGainAndKeepsTrim_data();
    void gainSendsStepAndGainAndKeepsTrim();
    void gainIsLimitedToThePreampRange_data();
    void gainIsLimitedToThePreampRange();
    void trimReachesMapperOnlyWithDigitalAssistance();
    void deviceChangeRecomputesAndRewritesTrims();
    void muteWritesOffOnlyOnAnalogueInputs();
    void channelsOutOfRangeAreIgnored();

private:
    static constexpr long long IMAGE_SIZE = 1 << 20;

    static int TrimAddress(int index, bool portB)
    {
        return QSNAKE_TRIM_BASE + (portB ? PORT_B_TRIM_OFFSET : 0) + 2 * index;
    }

    std::unique_ptr<cReridOdoQSnakeAnalogueInputDriver> CreateAnalogue(bool portB, UBYTE slot, UWORD channels = 64);
    ULONG Trim(int index, bool portB) const { return mMapper->GetCoefficient(UWORD(TrimAddress(index, portB))); }
    void SetDevice(UBYTE port, bool analogue, bool assisted, bool deluxe);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cKRIdentification> mIdentification;
    cReridOdoSceneSafesOrRecallFilter mUpdateFilter;
    std::unique_ptr<cChannelMapper> mMapper;
    std::unique_ptr<cQSnakeDriverBase> mLink;
    std::unique_ptr<cQSnakeDeviceManager> mDevices;
};

void tst_QSnakeDrivers::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mTraces.reset(new cTraceCapture());
    mRouter.reset(new cRouterFixture());
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    mIdentification.reset(new cKRIdentification(nullptr, *mStorage));
    gKRIdentification = mIdentification.get();
    mMapper.reset(new cChannelMapper(*mStorage, nullptr, nullptr, nullptr, mUpdateFilter));
    mLink.reset(new cQSnakeDriverBase("Test QSnake Link"));
    mDevices.reset(new cQSnakeDeviceManager(mLink.get(), false, 0, nullptr, false));
    mLink->SetQSnakeDeviceManager(mDevices.get());
}

void tst_QSnakeDrivers::cleanup()
{
    mDevices.reset();
    mLink.reset();
    mMapper.reset();
    gKRIdentification = nullptr;
    mIdentification.reset();
    mStorage.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

std::unique_ptr<cReridOdoQSnakeAnalogueInputDriver> tst_QSnakeDrivers::CreateAnalogue(bool portB, UBYTE slot,
                                                                                      UWORD channels)
{
    return std::make_unique<cReridOdoQSnakeAnalogueInputDriver>(
        mLink.get(), *mStorage, mMapper.get(), "Link Analogue Input, Number %02d", channels, portB, slot);
}

void tst_QSnakeDrivers::SetDevice(UBYTE port, bool analogue, bool assisted, bool deluxe)
{
    cQSnakeDeviceManager::sPortDevice device;
    device.mAnalogueInput = analogue;
    device.mDigitalAssistance = assisted;
    device.mDeluxeMixPre = deluxe;
    mDevices->SetPortDevice(port, device);
}

void tst_QSnakeDrivers::analogueChannelsMapToLinkPorts_data()
{
    QTest::addColumn<bool>("portB");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("port");

    QTest::newRow("own port, first") << false << 0 << 0;
    QTest::newRow("own port, 31") << false << 31 << 31;
    QTest::newRow("own port, 32") << false << 32 << 64;
    QTest::newRow("own port, last") << false << 63 << 95;
    QTest::newRow("slot, 32") << true << 32 << 32;
    QTest::newRow("slot, 127") << true << 127 << 127;
}

void tst_QSnakeDrivers::analogueChannelsMapToLinkPorts()
{
    QFETCH(bool, portB);
    QFETCH(int, channel);
    QFETCH(int, port);
    auto driver = CreateAnalogue(portB, 0, portB ? 128 : 64);
    QCOMPARE(int(driver->GetQSnakePortNumberFromInputNumber(UWORD(channel))), port);
    driver->SetPad(UWORD(channel), true);
    driver->SetPhPwr(UWORD(channel), true);
    QVERIFY(mLink->GetMicPre(UBYTE(port)).mPad);
    QVERIFY(mLink->GetMicPre(UBYTE(port)).mPhantomPower);
    driver->SetPad(UWORD(channel), false);
    QVERIFY(!mLink->GetMicPre(UBYTE(port)).mPad);
}

void tst_QSnakeDrivers::digitalPairsMapToLinkPairs_data()
{
    QTest::addColumn<bool>("portB");
    QTest::addColumn<int>("pair");
    QTest::addColumn<int>("linkPair");

    QTest::newRow("own port, 15") << false << 15 << 15;
    QTest::newRow("own port, 16") << false << 16 << 32;
    QTest::newRow("own port, 31") << false << 31 << 47;
    QTest::newRow("slot, 16") << true << 16 << 16;
}

void tst_QSnakeDrivers::digitalPairsMapToLinkPairs()
{
    QFETCH(bool, portB);
    QFETCH(int, pair);
    QFETCH(int, linkPair);
    const UWORD channels = portB ? 128 : 64;
    cReridOdoQSnakeDigitalInputDriver inputs(mLink.get(), *mStorage, "Link Digital Input, Number %02d", channels,
                                             portB);
    cReridOdoQSnakeDigitalOutputDriver outputs(mLink.get(), *mStorage, "Link Digital Output, Number %02d", channels,
                                               portB);
    inputs.SetSRCBypass(UWORD(pair), true);
    outputs.SetSampleRate(UWORD(pair), DIGITAL_OUTPUT_SAMPLE_RATE_88K2);
    QVERIFY(mLink->GetSRCBypass(UBYTE(linkPair)));
    QCOMPARE(int(mLink->GetSampleRate(UBYTE(linkPair))), int(DIGITAL_OUTPUT_SAMPLE_RATE_88K2));
    if (linkPair != pair)
    {
        QVERIFY(!mLink->GetSRCBypass(UBYTE(pair)));
    }
}

void tst_QSnakeDrivers::objectsAreNamedFromOne()
{
    auto analogue = CreateAnalogue(false, 0);
    cReridOdoQSnakeDigitalOutputDriver outputs(mLink.get(), *mStorage, "Link Digital Output, Number %02d", 64, false);
    QCOMPARE(analogue->GetNumberOfObjects(), 64);
    QCOMPARE(outputs.GetNumberOfObjects(), 32);
    QCOMPARE(QString(analogue->GetAnalogueInput(0)->GetName()), QString("Link Analogue Input, Number 01"));
    QCOMPARE(QString(outputs.GetEX32DigitalOutput(31)->GetName()), QString("Link Digital Output, Number 32"));
    QVERIFY(!analogue->GetAnalogueInput(64));
    QCOMPARE(mTraces->CountErrors("Invalid Input Number 64"), 1);
    QVERIFY(!outputs.GetEX32DigitalOutput(32));
    QCOMPARE(mTraces->CountErrors("Invalid Port Number 32"), 1);
}

void tst_QSnakeDrivers::gainSendsStepAndGainAndKeepsTrim_data()
{
    QTest::addColumn<bool>("deluxe");
    QTest::addColumn<int>("trim");

    QTest::newRow("premium preamp") << true << 0;
    QTest::newRow("standard preamp") << false << 998;
}

void tst_QSnakeDrivers::gainSendsStepAndGainAndKeepsTrim()
{
    QFETCH(bool, deluxe);
    QFETCH(int, trim);
    SetDevice(3, true, true, deluxe);
    auto driver = CreateAnalogue(true, 1, 128);
    driver->SetGain(3, GAIN_55_5_DB);
    QCOMPARE(int(mLink->GetMicPre(3).mData), 0x77);
    QCOMPARE(int(mLink->GetMicPre(3).mGain), int(GAIN_55_5_DB));
    QCOMPARE(int(driver->GetTrim(3)), trim);
    // Slot index 1 puts the channel 128 places on in the port-B table.
    QCOMPARE(Trim(3 + 128, true), COEFF_LOOKUP.GetCoeffS4d27(GAIN(trim)));
}

void tst_QSnakeDrivers::gainIsLimitedToThePreampRange_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("sent");

    QTest::newRow("negative") << -512 << 0;
    QTest::newRow("in range") << 0x1000 << 0x1000;
    QTest::newRow("above 60 dB") << 0x3D00 << 0x3C00;
}

void tst_QSnakeDrivers::gainIsLimitedToThePreampRange()
{
    QFETCH(int, gain);
    QFETCH(int, sent);
    auto driver = CreateAnalogue(false, 0);
    driver->SetGain(40, GAIN(gain));
    QCOMPARE(int(mLink->GetMicPre(72).mGain), sent);
    QCOMPARE(int(mLink->GetMicPre(72).mData), int(cAnalogueInputDriverBase::GetPreampGainRow(GAIN(sent)).mStepCode));
}

void tst_QSnakeDrivers::trimReachesMapperOnlyWithDigitalAssistance()
{
    SetDevice(64, true, false, false);
    SetDevice(65, true, true, false);
    auto driver = CreateAnalogue(false, 0);
    mMapper->AcknowledgeCoefficientRAM();
    driver->SetGain(32, GAIN_55_5_DB);
    QVERIFY(!mMapper->IsCoefficientRAMChanged());
    QCOMPARE(int(driver->GetTrim(32)), int(cAnalogueInputDriverBase::GetPreampGainRow(GAIN_55_5_DB).mTrim));

    driver->SetGain(33, GAIN_55_5_DB);
    QVERIFY(mMapper->IsCoefficientRAMChanged());
    QCOMPARE(Trim(33, false), COEFF_LOOKUP.GetCoeffS4d27(driver->GetTrim(33)));
}

void tst_QSnakeDrivers::deviceChangeRecomputesAndRewritesTrims()
{
    SetDevice(5, true, true, true);
    auto driver = CreateAnalogue(false, 0);
    driver->SetGain(5, GAIN_55_5_DB);
    QCOMPARE(int(driver->GetTrim(5)), 0);
    const ULONG gainSent = mLink->GetMicPre(5).mGain;

    SetDevice(5, true, true, false);
    driver->QSnakeDeviceStatusChanged();
    QCOMPARE(int(driver->GetTrim(5)), 998);
    QCOMPARE(Trim(5, false), COEFF_LOOKUP.GetCoeffS4d27(998));
    QCOMPARE(ULONG(mLink->GetMicPre(5).mGain), gainSent);

    // Without digital assistance the new trim is kept but not written.
    SetDevice(5, true, false, true);
    driver->QSnakeDeviceStatusChanged();
    QCOMPARE(int(driver->GetTrim(5)), 0);
    QCOMPARE(Trim(5, false), COEFF_LOOKUP.GetCoeffS4d27(998));
}

void tst_QSnakeDrivers::muteWritesOffOnlyOnAnalogueInputs()
{
    SetDevice(1, true, true, false);
    SetDevice(2, false, true, false);
    auto driver = CreateAnalogue(false, 0);
    driver->SetGain(1, 0x2000);
    driver->SetGain(2, 0x2000);
    const ULONG trim2 = Trim(2, false);

    driver->MuteInput(1);
    driver->MuteInput(2);
    QCOMPARE(Trim(1, false), COEFF_LOOKUP.GetCoeffS4d27(cReridOdoQSnakeAnalogueInputDriver::TRIM_OFF));
    QCOMPARE(Trim(2, false), trim2);

    driver->UnMuteInput(1);
    QCOMPARE(Trim(1, false), COEFF_LOOKUP.GetCoeffS4d27(driver->GetTrim(1)));
}

void tst_QSnakeDrivers::channelsOutOfRangeAreIgnored()
{
    auto driver = CreateAnalogue(false, 0, 64);
    driver->SetGain(64, 0x1000);
    driver->SetPad(64, true);
    driver->SetPhPwr(200, true);
    driver->MuteInput(64);
    // Channel 64 would be link port 96 by the own port's numbering.
    QCOMPARE(int(mLink->GetMicPre(96).mGain), 0);
    QVERIFY(!mLink->GetMicPre(96).mPad);
    QCOMPARE(int(driver->GetTrim(64)), int(cReridOdoQSnakeAnalogueInputDriver::TRIM_OFF));
    cReridOdoQSnakeDigitalInputDriver inputs(mLink.get(), *mStorage, "Link Digital Input, Number %02d", 64, false);
    inputs.SetSRCBypass(32, true);
    QVERIFY(!mLink->GetSRCBypass(48));
}

CZ_TEST_GUILESS_MAIN(tst_QSnakeDrivers)
#include "tst_QSnakeDrivers.moc"
