#include "ReridOdo/Core/ReridOdoQSnakeAnalogueInputDriver.h"

#include "ReridOdo/Core/AnalogueInput.h"

#include <cstdio>

cReridOdoQSnakeAnalogueInputDriver::cReridOdoQSnakeAnalogueInputDriver(cNonVolatileStorageManager& storage,
                                                                       const char* nameFormat, int channels)
    : mNumberOfObjects(channels), mObjects(new cAnalogueInput*[mNumberOfObjects])
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        char name[128];
        snprintf(name, sizeof(name), nameFormat, n + 1);
        mObjects[n] = new cAnalogueInput(storage, name);
    }
}

cReridOdoQSnakeAnalogueInputDriver::~cReridOdoQSnakeAnalogueInputDriver()
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        delete mObjects[n];
    }
    delete[] mObjects;
}
