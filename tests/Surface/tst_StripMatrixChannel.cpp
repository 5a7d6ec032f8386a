#include "Surface/Core/StripMatrixChannel.h"

#include "RecordingStripFixture.h"
#include "TestMain.h"

#include <memory>

// The matrix strip's links to every source that can feed it, its global on
// and pre keys and its pan, with the strip made directly.
class tst_StripMatrixChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everySourceBusGetsItsOwnSwitchLinks();
    void globalKeysSwitchOnlyWhatDiffers();
    void anotherMatrixSelectedLeavesTheSwitchesAlone();
    void onlyAStereoMatrixPans();
    void matrixSendMessagesAreIgnored();

private:
    static constexpr bool SYNC = true;
    static constexpr bool TWO_WAY = true;
    static constexpr const char* STEREO_MATRIX = "Surface Strip, Mix Channel Stereo Matrix 01";
    static constexpr const char* MONO_MATRIX = "Surface Strip, Mix Channel Mono Matrix 02";

    // A mono group (bus 0), a stereo group (1-2), a mono aux (3), stereo mains
    // (4-5), one PAFL pair (6-7), two mono matrices (8-9) and a stereo matrix
    // (10-11): six buses can feed a matrix.
    static sMixerConfigurationSettings Mixer()
    {
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoGroups = 1;
        mixer.mNumberOfStereoGroups = 1;
        mixer.mNumberOfMonoAuxes = 1;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mMainsStereo = true;
        mixer.mNumberOfPAFL = 1;
        mixer.mNumberOfMonoMatrices = 2;
        mixer.mNumberOfStereoMatrices = 1;
        return mixer;
    }

    static QByteArray Flag(bool on) { return Bytes({on ? 1 : 0}); }

    std::unique_ptr<cStripMatrixChannel> Make(eChannelStripType type, UBYTE number);

    std::unique_ptr<cRecordingStripFixture> mFixture;
};

void tst_StripMatrixChannel::init()
{
    mFixture = std::make_unique<cRecordingStripFixture>(Mixer());
}

void tst_StripMatrixChannel::cleanup()
{
    mFixture.reset();
}

std::unique_ptr<cStripMatrixChannel> tst_StripMatrixChannel::Make(eChannelStripType type, UBYTE number)
{
    return std::make_unique<cStripMatrixChannel>(type == STEREO_MATRIX_CHANNEL ? STEREO_MATRIX : MONO_MATRIX,
                                                 sStripConfig(type, number), nullptr, mFixture->mRack.get(),
                                                 mFixture->mMapper.get(), nullptr, nullptr, nullptr);
}

void tst_StripMatrixChannel::everySourceBusGetsItsOwnSwitchLinks()
{
    std::unique_ptr<cStripMatrixChannel> strip = Make(STEREO_MATRIX_CHANNEL, 0);
    QCOMPARE(int(strip->GetBusNumber()), 10);
    QCOMPARE(strip->GetBusNumber(), Mixer().GetNumberOfMixChannel(STEREO_MATRIX_CHANNEL, 0));
    QCOMPARE(int(strip->GetSourceMixCount()), 6);
    const QStringList links = mFixture->mBuilder->Links();
    for (const QString& link : {
             Describe("Rack/Mix Mixer", 0x6280 + 64 * 2 + 10, STEREO_MATRIX, 0x103B + 2, SYNC, TWO_WAY, false),
             Describe("Rack/Mix Mixer", 0x7280 + 64 * 5 + 10, STEREO_MATRIX, 0x107B + 5, SYNC, TWO_WAY, false),
             Describe("Rack/Input to Matrix Proxy", 0x1000 + 10, STEREO_MATRIX, 0x113E, SYNC, TWO_WAY, false),
             Describe("Rack/Input to Matrix Proxy", 0x3000 + 64 * 127 + 10, STEREO_MATRIX, 0x11BE + 127, SYNC, TWO_WAY,
                      false),
             Describe("Rack/FX Return Mixer", 0x48E0 + 64 * 31 + 10, STEREO_MATRIX, 0x123E + 31, SYNC, TWO_WAY, false),
             Describe("Rack/FX Return Mixer", 0x50E0 + 64 * 1 + 10, STEREO_MATRIX, 0x125E + 1, SYNC, TWO_WAY, false),
             Describe("Rack/Stereo Matrix Channel Name Colour Manager", 0x1000, STEREO_MATRIX, 0x1032, SYNC, false,
                      false),
             Describe("Rack/Stereo Matrix Channel Name Colour Manager", 0x1020, STEREO_MATRIX, 0x1033, SYNC, false,
                      false),
             Describe("Rack/Mix Mixer", 0xB1C2 + 10, STEREO_MATRIX, 0x113C, SYNC, TWO_WAY, false),
             Describe("Rack/Mix Mixer", 0x2000 + 10, STEREO_MATRIX, 0x1000, SYNC, TWO_WAY, false),
         })
    {
        QVERIFY2(links.contains(link), qPrintable(link));
    }
    // The PAFL buses and the matrices feed no matrix, and a matrix has no matrix sends.
    QVERIFY(links.filter(QString::asprintf("Mix Mixer 0x%X ", 0x6280 + 64 * 6 + 10)).isEmpty());
    QVERIFY(links.filter(QString::asprintf("Mix Mixer 0x%X ", 0x8280 + 64 * 10 + 8)).isEmpty());

    mFixture->mBuilder->mCommands.clear();
    std::unique_ptr<cStripMatrixChannel> mono = Make(MONO_MATRIX_CHANNEL, 1);
    QCOMPARE(int(mono->GetBusNumber()), 9);
    const QStringList monoLinks = mFixture->mBuilder->Links();
    QVERIFY(monoLinks.contains(
        Describe("Rack/Mono Matrix Channel Name Colour Manager", 0x1041, MONO_MATRIX, 0x1033, SYNC, false, false)));
    QVERIFY(monoLinks.filter("0x113C").isEmpty());
}

void tst_StripMatrixChannel::globalKeysSwitchOnlyWhatDiffers()
{
    std::unique_ptr<cStripMatrixChannel> strip = Make(STEREO_MATRIX_CHANNEL, 0);
    mFixture->Watch(*strip, {0x103B, 0x103B + 1, 0x113E + 3, 0x113E + 4, 0x125E + 31, 0x107B + 5});
    mFixture->Tell(*strip, 0x103B, Flag(true));
    mFixture->Tell(*strip, 0x113E + 3, Flag(true));
    strip->SelectMixChannel(STEREO_MATRIX_CHANNEL, 0, 10);

    // The first press turns off what was on and tells nothing about the rest.
    strip->ToggleOn(nullptr);
    QCOMPARE(mFixture->Announced(0x103B), QVector<QByteArray>{Flag(false)});
    QCOMPARE(mFixture->Announced(0x113E + 3), QVector<QByteArray>{Flag(false)});
    QVERIFY(mFixture->Announced(0x113E + 4).isEmpty());

    // The second turns every source on.
    strip->ToggleOn(nullptr);
    QCOMPARE(mFixture->Announced(0x113E + 4), QVector<QByteArray>{Flag(true)});
    QCOMPARE(mFixture->Announced(0x103B + 1), QVector<QByteArray>{Flag(true)});
    QVERIFY(strip->GetFXReturnOn(31));

    // The first pre press sets every source pre.
    strip->TogglePre();
    QCOMPARE(mFixture->Announced(0x125E + 31), QVector<QByteArray>{Flag(true)});
    QCOMPARE(mFixture->Announced(0x107B + 5), QVector<QByteArray>{Flag(true)});
    QVERIFY(strip->GetInputPre(127));
}

void tst_StripMatrixChannel::anotherMatrixSelectedLeavesTheSwitchesAlone()
{
    std::unique_ptr<cStripMatrixChannel> strip = Make(STEREO_MATRIX_CHANNEL, 0);
    strip->SelectMixChannel(MONO_MATRIX_CHANNEL, 0, 8);
    strip->ToggleOn(nullptr);
    strip->TogglePre();
    QVERIFY(!strip->GetInputOn(0));
    QVERIFY(!strip->GetMixPre(0));
    // Its own mix selected, the same keys act.
    strip->SelectMixChannel(STEREO_MATRIX_CHANNEL, 0, 10);
    strip->TogglePre();
    QVERIFY(strip->GetMixPre(0));
}

void tst_StripMatrixChannel::onlyAStereoMatrixPans()
{
    std::unique_ptr<cStripMatrixChannel> mono = Make(MONO_MATRIX_CHANNEL, 1);
    std::unique_ptr<cStripMatrixChannel> stereo = Make(STEREO_MATRIX_CHANNEL, 0);
    mFixture->Watch(*mono, {0x113C});
    mFixture->Watch(*stereo, {0x113C});
    UWORD pan = 0;
    QVERIFY(!mono->GetPanValue(pan));
    mono->SurfacePanRotary(10, nullptr);
    // With a group selected a stereo matrix's rotary does not pan either.
    stereo->SelectMixChannel(MONO_GROUP_CHANNEL, 0, 0);
    QVERIFY(!stereo->GetPanValue(pan));
    stereo->SurfacePanRotary(11, nullptr);
    stereo->SelectMixChannel(INPUT_CHANNEL, 0, 0);
    stereo->SurfacePanRotary(12, nullptr);
    // Only the last turn reached the rack: the probe hears one pan.
    QCOMPARE(mFixture->Announced(0x113C), QVector<QByteArray>{Word(12)});
    QVERIFY(stereo->GetPanValue(pan));
    QCOMPARE(pan, UWORD(12));
}

void tst_StripMatrixChannel::matrixSendMessagesAreIgnored()
{
    std::unique_ptr<cStripMatrixChannel> strip = Make(STEREO_MATRIX_CHANNEL, 0);
    mFixture->Tell(*strip, 0x10BB + 3, Word(0x7000));
    QCOMPARE(strip->GetMatrixLevel(3), UWORD(0));
    mFixture->Tell(*strip, 0x107B + 3, Flag(true));
    QVERIFY(strip->GetMixPre(3));
    QVERIFY(!strip->GetMatrixOn(3));
    mFixture->mTraces.Clear();
    mFixture->Tell(*strip, 0x11BE + 3, QByteArray());
    QVERIFY(!strip->GetInputPre(3));
    QVERIFY(!mFixture->mTraces.Errors().isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_StripMatrixChannel)
#include "tst_StripMatrixChannel.moc"
