#pragma once

#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "QZTCommon/SceneManager.h"
#include "QZTCommon/Surface/SurfaceScene.h"
#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include <string>
#include <vector>

class cSurfaceSceneRoot;
class cSceneStorageManagerBase;

// "Surface Scene Manager": the scenes of the surface's own objects, with the
// surface's recall filter. Before a recall it asks the rack's scene manager
// whether the scene's RTA control is recall-safe; it keeps one undo of a
// recall and one undo of a store for the whole surface, and scene preview.
class cQZTSurfaceSceneManager : public cSceneManager
{
public:
    static constexpr UWORD CACHE_SIZE = 685;
    static constexpr int NUMBER_OF_SYSTEM_OBJECT_ROWS = 25;
    static constexpr UWORD CLIPBOARD_SCENE = COPY_BUFFER_SCENE;
    static constexpr const char* RACK_SCENE_MANAGER_NAME = "ReridOdo Scene Manager";

    enum eSurfaceParameter
    {
        SURFACE_RECALL_ROLE_0 = 0x101C,
        DROP_UNDO_BACKUP_ROLE_0 = 0x1022,
        UNDO_BACKUP_CLEARED = 0x1027
    };

    static const sSystemObjectRow mSystemObjects[NUMBER_OF_SYSTEM_OBJECT_ROWS];

    cQZTSurfaceSceneManager(const char* name, cSurfaceSceneRoot* surface, cSceneStorageManagerBase* storageManager);
    ~cQZTSurfaceSceneManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;

    // Once the surface's objects exist: the undo-store drops travel both ways
    // with the rack's scene manager, which is sought for its RTA-safe answers.
    void CreateAssignments();

    cScene& GetmScene() override { return mScene; }
    cScene& GetUploadScene() override { return mUploadScene; }
    // The surface filter of the last manual-scope update; the soft controls
    // read their flags from it.
    const cSurfaceSceneSafesOrRecallFilter& GetSceneSafesFilter() const { return mManualUpdateFilter; }

    UWORD GetLastRecalledSceneNumber() const { return mLastRecalled; }
    UWORD GetUndoSceneNumber() const { return mUndoSceneNumber; }
    // Without a message preview ends from inside.
    void SetPreviewModeStatus(const cTVNetMessage* message);

protected:
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& entry) override;
    void SetRecallFilters(UBYTE role) override;
    cScene& GetUpdateScene() override { return mUpdateScene; }
    void LoadMemoryScene(UWORD scene) override;
    void CopymSceneToUndoScene() override;
    void CopymSceneToUpdateScene() override;
    void CopymSceneToPreviewScene() override;
    void SendCurrentSettings() override;
    void CreateUndoStoreScene(UBYTE role, UWORD scene) override;
    void SetLastSceneNumberRecalled(UBYTE role, UWORD scene, bool flag) override;
    cLastSceneInfo GetLastSceneRecalledInfo(UBYTE kind) const override;
    bool RoleCanRecallScene(UBYTE role) override;
    void SendSceneRecallComplete() override;
    void LogRecallScene(UWORD scene) override;
    void LogSceneDelete(UWORD scene) override;
    bool SurfaceWaitForRTASafe(UWORD scene, UBYTE role) override;
    void SurfacePendingSceneRecall() override;
    void SendRemoveSurfaceUndoBackup(UWORD source, UWORD connectionId, UBYTE role) override;
    void EditorSceneRecallInformOthers(UWORD scene, UBYTE role) override;
    void OwnObjectFound(const char* name, UWORD connectionId, UWORD handle) override;
    void ApplyManualScopeSceneUpdate(cTVNetMessage& message, int& offset) override;

private:
    static constexpr int NUMBER_OF_BANKS = 3;
    static constexpr UWORD UNDO_BACKUP_INFO_LENGTH = 6;

    // Undo of a store: the scene's content before it was last stored.
    struct sUndoStoreBackup
    {
        ULONG mState = 0;
        UBYTE mRole = NO_ROLE;
        UWORD mSceneNumber = NO_SCENE;
    };

    void AddAllOptionCardObject(sSceneObjectInfo& entry);
    void AddAllSystemObjects(sSceneObjectInfo& entry);
    // The net object of the card in the I/O slot; null for an empty slot.
    const cNetObject* GetOptionCardObject(UBYTE slot) const;
    void QueueUpdate(sSceneObjectInfo& entry, const char* name, bool relative, bool storedStatus);
    void QueueUpdate(sSceneObjectInfo& entry, const char* format, int number, bool relative, bool storedStatus);

    void SceneDownload(const cTVNetMessage& message);
    void CopyScene(const cTVNetMessage& message);
    void PasteScene(const cTVNetMessage& message);
    void SceneGetRecallFilters(const cTVNetMessage& message);
    void SceneSetRecallFilters(const cTVNetMessage& message);
    void CopyRecallFilters(const cTVNetMessage& message);
    void CopyRecallFilters(UWORD source, const std::vector<UWORD>& targets);
    // A user scene read into the scratch scene; false, with a trace, when its
    // number is out of range or its file could not be read.
    bool LoadUserScene(UWORD scene, const char* action);
    void RefuseHeaderEdit(UWORD method);

    void SurfaceRecallRequest(cTVNetMessage& message);
    void RTASafeAnswered(const cTVNetMessage& message);
    void SeekRackSceneManager();
    // A recall waiting for the rack's answer goes on without it.
    void EndRTAWait();

    void ManualScopeSceneUpdate();
    void UpdateScenesBankSwitchers(sSceneObjectInfo& entry);
    void UpdateSoftRotaryControls(sSceneObjectInfo& entry);
    void UpdateScenesSoftkeys(sSceneObjectInfo& entry);
    void UpdateScenesOthers(sSceneObjectInfo& entry);
    void UpdateScenesMicPres(sSceneObjectInfo& entry);
    void UpdateInputPairs(sSceneObjectInfo& entry, int firstFlag, int count, int analogueRow, int digitalRow);
    void UpdateScenesMIDIStrips(sSceneObjectInfo& entry);
    void UpdateIPControllers(sSceneObjectInfo& entry);
    void UpdateGPIOUnitManagers(sSceneObjectInfo& entry);
    void UpdateOptionCardObjects(sSceneObjectInfo& entry);
    bool AnyFlagSet(int first, int count) const;

    void PublishLastScene(UBYTE kind);
    void StoreLastSceneNumberRecalled(const cTVNetMessage& message);
    void UndoSceneRecall(const cTVNetMessage& message);
    void ResetUndoSceneNumber();
    void UndoSceneStoreRequest(const cTVNetMessage& message);
    // The stored scene put back, or NO_SCENE when nothing was restored.
    UWORD UndoSceneStore(const cTVNetMessage& message);
    void ResetUndoBackup();
    void RemoveSurfaceUndoBackup(UBYTE role);
    void GetUndoBackupInfo(const cTVNetMessage& message);
    void SendUndoBackupInfo(UWORD connectionId, UWORD handle);
    void InformEmpty(UWORD parameter, UWORD connectionId, UWORD source);

    cSurfaceSceneRoot* mSurface;
    cSurfaceScene mScene;
    cSurfaceScene mUndoScene;
    cSurfaceScene mUploadScene;
    cSurfaceScene mUpdateScene;
    cSurfaceScene mPreviewScene;
    cSurfaceScene mUndoStoreScene;
    // Scratch for stored scenes other than the working one.
    cSurfaceScene mWorkScene;
    sUndoStoreBackup mUndoStore;

    // The surface keeps one last recalled scene for every role.
    UWORD mLastRecalled = NO_SCENE;
    UWORD mUndoSceneNumber = NO_SCENE;

    bool mRTASafe = false;
    UWORD mPendingRecallScene = NO_SCENE;
    UBYTE mPendingRecallRole = 0xFF;
    std::string mRackSceneManagerName;
    UWORD mRackSceneManagerConnection = NOBODY;
    UWORD mRackSceneManagerHandle = NOBODY;

    cSurfaceSceneSafesOrRecallFilter mManualUpdateFilter;
    cReridOdoSceneSafesOrRecallFilter mManualUpdateRackFilter;

    UWORD mPreviewConnection = NOBODY;
    UWORD mPreviewSavedLastRecalled = NO_SCENE;
};
