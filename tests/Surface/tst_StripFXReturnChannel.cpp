#include "Surface/Core/StripAuxChannel.h"
#include "Surface/Core/StripFXReturnChannel.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/Core/SurfaceUserIdentification.h"

#include "SurfaceStripsFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

// The FX return strip follows the return's sends on the rack's FX return
// mixer and edits the send to the selected mix.
class tst_StripFXReturnChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rackValuesReachTheStrip_data();
    void rackValuesReachTheStrip();
    void onlyStereoMixesHaveSendPans();
    void faderAndKeysActOnTheSelectedSend_data();
    void faderAndKeysActOnTheSelectedSend();
    void panRotaryActsOnTheMainOrAStereoSend();
    void noSendsOnFadersKeepsTheFaderOnTheMainLevel();
    void keysWithoutPermissionChangeNothing_data();
    void keysWithoutPermissionChangeNothing();
    void shortRackValueIsRefused();
    void rotaryFunctionShowsTheSelectedSendOrPan_data();
    void rotaryFunctionShowsTheSelectedSendOrPan();
    void customRotaryShowsAndSetsItsMode_data();
    void customRotaryShowsAndSetsItsMode();
    void sendRotaryTakesTheColourOfItsMix_data();
    void sendRotaryTakesTheColourOfItsMix();
    void faderTextIsTheLevelTheFaderShows_data();
    void faderTextIsTheLevelTheFaderShows();

private:
    // FX return 2: its parameters on the rack are numbered by its left leg, 2.
    static constexpr int RETURN = 1;
    static constexpr int LEG = 2;
    static constexpr int ROW = 64 * LEG;
    // Two mono groups (buses 0, 1), two mono auxes (2, 3), a stereo aux (4-5),
    // the LR mains (6, 7), one PAFL pair (8, 9), a mono matrix (10) and a stereo
    // matrix (11-12).
    static constexpr UBYTE MONO_AUX_BUS = 3;
    static constexpr UBYTE STEREO_AUX_BUS = 4;
    static constexpr UBYTE MONO_MATRIX_BUS = 10;
    static constexpr UBYTE STEREO_MATRIX_BUS = 11;

    static sMixerConfigurationSettings Mixer()
    {
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoGroups = 2;
        mixer.mNumberOfMonoAuxes = 2;
        mixer.mNumberOfStereoAuxes = 1;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mNumberOfPAFL = 1;
        mixer.mNumberOfMonoMatrices = 1;
        mixer.mNumberOfStereoMatrices = 1;
        return mixer;
    }

    static constexpr UWORD NO_SENDS_ON_FADERS = 0x1013;
    static constexpr UWORD VIEW = 0x100A;
    static constexpr UWORD ROTARY_FUNCTION = 0x100C;
    static constexpr UWORD CUSTOM_ROTARY_1_SETUP = 0x100D;
    static constexpr int VIEW_FADER_LEVEL = 1;
    static constexpr UWORD MAIN_LEVEL = 0x7400;
    static constexpr UWORD SEND_LEVEL = 0x8100;

    void Deliver() { QVERIFY(mSurface->Settle()); }
    void SetSurface(UWORD method, const QByteArray& value);
    // Main level and the sends to mono aux 2 and the mono matrix, each its own.
    void SetRackLevels();
    cStripFXReturnChannel* Strip() const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceStripsFixture> mSurface;
    cTestControl* mMixer = nullptr;
};

void tst_StripFXReturnChannel::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mSurface = std::make_unique<cSurfaceStripsFixture>(mDir->filePath("sram.bin"), Mixer(), std::vector<int>{});
    QVERIFY(mSurface->Settle());
    mMixer = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("FX Return Mixer"));
    QVERIFY(mMixer);
    QVERIFY(Strip());
    QCOMPARE(Strip()->GetMixType(STEREO_MATRIX_BUS), STEREO_MATRIX_CHANNEL);
    QCOMPARE(Strip()->GetAuxType(STEREO_AUX_BUS), STEREO_AUX_CHANNEL);
}

void tst_StripFXReturnChannel::cleanup()
{
    mMixer = nullptr;
    mSurface.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_StripFXReturnChannel::SetSurface(UWORD method, const QByteArray& value)
{
    mSurface->Control("Metering Repeater")->Send(*mSurface->mManager, method, value);
    Deliver();
}

void tst_StripFXReturnChannel::SetRackLevels()
{
    mMixer->Press(UWORD(0x1800 + LEG), Word(MAIN_LEVEL));
    mMixer->Press(UWORD(0x33C0 + ROW + MONO_AUX_BUS), Word(SEND_LEVEL));
    mMixer->Press(UWORD(0x58E0 + ROW + MONO_MATRIX_BUS), Word(SEND_LEVEL + 0x100));
    mMixer->Press(UWORD(0x3BC0 + ROW + STEREO_AUX_BUS), Word(30));
    Deliver();
}

cStripFXReturnChannel* tst_StripFXReturnChannel::Strip() const
{
    return dynamic_cast<cStripFXReturnChannel*>(mSurface->Channels()->GetChannel(FX_RETURN_CHANNEL, UBYTE(RETURN)));
}

void tst_StripFXReturnChannel::rackValuesReachTheStrip_data()
{
    QTest::addColumn<int>("rackParameter");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("main level") << 0x1800 + LEG << Word(0x7400) << "main level";
    QTest::newRow("group 2 assign") << 0x1BC0 + ROW + 1 << Bytes({1}) << "group 1";
    QTest::newRow("mono aux send level") << 0x33C0 + ROW + MONO_AUX_BUS << Word(0x8100) << "send level";
    QTest::newRow("mono aux send on") << 0x23C0 + ROW + MONO_AUX_BUS << Bytes({1}) << "send on";
    QTest::newRow("mono aux send pre") << 0x2BC0 + ROW + MONO_AUX_BUS << Bytes({1}) << "send pre";
    QTest::newRow("stereo aux pan") << 0x3BC0 + ROW + STEREO_AUX_BUS << Word(12) << "send pan";
    QTest::newRow("mono matrix level") << 0x58E0 + ROW + MONO_MATRIX_BUS << Word(0x7F00) << "matrix level";
    QTest::newRow("mono matrix on") << 0x48E0 + ROW + MONO_MATRIX_BUS << Bytes({1}) << "matrix on";
    QTest::newRow("stereo matrix pre") << 0x50E0 + ROW + STEREO_MATRIX_BUS << Bytes({1}) << "matrix pre";
    QTest::newRow("stereo matrix pan") << 0x60E0 + ROW + STEREO_MATRIX_BUS << Word(60) << "matrix pan";
    QTest::newRow("DCA 24") << 0x43C0 + 32 * LEG + 23 << Bytes({1}) << "DCA 24";
}

void tst_StripFXReturnChannel::rackValuesReachTheStrip()
{
    QFETCH(int, rackParameter);
    QFETCH(QByteArray, value);
    QFETCH(QString, field);
    mMixer->Press(UWORD(rackParameter), value);
    Deliver();
    const cStripFXReturnChannel* strip = Strip();
    const UWORD word = value.size() == 2 ? UWORD((UBYTE(value[0]) << 8) | UBYTE(value[1])) : 0;
    if (field == "main level")
    {
        QCOMPARE(strip->GetMainGain(), word);
    }
    else if (field == "group 1")
    {
        QVERIFY(strip->GetGroupAssign(1));
        QVERIFY(!strip->GetGroupAssign(0));
    }
    else if (field == "send level")
    {
        QCOMPARE(strip->GetAuxSendLevel(MONO_AUX_BUS), word);
    }
    else if (field == "send on")
    {
        QVERIFY(strip->GetAuxSendOn(MONO_AUX_BUS));
    }
    else if (field == "send pre")
    {
        QVERIFY(strip->GetAuxSendPre(MONO_AUX_BUS));
    }
    else if (field == "send pan")
    {
        QCOMPARE(strip->GetAuxSendPan(STEREO_AUX_BUS), word);
    }
    else if (field == "matrix level")
    {
        QCOMPARE(strip->GetMatrixLevel(MONO_MATRIX_BUS), word);
    }
    else if (field == "matrix on")
    {
        QVERIFY(strip->GetMatrixOn(MONO_MATRIX_BUS));
    }
    else if (field == "matrix pre")
    {
        QVERIFY(strip->GetMatrixPre(STEREO_MATRIX_BUS));
    }
    else if (field == "matrix pan")
    {
        QCOMPARE(strip->GetMatrixPan(STEREO_MATRIX_BUS), word);
    }
    else
    {
        QVERIFY(strip->GetDCAAssign(23));
    }
    // The other FX returns keep their own values.
    auto* first = dynamic_cast<cStripFXReturnChannel*>(mSurface->Channels()->GetChannel(FX_RETURN_CHANNEL, 0));
    QCOMPARE(first->GetAuxSendLevel(MONO_AUX_BUS), UWORD(0));
    QVERIFY(!first->GetDCAAssign(23));
}

void tst_StripFXReturnChannel::onlyStereoMixesHaveSendPans()
{
    // A mono aux's and the stereo aux's second bus have no pan link; the
    // stereo aux's first bus has, and the mixer learns the strip's pans.
    mMixer->Press(UWORD(0x3BC0 + ROW + MONO_AUX_BUS), Word(20));
    mMixer->Press(UWORD(0x3BC0 + ROW + STEREO_AUX_BUS + 1), Word(20));
    mMixer->Press(UWORD(0x3BC0 + ROW + STEREO_AUX_BUS), Word(30));
    Deliver();
    QCOMPARE(Strip()->GetAuxSendPan(MONO_AUX_BUS), UWORD(0));
    QCOMPARE(Strip()->GetAuxSendPan(STEREO_AUX_BUS + 1), UWORD(0));
    QCOMPARE(Strip()->GetAuxSendPan(STEREO_AUX_BUS), UWORD(30));
}

void tst_StripFXReturnChannel::faderAndKeysActOnTheSelectedSend_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("levelParameter");
    QTest::addColumn<int>("onParameter");
    QTest::addColumn<int>("preParameter");
    QTest::newRow("mono aux") << int(MONO_AUX_CHANNEL) << int(MONO_AUX_BUS) << 0x33C0 << 0x23C0 << 0x2BC0;
    QTest::newRow("stereo aux") << int(STEREO_AUX_CHANNEL) << int(STEREO_AUX_BUS) << 0x33C0 << 0x23C0 << 0x2BC0;
    QTest::newRow("mono matrix") << int(MONO_MATRIX_CHANNEL) << int(MONO_MATRIX_BUS) << 0x58E0 << 0x48E0 << 0x50E0;
    QTest::newRow("stereo matrix") << int(STEREO_MATRIX_CHANNEL) << int(STEREO_MATRIX_BUS) << 0x58E0 << 0x48E0
                                   << 0x50E0;
    QTest::newRow("group") << int(MONO_GROUP_CHANNEL) << 1 << 0 << 0x1BC0 << 0;
}

void tst_StripFXReturnChannel::faderAndKeysActOnTheSelectedSend()
{
    QFETCH(int, type);
    QFETCH(int, bus);
    QFETCH(int, levelParameter);
    QFETCH(int, onParameter);
    QFETCH(int, preParameter);
    cStripFXReturnChannel* strip = Strip();
    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(0);
    strip->Connect(listener);
    mSurface->Channels()->SelectMixChannel(eChannelStripType(type), 0, UBYTE(bus));
    Deliver();
    mMixer->mReceived.clear();

    listener->SurfaceFader(0x7C00);
    strip->ToggleOn(listener);
    strip->TogglePre();
    Deliver();
    if (levelParameter)
    {
        QCOMPARE(mMixer->Last(UWORD(levelParameter + ROW + bus)), Word(0x7C00));
        QVERIFY(mMixer->Received(UWORD(0x1800 + LEG)).isEmpty());
    }
    else
    {
        QCOMPARE(mMixer->Last(UWORD(0x1800 + LEG)), Word(0x7C00));
    }
    QCOMPARE(mMixer->Last(UWORD(onParameter + ROW + bus)), Bytes({1}));
    if (preParameter)
    {
        QCOMPARE(mMixer->Last(UWORD(preParameter + ROW + bus)), Bytes({1}));
    }
    // The rack's answer for another bus leaves the fader where it is.
    const UWORD fader = listener->GetCurrentFaderValue();
    mMixer->Press(UWORD(0x33C0 + ROW + 2), Word(0x6000));
    Deliver();
    QCOMPARE(listener->GetCurrentFaderValue(), fader);
}

void tst_StripFXReturnChannel::panRotaryActsOnTheMainOrAStereoSend()
{
    cStripFXReturnChannel* strip = Strip();
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 0, MONO_AUX_BUS);
    Deliver();
    mMixer->mReceived.clear();
    strip->SurfacePanRotary(20, nullptr);
    Deliver();
    QVERIFY(mMixer->mReceived.isEmpty());

    mSurface->Channels()->SelectMixChannel(STEREO_AUX_CHANNEL, 0, STEREO_AUX_BUS);
    strip->SurfacePanRotary(21, nullptr);
    mSurface->Channels()->SelectMixChannel(STEREO_MATRIX_CHANNEL, 0, STEREO_MATRIX_BUS);
    strip->SurfacePanRotary(22, nullptr);
    mSurface->Channels()->SelectMixChannel(FX_RETURN_CHANNEL, 0, 0);
    strip->SurfacePanRotary(23, nullptr);
    Deliver();
    QCOMPARE(mMixer->Last(UWORD(0x3BC0 + ROW + STEREO_AUX_BUS)), Word(21));
    QCOMPARE(mMixer->Last(UWORD(0x60E0 + ROW + STEREO_MATRIX_BUS)), Word(22));
    QCOMPARE(mMixer->Last(UWORD(0x1880 + LEG)), Word(23));
}

void tst_StripFXReturnChannel::noSendsOnFadersKeepsTheFaderOnTheMainLevel()
{
    cStripFXReturnChannel* strip = Strip();
    cTestControl peer("Touch Screen Peer", 0x40);
    peer.Send(*mSurface->mManager, NO_SENDS_ON_FADERS, Bytes({1}));
    Deliver();
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 0, MONO_AUX_BUS);
    Deliver();
    mMixer->mReceived.clear();
    strip->SurfaceFader(0x7000, nullptr);
    strip->SurfaceSORRotary(0x7100, nullptr);
    Deliver();
    QCOMPARE(mMixer->Last(UWORD(0x1800 + LEG)), Word(0x7000));
    QCOMPARE(mMixer->Received(UWORD(0x33C0 + ROW + MONO_AUX_BUS)), QVector<QByteArray>({Word(0x7100)}));
}

void tst_StripFXReturnChannel::keysWithoutPermissionChangeNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bus");
    QTest::newRow("mono aux") << int(MONO_AUX_CHANNEL) << int(MONO_AUX_BUS);
    QTest::newRow("matrix") << int(MONO_MATRIX_CHANNEL) << int(MONO_MATRIX_BUS);
    QTest::newRow("group") << int(MONO_GROUP_CHANNEL) << 0;
    QTest::newRow("main") << int(FX_RETURN_CHANNEL) << 0;
    QTest::newRow("DCA") << int(DCA_CHANNEL) << 3;
}

void tst_StripFXReturnChannel::keysWithoutPermissionChangeNothing()
{
    QFETCH(int, type);
    QFETCH(int, bus);
    mSurface->AddRackObject("User Profile Manager", 0x20);
    mSurface->AddRackObject("Surface Scene Manager", 0x20);
    cRefusingUser user;
    mSurface->mManager->SetUserIdentification(&user);
    cStripFXReturnChannel* strip = Strip();
    mSurface->Channels()->SelectMixChannel(eChannelStripType(type), 0, UBYTE(bus));
    Deliver();
    mMixer->mReceived.clear();
    strip->ToggleOn(nullptr);
    strip->TogglePre();
    Deliver();
    const bool sendMix = type == MONO_AUX_CHANNEL || type == MONO_MATRIX_CHANNEL;
    QCOMPARE(user.mBlocked, sendMix ? 2 : 1);
    QVERIFY(mMixer->mReceived.isEmpty());
    QVERIFY(!strip->GetDCAAssign(3));
    QVERIFY(!strip->GetAuxSendOn(MONO_AUX_BUS));
    mSurface->mManager->SetUserIdentification(nullptr);
}

void tst_StripFXReturnChannel::shortRackValueIsRefused()
{
    mMixer->Press(UWORD(0x33C0 + ROW + MONO_AUX_BUS), Bytes({0x81}));
    mMixer->Press(UWORD(0x33C0 + ROW + 2), Word(0x8200));
    Deliver();
    QCOMPARE(Strip()->GetAuxSendLevel(MONO_AUX_BUS), UWORD(0));
    QCOMPARE(Strip()->GetAuxSendLevel(2), UWORD(0x8200));
    QVERIFY(mTraces->CountErrors("") >= 1);
}

void tst_StripFXReturnChannel::rotaryFunctionShowsTheSelectedSendOrPan_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("rotary");
    QTest::addColumn<int>("fader");
    QTest::newRow("sends, mono aux") << 6 << int(MONO_AUX_CHANNEL) << int(MONO_AUX_BUS) << int(LOWER_DISPLAY_LEVEL)
                                     << int(ROTARY_TYPE_SEND) << int(MAIN_LEVEL);
    QTest::newRow("sends, matrix") << 6 << int(MONO_MATRIX_CHANNEL) << int(MONO_MATRIX_BUS) << int(LOWER_DISPLAY_LEVEL)
                                   << int(ROTARY_TYPE_SEND) << int(MAIN_LEVEL);
    QTest::newRow("sends, group") << 6 << int(MONO_GROUP_CHANNEL) << 0 << int(LOWER_DISPLAY_OFF)
                                  << int(ROTARY_TYPE_NONE) << int(MAIN_LEVEL);
    QTest::newRow("pan, stereo aux") << 1 << int(STEREO_AUX_CHANNEL) << int(STEREO_AUX_BUS) << int(LOWER_DISPLAY_PAN)
                                     << int(ROTARY_TYPE_BALANCE) << 0;
    QTest::newRow("pan, main") << 1 << int(FX_RETURN_CHANNEL) << 0 << int(LOWER_DISPLAY_PAN) << int(ROTARY_TYPE_BALANCE)
                               << int(MAIN_LEVEL);
    QTest::newRow("pan, mono aux") << 1 << int(MONO_AUX_CHANNEL) << int(MONO_AUX_BUS) << int(LOWER_DISPLAY_OFF)
                                   << int(ROTARY_TYPE_NONE) << int(SEND_LEVEL);
    QTest::newRow("gain, mono aux") << 0 << int(MONO_AUX_CHANNEL) << int(MONO_AUX_BUS) << int(LOWER_DISPLAY_OFF)
                                    << int(ROTARY_TYPE_NONE) << int(SEND_LEVEL);
}

void tst_StripFXReturnChannel::rotaryFunctionShowsTheSelectedSendOrPan()
{
    QFETCH(int, function);
    QFETCH(int, type);
    QFETCH(int, bus);
    QFETCH(int, display);
    QFETCH(int, rotary);
    QFETCH(int, fader);
    SetRackLevels();
    cStripFXReturnChannel* strip = Strip();
    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(0);
    strip->Connect(listener);
    mSurface->Channels()->SelectMixChannel(eChannelStripType(type), 0, UBYTE(bus));
    Deliver();
    // Start from a custom rotary's display, which the function must replace.
    listener->SetLowerDisplay(LOWER_DISPLAY_GENERIC, 3);
    SetSurface(ROTARY_FUNCTION, Bytes({function}));
    QCOMPARE(int(listener->GetLowerDisplayType()), display);
    QCOMPARE(int(strip->GetRotaryType()), rotary);
    if (fader)
    {
        // The motor fader's steps round the value a little.
        QVERIFY2(qAbs(int(listener->GetCurrentFaderValue()) - fader) < 0x80,
                 qPrintable(QString::number(listener->GetCurrentFaderValue(), 16)));
    }
    // A listener connected now shows the same.
    cChannelListener* later = mSurface->Bank(BANK_LEFT)->GetListener(1);
    strip->Connect(later);
    QCOMPARE(int(later->GetLowerDisplayType()), display);
    QCOMPARE(int(strip->GetRotaryType()), rotary);
}

void tst_StripFXReturnChannel::customRotaryShowsAndSetsItsMode_data()
{
    QTest::addColumn<int>("mainMode");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("keyType");
    QTest::addColumn<int>("keyNumber");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("rotary");
    QTest::addColumn<int>("shownValue");
    QTest::addColumn<int>("turnParameter");
    const int lr = MAIN_MIX_MODE_LR;
    const int surround = MAIN_MIX_MODE_5P1;
    QTest::newRow("send to mono aux 2") << lr << 2 << int(MONO_AUX_CHANNEL) << 1 << int(LOWER_DISPLAY_LEVEL)
                                        << int(ROTARY_TYPE_SEND) << int(SEND_LEVEL) << 0x33C0 + ROW + MONO_AUX_BUS;
    QTest::newRow("send to mono matrix") << lr << 2 << int(MONO_MATRIX_CHANNEL) << 0 << int(LOWER_DISPLAY_LEVEL)
                                         << int(ROTARY_TYPE_SEND) << SEND_LEVEL + 0x100
                                         << 0x58E0 + ROW + MONO_MATRIX_BUS;
    QTest::newRow("send to a missing aux")
        << lr << 2 << int(MONO_AUX_CHANNEL) << 5 << int(LOWER_DISPLAY_OFF) << int(ROTARY_TYPE_NONE) << -1 << 0;
    QTest::newRow("send to a group") << lr << 2 << int(MONO_GROUP_CHANNEL) << 0 << int(LOWER_DISPLAY_OFF)
                                     << int(ROTARY_TYPE_NONE) << -1 << 0;
    QTest::newRow("divergence in 5.1") << surround << 10 << 0 << 0 << int(LOWER_DISPLAY_GENERIC)
                                       << int(ROTARY_TYPE_DIVERGENCE) << 40 << 0x18E0 + LEG;
    QTest::newRow("divergence in LR") << lr << 10 << 0 << 0 << int(LOWER_DISPLAY_OFF) << int(ROTARY_TYPE_NONE) << 40
                                      << 0;
    QTest::newRow("front/rear pan in 5.1")
        << surround << 11 << 0 << 0 << int(LOWER_DISPLAY_PAN) << int(ROTARY_TYPE_FRONT_REAR_PAN) << 20 << 0x18A0 + LEG;
    QTest::newRow("front/rear pan in LR")
        << lr << 11 << 0 << 0 << int(LOWER_DISPLAY_OFF) << int(ROTARY_TYPE_NONE) << 20 << 0;
}

void tst_StripFXReturnChannel::customRotaryShowsAndSetsItsMode()
{
    QFETCH(int, mainMode);
    QFETCH(int, mode);
    QFETCH(int, keyType);
    QFETCH(int, keyNumber);
    QFETCH(int, display);
    QFETCH(int, rotary);
    QFETCH(int, shownValue);
    QFETCH(int, turnParameter);
    if (mainMode != MAIN_MIX_MODE_LR)
    {
        mMixer = nullptr;
        mSurface.reset();
        sMixerConfigurationSettings mixer = Mixer();
        mixer.mMainMixMode = eMainMixMode(mainMode);
        mSurface = std::make_unique<cSurfaceStripsFixture>(mDir->filePath("sram2.bin"), mixer, std::vector<int>{});
        QVERIFY(mSurface->Settle());
        mMixer = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("FX Return Mixer"));
        QVERIFY(mMixer);
    }
    SetRackLevels();
    // Divergence acts only in the divergence LCR mode.
    mMixer->Press(UWORD(0x18C0 + LEG), Bytes({2}));
    mMixer->Press(UWORD(0x18E0 + LEG), Word(40));
    mMixer->Press(UWORD(0x18A0 + LEG), Word(20));
    Deliver();
    cStripFXReturnChannel* strip = Strip();
    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(0);
    strip->Connect(listener);
    SetSurface(CUSTOM_ROTARY_1_SETUP, Bytes({mode, keyType, keyNumber, 0}));
    SetSurface(ROTARY_FUNCTION, Bytes({2}));
    QCOMPARE(int(listener->GetLowerDisplayType()), display);
    QCOMPARE(int(strip->GetRotaryType()), rotary);
    if (shownValue >= 0)
    {
        QCOMPARE(int(listener->GetCustomRotaryValue(CUSTOM_ROTARY_1)), shownValue);
        QCOMPARE(listener->GetCustomRotaryRangeLevelType(CUSTOM_ROTARY_1), mode == 2);
    }
    if (mode == 2 && turnParameter)
    {
        // The rack's new level of the chosen send moves the rotary.
        mMixer->Press(UWORD(turnParameter), Word(0x7000));
        Deliver();
        QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_1), UWORD(0x7000));
    }
    mMixer->mReceived.clear();
    listener->SurfaceCustomRotaryValue(CUSTOM_ROTARY_1, 50);
    Deliver();
    if (turnParameter)
    {
        QCOMPARE(mMixer->Last(UWORD(turnParameter)), Word(50));
        QCOMPARE(int(listener->GetLowerDisplayType()), display);
    }
    else
    {
        QVERIFY(mMixer->mReceived.isEmpty());
    }
}

void tst_StripFXReturnChannel::sendRotaryTakesTheColourOfItsMix_data()
{
    QTest::addColumn<int>("function");
    QTest::newRow("sends on rotaries") << 6;
    QTest::newRow("custom send rotary") << 2;
}

void tst_StripFXReturnChannel::sendRotaryTakesTheColourOfItsMix()
{
    QFETCH(int, function);
    cStripFXReturnChannel* strip = Strip();
    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(0);
    strip->Connect(listener);
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 1, MONO_AUX_BUS);
    SetSurface(CUSTOM_ROTARY_1_SETUP, Bytes({2, int(MONO_AUX_CHANNEL), 1, 0}));
    SetSurface(ROTARY_FUNCTION, Bytes({function}));
    QCOMPARE(strip->GetRotaryType(), ROTARY_TYPE_SEND);
    QCOMPARE(listener->GetRotaryColour(), RGB_LED_OFF);
    auto* auxes = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Mono Aux Channel Name Colour Manager"));
    QVERIFY(auxes);
    auto* returns =
        dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("FX Return Channel Name Colour Manager"));
    QVERIFY(returns);
    auxes->Press(0x1041, Bytes({int(LCD_BACKLIGHT_PURPLE)}));
    // The last FX return's colour completes the set.
    returns->Press(0x101F, Bytes({0}));
    Deliver();
    QCOMPARE(listener->GetRotaryColour(), RGB_LED_MAGENTA);
    auxes->Press(0x1041, Bytes({int(LCD_BACKLIGHT_CYAN)}));
    Deliver();
    QCOMPARE(listener->GetRotaryColour(), RGB_LED_CYAN);
}

void tst_StripFXReturnChannel::faderTextIsTheLevelTheFaderShows_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("noSendsOnFaders");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("shown");
    QTest::newRow("send on the fader") << 1 << false << int(MONO_AUX_CHANNEL) << int(MONO_AUX_BUS) << int(SEND_LEVEL);
    QTest::newRow("matrix send on the fader")
        << 1 << false << int(MONO_MATRIX_CHANNEL) << int(MONO_MATRIX_BUS) << SEND_LEVEL + 0x100;
    QTest::newRow("sends on rotaries") << 6 << false << int(MONO_AUX_CHANNEL) << int(MONO_AUX_BUS) << int(MAIN_LEVEL);
    QTest::newRow("no sends on faders") << 1 << true << int(MONO_AUX_CHANNEL) << int(MONO_AUX_BUS) << int(MAIN_LEVEL);
    QTest::newRow("main selected") << 1 << false << int(FX_RETURN_CHANNEL) << 0 << int(MAIN_LEVEL);
    QTest::newRow("unknown mix type") << 1 << false << 9 << 0 << int(MAIN_LEVEL);
}

void tst_StripFXReturnChannel::faderTextIsTheLevelTheFaderShows()
{
    QFETCH(int, function);
    QFETCH(bool, noSendsOnFaders);
    QFETCH(int, type);
    QFETCH(int, bus);
    QFETCH(int, shown);
    SetRackLevels();
    SetSurface(VIEW, Bytes({VIEW_FADER_LEVEL}));
    SetSurface(ROTARY_FUNCTION, Bytes({function}));
    SetSurface(NO_SENDS_ON_FADERS, Bytes({noSendsOnFaders ? 1 : 0}));
    cStripFXReturnChannel* strip = Strip();
    mSurface->Channels()->SelectMixChannel(eChannelStripType(type), 0, UBYTE(bus));
    Deliver();
    // Without a listener the text comes from the strip's own values.
    QVERIFY(strip->GetListeners().empty());
    strip->UpdateFaderGainString();
    char text[cChannelStripControl::TEXT_SIZE];
    cChannelListener::GainToString(UWORD(shown), text, sizeof(text));
    QCOMPARE(QByteArray(strip->GetCurrentTextDisplay()), QByteArray(text));
    QCOMPARE(mTraces->CountErrors("Unknown mCurrentMixChannelType: 9"), type == 9 ? 1 : 0);
}

CZ_TEST_GUILESS_MAIN(tst_StripFXReturnChannel)
#include "tst_StripFXReturnChannel.moc"
