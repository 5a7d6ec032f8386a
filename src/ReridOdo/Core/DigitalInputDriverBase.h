#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cEX32DigitalInput;

// What owns a set of digital input pairs: the pairs' network objects hand it
// their converter bypass.
class cDigitalInputDriverBase
{
public:
    virtual ~cDigitalInputDriverBase() = default;

    virtual void SetSRCBypass(UWORD pair, bool bypass) = 0;
    // No object for a pair number the driver does not have.
    virtual cEX32DigitalInput* GetEX32DigitalInput(UWORD pair) const = 0;

    void SetRecallFilter(UWORD pair, bool filter);
};
