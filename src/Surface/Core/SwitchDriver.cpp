#include "Surface/Core/SwitchDriver.h"

#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"

cSwitchDriver::cSwitchDriver(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, UBYTE switchByte, UBYTE switchMask,
                             UWORD ledPosition, UBYTE ledMask, bool latching, bool pressOnlySets, bool ledInverted,
                             UBYTE holdCount)
    : cSwitchBaseDriver(name, true), mSwitchLEDDriver(switchLEDDriver), mSwitchByte(switchByte),
      mSwitchMask(switchMask), mLEDPosition(ledPosition), mLEDMask(ledMask), mLatching(latching),
      mLEDInverted(ledInverted), mPressOnlySets(pressOnlySets), mHoldCount(holdCount)
{
    if (cDiagnosticModeManager* diagnostics = switchLEDDriver->GetDiagnosticModeManager())
    {
        diagnostics->RegisterSwitchLED(switchByte, switchMask, ledPosition, ledMask);
    }
}

bool cSwitchDriver::IsPressed() const
{
    return mSwitchLEDDriver->GetSwitchValue(mSwitchByte, mSwitchMask);
}

UBYTE cSwitchDriver::ReadSwitch()
{
    if (!mEnabled)
    {
        return mValue ? 1 : 0;
    }
    const bool pressed = IsPressed();
    if (mLatching)
    {
        if (pressed && mPreviouslyPressed)
        {
            if (mHoldCountdown != 0 && --mHoldCountdown == 0)
            {
                mValue = !mValue;
                UpdateLED();
            }
        }
        else if (pressed && !(mValue && mPressOnlySets))
        {
            if (mHoldCount != 0)
            {
                mHoldCountdown = mHoldCount;
            }
            else
            {
                mValue = !mValue;
                UpdateLED();
            }
        }
    }
    else if (pressed != mPreviouslyPressed)
    {
        mValue = pressed;
        if (mLEDPosition != NO_LED)
        {
            ShowLED(pressed != mLEDInverted);
        }
    }
    mPreviouslyPressed = pressed;
    return mValue ? 1 : 0;
}

void cSwitchDriver::WriteSwitch(UBYTE value)
{
    mValue = value != 0;
    UpdateLED();
}

void cSwitchDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    if (enabled)
    {
        UpdateLED();
    }
    else
    {
        ShowLED(false);
    }
}

void cSwitchDriver::SetLatching(bool latching, bool releaseNow)
{
    mLatching = latching;
    if (mValue && !latching && releaseNow)
    {
        // The next read of the released key switches the value off and reports it.
        mPreviouslyPressed = true;
    }
}

void cSwitchDriver::ShowLED(bool on)
{
    mSwitchLEDDriver->SetLedValue(mLEDPosition, mLEDMask, on);
}

void cSwitchDriver::UpdateLED()
{
    if (mEnabled)
    {
        ShowLED(mValue != mLEDInverted);
    }
}
