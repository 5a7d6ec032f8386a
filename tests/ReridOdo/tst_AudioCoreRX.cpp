#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/NameColourManager.h"
#include "QZTCommon/QSnakeDeviceManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelGangingMaster.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/DigitalAttenuator.h"
#include "ReridOdo/Core/FXSendMixerDriver.h"
#include "ReridOdo/Core/FollowPanSettings.h"
#include "ReridOdo/Core/IPCtlrReridOdoManagerHolder.h"
#include "ReridOdo/Core/InputChannel.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/MeterLevelTodBConvertLookup.h"
#include "ReridOdo/Core/MixChannel.h"
#include "ReridOdo/Core/RTAControlDriver.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/SendSourceSelectDriver.h"
#include "ReridOdo/Core/SennheiserMediaControlManager.h"
#include "ReridOdo/Core/UnitIntermediate.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/TVNetMessage.h"

#include "AudioCoreFixture.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{

sMixerConfigurationSettings DefaultConfiguration()
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 10;
    settings.mNumberOfMonoAuxes = 10;
    settings.mMainMixMode = MAIN_MIX_MODE_LR;
    settings.mMainsStereo = true;
    settings.mNumberOfPAFL = 1;
    return settings;
}
} // namespace

Q_DECLARE_METATYPE(sMixerConfigurationSettings)

class tst_AudioCoreRX : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namedObjectsResolve_data();
    void namedObjectsResolve();
    void defaultConfigurationFillsUnusedBuses();
    void freshImageNamesTheMonitorChannels();
    void channelNameSurvivesRestart();
    void wrongSentinelLoadsDefaults();
    void channelNamesAndColoursByStripType();
    void resetFromBusIsFirstChangedBus_data();
    void resetFromBusIsFirstChangedBus();
    void mixerChangeKeepsMixesBeforeFirstChange();
    void sendSourceSelectsResetOnlyFromAChangedSendStrip_data();
    void sendSourceSelectsResetOnlyFromAChangedSendStrip();
    void offlineExpanderDeviceRequestReachesTheLinkDeviceManager_data();
    void offlineExpanderDeviceRequestReachesTheLinkDeviceManager();
    void slotLinkValuesFollowTheCards_data();
    void slotLinkValuesFollowTheCards();
    void stereoPairRelinksIntermediatesAndBack();
    void surfaceLinkStatusIsTraced();
    void queuedLinksAllComplete();
    void updateFiltersReachOnlyNamesAndColours();
    void editorSuppressionReachesEveryLocalDependency_data();
    void editorSuppressionReachesEveryLocalDependency();
    void meterLookupLivesWithTheCore();
    void wholeEngineFitsTheImage();
    void recallFiltersReachNamesAndSelects();
    void midiManagerReachesEveryStripTypeButMonitors();

private:
    void CreateCore();
    void DestroyCore();
    static cNetObject* Find(const char* name) { return gRegistryRouter->FindLocalObject(name); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
};

void tst_AudioCoreRX::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture(true));
    CreateCore();
}

void tst_AudioCoreRX::cleanup()
{
    DestroyCore();
    mRouter.reset();
    mDir.reset();
}

void tst_AudioCoreRX::CreateCore()
{
    mRack.reset(new cAudioCoreFixture(mDir->filePath("sram.bin")));
}

void tst_AudioCoreRX::DestroyCore()
{
    mRack.reset();
}

void tst_AudioCoreRX::namedObjectsResolve_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("exists");

    QTest::newRow("input PEQ") << QByteArray("Parametric EQ, Input Channel 01 - Intermediate") << true;
    QTest::newRow("last input delay") << QByteArray("Delay, Input Channel 128 - Intermediate") << true;
    QTest::newRow("mono input has no image") << QByteArray("Stereo Image Input Channel 01 - Intermediate") << false;
    QTest::newRow("input VSC") << QByteArray("Virtual Sound Check Input Channel 07 - Intermediate") << true;
    QTest::newRow("mix PEQ") << QByteArray("Parametric EQ, Mix Channel 01 - Intermediate") << true;
    QTest::newRow("stereo main left") << QByteArray("Delay, Mix Channel 21 - Intermediate") << true;
    QTest::newRow("stereo main right") << QByteArray("Delay, Mix Channel 22 - Intermediate") << false;
    QTest::newRow("unused bus") << QByteArray("Parametric EQ, Mix Channel 25 - Intermediate") << false;
    QTest::newRow("FX return") << QByteArray("Parametric EQ, FX Return 16 - Intermediate") << true;
    QTest::newRow("talkback") << QByteArray("Talkback Highpass Filter - Intermediate") << true;
    QTest::newRow("zero dB") << QByteArray("Zero dB Mic-Pre") << true;
    QTest::newRow("first select") << QByteArray("Send Source Select, Mono Group 01 ") << true;
    QTest::newRow("main select") << QByteArray("Send Source Select, Main 01 Right") << true;
    QTest::newRow("PAFL select") << QByteArray("Send Source Select, PAFL 01 Left") << true;
    QTest::newRow("unused select") << QByteArray("Send Source Select, Unused 25 ") << true;
    QTest::newRow("last unused select") << QByteArray("Send Source Select, Unused 64 ") << true;
    QTest::newRow("unused select without blank") << QByteArray("Send Source Select, Unused 25") << false;
    QTest::newRow("unused mix unit") << QByteArray("Digital Attenuator, Unused Channel 25 ") << true;
    QTest::newRow("aux unit") << QByteArray("Digital Attenuator, Mono Aux Channel 10 ") << true;
    QTest::newRow("input unit") << QByteArray("Digital Attenuator Input Channel 128") << true;
    QTest::newRow("expander link") << QByteArray("Reridodo QSnake NetObject") << true;
    QTest::newRow("slot 3 link") << QByteArray("Reridodo Port B Plus QSnake Option Card, 3") << true;
    QTest::newRow("option cards") << QByteArray("Reridodo Option Card Discovery") << true;
    QTest::newRow("socket type") << QByteArray("Reridodo Port B Plus Socket Type, 03") << true;
    QTest::newRow("talk to PAFL") << QByteArray("External Talk To PAFL Digital Attenuator 08") << true;
    QTest::newRow("talkback attenuator") << QByteArray("Talkback Digital Attenuator") << true;
    QTest::newRow("DCA names") << QByteArray("DCA Channel Name Colour Manager") << true;
    QTest::newRow("I/O names") << QByteArray("ReridOdo IO Custom Name Manager") << true;
    QTest::newRow("tap tempo") << QByteArray("FX Global Tap Tempo") << true;
    QTest::newRow("RTA") << QByteArray("RTA Control Manager") << true;
    QTest::newRow("meters") << QByteArray("Metering Sources") << true;
    QTest::newRow("mix PEQ 2 attributes") << QByteArray("Mix Type PEQ 2 Attributes") << true;
    QTest::newRow("meter points") << QByteArray("Global Metering Sources") << true;
    QTest::newRow("scene safes") << QByteArray("Scene safe manager") << true;
    QTest::newRow("metering repeater") << QByteArray("ReridOdo Metering Repeater") << true;
    QTest::newRow("remote controllers") << QByteArray("ReridOdo IP Ctlr Manager Holder") << true;
    QTest::newRow("first source select") << QByteArray("Source Select Controller 01") << true;
    QTest::newRow("last source select") << QByteArray("Source Select Controller 20") << true;
    QTest::newRow("no 21st source select") << QByteArray("Source Select Controller 21") << false;
    QTest::newRow("FPGA diagnostics") << QByteArray("FDSP Diagnostic Manager") << true;
    QTest::newRow("signal generator") << QByteArray("Signal Generator Manager") << true;
    QTest::newRow("mic preamp") << QByteArray("ReridOdo Analogue Input, Number 64") << true;
    QTest::newRow("link preamp") << QByteArray("ReridOdo QSnake Analogue Input, Number 64") << true;
    QTest::newRow("link preamp beyond") << QByteArray("ReridOdo QSnake Analogue Input, Number 65") << false;
    QTest::newRow("link digital pairs") << QByteArray("ReridOdo QSnake Digital Output, Number 32") << true;
    QTest::newRow("link digital pair beyond") << QByteArray("ReridOdo QSnake Digital Input, Number 33") << false;
    QTest::newRow("slot 2 preamp, no comma")
        << QByteArray("ReridOdo Port B QSnake Analogue Input, Slot 2 Number 128") << true;
    QTest::newRow("slot 3 output, lower-case port")
        << QByteArray("ReridOdo port B QSnake Digital Output, Slot 3, Number 64") << true;
    QTest::newRow("slot 1 input") << QByteArray("ReridOdo Port B QSnake Digital Input, Slot 1, Number 01") << true;
}

void tst_AudioCoreRX::namedObjectsResolve()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, exists);
    QCOMPARE(Find(name.constData()) != nullptr, exists);
}

void tst_AudioCoreRX::defaultConfigurationFillsUnusedBuses()
{
    QCOMPARE(mRack->mIdentification->GetMixerConfiguration(), DefaultConfiguration());
    for (int bus = 0; bus < cAudioCoreRX::NUMBER_OF_BUSES; ++bus)
    {
        const cMixChannel* mix = mRack->mCore->GetMixChannel(bus);
        const cSendSourceSelectDriver* select = mRack->mCore->GetSendSourceSelectDriver(bus);
        QVERIFY(mix && select);
        QCOMPARE(select->GetMixNumber(), UBYTE(bus));
        QCOMPARE(mix->GetTypeName() == "Unused", bus >= 24);
        QCOMPARE(select->IsFiller(), bus >= 24);
        if (bus >= 24)
        {
            QCOMPARE(QByteArray(select->GetName()),
                     QByteArray("Send Source Select, Unused ") + QByteArray::number(bus + 1) + ' ');
        }
    }
    QCOMPARE(QByteArray(mRack->mCore->GetMixChannel(20)->GetTypeName()), QByteArray("Main"));
    QCOMPARE(QByteArray(mRack->mCore->GetMixChannel(21)->GetSide()), QByteArray("Right"));
    // Only the left half of a stereo bus carries the names.
    QVERIFY(mRack->mCore->GetMixChannel(20)->GetNameColourManager());
    QVERIFY(!mRack->mCore->GetMixChannel(21)->GetNameColourManager());
}

void tst_AudioCoreRX::freshImageNamesTheMonitorChannels()
{
    const cNameColourManager* monitors = mRack->mCore->GetNameColourManager(12);
    QCOMPARE(QByteArray(monitors->GetChannelName(0)), QByteArray("Wedge"));
    QCOMPARE(QByteArray(monitors->GetChannelName(1)), QByteArray("IEM"));
    QCOMPARE(mRack->mCore->GetChannelColour(INPUT_CHANNEL, 0), UBYTE(LCD_BACKLIGHT_GREEN));
    QCOMPARE(mRack->mCore->GetChannelColour(DCA_CHANNEL, 23), UBYTE(LCD_BACKLIGHT_RED));
}

void tst_AudioCoreRX::channelNameSurvivesRestart()
{
    mRack->mCore->SetChannelName(INPUT_CHANNEL, 5, "Kick");
    mRack->mCore->SetChannelColour(MONO_AUX_CHANNEL, 3, LCD_BACKLIGHT_WHITE);
    mRack->mCore->GetMixChannel(7)->GetDigitalAttenuator()->SetGain(-1200);
    DestroyCore();
    CreateCore();
    QCOMPARE(QByteArray(mRack->mCore->GetChannelName(INPUT_CHANNEL, 5)), QByteArray("Kick"));
    QCOMPARE(mRack->mCore->GetChannelColour(MONO_AUX_CHANNEL, 3), UBYTE(LCD_BACKLIGHT_WHITE));
    QCOMPARE(mRack->mCore->GetMixChannel(7)->GetDigitalAttenuator()->GetGain(), SWORD(-1200));
}

void tst_AudioCoreRX::wrongSentinelLoadsDefaults()
{
    mRack->mCore->SetChannelName(INPUT_CHANNEL, 0, "Vox");
    mRack->mCore->SetChannelName(MONO_GROUP_CHANNEL, 0, "Drums");
    DestroyCore();
    {
        // Break every sentinel the image holds; objects must fall back to defaults.
        QFile file(mDir->filePath("sram.bin"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray image = file.readAll();
        QCOMPARE(image.size(), int(cAudioCoreFixture::IMAGE_SIZE));
        const QByteArray name("Drums");
        const int at = image.indexOf(name);
        QVERIFY(at > 0);
        // The sentinel of the group names' block sits right before the first name.
        image[at - 2] = char(image[at - 2] ^ 0xFF);
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(image), qint64(image.size()));
    }
    CreateCore();
    QCOMPARE(QByteArray(mRack->mCore->GetChannelName(INPUT_CHANNEL, 0)), QByteArray("Vox"));
    // The default name is the channel's number.
    QCOMPARE(QByteArray(mRack->mCore->GetChannelName(MONO_GROUP_CHANNEL, 0)), QByteArray("1"));
    QCOMPARE(mRack->mCore->GetChannelColour(MONO_GROUP_CHANNEL, 0), UBYTE(LCD_BACKLIGHT_BLUE));
}

void tst_AudioCoreRX::channelNamesAndColoursByStripType()
{
    mRack->mCore->SetChannelColour(INPUT_CHANNEL, 2, 8);
    QCOMPARE(mRack->mCore->GetChannelColour(INPUT_CHANNEL, 2), UBYTE(LCD_BACKLIGHT_GREEN));
    mRack->mCore->SetChannelColour(INPUT_CHANNEL, 2, 7);
    QCOMPARE(mRack->mCore->GetChannelColour(INPUT_CHANNEL, 2), UBYTE(LCD_BACKLIGHT_WHITE));

    QVERIFY(!mRack->mCore->GetChannelName(DCA_CHANNEL, 24));
    mRack->mCore->SetChannelName(DCA_CHANNEL, 24, "Nope");
    QCOMPARE(mRack->mCore->GetChannelColour(DCA_CHANNEL, 24), UBYTE(0));
    QVERIFY(!mRack->mCore->GetChannelName(MONO_WEDGE_CHANNEL, 0));

    mRack->mCore->SetChannelName(MAIN_CHANNEL, 0, "PA");
    mRack->mCore->SetChannelName(MAIN_CHANNEL, 1, "Right");
    // The default mains are one stereo pair: its right half shows the left name.
    QCOMPARE(QByteArray(mRack->mCore->GetChannelName(MAIN_CHANNEL, 1)), QByteArray("PA"));
    QCOMPARE(QByteArray(mRack->mCore->GetNameColourManager(7)->GetChannelName(1)), QByteArray("Right"));
}

void tst_AudioCoreRX::resetFromBusIsFirstChangedBus_data()
{
    QTest::addColumn<sMixerConfigurationSettings>("oldSettings");
    QTest::addColumn<sMixerConfigurationSettings>("newSettings");
    QTest::addColumn<int>("resetFrom");

    const sMixerConfigurationSettings base = DefaultConfiguration();
    QTest::newRow("unchanged") << base << base << 64;

    sMixerConfigurationSettings moreGroups = base;
    moreGroups.mNumberOfMonoGroups = 12;
    QTest::newRow("more groups") << base << moreGroups << 10;

    // Counting neither FX sends nor PAFL buses would give bus 20 here and leave
    // auxes 1 and 2 on blocks that were FX sends.
    sMixerConfigurationSettings fxOld = base;
    fxOld.mNumberOfMonoFXSends = 4;
    sMixerConfigurationSettings fxNew = base;
    fxNew.mNumberOfMonoFXSends = 2;
    fxNew.mNumberOfMonoAuxes = 12;
    QTest::newRow("FX sends 4 to 2, auxes 10 to 12") << fxOld << fxNew << 12;
    QTest::newRow("FX sends 2 to 4, auxes 12 to 10") << fxNew << fxOld << 12;

    // An FX change alone used to compare equal and reset every mix.
    sMixerConfigurationSettings fxOnly = base;
    fxOnly.mNumberOfStereoFXSends = 1;
    QTest::newRow("stereo FX send added") << base << fxOnly << 20;

    sMixerConfigurationSettings morePAFL = base;
    morePAFL.mNumberOfPAFL = 2;
    QTest::newRow("PAFL 1 to 2") << base << morePAFL << 24;
    QTest::newRow("PAFL 2 to 1") << morePAFL << base << 24;

    sMixerConfigurationSettings matrices = base;
    matrices.mNumberOfMonoMatrices = 2;
    QTest::newRow("matrices added") << base << matrices << 24;

    sMixerConfigurationSettings monoMains = base;
    monoMains.mMainsStereo = false;
    QTest::newRow("stereo main to two mono mains") << base << monoMains << 20;

    sMixerConfigurationSettings noMains = base;
    noMains.mMainMixMode = MAIN_MIX_MODE_NONE;
    QTest::newRow("no mains") << base << noMains << 20;
}

void tst_AudioCoreRX::resetFromBusIsFirstChangedBus()
{
    QFETCH(sMixerConfigurationSettings, oldSettings);
    QFETCH(sMixerConfigurationSettings, newSettings);
    QFETCH(int, resetFrom);
    QCOMPARE(int(cAudioCoreRX::GetResetFromBus(oldSettings, newSettings)), resetFrom);
}

void tst_AudioCoreRX::mixerChangeKeepsMixesBeforeFirstChange()
{
    for (int bus : {5, 15, 20, 30})
    {
        mRack->mCore->GetMixChannel(bus)->GetDigitalAttenuator()->SetGain(SWORD(-100 * bus));
        mRack->mCore->GetSendSourceSelectDriver(bus)->SetTapPoint(3);
    }
    mRack->mCore->SetChannelName(MONO_MATRIX_CHANNEL, 0, "Later");
    void* position = mRack->mStorage->GetAllocationPosition();

    sMixerConfigurationSettings settings = DefaultConfiguration();
    settings.mNumberOfMonoAuxes = 12;
    mRack->SendMixerConfiguration(settings);

    QCOMPARE(mRack->mIdentification->GetMixerConfiguration(), settings);
    QCOMPARE(mRack->mStorage->GetAllocationPosition(), position);
    for (int bus : {5, 15})
    {
        QCOMPARE(mRack->mCore->GetMixChannel(bus)->GetDigitalAttenuator()->GetGain(), SWORD(-100 * bus));
        QCOMPARE(mRack->mCore->GetSendSourceSelectDriver(bus)->GetTapPoint(), UBYTE(3));
    }
    for (int bus : {20, 30})
    {
        QCOMPARE(mRack->mCore->GetMixChannel(bus)->GetDigitalAttenuator()->GetGain(), cDigitalAttenuator::DEFAULT_GAIN);
        QCOMPARE(mRack->mCore->GetSendSourceSelectDriver(bus)->GetTapPoint(),
                 cSendSourceSelectDriver::DEFAULT_TAP_POINT);
    }
    QCOMPARE(QByteArray(mRack->mCore->GetMixChannel(20)->GetTypeName()), QByteArray("Mono Aux"));
    QCOMPARE(QByteArray(mRack->mCore->GetMixChannel(22)->GetTypeName()), QByteArray("Main"));
    QVERIFY(Find("Send Source Select, Mono Aux 12 "));
    QVERIFY(Find("Parametric EQ, Mix Channel 23 - Intermediate"));
    QVERIFY(!Find("Parametric EQ, Mix Channel 24 - Intermediate"));
    QVERIFY(Find("Send Source Select, Unused 27 "));
    QVERIFY(!Find("Send Source Select, Unused 25 "));
    // Objects created after the mix channels keep their blocks.
    QCOMPARE(QByteArray(mRack->mCore->GetChannelName(MONO_MATRIX_CHANNEL, 0)), QByteArray("Later"));
}

void tst_AudioCoreRX::sendSourceSelectsResetOnlyFromAChangedSendStrip_data()
{
    QTest::addColumn<sMixerConfigurationSettings>("newSettings");
    QTest::addColumn<int>("firstReset");

    const sMixerConfigurationSettings base = DefaultConfiguration();
    sMixerConfigurationSettings moreGroups = base;
    moreGroups.mNumberOfMonoGroups = 12;
    QTest::newRow("groups, from the first changed group") << moreGroups << 10;

    sMixerConfigurationSettings monoMains = base;
    monoMains.mMainsStereo = false;
    QTest::newRow("mains, from the first main") << monoMains << 20;

    // Nothing before a matrix or a further PAFL bus moves, so no select lands
    // on another's block.
    sMixerConfigurationSettings matrices = base;
    matrices.mNumberOfMonoMatrices = 2;
    QTest::newRow("matrices added") << matrices << 64;

    sMixerConfigurationSettings morePAFL = base;
    morePAFL.mNumberOfPAFL = 2;
    QTest::newRow("PAFL 1 to 2") << morePAFL << 64;
}

void tst_AudioCoreRX::sendSourceSelectsResetOnlyFromAChangedSendStrip()
{
    QFETCH(sMixerConfigurationSettings, newSettings);
    QFETCH(int, firstReset);
    const QList<int> buses = {5, 15, 30, 63};
    for (int bus : buses)
    {
        mRack->mCore->GetSendSourceSelectDriver(bus)->SetTapPoint(3);
    }

    mRack->SendMixerConfiguration(newSettings);

    QCOMPARE(mRack->mIdentification->GetMixerConfiguration(), newSettings);
    for (int bus : buses)
    {
        const UBYTE expected = bus >= firstReset ? cSendSourceSelectDriver::DEFAULT_TAP_POINT : UBYTE(3);
        QVERIFY2(mRack->mCore->GetSendSourceSelectDriver(bus)->GetTapPoint() == expected,
                 qPrintable(QString("bus %1").arg(bus)));
    }
}

void tst_AudioCoreRX::offlineExpanderDeviceRequestReachesTheLinkDeviceManager_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("errors");
    QTest::newRow("first device") << QByteArray(1, 0) << 0 << 0;
    QTest::newRow("last device") << QByteArray(1, 9) << 9 << 0;
    QTest::newRow("one past the last device") << QByteArray(1, 10) << int(cQSnakeDeviceManager::NO_OFFLINE_DEVICE) << 1;
    QTest::newRow("largest byte") << QByteArray(1, char(255)) << int(cQSnakeDeviceManager::NO_OFFLINE_DEVICE) << 1;
    QTest::newRow("no data") << QByteArray() << int(cQSnakeDeviceManager::NO_OFFLINE_DEVICE) << 1;
}

void tst_AudioCoreRX::offlineExpanderDeviceRequestReachesTheLinkDeviceManager()
{
    QFETCH(QByteArray, data);
    QFETCH(int, loaded);
    QFETCH(int, errors);
    cTraceCapture traces;
    cTVNetMessage request(UWORD(data.size()));
    for (int i = 0; i < data.size(); ++i)
    {
        request.SetDataBufferUBYTE(UBYTE(data[i]), UWORD(i));
    }
    request.mConnectionId = 0;
    request.mDestination = mRack->mIdentification->GetHandle();
    request.mMethod = cKRIdentification::LOAD_OFFLINE_QSNAKE_DEVICE;

    mRack->mIdentification->EntrypointMessage(request);

    QVERIFY(mRack->mCore->GetQSnakeDeviceManager());
    QCOMPARE(mRack->mCore->GetQSnakeDeviceManager()->GetLastOfflineDeviceSlot(), loaded);
    QCOMPARE(traces.Errors().size(), errors);
}

void tst_AudioCoreRX::slotLinkValuesFollowTheCards_data()
{
    QTest::addColumn<int>("cardBefore");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("flag");

    QTest::newRow("17") << 0 << 17 << 0x0900 << 0x0A00 << true;
    QTest::newRow("25") << 0 << 25 << 0x0900 << 0x0A00 << true;
    QTest::newRow("27") << 0 << 27 << 0x0700 << 0x0800 << false;
    QTest::newRow("other after 27") << 27 << 3 << 0x0700 << 0x0800 << false;
    QTest::newRow("other after 17 drops the flag") << 17 << 0 << 0x0900 << 0x0A00 << false;
    QTest::newRow("other after nothing") << 0 << 5 << 0 << 0 << false;
}

void tst_AudioCoreRX::slotLinkValuesFollowTheCards()
{
    QFETCH(int, cardBefore);
    QFETCH(int, card);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, flag);
    const cAudioCoreRX::sSlotLinkValues before =
        cAudioCoreRX::GetSlotLinkValues(UBYTE(cardBefore), cAudioCoreRX::sSlotLinkValues());
    const cAudioCoreRX::sSlotLinkValues values = cAudioCoreRX::GetSlotLinkValues(UBYTE(card), before);
    QCOMPARE(int(values.mFirst), first);
    QCOMPARE(int(values.mSecond), second);
    QCOMPARE(values.mFlag, flag);
}

void tst_AudioCoreRX::stereoPairRelinksIntermediatesAndBack()
{
    using eKind = cAudioCoreRX::eInputIntermediate;
    mRack->mCore->GetInputChannel(0)->GetDigitalAttenuator()->SetGain(-600);
    mRack->mCore->GetInputChannel(1)->GetDigitalAttenuator()->SetGain(-700);
    const ULONG queuedBefore = gSystemBuilder->GetQueued();

    sIPStereoConfigurationData stereo;
    stereo.mStereo[0] = 1;
    mRack->SendInputStereoConfiguration(stereo);

    for (int kind = 0; kind < cAudioCoreRX::NUMBER_OF_INPUT_INTERMEDIATES; ++kind)
    {
        QVERIFY(mRack->mCore->GetInputIntermediate(eKind(kind), 0));
        QVERIFY(!mRack->mCore->GetInputIntermediate(eKind(kind), 1));
    }
    const cUnitIntermediate* peq = mRack->mCore->GetInputIntermediate(cAudioCoreRX::INPUT_PARAMETRIC_EQ, 0);
    QCOMPARE(peq->GetLeftUnitName(), QByteArray("Parametric EQ, Input Channel 01"));
    QCOMPARE(peq->GetRightUnitName(), QByteArray("Parametric EQ, Input Channel 02"));
    QCOMPARE(QByteArray(peq->GetName()), QByteArray("Parametric EQ, Input Channel 01 - Intermediate"));
    QVERIFY(mRack->mCore->GetInputIntermediate(cAudioCoreRX::INPUT_GATE, 0)->GetRightUnitName().isEmpty());
    QVERIFY(Find("Stereo Image Input Channel 01 - Intermediate"));
    QVERIFY(!Find("Parametric EQ, Input Channel 02 - Intermediate"));
    QVERIFY(!mRack->mCore->GetInputChannel(1)->GetAudioObjectsAllowInformOtherObjects());
    QVERIFY(mRack->mCore->GetInputChannel(0)->IsStereo());
    // Mono to stereo starts the pair afresh.
    QCOMPARE(mRack->mCore->GetInputChannel(0)->GetDigitalAttenuator()->GetGain(), cDigitalAttenuator::DEFAULT_GAIN);
    QCOMPARE(mRack->mCore->GetInputChannel(1)->GetDigitalAttenuator()->GetGain(), cDigitalAttenuator::DEFAULT_GAIN);
    const ULONG queuedStereo = gSystemBuilder->GetQueued();
    QVERIFY(queuedStereo > queuedBefore);

    mRack->mCore->GetInputChannel(0)->GetDigitalAttenuator()->SetGain(-300);
    mRack->SendInputStereoConfiguration(sIPStereoConfigurationData());

    for (int input : {0, 1})
    {
        const cUnitIntermediate* mono = mRack->mCore->GetInputIntermediate(cAudioCoreRX::INPUT_PARAMETRIC_EQ, input);
        QVERIFY(mono);
        QCOMPARE(mono->GetLeftUnitName(), QByteArray("Parametric EQ, Input Channel 0") + QByteArray::number(input + 1));
        QVERIFY(mono->GetRightUnitName().isEmpty());
        QVERIFY(!mRack->mCore->GetInputIntermediate(cAudioCoreRX::INPUT_STEREO_IMAGE, input));
    }
    QVERIFY(!Find("Stereo Image Input Channel 01 - Intermediate"));
    QVERIFY(Find("Delay, Input Channel 02 - Intermediate"));
    QVERIFY(mRack->mCore->GetInputChannel(1)->GetAudioObjectsAllowInformOtherObjects());
    QVERIFY(!mRack->mCore->GetInputChannel(0)->IsStereo());
    // Back to mono keeps what the channels hold.
    QCOMPARE(mRack->mCore->GetInputChannel(0)->GetDigitalAttenuator()->GetGain(), SWORD(-300));
    QVERIFY(gSystemBuilder->GetQueued() > queuedStereo);
}

void tst_AudioCoreRX::surfaceLinkStatusIsTraced()
{
    cTraceCapture traces;
    sQSnakeDeviceStatus status{};
    mRack->mCore->QSnakeDeviceStatusChanged(cQSnakeStatusManager::MIXRACK_PORTB_3, status);
    QCOMPARE(traces.CountErrors("Unhandled Q-Snake Status Changed"), 0);
    mRack->mCore->QSnakeDeviceStatusChanged(cQSnakeStatusManager::SURFACE_QSNAKE, status);
    QCOMPARE(traces.CountErrors("Unhandled Q-Snake Status Changed 4"), 1);
}

void tst_AudioCoreRX::updateFiltersReachOnlyNamesAndColours()
{
    cReridOdoSceneSafesOrRecallFilter filter;
    filter.mInput[3].mNameColour = 1;
    filter.mMix[10].mNameColour = 1;     // aux 1 in the default configuration
    filter.mMix[21].mNameColour = 1;     // right half of the stereo main: not its own strip
    filter.mFXReturn[2].mNameColour = 1; // left side of FX return 2
    filter.mDCA[23].mNameColour = 1;
    mRack->mCore->GetNameColourManager(0)->SetSceneUpdateFilter(7, true);
    mRack->mCore->SetUpdateFilters(filter);

    QVERIFY(mRack->mCore->GetNameColourManager(0)->GetSceneUpdateFilter(3));
    QVERIFY(!mRack->mCore->GetNameColourManager(0)->GetSceneUpdateFilter(7));
    QVERIFY(mRack->mCore->GetNameColourManager(3)->GetSceneUpdateFilter(0));
    QVERIFY(!mRack->mCore->GetNameColourManager(7)->GetSceneUpdateFilter(0));
    QVERIFY(!mRack->mCore->GetNameColourManager(7)->GetSceneUpdateFilter(1));
    QVERIFY(mRack->mCore->GetNameColourManager(10)->GetSceneUpdateFilter(1));
    QVERIFY(mRack->mCore->GetNameColourManager(11)->GetSceneUpdateFilter(23));
}

// A link naming a unit that never appears would stall every later link.
void tst_AudioCoreRX::queuedLinksAllComplete()
{
    sIPStereoConfigurationData stereo;
    stereo.mStereo[3] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    sMixerConfigurationSettings settings = DefaultConfiguration();
    settings.mNumberOfStereoGroups = 2;
    mRack->SendMixerConfiguration(settings);
    QVERIFY(gSystemBuilder->GetQueued() > 0);
    for (int tick = 0; tick < 100000 && gSystemBuilder->GetQueued() > 0; ++tick)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    QCOMPARE(int(gSystemBuilder->GetQueued()), 0);
}

void tst_AudioCoreRX::editorSuppressionReachesEveryLocalDependency_data()
{
    QTest::addColumn<bool>("suppress");
    QTest::newRow("live links take over") << true;
    QTest::newRow("local links back") << false;
}

void tst_AudioCoreRX::editorSuppressionReachesEveryLocalDependency()
{
    QFETCH(bool, suppress);
    // Start from the opposite state so every flag has to move.
    mRack->mCore->SetSuppressEditorLocalDependencies(!suppress, false);
    mRack->mCore->SetSuppressEditorLocalDependencies(suppress, !suppress);
    QCOMPARE(mRack->mCore->GetFollowPanSettings()->GetSuppressEditorLocalDependencies(), suppress);
    QCOMPARE(mRack->mCore->GetChannelGangingMaster()->GetPreventGangLinking(), suppress);
    QCOMPARE(mRack->mCore->GetIPCtlrManagerHolder()->GetLocalDeviceLinking(), !suppress);
    QCOMPARE(mRack->mCore->GetDCALevelsAndMutes()->GetSuppressEditorLocalDependencies(), suppress);
    QCOMPARE(mRack->mCore->GetFXSendMixer()->GetSuppressEditorLocalDependencies(), suppress);
    QCOMPARE(mRack->mCore->GetRTAControl()->GetEditorSuppressionActive(), suppress);
    QCOMPARE(mRack->mCore->GetWirelessManager()->GetSuppressSennheiserUpdates(), suppress);
}

void tst_AudioCoreRX::meterLookupLivesWithTheCore()
{
    QVERIFY(gMeterTodBLookup);
    QCOMPARE(gMeterTodBLookup->GetEntry(8192), SWORD(-1531));
    DestroyCore();
    QVERIFY(!gMeterTodBLookup);
}

void tst_AudioCoreRX::wholeEngineFitsTheImage()
{
    DestroyCore();
    cTraceCapture traces;
    CreateCore();
    QCOMPARE(traces.CountErrors("Alloccation out of range"), 0);
    QVERIFY(mRack->mCore->GetInputChannel(127));
    QVERIFY(Find("Source Select Controller 20"));
}

void tst_AudioCoreRX::recallFiltersReachNamesAndSelects()
{
    // Groups 0-9, mono FX sends 10-11, auxes 12-21, stereo FX send 22-23,
    // main 24-25, PAFL 26-27.
    sMixerConfigurationSettings settings = DefaultConfiguration();
    settings.mNumberOfMonoFXSends = 2;
    settings.mNumberOfStereoFXSends = 1;
    mRack->SendMixerConfiguration(settings);

    cReridOdoSceneSafesOrRecallFilter filter;
    filter.mFXSend[0].mSendSource = 1;
    filter.mMix[11].mSendSource = 1; // an FX send's select follows its FX send filter
    filter.mFXSend[2].mSendSource = 1;
    filter.mFXSend[2].mNameColour = 1;
    filter.mFXSend[5].mNameColour = 1;
    filter.mMix[24].mSendSource = 1;
    filter.mMix[26].mSendSource = 1; // PAFL has no select of its own
    filter.mFXReturn[3].mNameColour = 1;
    filter.mFXReturn[4].mNameColour = 1;
    filter.mDCA[31].mNameColour = 1;
    mRack->mCore->SetRecallFilters(filter, 0);

    QVERIFY(mRack->mCore->GetSendSourceSelectDriver(10)->GetRecallFilter());
    QVERIFY(!mRack->mCore->GetSendSourceSelectDriver(11)->GetRecallFilter());
    QVERIFY(mRack->mCore->GetSendSourceSelectDriver(22)->GetRecallFilter());
    QVERIFY(mRack->mCore->GetSendSourceSelectDriver(23)->GetRecallFilter());
    QVERIFY(mRack->mCore->GetSendSourceSelectDriver(24)->GetRecallFilter());
    QVERIFY(mRack->mCore->GetSendSourceSelectDriver(25)->GetRecallFilter());
    QVERIFY(!mRack->mCore->GetSendSourceSelectDriver(26)->GetRecallFilter());
    QVERIFY(mRack->mCore->GetNameColourManager(6)->GetChannelRecallFilter(0));
    QVERIFY(!mRack->mCore->GetNameColourManager(5)->GetChannelRecallFilter(2));
    QVERIFY(mRack->mCore->GetNameColourManager(5)->GetChannelRecallFilter(5));
    QVERIFY(!mRack->mCore->GetNameColourManager(10)->GetChannelRecallFilter(1));
    QVERIFY(mRack->mCore->GetNameColourManager(10)->GetChannelRecallFilter(2));
}

void tst_AudioCoreRX::midiManagerReachesEveryStripTypeButMonitors()
{
    cReridOdoMIDIManager midi("MIDI Manager", mRack->mCore.get(), *mRack->mStorage);
    QCOMPARE(mRack->mCore->GetReridOdoMIDIManager(), &midi);
    for (int i = 0; i < cAudioCoreRX::NUMBER_OF_NAME_COLOUR_MANAGERS - 1; ++i)
    {
        QCOMPARE(mRack->mCore->GetNameColourManager(i)->GetReridOdoMIDIManager(), &midi);
    }
    QVERIFY(!mRack->mCore->GetNameColourManager(cAudioCoreRX::NUMBER_OF_NAME_COLOUR_MANAGERS - 1)
                 ->GetReridOdoMIDIManager());
}

CZ_TEST_GUILESS_MAIN(tst_AudioCoreRX)
#include "tst_AudioCoreRX.moc"
