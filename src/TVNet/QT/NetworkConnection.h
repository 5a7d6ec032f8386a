#pragma once

#include "TVNet/Core/TVNetTypes.h"
#include "TVNet/QT/ConnectBackOff.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <array>
#include <functional>
#include <string>

class cClientConnectionThreadController;
class cConnectionThreadControllerBase;
class cLostCommsReceiverController;
class cLostCommsSenderController;
class cTVNetMessage;

// The single owner of every object-network connection of the process: hands
// out connection ids 1 to 70, opens and accepts connections, routes outgoing
// messages by connection id and takes connections down, telling every network
// object when one goes.
class cNetworkConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr int MAX_CONNECTIONS = 70;

    // Null while instances are forbidden; created on demand on the main thread only.
    static cNetworkConnection* Instance();
    static void AllowInstanceOf(bool allow);
    static void DeleteInstance();

    void Uninitialise();
    // The period is shortened only by tests.
    void InitialiseLostComms(int heartbeatPeriodMs = 1000);
    void UninitialiseLostComms();

    UWORD AcquireNextAvaiableConnectionID();
    void ReleaseConnectionID(UWORD id);
    void SetConnectionThreadAtIndex(cConnectionThreadControllerBase* controller, UWORD index);
    cConnectionThreadControllerBase* GetConnectionThreadFromConnectionID(UWORD id);
    UBYTE GetNumberOfConnections();

    // Blocks until the connect has succeeded or failed; the id, or 0xFFFF.
    UWORD OutgoingRemoteConnection(const std::string& hostName);
    // Any thread, without waiting: the attempt runs on the connection's own
    // thread and its outcome goes to the registry router's
    // ConnectionAttemptEnded. False when no attempt may be made now, because
    // the unit failed lately and its back-off has not run out.
    bool ConnectInBackground(const std::string& hostName);
    // Milliseconds on a clock that never goes back; tests drive the back-off with it.
    void SetBackOffClock(std::function<qint64()> clock);
    void IncomingRemoteConnection(qintptr socketDescriptor);
    void SetPendingClientConnectionThread(cClientConnectionThreadController* controller);
    void AbortPendingClientConnection();

    UWORD GetConnectionIDFromHostName(const std::string& hostName);
    std::string GetHostNameFromConnectionID(UWORD id);
    std::string GetHostStringFromConnectionID(UWORD id);
    QHostAddress GetRemoteAddressFromHostName(const std::string& hostName);

    void SendNetworkMessage(const cTVNetMessage& message);
    void SendNetworkDatagramMessage(const cTVNetMessage& message);
    void SendNetworkDatagramMessage(unsigned char* data, UWORD length, UWORD connectionId);

    void UtilityMessageReceived(unsigned char* data, int length, UWORD connectionId);
    void RegisterConnectionWithLostComms(UWORD connectionId);
    void LostCommsForConnectionID(UWORD connectionId);
    void SetReportLostComms(UWORD connectionId, bool report);

    void DisconnectConnectionID(UWORD id);
    void DisconnectFromHost(const std::string& hostName);

signals:
    void LostComms(UWORD ConnectionId, std::string HostName);
    void ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                QAbstractSocket::SocketError Error);
    void CallDisconnectAtIndex(UWORD Index, bool LostComms);
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);
    void DisconnectAtIndexRightNow(UWORD Index, bool LostComms);

private slots:
    void ConnectionThreadHasDisconnected(UWORD ConnectionID);
    void DisconnectAtIndex(UWORD Index, bool LostComms);

private:
    cNetworkConnection();
    ~cNetworkConnection() override;

    static bool IsConnectionId(UWORD id) { return id >= 1 && id <= MAX_CONNECTIONS; }
    cConnectionThreadControllerBase* ControllerFor(UWORD id);
    void FreeSlot(int index);
    void CloseLostComms(UWORD connectionId);
    void StartConnection(cConnectionThreadControllerBase* controller);
    // Null when no connection id is free.
    cClientConnectionThreadController* StartOutgoingConnection(const std::string& hostName, bool inBackground);
    UWORD CompleteOutgoingConnection(cClientConnectionThreadController* controller, const std::string& hostName);
    void StartBackgroundConnection(const std::string& hostName);
    void EndBackgroundConnection(const std::string& hostName, UWORD connectionId);
    // Ends a connection that is out of the table without waiting for it: its
    // thread is asked to quit and the controller is deleted on the main thread
    // once the thread has finished.
    void RetireController(cConnectionThreadControllerBase* controller);
    void ReapController(cConnectionThreadControllerBase* controller);

    std::array<cConnectionThreadControllerBase*, MAX_CONNECTIONS> mConnectionThreads{};
    std::array<bool, MAX_CONNECTIONS> mIdInUse{};
    cLostCommsSenderController* mLostCommsSender = nullptr;
    cLostCommsReceiverController* mLostCommsReceiver = nullptr;
    QMutex mLostCommsMutex;
    QRecursiveMutex mConnectionTableMutex;
    UBYTE mNumberOfConnections = 0;
    QMutex mPendingClientMutex;
    cClientConnectionThreadController* mPendingClientConnection = nullptr;
    // Guarded by the table mutex.
    QList<cConnectionThreadControllerBase*> mRetiringControllers;
    // Attempts made in the background, until their outcome is taken; guarded by the table mutex.
    QList<cClientConnectionThreadController*> mConnectingControllers;
    QMutex mBackOffMutex;
    cConnectBackOff mBackOff;
    std::function<qint64()> mBackOffClock;

    static cNetworkConnection* mNetworkConnection;
    static bool mAllowInstanceOf;
    static QMutex mAllowInstanceMutex;
    static QMutex mSingletonMutex;
};

void NetworkInitialise();
void SetNetworkConnection(cNetworkConnection* connection);
// The connection to the unit, opening one when there is none; 0xFFFF on failure.
UWORD NetworkFindConnection(const char* hostName);
// The connection to the unit, or 0xFFFF; never connects.
UWORD NetworkExistingConnection(const char* hostName);
// See cNetworkConnection::ConnectInBackground; false without a network connection.
bool NetworkConnectInBackground(const char* hostName);
void SendNetworkMessage(const cTVNetMessage& message);
void SendNetworkDatagramMessage(const cTVNetMessage& message);
std::string NetworkGetHostNameFromConnId(UWORD id);
UBYTE NetworkGetNumberOfConnections();
