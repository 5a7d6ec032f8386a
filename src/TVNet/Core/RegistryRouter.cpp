#include "TVNet/Core/RegistryRouter.h"

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"

#include <QDateTime>
#include <QFile>
#include <QMutexLocker>
#include <QTextStream>
#include <algorithm>
#include <cstring>
#include <iterator>

cRegistryRouter* gRegistryRouter = nullptr;

cRegistryRouter::cRegistryRouter()
    : mNameTable(new char[MAX_HANDLE + 1][NAME_SLOT_SIZE]()), mObjectTable(MAX_HANDLE + 1, nullptr),
      mHandleRing(HANDLE_RING_SIZE), mBuffer(1024, nullptr), mReceiveHolds(cNetworkConnection::MAX_CONNECTIONS + 1)
{
    mNameMap.reserve(800);
    for (int i = 0; i < HANDLE_RING_SIZE; ++i)
    {
        mHandleRing[i] = UWORD(i + 1);
    }
    mRouterMessage.mSource = REGISTRY_HANDLE;
}

cRegistryRouter::~cRegistryRouter()
{
    QMutexLocker lock(&mBufferLock);
    while (mBufferCount > 0)
    {
        mPools.ReturnTVNetMessage(mBuffer[mBufferHead]);
        mBufferHead = (mBufferHead + 1) % mBuffer.size();
        --mBufferCount;
    }
}

UWORD cRegistryRouter::TakeHandle()
{
    QMutexLocker lock(&mRegistryLock);
    if ((mTakePosition + 1) % HANDLE_RING_SIZE == mPutPosition)
    {
        TRACE_ERROR("Not enough handles available!");
        return INVALID_HANDLE;
    }
    const UWORD handle = mHandleRing[mTakePosition];
    mTakePosition = (mTakePosition + 1) % HANDLE_RING_SIZE;
    return handle;
}

void cRegistryRouter::ReleaseHandle(UWORD handle)
{
    QMutexLocker lock(&mRegistryLock);
    if (mPutPosition == mTakePosition)
    {
        TRACE_ERROR("There are no used handles to release!");
        return;
    }
    mHandleRing[mPutPosition] = handle;
    mPutPosition = (mPutPosition + 1) % HANDLE_RING_SIZE;
}

bool cRegistryRouter::RegisterNetworkObject(cNetObject* object, const char* name)
{
    QMutexLocker lock(&mRegistryLock);
    const char* safeName = name ? name : "";
    const size_t length = std::strlen(safeName);
    if (length > size_t(MAX_OBJECT_NAME_LENGTH))
    {
        TRACE_ERROR("ObjectName length too long: %d", int(length));
        TRACE_ERROR("Name: \"%s\"", safeName);
        return false;
    }
    const UWORD handle = TakeHandle();
    if (handle == INVALID_HANDLE || handle == 0 || handle > MAX_HANDLE)
    {
        TRACE_ERROR("Registry is full");
        return false;
    }
    char* slot = mNameTable[handle];
    std::memcpy(slot, safeName, length + 1);
    if (!mNameMap.emplace(std::string_view(slot, length), object).second)
    {
        slot[0] = '\0';
        ReleaseHandle(handle);
        TRACE_ERROR("Net object name is not unique, %s", safeName);
        return false;
    }
    mObjectTable[handle] = object;
    object->YourHandleIs(handle, slot);
    return true;
}

void cRegistryRouter::UnRegisterNetworkObject(cNetObject* object)
{
    QMutexLocker lock(&mRegistryLock);
    mTickList.Remove(object);
    mTockList.Remove(object);
    const UWORD handle = object->GetHandle();
    if (handle == 0 || handle > MAX_HANDLE || mObjectTable[handle] != object)
    {
        return;
    }
    mNameMap.erase(std::string_view(mNameTable[handle]));
    mNameTable[handle][0] = '\0';
    mObjectTable[handle] = nullptr;
    ReleaseHandle(handle);
}

void cRegistryRouter::AddObjectToScan(cNetObject* object)
{
    QMutexLocker lock(&mRegistryLock);
    mTickList.Add(object);
}

void cRegistryRouter::AddObjectToTockScan(cNetObject* object)
{
    QMutexLocker lock(&mRegistryLock);
    mTockList.Add(object);
}

const char* cRegistryRouter::GetObjectName(UWORD handle) const
{
    if (handle == 0 || handle > MAX_HANDLE)
    {
        TRACE_ERROR("Invalid Handle %d", handle);
        return nullptr;
    }
    return mNameTable[handle];
}

cNetObject* cRegistryRouter::FindLocalObject(const char* name) const
{
    const auto found = mNameMap.find(std::string_view(name ? name : ""));
    return found == mNameMap.end() ? nullptr : found->second;
}

bool cRegistryRouter::AddMessageToMessageBuffer(const cTVNetMessage& message)
{
    QMutexLocker lock(&mBufferLock);
    cTVNetMessage* pooled = mPools.GetTVNetMessage(message.GetLength());
    if (!pooled)
    {
        ReportPoolRefusal(message);
        return false;
    }
    *pooled = message;
    if (mBufferCount == mBuffer.size())
    {
        GrowBuffer();
    }
    mBuffer[(mBufferHead + mBufferCount) % mBuffer.size()] = pooled;
    CountBuffered(*pooled);
    return ++mBufferCount == 1;
}

void cRegistryRouter::GrowBuffer()
{
    // Unroll the ring into a larger one.
    std::vector<cTVNetMessage*> larger(mBuffer.size() * 2, nullptr);
    for (ULONG i = 0; i < mBufferCount; ++i)
    {
        larger[i] = mBuffer[(mBufferHead + i) % mBuffer.size()];
    }
    mBuffer.swap(larger);
    mBufferHead = 0;
}

void cRegistryRouter::ReturnToBufferHead(cTVNetMessage* const* messages, ULONG count)
{
    while (mBufferCount + count > mBuffer.size())
    {
        GrowBuffer();
    }
    for (ULONG i = count; i > 0; --i)
    {
        mBufferHead = (mBufferHead + ULONG(mBuffer.size()) - 1) % mBuffer.size();
        mBuffer[mBufferHead] = messages[i - 1];
        CountBuffered(*messages[i - 1]);
        ++mBufferCount;
    }
}

void cRegistryRouter::ReportPoolRefusal(const cTVNetMessage& message)
{
    if (mPoolFailureReported)
    {
        return;
    }
    mPoolFailureReported = true;
    TRACE_ERROR("Message Pools Full, Length: %d,  CID:%d, S:%d, D:%d, M:%d", message.GetLength(), message.mConnectionId,
                message.mSource, message.mDestination, message.mMethod);
    if (message.mSource >= 1 && message.mSource <= MAX_HANDLE && mObjectTable[message.mSource])
    {
        TRACE_ERROR("Possible Local Source = 0x%X :- \"%s\"", message.mSource, mNameTable[message.mSource]);
    }
    if (message.mDestination >= 1 && message.mDestination <= MAX_HANDLE && mObjectTable[message.mDestination])
    {
        TRACE_ERROR("Possible Local Destination = 0x%X :- \"%s\"", message.mDestination,
                    mNameTable[message.mDestination]);
    }
    if (gSystemBuilder)
    {
        gSystemBuilder->ReportLinkPerformance();
    }
}

void cRegistryRouter::PostLocalMessage(const cTVNetMessage& message)
{
    // The dispatcher sleeps only on an empty buffer, so only the message that
    // ends the emptiness needs to wake it.
    if (AddMessageToMessageBuffer(message))
    {
        cSyscallThread::WakeDispatcher();
    }
}

void cRegistryRouter::PostLocalMessages(const cTVNetMessage* messages, std::size_t count)
{
    bool queuedIntoEmptyBuffer = false;
    {
        QMutexLocker lock(&mBufferLock);
        for (std::size_t i = 0; i < count; ++i)
        {
            queuedIntoEmptyBuffer = AddMessageToMessageBuffer(messages[i]) || queuedIntoEmptyBuffer;
        }
    }
    if (queuedIntoEmptyBuffer)
    {
        cSyscallThread::WakeDispatcher();
    }
}

ULONG cRegistryRouter::GetNumberOfMessagesInBuffer()
{
    QMutexLocker lock(&mBufferLock);
    return mBufferCount;
}

cRegistryRouter::sReceiveHold* cRegistryRouter::ReceiveHoldFor(UWORD connectionId)
{
    if (connectionId == LOCAL_CONNECTION_ID || connectionId >= mReceiveHolds.size())
    {
        return nullptr;
    }
    return &mReceiveHolds[connectionId];
}

bool cRegistryRouter::HoldReceiving(UWORD connectionId, const void* reader, std::function<void()> resume)
{
    QMutexLocker lock(&mBufferLock);
    sReceiveHold* hold = ReceiveHoldFor(connectionId);
    if (!hold || hold->mUndelivered < RECEIVE_HIGH_WATER)
    {
        return false;
    }
    hold->mReader = reader;
    hold->mResume = std::move(resume);
    return true;
}

void cRegistryRouter::ReleaseReceiveHold(UWORD connectionId, const void* reader)
{
    QMutexLocker lock(&mBufferLock);
    sReceiveHold* hold = ReceiveHoldFor(connectionId);
    // A connection id is reused while the reader that had it may still be going.
    if (hold && hold->mReader == reader)
    {
        hold->mReader = nullptr;
        hold->mResume = nullptr;
    }
}

ULONG cRegistryRouter::GetUndeliveredFrom(UWORD connectionId)
{
    QMutexLocker lock(&mBufferLock);
    const sReceiveHold* hold = ReceiveHoldFor(connectionId);
    return hold ? hold->mUndelivered.load() : 0;
}

void cRegistryRouter::CountBuffered(const cTVNetMessage& message)
{
    if (sReceiveHold* hold = ReceiveHoldFor(message.mConnectionId))
    {
        hold->mUndelivered.fetch_add(1, std::memory_order_relaxed);
    }
}

void cRegistryRouter::CountTaken(const cTVNetMessage& message)
{
    // Counted when taken, not after delivery: an object may change the message.
    sReceiveHold* hold = ReceiveHoldFor(message.mConnectionId);
    if (!hold)
    {
        return;
    }
    hold->mUndelivered.fetch_sub(1, std::memory_order_relaxed);
    if (hold->mResume && hold->mUndelivered <= RECEIVE_LOW_WATER)
    {
        const std::function<void()> resume = std::move(hold->mResume);
        hold->mResume = nullptr;
        hold->mReader = nullptr;
        resume();
    }
}

void cRegistryRouter::SetSyscallPollCanRun(bool canRun)
{
    QMutexLocker lock(&mBufferLock);
    mCanRun = canRun;
}

void cRegistryRouter::Deliver(cTVNetMessage& message)
{
    if (message.mDestination == REGISTRY_HANDLE)
    {
        EntrypointMessage(message);
        return;
    }
    if (message.mDestination > MAX_HANDLE)
    {
        // A peer's frame, or an object refused registration, can carry any handle.
        if (message.mConnectionId == LOCAL_CONNECTION_ID || PeerTraceAllowed(message.mConnectionId))
        {
            TRACE_ERROR("Message for invalid handle 0x%X dropped, Method: 0x%X, Source: 0x%X, ConnId: %d",
                        message.mDestination, message.mMethod, message.mSource, message.mConnectionId);
        }
        return;
    }
    if (cNetObject* object = mObjectTable[message.mDestination])
    {
        object->EntrypointMessage(message);
    }
}

void cRegistryRouter::SendLocalMessage(cTVNetMessage& message)
{
    QMutexLocker lock(&mRegistryLock);
    Deliver(message);
}

void cRegistryRouter::SyscallPoll()
{
    // Messages are taken in batches so that producers and the dispatcher meet on
    // the buffer lock twice a batch rather than twice a message.
    cTVNetMessage* batch[DELIVERY_BATCH_SIZE];
    for (;;)
    {
        ULONG taken = 0;
        {
            QMutexLocker lock(&mBufferLock);
            if (!mCanRun)
            {
                return;
            }
            while (taken < DELIVERY_BATCH_SIZE && mBufferCount > 0)
            {
                batch[taken++] = mBuffer[mBufferHead];
                mBuffer[mBufferHead] = nullptr;
                mBufferHead = (mBufferHead + 1) % mBuffer.size();
                --mBufferCount;
                CountTaken(*batch[taken - 1]);
            }
        }
        if (taken == 0)
        {
            return;
        }
        // A stop is honoured at the next message, not at the end of the batch.
        ULONG delivered = 0;
        while (delivered < taken && mCanRun.load(std::memory_order_acquire))
        {
            QMutexLocker lock(&mRegistryLock);
            Deliver(*batch[delivered++]);
        }
        QMutexLocker lock(&mBufferLock);
        for (ULONG i = 0; i < delivered; ++i)
        {
            mPools.ReturnTVNetMessage(batch[i]);
        }
        if (delivered < taken)
        {
            ReturnToBufferHead(batch + delivered, taken - delivered);
            return;
        }
    }
}

bool cRegistryRouter::PeerTraceAllowed(UWORD connectionId)
{
    ULONG suppressed = 0;
    if (!mPeerTraceLimiter.MayTrace(connectionId, suppressed))
    {
        return false;
    }
    if (suppressed > 0)
    {
        TRACE_ERROR("%lu further faults from connection %d were not traced", static_cast<unsigned long>(suppressed),
                    connectionId);
    }
    return true;
}

void cRegistryRouter::SetPeerTraceClock(cPeerTraceLimiter::tClock clock)
{
    QMutexLocker lock(&mRegistryLock);
    mPeerTraceLimiter.SetClock(std::move(clock));
}

void cRegistryRouter::EntrypointMessage(cTVNetMessage& message)
{
    const bool fromPeer = message.mConnectionId != LOCAL_CONNECTION_ID;
    // Only the local tick driver may tick (a peer's tick would upset the count
    // of ticks in flight and with it the throttle), only this router queues
    // the tock, and a dump writes a file here.
    const char* const localOnly = message.mMethod == M_REG_TICK                ? "Tick"
                                  : message.mMethod == M_REG_TOCK              ? "Tock"
                                  : message.mMethod == M_TEST_PRINT_MESS_POOLS ? "Message dump"
                                                                               : nullptr;
    if (fromPeer && localOnly)
    {
        if (PeerTraceAllowed(message.mConnectionId))
        {
            TRACE_ERROR("%s from connection %d ignored", localOnly, message.mConnectionId);
        }
        return;
    }
    switch (message.mMethod)
    {
    case M_REG_TICK:
        RegistryTick();
        break;
    case M_REG_FIND_OBJECT:
        FindObject(message);
        break;
    case M_TEST_PRINT_REGISTRY:
        break;
    case M_REG_TOCK:
        RegistryTock();
        break;
    case M_TEST_PRINT_MESS_POOLS:
        PrintMesspools();
        break;
    default:
        if (!fromPeer || PeerTraceAllowed(message.mConnectionId))
        {
            TRACE_ERROR(
                "Reg EntrypointMessage unknown method 0x%X, Message->mSource = 0x%X, Message->mConnectionId = 0x%X",
                message.mMethod, message.mSource, message.mConnectionId);
        }
        break;
    }
}

void cRegistryRouter::RegistryTick()
{
    mTickList.ForEach([](cNetObject* object) { object->ActionTick(); });
    mRouterMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mRouterMessage.mDestination = REGISTRY_HANDLE;
    mRouterMessage.mSource = REGISTRY_HANDLE;
    mRouterMessage.mMethod = M_REG_TOCK;
    mRouterMessage.SetLength(0);
    PostLocalMessage(mRouterMessage);
}

void cRegistryRouter::RegistryTock()
{
    mTockList.ForEach([](cNetObject* object) { object->ActionTock(); });
}

void cRegistryRouter::SendRouterMessage()
{
    if (mRouterMessage.mConnectionId == LOCAL_CONNECTION_ID)
    {
        PostLocalMessage(mRouterMessage);
    }
    else
    {
        SendNetworkMessage(mRouterMessage);
    }
}

void cRegistryRouter::FindObject(cTVNetMessage& message)
{
    const char* path = message.GetDataBufferString(0);
    mRouterMessage.mConnectionId = message.mConnectionId;
    mRouterMessage.mDestination = message.mSource;
    mRouterMessage.mSource = REGISTRY_HANDLE;

    if (const char* slash = std::strchr(path, '/'))
    {
        if (message.mConnectionId == LOCAL_CONNECTION_ID)
        {
            FindOnUnit(message, std::string(path, slash - path), slash + 1);
            return;
        }
        // A peer may not make this unit connect to an address of its choosing.
        if (PeerTraceAllowed(message.mConnectionId))
        {
            TRACE_ERROR("Find of \"%s\" from connection %d refused", path, message.mConnectionId);
        }
        mRouterMessage.mMethod = M_REPLY_FAIL;
        mRouterMessage.SetLength(0);
        SendRouterMessage();
        return;
    }

    if (cNetObject* object = FindLocalObject(path))
    {
        mRouterMessage.mMethod = M_REPLY_OK;
        mRouterMessage.SetLength(2);
        mRouterMessage.SetDataBufferUWORD(object->GetHandle(), 0);
    }
    else
    {
        mRouterMessage.mMethod = M_REPLY_FAIL;
        mRouterMessage.SetLength(0);
    }
    SendRouterMessage();
}

// The find waits for a connection to the unit, which is made on a thread of its
// own: the dispatcher, and everyone who takes its lock, never waits for a
// connect.
void cRegistryRouter::FindOnUnit(cTVNetMessage& request, const std::string& hostName, const char* objectPath)
{
    const UWORD connectionId = NetworkExistingConnection(hostName.c_str());
    if (connectionId != INVALID_CONNECTION_ID)
    {
        ForwardFind(request, connectionId, objectPath);
        return;
    }
    {
        QMutexLocker lock(&mWaitingFindsLock);
        mWaitingFinds.push_back(sWaitingFind{hostName, request});
    }
    if (!NetworkConnectInBackground(hostName.c_str()))
    {
        ConnectionAttemptEnded(hostName, INVALID_CONNECTION_ID);
    }
}

void cRegistryRouter::ConnectionAttemptEnded(const std::string& hostName, UWORD connectionId)
{
    std::vector<sWaitingFind> ended;
    {
        QMutexLocker lock(&mWaitingFindsLock);
        const auto waiting =
            std::stable_partition(mWaitingFinds.begin(), mWaitingFinds.end(),
                                  [&](const sWaitingFind& find) { return find.mHostName != hostName; });
        std::move(waiting, mWaitingFinds.end(), std::back_inserter(ended));
        mWaitingFinds.erase(waiting, mWaitingFinds.end());
    }
    for (sWaitingFind& find : ended)
    {
        if (connectionId == INVALID_CONNECTION_ID)
        {
            FailFind(find.mRequest);
            continue;
        }
        const char* path = find.mRequest.GetDataBufferString(0);
        ForwardFind(find.mRequest, connectionId, path + hostName.size() + 1);
    }
}

void cRegistryRouter::ForwardFind(cTVNetMessage& request, UWORD connectionId, const char* objectPath)
{
    // The far router answers the seeker directly.
    const std::string rest(objectPath);
    request.mConnectionId = connectionId;
    request.SetLength(UWORD(rest.size() + 1));
    request.SetDataBufferString(rest.c_str(), 0);
    SendNetworkMessage(request);
}

void cRegistryRouter::FailFind(const cTVNetMessage& request)
{
    // Its own message: this may run off the dispatcher thread.
    cTVNetMessage reply;
    reply.mConnectionId = LOCAL_CONNECTION_ID;
    reply.mDestination = request.mSource;
    reply.mSource = REGISTRY_HANDLE;
    reply.mMethod = M_REPLY_FAIL;
    reply.SetLength(0);
    PostLocalMessage(reply);
}

void cRegistryRouter::ConnectionTerminated(UWORD connectionId, bool flag)
{
    QMutexLocker lock(&mRegistryLock);
    for (int handle = 1; handle <= MAX_HANDLE; ++handle)
    {
        if (cNetObject* object = mObjectTable[handle])
        {
            object->ConnectionTerminated(connectionId, flag);
        }
    }
}

QString cRegistryRouter::DescribeHandle(UWORD handle) const
{
    if (handle == REGISTRY_HANDLE)
    {
        return QStringLiteral("Registry");
    }
    if (handle > MAX_HANDLE)
    {
        return QStringLiteral("INVALID_HANDLE");
    }
    if (mObjectTable[handle])
    {
        return QString::fromUtf8(mNameTable[handle]);
    }
    return QStringLiteral("NULL Object - Handle %1").arg(handle);
}

void cRegistryRouter::PrintMesspools()
{
    std::vector<cTVNetMessage> copies;
    {
        QMutexLocker lock(&mBufferLock);
        copies.reserve(mBufferCount);
        for (ULONG i = 0; i < mBufferCount; ++i)
        {
            copies.push_back(*mBuffer[(mBufferHead + i) % mBuffer.size()]);
        }
    }

    QFile file(QStringLiteral("Messpools.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
    {
        TRACE_ERROR("Could not open Messpools.txt for writing");
        return;
    }
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss dd/MM/yyyy"));
    QTextStream out(&file);
    out << "-------------------Messpools Printout: " << time << "\n";
    for (const cTVNetMessage& message : copies)
    {
        const unsigned method = message.mMethod;
        QString methodText;
        unsigned adjusted = method;
        if (method > 0xFFF)
        {
            methodText = QStringLiteral("PARAMETER_BASE method");
            adjusted = method - PARAMETER_BASE;
        }
        else if (method >= NON_PARAMETER_BASE)
        {
            methodText = QStringLiteral("NON_PARAMETER_BASE method");
            adjusted = method - NON_PARAMETER_BASE;
        }
        else if (method >= 20)
        {
            methodText = QStringLiteral("unspecified base method");
        }
        else
        {
            methodText = QStringLiteral("Is: ") + QString::fromLatin1(SystemMethodName(method));
        }
        const QString source = message.mConnectionId != LOCAL_CONNECTION_ID
                                   ? QStringLiteral("Remote Object - Handle %1").arg(message.mSource)
                                   : DescribeHandle(message.mSource);
        out << QString::asprintf("Message - Connection ID: %d   RawMethod: %d  Adjusted: %d  ", message.mConnectionId,
                                 method, adjusted)
            << methodText << "   Length: " << message.GetLength() << "   Source: \"" << source << "\"   Destination: \""
            << DescribeHandle(message.mDestination) << "\"\n";
    }
    out << "----------------------------------End: " << time << "\n";
}
