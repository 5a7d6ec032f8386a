#include "Surface/Core/ChannelListener.h"
#include "Surface/Core/StripAuxChannel.h"
#include "Surface/Core/StripDCAChannel.h"
#include "Surface/Core/StripGroupChannel.h"
#include "Surface/Core/StripInputChannel.h"
#include "Surface/Core/StripMIDIController.h"
#include "Surface/Core/SurfaceChannelColours.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/Core/SurfaceUserIdentification.h"

#include "Common/Misc/FaderLookup.h"
#include "SurfaceStripsFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

class tst_SurfaceChannels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stripsOfTheConfigurationAreNamedAfterTheirChannels();
    void stripListsKeepTheirRoomForTheLargestConfiguration();
    void midiStripsKeepTheirMessagesInStorage_data();
    void midiStripsKeepTheirMessagesInStorage();
    void inputLevelGoesBothWaysAndSendsGoOnTheFader();
    void gainSourceFollowsThePatchAndVirtualSoundCheck();
    void sendRotaryOnAGroupChangesNoSend();
    void priorityRotaryOfAChannelOutsideTheMicMixerSnapsBack();
    void gainTextShowsThePreampLessItsPad_data();
    void gainTextShowsThePreampLessItsPad();
    void coloursRefreshTheStripsOnceTheLastArrived();
    void colourOfAKeyBeyondItsKindIsOff_data();
    void colourOfAKeyBeyondItsKindIsOff();
    void auxShowsAStereoInputsSendAsABalance_data();
    void auxShowsAStereoInputsSendAsABalance();
    void ownMixOnKeyTurnsAllSendsOffThenOn();
    void ownMixOnKeyWithoutPermissionIsBlocked();
    void paflNumberChangeRelinksEveryStrip();
    void showRecallRebuildsTheStripsOnceWithTheLatestPAFL();
    void busStripRefusesAnUnknownMeterType();
    void groupOwnMixOnKeyAssignsEverySourceOnTheRack();
    void groupSendPanIsRefusedWhileTheAuxFollowsPan();
    void groupStripShowsWhatTheSelectedMixNames();
    void selectedMixNameReachesTheMCAStrips();

private:
    static constexpr UWORD INPUT_MIXER_LEVEL_5 = 0x3004;
    static constexpr int INPUTS = 128;

    // Two mono auxes and LR mains, as a small console is set up.
    static sMixerConfigurationSettings SmallMixer()
    {
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoAuxes = 2;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mNumberOfPAFL = 1;
        return mixer;
    }

    static cChannelStripControl* Find(const char* name)
    {
        return dynamic_cast<cChannelStripControl*>(gRegistryRouter->FindLocalObject(name));
    }

    void Start(const sMixerConfigurationSettings& mixer, const std::vector<int>& stereoPairs = {});
    void SetRotaryFunction(int function);
    void PatchInput(int input, eAudioSourceType type, UWORD number);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceStripsFixture> mSurface;
};

void tst_SurfaceChannels::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_SurfaceChannels::cleanup()
{
    mSurface.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_SurfaceChannels::Start(const sMixerConfigurationSettings& mixer, const std::vector<int>& stereoPairs)
{
    mSurface = std::make_unique<cSurfaceStripsFixture>(mDir->filePath("sram.bin"), mixer, stereoPairs);
    QVERIFY(mSurface->Settle());
}

void tst_SurfaceChannels::SetRotaryFunction(int function)
{
    mSurface->Control("Metering Repeater")->Send(*mSurface->mManager, 0x100C, Bytes({function}));
    mSurface->mRouter.DeliverPending();
    QCOMPARE(mSurface->mManager->GetRotaryFunction(), ULONG(function));
}

// Source A of every input stays as it is but the one given.
void tst_SurfaceChannels::PatchInput(int input, eAudioSourceType type, UWORD number)
{
    cTVNetMessage message(3 * INPUTS);
    for (int entry = 0; entry < INPUTS; ++entry)
    {
        const sAudioSource current = mSurface->mMapper->GetActiveInputChannelSource(UBYTE(entry));
        const sAudioSource source = entry == input ? sAudioSource(type, number) : current;
        message.SetDataBufferUBYTE(UBYTE(source.mSourceType), 3 * entry);
        message.SetDataBufferUWORD(source.mSourceNumber, 3 * entry + 1);
    }
    message.mMethod = 0x1000;
    mSurface->mMapper->EntrypointMessage(message);
}

void tst_SurfaceChannels::stripsOfTheConfigurationAreNamedAfterTheirChannels()
{
    // Inputs 1 and 2 are a stereo pair; the mains are two strips.
    Start(SmallMixer(), {0});
    cSurfaceChannels* channels = mSurface->Channels();
    QVERIFY(Find("Surface Strip, Input Channel 01"));
    QVERIFY(Find("Surface Strip, Input Channel 03"));
    QVERIFY(!Find("Surface Strip, Input Channel 02"));
    QVERIFY(!channels->GetChannel(INPUT_CHANNEL, 1));
    QCOMPARE(channels->GetChannel(INPUT_CHANNEL, 2), Find("Surface Strip, Input Channel 03"));
    for (const char* name :
         {"Surface Strip, Mix Channel Main 01", "Surface Strip, Mix Channel Main 02",
          "Surface Strip, Mix Channel Mono Aux 02", "Surface Strip, FX Return Channel 16",
          "Surface Strip, DCA Group 24", "Surface Strip, Mix Channel Mono Wedge 01",
          "Surface Strip, Mix Channel Stereo IEM 01", "Surface Strip, MIDI 32", "Surface Strip, Unused Channel"})
    {
        QVERIFY2(Find(name), name);
    }
    QCOMPARE(channels->GetChannel(MONO_AUX_CHANNEL, 1), Find("Surface Strip, Mix Channel Mono Aux 02"));
    QCOMPARE(channels->GetChannel(MONO_WEDGE_CHANNEL, 7), Find("Surface Strip, Mix Channel Mono Wedge 01"));
    QVERIFY(!channels->GetChannel(MONO_AUX_CHANNEL, 2));
    QVERIFY(!channels->GetChannel(MAIN_CHANNEL, 6));

    QVERIFY(!channels->GetChannel(eChannelStripType(9), 0));
    QCOMPARE(mTraces->CountErrors("Unknown eChannelStripType 0x9"), 1);

    // The pair made mono: the right-hand input gets its own strip.
    mSurface->SendInputConfiguration({});
    mSurface->mManager->NewInputConfiguration();
    QVERIFY(mSurface->Settle());
    QVERIFY(Find("Surface Strip, Input Channel 02"));
    QCOMPARE(channels->GetChannel(INPUT_CHANNEL, 1), Find("Surface Strip, Input Channel 02"));
}

// Every input mono and every bus used: the largest configuration.
void tst_SurfaceChannels::stripListsKeepTheirRoomForTheLargestConfiguration()
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 8;
    mixer.mNumberOfStereoGroups = 4;
    mixer.mNumberOfMonoFXSends = 4;
    mixer.mNumberOfStereoFXSends = 4;
    mixer.mNumberOfMonoAuxes = 10;
    mixer.mNumberOfStereoAuxes = 4;
    mixer.mMainMixMode = MAIN_MIX_MODE_5P1;
    mixer.mNumberOfPAFL = 1;
    mixer.mNumberOfMonoMatrices = 4;
    mixer.mNumberOfStereoMatrices = 3;
    Start(mixer);
    cSurfaceChannels* channels = mSurface->Channels();
    QCOMPARE(channels->GetAllChannelStrips().size(), size_t(128 + 16 + 24 + 47 + 2));
    QCOMPARE(channels->GetNumberOfMixStrips(), size_t(47));
    QCOMPARE(channels->GetAllStripsCapacity(), cSurfaceChannels::ALL_STRIPS_CAPACITY);
    QCOMPARE(channels->GetMixStripsCapacity(), cSurfaceChannels::MIX_STRIPS_CAPACITY);
    // The order the forwarding walks: inputs, FX returns, DCAs, then the buses.
    const std::vector<cChannelStripControl*> strips = channels->GetAllChannelStrips();
    QCOMPARE(strips[128], channels->GetChannel(FX_RETURN_CHANNEL, 0));
    QCOMPARE(strips[144], channels->GetChannel(DCA_CHANNEL, 0));
    QCOMPARE(strips[168], channels->GetChannel(MONO_FX_SEND_CHANNEL, 0));
    QCOMPARE(strips.back(), channels->GetChannel(STEREO_IEM_CHANNEL, 0));
    QCOMPARE(channels->GetFXSendChannelForFXReturn(5), channels->GetChannel(STEREO_FX_SEND_CHANNEL, 1));
    QVERIFY(!channels->GetFXSendChannelForFXReturn(8));
}

void tst_SurfaceChannels::midiStripsKeepTheirMessagesInStorage_data()
{
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("control");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("fader of MIDI 1") << 0 << 0 << Bytes({3, 0xB1, 0, 0xFF});
    QTest::newRow("pan of MIDI 6") << 5 << 2 << Bytes({3, 0xB2, 5 + 32, 0xFF});
    // Custom rotaries 3 and 4 repeat the controllers of 1 and 2.
    QTest::newRow("custom rotary 3 of MIDI 6") << 5 << 5 << Bytes({3, 0xB2, 5 + 64, 0xFF});
    QTest::newRow("mix key of MIDI 32") << 31 << 9 << Bytes({3, 0x91, 31 + 32, 0xFF});
}

// Fresh storage gives every MIDI strip its default messages, which are
// written into the image and read back after a restart.
void tst_SurfaceChannels::midiStripsKeepTheirMessagesInStorage()
{
    QFETCH(int, strip);
    QFETCH(int, control);
    QFETCH(QByteArray, message);
    for (int start = 0; start < 2; ++start)
    {
        Start(SmallMixer());
        const cStripMIDIController::sCustomMIDIMessage& stored =
            mSurface->Channels()->GetMIDIStrip(strip)->GetSetting(control);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&stored), 4), message);
        QVERIFY(!mSurface->Channels()->GetMIDIStrip(strip)->GetKeyMode(0));
        mSurface.reset();
    }
}

void tst_SurfaceChannels::inputLevelGoesBothWaysAndSendsGoOnTheFader()
{
    Start(SmallMixer());
    cChannelStripControl* strip = mSurface->Channels()->GetChannel(INPUT_CHANNEL, 4);
    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(4);
    QCOMPARE(listener->GetStrip(), strip);
    cTestControl* inputMixer = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Input Mixer"));

    inputMixer->Press(INPUT_MIXER_LEVEL_5, Word(0x8600));
    mSurface->mRouter.DeliverPending();
    const cFaderLookup law(cFaderLookup::NUMBER_OF_FADER_POSITIONS - 1);
    QCOMPARE(listener->GetCurrentFaderValue(), law.GetValue(UBYTE(law.GetIndex(0x8600))));

    listener->SurfaceFader(0x7000);
    mSurface->mRouter.DeliverPending();
    QCOMPARE(inputMixer->Last(INPUT_MIXER_LEVEL_5), Word(0x7000));

    // Mono aux 2 (bus 1) selected: the fader is input 5's send to it.
    const UBYTE bus = 1;
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 1, bus);
    inputMixer->mReceived.clear();
    listener->SurfaceFader(0x6000);
    mSurface->mRouter.DeliverPending();
    QCOMPARE(inputMixer->Last(UWORD(0x9F00 + 64 * 4 + bus)), Word(0x6000));
    QVERIFY(inputMixer->Received(INPUT_MIXER_LEVEL_5).isEmpty());

    // With the sends on the rotaries the fader is the level again.
    SetRotaryFunction(6);
    listener->SurfaceFader(0x5000);
    mSurface->mRouter.DeliverPending();
    QCOMPARE(inputMixer->Last(INPUT_MIXER_LEVEL_5), Word(0x5000));
    QCOMPARE(inputMixer->Received(UWORD(0x9F00 + 64 * 4 + bus)).size(), 1);
}

void tst_SurfaceChannels::gainSourceFollowsThePatchAndVirtualSoundCheck()
{
    Start(SmallMixer());
    cTestControl* preamp = mSurface->AddRackObject("ReridOdo Analogue Input, Number 05", 5);
    cTestControl* trim = mSurface->AddRackObject("Digital Attenuator Input Channel 05", 1);
    cTestControl* safes = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Scene safe manager"));
    cStripInputChannel* strip = mSurface->Channels()->GetInputStrip(4);
    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(4);

    PatchInput(4, SOURCE_RERIDODO_INPUT, 4);
    QVERIFY(mSurface->Settle());
    QVERIFY(strip->HasAnaloguePreAmp());
    QCOMPARE(QString(strip->GetSocketIDText()), QString("R-5"));
    QCOMPARE(listener->GetGainRotaryLower(), UWORD(0x8500));
    QCOMPARE(listener->GetGainRotaryUpper(), UWORD(0xBC00));
    // The preamp's gain and the strip's meet both ways, and the socket's safe too.
    preamp->Press(0x1001, Word(0x9000));
    mSurface->mRouter.DeliverPending();
    QCOMPARE(listener->GetGainRotaryValue(), UWORD(0x9000));
    mSurface->Channels()->GetInputStrip(4)->SurfaceGainRotary(0x9200, listener);
    safes->Press(UWORD(0x1118 + 4), Bytes({1}));
    mSurface->mRouter.DeliverPending();
    QCOMPARE(preamp->Last(0x1001), Word(0x9200));
    QVERIFY(listener->GetSafe() == false);

    // Virtual sound check on input 5: the digital trim takes over.
    cTVNetMessage virtualPatch(3 * INPUTS);
    for (int entry = 0; entry < INPUTS; ++entry)
    {
        virtualPatch.SetDataBufferUBYTE(entry == 4 ? SOURCE_VIRTUAL_SOUND_CHECK : SOURCE_MUTED_CHANNEL, 3 * entry);
        virtualPatch.SetDataBufferUWORD(UWORD(entry), 3 * entry + 1);
    }
    virtualPatch.mMethod = 0x1005;
    mSurface->mMapper->EntrypointMessage(virtualPatch);
    cTVNetMessage flag(1);
    flag.SetDataBufferUBYTE(1, 0);
    flag.mMethod = 0x1008 + 4;
    mSurface->mMapper->EntrypointMessage(flag);
    cTVNetMessage mode(1);
    mode.SetDataBufferUBYTE(VirtualSoundCheckOn, 0);
    mode.mMethod = 0x1088;
    mSurface->mMapper->EntrypointMessage(mode);
    QVERIFY(mSurface->Settle());
    QVERIFY(!strip->HasAnaloguePreAmp());
    QVERIFY(strip->HasGainSource());
    QCOMPARE(listener->GetGainRotaryLower(), UWORD(0x6800));
    QCOMPARE(listener->GetGainRotaryUpper(), UWORD(0x9800));
    mSurface->Channels()->GetInputStrip(4)->SurfaceGainRotary(0x8100, listener);
    mSurface->mRouter.DeliverPending();
    QCOMPARE(trim->Last(0x1000), Word(0x8100));
    // The preamp no longer hears the strip.
    QCOMPARE(preamp->Received(0x1001).size(), 1);
}

void tst_SurfaceChannels::sendRotaryOnAGroupChangesNoSend()
{
    sMixerConfigurationSettings mixer = SmallMixer();
    mixer.mNumberOfMonoGroups = 1;
    Start(mixer);
    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(4);
    cTestControl* inputMixer = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Input Mixer"));
    mSurface->Channels()->SelectMixChannel(MONO_GROUP_CHANNEL, 0, 0);
    inputMixer->mReceived.clear();
    listener->SurfaceSORRotary(0x7000);
    mSurface->mRouter.DeliverPending();
    QVERIFY(inputMixer->mReceived.isEmpty());
    // The same turn with an aux selected sets input 5's send to it (bus 1).
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 0, 1);
    listener->SurfaceSORRotary(0x7000);
    mSurface->mRouter.DeliverPending();
    QCOMPARE(inputMixer->Last(UWORD(0x9F00 + 64 * 4 + 1)), Word(0x7000));
}

void tst_SurfaceChannels::priorityRotaryOfAChannelOutsideTheMicMixerSnapsBack()
{
    Start(SmallMixer());
    mSurface->Control("Metering Repeater")->Send(*mSurface->mManager, 0x100D, Bytes({9, 0, 0, 0}));
    mSurface->mRouter.DeliverPending();
    SetRotaryFunction(2);
    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(4);
    cTestControl* mics = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("AutoMicMixer"));
    mics->Press(UWORD(0x1086 + 4), Word(0x7800));
    mSurface->mRouter.DeliverPending();
    mics->mReceived.clear();

    listener->SurfaceCustomRotaryValue(CUSTOM_ROTARY_1, 0x8000);
    mSurface->mRouter.DeliverPending();
    QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_1), UWORD(0x7800));
    QVERIFY(mics->mReceived.isEmpty());
    // As an input of the mic mixer the turn sets its priority.
    mics->Press(UWORD(0x1001 + 4), Bytes({1}));
    mSurface->mRouter.DeliverPending();
    listener->SurfaceCustomRotaryValue(CUSTOM_ROTARY_1, 0x8000);
    mSurface->mRouter.DeliverPending();
    QCOMPARE(mics->Last(UWORD(0x1086 + 4)), Word(0x8000));
    QCOMPARE(listener->GetLowerDisplayType(), LOWER_DISPLAY_AMM);
}

void tst_SurfaceChannels::gainTextShowsThePreampLessItsPad_data()
{
    QTest::addColumn<bool>("pad");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("shown");
    QTest::newRow("pad in") << true << 0x8500 << 0x7100;
    QTest::newRow("pad out") << false << 0x8500 << 0x8500;
    QTest::newRow("rounded down to whole dB") << false << 0x8580 << 0x8500;
}

void tst_SurfaceChannels::gainTextShowsThePreampLessItsPad()
{
    QFETCH(bool, pad);
    QFETCH(int, gain);
    QFETCH(int, shown);
    Start(SmallMixer());
    cTestControl* preamp = mSurface->AddRackObject("ReridOdo Analogue Input, Number 05", 5);
    PatchInput(4, SOURCE_RERIDODO_INPUT, 4);
    QVERIFY(mSurface->Settle());
    preamp->Press(0x1004, Bytes({pad ? 1 : 0}));
    mSurface->mRouter.DeliverPending();
    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(4);

    listener->SurfaceGainRotary(UWORD(gain));
    mSurface->mRouter.DeliverPending();
    char text[cChannelStripControl::TEXT_SIZE];
    cChannelStripControl::GainValueText(UWORD(shown), text, sizeof(text));
    QCOMPARE(listener->GetDisplayText(), std::string(text));
    QCOMPARE(preamp->Last(0x1001), Word(UWORD(gain)));
    QCOMPARE(listener->GetLowerDisplayType(), LOWER_DISPLAY_GAIN);
}

void tst_SurfaceChannels::coloursRefreshTheStripsOnceTheLastArrived()
{
    Start(SmallMixer());
    const cSurfaceChannelColours* colours = mSurface->mManager->GetChannelColours();
    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(4);
    cTestControl* auxes =
        dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Mono Aux Channel Name Colour Manager"));
    cTestControl* returns =
        dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("FX Return Channel Name Colour Manager"));
    // The input's rotary is its send to mono aux 2, in that aux's colour.
    SetRotaryFunction(6);
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 1, 1);
    QCOMPARE(listener->GetRotaryColour(), RGB_LED_OFF);

    auxes->Press(0x1041, Bytes({int(LCD_BACKLIGHT_PURPLE)}));
    mSurface->mRouter.DeliverPending();
    QCOMPARE(colours->GetChannelColour(MONO_AUX_CHANNEL, 1), UBYTE(LCD_BACKLIGHT_PURPLE));
    QVERIFY(!colours->AllColoursReceived());
    QCOMPARE(listener->GetRotaryColour(), RGB_LED_OFF);

    // The last FX return's colour comes last: it refreshes, unchanged as it is.
    returns->Press(0x101F, Bytes({0}));
    mSurface->mRouter.DeliverPending();
    QVERIFY(colours->AllColoursReceived());
    QCOMPARE(listener->GetRotaryColour(), RGB_LED_MAGENTA);

    // A repeated colour refreshes nothing; the next change does.
    listener->SetRotaryColour(RGB_LED_OFF);
    auxes->Press(0x1041, Bytes({int(LCD_BACKLIGHT_PURPLE)}));
    returns->Press(0x101F, Bytes({0}));
    mSurface->mRouter.DeliverPending();
    QCOMPARE(listener->GetRotaryColour(), RGB_LED_OFF);
    auxes->Press(0x1041, Bytes({int(LCD_BACKLIGHT_CYAN)}));
    mSurface->mRouter.DeliverPending();
    QCOMPARE(listener->GetRotaryColour(), RGB_LED_CYAN);
}

void tst_SurfaceChannels::colourOfAKeyBeyondItsKindIsOff_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("trace");
    QTest::newRow("sixth main is entry 357") << int(MAIN_CHANNEL) << 5 << int(LCD_BACKLIGHT_YELLOW) << QString();
    QTest::newRow("seventh main would be a matrix") << int(MAIN_CHANNEL) << 6 << 0 << QString();
    QTest::newRow("input 201 would be a group") << int(INPUT_CHANNEL) << 200 << 0 << QString();
    QTest::newRow("FX return 17 is past the table") << int(FX_RETURN_CHANNEL) << 16 << 0 << QString();
    QTest::newRow("DCA has no colour") << int(DCA_CHANNEL) << 0 << 0
                                       << QString("Object deosn't know the colour of this type of channel!");
}

// Colours are set where a key beyond its kind would read: the next kind's
// first entries and the byte past the table.
void tst_SurfaceChannels::colourOfAKeyBeyondItsKindIsOff()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, colour);
    QFETCH(QString, trace);
    Start(SmallMixer());
    const cSurfaceChannelColours* colours = mSurface->mManager->GetChannelColours();
    cTestControl* watcher = mSurface->Control("Channel Mapper");
    const cNetObject& object = *gRegistryRouter->FindLocalObject(cSurfaceChannelColours::OBJECT_NAME);
    for (UWORD entry : {UWORD(200), UWORD(357), UWORD(358), UWORD(469)})
    {
        watcher->Send(object, UWORD(0x1000 + entry),
                      Bytes({entry == 357 ? int(LCD_BACKLIGHT_YELLOW) : int(LCD_BACKLIGHT_BLUE)}));
    }
    mSurface->mRouter.DeliverPending();
    QCOMPARE(int(colours->GetChannelColour(eChannelStripType(type), UBYTE(number))), colour);
    QCOMPARE(mTraces->CountErrors("know the colour"), trace.isEmpty() ? 0 : 1);
}

void tst_SurfaceChannels::auxShowsAStereoInputsSendAsABalance_data()
{
    QTest::addColumn<int>("aux");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("rotary");
    QTest::newRow("stereo aux, mono input") << int(STEREO_AUX_CHANNEL) << 2 << int(ROTARY_TYPE_PAN);
    QTest::newRow("stereo aux, stereo pair") << int(STEREO_AUX_CHANNEL) << 0 << int(ROTARY_TYPE_BALANCE);
    QTest::newRow("mono aux has no pan") << int(MONO_AUX_CHANNEL) << 2 << int(ROTARY_TYPE_NONE);
}

void tst_SurfaceChannels::auxShowsAStereoInputsSendAsABalance()
{
    QFETCH(int, aux);
    QFETCH(int, input);
    QFETCH(int, rotary);
    sMixerConfigurationSettings mixer = SmallMixer();
    mixer.mNumberOfStereoAuxes = 1;
    Start(mixer, {0});
    SetRotaryFunction(1);
    mSurface->Channels()->SelectMixChannel(INPUT_CHANNEL, UBYTE(input), UBYTE(input));
    cChannelStripControl* strip = mSurface->Channels()->GetChannel(eChannelStripType(aux), 0);
    QCOMPARE(int(strip->GetRotaryType()), rotary);
}

void tst_SurfaceChannels::ownMixOnKeyTurnsAllSendsOffThenOn()
{
    sMixerConfigurationSettings mixer = SmallMixer();
    mixer.mNumberOfMonoGroups = 1;
    Start(mixer);
    // Mono aux 1 is bus 1, after the group.
    const int bus = 1;
    auto* aux = dynamic_cast<cStripAuxChannel*>(mSurface->Channels()->GetChannel(MONO_AUX_CHANNEL, 0));
    QVERIFY(aux);
    cTestControl* inputMixer = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Input Mixer"));
    cTestControl* returns = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("FX Return Mixer"));
    cTestControl* mixes = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Mix Mixer"));
    inputMixer->Press(UWORD(0x5F00 + 64 * 2 + bus), Bytes({1}));
    inputMixer->Press(UWORD(0x5F00 + 64 * 7 + bus), Bytes({1}));
    returns->Press(UWORD(0x23C0 + 64 * 4 + bus), Bytes({1}));
    mixes->Press(UWORD(0x2280 + bus), Bytes({1}));
    mSurface->mRouter.DeliverPending();
    QVERIFY(aux->GetInputSendAssign(7));
    for (cTestControl* rack : {inputMixer, returns, mixes})
    {
        rack->mReceived.clear();
    }
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 0, bus);

    aux->ToggleOn(nullptr);
    mSurface->mRouter.DeliverPending();
    QCOMPARE(inputMixer->mReceived.size(), 2);
    QCOMPARE(inputMixer->Last(UWORD(0x5F00 + 64 * 2 + bus)), Bytes({0}));
    QCOMPARE(inputMixer->Last(UWORD(0x5F00 + 64 * 7 + bus)), Bytes({0}));
    QCOMPARE(returns->mReceived.size(), 1);
    QCOMPARE(returns->Last(UWORD(0x23C0 + 64 * 4 + bus)), Bytes({0}));
    QCOMPARE(mixes->mReceived.size(), 1);
    QCOMPARE(mixes->Last(UWORD(0x2280 + bus)), Bytes({0}));

    for (cTestControl* rack : {inputMixer, returns, mixes})
    {
        rack->mReceived.clear();
    }
    aux->ToggleOn(nullptr);
    mSurface->mRouter.DeliverPending();
    // Every input, every linked FX return entry and the group.
    QCOMPARE(inputMixer->mReceived.size(), INPUTS);
    QCOMPARE(inputMixer->Last(UWORD(0x5F00 + 64 * 100 + bus)), Bytes({1}));
    QCOMPARE(returns->mReceived.size(), 16);
    QCOMPARE(mixes->Last(UWORD(0x2280 + bus)), Bytes({1}));
}

void tst_SurfaceChannels::ownMixOnKeyWithoutPermissionIsBlocked()
{
    Start(SmallMixer());
    mSurface->AddRackObject("User Profile Manager", 0x20);
    mSurface->AddRackObject("Surface Scene Manager", 0x20);
    cRefusingUser user;
    mSurface->mManager->SetUserIdentification(&user);
    auto* aux = dynamic_cast<cStripAuxChannel*>(mSurface->Channels()->GetChannel(MONO_AUX_CHANNEL, 0));
    cTestControl* inputMixer = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Input Mixer"));
    const int bus = aux->GetBusNumber();
    inputMixer->Press(UWORD(0x5F00 + 64 * 2 + bus), Bytes({1}));
    mSurface->mRouter.DeliverPending();
    inputMixer->mReceived.clear();
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 0, UBYTE(bus));

    aux->ToggleOn(nullptr);
    aux->TogglePre();
    mSurface->mRouter.DeliverPending();
    QCOMPARE(user.mBlocked, 2);
    QVERIFY(aux->GetInputSendAssign(2));
    QVERIFY(inputMixer->mReceived.isEmpty());
    mSurface->mManager->SetUserIdentification(nullptr);
}

void tst_SurfaceChannels::paflNumberChangeRelinksEveryStrip()
{
    sMixerConfigurationSettings mixer = SmallMixer();
    mixer.mNumberOfPAFL = 2;
    Start(mixer);
    cChannelStripControl* input = mSurface->Channels()->GetChannel(INPUT_CHANNEL, 4);
    cChannelStripControl* aux = mSurface->Channels()->GetChannel(MONO_AUX_CHANNEL, 1);
    cTestControl* inputMixer = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Input Mixer"));
    cTestControl* mixes = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Mix Mixer"));
    mSurface->Control("Metering Repeater")->Send(*mSurface->mManager, 0x1015, Bytes({1}));
    QVERIFY(mSurface->Settle());

    inputMixer->Press(UWORD(0x3500 + 10 * 4 + 1), Bytes({1}));
    mixes->Press(UWORD(0xA280 + 10 * 1 + 1), Bytes({1}));
    mSurface->mRouter.DeliverPending();
    QVERIFY(input->GetPAFL());
    QVERIFY(aux->GetPAFL());
    // The first PAFL bus no longer reaches the strips.
    inputMixer->Press(UWORD(0x3500 + 10 * 4), Bytes({0}));
    mSurface->mRouter.DeliverPending();
    QVERIFY(input->GetPAFL());
    inputMixer->mReceived.clear();
    input->SurfacePAFL(false, nullptr);
    mSurface->mRouter.DeliverPending();
    QCOMPARE(inputMixer->Last(UWORD(0x3500 + 10 * 4 + 1)), Bytes({0}));
    QVERIFY(inputMixer->Received(UWORD(0x3500 + 10 * 4)).isEmpty());
}

// A recall's mixer configuration leaves no strips until its input
// configuration arrives; a PAFL change in between is only kept.
void tst_SurfaceChannels::showRecallRebuildsTheStripsOnceWithTheLatestPAFL()
{
    sMixerConfigurationSettings mixer = SmallMixer();
    mixer.mNumberOfPAFL = 2;
    Start(mixer);
    cSurfaceChannels* channels = mSurface->Channels();
    mSurface->mManager->NewMixerConfiguration(true);
    QVERIFY(channels->GetAllChannelStrips().empty());
    QVERIFY(!Find("Surface Strip, Input Channel 05"));
    QVERIFY(Find("Surface Strip, MIDI 01"));
    QVERIFY(Find("Surface Strip, Unused Channel"));
    channels->PAFLNumberChanged(1);
    QVERIFY(mSurface->Settle());

    mSurface->mManager->NewInputConfiguration();
    QVERIFY(mSurface->Settle());
    cChannelStripControl* input = channels->GetChannel(INPUT_CHANNEL, 4);
    QVERIFY(input);
    cTestControl* inputMixer = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Input Mixer"));
    inputMixer->Press(UWORD(0x3500 + 10 * 4 + 1), Bytes({1}));
    mSurface->mRouter.DeliverPending();
    QVERIFY(input->GetPAFL());
}

void tst_SurfaceChannels::busStripRefusesAnUnknownMeterType()
{
    Start(SmallMixer());
    auto* aux = dynamic_cast<cStripAuxChannel*>(mSurface->Channels()->GetChannel(MONO_AUX_CHANNEL, 1));
    cTestControl* meters = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Global Metering Sources"));
    // Every bus strip hears the rack's meter source: both auxes and both mains refuse it.
    meters->Press(0x1001, Bytes({11}));
    mSurface->mRouter.DeliverPending();
    QCOMPARE(mTraces->CountErrors("Invalid meter type 11"), 4);
    QCOMPARE(aux->GetMeterSourceBase(), cMixStrip::DEFAULT_METER_SOURCE);
    // Post PEQ moves the bus meter onto its own repeater parameters.
    meters->Press(0x1001, Bytes({12}));
    QVERIFY(mSurface->Settle());
    QCOMPARE(aux->GetMeterSourceBase(), UWORD(0x1509));
    QCOMPARE(mTraces->CountErrors("Invalid meter type"), 4);
}

void tst_SurfaceChannels::groupOwnMixOnKeyAssignsEverySourceOnTheRack()
{
    sMixerConfigurationSettings mixer = SmallMixer();
    mixer.mNumberOfStereoGroups = 1;
    Start(mixer);
    auto* group = dynamic_cast<cStripGroupChannel*>(mSurface->Channels()->GetChannel(STEREO_GROUP_CHANNEL, 0));
    QVERIFY(group);
    cTestControl* inputMixer = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Input Mixer"));
    cTestControl* returns = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("FX Return Mixer"));
    mSurface->Channels()->SelectMixChannel(STEREO_GROUP_CHANNEL, 0, 0);
    inputMixer->mReceived.clear();
    returns->mReceived.clear();
    group->ToggleOn(nullptr);
    mSurface->mRouter.DeliverPending();
    // Every input and every linked FX return entry, on the group's bus 0.
    QCOMPARE(inputMixer->mReceived.size(), INPUTS);
    QCOMPARE(inputMixer->Last(UWORD(0x3F00 + 64 * 127)), Bytes({1}));
    QCOMPARE(returns->mReceived.size(), 16);
    QCOMPARE(returns->Last(UWORD(0x1BC0 + 64 * 30)), Bytes({1}));
}

void tst_SurfaceChannels::groupSendPanIsRefusedWhileTheAuxFollowsPan()
{
    sMixerConfigurationSettings mixer = SmallMixer();
    mixer.mNumberOfStereoGroups = 1;
    mixer.mNumberOfStereoAuxes = 1;
    Start(mixer);
    // The stereo group is buses 0-1, the mono auxes 2-3 and the stereo aux 4-5.
    const UBYTE aux = 4;
    auto* group = dynamic_cast<cStripGroupChannel*>(mSurface->Channels()->GetChannel(STEREO_GROUP_CHANNEL, 0));
    QVERIFY(group);
    cTestControl* mixes = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Mix Mixer"));
    cTestControl notices("Notification Probe", 1);
    notices.Subscribe(*mSurface->mManager, cBankSwitcherManager::SHOW_NOTIFICATION_METHOD, false);
    mSurface->Channels()->SelectMixChannel(STEREO_AUX_CHANNEL, 0, aux);
    mSurface->mRouter.DeliverPending();
    group->SurfacePanRotary(40, nullptr);
    mSurface->mRouter.DeliverPending();
    QCOMPARE(mixes->Last(UWORD(0x5280 + aux)), Word(40));

    mSurface->Control("Follow Pan Settings")->Press(0x1000, Bytes({STEREO_AUX_CHANNEL, 0, 1, 0}));
    mSurface->mRouter.DeliverPending();
    mixes->mReceived.clear();
    group->SurfacePanRotary(60, nullptr);
    mSurface->mRouter.DeliverPending();
    // The stored pan goes out again so that linked controls snap back.
    QCOMPARE(mixes->Received(UWORD(0x5280 + aux)), QVector<QByteArray>{Word(40)});
    QCOMPARE(group->GetAuxSendPan(aux), UWORD(40));
    QCOMPARE(notices.Received(cBankSwitcherManager::SHOW_NOTIFICATION_METHOD), QVector<QByteArray>{Word(3)});
}

void tst_SurfaceChannels::groupStripShowsWhatTheSelectedMixNames()
{
    sMixerConfigurationSettings mixer = SmallMixer();
    mixer.mNumberOfMonoGroups = 1;
    mixer.mMainMixMode = MAIN_MIX_MODE_LR_M;
    Start(mixer);
    // The group is bus 0, the auxes 1 and 2.
    cChannelStripControl* group = mSurface->Channels()->GetChannel(MONO_GROUP_CHANNEL, 0);
    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(4);
    group->Connect(listener);
    cTestControl* mixes = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Mix Mixer"));
    mixes->Press(0x20C0, Bytes({1}));
    mixes->Press(UWORD(0x4280 + 1), Word(0x7000));
    mixes->Press(UWORD(0x3280 + 1), Bytes({1}));
    mixes->Press(0x2000, Word(0x8000));
    mSurface->mRouter.DeliverPending();
    const cFaderLookup law(cFaderLookup::NUMBER_OF_FADER_POSITIONS - 1);

    // The mono main of LR+M shows the group's main mono assign.
    const UBYTE monoMain = mixer.GetNumberOfMixChannel(MAIN_CHANNEL, 2);
    mSurface->Channels()->SelectMixChannel(MAIN_CHANNEL, 2, monoMain);
    QVERIFY(listener->GetMixAssignIconShowing());
    QCOMPARE(listener->GetMixAssignMode(), SHIFT_MODE_OFF);
    mSurface->Channels()->SelectMixChannel(MAIN_CHANNEL, 0, mixer.GetNumberOfMixChannel(MAIN_CHANNEL, 0));
    QVERIFY(!listener->GetMixAssignIconShowing());
    QCOMPARE(listener->GetCurrentFaderValue(), law.GetValue(UBYTE(law.GetIndex(0x8000))));

    // An aux selected: the group's send to it on the fader, its pre on the pre key.
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 0, 1);
    QCOMPARE(listener->GetCurrentFaderValue(), law.GetValue(UBYTE(law.GetIndex(0x7000))));
    QCOMPARE(listener->GetSORRotaryValue(), UWORD(0x7000));
    QVERIFY(listener->GetPreIconShowing());
    QCOMPARE(listener->GetPrePostMode(), SHIFT_MODE_OFF);

    // Its own mix selected, the on key becomes the global assign.
    mSurface->Channels()->SelectMixChannel(MONO_GROUP_CHANNEL, 0, 0);
    QCOMPARE(listener->GetMixAssignMode(), SHIFT_MODE_ON);
    QCOMPARE(listener->GetPrePostMode(), SHIFT_MODE_HIDDEN);
    QCOMPARE(listener->GetCurrentFaderValue(), law.GetValue(UBYTE(law.GetIndex(0x8000))));
}

void tst_SurfaceChannels::selectedMixNameReachesTheMCAStrips()
{
    Start(SmallMixer());
    auto* mca = dynamic_cast<cStripDCAChannel*>(mSurface->Channels()->GetChannel(DCA_CHANNEL, 0));
    auto* dca = dynamic_cast<cStripDCAChannel*>(mSurface->Channels()->GetChannel(DCA_CHANNEL, 1));
    mca->SetMCAMode(true, MCA_ACTIVATION_ALLOWED);
    cTestControl* names =
        dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("Mono Aux Channel Name Colour Manager"));
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 1, 1);

    names->Press(0x1001, QByteArray("Drums", 6));
    mSurface->mRouter.DeliverPending();
    QCOMPARE(QString(mSurface->Channels()->GetChannel(MONO_AUX_CHANNEL, 1)->GetChannelName()), QString("Drums"));
    QCOMPARE(QString(mca->GetBottomText()), QString("Drum"));
    QCOMPARE(QString(dca->GetBottomText()), QString());

    // A name change of a mix that is not selected leaves the text.
    names->Press(0x1000, QByteArray("Vocals", 7));
    mSurface->mRouter.DeliverPending();
    QCOMPARE(QString(mca->GetBottomText()), QString("Drum"));
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceChannels)
#include "tst_SurfaceChannels.moc"
