#pragma once

#include "Common/Qt/ThreadWorker.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QMutex>
#include <string>

class cTCPConnection;
class cTVNetMessage;
class cUDPConnection;

// What both ends of an object-network connection share on the connection
// thread: the TCP and UDP connection objects, the host name and the error
// state. Other threads read the fields, each under its own mutex.
class cConnectionThreadWorkerBase : public cThreadWorker
{
    Q_OBJECT

public:
    cConnectionThreadWorkerBase(UWORD connectionId, const std::string& hostName);

    UWORD GetConnectionID() const { return mConnectionId; }
    std::string GetHostName();
    virtual std::string GetHostDescription();
    QHostAddress GetRemoteAddress();

    void DontRegisterForLostComms();
    void SetHasLostComms(bool lostComms);
    bool GetHasLostComms();
    bool WasSocketErrorReported();
    QAbstractSocket::SocketError GetSocketError();

    void SetUDPSenderPort(UWORD port) { mUDPSenderPort = port; }
    UWORD GetUDPSenderPort() const { return mUDPSenderPort; }
    void SetRemoteConnectionID(UWORD id) { mRemoteConnectionId = id; }
    UWORD GetRemoteConnectionID() const { return mRemoteConnectionId; }

    void SendNetworkMessage(const cTVNetMessage& message);
    void SendNetworkDatagramMessage(const cTVNetMessage& message);
    void SendNetworkDatagramMessage(unsigned char* data, unsigned short length);

signals:
    void ConnectionThreadDisconnected(UWORD ConnectionID);
    void CallDisconnectedSignal();

protected:
    void InitTCPConnection(cTCPConnection* connection);
    void InitUDPConnection(cUDPConnection* connection);
    // The peer's side-channel port, from the HELLO exchange.
    void SetUDPRemotePort(unsigned short port);
    void DestroyTCPConnection(bool lostComms);
    void DestroyUDPConnection(bool lostComms);
    bool GetRegisterForLostComms();
    void SetHostName(const std::string& hostName);
    void SetSocketErrorReported();
    void SetSocketError(QAbstractSocket::SocketError error);

    const UWORD mConnectionId;

    QMutex mTCPConnectionMutex;
    cTCPConnection* mTCPConnection = nullptr;
    QMutex mUDPConnectionMutex;
    cUDPConnection* mUDPConnection = nullptr;

private slots:
    void CallDisconnectedSlot();

private:
    bool mHasLostComms = false;
    QMutex mHasLostCommsMutex;
    // Worker thread only.
    bool mDisconnectSignalled = false;
    UWORD mUDPSenderPort = 0;
    UWORD mRemoteConnectionId = 0;
    bool mRegisterForLostComms = true;
    QMutex mRegisterForLostCommsMutex;
    std::string mHostName;
    QMutex mHostNameMutex;
    bool mSocketErrorReported = false;
    QMutex mSocketErrorReportedMutex;
    QAbstractSocket::SocketError mSocketError = QAbstractSocket::UnknownSocketError;
    QMutex mSocketErrorMutex;
};
