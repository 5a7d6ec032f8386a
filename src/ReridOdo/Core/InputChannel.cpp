#include "ReridOdo/Core/InputChannel.h"

#include "ReridOdo/Core/DigitalAttenuator.h"

#include <cstdio>

cInputChannel::cInputChannel(UBYTE input, cNonVolatileStorageManager& storage) : mInput(input)
{
    char name[64];
    snprintf(name, sizeof(name), "Digital Attenuator Input Channel %02d", input + 1);
    mDigitalAttenuator = new cDigitalAttenuator(name, storage, false);
}

cInputChannel::~cInputChannel()
{
    delete mDigitalAttenuator;
}

void cInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    mDigitalAttenuator->mAllowInformOtherObjects = allow;
}

bool cInputChannel::GetAudioObjectsAllowInformOtherObjects() const
{
    return mDigitalAttenuator->mAllowInformOtherObjects;
}

void cInputChannel::SetStereoMode(bool stereo, bool /*changing*/)
{
    mStereo = stereo;
}

void cInputChannel::Reset()
{
    mDigitalAttenuator->Reset();
}
