#pragma once

#include "TVNet/Core/ConnectionTerminatedBehaviourDelegate.h"
#include "TVNet/Core/ObjectHandleCache.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/SeekObject.h"

#include <QRecursiveMutex>
#include <QTimer>
#include <atomic>
#include <deque>
#include <vector>

// The host name of a connection that is being taken down.
struct sTerminatedConnection
{
    static constexpr int HOST_NAME_SIZE = 64;
    char mHostName[HOST_NAME_SIZE] = {};
};

// Works through the queued link commands one at a time: finds the source by
// name, then the destination, then sends the (un)subscribe request to the
// source, and to the destination as well for a two-way link.
class cSystemBuilder : public cSeekObject
{
public:
    enum eSystemBuilderState : ULONG
    {
        eIdle = 0,
        eFindingSource = 1,
        eFindingDestination = 2
    };
    enum eSystemBuilderEvent : ULONG
    {
        eObjectFound = 0,
        eObjectNotFound = 1,
        eStartLink = 2
    };
    enum eSystemBuilderAction : ULONG
    {
        ACTION_NONE = 0,
        ACTION_ERROR = 1,
        ACTION_FIND_SOURCE = 2,
        ACTION_STORE_SOURCE_FIND_DESTINATION = 3,
        ACTION_FIND_DESTINATION = 4,
        ACTION_STORE_DESTINATION_MAKE_LINK = 5
    };
    struct sSystemBuilderCell
    {
        ULONG mNextState;
        ULONG mAction;
    };
    static constexpr int NUMBER_OF_STATES = 3;
    static constexpr int NUMBER_OF_EVENTS = 3;
    static const sSystemBuilderCell FSM[NUMBER_OF_STATES][NUMBER_OF_EVENTS];

    // A name not registered yet is sought again after this pause, not at once:
    // a seek of "unit/Object" may block on a connection attempt.
    static constexpr int SEEK_RETRY_INTERVAL_MS = 500;

    cSystemBuilder(const char* name, int numberOfParameters, UWORD cacheSize,
                   cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour,
                   cConnectionTerminatedBehaviourDelegate* delegate);
    ~cSystemBuilder() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void ClearObjectCache(UWORD connectionId) override;
    bool TryCacheFind(const char* path, UWORD& connectionId, UWORD& handle) override;
    void AddObjectToCache(const char* path, UWORD connectionId, UWORD handle) override;

    virtual void EnterBusy();
    virtual void ExitBusy();

    // Any thread. The copy's mBidirect is the second argument. Virtual so a
    // builder may keep the commands in its own way.
    virtual void AddLinkCommandToList(const sParameterLinkingCommand& command, bool bidirect);
    void AbortAllLinksAndExitbusy();
    sParameterLinkingCommand GetHead();
    void ReportCurrentLinkAsAnError();
    // The builder's part of a report on full message pools. It may run with the
    // router's buffer locked, so it never waits for the command lock.
    void ReportLinkPerformance();

    // The retry timer's work: seeks the missing object of the head command again.
    void RetrySeek();

    bool IsBusy() const { return mBusy; }
    eSystemBuilderState GetState();
    ULONG GetRequested() const { return mRequested; }
    ULONG GetMade() const { return mMade; }
    ULONG GetQueued() const { return mQueued; }

private:
    void ProcessEvent(eSystemBuilderEvent event, UWORD connectionId, UWORD handle);
    void ObjectNotFound(const char* path, UWORD connectionId, UWORD handle, bool giveUp);
    void Seek(const char* path);
    void ScheduleRetry();
    bool HeadCommandIsAlive();
    bool NamesTerminatedUnit(const sParameterLinkingCommand& command) const;
    void DropHeadCommand();
    void StartNextCommand();
    void GiveUpHeadCommand();
    void SendLinkRequests(UWORD method);
    void SendLinkRequest(UWORD connectionId, UWORD handle, UWORD method, UWORD subscriberConnectionId,
                         UWORD subscriberHandle, UWORD subscriberMethod, UWORD parameter, bool dataGram, bool sync);
    static void ReportCommand(const sParameterLinkingCommand& command);

    QRecursiveMutex mCommandLock;
    eSystemBuilderState mState = eIdle;
    std::deque<sParameterLinkingCommand> mCommands;
    UWORD mSourceConnectionId = INVALID_CONNECTION_ID;
    UWORD mSourceHandle = INVALID_HANDLE;
    UWORD mDestinationConnectionId = INVALID_CONNECTION_ID;
    UWORD mDestinationHandle = INVALID_HANDLE;
    cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour mBehaviour;
    cConnectionTerminatedBehaviourDelegate* mDelegate;
    bool mErrorReported = false;
    std::vector<sTerminatedConnection> mTerminatedConnections;
    // Answers for paths that name a unit.
    cObjectHandleCache mRemoteCache;
    // A configuration change queues tens of thousands of links at once.
    std::atomic<ULONG> mQueued{0};
    std::atomic<bool> mBusy{false};
    std::atomic<ULONG> mRequested{0};
    std::atomic<ULONG> mMade{0};

    // The builder is not ticked, so it paces its own retries. The timer lives
    // on the thread that made the builder and is started from the dispatcher
    // by a queued call; mRetryPending says whether its firing still counts.
    QTimer mRetryTimer;
    bool mRetryPending = false;
};
