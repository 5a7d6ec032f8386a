#pragma once

#include "TVNet/Core/PeerTraceLimiter.h"
#include "TVNet/Core/ScanList.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/TVNetMessagePool.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QMutex>
#include <QRecursiveMutex>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class cNetObject;

// The one switchboard of the process: registers network objects under unique
// names, hands out handles, buffers messages and delivers them on the
// dispatcher thread. It is handle 0 on the object network.
class cRegistryRouter
{
public:
    cRegistryRouter();
    virtual ~cRegistryRouter();

    cRegistryRouter(const cRegistryRouter&) = delete;
    cRegistryRouter& operator=(const cRegistryRouter&) = delete;

    bool RegisterNetworkObject(cNetObject* object, const char* name);
    void UnRegisterNetworkObject(cNetObject* object);
    void AddObjectToScan(cNetObject* object);
    void AddObjectToTockScan(cNetObject* object);

    UWORD TakeHandle();
    void ReleaseHandle(UWORD handle);

    // The name registered under the handle, or null.
    const char* GetObjectName(UWORD handle) const;
    // The object registered under the name, or null. Call under the registry lock.
    cNetObject* FindLocalObject(const char* name) const;

    // Queues a copy; the caller wakes the dispatcher. True when the message
    // was queued into an empty buffer.
    bool AddMessageToMessageBuffer(const cTVNetMessage& message);
    // Queues a copy and wakes the dispatcher.
    void PostLocalMessage(const cTVNetMessage& message);
    // Queues copies of count messages in order under one lock, then wakes the dispatcher.
    void PostLocalMessages(const cTVNetMessage* messages, std::size_t count);
    // Delivers at once on the caller's thread.
    void SendLocalMessage(cTVNetMessage& message);
    ULONG GetNumberOfMessagesInBuffer();

    // Flow control for what a network connection reads. Past the high-water
    // mark of that connection's undelivered messages, HoldReceiving returns
    // true and the reader stops reading; the router calls resume once, from
    // the delivering thread, when they have drained to the low mark. Messages
    // from connection 0 (this process) are never held.
    static constexpr ULONG RECEIVE_HIGH_WATER = 4000;
    static constexpr ULONG RECEIVE_LOW_WATER = 1000;
    bool HoldReceiving(UWORD connectionId, const void* reader, std::function<void()> resume);
    // Without the buffer lock: whether HoldReceiving may hold the connection.
    bool IsReceiveBacklogHigh(UWORD connectionId) const
    {
        return connectionId != LOCAL_CONNECTION_ID && connectionId < mReceiveHolds.size() &&
               mReceiveHolds[connectionId].mUndelivered.load(std::memory_order_relaxed) >= RECEIVE_HIGH_WATER;
    }
    // Forgets the reader's hold; called by a reader that goes away.
    void ReleaseReceiveHold(UWORD connectionId, const void* reader);
    ULONG GetUndeliveredFrom(UWORD connectionId);
    // Without the buffer lock, so a waiting dispatcher can look often and cheaply.
    bool HasBufferedMessages() const { return mBufferCount.load(std::memory_order_acquire) > 0; }

    // One delivery pass: until the buffer is empty or delivery is stopped.
    void SyscallPoll();
    void SetSyscallPollCanRun(bool canRun);

    void MessagesPollLock() { mRegistryLock.lock(); }
    void MessagesPollUnLock() { mRegistryLock.unlock(); }

    void EntrypointMessage(cTVNetMessage& message);
    void FindObject(cTVNetMessage& message);
    void RegistryTick();
    void RegistryTock();
    void ConnectionTerminated(UWORD connectionId, bool flag);
    // The outcome of a connection attempt that finds were waiting for: the
    // connection's id, or 0xFFFF. Any thread; it needs no registry lock.
    void ConnectionAttemptEnded(const std::string& hostName, UWORD connectionId);
    // Traces caused by peers are limited per connection; tests drive the clock.
    void SetPeerTraceClock(cPeerTraceLimiter::tClock clock);

    // Appends a dump of the buffered messages to "Messpools.txt".
    void PrintMesspools();

private:
    static constexpr int HANDLE_RING_SIZE = MAX_HANDLE;
    static constexpr int NAME_SLOT_SIZE = MAX_OBJECT_NAME_LENGTH + 1;
    static constexpr ULONG DELIVERY_BATCH_SIZE = 64;

    struct sWaitingFind
    {
        std::string mHostName;
        cTVNetMessage mRequest;
    };
    struct sReceiveHold
    {
        // Changed under the buffer lock; atomic so that readers can look often and cheaply.
        std::atomic<ULONG> mUndelivered{0};
        const void* mReader = nullptr;
        std::function<void()> mResume;
    };

    void Deliver(cTVNetMessage& message);
    // Puts messages taken for delivery back at the head of the buffer, in order.
    void ReturnToBufferHead(cTVNetMessage* const* messages, ULONG count);
    void GrowBuffer();
    bool PeerTraceAllowed(UWORD connectionId);
    void FindOnUnit(cTVNetMessage& request, const std::string& hostName, const char* objectPath);
    static void ForwardFind(cTVNetMessage& request, UWORD connectionId, const char* objectPath);
    void FailFind(const cTVNetMessage& request);
    // Under the buffer lock: the hold of a network connection, or null.
    sReceiveHold* ReceiveHoldFor(UWORD connectionId);
    // Under the buffer lock: a message has entered the buffer, or gone back to it.
    void CountBuffered(const cTVNetMessage& message);
    // Under the buffer lock: a message has left the buffer for delivery.
    void CountTaken(const cTVNetMessage& message);
    void SendRouterMessage();
    void ReportPoolRefusal(const cTVNetMessage& message);
    QString DescribeHandle(UWORD handle) const;

    QRecursiveMutex mRegistryLock;
    QRecursiveMutex mBufferLock;

    std::unordered_map<std::string_view, cNetObject*> mNameMap;
    // Indexed by handle, so sized to hold handle 60,000 itself.
    std::unique_ptr<char[][NAME_SLOT_SIZE]> mNameTable;
    std::vector<cNetObject*> mObjectTable;
    std::vector<UWORD> mHandleRing;
    int mTakePosition = 0;
    int mPutPosition = 0;

    cScanList mTickList;
    cScanList mTockList;
    cTVNetMessage mRouterMessage;

    // A ring of pooled messages that only ever grows, so queueing never allocates
    // once the buffer has seen its largest burst.
    std::vector<cTVNetMessage*> mBuffer;
    ULONG mBufferHead = 0;
    // Changed only under the buffer lock; atomic for HasBufferedMessages.
    std::atomic<ULONG> mBufferCount{0};

    cTVNetMessagePool mPools;
    // Indexed by connection id; guarded by the buffer lock.
    std::vector<sReceiveHold> mReceiveHolds;
    // Written under the buffer lock; read for every message delivered.
    std::atomic<bool> mCanRun{false};
    bool mPoolFailureReported = false;
    // Used on the dispatcher thread only.
    cPeerTraceLimiter mPeerTraceLimiter;
    // Finds waiting for a connection attempt to their unit.
    QMutex mWaitingFindsLock;
    std::vector<sWaitingFind> mWaitingFinds;
};

extern cRegistryRouter* gRegistryRouter;
