#pragma once

#include "QtGUIComponents/Widgets/ControllerDeltaStepper.h"
#include "TVNet/Core/ContinuousControllerWithDeltaDriver.h"

class cUserControl;

// A user-control driver that also takes encoder deltas: small ranges need
// several delta units per step, large ranges move faster the faster the
// encoder turns.
class cUserControlCCDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cUserControlCCDeltaDriver(cUserControl* Control, const char* Name, UWORD Minimum, UWORD Maximum, bool LevelType,
                              bool Create);

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD delta) override;

    SWORD GetAccumulator() const { return mStepper.GetAccumulator(); }
    cUserControl* GetControl() const { return mControl; }

private:
    cUserControl* mControl;
    cControllerDeltaStepper mStepper;
};
