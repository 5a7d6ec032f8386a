#pragma once

// Called on the action-tick thread every 20 ms.
class cActionTickParent
{
public:
    virtual ~cActionTickParent() = default;
    virtual void TickEvent() = 0;
};
