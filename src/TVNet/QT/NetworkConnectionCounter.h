#pragma once

#include "TVNet/Core/NetObject.h"

class cDiscoveryObjectBase;

#include <QObject>

// The user interface's view of how many object-network connections a unit
// has: subscribes to the count its identification object publishes and turns
// each value into a signal (emitted on the dispatcher thread).
class cNetworkConnectionCounter : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_CONNECTIONS_PARAMETER = PARAMETER_BASE + 0;
    // The identification object's parameter 1.
    static constexpr UWORD UNIT_CONNECTIONS_PARAMETER = PARAMETER_BASE + 1;

    // Counts for the unit the discovery object stands for, through its host
    // prefix and identification object. Call under the dispatcher lock.
    cNetworkConnectionCounter(cDiscoveryObjectBase* discovery, const char* name, QObject* parent = nullptr);
    ~cNetworkConnectionCounter() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    UBYTE GetNumberOfConnections() const { return mNumberOfConnections; }

signals:
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);

private:
    UBYTE mNumberOfConnections = 0;
};
