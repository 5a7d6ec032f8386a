#include "TVNet/Core/MeterDisplayDriverBase.h"

#include "TVNet/Core/MeterNet.h"

cMeterDisplayDriverBase::cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD decayStep, bool peakHold,
                                                 UBYTE peakHoldTime)
    : mAttackStep(attackStep), mDecayStep(decayStep)
{
    if (name)
    {
        mAudioObject = new cMeterNet(name, this, attackStep, decayStep, peakHold, peakHoldTime);
    }
}

cMeterDisplayDriverBase::~cMeterDisplayDriverBase()
{
    DestroyAudioObject();
}

void cMeterDisplayDriverBase::SetDisplayStateToggle(bool) {}

void cMeterDisplayDriverBase::AttackStepSet(SWORD attackStep)
{
    mAttackStep = attackStep;
}

void cMeterDisplayDriverBase::DecayStepSet(SWORD decayStep)
{
    mDecayStep = decayStep;
}
