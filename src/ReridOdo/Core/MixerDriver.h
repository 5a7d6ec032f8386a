#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

class cMixer;

// Writes a channel mixer's coefficients, one per input and bus, to the
// processing model.
class cMixerDriver : public cAudioDriver
{
public:
    virtual void SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain) = 0;
    // Resets the mixer's settings for the rack's new mixer configuration.
    void NewMixerConfiguration();

protected:
    cMixer* GetMixer() const;
};
