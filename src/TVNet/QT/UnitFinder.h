#pragma once

#include "TVNet/QT/Unit.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

class QUdpSocket;

// One active query for one find name: asks from every local IPv4 address and
// reports every answer.
class cUnitFinder : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* UNIT_FINDER_V2FLAG = "V2";
    static constexpr const char* UNIT_FINDER_SUPPRESS_FLAG = "XX";

    cUnitFinder(QString findName, QObject* parent);
    // Queries from the given local addresses to the given target only.
    cUnitFinder(QString findName, const QList<QHostAddress>& localAddresses, const QHostAddress& target,
                QObject* parent);
    ~cUnitFinder() override;

    QString GetFindString() const { return mFindName; }
    void TimerFired();

    static bool IsLegacyFindName(const QString& findName);
    // The find name alone for a legacy unit, else the find name and the flag.
    static QByteArray BuildQuery(const QString& findName, const char* flag);
    static QString UnitNameFromAnswer(const QByteArray& answer);
    // Every non-loopback IPv4 address of the host, read once per finder.
    static QList<QHostAddress> LocalAddresses();

signals:
    void UnitSeen(sUnit Unit, bool isV2 = false);

public slots:
    void UDPRead();

private:
    QList<QUdpSocket*> mSockets;
    QString mFindName;
    QByteArray mQueryDatagram;
    bool mLegacy = false;
    QByteArray mSuppressDatagram;
    // Never set in this system; kept so the suppress query stays one switch away.
    const bool mSuppress = false;
    QHostAddress mTarget;
};
