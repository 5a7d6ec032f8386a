#include "ReridOdo/Core/ReridOdoQSnakeDigitalOutputDriver.h"

#include "ReridOdo/Core/EX32DigitalOutput.h"

#include <cstdio>

cReridOdoQSnakeDigitalOutputDriver::cReridOdoQSnakeDigitalOutputDriver(cNonVolatileStorageManager& storage,
                                                                       const char* nameFormat, int channels)
    : mNumberOfObjects(channels / 2), mObjects(new cEX32DigitalOutput*[mNumberOfObjects])
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        char name[128];
        snprintf(name, sizeof(name), nameFormat, n + 1);
        mObjects[n] = new cEX32DigitalOutput(storage, name);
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
