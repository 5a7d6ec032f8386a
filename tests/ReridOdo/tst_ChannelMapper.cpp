#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/ChannelMapperUSBDriver.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/OutputPolarity.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"

#include "QZTCommon/QSnakeStatusManager.h"
#include "TVNet/Core/Syscall.h"

#include "../RecordingBuilder.h"
#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

class tst_ChannelMapper : public QObject
{
    Q_OBJECT

    static constexpr long long IMAGE_SIZE = 0x100000;
    static constexpr ULONG UNITY_S4D27 = 0x8000000;
    static constexpr UWORD PARAMETER = 0x1000;

    // A channel map entry as text, so a failed comparison shows the whole route.
    static QString Route(const RouterStructures::sChannelMap& entry)
    {
        return QStringLiteral("coeff %1 mute %2 invert %3 port %4 address %5")
            .arg(entry.mCoeffAddress)
            .arg(entry.mMute)
            .arg(entry.mInvert)
            .arg(entry.mPortNumber)
            .arg(entry.mPortAddress);
    }

    static QString Route(int coefficient, int mute, int port, int address, int invert = 0)
    {
        return QStringLiteral("coeff %1 mute %2 invert %3 port %4 address %5")
            .arg(coefficient)
            .arg(mute)
            .arg(invert)
            .arg(port)
            .arg(address);
    }

    static QString Fixed(int port, int address) { return Route(0, 0, port, address); }

    static const QString MUTED;

    // A patch message of count muted entries with the given ones replaced.
    static QByteArray PatchData(int count, const QMap<int, sAudioSource>& entries = {})
    {
        QByteArray data;
        for (int i = 0; i < count; ++i)
        {
            const sAudioSource source = entries.value(i, sAudioSource());
            data.append(char(source.mSourceType));
            data.append(char(source.mSourceNumber >> 8));
            data.append(char(source.mSourceNumber & 0xFF));
        }
        return data;
    }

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
        QCOMPARE(Mapper()->GetCoefficient(1025), ULONG(0) - UNITY_S4D27);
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
        // The stored participation flag, which is on by default.
        QCOMPARE(received[0], QByteArray(1, '\1'));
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

    void freshRouterHasItsLayout()
    {
        QCOMPARE(Mapper()->GetChannelMapIndex(cChannelMapper::PORT_MIXER), UWORD(1062));
        QCOMPARE(Mapper()->GetChannelMapIndex(cChannelMapper::PORT_MONITOR_PROCESSOR), UWORD(3624));
        QCOMPARE(Mapper()->GetSequenceWord(0), UWORD(0xA800));
        // The FX unit inputs are the address pairs 8u, 8u + 1.
        QCOMPARE(Mapper()->GetSequenceWord(3403), UWORD(0xE809));
        QCOMPARE(Mapper()->GetSequenceWord(3687), UWORD(0x8000 + 10 * 2048 + 63));
        for (UWORD word = 3688; word < cChannelMapper::CHANNEL_MAP_SIZE; ++word)
        {
            QCOMPARE(Mapper()->GetSequenceWord(word), UWORD(0));
        }
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    void portsWithoutADestinationAreTraced()
    {
        QCOMPARE(Mapper()->GetChannelMapIndex(cChannelMapper::PORT_MONITOR_AUDIO_SOURCES), UWORD(3688));
        QCOMPARE(mTraces->CountErrors("ChannelMapperPort- 15, Not found!"), 1);
        mDriver->USBSetup();
        RouterStructures::sChannelMap entry;
        entry.mMute = 0;
        Mapper()->SetChannelMap(cChannelMapper::CHANNEL_MAP_SIZE, entry);
        QCOMPARE(mTraces->CountErrors("Channel map index out of range 3730"), 1);
        QVERIFY(!Mapper()->IsChannelMapChanged());
    }

    void freshRouterFollowsTheDefaultPatch_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("route");
        QTest::newRow("input 0 from rack input 1") << 166 << Route(2, 0, 5, 0);
        QTest::newRow("input 63") << 166 + 63 << Route(2 + 2 * 63, 0, 5, 63);
        QTest::newRow("input 64 from rack input 1 again") << 166 + 64 << Route(2, 0, 5, 0);
        QTest::newRow("input 127") << 166 + 127 << Route(2 + 2 * 63, 0, 5, 63);
        QTest::newRow("headphone left") << 32 << Fixed(10, 16);
        QTest::newRow("headphone right") << 33 << Fixed(10, 24);
        QTest::newRow("rack output 4 from group 4") << 3 << Fixed(2, 768 + 3);
        QTest::newRow("rack output beyond the mixes") << 31 << MUTED;
        QTest::newRow("insert return 1") << 550 << MUTED;
        QTest::newRow("surface headphone left") << 2902 + 14 << Fixed(10, 16);
        QTest::newRow("surface headphone right") << 2902 + 15 << Fixed(10, 24);
        QTest::newRow("surface output") << 2902 << MUTED;
        QTest::newRow("serial input 2 from rack input 3") << 34 + 2 << Route(2 + 2 * 2, 0, 5, 2);
        QTest::newRow("FX unit 1 right without FX sends") << 3400 + 3 << MUTED;
        QTest::newRow("input 10 third tap") << 1062 + 4 * 10 + 2 << Fixed(1, 1290);
        QTest::newRow("FX unit 3 return right tap") << 1062 + 516 + 7 << Fixed(13, 25);
        QTest::newRow("mix 5 fourth tap") << 1062 + 552 + 4 * 5 + 3 << Fixed(2, 645);
        QTest::newRow("dynamics listen point 3") << 1062 + 815 << Fixed(12, 448);
        QTest::newRow("mix 7 input") << 1878 + 128 + 7 << Fixed(0, 7);
        QTest::newRow("input 9 delay send") << 2262 + 9 << Fixed(1, 265);
        QTest::newRow("input 9 delay return") << 38 + 9 << Fixed(3, 9);
        QTest::newRow("mix 40 delay return") << 1878 + 40 << Fixed(3, 200);
        QTest::newRow("mix 40 delay send") << 2262 + 200 << Fixed(2, 40);
        QTest::newRow("mix 3 delay return") << 1878 + 3 << Fixed(3, 131);
        QTest::newRow("stereo PAFL 1 left") << 3624 + 24 << Fixed(2, 768 + 22);
        QTest::newRow("stereo PAFL 1 right") << 3624 + 32 << Fixed(2, 768 + 23);
        QTest::newRow("stereo PAFL 2 left beyond the configuration") << 3624 + 25 << MUTED;
        QTest::newRow("RTA input") << 3624 << MUTED;
        QTest::newRow("talkback input") << 3624 + 16 << MUTED;
    }
    void freshRouterFollowsTheDefaultPatch()
    {
        QFETCH(int, index);
        QFETCH(QString, route);
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(index))), route);
    }

    // The routing hardware takes the whole router after a start.
    void startLeavesTheRouterPending()
    {
        QVERIFY(Mapper()->IsChannelMapChanged());
        QVERIFY(Mapper()->GetChannelMapEntry(166).mChanged);
        QVERIFY(Mapper()->IsCoefficientRAMChanged());
        QCOMPARE(Mapper()->GetCoefficient(0), UNITY_S4D27);
        QCOMPARE(Mapper()->GetCoefficient(1), ULONG(0) - UNITY_S4D27);
        // An inverted output fed by a rack input at its first trim.
        QCOMPARE(Mapper()->GetCoefficient(3), ULONG(0) - UNITY_S4D27);
        QCOMPARE(Mapper()->GetCoefficient(1025), ULONG(0) - UNITY_S4D27);
        QCOMPARE(mDriver->USBSetup(), false);
        QVERIFY(!Mapper()->IsChannelMapChanged());
        QVERIFY(!Mapper()->GetChannelMapEntry(166).mChanged);
        QVERIFY(!Mapper()->IsCoefficientRAMChanged());
    }

    void patchSourcesReachTheirRouterAddresses_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<QString>("route");
        QTest::newRow("rack input inverted") << int(SOURCE_RERIDODO_INPUT) << 5 << true << Route(13, 0, 5, 5, 1);
        QTest::newRow("gigabit input inverted") << int(SOURCE_GVNX_INPUT) << 300 << true << Route(1, 0, 9, 300, 1);
        QTest::newRow("I/O module 2 input") << int(SOURCE_IO_MODULE_2_INPUT) << 7 << false << Route(528, 0, 7, 7);
        QTest::newRow("remote link 2 input") << int(SOURCE_QSNAKE_2_INPUT) << 3 << false << Route(200, 0, 14, 67);
        QTest::newRow("direct out") << int(SOURCE_INPUT_DIRECT_OUT) << 4 << false << Fixed(1, 1796);
        QTest::newRow("insert send B") << int(SOURCE_INPUT_INSERT_SEND_B) << 4 << false << Fixed(1, 516);
        QTest::newRow("mono aux 2 output") << int(SOURCE_MONO_AUX_OUT) << 2 << false << Fixed(2, 780);
        QTest::newRow("main right output") << int(SOURCE_MAIN_OUT) << 1 << false << Fixed(2, 789);
        QTest::newRow("stereo group beyond the configuration") << int(SOURCE_STEREO_GROUP_OUT) << 0 << false << MUTED;
        QTest::newRow("mono group insert send") << int(SOURCE_MONO_GROUP_INSERT_SEND) << 9 << false << Fixed(2, 137);
        QTest::newRow("PAFL right") << int(SOURCE_PAFL_OUT) << 5 << false << Fixed(10, 26);
        QTest::newRow("FX unit 1 right") << int(SOURCE_FX_OUT) << 3 << false << Fixed(13, 11);
        QTest::newRow("wedge") << int(SOURCE_WEDGE) << 2 << false << Fixed(10, 34);
        QTest::newRow("IEM left") << int(SOURCE_IEM) << 0 << false << Fixed(10, 40);
        QTest::newRow("IEM right") << int(SOURCE_IEM) << 3 << false << Fixed(10, 50);
        QTest::newRow("mixer out") << int(SOURCE_MIXER_OUT) << 63 << false << Fixed(0, 63);
        QTest::newRow("delay line") << int(SOURCE_DELAY_UNIT) << 255 << false << Fixed(3, 255);
        QTest::newRow("signal generator output") << int(SOURCE_MONITOR_OUTPUT) << 9 << false << Fixed(10, 0);
        QTest::newRow("virtual sound check on surface port A")
            << int(SOURCE_VIRTUAL_SOUND_CHECK) << 10 << false << Fixed(9, 54);
        QTest::newRow("dynamics out") << int(SOURCE_DYNAMICS_OUT) << 8 << false << Fixed(12, 8);
        QTest::newRow("serial out") << int(SOURCE_SERIAL_IO_OUT) << 3 << false << Fixed(4, 3);
        QTest::newRow("talkback") << int(SOURCE_TALKBACK) << 1 << false << Fixed(10, 9);
        QTest::newRow("input channel is resolved by its callers") << int(SOURCE_INPUT_CHANNEL) << 0 << false << MUTED;
    }
    void patchSourcesReachTheirRouterAddresses()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(bool, invert);
        QFETCH(QString, route);
        Mapper()->ConfigurePatchBay(sAudioSource(eAudioSourceType(type), UWORD(number)), 3000, 0, invert);
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(3000)), route);
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    void unreachableSourcesTraceAndKeepOrMuteTheSlot_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QString>("trace");
        QTest::newRow("muted with a number")
            << int(SOURCE_MUTED_CHANNEL) << 7 << true << "Forcing Muted audio source to 0 from 7";
        QTest::newRow("mix insert send 0") << int(SOURCE_MIX_INSERT_SEND) << 0 << true << "Audio Source Type NYI - 11";
        QTest::newRow("mix insert send 1") << int(SOURCE_MIX_INSERT_SEND) << 1 << false << "Source number out of range";
        QTest::newRow("old signal generator")
            << int(SOURCE_FPGA_SIG_GEN) << 0 << true << "SOURCE_FPGA_SIG_GEN - No Longer available";
        QTest::newRow("invalid monitor output")
            << int(SOURCE_MONITOR_OUTPUT) << 10 << false << "Monitor output sources not valid";
        QTest::newRow("rack input beyond the rack") << int(SOURCE_RERIDODO_INPUT) << 64 << false
                                                    << "Source number out of range, AudioSource.mSourceType = 0, "
                                                       "InputSource.mPortNumber = 5, AudioSource.mSourceNumber = 64, "
                                                       "InputSource.mNumberOfElements = 64";
    }
    void unreachableSourcesTraceAndKeepOrMuteTheSlot()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(bool, muted);
        QFETCH(QString, trace);
        const QString before = Route(Mapper()->GetChannelMapEntry(166));
        Mapper()->ConfigurePatchBay(sAudioSource(eAudioSourceType(type), UWORD(number)), 166, 0, false);
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(166)), muted ? MUTED : before);
        QCOMPARE(mTraces->CountErrors(trace), 1);
    }

    void samePatchMarksTheEntryOnce()
    {
        mDriver->USBSetup();
        const sAudioSource source(SOURCE_FX_OUT, 5);
        Mapper()->ConfigurePatchBay(source, 2000, 0, false);
        QVERIFY(Mapper()->GetChannelMapEntry(2000).mChanged);
        QVERIFY(Mapper()->IsChannelMapChanged());
        QCOMPARE(mDriver->USBSetup(), false);
        QVERIFY(!Mapper()->GetChannelMapEntry(2000).mChanged);
        QVERIFY(!Mapper()->IsChannelMapChanged());
        QVERIFY(!Mapper()->IsCoefficientRAMChanged());
        Mapper()->ConfigurePatchBay(source, 2000, 0, false);
        QVERIFY(!Mapper()->GetChannelMapEntry(2000).mChanged);
        QVERIFY(!Mapper()->IsChannelMapChanged());
    }

    void localOutputPatchReachesTheRouterAndTheOtherSubscribers()
    {
        cMessageRecorder sender("Sender");
        cMessageRecorder listener("Listener");
        sender.Subscribe(*Mapper(), PARAMETER + cChannelMapper::LOCAL_OUTPUT_PATCH, false);
        listener.Subscribe(*Mapper(), PARAMETER + cChannelMapper::LOCAL_OUTPUT_PATCH, false);
        mRouter->DeliverPending();
        mDriver->USBSetup();

        const QByteArray data = PatchData(32, {{3, sAudioSource(SOURCE_RERIDODO_INPUT, 5)}});
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::LOCAL_OUTPUT_PATCH, data);
        mRouter->DeliverPending();
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(3)), Route(12, 0, 5, 5));
        QCOMPARE(Mapper()->GetLocalOutputSources()[3], sAudioSource(SOURCE_RERIDODO_INPUT, 5));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(0)), MUTED);
        QCOMPARE(listener.Received(PARAMETER + cChannelMapper::LOCAL_OUTPUT_PATCH), QVector<QByteArray>{data});
        QVERIFY(sender.Received(PARAMETER + cChannelMapper::LOCAL_OUTPUT_PATCH).isEmpty());

        mDriver->USBSetup();
        QVERIFY(!Mapper()->IsChannelMapChanged());
        QVERIFY(!Mapper()->GetChannelMapEntry(3).mChanged);
        // The same table again changes nothing but is still passed on.
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::LOCAL_OUTPUT_PATCH, data);
        mRouter->DeliverPending();
        QVERIFY(!Mapper()->IsChannelMapChanged());
        QCOMPARE(listener.Received(PARAMETER + cChannelMapper::LOCAL_OUTPUT_PATCH).size(), 2);
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    void restartKeepsThePatchInTheRouter()
    {
        cMessageRecorder sender("Sender");
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::LOCAL_OUTPUT_PATCH,
                    PatchData(32, {{3, sAudioSource(SOURCE_RERIDODO_INPUT, 5)}}));
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::IMX6_PATCH,
                    PatchData(4, {{1, sAudioSource(SOURCE_GVNX_INPUT, 40)}}));
        mRouter->DeliverPending();
        Stop();
        Start();
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(3)), Route(12, 0, 5, 5));
        // The stored serial-I/O patch is in force after a start too.
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(35)), Fixed(9, 40));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(34)), MUTED);
    }

    void brokenSentinelLoadsTheDefaultPatch()
    {
        void* mapperStart = mMapperStart;
        cMessageRecorder sender("Sender");
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::LOCAL_OUTPUT_PATCH,
                    PatchData(32, {{3, sAudioSource(SOURCE_RERIDODO_INPUT, 5)}}));
        mRouter->DeliverPending();
        // The first sentinel opens the mapper's blocks, at most one alignment step on.
        UWORD* sentinel = static_cast<UWORD*>(mapperStart);
        while (*sentinel != 12897 && sentinel < static_cast<UWORD*>(mapperStart) + 4)
        {
            ++sentinel;
        }
        QCOMPARE(*sentinel, UWORD(12897));
        *sentinel = 0;
        Stop();
        Start();
        QCOMPARE(Mapper()->GetLocalOutputSources()[3], sAudioSource(SOURCE_MONO_GROUP_OUT, 3));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(3)), Fixed(2, 771));
    }

    // A short message would be read past its end.
    void shortPatchMessagesAreRefusedWhole_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("length");
        QTest::newRow("local outputs") << int(cChannelMapper::LOCAL_OUTPUT_PATCH) << 95;
        QTest::newRow("empty local outputs") << int(cChannelMapper::LOCAL_OUTPUT_PATCH) << 0;
        QTest::newRow("I/O module 2") << int(cChannelMapper::IO_MODULE_2_OUTPUT_PATCH) << 3 * 127;
        QTest::newRow("gigabit link") << int(cChannelMapper::GVNX_OUTPUT_PATCH) << 3 * 306;
        QTest::newRow("remote link 2") << int(cChannelMapper::QSNAKE_2_OUTPUT_PATCH) << 30;
        QTest::newRow("personal monitors") << int(cChannelMapper::PMX_OUTPUT_PATCH) << 3 * 39;
        QTest::newRow("main external inputs") << int(cChannelMapper::MAIN_EXTERNAL_INPUT_PATCH) << 17;
        QTest::newRow("FX unit inputs") << int(cChannelMapper::RACK_PATCH) << 3;
        QTest::newRow("talkback") << int(cChannelMapper::TALKBACK_PATCH) << 2;
        QTest::newRow("external talk") << int(cChannelMapper::EXTERNAL_TALK_TO_PAFL_PATCH) << 45;
        QTest::newRow("surface headphones") << int(cChannelMapper::SURFACE_HEADPHONE_PAFL) << 1;
        QTest::newRow("dynamics") << int(cChannelMapper::DYNAMICS_UNIT_PATCH) << 190;
        QTest::newRow("serial I/O") << int(cChannelMapper::IMX6_PATCH) << 11;
    }
    void shortPatchMessagesAreRefusedWhole()
    {
        QFETCH(int, parameter);
        QFETCH(int, length);
        cMessageRecorder sender("Sender");
        cMessageRecorder listener("Listener");
        listener.Subscribe(*Mapper(), UWORD(PARAMETER + parameter), false);
        mRouter->DeliverPending();
        mDriver->USBSetup();
        // Every entry names rack input 6, which no table holds yet.
        QByteArray data;
        for (int i = 0; i < length; ++i)
        {
            data.append(i % 3 == 2 ? char(6) : char(0));
        }
        sender.Send(*Mapper(), UWORD(PARAMETER + parameter), data);
        // A later, whole message shows when the short one has been dealt with.
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::IMX6_PATCH, PatchData(4));
        mRouter->DeliverPending();
        const QString method = QString::number(PARAMETER + parameter, 16).toUpper();
        QCOMPARE(mTraces->CountErrors(
                     QString("Short parameter message dropped: method 0x%1 has %2 bytes").arg(method).arg(length)),
                 1);
        QVERIFY(listener.Received(UWORD(PARAMETER + parameter)).isEmpty() || parameter == cChannelMapper::IMX6_PATCH);
        // Only the whole serial-I/O message reached the router.
        for (UWORD index = 0; index < cChannelMapper::CHANNEL_MAP_SIZE; ++index)
        {
            const RouterStructures::sChannelMap entry = Mapper()->GetChannelMapEntry(index);
            QVERIFY2(!entry.mChanged || (index >= 34 && index < 38), qPrintable(QString::number(index)));
        }
        QCOMPARE(Mapper()->GetLocalOutputSources()[0], sAudioSource(SOURCE_MONO_GROUP_OUT, 0));
    }

    void readOnlyLimitParametersAreDropped()
    {
        cMessageRecorder sender("Sender");
        cMessageRecorder listener("Listener");
        listener.Subscribe(*Mapper(), PARAMETER + cChannelMapper::VIRTUAL_SOUND_CHECK_RANGE_START_LIMITS, false);
        mRouter->DeliverPending();
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::VIRTUAL_SOUND_CHECK_RANGE_START_LIMITS, QByteArray(2, 0));
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::VIRTUAL_SOUND_CHECK_RANGE_END_LIMITS, QByteArray(2, 0));
        mRouter->DeliverPending();
        QVERIFY(listener.mReceived.isEmpty());
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    void outputPatchMessagesReachTheirRegions_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("index");
        QTest::newRow("I/O module 3") << int(cChannelMapper::IO_MODULE_3_OUTPUT_PATCH) << 128 << 127 << 2901;
        QTest::newRow("gigabit surface output") << int(cChannelMapper::GVNX_OUTPUT_PATCH) << 512 << 13 << 2915;
        QTest::newRow("gigabit USB record") << int(cChannelMapper::GVNX_OUTPUT_PATCH) << 512 << 305 << 3207;
        QTest::newRow("remote link 1") << int(cChannelMapper::QSNAKE_1_OUTPUT_PATCH) << 32 << 4 << 3436;
        QTest::newRow("remote link 2") << int(cChannelMapper::QSNAKE_2_OUTPUT_PATCH) << 32 << 31 << 3495;
        QTest::newRow("personal monitor") << int(cChannelMapper::PMX_OUTPUT_PATCH) << 40 << 39 << 3619;
        QTest::newRow("dynamics input") << int(cChannelMapper::DYNAMICS_UNIT_PATCH) << 64 << 63 << 3271;
        QTest::newRow("serial input") << int(cChannelMapper::IMX6_PATCH) << 4 << 3 << 37;
        QTest::newRow("talkback") << int(cChannelMapper::TALKBACK_PATCH) << 1 << 0 << 3640;
        QTest::newRow("external talk left 2")
            << int(cChannelMapper::EXTERNAL_TALK_TO_PAFL_PATCH) << 16 << 4 << 3624 + 42;
        QTest::newRow("external talk right 2")
            << int(cChannelMapper::EXTERNAL_TALK_TO_PAFL_PATCH) << 16 << 5 << 3624 + 50;
    }
    void outputPatchMessagesReachTheirRegions()
    {
        QFETCH(int, parameter);
        QFETCH(int, entries);
        QFETCH(int, entry);
        QFETCH(int, index);
        cMessageRecorder sender("Sender");
        sender.Send(*Mapper(), UWORD(PARAMETER + parameter),
                    PatchData(entries, {{entry, sAudioSource(SOURCE_DELAY_UNIT, 77)}}));
        mRouter->DeliverPending();
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(index))), Fixed(3, 77));
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    void gigabitHeadphoneEntriesAreNotPatchable()
    {
        cMessageRecorder sender("Sender");
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::GVNX_OUTPUT_PATCH,
                    PatchData(512, {{14, sAudioSource(SOURCE_DELAY_UNIT, 1)},
                                    {15, sAudioSource(SOURCE_DELAY_UNIT, 2)},
                                    {400, sAudioSource(SOURCE_DELAY_UNIT, 3)}}));
        mRouter->DeliverPending();
        QCOMPARE(Mapper()->GetGVNXOutputSources()[14], sAudioSource(SOURCE_PAFL_OUT, 0));
        QCOMPARE(Mapper()->GetGVNXOutputSources()[400], sAudioSource());
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(2902 + 14)), Fixed(10, 16));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(2902 + 15)), Fixed(10, 24));
    }

    void mixExternalInputsFollowTheirBuses_data()
    {
        // Default configuration: mono groups on buses 0-9, mono auxes 10-19, mains 20-21.
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bus");
        QTest::newRow("mono group 4") << int(cChannelMapper::MONO_GROUP_EXTERNAL_INPUT_PATCH) << 64 << 4
                                      << int(SOURCE_RERIDODO_INPUT) << 4;
        QTest::newRow("mono aux 3 from the FX")
            << int(cChannelMapper::MONO_AUX_EXTERNAL_INPUT_PATCH) << 64 << 3 << int(SOURCE_DELAY_UNIT) << 13;
        QTest::newRow("main right") << int(cChannelMapper::MAIN_EXTERNAL_INPUT_PATCH) << 6 << 1
                                    << int(SOURCE_DELAY_UNIT) << 21;
    }
    void mixExternalInputsFollowTheirBuses()
    {
        QFETCH(int, parameter);
        QFETCH(int, entries);
        QFETCH(int, entry);
        QFETCH(int, type);
        QFETCH(int, bus);
        cMessageRecorder sender("Sender");
        sender.Send(*Mapper(), UWORD(PARAMETER + parameter),
                    PatchData(entries, {{entry, sAudioSource(eAudioSourceType(type), 7)}}));
        mRouter->DeliverPending();
        const RouterStructures::sChannelMap route = Mapper()->GetChannelMapEntry(UWORD(1942 + bus));
        QCOMPARE(int(route.mPortAddress), 7);
        QCOMPARE(int(route.mMute), 0);
        QCOMPARE(Mapper()->GetMixerConfiguration().GetChannelStripTypeFromMixNumber(UBYTE(bus)),
                 parameter == cChannelMapper::MAIN_EXTERNAL_INPUT_PATCH       ? MAIN_CHANNEL
                 : parameter == cChannelMapper::MONO_AUX_EXTERNAL_INPUT_PATCH ? MONO_AUX_CHANNEL
                                                                              : MONO_GROUP_CHANNEL);
    }

    void stereoExternalInputsTakeTheNextSourceOnTheRight()
    {
        sMixerConfigurationSettings config = cKRIdentification::DefaultMixerConfiguration();
        config.mNumberOfStereoGroups = 2;
        QVERIFY(mIdentification->SetMixerConfiguration(config));
        mDriver->NewMixerConfiguration();
        const UBYTE bus = config.GetNumberOfMixChannel(STEREO_GROUP_CHANNEL, 1);
        cMessageRecorder sender("Sender");
        sender.Send(
            *Mapper(), PARAMETER + cChannelMapper::STEREO_GROUP_EXTERNAL_INPUT_PATCH,
            PatchData(32, {{0, sAudioSource(SOURCE_MONO_AUX_OUT, 3)}, {1, sAudioSource(SOURCE_RERIDODO_INPUT, 7)}}));
        mRouter->DeliverPending();
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(1942 + bus))), Route(16, 0, 5, 7));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(1942 + bus + 1))), Route(18, 0, 5, 8));
        // A mono mix output feeds both sides, also after a new configuration.
        const UBYTE auxBus = config.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 3);
        const UBYTE left = config.GetNumberOfMixChannel(STEREO_GROUP_CHANNEL, 0);
        for (int pass = 0; pass < 2; ++pass)
        {
            QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(1942 + left))), Fixed(2, 768 + auxBus));
            QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(1942 + left + 1))), Fixed(2, 768 + auxBus));
            mDriver->NewMixerConfiguration();
        }
    }

    void externalInputsOfMissingMixesAreOnlyStored()
    {
        cMessageRecorder sender("Sender");
        mDriver->USBSetup();
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::MONO_MATRIX_EXTERNAL_INPUT_PATCH,
                    PatchData(64, {{0, sAudioSource(SOURCE_RERIDODO_INPUT, 1)}}));
        mRouter->DeliverPending();
        QVERIFY(!Mapper()->IsChannelMapChanged());
        // The configuration that creates the matrix patches it.
        sMixerConfigurationSettings config = cKRIdentification::DefaultMixerConfiguration();
        config.mNumberOfMonoMatrices = 1;
        QVERIFY(mIdentification->SetMixerConfiguration(config));
        mDriver->NewMixerConfiguration();
        const UBYTE bus = config.GetNumberOfMixChannel(MONO_MATRIX_CHANNEL, 0);
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(1942 + bus))), Route(4, 0, 5, 1));
    }

    void fxUnitInputsFollowTheirSends_data()
    {
        // Two mono FX sends on buses 10-11 and a stereo one on 22-23.
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("route");
        QTest::newRow("unit 0 left") << 0 << Fixed(0, 10);
        QTest::newRow("unit 0 right takes the mono send too") << 1 << Fixed(0, 10);
        QTest::newRow("unit 1 right") << 3 << Fixed(0, 11);
        QTest::newRow("unit 2 left from the stereo send") << 4 << Fixed(0, 22);
        QTest::newRow("unit 2 right from its right bus") << 5 << Fixed(0, 23);
        QTest::newRow("unit 3 beyond the sends") << 6 << MUTED;
    }
    void fxUnitInputsFollowTheirSends()
    {
        QFETCH(int, input);
        QFETCH(QString, route);
        sMixerConfigurationSettings config = cKRIdentification::DefaultMixerConfiguration();
        config.mNumberOfMonoFXSends = 2;
        config.mNumberOfStereoFXSends = 1;
        QVERIFY(mIdentification->SetMixerConfiguration(config));
        mDriver->NewMixerConfiguration();
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(3400 + input))), route);
    }

    void fxUnitInputPatchReachesTheUnits()
    {
        cMessageRecorder sender("Sender");
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::RACK_PATCH,
                    PatchData(32, {{6, sAudioSource(SOURCE_DELAY_UNIT, 9)}}));
        mRouter->DeliverPending();
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(3406)), Fixed(3, 9));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(3407)), MUTED);
    }

    void surfaceHeadphonesTakeAPAFLPair_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::newRow("gigabit link") << 1 << 2902 + 14;
        QTest::newRow("I/O module 3") << 4 << 2774 + 14;
    }
    void surfaceHeadphonesTakeAPAFLPair()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        cMessageRecorder sender("Sender");
        cMessageRecorder listener("Listener");
        listener.Subscribe(*Mapper(), PARAMETER + cChannelMapper::SURFACE_HEADPHONE_PAFL, false);
        mRouter->DeliverPending();
        QByteArray data;
        data.append(char(kind));
        data.append(char(3));
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::SURFACE_HEADPHONE_PAFL, data);
        mRouter->DeliverPending();
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(index))), Fixed(10, 16 + 3));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(index + 1))), Fixed(10, 24 + 3));
        if (kind == 1)
        {
            QCOMPARE(Mapper()->GetGVNXOutputSources()[14], sAudioSource(SOURCE_PAFL_OUT, 6));
            QCOMPARE(Mapper()->GetGVNXOutputSources()[15], sAudioSource(SOURCE_PAFL_OUT, 7));
        }
        QVERIFY(listener.mReceived.isEmpty());
    }

    void surfaceHeadphonesOfAnUnknownLinkAreTraced()
    {
        cMessageRecorder sender("Sender");
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::SURFACE_HEADPHONE_PAFL, QByteArray("\x05\x03", 2));
        sender.Send(*Mapper(), PARAMETER + cChannelMapper::SURFACE_HEADPHONE_PAFL, QByteArray("\x00\x03", 2));
        mRouter->DeliverPending();
        QCOMPARE(mTraces->CountErrors("Invalid GigaVNXConnection = 5"), 1);
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(2902 + 14)), Fixed(10, 16));
    }

    void sideChainsTakeTheFourthTap()
    {
        Mapper()->SetSideChainSelect(true, AUDIO_CHANNEL_TYPE_INPUT, 3, false, AUDIO_CHANNEL_TYPE_MIX, 10);
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(681)), Fixed(2, 650));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(809)), Fixed(2, 650));
        Mapper()->SetSideChainSelect(false, AUDIO_CHANNEL_TYPE_INPUT, 3, true, AUDIO_CHANNEL_TYPE_INPUT, 5);
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(38 + 256 + 3)), Fixed(1, 1541));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(38 + 384 + 3)), Fixed(1, 1542));
        Mapper()->SetSideChainSelect(true, AUDIO_CHANNEL_TYPE_MIX, 63, false, AUDIO_CHANNEL_TYPE_INPUT, 0);
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(1878 + 256 + 63)), Fixed(1, 1536));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(1878 + 320 + 63)), Fixed(1, 1536));
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    void stereoSideChainPastTheLastChannelKeepsItsSecondEntry()
    {
        const QString second = Route(Mapper()->GetChannelMapEntry(809));
        Mapper()->SetSideChainSelect(true, AUDIO_CHANNEL_TYPE_INPUT, 3, true, AUDIO_CHANNEL_TYPE_INPUT, 127);
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(681)), Fixed(1, 1663));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(809)), second);
        QCOMPARE(mTraces->CountErrors("Source number out of range, InputSource.mPortNumber = 1, TargetChannelNumber = "
                                      "127, InputSource.mNumberOfElements = 128"),
                 1);
    }

    void refusedSideChainsChangeNothing_data()
    {
        QTest::addColumn<bool>("compressor");
        QTest::addColumn<int>("ownerType");
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<int>("sourceNumber");
        QTest::addColumn<QString>("trace");
        QTest::newRow("gate of a mix") << false << int(AUDIO_CHANNEL_TYPE_MIX) << int(AUDIO_CHANNEL_TYPE_INPUT) << 0
                                       << "Attempting to set gate sidechain in Mix Channel. Compressor: 0";
        QTest::newRow("FX return owner") << true << int(AUDIO_CHANNEL_TYPE_FX_RETURN) << int(AUDIO_CHANNEL_TYPE_INPUT)
                                         << 0 << "eAudioChannelType of 1, which has no sidechain-related";
        QTest::newRow("FX return source") << true << int(AUDIO_CHANNEL_TYPE_INPUT) << int(AUDIO_CHANNEL_TYPE_FX_RETURN)
                                          << 0 << "target eAudioChannelType of 1, which is unsupported";
        QTest::newRow("mix beyond the mixes") << true << int(AUDIO_CHANNEL_TYPE_INPUT) << int(AUDIO_CHANNEL_TYPE_MIX)
                                              << 64 << "TargetChannelNumber = 64, InputSource.mNumberOfElements = 64";
    }
    void refusedSideChainsChangeNothing()
    {
        QFETCH(bool, compressor);
        QFETCH(int, ownerType);
        QFETCH(int, sourceType);
        QFETCH(int, sourceNumber);
        QFETCH(QString, trace);
        mDriver->USBSetup();
        Mapper()->SetSideChainSelect(compressor, eAudioChannelType(ownerType), 2, false, eAudioChannelType(sourceType),
                                     UBYTE(sourceNumber));
        QVERIFY(!Mapper()->IsChannelMapChanged());
        QCOMPARE(mTraces->CountErrors(trace), 1);
    }

    void dynamicsSideChainsFollowTheirProcessor()
    {
        Mapper()->SetDynamicsSideChainSelect(3, false, AUDIO_CHANNEL_TYPE_INPUT, 5);
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(3208 + 64 + 3)), Fixed(1, 1541));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(3208 + 128 + 3)), Fixed(1, 1541));
        const QString second = Route(Mapper()->GetChannelMapEntry(3208 + 128 + 4));
        Mapper()->SetDynamicsSideChainSelect(4, true, AUDIO_CHANNEL_TYPE_MIX, 63);
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(3208 + 64 + 4)), Fixed(2, 703));
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(3208 + 128 + 4)), second);
        QCOMPARE(mTraces->CountErrors("TargetChannelNumber = 63, InputSource.mNumberOfElements = 64"), 1);
        mDriver->USBSetup();
        Mapper()->SetDynamicsSideChainSelect(4, false, AUDIO_CHANNEL_TYPE_NONE, 1);
        QVERIFY(!Mapper()->IsChannelMapChanged());
        QCOMPARE(mTraces->CountErrors("target eAudioChannelType of 4, which is unsupported as a sidechain"), 1);
    }

    void polarityInvertsTheOutputsSlot_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("index");
        QTest::newRow("local") << 0 << 5;
        QTest::newRow("remote link 1") << 1 << 3432 + 5;
        QTest::newRow("remote link 2") << 2 << 3464 + 5;
        QTest::newRow("I/O module 2") << 4 << 2646 + 5;
    }
    void polarityInvertsTheOutputsSlot()
    {
        QFETCH(int, group);
        QFETCH(int, index);
        const QMap<int, sAudioSource> patch{{5, sAudioSource(SOURCE_RERIDODO_INPUT, 9)}};
        const UWORD parameters[] = {cChannelMapper::LOCAL_OUTPUT_PATCH, cChannelMapper::QSNAKE_1_OUTPUT_PATCH,
                                    cChannelMapper::QSNAKE_2_OUTPUT_PATCH, 0, cChannelMapper::IO_MODULE_2_OUTPUT_PATCH};
        cMessageRecorder sender("Sender");
        sender.Send(*Mapper(), UWORD(PARAMETER + parameters[group]), PatchData(group < 3 ? 32 : 128, patch));
        mRouter->DeliverPending();
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(index))), Route(20, 0, 5, 9));
        cOutputPolarity* polarity = Mapper()->GetOutputPolarity();
        switch (group)
        {
        case 0:
            polarity->NewLocalOutputPolarity(5, true);
            break;
        case 1:
            polarity->NewQSnake1Polarity(5, true);
            break;
        case 2:
            polarity->NewQSnake2Polarity(5, true);
            break;
        default:
            polarity->NewQSnakePortBPolarity(1, 5, true);
            break;
        }
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(index))), Route(21, 0, 5, 9, 1));
        // The source stays; a re-patch keeps the inversion.
        sender.Send(*Mapper(), UWORD(PARAMETER + parameters[group]), PatchData(group < 3 ? 32 : 128));
        sender.Send(*Mapper(), UWORD(PARAMETER + parameters[group]), PatchData(group < 3 ? 32 : 128, patch));
        mRouter->DeliverPending();
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(UWORD(index))), Route(21, 0, 5, 9, 1));
    }

    void polarityOfAnUnknownSlotIsTraced()
    {
        mDriver->USBSetup();
        Mapper()->NewQSnakePortBPolarity(3, 0);
        QCOMPARE(mTraces->CountErrors("Unhandled Port B Slot Index 3"), 1);
        QVERIFY(!Mapper()->IsChannelMapChanged());
    }

    void trimsHoldTheGainAndItsInverse()
    {
        Mapper()->SetReridOdoInputGain(10, 0);
        QCOMPARE(Mapper()->GetCoefficient(22), UNITY_S4D27);
        QCOMPARE(Mapper()->GetCoefficient(23), ULONG(0) - UNITY_S4D27);
        Mapper()->SetReridOdoInputGain(10, GAIN(0x8001));
        QCOMPARE(Mapper()->GetCoefficient(22), ULONG(0));
        QCOMPARE(Mapper()->GetCoefficient(23), ULONG(0));
        // Remote link 2 input 3 is the pair its source uses.
        Mapper()->SetQSnakeInputGain(35, GAIN(0x8001), false);
        QCOMPARE(Mapper()->GetCoefficient(200), ULONG(0));
        Mapper()->ConfigurePatchBay(sAudioSource(SOURCE_QSNAKE_2_INPUT, 3), 3000, 0, false);
        QCOMPARE(Mapper()->GetChannelMapEntry(3000).mCoeffAddress, UWORD(200));
    }

    void expanderStatusResetsUnassistedTrims()
    {
        Mapper()->SetQSnakeInputGain(2, GAIN(0x8001), false);
        Mapper()->SetQSnakeInputGain(10, GAIN(0x8001), false);
        sQSnakeDeviceStatus status;
        status.mProductType = cQSnakeStatusManager::EX168;
        status.mCardID[0] = 0;
        // The second card's preamps are digitally assisted and keep their trims.
        status.mCardID[1] = 1;
        Mapper()->QSnakeDeviceStatusChanged(cQSnakeStatusManager::MIXRACK_QSNAKE, status);
        QCOMPARE(Mapper()->GetCoefficient(134), UNITY_S4D27);
        QCOMPARE(Mapper()->GetCoefficient(135), ULONG(0) - UNITY_S4D27);
        QCOMPARE(Mapper()->GetCoefficient(150), ULONG(0));

        Mapper()->SetQSnakeInputGain(2, GAIN(0x8001), false);
        Mapper()->QSnakeDeviceStatusChanged(cQSnakeStatusManager::SURFACE_QSNAKE, status);
        QCOMPARE(mTraces->CountErrors("Unhandled QSnakeLocation 4"), 1);
        QCOMPARE(Mapper()->GetCoefficient(134), ULONG(0));
    }

    void zeroingAPreampLinksItOnceToZerodB_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("preamp");
        QTest::newRow("I/O module 2") << int(SOURCE_IO_MODULE_2_INPUT) << 9
                                      << "ReridOdo Port B QSnake Analogue Input, Slot 2 Number 10";
        QTest::newRow("remote link 2") << int(SOURCE_QSNAKE_2_INPUT) << 0
                                       << "ReridOdo QSnake Analogue Input, Number 33";
        QTest::newRow("rack") << int(SOURCE_RERIDODO_INPUT) << 63 << "ReridOdo Analogue Input, Number 64";
        QTest::newRow("no preamp") << int(SOURCE_FX_OUT) << 0 << QString();
        QTest::newRow("beyond the rack") << int(SOURCE_RERIDODO_INPUT) << 64 << QString();
    }
    void zeroingAPreampLinksItOnceToZerodB()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(QString, preamp);
        cRecordingBuilder builder;
        cSystemBuilder* const previous = gSystemBuilder;
        gSystemBuilder = &builder;
        const sAudioSource source{eAudioSourceType(type), UWORD(number)};
        cChannelMapper::LinkMicPreToZerodB(source, 0);
        cChannelMapper::LinkMicPreToZerodB(source, 1);
        gSystemBuilder = previous;
        QStringList expected;
        for (bool remove : {false, true})
        {
            if (!preamp.isEmpty())
            {
                expected << Describe("Zero dB Mic-Pre", 0x1000, preamp, 0x1001, true, false, remove)
                         << Describe("Zero dB Mic-Pre", 0x1001, preamp, 0x1003, true, false, remove)
                         << Describe("Zero dB Mic-Pre", 0x1002, preamp, 0x1004, true, false, remove);
            }
        }
        QCOMPARE(builder.Links(), expected);
    }

    void sequenceRAMTransferCountsItsWords()
    {
        UWORD count = 0;
        cChannelMapperUSBDriver::UpdateSequenceRAMStart(count);
        cChannelMapperUSBDriver::UpdateSequenceRAMMiddle(count);
        cChannelMapperUSBDriver::UpdateSequenceRAMEnd(1, count);
        QCOMPARE(count, UWORD(510));
        cChannelMapperUSBDriver::UpdateSequenceRAMEnd(9, count);
        QCOMPARE(count, UWORD(514));
    }

    // The USB side acknowledges while patches arrive: the two locks keep the
    // tables whole, and a last acknowledgement leaves nothing pending.
    void acknowledgingOnAnotherThreadWhilePatching()
    {
        std::atomic<bool> stop(false);
        std::atomic<int> cycles(0);
        cChannelMapperUSBDriver* driver = mDriver.get();
        std::unique_ptr<QThread> usb(QThread::create(
            [&]
            {
                while (!stop)
                {
                    driver->USBSetup();
                    ++cycles;
                }
            }));
        usb->start();
        cMessageRecorder sender("Sender");
        for (int round = 0; round < 200; ++round)
        {
            sender.Send(*Mapper(), PARAMETER + cChannelMapper::LOCAL_OUTPUT_PATCH,
                        PatchData(32, {{round % 32, sAudioSource(SOURCE_RERIDODO_INPUT, UWORD(round % 64))}}));
            mRouter->DeliverPending();
            Mapper()->SetReridOdoInputGain(UBYTE(round % 64), GAIN(-256 * (round % 20)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(cycles > 0, 10000);
        stop = true;
        QVERIFY(usb->wait(10000));
        mDriver->USBSetup();
        QVERIFY(!Mapper()->IsChannelMapChanged());
        QVERIFY(!Mapper()->IsCoefficientRAMChanged());
        QCOMPARE(Route(Mapper()->GetChannelMapEntry(199 % 32)), Route(2 + 2 * (199 % 64), 0, 5, 199 % 64));
    }

private:
    void Start()
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
        mIdentification = std::make_unique<cKRIdentification>(nullptr, *mStorage);
        gKRIdentification = mIdentification.get();
        mMapperStart = mStorage->GetAllocationPosition();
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
    void* mMapperStart = nullptr;
};

const QString tst_ChannelMapper::MUTED = Route(0, 1, 16, 0);

CZ_TEST_GUILESS_MAIN(tst_ChannelMapper)
#include "tst_ChannelMapper.moc"
