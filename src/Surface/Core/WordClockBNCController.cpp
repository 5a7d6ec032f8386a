#include "Surface/Core/WordClockBNCController.h"

cWordClockBNCController::cWordClockBNCController(cUSBManager&, const char* name, UBYTE, cNonVolatileStorageManager&)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
}

cWordClockBNCController::~cWordClockBNCController()
{
    Unregister();
}
