#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

class QTimer;
class QUdpSocket;

// The answering side of unit discovery: announces the unit once a second and,
// when asked to, answers legacy queries with the unit name.
class cFindMe : public QObject
{
    Q_OBJECT

public:
    cFindMe(QString findName, QString unitName, QString extraText, QObject* parent, bool answerQueries);

    void SetUnitName(QString unitName);
    void SetDatagram();

    // Announce to these addresses instead of the broadcast address of every
    // local IPv4 interface; empty restores the broadcasts.
    void SetAnnouncementTargets(const QList<QHostAddress>& targets);

    static QByteArray BuildAnnouncement(const QString& findName, const QString& unitName, const QString& extraText);
    static QByteArray BuildLegacyAnswer(const QString& unitName);
    // Only the bare find name is a legacy query; V2 and suppress queries carry
    // more bytes and are never answered here.
    static bool IsLegacyQuery(const QByteArray& datagram, const QString& findName);
    static QList<QHostAddress> BroadcastAddresses();

public slots:
    void UDPRead();
    void TimerFired();

private:
    QString mFindName;
    QString mUnitName;
    QByteArray mLegacyAnswer;
    QString mExtraText;
    QUdpSocket* mQuerySocket = nullptr;
    QUdpSocket* mAnnouncementSocket = nullptr;
    QHostAddress mBroadcastAddress;
    QTimer* mTimer = nullptr;
    QByteArray mAnnouncement;
    bool mAnswerQueries;
    QList<QHostAddress> mAnnouncementTargets;
};
