#include "TVNet/Core/NetObject.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
// The subscribe request of methods 6 and 7.
struct sSubscribeRequest
{
    UWORD mConnectionId;
    UWORD mHandle;
    UWORD mMethod;
    UWORD mParameterMethod;
    UBYTE mDatagram;
    UBYTE mSynchronise;

    explicit sSubscribeRequest(const cTVNetMessage& message)
        : mConnectionId(message.GetDataBufferUWORD(0)), mHandle(message.GetDataBufferUWORD(2)),
          mMethod(message.GetDataBufferUWORD(4)), mParameterMethod(message.GetDataBufferUWORD(6)),
          mDatagram(message.GetDataBufferUBYTE(8)), mSynchronise(message.GetDataBufferUBYTE(9))
    {
    }

    int Index() const { return int(mParameterMethod) - PARAMETER_BASE; }
};
} // namespace

cNetObject::cNetObject(const char* name, UWORD numberOfParameters, bool tick, bool tock)
    : mNumberOfParameters(numberOfParameters)
{
    if (numberOfParameters > MAX_NUMBER_OF_PARAMETERS)
    {
        TRACE_ERROR("%s - NumberOfParameters  = 0x%X, exceeds maximum", name, numberOfParameters);
    }
    if (mNumberOfParameters > 0)
    {
        mInformLists = new sInformListItem*[mNumberOfParameters]();
    }
    if (gRegistryRouter)
    {
        gRegistryRouter->RegisterNetworkObject(this, name);
        if (tick)
        {
            gRegistryRouter->AddObjectToScan(this);
        }
        if (tock)
        {
            gRegistryRouter->AddObjectToTockScan(this);
        }
    }
    else
    {
        TRACE_ERROR("No registry router for \"%s\"", name);
    }
    mRegistered = true;
}

cNetObject::~cNetObject()
{
    if (mRegistered)
    {
        // The registration must never outlive the object.
        TRACE_ERROR("This object (%s) should have been unregistered by now", GetName());
        Unregister();
    }
    FreeLists();
}

void cNetObject::Unregister()
{
    if (!mRegistered)
    {
        return;
    }
    if (gRegistryRouter)
    {
        gRegistryRouter->UnRegisterNetworkObject(this);
    }
    mRegistered = false;

    while (mDeleteList)
    {
        sDeleteListItem* item = mDeleteList;
        mDeleteList = item->mNext;
        SendEmptyReply(item->mConnectionId, item->mHandle, M_OBJECT_DELETED);
        delete item;
    }
    FreeLists();
}

void cNetObject::FreeLists()
{
    if (mInformLists)
    {
        for (int i = 0; i < mNumberOfParameters; ++i)
        {
            while (sInformListItem* item = mInformLists[i])
            {
                mInformLists[i] = item->mNext;
                delete item;
            }
        }
        delete[] mInformLists;
        mInformLists = nullptr;
    }
    while (sDeleteListItem* item = mDeleteList)
    {
        mDeleteList = item->mNext;
        delete item;
    }
}

void cNetObject::YourHandleIs(UWORD handle, const char* name)
{
    mHandle = handle;
    mReplyMessage.mSource = handle;
    mName = name;
}

void cNetObject::SendEmptyReply(UWORD connectionId, UWORD handle, UWORD method)
{
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 0);
    SyscallSendMessage(mReplyMessage);
}

void cNetObject::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_OBJECT_ADD_TO_INFORM_LIST:
        AddObjectToInformList(message);
        break;
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        RemoveObjectFromInformList(message);
        break;
    case M_OBJECT_ADD_TO_DELETE_LIST:
        AddObjectToDeleteList(message);
        break;
    case M_OBJECT_REMOVE_FROM_DELETE_LIST:
        DecrementDeleteListRefCount(message);
        break;
    case M_OBJECT_DELETED:
        ObjectDeleted(message);
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        TRACE_ERROR(message.mMethod == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE
                        ? "NYI - M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE for %s on %d"
                        : "NYI - M_ALL_RELATIVE_UPDATE_CURRENT_STORE for %s on %d",
                    GetName(), message.mMethod);
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        break;
    default:
        TRACE_ERROR("Unknown Method: %d  Source: %d, ConnId: %d ObjectName: \"%s\", mHandle = %d", message.mMethod,
                    message.mSource, message.mConnectionId, GetName(), mHandle);
        break;
    }
}

void cNetObject::AddObjectToInformList(const cTVNetMessage& message)
{
    if (message.GetLength() < 10)
    {
        TRACE_ERROR("Short subscribe request (%d bytes) for \"%s\"", message.GetLength(), GetName());
        return;
    }
    const sSubscribeRequest request(message);
    if (!IsParameterIndex(request.Index()))
    {
        TRACE_ERROR("Add Parameter out of range Object Name: \"%s\" Parameter: %d, mNumberOfParameters: %d", GetName(),
                    request.Index(), mNumberOfParameters);
        TRACE_ERROR("ConnectionId: %d, Handle: %d, DestinationMethod: 0x%X, SourceMethod: 0x%X", request.mConnectionId,
                    request.mHandle, request.mMethod, request.mParameterMethod);
        return;
    }
    sInformListItem*& head = mInformLists[request.Index()];
    for (sInformListItem* item = head; item; item = item->mNext)
    {
        if (item->mConnectionId == request.mConnectionId && item->mHandle == request.mHandle &&
            item->mMethod == request.mMethod)
        {
            return;
        }
    }
    head = new sInformListItem{request.mConnectionId, request.mHandle, request.mMethod, request.mDatagram, head};

    SendEmptyReply(request.mConnectionId, request.mHandle, M_OBJECT_ADD_TO_DELETE_LIST);
    if (request.mSynchronise)
    {
        UpdateNewObject(request.mConnectionId, request.mHandle, request.mMethod, request.mParameterMethod);
    }
}

void cNetObject::RemoveObjectFromInformList(const cTVNetMessage& message)
{
    if (message.GetLength() < 8)
    {
        TRACE_ERROR("Short unsubscribe request (%d bytes) for \"%s\"", message.GetLength(), GetName());
        return;
    }
    const sSubscribeRequest request(message);
    if (!IsParameterIndex(request.Index()))
    {
        TRACE_ERROR("Remove Parameter out of range Object Name: \"%s\" Parameter: %d Adjusted: %d, "
                    "mNumberOfParameters: %d",
                    GetName(), request.mParameterMethod, request.Index(), mNumberOfParameters);
        TRACE_ERROR("ConnectionId: %d, Handle: %d, Method: %d", request.mConnectionId, request.mHandle,
                    request.mMethod);
        return;
    }
    for (sInformListItem** link = &mInformLists[request.Index()]; *link; link = &(*link)->mNext)
    {
        sInformListItem* item = *link;
        if (item->mConnectionId == request.mConnectionId && item->mHandle == request.mHandle &&
            item->mMethod == request.mMethod)
        {
            *link = item->mNext;
            delete item;
            SendEmptyReply(request.mConnectionId, request.mHandle, M_OBJECT_REMOVE_FROM_DELETE_LIST);
            return;
        }
    }
}

void cNetObject::AddObjectToDeleteList(const cTVNetMessage& message)
{
    for (sDeleteListItem* item = mDeleteList; item; item = item->mNext)
    {
        if (item->mConnectionId == message.mConnectionId && item->mHandle == message.mSource)
        {
            ++item->mReferenceCount;
            return;
        }
    }
    mDeleteList = new sDeleteListItem{message.mConnectionId, message.mSource, 1, mDeleteList};
}

void cNetObject::DecrementDeleteListRefCount(const cTVNetMessage& message)
{
    for (sDeleteListItem** link = &mDeleteList; *link; link = &(*link)->mNext)
    {
        sDeleteListItem* item = *link;
        if (item->mConnectionId == message.mConnectionId && item->mHandle == message.mSource)
        {
            if (--item->mReferenceCount == 0)
            {
                *link = item->mNext;
                delete item;
            }
            return;
        }
    }
}

void cNetObject::ObjectDeleted(const cTVNetMessage& message)
{
    RemoveInformItems(message.mConnectionId, message.mSource, false);
    RemoveDeleteItems(message.mConnectionId, message.mSource, false);
}

void cNetObject::ConnectionTerminated(UWORD connectionId, bool)
{
    RemoveInformItems(connectionId, 0, true);
    RemoveDeleteItems(connectionId, 0, true);
}

void cNetObject::RemoveInformItems(UWORD connectionId, UWORD handle, bool anyHandle)
{
    if (!mInformLists)
    {
        return;
    }
    for (int i = 0; i < mNumberOfParameters; ++i)
    {
        for (sInformListItem** link = &mInformLists[i]; *link;)
        {
            sInformListItem* item = *link;
            if (item->mConnectionId == connectionId && (anyHandle || item->mHandle == handle))
            {
                *link = item->mNext;
                delete item;
            }
            else
            {
                link = &item->mNext;
            }
        }
    }
}

void cNetObject::RemoveDeleteItems(UWORD connectionId, UWORD handle, bool anyHandle)
{
    for (sDeleteListItem** link = &mDeleteList; *link;)
    {
        sDeleteListItem* item = *link;
        if (item->mConnectionId == connectionId && (anyHandle || item->mHandle == handle))
        {
            *link = item->mNext;
            delete item;
        }
        else
        {
            link = &item->mNext;
        }
    }
}

void cNetObject::InformOtherObjects(const cTVNetMessage& message)
{
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (!mInformLists || !IsParameterIndex(index) || !mInformLists[index])
    {
        return;
    }
    mInformMessage = message;
    mInformMessage.mSource = mHandle;
    for (const sInformListItem* item = mInformLists[index]; item; item = item->mNext)
    {
        if (item->mHandle == message.mSource && item->mConnectionId == message.mConnectionId)
        {
            continue;
        }
        mInformMessage.mConnectionId = item->mConnectionId;
        mInformMessage.mDestination = item->mHandle;
        mInformMessage.mMethod = item->mMethod;
        if (item->mConnectionId != LOCAL_CONNECTION_ID && item->mDatagram)
        {
            SyscallSendDatagramMessage(mInformMessage);
        }
        else
        {
            SyscallSendMessage(mInformMessage);
        }
    }
}

UWORD cNetObject::GetNumberOfInformListItems(UWORD parameterMethod) const
{
    const int index = int(parameterMethod) - PARAMETER_BASE;
    if (!mInformLists || !IsParameterIndex(index))
    {
        TRACE_ERROR("Parameter out of range Object Name: \"%s\" Parameter: %d", GetName(), index);
        return 0;
    }
    UWORD count = 0;
    for (const sInformListItem* item = mInformLists[index]; item; item = item->mNext)
    {
        ++count;
    }
    return count;
}

UWORD cNetObject::GetDeleteListReferenceCount(UWORD connectionId, UWORD handle) const
{
    for (const sDeleteListItem* item = mDeleteList; item; item = item->mNext)
    {
        if (item->mConnectionId == connectionId && item->mHandle == handle)
        {
            return item->mReferenceCount;
        }
    }
    return 0;
}

void cNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD, UWORD sourceMethod)
{
    TRACE_ERROR("UpdateNewObject needs overloading to enable sync-up");
    TRACE_ERROR("Object Name: \"%s\" SourceMethod: 0x%X, Destination Handle: 0x%X  ConnectionId: %d", GetName(),
                sourceMethod, handle, connectionId);
    if (sourceMethod >= PARAMETER_BASE)
    {
        TRACE_ERROR("PARAMETER_BASE Adjusted SourceMethod: %d,", sourceMethod - PARAMETER_BASE);
    }
    else if (sourceMethod >= NON_PARAMETER_BASE)
    {
        TRACE_ERROR("NON_PARAMETER_BASE Adjusted SourceMethod: %d,", sourceMethod - NON_PARAMETER_BASE);
    }
}

void cNetObject::ActionTick()
{
    TRACE_ERROR("Object %s, scanned with no ActionTick?", GetName());
}

void cNetObject::ActionTock()
{
    TRACE_ERROR("Object %s, tock scanned with no ActionTock?", GetName());
}
