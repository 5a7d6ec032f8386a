#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The rack's four jumpers, read once when the rack is built. This program has
// no jumper block, so all four stay clear: flag 0 would wipe the data root.
class ciMX6GPIO
{
public:
    static constexpr int NUMBER_OF_JUMPERS = 4;

    ciMX6GPIO() = default;
    virtual ~ciMX6GPIO() = default;

    // False for an index outside the four jumpers.
    bool GetJumper(int index) const;

private:
    UBYTE mJumpers[NUMBER_OF_JUMPERS] = {};
};
