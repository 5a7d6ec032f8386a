#pragma once

#include "TVNet/Core/NetObject.h"

class cSystemBusyStatusManager;

// "Show Recall Activation Manager": lets one show recall at a time go ahead,
// once every subscribed client has let go and the system is idle, and
// announces its end. In editor mode it mirrors a live system's manager:
// local requests go there, and it grants there on behalf of its local clients.
class cShowRecallActivationManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Show Recall Activation Manager";
    static constexpr int NUMBER_OF_CONNECTIONS = 71;
    static constexpr UWORD REQUEST = PARAMETER_BASE + 0x0;
    static constexpr UWORD GO_AHEAD = PARAMETER_BASE + 0x1;
    static constexpr UWORD PENDING = PARAMETER_BASE + 0x2;
    static constexpr UWORD COMPLETED = PARAMETER_BASE + 0x3;
    static constexpr UWORD NOT_ACTIVE = PARAMETER_BASE + 0x4;
    static constexpr UWORD CHECK_PENDING = PARAMETER_BASE + 0x5;
    static constexpr UWORD CHECK_COMPLETE = PARAMETER_BASE + 0x6;
    static constexpr UWORD EDITOR_GRANT = PARAMETER_BASE + 0x7;
    static constexpr UWORD FORWARDED_REQUEST = PARAMETER_BASE + 0x8;
    static constexpr UWORD FORWARDED_ANSWER = PARAMETER_BASE + 0x9;
    static constexpr UWORD EDITOR_REQUEST = PARAMETER_BASE + 0xA;
    static constexpr UWORD EDITOR_GO_AHEAD = PARAMETER_BASE + 0xB;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 12;

    explicit cShowRecallActivationManager(cSystemBusyStatusManager* busyStatusManager);
    ~cShowRecallActivationManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetEditorMode(bool on, const char* prefix, bool request);
    void CreateAssignments(const char* prefix, bool request);
    void RequestPendingShowRecall();
    bool IsSystemFullyIdle() const;
    void UnsetConnectionId(UWORD connectionId);

    cSystemBusyStatusManager* GetSystemBusyStatusManager() const { return mSystemBusyStatusManager; }
    bool IsEditorMode() const { return mEditorMode; }
    bool IsShowRecallActive() const { return mShowRecallActive; }
    bool IsShowRecallPending() const { return mShowRecallPending; }
    UWORD GetOwner() const { return mOwner; }

private:
    static bool IsConnectionId(int connectionId) { return connectionId >= 0 && connectionId < NUMBER_OF_CONNECTIONS; }
    bool AllClientsGranted() const;

    void ShowRecallActivationRequested(const cTVNetMessage& message);
    void CheckShowRecallActivationRequest(const cTVNetMessage& message);
    void ShowRecallRequestAccepted(UWORD connectionId);
    void ShowRecallActivationGranted(const cTVNetMessage& message);
    void ShowRecallReportsCompleted(cTVNetMessage& message);
    void ShowRecallActivationCompleted(cTVNetMessage& message);
    void EditorGrantReceived(const cTVNetMessage& message);
    void InternalEditorActivationRequested(const cTVNetMessage& message);
    void InternalEditorActivationResponse(const cTVNetMessage& message);
    void EditorRequestAnswered(const cTVNetMessage& message);
    void CheckBusyStateAndNotifyShowRecallPending();
    void CheckBusyStateAndNotifyShowRecallPendingAgain();
    void CheckBusyStateAndNotifyShowRecallComplete();
    void CheckBusyStateAndNotifyShowRecallCompleteAgain();
    void UpdateShowRecallPendingAndNotify();
    void ClearPending();

    void Post(UWORD method);
    void Inform(UWORD parameter, const UBYTE* data, int length);
    void InformByte(UWORD parameter, UBYTE value) { Inform(parameter, &value, 1); }
    void InformEditorRequest();
    void SendByte(UWORD connectionId, UWORD handle, UWORD method, UBYTE value);

    bool mSubscribed[NUMBER_OF_CONNECTIONS] = {};
    bool mPending[NUMBER_OF_CONNECTIONS] = {};
    UWORD mOwner = INVALID_CONNECTION_ID;
    bool mShowRecallPending = false;
    bool mShowRecallActive = false;
    bool mCheckPending = false;
    bool mPendingPosted = false;
    bool mCheckComplete = false;
    bool mCompletePosted = false;
    bool mEditorMode = false;
    bool mRequestLinked = false;
    bool mRequestToSend = false;
    bool mRetryRequest = false;
    bool mRequestAccepted = false;
    cSystemBusyStatusManager* mSystemBusyStatusManager;
};

// The manager of the current pass of the editor; null between passes.
extern cShowRecallActivationManager* gShowRecallActivationManager;
