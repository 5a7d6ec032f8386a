#include "Surface/Core/StripMonitorChannel.h"

#include "RecordingStripFixture.h"
#include "TestMain.h"

#include <memory>

// The wedge and IEM strips' links, socket labels and refused keys, with the
// strips made directly.
class tst_StripMonitorChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linksFollowTheMonitor_data();
    void linksFollowTheMonitor();
    void otherStripTypeMakesNoLinks();
    void socketLabelNamesTheOutputItFeeds_data();
    void socketLabelNamesTheOutputItFeeds();
    void pflAndSceneSafeAreRefused();

private:
    static constexpr bool SYNC = true;
    static constexpr bool TWO_WAY = true;
    static constexpr UWORD LOCAL_OUTPUTS = 0x1089;
    static constexpr UWORD QSNAKE_1_OUTPUTS = 0x1090;
    static constexpr const char* WEDGE = "Surface Strip, Mix Channel Mono Wedge 01";
    static constexpr const char* IEM = "Surface Strip, Mix Channel Stereo IEM 01";

    static sMixerConfigurationSettings Mixer()
    {
        sMixerConfigurationSettings mixer;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mNumberOfPAFL = 1;
        return mixer;
    }

    std::unique_ptr<cStripMonitorChannel> Make(eChannelStripType type);

    std::unique_ptr<cRecordingStripFixture> mFixture;
};

void tst_StripMonitorChannel::init()
{
    mFixture = std::make_unique<cRecordingStripFixture>(Mixer());
}

void tst_StripMonitorChannel::cleanup()
{
    mFixture.reset();
}

std::unique_ptr<cStripMonitorChannel> tst_StripMonitorChannel::Make(eChannelStripType type)
{
    return std::make_unique<cStripMonitorChannel>(type == STEREO_IEM_CHANNEL ? IEM : WEDGE, sStripConfig(type, 0),
                                                  nullptr, mFixture->mRack.get(), mFixture->mMapper.get());
}

void tst_StripMonitorChannel::linksFollowTheMonitor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("wedge")
        << int(MONO_WEDGE_CHANNEL)
        << QStringList{
               Describe("Rack/Monitor Mixer", 0x1000, WEDGE, 0x1000, SYNC, TWO_WAY, false),
               Describe("Rack/Monitor Mixer", 0x1001, WEDGE, 0x1003, SYNC, TWO_WAY, false),
               Describe("Rack/Monitor Channel Name Colour Manager", 0x1002, WEDGE, 0x1033, SYNC, false, false),
               Describe("Rack/Monitor Channel Name Colour Manager", 0x1000, WEDGE, 0x1032, SYNC, false, false),
               Describe("Metering Repeater", 0x1CA2, WEDGE, 0x100A, false, false, false),
               Describe("Metering Repeater", 0x1DA0, WEDGE, 0x1011, false, false, false),
           };
    QTest::newRow("IEM")
        << int(STEREO_IEM_CHANNEL)
        << QStringList{
               Describe("Rack/Monitor Mixer", 0x1002, IEM, 0x1000, SYNC, TWO_WAY, false),
               Describe("Rack/Monitor Mixer", 0x1003, IEM, 0x1003, SYNC, TWO_WAY, false),
               Describe("Rack/Monitor Channel Name Colour Manager", 0x1003, IEM, 0x1033, SYNC, false, false),
               Describe("Rack/Monitor Channel Name Colour Manager", 0x1001, IEM, 0x1032, SYNC, false, false),
               Describe("Metering Repeater", 0x1CAA, IEM, 0x100A, false, false, false),
               Describe("Metering Repeater", 0x1CB2, IEM, 0x100B, false, false, false),
               Describe("Metering Repeater", 0x1D9E, IEM, 0x1011, false, false, false),
               Describe("Metering Repeater", 0x1D9F, IEM, 0x1012, false, false, false),
           };
}

void tst_StripMonitorChannel::linksFollowTheMonitor()
{
    QFETCH(int, type);
    QFETCH(QStringList, links);
    std::unique_ptr<cStripMonitorChannel> strip = Make(eChannelStripType(type));
    QCOMPARE(mFixture->mBuilder->Links(), links);
    QCOMPARE(int(strip->GetDSPChannel()), 0xFF);
}

void tst_StripMonitorChannel::otherStripTypeMakesNoLinks()
{
    cStripMonitorChannel strip("Surface Strip, Wrong Monitor", sStripConfig(MAIN_CHANNEL, 0), nullptr,
                               mFixture->mRack.get(), mFixture->mMapper.get());
    QCOMPARE(mFixture->mTraces.CountErrors("Invalid mChannelStripType"), 1);
    QVERIFY(mFixture->mBuilder->Links().isEmpty());
}

void tst_StripMonitorChannel::socketLabelNamesTheOutputItFeeds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("label");
    QTest::newRow("IEM on rack output 5") << int(STEREO_IEM_CHANNEL) << int(LOCAL_OUTPUTS) << 4 << "R-5/";
    QTest::newRow("IEM on expander output 5") << int(STEREO_IEM_CHANNEL) << int(QSNAKE_1_OUTPUTS) << 4 << "EX1-5";
    QTest::newRow("wedge on rack output 2") << int(MONO_WEDGE_CHANNEL) << int(LOCAL_OUTPUTS) << 1 << "R-2";
}

void tst_StripMonitorChannel::socketLabelNamesTheOutputItFeeds()
{
    QFETCH(int, type);
    QFETCH(int, table);
    QFETCH(int, entry);
    QFETCH(QString, label);
    const sAudioSource monitor(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(eChannelStripType(type)),
                               0);
    mFixture->SendTable(UWORD(table), 32, entry, monitor);
    std::unique_ptr<cStripMonitorChannel> strip = Make(eChannelStripType(type));
    QCOMPARE(QString(strip->GetSocketIDText()), label);
    // Feeding no output, the label is six spaces after the next patch.
    mFixture->SendTable(UWORD(table), 32, entry, sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    strip->NewOutputPatch();
    QCOMPARE(QString(strip->GetSocketIDText()), QString("      "));
}

void tst_StripMonitorChannel::pflAndSceneSafeAreRefused()
{
    std::unique_ptr<cStripMonitorChannel> strip = Make(STEREO_IEM_CHANNEL);
    mFixture->Watch(*strip, {0x1013, 0x1015, 0x1003});
    strip->SurfacePAFL(true, nullptr);
    strip->SurfaceSceneSafe(true, nullptr);
    QVERIFY(!strip->GetPAFL());
    // The mute is the strip's own and reaches the monitor mixer's link.
    strip->SurfaceMute(true, nullptr);
    QCOMPARE(mFixture->Announced(0x1003), QVector<QByteArray>{Bytes({1})});
    QVERIFY(mFixture->Announced(0x1013).isEmpty());
    QVERIFY(mFixture->Announced(0x1015).isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_StripMonitorChannel)
#include "tst_StripMonitorChannel.moc"
