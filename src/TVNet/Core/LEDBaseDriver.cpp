#include "TVNet/Core/LEDBaseDriver.h"

#include "TVNet/Core/LEDObject.h"

cLEDBaseDriver::cLEDBaseDriver(const char* name)
{
    mAudioObject = new cLEDObject(name, this);
}

cLEDBaseDriver::~cLEDBaseDriver()
{
    DestroyAudioObject();
}
