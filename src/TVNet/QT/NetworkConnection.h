#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QMutex>
#include <QObject>
#include <string>

class cTVNetMessage;

// The single owner of every object-network connection of the process.
// Not finished: this holds the singleton rules and the free functions the rest
// of the object network calls; connections themselves are not made yet, so
// every look-up answers "none" and every send does nothing.
class cNetworkConnection : public QObject
{
    Q_OBJECT

public:
    // Null while instances are forbidden; created on demand on the main thread only.
    static cNetworkConnection* Instance();
    static void AllowInstanceOf(bool allow);
    static void DeleteInstance();

    UWORD OutgoingRemoteConnection(const std::string& hostName);
    UWORD GetConnectionIDFromHostName(const std::string& hostName);
    void SendNetworkMessage(const cTVNetMessage& message);
    void SendNetworkDatagramMessage(const cTVNetMessage& message);
    UBYTE GetNumberOfConnections() const { return 0; }

private:
    cNetworkConnection() = default;
    ~cNetworkConnection() override = default;

    static cNetworkConnection* mNetworkConnection;
    static bool mAllowInstanceOf;
    static QMutex mAllowInstanceMutex;
    static QMutex mSingletonMutex;
};

void SetNetworkConnection(cNetworkConnection* connection);
// The connection to the unit, opening one when there is none; 0xFFFF on failure.
UWORD NetworkFindConnection(const char* hostName);
void SendNetworkMessage(const cTVNetMessage& message);
void SendNetworkDatagramMessage(const cTVNetMessage& message);
UBYTE NetworkGetNumberOfConnections();
