#include "ReridOdo/Core/MixChannel.h"

#include "ReridOdo/Core/DigitalAttenuator.h"
#include "ReridOdo/Core/DigitalAttenuatorDriver.h"
#include "ReridOdo/Core/FPGAMixProc.h"

#include <cstdio>

cMixChannel::cMixChannel(UBYTE bus, cNameColourManager* nameColourManager, cNonVolatileStorageManager& storage,
                         UBYTE numberInType, const char* typeName, cFPGAMixProc* processor, UBYTE resetFrom,
                         const char* side)
    : mBus(bus), mNumberInType(numberInType), mTypeName(typeName), mSide(side), mNameColourManager(nameColourManager)
{
    char name[64];
    snprintf(name, sizeof(name), "Digital Attenuator, %s Channel %02d %s", typeName, numberInType + 1, side);
    mDigitalAttenuatorDriver =
        new cDigitalAttenuatorDriver(name, nullptr, 0, storage, processor,
                                     cFPGAMixProc::GetExternalInputTrimCoefficientAddress(bus), bus >= resetFrom, false);
}

cMixChannel::~cMixChannel()
{
    delete mDigitalAttenuatorDriver;
}

cDigitalAttenuator* cMixChannel::GetDigitalAttenuator() const
{
    return mDigitalAttenuatorDriver->GetDigitalAttenuator();
}

void cMixChannel::MuteExternalInput(SWORD value)
{
    mExternalInputMuted = true;
    mExternalInputMuteValue = value;
    mDigitalAttenuatorDriver->Mute(value);
}

void cMixChannel::UnMuteExternalInput()
{
    mExternalInputMuted = false;
    mDigitalAttenuatorDriver->UnMute();
}

void cMixChannel::TemporarilySetToZerodBExternalInput()
{
    mDigitalAttenuatorDriver->TemporarilySetToZerodB();
}
