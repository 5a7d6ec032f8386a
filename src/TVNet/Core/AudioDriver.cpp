#include "TVNet/Core/AudioDriver.h"

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Trace.h"

cAudioDriver::~cAudioDriver()
{
    if (mAudioObject)
    {
        TRACE_ERROR("ERROR - The audio object should have been destroyed by now");
        // Left registered, the object would go on ticking into this destroyed
        // driver; its own destructor only unregisters it, so deleting it here
        // is safe.
        DestroyAudioObject();
    }
}

void cAudioDriver::DestroyAudioObject()
{
    delete mAudioObject;
    mAudioObject = nullptr;
}
