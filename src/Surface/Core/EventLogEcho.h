#pragma once

#include "TVNet/Core/NetObject.h"

// Passes event-log messages on to its subscribers, and asks for a
// resynchronisation when a subscriber links to the event list.
class cEventLogEcho : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 14;
    static constexpr UWORD P_FIRST_ECHOED = 0x1000;
    static constexpr UWORD P_LAST_ECHOED = 0x1007;
    static constexpr UWORD P_REQUEST_SYNC = 0x1004;

    explicit cEventLogEcho(const char* name);
    ~cEventLogEcho() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void RequestSync();
};
