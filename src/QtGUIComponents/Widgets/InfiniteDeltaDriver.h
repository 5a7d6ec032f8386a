#pragma once

#include "TVNet/Core/AudioDriver.h"

// Owns the one-parameter object through which an endless knob receives
// encoder steps.
class cInfiniteDeltaDriver : public cAudioDriver
{
public:
    explicit cInfiniteDeltaDriver(const char* Name);
    ~cInfiniteDeltaDriver() override;

    virtual void WriteDelta(short Delta) = 0;
};
