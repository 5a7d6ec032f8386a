#include "TVNet/QT/NetworkConnection.h"

#include "TVNet/Core/Trace.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>

cNetworkConnection* cNetworkConnection::mNetworkConnection = nullptr;
bool cNetworkConnection::mAllowInstanceOf = true;
QMutex cNetworkConnection::mAllowInstanceMutex;
QMutex cNetworkConnection::mSingletonMutex;

namespace
{
std::atomic<cNetworkConnection*> gNetworkConnection{nullptr};

bool OnMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}
} // namespace

cNetworkConnection* cNetworkConnection::Instance()
{
    QMutexLocker allowLock(&mAllowInstanceMutex);
    if (!mAllowInstanceOf)
    {
        TRACE_ERROR("Network Connection access after destruction");
        return nullptr;
    }
    if (mNetworkConnection)
    {
        return mNetworkConnection;
    }
    if (!OnMainThread())
    {
        TRACE_ERROR("Attempting to create instance on non-main thread");
        return nullptr;
    }
    QMutexLocker lock(&mSingletonMutex);
    if (!mNetworkConnection)
    {
        mNetworkConnection = new cNetworkConnection();
        gNetworkConnection = mNetworkConnection;
    }
    return mNetworkConnection;
}

void cNetworkConnection::AllowInstanceOf(bool allow)
{
    QMutexLocker lock(&mAllowInstanceMutex);
    mAllowInstanceOf = allow;
}

void cNetworkConnection::DeleteInstance()
{
    if (!OnMainThread())
    {
        TRACE_ERROR("Attempting to delete instance on non-main thread");
        return;
    }
    cNetworkConnection* instance = nullptr;
    {
        QMutexLocker lock(&mSingletonMutex);
        gNetworkConnection = nullptr;
        instance = mNetworkConnection;
        mNetworkConnection = nullptr;
    }
    delete instance;
}

UWORD cNetworkConnection::OutgoingRemoteConnection(const std::string&)
{
    return INVALID_CONNECTION_ID;
}

UWORD cNetworkConnection::GetConnectionIDFromHostName(const std::string&)
{
    return INVALID_CONNECTION_ID;
}

void cNetworkConnection::SendNetworkMessage(const cTVNetMessage&) {}

void cNetworkConnection::SendNetworkDatagramMessage(const cTVNetMessage&) {}

void SetNetworkConnection(cNetworkConnection* connection)
{
    gNetworkConnection = connection;
}

UWORD NetworkFindConnection(const char* hostName)
{
    cNetworkConnection* connection = gNetworkConnection.load();
    if (!connection || !hostName)
    {
        return INVALID_CONNECTION_ID;
    }
    const UWORD existing = connection->GetConnectionIDFromHostName(hostName);
    return existing != INVALID_CONNECTION_ID ? existing : connection->OutgoingRemoteConnection(hostName);
}

void SendNetworkMessage(const cTVNetMessage& message)
{
    if (cNetworkConnection* connection = gNetworkConnection.load())
    {
        connection->SendNetworkMessage(message);
    }
}

void SendNetworkDatagramMessage(const cTVNetMessage& message)
{
    if (cNetworkConnection* connection = gNetworkConnection.load())
    {
        connection->SendNetworkDatagramMessage(message);
    }
}

UBYTE NetworkGetNumberOfConnections()
{
    cNetworkConnection* connection = gNetworkConnection.load();
    return connection ? connection->GetNumberOfConnections() : 0;
}
