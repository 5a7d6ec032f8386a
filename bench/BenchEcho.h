#pragma once

#include "TVNet/Core/NetObject.h"

#include <cstdint>

// The far end of the transport runs, in the peer process. A message on the
// first parameter goes straight back to its sender; messages on the second
// are counted, and one with a non-zero value ends the batch: the count goes
// back to the sender on the second parameter and starts again from zero.
class cBenchEcho : public cNetObject
{
public:
    static constexpr UWORD PING = PARAMETER_BASE;
    static constexpr UWORD ONE_WAY = PARAMETER_BASE + 1;

    cBenchEcho();
    ~cBenchEcho() override;

    void EntrypointMessage(cTVNetMessage& message) override;

private:
    void ReplyToSender(cTVNetMessage& message);

    std::uint32_t mCount = 0;
};
