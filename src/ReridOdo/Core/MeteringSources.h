#pragma once

#include "TVNet/Core/NetObject.h"

// Publishes the rack's meter blocks.
// Not finished: registers under its name; the blocks come with the meter acquisition.
class cMeteringSources : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;

    explicit cMeteringSources(const char* name);
    ~cMeteringSources() override;
};
