#pragma once

#include "Surface/Core/StripConfig.h"

#include <vector>

// What the spill manager sees of a fader bank.
class cBankSwitcherSpillInterface
{
public:
    virtual ~cBankSwitcherSpillInterface() = default;
    virtual UBYTE GetNumberOfStrips() const = 0;
    virtual std::vector<sStripConfig> GetStripConfigs() const = 0;
    virtual void RemoveSpillConfig() = 0;
    // One record per layer and strip, layer by layer.
    virtual void UseSpillConfig(const std::vector<sStripConfig>& configs) = 0;
    virtual void SetCurrentLayer(UBYTE layer) = 0;
    virtual UBYTE GetChannelStripFreezeLayer(UBYTE position) const = 0;
};
