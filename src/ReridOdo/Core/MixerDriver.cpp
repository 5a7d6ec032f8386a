#include "ReridOdo/Core/MixerDriver.h"

#include "ReridOdo/Core/Mixer.h"

void cMixerDriver::NewMixerConfiguration()
{
    if (cMixer* mixer = GetMixer())
    {
        mixer->NewMixerConfiguration();
    }
}

cMixer* cMixerDriver::GetMixer() const
{
    return static_cast<cMixer*>(mAudioObject);
}
