#pragma once

class cInfiniteRotaryWidget;

// Turns the steps of an endless knob into value changes.
class cDeltaChangeListener
{
public:
    virtual ~cDeltaChangeListener() = default;
    // Called with the knob's listener lock held: must not register or unregister.
    virtual void DeltaChanged(cInfiniteRotaryWidget* Rotary, short Delta) = 0;
};
