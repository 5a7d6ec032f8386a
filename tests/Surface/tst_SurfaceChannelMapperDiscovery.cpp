#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/CX5000ChannelMapperDiscovery.h"
#include "Surface/Core/ChannelSelectorLite.h"
#include "Surface/Core/PreAmpOptionDiscovery.h"
#include "TVNet/Core/SystemMethods.h"

#include "RecordingBuilder.h"
#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
QStringList ZeroDbPreset(const QString& input)
{
    const QString source = cCX5000ChannelMapperDiscovery::ZERO_DB_INPUT_NAME;
    QStringList links;
    for (const char* remove : {"", " remove"})
    {
        links << QStringLiteral("%1 0x1000 -> %2 0x1001 sync%3").arg(source, input, remove)
              << QStringLiteral("%1 0x1001 -> %2 0x1003 sync%3").arg(source, input, remove)
              << QStringLiteral("%1 0x1002 -> %2 0x1004 sync%3").arg(source, input, remove);
    }
    return links;
}

// The links that put a surface preamp on a channel of the rack's selector: the
// left (or mono) side two-way with its attenuator, the right side one-way from the left.
QStringList PreAmpLinks(const QString& preAmp, const cChannelSelectorLite::sPreAmpBlocks& blocks, int number,
                        const QString& attenuator, bool right = false, bool remove = false)
{
    const QString selector = "Control Surface Channel Selector 01";
    const UWORD pairs[][2] = {{blocks.mGain, 0x1001}, {blocks.mPhantomPower, 0x1003}, {blocks.mPad, 0x1004}};
    QStringList links;
    for (const UWORD* pair : pairs)
    {
        links << (right ? Describe(selector, UWORD(pair[0] + number), preAmp, pair[1], false, false, remove)
                        : Describe(preAmp, pair[1], selector, UWORD(pair[0] + number), true, true, remove));
    }
    if (!right)
    {
        links << Describe(preAmp, 0x1005, attenuator, 0x100, false, false, remove);
    }
    return links;
}

QStringList InputPreAmpLinks(int socket, int input, bool remove = false)
{
    return PreAmpLinks(QString::asprintf("Surface Analogue Input, Number %02d", socket + 1),
                       cChannelSelectorLite::INPUT_BLOCKS, input,
                       QString::asprintf("Digital Attenuator Input Channel %02d", input + 1), false, remove);
}
} // namespace

class tst_SurfaceChannelMapperDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertReturnPresetsTheSurfacePreampOnce_data();
    void insertReturnPresetsTheSurfacePreampOnce();
    void stereoMixInsertReturnPresetsBothSides();
    void stereoGroupExternalInputRelinksBothBuses();
    void externalInputOfAMissingMixLinksNothing();
    void liveSourceChangeRelinksTheSelectorPreamp_data();
    void liveSourceChangeRelinksTheSelectorPreamp();
    void sourceOfAnIdleSlotIsStoredSilently();
    void activeSourceChangeRelinksAndRefreshesTheStrips();
    void unknownPatchEventIsTracedAndChangesNothing();
    void patchWithoutChannelSelectorIsSkipped();
    void shortTableIsTracedAndDropped();
    void farEndChangeMovesTheSurfacePreampsAndIsPublished();
    void ioModulePatchOnTheFarEndChangesTheHeadphoneSource_data();
    void ioModulePatchOnTheFarEndChangesTheHeadphoneSource();

    void optionsStartOfferedAndFollowTheRack();
    void optionMessageWithoutDataIsDropped();

private:
    static constexpr UWORD INPUT_SOURCE_A = 0x1000;
    static constexpr UWORD ACTIVE_SOURCES = 0x1004;
    static constexpr UWORD INSERT_RETURN_1 = 0x108A;
    static constexpr UWORD IO_MODULE_1 = 0x108C;
    static constexpr UWORD STEREO_GROUP_EXTERNAL_INPUTS = 0x109B;
    static constexpr UWORD MONO_GROUP_INSERT_RETURNS = 0x1093;

    // A whole table message with one entry set; the others are "no source".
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

    void Deliver(cTVNetMessage message);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    cRecordingBuilder* mBuilder = nullptr;
    // No surface model: the banks have no strips.
    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cBankSwitcherManager> mBankSwitcher;
    std::unique_ptr<cCX5000ChannelMapperDiscovery> mMirror;
    std::unique_ptr<cChannelSelectorLite> mSelector;
};

void tst_SurfaceChannelMapperDiscovery::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), 4096, false, true);
    mBankSwitcher = std::make_unique<cBankSwitcherManager>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                           *mStorage, mHardware);
    mMirror = std::make_unique<cCX5000ChannelMapperDiscovery>("Channel Mapper Discovery", nullptr, nullptr, nullptr,
                                                              nullptr, mBankSwitcher.get());
    mSelector = std::make_unique<cChannelSelectorLite>(cChannelSelectorLite::OBJECT_NAME, nullptr, nullptr,
                                                       mMirror.get(), nullptr, nullptr, nullptr);
    mMirror->SetChannelSelector(mSelector.get());
    // The mirror's own links to the rack are checked with the mirror itself.
    mBuilder->mCommands.clear();
}

void tst_SurfaceChannelMapperDiscovery::cleanup()
{
    mSelector.reset();
    mMirror.reset();
    // The selector asked discovery for the rack it mirrors.
    cDiscovery::DeleteInstance();
    mBankSwitcher.reset();
    mStorage.reset();
    mDir.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_SurfaceChannelMapperDiscovery::Deliver(cTVNetMessage message)
{
    mMirror->EntrypointMessage(message);
}

void tst_SurfaceChannelMapperDiscovery::insertReturnPresetsTheSurfacePreampOnce_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("input");

    QTest::newRow("local input 3") << int(SOURCE_GVNX_INPUT) << 3 << "Surface Analogue Input, Number 04";
    QTest::newRow("first local") << int(SOURCE_GVNX_INPUT) << 0 << "Surface Analogue Input, Number 01";
    QTest::newRow("last local") << int(SOURCE_GVNX_INPUT) << 7 << "Surface Analogue Input, Number 08";
    QTest::newRow("digital input") << int(SOURCE_GVNX_INPUT) << 8 << QString();
    QTest::newRow("last digital input") << int(SOURCE_GVNX_INPUT) << 11 << QString();
    QTest::newRow("expander first") << int(SOURCE_GVNX_INPUT) << 12 << "Surface QSnake Analogue Input, Number 01";
    QTest::newRow("expander last") << int(SOURCE_GVNX_INPUT) << 43 << "Surface QSnake Analogue Input, Number 32";
    QTest::newRow("slot 4 first") << int(SOURCE_GVNX_INPUT) << 44
                                  << "Surface Port B QSnake Analogue Input, Slot 4, Number 01";
    QTest::newRow("slot 4 last") << int(SOURCE_GVNX_INPUT) << 171
                                 << "Surface Port B QSnake Analogue Input, Slot 4, Number 128";
    QTest::newRow("slot 5 first") << int(SOURCE_GVNX_INPUT) << 172
                                  << "Surface Port B QSnake Analogue Input, Slot 5 Number 01";
    QTest::newRow("slot 5 last") << int(SOURCE_GVNX_INPUT) << 299
                                 << "Surface Port B QSnake Analogue Input, Slot 5 Number 128";
    QTest::newRow("beyond the surface") << int(SOURCE_GVNX_INPUT) << 300 << QString();
    QTest::newRow("rack input") << int(SOURCE_RERIDODO_INPUT) << 3 << QString();
}

void tst_SurfaceChannelMapperDiscovery::insertReturnPresetsTheSurfacePreampOnce()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, input);
    Deliver(TableMessage(INSERT_RETURN_1, 128, 10, sAudioSource(eAudioSourceType(type), UWORD(number))));
    QCOMPARE(mBuilder->Links(), input.isEmpty() ? QStringList() : ZeroDbPreset(input));
    QCOMPARE(mMirror->GetChannelInsertASource(sChannelStripKey(INPUT_CHANNEL, 10)),
             sAudioSource(eAudioSourceType(type), UWORD(number)));
}

void tst_SurfaceChannelMapperDiscovery::stereoMixInsertReturnPresetsBothSides()
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 4;
    mMirror->NewMixerConfiguration(config);
    Deliver(TableMessage(MONO_GROUP_INSERT_RETURNS, 64, 2, sAudioSource(SOURCE_GVNX_INPUT, 5)));
    QCOMPARE(mBuilder->Links(), ZeroDbPreset("Surface Analogue Input, Number 06"));

    // A group beyond the configuration has no mix to preset for.
    mBuilder->mCommands.clear();
    Deliver(TableMessage(MONO_GROUP_INSERT_RETURNS, 64, 5, sAudioSource(SOURCE_GVNX_INPUT, 5)));
    QCOMPARE(mBuilder->Links(), QStringList());

    config.mNumberOfStereoGroups = 2;
    mMirror->NewMixerConfiguration(config);
    Deliver(TableMessage(MONO_GROUP_INSERT_RETURNS + 1, 32, 1, sAudioSource(SOURCE_GVNX_INPUT, 2)));
    QCOMPARE(mBuilder->Links(),
             ZeroDbPreset("Surface Analogue Input, Number 03") + ZeroDbPreset("Surface Analogue Input, Number 04"));
}

void tst_SurfaceChannelMapperDiscovery::stereoGroupExternalInputRelinksBothBuses()
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 4;
    config.mNumberOfStereoGroups = 2;
    // As the surface does: the mirror first, then the selector.
    mMirror->NewMixerConfiguration(config);
    mSelector->NewMixerConfiguration();
    Deliver(TableMessage(STEREO_GROUP_EXTERNAL_INPUTS, 32, 1, sAudioSource(SOURCE_GVNX_INPUT, 3)));

    // Stereo group 1 is buses 6 and 7 after four mono groups, fed from surface
    // sockets 3 and 4; the right preamp follows the left channel's settings.
    QCOMPARE(mBuilder->Links(), PreAmpLinks("Surface Analogue Input, Number 04", cChannelSelectorLite::MIX_BLOCKS, 6,
                                            "Digital Attenuator, Stereo Group Channel 02 Left") +
                                    PreAmpLinks("Surface Analogue Input, Number 05", cChannelSelectorLite::MIX_BLOCKS,
                                                6, QString(), true));
    QCOMPARE(mBankSwitcher->GetNumberOfExternalInputLinks(), 4);
}

void tst_SurfaceChannelMapperDiscovery::externalInputOfAMissingMixLinksNothing()
{
    Deliver(TableMessage(STEREO_GROUP_EXTERNAL_INPUTS, 32, 1, sAudioSource(SOURCE_GVNX_INPUT, 3)));
    QVERIFY(mBuilder->Links().isEmpty());
    QCOMPARE(mBankSwitcher->GetNumberOfExternalInputLinks(), 0);
}

void tst_SurfaceChannelMapperDiscovery::liveSourceChangeRelinksTheSelectorPreamp_data()
{
    QTest::addColumn<int>("farEnd");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("linked");
    QTest::newRow("network port, surface on port 1") << int(GIGAVNX_PORT_1) << int(SOURCE_GVNX_INPUT) << true;
    QTest::newRow("network port, surface on no port") << int(GIGAVNX_NOT_CONNECTED) << int(SOURCE_GVNX_INPUT) << true;
    QTest::newRow("module 1, surface on port 2") << int(GIGAVNX_PORT_2) << int(SOURCE_IO_MODULE_1_INPUT) << true;
    QTest::newRow("module 1, surface on port 1") << int(GIGAVNX_PORT_1) << int(SOURCE_IO_MODULE_1_INPUT) << false;
    QTest::newRow("network port, surface on port 2") << int(GIGAVNX_PORT_2) << int(SOURCE_GVNX_INPUT) << false;
    QTest::newRow("rack local input") << int(GIGAVNX_PORT_1) << int(SOURCE_RERIDODO_INPUT) << false;
}

void tst_SurfaceChannelMapperDiscovery::liveSourceChangeRelinksTheSelectorPreamp()
{
    QFETCH(int, farEnd);
    QFETCH(int, type);
    QFETCH(bool, linked);
    mMirror->FarEndGigaVNXIdChanged(eGigaVNXConnection(farEnd));
    Deliver(TableMessage(INPUT_SOURCE_A, 128, 9, sAudioSource(eAudioSourceType(type), 3)));
    QCOMPARE(mBuilder->Links(), linked ? InputPreAmpLinks(3, 9) : QStringList());

    // The next source unlinks the socket before the new one is linked.
    mBuilder->mCommands.clear();
    Deliver(TableMessage(INPUT_SOURCE_A, 128, 9, sAudioSource(eAudioSourceType(type), 5)));
    QCOMPARE(mBuilder->Links(), linked ? InputPreAmpLinks(3, 9, true) + InputPreAmpLinks(5, 9) : QStringList());
    QCOMPARE(mBankSwitcher->GetNumberOfInputPatchRefreshes(), 2);
}

void tst_SurfaceChannelMapperDiscovery::sourceOfAnIdleSlotIsStoredSilently()
{
    Deliver(TableMessage(INPUT_SOURCE_A + 2, 128, 9, sAudioSource(SOURCE_GVNX_INPUT, 1)));
    QVERIFY(mBuilder->Links().isEmpty());
    QCOMPARE(mBankSwitcher->GetNumberOfInputPatchRefreshes(), 1);
    QCOMPARE(mMirror->GetActiveInputChannelSource(9), sAudioSource());
}

void tst_SurfaceChannelMapperDiscovery::activeSourceChangeRelinksAndRefreshesTheStrips()
{
    Deliver(TableMessage(INPUT_SOURCE_A + 2, 128, 9, sAudioSource(SOURCE_GVNX_INPUT, 1)));
    cTVNetMessage active(128);
    active.mMethod = ACTIVE_SOURCES;
    active.SetDataBufferUBYTE(ACTIVE_INPUT_SOURCE_C, 9);
    Deliver(active);

    QCOMPARE(mBuilder->Links(), InputPreAmpLinks(1, 9));
    QCOMPARE(mMirror->GetActiveInputChannelSource(9), sAudioSource(SOURCE_GVNX_INPUT, 1));
    QCOMPARE(mBankSwitcher->GetNumberOfInputPatchRefreshes(), 2);

    // The same sources again change nothing, so the strips are left alone.
    Deliver(active);
    QCOMPARE(mBankSwitcher->GetNumberOfInputPatchRefreshes(), 2);
}

void tst_SurfaceChannelMapperDiscovery::unknownPatchEventIsTracedAndChangesNothing()
{
    sAudioSource table[1] = {sAudioSource(SOURCE_GVNX_INPUT, 3)};
    mMirror->AboutToChangeSource(ePatchEvent(14), table, 0, INPUT_CHANNEL);
    mMirror->HaveChangedSource(ePatchEvent(14), table, 0, INPUT_CHANNEL);
    QCOMPARE(mTraces->CountErrors("Unknown patching event!"), 2);
    QCOMPARE(mTraces->CountErrors("Unknown patching event! Event = 14"), 1);
    QVERIFY(mBuilder->Links().isEmpty());
}

// The channel selector is made after the mirror; patch messages and far-end
// changes that come first must not reach for it.
void tst_SurfaceChannelMapperDiscovery::patchWithoutChannelSelectorIsSkipped()
{
    mMirror->SetChannelSelector(nullptr);
    sMixerConfigurationSettings config;
    config.mNumberOfStereoGroups = 2;
    mMirror->NewMixerConfiguration(config);
    Deliver(TableMessage(INPUT_SOURCE_A, 128, 9, sAudioSource(SOURCE_GVNX_INPUT, 1)));
    Deliver(TableMessage(STEREO_GROUP_EXTERNAL_INPUTS, 32, 0, sAudioSource(SOURCE_GVNX_INPUT, 3)));
    mMirror->FarEndGigaVNXIdChanging(GIGAVNX_NOT_CONNECTED);
    mMirror->FarEndGigaVNXIdChanged(GIGAVNX_PORT_1);
    mMirror->VirtualSoundCheckUpdated();
    mMirror->VirtualSoundCheckUpdated(4);

    QVERIFY(mBuilder->Links().filter("Surface Analogue Input").isEmpty());
    QCOMPARE(mMirror->GetActiveInputChannelSource(9), sAudioSource(SOURCE_GVNX_INPUT, 1));
    QCOMPARE(mBankSwitcher->GetNumberOfExternalInputLinks(), 4);
}

void tst_SurfaceChannelMapperDiscovery::shortTableIsTracedAndDropped()
{
    cMessageRecorder listener("Mirror Listener");
    listener.Subscribe(*mMirror, INPUT_SOURCE_A, false);
    mRouter->DeliverPending();
    cTVNetMessage whole = TableMessage(INPUT_SOURCE_A, 128, 127, sAudioSource(SOURCE_GVNX_INPUT, 1));
    cTVNetMessage cut = whole;
    cut.SetLength(UWORD(127 * 3));
    Deliver(cut);
    QCOMPARE(mTraces->CountErrors("too short"), 1);
    QCOMPARE(mMirror->GetActiveInputChannelSource(127), sAudioSource());
    QVERIFY(mBuilder->Links().isEmpty());

    // A whole table is stored and passed on.
    Deliver(whole);
    mRouter->DeliverPending();
    QCOMPARE(mMirror->GetActiveInputChannelSource(127), sAudioSource(SOURCE_GVNX_INPUT, 1));
    QCOMPARE(listener.mReceived.size(), 1);

    cTVNetMessage active(10);
    active.mMethod = ACTIVE_SOURCES;
    Deliver(active);
    QCOMPARE(mTraces->CountErrors("Active input sources too short"), 1);
}

void tst_SurfaceChannelMapperDiscovery::farEndChangeMovesTheSurfacePreampsAndIsPublished()
{
    cMessageRecorder listener("Mirror Listener");
    listener.Subscribe(*mMirror, cChannelMapperDiscovery::FAR_END_METHOD, false);
    listener.Subscribe(*mBankSwitcher, cBankSwitcherManager::HEADPHONE_SOURCE_METHOD, false);
    mRouter->DeliverPending();

    // Input 2 is fed from the surface's first socket when the surface is on module 2's port.
    Deliver(TableMessage(INPUT_SOURCE_A, 128, 2, sAudioSource(SOURCE_IO_MODULE_2_INPUT, 0)));
    QVERIFY(mBuilder->Links().isEmpty());
    mMirror->FarEndGigaVNXIdChanging(GIGAVNX_NOT_CONNECTED);
    mMirror->FarEndGigaVNXIdChanged(GIGAVNX_PORT_3);
    mRouter->DeliverPending();
    QCOMPARE(mBuilder->Links(), InputPreAmpLinks(0, 2));
    QCOMPARE(mMirror->GetFarEndGigaVNXConnection(), GIGAVNX_PORT_3);

    mBuilder->mCommands.clear();
    mMirror->FarEndGigaVNXIdChanging(GIGAVNX_PORT_3);
    QCOMPARE(mBuilder->Links(), InputPreAmpLinks(0, 2, true));

    QCOMPARE(listener.mReceived.size(), 2);
    QCOMPARE(listener.mReceived[0].mMethod, cChannelMapperDiscovery::FAR_END_METHOD);
    QCOMPARE(listener.mReceived[0].GetLength(), UWORD(1));
    QCOMPARE(int(listener.mReceived[0].GetDataBufferUBYTE(0)), int(GIGAVNX_PORT_3));
    QCOMPARE(listener.mReceived[1].mMethod, cBankSwitcherManager::HEADPHONE_SOURCE_METHOD);
    QCOMPARE(listener.mReceived[1].GetLength(), UWORD(2));
}

void tst_SurfaceChannelMapperDiscovery::ioModulePatchOnTheFarEndChangesTheHeadphoneSource_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("farEnd");
    QTest::addColumn<bool>("changed");
    QTest::newRow("module 1 on port 2") << 0 << int(GIGAVNX_PORT_2) << true;
    QTest::newRow("module 2 on port 3") << 1 << int(GIGAVNX_PORT_3) << true;
    QTest::newRow("module 3 on port 4") << 2 << int(GIGAVNX_PORT_4) << true;
    QTest::newRow("module 1 on port 3") << 0 << int(GIGAVNX_PORT_3) << false;
    QTest::newRow("module 3 on port 1") << 2 << int(GIGAVNX_PORT_1) << false;
}

void tst_SurfaceChannelMapperDiscovery::ioModulePatchOnTheFarEndChangesTheHeadphoneSource()
{
    QFETCH(int, module);
    QFETCH(int, farEnd);
    QFETCH(bool, changed);
    mMirror->FarEndGigaVNXIdChanged(eGigaVNXConnection(farEnd));
    cMessageRecorder listener("Mirror Listener");
    listener.Subscribe(*mBankSwitcher, cBankSwitcherManager::HEADPHONE_SOURCE_METHOD, false);
    mRouter->DeliverPending();
    Deliver(TableMessage(UWORD(IO_MODULE_1 + module), 128, 0, sAudioSource(SOURCE_GVNX_INPUT, 1)));
    mRouter->DeliverPending();
    QCOMPARE(listener.mReceived.size(), changed ? 1 : 0);
}

void tst_SurfaceChannelMapperDiscovery::optionsStartOfferedAndFollowTheRack()
{
    cPreAmpOptionDiscovery options(cPreAmpOptionDiscovery::OBJECT_NAME, nullptr);
    QVERIFY(!options.GetInputPreAmpTrimOnSurface(200));
    QVERIFY(!options.GetInputPreAmpTrimOnSurface(128));
    for (int input = 0; input < 128; ++input)
    {
        QVERIFY(options.GetInputPreAmpTrimOnSurface(input));
    }
    cTVNetMessage withdrawn(1);
    withdrawn.mMethod = 0x1005;
    withdrawn.SetDataBufferUBYTE(0, 0);
    options.EntrypointMessage(withdrawn);
    QVERIFY(!options.GetInputPreAmpTrimOnSurface(5));
    QVERIFY(options.GetInputPreAmpTrimOnSurface(4));

    options.CreateAssignments("Rack/");
    QCOMPARE(mBuilder->Links().size(), 128);
    QCOMPARE(mBuilder->Links().first(),
             QString("Rack/PreAmp Option Manager 0x1000 -> PreAmp Option Discovery 0x1000 sync"));
    QCOMPARE(mBuilder->Links().last(),
             QString("Rack/PreAmp Option Manager 0x107f -> PreAmp Option Discovery 0x107f sync"));
}

void tst_SurfaceChannelMapperDiscovery::optionMessageWithoutDataIsDropped()
{
    cPreAmpOptionDiscovery options(cPreAmpOptionDiscovery::OBJECT_NAME, nullptr);
    cTVNetMessage empty(0);
    empty.mMethod = 0x1005;
    options.EntrypointMessage(empty);
    QVERIFY(options.GetInputPreAmpTrimOnSurface(5));
    QCOMPARE(mTraces->CountErrors("without data"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceChannelMapperDiscovery)
#include "tst_SurfaceChannelMapperDiscovery.moc"
