#pragma once

#include "QZTCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "QZTCommon/Users/UserPermissions.h"
#include "TVNet/Core/SeekObject.h"

#include <QString>
#include <QStringList>
#include <memory>

class cNonVolatileStorageManager;
class cPreferencesManager;
class cReridOdoSceneManagerIntermediateData;
class cSceneManagerIntermediateData;
class cSurfaceRoleManager;
class cSurfaceSceneManagerIntermediateData;
class cUserIdentification;

// The surface's scene controller: the current and go scene, the cue lists
// that map indexes to scene numbers, over one client of each scene engine.
// Not finished: the Go, Next, Previous, Store, Insert New, Reset and undo keys
// with their confirmations and automatic store (parameters 0x1011 to 0x1020,
// methods 0x100, 0x104, 0x106 and 12), copying cue list files with a live
// unit's manager (methods 0x110 and 0x111, parameter 0x100F, replies 2 and 3),
// the show-archive hook with its archiver-restorer and compression helper,
// scene import and the adding-objects busy trigger.
class cSceneManagerIntermediate final : public cSeekObject, public cSceneManagerIntermediateDataParent
{
public:
    static constexpr const char* OBJECT_NAME = "Scene Manager Intermediate";
    static constexpr int NUMBER_OF_PARAMETERS = 44;
    static constexpr int NUMBER_OF_DATA_OBJECTS = 2;
    static constexpr int CUE_LIST_SIZE = 500;
    static constexpr int NAME_LENGTH = 20;
    static constexpr UWORD NO_SCENE = 0xFFFF;
    static constexpr UBYTE CUELIST_FILE_VERSION_1 = 1;
    static constexpr const char* CUELIST_FILE_NAME = "Cuelist.dat";
    static constexpr const char* CUELIST_EXTENSION = ".cue";

    enum eParameter : UWORD
    {
        P_SCENE_RECALLED = 0x1000,
        P_INDEXES = 0x1001,
        P_CUE_LIST_SELECTED = 0x1002,
        P_FILTERED_CUE_LIST = 0x1003,
        P_SCENE_STORED = 0x1005,
        P_SCENE_COPIED = 0x1006,
        P_SCENE_PASTED = 0x1007,
        P_CUE_FILE_LIST_CLEARED = 0x100A,
        P_CUE_FILE_NAME = 0x100B,
        P_CUE_FILE_DELETED = 0x100C,
        P_LOADED_CUE_LIST_NAME = 0x100D,
        P_CUE_LIST_DIRTY = 0x100E,
        P_UPDATE_SWITCH = 0x1010,
        P_CONFIRMATION_OPEN = 0x1021,
        P_AUTO_UPDATE_STATE = 0x1022,
        P_AUTO_UPDATE_PREFERENCE = 0x1023,
        P_AUTO_INCREMENT_PREFERENCE = 0x1024,
        P_MOVE_CURRENT_WITH_EMBEDDED_PREFERENCE = 0x1025,
        P_CUE_FILE_LIST_SYNC_REQUEST = 0x1029,
        P_SCENE_DELETED = 0x102B
    };

    enum eMethod : UWORD
    {
        M_COPY = 0x101,
        M_PASTE = 0x102,
        M_DELETE = 0x103,
        M_STORE_SCENE = 0x105,
        M_RECALL_CURRENT_SETTINGS = 0x107,
        M_SET_CURRENT_INDEX = 0x108,
        M_SET_GO_INDEX = 0x109,
        M_SET_CURRENT_AND_GO_INDEX = 0x10A,
        M_SET_CUE_LIST = 0x10B,
        M_SYNC_CUE_FILE_LIST = 0x10C,
        M_LOAD_CUE_LIST = 0x10D,
        M_SAVE_CUE_LIST = 0x10E,
        M_DELETE_CUE_LIST = 0x10F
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
    void FoundObject(const char*, UWORD, UWORD) override {}

    void CreateAssignments();
    cSceneManagerIntermediateData& GetData(int index);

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
    void SceneStoreAll(UWORD scene);
    void StoreCurrentSettings() { SceneStoreAll(cSceneManager::CURRENT_SETTINGS_SCENE); }
    bool GetSceneLocked(UWORD scene);
    bool GetSceneExistsWithData(UWORD scene);
    void ShowRecalled();
    void MoveCurrentWithEmbedded(UWORD scene);
    UWORD PowerUpSceneIndex();
    void SetPowerUpScene(UWORD scene);
    bool IsConfirmationPending() const { return mConfirmationPending; }
    bool IsAddingObjectsBusy() const { return mAddingObjectsBusy; }
    void RoleChanged(UWORD role);
    void RoleProfileChanged();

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
    void SceneReceived(eSceneDataTarget) override {}
    void GetSceneFailed(eSceneDataTarget) override {}
    void SceneSet(eSceneDataTarget) override {}
    void SetSceneFailed(eSceneDataTarget) override {}
    void ScenesUpdated(eSceneDataTarget) override {}
    void LastRecalledSceneNumberChanged(eSceneDataTarget, UWORD, long long, bool, bool) override {}
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene) override;
    void AddingObjectBusyStatusChanged(eSceneDataTarget target, unsigned int count) override;
    void GotAllHeaders(eSceneDataTarget) override {}
    void PreviewModeStatusChanged(eSceneDataTarget, bool) override {}
    void SceneUpdateStatusChanged(eSceneDataTarget target, cSceneManager::eSceneUpdateScope scope) override;
    UWORD GetActiveSceneNumber() override { return GetCurrentSceneNumber(); }

private:
    static bool IsTarget(eSceneDataTarget target);
    static QString ScenesPath(const QString& fileName);
    bool IsSceneAllowed(UWORD scene) const;
    bool HasPermission(eUserPermissions permission) const;
    void PermissionBlocked() const;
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
    // Replication to a live unit's manager hooks in here.
    void CueListFileStatusChanged(UBYTE, const QString&) {}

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
};
