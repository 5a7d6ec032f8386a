#pragma once

#include "TVNet/QT/Unit.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QNetworkInterface>
#include <QObject>
#include <QSet>
#include <QString>

class QTimer;
class QUdpSocket;
class cUnitFinder;

// The asking side of unit discovery that the rest of the system uses: listens
// for announcements of the active find names, queries where asked, ages what
// it has seen and reports units found and lost.
//
// Lives on one thread; only the Get... look-ups may be called from others.
// Lock order everywhere: find names, then found units.
class cMultiUnitFinder : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* UNIT_FINDER_V2_DISCOVERY_SENTINEL = "TV_UFV2";
    // Ticks without a sighting before a unit is lost.
    static constexpr qint32 UNIT_LIFETIME_TICKS = 5;
    static constexpr int MAX_SEEN_UNITS = 256;

    explicit cMultiUnitFinder(QObject* parent);
    ~cMultiUnitFinder() override;

    void StartFindingUnits(QString findName, bool query);
    void StopFindingUnits(QString findName);
    void StopFindingAllUnits();

    QList<sUnit> GetFoundUnits();
    QList<sUnit> GetFoundUnitsOfFindString(QString findName);
    QHostAddress GetHostAddressByUnitName(QString findName, const QString& unitName) const;

    // The ageing period, one second in the system; tests shorten it.
    void SetTickInterval(int milliseconds);

    // The bytes from the position to the next NUL or the end; false at the end.
    // The IPv4 address entries of this machine's interfaces, loopback left out.
    static QList<QNetworkAddressEntry> LocalIPv4Entries();
    static bool TakeBytesFromDatagram(const QByteArray& datagram, int& position, QByteArray& out);
    static bool TakeStringFromDatagram(const QByteArray& datagram, int& position, QString& out);
    // False unless the datagram is a complete announcement; the find name is
    // not checked against the active ones here.
    static bool ParseAnnouncement(const QByteArray& datagram, QString& findName, QString& unitName, QString& extraText);

signals:
    void UnitFound(sUnit Unit);
    void UnitLost(sUnit Unit);

public slots:
    void UnitSeen(sUnit Unit);
    void DiscoveryPortUDPRead();
    void TimerFired();

private:
    struct sSeenEntry
    {
        sUnit mUnit;
        qint32 mCountdown;
    };

    void BindDiscoverySocket();

    QList<cUnitFinder*> mUnitFinders;
    QList<sUnit> mFoundUnits;
    mutable QMutex mFoundUnitsMutex;
    QMutex mFindNamesMutex;
    QUdpSocket* mDiscoverySocket = nullptr;
    QList<sSeenEntry> mSeenEntries;
    QTimer* mTimer = nullptr;
    QSet<QString> mActiveFindNames;
};

// The one finder of the program, created by the launcher at start-up.
extern cMultiUnitFinder* gMultiUnitFinder;
