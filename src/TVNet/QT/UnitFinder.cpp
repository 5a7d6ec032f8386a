#include "TVNet/QT/UnitFinder.h"

#include "TVNet/QT/MultiUnitFinder.h"

#include <QStringList>

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

cUnitFinder::cUnitFinder(QString findName, QObject* parent)
    : cUnitFinder(std::move(findName), LocalAddresses(), QHostAddress(QHostAddress::Broadcast), parent)
{
}

cUnitFinder::cUnitFinder(QString findName, const QList<QHostAddress>& localAddresses, const QHostAddress& target,
                         QObject* parent)
    : QObject(parent), mFindName(std::move(findName)), mTarget(target)
{
    mLegacy = IsLegacyFindName(mFindName);
    if (mLegacy)
    {
        mQueryDatagram = BuildQuery(mFindName, nullptr);
        if (mSuppress)
        {
            mSuppressDatagram = BuildQuery(mFindName, UNIT_FINDER_SUPPRESS_FLAG);
        }
    }
    else
    {
        mQueryDatagram = BuildQuery(mFindName, UNIT_FINDER_V2FLAG);
    }

    for (const QHostAddress& address : localAddresses)
    {
        auto* socket = new QUdpSocket(this);
        if (socket->bind(address, 0))
        {
            connect(socket, &QUdpSocket::readyRead, this, &cUnitFinder::UDPRead);
            mSockets.append(socket);
        }
        else
        {
            // An address that cannot be bound is simply not queried.
            socket->deleteLater();
        }
    }
}

cUnitFinder::~cUnitFinder()
{
    for (QUdpSocket* socket : mSockets)
    {
        socket->disconnectFromHost();
        socket->close();
    }
}

bool cUnitFinder::IsLegacyFindName(const QString& findName)
{
    static const QStringList LEGACY_FIND_NAMES = {"Korvu Find",    "RC 1 Find", "RC 6 Find",     "RC 8 Find",
                                                  "Vesk-8 Find",   "Tesk Find", "Quorin 1 Find", "Quorin 6 Find",
                                                  "Quorin 8 Find", "Orva Find"};
    return LEGACY_FIND_NAMES.contains(findName, Qt::CaseSensitive);
}

QByteArray cUnitFinder::BuildQuery(const QString& findName, const char* flag)
{
    QByteArray query = findName.toUtf8();
    if (flag)
    {
        query.append('\0');
        query.append(flag);
        query.append('\0');
    }
    return query;
}

QString cUnitFinder::UnitNameFromAnswer(const QByteArray& answer)
{
    const int end = answer.indexOf('\0');
    return QString::fromLatin1(end < 0 ? answer : answer.left(end));
}

QList<QHostAddress> cUnitFinder::LocalAddresses()
{
    QList<QHostAddress> addresses;
    for (const QNetworkAddressEntry& entry : cMultiUnitFinder::LocalIPv4Entries())
    {
        addresses.append(entry.ip());
    }
    return addresses;
}

void cUnitFinder::TimerFired()
{
    UDPRead();
    for (QUdpSocket* socket : mSockets)
    {
        if (mSuppress)
        {
            socket->writeDatagram(mSuppressDatagram, mTarget, UNIT_QUERY_PORT);
        }
        socket->writeDatagram(mQueryDatagram, mTarget, UNIT_QUERY_PORT);
    }
}

void cUnitFinder::UDPRead()
{
    for (QUdpSocket* socket : mSockets)
    {
        while (socket->hasPendingDatagrams())
        {
            const QNetworkDatagram answer = socket->receiveDatagram();
            if (answer.isValid())
            {
                emit UnitSeen(sUnit{answer.senderAddress(), UnitNameFromAnswer(answer.data()), mFindName, QString()});
            }
        }
    }
}
