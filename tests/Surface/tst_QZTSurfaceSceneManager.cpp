#include "Surface/Core/QZTSurfaceSceneManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/OptionCardDriverBase.h"
#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "QZTCommon/Surface/SurfaceScene.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceSceneRoot.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemMethods.h"

#include "RecordingBuilder.h"
#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace
{
using cFilter = cSurfaceSceneSafesOrRecallFilter;
using S = cQZTSurfaceSceneManager;

constexpr UWORD CONTROL_BLOCKED = 0x1016;
constexpr int SYSTEM_OBJECTS = 683;
constexpr const char* LEFT_BANK = "Channel Left Bank Switcher";

// Answers a capture or an update with its state and keeps what a recall sends.
class cSceneItem : public cNetObject
{
public:
    cSceneItem(const char* name, UBYTE state) : cNetObject(name, 1), mState(state) {}
    ~cSceneItem() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        switch (message.mMethod)
        {
        case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
            ++mUpdates;
            [[fallthrough]];
        case M_ALL_GET_CURRENT_STORE:
        {
            cTVNetMessage reply(1);
            reply.SetDataBufferUBYTE(mState, 0);
            reply.mConnectionId = message.mConnectionId;
            reply.mDestination = message.mSource;
            reply.mSource = GetHandle();
            reply.mMethod = M_REPLY_OK;
            gRegistryRouter->PostLocalMessage(reply);
            return;
        }
        case M_ALL_SET_CURRENT_STORE:
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
            if (message.GetLength() == 1)
            {
                mState = message.GetDataBufferUBYTE(0);
                mSets.push_back(message.mMethod);
            }
            return;
        default:
            cNetObject::EntrypointMessage(message);
            return;
        }
    }

    UBYTE mState;
    int mUpdates = 0;
    std::vector<UWORD> mSets;
};

// The rack's scene manager as far as the surface asks it: RTA-safe requests
// are kept and answered by the test.
class cRackSceneManager : public cMessageRecorder
{
public:
    cRackSceneManager() : cMessageRecorder(S::RACK_SCENE_MANAGER_NAME) {}

    void Answer(const cNetObject& asker, UBYTE safe) { Send(asker, S::RTA_SAFE, QByteArray(1, char(safe))); }
};

class cCard : public cOptionCardDriverBase
{
public:
    explicit cCard(cNetObject* object) : mObject(object) {}
    cNetObject* GetNetObject() const override { return mObject; }

private:
    cNetObject* mObject;
};

struct sRecallFilterCall
{
    cFilter mFilter;
    UBYTE mRole;
    bool mRTASafe;
};

// The surface root as the scene manager sees it; it keeps every call.
class cTestSurfaceRoot : public cSurfaceSceneRoot
{
public:
    void SetRecallFiltersAndRoleID(cFilter& filter, UBYTE role, bool rtaSafe) override
    {
        mRecallFilters.push_back({filter, role, rtaSafe});
    }
    void SetUpdateFilters(cFilter& filter) override { mUpdateFilters.push_back(filter); }
    void SetScenePreviewMode(bool preview) override { mPreviewModes.push_back(preview); }
    void SceneRecalled() override { ++mScenesRecalled; }
    cPortBPlusManager* GetPortBPlusManager() const override { return mPorts; }
    cSurfaceRoleManager* GetRoleManager() const override { return mRoles; }
    cPreferencesManager* GetPreferencesManager() const override { return mPreferences; }

    std::vector<sRecallFilterCall> mRecallFilters;
    std::vector<cFilter> mUpdateFilters;
    std::vector<bool> mPreviewModes;
    int mScenesRecalled = 0;
    cPortBPlusManager* mPorts = nullptr;
    cSurfaceRoleManager* mRoles = nullptr;
    cPreferencesManager* mPreferences = nullptr;
};
} // namespace

// The surface's scene manager against objects on the router, with its scenes
// in a temporary data tree and the deliveries driven by the test.
class tst_QZTSurfaceSceneManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void storeQueuesCardsThenTheSystemObjects_data();
    void storeQueuesCardsThenTheSystemObjects();
    void recallWaitsForTheRacksRTASafeAnswer_data();
    void recallWaitsForTheRacksRTASafeAnswer();
    void recallOfAnotherRoleIsRefused();
    void recallWithoutTheRackSceneManagerDoesNotWait();
    void endedConnectionEndsTheWait();
    void copiedFiltersReportProgressAndMarkTheirScenes();
    void storeDropsOtherUnitsBackupsButNotTheRequesters();
    void undoStoreOutsideTheRolesRangeIsBlocked();
    void undoStorePutsBackThePreviousContentOnce();
    void droppedBackupOfAnotherRoleIsKept();
    void undoRecallRestoresTheStateBeforeTheRecall();
    void recallFromTheRackIsPassedOnAndReported();
    void pasteCopiesTheScene();
    void manualUpdateQueuesWhatTheFilterSelects();
    void manualUpdateWithoutScenesWithDataEndsAtOnce();
    void leavingPreview_data();
    void leavingPreview();
    void previewEndsWithTheConnectionThatStartedIt();
    void downloadsOfStoredScenesAndCurrentSettings();
    void headerEditsAreRefused();
    void malformedRequestsAreDropped_data();
    void malformedRequestsAreDropped();

private:
    static constexpr long long IMAGE_SIZE = 1 << 16;

    void Deliver() { mRouter->DeliverPending(); }
    void Send(UWORD method, const QByteArray& data)
    {
        mClient->Send(*mManager, method, data);
        Deliver();
    }
    void Store(UWORD scene, UBYTE role = 0) { Send(cSceneManager::STORE_SCENE, Word(scene) + char(role)); }
    void ConnectToRack();
    std::unique_ptr<cSurfaceScene> LoadScene(UWORD scene);
    QStringList RecordNames(const cSurfaceScene& scene) const;
    cSceneItem& Item(const char* name) { return *mObjects.at(name); }

    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    cRecordingBuilder* mBuilder = nullptr;
    std::unique_ptr<cNonVolatileStorageManager> mImage;
    std::unique_ptr<cQZTSceneStorageManager> mStorage;
    std::unique_ptr<cSurfaceRoleManager> mRoles;
    std::unique_ptr<cTestSurfaceRoot> mSurface;
    std::unique_ptr<S> mManager;
    std::unique_ptr<cMessageRecorder> mClient;
    std::unique_ptr<cRackSceneManager> mRack;
    // Every object of the surface's table, answering with its state.
    std::map<QByteArray, std::unique_ptr<cSceneItem>> mObjects;
};

void tst_QZTSurfaceSceneManager::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mRoot->isValid());
    cFileLocations::SetDataRoot(mRoot->path());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    mImage = std::make_unique<cNonVolatileStorageManager>(mRoot->filePath("sram.bin"), IMAGE_SIZE, false, false);
    mStorage = std::make_unique<cQZTSceneStorageManager>(cQZTSceneStorageManager::SURFACE_SCENES);
    mRoles = std::make_unique<cSurfaceRoleManager>(nullptr, *mImage);
    mSurface = std::make_unique<cTestSurfaceRoot>();
    mSurface->mRoles = mRoles.get();
    mManager = std::make_unique<S>("Surface Scene Manager", mSurface.get(), mStorage.get());
    mClient = std::make_unique<cMessageRecorder>("Scene Client");
    char name[cSceneData::MAX_NAME_LENGTH + 1];
    for (const S::sSystemObjectRow& row : S::mSystemObjects)
    {
        for (int number = 1; number <= row.mCount; ++number)
        {
            std::snprintf(name, sizeof(name), row.mFormat, number);
            mObjects[name] = std::make_unique<cSceneItem>(name, 0);
        }
    }
    Item(LEFT_BANK).mState = 0x21;
}

void tst_QZTSurfaceSceneManager::cleanup()
{
    mRack.reset();
    mObjects.clear();
    mClient.reset();
    mManager.reset();
    mSurface.reset();
    mRoles.reset();
    mStorage.reset();
    mImage.reset();
    delete gSystemBusyStatusNode;
    gSystemBusyStatusNode = nullptr;
    cDiscovery::DeleteInstance();
    mRouter.reset();
    mBuilder = nullptr;
    mTraces.reset();
    cFileLocations::SetDataRoot(QString());
    mRoot.reset();
}

void tst_QZTSurfaceSceneManager::ConnectToRack()
{
    mRack = std::make_unique<cRackSceneManager>();
    mManager->CreateAssignments();
    Deliver();
}

std::unique_ptr<cSurfaceScene> tst_QZTSurfaceSceneManager::LoadScene(UWORD scene)
{
    auto contents = std::make_unique<cSurfaceScene>();
    mStorage->LoadScene(scene, *contents);
    return contents;
}

QStringList tst_QZTSurfaceSceneManager::RecordNames(const cSurfaceScene& scene) const
{
    QStringList names;
    cSceneData::sRecord record;
    for (ULONG position = 0; scene.GetData().GetRecord(position, record); position = record.mNext)
    {
        names += QString(record.mName);
    }
    return names;
}

void tst_QZTSurfaceSceneManager::storeQueuesCardsThenTheSystemObjects_data()
{
    QTest::addColumn<bool>("cards");
    QTest::newRow("no cards: the 683 system objects") << false;
    QTest::newRow("a card in each slot: 685, the cards first") << true;
}

void tst_QZTSurfaceSceneManager::storeQueuesCardsThenTheSystemObjects()
{
    QFETCH(bool, cards);
    cSceneItem& bank = Item(LEFT_BANK);
    cSceneItem card4("Surface Option Card, Slot 4", 0x44);
    cSceneItem card5("Surface Option Card, Slot 5", 0x55);
    cPortBPlusManager ports(nullptr, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Surface Port B Plus Manager", nullptr, nullptr);
    if (cards)
    {
        ports.SetOptionCardDriver(0, std::make_unique<cCard>(&card4));
        ports.SetOptionCardDriver(1, std::make_unique<cCard>(&card5));
    }
    mSurface->mPorts = &ports;

    Store(7);

    QStringList stored = RecordNames(*LoadScene(7));
    if (cards)
    {
        QCOMPARE(stored.mid(0, 2), QStringList({"Surface Option Card, Slot 4", "Surface Option Card, Slot 5"}));
        stored = stored.mid(2);
    }
    QCOMPARE(stored.size(), SYSTEM_OBJECTS);
    QCOMPARE(stored.first(), QString(LEFT_BANK));
    QCOMPARE(stored.last(), QString("Surface RTA Control"));
    QCOMPARE(stored.filter("Surface Port B QSnake Analogue Input, Slot 5 Number 01").size(), 1);
    QCOMPARE(stored.removeDuplicates(), 0);
    QCOMPARE(mTraces->Errors(), QStringList());
    QCOMPARE(mClient->Received(M_REPLY_OK).size(), 1);
    mSurface->mPorts = nullptr;
}

void tst_QZTSurfaceSceneManager::recallWaitsForTheRacksRTASafeAnswer_data()
{
    QTest::addColumn<UBYTE>("answer");
    QTest::addColumn<bool>("rtaSafe");
    QTest::newRow("safe") << UBYTE(1) << true;
    QTest::newRow("not safe") << UBYTE(0) << false;
}

void tst_QZTSurfaceSceneManager::recallWaitsForTheRacksRTASafeAnswer()
{
    QFETCH(UBYTE, answer);
    QFETCH(bool, rtaSafe);
    cSceneItem& bank = Item(LEFT_BANK);
    ConnectToRack();
    Store(3);
    bank.mState = 0;

    Send(S::SURFACE_RECALL_ROLE_0, Word(3));

    QCOMPARE(mRack->Received(S::RTA_SAFE), QVector<QByteArray>{Word(3)});
    QCOMPARE(mManager->GetState(), cSceneManager::STATE_WAITING_TO_RECALL);
    QVERIFY(mSurface->mRecallFilters.empty());
    QCOMPARE(int(bank.mState), 0);

    mRack->Answer(*mManager, answer);
    Deliver();

    QCOMPARE(int(mSurface->mRecallFilters.size()), 1);
    QCOMPARE(int(mSurface->mRecallFilters[0].mRole), 0);
    QCOMPARE(mSurface->mRecallFilters[0].mRTASafe, rtaSafe);
    QCOMPARE(int(bank.mState), 0x21);
    QCOMPARE(mSurface->mScenesRecalled, 1);
    QCOMPARE(mManager->GetState(), cSceneManager::STATE_IDLE);
    QCOMPARE(int(mManager->GetLastRecalledSceneNumber()), 3);
    QCOMPARE(mRack->Received(S::RTA_SAFE).size(), 1);
    QCOMPARE(mTraces->Histories().filter("Surface Scene Recall: 4").size(), 1);
}

void tst_QZTSurfaceSceneManager::recallOfAnotherRoleIsRefused()
{
    cSceneItem& bank = Item(LEFT_BANK);
    ConnectToRack();
    Store(3);
    QVERIFY(mRoles->SetCurrentRoleID(1));

    Send(S::SURFACE_RECALL_ROLE_0 + 2, Word(3));
    QVERIFY(mRack->Received(S::RTA_SAFE).isEmpty());
    QCOMPARE(mManager->GetState(), cSceneManager::STATE_IDLE);

    // The role in use may recall.
    Send(S::SURFACE_RECALL_ROLE_0 + 1, Word(3));
    QCOMPARE(mRack->Received(S::RTA_SAFE), QVector<QByteArray>{Word(3)});
    mRack->Answer(*mManager, 0);
    Deliver();
    QCOMPARE(int(mSurface->mRecallFilters.size()), 1);
    QCOMPARE(int(mSurface->mRecallFilters[0].mRole), 1);
}

// Nothing answers for a rack scene manager that was never found: the recall
// goes on at once, not RTA-safe, and so does the next one.
void tst_QZTSurfaceSceneManager::recallWithoutTheRackSceneManagerDoesNotWait()
{
    cSceneItem& bank = Item(LEFT_BANK);
    mManager->CreateAssignments();
    Deliver();
    Store(3);

    for (int recall = 1; recall <= 2; ++recall)
    {
        bank.mState = 0;
        Send(S::SURFACE_RECALL_ROLE_0, Word(3));
        QCOMPARE(mManager->GetState(), cSceneManager::STATE_IDLE);
        QCOMPARE(int(mSurface->mRecallFilters.size()), recall);
        QVERIFY(!mSurface->mRecallFilters.back().mRTASafe);
        QCOMPARE(int(bank.mState), 0x21);
    }
    QCOMPARE(mBuilder->Links().filter(" -> ReridOdo Scene Manager 0x102").size(), 5);
    QCOMPARE(mBuilder->Links().first(),
             Describe("Surface Scene Manager", 0x1022, "ReridOdo Scene Manager", 0x1022, false, true, false));
}

void tst_QZTSurfaceSceneManager::endedConnectionEndsTheWait()
{
    cSceneItem& bank = Item(LEFT_BANK);
    ConnectToRack();
    Store(3);
    bank.mState = 0;
    Send(S::SURFACE_RECALL_ROLE_0, Word(3));
    QCOMPARE(mManager->GetState(), cSceneManager::STATE_WAITING_TO_RECALL);

    mManager->ConnectionTerminated(0, false);
    Deliver();

    QCOMPARE(mManager->GetState(), cSceneManager::STATE_IDLE);
    QCOMPARE(int(mSurface->mRecallFilters.size()), 1);
    QVERIFY(!mSurface->mRecallFilters[0].mRTASafe);
    QCOMPARE(int(bank.mState), 0x21);
    // A late answer changes nothing.
    mRack->Answer(*mManager, 1);
    Deliver();
    QCOMPARE(mTraces->CountErrors("RTA safe answer without a recall waiting for it"), 1);
    QCOMPARE(int(mSurface->mRecallFilters.size()), 1);
}

void tst_QZTSurfaceSceneManager::copiedFiltersReportProgressAndMarkTheirScenes()
{
    cSceneItem& bank = Item(LEFT_BANK);
    for (UWORD scene : {3, 5, 6, 7})
    {
        Store(scene);
    }
    QByteArray flags(cFilter::NUMBER_OF_FLAGS, '\0');
    flags[cFilter::LED_BRIGHTNESS] = 1;
    Send(S::SET_RECALL_FILTERS, Word(3) + flags);
    QVERIFY(LoadScene(3)->GetHeader().mHasFilters);
    QVERIFY(!LoadScene(6)->GetHeader().mHasFilters);
    // Scene 6 becomes the working scene.
    Send(cSceneManager::REQUEST_OBJECT_STATUS, Word(6) + char(26) + QByteArray(LEFT_BANK));
    QCOMPARE(int(mManager->GetCurrentSceneNumber()), 6);
    for (UWORD parameter = cSceneManager::COPY_FILTER_STARTED; parameter <= cSceneManager::COPY_FILTER_COMPLETE;
         ++parameter)
    {
        mClient->Subscribe(*mManager, parameter, false);
    }
    Deliver();
    mClient->mReceived.clear();

    Send(S::COPY_RECALL_FILTERS, Word(3) + Word(3) + Word(5) + Word(6) + Word(7));

    QStringList reports;
    for (const cTVNetMessage& message : mClient->mReceived)
    {
        reports += QStringLiteral("%1 %2")
                       .arg(message.mMethod, 0, 16)
                       .arg(QString(
                           QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength()).toHex()));
    }
    QCOMPARE(reports, QStringList({"1019 ", "101a 55", "101a aa", "101a ff", "101b "}));
    for (UWORD scene : {5, 6, 7})
    {
        const std::unique_ptr<cSurfaceScene> copy = LoadScene(scene);
        QVERIFY(copy->GetHeader().mHasFilters);
        QVERIFY(copy->GetRecallFilter().GetFlag(cFilter::LED_BRIGHTNESS));
        QCOMPARE(RecordNames(*copy).size(), SYSTEM_OBJECTS);
    }
    // The working scene is read afresh when next used.
    QCOMPARE(int(mManager->GetCurrentSceneNumber()), int(cSceneManager::NO_SCENE));
    Send(S::GET_RECALL_FILTERS, Word(6));
    const QVector<QByteArray> replies = mClient->Received(M_REPLY_OK);
    QCOMPARE(replies.last(), flags);
}

void tst_QZTSurfaceSceneManager::storeDropsOtherUnitsBackupsButNotTheRequesters()
{
    cSceneItem& bank = Item(LEFT_BANK);
    cMessageRecorder otherSurface("Other Surface Scene Manager");
    mClient->Subscribe(*mManager, S::DROP_UNDO_BACKUP_ROLE_0 + 2, false);
    otherSurface.Subscribe(*mManager, S::DROP_UNDO_BACKUP_ROLE_0 + 2, false);
    Deliver();

    Store(7, 2);

    QCOMPARE(otherSurface.Received(S::DROP_UNDO_BACKUP_ROLE_0 + 2), QVector<QByteArray>{QByteArray()});
    QVERIFY(mClient->Received(S::DROP_UNDO_BACKUP_ROLE_0 + 2).isEmpty());
    Send(S::UNDO_BACKUP_INFORMATION, QByteArray());
    // Role 2, scene 7, a backup held, of a scene that had no data.
    QCOMPARE(mClient->Received(M_REPLY_OK).last(), QByteArray("\x02\x00\x07\x00\x01\x00", 6));
}

void tst_QZTSurfaceSceneManager::undoStoreOutsideTheRolesRangeIsBlocked()
{
    cSceneItem& bank = Item(LEFT_BANK);
    cPreferencesManager preferences(nullptr);
    mSurface->mPreferences = &preferences;
    cMessageRecorder screen("Touch Screen");
    screen.Subscribe(preferences, CONTROL_BLOCKED, false);
    Store(7);
    bank.mState = 0x22;
    Store(7, 2);
    screen.Send(*mRoles, cSurfaceRoleManager::PROFILE_PARAMETER, Word(10) + Word(20) + QByteArray(1, '\0'));
    Deliver();
    mClient->mReceived.clear();

    Send(S::UNDO_SCENE_STORE, Word(7) + char(2));

    QCOMPARE(screen.Received(CONTROL_BLOCKED), QVector<QByteArray>{QByteArray()});
    QCOMPARE(mClient->Received(M_REPLY_OK).size(), 1);
    const std::unique_ptr<cSurfaceScene> scene = LoadScene(7);
    cSceneData::sRecord record;
    QVERIFY(scene->GetData().GetRecord(0, record));
    QCOMPARE(int(record.mStatus[0]), 0x22);
    mSurface->mPreferences = nullptr;
}

void tst_QZTSurfaceSceneManager::undoStorePutsBackThePreviousContentOnce()
{
    cSceneItem& bank = Item(LEFT_BANK);
    cPreferencesManager preferences(nullptr);
    mSurface->mPreferences = &preferences;
    cMessageRecorder screen("Touch Screen");
    screen.Subscribe(preferences, CONTROL_BLOCKED, false);
    mClient->Subscribe(*mManager, S::UNDO_BACKUP_CLEARED, false);
    Store(4);
    Store(7);
    bank.mState = 0x22;
    Store(7, 1);

    Send(S::UNDO_SCENE_STORE, Word(7) + char(1));

    const std::unique_ptr<cSurfaceScene> scene = LoadScene(7);
    cSceneData::sRecord record;
    QVERIFY(scene->GetData().GetRecord(0, record));
    QCOMPARE(int(record.mStatus[0]), 0x21);
    QCOMPARE(mClient->Received(S::UNDO_BACKUP_CLEARED).size(), 1);
    QVERIFY(screen.Received(CONTROL_BLOCKED).isEmpty());

    // The backup is gone: a second undo restores nothing.
    Send(S::UNDO_SCENE_STORE, Word(7) + char(1));
    QCOMPARE(screen.Received(CONTROL_BLOCKED).size(), 1);
    mSurface->mPreferences = nullptr;
}

void tst_QZTSurfaceSceneManager::droppedBackupOfAnotherRoleIsKept()
{
    cSceneItem& bank = Item(LEFT_BANK);
    cMessageRecorder rack("Rack");
    Store(4, 1);
    mClient->Send(*mManager, S::UNDO_BACKUP_INFORMATION, QByteArray());
    Deliver();
    QCOMPARE(mClient->Received(M_REPLY_OK).last().left(3), QByteArray("\x01\x00\x04", 3));

    rack.Send(*mManager, S::DROP_UNDO_BACKUP_ROLE_0 + 2, QByteArray());
    Deliver();
    Send(S::UNDO_BACKUP_INFORMATION, QByteArray());
    QCOMPARE(mClient->Received(M_REPLY_OK).last().left(3), QByteArray("\x01\x00\x04", 3));

    rack.Send(*mManager, S::DROP_UNDO_BACKUP_ROLE_0 + 1, QByteArray());
    Deliver();
    Send(S::UNDO_BACKUP_INFORMATION, QByteArray());
    QCOMPARE(mClient->Received(M_REPLY_OK).last(), QByteArray("\xFF\xFF\xFF\x00\x00\x00", 6));
}

void tst_QZTSurfaceSceneManager::undoRecallRestoresTheStateBeforeTheRecall()
{
    cSceneItem& bank = Item(LEFT_BANK);
    Store(3);
    bank.mState = 0x55;
    Store(5);
    Send(S::SURFACE_RECALL_ROLE_0, Word(3));
    Send(S::SURFACE_RECALL_ROLE_0, Word(5));
    QCOMPARE(int(bank.mState), 0x55);
    QCOMPARE(int(mManager->GetUndoSceneNumber()), 3);
    mClient->Subscribe(*mManager, cSceneManager::LAST_RECALLED_ROLE_0, false);
    Deliver();

    Send(S::UNDO_SCENE_RECALL, QByteArray(1, 0));

    QCOMPARE(int(bank.mState), 0x21);
    QCOMPARE(int(mManager->GetLastRecalledSceneNumber()), 3);
    QCOMPARE(mClient->Received(cSceneManager::LAST_RECALLED_ROLE_0).last().left(2), Word(3));
    QVERIFY(mTraces->Histories().filter("Undo Scene Recall").size() == 1);
}

// A recall the rack passes on reaches this surface's subscribers as a recall
// of the editor; the surface's own recall parameters are not passed on.
void tst_QZTSurfaceSceneManager::recallFromTheRackIsPassedOnAndReported()
{
    cSceneItem& bank = Item(LEFT_BANK);
    Store(3);
    cMessageRecorder rack("Rack Scene Manager");
    mClient->Subscribe(*mManager, S::EDITOR_RECALLED_SCENE, false);
    mClient->Subscribe(*mManager, cSceneManager::RECALL_ROLE_0, false);
    Deliver();

    Send(S::SURFACE_RECALL_ROLE_0, Word(3));
    QVERIFY(mClient->Received(S::EDITOR_RECALLED_SCENE).isEmpty());

    rack.Send(*mManager, cSceneManager::RECALL_ROLE_0, Word(3));
    Deliver();
    QCOMPARE(mClient->Received(S::EDITOR_RECALLED_SCENE), QVector<QByteArray>{Word(3) + char(0)});
    QCOMPARE(mClient->Received(cSceneManager::RECALL_ROLE_0), QVector<QByteArray>{Word(3)});
    QCOMPARE(int(mSurface->mRecallFilters.size()), 2);
}

void tst_QZTSurfaceSceneManager::pasteCopiesTheScene()
{
    cSceneItem& bank = Item(LEFT_BANK);
    Store(3);
    mClient->Subscribe(*mManager, cSceneManager::SCENE_HEADER_CHANGED, false);
    Deliver();

    Send(S::COPY_SCENE, Word(3));
    Send(S::PASTE_SCENE, Word(8));

    QCOMPARE(RecordNames(*LoadScene(8)).size(), SYSTEM_OBJECTS);
    QCOMPARE(mClient->Received(cSceneManager::SCENE_HEADER_CHANGED), QVector<QByteArray>{Word(8)});
}

void tst_QZTSurfaceSceneManager::manualUpdateQueuesWhatTheFilterSelects()
{
    cSceneItem& bank = Item(LEFT_BANK);
    cSceneItem& softControls = Item("Surface Soft Controls");
    cSceneItem& nameColours = Item("MIDI Strip Name Colour Manager");
    cSceneItem& analogue3 = Item("Surface QSnake Analogue Input, Number 03");
    cSceneItem& analogue4 = Item("Surface QSnake Analogue Input, Number 04");
    cSceneItem& digital2 = Item("Surface QSnake Digital Input, Number 02");
    cSceneItem& digital3 = Item("Surface QSnake Digital Input, Number 03");
    cSceneItem& led = Item("LED Brightness");
    Store(3);
    Send(cSceneManager::SET_ABSOLUTE_UPDATE_MODE, QByteArray(1, 1));
    Send(cSceneManager::SET_MANUAL_UPDATE_SCOPE, QByteArray("\x01\x00", 2));
    analogue3.mState = 0x33;

    QByteArray flags(cFilter::NUMBER_OF_FLAGS, '\0');
    flags[cFilter::QSNAKE_PREAMPS_FIRST + 2] = 1;
    flags[cFilter::QSNAKE_PREAMPS_FIRST + 3] = 1;
    const QByteArray other(cReridOdoSceneSafesOrRecallFilter::GetOtherMessageLength(), '\0');
    Send(cSceneManager::APPLY_SCENE_UPDATE, Word(1) + Word(3) + flags + other);

    QCOMPARE(analogue3.mUpdates, 1);
    QCOMPARE(analogue4.mUpdates, 1);
    QCOMPARE(digital2.mUpdates, 1);
    QCOMPARE(softControls.mUpdates, 1);
    QCOMPARE(nameColours.mUpdates, 1);
    QCOMPARE(digital3.mUpdates, 0);
    QCOMPARE(led.mUpdates, 0);
    QCOMPARE(bank.mUpdates, 0);
    QCOMPARE(int(mSurface->mUpdateFilters.size()), 1);
    QVERIFY(mSurface->mUpdateFilters[0].GetFlag(cFilter::QSNAKE_PREAMPS_FIRST + 3));
    QCOMPARE(mManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    const std::unique_ptr<cSurfaceScene> updated = LoadScene(3);
    cSceneData::sRecord record;
    bool found = false;
    for (ULONG position = 0; updated->GetData().GetRecord(position, record); position = record.mNext)
    {
        if (QByteArray(record.mName) == "Surface QSnake Analogue Input, Number 03")
        {
            QCOMPARE(int(record.mStatus[0]), 0x33);
            found = true;
        }
    }
    QVERIFY(found);
}

void tst_QZTSurfaceSceneManager::manualUpdateWithoutScenesWithDataEndsAtOnce()
{
    cSceneItem& softControls = Item("Surface Soft Controls");
    Send(cSceneManager::SET_ABSOLUTE_UPDATE_MODE, QByteArray(1, 1));
    Send(cSceneManager::SET_MANUAL_UPDATE_SCOPE, QByteArray("\x01\x00", 2));
    mClient->mReceived.clear();
    const QByteArray flags(cFilter::NUMBER_OF_FLAGS, '\x01');
    const QByteArray other(cReridOdoSceneSafesOrRecallFilter::GetOtherMessageLength(), '\0');

    Send(cSceneManager::APPLY_SCENE_UPDATE, Word(1) + Word(8) + flags + other);

    QCOMPARE(mClient->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(softControls.mUpdates, 0);
    QCOMPARE(mManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    QCOMPARE(mManager->GetSceneUpdateMode(), cSceneManager::SCENE_UPDATE_MODE_NONE);
}

void tst_QZTSurfaceSceneManager::leavingPreview_data()
{
    QTest::addColumn<QByteArray>("leave");
    QTest::addColumn<int>("expected");
    QTest::newRow("one byte keeps the previewed state") << QByteArray(1, 0) << 0x66;
    QTest::newRow("second byte clear keeps it") << QByteArray(2, 0) << 0x66;
    QTest::newRow("second byte set restores the start") << QByteArray("\x00\x01", 2) << 0x21;
}

void tst_QZTSurfaceSceneManager::leavingPreview()
{
    QFETCH(QByteArray, leave);
    QFETCH(int, expected);
    cSceneItem& bank = Item(LEFT_BANK);
    mClient->Subscribe(*mManager, cSceneManager::PREVIEW_MODE, true);
    Deliver();
    QCOMPARE(mClient->Received(cSceneManager::PREVIEW_MODE), QVector<QByteArray>{QByteArray(1, 0)});

    Send(cSceneManager::PREVIEW_MODE, QByteArray(1, 1));
    QVERIFY(mManager->IsPreviewActive());
    QCOMPARE(mSurface->mPreviewModes, std::vector<bool>{true});
    bank.mState = 0x66;

    Send(cSceneManager::PREVIEW_MODE, leave);

    QVERIFY(!mManager->IsPreviewActive());
    QCOMPARE(mSurface->mPreviewModes, std::vector<bool>({true, false}));
    QCOMPARE(int(bank.mState), expected);
    // The preview scene is sent regardless of safes.
    QCOMPARE(bank.mSets, std::vector<UWORD>{M_ALL_SET_CURRENT_STORE});
    QCOMPARE(mManager->GetState(), cSceneManager::STATE_IDLE);
}

void tst_QZTSurfaceSceneManager::previewEndsWithTheConnectionThatStartedIt()
{
    cSceneItem& bank = Item(LEFT_BANK);
    mClient->Subscribe(*mManager, cSceneManager::PREVIEW_MODE, false);
    Send(cSceneManager::PREVIEW_MODE, QByteArray(1, 1));
    bank.mState = 0x66;

    mManager->ConnectionTerminated(0, false);
    Deliver();

    QVERIFY(!mManager->IsPreviewActive());
    QCOMPARE(mSurface->mPreviewModes, std::vector<bool>({true, false}));
    QCOMPARE(mClient->Received(cSceneManager::PREVIEW_MODE), QVector<QByteArray>{QByteArray(1, 0)});
    QCOMPARE(int(bank.mState), 0x66);
    QCOMPARE(mManager->GetState(), cSceneManager::STATE_IDLE);
}

void tst_QZTSurfaceSceneManager::downloadsOfStoredScenesAndCurrentSettings()
{
    cSceneItem& bank = Item(LEFT_BANK);
    Store(3);
    mClient->mReceived.clear();

    Send(cSceneManager::REQUEST_SCENE, Word(3));
    // Header, filter, length and the data in chunks.
    QVector<QByteArray> parts = mClient->Received(M_REPLY_OK);
    QVERIFY(parts.size() >= 4);
    QCOMPARE(parts[1].size(), cFilter::NUMBER_OF_FLAGS);
    const std::unique_ptr<cSurfaceScene> stored = LoadScene(3);
    const QByteArray data(reinterpret_cast<const char*>(stored->GetData().GetBuffer()),
                          int(stored->GetData().GetLength()));
    QCOMPARE(parts[2], Word(0) + Word(UWORD(data.size())));
    QByteArray chunks;
    for (int part = 3; part < parts.size(); ++part)
    {
        chunks += parts[part];
    }
    QCOMPARE(chunks, data);
    QCOMPARE(data.left(30), QByteArray("\x00\x1C"
                                       "Channel Left Bank Switcher\0\x21",
                                       30));

    mClient->mReceived.clear();
    bank.mState = 0x42;
    Send(cSceneManager::REQUEST_SCENE, Word(cSceneManager::CURRENT_SETTINGS_SCENE));
    parts = mClient->Received(M_REPLY_OK);
    QVERIFY(parts.size() >= 4);
    QCOMPARE(int(parts[3].at(29)), 0x42);

    // Scenes past the user scenes are not served.
    mClient->mReceived.clear();
    Send(cSceneManager::REQUEST_SCENE, Word(500));
    QVERIFY(mClient->mReceived.isEmpty());
}

void tst_QZTSurfaceSceneManager::headerEditsAreRefused()
{
    cSceneItem& bank = Item(LEFT_BANK);
    Store(3);
    Send(cSceneManager::SET_SCENE_NAME, Word(3) + QByteArray("Intro", 6));
    Send(cSceneManager::SET_SCENE_LOCKED, Word(3) + char(1));
    QCOMPARE(mTraces->CountErrors("Scene names are not set on surface"), 1);
    QCOMPARE(mTraces->CountErrors("Scene locks are not set on surface"), 1);
    QCOMPARE(LoadScene(3)->GetHeader().GetName(), QByteArray("Scene 4"));
    QVERIFY(!LoadScene(3)->GetHeader().mLocked);
}

void tst_QZTSurfaceSceneManager::malformedRequestsAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("trace");
    const QByteArray flags(cFilter::NUMBER_OF_FLAGS, '\x01');
    QTest::newRow("filter set one flag short")
        << int(S::SET_RECALL_FILTERS) << Word(3) + flags.left(575) << "Recall filter set of 577 bytes refused";
    QTest::newRow("filter set past the user scenes")
        << int(S::SET_RECALL_FILTERS) << Word(500) + flags << "Recall filter set of scene 500 refused";
    QTest::newRow("filter copy list cut") << int(S::COPY_RECALL_FILTERS) << Word(3) + Word(2) + Word(5)
                                          << "Recall filter copy of 6 bytes without its scene list";
    QTest::newRow("filter copy from past the user scenes")
        << int(S::COPY_RECALL_FILTERS) << Word(0xFFFC) + Word(1) + Word(5)
        << "Recall filter copy of scene 65532 refused";
    QTest::newRow("copy without a scene")
        << int(S::COPY_SCENE) << QByteArray(1, 3) << "Scene copy without a scene number";
    QTest::newRow("paste past the user scenes")
        << int(S::PASTE_SCENE) << Word(0xFFFD) << "Scene paste into scene 65533 refused";
    QTest::newRow("undo recall of a kind past the roles")
        << int(S::UNDO_SCENE_RECALL) << QByteArray(1, 5) << "Undo scene recall of kind 5 refused";
    QTest::newRow("undo recall without a kind")
        << int(S::UNDO_SCENE_RECALL) << QByteArray() << "Undo scene recall of kind 255 refused";
    QTest::newRow("undo store without a role")
        << int(S::UNDO_SCENE_STORE) << Word(7) << "UndoSceneStore : Invalid Role ID:255";
    QTest::newRow("RTA answer nobody waits for")
        << int(S::RTA_SAFE) << QByteArray(1, 1) << "RTA safe answer without a recall waiting for it";
    QTest::newRow("last recalled without a scene")
        << int(cSceneManager::LAST_RECALLED_ROLE_0) << QByteArray(1, 0) << "Last recalled scene of 1 bytes refused";
    QTest::newRow("preview without its switch")
        << int(cSceneManager::PREVIEW_MODE) << QByteArray() << "Preview mode message without its switch";
    QTest::newRow("request without a scene")
        << int(cSceneManager::REQUEST_SCENE) << QByteArray(1, 0) << "Scene request without a scene number";
    QTest::newRow("manual update without its filters")
        << int(cSceneManager::APPLY_SCENE_UPDATE) << Word(1) + Word(3) + flags.left(100)
        << "Manual scene update of 104 bytes without its filters";
}

// Each is traced and changes nothing: scene 3 and its filter stay as stored.
void tst_QZTSurfaceSceneManager::malformedRequestsAreDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    QFETCH(QString, trace);
    cSceneItem& bank = Item(LEFT_BANK);
    Store(3);
    Store(5);
    Send(cSceneManager::SET_MANUAL_UPDATE_SCOPE, QByteArray("\x01\x00", 2));
    mTraces->Clear();

    Send(UWORD(method), data);

    QCOMPARE(mTraces->CountErrors(trace), 1);
    QCOMPARE(mManager->GetState(), cSceneManager::STATE_IDLE);
    const std::unique_ptr<cSurfaceScene> scene = LoadScene(3);
    QVERIFY(!scene->GetHeader().mHasFilters);
    QCOMPARE(RecordNames(*scene).size(), SYSTEM_OBJECTS);
    QCOMPARE(RecordNames(*LoadScene(5)).size(), SYSTEM_OBJECTS);
    QVERIFY(!QFile::exists(mStorage->SceneFilePath(cQZTSurfaceSceneManager::CLIPBOARD_SCENE)));
}

CZ_TEST_GUILESS_MAIN(tst_QZTSurfaceSceneManager)
#include "tst_QZTSurfaceSceneManager.moc"
