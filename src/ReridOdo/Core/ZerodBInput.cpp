#include "ReridOdo/Core/ZerodBInput.h"

cZerodBInput::cZerodBInput(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cZerodBInput::~cZerodBInput()
{
    Unregister();
}
