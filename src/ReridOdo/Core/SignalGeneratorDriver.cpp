#include "ReridOdo/Core/SignalGeneratorDriver.h"

#include "ReridOdo/Core/SignalGeneratorManager.h"

cSignalGeneratorDriver::cSignalGeneratorDriver(cNonVolatileStorageManager& storage)
    : mManager(new cSignalGeneratorManager(storage))
{
}

cSignalGeneratorDriver::~cSignalGeneratorDriver()
{
    delete mManager;
}
