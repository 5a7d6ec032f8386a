#include "QZTCommon/EventLogServer.h"

#include "TVNet/Core/LinkCommandQueue.h"

cEventLogServer::cEventLogServer(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cEventLogServer::~cEventLogServer()
{
    Unregister();
}

void cEventLogServer::LinkToClient(const char* client)
{
    struct sServerLink
    {
        UWORD mParameter;
        bool mBidirect;
    };
    static constexpr sServerLink SERVER_TO_CLIENT[] = {
        {PARAMETER_BASE + 0x1, false}, {PARAMETER_BASE + 0x0, false}, {PARAMETER_BASE + 0x4, true},
        {PARAMETER_BASE + 0x3, false}, {PARAMETER_BASE + 0x5, true},  {PARAMETER_BASE + 0x7, false},
        {PARAMETER_BASE + 0xC, false}, {PARAMETER_BASE + 0xD, false},
    };
    static constexpr UWORD CLIENT_TO_SERVER[] = {PARAMETER_BASE + 0x6, PARAMETER_BASE + 0xB};

    for (const sServerLink& link : SERVER_TO_CLIENT)
    {
        QueueLinkCommand(GetName(), link.mParameter, client, link.mParameter, false, false, link.mBidirect);
    }
    for (UWORD parameter : CLIENT_TO_SERVER)
    {
        QueueLinkCommand(client, parameter, GetName(), parameter, false, false, false);
    }
}
