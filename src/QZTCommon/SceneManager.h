#pragma once

#include "QZTCommon/CrossFadeTime.h"
#include "QZTCommon/LastSceneInfo.h"
#include "QZTCommon/Scene.h"
#include "QZTCommon/SceneStorageManagerBase.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/SeekObject.h"
#include "TVNet/Core/SystemBusyTrigger.h"
#include "TVNet/Core/TVNetMessage.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

// The scene engine of one unit: captures a scene by asking every object of the
// unit for its state, recalls it by sending the stored states back one object
// at a time, and serves headers and stored states. Which objects belong to a
// scene, and the scenes kept in memory, are the derived class's.
//
// The undo, preview, copy and filter commands (265 to 267, 272 to 274, 283 to
// 288, 0x1017) are numbered here and handled by the derived classes.
class cSceneManager : public cSeekObject, public cSystemBusyTrigger
{
public:
    static constexpr int NUMBER_OF_PARAMETERS = 40;
    static constexpr int NUMBER_OF_ROLES = 5;
    static constexpr UWORD NUMBER_OF_USER_SCENES = 500;
    static constexpr UWORD UNDO_STORE_SCENE = 0xFFF9;
    static constexpr UWORD PREVIEW_SCENE = 0xFFFA;
    static constexpr UWORD UPDATE_SCENE = 0xFFFB;
    static constexpr UWORD COPY_BUFFER_SCENE = 0xFFFC;
    static constexpr UWORD UNDO_SCENE = 0xFFFD;
    static constexpr UWORD CURRENT_SETTINGS_SCENE = 0xFFFE;
    static constexpr UWORD NO_SCENE = 0xFFFF;
    static constexpr UWORD NOBODY = 0xFFFF;
    static constexpr UBYTE NO_ROLE = 255;
    // Other units' update scopes are kept for connections 1 to this.
    static constexpr UWORD NUMBER_OF_REMOTE_DEVICES = 70;
    // How long an object of the action queue may take to answer, in 20 ms
    // action ticks, before the queue goes on without it: one silent object
    // must not leave the unit busy for good.
    static constexpr UWORD OBJECT_REPLY_WAIT_TICKS = 150;

    enum eSceneUpdateScope : UBYTE
    {
        SCENE_UPDATE_SCOPE_MANUAL = 0,
        SCENE_UPDATE_SCOPE_AUTO,
        SCENE_UPDATE_SCOPE_NONE
    };

    // How an object is told of a scene update: its base and new states, or the
    // new state alone.
    enum eSceneUpdateMode : UBYTE
    {
        SCENE_UPDATE_MODE_RELATIVE = 0,
        SCENE_UPDATE_MODE_ABSOLUTE,
        SCENE_UPDATE_MODE_NONE
    };

    enum eMethod
    {
        ADD_OBJECT_TO_SCENE = 256,
        REMOVE_OBJECTS_FROM_SCENES = 257,
        STORE_SCENE = 258,
        DELETE_SCENE = 259,
        REQUEST_SCENE_HEADER = 260,
        REQUEST_SCENE = 261,
        REQUEST_OBJECT_STATUS = 262,
        START_SCENE_UPLOAD = 263,
        SCENE_UPLOAD_PART = 264,
        COPY_SCENE = 265,
        PASTE_SCENE = 266,
        REMOVE_EMBEDDED_SCENE_RECALL = 267,
        SET_SCENE_NAME = 268,
        SET_SCENE_DESCRIPTION = 269,
        SET_SCENE_LOCKED = 270,
        SET_SCENE_CROSS_FADE_TIME = 271,
        GET_RECALL_FILTERS = 272,
        SET_RECALL_FILTERS = 273,
        UNDO_SCENE_RECALL = 274,
        UPLOAD_DOWNLOAD_LOOPBACK_TEST = 275,
        SET_RELATIVE_UPDATE_MODE = 277,
        SET_ABSOLUTE_UPDATE_MODE = 278,
        SET_MANUAL_UPDATE_SCOPE = 279,
        SET_AUTO_UPDATE_SCOPE = 280,
        APPLY_SCENE_UPDATE = 281,
        CANCEL_SCENE_UPDATE = 282,
        RESET_UNDO_SCENE_NUMBER = 283,
        COPY_RECALL_FILTERS = 284,
        UNDO_BACKUP_INFORMATION = 285,
        UNDO_SCENE_STORE = 286,
        RESET_UNDO_STORE_SCENE_NUMBER = 287,
        RTA_SAFE = 288
    };
    static constexpr UWORD LOOPBACK_SCENE = 501;

    enum eParameter
    {
        RECALL_ROLE_0 = 0x1000,
        EMBEDDED_RECALL_ROLE_0 = 0x1006,
        RECALL_COMPLETE = 0x100B,
        SCENE_HEADER_CHANGED = 0x100C,
        LAST_RECALLED_ROLE_0 = 0x100D,
        LAST_EMBEDDED_RECALL = 0x1012,
        ACTION_QUEUE_COUNT = 0x1013,
        UPDATE_SCOPE = 0x1014,
        REMOTE_UPDATE_SCOPE = 0x1015,
        DEVICE_UPDATE_SCOPE = 0x1016,
        PREVIEW_MODE = 0x1017,
        RECALL_STARTED = 0x1018,
        COPY_FILTER_STARTED = 0x1019,
        COPY_FILTER_PROGRESS = 0x101A,
        COPY_FILTER_COMPLETE = 0x101B,
        EDITOR_RECALLED_SCENE = 0x1021,
        PASSED_ON_FIRST = 0x1022,
        PASSED_ON_LAST = 0x1026
    };

    enum eState
    {
        STATE_IDLE = 0,
        STATE_SEEKING_OBJECT,
        STATE_AWAITING_OBJECT_REPLY,
        STATE_PRE_RECALL,
        STATE_RECALLING,
        STATE_SYNCING,
        STATE_PASSIVE,
        STATE_WAITING_TO_RECALL,
        NUMBER_OF_STATES
    };

    enum eEvent
    {
        EVENT_FAIL = 0,
        EVENT_OK,
        EVENT_ADD_OBJECT_TO_SCENE,
        EVENT_REMOVE_OBJECT_FROM_SCENE,
        EVENT_RECALL_SCENE,
        EVENT_NEXT,
        EVENT_SYNC_SCENES,
        EVENT_WAIT_BEFORE_RECALL,
        EVENT_RECALL_WAIT_OVER,
        NUMBER_OF_EVENTS
    };

    enum eSceneObjectAction : ULONG
    {
        ADD_OBJECT_TO_SCENE_ACTION = 0,
        MANUAL_SCENE_UPDATE_ACTION,
        AUTO_SCOPE_UPDATE_START_ACTION,
        AUTO_SCOPE_UPDATE_ACTION,
        AUTO_SCOPE_UPDATE_STOP_ACTION
    };

    // A row of a derived manager's table of the unit's objects: mCount
    // objects named by mFormat with their number, and how they are updated.
    struct sSystemObjectRow
    {
        UWORD mCount;
        const char* mFormat;
        bool mStoredStatus;
        bool mRelativeUpdate;
    };

    struct sSceneObjectInfo
    {
        UWORD mRequesterHandle = NOBODY;
        UWORD mRequesterConnection = NOBODY;
        UWORD mSceneNumber = NO_SCENE;
        char mObjectName[cSceneData::MAX_NAME_LENGTH + 1] = {};
        bool mUpdateWithStoredStatus = false;
        bool mRelativeUpdate = false;
        eSceneObjectAction mAction = ADD_OBJECT_TO_SCENE_ACTION;
    };

    cSceneManager(const char* name, cSceneStorageManagerBase* storage, UWORD cacheSize);
    ~cSceneManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;

    enum eSyncDirection
    {
        SYNC_TO_REMOTE = 0,
        SYNC_FROM_REMOTE
    };

    static bool IsUserScene(UWORD scene) { return scene < NUMBER_OF_USER_SCENES; }
    static bool IsRole(UBYTE role) { return role < NUMBER_OF_ROLES; }

    eState GetState() const { return mState; }
    bool IsStatePassive() const { return mState == STATE_IDLE || mState == STATE_PASSIVE; }
    bool IsBusy() const { return !IsStatePassive() || mScenesToSync != 0; }
    bool IsLinked() const { return mRemoteLinked; }
    UWORD GetNumberOfScenesToSync() const { return mScenesToSync; }
    // An automatic update runs here or on another unit.
    bool GetSceneUpdateIsAnyBusy() const;

    // Keeps the scenes in step with another unit's scene manager ("unit/name");
    // with push this unit's scenes win. A null name ends the link. The caller
    // holds the dispatcher lock.
    void SetRemoteSceneManager(const char* name, bool push);
    UWORD GetCurrentSceneNumber() const { return mCurrentSceneNumber; }

    void SceneRecall(UWORD scene, UBYTE role);
    // Captures every object of the unit into the scene; the requester gets the
    // final reply.
    void AddAllObjectsToScene(UWORD scene, UBYTE role, UWORD handle, UWORD connectionId);
    void ProcessEvent(eEvent event, cTVNetMessage* message);

    // Entries queued by the derived class for every object of a capture.
    void AddObjectToScene(const sSceneObjectInfo& entry);
    // The objects a capture would ask, in its order; nothing is queued. The
    // caller holds the dispatcher lock.
    std::vector<std::string> SceneObjectNames();

    virtual cScene& GetmScene() = 0;
    // The scene that uploads are assembled in.
    virtual cScene& GetUploadScene() = 0;

    // Scene updates: the scope says how the changes are gathered, the mode how
    // an object is told.
    eSceneUpdateScope GetSceneUpdateScope() const { return mUpdateScope; }
    eSceneUpdateMode GetSceneUpdateMode() const { return mUpdateMode; }
    bool IsSceneUpdateRunning() const { return mUpdateRunning; }
    bool IsPreviewActive() const { return mPreviewActive; }
    // A message ends an automatic update only when the manager is idle, and is
    // answered otherwise; null cancels from inside.
    void CancelSceneUpdate(const cTVNetMessage* message);
    void SetRemoteUpdateDevicesStates(UBYTE index, eSceneUpdateScope scope);

protected:
    // The base scene of a scene update (update scene 0xFFFB).
    virtual cScene& GetUpdateScene() = 0;
    // The messages of a manual-scope update after the scene list: position is
    // where that list ends in the first one. A unit without manual updates
    // ends the update at once.
    virtual void ApplyManualScopeSceneUpdate(cTVNetMessage& message, int& position);
    // Prepares the update scene when a scope is set: the role's last recalled
    // scene for a manual scope, a capture of every object for an automatic one.
    virtual void StoreUpdateSceneBase(UBYTE role);
    // For the derived managers' update lists: the next listed scene (false when
    // none is left), entries with their two update flags, and the end of an
    // update that queued nothing.
    bool TakeSceneToUpdate(UWORD& scene);
    void UpdateObjectInScene(sSceneObjectInfo& entry, bool relativeUpdate, bool updateWithStoredStatus);
    bool IsSceneActionQueueEmpty() const { return mQueueHead >= mSceneActionQueue.size(); }
    void EndSceneUpdate();
    // Ends an update whose messages did not all arrive intact: the requester
    // gets M_REPLY_FAIL and the next message starts a new update.
    void FailSceneUpdate();
    UBYTE GetUpdateMessageCounter() const { return mUpdateMessageCounter; }
    void SetUpdateMessageCounter(UBYTE counter) { mUpdateMessageCounter = counter; }

    virtual void AddAllObjectsToSceneQueue(sSceneObjectInfo& entry) = 0;
    virtual void SetRecallFilters(UBYTE role) = 0;
    // Fills the current scene with a scene that lives in memory only.
    virtual void LoadMemoryScene(UWORD scene);
    virtual void CopymSceneToUndoScene() {}
    virtual void CopymSceneToUpdateScene() {}
    virtual void CopymSceneToPreviewScene() {}
    virtual void SendCurrentSettings() {}
    virtual void CreateUndoStoreScene(UBYTE, UWORD) {}
    virtual void SetUndoScene(UBYTE) {}
    // Kept in memory and published; the role is below NUMBER_OF_ROLES.
    virtual void SetLastSceneNumberRecalled(UBYTE role, UWORD scene, bool flag);
    virtual cLastSceneInfo GetLastSceneRecalledInfo(UBYTE role) const { return mLastRecalled[role]; }
    virtual bool RoleCanRecallScene(UBYTE) { return true; }
    virtual void SendSceneRecallComplete();
    virtual void LogRecallScene(UWORD scene);
    virtual void LogSceneDelete(UWORD scene);
    // The log lines of a unit's own manager, "<unit> Scene Recall: n" and
    // "<unit> Scene Deleted: n", cut to the log's line length; a recall of a
    // memory scene is only a diagnostic.
    void LogUnitSceneRecall(const char* unit, UWORD scene);
    void LogUnitSceneDelete(const char* unit, UWORD scene);
    // Before a recall starts in an idle state: true when the derived class
    // holds it back until it raises EVENT_RECALL_WAIT_OVER, whose action is
    // SurfacePendingSceneRecall.
    virtual bool SurfaceWaitForRTASafe(UWORD, UBYTE) { return false; }
    virtual void SurfacePendingSceneRecall() {}
    // After a capture into a user scene has been queued, with its requester.
    virtual void SendRemoveSurfaceUndoBackup(UWORD, UWORD, UBYTE) {}
    // A recall request from the network was passed on.
    virtual void EditorSceneRecallInformOthers(UWORD, UBYTE) {}

    // A recall request message: an undo capture first when idle, then the
    // recall; with passOn a request from the network goes on to the
    // parameter's subscribers.
    void SceneRecall(const cTVNetMessage& message, UBYTE role, bool passOn);
    // A seek of the derived class's own, answered through OwnObjectFound;
    // object seeks asked for meanwhile wait for it. False, and nothing
    // started, while another seek is pending.
    bool StartOwnSeek(const char* name);
    virtual void OwnObjectFound(const char*, UWORD, UWORD) {}
    // False, with a trace naming what was asked and a refusal to the
    // requester, for a request without its scene number.
    bool HasSceneNumber(const cTVNetMessage& request, const char* what);
    // A scene request (261) as every unit answers it: without a scene number
    // it fails, and the current settings are captured for the requester.
    // True, with scene set, for a user scene, which the caller sends.
    bool TakeUserSceneRequest(const cTVNetMessage& message, UWORD& scene);
    // Recall filter copy (284): UWORD source, UWORD count, count target
    // scenes; false, with a trace, when the list does not fit the message.
    static bool UnpackCopyRecallFilters(const cTVNetMessage& message, UWORD& source, std::vector<UWORD>& targets);
    // The copy's start, progress (a byte out of 255) and end parameters.
    void InformCopyFilter(UWORD parameter, const UBYTE* progress);
    // The derived class's preview switches the flag; subscribers to 0x1017
    // are answered with it.
    void SetPreviewActive(bool active) { mPreviewActive = active; }
    void InformPreviewState();

    // Makes the scene current, writing back a modified previous one.
    void UpdatemScene(UWORD scene, UBYTE role);
    void SavemScene();
    void SetState(eState state);
    void SendReply(UWORD method, UWORD connectionId, UWORD handle);
    void InformOthersSceneNumber(UWORD method, UWORD scene);

    // For the derived managers' scene copies, transfers and pre-recall work.
    // Work before the recall walk: true when it has started a seek whose
    // object is sent its status first (SetPreRecallStart), after which
    // ContinuePreRecallWork is called and ResumeRecallAfterPreRecall walks
    // the whole scene.
    virtual bool DoPreRecallWork() { return false; }
    virtual void ContinuePreRecallWork() {}
    void SetPreRecallStart(ULONG position, const char* name);
    void ResumeRecallAfterPreRecall();
    // The next use of the current scene reads it from the storage again.
    void ForgetCurrentScene();
    bool IsCurrentSceneModified() const { return mCurrentSceneModified; }
    // The current scene's file exists but could not be read: nothing may be
    // saved over it.
    bool IsCurrentSceneUnreadable() const { return mCurrentSceneUnreadable; }
    void SceneHeaderChangedHere(UWORD scene) { AnnounceSceneHeaderChanged(scene); }
    void ExamineSyncQueue() { CheckSyncQ(); }
    void SendWholeSceneTo(UWORD connectionId, UWORD handle, UWORD method, const cScene& scene)
    {
        SendWholeScene(connectionId, handle, method, scene);
    }
    // The header of a scene without making it current.
    cSceneHeader GetSceneHeader(UWORD scene);
    UWORD GetRequesterHandle() const { return mRequesterHandle; }
    UWORD GetRequesterConnection() const { return mRequesterConnection; }
    cSceneStorageManagerBase* GetStorage() const { return mStorage; }

private:
    struct sRecallRequest
    {
        UWORD mScene;
        UBYTE mRole;
    };

    void RunAction(int action, eEvent event, eState oldState, cTVNetMessage* message);
    void ErrorAction(eEvent event, eState oldState, const cTVNetMessage* message);

    void AddObjectToScene(const cTVNetMessage& message);
    void RemoveObjectsFromScenes(const cTVNetMessage& message);
    void RemoveObjectFromScene(const char* name);
    void CheckSceneActionQueue();
    void WriteBackCurrentScene();
    void SendActionToObject();
    void FinishEntry();
    void SceneActionAcknowledged(const cTVNetMessage& message);
    void SceneActionRefused();
    void ObjectNotFoundInQueue();
    void ObjectDidNotAnswer();
    bool IsLateReply(const cTVNetMessage& message);
    void AddStatusToScene(const cTVNetMessage& reply);
    bool ReplaceObjectStatusInScene(const char* name, const cTVNetMessage& reply);
    bool FindRecord(const char* name, ULONG& position, cSceneData::sRecord& record) const;
    void AnnounceSceneHeaderChanged(UWORD scene);
    static void RemoveAllButPreserved(cSceneData& data);

    void RecallScene();
    void SetObjectStatus();
    void SkipRecallRecord();
    void CheckRecallQ();
    void CheckRecallAndSyncQ();
    void EmbeddedSceneRecall(const cTVNetMessage& message, UBYTE role);

    void StoreScene(const cTVNetMessage& message);
    void DeleteScene(const cTVNetMessage& message);
    void SendSceneHeader(const cTVNetMessage& message);
    void DownloadObjectFromScene(const cTVNetMessage& message);
    void EditSceneHeader(const cTVNetMessage& message);
    // False, with nothing saved, when the scene's file could not be read.
    bool StoreSceneHeader(UWORD scene, const cSceneHeader& header);

    void SceneDownload(const cTVNetMessage& message);
    void SendWholeScene(UWORD connectionId, UWORD handle, UWORD method, const cScene& scene);
    void Send(UWORD connectionId, UWORD handle, UWORD method);
    void SceneUploadStart(UWORD scene);
    void SceneUpload(const cTVNetMessage& message);
    cScene& GetUploadTarget();
    void EndUpload(const cTVNetMessage& message, UWORD reply);
    void SceneUploadDownloadLoopbackTest();

    void AddSceneToSyncQueue(UWORD scene, eSyncDirection direction);
    void PopSyncQueue();
    void SyncScenes(const cTVNetMessage* message);
    void RequestSceneFromRemoteSceneManager(UWORD scene);
    void StoreRemoteSceneManagerHandle(UWORD connectionId, UWORD handle);
    void SceneHeaderChanged(const cTVNetMessage& message);
    void CheckSyncQ();
    bool IsFromRemoteSceneManager(const cTVNetMessage& message) const;

    void RemoteUpdateScopeChanged(const cTVNetMessage& message);
    void InformDeviceUpdateScope(UWORD method, UBYTE scope);
    eSceneUpdateScope GetFirstDeviceUpdateScope() const;

    using tNameIndex = std::unordered_map<std::string, ULONG>;
    void SetSceneUpdateMode(const cTVNetMessage& message, eSceneUpdateMode mode);
    void SetManualSceneUpdateScope(const cTVNetMessage& message);
    void SetAutoSceneUpdateScope(const cTVNetMessage& message);
    void SetAutoSceneUpdateScope(bool on, sSceneObjectInfo& entry);
    // Updater, message counter, base scene and indexes of a newly set scope.
    void StartSceneUpdateScope(const cTVNetMessage& message);
    void ApplySceneUpdate(cTVNetMessage& message);
    void ApplyAutoScopeSceneUpdate(const cTVNetMessage& message);
    void DropUnappliedSceneUpdate();
    void InformOtherObjectsOfSceneUpdateStatusChanged();
    // Scope and mode none; the scenes the queue updated are announced.
    void FinishSceneUpdate(bool announceUpdatedScenes);
    // Sends the front entry its update; false when nothing was sent.
    bool SendUpdateToObject(const sSceneObjectInfo& entry);
    static void BuildSceneDataHash(tNameIndex& index, const cSceneData& data);
    bool PackObjectStatusIntoMessage(const cSceneData& data, const tNameIndex& index, const char* name,
                                     UWORD& position);
    bool PackObjectStatusIntoMessage(UWORD scene, const char* name, UWORD& position);

    void Seek(const char* name);
    void ReleaseHeldSeek();
    void UpdateBusy();

    cSceneStorageManagerBase* mStorage;
    eState mState = STATE_IDLE;
    UWORD mCurrentSceneNumber = NO_SCENE;
    bool mCurrentSceneModified = false;
    bool mCurrentSceneUnreadable = false;
    bool mCaptureRunning = false;
    UWORD mRequesterHandle = NOBODY;
    UWORD mRequesterConnection = NOBODY;
    sSceneObjectInfo& QueueFront() { return mSceneActionQueue[mQueueHead]; }

    std::vector<sSceneObjectInfo> mSceneActionQueue;
    size_t mQueueHead = 0;
    // Set while SceneObjectNames collects what a capture would queue.
    std::vector<std::string>* mListedNames = nullptr;
    int mEventDepth = 0;
    ULONG mRecallPosition = 0;
    bool mPreRecallPending = false;
    std::deque<sRecallRequest> mRecallQueue;
    bool mRecallCompletionPending = false;
    bool mSeekingObject = false;
    UWORD mFoundHandle = NOBODY;
    UWORD mFoundConnection = NOBODY;
    UWORD mReplyWaitTicks = 0;
    // The last object given up on: its reply, should it still come, belongs
    // to no entry.
    UWORD mSilentHandle = NOBODY;
    UWORD mSilentConnection = NOBODY;
    ULONG mLastInformedQueueCount = 0;
    UBYTE mTickCounter = 0;
    cTVNetMessage mOutgoing;
    cLastSceneInfo mLastRecalled[NUMBER_OF_ROLES];
    // The last embedded recall: scene, role and time.
    cLastSceneInfo mLastEmbeddedRecall;
    UBYTE mLastEmbeddedRecallRole = 0;
    eSceneUpdateScope mRemoteDeviceScopes[NUMBER_OF_REMOTE_DEVICES];

    eSceneUpdateScope mUpdateScope = SCENE_UPDATE_SCOPE_NONE;
    eSceneUpdateMode mUpdateMode = SCENE_UPDATE_MODE_NONE;
    bool mUpdateRunning = false;
    UWORD mUpdaterConnection = NOBODY;
    UBYTE mUpdateMessageCounter = 0;
    std::deque<UWORD> mScenesToUpdate;
    // Announced when the update ends: its entries do not announce themselves.
    std::vector<UWORD> mUpdatedScenes;
    // The scene being updated as it was when its first object was asked, so
    // that its index stays valid while the update replaces its records.
    cSceneData mCachedSceneData;
    UWORD mCachedSceneNumber = NO_SCENE;
    tNameIndex mCacheIndex;
    tNameIndex mUpdateBaseIndex;
    bool mUpdateBaseIndexBuilt = false;
    bool mPreviewActive = false;

    // One upload at a time: header, filter parts, length, then data chunks.
    bool mUploadRunning = false;
    UWORD mUploadTarget = NO_SCENE;
    int mUploadCounter = 0;
    ULONG mUploadLength = 0;
    ULONG mUploadPosition = 0;
    bool mLoopbackTestRunning = false;

    struct sSyncEntry
    {
        UWORD mScene;
        eSyncDirection mDirection;
    };
    char mRemoteName[sParameterLinkingCommand::PATH_SIZE] = {};
    UWORD mRemoteHandle = NOBODY;
    UWORD mRemoteConnection = NOBODY;
    bool mRemoteLinked = false;
    bool mSeekingRemote = false;
    bool mSeekingOwn = false;
    // An object seek asked for while the remote manager is sought waits for it.
    char mHeldSeek[cSceneData::MAX_NAME_LENGTH + 1] = {};
    std::deque<sSyncEntry> mSyncQueue;
    UWORD mScenesToSync = 0;
    bool mPushAwaitingAcknowledgement = false;
    bool mPullRunning = false;
};
