#include "Surface/Core/ScreenStateEcho.h"

cScreenStateEcho::cScreenStateEcho() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cScreenStateEcho::~cScreenStateEcho()
{
    Unregister();
}

void cScreenStateEcho::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == SCREEN_STATE_PARAMETER)
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
