#include "Surface/Core/ProcessingSurfaceVisibilityActuator.h"

#include "AES-Standards/Convert.h"
#include "Surface/Core/RotaryUSBDriver.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"

namespace
{
constexpr const char* LED_OBJECTS[cProcessingSurfaceVisibilityActuator::NUMBER_OF_LEDS] = {
    "Control Surface Preamp Gain Rotary LED", "Control Surface Preamp Trim Rotary LED",
    "Control Surface HPF Freq Rotary LED",    "Control Surface LPF Freq Rotary LED",
    "Control Surface LF Gain Rotary LED",     "Control Surface LF Freq Rotary LED",
    "Control Surface LF Width Rotary LED",    "Control Surface LM Gain Rotary LED",
    "Control Surface LM Freq Rotary LED",     "Control Surface LM Width Rotary LED",
    "Control Surface HM Gain Rotary LED",     "Control Surface HM Freq Rotary LED",
    "Control Surface HM Width Rotary LED",    "Control Surface HF Gain Rotary LED",
    "Control Surface HF Freq Rotary LED",     "Control Surface HF Width Rotary LED",
};
constexpr UWORD VALUE_METHOD = 0x1000;
} // namespace

cProcessingSurfaceVisibilityActuator::cProcessingSurfaceVisibilityActuator(cSwitchLEDUSBDriver* switchLEDDriver,
                                                                           cRotaryUSBDriver* rotaryDriver)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mSwitchLEDDriver(switchLEDDriver), mRotaryDriver(rotaryDriver)
{
    if (mSwitchLEDDriver)
    {
        mSwitchLEDDriver->EnablePreAmpControls(false);
        mSwitchLEDDriver->EnablePreAmpTrimControls(false);
        mSwitchLEDDriver->EnableHPFControls(false);
        mSwitchLEDDriver->EnablePEQControls(false);
    }
    if (mRotaryDriver)
    {
        mRotaryDriver->EnablePreAmpGainControl(false);
        mRotaryDriver->EnablePreAmpTrimControl(false);
        mRotaryDriver->EnableHPFControls(false);
        mRotaryDriver->EnablePEQControls(false);
    }
    CreateAssignments();
}

cProcessingSurfaceVisibilityActuator::~cProcessingSurfaceVisibilityActuator()
{
    Unregister();
}

void cProcessingSurfaceVisibilityActuator::CreateAssignments()
{
    for (UWORD led = 0; led < NUMBER_OF_LEDS; ++led)
    {
        QueueLinkCommand(GetName(), UWORD(VALUE_METHOD + led), LED_OBJECTS[led], VALUE_METHOD, false, false, false);
    }
    QueueLinkCommand(WIDTH_SHIFT_SWITCH, VALUE_METHOD, GetName(), WIDTH_SHIFT_METHOD, false, true, false);
}

bool cProcessingSurfaceVisibilityActuator::IsLumo() const
{
    return mSwitchLEDDriver && mSwitchLEDDriver->GetIsLumo();
}

void cProcessingSurfaceVisibilityActuator::LightLED(UWORD method, bool lit)
{
    PrepareInformMessage(mInformMessage, method, 1);
    mInformMessage.SetDataBufferUBYTE(BoolToUBYTE(lit), 0);
    InformOtherObjects(mInformMessage);
}

void cProcessingSurfaceVisibilityActuator::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != WIDTH_SHIFT_METHOD || message.GetLength() < 1)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    mWidthShift = UBYTEToBool(message.GetDataBufferUBYTE(0));
    LightLED(LED_LM_FREQ, !mWidthShift);
    LightLED(LED_LM_WIDTH, mWidthShift);
    LightLED(LED_HM_FREQ, !mWidthShift);
    LightLED(LED_HM_WIDTH, mWidthShift);
    LightBandLEDs(LED_LF_FREQ, LED_LF_WIDTH, mLFWidthEnabled);
    LightBandLEDs(LED_HF_FREQ, LED_HF_WIDTH, mHFWidthEnabled);
}

void cProcessingSurfaceVisibilityActuator::LightBandLEDs(eLED frequency, eLED width, bool widthEnabled)
{
    LightLED(frequency, !mWidthShift);
    LightLED(width, mWidthShift && widthEnabled);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPEQControls(bool enable)
{
    if (mSwitchLEDDriver)
    {
        mSwitchLEDDriver->EnablePEQControls(enable);
    }
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPEQControls(bool enable)
{
    if (mRotaryDriver)
    {
        mRotaryDriver->EnablePEQControls(enable);
    }
    for (eLED gain : {LED_LF_GAIN, LED_LM_GAIN, LED_HM_GAIN, LED_HF_GAIN})
    {
        LightLED(gain, enable);
    }
    if (!IsLumo())
    {
        for (eLED led : {LED_LF_WIDTH, LED_LF_FREQ, LED_LM_WIDTH, LED_LM_FREQ, LED_HM_WIDTH, LED_HM_FREQ, LED_HF_WIDTH,
                         LED_HF_FREQ})
        {
            LightLED(led, enable);
        }
        return;
    }
    if (!enable)
    {
        for (eLED led : {LED_LF_FREQ, LED_LF_WIDTH, LED_LM_FREQ, LED_LM_WIDTH, LED_HM_FREQ, LED_HM_WIDTH, LED_HF_FREQ,
                         LED_HF_WIDTH})
        {
            LightLED(led, false);
        }
        return;
    }
    // One controller per band: the LEDs show which function it turns.
    LightLED(LED_LF_FREQ, true);
    LightLED(LED_LF_WIDTH, false);
    LightLED(LED_HF_FREQ, true);
    LightLED(LED_HF_WIDTH, false);
    LightLED(LED_LM_FREQ, !mWidthShift);
    LightLED(LED_LM_WIDTH, mWidthShift);
    LightLED(LED_HM_FREQ, !mWidthShift);
    LightLED(LED_HM_WIDTH, mWidthShift);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQLFWidthControl(bool enable)
{
    if (mRotaryDriver)
    {
        mRotaryDriver->EnablePEQLFWidthControl(enable);
    }
    if (IsLumo())
    {
        mLFWidthEnabled = enable;
        LightBandLEDs(LED_LF_FREQ, LED_LF_WIDTH, enable);
        return;
    }
    LightLED(LED_LF_WIDTH, enable);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQHFWidthControl(bool enable)
{
    if (mRotaryDriver)
    {
        mRotaryDriver->EnablePEQHFWidthControl(enable);
    }
    if (IsLumo())
    {
        mHFWidthEnabled = enable;
        LightBandLEDs(LED_HF_FREQ, LED_HF_WIDTH, enable);
        return;
    }
    LightLED(LED_HF_WIDTH, enable);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQLFGainControl(bool enable)
{
    if (mRotaryDriver)
    {
        mRotaryDriver->EnablePEQLFGainControl(enable);
    }
    LightLED(LED_LF_GAIN, enable);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQHFGainControl(bool enable)
{
    if (mRotaryDriver)
    {
        mRotaryDriver->EnablePEQHFGainControl(enable);
    }
    LightLED(LED_HF_GAIN, enable);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPreAmpControls(bool enable)
{
    if (mSwitchLEDDriver)
    {
        mSwitchLEDDriver->EnablePreAmpControls(enable);
    }
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPreAmpTrimControls(bool enable)
{
    if (mSwitchLEDDriver)
    {
        mSwitchLEDDriver->EnablePreAmpTrimControls(enable);
    }
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPreAmpGainControl(bool enable)
{
    if (mRotaryDriver)
    {
        mRotaryDriver->EnablePreAmpGainControl(enable);
    }
    LightLED(LED_PREAMP_GAIN, enable);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPreAmpTrimControl(bool enable)
{
    if (mRotaryDriver)
    {
        mRotaryDriver->EnablePreAmpTrimControl(enable);
    }
    LightLED(LED_PREAMP_TRIM, enable);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDHPFControls(bool enable)
{
    if (mSwitchLEDDriver)
    {
        mSwitchLEDDriver->EnableHPFControls(enable);
    }
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryHPFControls(bool enable)
{
    if (mRotaryDriver)
    {
        mRotaryDriver->EnableHPFControls(enable);
    }
    LightLED(LED_HPF_FREQ, enable);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDLPFControls(bool enable)
{
    if (mSwitchLEDDriver)
    {
        mSwitchLEDDriver->EnableLPFControls(enable);
    }
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryLPFControls(bool enable)
{
    if (mRotaryDriver)
    {
        mRotaryDriver->EnableLPFControls(enable);
    }
    LightLED(LED_LPF_FREQ, enable);
}
