#include "ReridOdo/Core/ReridOdoMicPreDriver.h"

#include "ReridOdo/Core/AnalogueInput.h"

#include <cstdio>

namespace
{
constexpr UBYTE PRIORITY = 21;
constexpr UBYTE KICK_PERIOD = 0;
} // namespace

cReridOdoMicPreDriver::cReridOdoMicPreDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(usbManager)
{
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        char name[64];
        snprintf(name, sizeof(name), "ReridOdo Analogue Input, Number %02d", n + 1);
        mInputs[n] = new cAnalogueInput(storage, name);
    }
    AddDriver(PRIORITY, KICK_PERIOD);
}

cReridOdoMicPreDriver::~cReridOdoMicPreDriver()
{
    for (cAnalogueInput* input : mInputs)
    {
        delete input;
    }
}
