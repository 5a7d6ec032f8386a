#include "ReridOdo/Core/ReridOdoQSnakeDigitalInputDriver.h"

#include "ReridOdo/Core/EX32DigitalInput.h"

#include <cstdio>

cReridOdoQSnakeDigitalInputDriver::cReridOdoQSnakeDigitalInputDriver(cNonVolatileStorageManager& storage,
                                                                     const char* nameFormat, int channels)
    : mNumberOfObjects(channels / 2), mObjects(new cEX32DigitalInput*[mNumberOfObjects])
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        char name[128];
        snprintf(name, sizeof(name), nameFormat, n + 1);
        mObjects[n] = new cEX32DigitalInput(storage, name);
    }
}

cReridOdoQSnakeDigitalInputDriver::~cReridOdoQSnakeDigitalInputDriver()
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        delete mObjects[n];
    }
    delete[] mObjects;
}
