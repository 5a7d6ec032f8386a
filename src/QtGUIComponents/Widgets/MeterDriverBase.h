#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Whatever shows meter values: meter widgets and the histogram driver.
// Called on the dispatcher thread.
class cMeterDriverBase
{
public:
    virtual ~cMeterDriverBase() = default;

    virtual void NewMeterValueLog(GAIN Value, GAIN Peak) = 0;
    virtual void SetDisplayStateToggle(bool Toggle) = 0;
    virtual void SetName(const char* Name) = 0;
    // True for displays fed raw values, linked on the no-ballistics parameter.
    virtual bool UseDisplayValueNoBallistics() { return false; }
};
