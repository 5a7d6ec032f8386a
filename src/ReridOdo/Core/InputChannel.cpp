#include "ReridOdo/Core/InputChannel.h"

#include "ReridOdo/Core/Delay.h"
#include "ReridOdo/Core/DigitalAttenuator.h"
#include "ReridOdo/Core/InputDelayDriver.h"

#include <cstdio>

cInputChannel::cInputChannel(UBYTE input, cNonVolatileStorageManager& storage, cFPGADelayUnit* delayUnit)
    : mInput(input)
{
    char name[64];
    snprintf(name, sizeof(name), "Digital Attenuator Input Channel %02d", input + 1);
    mDigitalAttenuator = new cDigitalAttenuator(name, storage, false);
    snprintf(name, sizeof(name), "Delay, Input Channel %02d", input + 1);
    mDelayDriver = new cInputDelayDriver(name, delayUnit, input, storage);
}

cInputChannel::~cInputChannel()
{
    delete mDigitalAttenuator;
    delete mDelayDriver;
}

void cInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    mDigitalAttenuator->mAllowInformOtherObjects = allow;
    mDelayDriver->GetDelay()->mAllowInformOtherObjects = allow;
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
    mDelayDriver->Reset();
}
