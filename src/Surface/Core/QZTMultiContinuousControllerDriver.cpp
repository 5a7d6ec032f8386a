#include "Surface/Core/QZTMultiContinuousControllerDriver.h"

#include "Surface/Core/RotaryUSBDriver.h"
#include "TVNet/Core/MultiCCDriverChild.h"

#include <cstdio>

cQZTMultiContinuousControllerDriver::cQZTMultiContinuousControllerDriver(const char* name, UBYTE functions,
                                                                         const char* functionSwitchName,
                                                                         cRotaryUSBDriver* rotaryUSBDriver,
                                                                         UBYTE rotaryId)
    : cMultiContinuousControllerDriverBase(name, functions, functionSwitchName), mRotaryUSBDriver(rotaryUSBDriver),
      mRotaryId(rotaryId)
{
    for (UBYTE index = 0; index < functions; ++index)
    {
        char childName[128];
        std::snprintf(childName, sizeof(childName), "%s - Child %02d", name, index + 1);
        AdoptChild(new cMultiCCDriverChild(this, index, childName));
        SetEnabled(index, true);
    }
}

SBYTE cQZTMultiContinuousControllerDriver::GetRotaryDelta()
{
    return mRotaryUSBDriver ? mRotaryUSBDriver->GetRotaryDelta(mRotaryId) : 0;
}

void cQZTMultiContinuousControllerDriver::SetNumberOfLEDBarLEDs(UBYTE child, UBYTE count)
{
    if (cMultiCCDriverChild* driver = GetChild(child))
    {
        driver->SetNumberOfLEDBarLEDs(count);
    }
}
