#include "TVNet/QT/MultiUnitFinder.h"

#include "TVNet/Core/Trace.h"
#include "TVNet/QT/UnitFinder.h"

#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

cMultiUnitFinder* gMultiUnitFinder = nullptr;

cMultiUnitFinder::cMultiUnitFinder(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<sUnit>("sUnit");
    mDiscoverySocket = new QUdpSocket(this);
    connect(mDiscoverySocket, &QUdpSocket::readyRead, this, &cMultiUnitFinder::DiscoveryPortUDPRead);
    BindDiscoverySocket();
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &cMultiUnitFinder::TimerFired);
    mTimer->start(1000);
}

cMultiUnitFinder::~cMultiUnitFinder()
{
    delete mTimer;
    delete mDiscoverySocket;
    qDeleteAll(mUnitFinders);
}

void cMultiUnitFinder::BindDiscoverySocket()
{
    // IPv4 only: a dual-stack socket would report senders as ::ffff:a.b.c.d,
    // which never equals the unit's plain IPv4 address.
    mDiscoverySocket->bind(QHostAddress::AnyIPv4, UNIT_DISCOVERY_PORT,
                           QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

void cMultiUnitFinder::SetTickInterval(int milliseconds)
{
    mTimer->start(milliseconds);
}

void cMultiUnitFinder::StartFindingUnits(QString findName, bool query)
{
    QMutexLocker findNamesLock(&mFindNamesMutex);
    if (mActiveFindNames.contains(findName))
    {
        return;
    }
    if (query)
    {
        auto* finder = new cUnitFinder(findName, this);
        connect(finder, &cUnitFinder::UnitSeen, this, &cMultiUnitFinder::UnitSeen);
        mUnitFinders.append(finder);
    }
    mActiveFindNames.insert(findName);
}

void cMultiUnitFinder::StopFindingUnits(QString findName)
{
    for (int i = 0; i < mUnitFinders.size(); ++i)
    {
        if (mUnitFinders[i]->GetFindString() == findName)
        {
            delete mUnitFinders.takeAt(i);
            break;
        }
    }

    {
        QMutexLocker findNamesLock(&mFindNamesMutex);
        mActiveFindNames.remove(findName);
        for (int i = mSeenEntries.size() - 1; i >= 0; --i)
        {
            if (mSeenEntries[i].mUnit.mFindName == findName)
            {
                mSeenEntries.removeAt(i);
            }
        }
    }

    QList<sUnit> lost;
    {
        QMutexLocker foundUnitsLock(&mFoundUnitsMutex);
        for (int i = 0; i < mFoundUnits.size();)
        {
            if (mFoundUnits[i].mFindName == findName)
            {
                lost.append(mFoundUnits.takeAt(i));
            }
            else
            {
                ++i;
            }
        }
    }
    for (const sUnit& unit : lost)
    {
        emit UnitLost(unit);
    }
}

void cMultiUnitFinder::StopFindingAllUnits()
{
    for (;;)
    {
        QString findName;
        {
            QMutexLocker findNamesLock(&mFindNamesMutex);
            if (mActiveFindNames.isEmpty())
            {
                return;
            }
            findName = *mActiveFindNames.cbegin();
        }
        StopFindingUnits(findName);
    }
}

QList<sUnit> cMultiUnitFinder::GetFoundUnits()
{
    QMutexLocker foundUnitsLock(&mFoundUnitsMutex);
    return mFoundUnits;
}

QList<sUnit> cMultiUnitFinder::GetFoundUnitsOfFindString(QString findName)
{
    QMutexLocker foundUnitsLock(&mFoundUnitsMutex);
    QList<sUnit> units;
    for (const sUnit& unit : qAsConst(mFoundUnits))
    {
        if (unit.mFindName == findName)
        {
            units.append(unit);
        }
    }
    return units;
}

QHostAddress cMultiUnitFinder::GetHostAddressByUnitName(QString findName, const QString& unitName) const
{
    QMutexLocker foundUnitsLock(&mFoundUnitsMutex);
    for (const sUnit& unit : mFoundUnits)
    {
        if (unit.mFindName == findName && unit.mUnitName == unitName)
        {
            return unit.mAddress;
        }
    }
    return QHostAddress();
}

bool cMultiUnitFinder::TakeBytesFromDatagram(const QByteArray& datagram, int& position, QByteArray& out)
{
    if (position < 0 || position >= datagram.size())
    {
        return false;
    }
    const int end = datagram.indexOf('\0', position);
    const int stop = end < 0 ? datagram.size() : end;
    out = datagram.mid(position, stop - position);
    position = end < 0 ? datagram.size() : end + 1;
    return true;
}

bool cMultiUnitFinder::TakeStringFromDatagram(const QByteArray& datagram, int& position, QString& out)
{
    QByteArray bytes;
    if (!TakeBytesFromDatagram(datagram, position, bytes))
    {
        return false;
    }
    out = QString::fromLatin1(bytes);
    return true;
}

bool cMultiUnitFinder::ParseAnnouncement(const QByteArray& datagram, QString& findName, QString& unitName,
                                         QString& extraText)
{
    int position = 0;
    QByteArray fields[4];
    for (QByteArray& field : fields)
    {
        // The extra text may be empty, but its place must be there: a datagram
        // that stops right after the unit name is not an announcement.
        if (!TakeBytesFromDatagram(datagram, position, field))
        {
            return false;
        }
    }
    if (fields[0] != UNIT_FINDER_V2_DISCOVERY_SENTINEL)
    {
        return false;
    }
    // Units write these as UTF-8; reading them as Latin-1 would garble any
    // name that is not plain ASCII.
    findName = QString::fromUtf8(fields[1]);
    unitName = QString::fromUtf8(fields[2]);
    extraText = QString::fromUtf8(fields[3]);
    return true;
}

void cMultiUnitFinder::DiscoveryPortUDPRead()
{
    // Sightings are recorded after the find-names lock is let go, so that a slot
    // of UnitFound may start or stop a find name without dead-locking.
    QList<sUnit> seen;
    {
        QMutexLocker findNamesLock(&mFindNamesMutex);
        while (mDiscoverySocket->hasPendingDatagrams())
        {
            const QNetworkDatagram datagram = mDiscoverySocket->receiveDatagram();
            sUnit unit;
            unit.mAddress = datagram.senderAddress();
            if (datagram.isValid() &&
                ParseAnnouncement(datagram.data(), unit.mFindName, unit.mUnitName, unit.mExtraText) &&
                mActiveFindNames.contains(unit.mFindName))
            {
                seen.append(unit);
            }
        }
    }
    for (const sUnit& unit : qAsConst(seen))
    {
        UnitSeen(unit);
    }
}

void cMultiUnitFinder::UnitSeen(sUnit Unit)
{
    for (sSeenEntry& entry : mSeenEntries)
    {
        if (entry.mUnit == Unit)
        {
            entry.mCountdown = UNIT_LIFETIME_TICKS;
            return;
        }
    }
    if (mSeenEntries.size() >= MAX_SEEN_UNITS)
    {
        return;
    }
    mSeenEntries.append(sSeenEntry{Unit, UNIT_LIFETIME_TICKS});
    {
        QMutexLocker foundUnitsLock(&mFoundUnitsMutex);
        mFoundUnits.append(Unit);
    }
    emit UnitFound(Unit);
}

void cMultiUnitFinder::TimerFired()
{
    if (mDiscoverySocket->state() != QAbstractSocket::BoundState)
    {
        TRACE_DEBUG("cMultiUnitFinder - TimerFired, not bound. attempting to bind socket...");
        BindDiscoverySocket();
    }
    for (cUnitFinder* finder : qAsConst(mUnitFinders))
    {
        finder->TimerFired();
    }
    for (int i = 0; i < mSeenEntries.size();)
    {
        if (--mSeenEntries[i].mCountdown > 0)
        {
            ++i;
            continue;
        }
        const sUnit unit = mSeenEntries.takeAt(i).mUnit;
        {
            QMutexLocker foundUnitsLock(&mFoundUnitsMutex);
            mFoundUnits.removeOne(unit);
        }
        emit UnitLost(unit);
    }
}

QList<QNetworkAddressEntry> cMultiUnitFinder::LocalIPv4Entries()
{
    QList<QNetworkAddressEntry> found;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& networkInterface : interfaces)
    {
        if (!networkInterface.isValid())
        {
            continue;
        }
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries)
        {
            const QHostAddress ip = entry.ip();
            if (!ip.isNull() && ip.protocol() == QAbstractSocket::IPv4Protocol && ip.toIPv4Address() != 0 &&
                ip != QHostAddress::LocalHost)
            {
                found.append(entry);
            }
        }
    }
    return found;
}
