#include "Surface/Core/LEDBrightnessUSBDriver.h"

#include "Surface/Core/LEDBrightnessNetObject.h"

#include <QMutexLocker>

namespace
{
// The strip displays go dark below this duty rather than flicker.
constexpr UWORD LINE_BRIGHTNESS_MINIMUMS[cLEDBrightnessUSBDriver::NUMBER_OF_LINES] = {0, 9, 0, 0, 0, 0, 0, 0, 0, 0};
} // namespace

cLEDBrightnessUSBDriver::cLEDBrightnessUSBDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(usbManager)
{
    mNetObject = std::make_unique<cLEDBrightnessNetObject>(this, storage);
    LEDPWMEnable(true);
    AddDriver(USB_PRIORITY, 0);
    USBStart();
}

cLEDBrightnessUSBDriver::~cLEDBrightnessUSBDriver()
{
    LEDPWMEnable(false);
    USBStart();
    RemoveDriver();
}

void cLEDBrightnessUSBDriver::SetGenBrightness(UBYTE line, UWORD duty)
{
    QMutexLocker lock(&mLock);
    if (line >= NUMBER_OF_LINES || duty == mDuties[line])
    {
        return;
    }
    if (duty > MAXIMUM_DUTY)
    {
        duty = MAXIMUM_DUTY;
    }
    else if (duty < LINE_BRIGHTNESS_MINIMUMS[line])
    {
        duty = 0;
    }
    mDuties[line] = duty;
    mDirtyLines |= 1UL << line;
}

UWORD cLEDBrightnessUSBDriver::GetDuty(UBYTE line) const
{
    QMutexLocker lock(&mLock);
    return line < NUMBER_OF_LINES ? mDuties[line] : 0;
}

ULONG cLEDBrightnessUSBDriver::GetDirtyLines() const
{
    QMutexLocker lock(&mLock);
    return mDirtyLines;
}

void cLEDBrightnessUSBDriver::LEDPWMEnable(bool enable)
{
    QMutexLocker lock(&mLock);
    if (enable != mPWMEnable)
    {
        mPWMEnable = enable;
        mPWMEnablePending = true;
    }
}

void cLEDBrightnessUSBDriver::ResetBrightnessFromNetObject()
{
    mNetObject->SetBrightnessArray();
}

void cLEDBrightnessUSBDriver::SetRecallFilter(bool filter)
{
    mRecallFilter = filter;
    mNetObject->SetRecallSafe(filter);
}

bool cLEDBrightnessUSBDriver::USBSetup()
{
    QMutexLocker lock(&mLock);
    if (mPWMEnablePending)
    {
        USBWritePWMEnable();
    }
    for (UBYTE line = 0; line < NUMBER_OF_LINES; ++line)
    {
        if (mDirtyLines & (1UL << line))
        {
            USBWriteDutyCycle(line);
        }
    }
    mDirtyLines = 0;
    mPWMEnablePending = false;
    return false;
}

void cLEDBrightnessUSBDriver::USBWritePWMEnable()
{
    QMutexLocker lock(&mLock);
    const char record[PWM_ENABLE_RECORD_LENGTH] = {0, PWM_ENABLE_RECORD_LENGTH, char(PWM_ENABLE_COMMAND),
                                                   char(mPWMEnable ? 1 : 0)};
    WriteFrame(record, PWM_ENABLE_RECORD_LENGTH);
}

void cLEDBrightnessUSBDriver::USBWriteDutyCycle(UBYTE line)
{
    QMutexLocker lock(&mLock);
    if (line >= NUMBER_OF_LINES)
    {
        return;
    }
    const UWORD duty = mDuties[line];
    const char record[DUTY_CYCLE_RECORD_LENGTH] = {0,          DUTY_CYCLE_RECORD_LENGTH, char(DUTY_CYCLE_COMMAND),
                                                   char(line), char(duty >> 8),          char(duty & 0xFF)};
    WriteFrame(record, DUTY_CYCLE_RECORD_LENGTH);
}
