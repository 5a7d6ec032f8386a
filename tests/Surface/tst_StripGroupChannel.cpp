#include "Surface/Core/StripGroupChannel.h"

#include "RecordingStripFixture.h"
#include "TestMain.h"

#include <memory>

// The group strip's links, its assigns and sends mirrored from the rack, and
// what its keys and rotaries change, with the strip made directly.
class tst_StripGroupChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linksFollowTheGroupsBus();
    void firstGlobalPressAssignsEverySourceTheNextUnassigns();
    void onKeyEditsWhatTheSelectedMixNames_data();
    void onKeyEditsWhatTheSelectedMixNames();
    void panRotaryEditsMainPanOrTheSendPan();
    void faderEditsTheSendWhileAnAuxIsSelected();
    void rackValuesAreStoredAndShortOnesDropped();

private:
    static constexpr bool SYNC = true;
    static constexpr bool TWO_WAY = true;
    static constexpr const char* GROUP = "Surface Strip, Mix Channel Stereo Group 01";

    // Two mono groups and one stereo group (buses 0-3), then a mono FX send (4), a
    // mono aux (5), a stereo FX send (6-7) and a stereo aux (8-9).
    static sMixerConfigurationSettings Mixer()
    {
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoGroups = 2;
        mixer.mNumberOfStereoGroups = 1;
        mixer.mNumberOfMonoFXSends = 1;
        mixer.mNumberOfStereoFXSends = 1;
        mixer.mNumberOfMonoAuxes = 1;
        mixer.mNumberOfStereoAuxes = 1;
        mixer.mNumberOfMonoMatrices = 1;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mMainsStereo = true;
        mixer.mNumberOfPAFL = 1;
        return mixer;
    }

    static QByteArray Flag(bool on) { return Bytes({on ? 1 : 0}); }

    std::unique_ptr<cRecordingStripFixture> mFixture;
    std::unique_ptr<cStripGroupChannel> mStrip;
};

void tst_StripGroupChannel::init()
{
    mFixture = std::make_unique<cRecordingStripFixture>(Mixer());
    mStrip =
        std::make_unique<cStripGroupChannel>(GROUP, sStripConfig(STEREO_GROUP_CHANNEL, 0), nullptr,
                                             mFixture->mRack.get(), mFixture->mMapper.get(), nullptr, nullptr, nullptr);
}

void tst_StripGroupChannel::cleanup()
{
    mStrip.reset();
    mFixture.reset();
}

void tst_StripGroupChannel::linksFollowTheGroupsBus()
{
    QCOMPARE(int(mStrip->GetBusNumber()), 2);
    const QStringList links = mFixture->mBuilder->Links();
    for (const QString& link : {
             Describe("Rack/Mix Mixer", 0x2080 + 2, GROUP, 0x1001, SYNC, TWO_WAY, false),
             Describe("Rack/Mix Mixer", 0x2100 + 2, GROUP, 0x1004, SYNC, TWO_WAY, false),
             Describe("Rack/Mix Mixer", 0x2240 + 2, GROUP, 0x1009, SYNC, TWO_WAY, false),
             Describe("Rack/Input Mixer", 0x3F00 + 64 * 127 + 2, GROUP, 0x127E + 127, SYNC, TWO_WAY, false),
             Describe("Rack/FX Return Mixer", 0x1BC0 + 64 * 30 + 2, GROUP, 0x12FE + 30, SYNC, TWO_WAY, false),
             Describe("Rack/Mix Mixer", 0x4280 + 64 * 2 + 4, GROUP, 0x139E + 4, SYNC, TWO_WAY, false),
             Describe("Rack/Mix Mixer", 0x2280 + 64 * 2 + 5, GROUP, 0x131E + 5, SYNC, TWO_WAY, false),
             Describe("Rack/Mix Mixer", 0x3280 + 64 * 2 + 8, GROUP, 0x135E + 8, SYNC, TWO_WAY, false),
             Describe("Rack/Mix Mixer", 0x5280 + 64 * 2 + 6, GROUP, 0x13DE + 6, SYNC, TWO_WAY, false),
             Describe("Rack/Stereo Group Channel Name Colour Manager", 0x1000, GROUP, 0x1032, SYNC, false, false),
             Describe("Rack/Stereo Group Channel Name Colour Manager", 0x1020, GROUP, 0x1033, SYNC, false, false),
             Describe("Rack/Mix Mixer", 0xB1C2 + 2, GROUP, 0x113C, SYNC, TWO_WAY, false),
             // Its matrix sends are the bus strip's.
             Describe("Rack/Mix Mixer", 0x8280 + 64 * 2 + 14, GROUP, 0x10BB + 14, SYNC, TWO_WAY, false),
         })
    {
        QVERIFY2(links.contains(link), qPrintable(link));
    }
    // The right leg of an FX return and a mono send's pan have no link.
    QVERIFY(links.filter(QString::asprintf("FX Return Mixer 0x%X ", 0x1BC0 + 64 * 31 + 2)).isEmpty());
    QVERIFY(links.filter(QString::asprintf("Mix Mixer 0x%X ", 0x5280 + 64 * 2 + 4)).isEmpty());
    // The groups are no sends of a group.
    QVERIFY(links.filter(QString::asprintf("Mix Mixer 0x%X ", 0x4280 + 64 * 2 + 0)).isEmpty());
}

void tst_StripGroupChannel::firstGlobalPressAssignsEverySourceTheNextUnassigns()
{
    mFixture->Watch(*mStrip, {0x127E + 3, 0x127E + 5, 0x12FE + 31});
    mFixture->Tell(*mStrip, 0x127E + 3, Flag(true));
    mStrip->SelectMixChannel(STEREO_GROUP_CHANNEL, 0, 2);
    mStrip->ToggleOn(nullptr);
    QCOMPARE(mFixture->Announced(0x127E + 5), QVector<QByteArray>{Flag(true)});
    QCOMPARE(mFixture->Announced(0x12FE + 31), QVector<QByteArray>{Flag(true)});
    // Input 4 was assigned already: nothing to tell the rack.
    QVERIFY(mFixture->Announced(0x127E + 3).isEmpty());
    for (int input = 0; input < cStripGroupChannel::NUMBER_OF_INPUTS; ++input)
    {
        QVERIFY(mStrip->GetInputAssign(UBYTE(input)));
    }

    mStrip->ToggleOn(nullptr);
    QCOMPARE(mFixture->Announced(0x127E + 3), QVector<QByteArray>{Flag(false)});
    QVERIFY(!mStrip->GetFXReturnAssign(31));

    // With another group selected the on key leaves every source alone.
    mStrip->SelectMixChannel(MONO_GROUP_CHANNEL, 0, 0);
    mStrip->ToggleOn(nullptr);
    QVERIFY(!mStrip->GetInputAssign(5));
}

void tst_StripGroupChannel::onKeyEditsWhatTheSelectedMixNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("parameter");
    QTest::newRow("input 8: its assign to the group") << int(INPUT_CHANNEL) << 7 << 7 << 0x127E + 7;
    QTest::newRow("FX return entry 5") << int(FX_RETURN_CHANNEL) << 2 << 5 << 0x12FE + 5;
    QTest::newRow("stereo aux: the group's send") << int(STEREO_AUX_CHANNEL) << 0 << 8 << 0x131E + 8;
    QTest::newRow("mono FX send") << int(MONO_FX_SEND_CHANNEL) << 0 << 4 << 0x131E + 4;
    QTest::newRow("matrix: the matrix send") << int(MONO_MATRIX_CHANNEL) << 0 << 14 << 0x103B + 14;
    QTest::newRow("main: the main assign") << int(MAIN_CHANNEL) << 0 << 10 << 0x1001;
    QTest::newRow("DCA 3: the membership") << int(DCA_CHANNEL) << 2 << 2 << 0x1016 + 2;
    QTest::newRow("wedge") << int(MONO_WEDGE_CHANNEL) << 0 << 0 << 0x102E;
}

void tst_StripGroupChannel::onKeyEditsWhatTheSelectedMixNames()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, bus);
    QFETCH(int, parameter);
    mFixture->Watch(*mStrip, {parameter});
    mStrip->SelectMixChannel(eChannelStripType(type), UBYTE(number), UBYTE(bus));
    mStrip->ToggleOn(nullptr);
    QCOMPARE(mFixture->Announced(UWORD(parameter)), QVector<QByteArray>{Flag(true)});
    mStrip->ToggleOn(nullptr);
    QCOMPARE(mFixture->Announced(UWORD(parameter)), (QVector<QByteArray>{Flag(true), Flag(false)}));
}

void tst_StripGroupChannel::panRotaryEditsMainPanOrTheSendPan()
{
    mFixture->Watch(*mStrip, {0x1004, 0x113C, 0x13DE + 8, 0x10FB + 14});
    // With an input selected a stereo group's pan moves its main pan and its balance together.
    mStrip->SelectMixChannel(INPUT_CHANNEL, 0, 0);
    mStrip->SurfacePanRotary(20, nullptr);
    QCOMPARE(mFixture->Announced(0x1004), QVector<QByteArray>{Word(20)});
    QCOMPARE(mFixture->Announced(0x113C), QVector<QByteArray>{Word(20)});
    UWORD pan = 0;
    QVERIFY(mStrip->GetPanValue(pan));
    QCOMPARE(pan, UWORD(20));

    // A stereo aux selected: the send's pan.
    mStrip->SelectMixChannel(STEREO_AUX_CHANNEL, 0, 8);
    mStrip->SurfacePanRotary(50, nullptr);
    QCOMPARE(mFixture->Announced(0x13DE + 8), QVector<QByteArray>{Word(50)});
    QCOMPARE(mStrip->GetAuxSendPan(8), UWORD(50));

    // A mono matrix has no pan: the turn reaches nothing, then a later main pan does.
    mStrip->SelectMixChannel(MONO_MATRIX_CHANNEL, 0, 14);
    QVERIFY(!mStrip->GetPanValue(pan));
    mStrip->SurfacePanRotary(60, nullptr);
    mStrip->SelectMixChannel(NO_CHANNEL, 0, 0);
    mStrip->SurfacePanRotary(30, nullptr);
    QCOMPARE(mFixture->Announced(0x1004), (QVector<QByteArray>{Word(20), Word(30)}));
    QVERIFY(mFixture->Announced(0x10FB + 14).isEmpty());
}

void tst_StripGroupChannel::faderEditsTheSendWhileAnAuxIsSelected()
{
    mFixture->Watch(*mStrip, {0x1000, 0x139E + 5});
    mStrip->SelectMixChannel(MONO_AUX_CHANNEL, 0, 5);
    mStrip->SurfaceFader(0x7000, nullptr);
    QCOMPARE(mFixture->Announced(0x139E + 5), QVector<QByteArray>{Word(0x7000)});
    QCOMPARE(mStrip->GetAuxSendLevel(5), UWORD(0x7000));
    // Back on its own level with an input selected.
    mStrip->SelectMixChannel(INPUT_CHANNEL, 0, 0);
    mStrip->SurfaceFader(0x7400, nullptr);
    QCOMPARE(mFixture->Announced(0x1000), QVector<QByteArray>{Word(0x7400)});
    QCOMPARE(mStrip->GetAuxSendLevel(5), UWORD(0x7000));
}

void tst_StripGroupChannel::rackValuesAreStoredAndShortOnesDropped()
{
    mFixture->Tell(*mStrip, 0x127E + 9, Flag(true));
    mFixture->Tell(*mStrip, 0x12FE + 4, Flag(true));
    mFixture->Tell(*mStrip, 0x135E + 9, Flag(true));
    mFixture->Tell(*mStrip, 0x139E + 6, Word(0x7C00));
    mFixture->Tell(*mStrip, 0x13DE + 6, Word(12));
    QVERIFY(mStrip->GetInputAssign(9));
    QVERIFY(mStrip->GetFXReturnAssign(4));
    QVERIFY(mStrip->GetAuxSendPre(9));
    QCOMPARE(mStrip->GetAuxSendLevel(6), UWORD(0x7C00));
    QCOMPARE(mStrip->GetAuxSendPan(6), UWORD(12));
    // A level of one byte is traced and dropped.
    mFixture->mTraces.Clear();
    mFixture->Tell(*mStrip, 0x139E + 6, Bytes({0x10}));
    QCOMPARE(mStrip->GetAuxSendLevel(6), UWORD(0x7C00));
    QVERIFY(!mFixture->mTraces.Errors().isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_StripGroupChannel)
#include "tst_StripGroupChannel.moc"
