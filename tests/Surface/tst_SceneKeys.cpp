#include "QZTCommon/Users/UserIdentification.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/SceneSelectNetObject.h"
#include "Surface/Core/SurfaceRoleManager.h"

#include "ReridOdo/RackTestObjects.h"
#include "SceneEngineFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

namespace
{
QByteArray Words(std::initializer_list<UWORD> values)
{
    QByteArray data;
    for (UWORD value : values)
    {
        data.append(char(value >> 8)).append(char(value & 0xFF));
    }
    return data;
}

const QByteArray PRESSED(1, 1);
const QByteArray RELEASED(1, 0);

// Nobody is logged in, so every permission is refused; counts the refusals.
class cLoggedOutUsers : public cUserIdentification
{
public:
    cLoggedOutUsers() : cUserIdentification("Test Locked Users", "", NUMBER_OF_PARAMETERS) {}
    ~cLoggedOutUsers() override { Unregister(); }
    void PermissionBlocked() override { ++mBlocked; }
    int mBlocked = 0;
};
} // namespace

// The scene keys reach the surface scene manager through "Surface Scene
// Select"; a test object plays the touch screen's confirmations.
class tst_SceneKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void goRecallsTheGoSceneAndAdvances();
    void recallConfirmationHoldsTheKeysUntilItsReply();
    void goThroughTheSoftKeysFollowsTheirAdvance_data();
    void goThroughTheSoftKeysFollowsTheirAdvance();
    void nextAndPreviousStepOverEmptyScenesWithoutWrapping();
    void nextBeyondTheRoleIsBlocked();
    void goWithResetHeldUndoesTheLastRecall();
    void autoUpdateStoresTheLastRecalledSceneBeforeTheGo();
    void storeAsksFirstWhenTheSceneHoldsData();
    void insertNewStoresTheFirstFreeSceneOfTheRole();
    void insertNewWithoutAFreeSceneSaysSo();
    void undoStoreOffersTheBackupOfTheSameRole();
    void undoBackupWithoutARequestIsRefused();
    void touchScreenGoNeedsTheRecallPermission();
    void addingObjectsHoldsTheKeysAndMakesTheSystemBusy();
    void undoRecallAsksFirstWithRecallConfirmation();
    void resetToDefaultsAsksToUndoTheStore();
    void automaticUpdateHoldsTheGoKeyOnly();
    void disabledSurfaceControlsAreBlocked();
    void storeWithoutAWaitingGoIsNotBlockedByTheGoScene();
    void goGoesOnWhenItsAutomaticStoreIsRefused();

private:
    using cManager = cSceneManagerIntermediate;

    void Press(UWORD parameter, const QByteArray& value = PRESSED)
    {
        mSwitches->Send(*mSelect, parameter, value);
        mScenes->Deliver();
    }
    void Screen(UWORD method, const QByteArray& data)
    {
        mScreen->Send(*mScenes->mManager, method, data);
        mScenes->Deliver();
    }
    void SetPreference(UWORD parameter, bool value)
    {
        mScreen->Send(*mPreferences, parameter, QByteArray(1, value ? 1 : 0));
        mScenes->Deliver();
    }
    void SetRole(UWORD first, UWORD last)
    {
        cTVNetMessage profile(5);
        profile.SetDataBufferUWORD(first, 0);
        profile.SetDataBufferUWORD(last, 2);
        profile.SetDataBufferUBYTE(0, 4);
        QVERIFY(mRoles->SetCurrentRoleProfile(profile));
    }
    int Blocked() const { return mBlocked->Received(cPreferencesManager::P_CONTROL_BLOCKED).size(); }
    cManager& Manager() { return *mScenes->mManager; }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSceneEngineFixture> mScenes;
    std::unique_ptr<cPreferencesManager> mPreferences;
    std::unique_ptr<cSceneSelectNetObject> mSelect;
    std::unique_ptr<cSurfaceRoleManager> mRoles;
    std::unique_ptr<cMessageRecorder> mSwitches;
    std::unique_ptr<cMessageRecorder> mScreen;
    std::unique_ptr<cMessageRecorder> mBlocked;
};

void tst_SceneKeys::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mScenes = std::make_unique<cSceneEngineFixture>();
    for (UWORD scene : {3, 4, 7})
    {
        mScenes->StoreScene(scene);
    }
    mPreferences = std::make_unique<cPreferencesManager>(nullptr);
    mSelect = std::make_unique<cSceneSelectNetObject>();
    mRoles = std::make_unique<cSurfaceRoleManager>(nullptr, *mScenes->mImage);
    mSwitches = std::make_unique<cMessageRecorder>("Test Scene Switches");
    mScreen = std::make_unique<cMessageRecorder>("Test Scene Screen");
    mBlocked = std::make_unique<cMessageRecorder>("Test Blocked Listener");
    QVERIFY(mScenes->Start());
    Manager().SetPreferencesManager(mPreferences.get());
    Manager().SetRoleManager(mRoles.get());
    QVERIFY(mScenes->RunUntil([this] { return Manager().GetSceneExistsWithData(7) && mScenes->Idle(); }));
    for (UWORD parameter :
         {cManager::P_INDEXES, cManager::P_SCENE_RECALLED, cManager::P_GO_PERFORMED, cManager::P_SCENE_STORED,
          cManager::P_NO_FREE_SCENE, cManager::P_UNDO_RECALL_PERFORMED, cManager::P_RECALL_CONFIRMATION_REQUEST,
          cManager::P_UNDO_RECALL_CONFIRMATION_REQUEST, cManager::P_STORE_CONFIRMATION_REQUEST,
          cManager::P_UNDO_STORE_CONFIRMATION_REQUEST, cManager::P_UNDO_STORE_PERFORMED})
    {
        mScreen->Subscribe(Manager(), parameter, false);
    }
    // The switch manager's side of the two-way Reset link.
    mSwitches->Subscribe(*mSelect, 0x1005, false);
    mBlocked->Subscribe(*mPreferences, cPreferencesManager::P_CONTROL_BLOCKED, false);
    // The links of the scene select object and the manager are made by the builder.
    QVERIFY(mScenes->RunUntil([] { return !gSystemBuilder->IsBusy(); }));
    mScenes->Deliver();
    Manager().SetCurrentAndGoSceneIndex(0, 3, true);
    mScenes->Deliver();
    mScreen->mReceived.clear();
}

void tst_SceneKeys::cleanup()
{
    mBlocked.reset();
    mScreen.reset();
    mSwitches.reset();
    if (mScenes && mScenes->mManager)
    {
        Manager().SetRoleManager(nullptr);
        Manager().SetPreferencesManager(nullptr);
        Manager().SetUserIdentification(nullptr);
    }
    mRoles.reset();
    mSelect.reset();
    mPreferences.reset();
    mScenes.reset();
    mTraces.reset();
}

void tst_SceneKeys::goRecallsTheGoSceneAndAdvances()
{
    SetPreference(cPreferencesManager::P_SCENE_AUTO_INCREMENT, true);

    Press(0x1000);
    QVERIFY(mScenes->Settle());

    QCOMPARE(mScenes->mSurfaceEngine->GetCurrentSceneNumber(), UWORD(3));
    // Only the surface engine is asked; it brings the rack along itself.
    QCOMPARE(mScenes->mReridOdoEngine->GetCurrentSceneNumber(), UWORD(0xFFFF));
    QCOMPARE(mScreen->Received(cManager::P_INDEXES).last(), Words({3, 3, 4, 4}));
    QCOMPARE(mScreen->Received(cManager::P_GO_PERFORMED).size(), 1);
    // Auto update is off: nothing is stored first.
    QVERIFY(mScreen->Received(cManager::P_SCENE_STORED).isEmpty());
}

void tst_SceneKeys::recallConfirmationHoldsTheKeysUntilItsReply()
{
    SetPreference(cPreferencesManager::P_SCENE_RECALL_CONFIRMATION, true);

    Press(0x1000);
    QCOMPARE(mScreen->Received(cManager::P_RECALL_CONFIRMATION_REQUEST), QVector<QByteArray>{Words({3})});
    QVERIFY(Manager().IsConfirmationPending());
    // Keys wait for the answer.
    Press(0x1003);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(3));

    Screen(cManager::P_RECALL_CONFIRMATION_REPLY, RELEASED);
    QVERIFY(mScenes->Settle());
    QVERIFY(!Manager().IsConfirmationPending());
    QCOMPARE(mScenes->mSurfaceEngine->GetCurrentSceneNumber(), UWORD(0xFFFF));
    QVERIFY(mScreen->Received(cManager::P_GO_PERFORMED).isEmpty());

    // The key counts again once the question is answered.
    Press(0x1003);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(4));
    Press(0x1000);
    QCOMPARE(mScreen->Received(cManager::P_RECALL_CONFIRMATION_REQUEST).last(), Words({4}));
    Screen(cManager::P_RECALL_CONFIRMATION_REPLY, PRESSED);
    QVERIFY(mScenes->Settle());
    QCOMPARE(mScenes->mSurfaceEngine->GetCurrentSceneNumber(), UWORD(4));
    QCOMPARE(mScreen->Received(cManager::P_GO_PERFORMED).size(), 1);
    QCOMPARE(Manager().GetCurrentSceneIndex(), UWORD(4));
}

void tst_SceneKeys::goThroughTheSoftKeysFollowsTheirAdvance_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoIncrement");
    QTest::addColumn<int>("goIndex");
    QTest::newRow("go, auto increment off") << 0x1000 << false << 3;
    QTest::newRow("go, auto increment on") << 0x1000 << true << 4;
    QTest::newRow("go and advance") << 0x1001 << false << 4;
    QTest::newRow("go without advancing") << 0x1002 << true << 3;
}

void tst_SceneKeys::goThroughTheSoftKeysFollowsTheirAdvance()
{
    QFETCH(int, key);
    QFETCH(bool, autoIncrement);
    QFETCH(int, goIndex);
    SetPreference(cPreferencesManager::P_SCENE_AUTO_INCREMENT, autoIncrement);

    // A released key does nothing.
    Press(UWORD(key), RELEASED);
    Press(UWORD(key));
    QVERIFY(mScenes->Settle());

    QCOMPARE(mScreen->Received(cManager::P_GO_PERFORMED).size(), 1);
    QCOMPARE(Manager().GetCurrentSceneIndex(), UWORD(3));
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(goIndex));
}

void tst_SceneKeys::nextAndPreviousStepOverEmptyScenesWithoutWrapping()
{
    Press(0x1003);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(4));
    Press(0x1003);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(7));
    Press(0x1003);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(7));
    Press(0x1004);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(4));
    Press(0x1004);
    Press(0x1004);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(3));
    QCOMPARE(Blocked(), 0);

    // An index beyond the scenes becomes the first, unannounced.
    Manager().SetGoSceneIndex(600, false);
    mScenes->Deliver();
    const int announced = mScreen->Received(cManager::P_INDEXES).size();
    Press(0x1003);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(0));
    QCOMPARE(mScreen->Received(cManager::P_INDEXES).size(), announced);
}

void tst_SceneKeys::nextBeyondTheRoleIsBlocked()
{
    SetRole(0, 5);
    Press(0x1003);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(4));
    QCOMPARE(Blocked(), 0);

    Press(0x1003);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(4));
    QCOMPARE(Blocked(), 1);
}

void tst_SceneKeys::goWithResetHeldUndoesTheLastRecall()
{
    Press(0x1000);
    QVERIFY(mScenes->Settle());
    QCOMPARE(Manager().GetCurrentSceneIndex(), UWORD(3));
    mSwitches->mReceived.clear();

    Press(0x1005);
    QVERIFY(mScenes->Settle());
    QVERIFY(Manager().IsResetHeld());
    Press(0x1000);
    QVERIFY(mScenes->Settle());

    // Reset is consumed and told back to the switch manager.
    QCOMPARE(mSwitches->Received(0x1005), QVector<QByteArray>{RELEASED});
    QVERIFY(!Manager().IsResetHeld());
    QCOMPARE(mScreen->Received(cManager::P_UNDO_RECALL_PERFORMED).size(), 1);
    QCOMPARE(mScenes->mSurfaceEngine->mUndoRecalls, 1);
    QCOMPARE(mScenes->mReridOdoEngine->mUndoRecalls, 1);
    QCOMPARE(Manager().GetCurrentSceneIndex(), UWORD(0));
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(3));
    QCOMPARE(mScreen->Received(cManager::P_GO_PERFORMED).size(), 1);
}

void tst_SceneKeys::autoUpdateStoresTheLastRecalledSceneBeforeTheGo()
{
    Press(0x1000);
    QVERIFY(mScenes->Settle());
    // The rack engine recalls along, as the surface engine has it do.
    mScreen->Send(*mScenes->mReridOdoEngine, cSceneManager::RECALL_ROLE_0, Words({3}));
    QVERIFY(mScenes->Settle());
    QVERIFY(mScenes->RunUntil([this] { return Manager().GetReridOdoData().GetLastSceneRecalled() == 3; }));
    Manager().SetGoSceneIndex(7, false);
    SetPreference(cPreferencesManager::P_SCENE_AUTO_UPDATE, true);
    mScreen->mReceived.clear();

    Press(0x1000);
    QVERIFY(mScenes->RunUntil([this] { return !mScreen->Received(cManager::P_GO_PERFORMED).isEmpty(); }));
    QVERIFY(mScenes->Settle());

    QCOMPARE(mScreen->Received(cManager::P_SCENE_STORED), QVector<QByteArray>{Words({3})});
    QCOMPARE(mScenes->mSurfaceEngine->GetCurrentSceneNumber(), UWORD(7));
    QCOMPARE(Manager().GetCurrentSceneIndex(), UWORD(7));
    QCOMPARE(mScreen->Received(cManager::P_GO_PERFORMED).size(), 1);
}

void tst_SceneKeys::storeAsksFirstWhenTheSceneHoldsData()
{
    SetPreference(cPreferencesManager::P_SCENE_STORE_CONFIRMATION, true);
    Manager().SetCurrentSceneIndex(3, false);
    mScenes->Deliver();

    Press(0x1006);
    QCOMPARE(mScreen->Received(cManager::P_STORE_CONFIRMATION_REQUEST), QVector<QByteArray>{Words({3})});
    QVERIFY(mScreen->Received(cManager::P_SCENE_STORED).isEmpty());

    Screen(cManager::P_STORE_CONFIRMATION_REPLY, QByteArray(1, 1) + Words({3}));
    QVERIFY(mScenes->RunUntil([this] { return !mScreen->Received(cManager::P_SCENE_STORED).isEmpty(); }));
    QCOMPARE(mScreen->Received(cManager::P_SCENE_STORED), QVector<QByteArray>{Words({3})});

    // An empty scene is stored without a question.
    Manager().SetCurrentSceneIndex(5, false);
    mScenes->Deliver();
    QVERIFY(mScenes->Settle());
    Press(0x1006);
    QVERIFY(mScenes->RunUntil([this] { return mScreen->Received(cManager::P_SCENE_STORED).size() == 2; }));
    QCOMPARE(mScreen->Received(cManager::P_SCENE_STORED).last(), Words({5}));
    QCOMPARE(mScreen->Received(cManager::P_STORE_CONFIRMATION_REQUEST).size(), 1);
}

void tst_SceneKeys::insertNewStoresTheFirstFreeSceneOfTheRole()
{
    SetRole(2, 9);
    Manager().SetCurrentSceneIndex(3, false);
    mScenes->Deliver();

    Press(0x1009);
    QVERIFY(mScenes->RunUntil([this] { return !mScreen->Received(cManager::P_SCENE_STORED).isEmpty(); }));

    QCOMPARE(mScreen->Received(cManager::P_SCENE_STORED), QVector<QByteArray>{Words({5})});
    QCOMPARE(mScreen->Received(cManager::P_INDEXES).last(), Words({5, 5, 5, 5}));
}

void tst_SceneKeys::insertNewWithoutAFreeSceneSaysSo()
{
    SetRole(3, 4);
    Manager().SetCurrentSceneIndex(4, false);
    mScenes->Deliver();

    Press(0x1009);
    QVERIFY(mScenes->Settle());

    QCOMPARE(mScreen->Received(cManager::P_NO_FREE_SCENE).size(), 1);
    QVERIFY(mScreen->Received(cManager::P_SCENE_STORED).isEmpty());
}

void tst_SceneKeys::undoStoreOffersTheBackupOfTheSameRole()
{
    // Role 0 kept a valid backup of scene 4, which held data.
    mScenes->mSurfaceEngine->mUndoBackupInformation = QByteArray::fromHex("000004000101");
    Press(0x1005);
    QVERIFY(mScenes->Settle());
    QVERIFY(Manager().IsUndoStoreAvailable());

    Press(0x1006);
    QCOMPARE(mScreen->Received(cManager::P_UNDO_STORE_CONFIRMATION_REQUEST), QVector<QByteArray>{Words({4})});
    QVERIFY(!Manager().IsResetHeld());
    Screen(cManager::P_UNDO_STORE_CONFIRMATION_REPLY, PRESSED);

    QCOMPARE(mScreen->Received(cManager::P_UNDO_STORE_PERFORMED), QVector<QByteArray>{Words({4})});
    QVERIFY(!Manager().IsConfirmationPending());
    QVERIFY(mScenes->Settle());
    QCOMPARE(mScenes->mSurfaceEngine->mUndoStores, 1);
    QCOMPARE(mScenes->mReridOdoEngine->mUndoStores, 1);
    // Done: the backup is spent.
    QVERIFY(!Manager().IsUndoStoreAvailable());
}

void tst_SceneKeys::undoBackupWithoutARequestIsRefused()
{
    cTVNetMessage info(6);
    info.SetDataBufferUWORD(4, 1);
    info.SetDataBufferUWORD(1, 3);
    Manager().GotSurfaceUndoBackupInfo(info);
    mScenes->Deliver();

    QCOMPARE(mTraces->CountErrors("GotSurfaceUndoBackupInfo - Invalid RoleID."), 1);
    QCOMPARE(Blocked(), 1);
    QVERIFY(!Manager().IsUndoStoreAvailable());
}

void tst_SceneKeys::touchScreenGoNeedsTheRecallPermission()
{
    cLoggedOutUsers users;
    Manager().SetUserIdentification(&users);
    Screen(cManager::M_GO, QByteArray());
    QCOMPARE(users.mBlocked, 1);
    Press(0x1000);
    QCOMPARE(users.mBlocked, 2);
    Manager().SetUserIdentification(nullptr);

    Screen(cManager::M_GO, QByteArray());
    QVERIFY(mScenes->Settle());
    QCOMPARE(mScreen->Received(cManager::P_GO_PERFORMED).size(), 1);
    QCOMPARE(mScenes->mSurfaceEngine->GetCurrentSceneNumber(), UWORD(3));
}

void tst_SceneKeys::addingObjectsHoldsTheKeysAndMakesTheSystemBusy()
{
    Manager().AddingObjectBusyStatusChanged(SURFACE_SCENE_DATA, 2);
    QVERIFY(Manager().IsThisBusy());
    QVERIFY(gSystemBusyStatusNode->IsAnyBusy());
    Press(0x1003);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(3));

    Manager().AddingObjectBusyStatusChanged(SURFACE_SCENE_DATA, 0);
    QVERIFY(!Manager().IsThisBusy());
    Press(0x1003);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(4));
}

void tst_SceneKeys::undoRecallAsksFirstWithRecallConfirmation()
{
    SetPreference(cPreferencesManager::P_SCENE_RECALL_CONFIRMATION, true);
    Press(0x1005);
    QVERIFY(mScenes->Settle());

    Press(0x1000);
    QCOMPARE(mScreen->Received(cManager::P_UNDO_RECALL_CONFIRMATION_REQUEST).size(), 1);
    QVERIFY(mScreen->Received(cManager::P_RECALL_CONFIRMATION_REQUEST).isEmpty());
    QVERIFY(Manager().IsConfirmationPending());

    Screen(cManager::P_UNDO_RECALL_CONFIRMATION_REPLY, PRESSED);
    QVERIFY(mScenes->Settle());
    QVERIFY(!Manager().IsConfirmationPending());
    QCOMPARE(mScreen->Received(cManager::P_UNDO_RECALL_PERFORMED).size(), 1);
    QCOMPARE(mScenes->mSurfaceEngine->mUndoRecalls, 1);
}

void tst_SceneKeys::resetToDefaultsAsksToUndoTheStore()
{
    Screen(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());

    QCOMPARE(mScreen->Received(cManager::P_UNDO_STORE_CONFIRMATION_REQUEST), QVector<QByteArray>{Words({0xFFFF})});
    QVERIFY(Manager().IsConfirmationPending());
    // Nothing was offered: the confirmation undoes nothing.
    Screen(cManager::P_UNDO_STORE_CONFIRMATION_REPLY, PRESSED);
    QVERIFY(!Manager().IsConfirmationPending());
    QVERIFY(mScreen->Received(cManager::P_UNDO_STORE_PERFORMED).isEmpty());
}

void tst_SceneKeys::automaticUpdateHoldsTheGoKeyOnly()
{
    Manager().SceneUpdateStatusChanged(RERIDODO_SCENE_DATA, cSceneManager::eSceneUpdateScope(1));
    Press(0x1000);
    Press(0x1003);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(4));
    QVERIFY(mScreen->Received(cManager::P_GO_PERFORMED).isEmpty());

    Manager().SceneUpdateStatusChanged(RERIDODO_SCENE_DATA, cSceneManager::eSceneUpdateScope(0));
    Press(0x1000);
    QVERIFY(mScenes->Settle());
    QCOMPARE(mScreen->Received(cManager::P_GO_PERFORMED).size(), 1);
    QCOMPARE(mScenes->mSurfaceEngine->GetCurrentSceneNumber(), UWORD(4));
}

void tst_SceneKeys::disabledSurfaceControlsAreBlocked()
{
    SetPreference(cPreferencesManager::P_SCENE_DISABLE_SURFACE_CONTROLS, true);

    for (UWORD key : {0x1000, 0x1003, 0x1004, 0x1006, 0x1009})
    {
        Press(key);
    }

    QCOMPARE(Blocked(), 5);
    QCOMPARE(Manager().GetGoSceneIndex(), UWORD(3));
    QVERIFY(mScreen->Received(cManager::P_GO_PERFORMED).isEmpty());
    QVERIFY(mScreen->Received(cManager::P_SCENE_STORED).isEmpty());
}

void tst_SceneKeys::storeWithoutAWaitingGoIsNotBlockedByTheGoScene()
{
    SetRole(0, 5);
    Manager().SetCurrentAndGoSceneIndex(3, 7, false);
    mScenes->Deliver();

    Screen(cManager::M_STORE_SCENE, Words({3}));
    QVERIFY(mScenes->RunUntil([this] { return !mScreen->Received(cManager::P_SCENE_STORED).isEmpty(); }));

    QCOMPARE(Blocked(), 0);
    QVERIFY(mScreen->Received(cManager::P_GO_PERFORMED).isEmpty());
}

void tst_SceneKeys::goGoesOnWhenItsAutomaticStoreIsRefused()
{
    Press(0x1000);
    mScreen->Send(*mScenes->mReridOdoEngine, cSceneManager::RECALL_ROLE_0, Words({3}));
    QVERIFY(mScenes->RunUntil([this] { return Manager().GetReridOdoData().GetLastSceneRecalled() == 3; }));
    QVERIFY(mScenes->Settle());
    // The last recalled scene is now outside the role: it cannot be stored.
    SetRole(4, 9);
    Manager().SetGoSceneIndex(4, false);
    SetPreference(cPreferencesManager::P_SCENE_AUTO_UPDATE, true);
    mScreen->mReceived.clear();

    Press(0x1000);
    QVERIFY(mScenes->Settle());

    QCOMPARE(Blocked(), 1);
    QVERIFY(mScreen->Received(cManager::P_SCENE_STORED).isEmpty());
    QCOMPARE(mScreen->Received(cManager::P_GO_PERFORMED).size(), 1);
    QCOMPARE(mScenes->mSurfaceEngine->GetCurrentSceneNumber(), UWORD(4));
    QVERIFY(!Manager().IsGoPending());
}

CZ_TEST_GUILESS_MAIN(tst_SceneKeys)
#include "tst_SceneKeys.moc"
