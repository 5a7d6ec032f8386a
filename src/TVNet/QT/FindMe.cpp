#include "TVNet/QT/FindMe.h"

#include "TVNet/QT/MultiUnitFinder.h"
#include "TVNet/QT/Unit.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

cFindMe::cFindMe(QString findName, QString unitName, QString extraText, QObject* parent, bool answerQueries)
    : QObject(parent), mFindName(std::move(findName)), mExtraText(std::move(extraText)), mAnswerQueries(answerQueries)
{
    SetUnitName(std::move(unitName));
    if (mAnswerQueries)
    {
        mQuerySocket = new QUdpSocket(this);
        connect(mQuerySocket, &QUdpSocket::readyRead, this, &cFindMe::UDPRead);
        mQuerySocket->bind(QHostAddress::AnyIPv4, UNIT_QUERY_PORT);
    }
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &cFindMe::TimerFired);
    mTimer->start(1000);
    mAnnouncementSocket = new QUdpSocket(this);
}

void cFindMe::SetUnitName(QString unitName)
{
    mUnitName = std::move(unitName);
    mLegacyAnswer = BuildLegacyAnswer(mUnitName);
    SetDatagram();
}

void cFindMe::SetDatagram()
{
    mAnnouncement = BuildAnnouncement(mFindName, mUnitName, mExtraText);
}

void cFindMe::SetAnnouncementTargets(const QList<QHostAddress>& targets)
{
    mAnnouncementTargets = targets;
}

QByteArray cFindMe::BuildAnnouncement(const QString& findName, const QString& unitName, const QString& extraText)
{
    QByteArray datagram(cMultiUnitFinder::UNIT_FINDER_V2_DISCOVERY_SENTINEL);
    for (const QString& text : {findName, unitName, extraText})
    {
        datagram.append('\0');
        datagram.append(text.toUtf8());
    }
    datagram.append('\0');
    return datagram;
}

QByteArray cFindMe::BuildLegacyAnswer(const QString& unitName)
{
    QByteArray answer = unitName.toLatin1();
    answer.append('\0');
    return answer;
}

bool cFindMe::IsLegacyQuery(const QByteArray& datagram, const QString& findName)
{
    int position = 0;
    QString text;
    cMultiUnitFinder::TakeStringFromDatagram(datagram, position, text);
    return text == findName && datagram.size() == findName.size();
}

QList<QHostAddress> cFindMe::BroadcastAddresses()
{
    QList<QHostAddress> addresses;
    for (const QNetworkAddressEntry& entry : cMultiUnitFinder::LocalIPv4Entries())
    {
        addresses.append(entry.broadcast());
    }
    return addresses;
}

void cFindMe::UDPRead()
{
    while (mQuerySocket->hasPendingDatagrams())
    {
        const QNetworkDatagram query = mQuerySocket->receiveDatagram();
        if (query.isValid() && IsLegacyQuery(query.data(), mFindName))
        {
            mQuerySocket->writeDatagram(mLegacyAnswer, query.senderAddress(), static_cast<quint16>(query.senderPort()));
        }
    }
}

void cFindMe::TimerFired()
{
    const QList<QHostAddress> targets = mAnnouncementTargets.isEmpty() ? BroadcastAddresses() : mAnnouncementTargets;
    for (const QHostAddress& target : targets)
    {
        mBroadcastAddress = target;
        // A unit on an unplugged interface is expected; a failed send is not news.
        mAnnouncementSocket->writeDatagram(mAnnouncement, mBroadcastAddress, UNIT_DISCOVERY_PORT);
    }
}
