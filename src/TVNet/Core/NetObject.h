#pragma once

#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/TVNetTypes.h"

// One subscription of one parameter.
struct sInformListItem
{
    UWORD mConnectionId;
    UWORD mHandle;
    UWORD mMethod;
    UBYTE mDatagram;
    sInformListItem* mNext;
};

// An object this object has subscribed to, with the number of its subscriptions.
struct sDeleteListItem
{
    UWORD mConnectionId;
    UWORD mHandle;
    UWORD mReferenceCount;
    sDeleteListItem* mNext;
};

// The base of every addressable thing: a unique name, a handle from the
// registry router, numbered parameters and a subscriber list for each.
// Everything runs on the dispatcher thread or under the dispatcher lock.
class cNetObject
{
public:
    cNetObject(const char* name, UWORD numberOfParameters, bool tick = false, bool tock = false);
    virtual ~cNetObject();

    cNetObject(const cNetObject&) = delete;
    cNetObject& operator=(const cNetObject&) = delete;

    virtual void EntrypointMessage(cTVNetMessage& message);
    virtual void ActionTick();
    virtual void ActionTock();
    virtual void ConnectionTerminated(UWORD connectionId, bool flag);
    virtual void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod);

    // Concrete classes call this first in their destructor.
    void Unregister();

    // Publishes a parameter message to every subscriber of its parameter except
    // the sender named by the message's source and connection id.
    void InformOtherObjects(const cTVNetMessage& message);

    UWORD GetNumberOfInformListItems(UWORD parameterMethod) const;
    UWORD GetDeleteListReferenceCount(UWORD connectionId, UWORD handle) const;

    // The router's hand-over at registration.
    void YourHandleIs(UWORD handle, const char* name);

    UWORD GetHandle() const { return mHandle; }
    const char* GetName() const { return mName ? mName : ""; }
    UWORD GetNumberOfParameters() const { return mNumberOfParameters; }
    bool IsRegistered() const { return mRegistered; }

protected:
    void AddObjectToInformList(const cTVNetMessage& message);
    void RemoveObjectFromInformList(const cTVNetMessage& message);
    void AddObjectToDeleteList(const cTVNetMessage& message);
    void DecrementDeleteListRefCount(const cTVNetMessage& message);
    void ObjectDeleted(const cTVNetMessage& message);

    // Sends mReplyMessage's method with no data to (connectionId, handle).
    void SendEmptyReply(UWORD connectionId, UWORD handle, UWORD method);

    // Indexes come from messages, so every use checks them here first.
    bool IsParameterIndex(int index) const { return index >= 0 && index < mNumberOfParameters; }

    const char* mName = nullptr;
    UWORD mNumberOfParameters;
    cTVNetMessage mInformMessage;
    UWORD mHandle = INVALID_HANDLE;
    cTVNetMessage mReplyMessage;

private:
    void RemoveInformItems(UWORD connectionId, UWORD handle, bool anyHandle);
    void RemoveDeleteItems(UWORD connectionId, UWORD handle, bool anyHandle);
    void FreeLists();

    sDeleteListItem* mDeleteList = nullptr;
    bool mRegistered = false;
    sInformListItem** mInformLists = nullptr;
};
