#include "ReridOdo/Core/AudioObject.h"

cAudioObject::cAudioObject(const char* name, UWORD numberOfParameters, bool addToScan)
    : cNetObject(name, numberOfParameters, addToScan, false), mAllowInformOtherObjects(true)
{
}

cAudioObject::~cAudioObject()
{
    Unregister();
}

void cAudioObject::InformOtherObjects(const cTVNetMessage& message)
{
    if (mAllowInformOtherObjects)
    {
        cNetObject::InformOtherObjects(message);
    }
}
