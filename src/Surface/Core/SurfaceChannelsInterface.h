#pragma once

#include <vector>

class cChannelStripControl;

// What the spill manager needs of the surface's strips.
class cSurfaceChannelsInterface
{
public:
    virtual std::vector<cChannelStripControl*> GetAllChannelStrips() const = 0;
    virtual ~cSurfaceChannelsInterface() = default;
};
