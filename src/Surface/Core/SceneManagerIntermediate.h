#pragma once

#include "QZTCommon/RoleProfile.h"
#include "QZTCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "QZTCommon/Users/UserPermissions.h"
#include "TVNet/Core/SeekObject.h"
#include "TVNet/Core/SystemBusyTrigger.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

class cNonVolatileStorageManager;
class cPreferencesManager;
class cReridOdoScene;
class cReridOdoSceneManagerIntermediateData;
class cSceneArchiverRestorer;
class cSceneManagerIntermediateData;
class cSurfaceScene;
class cSurfaceRoleManager;
class cSurfaceSceneManagerIntermediateData;
class cUserIdentification;

// The surface's scene controller: the current and go scene, the cue lists
// that map indexes to scene numbers, over one client of each scene engine.
// It takes the scene keys with the touch screen's confirmations, and copies
// cue list files to and from a live unit's manager.
class cSceneManagerIntermediate final : public cSeekObject,
                                        public cSceneManagerIntermediateDataParent,
                                        public cSystemBusyTrigger
{
public:
    static constexpr const char* OBJECT_NAME = "Scene Manager Intermediate";
    static constexpr int NUMBER_OF_PARAMETERS = 44;
    static constexpr int NUMBER_OF_DATA_OBJECTS = 2;
    static constexpr int CUE_LIST_SIZE = 500;
    static constexpr int NAME_LENGTH = 20;
    static constexpr UWORD NO_SCENE = 0xFFFF;
    static constexpr UBYTE NO_ROLE = 0xFF;
    static constexpr UBYTE CUELIST_FILE_VERSION_1 = 1;
    static constexpr const char* CUELIST_FILE_NAME = "Cuelist.dat";
    static constexpr const char* CUELIST_EXTENSION = ".cue";

    enum eParameter : UWORD
    {
        P_SCENE_RECALLED = 0x1000,
        P_INDEXES = 0x1001,
        P_CUE_LIST_SELECTED = 0x1002,
        P_FILTERED_CUE_LIST = 0x1003,
        P_GO_PERFORMED = 0x1004,
        P_SCENE_STORED = 0x1005,
        P_SCENE_COPIED = 0x1006,
        P_SCENE_PASTED = 0x1007,
        P_NO_FREE_SCENE = 0x1008,
        P_UNDO_RECALL_PERFORMED = 0x1009,
        P_CUE_FILE_LIST_CLEARED = 0x100A,
        P_CUE_FILE_NAME = 0x100B,
        P_CUE_FILE_DELETED = 0x100C,
        P_LOADED_CUE_LIST_NAME = 0x100D,
        P_CUE_LIST_DIRTY = 0x100E,
        P_CUE_FILE_STATUS = 0x100F,
        P_UPDATE_SWITCH = 0x1010,
        P_GO_SWITCH = 0x1011,
        P_NEXT_SWITCH = 0x1012,
        P_PREVIOUS_SWITCH = 0x1013,
        P_RESET_SWITCH = 0x1014,
        P_STORE_SWITCH = 0x1015,
        P_INSERT_NEW_SWITCH = 0x1016,
        P_GO_AND_ADVANCE_SWITCH = 0x1017,
        P_GO_WITHOUT_ADVANCE_SWITCH = 0x1018,
        P_RECALL_CONFIRMATION_REQUEST = 0x1019,
        P_RECALL_CONFIRMATION_REPLY = 0x101A,
        P_UNDO_RECALL_CONFIRMATION_REQUEST = 0x101B,
        P_UNDO_RECALL_CONFIRMATION_REPLY = 0x101C,
        P_STORE_CONFIRMATION_REQUEST = 0x101D,
        P_STORE_CONFIRMATION_REPLY = 0x101E,
        P_UNDO_STORE_CONFIRMATION_REQUEST = 0x101F,
        P_UNDO_STORE_CONFIRMATION_REPLY = 0x1020,
        P_CONFIRMATION_OPEN = 0x1021,
        P_AUTO_UPDATE_STATE = 0x1022,
        P_AUTO_UPDATE_PREFERENCE = 0x1023,
        P_AUTO_INCREMENT_PREFERENCE = 0x1024,
        P_MOVE_CURRENT_WITH_EMBEDDED_PREFERENCE = 0x1025,
        P_CUE_FILE_LIST_SYNC_REQUEST = 0x1029,
        P_UNDO_STORE_PERFORMED = 0x102A,
        P_SCENE_DELETED = 0x102B
    };

    enum eMethod : UWORD
    {
        M_UNDO_RECALL = 0x100,
        M_COPY = 0x101,
        M_PASTE = 0x102,
        M_DELETE = 0x103,
        M_GO = 0x104,
        M_STORE_SCENE = 0x105,
        M_UNDO_STORE = 0x106,
        M_RECALL_CURRENT_SETTINGS = 0x107,
        M_SET_CURRENT_INDEX = 0x108,
        M_SET_GO_INDEX = 0x109,
        M_SET_CURRENT_AND_GO_INDEX = 0x10A,
        M_SET_CUE_LIST = 0x10B,
        M_SYNC_CUE_FILE_LIST = 0x10C,
        M_LOAD_CUE_LIST = 0x10D,
        M_SAVE_CUE_LIST = 0x10E,
        M_DELETE_CUE_LIST = 0x10F,
        M_FETCH_CUE_LIST = 0x110,
        M_SEND_CUE_LIST = 0x111
    };

    enum eUndoBackupSceneHasData : UBYTE
    {
        UNDO_BACKUP_UNKNOWN = 0,
        UNDO_BACKUP_WITHOUT_DATA = 1,
        UNDO_BACKUP_WITH_DATA = 2
    };

    enum eSyncDirection : UBYTE
    {
        SYNC_SEND = 0,
        SYNC_FETCH = 1
    };

    enum eCueFileAction : UBYTE
    {
        CUE_FILE_ADDED = 0,
        CUE_FILE_CHANGED = 1,
        CUE_FILE_DELETED = 2,
        CUE_FILE_LOADED = 3
    };

    explicit cSceneManagerIntermediate(cNonVolatileStorageManager& storage);
    ~cSceneManagerIntermediate() override;

    // Where the surface's role, user and preferences are kept; each may be
    // absent, when every scene is allowed and nothing is locked.
    void SetRoleManager(const cSurfaceRoleManager* roleManager) { mRoleManager = roleManager; }
    void SetUserIdentification(cUserIdentification* users) { mUserIdentification = users; }
    void SetPreferencesManager(cPreferencesManager* preferences) { mPreferencesManager = preferences; }

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    void CreateAssignments();
    cSceneManagerIntermediateData& GetData(int index);
    cReridOdoSceneManagerIntermediateData& GetReridOdoData() { return *mReridOdoData; }
    cSurfaceSceneManagerIntermediateData& GetSurfaceData() { return *mSurfaceData; }

    UWORD SceneIndexToNumber(UWORD index) const;
    UWORD GetCurrentSceneNumber() const { return SceneIndexToNumber(*mCurrentIndex); }
    UWORD GetCurrentSceneIndex() const { return *mCurrentIndex; }
    UWORD GetGoSceneIndex() const { return *mGoIndex; }
    QList<UWORD> SceneNumberToIndexes(UWORD number) const;
    void SetCurrentSceneIndex(UWORD index, bool force);
    void SetGoSceneIndex(UWORD index, bool force);
    void SetCurrentAndGoSceneIndex(UWORD current, UWORD go, bool force);
    void ValidateSceneIndexValues();

    void Recall(UWORD scene);
    void Copy(UWORD scene);
    void Paste(UWORD scene);
    void DeleteScene(UWORD scene, bool surface);
    void RecallCurrentSettings(bool surfaceOnly);
    // True when both engines were asked to store.
    bool SceneStoreAll(UWORD scene);
    void StoreCurrentSettings() { SceneStoreAll(cSceneManager::CURRENT_SETTINGS_SCENE); }
    bool GetSceneLocked(UWORD scene);
    bool GetSceneExistsWithData(UWORD scene);
    void ShowRecalled();
    void MoveCurrentWithEmbedded(UWORD scene);
    void ImportScene(UWORD scene, cReridOdoScene& reridOdoScene, cSurfaceScene& surfaceScene);
    void PostGetReridOdoScene(UWORD scene);
    void PostGetSurfaceScene(UWORD scene);
    UWORD PowerUpSceneIndex();
    void SetPowerUpScene(UWORD scene);
    bool IsConfirmationPending() const { return mConfirmationPending; }
    bool IsAddingObjectsBusy() const { return mAddingObjectsBusy; }
    void RoleChanged(UWORD role);
    void RoleProfileChanged();
    // The archiver-restorer of a show's scenes of one target, or none.
    void SetSceneArchiverRestorer(eSceneDataTarget target, cSceneArchiverRestorer* restorer);
    cSceneArchiverRestorer* GetSceneArchiverRestorer(eSceneDataTarget target) const;

    // The scene keys and the touch screen's Go, undo and confirmations.
    void GoSwitchPressed(bool pressed, bool resetHeld, bool incrementOverride, bool increment);
    void NextSwitchPressed(bool pressed);
    void PreviousSwitchPressed(bool pressed);
    void StoreOrNewSwitchPressed(UWORD which, bool pressed, bool resetHeld, bool incrementOverride, bool increment);
    void PerformGo(bool incrementOverride, bool increment);
    void IncrementGoSceneIndex();
    void DecrementGoSceneIndex();
    void UndoRecall();
    bool SceneUndoStore();
    void RequestSceneRecallConfirmation(bool incrementOverride, bool increment);
    void RequestUndoSceneRecallConfirmation();
    void RequestSceneStroreAllConfirmation(UWORD scene);
    void RequestUndoSceneStoreConfirmation(bool incrementOverride, bool increment);
    void SceneRecallConfirmationReply(bool confirmed);
    void SceneUndoRecallConfirmationReply(bool confirmed);
    void SceneStroreAllConfirmationReply(bool confirmed, UWORD scene);
    void SceneUndoStoreConfirmationReply(bool confirmed);
    void SetUndoBackupSceneHasData(eUndoBackupSceneHasData value) { mUndoBackupHasData = value; }
    bool IsUndoStoreAvailable() const { return mUndoStoreAvailable; }
    bool IsGoPending() const { return mGoPending; }
    bool IsResetHeld() const { return mResetHeld; }

    // Cue list copies with a live unit's manager ("unit/Scene Manager
    // Intermediate"); an empty path unbinds and keeps the queue.
    void SetRemoteSceneManagerIntermediate(const QString& path, bool localIsMaster);
    bool IsRemoteFound() const { return mRemoteFound; }
    bool IsSyncRunning() const { return mSyncRunning; }
    int GetNumberOfQueuedCueLists() const { return int(mSyncQueue.size()); }

    // Cue lists; file names are relative to the scenes folder.
    bool ReadCuelistFile(const QString& fileName, UWORD* table);
    bool WriteCuelistFile(const QString& fileName, const UWORD* table);
    void CueListChanged();
    void LoadCuelistFile(const QString& name);
    void DeleteCuelistFile(const QString& name);
    void ReloadCuelistFile();
    void BuildCueFileList();
    void ReSyncCueFileList();
    void SyncCueFileList(UWORD connectionId, UWORD handle);
    void LastCuelistFileNameChanged(bool dirty);
    void CuelistFilesRestored(const QString& name, bool dirty);

    bool IsCueListSelected() const { return mCueListSelected; }
    QString GetLoadedCueListName() const;
    bool IsCueListDirty() const { return *mCueListDirty != 0; }
    const UWORD* GetWorkingCueList() const { return mWorkingCueList; }
    const UWORD* GetFilteredCueList() const { return mFilteredCueList; }
    const QStringList& GetCueFileNames() const { return mCueFileNames; }
    int GetNumberOfCueListChanges() const { return mCueListChanges; }
    int GetNumberOfSceneIndexValidations() const { return mSceneIndexValidations; }

    // A name read from a message: up to its terminator or 20 characters.
    static QString ReadName(const cTVNetMessage& message, int offset);
    // Whether a cue list name can become a file of the scenes folder.
    static bool IsValidCueListName(const QString& name);

    void SceneHeaderChanged(eSceneDataTarget, UWORD) override {}
    void SceneRecalled(eSceneDataTarget target, UWORD scene) override;
    void SceneRecallFilterReceived(eSceneDataTarget, UWORD) override {}
    void SceneStored(eSceneDataTarget target, UWORD scene) override;
    void SceneReceived(eSceneDataTarget target) override;
    void GetSceneFailed(eSceneDataTarget target) override;
    void SceneSet(eSceneDataTarget target) override;
    void SetSceneFailed(eSceneDataTarget target) override;
    void ScenesUpdated(eSceneDataTarget) override {}
    void LastRecalledSceneNumberChanged(eSceneDataTarget, UWORD, long long, bool, bool) override {}
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene) override;
    void AddingObjectBusyStatusChanged(eSceneDataTarget target, unsigned int count) override;
    void GotAllHeaders(eSceneDataTarget target) override;
    void GotSurfaceUndoBackupInfo(cTVNetMessage& message) override;
    void UndoSceneStoreDone(cTVNetMessage& message) override;
    void PreviewModeStatusChanged(eSceneDataTarget, bool) override {}
    void SceneUpdateStatusChanged(eSceneDataTarget target, cSceneManager::eSceneUpdateScope scope) override;
    UWORD GetActiveSceneNumber() override { return GetCurrentSceneNumber(); }

private:
    static constexpr UWORD SENTINEL_BEGINNING = 9890;
    static constexpr UWORD SENTINEL_END = 50456;
    static constexpr int UNDO_BACKUP_INFO_LENGTH = 6;

    static bool IsTarget(eSceneDataTarget target);
    static QString ScenesPath(const QString& fileName);
    bool IsSceneAllowed(UWORD scene) const;
    bool HasPermission(eUserPermissions permission) const;
    void PermissionBlocked() const;
    void ControlBlocked() const;
    bool GetPreference(UWORD parameter) const;
    sRoleProfile GetRoleProfile() const;
    UBYTE GetRoleID() const;
    // A key press counts only when no confirmation or object adding holds it.
    bool KeyGate(bool pressed) const;
    void TakeKey(UWORD parameter, bool pressed);
    // Next (step 1) and Previous (step -1): the Go index moves to the nearest
    // scene with data that way, unless the role does not allow it.
    void StepSwitchPressed(bool pressed, int step);
    void StepGoSceneIndex(int step);
    // Reset is taken by the Go or Store it modified.
    void ConsumeReset();
    // Stores the last recalled scene first when auto update asks for it; the
    // Go then follows the store.
    void StoreBeforeGo();
    void PerformGoInternal();
    void RaiseConfirmation(UWORD parameter, UWORD value);
    void SaveOverride(bool incrementOverride, bool increment);
    void TakeConfirmationReply(const cTVNetMessage& message);
    void RequestUndoBackupInfo();
    void ResetLocalUndoBackupInfo();
    bool FindFreeScene(UWORD first, UWORD last, UWORD& scene);
    void InsertNewScene();
    void StoreScene();
    // A name of a requester's message; a bad one is refused with method 3.
    bool TakeCueListName(const cTVNetMessage& message, QString& name);
    // Replaces the target file with a copy of the source, or keeps it.
    bool CopyCuelistFile(const QString& source, const QString& target);

    void SetFlagInput(UWORD parameter, bool value);
    void AnnounceIndexes();
    void AnnounceEmpty(UWORD parameter);
    void AnnounceScene(UWORD parameter, UWORD scene);
    void AnnounceName(UWORD parameter, const QString& name);
    void AnnounceFlag(UWORD parameter, bool value);
    void AnnounceFilteredCueList();
    void FillIndexes(cTVNetMessage& message) const;
    void SetLoadedName(const QString& name);
    void SetDirty(bool dirty);
    void SetCueList(const cTVNetMessage& message);
    void SetCueListSelected(cTVNetMessage& message);
    void SaveCuelistFile(const cTVNetMessage& message);
    // Reads a message's 500 entries at offset into the table and writes it.
    bool SetCueListData(const cTVNetMessage& message, const QString& fileName, UWORD* table, int offset);
    void PutCueListInMessage(cTVNetMessage& message, const UWORD* table, int offset) const;

    // Cue list synchronisation with the bound remote manager.
    struct sSyncEntry
    {
        QString mName;
        eSyncDirection mDirection;
    };
    static QString CueListFileName(const QString& name);
    bool IsRemoteReply(const cTVNetMessage& message) const;
    void AddCueListToSyncQueue(const QString& name, eSyncDirection direction);
    void StartSync();
    void SyncRemoteCueFileLists(const cTVNetMessage* reply);
    bool FetchedCueList(const sSyncEntry& entry, const cTVNetMessage& reply);
    void SendToRemote(cTVNetMessage& message, UWORD method);
    void RemoteAddCueFileToList(const cTVNetMessage& message);
    void DownloadCueListFile(const cTVNetMessage& message);
    void UploadCueListFile(const cTVNetMessage& message);
    void CueListFileStatusChanged(UBYTE action, const QString& name);
    void CueListFileStatusChanged(const cTVNetMessage& message);
    void InformOtherObjectsOfCueFileListStatusChanged(UBYTE action, const QString& name);
    // A name from the remote unit that may become a file; traced when not.
    static bool TakeRemoteName(const QString& name);

    std::unique_ptr<cReridOdoSceneManagerIntermediateData> mReridOdoData;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurfaceData;
    const cSurfaceRoleManager* mRoleManager = nullptr;
    cUserIdentification* mUserIdentification = nullptr;
    cPreferencesManager* mPreferencesManager = nullptr;

    UWORD* mSentinelBeginning = nullptr;
    char* mLoadedName = nullptr;
    UBYTE* mCueListDirty = nullptr;
    UWORD* mCurrentIndex = nullptr;
    UWORD* mGoIndex = nullptr;
    UWORD* mSentinelEnd = nullptr;

    UWORD mWorkingCueList[CUE_LIST_SIZE];
    UWORD mFilteredCueList[CUE_LIST_SIZE];
    bool mCueListSelected = false;
    QStringList mCueFileNames;
    UWORD mUndoCurrentIndex = 0;
    UWORD mUndoGoIndex = 0;
    bool mRecallPending[NUMBER_OF_DATA_OBJECTS] = {};
    bool mStorePending[NUMBER_OF_DATA_OBJECTS] = {};
    bool mSuppressNextRecallAnnouncement = false;
    bool mConfirmationPending = false;
    unsigned int mAddingObjectsCounts[NUMBER_OF_DATA_OBJECTS] = {};
    bool mAddingObjectsBusy = false;
    bool mAutomaticUpdateScopeActive = false;
    bool mAutoUpdate = false;
    bool mAutoIncrement = false;
    bool mMoveCurrentWithEmbedded = false;
    int mCueListChanges = 0;
    int mSceneIndexValidations = 0;

    bool mResetHeld = false;
    bool mGoPending = false;
    bool mIncrementOverride = false;
    bool mIncrementOnOverride = false;
    bool mSavedIncrementOverride = false;
    bool mSavedIncrementOnOverride = false;
    UBYTE mRequestedUndoRole = NO_ROLE;
    UBYTE mBackupUndoRole = NO_ROLE;
    UWORD mBackupUndoScene = NO_SCENE;
    ULONG mBackupUndoStatus = 0;
    eUndoBackupSceneHasData mUndoBackupHasData = UNDO_BACKUP_UNKNOWN;
    bool mUndoStoreAvailable = false;

    cSceneArchiverRestorer* mArchiverRestorers[NUMBER_OF_DATA_OBJECTS] = {};

    QByteArray mRemotePath;
    bool mLocalIsMaster = false;
    bool mSeekPending = false;
    bool mRemoteFound = false;
    bool mSyncRunning = false;
    bool mLoadAfterDownload = false;
    // 0xFFFF while no remote is bound.
    UWORD mRemoteConnection = 0xFFFF;
    UWORD mRemoteHandle = 0xFFFF;
    std::deque<sSyncEntry> mSyncQueue;
};
