#include "Surface/Core/SurfaceDigitalInputDriver.h"

#include "ReridOdo/Core/EX32DigitalInput.h"
#include "Surface/Core/SurfaceMicPreDriver.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cSurfaceDigitalInputDriver::cSurfaceDigitalInputDriver(cSurfaceMicPreDriver* micPreDriver,
                                                       cNonVolatileStorageManager& storage)
    : mMicPreDriver(micPreDriver)
{
    for (UWORD n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        char name[64];
        snprintf(name, sizeof(name), "Surface Digital Input, Number %02d", n + 1);
        mInputs[n] = new cEX32DigitalInput(storage, this, n, name);
    }
}

cSurfaceDigitalInputDriver::~cSurfaceDigitalInputDriver()
{
    for (cEX32DigitalInput*& input : mInputs)
    {
        delete input;
        input = nullptr;
    }
}

void cSurfaceDigitalInputDriver::SetSRCBypass(UWORD pair, bool bypass)
{
    if (pair >= NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("SetSRCBypass out of range");
        return;
    }
    if (!mMicPreDriver)
    {
        return;
    }
    if (pair == 0)
    {
        mMicPreDriver->EnableAESInASRC(!bypass);
    }
    else
    {
        mMicPreDriver->EnableAESInBSRC(!bypass);
    }
}

cEX32DigitalInput* cSurfaceDigitalInputDriver::GetEX32DigitalInput(UWORD pair) const
{
    if (pair >= NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("Invalid Port Number %d", pair);
        return nullptr;
    }
    return mInputs[pair];
}
