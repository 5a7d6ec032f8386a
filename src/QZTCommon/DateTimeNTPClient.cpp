#include "QZTCommon/DateTimeNTPClient.h"

#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"

#include <QMutexLocker>
#include <cstdio>
#include <cstring>

namespace
{
constexpr int TRANSMIT_SECONDS_INDEX = 40;
constexpr int TRANSMIT_FRACTION_INDEX = 44;
constexpr int MANAGER_NAME_SIZE = 128;

quint32 ReadBigEndian32(const QByteArray& data, int index)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData()) + index;
    return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
}

// Dates in 1970 or 2015 are what a rack serves before its clock has been set.
bool IsUnsetRackClock(qint64 rackMilliseconds)
{
    const int rackYear = QDateTime::fromMSecsSinceEpoch(rackMilliseconds, Qt::LocalTime).date().year();
    return (rackYear == 1970 || rackYear == 2015) && QDate::currentDate().year() >= 2016;
}
} // namespace

cDateTimeNTPClient::cDateTimeNTPClient(const char* name, const char* prefix, bool maySetRackClock)
    : cSeekObject(name, 1, false, 0), mSyncTimer(new QTimer(this)), mMaySetRackClock(maySetRackClock)
{
    const char* rackPrefix = prefix ? prefix : "";
    CreateQHostAddress(rackPrefix);
    ConnectSignals();
    char managerName[MANAGER_NAME_SIZE];
    snprintf(managerName, sizeof(managerName), "%s%s", rackPrefix, "Date Time Manager");
    CreateAssignments(managerName);
    SyncTime();
}

cDateTimeNTPClient::~cDateTimeNTPClient()
{
    Unregister();
}

void cDateTimeNTPClient::CreateQHostAddress(const char* prefix)
{
    char hostName[PREFIX_SIZE + 1];
    strlcpy(hostName, prefix ? prefix : "", sizeof(hostName));
    if (char* slash = std::strchr(hostName, '/'))
    {
        *slash = '\0';
    }
    cNetworkConnection* connection = cNetworkConnection::Instance();
    mServerAddress = connection ? connection->GetRemoteAddressFromHostName(hostName) : QHostAddress();
}

void cDateTimeNTPClient::ConnectSignals()
{
    connect(this, &cDateTimeNTPClient::StartSyncTimerSignal, this, &cDateTimeNTPClient::StartSyncTimer,
            Qt::UniqueConnection);
    connect(&mSocket, &QUdpSocket::readyRead, this, &cDateTimeNTPClient::NTPReplyRecieved, Qt::UniqueConnection);
    connect(mSyncTimer, &QTimer::timeout, this, &cDateTimeNTPClient::SyncTimerFired, Qt::UniqueConnection);
}

void cDateTimeNTPClient::CreateAssignments(const char* managerName)
{
    QueueLinkCommand(managerName, TIME_CHANGED_PARAMETER, GetName(), TIME_CHANGED_PARAMETER, false, false, false);
    SeekObject(managerName);
}

void cDateTimeNTPClient::SyncTime()
{
    if (mServerAddress.isNull())
    {
        return;
    }
    QByteArray request(NTP_PACKET_SIZE, '\0');
    request[0] = char(0xE3); // leap indicator 3 (unsynchronised), version 4, client
    request[1] = 0;          // stratum
    request[2] = 6;          // poll
    request[3] = char(0xEC); // precision
    mSocket.writeDatagram(request, mServerAddress, NTP_PORT);
}

void cDateTimeNTPClient::SetHostAddress(const QHostAddress& address)
{
    mServerAddress = address;
    mClockOffset = 0;
    SyncTime();
}

QDateTime cDateTimeNTPClient::GetDateTime() const
{
    return QDateTime::currentDateTime().addMSecs(mClockOffset);
}

void cDateTimeNTPClient::SetDateTime(unsigned int secondsSinceEpoch)
{
    cTVNetMessage message(4);
    {
        QMutexLocker lock(&mManagerMutex);
        if (!mFound)
        {
            return;
        }
        message.mConnectionId = mManagerConnectionId;
        message.mDestination = mManagerHandle;
    }
    message.mSource = mHandle;
    message.mMethod = SET_DATE_TIME_METHOD;
    message.SetDataBufferULONG(secondsSinceEpoch, 0);
    SyscallSendMessage(message);
}

void cDateTimeNTPClient::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
    {
        return;
    }
    {
        QMutexLocker lock(&mManagerMutex);
        mManagerConnectionId = connectionId;
        mManagerHandle = handle;
        mFound = true;
    }
    emit StartSyncTimerSignal();
}

void cDateTimeNTPClient::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == TIME_CHANGED_PARAMETER)
    {
        // The socket belongs to the client's thread, not the dispatcher's.
        QMetaObject::invokeMethod(this, [this]() { SyncTime(); });
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cDateTimeNTPClient::StartSyncTimer()
{
    mSyncTimer->start(SYNC_PERIOD_MS);
}

void cDateTimeNTPClient::SyncTimerFired()
{
    SyncTime();
}

bool cDateTimeNTPClient::ReadTransmitTime(const QByteArray& reply, qint64& milliseconds)
{
    if (reply.size() < NTP_PACKET_SIZE)
    {
        return false;
    }
    const quint32 seconds = ReadBigEndian32(reply, TRANSMIT_SECONDS_INDEX);
    const quint32 fraction = ReadBigEndian32(reply, TRANSMIT_FRACTION_INDEX);
    // A server that cannot tell the time sends no transmit time at all.
    if (seconds == 0 && fraction == 0)
    {
        return false;
    }
    milliseconds = qint64(seconds) * 1000 + qint64((quint64(fraction) * 1000) >> 32) - NTP_TO_UNIX_EPOCH_MS;
    return true;
}

void cDateTimeNTPClient::NTPReplyRecieved()
{
    while (mSocket.hasPendingDatagrams())
    {
        QHostAddress sender;
        QByteArray reply(int(qMax<qint64>(mSocket.pendingDatagramSize(), 0)), '\0');
        const qint64 size = mSocket.readDatagram(reply.data(), reply.size(), &sender);
        if (size < 0)
        {
            return;
        }
        reply.truncate(int(size));
        if (!sender.isEqual(mServerAddress, QHostAddress::ConvertV4MappedToIPv4))
        {
            continue;
        }
        ReplyReceived(reply);
    }
}

void cDateTimeNTPClient::ReplyReceived(const QByteArray& reply)
{
    qint64 rackTime = 0;
    if (!ReadTransmitTime(reply, rackTime))
    {
        TRACE_ERROR("NTP reply of %d bytes without a transmit time dropped", reply.size());
        return;
    }
    if (IsUnsetRackClock(rackTime))
    {
        TRACE_DIAGNOSTIC("Clock Skew Detected, Resetting Mix Rack Date/Time");
        if (mMaySetRackClock)
        {
            SetDateTime(static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch()));
        }
        mClockOffset = 0;
        mFirstReplyPending = false;
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    mClockOffset = rackTime - (now.toMSecsSinceEpoch() + qint64(now.offsetFromUtc()) * 1000);
    if (mMaySetRackClock && mFirstReplyPending)
    {
        mClockOffset = 0;
        mFirstReplyPending = false;
    }
    emit TimeUpdated();
}
