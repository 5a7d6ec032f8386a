#include "QZTCommon/Discovery.h"
#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/QZTDefines.h"
#include "Surface/Core/ChannelMapperDiscovery.h"
#include "Surface/Core/ChannelSelectorLite.h"
#include "Surface/Core/ProcessingSurfaceVisibilityActuator.h"

#include "RecordingBuilder.h"
#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSettings>
#include <memory>

namespace
{
const QString SELECTOR = QStringLiteral("Control Surface Channel Selector 01");

// A mirror whose hooks do nothing, so only the selector's own calls link.
class cQuietMirror : public cChannelMapperDiscovery
{
public:
    cQuietMirror() : cChannelMapperDiscovery("Channel Mapper Discovery", nullptr, nullptr, nullptr, nullptr) {}
    void VirtualSoundCheckUpdated() override {}
    void VirtualSoundCheckUpdated(UBYTE) override {}
};

QString TwoWay(const QString& object, int objectParameter, int selectorParameter, bool remove = false)
{
    return Describe(object, UWORD(objectParameter), SELECTOR, UWORD(selectorParameter), true, true, remove);
}

QStringList AnaloguePreAmp(const QString& preAmp, int number, const QString& attenuator, bool remove = false)
{
    const cChannelSelectorLite::sPreAmpBlocks& blocks = cChannelSelectorLite::INPUT_BLOCKS;
    return {TwoWay(preAmp, 0x1001, blocks.mGain + number, remove),
            TwoWay(preAmp, 0x1003, blocks.mPhantomPower + number, remove),
            TwoWay(preAmp, 0x1004, blocks.mPad + number, remove),
            Describe(preAmp, 0x1005, attenuator, 0x100, false, false, remove)};
}
} // namespace

class tst_ChannelSelectorLite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyRackSelectorParameterIsLinkedTwoWay();
    void newSubscriberGetsTheLastMessageOnly();
    void selectionTellsTheVisibilityManager_data();
    void selectionTellsTheVisibilityManager();
    void bandTypesAndShortSelectionsAreHandled();
    void surfaceSocketLinksThePreAmp_data();
    void surfaceSocketLinksThePreAmp();
    void stereoRightInputFollowsTheLeftChannel();
    void aesCardSocketLinksItsPair_data();
    void aesCardSocketLinksItsPair();
    void mixExternalInputsRelinkOnMixerChange();

private:
    static constexpr UWORD INPUT_SOURCE_A = 0x1000;
    static constexpr UWORD MONO_GROUP_EXTERNAL_INPUTS = 0x109A;

    static cTVNetMessage TableMessage(UWORD method, int entries, int index, sAudioSource source)
    {
        cTVNetMessage message(UWORD(entries * cChannelMapperDiscovery::ENTRY_SIZE));
        for (int i = 0; i < entries; ++i)
        {
            const sAudioSource entry = i == index ? source : sAudioSource();
            message.SetDataBufferUBYTE(UBYTE(entry.mSourceType), UWORD(i * 3));
            message.SetDataBufferUWORD(entry.mSourceNumber, UWORD(i * 3 + 1));
        }
        message.mMethod = method;
        message.mConnectionId = 0xFFFF;
        return message;
    }

    static cTVNetMessage BytesMessage(UWORD method, const QByteArray& bytes)
    {
        cTVNetMessage message{UWORD(bytes.size())};
        for (int i = 0; i < bytes.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(bytes[i]), UWORD(i));
        }
        message.mMethod = method;
        message.mConnectionId = 0xFFFF;
        return message;
    }

    void Deliver(cTVNetMessage message) { mSelector->EntrypointMessage(message); }
    void Patch(cTVNetMessage message) { mMirror->EntrypointMessage(message); }
    // Every permission, and a recorder of the processing controls' LEDs.
    void WatchProcessingLEDs();
    // The last state sent for the LED; -1 when none was.
    int LED(UWORD method) const;

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    cRecordingBuilder* mBuilder = nullptr;
    std::unique_ptr<cQuietMirror> mMirror;
    std::unique_ptr<cPortBPlusManager> mSlots;
    std::unique_ptr<cChannelSelectorLite> mSelector;
    QStringList mSelectorLinks;
    std::unique_ptr<cMessageRecorder> mLEDs;
};

void tst_ChannelSelectorLite::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
    QSettings().remove(SETTINGS_SURFACE_OPTION_CARDS);
    mMirror = std::make_unique<cQuietMirror>();
    mSlots = std::make_unique<cPortBPlusManager>(nullptr, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Surface Option Cards",
                                                 nullptr, nullptr);
    const int before = mBuilder->mCommands.size();
    mSelector = std::make_unique<cChannelSelectorLite>(cChannelSelectorLite::OBJECT_NAME, nullptr, nullptr,
                                                       mMirror.get(), nullptr, nullptr, mSlots.get());
    mSelectorLinks = mBuilder->Links(before);
    mBuilder->mCommands.clear();
}

void tst_ChannelSelectorLite::cleanup()
{
    mLEDs.reset();
    mSelector.reset();
    mSlots.reset();
    mMirror.reset();
    QSettings().remove(SETTINGS_SURFACE_OPTION_CARDS);
    // The selector asked discovery for the rack it mirrors.
    cDiscovery::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

void tst_ChannelSelectorLite::WatchProcessingLEDs()
{
    mSelector->SetPermissionCheck([](eUserPermissions) { return true; });
    mLEDs = std::make_unique<cMessageRecorder>("Processing LED Watcher");
    for (UWORD led = 0; led < cProcessingSurfaceVisibilityActuator::NUMBER_OF_LEDS; ++led)
    {
        mLEDs->Subscribe(*mSelector->GetVisibilityActuator(), UWORD(0x1000 + led), false);
    }
    mRouter->DeliverPending();
}

int tst_ChannelSelectorLite::LED(UWORD method) const
{
    int state = -1;
    for (const cTVNetMessage& message : mLEDs->mReceived)
    {
        if (message.mMethod == method)
        {
            state = message.GetDataBufferUBYTE(0);
        }
    }
    return state;
}

void tst_ChannelSelectorLite::everyRackSelectorParameterIsLinkedTwoWay()
{
    // The processing controls' actuator links its LEDs and the width shift switch first.
    const int actuatorLinks = cProcessingSurfaceVisibilityActuator::NUMBER_OF_LEDS + 1;
    QCOMPARE(mSelectorLinks.size(), actuatorLinks + 219);
    const QString actuator = cProcessingSurfaceVisibilityActuator::OBJECT_NAME;
    QCOMPARE(mSelectorLinks[0],
             Describe(actuator, 0x1000, "Control Surface Preamp Gain Rotary LED", 0x1000, false, false, false));
    QCOMPARE(mSelectorLinks[15],
             Describe(actuator, 0x100F, "Control Surface HF Width Rotary LED", 0x1000, false, false, false));
    QCOMPARE(mSelectorLinks[16],
             Describe("Control Surface Width Shift Switch", 0x1000, actuator, 0x1010, true, false, false));
    for (int i = 0; i < 219; ++i)
    {
        QCOMPARE(mSelectorLinks[actuatorLinks + i],
                 Describe(SELECTOR, UWORD(0x1000 + i), cChannelSelectorLite::OBJECT_NAME, UWORD(0x1000 + i), true, true,
                          false));
    }
}

void tst_ChannelSelectorLite::newSubscriberGetsTheLastMessageOnly()
{
    cMessageRecorder early("Early Control");
    early.Subscribe(*mSelector, 0x1020, true);
    mRouter->DeliverPending();

    Deliver(BytesMessage(0x1020, QByteArray("\x12\x34", 2)));
    mRouter->DeliverPending();
    // The early subscriber hears the change and nothing before it.
    QCOMPARE(early.mReceived.size(), 1);

    cMessageRecorder late("Late Control");
    late.Subscribe(*mSelector, 0x1020, true);
    mRouter->DeliverPending();
    QCOMPARE(late.mReceived.size(), 1);
    QCOMPARE(late.mReceived[0].GetLength(), UWORD(2));
    QCOMPARE(late.mReceived[0].GetDataBufferUWORD(0), UWORD(0x1234));
}

void tst_ChannelSelectorLite::selectionTellsTheVisibilityManager_data()
{
    QTest::addColumn<int>("stripType");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("channelType");
    QTest::addColumn<bool>("filters");
    QTest::addColumn<bool>("eq");
    QTest::newRow("input") << int(INPUT_CHANNEL) << 3 << int(AUDIO_CHANNEL_TYPE_INPUT) << true << true;
    QTest::newRow("stereo aux") << int(STEREO_AUX_CHANNEL) << 1 << int(AUDIO_CHANNEL_TYPE_MIX) << false << true;
    QTest::newRow("main") << int(MAIN_CHANNEL) << 0 << int(AUDIO_CHANNEL_TYPE_MIX) << false << true;
    QTest::newRow("FX return") << int(FX_RETURN_CHANNEL) << 2 << int(AUDIO_CHANNEL_TYPE_FX_RETURN) << false << true;
    QTest::newRow("wedge") << int(MONO_WEDGE_CHANNEL) << 0 << int(AUDIO_CHANNEL_TYPE_PAFL_MONITOR) << false << false;
    QTest::newRow("FX send") << int(MONO_FX_SEND_CHANNEL) << 0 << int(AUDIO_CHANNEL_TYPE_NONE) << false << false;
    QTest::newRow("DCA") << int(DCA_CHANNEL) << 0 << int(AUDIO_CHANNEL_TYPE_NONE) << false << false;
    QTest::newRow("MIDI") << int(MIDI_CHANNEL) << 0 << int(AUDIO_CHANNEL_TYPE_NONE) << false << false;
    QTest::newRow("input without number") << int(INPUT_CHANNEL) << 255 << int(AUDIO_CHANNEL_TYPE_NONE) << true << true;
}

// The selected strip's type decides which processing controls light up.
void tst_ChannelSelectorLite::selectionTellsTheVisibilityManager()
{
    QFETCH(int, stripType);
    QFETCH(int, number);
    QFETCH(int, channelType);
    QFETCH(bool, filters);
    QFETCH(bool, eq);
    WatchProcessingLEDs();
    cMessageRecorder listener("Selection Listener");
    listener.Subscribe(*mSelector, cChannelSelectorLite::SELECTED_CHANNEL_METHOD, false);
    mRouter->DeliverPending();

    Deliver(BytesMessage(cChannelSelectorLite::SELECTED_CHANNEL_METHOD,
                         QByteArray().append(char(stripType)).append(char(7)).append(char(number))));
    mRouter->DeliverPending();
    QCOMPARE(int(mSelector->GetSelectedChannelType()), channelType);
    QCOMPARE(LED(0x1000 + cProcessingSurfaceVisibilityActuator::LED_HPF_FREQ), int(filters));
    QCOMPARE(LED(0x1000 + cProcessingSurfaceVisibilityActuator::LED_LPF_FREQ), int(filters));
    QCOMPARE(LED(0x1000 + cProcessingSurfaceVisibilityActuator::LED_LM_GAIN), int(eq));
    QCOMPARE(listener.mReceived.size(), 1);
}

void tst_ChannelSelectorLite::bandTypesAndShortSelectionsAreHandled()
{
    WatchProcessingLEDs();
    Deliver(BytesMessage(cChannelSelectorLite::SELECTED_CHANNEL_METHOD,
                         QByteArray().append(char(INPUT_CHANNEL)).append(char(0)).append(char(4))));
    Deliver(BytesMessage(cChannelSelectorLite::LF_BAND_TYPE_METHOD, QByteArray(1, 1)));
    Deliver(BytesMessage(cChannelSelectorLite::HF_BAND_TYPE_METHOD, QByteArray(1, 3)));
    mRouter->DeliverPending();
    // LF shelf: gain without width; low-pass HF: neither.
    QCOMPARE(LED(0x1000 + cProcessingSurfaceVisibilityActuator::LED_LF_GAIN), 1);
    QCOMPARE(LED(0x1000 + cProcessingSurfaceVisibilityActuator::LED_LF_WIDTH), 0);
    QCOMPARE(LED(0x1000 + cProcessingSurfaceVisibilityActuator::LED_HF_GAIN), 0);
    QCOMPARE(LED(0x1000 + cProcessingSurfaceVisibilityActuator::LED_HF_WIDTH), 0);

    // An HF shelf cannot be the LF band.
    Deliver(BytesMessage(cChannelSelectorLite::LF_BAND_TYPE_METHOD, QByteArray(1, 2)));
    QCOMPARE(mTraces->CountErrors("Unsupported EQ type"), 1);
    mRouter->DeliverPending();
    const int messages = mLEDs->mReceived.size();

    Deliver(BytesMessage(cChannelSelectorLite::SELECTED_CHANNEL_METHOD, QByteArray(2, 1)));
    Deliver(BytesMessage(cChannelSelectorLite::LF_BAND_TYPE_METHOD, QByteArray()));
    QCOMPARE(mTraces->CountErrors("Selected channel message too short"), 1);
    QCOMPARE(mTraces->CountErrors("EQ band type without data"), 1);
    // A refresh shows the refused messages changed nothing.
    Deliver(BytesMessage(0x10D2, QByteArray(1, 1)));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Unsupported EQ type"), 2);
    QVERIFY(mLEDs->mReceived.size() > messages);
    QCOMPARE(mSelector->GetSelectedChannelType(), AUDIO_CHANNEL_TYPE_INPUT);
}

void tst_ChannelSelectorLite::surfaceSocketLinksThePreAmp_data()
{
    QTest::addColumn<int>("farEnd");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("socket");
    QTest::addColumn<QStringList>("links");
    const auto digital = [](const QString& object) { return TwoWay(object, 0x1000, 0x175B + 6); };
    QTest::newRow("local mic 3 on port 1")
        << 1 << int(SOURCE_GVNX_INPUT) << 3
        << AnaloguePreAmp("Surface Analogue Input, Number 04", 6, "Digital Attenuator Input Channel 07");
    QTest::newRow("module 1 source on port 1") << 1 << int(SOURCE_IO_MODULE_1_INPUT) << 3 << QStringList();
    QTest::newRow("module 3 source on port 4")
        << 4 << int(SOURCE_IO_MODULE_3_INPUT) << 0
        << AnaloguePreAmp("Surface Analogue Input, Number 01", 6, "Digital Attenuator Input Channel 07");
    QTest::newRow("digital input 9") << 1 << int(SOURCE_GVNX_INPUT) << 9
                                     << QStringList{digital("Surface Digital Input, Number 01")};
    QTest::newRow("expander socket 14") << 1 << int(SOURCE_GVNX_INPUT) << 14
                                        << AnaloguePreAmp("Surface QSnake Analogue Input, Number 03", 6,
                                                          "Digital Attenuator Input Channel 07") +
                                               QStringList{digital("Surface QSnake Digital Input, Number 02")};
    QTest::newRow("slot 5 socket 299") << 1 << int(SOURCE_GVNX_INPUT) << 299
                                       << AnaloguePreAmp("Surface Port B QSnake Analogue Input, Slot 5 Number 128", 6,
                                                         "Digital Attenuator Input Channel 07") +
                                              QStringList{
                                                  digital("Surface Port B QSnake Digital Input, Slot 5, Number 64")};
    QTest::newRow("beyond the surface") << 1 << int(SOURCE_GVNX_INPUT) << 300 << QStringList();
}

void tst_ChannelSelectorLite::surfaceSocketLinksThePreAmp()
{
    QFETCH(int, farEnd);
    QFETCH(int, type);
    QFETCH(int, socket);
    QFETCH(QStringList, links);
    mMirror->FarEndGigaVNXIdChanged(eGigaVNXConnection(farEnd));
    cTVNetMessage patch = TableMessage(INPUT_SOURCE_A, 128, 6, sAudioSource(eAudioSourceType(type), UWORD(socket)));
    mMirror->EntrypointMessage(patch);
    mSelector->LinkInputPreAmp(6, eGigaVNXConnection(farEnd), false);
    QCOMPARE(mBuilder->Links(), links);

    // The far end moving away removes what the surface sockets linked.
    mBuilder->mCommands.clear();
    mSelector->LinkSurfacePreAmps(eGigaVNXConnection(farEnd), true);
    QCOMPARE(mBuilder->Links().size(), links.size());
    QCOMPARE(mBuilder->Links().filter(" remove").size(), links.size());
}

void tst_ChannelSelectorLite::stereoRightInputFollowsTheLeftChannel()
{
    mMirror->FarEndGigaVNXIdChanged(GIGAVNX_PORT_1);
    Patch(TableMessage(INPUT_SOURCE_A, 128, 5, sAudioSource(SOURCE_GVNX_INPUT, 2)));
    sInputConfigurationSettings inputs;
    inputs.mIPStereoConfigurationData.mStereo[2] = 1;
    mMirror->NewInputConfiguration(inputs);
    mSelector->NewInputStereoConfiguration();

    // The mono input's links go; as the right half of inputs 4 and 5 the
    // preamp follows input 4's settings one way.
    const cChannelSelectorLite::sPreAmpBlocks& blocks = cChannelSelectorLite::INPUT_BLOCKS;
    const QString preAmp = "Surface Analogue Input, Number 03";
    QStringList expected = AnaloguePreAmp(preAmp, 5, "Digital Attenuator Input Channel 06", true);
    expected << Describe(SELECTOR, UWORD(blocks.mGain + 4), preAmp, 0x1001, false, false, false)
             << Describe(SELECTOR, UWORD(blocks.mPhantomPower + 4), preAmp, 0x1003, false, false, false)
             << Describe(SELECTOR, UWORD(blocks.mPad + 4), preAmp, 0x1004, false, false, false);
    QCOMPARE(mBuilder->Links(), expected);
}

void tst_ChannelSelectorLite::aesCardSocketLinksItsPair_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("socket");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("two pairs, pair 1") << "1e" << 174
                                       << QStringList{TwoWay("Port B Plus AES Option Card, 05", 0x1002, 0x175B + 6)};
    QTest::newRow("two pairs, pair 4") << "1e" << 180 << QStringList();
    QTest::newRow("one pair, pair 0") << "1d" << 173
                                      << QStringList{TwoWay("Port B Plus AES Option Card, 05", 0x1001, 0x175B + 6)};
    QTest::newRow("three pairs, pair 2") << "1f" << 176
                                         << QStringList{TwoWay("Port B Plus AES Option Card, 05", 0x1003, 0x175B + 6)};
    QTest::newRow("three pairs, pair 3") << "1f" << 178 << QStringList();
}

void tst_ChannelSelectorLite::aesCardSocketLinksItsPair()
{
    QFETCH(QString, card);
    QFETCH(int, socket);
    QFETCH(QStringList, links);
    QSettings().setValue(SETTINGS_SURFACE_OPTION_CARDS, QStringList{"0", card});
    Patch(TableMessage(INPUT_SOURCE_A, 128, 6, sAudioSource(SOURCE_GVNX_INPUT, UWORD(socket))));
    mSelector->LinkInputPreAmp(6, GIGAVNX_PORT_1, false);
    QCOMPARE(mBuilder->Links(), links);
}

void tst_ChannelSelectorLite::mixExternalInputsRelinkOnMixerChange()
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 4;
    mMirror->NewMixerConfiguration(config);
    Patch(TableMessage(MONO_GROUP_EXTERNAL_INPUTS, 64, 2, sAudioSource(SOURCE_GVNX_INPUT, 1)));
    mSelector->NewMixerConfiguration();
    const cChannelSelectorLite::sPreAmpBlocks& blocks = cChannelSelectorLite::MIX_BLOCKS;
    const QString preAmp = "Surface Analogue Input, Number 02";
    const QStringList linked = {
        TwoWay(preAmp, 0x1001, blocks.mGain + 2), TwoWay(preAmp, 0x1003, blocks.mPhantomPower + 2),
        TwoWay(preAmp, 0x1004, blocks.mPad + 2),
        Describe(preAmp, 0x1005, "Digital Attenuator, Mono Group Channel 03 ", 0x100, false, false, false)};
    QCOMPARE(mBuilder->Links(), linked);

    // The old buses are unlinked without their attenuators before the new ones are linked.
    mBuilder->mCommands.clear();
    config.mNumberOfStereoGroups = 2;
    mMirror->NewMixerConfiguration(config);
    mSelector->NewMixerConfiguration();
    const QStringList removed = {TwoWay(preAmp, 0x1001, blocks.mGain + 2, true),
                                 TwoWay(preAmp, 0x1003, blocks.mPhantomPower + 2, true),
                                 TwoWay(preAmp, 0x1004, blocks.mPad + 2, true)};
    QCOMPARE(mBuilder->Links(), removed + linked);
}

CZ_TEST_GUILESS_MAIN(tst_ChannelSelectorLite)
#include "tst_ChannelSelectorLite.moc"
