#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

// The driver side of an LED: a byte state written from the network.
class cLEDBaseDriver : public cAudioDriver
{
public:
    // Always creates a cLEDObject.
    explicit cLEDBaseDriver(const char* name);
    ~cLEDBaseDriver() override;

    virtual void WriteLed(UBYTE state) = 0;
};
