#include "ReridOdo/Core/InputChannel.h"

#include "ReridOdo/Core/Compressor.h"
#include "ReridOdo/Core/CompressorDriver.h"
#include "ReridOdo/Core/Delay.h"
#include "ReridOdo/Core/DigitalAttenuator.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/Gate.h"
#include "ReridOdo/Core/GateDriver.h"
#include "ReridOdo/Core/InputDelayDriver.h"

#include <cstdio>

cInputChannel::cInputChannel(UBYTE input, cNonVolatileStorageManager& storage, cFPGADelayUnit* delayUnit,
                             cFPGAInputProc* processor)
    : mInput(input)
{
    // This order is the channel's stored layout.
    char name[64];
    snprintf(name, sizeof(name), "Digital Attenuator Input Channel %02d", input + 1);
    mDigitalAttenuator = new cDigitalAttenuator(name, storage, false);
    snprintf(name, sizeof(name), "Delay, Input Channel %02d", input + 1);
    mDelayDriver = new cInputDelayDriver(name, delayUnit, input, storage);
    CreateGate(input, storage, processor);
    CreateCompressor(input, storage, processor);
}

cInputChannel::~cInputChannel()
{
    delete mCompressorDriver;
    delete mGateDriver;
    delete mDigitalAttenuator;
    delete mDelayDriver;
}

void cInputChannel::CreateGate(UBYTE channel, cNonVolatileStorageManager& storage, cFPGAInputProc* processor)
{
    char name[64];
    snprintf(name, sizeof(name), "Gate, Input Channel %02d", channel + 1);
    mGateDriver = new cGateDriver(channel, name, storage, processor,
                                  processor ? &processor->GetGateParameterList(channel) : nullptr);
}

void cInputChannel::CreateCompressor(UBYTE channel, cNonVolatileStorageManager& storage, cFPGAInputProc* processor)
{
    char name[64];
    snprintf(name, sizeof(name), "Compressor, Input Channel %02d", channel + 1);
    mCompressorDriver =
        new cCompressorDriver(name, storage, processor, processor ? &processor->GetCompParameterList(channel) : nullptr,
                              cFPGAInputProc::GetCompSideChainPEQAddress(channel), channel, false);
}

cGate* cInputChannel::GetGate() const
{
    return mGateDriver->GetGate();
}

cCompressor* cInputChannel::GetCompressor() const
{
    return mCompressorDriver->GetCompressor();
}

void cInputChannel::SetPairedInputChannel(cInputChannel* paired)
{
    mPairedInputChannel = paired;
    if (paired)
    {
        GetGate()->SetPairedUnit(paired->GetGate());
    }
}

void cInputChannel::PushAllUnitSettings()
{
    GetGate()->PushAllUnitSettings();
}

void cInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    mDigitalAttenuator->mAllowInformOtherObjects = allow;
    mDelayDriver->GetDelay()->mAllowInformOtherObjects = allow;
    GetGate()->mAllowInformOtherObjects = allow;
    GetCompressor()->mAllowInformOtherObjects = allow;
}

bool cInputChannel::GetAudioObjectsAllowInformOtherObjects() const
{
    return mDigitalAttenuator->mAllowInformOtherObjects;
}

void cInputChannel::SetStereoMode(bool stereo, bool changing)
{
    if (stereo == mStereo)
    {
        return;
    }
    mStereo = stereo;
    GetGate()->SetStereoMode(stereo, changing);
}

void cInputChannel::Reset()
{
    mDigitalAttenuator->Reset();
    mDelayDriver->Reset();
    GetGate()->Reset();
}
