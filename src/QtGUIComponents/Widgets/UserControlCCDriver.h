#pragma once

#include "TVNet/Core/ContinuousControllerDriver.h"

class cUserControl;

// Binds a touch control's position to the value of its own continuous
// controller. Called on the dispatcher thread; the control's position and
// touched flag are atomic, and UpdateToPos only requests a repaint.
class cUserControlCCDriver : public cContinuousControllerDriver
{
public:
    cUserControlCCDriver(cUserControl* Control, const char* Name, UWORD Minimum, UWORD Maximum, bool LevelType);

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;

    // The conversions every user-control driver shares.
    static UBYTE ReadTouched(const cUserControl* Control);
    static UWORD ValueForPosition(const cContinuousControllerDriver& Driver, float Position);
    static void MoveToValue(const cContinuousControllerDriver& Driver, cUserControl* Control, UWORD Value);

    cUserControl* GetControl() const { return mControl; }

private:
    cUserControl* mControl;
};
