#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"

// Told by the name and colour manager when the colour of a strip it listens to
// changes, on the same threads as a name change listener (which see).
class cColourChangeListener
{
public:
    virtual ~cColourChangeListener() = default;
    virtual void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) = 0;
};
