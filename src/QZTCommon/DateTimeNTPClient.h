#pragma once

#include "QZTCommon/DateTimeInterface.h"
#include "TVNet/Core/SeekObject.h"

#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

// The rack's date and time as the editor sees it: asks the rack's NTP server
// for its time and keeps the difference to the local clock. The rack's "Date
// Time Manager" sets the rack's clock and tells when it has changed.
class cDateTimeNTPClient : public QObject, public cDateTimeInterface, public cSeekObject
{
    Q_OBJECT

public:
    static constexpr quint16 NTP_PORT = 123;
    static constexpr int NTP_PACKET_SIZE = 48;
    static constexpr int SYNC_PERIOD_MS = 300000;
    static constexpr int PREFIX_SIZE = 16;
    // Milliseconds between the NTP epoch (1900) and the Unix epoch (1970).
    static constexpr qint64 NTP_TO_UNIX_EPOCH_MS = 2208988800000LL;
    static constexpr UWORD TIME_CHANGED_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD SET_DATE_TIME_METHOD = NON_PARAMETER_BASE + 0;

    cDateTimeNTPClient(const char* name, const char* prefix, bool maySetRackClock);
    ~cDateTimeNTPClient() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void SetDateTime(unsigned int secondsSinceEpoch) override;
    QDateTime GetDateTime() const override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    void SyncTime();
    void SetHostAddress(const QHostAddress& address);
    void CreateQHostAddress(const char* prefix);
    void CreateAssignments(const char* managerName);
    void ConnectSignals();
    // The editor never sets the host's clock.
    void SetLocalClock(long long) {}

    qint64 GetClockOffset() const { return mClockOffset; }
    // The transmit time of a reply in milliseconds since 1970; false when the
    // reply is too short to carry one or carries none.
    static bool ReadTransmitTime(const QByteArray& reply, qint64& milliseconds);

signals:
    void TimeUpdated();
    void StartSyncTimerSignal();

public slots:
    void NTPReplyRecieved();
    void SyncTimerFired();

private slots:
    void StartSyncTimer();

private:
    void ReplyReceived(const QByteArray& reply);

    // Written on the dispatcher thread, read where the clock is set.
    mutable QMutex mManagerMutex;
    bool mFound = false;
    UWORD mManagerConnectionId = INVALID_CONNECTION_ID;
    UWORD mManagerHandle = INVALID_HANDLE;

    QHostAddress mServerAddress;
    QUdpSocket mSocket;
    qint64 mClockOffset = 0;
    QTimer* mSyncTimer = nullptr;
    bool mMaySetRackClock;
    bool mFirstReplyPending = true;
};
