#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cEX32DigitalOutput;

enum eDigitalOutputSampleRate : ULONG
{
    DIGITAL_OUTPUT_SAMPLE_RATE_44K1 = 0,
    DIGITAL_OUTPUT_SAMPLE_RATE_48K = 1,
    DIGITAL_OUTPUT_SAMPLE_RATE_88K2 = 2,
    DIGITAL_OUTPUT_SAMPLE_RATE_96K = 3,
};

// What owns a set of digital output pairs: the pairs' network objects hand it
// their sample rate.
class cDigitalOutputDriverBase
{
public:
    virtual ~cDigitalOutputDriverBase() = default;

    virtual void SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate) = 0;
    // No object for a pair number the driver does not have.
    virtual cEX32DigitalOutput* GetEX32DigitalOutput(UWORD pair) const = 0;

    void SetRecallFilter(UWORD pair, bool filter);
};
