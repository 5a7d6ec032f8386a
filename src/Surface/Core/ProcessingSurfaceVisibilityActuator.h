#pragma once

#include "Surface/Core/ProcessingSurfaceVisibilityActuatorInterface.h"
#include "TVNet/Core/NetObject.h"

class cSwitchLEDUSBDriver;
class cRotaryUSBDriver;

// Carries out the visibility decisions on the surface: enables or disables
// the processing section's switch groups and rotaries and lights their rotary
// LEDs, whose objects its parameters 0 to 15 are linked to. Parameter 16
// follows the width shift switch, which swaps the PEQ frequency and width LEDs.
class cProcessingSurfaceVisibilityActuator : public cProcessingSurfaceVisibilityActuatorInterface, public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Processing Visibilty Actuator";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 17;

    enum eLED : UWORD
    {
        LED_PREAMP_GAIN = 0,
        LED_PREAMP_TRIM,
        LED_HPF_FREQ,
        LED_LPF_FREQ,
        LED_LF_GAIN,
        LED_LF_FREQ,
        LED_LF_WIDTH,
        LED_LM_GAIN,
        LED_LM_FREQ,
        LED_LM_WIDTH,
        LED_HM_GAIN,
        LED_HM_FREQ,
        LED_HM_WIDTH,
        LED_HF_GAIN,
        LED_HF_FREQ,
        LED_HF_WIDTH,
        NUMBER_OF_LEDS
    };
    static constexpr UWORD WIDTH_SHIFT_METHOD = 0x1000 + NUMBER_OF_LEDS;

    // Either driver may be absent; its groups are then passed over.
    cProcessingSurfaceVisibilityActuator(cSwitchLEDUSBDriver* switchLEDDriver, cRotaryUSBDriver* rotaryDriver);
    ~cProcessingSurfaceVisibilityActuator() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void EnableSwitchLEDPEQControls(bool enable) override;
    void EnableRotaryPEQControls(bool enable) override;
    void EnablePEQLFWidthControl(bool enable) override;
    void EnablePEQLFGainControl(bool enable) override;
    void EnablePEQHFWidthControl(bool enable) override;
    void EnablePEQHFGainControl(bool enable) override;
    void EnableSwitchLEDPreAmpControls(bool enable) override;
    void EnableSwitchLEDPreAmpTrimControls(bool enable) override;
    void EnableRotaryPreAmpGainControl(bool enable) override;
    void EnableRotaryPreAmpTrimControl(bool enable) override;
    void EnableSwitchLEDHPFControls(bool enable) override;
    void EnableRotaryHPFControls(bool enable) override;
    void EnableSwitchLEDLPFControls(bool enable) override;
    void EnableRotaryLPFControls(bool enable) override;

    // Sends the LED's one-byte state to its subscribers.
    void LightLED(UWORD method, bool lit);
    bool GetWidthShift() const { return mWidthShift; }

private:
    static constexpr const char* WIDTH_SHIFT_SWITCH = "Control Surface Width Shift Switch";

    void CreateAssignments();
    bool IsLumo() const;
    void LightLED(eLED led, bool lit) { LightLED(UWORD(0x1000 + led), lit); }
    // The frequency LED is lit with width shift off, the width LED with width shift on while the width is enabled.
    void LightBandLEDs(eLED frequency, eLED width, bool widthEnabled);

    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    cRotaryUSBDriver* mRotaryDriver;
    bool mWidthShift = false;
    bool mLFWidthEnabled = false;
    bool mHFWidthEnabled = false;
};
