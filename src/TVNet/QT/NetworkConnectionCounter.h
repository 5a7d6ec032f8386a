#pragma once

#include "TVNet/Core/NetObject.h"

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

    // unitPrefix is the unit's host name and "/" (empty for this process);
    // identificationName the unit's identification object. Call under the
    // dispatcher lock.
    cNetworkConnectionCounter(const char* unitPrefix, const char* identificationName, const char* name,
                              QObject* parent = nullptr);
    ~cNetworkConnectionCounter() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    UBYTE GetNumberOfConnections() const { return mNumberOfConnections; }

signals:
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);

private:
    UBYTE mNumberOfConnections = 0;
};
