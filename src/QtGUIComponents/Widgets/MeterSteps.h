#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cMeterDisplayDriverBase;

// Step changes the meter drivers share. A change writes the steps into the
// driver's meter object under the dispatcher lock and shows the next value
// directly; steps equal to the stored ones change nothing.
void SetMeterSteps(cMeterDisplayDriverBase& Driver, SWORD AttackStep, SWORD DecayStep);
// Shows the meter object's next value directly. GUI thread.
void RestartMeterBallistics(cMeterDisplayDriverBase& Driver);
