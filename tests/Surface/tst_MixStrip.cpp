#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "Surface/Core/CX5000ChannelMapperDiscovery.h"
#include "Surface/Core/StripAuxChannel.h"
#include "TVNet/Core/Syscall.h"

#include "QuietApplications.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

// The bus strips' numbering, socket labels and external-input preamps,
// queued with a recording builder: the strips are made directly.
class tst_MixStrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stereoFXSendTakesItsFXNumberAndMeters();
    void socketLabelNamesTheFirstOutputCarryingTheBus_data();
    void socketLabelNamesTheFirstOutputCarryingTheBus();
    void externalInputDrivesThePreampOrTheAttenuator();

private:
    static constexpr bool SYNC = true;
    static constexpr bool TWO_WAY = true;
    static constexpr UWORD LOCAL_OUTPUTS = 0x1089;
    static constexpr UWORD QSNAKE_1_OUTPUTS = 0x1090;
    static constexpr UWORD MONO_AUX_EXTERNAL_INPUTS = 0x109C;
    static constexpr UWORD STEREO_AUX_EXTERNAL_INPUTS = 0x109D;
    static constexpr const char* MONO_AUX = "Surface Strip, Mix Channel Mono Aux 01";
    static constexpr const char* STEREO_AUX = "Surface Strip, Mix Channel Stereo Aux 01";

    // One mono group, four mono and two stereo FX sends, two mono auxes and one
    // stereo aux: buses 0, 1-4, 5-6, 7-10 and 11-12.
    static sMixerConfigurationSettings Mixer()
    {
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoGroups = 1;
        mixer.mNumberOfMonoFXSends = 4;
        mixer.mNumberOfStereoFXSends = 2;
        mixer.mNumberOfMonoAuxes = 2;
        mixer.mNumberOfStereoAuxes = 1;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mNumberOfPAFL = 1;
        return mixer;
    }

    void SendTable(UWORD method, int entries, int entry, sAudioSource source);
    std::unique_ptr<cStripAuxChannel> Make(const char* name, eChannelStripType type, UBYTE number, bool fx = false);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    cRecordingBuilder* mBuilder = nullptr;
    cQuietMixRackApplication mApplication;
    std::unique_ptr<cReridOdoDiscoveryObject> mRack;
    std::unique_ptr<cCX5000ChannelMapperDiscovery> mMapper;
};

void tst_MixStrip::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
    mRack = std::make_unique<cReridOdoDiscoveryObject>("Test Rack Discovery", "Rack", &mApplication, true, 0);
    const sMixerConfigurationSettings mixer = Mixer();
    cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    mixer.PackTVNetMessage(message, 0);
    message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::MESSAGE_LENGTH);
    message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    mRack->EntrypointMessage(message);
    QCOMPARE(mRack->GetMixerConfiguration(), mixer);
    mMapper = std::make_unique<cCX5000ChannelMapperDiscovery>("Test Channel Mapper Discovery", mRack.get(), nullptr,
                                                              nullptr, nullptr, nullptr);
    mBuilder->mCommands.clear();
}

void tst_MixStrip::cleanup()
{
    mMapper.reset();
    mRack.reset();
    cDiscovery::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

// A patch table with one entry set; the others carry no source.
void tst_MixStrip::SendTable(UWORD method, int entries, int entry, sAudioSource source)
{
    cTVNetMessage message(UWORD(3 * entries));
    for (int index = 0; index < entries; ++index)
    {
        const sAudioSource value = index == entry ? source : sAudioSource(SOURCE_MUTED_CHANNEL, 0);
        message.SetDataBufferUBYTE(UBYTE(value.mSourceType), 3 * index);
        message.SetDataBufferUWORD(value.mSourceNumber, 3 * index + 1);
    }
    message.mMethod = method;
    mMapper->EntrypointMessage(message);
}

std::unique_ptr<cStripAuxChannel> tst_MixStrip::Make(const char* name, eChannelStripType type, UBYTE number, bool fx)
{
    return std::make_unique<cStripAuxChannel>(name, sStripConfig(type, number), nullptr, mRack.get(), mMapper.get(), fx,
                                              nullptr, nullptr, nullptr);
}

void tst_MixStrip::stereoFXSendTakesItsFXNumberAndMeters()
{
    const char* name = "Surface Strip, FX Send Stereo Channel 02";
    std::unique_ptr<cStripAuxChannel> strip = Make(name, STEREO_FX_SEND_CHANNEL, 1, true);
    QCOMPARE(int(strip->GetFXChannelNumber()), 5);
    QCOMPARE(int(strip->GetBusNumber()), 9);
    QCOMPARE(QString(strip->GetSocketIDText()), QString("      "));
    const QStringList links = mBuilder->Links();
    for (const QString& link :
         {Describe("Metering Repeater", 0x170C, name, 0x100A, false, false, false),
          Describe("Metering Repeater", 0x170D, name, 0x100B, false, false, false),
          Describe("Rack/FX Send Mixer", 0x1005, name, 0x1000, SYNC, TWO_WAY, false),
          Describe("Rack/Stereo FX Send Channel Name Colour Manager", 0x1011, name, 0x1033, SYNC, false, false),
          Describe("Rack/Input Mixer", 0x9F00 + 64 * 127 + 9, name, 0x137E + 127, SYNC, TWO_WAY, false),
          Describe("Rack/Mix Mixer", 0x4280 + 9, name, 0x157E, SYNC, TWO_WAY, false),
          Describe("Rack/Mix Mixer", 0xB1C2 + 9, name, 0x113C, SYNC, TWO_WAY, false)})
    {
        QVERIFY2(links.contains(link), qPrintable(link));
    }
    // An FX send has no master of its own on the mix mixer.
    QVERIFY(links.filter("Rack/Mix Mixer 0x2009 ").isEmpty());
    mBuilder->mCommands.clear();
    strip->CreatePAFLAssignments(0, 1);
    QCOMPARE(mBuilder->Links(),
             QStringList(Describe("Rack/FX Send Mixer", 0x1020 + 10 * 5 + 1, name, 0x1013, SYNC, TWO_WAY, false)));
}

void tst_MixStrip::socketLabelNamesTheFirstOutputCarryingTheBus_data()
{
    QTest::addColumn<bool>("stereo");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("label");
    QTest::newRow("mono aux on rack output 3") << false << int(LOCAL_OUTPUTS) << 2 << "R-3";
    QTest::newRow("stereo aux on rack output 5") << true << int(LOCAL_OUTPUTS) << 4 << "R-5/";
    QTest::newRow("stereo aux on expander output 7") << true << int(QSNAKE_1_OUTPUTS) << 6 << "EX1-7";
}

void tst_MixStrip::socketLabelNamesTheFirstOutputCarryingTheBus()
{
    QFETCH(bool, stereo);
    QFETCH(int, table);
    QFETCH(int, entry);
    QFETCH(QString, label);
    const sAudioSource bus = stereo ? sAudioSource(SOURCE_STEREO_AUX_OUT, 0) : sAudioSource(SOURCE_MONO_AUX_OUT, 0);
    SendTable(UWORD(table), 32, entry, bus);
    std::unique_ptr<cStripAuxChannel> strip =
        Make(stereo ? STEREO_AUX : MONO_AUX, stereo ? STEREO_AUX_CHANNEL : MONO_AUX_CHANNEL, 0);
    QCOMPARE(QString(strip->GetSocketIDText()), label);
    // Patched away, the label goes blank on the next output patch.
    SendTable(UWORD(table), 32, entry, sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    strip->NewOutputPatch();
    QCOMPARE(QString(strip->GetSocketIDText()), QString("      "));
}

void tst_MixStrip::externalInputDrivesThePreampOrTheAttenuator()
{
    // Mono aux 1 (bus 7) from rack socket 71: no preamp there, its attenuator.
    SendTable(MONO_AUX_EXTERNAL_INPUTS, 64, 0, sAudioSource(SOURCE_RERIDODO_INPUT, 70));
    std::unique_ptr<cStripAuxChannel> mono = Make(MONO_AUX, MONO_AUX_CHANNEL, 0);
    QVERIFY(mBuilder->Links().contains(
        Describe("Rack/Digital Attenuator, Mono Aux Channel 01 ", 0x1000, MONO_AUX, 0x1030, SYNC, TWO_WAY, false)));
    QVERIFY(mBuilder->Links().filter("Scene safe manager 0x1").filter("0x1034").isEmpty());
    QVERIFY(!mono->HasAnaloguePreAmp());

    // Stereo aux 1 from rack socket 5: the left preamp both ways, the right one follows.
    SendTable(STEREO_AUX_EXTERNAL_INPUTS, 32, 0, sAudioSource(SOURCE_RERIDODO_INPUT, 4));
    mBuilder->mCommands.clear();
    std::unique_ptr<cStripAuxChannel> stereo = Make(STEREO_AUX, STEREO_AUX_CHANNEL, 0);
    const QStringList links = mBuilder->Links();
    const int left = links.indexOf(
        Describe("Rack/ReridOdo Analogue Input, Number 05", 0x1001, STEREO_AUX, 0x1030, SYNC, TWO_WAY, false));
    QVERIFY(left >= 0);
    QCOMPARE(links[left + 1],
             Describe("Rack/ReridOdo Analogue Input, Number 05", 0x1004, STEREO_AUX, 0x1031, SYNC, false, false));
    QCOMPARE(links[left + 2],
             Describe(STEREO_AUX, 0x1030, "Rack/ReridOdo Analogue Input, Number 06", 0x1001, false, TWO_WAY, false));
    QVERIFY(links.contains(Describe("Rack/Scene safe manager", 0x1118 + 4, STEREO_AUX, 0x1034, SYNC, TWO_WAY, false)));

    // Another bus's patch change leaves the strip's links alone; its own relinks.
    mBuilder->mCommands.clear();
    stereo->LinkExternalInput(7, 1);
    QVERIFY(mBuilder->Links().isEmpty());
    stereo->LinkExternalInput(stereo->GetBusNumber(), 1);
    QCOMPARE(mBuilder->Links().filter(" remove").size(), 5);
}

CZ_TEST_GUILESS_MAIN(tst_MixStrip)
#include "tst_MixStrip.moc"
