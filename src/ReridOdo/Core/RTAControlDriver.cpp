#include "ReridOdo/Core/RTAControlDriver.h"

#include "ReridOdo/Core/RTAControlNetObject.h"

cRTAControlDriver::cRTAControlDriver(const char* name, cNonVolatileStorageManager& storage)
    : mNetObject(new cRTAControlNetObject(name, storage))
{
}

cRTAControlDriver::~cRTAControlDriver()
{
    delete mNetObject;
}
