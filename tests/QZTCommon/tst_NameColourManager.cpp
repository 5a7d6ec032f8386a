#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ChannelNameMIDISender.h"
#include "QZTCommon/NameColourManager.h"
#include "TVNet/Core/SystemMethods.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr int CHANNELS = 32;
constexpr int STATUS_LENGTH = 1 + 10 * CHANNELS;
constexpr UWORD NAME = PARAMETER_BASE;
constexpr UWORD COLOUR = PARAMETER_BASE + CHANNELS;

class cRecordingMIDISender : public cChannelNameMIDISender
{
public:
    void SendChannelName(const sChannelStripKey& key, const char* name) override
    {
        mSent.append(qMakePair(int(key.mChannelStripTypeNumber), QByteArray(name)));
        mTypes.append(key.mChannelStripType);
    }
    QVector<QPair<int, QByteArray>> mSent;
    QVector<eChannelStripType> mTypes;
};

QByteArray Text(const char* text)
{
    return QByteArray(text) + '\0';
}

// A status whose names are the prefix and the channel's number, all in one colour.
QByteArray Status(int version, const char* prefix, int colour)
{
    QByteArray status(STATUS_LENGTH, '\0');
    status[0] = char(version);
    for (int channel = 0; channel < CHANNELS; ++channel)
    {
        const QByteArray name = QByteArray(prefix) + QByteArray::number(channel + 1);
        status.replace(1 + 9 * channel, name.size(), name);
        status[1 + 9 * CHANNELS + channel] = char(colour);
    }
    return status;
}

QByteArray NameIn(const QByteArray& status, int channel)
{
    return QByteArray(status.constData() + 1 + 9 * channel);
}

int ColourIn(const QByteArray& status, int channel)
{
    return UBYTE(status[1 + 9 * CHANNELS + channel]);
}
} // namespace

class tst_NameColourManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshImageNumbersTheStripsAndKeepsChangesOverARestart();
    void statusHoldsEveryNameAndColour();
    void nameParameterKeepsEightCharactersAndGoesToMIDI_data();
    void nameParameterKeepsEightCharactersAndGoesToMIDI();
    void colourParameterIsStoredAndPassedOn();
    void colourOutsideTheLCDColoursIsRefused();
    void setChannelNameEqualInItsFirstEightCharactersDoesNothing();
    void recallLeavesSafeChannelsAsTheyAre();
    void statusOfAnotherVersionOrTooShortChangesNothing_data();
    void statusOfAnotherVersionOrTooShortChangesNothing();
    void trackingWithoutChangesAnswersFail();
    void trackedChangeKeepsItsLiveValueInTheUpdate();
    void updateKeepsTheChannelsSelectedForIt();
    void newSubscriberGetsNameOrColour();
    void filtersOutsideTheChannelsAreRefused();

private:
    void Start();
    void Send(UWORD method, const QByteArray& data);
    QByteArray LastReply(UWORD method) const
    {
        return mPeer->Received(method).value(mPeer->Received(method).size() - 1);
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cNameColourManager> mManager;
    std::unique_ptr<cMessageRecorder> mPeer;
    std::unique_ptr<cMessageRecorder> mWatcher;
};

void tst_NameColourManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    Start();
    mPeer = std::make_unique<cMessageRecorder>("Scene Manager");
    mWatcher = std::make_unique<cMessageRecorder>("Strip LCD");
}

void tst_NameColourManager::cleanup()
{
    mWatcher.reset();
    mPeer.reset();
    mManager.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_NameColourManager::Start()
{
    mManager.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), 4096, false, true);
    mManager = std::make_unique<cNameColourManager>("MIDI Strip Name Colour Manager", CHANNELS, LCD_BACKLIGHT_WHITE, "",
                                                    *mStorage, MIDI_CHANNEL, 1);
}

void tst_NameColourManager::Send(UWORD method, const QByteArray& data)
{
    mPeer->Send(*mManager, method, data);
    mRouter->DeliverPending();
}

void tst_NameColourManager::freshImageNumbersTheStripsAndKeepsChangesOverARestart()
{
    for (int channel = 0; channel < CHANNELS; ++channel)
    {
        QCOMPARE(QByteArray(mManager->GetChannelName(UBYTE(channel))), QByteArray::number(channel + 1));
        QCOMPARE(mManager->GetChannelColour(UBYTE(channel)), UBYTE(LCD_BACKLIGHT_WHITE));
    }
    QCOMPARE(mManager->GetNumberOfParameters(), UWORD(2 * CHANNELS));
    Send(NAME + 4, Text("Keys"));
    Send(COLOUR + 31, QByteArray(1, char(LCD_BACKLIGHT_CYAN)));
    Start();
    QCOMPARE(QByteArray(mManager->GetChannelName(4)), QByteArray("Keys"));
    QCOMPARE(mManager->GetChannelColour(31), UBYTE(LCD_BACKLIGHT_CYAN));
    QCOMPARE(QByteArray(mManager->GetChannelName(5)), QByteArray("6"));
    // Change flags belong to one run.
    QVERIFY(!mManager->GetDirty());
}

void tst_NameColourManager::statusHoldsEveryNameAndColour()
{
    Send(NAME + 1, Text("Vox"));
    Send(M_ALL_GET_CURRENT_STORE, QByteArray());
    const QByteArray status = LastReply(M_REPLY_OK);
    QCOMPARE(status.size(), STATUS_LENGTH);
    QCOMPARE(int(status[0]), 1);
    QCOMPARE(status.mid(1, 9), QByteArray("1").leftJustified(9, '\0'));
    QCOMPARE(status.mid(10, 9), QByteArray("Vox").leftJustified(9, '\0'));
    QCOMPARE(NameIn(status, 31), QByteArray("32"));
    QCOMPARE(ColourIn(status, 0), int(LCD_BACKLIGHT_WHITE));
    QCOMPARE(ColourIn(status, 31), int(LCD_BACKLIGHT_WHITE));
    // Setting the status back is a fixed point.
    Send(M_ALL_SET_CURRENT_STORE, status);
    Send(M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(LastReply(M_REPLY_OK), status);
}

void tst_NameColourManager::nameParameterKeepsEightCharactersAndGoesToMIDI_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("ten characters") << Text("ABCDEFGHIJ") << QByteArray("ABCDEFGH");
    QTest::newRow("eight characters") << Text("Kick {1}") << QByteArray("Kick {1}");
    QTest::newRow("no terminator") << QByteArray("Snare") << QByteArray("Snare");
    QTest::newRow("empty message") << QByteArray() << QByteArray();
}

void tst_NameColourManager::nameParameterKeepsEightCharactersAndGoesToMIDI()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, stored);
    cRecordingMIDISender midi;
    mManager->SetReridOdoMIDIManager(&midi);
    mWatcher->Subscribe(*mManager, NAME + 9, false);
    mRouter->DeliverPending();
    Send(NAME + 9, message);
    QCOMPARE(QByteArray(mManager->GetChannelName(9)), stored);
    QCOMPARE(mWatcher->Received(NAME + 9), QVector<QByteArray>({message}));
    QCOMPARE(midi.mSent, (QVector<QPair<int, QByteArray>>({qMakePair(9, stored)})));
    QCOMPARE(midi.mTypes, QVector<eChannelStripType>({MIDI_CHANNEL}));
    QVERIFY(mManager->GetDirty());
}

void tst_NameColourManager::colourParameterIsStoredAndPassedOn()
{
    mWatcher->Subscribe(*mManager, COLOUR + 2, false);
    mRouter->DeliverPending();
    Send(COLOUR + 2, QByteArray(1, char(LCD_BACKLIGHT_RED)));
    QCOMPARE(mManager->GetChannelColour(2), UBYTE(LCD_BACKLIGHT_RED));
    QCOMPARE(mWatcher->Received(COLOUR + 2), QVector<QByteArray>({QByteArray(1, char(LCD_BACKLIGHT_RED))}));
    QVERIFY(mManager->GetDirty());
}

void tst_NameColourManager::colourOutsideTheLCDColoursIsRefused()
{
    Send(COLOUR + 2, QByteArray(1, char(8)));
    Send(COLOUR + 3, QByteArray());
    QCOMPARE(mManager->GetChannelColour(2), UBYTE(LCD_BACKLIGHT_WHITE));
    QCOMPARE(mTraces->CountErrors("colour 8 for channel 2 is no strip colour"), 1);
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QVERIFY(!mManager->GetDirty());
}

void tst_NameColourManager::setChannelNameEqualInItsFirstEightCharactersDoesNothing()
{
    cRecordingMIDISender midi;
    mManager->SetReridOdoMIDIManager(&midi);
    mManager->SetChannelName(0, "LongName");
    mWatcher->Subscribe(*mManager, NAME, false);
    mRouter->DeliverPending();
    mManager->SetChannelName(0, "LongNameButLonger");
    QVERIFY(!mManager->GetChannelNameFilter(cNameColourManager::RECALL_FILTER, 0));
    mManager->SetChannelName(0, "Bass");
    mRouter->DeliverPending();
    QCOMPARE(mWatcher->Received(NAME), QVector<QByteArray>({QByteArray("Bass").leftJustified(9, '\0')}));
    QCOMPARE(midi.mSent.size(), 2);
    mManager->SetChannelColour(0, LCD_BACKLIGHT_WHITE);
    mManager->SetChannelColour(0, LCD_BACKLIGHT_BLUE);
    mWatcher->Subscribe(*mManager, COLOUR, false);
    mRouter->DeliverPending();
    mManager->SetChannelColour(0, LCD_BACKLIGHT_BLUE);
    mManager->SetChannelColour(0, LCD_BACKLIGHT_GREEN);
    mRouter->DeliverPending();
    QCOMPARE(mWatcher->Received(COLOUR), QVector<QByteArray>({QByteArray(1, char(LCD_BACKLIGHT_GREEN))}));
}

void tst_NameColourManager::recallLeavesSafeChannelsAsTheyAre()
{
    mManager->SetChannelRecallFilter(3, true);
    mWatcher->Subscribe(*mManager, NAME + 3, false);
    mWatcher->Subscribe(*mManager, NAME + 4, false);
    mRouter->DeliverPending();
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(1, "S", LCD_BACKLIGHT_PURPLE));
    QCOMPARE(QByteArray(mManager->GetChannelName(3)), QByteArray("4"));
    QCOMPARE(mManager->GetChannelColour(3), UBYTE(LCD_BACKLIGHT_WHITE));
    QCOMPARE(QByteArray(mManager->GetChannelName(4)), QByteArray("S5"));
    QCOMPARE(mManager->GetChannelColour(4), UBYTE(LCD_BACKLIGHT_PURPLE));
    QCOMPARE(mWatcher->Received(NAME + 4), QVector<QByteArray>({QByteArray("S5").leftJustified(9, '\0')}));
    QVERIFY(mWatcher->Received(NAME + 3).isEmpty());
    // Method 10 sets every channel, safe or not.
    Send(M_ALL_SET_CURRENT_STORE, Status(1, "T", LCD_BACKLIGHT_YELLOW));
    QCOMPARE(QByteArray(mManager->GetChannelName(3)), QByteArray("T4"));
    QCOMPARE(mManager->GetChannelColour(3), UBYTE(LCD_BACKLIGHT_YELLOW));
}

void tst_NameColourManager::statusOfAnotherVersionOrTooShortChangesNothing_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("trace");
    QTest::newRow("version 2") << Status(2, "X", 1) << "Bad version number in NameColourManager message, Version = 2";
    QTest::newRow("one byte short") << Status(1, "X", 1).left(STATUS_LENGTH - 1) << "status of 320 bytes, 321 needed";
    QTest::newRow("empty") << QByteArray() << "empty status";
}

void tst_NameColourManager::statusOfAnotherVersionOrTooShortChangesNothing()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, trace);
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QCOMPARE(QByteArray(mManager->GetChannelName(0)), QByteArray("1"));
    QCOMPARE(mManager->GetChannelColour(CHANNELS - 1), UBYTE(LCD_BACKLIGHT_WHITE));
    // An update from such a status is answered as failed.
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, status);
    QCOMPARE(mPeer->Received(M_REPLY_FAIL).size(), 1);
}

void tst_NameColourManager::trackingWithoutChangesAnswersFail()
{
    Send(M_CURRENT_STORE_TRACKING_CHANGES, QByteArray(1, '\1'));
    QVERIFY(mManager->GetTrackingChanges());
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(1, "S", LCD_BACKLIGHT_RED));
    QCOMPARE(mPeer->Received(M_REPLY_FAIL), QVector<QByteArray>({QByteArray()}));
    QVERIFY(mPeer->Received(M_REPLY_OK).isEmpty());
}

void tst_NameColourManager::trackedChangeKeepsItsLiveValueInTheUpdate()
{
    Send(NAME + 7, Text("Before"));
    // Turning tracking on forgets the changes made before.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, QByteArray(1, '\1'));
    QVERIFY(!mManager->GetDirty());
    Send(COLOUR + 6, QByteArray(1, char(LCD_BACKLIGHT_BLUE)));
    QVERIFY(mManager->GetChannelColourFilter(cNameColourManager::UPDATE_FILTER, 6));
    QVERIFY(!mManager->GetChannelNameFilter(cNameColourManager::UPDATE_FILTER, 6));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(1, "S", LCD_BACKLIGHT_RED));
    const QByteArray update = LastReply(M_REPLY_OK);
    QCOMPARE(update.size(), STATUS_LENGTH);
    QCOMPARE(ColourIn(update, 6), int(LCD_BACKLIGHT_BLUE));
    QCOMPARE(ColourIn(update, 5), int(LCD_BACKLIGHT_RED));
    QCOMPARE(NameIn(update, 6), QByteArray("S7"));
    QCOMPARE(NameIn(update, 7), QByteArray("S8"));
    // The live values are untouched by an update.
    QCOMPARE(QByteArray(mManager->GetChannelName(7)), QByteArray("Before"));
    QCOMPARE(mManager->GetChannelColour(5), UBYTE(LCD_BACKLIGHT_WHITE));
    // Turning it off clears the flags too.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, QByteArray(1, '\0'));
    QVERIFY(!mManager->GetDirty());
}

void tst_NameColourManager::updateKeepsTheChannelsSelectedForIt()
{
    mManager->SetChannelName(5, "Live");
    mManager->SetSceneUpdateFilter(5, true);
    QVERIFY(mManager->GetChannelNameFilter(cNameColourManager::UPDATE_FILTER, 5));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(1, "S", LCD_BACKLIGHT_RED));
    const QByteArray update = LastReply(M_REPLY_OK);
    QCOMPARE(NameIn(update, 5), QByteArray("Live"));
    QCOMPARE(ColourIn(update, 5), int(LCD_BACKLIGHT_WHITE));
    QCOMPARE(NameIn(update, 4), QByteArray("S5"));
    mManager->ResetUpdateFilters();
    QVERIFY(!mManager->GetSceneUpdateFilter(5));
}

void tst_NameColourManager::newSubscriberGetsNameOrColour()
{
    mManager->SetChannelName(3, "Gtr");
    mWatcher->Subscribe(*mManager, NAME + 3, true);
    mWatcher->Subscribe(*mManager, COLOUR + 3, true);
    mRouter->DeliverPending();
    QCOMPARE(mWatcher->Received(NAME + 3), QVector<QByteArray>({QByteArray("Gtr").leftJustified(9, '\0')}));
    QCOMPARE(mWatcher->Received(COLOUR + 3), QVector<QByteArray>({QByteArray(1, char(LCD_BACKLIGHT_WHITE))}));
    mManager->UpdateNewObject(0, mWatcher->GetHandle(), NAME, PARAMETER_BASE + 2 * CHANNELS);
    QCOMPARE(mTraces->CountErrors("Method undefined at this level"), 1);
}

void tst_NameColourManager::filtersOutsideTheChannelsAreRefused()
{
    mManager->SetSceneUpdateFilter(CHANNELS, true);
    QCOMPARE(mTraces->CountErrors("Invalid Channel Number 32"), 1);
    mManager->SetChannelRecallFilter(CHANNELS, true);
    QCOMPARE(mTraces->Errors().size(), 1);
    QVERIFY(!mManager->GetChannelRecallFilter(CHANNELS));
    QVERIFY(!mManager->GetChannelName(CHANNELS));
}

CZ_TEST_GUILESS_MAIN(tst_NameColourManager)
#include "tst_NameColourManager.moc"
