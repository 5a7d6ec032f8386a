#include "QtGUIComponents/Widgets/MeterWidgetDisplayDriver.h"

#include "QtGUIComponents/Widgets/MeterDriverBase.h"
#include "QtGUIComponents/Widgets/MeterSteps.h"

#include <algorithm>

cMeterWidgetDisplayDriver::cMeterWidgetDisplayDriver(cMeterDriverBase* Target, const char* Name, SWORD AttackStep,
                                                     SWORD DecayStep, bool PeakHold, UBYTE HoldCount)
    : cMeterDisplayDriverBase(Name, AttackStep, DecayStep, PeakHold, HoldCount), mTarget(Target)
{
    if (Name != nullptr)
    {
        mTarget->SetName(Name);
    }
}

void cMeterWidgetDisplayDriver::NewMeterValueLog(SWORD Value, SWORD Peak)
{
    mTarget->NewMeterValueLog(Value, std::max(Value, Peak));
}

void cMeterWidgetDisplayDriver::SetDisplayStateToggle(bool Toggle)
{
    mTarget->SetDisplayStateToggle(Toggle);
}

void cMeterWidgetDisplayDriver::SetAttackAndDecayStep(SWORD AttackStep, SWORD DecayStep)
{
    SetMeterSteps(*this, AttackStep, DecayStep);
}

void cMeterWidgetDisplayDriver::SetAttackStep(SWORD AttackStep)
{
    SetMeterSteps(*this, AttackStep, GetDecayStep());
}

void cMeterWidgetDisplayDriver::SetDecayStep(SWORD DecayStep)
{
    SetMeterSteps(*this, GetAttackStep(), DecayStep);
}

void cMeterWidgetDisplayDriver::ResetMeterBallistics()
{
    RestartMeterBallistics(*this);
}
