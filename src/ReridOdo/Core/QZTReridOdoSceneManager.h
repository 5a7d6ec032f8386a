#pragma once

#include "QZTCommon/ReridOdo/ReridOdoScene.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "QZTCommon/SceneManager.h"

#include <memory>
#include <string>
#include <vector>

class cKRBox;
class cNonVolatileStorageManager;
class cQZTSceneStorageManager;

// The rack's scene manager: which objects make up a rack scene, the scene
// copies (undo per role, preview, update base, copy buffer), the recall
// filters of stored scenes and the last recalled scene of each role, kept in
// the storage image.
class cQZTReridOdoSceneManager : public cSceneManager
{
public:
    static constexpr UWORD OBJECT_CACHE_SIZE = 4252;
    static constexpr UWORD SENTINEL_BEGINNING = 0xA6A5;
    static constexpr UWORD SENTINEL_END = 0x46A7;
    static constexpr int NUMBER_OF_SYSTEM_OBJECT_ROWS = 64;

    // The rack's own method and parameter.
    static constexpr UWORD PRE_RECALL_WAIT = 276;
    static constexpr UWORD POWER_UP_SCENE = 0x1005;

    static const sSystemObjectRow mSystemObjects[NUMBER_OF_SYSTEM_OBJECT_ROWS];

    explicit cQZTReridOdoSceneManager(const char* name, cKRBox* rackRoot, cQZTSceneStorageManager* sceneStorageManager,
                                      cNonVolatileStorageManager& storage);
    ~cQZTReridOdoSceneManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;

    cScene& GetmScene() override { return *mScene; }
    cScene& GetUploadScene() override { return *mUploadScene; }
    const cReridOdoSceneSafesOrRecallFilter& GetSceneUpdateFilter() const { return mUpdateFilter; }

    // loading: the change came with a show or scene, whose scenes are read
    // afterwards anyway.
    void NewMixerConfiguration(bool loading);
    void NewInputStereoConfiguration();
    void UpdateSceneHasFilters();

    cLastSceneInfo GetLastSceneRecalledInfo(UBYTE role) const override;
    // The persisted record of a role; role 0's recall writes all five.
    cLastSceneInfo GetPersistedLastSceneInfo(UBYTE role) const;
    UBYTE GetLastRecallRole() const { return *mNVLastRecallRole; }
    UWORD GetPowerUpScene() const { return *mNVPowerUpScene; }
    void SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene);
    UWORD GetLastEmbeddedSceneNumber() const;
    int64_t GetLastEmbeddedSceneTime() const;
    UBYTE GetLastEmbeddedRecallRole() const { return mLastEmbeddedRecallRole; }
    void RecallPowerUpScene();
    // The entries of a manual-scope update of one scene: the objects the
    // filter selects, then those always updated, with their update flags.
    void BuildManualScopeUpdate(UWORD scene, const cReridOdoSceneSafesOrRecallFilter& filter,
                                std::vector<sSceneObjectInfo>& entries) const;
    // Without a message preview ends.
    void SetPreviewModeStatus(const cTVNetMessage* message);
    QByteArray GetSceneName(UWORD scene);

protected:
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& entry) override;
    void SetRecallFilters(UBYTE role) override;
    void LoadMemoryScene(UWORD scene) override;
    void CopymSceneToUndoScene() override;
    void CopymSceneToUpdateScene() override;
    void CopymSceneToPreviewScene() override;
    void SendCurrentSettings() override;
    void CreateUndoStoreScene(UBYTE role, UWORD scene) override;
    void SetUndoScene(UBYTE role) override;
    void SetLastSceneNumberRecalled(UBYTE role, UWORD scene, bool flag) override;
    void LogRecallScene(UWORD scene) override;
    void LogSceneDelete(UWORD scene) override;
    bool DoPreRecallWork() override;
    void ContinuePreRecallWork() override;
    cScene& GetUpdateScene() override { return *mUpdateScene; }
    void ApplyManualScopeSceneUpdate(cTVNetMessage& message, int& position) override;
    void StoreUpdateSceneBase(UBYTE role) override;

private:
    struct sUndoStoreScene
    {
        ULONG mValid = 0;
        UWORD mSceneNumber = NO_SCENE;
        std::unique_ptr<cReridOdoScene> mScene = std::make_unique<cReridOdoScene>();
    };

    void AddObject(const sSceneObjectInfo& entry, const char* name, bool storedStatus = false,
                   bool relativeUpdate = false);
    void AddAllDynamicObjects(sSceneObjectInfo& entry);
    void AddAllMix(sSceneObjectInfo& entry, const char* stripType, const char* side, UBYTE index);
    void AddSendSourceSelect(sSceneObjectInfo& entry, const char* stripType, UBYTE index, const char* side);
    void AddAllOptionCardObject(sSceneObjectInfo& entry);
    void AddAllSystemObjects(sSceneObjectInfo& entry);

    // A stored scene read into the scratch scene; false, with a trace, when its
    // file exists but could not be read, so that nothing is saved over it.
    bool LoadForChange(UWORD scene, cReridOdoScene& into);
    bool SaveScene(UWORD scene, cReridOdoScene& contents);
    // The has-filters flag from the filter under the present configuration;
    // true when it changed.
    bool CorrectHasFilters(cReridOdoScene& scene) const;
    void AfterStoredSceneChanged(UWORD scene);

    void SceneDownload(cTVNetMessage& message);
    void SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, const cReridOdoScene& scene);
    void CopyScene(const cTVNetMessage& message);
    void PasteScene(const cTVNetMessage& message);
    void RemoveEmbeddedSceneRecall(const cTVNetMessage& message);
    void SceneGetRecallFilters(const cTVNetMessage& message);
    void SceneSetRecallFilters(const cTVNetMessage& message);
    void CopyRecallFilters(const cTVNetMessage& message);
    void CopyRecallFilters(UWORD source, const std::vector<UWORD>& targets);
    void PreRecallSelfMessage();

    void UndoSceneRecall(const cTVNetMessage& message);
    void ResetUndoSceneNumber(const cTVNetMessage& message);
    void ResetUndoStoreSceneNumber(const cTVNetMessage& message);
    void UndoSceneStore(const cTVNetMessage& message);
    void StoreLastSceneNumberRecalled(const cTVNetMessage& message);
    void EditorRecalledScene(const cTVNetMessage& message);
    void ReplyWithRTASafe(const cTVNetMessage& message);
    void SetPowerUpScene(const cTVNetMessage& message);
    // Queues the update entries of every listed scene; false when a listed
    // scene was locked or empty and was left out.
    bool ManualScopeSceneUpdate();

    void SetLastSceneNumberRecalledInternal(const cLastSceneInfo& info, UBYTE role);
    void PublishLastScene(UBYTE role, const cLastSceneInfo& info, bool allRoles);
    const sMixerConfigurationSettings& CurrentMixerConfiguration() const;
    const sInputConfigurationSettings& CurrentInputConfiguration() const;

    cKRBox* mKRBox;
    cQZTSceneStorageManager* mStorage;
    std::unique_ptr<cReridOdoScene> mScene = std::make_unique<cReridOdoScene>();
    cReridOdoScene* mUndoScene = nullptr;
    std::unique_ptr<cReridOdoScene> mUndoScenes[NUMBER_OF_ROLES];
    std::unique_ptr<cReridOdoScene> mUploadScene = std::make_unique<cReridOdoScene>();
    std::unique_ptr<cReridOdoScene> mUpdateScene = std::make_unique<cReridOdoScene>();
    std::unique_ptr<cReridOdoScene> mPreviewScene = std::make_unique<cReridOdoScene>();
    // Scratch for operations on stored scenes other than the current one.
    std::unique_ptr<cReridOdoScene> mWorkScene = std::make_unique<cReridOdoScene>();
    sUndoStoreScene mUndoStoreScenes[NUMBER_OF_ROLES];
    UBYTE mUndoStoreRole = 0;
    UBYTE mNumberOfSystemObjects = NUMBER_OF_SYSTEM_OBJECT_ROWS;
    cReridOdoSceneSafesOrRecallFilter mUpdateFilter;
    // Assembled from the update's sections apart from the upload scene, which
    // an upload may be filling at the same time.
    cReridOdoSceneSafesOrRecallFilter mIncomingUpdateFilter;
    cLastSceneInfo mUndoSceneInfo[NUMBER_OF_ROLES];
    cLastSceneInfo mLastSceneRecalledInfo[NUMBER_OF_ROLES];
    cLastSceneInfo mLastEmbeddedSceneInfo[NUMBER_OF_ROLES];
    UBYTE mLastEmbeddedRecallRole = 0;

    // The storage image block.
    UWORD* mNVSentinelBegin = nullptr;
    UWORD* mNVPowerUpScene = nullptr;
    cLastSceneInfo* mNVLastSceneInfo = nullptr;
    UBYTE* mNVLastRecallRole = nullptr;
    UWORD* mNVSentinelEnd = nullptr;

    int mSetFilterPart = 0;
    UWORD mSetFilterScene = NO_SCENE;
    UWORD mSetFilterConnection = NOBODY;
    bool mSetFilterRefused = false;
    cTVNetMessage mSelfMessage;
    UWORD mPreviewRequesterConnection = NOBODY;
    // Role 0's last recalled scene while preview is active.
    UWORD mSavedSceneNumber = NO_SCENE;
};
