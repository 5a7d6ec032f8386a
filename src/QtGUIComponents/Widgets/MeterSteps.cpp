#include "QtGUIComponents/Widgets/MeterSteps.h"

#include "TVNet/Core/MeterDisplayDriverBase.h"
#include "TVNet/Core/MeterNet.h"
#include "TVNet/Core/Syscall.h"

void SetMeterSteps(cMeterDisplayDriverBase& Driver, SWORD AttackStep, SWORD DecayStep)
{
    if (AttackStep == Driver.GetAttackStep() && DecayStep == Driver.GetDecayStep())
    {
        return;
    }
    Driver.AttackStepSet(AttackStep);
    Driver.DecayStepSet(DecayStep);
    auto* meter = static_cast<cMeterNet*>(Driver.GetAudioObject());
    if (meter != nullptr)
    {
        cSyscallLocker lock;
        meter->SetAttackStep(AttackStep);
        meter->SetDecayStep(DecayStep);
        meter->RestartBallistics();
    }
}

void RestartMeterBallistics(cMeterDisplayDriverBase& Driver)
{
    auto* meter = static_cast<cMeterNet*>(Driver.GetAudioObject());
    if (meter != nullptr)
    {
        cSyscallLocker lock;
        meter->RestartBallistics();
    }
}
