#pragma once

#include "TVNet/Core/ConnectionTerminatedBehaviourDelegate.h"

#include <QObject>

class cShowRecallActivationManager;

// The online mirror's hub: connects the editor to a live system and survives
// every restart of the application object. It is also the system builder's
// connection-terminated delegate.
// Not finished: there is no live connection yet; the state stays unconnected,
// every lost connection abandons only the links to its unit, and the network
// object and connection clean-ups have nothing to remove.
class cRemoteConnectionManager : public QObject, public cConnectionTerminatedBehaviourDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool mixRackInhibitIPControllerConnections READ GetMixRackInhibitIPControllerConnections CONSTANT)
    Q_PROPERTY(bool surfaceInhibitIPControllerConnections READ GetSurfaceInhibitIPControllerConnections CONSTANT)

public:
    enum eConnectionState
    {
        UNCONNECTED = 0,
        CONNECTING = 1,
        CONNECTED = 2
    };
    Q_ENUM(eConnectionState)

    explicit cRemoteConnectionManager(QObject* parent);

    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) override;

    void SetShowRecallActivationManager(cShowRecallActivationManager* manager)
    {
        mShowRecallActivationManager = manager;
    }
    cShowRecallActivationManager* GetShowRecallActivationManager() const { return mShowRecallActivationManager; }
    // Offline: the busy node reports to the local busy status manager and the
    // show recall activation manager serves the local clients itself.
    void EnterUnconnectedState();
    void ConnectNetworkConnectionSignals();
    // Before a restart: the network objects of the mirror go with the pass.
    void DeleteNetObjects();
    // When the program ends.
    void ClearupConnectionObjects();

    eConnectionState GetConnectionState() const { return mConnectionState; }
    // Whether a live rack, or a live surface, is mirrored now.
    bool IsLiveRackConnected() const { return false; }
    bool IsLiveSurfaceConnected() const { return false; }
    bool GetMixRackInhibitIPControllerConnections() const { return false; }
    bool GetSurfaceInhibitIPControllerConnections() const { return false; }

signals:
    void ApplicationRestartedSignal();
    void RemoteConnectionStateChanging();
    void ConnectionStateChanged();

private:
    cShowRecallActivationManager* mShowRecallActivationManager = nullptr;
    eConnectionState mConnectionState = UNCONNECTED;
};
