#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/Users/UserIdentification.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/SceneManagerIntermediate.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "TVNet/Core/SystemMethods.h"

#include "RecordingBuilder.h"
#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace
{
// Nobody is logged in, so every permission is refused; counts the refusals.
class cLockedUsers : public cUserIdentification
{
public:
    cLockedUsers() : cUserIdentification("Test Locked Users", "", NUMBER_OF_PARAMETERS) {}
    ~cLockedUsers() override { Unregister(); }
    void PermissionBlocked() override { ++mBlocked; }
    int mBlocked = 0;
};
} // namespace

class tst_SceneManagerIntermediate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cueListMessageWritesTheWorkingFile();
    void savingAnnouncesTheNamedList();
    void loadingReplacesTheWorkingList();
    void selectingTheCueListTurnsScenesIntoPositions();
    void badCueListNamesAreRefused_data();
    void badCueListNamesAreRefused();
    void shortCueListIsRefused();
    void failedSaveKeepsNameAndDirtyFlag();
    void failedLoadKeepsTheWorkingListNameAndDirtyFlag();
    void indexesAnnounceOnlyChanges();
    void stateSurvivesARestart();
    void deletingTheLoadedListClearsItsName();
    void linksTheKeysAndPreferences();
    void sceneChangesNeedTheirPermission_data();
    void autoUpdatePreferenceDrivesTheAutoLED();
    void updateSwitchIsHeldWhileAConfirmationIsOpen();
    void embeddedRecallMovesTheCurrentScene();
    void storeOutsideTheRoleIsBlocked();
    void newScreenIsAskedToFetchTheCueFileList();
    void sceneChangesNeedTheirPermission();

    void bindingAsMasterSendsTheWorkingListThenEveryNamedList();
    void bindingAsNotMasterFetchesTheWorkingListBeforeTheNames();
    void failedFetchStopsAndKeepsItsEntryForTheNextBinding();
    void onlyTheBoundRemoteAnswersTheSynchronisation();
    void shortSynchronisationMessagesAreRefused_data();
    void shortSynchronisationMessagesAreRefused();
    void fetchOfAListIsServedFromItsFile_data();
    void fetchOfAListIsServedFromItsFile();
    void receivedNamedListBecomesTheWorkingList();
    void sendThatCannotBeWrittenIsAnsweredAsFailed();
    void localChangesAreAnnouncedWithoutARemote();
    void remoteStatusChangesAreRepeatedHere();
    void remoteNamesThatCannotBeFilesAreRefused();

private:
    static constexpr long long IMAGE_SIZE = 4096;
    using cManager = cSceneManagerIntermediate;

    static QByteArray CueList(std::initializer_list<UWORD> scenes)
    {
        QByteArray data;
        int entries = 0;
        for (UWORD scene : scenes)
        {
            data.append(char(scene >> 8)).append(char(scene & 0xFF));
            ++entries;
        }
        for (; entries < cManager::CUE_LIST_SIZE; ++entries)
        {
            data.append(char(0xFF)).append(char(0xFF));
        }
        return data;
    }

    static QByteArray Name(const QByteArray& name) { return name + QByteArray(1, 0); }

    static QByteArray NameField(const QByteArray& name) { return name + QByteArray(21 - name.size(), 0); }

    static QByteArray Indexes(UWORD current, UWORD currentScene, UWORD go, UWORD goScene)
    {
        QByteArray data;
        for (UWORD value : {current, currentScene, go, goScene})
        {
            data.append(char(value >> 8)).append(char(value & 0xFF));
        }
        return data;
    }

    static QByteArray FileBytes(const QString& name)
    {
        QFile file(QDir(cFileLocations::ScenesDirectory()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void Bind(bool master)
    {
        mManager->SetRemoteSceneManagerIntermediate("Test Remote Scene Manager", master);
        mRouter->DeliverPending();
    }
    // The remote manager's answer to the last request.
    void Answer(UWORD method, const QByteArray& data = QByteArray())
    {
        mRemote->Send(*mManager, method, data);
        mRouter->DeliverPending();
    }
    // The methods the remote was sent, with the name each begins with.
    QStringList RemoteRequests() const
    {
        QStringList requests;
        for (const cTVNetMessage& message : mRemote->mReceived)
        {
            const QByteArray data(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
            requests.append(
                QStringLiteral("0x%1 %2").arg(message.mMethod, 0, 16).arg(QString::fromUtf8(data.constData())));
        }
        return requests;
    }

    void Create()
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false);
        mManager = std::make_unique<cManager>(*mStorage);
        mRouter->DeliverPending();
        for (UWORD parameter : {0x1001, 0x1002, 0x100B, 0x100D, 0x100E})
        {
            mListener->Subscribe(*mManager, parameter, false);
        }
        mRouter->DeliverPending();
    }
    void Send(UWORD method, const QByteArray& data)
    {
        mScreen->Send(*mManager, method, data);
        mRouter->DeliverPending();
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    cRecordingBuilder* mBuilder = nullptr;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cManager> mManager;
    std::unique_ptr<cMessageRecorder> mScreen;
    std::unique_ptr<cMessageRecorder> mListener;
    std::unique_ptr<cMessageRecorder> mRemote;
};

void tst_SceneManagerIntermediate::init()
{
    QDir(cFileLocations::ScenesDirectory()).removeRecursively();
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
    mScreen = std::make_unique<cMessageRecorder>("Test Scene Screen");
    mListener = std::make_unique<cMessageRecorder>("Test Scene Listener");
    mRemote = std::make_unique<cMessageRecorder>("Test Remote Scene Manager");
    Create();
}

void tst_SceneManagerIntermediate::cleanup()
{
    mManager.reset();
    mStorage.reset();
    mListener.reset();
    mRemote.reset();
    mScreen.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
    QDir(cFileLocations::ScenesDirectory()).removeRecursively();
}

void tst_SceneManagerIntermediate::cueListMessageWritesTheWorkingFile()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5, 0xFFFF, 7}));

    QCOMPARE(FileBytes("Cuelist.dat"), QByteArray::fromHex("0105000700"));
    QCOMPARE(mListener->Received(cManager::P_CUE_LIST_DIRTY), QVector<QByteArray>{QByteArray(1, 1)});
    // The file keeps the scenes packed; a restart reads them back without the gap.
    mManager.reset();
    mStorage.reset();
    Create();
    QCOMPARE(mManager->GetWorkingCueList()[1], UWORD(7));
    QCOMPARE(mManager->GetWorkingCueList()[2], UWORD(0xFFFF));
}

void tst_SceneManagerIntermediate::savingAnnouncesTheNamedList()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5, 7}));
    mListener->mReceived.clear();

    Send(cManager::M_SAVE_CUE_LIST, Name("Show A"));

    QCOMPARE(FileBytes("Show A.cue"), QByteArray::fromHex("0105000700"));
    QCOMPARE(mListener->Received(cManager::P_CUE_FILE_NAME), QVector<QByteArray>{NameField("Show A")});
    QCOMPARE(mListener->Received(cManager::P_LOADED_CUE_LIST_NAME), QVector<QByteArray>{NameField("Show A")});
    QCOMPARE(mListener->Received(cManager::P_CUE_LIST_DIRTY), QVector<QByteArray>{QByteArray(1, 0)});
    QCOMPARE(mManager->GetCueFileNames(), QStringList{"Show A"});

    // Saving again under the same name adds no second entry.
    Send(cManager::M_SAVE_CUE_LIST, Name("Show A"));
    QCOMPARE(mManager->GetCueFileNames(), QStringList{"Show A"});
}

void tst_SceneManagerIntermediate::loadingReplacesTheWorkingList()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5, 7}));
    Send(cManager::M_SAVE_CUE_LIST, Name("Show A"));
    Send(cManager::M_SET_CUE_LIST, CueList({9}));
    QVERIFY(mManager->IsCueListDirty());

    Send(cManager::M_LOAD_CUE_LIST, Name("Show A"));

    QCOMPARE(FileBytes("Cuelist.dat"), QByteArray::fromHex("0105000700"));
    QCOMPARE(mManager->GetWorkingCueList()[1], UWORD(7));
    QVERIFY(!mManager->IsCueListDirty());
    QCOMPARE(mManager->GetLoadedCueListName(), QString("Show A"));
}

void tst_SceneManagerIntermediate::selectingTheCueListTurnsScenesIntoPositions()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5, 7, 9}));
    Send(cManager::M_SET_CURRENT_AND_GO_INDEX, Indexes(7, 9, 0, 0).left(4));
    mListener->mReceived.clear();

    Send(cManager::P_CUE_LIST_SELECTED, QByteArray(1, 1));
    QCOMPARE(mManager->GetCurrentSceneIndex(), UWORD(1));
    QCOMPARE(mManager->GetGoSceneIndex(), UWORD(2));
    QCOMPARE(mListener->Received(cManager::P_CUE_LIST_SELECTED), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(mListener->Received(cManager::P_INDEXES).last(), Indexes(1, 7, 2, 9));

    Send(cManager::P_CUE_LIST_SELECTED, QByteArray(1, 0));
    QCOMPARE(mManager->GetCurrentSceneIndex(), UWORD(7));
    QCOMPARE(mListener->Received(cManager::P_INDEXES).last(), Indexes(7, 7, 9, 9));
}

void tst_SceneManagerIntermediate::badCueListNamesAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("save empty") << int(cManager::M_SAVE_CUE_LIST) << Name("");
    QTest::newRow("save parent") << int(cManager::M_SAVE_CUE_LIST) << Name("../outside");
    QTest::newRow("save slash") << int(cManager::M_SAVE_CUE_LIST) << Name("a/b");
    QTest::newRow("save backslash") << int(cManager::M_SAVE_CUE_LIST) << Name("a\\b");
    QTest::newRow("save hidden") << int(cManager::M_SAVE_CUE_LIST) << Name(".hidden");
    QTest::newRow("load parent") << int(cManager::M_LOAD_CUE_LIST) << Name("..");
    QTest::newRow("delete slash") << int(cManager::M_DELETE_CUE_LIST) << Name("/etc/passwd");
}

void tst_SceneManagerIntermediate::badCueListNamesAreRefused()
{
    QFETCH(int, method);
    QFETCH(QByteArray, name);
    Send(cManager::M_SET_CUE_LIST, CueList({5}));
    const QStringList before = QDir(cFileLocations::ScenesDirectory()).entryList(QDir::Files);

    Send(UWORD(method), name);

    QCOMPARE(mScreen->Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(QDir(cFileLocations::ScenesDirectory()).entryList(QDir::Files), before);
    QVERIFY(!QFile::exists(QDir(cFileLocations::ScenesDirectory()).filePath("../outside.cue")));
    QVERIFY(mManager->GetLoadedCueListName().isEmpty());
    QCOMPARE(mTraces->CountErrors("Cue list name refused"), 1);
}

void tst_SceneManagerIntermediate::shortCueListIsRefused()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5}));
    Send(cManager::M_SET_CUE_LIST, CueList({6}).left(999));

    QCOMPARE(mScreen->Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(mManager->GetWorkingCueList()[0], UWORD(5));
    QCOMPARE(FileBytes("Cuelist.dat"), QByteArray::fromHex("010500"));
}

void tst_SceneManagerIntermediate::failedSaveKeepsNameAndDirtyFlag()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5}));
    Send(cManager::M_SAVE_CUE_LIST, Name("Show A"));
    Send(cManager::M_SET_CUE_LIST, CueList({6}));
    // A folder where the file should go: the new file cannot be renamed into place.
    QVERIFY(QDir(cFileLocations::ScenesDirectory()).mkdir("Show B.cue"));

    Send(cManager::M_SAVE_CUE_LIST, Name("Show B"));

    QCOMPARE(mManager->GetLoadedCueListName(), QString("Show A"));
    QVERIFY(mManager->IsCueListDirty());
    QCOMPARE(mManager->GetCueFileNames(), QStringList{"Show A"});
    QVERIFY(!mTraces->Errors().filter("Could not").isEmpty());
    QCOMPARE(FileBytes("Show A.cue"), QByteArray::fromHex("010500"));
}

void tst_SceneManagerIntermediate::failedLoadKeepsTheWorkingListNameAndDirtyFlag()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5}));
    Send(cManager::M_SAVE_CUE_LIST, Name("Show A"));
    Send(cManager::M_SET_CUE_LIST, CueList({6}));
    Send(cManager::M_SAVE_CUE_LIST, Name("Show B"));
    Send(cManager::M_SET_CUE_LIST, CueList({7}));
    // A folder in place of the working file: the loaded list cannot be renamed onto it.
    const QDir scenes(cFileLocations::ScenesDirectory());
    QVERIFY(QFile::remove(scenes.filePath("Cuelist.dat")));
    QVERIFY(scenes.mkdir("Cuelist.dat"));
    QVERIFY(scenes.mkdir("Cuelist.dat/keep"));

    Send(cManager::M_LOAD_CUE_LIST, Name("Show A"));

    QCOMPARE(mManager->GetWorkingCueList()[0], UWORD(7));
    QCOMPARE(mManager->GetLoadedCueListName(), QString("Show B"));
    QVERIFY(mManager->IsCueListDirty());
    QVERIFY(!mTraces->Errors().filter("Could not").isEmpty());
}

void tst_SceneManagerIntermediate::indexesAnnounceOnlyChanges()
{
    mManager->SetCurrentAndGoSceneIndex(0, 0, false);
    mManager->SetCurrentAndGoSceneIndex(0, 0, true);
    mManager->SetGoSceneIndex(600, false);
    mRouter->DeliverPending();

    QCOMPARE(mListener->Received(cManager::P_INDEXES),
             (QVector<QByteArray>{Indexes(0, 0, 0, 0), Indexes(0, 0, 600, 0xFFFF)}));
}

void tst_SceneManagerIntermediate::stateSurvivesARestart()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5}));
    Send(cManager::M_SAVE_CUE_LIST, Name("Show A"));
    Send(cManager::M_SET_CUE_LIST, CueList({6}));
    Send(cManager::M_SET_CURRENT_AND_GO_INDEX, Indexes(3, 4, 0, 0).left(4));

    mManager.reset();
    mStorage.reset();
    Create();

    QCOMPARE(mManager->GetCurrentSceneIndex(), UWORD(3));
    QCOMPARE(mManager->GetGoSceneIndex(), UWORD(4));
    QCOMPARE(mManager->GetLoadedCueListName(), QString("Show A"));
    QVERIFY(mManager->IsCueListDirty());
    QCOMPARE(mManager->GetWorkingCueList()[0], UWORD(6));
    QCOMPARE(mManager->GetCueFileNames(), QStringList{"Show A"});
}

void tst_SceneManagerIntermediate::deletingTheLoadedListClearsItsName()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5}));
    Send(cManager::M_SAVE_CUE_LIST, Name("Show A"));
    Send(cManager::M_SAVE_CUE_LIST, Name("Show B"));
    Send(cManager::M_DELETE_CUE_LIST, Name("Show A"));
    QCOMPARE(mManager->GetLoadedCueListName(), QString("Show B"));

    Send(cManager::M_DELETE_CUE_LIST, Name("Show B"));
    QVERIFY(mManager->GetLoadedCueListName().isEmpty());
    QVERIFY(mManager->GetCueFileNames().isEmpty());
    QVERIFY(FileBytes("Show B.cue").isEmpty());
}

void tst_SceneManagerIntermediate::linksTheKeysAndPreferences()
{
    const QStringList links = mBuilder->Links();
    QVERIFY(links.contains(
        Describe("Preferences Manager", 0x100A, "Scene Manager Intermediate", 0x1023, true, false, false)));
    QVERIFY(links.contains(
        Describe("Surface Scene Select", 0x1005, "Scene Manager Intermediate", 0x1014, false, true, false)));
    QVERIFY(links.contains(
        Describe("Scene Manager Intermediate", 0x1022, "Surface Scene Select", 0x1007, true, false, false)));
}

void tst_SceneManagerIntermediate::sceneChangesNeedTheirPermission_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("announcement");
    QTest::newRow("paste") << int(cManager::M_PASTE) << int(cManager::P_SCENE_PASTED);
    QTest::newRow("delete") << int(cManager::M_DELETE) << int(cManager::P_SCENE_DELETED);
    QTest::newRow("recall current settings") << int(cManager::M_RECALL_CURRENT_SETTINGS) << 0;
}

void tst_SceneManagerIntermediate::sceneChangesNeedTheirPermission()
{
    QFETCH(int, method);
    QFETCH(int, announcement);
    if (announcement)
    {
        mListener->Subscribe(*mManager, UWORD(announcement), false);
        mRouter->DeliverPending();
        // Without a user identification nothing is locked.
        Send(UWORD(method), QByteArray::fromHex("0003"));
        QCOMPARE(mListener->Received(UWORD(announcement)).size(), 1);
    }

    cLockedUsers users;
    mManager->SetUserIdentification(&users);
    Send(UWORD(method), QByteArray::fromHex("0003"));

    QCOMPARE(users.mBlocked, 1);
    if (announcement)
    {
        QCOMPARE(mListener->Received(UWORD(announcement)).size(), 1);
    }
    mManager->SetUserIdentification(nullptr);
}

void tst_SceneManagerIntermediate::autoUpdatePreferenceDrivesTheAutoLED()
{
    mListener->Subscribe(*mManager, cManager::P_AUTO_UPDATE_STATE, true);
    mRouter->DeliverPending();

    Send(cManager::P_AUTO_UPDATE_PREFERENCE, QByteArray(1, 1));
    Send(cManager::P_AUTO_UPDATE_PREFERENCE, QByteArray(1, 1));
    Send(cManager::P_AUTO_UPDATE_PREFERENCE, QByteArray(1, 0));

    QCOMPARE(mListener->Received(cManager::P_AUTO_UPDATE_STATE),
             (QVector<QByteArray>{QByteArray(1, 0), QByteArray(1, 1), QByteArray(1, 0)}));
}

void tst_SceneManagerIntermediate::updateSwitchIsHeldWhileAConfirmationIsOpen()
{
    mListener->Subscribe(*mManager, cManager::P_UPDATE_SWITCH, false);
    mRouter->DeliverPending();

    Send(cManager::P_UPDATE_SWITCH, QByteArray(1, 1));
    Send(cManager::P_CONFIRMATION_OPEN, QByteArray(1, 1));
    Send(cManager::P_UPDATE_SWITCH, QByteArray(1, 2));
    Send(cManager::P_CONFIRMATION_OPEN, QByteArray(1, 0));
    Send(cManager::P_UPDATE_SWITCH, QByteArray(1, 0));

    QCOMPARE(mListener->Received(cManager::P_UPDATE_SWITCH), (QVector<QByteArray>{QByteArray(1, 1), QByteArray(1, 0)}));
}

void tst_SceneManagerIntermediate::embeddedRecallMovesTheCurrentScene()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5, 7, 9}));
    Send(cManager::P_CUE_LIST_SELECTED, QByteArray(1, 1));
    Send(cManager::M_SET_CURRENT_INDEX, QByteArray::fromHex("0001"));

    mManager->LastRecalledEmbeddedSceneNumberChanged(SURFACE_SCENE_DATA, 9);
    QCOMPARE(mManager->GetCurrentSceneIndex(), UWORD(1));

    Send(cManager::P_MOVE_CURRENT_WITH_EMBEDDED_PREFERENCE, QByteArray(1, 1));
    mManager->LastRecalledEmbeddedSceneNumberChanged(RERIDODO_SCENE_DATA, 9);
    QCOMPARE(mManager->GetCurrentSceneIndex(), UWORD(1));
    mManager->LastRecalledEmbeddedSceneNumberChanged(SURFACE_SCENE_DATA, 9);
    QCOMPARE(mManager->GetCurrentSceneIndex(), UWORD(2));
    mManager->LastRecalledEmbeddedSceneNumberChanged(SURFACE_SCENE_DATA, 8);
    QCOMPARE(mManager->GetCurrentSceneIndex(), UWORD(0xFFFF));
}

void tst_SceneManagerIntermediate::storeOutsideTheRoleIsBlocked()
{
    cSurfaceRoleManager roles(nullptr, *mStorage);
    cTVNetMessage profile(5);
    profile.SetDataBufferUWORD(10, 0);
    profile.SetDataBufferUWORD(20, 2);
    profile.SetDataBufferUBYTE(0, 4);
    QVERIFY(roles.SetCurrentRoleProfile(profile));
    cPreferencesManager preferences(nullptr);
    cMessageRecorder blocked("Test Blocked Listener");
    blocked.Subscribe(preferences, cPreferencesManager::P_CONTROL_BLOCKED, false);
    mRouter->DeliverPending();
    mManager->SetRoleManager(&roles);
    mManager->SetPreferencesManager(&preferences);

    Send(cManager::M_STORE_SCENE, QByteArray::fromHex("ffff"));
    Send(cManager::M_STORE_SCENE, QByteArray::fromHex("0003"));
    QCOMPARE(blocked.Received(cPreferencesManager::P_CONTROL_BLOCKED), QVector<QByteArray>{QByteArray()});

    // Without the permission nothing is stored and nothing reported.
    cLockedUsers users;
    mManager->SetUserIdentification(&users);
    Send(cManager::M_STORE_SCENE, QByteArray::fromHex("0003"));
    QCOMPARE(blocked.Received(cPreferencesManager::P_CONTROL_BLOCKED).size(), 1);

    mManager->SetUserIdentification(nullptr);
    mManager->SetRoleManager(nullptr);
    mManager->SetPreferencesManager(nullptr);
}

void tst_SceneManagerIntermediate::newScreenIsAskedToFetchTheCueFileList()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5}));
    Send(cManager::M_SAVE_CUE_LIST, Name("b list"));
    Send(cManager::M_SAVE_CUE_LIST, Name("A list"));
    mManager.reset();
    mStorage.reset();
    Create();

    mScreen->Subscribe(*mManager, cManager::P_CUE_FILE_LIST_SYNC_REQUEST, true);
    mRouter->DeliverPending();
    QCOMPARE(mScreen->Received(cManager::P_CUE_FILE_LIST_SYNC_REQUEST), QVector<QByteArray>{QByteArray()});

    Send(cManager::M_SYNC_CUE_FILE_LIST, QByteArray());
    // Sorted by name without regard to case.
    QCOMPARE(mScreen->Received(cManager::P_CUE_FILE_NAME),
             (QVector<QByteArray>{NameField("A list"), NameField("b list")}));
}

void tst_SceneManagerIntermediate::bindingAsMasterSendsTheWorkingListThenEveryNamedList()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5, 7}));
    Send(cManager::M_SAVE_CUE_LIST, Name("b list"));
    Send(cManager::M_SET_CUE_LIST, CueList({9}));
    Send(cManager::M_SAVE_CUE_LIST, Name("A list"));
    Send(cManager::M_SET_CUE_LIST, CueList({4}));
    mManager.reset();
    mStorage.reset();
    Create();

    Bind(true);
    QVERIFY(mManager->IsRemoteFound());
    QVERIFY(mBuilder->Links().contains(
        Describe("Test Remote Scene Manager", 0x100F, "Scene Manager Intermediate", 0x100F, false, true, false)));
    QVERIFY(mManager->IsSyncRunning());
    // One transfer at a time: the next goes out when the last is answered.
    QCOMPARE(RemoteRequests(), QStringList{"0x111 Cuelist.dat"});
    Answer(M_REPLY_OK);
    Answer(M_REPLY_OK);
    Answer(M_REPLY_OK);

    QCOMPARE(RemoteRequests(), (QStringList{"0x111 Cuelist.dat", "0x111 A list", "0x111 b list"}));
    const QVector<QByteArray> sent = mRemote->Received(cManager::M_SEND_CUE_LIST);
    QCOMPARE(sent[0], NameField("Cuelist.dat") + CueList({4}));
    QCOMPARE(sent[1], NameField("A list") + CueList({9}));
    QCOMPARE(sent[2], NameField("b list") + CueList({5, 7}));
    QVERIFY(!mManager->IsSyncRunning());
    QCOMPARE(mManager->GetNumberOfQueuedCueLists(), 0);
    // The file list is announced afresh when the queue runs empty.
    QCOMPARE(mListener->Received(cManager::P_CUE_FILE_NAME).size(), 4);
}

void tst_SceneManagerIntermediate::bindingAsNotMasterFetchesTheWorkingListBeforeTheNames()
{
    Bind(false);
    QCOMPARE(RemoteRequests(), (QStringList{"0x110 Cuelist.dat", "0x10c "}));
    QCOMPARE(mRemote->Received(cManager::M_FETCH_CUE_LIST), QVector<QByteArray>{NameField("Cuelist.dat")});

    // The remote's names queue behind the running fetch.
    Answer(cManager::P_CUE_FILE_NAME, NameField("Show X"));
    QCOMPARE(mManager->GetNumberOfQueuedCueLists(), 2);
    Answer(M_REPLY_OK, CueList({8, 6}));
    QCOMPARE(FileBytes("Cuelist.dat"), QByteArray::fromHex("0108000600"));
    QCOMPARE(mManager->GetWorkingCueList()[0], UWORD(8));
    QCOMPARE(RemoteRequests().last(), QString("0x110 Show X"));
    Answer(M_REPLY_OK, CueList({2}));

    QCOMPARE(FileBytes("Show X.cue"), QByteArray::fromHex("010200"));
    QCOMPARE(mManager->GetCueFileNames(), QStringList{"Show X"});
    // A list named by the remote's file list is not loaded.
    QCOMPARE(mManager->GetWorkingCueList()[0], UWORD(8));
    QVERIFY(!mManager->IsSyncRunning());
}

void tst_SceneManagerIntermediate::failedFetchStopsAndKeepsItsEntryForTheNextBinding()
{
    Bind(false);
    Answer(M_REPLY_FAIL);

    QVERIFY(!mManager->IsSyncRunning());
    QCOMPARE(mManager->GetNumberOfQueuedCueLists(), 1);
    QCOMPARE(mTraces->CountErrors("Sync of Cue List Cuelist.dat failed"), 1);

    mManager->SetRemoteSceneManagerIntermediate(QString(), false);
    QVERIFY(!mManager->IsRemoteFound());
    QCOMPARE(mManager->GetNumberOfQueuedCueLists(), 1);
    mRemote->mReceived.clear();
    Bind(false);
    QCOMPARE(RemoteRequests().first(), QString("0x110 Cuelist.dat"));
    QCOMPARE(mManager->GetNumberOfQueuedCueLists(), 2);
}

void tst_SceneManagerIntermediate::onlyTheBoundRemoteAnswersTheSynchronisation()
{
    Bind(true);
    QCOMPARE(RemoteRequests(), QStringList{"0x111 Cuelist.dat"});

    // A reply from another object is no answer of the remote.
    Send(M_REPLY_FAIL, QByteArray());
    QVERIFY(mManager->IsSyncRunning());
    QCOMPARE(mManager->GetNumberOfQueuedCueLists(), 1);

    Answer(M_REPLY_OK);
    QVERIFY(!mManager->IsSyncRunning());
    QCOMPARE(mManager->GetNumberOfQueuedCueLists(), 0);
}

void tst_SceneManagerIntermediate::shortSynchronisationMessagesAreRefused_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("send") << "send";
    QTest::newRow("fetch reply") << "fetch reply";
    QTest::newRow("status") << "status";
}

void tst_SceneManagerIntermediate::shortSynchronisationMessagesAreRefused()
{
    QFETCH(QString, what);
    Send(cManager::M_SET_CUE_LIST, CueList({5}));
    if (what == "send")
    {
        Send(cManager::M_SEND_CUE_LIST, (NameField("Cuelist.dat") + CueList({6})).left(1020));
        QCOMPARE(mScreen->Received(M_REPLY_FAIL).size(), 1);
        QCOMPARE(mTraces->CountErrors("Cue list send too short: 1020 bytes"), 1);
    }
    else if (what == "fetch reply")
    {
        Bind(false);
        Answer(M_REPLY_OK, CueList({6}).left(999));
        QVERIFY(!mManager->IsSyncRunning());
        QCOMPARE(mManager->GetNumberOfQueuedCueLists(), 1);
        QCOMPARE(mTraces->CountErrors("Cue list message too short: 999 bytes"), 1);
    }
    else
    {
        mListener->Subscribe(*mManager, cManager::P_CUE_FILE_DELETED, false);
        mRouter->DeliverPending();
        Send(cManager::M_SAVE_CUE_LIST, Name("Show A"));
        Send(cManager::P_CUE_FILE_STATUS, (QByteArray(1, 2) + NameField("Show A")).left(21));
        QCOMPARE(mTraces->CountErrors("Cue file status too short: 21 bytes"), 1);
        QVERIFY(mListener->Received(cManager::P_CUE_FILE_DELETED).isEmpty());
        // The whole message deletes the list.
        Send(cManager::P_CUE_FILE_STATUS, QByteArray(1, 2) + NameField("Show A"));
        QCOMPARE(mListener->Received(cManager::P_CUE_FILE_DELETED), QVector<QByteArray>{NameField("Show A")});
    }
    QCOMPARE(mManager->GetWorkingCueList()[0], UWORD(5));
    QCOMPARE(FileBytes("Cuelist.dat"), QByteArray::fromHex("010500"));
}

void tst_SceneManagerIntermediate::fetchOfAListIsServedFromItsFile_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("reply");
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("working list") << Name("Cuelist.dat") << int(M_REPLY_OK) << CueList({3});
    QTest::newRow("named list") << Name("Show A") << int(M_REPLY_OK) << CueList({5, 7});
    QTest::newRow("unknown list") << Name("Show B") << int(M_REPLY_FAIL) << QByteArray();
    QTest::newRow("name with a path") << Name("../Show A") << int(M_REPLY_FAIL) << QByteArray();
    QTest::newRow("names are exact") << Name("show a") << int(M_REPLY_FAIL) << QByteArray();
}

void tst_SceneManagerIntermediate::fetchOfAListIsServedFromItsFile()
{
    QFETCH(QByteArray, name);
    QFETCH(int, reply);
    QFETCH(QByteArray, list);
    Send(cManager::M_SET_CUE_LIST, CueList({5, 7}));
    Send(cManager::M_SAVE_CUE_LIST, Name("Show A"));
    Send(cManager::M_SET_CUE_LIST, CueList({3}));

    Send(cManager::M_FETCH_CUE_LIST, name);

    QCOMPARE(mScreen->Received(UWORD(reply)), QVector<QByteArray>{list});
}

void tst_SceneManagerIntermediate::receivedNamedListBecomesTheWorkingList()
{
    Send(cManager::M_SEND_CUE_LIST, NameField("Show B") + CueList({11, 12}));

    QCOMPARE(mScreen->Received(M_REPLY_OK), QVector<QByteArray>{QByteArray()});
    QCOMPARE(FileBytes("Show B.cue"), QByteArray::fromHex("010b000c00"));
    QCOMPARE(FileBytes("Cuelist.dat"), QByteArray::fromHex("010b000c00"));
    QCOMPARE(mManager->GetLoadedCueListName(), QString("Show B"));
    QCOMPARE(mManager->GetCueFileNames(), QStringList{"Show B"});

    // The working list is written and taken without loading anything.
    Send(cManager::M_SEND_CUE_LIST, NameField("Cuelist.dat") + CueList({13}));
    QCOMPARE(mManager->GetWorkingCueList()[0], UWORD(13));
    QCOMPARE(mManager->GetLoadedCueListName(), QString("Show B"));
}

void tst_SceneManagerIntermediate::sendThatCannotBeWrittenIsAnsweredAsFailed()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5}));
    QVERIFY(QDir(cFileLocations::ScenesDirectory()).mkdir("Show C.cue"));

    Send(cManager::M_SEND_CUE_LIST, NameField("Show C") + CueList({6}));

    QCOMPARE(mScreen->Received(M_REPLY_FAIL).size(), 1);
    QVERIFY(mScreen->Received(M_REPLY_OK).isEmpty());
    QCOMPARE(mManager->GetWorkingCueList()[0], UWORD(5));
    QVERIFY(mManager->GetLoadedCueListName().isEmpty());
}

void tst_SceneManagerIntermediate::localChangesAreAnnouncedWithoutARemote()
{
    mListener->Subscribe(*mManager, cManager::P_CUE_FILE_STATUS, false);
    mRouter->DeliverPending();

    Send(cManager::M_SET_CUE_LIST, CueList({5}));
    Send(cManager::M_SAVE_CUE_LIST, Name("Show A"));
    Send(cManager::M_SAVE_CUE_LIST, Name("Show A"));
    Send(cManager::M_LOAD_CUE_LIST, Name("Show A"));
    Send(cManager::M_DELETE_CUE_LIST, Name("Show A"));

    QCOMPARE(mListener->Received(cManager::P_CUE_FILE_STATUS),
             (QVector<QByteArray>{QByteArray(1, 1) + NameField("Cuelist.dat"), QByteArray(1, 0) + NameField("Show A"),
                                  QByteArray(1, 1) + NameField("Show A"), QByteArray(1, 3) + NameField("Show A"),
                                  QByteArray(1, 2) + NameField("Show A")}));

    // Bound, added and changed lists travel as files instead.
    Bind(true);
    Answer(M_REPLY_OK);
    mListener->mReceived.clear();
    Send(cManager::M_SAVE_CUE_LIST, Name("Show D"));
    QCOMPARE(RemoteRequests().last(), QString("0x111 Show D"));
    QVERIFY(mListener->Received(cManager::P_CUE_FILE_STATUS).isEmpty());
}

void tst_SceneManagerIntermediate::remoteStatusChangesAreRepeatedHere()
{
    Send(cManager::M_SET_CUE_LIST, CueList({5}));
    Send(cManager::M_SAVE_CUE_LIST, Name("Show A"));
    Send(cManager::M_SET_CUE_LIST, CueList({6}));
    Bind(true);
    Answer(M_REPLY_OK);
    Answer(M_REPLY_OK);
    QVERIFY(!mManager->IsSyncRunning());

    // Loaded there: loaded here.
    Answer(cManager::P_CUE_FILE_STATUS, QByteArray(1, 3) + NameField("Show A"));
    QCOMPARE(mManager->GetWorkingCueList()[0], UWORD(5));

    // Changed there while idle: fetched, then loaded.
    Answer(cManager::P_CUE_FILE_STATUS, QByteArray(1, 1) + NameField("Show E"));
    QCOMPARE(RemoteRequests().last(), QString("0x110 Show E"));
    Answer(M_REPLY_OK, CueList({21}));
    QCOMPARE(FileBytes("Show E.cue"), QByteArray::fromHex("011500"));
    QCOMPARE(mManager->GetLoadedCueListName(), QString("Show E"));
    QCOMPARE(mManager->GetWorkingCueList()[0], UWORD(21));

    // The working list changed there: fetched, nothing loaded.
    Answer(cManager::P_CUE_FILE_STATUS, QByteArray(1, 1) + NameField("Cuelist.dat"));
    Answer(M_REPLY_OK, CueList({22}));
    QCOMPARE(mManager->GetWorkingCueList()[0], UWORD(22));
    QCOMPARE(mManager->GetLoadedCueListName(), QString("Show E"));

    // Deleted there: deleted here.
    Answer(cManager::P_CUE_FILE_STATUS, QByteArray(1, 2) + NameField("Show A"));
    QVERIFY(!QFile::exists(QDir(cFileLocations::ScenesDirectory()).filePath("Show A.cue")));
    QVERIFY(!mManager->GetCueFileNames().contains("Show A"));
}

void tst_SceneManagerIntermediate::remoteNamesThatCannotBeFilesAreRefused()
{
    Bind(false);
    Answer(M_REPLY_OK, CueList({1}));
    const int requests = mRemote->mReceived.size();

    Answer(cManager::P_CUE_FILE_NAME, Name("../../escape"));
    Answer(cManager::P_CUE_FILE_STATUS, QByteArray(1, 1) + NameField("a/b"));
    Answer(cManager::P_CUE_FILE_STATUS, QByteArray(1, 3) + NameField(".hidden"));

    QCOMPARE(mTraces->CountErrors("Cue list name refused"), 3);
    QCOMPARE(mRemote->mReceived.size(), requests);
    QCOMPARE(mManager->GetNumberOfQueuedCueLists(), 0);
}

CZ_TEST_GUILESS_MAIN(tst_SceneManagerIntermediate)
#include "tst_SceneManagerIntermediate.moc"
