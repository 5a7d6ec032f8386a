#include "QZTCommon/FileLocations.h"
#include "ReridOdo/Core/USBManager.h"
#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "Surface/Core/SurfaceUSBAudioDriver.h"
#include "Surface/Core/USBAudioSurfaceNetObject.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace
{
sUSBAudioStatusReply DriveReply(UBYTE command = 0, UBYTE progress = 0)
{
    sUSBAudioStatusReply reply;
    reply.mDriveStatus = 2;
    reply.mFileSystemStatus = 2;
    reply.mCommand = command;
    reply.mCommandProgress = progress;
    return reply;
}

// name is an 8.3 entry without the dot, e.g. "NORIX041WAV".
sUSBAudioRecNameReply RecEntry(const char* name, UBYTE attributes = 0)
{
    sUSBAudioRecNameReply reply;
    reply.mAttributes = attributes;
    memcpy(reply.mShortName, name, sizeof(reply.mShortName));
    return reply;
}

sUSBAudioPlaybackNameReply PlayEntry(const char* name, const char* longName, UBYTE attributes = 0)
{
    sUSBAudioPlaybackNameReply reply;
    reply.mAttributes = attributes;
    memcpy(reply.mShortName, name, sizeof(reply.mShortName));
    strncpy(reply.mLongName, longName, sizeof(reply.mLongName));
    return reply;
}

QString ModeFileText()
{
    QFile file(cFileLocations::PlaybackModeFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

void WriteModeFile(const QByteArray& text)
{
    QDir().mkpath(cFileLocations::DataDirectory());
    QFile file(cFileLocations::PlaybackModeFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}
} // namespace

class tst_SurfaceUSBAudio : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registersWithTheBoardAndLeavesOnDeletion();
    void withoutDrivePlayIsRefusedAndAutoPlayStays();
    void playbackModeSurvivesRestart_data();
    void playbackModeSurvivesRestart();
    void unknownModeInFileBecomesPlaySingle_data();
    void unknownModeInFileBecomesPlaySingle();
    void unknownModeRequestStoresPlaySingle();
    void requestsWithoutDriveNameStateZero_data();
    void requestsWithoutDriveNameStateZero();
    void shortRequestsAreDropped_data();
    void shortRequestsAreDropped();
    void unknownTransportRequestIsTraced();
    void scannedFilesReachTheLists();
    void fileIsNotLostWhileManagerHasNotTakenTheLast();
    void setFileThenPlayAndWaitingCommandRefusesPlay();
    void armingNamesTheNextRecording();
    void armingPastTheLastNumberReportsFolderFull();
    void nextTrackAtTheEndOfTheList_data();
    void nextTrackAtTheEndOfTheList();
    void fullListRefusesAnotherFile_data();
    void fullListRefusesAnotherFile();
    void trackOfOtherFolderChangesFolder();
    void trackIndexOutOfBoundsKeepsSelection();
    void driveRemovalEmptiesTheLists();
    void formatProgressIsBounded_data();
    void formatProgressIsBounded();

private:
    using cManager = cUSBAudioSurfaceNetObject;

    cManager& Manager() { return *mDriver->GetManager(); }
    void Send(UWORD method, const QByteArray& data);
    void Fsm(const sUSBAudioStatusReply& reply);
    // Plugs a drive in and builds the record list, ending with the play list's
    // first entry asked for.
    void WalkToPlayListBuild(const QList<QByteArray>& recordings);
    // Plugs a drive in and builds both lists, ending in "no playback file set"
    // with no command waiting.
    void WalkToNoFileSet(const QList<QByteArray>& recordings, const QList<QByteArray>& plays);

    std::unique_ptr<QTemporaryDir> mDataRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cUSBManager> mBoard;
    std::unique_ptr<cSurfaceUSBAudioDriver> mDriver;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_SurfaceUSBAudio::init()
{
    mDataRoot.reset(new QTemporaryDir);
    QVERIFY(mDataRoot->isValid());
    cFileLocations::SetDataRoot(mDataRoot->path());
    mRouter.reset(new cRouterFixture);
    mTraces.reset(new cTraceCapture);
    mBoard.reset(new cUSBManager("/dev/tv_dig_audio", "Version 3.2"));
    mDriver.reset(new cSurfaceUSBAudioDriver(mBoard.get()));
    mRecorder.reset(new cMessageRecorder("USB Audio Page"));
    mRouter->DeliverPending();
}

void tst_SurfaceUSBAudio::cleanup()
{
    mRecorder.reset();
    mDriver.reset();
    mBoard.reset();
    mTraces.reset();
    mRouter.reset();
    cFileLocations::SetDataRoot(QString());
    mDataRoot.reset();
}

void tst_SurfaceUSBAudio::Send(UWORD method, const QByteArray& data)
{
    mRecorder->Send(Manager(), method, data);
    mRouter->DeliverPending();
}

void tst_SurfaceUSBAudio::Fsm(const sUSBAudioStatusReply& reply)
{
    mDriver->USBAudioFSM(reply);
    Manager().ActionTick();
}

void tst_SurfaceUSBAudio::WalkToPlayListBuild(const QList<QByteArray>& recordings)
{
    Fsm(DriveReply());
    Fsm(DriveReply());
    QCOMPARE(mDriver->GetState(), USB_AUDIO_BUILDING_RECORD_LIST);
    Fsm(DriveReply());
    for (const QByteArray& name : recordings)
    {
        mDriver->RecFileNameReceived(RecEntry(name.constData()));
        Manager().ActionTick();
    }
    mDriver->RecFileNameReceived(RecEntry("           ", 254));
    Fsm(DriveReply());
    QCOMPARE(mDriver->GetState(), USB_AUDIO_BUILDING_PLAY_LIST);
    Fsm(DriveReply());
}

void tst_SurfaceUSBAudio::WalkToNoFileSet(const QList<QByteArray>& recordings, const QList<QByteArray>& plays)
{
    WalkToPlayListBuild(recordings);
    for (const QByteArray& name : plays)
    {
        mDriver->PlaybackFileNameReceived(PlayEntry(name.constData(), ("Long " + name).constData()));
        Manager().ActionTick();
    }
    mDriver->PlaybackFileNameReceived(PlayEntry("           ", "", 254));
    Fsm(DriveReply());
    QCOMPARE(mDriver->GetState(), USB_AUDIO_NO_FILE_SET);
    QCOMPARE(Manager().GetState(), USB_AUDIO_NO_FILE_SET);
    mDriver->CommandSent();
}

void tst_SurfaceUSBAudio::registersWithTheBoardAndLeavesOnDeletion()
{
    QCOMPARE(mBoard->GetDriverCount(), 1);
    QCOMPARE(mBoard->GetDriverEntry(0).mDriver, static_cast<cUSBDriverBase*>(mDriver.get()));
    QCOMPARE(mBoard->GetDriverEntry(0).mPriority, cSurfaceUSBAudioDriver::USB_PRIORITY);
    QCOMPARE(mBoard->GetDriverEntry(0).mKickPeriod, cSurfaceUSBAudioDriver::USB_KICK_PERIOD);
    QVERIFY(gRegistryRouter->FindLocalObject(cManager::OBJECT_NAME));
    QVERIFY(!mDriver->USBSetup());

    mDriver.reset();
    QCOMPARE(mBoard->GetDriverCount(), 0);
    QVERIFY(!gRegistryRouter->FindLocalObject(cManager::OBJECT_NAME));
}

void tst_SurfaceUSBAudio::withoutDrivePlayIsRefusedAndAutoPlayStays()
{
    mRecorder->Subscribe(Manager(), cManager::M_STATE);
    mRecorder->Subscribe(Manager(), cManager::M_PLAY_LIST_ENTRY);
    mRouter->DeliverPending();
    Manager().ActionTick();

    QCOMPARE(mRecorder->Received(cManager::M_STATE), QVector<QByteArray>{QByteArray(1, '\0')});
    QVERIFY(mRecorder->Received(cManager::M_PLAY_LIST_ENTRY).isEmpty());

    Send(cManager::M_TRANSPORT, QByteArray(1, cManager::TRANSPORT_PLAY));
    QCOMPARE(mTraces->CountErrors("Cannot start play during state 0"), 1);
    QVERIFY(Manager().IsAutoPlay());
    QVERIFY(!mDriver->IsCommandRequested());
    QCOMPARE(mDriver->GetCurrentCommand(), ULONG(cSurfaceUSBAudioDriver::COMMAND_NONE));
}

void tst_SurfaceUSBAudio::playbackModeSurvivesRestart_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("play single") << int(PLAY_SINGLE_MODE);
    QTest::newRow("play all") << int(PLAY_ALL_MODE);
    QTest::newRow("repeat single") << int(REPEAT_SINGLE_MODE);
    QTest::newRow("repeat all") << int(REPEAT_ALL_MODE);
}

void tst_SurfaceUSBAudio::playbackModeSurvivesRestart()
{
    QFETCH(int, mode);
    QCOMPARE(ModeFileText(), QString("0\n"));
    Send(cManager::M_SET_PLAYBACK_MODE, QByteArray(1, char(mode)));
    QCOMPARE(ModeFileText(), QString("%1\n").arg(mode));

    mDriver.reset();
    mDriver.reset(new cSurfaceUSBAudioDriver(mBoard.get()));
    QCOMPARE(int(Manager().GetPlaybackMode()), mode);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_SurfaceUSBAudio::unknownModeInFileBecomesPlaySingle_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("seven") << QByteArray("7\n");
    QTest::newRow("negative") << QByteArray("-1\n");
    QTest::newRow("not a number") << QByteArray("two\n");
    QTest::newRow("empty") << QByteArray();
}

void tst_SurfaceUSBAudio::unknownModeInFileBecomesPlaySingle()
{
    QFETCH(QByteArray, text);
    WriteModeFile(text);
    mTraces->Clear();
    mDriver.reset(new cSurfaceUSBAudioDriver(mBoard.get()));
    QCOMPARE(mTraces->CountErrors("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead..."), 1);
    QCOMPARE(Manager().GetPlaybackMode(), UBYTE(PLAY_SINGLE_MODE));
    QCOMPARE(ModeFileText(), QString("0\n"));
}

void tst_SurfaceUSBAudio::unknownModeRequestStoresPlaySingle()
{
    Send(cManager::M_SET_PLAYBACK_MODE, QByteArray(1, char(REPEAT_ALL_MODE)));
    Send(cManager::M_SET_PLAYBACK_MODE, QByteArray(1, 9));
    QCOMPARE(mTraces->CountErrors("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead..."), 1);
    QCOMPARE(Manager().GetPlaybackMode(), UBYTE(PLAY_SINGLE_MODE));
    QCOMPARE(ModeFileText(), QString("0\n"));
}

void tst_SurfaceUSBAudio::requestsWithoutDriveNameStateZero_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("trace");
    QTest::newRow("play") << 0 << "Cannot start play during state 0";
    QTest::newRow("pause") << 1 << "Cannot pause play during state 0";
    QTest::newRow("stop") << 2 << "Cannot stop play during state 0";
    QTest::newRow("seek") << 3 << "Cannot seek during state 0";
    QTest::newRow("arm") << 4 << "Cannot arm recording during state 0";
    QTest::newRow("record") << 5 << "Cannot start recording during state 0";
    QTest::newRow("format") << 6 << "Cannot format during state 0";
    QTest::newRow("folder") << 7 << "Cannot change folder during state 0";
    QTest::newRow("file") << 8 << "Cannot set file during state 0";
}

void tst_SurfaceUSBAudio::requestsWithoutDriveNameStateZero()
{
    QFETCH(int, request);
    QFETCH(QString, trace);
    bool accepted = true;
    switch (request)
    {
    case 0:
        accepted = mDriver->Play();
        break;
    case 1:
        accepted = mDriver->Pause();
        break;
    case 2:
        accepted = mDriver->Stop();
        break;
    case 3:
        accepted = mDriver->Seek(1000);
        break;
    case 4:
        accepted = mDriver->ArmRecording();
        break;
    case 5:
        accepted = mDriver->Record();
        break;
    case 6:
        accepted = mDriver->FormatKey();
        break;
    case 7:
        accepted = mDriver->SetPlaybackFolder(USB_AUDIO_RECORD_FOLDER);
        break;
    default:
        accepted = mDriver->SetPlaybackFile("SONG.WAV");
        break;
    }
    QVERIFY(!accepted);
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QCOMPARE(mTraces->Errors().size(), 1);
    QCOMPARE(mDriver->GetState(), USB_AUDIO_NO_DRIVE);
    QVERIFY(!mDriver->IsCommandRequested());
}

void tst_SurfaceUSBAudio::shortRequestsAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("mode without byte") << int(cManager::M_SET_PLAYBACK_MODE) << QByteArray();
    QTest::newRow("transport without byte") << int(cManager::M_TRANSPORT) << QByteArray();
    QTest::newRow("track without index") << int(cManager::M_SELECT_TRACK) << QByteArray(2, '\0');
    QTest::newRow("seek with three bytes") << int(cManager::M_SEEK) << QByteArray(3, '\0');
}

void tst_SurfaceUSBAudio::shortRequestsAreDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    Send(cManager::M_SET_PLAYBACK_MODE, QByteArray(1, char(REPEAT_SINGLE_MODE)));
    Send(UWORD(method), data);
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QCOMPARE(mTraces->Errors().size(), 1);
    QCOMPARE(Manager().GetPlaybackMode(), UBYTE(REPEAT_SINGLE_MODE));
    QVERIFY(!Manager().IsAutoPlay());
    QCOMPARE(Manager().GetTrackIndex(), cManager::NO_TRACK);
}

void tst_SurfaceUSBAudio::unknownTransportRequestIsTraced()
{
    Send(cManager::M_TRANSPORT, QByteArray(1, 5));
    QCOMPARE(mTraces->CountErrors("Unknown Transport state"), 1);
    QVERIFY(!Manager().IsAutoPlay());
}

void tst_SurfaceUSBAudio::scannedFilesReachTheLists()
{
    mRecorder->Subscribe(Manager(), cManager::M_PLAY_LIST_ENTRY, false);
    mRouter->DeliverPending();
    WalkToNoFileSet({"NORIX001WAV", "NOTES   TXT"}, {"SONG    WAV", "INTRO   WAV"});
    mRouter->DeliverPending();

    QCOMPARE(Manager().GetRecordList().size(), 1);
    QCOMPARE(Manager().GetRecordList()[0].mShortName, QByteArray("NORIX001.WAV"));
    QCOMPARE(Manager().GetPlayList().size(), 2);
    QCOMPARE(Manager().GetPlayList()[1].mShortName, QByteArray("INTRO.WAV"));
    QCOMPARE(Manager().GetPlayList()[1].mLongName, QByteArray("Long INTRO   WAV"));
    QCOMPARE(mRecorder->Received(cManager::M_PLAY_LIST_ENTRY),
             (QVector<QByteArray>{QByteArray("Long SONG    WAV\0", 17), QByteArray("Long INTRO   WAV\0", 17)}));

    // A late subscriber gets every entry, in order.
    cMessageRecorder late("Late Page");
    mRouter->DeliverPending();
    late.Subscribe(Manager(), cManager::M_PLAY_LIST_ENTRY);
    mRouter->DeliverPending();
    QCOMPARE(late.Received(cManager::M_PLAY_LIST_ENTRY).size(), 2);
}

void tst_SurfaceUSBAudio::fileIsNotLostWhileManagerHasNotTakenTheLast()
{
    WalkToPlayListBuild({});
    QCOMPARE(mDriver->GetPlayListBuild(), UBYTE(cSurfaceUSBAudioDriver::BUILD_READING));

    mDriver->PlaybackFileNameReceived(PlayEntry("ONE     WAV", "One"));
    mDriver->PlaybackFileNameReceived(PlayEntry("TWO     WAV", "Two"));
    // The second entry is asked for again instead of replacing the first.
    QCOMPARE(mDriver->GetPlayFileCount(), 1);
    QCOMPARE(mDriver->GetCommandArgument()[1], UBYTE(1));
    Manager().ActionTick();
    mDriver->PlaybackFileNameReceived(PlayEntry("TWO     WAV", "Two"));
    Manager().ActionTick();

    QCOMPARE(Manager().GetPlayList().size(), 2);
    QCOMPARE(Manager().GetPlayList()[0].mLongName, QByteArray("One"));
    QCOMPARE(Manager().GetPlayList()[1].mLongName, QByteArray("Two"));
}

void tst_SurfaceUSBAudio::setFileThenPlayAndWaitingCommandRefusesPlay()
{
    mRecorder->Subscribe(Manager(), cManager::M_PLAYBACK_FILE, false);
    mRouter->DeliverPending();
    WalkToNoFileSet({}, {"SONG    WAV"});

    Send(cManager::M_SELECT_TRACK, QByteArray("\0\0\0", 3));
    QCOMPARE(mDriver->GetCurrentCommand(), ULONG(cSurfaceUSBAudioDriver::COMMAND_SET_PLAYBACK_FILE));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(mDriver->GetCommandArgument())), QByteArray("SONG.WAV"));

    mDriver->CommandSent();
    sUSBAudioStatusReply reply = DriveReply(cSurfaceUSBAudioDriver::COMMAND_SET_PLAYBACK_FILE, 4);
    reply.mPlaybackLength = 960000;
    reply.mPlaybackSampleRate = 48000;
    reply.mPlaybackBitDepth = 16;
    reply.mPlaybackFurther = 2;
    Fsm(reply);
    QCOMPARE(mDriver->GetState(), USB_AUDIO_STOPPED);
    mRouter->DeliverPending();
    const QVector<QByteArray> files = mRecorder->Received(cManager::M_PLAYBACK_FILE);
    QCOMPARE(files.size(), 1);
    const QByteArray expected("\x00\x0E\xA6\x00"
                              "\x00\x01\x77\x00"
                              "\x00\x00\xBB\x80"
                              "\x00\x10"
                              "\x00\x02"
                              "\x00"
                              "\x00\x00",
                              cManager::PLAYBACK_FILE_LENGTH);
    QCOMPARE(files[0], expected);

    QVERIFY(mDriver->Play());
    QVERIFY(!mDriver->Play());
    QCOMPARE(mTraces->CountErrors("Cannot play. Command 9 already requested."), 1);
}

void tst_SurfaceUSBAudio::armingNamesTheNextRecording()
{
    WalkToNoFileSet({"NORIX041WAV", "NORIX007WAV"}, {});
    QCOMPARE(mDriver->GetHighestRecordingNumber(), 41);

    QVERIFY(mDriver->ArmRecording());
    QCOMPARE(QByteArray(mDriver->GetArmedFileName()), QByteArray("NORIX042.WAV"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(mDriver->GetCommandArgument())), QByteArray("NORIX042.WAV"));
    QCOMPARE(mDriver->GetCurrentCommand(), ULONG(cSurfaceUSBAudioDriver::COMMAND_ARM_RECORDING));
    QCOMPARE(mDriver->GetState(), USB_AUDIO_ARMING_RECORDING);
}

void tst_SurfaceUSBAudio::armingPastTheLastNumberReportsFolderFull()
{
    WalkToNoFileSet({"NORIX999WAV"}, {});
    mTraces->Clear();

    QVERIFY(!mDriver->ArmRecording());
    QCOMPARE(mTraces->CountErrors("Cannot arm recording. Recordings folder is full."), 1);
    QCOMPARE(mDriver->GetState(), USB_AUDIO_NO_FILE_SET);
    QVERIFY(!mDriver->IsCommandRequested());
    QVERIFY(mDriver->IsRecordFolderFull());

    Manager().ActionTick();
    QVERIFY(Manager().IsDiskFull());
    QCOMPARE(mTraces->Notifications().filter("Record USB disk full").size(), 1);
}

void tst_SurfaceUSBAudio::nextTrackAtTheEndOfTheList_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("next");
    QTest::addColumn<bool>("autoPlay");
    QTest::newRow("play all in the middle") << int(PLAY_ALL_MODE) << 0 << 1 << true;
    QTest::newRow("play all after the last") << int(PLAY_ALL_MODE) << 2 << 2 << false;
    QTest::newRow("repeat all after the last") << int(REPEAT_ALL_MODE) << 2 << 0 << true;
}

void tst_SurfaceUSBAudio::nextTrackAtTheEndOfTheList()
{
    QFETCH(int, mode);
    QFETCH(int, from);
    QFETCH(int, next);
    QFETCH(bool, autoPlay);
    Manager().AddFileToList("A.WAV", "Alpha", USB_AUDIO_PLAY_FOLDER);
    Manager().AddFileToList("B.WAV", "Beta", USB_AUDIO_PLAY_FOLDER);
    Manager().AddFileToList("C.WAV", "Gamma", USB_AUDIO_PLAY_FOLDER);
    Send(cManager::M_SET_PLAYBACK_MODE, QByteArray(1, char(mode)));
    Send(cManager::M_SELECT_TRACK, QByteArray("\0\0", 2) + char(from));
    Send(cManager::M_TRANSPORT, QByteArray(1, cManager::TRANSPORT_PLAY));
    QCOMPARE(int(Manager().GetTrackIndex()), from);

    Manager().AutoSetNextTrack();
    QCOMPARE(int(Manager().GetTrackIndex()), next);
    QCOMPARE(Manager().GetCurrentFileName(), Manager().GetPlayList()[next].mShortName);
    QCOMPARE(Manager().IsAutoPlay(), autoPlay);
}

void tst_SurfaceUSBAudio::fullListRefusesAnotherFile_data()
{
    QTest::addColumn<int>("folder");
    QTest::addColumn<QString>("trace");
    QTest::newRow("play") << int(USB_AUDIO_PLAY_FOLDER) << "Max Play file count already reached!";
    QTest::newRow("record") << int(USB_AUDIO_RECORD_FOLDER) << "Max Rec file count already reached!";
}

void tst_SurfaceUSBAudio::fullListRefusesAnotherFile()
{
    QFETCH(int, folder);
    QFETCH(QString, trace);
    for (int i = 0; i < cSurfaceUSBAudioDriver::MAX_FILES; ++i)
    {
        const QByteArray name = QByteArray::number(i) + ".WAV";
        Manager().AddFileToList(name.constData(), name.constData(), UBYTE(folder));
    }
    QCOMPARE(mTraces->Errors().size(), 0);
    Manager().AddFileToList("LAST.WAV", "Last", UBYTE(folder));
    QCOMPARE(mTraces->CountErrors(trace), 1);
    const QVector<cManager::sFileEntry>& list =
        folder == USB_AUDIO_PLAY_FOLDER ? Manager().GetPlayList() : Manager().GetRecordList();
    QCOMPARE(list.size(), cSurfaceUSBAudioDriver::MAX_FILES);
    QCOMPARE(list.last().mShortName, QByteArray("998.WAV"));
}

void tst_SurfaceUSBAudio::trackOfOtherFolderChangesFolder()
{
    WalkToNoFileSet({"NORIX001WAV"}, {"SONG    WAV"});
    Send(cManager::M_SELECT_TRACK, QByteArray("\x01\x00\x00", 3));
    Manager().ActionTick();

    QCOMPARE(mDriver->GetCurrentCommand(), ULONG(cSurfaceUSBAudioDriver::COMMAND_SET_PLAYBACK_FOLDER));
    QCOMPARE(mDriver->GetCommandArgument()[0], UBYTE(USB_AUDIO_RECORD_FOLDER));
    QCOMPARE(mDriver->GetState(), USB_AUDIO_CHANGING_FOLDER);
    QCOMPARE(Manager().GetCurrentFileName(), QByteArray("NORIX001.WAV"));

    // Once the board is in the other folder the chosen file is set there.
    mDriver->CommandSent();
    sUSBAudioStatusReply reply = DriveReply(cSurfaceUSBAudioDriver::COMMAND_SET_PLAYBACK_FOLDER, 4);
    reply.mCurrentFolder = USB_AUDIO_RECORD_FOLDER;
    Fsm(reply);
    QCOMPARE(mDriver->GetCurrentPlaybackFolder(), UBYTE(USB_AUDIO_RECORD_FOLDER));
    QCOMPARE(Manager().GetCurrentPlaybackFolder(), UBYTE(USB_AUDIO_RECORD_FOLDER));
    QCOMPARE(mDriver->GetCurrentCommand(), ULONG(cSurfaceUSBAudioDriver::COMMAND_SET_PLAYBACK_FILE));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(mDriver->GetCommandArgument())), QByteArray("NORIX001.WAV"));
}

void tst_SurfaceUSBAudio::trackIndexOutOfBoundsKeepsSelection()
{
    Manager().AddFileToList("A.WAV", "Alpha", USB_AUDIO_PLAY_FOLDER);
    Manager().AddFileToList("B.WAV", "Beta", USB_AUDIO_PLAY_FOLDER);
    Send(cManager::M_SELECT_TRACK, QByteArray("\0\0\x01", 3));
    QCOMPARE(mTraces->CountErrors("Cannot set file during state 0"), 1);

    Send(cManager::M_SELECT_TRACK, QByteArray("\0\0\x05", 3));
    QCOMPARE(mTraces->CountErrors("Track Index 5 out of bounds"), 1);
    QCOMPARE(Manager().GetTrackIndex(), UWORD(1));
    QCOMPARE(Manager().GetCurrentFileName(), QByteArray("B.WAV"));
    // The old file is not set again.
    QCOMPARE(mTraces->CountErrors("Cannot set file during state 0"), 1);
}

void tst_SurfaceUSBAudio::driveRemovalEmptiesTheLists()
{
    WalkToNoFileSet({"NORIX001WAV"}, {"SONG    WAV"});
    QVERIFY(mDriver->FormatKey());
    QVERIFY(mDriver->IsCommandRequested());

    sUSBAudioStatusReply removed;
    Fsm(removed);
    QCOMPARE(mDriver->GetState(), USB_AUDIO_NO_DRIVE);
    QVERIFY(!mDriver->IsCommandRequested());
    QCOMPARE(mDriver->GetCurrentCommand(), ULONG(cSurfaceUSBAudioDriver::COMMAND_NONE));
    QCOMPARE(Manager().GetState(), USB_AUDIO_NO_DRIVE);
    QVERIFY(Manager().GetPlayList().isEmpty());
    QVERIFY(Manager().GetRecordList().isEmpty());
    QCOMPARE(Manager().GetTrackIndex(), cManager::NO_TRACK);
}

void tst_SurfaceUSBAudio::formatProgressIsBounded_data()
{
    QTest::addColumn<uint>("done");
    QTest::addColumn<uint>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("three of four") << 3u << 4u << 75;
    QTest::newRow("nothing in all") << 5u << 0u << 0;
    QTest::newRow("more than all") << 10u << 4u << 100;
    QTest::newRow("large figures") << 0xFFFFFFF0u << 0xFFFFFFFFu << 99;
}

void tst_SurfaceUSBAudio::formatProgressIsBounded()
{
    QFETCH(uint, done);
    QFETCH(uint, total);
    QFETCH(int, percent);
    mRecorder->Subscribe(Manager(), cManager::M_FORMAT_PROGRESS, false);
    mRouter->DeliverPending();
    Manager().KeyFormatUpdate(done, total);
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->Received(cManager::M_FORMAT_PROGRESS), QVector<QByteArray>{QByteArray(1, char(percent))});
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceUSBAudio)
#include "tst_SurfaceUSBAudio.moc"
