#pragma once

#include "TVNet/Core/MeterDisplayDriverBase.h"

class cPeakLEDWrapper;

// One side of a peak LED: hands each shown level to its wrapper, which decides.
class cPeakLEDMeterDriver : public cMeterDisplayDriverBase
{
public:
    cPeakLEDMeterDriver(cPeakLEDWrapper* Wrapper, bool Left, const char* Name, SWORD AttackStep, SWORD DecayStep,
                        bool PeakHold, UBYTE HoldCount);

    void NewMeterValueLog(SWORD Value, SWORD Peak) override;

    void SetAttackAndDecayStep(SWORD AttackStep, SWORD DecayStep);
    void SetAttackStep(SWORD AttackStep);
    void SetDecayStep(SWORD DecayStep);
    void ResetMeterBallistics();

private:
    bool mLeft;
    cPeakLEDWrapper* mWrapper;
};
