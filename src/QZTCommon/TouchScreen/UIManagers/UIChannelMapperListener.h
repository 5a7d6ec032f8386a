#pragma once

#include "TVNet/Core/NetObject.h"

class cUIManagerHolder;

// Receives the talkback state from whichever object links to it by name.
class cUIChannelMapperListener : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "UI Channel Mapper Listener";
    static constexpr UWORD TALKBACK_STATE = 0x1000;

    explicit cUIChannelMapperListener(cUIManagerHolder* holder);
    ~cUIChannelMapperListener() override;

    void EntrypointMessage(cTVNetMessage& message) override;

private:
    cUIManagerHolder* mHolder;
};
