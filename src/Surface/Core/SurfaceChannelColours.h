#pragma once

#include "QZTCommon/ChannelStripKey.h"

class cBankSwitcherManager;
class cReridOdoDiscoveryObjectBase;

// The surface's copy of the channel colours.
// Not finished: it follows no colours yet; every channel has none.
class cSurfaceChannelColours
{
public:
    cSurfaceChannelColours(cBankSwitcherManager*, cReridOdoDiscoveryObjectBase*) {}

    UBYTE GetChannelColour(eChannelStripType, UBYTE) const { return 0; }
};
