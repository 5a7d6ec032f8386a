#include "Surface/Core/SurfaceQSnakeDigitalInputDriver.h"

#include "QZTCommon/QSnakeDriverBase.h"
#include "ReridOdo/Core/EX32DigitalInput.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cSurfaceQSnakeDigitalInputDriver::cSurfaceQSnakeDigitalInputDriver(cQSnakeDriverBase* linkDriver,
                                                                   cNonVolatileStorageManager& storage,
                                                                   const char* nameFormat, UWORD count)
    : mLink(linkDriver), mNumberOfObjects(count / 2), mObjects(new cEX32DigitalInput*[mNumberOfObjects]())
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        char name[128];
        snprintf(name, sizeof(name), nameFormat, n + 1);
        // The object applies its stored bypass through this driver as it is built.
        mObjects[n] = new cEX32DigitalInput(storage, this, UWORD(n), name);
    }
}

cSurfaceQSnakeDigitalInputDriver::~cSurfaceQSnakeDigitalInputDriver()
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        delete mObjects[n];
    }
    delete[] mObjects;
}

void cSurfaceQSnakeDigitalInputDriver::SetSRCBypass(UWORD pair, bool bypass)
{
    if (pair < mNumberOfObjects && mLink)
    {
        mLink->SetSRCBypass(UBYTE(pair), bypass);
    }
}

cEX32DigitalInput* cSurfaceQSnakeDigitalInputDriver::GetEX32DigitalInput(UWORD pair) const
{
    if (pair >= mNumberOfObjects)
    {
        TRACE_ERROR("Invalid Port Number %d", pair);
        return nullptr;
    }
    return mObjects[pair];
}
