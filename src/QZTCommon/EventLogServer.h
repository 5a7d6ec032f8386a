#pragma once

#include "TVNet/Core/NetObject.h"

#include <QObject>

// The unit's event log on the object network, for the touch screen's event log
// clients.
// Not finished: registers the object and links it to its clients, but relays
// nothing yet: no new events, earlier event lists, cleared or copied logs,
// archives or log file transfers.
class cEventLogServer : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 14;

    explicit cEventLogServer(const char* name);
    ~cEventLogServer() override;

    // Queues the links between this server and the named client object.
    void LinkToClient(const char* client);
};
