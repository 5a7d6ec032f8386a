#include "ReridOdo/Core/FXGlobalTapTempo.h"

cFXGlobalTapTempo::cFXGlobalTapTempo(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cFXGlobalTapTempo::~cFXGlobalTapTempo()
{
    Unregister();
}
