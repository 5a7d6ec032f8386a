#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/ChannelMapperUSBDriver.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/OutputPolarity.h"
#include "ReridOdo/Core/ReridOdoSceneSafesOrRecallFilter.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QTemporaryDir>

#include <memory>

namespace
{
constexpr long long IMAGE_SIZE = 0x100000;
constexpr ULONG UNITY_S4D27 = 0x8000000;
} // namespace

class tst_ChannelMapper : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        mRouter = std::make_unique<cRouterFixture>();
        mTraces = std::make_unique<cTraceCapture>();
        Start();
    }
    void cleanup()
    {
        Stop();
        mTraces.reset();
        mRouter.reset();
        mDir.reset();
    }

    void freshImageFollowsTheRackInputs_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("rackInput");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last of the first half") << 63 << 63;
        QTest::newRow("second half starts again") << 64 << 0;
        QTest::newRow("last") << 127 << 63;
    }
    void freshImageFollowsTheRackInputs()
    {
        QFETCH(int, input);
        QFETCH(int, rackInput);
        const sAudioSource expected(SOURCE_RERIDODO_INPUT, UWORD(rackInput));
        QCOMPARE(Mapper()->GetActiveInputChannelSource(UBYTE(input)), expected);
        QVERIFY(Mapper()->IsInputChannelSourceActive(UBYTE(input), ACTIVE_INPUT_SOURCE_A));
        // Every output is recorded from its own input channel.
        QCOMPARE(Mapper()->VirtualOutputSource(UBYTE(input)), expected);
        QVERIFY(!Mapper()->VirtualInputActive(UBYTE(input)));
        QVERIFY(!Mapper()->VirtualOutputActive(UBYTE(input)));
    }

    void freshLocalOutputsFollowTheMixBuses_data()
    {
        // Default configuration: groups 0-9, auxes 10-19, stereo mains 20-21, PAFL 22-23.
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::newRow("group") << 3 << int(SOURCE_MONO_GROUP_OUT) << 3;
        QTest::newRow("aux") << 19 << int(SOURCE_MONO_AUX_OUT) << 9;
        QTest::newRow("main left") << 20 << int(SOURCE_MAIN_OUT) << 0;
        QTest::newRow("main right") << 21 << int(SOURCE_MAIN_OUT) << 1;
        QTest::newRow("PAFL") << 22 << int(SOURCE_MUTED_CHANNEL) << 0;
        QTest::newRow("beyond the mixes") << 31 << int(SOURCE_MUTED_CHANNEL) << 0;
    }
    void freshLocalOutputsFollowTheMixBuses()
    {
        QFETCH(int, output);
        QFETCH(int, type);
        QFETCH(int, number);
        QCOMPARE(Mapper()->GetLocalOutputSources()[output], sAudioSource(eAudioSourceType(type), UWORD(number)));
    }

    void freshPersonalMonitorOutputsAreMuted()
    {
        for (int i = 0; i < cChannelMapperBase::NUMBER_OF_PMX_OUTPUTS; ++i)
        {
            QCOMPARE(Mapper()->GetPMXOutputSources()[i], cChannelMapperBase::NoSource());
        }
        QCOMPARE(Mapper()->GetExternalAudioSourceFromMixNumber(0), cChannelMapperBase::NoSource());
        QCOMPARE(Mapper()->GetChannelInsertASource(sChannelStripKey(INPUT_CHANNEL, 0)), cChannelMapperBase::NoSource());
    }

    void restartKeepsTheTablesInPlace()
    {
        void* end = mStorage->GetAllocationPosition();
        Stop();
        Start();
        QCOMPARE(mStorage->GetAllocationPosition(), end);
        QCOMPARE(Mapper()->GetActiveInputChannelSource(100), sAudioSource(SOURCE_RERIDODO_INPUT, 36));
        QCOMPARE(mTraces->Errors().size(), 0);
    }

    void takesTheIdentificationsConfigurations()
    {
        QCOMPARE(Mapper()->GetMixerConfiguration(), cKRIdentification::DefaultMixerConfiguration());
        sMixerConfigurationSettings changed = cKRIdentification::DefaultMixerConfiguration();
        changed.mNumberOfMonoMatrices = 2;
        QVERIFY(mIdentification->SetMixerConfiguration(changed));
        mDriver->NewMixerConfiguration();
        QCOMPARE(Mapper()->GetMixerConfiguration(), changed);
    }

    void rackInputTrimIsStoredWithItsInverse()
    {
        QVERIFY(Mapper()->IsCoefficientRAMChanged());
        mDriver->USBSetup();
        QVERIFY(!Mapper()->IsCoefficientRAMChanged());
        QCOMPARE(Mapper()->GetCoefficient(8), UNITY_S4D27);

        Mapper()->SetReridOdoInputGain(3, 0);
        QVERIFY(!Mapper()->IsCoefficientRAMChanged());

        Mapper()->SetReridOdoInputGain(3, GAIN(0x8001));
        QCOMPARE(Mapper()->GetCoefficient(8), ULONG(0));
        QCOMPARE(Mapper()->GetCoefficient(9), ULONG(0));
        QVERIFY(Mapper()->IsCoefficientRAMChanged());

        Mapper()->SetReridOdoInputGain(63, -1536);
        const ULONG coefficient = Mapper()->GetCoefficient(128);
        QVERIFY(coefficient > 0 && coefficient < UNITY_S4D27);
        QCOMPARE(Mapper()->GetCoefficient(129), ULONG(0) - coefficient);
    }

    void rackInputsBeyondTheRackAreRefused()
    {
        Mapper()->SetReridOdoInputGain(64, GAIN(0x8001));
        QCOMPARE(Mapper()->GetCoefficient(130), UNITY_S4D27);
        QCOMPARE(mTraces->CountErrors("ReridOdo input out-of-range 64"), 1);
    }

    void expanderTrimsUseTheirBlock_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("portB");
        QTest::addColumn<int>("address");
        QTest::newRow("first") << 0 << false << 130;
        QTest::newRow("second link") << 32 << false << 194;
        QTest::newRow("port B") << 5 << true << 268;
        QTest::newRow("last pair") << 383 << false << 896;
        QTest::newRow("last port B pair") << 319 << true << 896;
    }
    void expanderTrimsUseTheirBlock()
    {
        QFETCH(int, index);
        QFETCH(bool, portB);
        QFETCH(int, address);
        Mapper()->SetQSnakeInputGain(UWORD(index), GAIN(0x8001), portB);
        QCOMPARE(Mapper()->GetCoefficient(UWORD(address)), ULONG(0));
        QCOMPARE(Mapper()->GetCoefficient(UWORD(address + 1)), ULONG(0));
        QCOMPARE(mTraces->Errors().size(), 0);
    }

    // A slot number past the I/O modules would write past the coefficient RAM.
    void expanderTrimsBeyondTheRAMAreRefused()
    {
        Mapper()->SetQSnakeInputGain(448, GAIN(0x8001), true);
        Mapper()->SetQSnakeInputGain(0xFFFF, GAIN(0x8001), false);
        QCOMPARE(mTraces->CountErrors("QSnake input out-of-range"), 2);
        QCOMPARE(Mapper()->GetCoefficient(1025), UNITY_S4D27);
    }

    void rtaInputsTakeBothSides()
    {
        sAudioSource left(SOURCE_MONO_GROUP_OUT, 2);
        sAudioSource right(SOURCE_STEREO_AUX_OUT, 1);
        Mapper()->ConfigureRTAInputs(4, left, right);
        for (UBYTE j = 0; j < cChannelMapper::NUMBER_OF_RTA_INPUTS; ++j)
        {
            const bool second = (j % 8) >= 4;
            const sAudioSource expected = !second ? cChannelMapperBase::NoSource() : j < 8 ? left : right;
            QCOMPARE(Mapper()->GetRTAInputSource(j), expected);
        }
        Mapper()->ConfigureRTAInputs(5, left, right);
        QCOMPARE(mTraces->CountErrors("RTA input out-of-range 5"), 1);
    }

    void virtualSoundCheckStateIsSentOnSubscription()
    {
        cMessageRecorder recorder("Recorder");
        recorder.Subscribe(*Mapper(), cChannelMapper::VIRTUAL_SOUND_CHECK_STATE_METHOD + 7);
        mRouter->DeliverPending();
        const QVector<QByteArray> received = recorder.Received(cChannelMapper::VIRTUAL_SOUND_CHECK_STATE_METHOD + 7);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0], QByteArray(1, '\0'));
    }

    void deletingTheDriverRemovesTheMapperAndItsPolarity()
    {
        QVERIFY(gRegistryRouter->FindLocalObject("Channel Mapper"));
        QVERIFY(Mapper()->GetOutputPolarity());
        QCOMPARE(gRegistryRouter->FindLocalObject("Output Socket Polarity"),
                 static_cast<cNetObject*>(Mapper()->GetOutputPolarity()));
        mDriver.reset();
        QVERIFY(!gRegistryRouter->FindLocalObject("Channel Mapper"));
        QVERIFY(!gRegistryRouter->FindLocalObject("Output Socket Polarity"));
    }

private:
    void Start()
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
        mIdentification = std::make_unique<cKRIdentification>(nullptr, *mStorage);
        gKRIdentification = mIdentification.get();
        mDriver = std::make_unique<cChannelMapperUSBDriver>(nullptr, *mStorage, nullptr, nullptr, nullptr, mFilter);
    }
    void Stop()
    {
        mDriver.reset();
        gKRIdentification = nullptr;
        mIdentification.reset();
        mStorage.reset();
    }
    cChannelMapper* Mapper() const { return mDriver->GetChannelMapper(); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cKRIdentification> mIdentification;
    std::unique_ptr<cChannelMapperUSBDriver> mDriver;
    cReridOdoSceneSafesOrRecallFilter mFilter;
};

CZ_TEST_GUILESS_MAIN(tst_ChannelMapper)
#include "tst_ChannelMapper.moc"
