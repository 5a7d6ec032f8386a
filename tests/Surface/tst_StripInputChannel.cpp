#include "QZTCommon/Discovery.h"
#include "QZTCommon/PortBSocketType.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "Surface/Core/CX5000ChannelMapperDiscovery.h"
#include "Surface/Core/StripInputChannel.h"
#include "TVNet/Core/Syscall.h"

#include "QuietApplications.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

// The input strip's links, chosen gain source and socket label, queued with a
// recording builder: the strip is made directly, without bank switchers.
class tst_StripInputChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fixedLinksFollowTheRackPrefix();
    void gainSourceFollowsTheSource_data();
    void gainSourceFollowsTheSource();
    void trimOnSurfaceRelinksToTheDigitalTrim();
    void socketLabelStaysWithinItsSixCharacters_data();
    void socketLabelStaysWithinItsSixCharacters();
    void meterSourceRelinksTheMeters();

private:
    static constexpr int INPUTS = 128;
    static constexpr bool SYNC = true;
    static constexpr bool TWO_WAY = true;
    static constexpr int SLOTS = 5;

    static QString Strip(int input) { return QString::asprintf("Surface Strip, Input Channel %02d", input + 1); }

    void Patch(int input, eAudioSourceType type, UWORD number);
    std::unique_ptr<cStripInputChannel> MakeStrip(int input);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    cRecordingBuilder* mBuilder = nullptr;
    cQuietMixRackApplication mApplication;
    std::unique_ptr<cReridOdoDiscoveryObject> mRack;
    std::unique_ptr<cQSnakeStatusManager> mRackStatus;
    std::vector<std::unique_ptr<cPortBSocketType>> mSocketTypeObjects;
    cPortBSocketType* mSocketTypes[SLOTS] = {};
    std::unique_ptr<cCX5000ChannelMapperDiscovery> mMapper;
};

void tst_StripInputChannel::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
    mRack = std::make_unique<cReridOdoDiscoveryObject>("Test Rack Discovery", "Rack", &mApplication, true, 0);
    // Inputs 1 and 2 are a stereo pair.
    cTVNetMessage input(sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS);
    for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
    {
        input.SetDataBufferUBYTE(pair == 0 ? 1 : 0, pair);
    }
    input.mMethod = cReridOdoDiscoveryObjectBase::P_INPUT_CONFIGURATION;
    mRack->EntrypointMessage(input);
    mRackStatus = std::make_unique<cQSnakeStatusManager>(nullptr, cQSnakeStatusManager::MIXRACK_QSNAKE,
                                                         "Test Rack QSnake Status", 2);
    for (int slot = 0; slot < SLOTS; ++slot)
    {
        mSocketTypeObjects.push_back(std::make_unique<cPortBSocketType>(
            QString::asprintf("Test Socket Types %d", slot).toLatin1().constData(), UBYTE(slot)));
        mSocketTypes[slot] = mSocketTypeObjects.back().get();
    }
    mMapper = std::make_unique<cCX5000ChannelMapperDiscovery>("Test Channel Mapper Discovery", mRack.get(), nullptr,
                                                              mRackStatus.get(), mSocketTypes, nullptr);
    mBuilder->mCommands.clear();
}

void tst_StripInputChannel::cleanup()
{
    mMapper.reset();
    mSocketTypeObjects.clear();
    mRackStatus.reset();
    mRack.reset();
    cDiscovery::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

void tst_StripInputChannel::Patch(int input, eAudioSourceType type, UWORD number)
{
    cTVNetMessage message(3 * INPUTS);
    for (int entry = 0; entry < INPUTS; ++entry)
    {
        const sAudioSource source = entry == input ? sAudioSource(type, number) : sAudioSource(SOURCE_MUTED_CHANNEL, 0);
        message.SetDataBufferUBYTE(UBYTE(source.mSourceType), 3 * entry);
        message.SetDataBufferUWORD(source.mSourceNumber, 3 * entry + 1);
    }
    message.mMethod = 0x1000;
    mMapper->EntrypointMessage(message);
}

std::unique_ptr<cStripInputChannel> tst_StripInputChannel::MakeStrip(int input)
{
    auto strip = std::make_unique<cStripInputChannel>(Strip(input).toLatin1().constData(),
                                                      sStripConfig(INPUT_CHANNEL, UBYTE(input)), nullptr, mRack.get(),
                                                      mMapper.get(), nullptr, mRackStatus.get(), mSocketTypes);
    mBuilder->mCommands.clear();
    return strip;
}

void tst_StripInputChannel::fixedLinksFollowTheRackPrefix()
{
    auto strip =
        std::make_unique<cStripInputChannel>(Strip(4).toLatin1().constData(), sStripConfig(INPUT_CHANNEL, 4), nullptr,
                                             mRack.get(), mMapper.get(), nullptr, mRackStatus.get(), mSocketTypes);
    const QStringList links = mBuilder->Links();
    const QString name = Strip(4);
    QCOMPARE(links.first(), Describe("Rack/Global Metering Sources", 0x1000, name, 0x1181, SYNC, false, false));
    QCOMPARE(links[2], Describe("Rack/Input Mixer", 0x3004, name, 0x1000, SYNC, TWO_WAY, false));
    for (const QString& link :
         {Describe("Rack/Input Mixer", 0xEF04, name, 0x1014, SYNC, false, false),
          Describe("Rack/Input Mixer", 0xDF00 + 32 * 4 + 23, name, 0x102D, SYNC, TWO_WAY, false),
          Describe("Rack/Scene safe manager", 0x100C, name, 0x1015, SYNC, TWO_WAY, false),
          Describe("Rack/Input Channel Name Colour Manager", 0x1084, name, 0x1033, SYNC, false, false),
          Describe("Rack/Gate, Input Channel 05 - Intermediate", 0x1001, name, 0x117F, SYNC, TWO_WAY, false),
          Describe("Rack/Direct Output, Input Channel 05", 0x1001, name, 0x117B, SYNC, TWO_WAY, false),
          Describe("Metering Repeater", 0x1209 + 4, name, 0x100A, false, false, false),
          Describe("Metering Repeater", 5001 + 4, name, 0x100D, false, false, false),
          Describe("Rack/PreAmp Option Manager", 0x1004, name, 0x117C, SYNC, false, false)})
    {
        QVERIFY2(links.contains(link), qPrintable(link));
    }
    // A mono strip has no stereo image and drives no second direct output.
    QVERIFY(links.filter("Stereo Image").isEmpty());
    QCOMPARE(links.filter("Direct Output").size(), 1);
    // The gain source waits for the patch.
    QVERIFY(links.filter("0x1030").isEmpty());
}

void tst_StripInputChannel::gainSourceFollowsTheSource_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("connection");
    QTest::addColumn<int>("socketType");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("preamp");

    const QString five = Strip(4);
    QTest::newRow("rack socket 5 on input 5")
        << 4 << int(SOURCE_RERIDODO_INPUT) << 4 << 0 << 0
        << QStringList{Describe("Rack/Scene safe manager", 0x1118 + 4, five, 0x1034, SYNC, TWO_WAY, false),
                       Describe("Rack/ReridOdo Analogue Input, Number 05", 0x1001, five, 0x1030, SYNC, TWO_WAY, false),
                       Describe("Rack/ReridOdo Analogue Input, Number 05", 0x1004, five, 0x1031, SYNC, false, false)}
        << "R-5" << true;
    const QString one = Strip(0);
    QTest::newRow("stereo pair on the last rack socket")
        << 0 << int(SOURCE_RERIDODO_INPUT) << 63 << 0 << 0
        << QStringList{Describe("Rack/Scene safe manager", 0x1118 + 63, one, 0x1034, SYNC, TWO_WAY, false),
                       Describe(one, 0x1034, "Rack/Scene safe manager", 0x1118 + 64, false, false, false),
                       Describe("Rack/ReridOdo Analogue Input, Number 64", 0x1001, one, 0x1030, SYNC, TWO_WAY, false),
                       Describe("Rack/ReridOdo Analogue Input, Number 64", 0x1004, one, 0x1031, SYNC, false, false)}
        << "R-64/" << true;
    QTest::newRow("stereo pair on rack sockets 3 and 4")
        << 0 << int(SOURCE_RERIDODO_INPUT) << 2 << 0 << 0
        << QStringList{Describe("Rack/Scene safe manager", 0x1118 + 2, one, 0x1034, SYNC, TWO_WAY, false),
                       Describe(one, 0x1034, "Rack/Scene safe manager", 0x1118 + 3, false, false, false),
                       Describe("Rack/ReridOdo Analogue Input, Number 03", 0x1001, one, 0x1030, SYNC, TWO_WAY, false),
                       Describe("Rack/ReridOdo Analogue Input, Number 03", 0x1004, one, 0x1031, SYNC, false, false),
                       Describe(one, 0x1030, "Rack/ReridOdo Analogue Input, Number 04", 0x1001, false, TWO_WAY, false)}
        << "R-3/" << true;
    QTest::newRow("preamp socket on the rack's second slot")
        << 4 << int(SOURCE_IO_MODULE_2_INPUT) << 9 << 0 << 2
        << QStringList{Describe("Rack/Scene safe manager", 0x1218 + 9, five, 0x1034, SYNC, TWO_WAY, false),
                       Describe("Rack/ReridOdo Port B QSnake Analogue Input, Slot 2 Number 10", 0x1001, five, 0x1030,
                                SYNC, TWO_WAY, false),
                       Describe("Rack/ReridOdo Port B QSnake Analogue Input, Slot 2 Number 10", 0x1004, five, 0x1031,
                                SYNC, false, false)}
        << "P2-10" << true;
    QTest::newRow("digital socket on the rack's first slot")
        << 4 << int(SOURCE_IO_MODULE_1_INPUT) << 6 << 0 << 1
        << QStringList{Describe("Rack/Scene safe manager", 0x1198 + 6, five, 0x1034, SYNC, TWO_WAY, false),
                       Describe(five, 0x1034, "Rack/Scene safe manager", 0x1198 + 7, false, false, false),
                       Describe("Rack/Digital Attenuator Input Channel 05", 0x1000, five, 0x1030, SYNC, TWO_WAY, false)}
        << "P1-7" << false;
    QTest::newRow("surface socket 4 on the surface's own link")
        << 4 << int(SOURCE_GVNX_INPUT) << 3 << int(GIGAVNX_PORT_1) << 0
        << QStringList{Describe("Surface Scene Safe Manager", 0x1020 + 3, five, 0x1034, SYNC, TWO_WAY, false),
                       Describe("Surface Analogue Input, Number 04", 0x1001, five, 0x1030, SYNC, TWO_WAY, false),
                       Describe("Surface Analogue Input, Number 04", 0x1004, five, 0x1031, SYNC, false, false)}
        << "S-4" << true;
    QTest::newRow("surface socket without the surface's link")
        << 4 << int(SOURCE_GVNX_INPUT) << 3 << 0 << 0
        << QStringList{Describe("Rack/Digital Attenuator Input Channel 05", 0x1000, five, 0x1030, SYNC, TWO_WAY, false)}
        << "S-4" << false;
    QTest::newRow("USB on a stereo pair")
        << 0 << int(SOURCE_GVNX_INPUT) << 300 << int(GIGAVNX_PORT_1) << 0
        << QStringList{Describe("Rack/Digital Attenuator Input Channel 01", 0x1000, one, 0x1030, SYNC, TWO_WAY, false)}
        << "USB LR" << false;
    QTest::newRow("group output") << 4 << int(SOURCE_MONO_GROUP_OUT) << 2 << 0 << 0
                                  << QStringList{Describe("Rack/Digital Attenuator Input Channel 05", 0x1000, five,
                                                          0x1030, SYNC, TWO_WAY, false)}
                                  << "Grp3" << false;
    QTest::newRow("no source") << 4 << int(SOURCE_MUTED_CHANNEL) << 0 << 0 << 0 << QStringList() << "      " << false;
}

void tst_StripInputChannel::gainSourceFollowsTheSource()
{
    QFETCH(int, input);
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, connection);
    QFETCH(int, socketType);
    QFETCH(QStringList, links);
    QFETCH(QString, label);
    QFETCH(bool, preamp);
    for (cPortBSocketType* types : mSocketTypes)
    {
        types->SetSocketType(number, UBYTE(socketType));
    }
    Patch(input, eAudioSourceType(type), UWORD(number));
    std::unique_ptr<cStripInputChannel> strip = MakeStrip(input);
    QCOMPARE(QString(strip->GetSocketIDText()), label);

    strip->CreatePreAmpAssignments(0, eGigaVNXConnection(connection));
    QCOMPARE(mBuilder->Links(), links);
    QCOMPARE(strip->HasAnaloguePreAmp(), preamp);
    QCOMPARE(strip->HasGainSource(), !links.isEmpty());
    // Unlinking removes exactly what linking made.
    mBuilder->mCommands.clear();
    strip->CreatePreAmpAssignments(1, eGigaVNXConnection(connection));
    QCOMPARE(mBuilder->Links().size(), links.size());
    QCOMPARE(mBuilder->Links().filter(" remove").size(), links.size());
}

void tst_StripInputChannel::trimOnSurfaceRelinksToTheDigitalTrim()
{
    Patch(4, SOURCE_RERIDODO_INPUT, 4);
    std::unique_ptr<cStripInputChannel> strip = MakeStrip(4);
    strip->CreatePreAmpAssignments(0, GIGAVNX_NOT_CONNECTED);
    mBuilder->mCommands.clear();
    cTVNetMessage trim(1);
    trim.SetDataBufferUBYTE(1, 0);
    trim.mMethod = cStripInputChannel::P_TRIM_ON_SURFACE;
    strip->EntrypointMessage(trim);
    const QString five = Strip(4);
    const QStringList links = mBuilder->Links();
    QCOMPARE(links.filter(" remove").size(), 3);
    QCOMPARE(links.last(),
             Describe("Rack/Digital Attenuator Input Channel 05", 0x1000, five, 0x1030, SYNC, TWO_WAY, false));
    // The trim has no scene-safe socket.
    QCOMPARE(links.filter("Scene safe manager").size(), 1);
    QVERIFY(!strip->HasAnaloguePreAmp());

    // A source type the strip does not know: traced, no gain source at all.
    Patch(4, eAudioSourceType(99), 0);
    mBuilder->mCommands.clear();
    strip->CreatePreAmpAssignments(0, GIGAVNX_NOT_CONNECTED);
    QVERIFY(mBuilder->Links().isEmpty());
    QVERIFY(!strip->HasGainSource());
    QCOMPARE(mTraces->CountErrors("Invalid source type AudioSource.mSourceType = 99"), 1);
}

void tst_StripInputChannel::socketLabelStaysWithinItsSixCharacters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("label");
    QTest::newRow("rack slot socket 60000") << int(SOURCE_IO_MODULE_1_INPUT) << 60000 << "P1-600";
    QTest::newRow("expander socket 65535") << int(SOURCE_QSNAKE_2_INPUT) << 65535 << "EX3-65";
    QTest::newRow("group 40000") << int(SOURCE_MONO_GROUP_OUT) << 39999 << "Grp400";
    QTest::newRow("stereo matrix 65535") << int(SOURCE_STEREO_MATRIX_OUT) << 65535 << "sMtx32";
    QTest::newRow("FX 65535") << int(SOURCE_FX_OUT) << 65535 << "FX-327";
    // Past the USB sockets the label is left as it was: empty on a new strip.
    QTest::newRow("surface socket past USB") << int(SOURCE_GVNX_INPUT) << 302 << "";
}

// A bad patch entry can carry any 16-bit number: the label is cut, and
// nothing past it is written.
void tst_StripInputChannel::socketLabelStaysWithinItsSixCharacters()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, label);
    Patch(4, eAudioSourceType(type), UWORD(number));
    std::unique_ptr<cStripInputChannel> strip = MakeStrip(4);
    QCOMPARE(QString(strip->GetSocketIDText()), label);
    QCOMPARE(QString(strip->GetDSPChannelText()), QString("5"));
}

void tst_StripInputChannel::meterSourceRelinksTheMeters()
{
    std::unique_ptr<cStripInputChannel> strip = MakeStrip(4);
    const QString five = Strip(4);
    cTVNetMessage source(1);
    source.mMethod = cStripInputChannel::P_METER_SOURCE;
    source.SetDataBufferUBYTE(2, 0);
    strip->EntrypointMessage(source);
    QCOMPARE(mBuilder->Links(),
             (QStringList{Describe("Metering Repeater", 0x1209 + 4, five, 0x100A, false, false, true),
                          Describe("Metering Repeater", 0x1CDB + 4, five, 0x1011, SYNC, false, true),
                          Describe("Metering Repeater", 0x1089 + 4, five, 0x100A, false, false, false),
                          Describe("Metering Repeater", 0x1CDB + 4, five, 0x1011, SYNC, false, false)}));
    // A tap outside 2 to 5 is refused; the same tap again changes nothing.
    mBuilder->mCommands.clear();
    source.SetDataBufferUBYTE(7, 0);
    strip->EntrypointMessage(source);
    source.SetDataBufferUBYTE(2, 0);
    strip->EntrypointMessage(source);
    QVERIFY(mBuilder->Links().isEmpty());
    QCOMPARE(mTraces->CountErrors("Invalid meter type 7"), 1);
    // An input of the automatic mic mixer meters from its own tap.
    cTVNetMessage active(1);
    active.mMethod = cStripInputChannel::P_AMM_ACTIVE_INPUT;
    active.SetDataBufferUBYTE(1, 0);
    strip->EntrypointMessage(active);
    QVERIFY(mBuilder->Links().contains(Describe("Metering Repeater", 0x1009 + 4, five, 0x100A, false, false, false)));
}

CZ_TEST_GUILESS_MAIN(tst_StripInputChannel)
#include "tst_StripInputChannel.moc"
