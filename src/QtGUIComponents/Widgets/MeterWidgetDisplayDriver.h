#pragma once

#include "TVNet/Core/MeterDisplayDriverBase.h"

class cMeterDriverBase;

// Hands what its meter object shows to a meter widget or a histogram driver.
class cMeterWidgetDisplayDriver : public cMeterDisplayDriverBase
{
public:
    // The target is not owned; with a name the meter object is made and the
    // target takes the name.
    cMeterWidgetDisplayDriver(cMeterDriverBase* Target, const char* Name, SWORD AttackStep, SWORD DecayStep,
                              bool PeakHold, UBYTE HoldCount);

    void NewMeterValueLog(SWORD Value, SWORD Peak) override;
    void SetDisplayStateToggle(bool Toggle) override;

    void SetAttackAndDecayStep(SWORD AttackStep, SWORD DecayStep);
    void SetAttackStep(SWORD AttackStep);
    void SetDecayStep(SWORD DecayStep);
    void ResetMeterBallistics();

private:
    cMeterDriverBase* mTarget;
};
