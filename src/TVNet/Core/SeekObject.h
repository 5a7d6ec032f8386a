#pragma once

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/ObjectHandleCache.h"

#include <string>

// Turns an object's path ("Object" or "unit/Object") into its address
// (connection id, handle) by asking the registry router, and reports the
// answer through FoundObject on the dispatcher thread. One seek at a time.
//
// Find replies carry no request number, so at most one reply is ever owed to
// this object: a seek given up while its reply is on its way waits for that
// reply (or for the end of the connection that would carry it) before the next
// request goes out, and the reply of the given-up seek is dropped.
class cSeekObject : public cNetObject
{
public:
    static constexpr int PATH_SIZE = sObjectHandleCacheItem::NAME_SIZE;

    cSeekObject(const char* name, int numberOfParameters, bool tick, UWORD cacheSize);
    ~cSeekObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;

    // The answer to the last seek; handle 0xFFFF (and connection id 0xFFFF) is
    // not found.
    virtual void FoundObject(const char* path, UWORD connectionId, UWORD handle) = 0;
    virtual void ClearObjectCache(UWORD connectionId);
    virtual bool TryCacheFind(const char* path, UWORD& connectionId, UWORD& handle);
    virtual void AddObjectToCache(const char* path, UWORD connectionId, UWORD handle);

    // True, and nothing done, while an earlier seek is pending; false when the
    // seek was started.
    bool SeekObject(const char* path);
    void FindObject(const char* path);
    bool IsSeeking() const { return mSeeking; }

protected:
    // Forgets the pending seek; its reply is dropped when it comes.
    void AbandonSeek();
    // A find forwarded over a connection that has ended is never answered: an
    // answer of not found is queued in its place.
    void ReleaseSeekOnConnection(UWORD connectionId);
    virtual std::string GetConnectionHostName(UWORD connectionId);

private:
    void SendSeek();
    bool ReplyFitsSeek(const cTVNetMessage& message) const;
    void ReplyArrived(const cTVNetMessage& message);
    void PostAnswer(UWORD connectionId, UWORD method, UWORD handle);

    cObjectHandleCache* mCache = nullptr;
    cTVNetMessage mAnswerMessage;
    char mSoughtPath[PATH_SIZE] = {};
    // A longer path would be cut to the name of another object.
    bool mSoughtPathTooLong = false;
    bool mSeeking = false;
    UWORD mCacheSize;

    // The reply owed to this object, if any, and the unit it comes from
    // (empty for a local object).
    bool mReplyOwed = false;
    bool mOwedReplyAbandoned = false;
    std::string mOwedHost;
};
