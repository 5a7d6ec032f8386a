#include "Surface/Core/EventLogEcho.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD P_EVENT_LIST = 0x1001;
constexpr UWORD P_EVENTS = 0x1002;
} // namespace

cEventLogEcho::cEventLogEcho(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cEventLogEcho::~cEventLogEcho()
{
    Unregister();
}

void cEventLogEcho::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod >= P_FIRST_ECHOED && message.mMethod <= P_LAST_ECHOED)
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cEventLogEcho::UpdateNewObject(UWORD, UWORD, UWORD, UWORD sourceMethod)
{
    if (sourceMethod == P_EVENT_LIST || sourceMethod == P_EVENTS)
    {
        RequestSync();
        return;
    }
    TRACE_ERROR("UpdateNewObject method undefined");
}

void cEventLogEcho::RequestSync()
{
    cTVNetMessage message;
    PrepareInformMessage(message, P_REQUEST_SYNC, 0);
    InformOtherObjects(message);
}
