#pragma once

#include "TVNet/QT/ConnectionThreadWorkerBase.h"

#include <condition_variable>
#include <mutex>

class QTcpSocket;

// The calling end of a connection: resolves the name, connects to port 51321
// and starts the HELLO exchange.
class cClientConnectionThreadWorker : public cConnectionThreadWorkerBase
{
    Q_OBJECT

public:
    // The attempt code when no socket error was reported.
    static constexpr int NO_SOCKET_ERROR = -2;
    // A caller (as a rule the dispatcher) waits for the attempt; it must end.
    static constexpr int CONNECT_ATTEMPT_TIMEOUT_MS = 5000;

    cClientConnectionThreadWorker(UWORD connectionId, const std::string& hostName);
    ~cClientConnectionThreadWorker() override;

    bool ResolveHostName(QHostAddress& address);
    bool IsSocketConnected();
    void WaitForSocketAttemptingConnection();
    void SetFinishedAttemptingConnection();
    int GetSocketErrorValue() const { return mAttemptErrorCode; }
    bool DidHostNameResolve() const { return mHostNameResolved; }

signals:
    void AbortPendingConnectionAttemptRequested();
    // Once per attempt, on the connection's thread.
    void ConnectionAttemptFinished();

protected:
    void InitOnThread() override;

private slots:
    void TCPSocketConnected();
    void TCPSocketError(QAbstractSocket::SocketError SocketError);
    void RemoteUDPPortReceived(unsigned short UDPPort);
    void AbortPendingConnectionAttempt();
    void AttemptTimedOut();

private:
    bool IsAttemptFinished();

    QTcpSocket* mSocket = nullptr;
    // Standard types, not Qt's: the thread sanitizer sees their hand-overs.
    std::mutex mAttemptMutex;
    std::condition_variable mAttemptCondition;
    bool mSocketConnected = false;
    QMutex mSocketConnectedMutex;
    bool mFinishedAttemptingConnection = false;
    // Read by the waiter only after the finished flag, under the attempt mutex.
    int mAttemptErrorCode = NO_SOCKET_ERROR;
    bool mHostNameResolved = false;
};
