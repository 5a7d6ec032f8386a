#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Where a side-chain filter's words go: each owner writes them to its own
// place in the processing hardware.
class cSideChainDriverInterface
{
public:
    virtual ~cSideChainDriverInterface() = default;

    // One band's words c0 to c4.
    virtual void UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4) = 0;
};
