#include "Surface/Core/StripMainChannel.h"
#include "Surface/Core/StripUnusedChannel.h"

#include "RecordingStripFixture.h"
#include "TestMain.h"

#include <memory>

// The main strips' links, balance and matrix-send keys, and the blank strip,
// with the strips made directly.
class tst_StripMainChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainsFollowEveryGroupAndAuxBus();
    void monoMainPansOnlyItsStereoMatrixSend();
    void stereoMainPanIsItsBalance();
    void keysActOnlyOnMatrixSends();
    void matrixSendSettersTellOnlyChangedFlags();
    void blankStripRefusesMuteAndPAFL();

private:
    static constexpr bool SYNC = true;
    static constexpr bool TWO_WAY = true;
    static constexpr const char* LEFT_RIGHT = "Surface Strip, Mix Channel Main 01";
    static constexpr const char* CENTRE = "Surface Strip, Mix Channel Main 03";

    // A mono group (bus 0) and a mono aux (1), then the four buses of the LCR
    // mains: left-right (2-3) and the centre (4); a PAFL pair (6-7), a mono
    // matrix (8) and a stereo matrix (9-10).
    static sMixerConfigurationSettings Mixer()
    {
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoGroups = 1;
        mixer.mNumberOfMonoAuxes = 1;
        mixer.mMainMixMode = MAIN_MIX_MODE_LCR;
        mixer.mMainsStereo = true;
        mixer.mNumberOfPAFL = 1;
        mixer.mNumberOfMonoMatrices = 1;
        mixer.mNumberOfStereoMatrices = 1;
        return mixer;
    }

    std::unique_ptr<cStripMainChannel> Make(UBYTE number);

    std::unique_ptr<cRecordingStripFixture> mFixture;
};

void tst_StripMainChannel::init()
{
    mFixture = std::make_unique<cRecordingStripFixture>(Mixer());
}

void tst_StripMainChannel::cleanup()
{
    mFixture.reset();
}

std::unique_ptr<cStripMainChannel> tst_StripMainChannel::Make(UBYTE number)
{
    return std::make_unique<cStripMainChannel>(number == 0 ? LEFT_RIGHT : CENTRE, sStripConfig(MAIN_CHANNEL, number),
                                               nullptr, mFixture->mRack.get(), mFixture->mMapper.get(), nullptr,
                                               nullptr, nullptr);
}

void tst_StripMainChannel::mainsFollowEveryGroupAndAuxBus()
{
    std::unique_ptr<cStripMainChannel> leftRight = Make(0);
    QCOMPARE(int(leftRight->GetBusNumber()), 2);
    QCOMPARE(leftRight->GetBusNumber(), Mixer().GetNumberOfMixChannel(MAIN_CHANNEL, 0));
    QVERIFY(leftRight->IsBalance());
    QStringList links = mFixture->mBuilder->Links();
    for (const QString& link : {
             Describe("Rack/Main Channel Name Colour Manager", 0x1000, LEFT_RIGHT, 0x1032, SYNC, false, false),
             Describe("Rack/Main Channel Name Colour Manager", 0x1006, LEFT_RIGHT, 0x1033, SYNC, false, false),
             Describe("Rack/Mix Mixer", 0xB1C2 + 2, LEFT_RIGHT, 0x113C, SYNC, TWO_WAY, false),
             Describe("Rack/Mix Mixer", 0x2000 + 2, LEFT_RIGHT, 0x1000, SYNC, TWO_WAY, false),
             Describe("Rack/Mix Mixer", 0x9280 + 64 * 2 + 9, LEFT_RIGHT, 0x10FB + 9, SYNC, TWO_WAY, false),
         })
    {
        QVERIFY2(links.contains(link), qPrintable(link));
    }

    // The centre stays mono even with paired mains.
    mFixture->mBuilder->mCommands.clear();
    std::unique_ptr<cStripMainChannel> centre = Make(2);
    QCOMPARE(int(centre->GetBusNumber()), 4);
    QVERIFY(!centre->IsBalance());
    links = mFixture->mBuilder->Links();
    QVERIFY(
        links.contains(Describe("Rack/Main Channel Name Colour Manager", 0x1008, CENTRE, 0x1033, SYNC, false, false)));
    QVERIFY(links.filter("0x113C").isEmpty());
}

void tst_StripMainChannel::monoMainPansOnlyItsStereoMatrixSend()
{
    std::unique_ptr<cStripMainChannel> centre = Make(2);
    mFixture->Watch(*centre, {0x113C, 0x10FB + 8, 0x10FB + 9});
    UWORD pan = 0;
    centre->SelectMixChannel(INPUT_CHANNEL, 0, 0);
    QVERIFY(!centre->GetPanValue(pan));
    centre->SurfacePanRotary(10, nullptr);
    centre->SelectMixChannel(MONO_MATRIX_CHANNEL, 0, 8);
    centre->SurfacePanRotary(11, nullptr);
    centre->SelectMixChannel(STEREO_MATRIX_CHANNEL, 0, 9);
    centre->SurfacePanRotary(12, nullptr);
    QCOMPARE(mFixture->Announced(0x10FB + 9), QVector<QByteArray>{Word(12)});
    QVERIFY(mFixture->Announced(0x10FB + 8).isEmpty());
    QVERIFY(mFixture->Announced(0x113C).isEmpty());
    QVERIFY(centre->GetPanValue(pan));
    QCOMPARE(pan, UWORD(12));
}

void tst_StripMainChannel::stereoMainPanIsItsBalance()
{
    std::unique_ptr<cStripMainChannel> leftRight = Make(0);
    mFixture->Watch(*leftRight, {0x113C});
    leftRight->SelectMixChannel(MONO_GROUP_CHANNEL, 0, 0);
    leftRight->SurfacePanRotary(30, nullptr);
    QCOMPARE(mFixture->Announced(0x113C), QVector<QByteArray>{Word(30)});
    UWORD pan = 0;
    QVERIFY(leftRight->GetPanValue(pan));
    QCOMPARE(pan, UWORD(30));
    // A mono matrix selected: the rotary moves nothing.
    leftRight->SelectMixChannel(MONO_MATRIX_CHANNEL, 0, 8);
    QVERIFY(!leftRight->GetPanValue(pan));
}

void tst_StripMainChannel::keysActOnlyOnMatrixSends()
{
    std::unique_ptr<cStripMainChannel> leftRight = Make(0);
    mFixture->Watch(*leftRight, {0x103B + 8, 0x107B + 8, 0x1001});
    // An input selected: the on and pre keys do nothing and trace nothing.
    leftRight->SelectMixChannel(INPUT_CHANNEL, 0, 0);
    leftRight->ToggleOn(nullptr);
    leftRight->TogglePre();
    QVERIFY(mFixture->mTraces.Errors().isEmpty());
    leftRight->SelectMixChannel(MONO_MATRIX_CHANNEL, 0, 8);
    leftRight->ToggleOn(nullptr);
    leftRight->TogglePre();
    QCOMPARE(mFixture->Announced(0x103B + 8), QVector<QByteArray>{Bytes({1})});
    QCOMPARE(mFixture->Announced(0x107B + 8), QVector<QByteArray>{Bytes({1})});
    QVERIFY(mFixture->Announced(0x1001).isEmpty());
    // An unknown mix type is traced by the pre key.
    leftRight->SelectMixChannel(eChannelStripType(9), 0, 0);
    leftRight->TogglePre();
    QCOMPARE(mFixture->mTraces.CountErrors("Invalid Current Mix Type"), 1);
}

// Copy, paste and reset write a main's matrix sends through these setters.
void tst_StripMainChannel::matrixSendSettersTellOnlyChangedFlags()
{
    std::unique_ptr<cStripMainChannel> centre = Make(2);
    mFixture->Watch(*centre, {0x103B + 8, 0x107B + 8, 0x10BB + 8});
    centre->SetMatrixAssign(true, 8);
    centre->SetMatrixAssign(true, 8);
    centre->SetMatrixPre(false, 8);
    centre->SetMatrixGain(0x7000, 8);
    centre->SetMatrixGain(0x7000, 8);
    centre->SetMatrixPre(true, 8);
    // Out of the 64 buses: nothing stored, nothing sent.
    centre->SetMatrixAssign(true, 64);
    centre->SetMatrixGain(0x7000, 200);
    QCOMPARE(mFixture->Announced(0x103B + 8), QVector<QByteArray>{Bytes({1})});
    QCOMPARE(mFixture->Announced(0x107B + 8), QVector<QByteArray>{Bytes({1})});
    QCOMPARE(mFixture->Announced(0x10BB + 8), (QVector<QByteArray>{Word(0x7000), Word(0x7000)}));
    QVERIFY(centre->GetMatrixAssign(8));
    QVERIFY(centre->GetMatrixPre(8));
    QCOMPARE(centre->GetMatrixGain(8), UWORD(0x7000));
    QVERIFY(!centre->GetMatrixAssign(64));
}

void tst_StripMainChannel::blankStripRefusesMuteAndPAFL()
{
    cStripUnusedChannel blank("Surface Strip, Unused Channel", sStripConfig(), nullptr, mFixture->mRack.get());
    mFixture->Watch(blank, {0x1003, 0x1013});
    blank.SurfaceMute(true, nullptr);
    blank.SurfacePAFL(true, nullptr);
    QVERIFY(!blank.IsMuted());
    QVERIFY(!blank.GetPAFL());
    // A base strip's mute does reach the probe, so the probe would have heard the blank one.
    cChannelStripControl other("Surface Strip, Other", cChannelStripControl::NUMBER_OF_PARAMETERS, false,
                               sStripConfig(INPUT_CHANNEL, 0), nullptr, mFixture->mRack.get());
    mFixture->Watch(other, {0x1003});
    other.SurfaceMute(true, nullptr);
    QCOMPARE(mFixture->Announced(0x1003), QVector<QByteArray>{Bytes({1})});
    QVERIFY(mFixture->Announced(0x1013).isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_StripMainChannel)
#include "tst_StripMainChannel.moc"
