#include "ReridOdo/Core/ReridOdoQSnakeDigitalOutputDriver.h"

#include "QZTCommon/QSnakeDriverBase.h"
#include "ReridOdo/Core/EX32DigitalOutput.h"
#include "ReridOdo/Core/ReridOdoQSnakeDigitalInputDriver.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cReridOdoQSnakeDigitalOutputDriver::cReridOdoQSnakeDigitalOutputDriver(cQSnakeDriverBase* link,
                                                                       cNonVolatileStorageManager& storage,
                                                                       const char* nameFormat, UWORD channels,
                                                                       bool portB)
    : mLink(link), mPortB(portB), mNumberOfObjects(channels / 2), mObjects(new cEX32DigitalOutput*[mNumberOfObjects]())
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        char name[128];
        snprintf(name, sizeof(name), nameFormat, n + 1);
        // The object applies its stored sample rate through this driver as it is built.
        mObjects[n] = new cEX32DigitalOutput(storage, this, UWORD(n), name);
    }
}

cReridOdoQSnakeDigitalOutputDriver::~cReridOdoQSnakeDigitalOutputDriver()
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        delete mObjects[n];
    }
    delete[] mObjects;
}

void cReridOdoQSnakeDigitalOutputDriver::SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate)
{
    if (pair < mNumberOfObjects && mLink)
    {
        mLink->SetSampleRate(cReridOdoQSnakeDigitalInputDriver::GetQSnakePairNumber(pair, mPortB), UBYTE(rate));
    }
}

cEX32DigitalOutput* cReridOdoQSnakeDigitalOutputDriver::GetEX32DigitalOutput(UWORD pair) const
{
    if (pair >= mNumberOfObjects)
    {
        TRACE_ERROR("Invalid Port Number %d", pair);
        return nullptr;
    }
    return mObjects[pair];
}
