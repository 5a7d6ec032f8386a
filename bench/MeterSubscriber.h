#pragma once

#include "TVNet/Core/NetObject.h"

#include <cstdint>

// A meter view as the rack sees one: subscribes to parameters and counts the
// messages and bytes it is handed.
class cMeterSubscriber : public cNetObject
{
public:
    explicit cMeterSubscriber(const char* name);
    ~cMeterSubscriber() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    // Queues the subscription; it takes effect when the router delivers it.
    void Subscribe(const cNetObject& publisher, UWORD parameterMethod);
    // Queues a one-byte parameter message to the publisher.
    void SendByte(const cNetObject& publisher, UWORD method, UBYTE value);

    std::uint64_t Messages() const { return mMessages; }
    std::uint64_t Bytes() const { return mBytes; }

private:
    cTVNetMessage mMessage;
    std::uint64_t mMessages = 0;
    std::uint64_t mBytes = 0;
};
