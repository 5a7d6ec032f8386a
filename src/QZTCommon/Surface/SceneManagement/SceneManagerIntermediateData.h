#pragma once

#include "QZTCommon/SceneHeader.h"
#include "QZTCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "TVNet/Core/SeekObject.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>
#include <string>

class cScene;
class cSceneData;

// The client side of one scene manager: finds it, follows its notifications,
// keeps the headers of all 500 scenes and turns its owner's requests into
// commands, one outstanding at a time. Requests and queries may come from the
// GUI thread; everything else runs on the dispatcher thread.
class cSceneManagerIntermediateData : public cSeekObject
{
public:
    static constexpr int NUMBER_OF_PARAMETERS = 17;
    static constexpr UWORD NUMBER_OF_SCENES = cSceneManager::NUMBER_OF_USER_SCENES;
    static constexpr UBYTE NO_ROLE = 255;

    enum eState
    {
        STATE_IDLE = 0,
        STATE_GETTING_SCENE,
        STATE_GETTING_SCENE_HEADER,
        STATE_GETTING_SCENE_RECALL_FILTER,
        STATE_STORING_SCENE,
        STATE_SETTING_SCENE_AND_DATA,
        STATE_UPDATING_SCENES,
        STATE_GETTING_SURFACE_UNDO_BACKUP_INFO,
        STATE_UNDOING_SCENE_STORE,
        // A delete, name or description waits for its reply, so that the
        // reply is not taken for the answer to the next request.
        STATE_AWAITING_REPLY
    };

    enum eParameter
    {
        HEADER_CHANGED = 0x1000,
        RECALL_COMPLETE = 0x1001,
        ACTIVE_SCENE_CROSS_FADE_TIME = 0x1002,
        LAST_RECALLED_ROLE_0 = 0x1003,
        LAST_EMBEDDED_RECALL = 0x1008,
        ADDING_OBJECTS = 0x1009,
        PREVIEW_MODE = 0x100A,
        UPDATE_SCOPE = 0x100B,
        COPY_FILTER_STARTED = 0x100C,
        COPY_FILTER_PROGRESS = 0x100D,
        COPY_FILTER_COMPLETE = 0x100E,
        REMOVE_UNDO_INDICATOR = 0x100F,
        POWER_UP_SCENE = 0x1010
    };

    enum eRequestKind
    {
        REQUEST_GET_RECALL_FILTER = 0,
        REQUEST_UPDATE_SCENES,
        REQUEST_SET_NAME,
        REQUEST_SET_DESCRIPTION,
        REQUEST_TOGGLE_LOCK,
        REQUEST_SET_RECALL_FILTER
    };

    ~cSceneManagerIntermediateData() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    static const char* StateToString(int state);
    eState GetState() const { return mState; }
    bool IsFound() const { return mFound; }
    // On the dispatcher thread.
    UWORD GetLastSceneRecalled() const { return mLastRecalledScene; }
    // The scene the last download filled, read after SceneReceived.
    cScene& GetDownloadedScene() { return DownloadTarget(); }

    // Sent at once.
    void PostGetScene(UWORD scene);
    void SceneStoreAll(UWORD scene, UBYTE role);
    void SceneUndoStore(UWORD scene, UBYTE value);
    void GetSurfaceUndoBackupInfo(UBYTE value);
    void DeleteScene(UWORD scene, bool flag);
    void UndoRecall();
    void Copy(UWORD scene);
    void Paste(UWORD scene);
    void Recall(UWORD scene);
    void ResetUndoSceneNumber();
    void ResetUndoStoreSceneNumber();
    void SetSceneUpdateRelativeMode(UBYTE mode);
    void SetSceneUpdateAbsoluteMode(UBYTE mode);
    void SetSceneUpdateManualScope(UBYTE scope);
    void SetSceneUpdateAutoScope(UBYTE scope);
    void CopySceneRecallFilters(UWORD source, const QList<UWORD>& targets);

    // Queued, sent by the tick when the client is idle.
    void PostGetRecallFilter(UWORD scene);
    void SetSceneName(UWORD scene, const QString& name);
    void SetSceneDescription(UWORD scene, const QString& description);
    void ToggleLock(UWORD scene);

    std::string GetSceneName(UWORD scene);
    std::string GetSceneDescription(UWORD scene);
    bool GetSceneExistsWithData(UWORD scene);
    bool GetSceneLocked(UWORD scene);
    bool GetSceneHasFilters(UWORD scene);
    bool GetSceneHasEmbeddedRecalls(UWORD scene);
    UWORD GetCrossFadeTime(UWORD scene);

    void SetRoleID(UWORD role);
    UBYTE GetRoleID();
    void ResetLastSceneRecalled();
    void SetLastSceneRecalled(UWORD scene, long long time, bool flag, bool embedded);
    void SetPreviewMode(bool on, bool flag);
    void GetSceneHeaders();

protected:
    // The scene manager's methods, sent with SendToManager.
    enum eManagerMethod : UWORD
    {
        STORE_SCENE = 258,
        DELETE_SCENE = 259,
        REQUEST_SCENE_HEADER = 260,
        REQUEST_SCENE = 261,
        SCENE_UPLOAD_PART = 264,
        COPY_SCENE = 265,
        PASTE_SCENE = 266,
        SET_SCENE_NAME = 268,
        SET_SCENE_DESCRIPTION = 269,
        SET_SCENE_LOCKED = 270,
        SET_SCENE_CROSS_FADE_TIME = 271,
        GET_RECALL_FILTERS = 272,
        SET_RECALL_FILTERS = 273,
        UNDO_SCENE_RECALL = 274,
        RELATIVE_UPDATE_MODE = 277,
        ABSOLUTE_UPDATE_MODE = 278,
        MANUAL_UPDATE_SCOPE = 279,
        AUTO_UPDATE_SCOPE = 280,
        APPLY_SCENE_UPDATE = 281,
        RESET_UNDO_SCENE_NUMBER = 283,
        COPY_RECALL_FILTERS = 284,
        UNDO_BACKUP_INFORMATION = 285,
        UNDO_SCENE_STORE = 286,
        RESET_UNDO_STORE_SCENE_NUMBER = 287
    };

    cSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent, eSceneDataTarget target,
                                  const char* name, const char* prefix, const char* managerName);

    // The scene a download fills; its filter travels in this many messages.
    virtual cScene& DownloadTarget() = 0;
    virtual void GotSceneRecallFilter(cTVNetMessage& message) = 0;
    virtual void CopyFilterStarted() = 0;
    virtual void CopyFilterProgressUpdated(UBYTE progress) = 0;
    virtual void CopyFilterComplete() = 0;
    virtual void RemoveUndoIndicator() = 0;
    virtual void UpdateCrossfadeTime(UWORD) {}
    virtual void QueueCurrentSceneCrossfadeTime(cTVNetMessage&) {}
    // The subclass's queued requests, taken before the base's.
    virtual void TakeQueuedRequest() {}

    bool CheckState(eState expected);
    void SetState(eState state) { mState = state; }
    void Send(UWORD method, const cTVNetMessage& payload);
    void SendToManager(cTVNetMessage& message, UWORD method);
    void SendSceneHeader(const cSceneHeader& header);
    void SendSceneData(const cSceneData& data);
    // Opens the upload of a stored scene or the current settings and sends
    // its header; false, with nothing sent, when no upload can start now.
    bool StartSceneUpload(UWORD number, const cSceneHeader& header);
    // Takes the oldest request if it is of the kind; under the edit lock.
    bool TakeRequestOfKind(eRequestKind kind);
    void QueueRequest(eRequestKind kind);
    void InformOwnParameter(UWORD parameter, const cTVNetMessage& payload, bool dispatcherLock);
    // Stores a whole scene's header in the cache ahead of its upload.
    void CacheHeader(UWORD scene, const cSceneHeader& header);
    void HeaderScan();
    void FinishDownload(bool complete);

    cSceneManagerIntermediateDataParent* mParent;
    eSceneDataTarget mTarget;
    UBYTE mReplyPartCounter = 0;
    ULONG mReceivedDataLength = 0;
    ULONG mAnnouncedDataLength = 0;
    UWORD mRecallFilterScene = 0xFFFF;
    QMutex mEditLock;
    cSceneHeader mHeaders[NUMBER_OF_SCENES];
    QMutex mHeaderLocks[NUMBER_OF_SCENES];

private:
    void FindSceneManager();
    void CreateAssignments();
    void Link(UWORD sourceParameter, UWORD ownParameter, bool sync, bool bidirect, bool remove = false);
    void GetSceneHeader(UWORD scene);
    void SceneGotInfo(cTVNetMessage& message);
    void Reply(cTVNetMessage& message, bool ok);
    void GotSceneHeader(const cTVNetMessage& message);
    void SceneHeaderDoesNotExist();
    void SceneHeaderChanged(const cTVNetMessage& message);
    void UpdateLastSceneRecalled(const cTVNetMessage& message);
    void UpdateLastEmbeddedSceneRecalled(const cTVNetMessage& message);
    void ReportOutstandingRequestFailed();
    void SendSceneText(UWORD method, UWORD scene, const QString& text);
    bool CanSend(UWORD scene);

    std::atomic<UWORD> mManagerConnection{0xFFFF};
    std::atomic<UWORD> mManagerHandle{0xFFFF};
    std::atomic<bool> mFound{false};
    std::atomic<eState> mState{STATE_IDLE};
    UBYTE mHeaderWanted[NUMBER_OF_SCENES];
    std::string mPrefix;
    std::string mManagerName;
    UWORD mHeaderScene = 0xFFFF;
    UWORD mStoredScene = 0xFFFF;
    UWORD mLastRecalledScene = 0xFFFF;
    long long mLastRecalledTime = 0;
    bool mLastRecalledFlag = false;
    bool mLastRecalledEmbedded = false;
    UBYTE mRoleID = NO_ROLE;
    QMutex mRoleLock;
    bool mAssignmentsMade = false;
    int mSeekRetryTicks = 0;

    QList<eRequestKind> mRequests;
    QList<UWORD> mRecallFilterRequests;
    QList<QPair<UWORD, QString>> mNameRequests;
    QList<QPair<UWORD, QString>> mDescriptionRequests;
    QList<UWORD> mLockRequests;
};
