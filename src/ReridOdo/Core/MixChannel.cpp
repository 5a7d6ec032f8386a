#include "ReridOdo/Core/MixChannel.h"

#include "ReridOdo/Core/DigitalAttenuator.h"

#include <cstdio>

cMixChannel::cMixChannel(UBYTE bus, cNameColourManager* nameColourManager, cNonVolatileStorageManager& storage,
                         UBYTE numberInType, const char* typeName, UBYTE resetFrom, const char* side)
    : mBus(bus), mNumberInType(numberInType), mTypeName(typeName), mSide(side), mNameColourManager(nameColourManager)
{
    char name[64];
    snprintf(name, sizeof(name), "Digital Attenuator, %s Channel %02d %s", typeName, numberInType + 1, side);
    mDigitalAttenuator = new cDigitalAttenuator(name, storage, bus >= resetFrom);
}

cMixChannel::~cMixChannel()
{
    delete mDigitalAttenuator;
}
