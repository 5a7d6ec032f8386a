#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QByteArray>

class cNonVolatileStorageManager;
class cNameColourManager;
class cDigitalAttenuator;

// One mix bus and its processing units, named after the bus's type, its
// number within the type and its side.
//
// Not finished: of its units only the digital attenuator exists; the
// equalisers, compressor, insert, delay and external input mute come with the
// mixing engine.
class cMixChannel
{
public:
    // A bus at or beyond resetFrom starts from defaults instead of stored values.
    cMixChannel(UBYTE bus, cNameColourManager* nameColourManager, cNonVolatileStorageManager& storage,
                UBYTE numberInType, const char* typeName, UBYTE resetFrom, const char* side);
    ~cMixChannel();

    cMixChannel(const cMixChannel&) = delete;
    cMixChannel& operator=(const cMixChannel&) = delete;

    UBYTE GetBus() const { return mBus; }
    UBYTE GetNumberInType() const { return mNumberInType; }
    const QByteArray& GetTypeName() const { return mTypeName; }
    const QByteArray& GetSide() const { return mSide; }
    cNameColourManager* GetNameColourManager() const { return mNameColourManager; }
    cDigitalAttenuator* GetDigitalAttenuator() const { return mDigitalAttenuator; }

private:
    UBYTE mBus;
    UBYTE mNumberInType;
    QByteArray mTypeName;
    QByteArray mSide;
    cNameColourManager* mNameColourManager;
    cDigitalAttenuator* mDigitalAttenuator;
};
