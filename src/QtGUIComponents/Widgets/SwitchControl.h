#pragma once

#include "TVNet/Core/TVNetTypes.h"

// What a switch driver sees of a switch: its state, read directly on the
// dispatcher thread, and the two operations it calls.
class cSwitchControl
{
public:
    virtual ~cSwitchControl() = default;

    virtual void SetState(UBYTE State) = 0;
    virtual void SetName(const char* Name) = 0;

    UBYTE GetCurrentState() const { return mCurrentState; }

protected:
    UBYTE mCurrentState = 0;
};
