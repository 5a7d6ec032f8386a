#include "QtGUIComponents/Widgets/PeakLEDMeterDriver.h"

#include "QtGUIComponents/Widgets/MeterSteps.h"
#include "QtGUIComponents/Widgets/PeakLEDWrapper.h"

#include <algorithm>

cPeakLEDMeterDriver::cPeakLEDMeterDriver(cPeakLEDWrapper* Wrapper, bool Left, const char* Name, SWORD AttackStep,
                                         SWORD DecayStep, bool PeakHold, UBYTE HoldCount)
    : cMeterDisplayDriverBase(Name, AttackStep, DecayStep, PeakHold, HoldCount), mLeft(Left), mWrapper(Wrapper)
{
}

void cPeakLEDMeterDriver::NewMeterValueLog(SWORD Value, SWORD Peak)
{
    mWrapper->NewMeterValueLog(std::max(Value, Peak), mLeft);
}

void cPeakLEDMeterDriver::SetAttackAndDecayStep(SWORD AttackStep, SWORD DecayStep)
{
    SetMeterSteps(*this, AttackStep, DecayStep);
}

void cPeakLEDMeterDriver::SetAttackStep(SWORD AttackStep)
{
    SetMeterSteps(*this, AttackStep, GetDecayStep());
}

void cPeakLEDMeterDriver::SetDecayStep(SWORD DecayStep)
{
    SetMeterSteps(*this, GetAttackStep(), DecayStep);
}

void cPeakLEDMeterDriver::ResetMeterBallistics()
{
    RestartMeterBallistics(*this);
}
