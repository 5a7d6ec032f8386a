#include "QZTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/NameColourManager.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/TouchScreen/UIManagers/ColourChangeListener.h"
#include "QZTCommon/TouchScreen/UIManagers/NameChangeListener.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"

#include "MessageRecorder.h"
#include "QuietApplications.h"
#include "ReridOdo/AudioCoreFixture.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextCodec>

#include <functional>
#include <memory>

namespace
{
// Keeps what it is told; may run a step of its own from inside a callback.
class cRecordingListener : public cNameChangeListener, public cColourChangeListener
{
public:
    void NameChanged(sChannelStripKey key, QString name) override
    {
        mNames.append(QStringLiteral("%1/%2 %3").arg(key.mChannelStripType).arg(key.mChannelStripTypeNumber).arg(name));
        if (mOnName)
        {
            mOnName();
        }
    }
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override
    {
        mColours.append(
            QStringLiteral("%1/%2 %3").arg(key.mChannelStripType).arg(key.mChannelStripTypeNumber).arg(int(colour)));
    }

    QStringList mNames;
    QStringList mColours;
    std::function<void()> mOnName;
};

const sChannelStripKey INPUT_3(INPUT_CHANNEL, 2);
const sChannelStripKey INPUT_4(INPUT_CHANNEL, 3);
const sChannelStripKey WEDGE(MONO_WEDGE_CHANNEL, 0);
const sChannelStripKey IEM(STEREO_IEM_CHANNEL, 0);
constexpr UWORD INPUT_3_NAME = 0x1002;
constexpr UWORD INPUT_3_COLOUR = 0x1082;
constexpr ULONG LINKS = cUINameColourManager::NUMBER_OF_PARAMETERS;
constexpr long long SURFACE_IMAGE_SIZE = 0x10000;

QByteArray Bytes(const char* text)
{
    return QByteArray(text);
}

// A name parameter as the engine sends it: the bytes and NULs up to nine.
QByteArray NameMessage(const QByteArray& name)
{
    return name + QByteArray(cUINameColourManager::NAME_MESSAGE_LENGTH - name.size(), '\0');
}
} // namespace

// The manager linked by the real link builder to the rack's own thirteen name
// and colour managers and to a surface's MIDI strip manager, as in the editor.
class tst_UINameColourManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyStripFollowsItsEngineEntry();
    void monitorNamesComeOnlyFromTheEngine();
    void anEngineNameReachesItsStripsListenersOnce_data();
    void anEngineNameReachesItsStripsListenersOnce();
    void anEqualEngineNameIsPassedOnButTellsNobody();
    void aLongNameStaysWholeAndTheEngineGetsItsFirstEightBytesAtTheTick();
    void namesAreCutWhereACharacterEnds_data();
    void namesAreCutWhereACharacterEnds();
    void nonAsciiNamesComeBackAsTheyWent();
    void aStereoPairsRightInputShowsAndHearsTheLeft();
    void renamingAMonitorChangesAndSendsNothing();
    void aBatchIsOneChangeAndOneMessagePerStrip();
    void resetGivesTheStripsNumber();
    void aListenerIsToldOnceAndMayLeaveFromItsCallback();
    void muteGroupsTakeNoListeners();
    void lookupsOfStripsNotMirrored_data();
    void lookupsOfStripsNotMirrored();
    void badMessagesAreTracedAndDropped_data();
    void badMessagesAreTracedAndDropped();
    void aColourThatIsNoStripColourIsRefused();

private:
    bool RunUntil(const std::function<bool()>& condition);
    // The engine manager and its channel of a strip.
    cNameColourManager* Engine(sChannelStripKey key, UBYTE& channel) const;
    void Tick();
    void MakeInputsStereo(int pair);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceStorage;
    std::unique_ptr<cNameColourManager> mMIDIStrips;
    std::unique_ptr<cUINameColourManager> mManager;
    // Another touch-screen object linked to the manager, and a peer sending to it.
    std::unique_ptr<cMessageRecorder> mFollower;
    std::unique_ptr<cMessageRecorder> mPeer;
    cQuietMixRackApplication mRackApplication;
    cQuietSurfaceApplication mSurfaceApplication;
};

void tst_UINameColourManager::initTestCase()
{
    // The tests spell non-ASCII names in UTF-8; pin the local encoding to it.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

void tst_UINameColourManager::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    // As in the editor, both units are discovered before the manager is made.
    // Made before the engine objects and never ticked, they wait to retry
    // their enquiries and link nothing of their own.
    cDiscovery::Instance()->Connect("", &mRackApplication, false);
    cSurfaceDiscovery::Instance()->Connect("", &mSurfaceApplication);
    mRouter->DeliverPending();
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("rack.bin"));
    mSurfaceStorage =
        std::make_unique<cNonVolatileStorageManager>(mDir->filePath("surface.bin"), SURFACE_IMAGE_SIZE, false, true);
    mMIDIStrips = std::make_unique<cNameColourManager>("MIDI Strip Name Colour Manager", 32, LCD_BACKLIGHT_WHITE, "",
                                                       *mSurfaceStorage, MIDI_CHANNEL, 1);
    QVERIFY(RunUntil([] { return !gSystemBuilder->IsBusy(); }));
    // The rack traces its missing DSP hardware; what follows must trace nothing.
    mTraces->Clear();
    const ULONG made = gSystemBuilder->GetMade();
    mManager = std::make_unique<cUINameColourManager>("UI Name Colour Manager");
    mManager->CreateStaticAssignments("", "");
    QVERIFY(RunUntil([made] { return gSystemBuilder->GetMade() == made + LINKS; }));
    mFollower = std::make_unique<cMessageRecorder>("Name Colour Follower");
    mPeer = std::make_unique<cMessageRecorder>("Name Colour Peer");
    for (UWORD method = 0x1000; method < 0x1000 + LINKS; ++method)
    {
        mFollower->Subscribe(*mManager, method, false);
    }
    mRouter->DeliverPending();
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_UINameColourManager::cleanup()
{
    mPeer.reset();
    mFollower.reset();
    mManager.reset();
    cSurfaceDiscovery::DeleteInstance();
    cDiscovery::DeleteInstance();
    mMIDIStrips.reset();
    mSurfaceStorage.reset();
    mRack.reset();
    mDir.reset();
    mRouter.reset();
    mTraces.reset();
}

bool tst_UINameColourManager::RunUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!timer.hasExpired(20000))
    {
        mRouter->DeliverPending();
        if (condition())
        {
            return true;
        }
        QCoreApplication::processEvents();
    }
    return false;
}

cNameColourManager* tst_UINameColourManager::Engine(sChannelStripKey key, UBYTE& channel) const
{
    channel = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case MIDI_CHANNEL:
        return mMIDIStrips.get();
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        channel = key.mChannelStripType == MONO_WEDGE_CHANNEL ? 0 : 1;
        return mRack->mCore->GetNameColourManager(cAudioCoreRX::NUMBER_OF_NAME_COLOUR_MANAGERS - 1);
    default:
        for (int i = 0; i < cAudioCoreRX::NUMBER_OF_NAME_COLOUR_MANAGERS - 1; ++i)
        {
            cNameColourManager* manager = mRack->mCore->GetNameColourManager(i);
            if (manager->GetStripType() == key.mChannelStripType)
            {
                return manager;
            }
        }
        return nullptr;
    }
}

// As the dispatcher does: the registry's tick, then what it sent.
void tst_UINameColourManager::Tick()
{
    mManager->ActionTick();
    mRouter->DeliverPending();
}

// The rack's input configuration as the touch screen reads it: from the rack's
// discovery object.
void tst_UINameColourManager::MakeInputsStereo(int pair)
{
    sInputConfigurationSettings input;
    input.mIPStereoConfigurationData.mStereo[pair] = 1;
    cTVNetMessage message(input.GetTVNetMessageLength());
    input.PackTVNetMessage(message, 0);
    message.mMethod = cReridOdoDiscoveryObjectBase::P_INPUT_CONFIGURATION;
    cDiscovery::Instance()->GetReridOdoDiscoveryObject()->EntrypointMessage(message);
    QVERIFY(cDiscovery::CurrentRackObject()->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(pair));
}

// Every strip of every type reads its own engine entry, names and colours,
// so every row of the link table joins the right parameters.
void tst_UINameColourManager::everyStripFollowsItsEngineEntry()
{
    const eChannelStripType types[] = {INPUT_CHANNEL,          MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL,
                                       MONO_AUX_CHANNEL,       STEREO_AUX_CHANNEL, MONO_FX_SEND_CHANNEL,
                                       STEREO_FX_SEND_CHANNEL, MAIN_CHANNEL,       MONO_MATRIX_CHANNEL,
                                       STEREO_MATRIX_CHANNEL,  FX_RETURN_CHANNEL,  DCA_CHANNEL,
                                       MONO_WEDGE_CHANNEL,     STEREO_IEM_CHANNEL, MIDI_CHANNEL};
    int entries = 0;
    for (const eChannelStripType type : types)
    {
        const int count = mManager->GetNames(type).size();
        for (int number = 0; number < count; ++number)
        {
            const sChannelStripKey key(type, UBYTE(number));
            UBYTE channel = 0;
            cNameColourManager* engine = Engine(key, channel);
            engine->SetChannelName(channel, qPrintable(QStringLiteral("T%1-%2").arg(type).arg(number)));
            engine->SetChannelColour(channel, UBYTE((type + number) % 8));
        }
        entries += count;
    }
    QCOMPARE(entries, int(LINKS / 2));
    mRouter->DeliverPending();
    for (const eChannelStripType type : types)
    {
        const int count = mManager->GetNames(type).size();
        for (int number = 0; number < count; ++number)
        {
            const sChannelStripKey key(type, UBYTE(number));
            QCOMPARE(mManager->GetName(key), QStringLiteral("T%1-%2").arg(type).arg(number));
            QCOMPARE(int(mManager->GetLCDBacklightColour(key)), int((type + number) % 8));
        }
    }
    QCOMPARE(mManager->GetQColor(MAIN_CHANNEL, 1), CHANNEL_COLOURS[(MAIN_CHANNEL + 1) % 8]);
    QCOMPARE(mTraces->Errors(), QStringList());
}

// The engine's names arrive with the links' synchronisation; the monitors'
// names are linked one way only, their colours both ways.
void tst_UINameColourManager::monitorNamesComeOnlyFromTheEngine()
{
    QCOMPARE(mManager->GetName(WEDGE), QStringLiteral("Wedge"));
    QCOMPARE(mManager->GetName(IEM), QStringLiteral("IEM"));
    QCOMPARE(mManager->GetName(INPUT_3), QStringLiteral("3"));
    QCOMPARE(mManager->GetLCDBacklightColour(INPUT_3), LCD_BACKLIGHT_GREEN);
    QCOMPARE(mManager->GetLCDBacklightColour(MIDI_CHANNEL, 31), LCD_BACKLIGHT_WHITE);
    QCOMPARE(mManager->GetNumberOfInformListItems(0x13DC), UWORD(1));
    QCOMPARE(mManager->GetNumberOfInformListItems(0x13DD), UWORD(1));
    QCOMPARE(mManager->GetNumberOfInformListItems(0x13DE), UWORD(2));
    QCOMPARE(mManager->GetNumberOfInformListItems(INPUT_3_NAME), UWORD(2));
}

// Before a unit is discovered it has no objects to link to; the other unit's
// strips are linked all the same.
void tst_UINameColourManager::anEngineNameReachesItsStripsListenersOnce_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("method");
    QTest::newRow("input 3") << int(INPUT_CHANNEL) << 2 << 0x1002;
    QTest::newRow("stereo group 32") << int(STEREO_GROUP_CHANNEL) << 31 << 0x119F;
    QTest::newRow("main 6") << int(MAIN_CHANNEL) << 5 << 0x12C5;
    QTest::newRow("DCA 24") << int(DCA_CHANNEL) << 23 << 0x13C3;
    QTest::newRow("IEM") << int(STEREO_IEM_CHANNEL) << 0 << 0x13DD;
    QTest::newRow("MIDI strip 32") << int(MIDI_CHANNEL) << 31 << 0x13FF;
}

void tst_UINameColourManager::anEngineNameReachesItsStripsListenersOnce()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, method);
    const sChannelStripKey key{eChannelStripType(type), UBYTE(number)};
    cRecordingListener listener;
    cRecordingListener neighbour;
    mManager->ListenToNameChanges(&listener, key);
    mManager->ListenToColourChanged(&listener, key);
    mManager->ListenToNameChanges(&neighbour, sChannelStripKey(eChannelStripType(type), UBYTE(number ^ 1)));
    UBYTE channel = 0;
    cNameColourManager* engine = Engine(key, channel);
    engine->SetChannelName(channel, "Kick");
    engine->SetChannelColour(channel, LCD_BACKLIGHT_PURPLE);
    mRouter->DeliverPending();
    const QString prefix = QStringLiteral("%1/%2 ").arg(type).arg(number);
    QCOMPARE(listener.mNames, QStringList{prefix + "Kick"});
    QCOMPARE(listener.mColours, QStringList{prefix + "5"});
    QCOMPARE(neighbour.mNames, QStringList());
    QCOMPARE(mManager->GetName(key), QStringLiteral("Kick"));
    QCOMPARE(mManager->GetQColor(key), CHANNEL_COLOURS[LCD_BACKLIGHT_PURPLE]);
    // Other touch-screen objects linked to the manager follow the engine too.
    QCOMPARE(mFollower->Received(UWORD(method)), QVector<QByteArray>{NameMessage("Kick")});
}

void tst_UINameColourManager::anEqualEngineNameIsPassedOnButTellsNobody()
{
    cRecordingListener listener;
    mManager->ListenToNameChanges(&listener, INPUT_3);
    UBYTE channel = 0;
    cNameColourManager* engine = Engine(INPUT_3, channel);
    engine->InformOtherObjectsOfNewName(channel);
    engine->SetChannelName(channel, "Kick");
    mRouter->DeliverPending();
    QCOMPARE(mFollower->Received(INPUT_3_NAME), (QVector<QByteArray>{NameMessage("3"), NameMessage("Kick")}));
    QCOMPARE(listener.mNames, QStringList{"1/2 Kick"});
}

void tst_UINameColourManager::aLongNameStaysWholeAndTheEngineGetsItsFirstEightBytesAtTheTick()
{
    cRecordingListener listener;
    mManager->ListenToNameChanges(&listener, INPUT_3);
    mManager->SetName(INPUT_3, QStringLiteral("Snare Drum 2"));
    // The listeners at once, on the caller's thread; the engine at the tick.
    QCOMPARE(listener.mNames, QStringList{"1/2 Snare Drum 2"});
    QCOMPARE(mManager->GetName(INPUT_3), QStringLiteral("Snare Drum 2"));
    UBYTE channel = 0;
    cNameColourManager* engine = Engine(INPUT_3, channel);
    mRouter->DeliverPending();
    QCOMPARE(Bytes(engine->GetChannelName(channel)), Bytes("3"));
    Tick();
    QCOMPARE(Bytes(engine->GetChannelName(channel)), Bytes("Snare Dr"));
    QCOMPARE(mFollower->Received(INPUT_3_NAME), QVector<QByteArray>{NameMessage("Snare Dr")});
    QCOMPARE(mManager->GetName(INPUT_3), QStringLiteral("Snare Drum 2"));
    QCOMPARE(listener.mNames.size(), 1);
}

void tst_UINameColourManager::namesAreCutWhereACharacterEnds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("short") << QStringLiteral("Kick") << QByteArray("Kick");
    QTest::newRow("eight bytes") << QStringLiteral("Crème br") << QByteArray("Cr\xC3\xA8me b");
    QTest::newRow("a two-byte letter across the end") << QStringLiteral("Señor ñu") << QByteArray("Se\xC3\xB1or ");
    QTest::newRow("a combining accent stays with its letter")
        << QStringLiteral("Abcdefge\u0301") << QByteArray("Abcdefg");
}

void tst_UINameColourManager::namesAreCutWhereACharacterEnds()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, sent);
    mManager->SetName(INPUT_3, name);
    Tick();
    UBYTE channel = 0;
    QCOMPARE(Bytes(Engine(INPUT_3, channel)->GetChannelName(channel)), sent);
    QCOMPARE(mFollower->Received(INPUT_3_NAME), QVector<QByteArray>{NameMessage(sent)});
}

// Names go out in the local encoding and are read back in it, not as Latin-1.
void tst_UINameColourManager::nonAsciiNamesComeBackAsTheyWent()
{
    cRecordingListener listener;
    mManager->ListenToNameChanges(&listener, INPUT_3);
    UBYTE channel = 0;
    cNameColourManager* engine = Engine(INPUT_3, channel);
    engine->SetChannelName(channel, "Caf\xC3\xA9");
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetName(INPUT_3), QStringLiteral("Café"));

    mManager->SetName(INPUT_3, QStringLiteral("Señor ñu"));
    Tick();
    // The engine's own next report of the name: what it kept.
    engine->InformOtherObjectsOfNewName(channel);
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetName(INPUT_3), QStringLiteral("Señor "));
    QCOMPARE(listener.mNames, (QStringList{"1/2 Café", "1/2 Señor ñu", "1/2 Señor "}));
}

// Inputs 3 and 4 (strips 2 and 3) as a stereo pair.
void tst_UINameColourManager::aStereoPairsRightInputShowsAndHearsTheLeft()
{
    MakeInputsStereo(1);
    cRecordingListener left;
    cRecordingListener right;
    mManager->ListenToNameChanges(&left, INPUT_3);
    mManager->ListenToNameChanges(&right, INPUT_4);
    mManager->ListenToColourChanged(&right, INPUT_4);
    mManager->SetName(INPUT_3, QStringLiteral("Keys"));
    QCOMPARE(left.mNames, QStringList{"1/2 Keys"});
    QCOMPARE(right.mNames, QStringList{"1/3 Keys"});
    QCOMPARE(mManager->GetName(INPUT_4), QStringLiteral("Keys"));

    UBYTE channel = 0;
    cNameColourManager* engine = Engine(INPUT_3, channel);
    engine->SetChannelName(channel, "Piano");
    engine->SetChannelColour(channel, LCD_BACKLIGHT_BLUE);
    mRouter->DeliverPending();
    QCOMPARE(right.mNames, (QStringList{"1/3 Keys", "1/3 Piano"}));
    QCOMPARE(right.mColours, QStringList{"1/3 4"});
    QCOMPARE(mManager->GetLCDBacklightColour(INPUT_4), LCD_BACKLIGHT_BLUE);
    // The right-hand entry itself is kept as the engine has it.
    QCOMPARE(mManager->GetNames(INPUT_CHANNEL)[3], QStringLiteral("4"));
}

// The wedge and IEM names are the engine's; their colours are the user's too.
void tst_UINameColourManager::renamingAMonitorChangesAndSendsNothing()
{
    cRecordingListener listener;
    mManager->ListenToNameChanges(&listener, WEDGE);
    mManager->SetName(WEDGE, QStringLiteral("Drummer"));
    mManager->ResetName(IEM);
    mManager->SetColour(WEDGE, LCD_BACKLIGHT_BLUE);
    Tick();
    QCOMPARE(listener.mNames, QStringList());
    QCOMPARE(mManager->GetName(WEDGE), QStringLiteral("Wedge"));
    QCOMPARE(mManager->GetName(IEM), QStringLiteral("IEM"));
    UBYTE channel = 0;
    cNameColourManager* engine = Engine(WEDGE, channel);
    QCOMPARE(int(engine->GetChannelColour(0)), int(LCD_BACKLIGHT_BLUE));
    QCOMPARE(Bytes(engine->GetChannelName(0)), Bytes("Wedge"));
    QCOMPARE(Bytes(engine->GetChannelName(1)), Bytes("IEM"));
    QCOMPARE(mFollower->Received(0x13DC), QVector<QByteArray>());
    QCOMPARE(mFollower->Received(0x13DD), QVector<QByteArray>());
    QCOMPARE(mFollower->Received(0x13DE), QVector<QByteArray>{QByteArray(1, char(LCD_BACKLIGHT_BLUE))});
}

void tst_UINameColourManager::aBatchIsOneChangeAndOneMessagePerStrip()
{
    cRecordingListener listener;
    const sChannelStripKey group(MONO_GROUP_CHANNEL, 0);
    const sChannelStripKey midi(MIDI_CHANNEL, 4);
    for (const sChannelStripKey& key : {INPUT_3, group, midi})
    {
        mManager->ListenToNameChanges(&listener, key);
    }
    mManager->PerformNameTasks({sUINCMNameTask(INPUT_3, QStringLiteral("Vox")),
                                sUINCMNameTask(group, QStringLiteral("Drums")),
                                sUINCMNameTask(midi, QStringLiteral("Lights"))});
    QCOMPARE(listener.mNames, (QStringList{"1/2 Vox", "2/0 Drums", "16/4 Lights"}));
    Tick();
    QCOMPARE(mFollower->Received(INPUT_3_NAME), QVector<QByteArray>{NameMessage("Vox")});
    QCOMPARE(mFollower->Received(0x1100), QVector<QByteArray>{NameMessage("Drums")});
    QCOMPARE(mFollower->Received(0x13E4), QVector<QByteArray>{NameMessage("Lights")});
    QCOMPARE(mFollower->mReceived.size(), 3);
    QCOMPARE(Bytes(mMIDIStrips->GetChannelName(4)), Bytes("Lights"));

    mManager->PerformColourTasks({sUINCMColourTask(INPUT_3), sUINCMColourTask(midi, LCD_BACKLIGHT_RED)});
    Tick();
    QCOMPARE(mFollower->Received(INPUT_3_COLOUR), QVector<QByteArray>());
    QCOMPARE(mFollower->Received(0x1404), QVector<QByteArray>{QByteArray(1, char(LCD_BACKLIGHT_RED))});
    QCOMPARE(int(mMIDIStrips->GetChannelColour(4)), int(LCD_BACKLIGHT_RED));
}

void tst_UINameColourManager::resetGivesTheStripsNumber()
{
    const sChannelStripKey matrix(STEREO_MATRIX_CHANNEL, 9);
    mManager->SetName(matrix, QStringLiteral("Fills"));
    mManager->SetColour(matrix, LCD_BACKLIGHT_RED);
    Tick();
    mManager->ResetName(matrix);
    mManager->PerformColourTask(sUINCMColourTask(matrix));
    Tick();
    QCOMPARE(mManager->GetName(matrix), QStringLiteral("10"));
    QCOMPARE(mManager->GetLCDBacklightColour(matrix), LCD_BACKLIGHT_PURPLE);
    UBYTE channel = 0;
    QCOMPARE(Bytes(Engine(matrix, channel)->GetChannelName(channel)), Bytes("10"));
    QCOMPARE(sUINCMNameTask(WEDGE).mName, QStringLiteral("NoName"));
}

// A listener that stops listening from its own callback does not upset the
// others of that strip; one registered twice is told once.
void tst_UINameColourManager::aListenerIsToldOnceAndMayLeaveFromItsCallback()
{
    cRecordingListener leaving;
    cRecordingListener staying;
    leaving.mOnName = [&] { mManager->StopListeningToNameChanges(&leaving, INPUT_3); };
    mManager->ListenToNameChanges(&leaving, INPUT_3);
    mManager->ListenToNameChanges(&staying, INPUT_3);
    mManager->ListenToNameChanges(&staying, INPUT_3);
    mManager->SetName(INPUT_3, QStringLiteral("Tom"));
    mManager->SetName(INPUT_3, QStringLiteral("Floor Tom"));
    QCOMPARE(leaving.mNames, QStringList{"1/2 Tom"});
    QCOMPARE(staying.mNames, (QStringList{"1/2 Tom", "1/2 Floor Tom"}));
    QCOMPARE(mManager->GetNameListeners(INPUT_3), QList<cNameChangeListener*>{&staying});
}

// Mute groups share the DCA strip type above the DCAs and have fixed names.
void tst_UINameColourManager::muteGroupsTakeNoListeners()
{
    cRecordingListener listener;
    const sChannelStripKey muteGroup(DCA_CHANNEL, 28);
    mManager->ListenToNameChanges(&listener, muteGroup);
    mManager->ListenToColourChanged(&listener, muteGroup);
    mManager->StopListeningToNameChanges(&listener, muteGroup);
    mManager->StopListeningToColourChanged(&listener, muteGroup);
    QCOMPARE(mTraces->CountErrors("Cannot Listen to name changes for Mute Groups"), 1);
    QCOMPARE(mTraces->CountErrors("Cannot Listen to colour changes for Mute Groups"), 1);
    QCOMPARE(mTraces->CountErrors("Cannot stop listening to name changes for Mute Groups"), 1);
    QCOMPARE(mTraces->CountErrors("Cannot stop listening to colour changes for Mute Groups"), 1);
    QCOMPARE(mManager->GetNameListeners(muteGroup), QList<cNameChangeListener*>());
    mManager->ListenToNameChanges(&listener, sChannelStripKey(DCA_CHANNEL, 23));
    QCOMPARE(mManager->GetNameListeners(sChannelStripKey(DCA_CHANNEL, 23)), QList<cNameChangeListener*>{&listener});
}

void tst_UINameColourManager::lookupsOfStripsNotMirrored_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameTrace");
    QTest::addColumn<QString>("colourTrace");
    QTest::newRow("no strip") << int(NO_CHANNEL) << 0 << "Unused" << QString() << QString();
    QTest::newRow("no mix output") << 9 << 0 << "NoName"
                                   << "Unhandled channel strip type, 9, 0"
                                   << "Unhandeled channel strip type, 9, 0";
    QTest::newRow("PAFL") << int(MONO_PAFL_CHANNEL) << 1 << "NoName"
                          << "Unhandled channel strip type, 17, 1"
                          << "Unhandeled channel strip type, 17, 1";
    QTest::newRow("mute group") << int(DCA_CHANNEL) << 24 << "NoName"
                                << "Unhandled channel strip type, 13, 24"
                                << "Unhandeled channel strip type, 13, 24";
    QTest::newRow("second wedge") << int(MONO_WEDGE_CHANNEL) << 1 << "NoName"
                                  << "Unhandled channel strip type, 14, 1"
                                  << "Unhandeled channel strip type, 14, 1";
}

void tst_UINameColourManager::lookupsOfStripsNotMirrored()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, nameTrace);
    QFETCH(QString, colourTrace);
    const sChannelStripKey key{eChannelStripType(type), UBYTE(number)};
    QTEST(mManager->GetName(key), "name");
    QCOMPARE(mManager->GetLCDBacklightColour(key), LCD_BACKLIGHT_NO_COLOUR);
    const QStringList errors = mTraces->Errors();
    QCOMPARE(errors.size(), nameTrace.isEmpty() ? 0 : 2);
    if (!nameTrace.isEmpty())
    {
        QVERIFY2(errors[0].contains(nameTrace), qPrintable(errors[0]));
        QVERIFY2(errors[1].contains(colourTrace), qPrintable(errors[1]));
    }
    // Nothing to store for such a strip.
    mManager->SetName(key, QStringLiteral("Lost"));
    Tick();
    QCOMPARE(mFollower->mReceived.size(), 0);
}

// A peer's message that is short or carries no strip colour is traced and
// dropped: nothing stored, nothing passed on. A name without its NUL is read
// as far as the engine would keep it.
void tst_UINameColourManager::badMessagesAreTracedAndDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("colour");
    QTest::newRow("empty name") << int(INPUT_3_NAME) << QByteArray() << "Short parameter message dropped"
                                << "3" << int(LCD_BACKLIGHT_GREEN);
    QTest::newRow("empty colour") << int(INPUT_3_COLOUR) << QByteArray() << "Short parameter message dropped"
                                  << "3" << int(LCD_BACKLIGHT_GREEN);
    QTest::newRow("colour 8") << int(INPUT_3_COLOUR) << QByteArray(1, '\x08') << "Colour 8 of method 0x1082"
                              << "3" << int(LCD_BACKLIGHT_GREEN);
    QTest::newRow("colour 255") << int(INPUT_3_COLOUR) << QByteArray(1, '\xFF') << "Colour 255 of method 0x1082"
                                << "3" << int(LCD_BACKLIGHT_GREEN);
    QTest::newRow("name without NUL") << int(INPUT_3_NAME) << QByteArray("Overheads") << QString() << "Overhead"
                                      << int(LCD_BACKLIGHT_GREEN);
}

void tst_UINameColourManager::badMessagesAreTracedAndDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    QFETCH(QString, trace);
    mPeer->Send(*mManager, UWORD(method), data);
    mRouter->DeliverPending();
    QCOMPARE(mTraces->Errors().size(), trace.isEmpty() ? 0 : 1);
    QCOMPARE(mTraces->CountErrors(trace), trace.isEmpty() ? 0 : 1);
    QTEST(mManager->GetName(INPUT_3), "name");
    QTEST(int(mManager->GetLCDBacklightColour(INPUT_3)), "colour");
    QCOMPARE(mFollower->mReceived.size(), trace.isEmpty() ? 1 : 0);
}

void tst_UINameColourManager::aColourThatIsNoStripColourIsRefused()
{
    mManager->SetColour(INPUT_3, eLCDBacklightColours(9));
    QCOMPARE(mTraces->CountErrors("Colour 9 is no strip colour"), 1);
    QCOMPARE(mManager->GetLCDBacklightColour(INPUT_3), LCD_BACKLIGHT_GREEN);
    QCOMPARE(mManager->GetQColor(INPUT_3), CHANNEL_COLOURS[LCD_BACKLIGHT_GREEN]);
}

CZ_TEST_GUILESS_MAIN(tst_UINameColourManager)
#include "tst_UINameColourManager.moc"
