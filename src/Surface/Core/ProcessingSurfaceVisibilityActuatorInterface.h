#pragma once

// What the processing-surface visibility manager switches: each group of the
// processing section's switches, LEDs and rotaries on or off.
class cProcessingSurfaceVisibilityActuatorInterface
{
public:
    virtual ~cProcessingSurfaceVisibilityActuatorInterface() = default;

    virtual void EnableSwitchLEDPEQControls(bool enable) = 0;
    virtual void EnableRotaryPEQControls(bool enable) = 0;
    virtual void EnablePEQLFWidthControl(bool enable) = 0;
    virtual void EnablePEQLFGainControl(bool enable) = 0;
    virtual void EnablePEQHFWidthControl(bool enable) = 0;
    virtual void EnablePEQHFGainControl(bool enable) = 0;
    virtual void EnableSwitchLEDPreAmpControls(bool enable) = 0;
    virtual void EnableSwitchLEDPreAmpTrimControls(bool enable) = 0;
    virtual void EnableRotaryPreAmpGainControl(bool enable) = 0;
    virtual void EnableRotaryPreAmpTrimControl(bool enable) = 0;
    virtual void EnableSwitchLEDHPFControls(bool enable) = 0;
    virtual void EnableRotaryHPFControls(bool enable) = 0;
    virtual void EnableSwitchLEDLPFControls(bool enable) = 0;
    virtual void EnableRotaryLPFControls(bool enable) = 0;
};
