#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

// The display side of a meter: shows the level and peak its cMeterNet
// computes. Levels and steps are GAIN values (1/256 dB).
class cMeterDisplayDriverBase : public cAudioDriver
{
public:
    // Creates a cMeterNet with the same settings when named.
    cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD decayStep, bool peakHold, UBYTE peakHoldTime);
    ~cMeterDisplayDriverBase() override;

    virtual void NewMeterValueLog(SWORD level, SWORD peak) = 0;
    virtual void SetDisplayStateToggle(bool toggle);
    virtual void AttackStepSet(SWORD attackStep);
    virtual void DecayStepSet(SWORD decayStep);

    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetDecayStep() const { return mDecayStep; }

protected:
    SWORD mAttackStep;
    SWORD mDecayStep;
};
