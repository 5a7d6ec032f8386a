#include "Surface/Core/SurfaceQSnakeDigitalOutputDriver.h"

#include "QZTCommon/QSnakeDriverBase.h"
#include "ReridOdo/Core/EX32DigitalOutput.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cSurfaceQSnakeDigitalOutputDriver::cSurfaceQSnakeDigitalOutputDriver(cQSnakeDriverBase* linkDriver,
                                                                     cNonVolatileStorageManager& storage,
                                                                     const char* nameFormat, UWORD count)
    : mLink(linkDriver), mNumberOfObjects(count / 2), mObjects(new cEX32DigitalOutput*[mNumberOfObjects]())
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        char name[128];
        snprintf(name, sizeof(name), nameFormat, n + 1);
        // The object applies its stored sample rate through this driver as it is built.
        mObjects[n] = new cEX32DigitalOutput(storage, this, UWORD(n), name);
    }
}

cSurfaceQSnakeDigitalOutputDriver::~cSurfaceQSnakeDigitalOutputDriver()
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        delete mObjects[n];
    }
    delete[] mObjects;
}

void cSurfaceQSnakeDigitalOutputDriver::SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate)
{
    if (pair < mNumberOfObjects && mLink)
    {
        mLink->SetSampleRate(UBYTE(pair), UBYTE(rate));
    }
}

cEX32DigitalOutput* cSurfaceQSnakeDigitalOutputDriver::GetEX32DigitalOutput(UWORD pair) const
{
    if (pair >= mNumberOfObjects)
    {
        TRACE_ERROR("Invalid Port Number %d", pair);
        return nullptr;
    }
    return mObjects[pair];
}
