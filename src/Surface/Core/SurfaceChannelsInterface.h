#pragma once

#include <vector>

class cChannelStripControl;

// What the spill manager sees of the surface's strips.
class cSurfaceChannelsInterface
{
public:
    virtual ~cSurfaceChannelsInterface() = default;
    // Every channel's strip: inputs, FX returns, DCAs, mixes, wedge and IEM.
    virtual std::vector<cChannelStripControl*> GetAllChannelStrips() const = 0;
};
